// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program fits together:
//  main.cpp sets the font and shows TFormGlavnaForma, a multiple-document frame with the menu.
//  The menu opens calculation windows (UnitParabolicnaLancanica, UnitObicnaLancanica,
//  UnitTacnaLancanica, UnitMehanickiProracun, UnitTrasaVoda, UnitStrujnoOpterecenje) in the frame; a .lanc file opens in
//  the window of its kind (a tension section or a route), told by its "format" (vod::UcitajLanc).
//  A window's "Proracun" hands its field texts, through Konverzija, to the core in calc/ and shows
//  the core's lines; the frame supplies the regional decimal separator in force at that moment.
//  "Datoteke" takes the active window's report out (IzvorDokumenta -> Dokument in dokument/):
//  text and CSV made here, PDF and the printer through StampanjeDokumenta (pdf/), every file
//  written by UpisiDatoteku (datoteke/).

#include "Katalog.hpp"
#include "Konverzija.hpp"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QFont;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

namespace lancanica {

class IzvorDokumenta;
struct Dokument;
class TFormMehanickiProracun;
class TFormObicnaLancanica;
class TFormParabolicnaLancanica;
class TFormTacnaLancanica;
class TFormTrasa;
class TProzorUlaza;

// The title of the program, also the title of its message boxes.
inline constexpr char NaslovAplikacije[] = "Lancanica";

// The texts of the information commands by topic (0 about, 1 and 2 help); empty for any other.
QString TekstPoruke(int tema);

// The lines the boxes show after TekstPoruke: for the topic 0 every window of the program and
// the version; empty for the others.
QString DopunaPoruke(int tema);

// The help of the exact catenary window.
QString TekstPomociTacne();
// The help of the conductor window.
QString TekstPomociMehanickog();
// The help of the line window.
QString TekstPomociTrase();

// Tahoma 8 pt where the system has it, otherwise the closest sans-serif family at 8 pt.
QFont FontAplikacije();

class TFormGlavnaForma : public QMainWindow {
    Q_OBJECT

public:
    // Asks a Yes/No question with the given text and returns the button chosen.
    using Pitanje = std::function<QMessageBox::StandardButton(const QString& tekst)>;
    // Asks where to save a report (the name proposed); an empty text when the user cancels.
    using IzborDatoteke = std::function<QString(const QString& predlog)>;

    // The frame releases itself when it closes.
    explicit TFormGlavnaForma(QWidget* roditelj = nullptr);
    // Stops following the frame's windows before they are destroyed with it.
    ~TFormGlavnaForma() override;

    // Replaces the question box "Zatvori aplikaciju?" (for tests).
    void ZameniPitanje(Pitanje pitanje);
    // Replaces the file dialog of "Sacuvaj izvestaj..." (for tests).
    void ZameniIzborDatoteke(IzborDatoteke izbor);
    // Replaces the file dialog of "Otvori..." and the box of a file that could not be opened
    // (for tests).
    void ZameniIzborOtvaranja(IzborDatoteke izbor);
    void ZameniPorukuOtvaranja(std::function<void(const QString& tekst)> poruka);

    // Opens a .lanc file in a new window, a tension section in the mechanical design, a route in
    // the line window, and puts it first in the recent files. A file that cannot be read, is not
    // ours, is malformed or comes from a newer version opens nothing: a message names the file
    // and the problem. True when opened.
    bool OtvoriZateznoPolje(const QString& putanja);

    // Writes the document into the file the user chose, its format by the extension (.pdf,
    // .txt, .csv). On failure a message box names the file and the reason, and nothing is
    // written: an existing file stays as it was. True when written.
    bool SacuvajDokument(const Dokument& dokument, const QString& putanja);

