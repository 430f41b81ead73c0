// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts of the change of state share inside the core.

#include "JednacinaStanja.hpp"

namespace lancanica {

// How many temperatures the range tOd, tOd + tKorak, ... <= tDo has (a rounding of the last one
// allowed), tDo included when the steps miss it; more than NajviseTemperatura is returned as
// NajviseTemperatura + 1.
std::size_t BrojTemperaturaOpsega(const UlazStanja& ulaz);
// Those temperatures (at most NajviseTemperatura + 1 of them).
std::vector<Broj> TemperatureOpsega(const UlazStanja& ulaz);

// The point at unstretched arc s of the elastic catenary (H, V0, q, ES) from its left end, with
// what its Jacobian needs: V1 = V0 + q s, the tensions T0 and T1 at 0 and s, and arsh(V1 / H) -
// arsh(V0 / H) taken without cancellation.
struct KrajElasticne {
    Broj x, y, V1, T0, T1, dArSh;
};
KrajElasticne TackaElasticne(Broj H, Broj V0, Broj q, Broj ES, Broj s);

// The Jacobian of the end point (x, y) at unstretched arc L0 by (H, V0) at fixed L0 and q, from
// the end `k` = TackaElasticne(H, V0, q, ES, L0): j11 = dx/dH, j12 = dx/dV0 = dy/dH (it is
// symmetric), j22 = dy/dV0.
struct JakobijanElasticne {
    Broj j11, j12, j22;
};
JakobijanElasticne JakobijanKraja(const KrajElasticne& k, Broj H, Broj V0, Broj q, Broj ES,
                                  Broj L0);

// The sag of a solved catenary (the largest distance along the load between chord and cable, at
// the point whose slope is that of the chord) and where it is.
CelijaMontazne StrelaElasticne(const ElasticnaLancanica& l);

// Fills the geometric and force quantities of a state (H, sigma, sag, tensions, lengths, the lowest
// point) from a solved catenary; S is the cross-section [mm^2].
void PopuniIzElasticne(Stanje& stanje, const ElasticnaLancanica& l, Broj S);

// The plane of a span with wind: the cable hangs in the plane of the chord and the load. In it the
// load acts along the "vertical"; the chord's component along it is h g/q, the rest is the span.
// Without wind, or outside the ice state, the span itself.
Raspon RavanStanja(const Raspon& r, const Opterecenja& o, bool led);

} // namespace lancanica
