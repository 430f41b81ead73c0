// SPDX-License-Identifier: GPL-3.0-or-later
// ln x, ln(1 + x) and log10 x.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"
#include "aritmetika/Ln.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace lancanica {

namespace {

// 1/ln10 split into two halves of 32 bits once, for Dekker's product (Rastavi's split of it).
constexpr Par jedanKrozLn10Polovine = [] {
    const Broj t = jedanKrozLn10.vis * (0x1p32L + 1);
    const Broj vis = t - (t - jedanKrozLn10.vis);
    return Par{vis, jedanKrozLn10.vis - vis};
}();

// log10 x for a positive normal x rounded to nearest, fast: LnBrzoDelovi's hi + lo (within g of ln x
// and of LnPar's pair, with the room of the rounding test, which covers the sum lo's rounding) times
// 1/ln10 = c + cl (the pair within 2^-128 of it, c < 1/2): hi c = P + Pl exactly (Dekker), lo10 =
// Pl + (hi cl + lo c), its three roundings and lo cl left out below 2^-62 |lo10| + 2^-126 |hi|. Both
// log10 x and the full evaluation's value (LnPar's pair divided by ln10 as pairs, within 2^-84.9 of
// log10 x relative to it, where LnPar's 2^-86 is covered by g c) are then within g c + 2^-62 |lo10|
// + 2^-120 |P| of P + lo10. With the rounding test's room 2^-64 (|lo10| + g10), the roundings and
// the room take 2^-61.7 |lo10|, and |lo10| <= |Pl| + 2^-64.9 |hi| + 0.44 |lo|, where
// 2^-61.7 * 0.44 |lo| <= 0.27 g (g holds 2^-61 of LnBrzoDelovi's bound of |lo|): with g c <= 0.44 g,
// g10 = g + 2^-61 |Pl| + 2^-99 |P| covers it all, and comes from parts known before the
// polynomial, off its chain. At x = 10^k (k <= 27) log10 x = k is exact and no midpoint: the result
// is k.
[[gnu::always_inline]] inline bool Log10Brzo(Broj x, Broj& y)
{
    const LnDelovi d = LnBrzoDelovi<false>(x, 0);
    const Par h = Rastavi(d.hi);
    const Broj p = d.hi * jedanKrozLn10.vis;
    const Par c = jedanKrozLn10Polovine;
    const Broj pl = ((h.vis * c.vis - p) + h.vis * c.niz + h.niz * c.vis) + h.niz * c.niz;
    const Broj lo10 = pl + (d.hi * jedanKrozLn10.niz + d.lo * jedanKrozLn10.vis);
    const Broj g = d.g + (std::fabs(pl) * 0x1p-61L + std::fabs(p) * 0x1p-99L);
    return Zaokruzeno(p, lo10, g, y);
}

} // namespace

namespace {

[[gnu::always_inline]] inline Broj LnIzbor(Broj x, bool brzo)
{
    // A positive normal number, told by its sign and exponent field alone, goes straight to the
    // fast evaluation.
    std::uint16_t polje = 0;
    std::memcpy(&polje, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    Broj y = 0;
    if (brzo && polje != 0 && polje < 0x7fff && LnBrzo<false>(x, 0, y))
        return y;
    if (std::isnan(x))
        return x + x;
    if (x < 0)
        return (x - x) / (x - x); // invalid
    if (x == 0)
        return -1 / (x * x); // division by zero, -inf
    if (std::isinf(x))
        return x;
    if (brzo && polje == 0 && LnBrzo<false>(x, 0, y)) // subnormal
        return y;
    return Zaokruzi(LnPar(x));
}

// ln(1 + x): for |x| <= 2^-9 the series of LnJedanPlusMalo; otherwise 1 + x = s + t exactly and
// ln(s) + t/s (the next term, (t/s)^2/2, is below 2^-128).
[[gnu::always_inline]] inline Broj LnJedanPlusIzbor(Broj x, bool brzo)
{
    if (std::isnan(x))
        return x + x;
    if (x < -1)
        return (x - x) / (x - x); // invalid
    if (x == -1)
        return -1 / ((x + 1) * (x + 1)); // division by zero, -inf
    if (std::isinf(x) || x == 0)
        return x;
    if (std::fabs(x) <= 0x1p-9L) {
        if (std::fabs(x) < 0x1p-70L)
            return x - x * x; // x, inexact
        return Zaokruzi(LnJedanPlusMalo({x, 0}));
    }
    const Par s = DvaZbira(1, x);
    Broj y = 0;
    if (brzo && LnBrzo<true>(s.vis, s.niz / s.vis, y))
        return y;
    const Par l = LnPar(s.vis);
    return Zaokruzi(BrziZbir(l.vis, l.niz + s.niz / s.vis));
}

} // namespace

Broj Ln(Broj x) { return LnIzbor(x, true); }

Broj LnJedanPlus(Broj x) { return LnJedanPlusIzbor(x, true); }

namespace {

[[gnu::always_inline]] inline Broj Log10Izbor(Broj x, bool brzo)
{
    // A positive normal number, told by its sign and exponent field alone, goes straight to the
    // fast evaluation.
    std::uint16_t polje = 0;
    std::memcpy(&polje, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    Broj y = 0;
    if (brzo && polje != 0 && polje < 0x7fff && Log10Brzo(x, y))
        return y;
    if (std::isnan(x) || std::isinf(x) || x <= 0)
        return Ln(x);
    return Zaokruzi(Kolicnik(LnPar(x), ln10));
}

} // namespace

Broj Log10(Broj x) { return Log10Izbor(x, true); }

namespace puno {

Broj Ln(Broj x) { return LnIzbor(x, false); }

Broj LnJedanPlus(Broj x) { return LnJedanPlusIzbor(x, false); }

Broj Log10(Broj x) { return Log10Izbor(x, false); }

} // namespace puno

} // namespace lancanica
