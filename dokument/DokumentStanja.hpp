// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of the change of state as the window shows them and the documents carry them: the
// governing state and the spans in plain words, the table of states and the stringing table of each
// method, every number written by UpisiBroj. No Qt: the window fills its tables from these texts
// and its reports are made of them.
//
//   RezultatStanja -> OpisStanja (words), TabelaStanja, TabelaMontazne -> the window's tabs
//                  -> DokumentStanja (inputs + words + tables + drawings) -> PDF, TXT, CSV

#include "Dokument.hpp"
#include "JednacinaStanja.hpp"

#include <string>
#include <vector>

namespace lancanica {

// The title of the window and of its documents.
inline constexpr std::string_view NaslovMehanickogProracuna = "Mehanicki proracun provodnika";

// A method that was computed, with its name for titles ("Tacna metoda", "Parabolicna metoda").
struct IzracunataMetoda {
    std::string ime;
    const RezultatMetode* rezultat = nullptr;
};

// The methods the result holds: the exact one first, then the parabolic one.
std::vector<IzracunataMetoda> IzracunateMetode(const RezultatStanja& r);

// The governing state, the ideal and critical span, the critical temperature and the largest sag of
// each method, in sentences.
ListaRezultata OpisStanja(const RezultatStanja& r, char separator);

// The states of one method, one row each: -20 C, -5 C with ice (and wind), +40 C, then the
// temperatures of the range other than -20 and +40. Columns: the state, the load q, sigma, H, the
// sag, the larger of the stresses at the two supports, the safety factor ("-" without Fp).
TabelaDokumenta TabelaStanja(const IzracunataMetoda& m, char separator);

// How the stringing table writes its numbers: every figure with 15 digits, or as a designer reads
// them on site, the sags in centimetres to one decimal, sigma to two decimals and H in kN to three
// (the figures rounded half away from zero; the data stay as computed).
enum class PrikazMontazne { PetnaestCifara, Centimetri };

// The stringing table of one method: a row per temperature of the range with sigma, H and the sag
// of each span (its column names the span with its unit, its a and, when not 0, its h).
TabelaDokumenta TabelaMontazne(const RezultatStanja& r, const IzracunataMetoda& m, char separator,
                               PrikazMontazne prikaz = PrikazMontazne::PetnaestCifara);

// The document of the window: the inputs as the window shows them, OpisStanja as the report, the
// states tables and then the stringing tables of the methods, the drawings (SVG text) after them.
Dokument DokumentStanja(std::vector<UlazDokumenta> ulazi, const RezultatStanja& r, char separator,
                        std::string datum, std::vector<std::string> crteziSvg = {},
                        PrikazMontazne prikaz = PrikazMontazne::PetnaestCifara);

} // namespace lancanica
