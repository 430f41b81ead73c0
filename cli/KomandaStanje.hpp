// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the table of calculations for overhead-line conductors: `stanje` (the change of
// state of a tension section, from named options or a .lanc file) and `provodnici` (the conductor
// catalogue).

#include "Komande.hpp"

#include <span>
#include <string>

namespace lancanica {

extern const std::span<const OpcijaKomande> opcijeStanja;
std::string ProveriStanje(const Poziv& poziv);
IzlazKomande IzvrsiStanje(const Poziv& poziv);

std::string ProveriProvodnike(const Poziv& poziv);
IzlazKomande IzvrsiProvodnike(const Poziv& poziv);

} // namespace lancanica
