// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside vod/: JSON read with nlohmann::json, its floating-point numbers kept as the core's 80-bit
// Broj (read by strtold, rounded once: the same value ProcitajBroj gives the same text), the
// failures of reading turned into EGreskaPodataka with the file's name, and numbers written back as
// their shortest exact text.

#include "Brojevi.hpp"
#include "GreskaPodataka.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica::vod::detalj {

using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, Broj>;

// Parses the whole text. Throws EGreskaPodataka (NeispravanJson) naming `ime`, the line and the
// column of the first fault.
Json Procitaj(std::string_view tekst, std::string_view ime);

// The text of a file. Throws EGreskaPodataka (NeOtvara) naming the file and the reason.
std::string SadrzajDatoteke(const std::filesystem::path& putanja);

// Checks the "format" and "verzija" members of a file's top object: NijeNasa when it is not an
// object or its format differs (`opis` says what kind of file was expected), NovijaVerzija when
// its version is above `najvisaVerzija`.
void ProveriZaglavlje(const Json& koren, std::string_view ime, std::string_view format,
                      std::string_view opis, int najvisaVerzija);

// The member `kljuc` of object `o` as a finite number, nullopt when it is absent (or null).
// Throws NeispravanSadrzaj naming `ime`, `gde` and the key when it is present but not a number.
std::optional<Broj> NeobavezanBroj(const Json& o, std::string_view kljuc, std::string_view ime,
                          std::string_view gde);
// The same, the member must be there.
Broj ObavezanBroj(const Json& o, std::string_view kljuc, std::string_view ime, std::string_view gde);
// The member as a text, nullopt when absent; NeispravanSadrzaj when it is not a string.
std::optional<std::string> Tekst(const Json& o, std::string_view kljuc, std::string_view ime,
                                 std::string_view gde);

// "ime: gde: poruka" as a NeispravanSadrzaj failure.
[[noreturn]] void Sadrzaj(std::string_view ime, std::string_view gde, const std::string& poruka);

// The shortest text that strtold reads back to `vrednost` (point as separator), as a JSON number
// (a negative zero as -0.0, which JSON readers keep negative).
std::string JsonBroj(Broj vrednost);
// A JSON string literal of `tekst` (UTF-8 kept, control characters escaped).
std::string JsonTekst(std::string_view tekst);

} // namespace lancanica::vod::detalj
