// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pointer reads over the longitudinal profile: the chainage under it, the conductor in
// the state of the largest sag and the terrain there, and the clearance left. Works on the
// UzduzniProfil already drawn (no new calculation), so it costs a search in its polylines.

#include "UzduzniProfil.hpp"

#include <optional>
#include <string>

namespace lancanica {

struct TackaProfila {
    double x = 0;              // chainage [m]
    double provodnik = 0;      // the conductor's elevation in the state of the largest sag [m]
    double teren = 0;          // the terrain's elevation [m]
    double visina = 0;         // provodnik - teren [m]
    double rezerva = 0;        // visina - sigurnosnaVisina [m], negative when too low
    std::string opis;          // "x = 150.10 m, visina iznad terena 24.00 m, rezerva 17.00 m"
};

// The reading at chainage x [m]: the conductor linear between the points of the span's polyline
// of the largest sag that holds x (at a support, the span before it), the terrain linear between
// its points; the texts in centimetres with p.separator (BrojCm). nullopt when x is outside the
// supports' range, not a number, or in a span without a drawn conductor.
std::optional<TackaProfila> TackaNaProfilu(const UzduzniProfil& p, double x);

// The chainage [m] of the page's pixel column px (the inverse of SlikaProfila::PikselX), beyond
// the supports' range too.
double StacionazaPiksela(const SlikaProfila& s, double px);

} // namespace lancanica
