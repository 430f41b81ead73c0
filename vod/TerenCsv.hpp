// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terrain as a user's spreadsheet gives it: a CSV of chainage and elevation, one point a line.
//
// The reading, decided per file:
//  - fields are separated by a tab when any line has one, else by ';' when any line has one, else
//    by ','; a field may be quoted ("12,5"), blanks around a field are dropped;
//  - each number takes either decimal separator, '.' or ',' ("12,5" and "12.5" alike), never both;
//  - a first line that is not two numbers is a header: a column whose name starts with
//    "stacionaza" gives the chainage and one starting with "kota" the elevation (case aside);
//    without them, and without a header, the first two columns; further columns are ignored;
//  - empty and blank lines are skipped; CR LF line ends and a UTF-8 byte order mark are taken;
//  - at most NajviseTacakaTerena points. The order is kept: ProveriUlazTrase judges the chainages.
// No Qt: the line window's "Uvezi teren..." reads the file with it.

#include "GreskaPodataka.hpp"
#include "Trasa.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace lancanica::vod {

// The points of the text of a CSV named `ime`. Throws EGreskaPodataka (NeispravanSadrzaj) with a
// Serbian message naming the file, the line and, for a number, its column and text
// ("teren.csv: red 3, kolona 2: \"12a\" nije broj"), and for a file without any point.
std::vector<TackaTerena> CitajTerenCsv(std::string_view tekst, std::string_view ime);

// The same from a file, read as the route file is (SadrzajUlazneDatoteke: never hangs on a FIFO,
// refuses a file too large); the message names the file by its path.
std::vector<TackaTerena> UcitajTerenCsv(const std::filesystem::path& putanja);

} // namespace lancanica::vod
