// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parabolic catenary: a cable loaded uniformly per unit of span between supports A (left) and
// B (right, lower than A by h).

#include "Brojevi.hpp"
#include "Rezultati.hpp"

#include <string_view>

namespace lancanica {

// The four field texts, in reading order.
struct TekstoviParabolicne {
    std::string_view q0;      // load per unit of span [kN/m]
    std::string_view lRaspon; // span [m]
    std::string_view h;       // height difference between A and B [m]
    std::string_view so;      // tension at the vertex [kN]
};

inline constexpr TekstoviParabolicne PocetniTekstoviParabolicne{"20.0", "10.0", "1.0", "50.0"};

// The numbers of a parabolic report, for those who need values rather than lines (the command
// line's JSON and CSV). dvaSo and nagib are So*2 and h/L of the shape line.
struct RezultatParabolicne {
    Broj q0, L, h, So;
    Broj f, Luzeta;
    Broj Xa, Ya, Sa, Xb, Yb, Sb;
    Broj dvaSo, nagib;
};

// Reads the texts with ProcitajBroj, validates q0 > 0, L > 0, So > 0, h >= 0, computes and appends
// the 16-line report to `lista`. Any failure leaves only the error line. Returns Izvestaj or Greska.
// When `rezultat` is given, a report's numbers are copied into it.
Ishod ProracunParabolicne(const TekstoviParabolicne& tekstovi, char separator,
                          ListaRezultata& lista, RezultatParabolicne* rezultat = nullptr);

} // namespace lancanica
