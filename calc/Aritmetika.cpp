// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetika.hpp"

#include "UnitIzuzetak.hpp"

#include <cfenv>

namespace lancanica {
namespace {

constexpr int greske = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

} // namespace

ZastitaAritmetike::ZastitaAritmetike()
{
    zateceneGreske_ = std::fetestexcept(greske);
    // The flags of both units cleared directly: feclearexcept stores and loads the whole x87
    // environment, which costs more than many a calculation it guards.
    asm volatile("fnclex");
    unsigned int mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr &= ~0x3fu;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

ZastitaAritmetike::~ZastitaAritmetike()
{
    if (zateceneGreske_ != 0)
        std::feraiseexcept(zateceneGreske_);
}

void ZastitaAritmetike::Proveri() const
{
    if (std::fetestexcept(greske) != 0)
        throw EAritmetickaGreska();
}

} // namespace lancanica
