// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordinary catenary window, in two modes: "Sam trazi c" runs the search for c in the
// background (TTrazenjeUPozadini: only this window waits, the rest of the program stays usable,
// and the search can be stopped), "Racunaj samo za pretpostavljeno c" runs the calculation for an
// assumed c at once.

#include "IzvorDokumenta.hpp"
#include "Konverzija.hpp"
#include "TrazenjeUPozadini.hpp"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;

namespace lancanica {

class SlikaSvg;

class TFormObicnaLancanica : public QWidget, public IzvorDokumenta {
    Q_OBJECT

public:
    using Trazenje = TTrazenjeUPozadini::Trazenje;

    // `separator` gives the decimal separator in force when "Proracun" is pressed. A search still
    // running when the window goes is stopped and waited for.
    explicit TFormObicnaLancanica(IzvorSeparatora separator, QWidget* roditelj = nullptr);

    Dokument NapraviDokument() const override;
    QPlainTextEdit* PoljeIzvestaja() const override;

    // True from "Proracun" in search mode until the search's lines are shown (or it is stopped).
    bool ProracunUToku() const;

    // Replaces the search (for tests that need one of a known duration).
    void ZameniTrazenje(Trazenje trazenje);

protected:
    void closeEvent(QCloseEvent* dogadjaj) override;

private slots:
    void FormCreate();
    void ButtonProracunClick();
    void ButtonZatvoriClick();
    void RadioButtonSamTraziCClick();
    void RadioButtonRacunajSamoZaPretpostavljenoCClick();

private:
    void createDugmad();
    void createSlika();
    void createOznake();
    void createPolja();
    void createRezimi();
    void createSidra();

    void PrikaziPoljaZaRezim();
    void ProracunajZaPretpostavljenoC(char separator);
    void PokreniTrazenje(char separator);
    void PrikaziZauzetost();
    void TrazenjeZavrseno(const ListaRezultata& lista, Ishod ishod, const RezultatObicne& rezultat);
    // The inputs and "Proracun" wait while a search runs; focus returns where it was.
    void CekajTrazenje(bool ceka);

    QPushButton* ButtonZatvori = nullptr;
    SlikaSvg* ImageObicna = nullptr;
    QPushButton* ButtonProracun = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* EditQo = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditLraspon = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditLuzeta = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* EditH = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* EditCpretpostavljeno = nullptr;
    QRadioButton* RadioButtonSamTraziC = nullptr;
    QRadioButton* RadioButtonRacunajSamoZaPretpostavljenoC = nullptr;
    QLineEdit* EditCpoc = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* EditCkraj = nullptr;
    QLineEdit* EditCkorak = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* EditTacnost = nullptr;

    IzvorSeparatora separator_;
    Dokument proracunat_; // the inputs, mode and separator of the last "Proracun"
    // The texts and separator of the search under way: why it failed, when it does (the error
    // line stays as it is; the reason goes to the tooltip of the result box).
    TTrazenjeUPozadini::Tekstovi tekstoviTrazenja_;
    char separatorTrazenja_ = '.';
    TTrazenjeUPozadini* trazenje_ = nullptr;
    QPointer<QProgressDialog> dijalogTrazenja_; // the busy box with "Prekini"
    QPointer<QWidget> fokusPreTrazenja_;        // where focus was when the search started
    QPointer<QWidget> fokusTokomTrazenja_;      // and where Qt moved it from the waiting controls
};

} // namespace lancanica
