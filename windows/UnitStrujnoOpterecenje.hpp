// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thermal rating of a conductor: the conductor from the catalogue (its diameter), its
// resistances and surface, the weather, the sun and the method in; the current for a temperature
// or the temperature for a current out, with every term of the heat balance, a plot of the
// temperature against the current, and the transient over the rows of a table.
//
//   fields -> UlazTermicki (texts read through Konverzija) -> StrujaZaTemperaturu |
//             TemperaturaZaStruju (calc/) -> IzvestajTermicki (the result box), GrafikonStruje
//          -> the rows and masses -> TPrelazUPozadini (PrelazTemperature off this thread)
//             -> IzvestajPrelaza, GrafikonPrelaza
// Every change of a field computes again; a problem shows in the line under the inputs and greys
// the last good results (none before the first). A transient's problem shows on its own page.

#include "IzvorDokumenta.hpp"
#include "Katalog.hpp"
#include "Konverzija.hpp"
#include "PrelazUPozadini.hpp"
#include "Termicki.hpp"

#include <QWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace lancanica {

class TPanelProvodnika;
class TPlatnoGrafikona;
class TPrelazUPozadini;
class TTabelaUnosa;

class TFormStrujnoOpterecenje : public QWidget, public IzvorDokumenta {
    Q_OBJECT

public:
    // `katalog` is the conductor catalogue the window offers; `separator` gives the decimal
    // separator of the fields and the results at the moment of each calculation.
    TFormStrujnoOpterecenje(vod::Katalog katalog, IzvorSeparatora separator,
                            QWidget* roditelj = nullptr);

    // The last steady state computed; nullopt before the first good one.
    const std::optional<RezultatTermicki>& Rezultat() const { return rezultat_; }
    // The error of the current input; empty when it computed.
    QString Greska() const { return greska_; }
    // Whether a transient is being computed.
    bool PrelazUToku() const;

    Dokument NapraviDokument() const override;
    QPlainTextEdit* PoljeIzvestaja() const override;

    QSize sizeHint() const override;

private slots:
    void PoljeChange();
    void Preracunaj();
    void PrelazZavrsen(const std::vector<TackaPrelaza>& tacke, const QString& greska);
    void ButtonDodajRedClick();
    void ButtonUkloniRedClick();

private:
    void createProvodnik();
    void createUslovi();
    void createPrelaz();
    void createRaspored();

    // The input of the steady state and the value given (T_c or I); nullopt with the message
    // naming the first field that cannot be read.
    std::optional<UlazTermicki> Ulaz(Broj& zadato, QString& greska) const;
    // The transient of the table on `u`'s conductor and weather; nullopt without masses (no
    // transient asked for) or with the message of the first cell that cannot be read.
    std::optional<ZadatakPrelaza> Prelaz(const UlazTermicki& u, char separator,
                                         QString& greska) const;
    void PrikaziRezultat(const RezultatTermicki& r, const UlazTermicki& u);
    void PrikaziGresku(const QString& poruka);
    // The result box: the steady state's lines, then the transient's when it has them.
    void PrikaziIzvestaj();

    TPanelProvodnika* PanelProvodnika = nullptr; // the conductor: its diameter D
    QLineEdit* EditOtpor25 = nullptr;
    QLineEdit* EditOtpor75 = nullptr;
    QLineEdit* EditOtpor20 = nullptr;
    QLineEdit* EditPrecnikZice = nullptr;
    QLineEdit* EditEmisivnost = nullptr;
    QLineEdit* EditApsorpcija = nullptr;
    QLineEdit* EditAmbijent = nullptr;
    QLineEdit* EditBrzinaVetra = nullptr;
    QLineEdit* EditUgaoVetra = nullptr;
    QLineEdit* EditVisina = nullptr;
    QLineEdit* EditNagib = nullptr;
    QLineEdit* EditSirina = nullptr;
    QLineEdit* EditDatum = nullptr;
    QLineEdit* EditVreme = nullptr;
    QLineEdit* EditAzimut = nullptr;
    QComboBox* ComboBoxAtmosfera = nullptr;
    QLineEdit* EditAlbedo = nullptr;
    QLineEdit* EditVedrina = nullptr;
    QRadioButton* RadioIeee = nullptr;
    QRadioButton* RadioCigre = nullptr;
    QComboBox* ComboBoxZadato = nullptr; // the conductor temperature or the current given
    QLineEdit* EditZadato = nullptr;
    QLabel* LabelGreska = nullptr;
    QTabWidget* TabRezultati = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr;
    TPlatnoGrafikona* PlatnoStruje = nullptr;
    QLineEdit* EditMasaAluminijuma = nullptr;
    QLineEdit* EditMasaCelika = nullptr;
    QCheckBox* CheckBoxEksplicitno = nullptr; // TB 601's explicit minutes
    TTabelaUnosa* TabelaPrelaza = nullptr;
    QPushButton* ButtonDodajRed = nullptr;
    QPushButton* ButtonUkloniRed = nullptr;
    QLabel* LabelPrelaz = nullptr; // the transient's state or its problem
    TPlatnoGrafikona* PlatnoPrelaza = nullptr;

    IzvorSeparatora separator_;
    TPrelazUPozadini* prelaz_ = nullptr;
    std::optional<RezultatTermicki> rezultat_;
    QString greska_;
    ListaRezultata izvestaj_;       // the steady state's report
    ListaRezultata izvestajPrelaza_; // the transient's, when computed for rezultat_'s input
    std::optional<ZadatakPrelaza> zadatakPrelaza_; // the transient being computed or shown
    std::vector<UlazDokumenta> ulaziRezultata_; // the inputs as shown when rezultat_ was computed
    char separatorRezultata_ = '.';
    bool punim_ = false; // fields being filled by the program: no recalculation per field
};

} // namespace lancanica
