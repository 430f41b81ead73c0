// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row `termicki` of the table of calculations: the thermal rating of a conductor (IEEE 738 or
// CIGRE TB 601) from named options: the current for --temperatura, the temperature for --struja,
// or the temperature's course over the rows of a --prelaz file.

#include "Komande.hpp"

#include <span>
#include <string>

namespace lancanica {

extern const std::span<const OpcijaKomande> opcijeTermickog;
std::string ProveriTermicki(const Poziv& poziv);
IzlazKomande IzvrsiTermicki(const Poziv& poziv);

} // namespace lancanica
