// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tension section as a file (.lanc): the conductor (a catalogue name, its values, or both with
// the values edited), the spans with their height differences, sigma_m, the ice factor k, the wind
// pressure, the method and the temperature range. The window saves and opens it, `lancanica-cli
// stanje --ulaz` reads it, the tests use it as fixtures.
//
//   {"format": "lancanica-zatezno-polje", "verzija": 1,
//    "provodnik": {"ime": "Al/C 240/40", "izmenjen": false, "presek": 282.5, ...},
//    "rasponi": [{"a": 350, "h": 0}, ...], "naprezanje": 110, "led": 2.5, "vetar": 0,
//    "metoda": "tacna", "temperature": {"od": -20, "do": 40, "korak": 5}}
//
// Numbers are read into the core's 80-bit Broj as ProcitajBroj reads the same text with a point,
// and written as the shortest text that reads back to the same value, so that a file saved and
// opened again gives the same bits.

#include "GreskaPodataka.hpp"
#include "JednacinaStanja.hpp"
#include "Katalog.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica::vod {

inline constexpr std::string_view FormatZateznogPolja = "lancanica-zatezno-polje";
inline constexpr int VerzijaZateznogPolja = 1;
// The extension of the file.
inline constexpr std::string_view EkstenzijaZateznogPolja = ".lanc";

// A conductor as a file or the command line gives it: a catalogue name, values, or both (the named
// conductor with those values changed).
struct OpisProvodnika {
    std::string ime;      // catalogue name; empty for a conductor typed in
    bool izmenjen = false; // the values differ from the catalogue's entry of that name
    std::optional<Broj> S, d, masa, tezina, E, alfa, Fp;
    // No breaking force even where the named entry has one ("prekidna": null in the file).
    bool bezPrekidne = false;
    friend bool operator==(const OpisProvodnika&, const OpisProvodnika&) = default;
};

struct ZateznoPolje {
    OpisProvodnika provodnik;
    std::vector<Raspon> rasponi;
    Broj sigmaM = 0;
    Broj k = 1;
    Broj p = 0; // wind pressure [N/m^2], 0: none
    MetodaStanja metoda = MetodaStanja::Tacna;
    Broj tOd = -20, tDo = 40, tKorak = 5;
    Broj sigurnost = PodrazumevanaSigurnost; // the required safety factor of the warnings
};

// The method of a name ("tacna", "parabolicna", "obe"), nullopt for any other text; and back.
std::optional<MetodaStanja> MetodaPoImenu(std::string_view ime);
std::string_view ImeMetode(MetodaStanja metoda);

// Reads the text of a .lanc file; `ime` names it in messages. Required: format, verzija (at most
// VerzijaZateznogPolja), provodnik (an object with ime and/or its values), rasponi (a non-empty
// array of objects with a, h optional, 0), naprezanje; optional: led (1), vetar (0), metoda
// ("tacna"), temperature (od, do, korak: -20, 40, 5), sigurnost (PodrazumevanaSigurnost; written
// only when it differs). Only the kinds of the fields are checked
// here; their values are checked by the calculation (ProveriUlazStanja). Throws EGreskaPodataka:
// NeispravanJson (with line and column), NijeNasa, NovijaVerzija, NeispravanSadrzaj (naming the
// field).
ZateznoPolje CitajZateznoPolje(std::string_view tekst, std::string_view ime);

// The same from a file (NeOtvara when it cannot be read).
ZateznoPolje UcitajZateznoPolje(const std::filesystem::path& putanja);

// The JSON text of the section (UTF-8, LF line ends, ending in LF), which CitajZateznoPolje reads
// back to the same values. Absent conductor values are left out; a breaking force taken away from a
// named conductor is written as "prekidna": null.
std::string UpisiZateznoPolje(const ZateznoPolje& polje);

// The conductor of a description: the catalogue entry of its name (when it has one) with the
// values the description gives put over it (without Fp when bezPrekidne); a name the catalogue
// does not have, with all of S, d, masa or tezina, E and alfa given, is the user's own conductor
// of that name. Throws EGreskaPodataka: NepoznatProvodnik for a name the catalogue does not have
// and values missing, NedostajeVrednost for a conductor without a name that lacks one of S, d,
// masa or tezina, E, alfa (naming it).
Provodnik SastaviProvodnik(const OpisProvodnika& opis, const Katalog& katalog);

// The input of the calculation of states for the section (SastaviProvodnik for its conductor).
UlazStanja UlazStanjaIzPolja(const ZateznoPolje& polje, const Katalog& katalog);

} // namespace lancanica::vod
