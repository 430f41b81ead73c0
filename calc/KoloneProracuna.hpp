// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of every calculation in a CSV table, one set of names for the batch of the command
// line and for the report a window saves as CSV: the inputs named as the command line's
// arguments, then the quantities of the report named as in the JSON output, then "greska" for
// the message of a row without a report. The units of each are in the README.

#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace lancanica {

enum class VrstaProracuna { Parabolicna, Obicna, TraziC, Tacna, Stanje };

// The calculation of a command-line name ("parabolicna", "obicna", "trazi-c", "tacna",
// "stanje").
std::optional<VrstaProracuna> ProracunPoImenu(std::string_view ime);

struct KoloneProracuna {
    std::span<const std::string_view> ulazi;  // in the order of the command line's arguments
    std::span<const std::string_view> izlazi; // in the order of the arrays below
};

KoloneProracuna Kolone(VrstaProracuna proracun);

// The last column: the message of a row that gave no report.
inline constexpr std::string_view KolonaGreske = "greska";

// The quantities of a result in the order of its output columns; a yes/no quantity is 1 or 0.
std::array<Broj, 10> VelicineParabolicne(const RezultatParabolicne& r);
std::array<Broj, 13> VelicineObicne(const RezultatObicne& r);
std::array<Broj, 14> VelicineTrazenjaC(const RezultatObicne& r); // c first, then as VelicineObicne
std::array<Broj, 19> VelicineTacne(const RezultatTacne& r);

} // namespace lancanica
