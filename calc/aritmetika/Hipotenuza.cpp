// SPDX-License-Identifier: GPL-3.0-or-later
// sqrt(a^2 + b^2) and the square root.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace lancanica {

namespace {

// sqrt(v^2 + m^2) as a pair for 2^-70 v <= m <= v, where neither a square nor a part of one under-
// or overflows: the squares exact, their sum and its root as pairs.
[[gnu::always_inline]] inline Par KorenZbiraKvadrata(Broj v, Broj m)
{
    const Par kv = Kvadrat(v), km = Kvadrat(m);
    const Par s = DvaZbira(kv.vis, km.vis);
    return KorenPara(BrziZbir(s.vis, s.niz + (kv.niz + km.niz)));
}

// sqrt(v^2 + m^2) rounded to nearest, fast, where KorenZbiraKvadrata holds: S = v^2 + m^2 =
// s + t exactly (the squares exact, s their rounded sum, t = the two-sum's rest plus the squares'
// tails, rounded by 2^-125 S), h = sqrt(s) rounded and the tail of the root (S - h^2)/(2h) as lo =
// o h (1/2s), with o = ((s - h^2) - h^2's tail) + t (s - h^2 exact by Sterbenz's lemma; o within
// 2^-123 S of S - h^2, and below 2^-61.9 S) and 1/2s divided beside the root, not after it:
// h/2s = (1/2h)(h^2/s) within 2^-61.8 of 1/2h. The root's next term, o^2/(8h^3), is below 2^-125 h.
// So lo (below 2^-62.8 h) is within 2^-61.8 |lo| + 2^-123 h of the tail, and the full evaluation
// (the same sum as a pair, its root by a Newton step) within 2^-120 h of the root: g = 2^-114 h
// covers both with the room of the rounding test, known as soon as the root. An exact midpoint
// (a^2 + b^2 can be the square of one) always fails the test and goes to the full evaluation. The
// same bits for v and m in either order and of either sign: the splits and products change sign
// alone, the sums are of the same two numbers.
[[gnu::always_inline]] inline bool HipotenuzaBrzo(Broj v, Broj m, Broj& y)
{
    const Par kv = Kvadrat(v), km = Kvadrat(m);
    const Par s = DvaZbira(kv.vis, km.vis);
    const Broj t = s.niz + (kv.niz + km.niz);
    const Broj h = std::sqrt(s.vis);
    const Broj polaKrozS = 0.5L / s.vis;
    const Par hh = Kvadrat(h);
    const Broj o = ((s.vis - hh.vis) - hh.niz) + t;
    const Broj lo = o * (h * polaKrozS); // h/2s near 1/2h: no under- or overflow
    return Zaokruzeno(h, lo, h * 0x1p-114L, y);
}

// sqrt(a^2 + b^2): both scaled by the power of two that brings the larger into [0.5, 1), the
// squares exact, their sum and its root as pairs, the root rounded and scaled back. Where the larger
// lies between 2^-8000 and 2^8000 the scaling changes no operation but by the power itself (nothing
// under- or overflows either way), so it is left out: the same bits.
[[gnu::always_inline]] inline Broj HipotenuzaPuno(Broj a, Broj b)
{
    if (std::isinf(a) || std::isinf(b))
        return std::numeric_limits<Broj>::infinity();
    if (std::isnan(a) || std::isnan(b))
        return a + b;
    Broj v = std::fabs(a), m = std::fabs(b);
    if (v < m)
        std::swap(v, m);
    if (v == 0)
        return 0;
    if (v >= 0x1p-8000L && v <= 0x1p8000L && m >= v * 0x1p-69L)
        return Zaokruzi(KorenZbiraKvadrata(v, m));
    int e = 0;
    Razlozi(v, e);
    // v * 2^-e in [0.5, 1) and m * 2^-e, in two exact-power products where 2^-e is beyond the range
    // (m may lose bits below 2^-16445: then it is far below v's ulp).
    const int pola = e / 2;
    v = v * DvaNaBitovi(-pola) * DvaNaBitovi(pola - e);
    m = m * DvaNaBitovi(-pola) * DvaNaBitovi(pola - e);
    if (m < 0x1p-70L)
        return Skaliraj(v + m * 0x1p-80L, e); // v, inexact when m != 0
    return Skaliraj(Zaokruzi(KorenZbiraKvadrata(v, m)), e);
}

// The exponent field of x (the sign bit cleared).
[[gnu::always_inline]] inline int PoljeEksponenta(Broj x)
{
    std::uint16_t polje = 0;
    std::memcpy(&polje, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return polje & 0x7fff;
}

// Where both exponent fields lie in [2^-7930, 2^8000) and differ by at most 68 (so the smaller
// number is at least 2^-69 of the larger), the fast evaluation with a and b as they are, told by the
// fields alone (zeros, subnormals, infinities and NaNs lie outside); else, or when its rounding test
// fails, the full evaluation, whose bits it gives.
[[gnu::always_inline]] inline Broj HipotenuzaBrzoIliPuno(Broj a, Broj b)
{
    const int ea = PoljeEksponenta(a), eb = PoljeEksponenta(b);
    constexpr int najmanje = 16383 - 7930, najvise = 16383 + 7999;
    Broj y = 0;
    if (ea >= najmanje && ea <= najvise && eb >= najmanje && eb <= najvise && ea - eb <= 68 && eb - ea <= 68 &&
        HipotenuzaBrzo(a, b, y))
        return y;
    return HipotenuzaPuno(a, b);
}

} // namespace

Broj Hipotenuza(Broj a, Broj b) { return HipotenuzaBrzoIliPuno(a, b); }

Broj Koren(Broj x)
{
    if (std::isnan(x))
        return x + x;
    if (x < 0)
        std::feraiseexcept(FE_INVALID);
    return std::sqrt(x);
}

namespace puno {

Broj Hipotenuza(Broj a, Broj b) { return HipotenuzaPuno(a, b); }

} // namespace puno

} // namespace lancanica
