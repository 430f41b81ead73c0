// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terrain as a survey or a user's spreadsheet gives it: a CSV of chainage and elevation, one
// point a line. The one reader of a terrain: `lancanica-cli trasa --teren` and the line window's
// "Uvezi teren..." both read with it.
//
// The reading, decided per file:
//  - fields are separated by a tab when any line has one, else by ';' when any line has one, else
//    by ','; a field may be quoted ("12,5"), blanks around a field are dropped;
//  - each number takes either decimal separator, '.' or ',' ("12,5" and "12.5" alike), never both;
//    a chainage may be written as a station, kilometres + metres ("0+350.20", "12+045,5");
//  - a first line without any number is a header that places the columns by name (case, a unit in
//    brackets and a final '.' aside): the chainage is "stacionaza" or a name starting "stac"
//    ("Stac."), else "st", "km" or "x"; the elevation is a name starting "kota" ("kota terena"),
//    else "z", "h" or "visina terena"; further columns (a point number, a description) are
//    ignored. A header of two columns that names neither takes them in order;
//  - without a header the columns are the two numbers of the first line;
//  - an ambiguous file is refused with its reason, never read another way: a header naming one
//    of the two or two of one kind, a header of more columns naming neither, a file without a
//    header whose first line has more than two numbers (a point number would pass for a chainage);
//  - the chainages increase: a repeated one or one stepping back is named with its line;
//  - empty and blank lines are skipped; CR LF line ends and a UTF-8 byte order mark are taken;
//  - at most `najvise` points (NajviseTacakaTerena).
// No Qt.

#include "GreskaPodataka.hpp"
#include "Trasa.hpp"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace lancanica::vod {

// The largest terrain CSV that is read [bytes]: 2,000,000 points of a survey with a point number
// and a short description each.
inline constexpr std::size_t NajvecaDatotekaTerena = std::size_t{64} << 20;

// The points of the text of a CSV named `ime`. Throws EGreskaPodataka (NeispravanSadrzaj) with a
// Serbian message naming the file, the line and, for a number, its column and text
// ("teren.csv: red 3, kolona 2: \"12a\" nije broj"), for an ambiguous file its reason, and for a
// file without any point.
std::vector<TackaTerena> CitajTerenCsv(std::string_view tekst, std::string_view ime,
                                       std::size_t najvise = NajviseTacakaTerena);

// The same from a file of at most NajvecaDatotekaTerena bytes, read without ever hanging on a
// FIFO or a device; the message names the file by its path.
std::vector<TackaTerena> UcitajTerenCsv(const std::filesystem::path& putanja);

} // namespace lancanica::vod
