// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warnings of a computed tension section: what a designer must see even though every number
// came out. None of them stops the calculation; each is one Serbian line starting "UPOZORENJE".
//
//  - the conductor's values against the range of real conductors (a plausibility check, not a
//    rule: the bounds are far wider than any stranded conductor of an overhead line);
//  - sigma_m against the breaking stress Fp / S;
//  - per method, the smallest safety factor Fp / Tmax of the states against the required one,
//    and against 1 (the largest tension above the breaking force);
//  - per method, the largest stress at a support against sigma_m (sigma is the horizontal
//    tension over S; at the supports the vertical component adds to it).
// The required safety factor is the user's (UlazStanja::sigurnost): no article of the regulations
// is built in.

#include "JednacinaStanja.hpp"

#include <string>
#include <vector>

namespace lancanica {

// The warnings of a result, in the order above (empty when there are none). Numbers go through
// UpisiBroj with `separator`.
std::vector<std::string> UpozorenjaStanja(const RezultatStanja& rezultat, char separator);

} // namespace lancanica
