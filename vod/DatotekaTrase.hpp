// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The route file (.lanc with "format": "lancanica-trasa"): the conductor, the loads, the supports
// with their strings, the terrain and the crossed objects of a line, read with nlohmann::json and
// written back so that reading the text gives the same values to the bit.

#include "GreskaPodataka.hpp"
#include "Katalog.hpp"
#include "Trasa.hpp"
#include "ZateznoPolje.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lancanica::vod {

inline constexpr std::string_view FormatTrase = "lancanica-trasa";
inline constexpr int VerzijaTrase = 1;

// The design current and weather of the hot state ("struja"): the current I [A], the method
// ("ieee" or "cigre") and termicki's options by their names without "--": the numbers (otpor25,
// ambijent, brzinaVetra, ...) and the texts datum, vreme and atmosfera.
struct StrujaTrase {
    Broj I = 0;
    std::string metoda;
    std::map<std::string, Broj, std::less<>> brojevi;
    std::map<std::string, std::string, std::less<>> tekstovi;
    friend bool operator==(const StrujaTrase&, const StrujaTrase&) = default;
};

struct Trasa {
    OpisProvodnika provodnik;
    Broj sigmaM = 0;  // naprezanje [N/mm^2]
    Broj k = 1;       // led
    Broj p = 0;       // vetar [N/m^2]
    Broj tMontaze = PodrazumevanaTemperaturaMontaze; // temperaturaMontaze [degC]
    std::optional<Broj> montaznaSila;                // [N]
    Broj tMax = TemperaturaMax;                      // najvecaTemperatura [degC]
    Broj sigurnosnaVisina = 0;                       // [m]
    Broj tolerancijaKote = PodrazumevanaTolerancijaKote; // [m]
    Broj sigurnost = PodrazumevanaSigurnost;         // the required Fp / T at the clamps
    // puzanje {deltaT} [K] or {deformacija} [1], at most one of them: the conductor's creep.
    std::optional<Broj> puzanjeDeltaT, puzanjeDeformacija;
    // struja: the hot state's temperature from the current instead of najvecaTemperatura.
    std::optional<StrujaTrase> struja;
    std::optional<OpsegTemperatura> opseg;           // temperature {od, do, korak}
    std::vector<Stub> stubovi;
    // The supports, by index in stubovi and in increasing order, whose ground elevation the file
    // leaves out: the terrain's at their chainage (their kota here is 0 until then).
    std::vector<std::size_t> kotaSaTerena;
    std::vector<TackaTerena> teren;
    std::vector<ObjekatTrase> objekti;
    friend bool operator==(const Trasa&, const Trasa&) = default;
};

// The name of a support's type ("zatezni", "nosni"), nullopt for any other text; and back.
std::optional<TipStuba> TipStubaPoImenu(std::string_view ime);
std::string_view ImeTipaStuba(TipStuba tip);

// Reads the text of a route file; `ime` names it in messages. Required: format, verzija (at most
// VerzijaTrase), provodnik, naprezanje, sigurnosnaVisina, stubovi (a non-empty array of objects
// with ime, stacionaza, visina, tip, and for "nosni" lanac {duzina, tezina}; kota and ugao
// optional, a support without kota standing on the terrain);
// optional: led (1), vetar (0), temperaturaMontaze (15), montaznaSila, najvecaTemperatura (40),
// tolerancijaKote (PodrazumevanaTolerancijaKote), sigurnost (PodrazumevanaSigurnost), puzanje
// ({deltaT} or {deformacija}), struja (StrujaTrase),
// temperature {od, do, korak}, teren ([[stacionaza, kota], ...]; empty when the terrain comes
// from elsewhere), objekti ([{opis, stacionaza, kota, sigurnosnaVisina}]). Only the kinds of the
// fields are checked here (and at most NajviseStubova supports and NajviseTacakaTerena terrain
// points, so that a large file is refused early); the values are checked by ProveriUlazTrase.
// Throws EGreskaPodataka naming the support, the point or the object.
Trasa CitajTrasu(std::string_view tekst, std::string_view ime);

// The same from a file (NeOtvara when it cannot be read).
Trasa UcitajTrasu(const std::filesystem::path& putanja);

// A .lanc file of either kind, told by its "format": a route (FormatTrase), or else a tension
// section, whose reader names what a file of neither kind lacks. The file is read once. Throws
// EGreskaPodataka as UcitajZateznoPolje and UcitajTrasu do.
std::variant<ZateznoPolje, Trasa> UcitajLanc(const std::filesystem::path& putanja);

// The whole text of a file the user names (a terrain's CSV), read as the route file is. Throws
// EGreskaPodataka (NeOtvara) naming the file and the reason.
std::string SadrzajUlazneDatoteke(const std::filesystem::path& putanja);

// The JSON text of the route (UTF-8, LF line ends, ending in LF), which CitajTrasu reads back to
// the same values.
std::string UpisiTrasu(const Trasa& trasa);

// The input of the calculation (SastaviProvodnik for its conductor), the supports of
// kotaSaTerena put on the terrain, the creep as its strain (deformacija, or alfa deltaT), the
// current's conductor and weather (its diameter the conductor's; a bad date, time, method or
// atmosphere named), (left at 0 on a terrain out of order, which ProveriUlazTrase
// then names). Throws EGreskaPodataka (Sadrzaj) naming a support whose chainage the terrain does
// not cover.
UlazTrase UlazTraseIzDatoteke(Trasa trasa, const Katalog& katalog);

} // namespace lancanica::vod
