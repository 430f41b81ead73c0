// SPDX-License-Identifier: GPL-3.0-or-later
// sinh, cosh and asinh, and the literal forms Sh, Ch and ArTh.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"
#include "aritmetika/Eksp.hpp"
#include "aritmetika/Ln.hpp"

#include <cmath>
#include <limits>

namespace lancanica {

// Sh and Ch: (Eksp(x) -+ Eksp(-x))/2, both exponentials from one reduction where Eksp would take
// each from its own (2^-10 < |x| <= 100): the same bits, where both rounding tests settle, for about
// the cost of one; below, EkspMali's evaluation, as Eksp would, with x^2 found once for both.
namespace {

[[gnu::always_inline]] inline Broj ShIliCh(Broj x, bool kosinus)
{
    if (std::isnan(x))
        return x + x;
    const Broj ax = std::fabs(x);
    if (ax <= PragSh)
        return kosinus ? 1 : 0;
    Broj plus = 0, minus = 0;
    if (ax <= PragMalogEksp) {
        static_assert(PragSh >= 0x1p-66L);
        const Par kv = Kvadrat(x); // EkspMali's x^2 for both
        plus = EkspMaliOdKvadrata(x, kv, nullptr);
        minus = EkspMaliOdKvadrata(-x, kv, nullptr);
    } else if (!(ax <= 100 && EkspBrzoOba(x, plus, minus))) {
        plus = Eksp(x);
        minus = Eksp(-x);
    }
    return (kosinus ? plus + minus : plus - minus) / 2;
}

} // namespace

Broj Sh(Broj x) { return ShIliCh(x, false); }

Broj Ch(Broj x) { return ShIliCh(x, true); }

namespace {

// e^x - 1 as a pair for 2^-8 < |x| <= 100 (relative error below 2^-78), or the series below.
Par EkspMinusJedanPar(Broj x)
{
    const Broj ax = std::fabs(x);
    if (ax <= 0x1p-8L) {
        const Par kv = Kvadrat(x);
        const Par kub = KubPuta(x, sestina);
        const Broj cetvrti = kv.vis * kv.vis * (jedanKroz<24> + x * (jedanKroz<120> + x * (jedanKroz<720> + x * (jedanKroz<5040> + x * (jedanKroz<40320> + x * (jedanKroz<362880> + x * (jedanKroz<3628800> + x * (jedanKroz<39916800>))))))));
        const Par s1 = DvaZbira(x, kv.vis * 0.5L);
        const Par s2 = DvaZbira(s1.vis, kub.vis);
        return BrziZbir(s2.vis, s2.niz + (s1.niz + (kv.niz * 0.5L + (kub.niz + cetvrti))));
    }
    const Skalirano e = EkspPar(x);
    const Broj s = DvaNaBitovi(e.k);
    const Broj vis = e.v.vis * s, niz = e.v.niz * s;
    const Par d = DvaZbira(vis, -1);
    return BrziZbir(d.vis, d.niz + niz);
}

// sinh |x| (or cosh) for |x| <= 2^-8 by the series, above by e^|x| - 1 = m:
// sinh = (m + m/(1 + m))/2, cosh = 1 + m^2/(2(1 + m)), no cancellation in either.
// sinh |x| for 2^-70 <= |x| <= 2^-2, fast (below 2^-8 in front of the series, whose relative error
// is near 2^-90; every bound below only shrinks with |x|): x + x^3 P(x^2) in extended precision,
// P(y) = 1/3! + y/5! + ... + y^7/17! by Estrin's scheme (the rest below 2^-91 x). In units of V =
// 2^-64 x^3, with P <= 0.1673: x^2 and x^3 rounded (0.1673 V each), P within 0.51 V / x^3 (1/6 and
// three sums near it rounded, 2^-67 each; the rest near 0.01), the product rounded (0.1673 V), and
// the rounding test's room 2^-64 (|lo| + g) (0.1674 V): 1.18 V. The full evaluation is within 2^-78
// of sinh x < 1.02 x.
[[gnu::always_inline]] inline bool ShMaloBrzo(Broj ax, Broj& y)
{
    const Broj x2 = ax * ax, x3 = x2 * ax, x4 = x2 * x2;
    const Broj a = (jedanKroz<6> + x2 * jedanKroz<120>) + x4 * (jedanKroz<5040> + x2 * jedanKroz<362880>);
    const Broj b = (jedanKroz<39916800> + x2 * jedanKroz<6227020800>) + x4 * (jedanKroz<1307674368000> + x2 * jedanKroz<355687428096000>);
    const Broj lo = x3 * (a + (x4 * x4) * b);
    const Broj g = x3 * 0x1.38p-64L + ax * 0x1.1p-78L;
    return Zaokruzeno(ax, lo, g, y);
}

// sinh |x| (or cosh) for 2^-8 < |x| <= 45 (sinh: 2^-2 < |x|), fast, as (e^|x| -+ e^-|x|)/2 from one
// reduction: |x| = n ln2/128 + r as in EkspBrzoDelovi, n >= 1, e^|x| = (Ta + tla) e^r and
// e^-|x| = (Tb + tlb) e^-r with the table pairs scaled by 2^k (exactly; |k| <= 66), so that with
// e^(+-r) = 1 +- r + p(r) +- o(r) (p = RedEksp's even part, o its odd one)
//   e^|x| -+ e^-|x| = H + K r + p H + o K + (tla -+ tlb) + r (tla +- tlb) + (tla q(r) -+ tlb q(-r)),
// H = Ta -+ Tb as an exact pair, K = Ta +- Tb rounded. With S = Ta + Tb, rho = ln2/256 + 2^-40 >= |r|
// and the doubled value's error bounded in parts of S:
// - K rounded and K rh rounded: 2^-64 S |rh| each; K rl below 2^-128 S (|rl| <= 2^-64 |rh|);
// - p and o within 2.0006 * 2^-64 rho^2 of p(r) and o(r) together (their roundings, and rh in place
//   of r), with what is left out (2^-83.5) and the coefficients as doubles (2^-91.7); the products
//   p H and o K round by 2^-64 * 0.5005 rho^2 and less: 2^-79.62 S in all;
// - tl q(+-r) left out, below 2^-82.06 S; r's own 2^-90; the tables' 2^-115.9 S;
// - the sums: (K rl + tails) + (p H + o K) rounds by 2^-82 S, K rh + that by 2^-64 S |rh| +
//   2^-82 S, and lo by 2^-64 |lo|, |lo| <= |H.niz| + S |rh| (1 + 2^-62) + 2^-17.9 S;
// - the full evaluation within 2^-77 of H.vis; the rounding test's room 2^-64 (|lo| + g).
// Together: S (5 * 2^-64 |rh| + 2^-78.6) + 2^-63 |H.niz| + 2^-76 |H.vis| and 2^-64 g, which the
// constants of g cover with room for their own roundings (for cosh S <= H.vis (1 + 2^-64)). The
// result is half the doubled value, exactly.
[[gnu::always_inline]] inline bool HiperbolickaBrzo(Broj ax, bool kosinus, Broj& y)
{
    const RedukcijaEkspBrza r = RedukujEkspBrzo(ax);
    const DeloviReda q = RedEksp(r.rh);
    const Par a = TablicniStepen(r.n, true), b = TablicniStepen(-r.n, true);
    const Broj ta = a.vis, tb = b.vis, tla = a.niz, tlb = b.niz;
    const Par H = kosinus ? BrziZbir(ta, tb) : BrziZbir(ta, -tb); // ta > 1 > tb
    const Broj K = kosinus ? ta - tb : ta + tb;
    const Broj repovi = kosinus ? (tla + tlb) + r.rh * (tla - tlb) : (tla - tlb) + r.rh * (tla + tlb);
    const Broj lo = H.niz + (K * r.rh + ((K * r.rl + repovi) + (q.parni * H.vis + q.neparni * K)));
    const Broj S = kosinus ? H.vis : K;
    const Broj g = S * (std::fabs(r.rh) * 0x1.42p-62L + 0x1.5p-79L) + std::fabs(H.niz) * 0x1.01p-63L +
                   std::fabs(H.vis) * 0x1.01p-76L;
    return Zaokruzeno(H.vis * 0.5L, lo * 0.5L, g * 0.5L, y);
}

[[gnu::always_inline]] inline Broj HiperbolickaFunkcija(Broj x, bool kosinus, bool brzo)
{
    if (std::isnan(x))
        return x + x;
    const Broj ax = std::fabs(x);
    if (std::isinf(x))
        return kosinus ? ax : x;
    if (x == 0)
        return kosinus ? 1 : x;
    if (ax > 45) {
        // e^-|x| is below 2^-129 of e^|x|: the value is e^|x|/2.
        if (ax > 11400)
            return Eksp(ax) * (kosinus || x > 0 ? 1 : -1); // overflow
        Broj z = 0;
        int k = 0;
        if (brzo && EkspBrzo(ax, false, z, k)) {
            const Broj y = Skaliraj(z, k - 1);
            return kosinus || x > 0 ? y : -y;
        }
        const Skalirano e = EkspPar(ax);
        const Broj y = Skaliraj(Zaokruzi(e.v), e.k - 1);
        return kosinus || x > 0 ? y : -y;
    }
    if (kosinus && ax <= 0x1p-8L) {
        if (ax < 0x1p-70L)
            return 1 + ax * 0x1p-80L; // 1, inexact
        const Par kv = Kvadrat(ax);
        const Broj x2 = kv.vis;
        const Broj cetvrti = x2 * x2 * (jedanKroz<24> + x2 * (jedanKroz<720> + x2 * (jedanKroz<40320> + x2 * (jedanKroz<3628800>))));
        const Par s = DvaZbira(1, kv.vis * 0.5L);
        return Zaokruzi(BrziZbir(s.vis, s.niz + (kv.niz * 0.5L + cetvrti)));
    }
    if (!kosinus && ax <= 0x1p-8L) {
        if (ax < 0x1p-70L)
            return x + x * (x * x); // x, inexact
        Broj y = 0;
        if (!brzo || !ShMaloBrzo(ax, y)) {
            const Par kub = KubPuta(ax, sestina);
            const Broj x2 = ax * ax;
            const Broj peti = x2 * x2 * ax * (jedanKroz<120> + x2 * (jedanKroz<5040> + x2 * (jedanKroz<362880> + x2 * (jedanKroz<39916800>))));
            const Par s = DvaZbira(ax, kub.vis);
            y = Zaokruzi(BrziZbir(s.vis, s.niz + (kub.niz + peti)));
        }
        return x > 0 ? y : -y;
    }
    if (brzo) {
        Broj y = 0;
        if (!kosinus && ax <= 0x1p-2L ? ShMaloBrzo(ax, y) : HiperbolickaBrzo(ax, kosinus, y))
            return kosinus || x > 0 ? y : -y;
    }
    const Par m = EkspMinusJedanPar(ax);
    const Par jedanPlusM = Zbir({1, 0}, m);
    if (kosinus) {
        const Par r = Kolicnik(Proizvod(m, m), Proizvod(jedanPlusM, {2, 0}));
        return Zaokruzi(Zbir({1, 0}, r));
    }
    const Par r = Zbir(m, Kolicnik(m, jedanPlusM));
    const Broj y = Zaokruzi({r.vis * 0.5L, r.niz * 0.5L});
    return x > 0 ? y : -y;
}

} // namespace

Broj ShTacno(Broj x) { return HiperbolickaFunkcija(x, false, true); }

Broj ChTacno(Broj x) { return HiperbolickaFunkcija(x, true, true); }

// asinh |x| = ln(|x| + sqrt(1 + x^2)), the sum as a pair (relative error near 2^-120), its
// logarithm with the pair's tail as a first-order term. Below 2^-30 the series x - x^3/6; above
// 2^32, ln(2|x|) + 1/(4x^2).
namespace {

// The coefficients a_n = (-1)^n binom(2n, n) / (4^n (2n + 1)), n = 1..19, of asinh x = x + sum of
// a_n x^(2n+1), each rounded once.
constexpr Broj arShKoef[19] = {
    kolicnik<-1, 6>, kolicnik<3, 40>, kolicnik<-5, 112>, kolicnik<35, 1152>, kolicnik<-63, 2816>,
    kolicnik<231, 13312>, kolicnik<-143, 10240>, kolicnik<6435, 557056>, kolicnik<-12155, 1245184>,
    kolicnik<46189, 5505024>, kolicnik<-88179, 12058624>, kolicnik<676039, 104857600>,
    kolicnik<-1300075, 226492416>, kolicnik<5014575, 973078528>, kolicnik<-9694845, 2080374784>,
    kolicnik<100180065, 23622320128>, kolicnik<-116680311, 30064771072>,
    kolicnik<2268783825, 635655159808>, kolicnik<-1472719325, 446676598784>};

// asinh |x| for 2^-30 <= |x| <= 2^-2, fast: x + x^3 P(x^2), P(y) = sum of a_n y^(n-1) by Estrin's
// scheme, to n = 12 up to 2^-3 (the rest below 2^-85.4 |x|), to n = 19 above (below 2^-88.4 |x|).
// In units of V = 2^-64 |x^3|, with |P| <= 1/6: x^2 and x^3 rounded (1/6 V each), P taken at the
// rounded x^2 (below 0.005 V), P within 0.97 V / |x^3| (a_1 rounded, 0.125, and at most five sums
// near it, 1/6 each; every other part below 2^-4 of a_1, its roundings near 2^-68), the product
// rounded (1/6 V), and the rounding test's room 2^-64 (|lo| + g) (1/6 V): 1.64 V, in g as 1.75 V.
// The full evaluation is within 2^-86 of asinh x < |x|.
[[gnu::always_inline]] inline bool ArShMaloBrzo(Broj ax, Broj& y)
{
    const auto par = [](Broj x2, int n) { return arShKoef[n] + x2 * arShKoef[n + 1]; };
    const Broj x2 = ax * ax, x3 = x2 * ax, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8;
    const Broj pocetak = (par(x2, 0) + x4 * par(x2, 2)) + x8 * (par(x2, 4) + x4 * par(x2, 6));
    Broj P = 0;
    if (ax <= 0x1p-3L) {
        P = pocetak + x16 * (par(x2, 8) + x4 * par(x2, 10));
    } else {
        const Broj x32 = x16 * x16;
        P = (pocetak + x16 * ((par(x2, 8) + x4 * par(x2, 10)) + x8 * (par(x2, 12) + x4 * par(x2, 14)))) +
            x32 * (par(x2, 16) + x4 * arShKoef[18]);
    }
    const Broj lo = x3 * P;
    const Broj g = x3 * 0x1.cp-64L + ax * 0x1p-84L;
    return Zaokruzeno(ax, lo, g, y);
}

[[gnu::always_inline]] inline Broj ArShIzbor(Broj x, bool brzo)
{
    if (std::isnan(x) || std::isinf(x) || x == 0)
        return x;
    const Broj ax = std::fabs(x);
    Broj y = 0;
    if (ax < 0x1p-30L) {
        y = ax - ax * ax * ax / 6;
    } else if (brzo && ax <= 0x1p-2L && ArShMaloBrzo(ax, y)) {
        // y is set
    } else if (ax > 0x1p32L) {
        const Par l = LnPar(ax);
        const Par s = DvaZbira(l.vis, ln2.vis);
        const Broj dodatak = ax < 0x1p40L ? 1 / (4 * ax * ax) : 0; // below 2^-82 of y otherwise
        y = Zaokruzi(BrziZbir(s.vis, s.niz + (l.niz + ln2.niz + dodatak)));
    } else {
        const Par kv = Kvadrat(ax);
        const Par jedanPlus = DvaZbira(1, kv.vis);
        bool gotovo = false;
        if (brzo) {
            // w = ax + sqrt(1 + x^2) = w1 + d exactly as ax + s (a two-sum), s the rounded root of the
            // head, and the root's tail o/(2s), o = 1 + x^2 - s^2 (below an ulp of it, within
            // 3 * 2^-64 of it): ln w = ln w1 + d/w1 with d/w1 = (o + 2s w1') / (2s w1) (w1' the
            // two-sum's rest) within 2^-61 of its size below 2^-62, and the terms left out below
            // 2^-124. So LnBrzo's value is within 2^-90 |y| of the one it bounds, and the full
            // evaluation's (the same sum as a pair, within 2^-120 of w, and its own first-order
            // term) within 2^-89 |y| of ln w: both inside the room LnBrzo keeps (2^-85 of its head).
            // The root and the first addition alone stand before the logarithm.
            const Broj s = std::sqrt(jedanPlus.vis);
            const Par ss = Kvadrat(s);
            const Broj ostatak = ((jedanPlus.vis - ss.vis) - ss.niz) + (jedanPlus.niz + kv.niz);
            const Par w1 = BrziZbir(s, ax); // s > ax
            const Broj dvaS = 2 * s;
            gotovo = LnBrzo<true>(w1.vis, (ostatak + dvaS * w1.niz) / (dvaS * w1.vis), y);
        }
        if (!gotovo) {
            const Par koren = KorenPara(BrziZbir(jedanPlus.vis, jedanPlus.niz + kv.niz));
            const Par w = Zbir({ax, 0}, koren);
            const Par l = LnPar(w.vis);
            y = Zaokruzi(BrziZbir(l.vis, l.niz + w.niz / w.vis));
        }
    }
    return std::signbit(x) ? -y : y;
}

} // namespace

Broj ArSh(Broj x) { return ArShIzbor(x, true); }

Broj ArTh(Broj x)
{
    if (std::isnan(x))
        return x + x;
    if (std::fabs(x - 1) <= PragSh)
        return std::numeric_limits<Broj>::infinity();
    if (std::fabs(x + 1) <= PragSh)
        return -std::numeric_limits<Broj>::infinity();
    return 0.5L * Ln((1 + x) / (1 - x));
}

namespace puno {

Broj ShTacno(Broj x) { return HiperbolickaFunkcija(x, false, false); }

Broj ChTacno(Broj x) { return HiperbolickaFunkcija(x, true, false); }

Broj ArSh(Broj x) { return ArShIzbor(x, false); }

} // namespace puno

} // namespace lancanica
