// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact catenary window: q0, span and height of B, one given quantity (rope length, sag,
// horizontal tension or c) chosen by radio buttons; "Proracun" shows the report and the drawing of
// the cable to scale, which follows the window's size and names the point under the pointer. A
// splitter, whose place is remembered, shares the height between the drawing and the report; a
// change of the given quantity marks both as belonging to the previous input.

#include "IzvorDokumenta.hpp"
#include "Konverzija.hpp"
#include "ProracunTacne.hpp"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;

namespace lancanica {

class TPlatnoCrteza;

// The initial texts of the window's fields.
inline constexpr TekstoviTacne PocetniTekstoviTacne{"0.015", "100", "5", ZadataVelicina::Duzina,
                                                    "100.365"};

class TFormTacnaLancanica : public QWidget, public IzvorDokumenta {
    Q_OBJECT

public:
    // `separator` gives the decimal separator in force when "Proracun" is pressed.
    explicit TFormTacnaLancanica(IzvorSeparatora separator, QWidget* roditelj = nullptr);

    // The quantity chosen to fix the shape.
    ZadataVelicina Zadato() const;

    // The drawing on screen as an SVG document of sirina x visina pixels (the size on screen when
    // either is not positive); empty while there is no drawing.
    std::string SvgCrteza(int sirina = 0, int visina = 0) const;

    // The report for "Datoteke": its picture is the drawing to scale.
    Dokument NapraviDokument() const override;
    QPlainTextEdit* PoljeIzvestaja() const override;

protected:
    void closeEvent(QCloseEvent* dogadjaj) override;

private slots:
    void FormCreate();
    void ButtonProracunClick();
    void ButtonZatvoriClick();
    void RadioButtonDuzinaClick();
    void RadioButtonStrelaClick();
    void RadioButtonSilaClick();
    void RadioButtonCClick();
    void ImageTacnaTackaKrive(const QString& opis);
    void SplitterCrtezSplitterMoved();

private:
    void createDugmad();
    void createCrtez();
    void createOznake();
    void createPolja();
    void createRezimi();
    void createSidra();

    // Shows the field of the chosen quantity with its own last text.
    void PrikaziZadato();
    // Greys the report and the drawing as belonging to the previous input, or shows them as new.
    void OznaciZastarelo(bool zastarelo);

    QSplitter* SplitterCrtez = nullptr; // the drawing with its point line above, the report below
    TPlatnoCrteza* ImageTacna = nullptr;
    QLabel* LabelTacka = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EditQo = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditLraspon = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditH = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* RadioButtonDuzina = nullptr;
    QRadioButton* RadioButtonStrela = nullptr;
    QRadioButton* RadioButtonSila = nullptr;
    QRadioButton* RadioButtonC = nullptr;
    QLabel* LabelVrednost = nullptr;
    QLineEdit* EditVrednost = nullptr;
    QPushButton* ButtonProracun = nullptr;
    QPushButton* ButtonZatvori = nullptr;

    IzvorSeparatora separator_;
    ZadataVelicina zadato_ = ZadataVelicina::Duzina;
    std::array<QString, 4> tekstoviZadatog_; // the last text of each quantity's field
    Dokument proracunat_; // the inputs as they were when "Proracun" was last pressed
};

} // namespace lancanica
