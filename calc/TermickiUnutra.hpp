// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two methods of the thermal rating share inside the core: the terms of the balance at
// one temperature, the resistance, and the sun's azimuth. Called inside a ZastitaAritmetike.

#include "Termicki.hpp"

#include <optional>
#include <vector>

namespace lancanica::termicki {

// The terms of the heat balance at one conductor temperature, without the current.
struct Clanovi {
    Broj R = 0;   // resistance [Ohm/km]
    Broj qc = 0;  // convective cooling, the larger of forced and natural [W/m]
    std::optional<Broj> qc1, qc2; // IEEE's forced convection [W/m]
    Broj qcn = 0; // natural convection [W/m]
    Broj qr = 0;  // radiated heat [W/m]
    Broj qs = 0;  // solar heat gain [W/m]
};

// The balance by IEEE Std 738-2012 at Tc; the intermediate values are appended to `medju` when
// it is given.
Clanovi BilansIeee(const UlazTermicki& u, Broj Tc, std::vector<Medjuvrednost>* medju);
// The balance by CIGRE TB 601 at Tc, likewise.
Clanovi BilansCigre(const UlazTermicki& u, Broj Tc, std::vector<Medjuvrednost>* medju);

// The resistance at T [Ohm/km]: linear through R25 and R75 when both are given (IEEE 738 eq. (10),
// extrapolated beyond them), otherwise R20 (1 + alfa20 (T - 20) + zeta20 (T - 20)^2) (TB 601 2.2).
Broj Otpornost(const UlazTermicki& u, Broj T);

// Degrees to radians and back.
Broj URadijane(Broj stepeni);
Broj UStepene(Broj radijani);

// sin and cos of an angle in degrees, exactly 0 and +-1 at the multiples of 90 degrees (the
// wind across the line, the sun at midnight): the angle is brought into [-90, 90] by exact
// subtractions of 180 and 360 degrees before it is turned into radians.
Broj SinStepeni(Broj stepeni);
Broj CosStepeni(Broj stepeni);
// The angle between a direction and an undirected axis, folded into [0, 90] degrees exactly.
Broj UgaoPremaOsi(Broj stepeni);

// The sun's azimuth from north clockwise [deg] at the latitude, declination and hour angle
// [deg]: IEEE 738 eq. (17), (17b): Z_c = C + arctan(chi), chi = sin w / (sin Lat cos w - cos Lat tan d),
// C from the quadrant of w and the sign of chi; chi's denominator 0 gives arctan = 90 deg with
// the sign of sin w (the sun due east or west).
Broj AzimutSunca(Broj sirina, Broj deklinacija, Broj casovniUgao, Broj* chi);

// Appends `m` to *medju when medju is given.
inline void Dodaj(std::vector<Medjuvrednost>* medju, const Medjuvrednost& m)
{
    if (medju)
        medju->push_back(m);
}

} // namespace lancanica::termicki
