// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetika.hpp"

#include "UnitIzuzetak.hpp"

#include <cfenv>
#include <cmath>
#include <limits>

namespace lancanica {
namespace {

constexpr int greske = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
#define LANCANICA_X87 1
#endif

// A value and the exact rest: vis + niz is the exact result.
struct Par {
    Broj vis;
    Broj niz;
};

// a + b exactly (Knuth's two-sum, any order of magnitudes).
Par DvaZbira(Broj a, Broj b)
{
    const Broj s = a + b;
    const Broj bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a*a exactly (Dekker, with Veltkamp's split into two halves of 32 bits); no under- or overflow.
Par Kvadrat(Broj a)
{
    const Broj t = a * (0x1p32L + 1);
    const Broj vis = t - (t - a);
    const Broj niz = a - vis;
    const Broj p = a * a;
    return {p, ((vis * vis - p) + 2 * vis * niz) + niz * niz};
}

} // namespace

ZastitaAritmetike::ZastitaAritmetike()
{
    zateceneGreske_ = std::fetestexcept(greske);
#ifdef LANCANICA_X87
    // The x87 unit must round to the full 64-bit significand. Linux starts every thread so;
    // Windows starts threads with 53 bits, which would change printed digits of a calculation
    // run off the interface thread.
    asm volatile("fnstcw %0" : "=m"(kontrola_));
    if ((kontrola_ & 0x300) != 0x300) {
        unsigned short puna = kontrola_ | 0x300;
        asm volatile("fldcw %0" : : "m"(puna));
        kontrolaPromenjena_ = true;
    }
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}

ZastitaAritmetike::~ZastitaAritmetike()
{
#ifdef LANCANICA_X87
    if (kontrolaPromenjena_)
        asm volatile("fldcw %0" : : "m"(kontrola_));
#endif
    if (zateceneGreske_ != 0)
        std::feraiseexcept(zateceneGreske_);
}

void ZastitaAritmetike::Proveri() const
{
    if (std::fetestexcept(greske) != 0)
        throw EAritmetickaGreska();
}

Broj EkspMali(Broj x, bool* potvrdjeno)
{
    if constexpr (std::numeric_limits<Broj>::digits != 64) {
        if (potvrdjeno != nullptr)
            *potvrdjeno = false;
        return std::exp(x);
    } else {
        // Below 2^-66 in magnitude e^x is nearer to 1 than to either neighbour of 1.
        const Broj ax = std::fabs(x);
        if (ax < 0x1p-66L) {
            if (potvrdjeno != nullptr)
                *potvrdjeno = true;
            return 1;
        }
        const Par kv = Kvadrat(x);
        const Broj q = kv.vis * 0.5L; // x^2/2 = q + ql exactly
        const Broj ql = kv.niz * 0.5L;
        constexpr Broj k3 = 1.0L / 6, k4 = 1.0L / 24, k5 = 1.0L / 120, k6 = 1.0L / 720,
                       k7 = 1.0L / 5040, k8 = 1.0L / 40320, k9 = 1.0L / 362880;
        // Terms are left out only where what is left out stays below |x|^3 * 2^-64.
        const Broj x3 = kv.vis * x;
        const Broj p = ax < 0x1p-29L   ? x3 * (k3 + x * k4)
                       : ax < 0x1p-13L ? x3 * (k3 + x * (k4 + x * (k5 + x * k6)))
                                       : x3 * (k3 + x * (k4 + x * (k5 + x * (k6 + x * (k7 + x * (k8 + x * k9))))));

        // 1 + x + q + ql + p: two exact sums, the two smallest rests added with a rounding far
        // below the spacing of x, then 1 + s2 + e3 rounded once.
        const Par z1 = DvaZbira(q, p);
        const Broj mali = z1.niz + ql;
        const Par z2 = DvaZbira(x, z1.vis);
        const Broj e3 = z2.niz + mali;
        const Par z = DvaZbira(1, z2.vis);
        Broj r = z.vis;
        // r + g + e3 with |e3| below the spacing of g: only an exact tie in r + g can be tipped.
        const Broj g = z.niz;
        // The spacing of the results (in [e^-2^-10, e^2^-10]): 2^-63 from 1 up, 2^-64 below 1.
        const auto razmak = [](Broj y, bool gore) { return y > 1 || (y == 1 && gore) ? 0x1p-63L : 0x1p-64L; };
        if (g != 0 && e3 != 0 && std::signbit(e3) == std::signbit(g)) {
            const Broj d = razmak(r, g > 0);
            if (2 * std::fabs(g) == d)
                r = g > 0 ? r + d : r - d;
        }
        if (potvrdjeno != nullptr) {
            // The sum differs from e^x by less than |x|^3 * 2^-62; it is correctly rounded when
            // it lies farther than twice that from the midpoint on its side.
            const Broj ostatak = g + e3; // r + ostatak is the sum (to a rounding far below)
            const Broj doSredine = razmak(z.vis, ostatak >= 0) / 2 - std::fabs(ostatak);
            *potvrdjeno = std::fabs(doSredine) > 2 * (ax * ax * ax * 0x1p-62L);
        }
        return r;
    }
}

Broj Eksp(Broj x)
{
    if (std::isinf(x))
        throw EAritmetickaGreska();
    if (std::fabs(x) <= PragMalogEksp)
        return EkspMali(x);
    const Broj e = std::exp(x);
    if (std::isinf(e))
        std::feraiseexcept(FE_OVERFLOW);
    return e;
}

Broj Sh(Broj x)
{
    if (std::fabs(x) <= PragSh)
        return 0;
    return (Eksp(x) - Eksp(-x)) / 2;
}

Broj Ch(Broj x)
{
    if (std::fabs(x) <= PragSh)
        return 1;
    return (Eksp(x) + Eksp(-x)) / 2;
}

Broj ArTh(Broj x)
{
    if (std::fabs(x - 1) <= PragSh)
        return std::numeric_limits<Broj>::infinity();
    if (std::fabs(x + 1) <= PragSh)
        return -std::numeric_limits<Broj>::infinity();
    return 0.5L * Ln((1 + x) / (1 - x));
}

Broj Ln(Broj x)
{
    if (x == 0)
        std::feraiseexcept(FE_DIVBYZERO);
    else if (x < 0)
        std::feraiseexcept(FE_INVALID);
    return std::log(x);
}

Broj Koren(Broj x)
{
    if (x < 0)
        std::feraiseexcept(FE_INVALID);
    return std::sqrt(x);
}

} // namespace lancanica
