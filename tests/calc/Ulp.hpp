// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Distances between long doubles counted in representable values, for expectations on the 80-bit
// format that EXPECT_NEAR (which converts both sides to double) cannot express.

#include "Brojevi.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace lancanica::test {

// How many steps of nextafter lead from a to b (0 when equal), counted up to `granica`.
inline std::uint64_t UlpRazmak(Broj a, Broj b, std::uint64_t granica = 1u << 20)
{
    if (a > b)
        std::swap(a, b);
    std::uint64_t n = 0;
    while (a < b && n < granica) {
        a = std::nextafter(a, b);
        ++n;
    }
    return n;
}

} // namespace lancanica::test
