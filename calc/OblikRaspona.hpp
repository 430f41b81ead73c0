// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape of one span of a tension section in one state of a method, for the drawings: the curve
// in the vertical plane of the line, from A = (0, 0) to B = (a, h), and its sag.
//
//   RezultatStanja + method + Stanje + span -> OblikUStanju -> OblikRaspona -> TackaOblika(u)
//
// The exact method hangs each span under the state's H with the load per metre of its unstretched
// cable at t (the stringing table's rule); the parabolic method takes y = h x / a - g x (a - x) /
// (2 sigma). With wind (the ice state) the cable hangs in the plane of the chord and the load; its
// points are turned back into the vertical plane, and the sag stays the one in its own plane.

#include "JednacinaStanja.hpp"

#include <cstddef>

namespace lancanica {

struct OblikRaspona {
    Raspon raspon;                 // a and h of the span [m]
    bool parabola = false;         // the parabolic method
    Broj gamma = 0, sigma = 0;     // parabola: its specific load and stress
    Raspon ravan;                  // the span in the plane of the load (the same without wind)
    ElasticnaLancanica lancanica;  // exact method: the catenary in that plane
    Broj strela = 0, xStrele = 0;  // the sag and where (from A, in the plane of the load) [m]
    // A point (x, y) of the plane of the load lies at (x kX, x kZX + y kZY) in the vertical plane.
    Broj kX = 1, kZX = 0, kZY = 1;
};

// A point in the vertical plane of the line [m], x from A along the line, y up from A.
struct TackaRaspona {
    Broj x = 0, y = 0;
};

// The shape of span `raspon` (an index into the section's spans) in the state `stanje` of the
// method `metoda` (Tacna or Parabolicna; the one computed in `r`). Throws std::invalid_argument
// when that method was not computed or the index is past the spans, and EGreskaStanja (as
// ResiElasticnuZaH) when the exact catenary cannot be found.
OblikRaspona OblikUStanju(const RezultatStanja& r, MetodaStanja metoda, const Stanje& stanje,
                          std::size_t raspon);

// The point of the curve at share u (0..1) of it: of the unstretched arc in the exact method, of
// the span in the parabolic one. u = 0 and u = 1 give A and B exactly.
TackaRaspona TackaOblika(const OblikRaspona& o, Broj u);

// The point of the curve where the sag is measured, and the point of the chord above it (in the
// vertical plane: their distance is the sag times kZY).
TackaRaspona TackaStrele(const OblikRaspona& o);
TackaRaspona TetivaNadStrelom(const OblikRaspona& o);

} // namespace lancanica
