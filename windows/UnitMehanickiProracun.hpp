// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mechanical design of a conductor: the conductor from the catalogue (its six values shown and
// editable), sigma_m, k, the wind, the method, the temperatures and the spans of a tension section
// in; the states, the stringing table and the drawings out, in tabs.
//
//   fields -> UlazStanja (texts read through Konverzija) -> RacunajStanja (calc/) -> RezultatStanja
//          -> OpisStanja, TabelaStanja, TabelaMontazne (dokument/) -> the tabs and the document
// Every change of a field computes again; a problem shows in the line under the inputs and greys
// the last good results (none before the first); the warnings of a result show under it. The inputs are saved and opened as a .lanc file (vod/ZateznoPolje).

#include "DokumentStanja.hpp"
#include "IzvorDokumenta.hpp"
#include "JednacinaStanja.hpp"
#include "Katalog.hpp"
#include "Konverzija.hpp"
#include "ProzorUlaza.hpp"
#include "ZateznoPolje.hpp"

#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lancanica {

class TPanelProvodnika;
class TPlatnoDijagrama;
class TPlatnoProfila;
class TTabelaRaspona;

class TFormMehanickiProracun : public TProzorUlaza, public IzvorDokumenta {
    Q_OBJECT

public:
    // `katalog` is the conductor catalogue the window offers; `separator` gives the decimal
    // separator of the fields and the results at the moment of each calculation.
    TFormMehanickiProracun(vod::Katalog katalog, IzvorSeparatora separator,
                           QWidget* roditelj = nullptr);

    // The input as a tension section; nullopt with the message of the first field that cannot be
    // read.
    std::optional<vod::ZateznoPolje> Polje(QString* greska = nullptr) const;
    // Fills the fields from a section and computes; the window is then unchanged.
    void PostaviPolje(const vod::ZateznoPolje& polje);

    // The last result computed; nullopt before the first good one.
    const std::optional<RezultatStanja>& Rezultat() const { return rezultat_; }
    // The error of the current input; empty when it computed.
    QString Greska() const;

    // The report for "Datoteke": the inputs, the states and the stringing tables.
    Dokument NapraviDokument() const override;
    QPlainTextEdit* PoljeIzvestaja() const override;


protected:
    // The section as the .lanc file writes it.
    std::optional<std::string> TekstDatoteke(QString& greska) const override;
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override;

private slots:
    void PoljeChange();
    void ButtonDodajRasponClick();
    void ButtonUkloniRasponClick();
    void ButtonKopirajTablicuClick();
    void ComboBoxPrikazChange();
    void Preracunaj();

private:
    void createParametri();
    void createRasponi();
    void createRezultati();
    void createRaspored();

    // The input for the core; nullopt with the message naming the first field that cannot be read.
    std::optional<UlazStanja> Ulaz(QString* greska) const;
    void PrikaziRezultat(const RezultatStanja& r);
    void PrikaziGresku(const QString& poruka);
    // Empties the result tabs (the tables, the drawings, the report).
    void OcistiRezultat();
    // The numbers of the stringing table as ComboBoxPrikaz chooses.
    PrikazMontazne Prikaz() const;

    TPanelProvodnika* PanelProvodnika = nullptr; // the conductor, sigma_m, the ice, the wind
    QComboBox* ComboBoxMetoda = nullptr;
    QLineEdit* EditTemperaturaOd = nullptr;
    QLineEdit* EditTemperaturaDo = nullptr;
    QLineEdit* EditTemperaturaKorak = nullptr;
    QLineEdit* EditSigurnost = nullptr; // the required safety factor of the warnings
    TTabelaRaspona* TabelaRaspona = nullptr;
    QPushButton* ButtonDodajRaspon = nullptr;
    QPushButton* ButtonUkloniRaspon = nullptr;
    QLabel* LabelGreska = nullptr;
    QLabel* LabelUpozorenja = nullptr; // a line "UPOZORENJE: ..." per warning of the result
    QTabWidget* TabRezultati = nullptr;
    QLabel* LabelOpis = nullptr;
    QTableWidget* TabelaStanja = nullptr;
    QTableWidget* TabelaMontazne = nullptr;
    QComboBox* ComboBoxPrikaz = nullptr; // the stringing table in 15 digits or in cm and kN
    QPushButton* ButtonKopirajTablicu = nullptr;
    QWidget* PanelDijagram = nullptr;
    QWidget* PanelProfil = nullptr;
    TPlatnoDijagrama* PlatnoDijagrama = nullptr;
    TPlatnoProfila* PlatnoProfila = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr; // the text report, not shown: what the frame follows

    IzvorSeparatora separator_;
    std::optional<RezultatStanja> rezultat_;
    QString greska_;
    std::vector<UlazDokumenta> ulaziRezultata_; // the inputs as shown when rezultat_ was computed
    char separatorRezultata_ = '.';
    bool punim_ = false; // fields being filled by the program: no recalculation per field
};

// The file dialog of the tension-section files, for opening (sacuvaj false) or saving; empty when
// the user cancels.
QString IzaberiZateznoPolje(QWidget* roditelj, bool sacuvaj, const QString& predlog);

} // namespace lancanica
