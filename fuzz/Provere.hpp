// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The properties that the fuzz targets check, one function per target. Each takes the raw bytes of
// one input and returns an empty string when every property holds, otherwise a description of
// the first one that failed (with the input it was given). The same functions replay the seed
// corpora and the findings in the unit tests, so the corpora are checked by every build.
//
// Layout of an input:
//   reading      byte 0 the separator, the rest the field text;
//   writing      byte 0 the separator; then either exactly 10 bytes, the 80-bit pattern of the
//                value (little-endian, made canonical), or a text that strtold reads in the C
//                locale ("0x1p-16445", "999999999999999.5", "nan");
//   calculations byte 0 the calculation ('p' parabolic, 'o' assumed c, 't' search for c, any
//                other byte by its value modulo 3), byte 1 the separator, then the field texts
//                separated by '\n'; a missing field keeps the program's initial text;
//   exact catenary byte 0 the given quantity ('d' rope length, 's' sag, 'f' horizontal force,
//                'c' the parameter, any other byte by its value modulo 4), byte 1 the separator,
//                then the texts of q0, L, H and the given value separated by '\n'.
// The separator byte is taken when the command-line runner would accept it (printable ASCII, not
// a digit, sign, E or space), otherwise it is the point.

#include "ProracunTacne.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica::provere {

std::string ProveriCitanje(std::string_view ulaz);
std::string ProveriIspis(std::string_view ulaz);
std::string ProveriProracun(std::string_view ulaz);
std::string ProveriTacnu(std::string_view ulaz); // ProveraTacne.cpp

// The field texts of a calculation's input: the text split at each '\n' (an empty text is one
// empty field).
std::vector<std::string_view> PoljaPoRedovima(std::string_view tekst);

// An exact catenary's input as laid out above: the quantity given, the separator and the texts of
// q0, L, H and the given value (a missing one keeps a text of the 100 m span); nullopt for fewer
// than two bytes.
struct UlazTacne {
    ZadataVelicina zadato = ZadataVelicina::Duzina;
    char separator = '.';
    std::string_view t[4];
};
std::optional<UlazTacne> UlazTacneIzBajtova(std::string_view ulaz);

} // namespace lancanica::provere
