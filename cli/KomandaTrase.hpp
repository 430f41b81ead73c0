// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row of the table of calculations for a line over the terrain: `trasa` (a route file with its
// supports, strings, terrain and crossed objects; the terrain may come from a CSV instead).

#include "Komande.hpp"

#include <span>
#include <string>

namespace lancanica {

extern const std::span<const OpcijaKomande> opcijeTrase;
std::string ProveriTrasu(const Poziv& poziv);
IzlazKomande IzvrsiTrasu(const Poziv& poziv);

} // namespace lancanica
