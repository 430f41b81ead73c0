// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the values of named options for the calculations that take them (stanje, termicki):
// splitting a list, a number in the user's separator, and the failure of the input that names
// the field.

#include "Brojevi.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lancanica {

// A failure of the input with its message: exit status 2.
struct EPogresanUlaz {
    std::string poruka;
};

// Splits `tekst` at every `znak`.
std::vector<std::string_view> Podeli(std::string_view tekst, char znak);

// The number `tekst` in the separator; throws EPogresanUlaz "Neispravan broj u polju <polje>
// (<tekst, shortened>)" when it is not one.
Broj BrojOpcije(std::string_view tekst, std::string_view polje, char separator);

} // namespace lancanica
