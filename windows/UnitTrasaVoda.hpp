// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line over the terrain: the conductor and its conditions (the panel of the conductor
// window), the stringing temperature, the hot state and the required ground clearance, and three
// tables, the supports, the terrain and the crossed objects, in; the verdict, the longitudinal
// profile and the tables of spans, supports and objects out.
//
//   fields and tables -> vod::Trasa (the route file's values, empty fields kept empty)
//     -> UlazTraseIzDatoteke -> RacunajTrasu (calc/) -> RezultatTrase
//     -> NacrtajUzduzniProfil (crtez/), the tables and the verdict (dokument/) -> the tabs
// Every change computes again; a problem shows in the line under the inputs, naming the table,
// the row and the column, and greys the last good results. The route is saved and opened as a
// .lanc file of the format lancanica-trasa.

#include "Dokument.hpp"
#include "DatotekaTrase.hpp"
#include "IzvorDokumenta.hpp"
#include "Katalog.hpp"
#include "Konverzija.hpp"
#include "ProzorUlaza.hpp"
#include "Trasa.hpp"

#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lancanica {

class TPanelProvodnika;
class TPlatnoTrase;
class TTabelaUnosa;

// The title of the window.
inline constexpr char NaslovProzoraTrase[] = "Trasa voda";

class TFormTrasa : public TProzorUlaza, public IzvorDokumenta {
    Q_OBJECT

public:
    // `katalog` is the conductor catalogue the window offers; `separator` gives the decimal
    // separator of the fields and the results at the moment of each calculation.
    TFormTrasa(vod::Katalog katalog, IzvorSeparatora separator, QWidget* roditelj = nullptr);

    // The input as a route file holds it; nullopt with the message of the first field or cell
    // that cannot be read.
    std::optional<vod::Trasa> Trasa(QString* greska = nullptr) const;
    // Fills the fields and the tables from a route and computes; the window is then unchanged.
    void PostaviTrasu(const vod::Trasa& trasa);

    // Puts the terrain of a CSV file (chainage and elevation per row) into the terrain table in
    // place of its rows (Ctrl+Z takes it back). On failure the message names the file, the row
    // and the problem, and the table stays as it was.
    bool UveziTeren(const QString& putanja);

    // The last result computed; nullopt before the first good one.
    const std::optional<RezultatTrase>& Rezultat() const { return rezultat_; }
    // The error of the current input; empty when it computed.
    QString Greska() const { return greska_; }

    // Replaces the file dialog of "Uvezi teren..." (for tests).
    void ZameniIzborTerena(IzborDatoteke izbor) { izborTerena_ = std::move(izbor); }
    // Replaces the file dialog of "Sacuvaj profil kao DXF/SVG..." (for tests).
    void ZameniIzborProfila(IzborDatoteke izbor) { izborProfila_ = std::move(izbor); }

    // Writes the profile shown into `putanja` (by the atomic writer): DXF for a name ending in
    // .dxf (where the build has dxflib), SVG for .svg. On failure the message names the file and
    // the reason, and nothing is written.
    bool SacuvajProfil(const QString& putanja);

    // The document: the profile on A3 sheets, the inputs, the verdict, the tables, the report.
    Dokument NapraviDokument() const override;
    QPlainTextEdit* PoljeIzvestaja() const override;


signals:
    // "Stampaj..." pressed: the frame prints the window's document.
    void Stampanje();

protected:
    // The route as the .lanc file writes it.
    std::optional<std::string> TekstDatoteke(QString& greska) const override;
    // Tab and Shift+Tab walk redosledFokusa_.
    bool focusNextPrevChild(bool napred) override;

private slots:
    void PoljeChange();
    void Preracunaj();
    void ButtonDodajRedClick();
    void ButtonUkloniRedClick();
    void ButtonUveziTerenClick();
    void ButtonUpozorenjaClick();
    void ButtonSacuvajProfilClick();

private:
    void createUslovi();
    void createTabele();
    void createRezultati();
    void createRaspored();

    // Replaces the rows of the three tables (one empty row in an empty one), to be typed into
    // from there: nothing to take back.
    void PostaviTabele(const QList<QStringList>& stubovi, const QList<QStringList>& teren,
                       const QList<QStringList>& objekti);
    // The table of the input page shown now.
    TTabelaUnosa* TekucaTabela() const;
    void PrikaziRezultat(const RezultatTrase& r);
    void PrikaziGresku(const QString& poruka);
    void OcistiRezultat();
    // Where the terrain came from: the survey imported last, else the route's file, else typed.
    QString IzvorTerena() const;

    TPanelProvodnika* PanelProvodnika = nullptr;
    QLineEdit* EditTemperaturaMontaze = nullptr;
    QLineEdit* EditMontaznaSila = nullptr;
    QLineEdit* EditTemperaturaMax = nullptr;
    QLineEdit* EditSigurnosnaVisina = nullptr;
    QLineEdit* EditOpseg = nullptr; // the optional range of states "od:do:korak"
    QTabWidget* TabUlazi = nullptr;
    TTabelaUnosa* TabelaStubova = nullptr;
    TTabelaUnosa* TabelaTerena = nullptr;
    TTabelaUnosa* TabelaObjekata = nullptr;
    QPushButton* ButtonDodajRed = nullptr;
    QPushButton* ButtonUkloniRed = nullptr;
    QPushButton* ButtonUveziTeren = nullptr;
    QLabel* LabelGreska = nullptr;
    QLabel* LabelOcena = nullptr; // the verdict, the least clearance and where
    QPushButton* ButtonUpozorenja = nullptr; // on the verdict's line: how many checks fail
    QPushButton* ButtonStampaj = nullptr;
    QTabWidget* TabRezultati = nullptr;
    TPlatnoTrase* PlatnoTrase = nullptr;
    QLabel* LabelTacka = nullptr; // what the pointer shows over the profile
    QPushButton* ButtonSacuvajProfil = nullptr; // the profile as DXF or SVG
    QTableWidget* TabelaRasponaTrase = nullptr;
    QTableWidget* TabelaStubovaTrase = nullptr;
    QTableWidget* TabelaObjekataTrase = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr; // the text report, not shown: what the frame follows

    IzvorSeparatora separator_;
    std::optional<RezultatTrase> rezultat_;
    QString greska_;
    QString ocena_; // the verdict of rezultat_
    std::vector<UlazDokumenta> ulaziRezultata_; // the inputs as shown when rezultat_ was computed
    char separatorRezultata_ = '.';
    bool punim_ = false; // fields being filled by the program: no recalculation per field
    IzborDatoteke izborTerena_;
    IzborDatoteke izborProfila_;
    QString izvorTerena_; // the name of the terrain's file imported last; empty: none
    std::vector<QWidget*> redosledFokusa_; // every control Tab reaches, in its order
};

// The file dialog of the route files, for opening (sacuvaj false) or saving; empty when the user
// cancels.
QString IzaberiTrasu(QWidget* roditelj, bool sacuvaj, const QString& predlog);

} // namespace lancanica
