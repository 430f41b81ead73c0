// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fields of one CSV line, in and out. The field separator follows the decimal one: ';' when the
// numbers use a comma, ',' otherwise. Quoting as in RFC 4180, within one line.

#include <string>
#include <string_view>
#include <vector>

namespace lancanica {

// The field separator of a CSV whose numbers are written with `decimalniSeparator`.
constexpr char SeparatorPolja(char decimalniSeparator)
{
    return decimalniSeparator == ',' ? ';' : ',';
}

// Splits `red` (one line without its end) into `polja` at every `separator`. A field that
// begins with '"' is quoted: it runs to the next lone '"', a doubled "" inside stands for one '"',
// and a separator inside belongs to the field. An empty line is one empty field. The fields point
// into `red` or into `rezerva` (which this call fills). Returns false when a quoted field is not
// closed or is followed by anything but a separator.
bool PodeliRed(std::string_view red, char separator, std::vector<std::string_view>& polja,
               std::string& rezerva);

// Appends `polje` to `izlaz`, quoted (with any '"' doubled) when it holds the separator, a '"',
// a CR or an LF, so that PodeliRed gives it back.
void DodajPolje(std::string_view polje, char separator, std::string& izlaz);

} // namespace lancanica
