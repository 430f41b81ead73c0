// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordinary catenary window, in two modes: "Sam trazi c" runs the search for c on a worker
// thread (the window stays responsive and the search can be stopped), "Racunaj samo za
// pretpostavljeno c" runs the calculation for an assumed c at once.

#include "Konverzija.hpp"
#include "ProracunTrazenjaC.hpp"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <stop_token>
#include <thread>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lancanica {

class SlikaSvg;

class TFormObicnaLancanica : public QWidget {
    Q_OBJECT

public:
    // The search the window runs; ProracunSaTrazenjemC unless replaced.
    using Trazenje = std::function<Ishod(const TekstoviTrazenjaC&, char, ListaRezultata&,
                                         std::stop_token)>;

    // `separator` gives the decimal separator in force when "Proracun" is pressed.
    explicit TFormObicnaLancanica(IzvorSeparatora separator, QWidget* roditelj = nullptr);
    // Stops a search still running and waits for its thread.
    ~TFormObicnaLancanica() override;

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
    void PrekiniTrazenje();
    void TrazenjeZavrseno(const ListaRezultata& lista, Ishod ishod);
    void ZaustaviRadnika();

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
    Trazenje trazenje_;
    bool uToku_ = false;
    QTimer* tajmerZauzetosti_ = nullptr;          // shows the busy box if the search lasts
    QPointer<QProgressDialog> dijalogTrazenja_;   // the busy box with "Prekini"
    std::jthread radnik_;                         // the search; joined before the window goes
};

} // namespace lancanica
