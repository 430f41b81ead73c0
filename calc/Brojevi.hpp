// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field text to number and number to text. The decimal separator is always an argument: the core
// keeps no regional state of its own. Both set the floating-point state they round in
// (RezimRacunanja), whatever state the caller's thread is in.

#include "Platforma.hpp"

#include <string>
#include <string_view>

namespace lancanica {

// Every input, intermediate and result: the x87 extended format (Platforma.hpp).
using Broj = long double;

// Whether z can be the decimal separator: a printable ASCII character that is not a digit, a sign,
// E or e, nor blank. Only such a separator keeps the grammar below unambiguous; ProcitajBroj and
// UpisiBroj expect one.
bool MozeBitiSeparator(char z);
// z when it can be the separator, otherwise the point (for separators taken from regional
// settings, which the user cannot be asked to correct).
char SeparatorIliTacka(char z);

// Reads one field text (the separator as MozeBitiSeparator allows). Grammar: spaces (U+0020 only), an optional sign, digits, optionally the
// separator and digits, optionally E or e with an optional sign and digits, spaces, end. After the
// sign a digit or the separator must follow; both digit runs may be empty ("." reads 0, "5." 5,
// ".5" 0.5, "1E" 1). Exponent digits are read while the exponent is below 500 (the digit that takes
// it to 500 or more is still read); any digit after that makes the text unreadable. The mantissa
// is accumulated as value*10 + digit in extended precision (exact up to 19 digits); an
// accumulation that overflows is unreadable. The scaling by the power of ten rounds once, to
// nearest. A result beyond the extended range is unreadable; one below it gives a subnormal or 0.
// Throws EGreskaKonverzije for an unreadable text.
Broj ProcitajBroj(std::string_view tekst, char separator);

// Writes a number in the general format with 15 significant digits: the exact value is rounded to
// 18 significant digits (to nearest, ties to even), that digit string half up to 15, and trailing
// zeros are dropped. Fixed form from 0.0001 up to (not including) 1E15, judged after rounding;
// scientific form "d.dddE-x" / "dEx" otherwise (no "+", no leading zeros in the exponent). Zero of
// either sign is "0"; infinities are "INF" and "-INF", not-a-number "NAN". No thousands separator.
std::string UpisiBroj(Broj vrednost, char separator);

// The text of a value the user gave, for a field that must give it back whole: UpisiBroj's text
// when ProcitajBroj reads it back to the same value (sign of zero included), otherwise the first
// of 16 to 21 significant digits that does, in the same general form. A field filled with it and
// read again gives the same bits.
std::string UpisiBrojTacno(Broj vrednost, char separator);

// Rounds the decimal digits `cifre` (more than n of them) half up to their first n. True when the
// carry ran through all n: they are then 1 and zeros, and the value's decimal exponent is one more.
bool ZaokruziCifre(std::string& cifre, std::size_t n);

} // namespace lancanica
