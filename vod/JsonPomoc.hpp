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

// The longest name (of a conductor, its construction) and the longest other text (a source) that
// a file may hold [bytes]: a longer one is a fault of the file, not a name.
inline constexpr std::size_t NajduzeIme = 100;
inline constexpr std::size_t NajduziTekst = 2000;

// Parses the whole text. Throws EGreskaPodataka (NeispravanJson) naming `ime`, the line and the
// column of the first fault; a NUL byte anywhere is such a fault (the parser would take it for the
// end of the text).
Json Procitaj(std::string_view tekst, std::string_view ime);

// The text of a user's file, read by ProcitajKorisnickuDatoteku (a regular file of at most
// NajvecaKorisnickaDatoteka bytes, never waiting on a FIFO). Throws EGreskaPodataka (NeOtvara)
// naming the file and the reason.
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
// The member as a text, nullopt when absent; NeispravanSadrzaj when it is not a string or is
// longer than `najvise` bytes.
std::optional<std::string> Tekst(const Json& o, std::string_view kljuc, std::string_view ime,
                                 std::string_view gde, std::size_t najvise = NajduziTekst);

// "ime: gde: poruka" as a NeispravanSadrzaj failure.
[[noreturn]] void Sadrzaj(std::string_view ime, std::string_view gde, const std::string& poruka);

// The shortest text that strtold reads back to `vrednost` (point as separator), as a JSON number
// that the reader above gives back with the same bits: a negative zero is "-0.0" (the parser
// would take "-0" for the integer 0).
std::string JsonBroj(Broj vrednost);
// A JSON string literal of `tekst` (UTF-8 kept, control characters escaped).
std::string JsonTekst(std::string_view tekst);

} // namespace lancanica::vod::detalj
