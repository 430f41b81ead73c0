// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conductor and its conditions, as the conductor window and the line window both take them:
// a "Provodnik" box (the catalogue name, and the six values of the entry shown and editable) and
// an "Uslovi" box with sigma_m, the ice factor and the wind, to which each window adds its own
// fields. The panel reads the fields into the core's types and fills them from a file's values;
// the window decides when to compute.

#include "Dokument.hpp"
#include "Katalog.hpp"
#include "Konverzija.hpp"
#include "Provodnik.hpp"
#include "ZateznoPolje.hpp"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace lancanica {

// A field's text as a number; nullopt for an empty optional field. On a text that is no number,
// or an empty required field, `greska` gets the message naming the field (`ime`), unless it
// holds one already.
std::optional<Broj> ProcitajPolje(const QString& tekst, const QString& ime, char separator,
                                  QString& greska, bool opciono = false);

// A value for a field: every digit it was given with, so that reading the field gives it back.
QString TekstPolja(Broj v, char separator);

// A new line edit with its object name and tool tip.
QLineEdit* NovoPolje(QWidget* roditelj, const char* ime, const char* savet);

// The conditions of the "Uslovi" box the panel holds.
struct UsloviProvodnika {
    Broj sigmaM = 0, k = 0, p = 0;
};

class TPanelProvodnika : public QWidget {
    Q_OBJECT

public:
    // `katalog` is the conductor catalogue offered; `separator` gives the decimal separator at
    // the moment of each reading or filling. Without `saUslovima` the panel is the "Provodnik"
    // box alone (a window whose conditions are not sigma_m, ice and wind): MrezaUslova is null,
    // and reading, filling and the document leave the conditions out.
    TPanelProvodnika(vod::Katalog katalog, IzvorSeparatora separator, QWidget* roditelj = nullptr,
                     bool saUslovima = true);

    const vod::Katalog& Katalog() const { return katalog_; }

    // The grid of the "Uslovi" box: sigma_m and the ice factor in row 0, the wind in row 1,
    // columns 0 and 1; a window puts its own labels and fields in the cells left.
    QGridLayout* MrezaUslova() const { return mrezaUslova_; }
    // A label for a field of the window, its buddy the field.
    QLabel* Labela(const char* tekst, QWidget* polje);
    // The first and the last control of the panel's tab chain.
    QWidget* PrvaKontrola() const;
    QWidget* PoslednjaKontrola() const;

    // The first conductor of a new window (the usual section of a 110 kV line), sigma_m 90 and
    // the ice factor 1.6.
    void PostaviPocetne();

    // Reads the conductor into `p` and the conditions; the first field that cannot be read
    // writes its message into `greska` (a name the catalogue does not know is said first).
    void Citaj(Provodnik& p, UsloviProvodnika& u, QString& greska) const;
    // The conductor as a file describes it: the name, whether the values differ from the
    // catalogue's entry, the values, an emptied Fp of a named conductor.
    vod::OpisProvodnika Opis(const Provodnik& p) const;
    // Fills the fields from a file's conductor (its values, or the catalogue's for a name alone)
    // and conditions; a name this catalogue lacks leaves the missing values empty.
    void Postavi(const vod::OpisProvodnika& o, const UsloviProvodnika& u);

    // Whether the six fields differ from the catalogue entry of the name.
    bool Izmenjen() const;
    // Writes "(izmenjen)" or "(nije u katalogu)" beside the name, or nothing.
    void OsveziOznaku();
    // The inputs of a document, as the fields show them: the conductor, its values and the
    // conditions.
    void DodajUlaze(std::vector<UlazDokumenta>& ulazi) const;

signals:
    // A field changed by the user (not while the panel fills them).
    void Promenjen();
    // Return pressed in a field.
    void Potvrdjen();

private slots:
    void ComboBoxProvodnikChange();
    void PoljeChange();

private:
    void createUslovi(QVBoxLayout* raspored);
    void PrikaziProvodnik(const Provodnik& p);

    QComboBox* ComboBoxProvodnik = nullptr;
    QLabel* LabelIzmenjen = nullptr;
    QLineEdit* EditPresek = nullptr;
    QLineEdit* EditPrecnik = nullptr;
    QLineEdit* EditMasa = nullptr;
    QLineEdit* EditModul = nullptr;
    QLineEdit* EditAlfa = nullptr;
    QLineEdit* EditPrekidna = nullptr;
    QLineEdit* EditNaprezanje = nullptr;
    QLineEdit* EditLed = nullptr;
    QLineEdit* EditVetar = nullptr;
    QGridLayout* mrezaUslova_ = nullptr;

    vod::Katalog katalog_;
    IzvorSeparatora separator_;
    std::optional<Broj> tezina_; // a conductor given by its weight, not its mass: used while
                                 // the mass field is empty
    bool punim_ = false;         // fields being filled by the program: no signal per field
};

} // namespace lancanica
