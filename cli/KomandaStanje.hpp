// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the table of calculations for overhead-line conductors: `stanje` (the change of
// state of a tension section, from named options or a .lanc file) and `provodnici` (the conductor
// catalogue).

#include "JednacinaStanja.hpp"
#include "Komande.hpp"

#include <span>
#include <string>

namespace lancanica {

extern const std::span<const OpcijaKomande> opcijeStanja;
std::string ProveriStanje(const Poziv& poziv);
IzlazKomande IzvrsiStanje(const Poziv& poziv);
// The outcome of a failed change of state: a state that does not exist is "not found", like c that
// is not found (exit 1); any other fault is the input's.
Ishod IshodGreskeStanja(const EGreskaStanja& greska);

std::string ProveriProvodnike(const Poziv& poziv);
IzlazKomande IzvrsiProvodnike(const Poziv& poziv);

} // namespace lancanica
