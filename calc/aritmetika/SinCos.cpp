// SPDX-License-Identifier: GPL-3.0-or-later
// sin x and cos x with their reduction by pi/2.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"

#include <cmath>

namespace lancanica {

namespace {

#include "TabeleSinCos.inc"

// sin t and cos t - 1 for a pair |t| <= 2^-7 (sin t to t^11, cos t - 1 to t^12; the rest below
// 2^-95 of each).
Par SinMalo(Par t)
{
    const Broj th = t.vis, t2 = th * th;
    const Par kub = KubPuta(th, sestina);
    const Broj peti = t2 * t2 * th * (jedanKroz<120> + t2 * (-jedanKroz<5040> + t2 * (jedanKroz<362880> + t2 * (-jedanKroz<39916800>))));
    const Par s = DvaZbira(th, -kub.vis);
    return BrziZbir(s.vis, s.niz + (t.niz * (1 - t2 / 2) + (peti - kub.niz)));
}

Par CosMinusJedanMalo(Par t)
{
    const Broj th = t.vis, t2 = th * th;
    const Par kv = Kvadrat(th);
    const Broj cetvrti = t2 * t2 * (jedanKroz<24> + t2 * (-jedanKroz<720> + t2 * (jedanKroz<40320> + t2 * (-jedanKroz<3628800> + t2 * (jedanKroz<479001600>)))));
    return BrziZbir(-kv.vis * 0.5L, -kv.niz * 0.5L - th * t.niz + cetvrti);
}

// sin (kosinus false) or cos of a pair |r| <= pi/4 + 2^-60: r = a + t, a = j/64, by the tables of
// sin a, cos a.
Par SinIliCosPar(Par r, bool kosinus)
{
    const bool negativan = r.vis < 0;
    const Par ar = negativan ? Par{-r.vis, -r.niz} : r;
    const int j = static_cast<int>(CeoBroj(ar.vis * 64));
    const Par t = DvaZbira(ar.vis - static_cast<Broj>(j) * 0x1p-6L, ar.niz);
    const Par st = SinMalo(t), ct = CosMinusJedanMalo(t);
    const Par sa = sinTabela[j], ca = cosTabela[j];
    if (kosinus)
        return Zbir(ca, Zbir(Proizvod(ca, ct), Proizvod({-sa.vis, -sa.niz}, st)));
    const Par sinus = Zbir(sa, Zbir(Proizvod(sa, ct), Proizvod(ca, st)));
    return negativan ? Par{-sinus.vis, -sinus.niz} : sinus;
}

// sin r (kosinus false) or cos r for a pair |r| <= pi/4 + 2^-60 rounded to nearest, fast, with the
// reduction of SinIliCosPar: |r| = a + t, a = j/64 (the same j), t = th + tl exactly, th = |r.vis| - a
// (exact by Sterbenz's lemma), |th| <= 2^-7 (1 + 2^-50), |tl| <= 2^-64. With the table pairs Sa, Ca,
// c = cos t - 1 to th^8 and s = sin t - t to th^9 (what is left out below 2^-91), and G, D the
// heads of (Sa, Ca) for sin and of (Ca, -Sa) for cos:
//   sin(a + t) = Sa + Ca t + (Sa c + Ca s),  cos(a + t) = Ca - Sa t + (Ca c - Sa s),
// D th an exact pair P, G + P.vis an exact pair H, t's tail through its first-order terms
// D tl (1 + c) - G th tl (the rest below 2^-128). The error, as an absolute bound:
// - c within 3 * 2^-64 |c| <= 2^-77.4 (th^2, the sum, the product), times G, and G c rounded:
//   2^-77.2 G; s within 4 * 2^-64 |s| <= 2^-78.6 |th|;
// - the sums into lo: three roundings of parts below |Y| <= 2^-15 G + 2^-16.58 |th| (Y = G c + D s),
//   3 * 2^-64 |Y|, and lo's own 2^-64 |lo|; the tables' tails and the small products near 2^-128;
// - the full evaluation (SinMalo, CosMinusJedanMalo and pair products) within 2^-93 of the result;
// - the rounding test's room 2^-64 (|lo| + g).
// g = 2^-76 G + 2^-77 |th| + 2^-92 |H.vis| + 2^-63 |lo| covers them: for j = 0 (sin 0 = 0, cos 0 = 1
// exactly) the parts scale with th, for j >= 1 the result is at least 2^-7.
[[gnu::always_inline]] inline bool SinIliCosBrzo(Par r, bool kosinus, Broj& y)
{
    const bool negativan = r.vis < 0;
    const Broj rv = std::fabs(r.vis), tl = negativan ? -r.niz : r.niz;
    const long j = CeoBroj(rv * 64);
    const Broj th = rv - static_cast<Broj>(j) * 0x1p-6L;
    const Broj t2 = th * th;
    const Broj c = t2 * (-0.5L + t2 * (jedanKroz<24> + t2 * (-jedanKroz<720> + t2 * jedanKroz<40320>)));
    const Broj s = (t2 * th) * (-jedanKroz<6> + t2 * (jedanKroz<120> + t2 * (-jedanKroz<5040> + t2 * jedanKroz<362880>)));
    const Par sa = sinTabela[j], ca = cosTabela[j];
    const Broj G = kosinus ? ca.vis : sa.vis, D = kosinus ? -sa.vis : ca.vis;
    const Broj GNiz = kosinus ? ca.niz : sa.niz, DNiz = kosinus ? -sa.niz : ca.niz;
    const Par P = DvaProizvoda(D, th);
    const Par H = DvaZbira(G, P.vis);
    const Broj mali = (D * (tl + tl * c) + DNiz * th) - G * (th * tl);
    const Broj lo = H.niz + (P.niz + (GNiz + (mali + (G * c + D * s))));
    const Broj g = G * 0x1p-76L + std::fabs(th) * 0x1p-77L + std::fabs(H.vis) * 0x1p-92L + std::fabs(lo) * 0x1p-63L;
    if (!Zaokruzeno(H.vis, lo, g, y))
        return false;
    if (negativan && !kosinus)
        y = -y;
    return true;
}

// The reduction of sin and cos: x = k pi/2 + r, |x| <= 2^20, k the integer nearest to x 2/pi
// (|k| <= 667544 < 2^19.35), r as a normalised pair within 2^-106 of r relative to it.
//
// pi/2 = p1 + p2 + p3 + p4 + p5 within 2^-223 (TabeleSinCos.inc): p1 to p4 of 40 bits, so k p1
// to k p4 are exact, p2 below 2^-40, p3 below 2^-81.8, p4 below 2^-122.9 and p5 below 2^-163.9, their
// last bits worth 2^-80, 2^-122 and 2^-163 for p2, p3 and p4. a = x - k p1 is exact (k = 0 below
// pi/4; above, x and k p1 are multiples of 2^-64 and |a| < 1). With k = 0, r = x. Otherwise
//   r = a - k p2 - k p3 - k p4 - k p5 - k (pi/2 - p1 - ... - p5),
// the last term below 2^-203 and k p5 below 2^-144.5, rounded by 2^-208. The three exact two-sums
// s1 + e1 = a - k p2, s2 + e2 = s1 - k p3, s3 + e3 = s2 - k p4 (the last by Dekker's: |s2| >= |r| -
// 2^-103 > |k p4|) leave r = s3 + e3 + e2 + e1 - k p5 - (below 2^-203), each rest 0 where r is small:
// - s1 is a multiple of 2^-80 of size |r + k (p3 + p4 + p5) + ...| <= |r| + 2^-62.6: for |r| <
//   2^-18 below 2^-17, so 63 bits hold it and e1 = 0; otherwise |e1| <= 2^-64;
// - s2 is a multiple of 2^-122 of size <= |r| + 2^-103.6: for |r| < 2^-60 e2 = 0; otherwise
//   |e2| <= 2^-64 |s2| <= 2^-63 |r|;
// - |e3| <= 2^-64 |s3|, |s3| <= 2 |r|.
// The tail (e1 + e2) + e3 - k p5 has three roundings of 2^-64 of partial sums: for |r| >= 2^-18,
// parts below 2^-64 each, together below 2^-124.8, so below 2^-106.8 |r|; below that, below
// 2^-123 |r| + 2^-208. The two-sum of s3 and the tail is exact (Dekker's: the tail is below s3). And |r| >= 2^-67.2 for every long
// double x in (pi/4, 2^20] (tools/sin-cos-teski.py finds the nearest to the multiples of pi/2 from
// the continued fraction of pi/2 and checks them against every k; the closest is
// 0x8.cfa9dccae6cf42cp+6 = 563.9158..., 2^-67.21 from 359 pi/2): the error is below 2^-106.8 |r| +
// 2^-202.5 < 2^-106 |r|, and the reduced argument carries nothing that could reach the rounding of
// the result, however close to a multiple of pi/2 x lies.
struct RedukcijaSinCos {
    Par r;
    Broj k;
};

[[gnu::always_inline]] inline RedukcijaSinCos RedukujSinCos(Broj x)
{
    const Broj k = NajblizeCelo(x * dvaKrozPi);
    const Par s1 = DvaZbira(x - k * polaPi1, -(k * polaPi2));
    const Par s2 = DvaZbira(s1.vis, -(k * polaPi3));
    const Par s3 = BrziZbir(s2.vis, -(k * polaPi4));
    const Broj rep = ((s1.niz + s2.niz) + s3.niz) - k * polaPi5;
    return {BrziZbir(s3.vis, rep), k};
}

// sin (kosinus false) or cos of x, |x| <= 2^20, by the reduction above (|r| <= pi/4 + 2^-60). A NaN
// is returned as it is, without a comparison (which would raise the invalid flag for a quiet NaN).
Broj SinIliCos(Broj x, bool kosinus, bool brzo)
{
    if (std::isnan(x))
        return x + x;
    if (!(std::fabs(x) <= 0x1p20L))
        return (x - x) / (x - x); // inf and beyond 2^20: invalid
    if (x == 0)
        return kosinus ? 1 : x;
    const auto [r, k] = RedukujSinCos(x);
    // Quadrant kv: sin r, cos r, -sin r, -cos r; only that one is evaluated.
    const long kv = ((CeoBroj(k) % 4) + 4 + (kosinus ? 1 : 0)) % 4;
    const bool kosinusR = kv % 2 == 1;
    Broj y = 0;
    if (!(brzo && SinIliCosBrzo(r, kosinusR, y)))
        y = Zaokruzi(SinIliCosPar(r, kosinusR));
    return kv < 2 ? y : -y;
}

} // namespace

Broj Sin(Broj x) { return SinIliCos(x, false, true); }

Broj Cos(Broj x) { return SinIliCos(x, true, true); }

namespace puno {

Broj Sin(Broj x) { return SinIliCos(x, false, false); }

Broj Cos(Broj x) { return SinIliCos(x, true, false); }

} // namespace puno

} // namespace lancanica
