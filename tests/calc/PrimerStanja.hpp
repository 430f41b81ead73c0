// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked exercise of the change of state, shared by the core's, the drawings' and the windows'
// tests: d = 14 mm, S = 150 mm2, w = 5.25 N/m, E = 78000, alfa = 18.9e-6, sigma_m = 110, k = 2.5,
// on the spans given.

#include "Brojevi.hpp"
#include "JednacinaStanja.hpp"

#include <utility>
#include <vector>

namespace lancanica::test {

inline UlazStanja PrimerStanja(std::vector<Raspon> rasponi, MetodaStanja metoda)
{
    UlazStanja u;
    u.provodnik.S = 150;
    u.provodnik.d = 14;
    u.provodnik.tezina = 5.25L;
    u.provodnik.E = 78000;
    u.provodnik.alfa = ProcitajBroj("18.9e-6", '.');
    u.rasponi = std::move(rasponi);
    u.sigmaM = 110;
    u.k = 2.5L;
    u.metoda = metoda;
    return u;
}

} // namespace lancanica::test
