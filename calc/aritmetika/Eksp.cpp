// SPDX-License-Identifier: GPL-3.0-or-later
// e^x and e^x - 1.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"
#include "aritmetika/Eksp.hpp"
#include "UnitIzuzetak.hpp"

#include <cmath>

namespace lancanica {

Broj EkspMali(Broj x, bool* potvrdjeno)
{
    // Below 2^-66 in magnitude e^x is nearer to 1 than to either neighbour of 1.
    if (std::fabs(x) < 0x1p-66L) {
        if (potvrdjeno != nullptr)
            *potvrdjeno = true;
        return 1;
    }
    return EkspMaliOdKvadrata(x, Kvadrat(x), potvrdjeno);
}

// Eksp is monotone over its whole range. For |x| <= PragMalogEksp it is EkspMali, monotone by its
// own proof. Above, it is the pair v(x) = e^x (1 + d(x)), |d| < 2^-86, rounded once to nearest and
// scaled by an exact power of two (a subnormal result rounded once more): each of these steps is a
// non-decreasing function, so Eksp(x1) <= Eksp(x2) whenever v(x1) <= v(x2). For neighbouring
// arguments x1 < x2 with |x1| >= 2^-10, x2 - x1 >= 2^-74 and
//   v(x2) - v(x1) >= e^x1 (e^(x2 - x1) - 1 - 2^-86 (1 + e^(x2 - x1))) >= e^x1 (2^-74 - 2^-84.9) > 0.
// At the switch, x1 = 2^-10 (EkspMali, within 2^-64 * 2^-27 of e^x1 before its rounding) and x2 the
// next argument: the two unrounded values differ by at least e^x1 (2^-74 - 2^-85) > 0; the same on
// the negative side. Beyond the range the results are inf (rising) and 0 (falling) only.
namespace {

[[gnu::always_inline]] inline Broj EkspIzbor(Broj x, bool brzo)
{
    if (std::isinf(x))
        throw EAritmetickaGreska();
    if (std::isnan(x))
        return x + x;
    if (std::fabs(x) <= PragMalogEksp)
        return EkspMali(x);
    if (x > 11400) {
        volatile Broj velik = 0x1p16383L;
        return velik * velik; // overflow
    }
    if (x < -11500) {
        volatile Broj sitan = 0x1p-16382L;
        return sitan * sitan; // underflow to 0
    }
    Broj y = 0;
    int k = 0;
    const bool skalirano = std::fabs(x) <= 100;
    if (brzo && EkspBrzo(x, skalirano, y, k))
        return skalirano ? y : Skaliraj(y, k);
    const Skalirano e = EkspPar(x);
    return Skaliraj(Zaokruzi(e.v), e.k);
}

} // namespace

Broj Eksp(Broj x) { return EkspIzbor(x, true); }

Broj EkspIeee(Broj x)
{
    if (std::isinf(x))
        return x > 0 ? x : 0;
    return Eksp(x);
}

// e^x - 1: for |x| <= 2^-8 the series x + x^2/2 + x^3/6 + x^4 R(x) (to x^11/11!, the rest below
// 2^-100 of x), the first three terms exact as pairs, relative error near 2^-90; otherwise the pair
// of e^x less 1 (no cancellation beyond a factor 2^8: relative error below 2^-78).
namespace {

// e^x - 1 for 2^-70 <= |x| <= 2^-2, fast (below 2^-8 in front of the series, whose relative error
// is near 2^-90; every bound below only shrinks with |x|): x + x^2/2 (exact pair s) + x^3 P(x) in
// extended precision, P(x) = 1/3! + x/4! + ... + x^14/17! by Estrin's scheme (the rest below
// 2^-86.5 |x|). In units of U = 2^-64 |x^3|, with |P| <= 0.1773: x^3 rounded from x^2's head
// (0.1773 U, and x^2's tail left out of it, 0.1773 U), P within 0.52 U / |x^3| (1/6 and three sums
// near it rounded, 2^-67 each; the rest near 0.02), the product rounded (0.1773 U): x^3 P within
// 1.05 U. lo = s.niz + (x^2's tail/2 + x^3 P): two roundings of 2^-64 |lo|, and the rounding test's
// room 2^-64 (|lo| + g), with |lo| <= |s.niz| + 0.1774 |x^3| + 2^-65 x^2. The full evaluation is
// within 2^-78 of |e^x - 1| < 1.2 |x|.
[[gnu::always_inline]] inline bool EkspMinusJedanMaloBrzo(Broj x, Broj& y)
{
    const Par kv = Kvadrat(x);
    const Par s = DvaZbira(x, kv.vis * 0.5L);
    const Broj x2 = kv.vis, x3 = x2 * x, x4 = x2 * x2, x8 = x4 * x4;
    const Broj a = (jedanKroz<6> + x * jedanKroz<24>) + x2 * (jedanKroz<120> + x * jedanKroz<720>);
    const Broj b = (jedanKroz<5040> + x * jedanKroz<40320>) + x2 * (jedanKroz<362880> + x * jedanKroz<3628800>);
    const Broj c = (jedanKroz<39916800> + x * jedanKroz<479001600>) + x2 * (jedanKroz<6227020800> + x * jedanKroz<87178291200>);
    const Broj d = (jedanKroz<1307674368000> + x * jedanKroz<20922789888000>) + x2 * jedanKroz<355687428096000>;
    const Broj ostali = x3 * ((a + x4 * b) + x8 * (c + x4 * d));
    const Broj lo = s.niz + (kv.niz * 0.5L + ostali);
    const Broj g = std::fabs(x3) * 0x1.a0p-64L + std::fabs(s.niz) * 0x1.02p-63L + std::fabs(x) * 0x1.3p-77L;
    return Zaokruzeno(s.vis, lo, g, y);
}

// e^x - 1 for 2^-2 < |x| <= 100, fast: with EkspBrzoDelovi's parts scaled by 2^k, t - 1 exactly as a
// pair h, lo added to its tail. EkspBrzoDelovi bounds the distance of both its value and EkspPar's
// pair (of which the full evaluation takes 1 exactly) from e^x by g; the sum into lo adds
// 2^-64 |lo|, and the rounding test's room is 2^-64 (|lo| + g), with |lo| below
// |h.niz| + a (1 + 2^-64): g + 0x1.01p-63 (|h.niz| + a), 0x1.01p-63 (1 + 0x1.01) <= 0x1.02p-62 of ap.
[[gnu::always_inline]] inline bool EkspMinusJedanVelikoBrzo(Broj x, Broj& y)
{
    const EkspDelovi d = EkspBrzoDelovi(x, true);
    const bool veliko = d.t >= 1;
    const Par h = BrziZbir(veliko ? d.t : -1, veliko ? -1 : d.t); // the larger first
    const Broj lo = h.niz + d.lo;
    const Broj g = d.ap * 0x1.02p-62L + d.t * 0x1.41p-79L + std::fabs(h.niz) * 0x1.01p-63L;
    return Zaokruzeno(h.vis, lo, g, y);
}

[[gnu::always_inline]] inline Broj EkspMinusJedanIzbor(Broj x, bool brzo)
{
    if (std::isnan(x))
        return x + x;
    if (x == 0)
        return x;
    if (std::isinf(x))
        return x > 0 ? x : -1;
    const Broj ax = std::fabs(x);
    if (ax <= 0x1p-8L) {
        if (ax < 0x1p-70L)
            return x + x * x; // x: x^2/2 is below half its ulp (inexact)
        Broj y = 0;
        if (brzo && EkspMinusJedanMaloBrzo(x, y))
            return y;
        const Par kv = Kvadrat(x);
        const Par kub = KubPuta(x, sestina);
        const Broj cetvrti = kv.vis * kv.vis * (jedanKroz<24> + x * (jedanKroz<120> + x * (jedanKroz<720> + x * (jedanKroz<5040> + x * (jedanKroz<40320> + x * (jedanKroz<362880> + x * (jedanKroz<3628800> + x * (jedanKroz<39916800>))))))));
        const Par s1 = DvaZbira(x, kv.vis * 0.5L);
        const Par s2 = DvaZbira(s1.vis, kub.vis);
        return Zaokruzi(BrziZbir(s2.vis, s2.niz + (s1.niz + (kv.niz * 0.5L + (kub.niz + cetvrti)))));
    }
    if (x > 100)
        return Eksp(x); // 1 is below 2^-144 of e^x, 2^-80 of its ulp; overflow beyond the range
    if (x < -100)
        return -1 + 0x1p-200L; // -1, inexact
    Broj y = 0;
    if (brzo && (ax <= 0x1p-2L ? EkspMinusJedanMaloBrzo(x, y) : EkspMinusJedanVelikoBrzo(x, y)))
        return y;
    const Skalirano e = EkspPar(x);
    const Broj s = DvaNaBitovi(e.k); // |k| <= 145: exact
    const Broj vis = e.v.vis * s, niz = e.v.niz * s;
    const Par d = DvaZbira(vis, -1);
    return Zaokruzi(BrziZbir(d.vis, d.niz + niz));
}

} // namespace

Broj EkspMinusJedan(Broj x) { return EkspMinusJedanIzbor(x, true); }

namespace puno {

Broj Eksp(Broj x) { return EkspIzbor(x, false); }

Broj EkspMinusJedan(Broj x) { return EkspMinusJedanIzbor(x, false); }

} // namespace puno

} // namespace lancanica
