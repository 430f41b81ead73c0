// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetika.hpp"

#include "UnitIzuzetak.hpp"

#include <cfenv>
#include <cmath>
#include <limits>

namespace lancanica {
namespace {

constexpr int greske = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
constexpr Broj prag = 1e-16L;

} // namespace

ZastitaAritmetike::ZastitaAritmetike()
{
#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
    // The x87 unit must round to the full 64-bit significand. Linux starts every thread so;
    // Windows starts threads with 53 bits, which would change printed digits of a calculation
    // run off the interface thread.
    unsigned short kontrola = 0;
    asm volatile("fnstcw %0" : "=m"(kontrola));
    if ((kontrola & 0x300) != 0x300) {
        kontrola |= 0x300;
        asm volatile("fldcw %0" : : "m"(kontrola));
    }
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}

void ZastitaAritmetike::Proveri() const
{
    if (std::fetestexcept(greske) != 0)
        throw EAritmetickaGreska();
}

Broj Eksp(Broj x)
{
    if (std::isinf(x))
        throw EAritmetickaGreska();
    return std::exp(x);
}

Broj Sh(Broj x)
{
    if (std::fabs(x) <= prag)
        return 0;
    return (Eksp(x) - Eksp(-x)) / 2;
}

Broj Ch(Broj x)
{
    if (std::fabs(x) <= prag)
        return 1;
    return (Eksp(x) + Eksp(-x)) / 2;
}

Broj ArTh(Broj x)
{
    if (std::fabs(x - 1) <= prag)
        return std::numeric_limits<Broj>::infinity();
    if (std::fabs(x + 1) <= prag)
        return -std::numeric_limits<Broj>::infinity();
    return 0.5L * Ln((1 + x) / (1 - x));
}

Broj Ln(Broj x)
{
    return std::log(x);
}

} // namespace lancanica
