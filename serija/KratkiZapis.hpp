// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the batch output: the shortest decimal text that reads back to the same 80-bit
// value. Fast for the magnitudes of real cables (an exact 128-bit scaling decides nearly every
// number); anything it cannot decide with certainty goes to std::to_chars, which gives the same
// text, only slower.

#include "Brojevi.hpp"

#include <cstddef>

namespace lancanica {

// Room that UpisiKratko needs at most (sign, 21 digits, point, "e-4951", or a long fixed form).
inline constexpr std::size_t NajduziKratkiZapis = 64;

// Writes `vrednost` as the shortest text that strtold (round to nearest) and ProcitajBroj, where
// it is exact (up to 19 significant digits), read back to the same value; of several such texts
// the one nearest to the value. Fixed or scientific form ("1.5e+20", "2e-05"), whichever is
// shorter, the fixed one on a tie: the text of std::to_chars(first, last, value), with the point
// replaced by `separator`. Zero is "0" or "-0"; infinities "INF" and "-INF", not-a-number "NAN"
// (as UpisiBroj). Writes at most NajduziKratkiZapis characters from `izlaz` and returns the end;
// those after the end are scratch.
char* UpisiKratko(Broj vrednost, char separator, char* izlaz);

} // namespace lancanica
