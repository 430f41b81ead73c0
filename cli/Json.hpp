// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One JSON object per calculation for lancanica-cli --json: the numbers of a report under the
// names of its quantities, or the error message. Numbers with 17 significant digits and the
// point as separator, whatever the user's separator is; texts escaped.

#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"

#include <string>
#include <string_view>

namespace lancanica::json {

std::string Broj17(Broj vrednost);
std::string Tekst(std::string_view tekst);

std::string Greska(std::string_view poruka);
std::string Parabolicna(const RezultatParabolicne& r);
std::string Obicna(const RezultatObicne& r);
std::string Tacna(const RezultatTacne& r);

} // namespace lancanica::json
