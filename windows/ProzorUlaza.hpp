// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculation window whose input is a file: its path and changed mark in the title, saving
// (written beside the old file and renamed over it), "Sacuvaj kao...", the question before a
// changed window closes, and the size the user left it at. The window says what its file holds (TekstDatoteke) and the words of
// its messages; the frame saves and closes every such window alike.

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace lancanica {

// The size a window opens at: the one the user left it at, remembered under `kljuc`, or
// `pocetna` the first time.
struct VelicinaProzora {
    const char* kljuc;
    QSize pocetna;
};

// The words a window's file messages use.
struct TekstoviUlaza {
    QString naslov;      // the window's title, before " - file.lanc"
    QString nijeSacuvan; // "Ulazni podaci nisu sacuvani": the start of a failed save's message
    QString predlog;     // the file name proposed for a window without a file
    QString pitanje;     // the question before closing, %1 the file's name
    QString novi;        // the name of a window without a file in that question
};

class TProzorUlaza : public QWidget {
    Q_OBJECT

public:
    // Asks whether to save the changes (Da, Ne, Otkazi) with the given text.
    using Pitanje = std::function<QMessageBox::StandardButton(const QString& tekst)>;
    // Asks for a file (the name or the folder proposed); empty when the user cancels.
    using IzborDatoteke = std::function<QString(const QString& predlog)>;
    // Tells the user of a failure.
    using Poruka = std::function<void(const QString& tekst)>;

    // The file the input was last opened from or saved to; empty when none.
    QString Putanja() const { return putanja_; }
    void PostaviPutanju(const QString& putanja);
    // Whether the input changed since it was last opened, saved or the window was made.
    bool Izmenjen() const { return izmenjen_; }

    // Saves the input into `putanja` (written beside and renamed over the old file). On failure
    // the message names the file and the reason and the old file stays as it was.
    bool Sacuvaj(const QString& putanja);
    // Saves into the file of the window, or asks for one when it has none.
    bool Sacuvaj();
    // Asks for a file and saves into it.
    bool SacuvajKao();
    // With unsaved changes, asks whether to save them: false when the user cancels (or saving
    // failed), true when the window may close.
    bool SmeDaSeZatvori();

    void ZameniPitanje(Pitanje pitanje) { pitanje_ = std::move(pitanje); }
    void ZameniIzborDatoteke(IzborDatoteke izbor) { izbor_ = std::move(izbor); }
    void ZameniPoruku(Poruka poruka) { poruka_ = std::move(poruka); }

    QSize sizeHint() const override;

signals:
    // The window's input was saved into the file (for the frame's recent files).
    void SacuvanaDatoteka(const QString& putanja);

protected:
    // The window asks where to save through ZameniIzborDatoteke (its own file dialog).
    TProzorUlaza(TekstoviUlaza tekstovi, VelicinaProzora velicina, QWidget* roditelj);

    // The text of the input's file; nullopt with the message of the first field that cannot be
    // read in `greska`.
    virtual std::optional<std::string> TekstDatoteke(QString& greska) const = 0;

    // The input changed: the title marks it, unless the input is again as ZaboraviIzmenu last
    // found it (a change undone).
    void OznaciIzmenu();
    // The input is as its file holds it (just opened or saved, or a new window): the mark goes,
    // and the text of the input is remembered for OznaciIzmenu.
    void ZaboraviIzmenu();
    void OsveziNaslov();
    // Tells the user (the box, or what a test put in its place).
    void Poruci(const QString& tekst) const { poruka_(tekst); }

    void closeEvent(QCloseEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;

private:
    TekstoviUlaza tekstovi_;
    VelicinaProzora velicina_;
    QString putanja_;
    bool izmenjen_ = false;
    std::optional<std::string> sacuvano_; // the file's text when the mark last went
    Pitanje pitanje_;
    IzborDatoteke izbor_;
    Poruka poruka_;
};

// A file dialog of the program (Qt's own: it speaks the program's Serbian), titled `naslov`,
// offering `filteri`: for saving (the name `predlog` proposed, `nastavak` added when the name has
// no extension) or for opening an existing file (from the folder `predlog`). Empty when the user
// cancels.
QString IzaberiDatotekuUlaza(QWidget* roditelj, const QString& naslov, const QStringList& filteri,
                             bool sacuvaj, const QString& predlog,
                             const QString& nastavak = QStringLiteral("lanc"));

} // namespace lancanica
