// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inverse hyperbolic sine of the change of state, built on Aritmetika's Ln and Koren, free of
// the cancellation of ln(x + sqrt(x^2 + 1)) near 0: a few ulps everywhere.

#include "Aritmetika.hpp"

#include <cmath>

namespace lancanica {

// ln(1 + y) for y > -1: ln(u) * y / (u - 1) with u = 1 + y rounded (the rounding of u cancels).
inline Broj Log1pStanja(Broj y)
{
    const Broj u = 1 + y;
    if (u == 1)
        return y;
    return Ln(u) * (y / (u - 1));
}

// arsh(x) = sign(x) ln(1 + |x| + x^2 / (1 + sqrt(1 + x^2))).
inline Broj ArShStanja(Broj x)
{
    const Broj ax = std::fabs(x);
    const Broj r = Log1pStanja(ax + ax * ax / (1 + Koren(1 + ax * ax)));
    return x < 0 ? -r : r;
}

} // namespace lancanica
