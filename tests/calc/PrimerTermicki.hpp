// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IEEE 738-2012's example as the thermal tests share it.

#include "Termicki.hpp"

namespace lancanica::test {

// Drake 795 kcmil 26/7 ACSR, 40 degC air, 0.61 m/s across the line (east-west), sea level,
// 30 deg N, 10 June (day 161) at 11:00 solar time, clear atmosphere.
inline UlazTermicki Drake(MetodaTermicka metoda = MetodaTermicka::Ieee)
{
    UlazTermicki u;
    u.metoda = metoda;
    u.D = 28.14L;
    u.d = 4.44L; // the outer aluminium wires (0.1749 in), for CIGRE's roughness
    u.R25 = 7.283e-2L;
    u.R75 = 8.688e-2L;
    u.emisivnost = 0.8L;
    u.apsorpcija = 0.8L;
    u.Ta = 40;
    u.V = 0.61L;
    u.ugaoVetra = 90;
    u.visina = 0;
    u.sirina = 30;
    u.dan = 161;
    u.vreme = 11;
    u.azimutVoda = 90;
    return u;
}

} // namespace lancanica::test
