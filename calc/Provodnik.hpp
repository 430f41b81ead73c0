// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A conductor of an overhead line as the mechanical design of the line needs it: its cross-section,
// diameter, weight, modulus, coefficient of expansion and rated breaking force. The catalogue that
// names conductors lives outside the core; the core takes the numbers.

#include "Brojevi.hpp"

#include <optional>
#include <string>

namespace lancanica {

// The acceleration of gravity used to turn a mass per kilometre into a weight per metre [m/s^2].
inline constexpr Broj UbrzanjeZemljineTeze = 9.80665L;

struct Provodnik {
    std::string ime;              // the catalogue name ("Al/C 150/25"), empty for a conductor typed in
    Broj S = 0;                   // total cross-section [mm^2]
    Broj d = 0;                   // diameter [mm]
    std::optional<Broj> masa;     // mass [kg/km]
    std::optional<Broj> tezina;   // own weight w [N/m]; when given it is used and masa is not
    Broj E = 0;                   // modulus of elasticity [N/mm^2]
    Broj alfa = 0;                // coefficient of linear expansion [1/degC]
    std::optional<Broj> Fp;       // rated breaking force [kN]; without it no safety factor
};

// The own weight w [N/m] of the conductor: its tezina when given, otherwise masa * g / 1000.
// Throws EGreskaStanja (JednacinaStanja.hpp) when neither is given or the one used is not a
// positive finite number.
Broj TezinaProvodnika(const Provodnik& p);

} // namespace lancanica