    // The calculation windows opened most recently; null once they are destroyed.
    TFormParabolicnaLancanica* Parabolicna() const;
    TFormObicnaLancanica* Obicna() const;
    TFormTacnaLancanica* Tacna() const;
    TFormMehanickiProracun* Mehanicki() const;
    TFormTrasa* Trasa() const;

protected:
    void closeEvent(QCloseEvent* dogadjaj) override;
    void changeEvent(QEvent* dogadjaj) override;

private slots:
    void Izlaz1Click();
    void Parabolicnalancanica1Click();
    void Obicnalancanica1Click();
    void Tacnalancanica1Click();
    void Mehanickiproracun1Click();
    void Trasavoda1Click();
    void Strujnoopterecenje1Click();
    void Otvori1Click();
    void Sacuvajulaz1Click();
    void Sacuvajulazkao1Click();
    void Nedavnedatoteke1Show();
    void Standardniraspored1Click();
    void Oprogramu2Click();
    void Pomoc1Click();
    void PomocObicnalancanica1Click();
    void PomocTacnalancanica1Click();
    void PomocMehanickiproracun1Click();
    void PomocTrasavoda1Click();
    void Sacuvajizvestaj1Click();
    void Stampaj1Click();
    void Kopirajizvestaj1Click();
    void OtvoriMeni();
    void AktiviranProzor();
    void OsveziStavkeIzvestaja();

private:
    void createOkvir();
    void createMeni();

    // The close query: false only when the user answers No.
    bool ZatvaranjePrograma();
    // A window of the frame; `promenljiva` lets the user drag its size.
    void DodajProzor(QWidget* forma, bool promenljiva = false);
    QPoint MestoNovogProzora(QSize velicina);
    void PrikaziPoruku(const QString& tekst);
    void PrikaziGreskuCuvanja(const QString& putanja, const QString& razlog);
    // The calculation window that is current in the frame, if it offers a document.
    IzvorDokumenta* AktivniIzvor() const;
    IzvorSeparatora IzvorSeparatoraOkvira();
    TFormMehanickiProracun* NoviMehanicki();
    // The window of the frame that is current, if its input is a file (a tension section, a
    // route).
    TProzorUlaza* AktivniUlaz() const;
    TFormTrasa* NovaTrasa();
    // The catalogue for a new window: the user's file read again (a change shows at once), or
    // the shipped one with a word why.
    vod::Katalog KatalogZaProzor();
    void ZapamtiDatoteku(const QString& putanja);

    QMenuBar* MainMenuGlavni = nullptr;
    QMenu* Datoteke1 = nullptr;
    QMenu* Proracun1 = nullptr;
    QMenu* Prozori1 = nullptr;
    QMenu* Oprogramu1 = nullptr;
    QAction* Parabolicnalancanica1 = nullptr;
    QAction* Obicnalancanica1 = nullptr;
    QAction* Tacnalancanica1 = nullptr;
    QAction* Mehanickiproracun1 = nullptr;
    QAction* Trasavoda1 = nullptr;
    QAction* Otvori1 = nullptr;
    QAction* Sacuvajulaz1 = nullptr;
    QAction* Sacuvajulazkao1 = nullptr;
    QMenu* Nedavnedatoteke1 = nullptr;
    QAction* Standardniraspored1 = nullptr;
    QAction* Oprogramu2 = nullptr;
    QAction* Sacuvajizvestaj1 = nullptr;
    QAction* Stampaj1 = nullptr;
    QAction* Kopirajizvestaj1 = nullptr;
    QAction* Izlaz1 = nullptr;
    QAction* Pomoc1 = nullptr;
    QAction* PomocObicnalancanica1 = nullptr;
    QAction* PomocTacnalancanica1 = nullptr;
    QAction* PomocMehanickiproracun1 = nullptr;
    QAction* PomocTrasavoda1 = nullptr;
    QPointer<TFormParabolicnaLancanica> parabolicna;
    QPointer<TFormObicnaLancanica> obicna;
    QPointer<TFormTacnaLancanica> tacna;
    QPointer<TFormMehanickiProracun> mehanicki;
    QPointer<TFormTrasa> trasa;

    QMdiArea* okvir_ = nullptr;
    char separator_ = '.';        // the regional decimal separator, read again on every change
    Pitanje pitanje_;
    IzborDatoteke izborDatoteke_;
    IzborDatoteke izborOtvaranja_;
    std::function<void(const QString& tekst)> porukaOtvaranja_;
    QMetaObject::Connection pracenjeIzvestaja_; // the active window's result box
    int nizProzora_ = 0;  // new windows: the cascade they are placed in
    int uNizu_ = 0;       // and their number in it
    bool izlazPotvrdjen_ = false; // "Izlaz" was answered Yes: close without asking again
};

} // namespace lancanica
