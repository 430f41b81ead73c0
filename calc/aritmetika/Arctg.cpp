// SPDX-License-Identifier: GPL-3.0-or-later
// atan x.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"

#include <cmath>

namespace lancanica {

namespace {

#include "TabeleArctg.inc"

// atan of a pair y in [0, 1]: y = c + ..., c = j/64, atan y = atan c + atan t,
// t = (y - c)/(1 + y c), |t| <= 2^-7; atan t = t - t^3/3 + t^5 R(t^2) (terms to t^13, the rest
// below 2^-98 of t). Relative error near 2^-90.
Par ArctgPar(Par y)
{
    const int j = static_cast<int>(CeoBroj(y.vis * 64));
    const Broj c = static_cast<Broj>(j) * 0x1p-6L;
    const Par brojilac = DvaZbira(y.vis - c, y.niz);
    const Par yc = DvaProizvoda(y.vis, c);
    const Par d = DvaZbira(1, yc.vis);
    const Par imenilac = BrziZbir(d.vis, d.niz + (yc.niz + y.niz * c));
    const Par t = Kolicnik(brojilac, imenilac);
    const Broj th = t.vis, t2 = th * th;
    const Par kub = KubPuta(th, trecina);
    const Broj peti = t2 * t2 * th * (jedanKroz<5> + t2 * (-jedanKroz<7> + t2 * (jedanKroz<9> + t2 * (-jedanKroz<11> + t2 * (jedanKroz<13>)))));
    const Par tab = arctgTabela[j];
    const Par s1 = DvaZbira(tab.vis, th);
    const Par s2 = DvaZbira(s1.vis, -kub.vis);
    return BrziZbir(s2.vis, s2.niz + (s1.niz + (tab.niz + (t.niz * (1 - t2) - kub.niz + peti))));
}

} // namespace

// atan x: |x| <= 1 directly, above by pi/2 - atan(1/|x|) (the full evaluation with 1/|x| as a
// pair); beyond 2^66, pi/2 - 1/|x|.
namespace {

// The fast evaluation of atan y, y = a/b in [0, 1] (a = |x| and b = 1, or a = 1 and b = |x|):
// c = j/64 a multiple of 1/64, atan y = atan c + atan t with t = (a - c b)/(b + c a) = N/D, N
// exact in one number, D an exact pair, |t| <= 2^-7 (1 + 2^-56). The full evaluation is within
// 2^-88 of atan y (for |x| > 1 of pi/2 - atan(1/|x|)), whatever reduction it takes.

// y in [0, 2] rounded to the nearest multiple c of 1/64 by the addition (the last bit of the sum
// worth 2^-6). The index j = 64 c goes through memory apart, off the way to c: as 64 y rounded to
// an integer (ties to even alike) where y is at hand early, else as 64 c.
constexpr Broj pomerajSezdesetCetvrtine = 0x3p56L;

Broj NajblizaSezdesetCetvrtina(Broj y)
{
    return (y + pomerajSezdesetCetvrtine) - pomerajSezdesetCetvrtine;
}

// atan t for t = n/(ds + de), n exact, the pair exact (|de| <= 2^-63 |ds|), |t| <= 2^-7 (1 +
// 2^-56), with one division (the reciprocal r of ds) and no pair quotient, as
// th + w3 + w7 + (ostatakVis - ostatakNiz) - razlika:
// - th = n r rounded, within 2^-61.9 of t relative to it (de/ds, r and the product);
// - t = q + rho/D exactly, q the head of th in 32 bits, rho = N - q D = (n - q dh) - q (dl + de)
//   with ds = dh + dl split in 32-bit halves: q dh and q dl exact, n - q dh exact by Sterbenz's
//   lemma (q dh within 2^-30.9 of n), |n - q dh| and |rho| below 2^-30 |N|. With R = r (1 - th^2),
//   ostatakVis = (n - q dh) R, ostatakNiz = q (dl + de) R and razlika = (th - q)(1 - th^2) (each
//   below 2^-29 |t|, with relative errors near 5 * 2^-64), ostatakVis - ostatakNiz - razlika is
//   within 2^-90 |t| of (t - th)(1 - th^2), and that within 2^-90 |t| of atan t - atan th
//   (|t - th| <= 2^-61.9 |t|, the derivative 1/(1 + s^2) = 1 - s^2 + O(2^-28));
// - atan th - th to th^11 (the rest below 2^-87.7 |t|) by Estrin's scheme in extended precision:
//   w3 = th^3 (-1/3 + th^2/5) within 5 * 2^-64 of |w3| (t^2, t^3, 1/3, the sum and the product
//   rounded), w7 = th^7 (-1/7 + th^2/9 - th^4/11) below 2^-28 |w3| (its roundings below 2^-90
//   |w3|).
// Together, the parts exact, within 5 * 2^-64 |w3| + 2^-86 |t| of atan t.
struct ArctgMalog {
    Broj th, w3, w7, ostatakVis, ostatakNiz, razlika;
};

ArctgMalog ArctgMalogBrzo(Broj n, Broj ds, Broj de)
{
    const Broj r = 1 / ds;
    const Par dd = Rastavi(ds);
    const Broj dRest = dd.niz + de;
    const Broj th = n * r;
    const Broj t2 = th * th;
    const Broj izvod = 1 - t2;
    const Broj rIzvod = r * izvod;
    const Par q = Rastavi(th);
    const Broj t3 = t2 * th, t4 = t2 * t2;
    return {th,
            t3 * (-jedanKroz<3> + t2 * jedanKroz<5>),
            (t3 * t4) * ((-jedanKroz<7> + t2 * jedanKroz<9>) + t4 * (-jedanKroz<11>)),
            (n - q.vis * dd.vis) * rIzvod,
            (q.vis * dRest) * rIzvod,
            q.niz * izvod};
}

// The rounding test of the fast value hi + lo: g = 2^-60 |w3| + 2^-84 |hi| covers the 5 * 2^-64 of
// |w3| above, the roundings of the sum lo (a tree, so that no term waits for the others: two of a
// part of |w3|, the rest of parts below 2^-28 |t| or 2^-62 |hi|), the room of Zaokruzeno (2^-62 of
// |lo| + g), the 2^-86 of |t| (|t| <= 2 |hi|) and the full evaluation's 2^-88 of |hi|.
bool ArctgZaokruzeno(Broj hi, Broj lo, Broj w3, Broj& y)
{
    return Zaokruzeno(hi, lo, std::fabs(w3) * 0x1p-60L + std::fabs(hi) * 0x1p-84L, y);
}

// |x| <= 1: c nearest to y = |x|, N = y - c exact (|N| <= 2^-7; c = 0 up to 2^-7, else the ulp of
// y at least 2^-70). D = 1 + c y as ds = 1 + c y rounded and de = ((1 + c yh) - ds) + c yl exactly,
// y = yh + yl in 32-bit halves: c has 7 bits, so c yh and c yl are exact, 1 + c yh (a multiple of
// 2^-44 up to 2) too, its difference from ds by Sterbenz's lemma, and the last sum is a multiple
// of 2^-76 below 2^-62; |de| <= 2^-63 ds (two roundings). atan y = atan c + atan t with the table
// value plus th exactly as a pair (atan c > 2^-7 > |th| or c = 0).
bool ArctgMaloBrzo(Broj y, Broj& rezultat)
{
    const Broj c = NajblizaSezdesetCetvrtina(y);
    const long j = CeoBroj(y * 64);
    const Par ys = Rastavi(y);
    const Broj ds = 1 + c * y;
    const Broj de = ((1 + c * ys.vis) - ds) + c * ys.niz;
    const ArctgMalog m = ArctgMalogBrzo(y - c, ds, de);
    const Par tab = arctgTabela[j];
    const Par s = BrziZbir(tab.vis, m.th);
    const Broj lo = (((s.niz + tab.niz) - m.razlika) + (m.w7 - m.ostatakNiz)) + (m.w3 + m.ostatakVis);
    return ArctgZaokruzeno(s.vis, lo, m.w3, rezultat);
}

// 1 < |x| <= 2^66: c nearest to 1/|x| rounded (c = 0 from 128 on), so |1/|x| - c| <= 2^-7 + 2^-64
// / |x|. N = 1 - c |x| fits one number: for |x| = X 2^(k-63) in [2^k, 2^(k+1)), k <= 7 where c > 0,
// N is a multiple of 2^(k-69) below 2^(k-6) + 2^-64, so within 64 bits; 1 - c xh is exact (c has 7
// bits, c xh and c xl are exact, c xh a multiple of 2^(k-37), 1 - c xh below 2^(k-5)), and the
// subtraction of c xl rounds to N itself. D = |x| + c by Dekker's two-sum. pi/2 - atan(1/|x|) =
// (pi/2 - atan c) - th - (atan t - th): pi/2 - atan c as a pair and its head less th exactly as a
// pair, both by Dekker's two-sum (pi/2 > atan c, pi/2 - atan c >= pi/4 > |th|); the rest below
// 2^-62 and summed with roundings of 2^-126.
bool ArctgVelikoBrzo(Broj ax, Broj& rezultat)
{
    const Broj c = NajblizaSezdesetCetvrtina(1 / ax);
    const long j = CeoBroj(c * 64);
    const Par xs = Rastavi(ax);
    const Broj brojilac = (1 - c * xs.vis) - c * xs.niz;
    const Par imenilac = BrziZbir(ax, c);
    const ArctgMalog m = ArctgMalogBrzo(brojilac, imenilac.vis, imenilac.niz);
    const Par tab = arctgTabela[j];
    const Par h = BrziZbir(polaPi.vis, -tab.vis);
    const Broj ostatakH = h.niz + (polaPi.niz - tab.niz);
    const Par s = BrziZbir(h.vis, -m.th);
    const Broj lo = (((s.niz + ostatakH) + m.razlika) - (m.w7 - m.ostatakNiz)) - (m.w3 + m.ostatakVis);
    return ArctgZaokruzeno(s.vis, lo, m.w3, rezultat);
}

// A NaN first, then the fast evaluation (zero included: it gives +0 there, the sign comes after);
// beyond 2^66 and a failed rounding test through the full evaluation.
[[gnu::always_inline]] inline Broj ArctgIzbor(Broj x, bool brzo)
{
    if (std::isnan(x))
        return x + x; // before any comparison, which would raise the invalid flag
    const Broj ax = std::fabs(x);
    Broj y = 0;
    if (brzo && (ax <= 1 ? ArctgMaloBrzo(ax, y) : ax <= 0x1p66L && ArctgVelikoBrzo(ax, y)))
        return std::signbit(x) ? -y : y;
    if (x == 0)
        return x;
    if (ax <= 1) {
        y = Zaokruzi(ArctgPar({ax, 0}));
    } else if (ax > 0x1p66L) {
        y = polaPi.vis + (polaPi.niz - 1 / ax);
    } else {
        const Broj q = 1 / ax;
        const Par qa = DvaProizvoda(q, ax);
        const Par reciprocna = BrziZbir(q, ((1 - qa.vis) - qa.niz) / ax);
        const Par a = ArctgPar(reciprocna);
        y = Zaokruzi(Zbir(polaPi, {-a.vis, -a.niz}));
    }
    return std::signbit(x) ? -y : y;
}

} // namespace

Broj Arctg(Broj x) { return ArctgIzbor(x, true); }

namespace puno {

Broj Arctg(Broj x) { return ArctgIzbor(x, false); }

} // namespace puno

} // namespace lancanica
