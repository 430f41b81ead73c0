// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a route as the line window shows them and its documents carry them: the verdict
// in one line, the tables of spans, supports and crossed objects, every figure of the tables
// rounded as an engineer reads it or in full as the text report writes it. No Qt: the window
// fills its tabs from these texts and prints the document made of them.
//
//   RezultatTrase -> OcenaTrase (the line above the tabs), TabelaRasponaTrase,
//                    TabelaStubovaTrase, TabelaObjekataTrase -> the window's tabs
//                 -> DokumentTrase (A3 sheets, inputs, verdict, tables, report) -> PDF, TXT, CSV

#include "Dokument.hpp"
#include "Trasa.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lancanica {

// The title of the line window and of its documents.
inline constexpr std::string_view NaslovTrase = "Uzduzni profil voda";

// How the tables write their numbers: rounded as an engineer reads them (a force to 1 N; a
// stress, a length and an angle to two decimals: 0.01 N/mm2, 1 cm, 0.01 degree), or in full
// (UpisiBroj, 15 digits), as the report writes them.
enum class ZapisTabele { Zaokruzen, Pun };
PisacKolone PisacTabele(ZapisTabele zapis, char separator);

// A row per span and state, grouped by tension section, then by state (in the order of
// PoljeTrase::stanja), then by span: the span ("A - B"), the state (ImeSlucaja), H, sigma,
// the sag, the ideal-span sag, their difference, the least clearance to the terrain and its
// chainage, the tensions at the clamps TA and TB.
TabelaDokumenta TabelaRasponaTrase(const RezultatTrase& r, char separator,
                                   ZapisTabele zapis = ZapisTabele::Zaokruzen);

// A row per support and state, grouped as the spans: V, L, T, the weight and the wind span, and
// the string's angles along the line and across it (from plumb; over 90 degrees in size it is
// turned over) for a suspension support ("-" for a tension one). A tension support between two
// sections has one row, in the section it ends, with both sections' spans.
TabelaDokumenta TabelaStubovaTrase(const RezultatTrase& r, char separator,
                                   ZapisTabele zapis = ZapisTabele::Zaokruzen);

// For each row of TabelaStubovaTrase, the checks that fail there (the support pulled up, its
// string turned over; RezultatTrase::upozorenja), their messages a line each; empty: none.
std::vector<std::string> UpozorenjaStubovaTrase(const RezultatTrase& r);

// A row per support: the envelope of its loads over every state (KoloneAnvelope).
TabelaDokumenta TabelaAnvelopeTrase(const RezultatTrase& r, char separator,
                                    ZapisTabele zapis = ZapisTabele::Zaokruzen);

// A row per crossed object, in the order of RezultatTrase::objekti: its chainage, the clearance
// required above it, the least clearance and in which state, "ZADOVOLJAVA" / "NE ZADOVOLJAVA".
// Row i fails exactly when !r.objekti[i].zadovoljava.
TabelaDokumenta TabelaObjekataTrase(const RezultatTrase& r, char separator,
                                    ZapisTabele zapis = ZapisTabele::Zaokruzen);

// The verdict in one line, in centimetres as the drawing writes its numbers (BrojCm):
// "ZADOVOLJAVA" or "NE ZADOVOLJAVA", the least clearance to the terrain with its chainage, span,
// state and the required clearance, the least clearance in the stringing state, and the objects
// that fail, if any.
std::string OcenaTrase(const RezultatTrase& r, char separator);

// The inputs a checker verifies a design from, every number in full: a row per support (its
// name, chainage, elevation as computed (from the terrain when not given), height, type, the
// string's length and weight, the line's angle; "-" where it has none), and a row per object (its
// description, chainage, top and required clearance).
TabelaDokumenta TabelaUlazaStubova(const UlazTrase& u, char separator);
TabelaDokumenta TabelaUlazaObjekata(const UlazTrase& u, char separator);

// The stringing table of each tension section, as the surveyor takes it on site: a row per
// state of the conductor alone (no ice, no wind: the stringing state and the temperatures of the
// route's states with its range, coldest first) with the ideal span's H and sigma, and the sag of each span, rounded
// as the other tables (ZapisTabele::Zaokruzen).
std::vector<TabelaDokumenta> MontazneTabeleTrase(const RezultatTrase& r, char separator);

// The checks that fail, a line each as the report ends: "UPOZORENJE: " and the message.
std::vector<std::string> LinijeUpozorenja(const RezultatTrase& r);
// Their number in words: "1 upozorenje", "3 upozorenja", "12 upozorenja".
std::string BrojUpozorenja(std::size_t n);

// The document of a route: the profile on A3 sheets (ListoviProfila, titled with `projekat` and
// `datum`), the inputs as the window shows them with the tables of the supports and the objects,
// the verdict and the checks that fail, the tables (spans, supports, the support envelope, and
// the objects' when there are objects), each section's stringing table on a page of its own, and
// then the text report (IzvestajTrase).
Dokument DokumentTrase(std::vector<UlazDokumenta> ulazi, const RezultatTrase& r, char separator,
                       std::string datum, std::string projekat);

} // namespace lancanica
