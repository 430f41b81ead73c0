// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluations of e^x that e^x - 1, sinh and cosh share: the reduction by ln(2)/128, the full
// pair, the fast parts with their rounding bound, and EkspMali's series from x^2. Internal to the
// core; included by calc/aritmetika/Eksp.cpp and Hiperbolicke.cpp.

#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lancanica {
namespace {

#include "TabeleEksp.inc"

// ---- e^x ----
//
// x = n ln2/128 + r, |r| <= ln2/256 (plus 2^-90): n ln2/128 from a head of 42 bits (n * head and
// x - n * head exact for |n| < 2^22, the latter by Sterbenz's lemma) and the rest (error below
// 2^-92);
// e^x = 2^(n div 128) * 2^(j/128) * e^r, j = n mod 128. e^r - 1 = r + r^2/2 + r^3 P(r): r as a
// pair, r^2 of its head exact, r^3 P(r) (terms to r^9/9!, leaving out less than 2^-106) in
// extended precision with a relative error near 3 * 2^-64 of a term below 2^-27. The table value
// carries 2^-128. The unrounded pair is within 2^-88 of e^x relative to it.

// The coefficients 1/3! ... 1/9! of the series of e^x, rounded to the 64-bit significand.
constexpr Broj k3 = jedanKroz<6>, k4 = jedanKroz<24>, k5 = jedanKroz<120>, k6 = jedanKroz<720>, k7 = jedanKroz<5040>,
               k8 = jedanKroz<40320>, k9 = jedanKroz<362880>;

// e^x = (vis + niz) * 2^k for finite x with |x| <= 11500.
struct Skalirano {
    Par v;
    int k;
};

// The reduction of e^x: x = (128 k + j) ln2/128 + r, 0 <= j < 128, r as a pair.
struct RedukcijaEksp {
    Par r;
    long j;
    int k;
};

[[maybe_unused]] RedukcijaEksp RedukujEksp(Broj x)
{
    const Broj n = NajblizeCelo(x * stoDvadesetOsamKrozLn2);
    const Broj a = x - n * ln2Kroz128.vis;
    const Par r = DvaZbira(a, -(n * ln2Kroz128.niz));
    const long ni = CeoBroj(n);
    const long j = ((ni % 128) + 128) % 128;
    return {r, j, static_cast<int>((ni - j) / 128)};
}

[[maybe_unused]] Skalirano EkspPar(Broj x)
{
    const auto [r, j, k] = RedukujEksp(x);

    const Broj rh = r.vis;
    const Par kv = Kvadrat(rh);
    const Broj treci = kv.vis * rh * (k3 + rh * (k4 + rh * (k5 + rh * (k6 + rh * (k7 + rh * (k8 + rh * k9))))));
    const Par z = DvaZbira(rh, kv.vis * 0.5L);
    const Par m = BrziZbir(z.vis, z.niz + (r.niz + (kv.niz * 0.5L + (rh * r.niz + treci))));

    const Par t = stepen2[j];
    const Par p = DvaProizvoda(t.vis, m.vis);
    const Par s = DvaZbira(t.vis, p.vis);
    const Broj rep = p.niz + (t.vis * m.niz + (t.niz + t.niz * m.vis));
    return {BrziZbir(s.vis, s.niz + rep), k};
}

// The fast evaluation of e^x: the reduction of EkspPar (the same n, j, k and r), j and k read
// from the significand of z = x * 128/ln2 + 1.5 * 2^63 itself (n = z - 1.5 * 2^63; one trip through
// memory, off the path of the series), and e^r - 1 = r + q(r) in extended precision:
// q = r^2/2 + ... + r^7/7! in its even and odd parts (Estrin's scheme: a short chain of dependent
// operations). With rho = ln2/256 + 2^-40 >= |r| (rho^2 = 2^-17.06), in units of the table value T
// (in [1, 2); its pair T + tl, the tail read as a double, has |tl| <= 2^-64 T and is within
// 2^-116 T of 2^(j/128)):
//   - the terms left out are below rho^8/8! = 2^-83.5; q taken at rh instead of r = rh + rl
//     (|rl| <= 2^-64 |rh|) moves it by below 1.003 * 2^-64 rho^2 = 2^-81.05;
//   - q is below 0.5005 rh^2 and within 1.501 * 2^-64 rho^2 + 2^-89.7 of its value (the roundings
//     of r^2, of the even part's sum and of q; the odd part, below rho^3/6 = 2^-28.1, and r^4 carry
//     roundings near 2^-90; the coefficients from 1/4! on, as doubles, 2^-91.7), T q within
//     2.002 * 2^-64 rho^2 = 2^-80.06 of T times it.
// e^x 2^-k = (T + tl) (1 + r + q) is taken as T + lo, lo = P + (c + T q), P = T rh rounded,
// c = tl + (tl rh + T rl), tl (rl + q) left out (below 2^-82.06). Apart from the roundings of P
// (2^-64 |P|) and of lo (2^-64 |lo|), the errors above, that of c + T q (2^-82.06), c's own roundings,
// r's 2^-90 and the distance of EkspPar's pair (within 2^-86 of e^x) add to below 2^-78.98 T. As
// |lo| <= |P| (1 + 2^-9.52) + 2^-63.98 T = a, both the exact value and EkspPar's pair are within
// g = 2^-64 |P| (2 + 2^-9.52) + 2^-78.98 T of 2^-k e^x. The parts: e^x = 2^k (t + lo) within 2^k g,
// EkspPar's pair too, t the table value (exact), ap = |P|, |lo| <= a below 2^-8.4 t; or, asked for
// |x| <= 100 (|k| <= 145), every part multiplied by 2^k (exact: all stay normal) and k = 0, which
// takes the scaling off the path to the result. Each user sums g, a and its own terms into one
// bound with the constants gathered (g <= 0x1.01p-63 ap + 0x1.4p-79 t, a <= 0x1.01 ap + 2^-63 t, the
// constants with room for the roundings of the sums).
struct EkspDelovi {
    Broj t, lo, ap;
    int k;
};

// The reduction of the fast evaluation: r = rh + rl, n = 128 k + j.
struct RedukcijaEkspBrza {
    Broj rh, rl;
    long n;
};

[[gnu::always_inline]] inline RedukcijaEkspBrza RedukujEkspBrzo(Broj x)
{
    const Broj z = x * stoDvadesetOsamKrozLn2 + pomerajCelog;
    const Broj n = z - pomerajCelog;
    const Broj a = x - n * ln2Kroz128.vis;
    const Par r = DvaZbira(a, -(n * ln2Kroz128.niz));
    std::uint64_t znacaj = 0;
    std::memcpy(&znacaj, &z, sizeof znacaj);
    return {r.vis, r.niz, static_cast<long>(znacaj - (std::uint64_t{3} << 62))};
}

// The even (r^2/2 + r^4/4! + r^6/6!) and the odd part (r^3/3! + r^5/5! + r^7/7!) of q(r).
struct DeloviReda {
    Broj parni, neparni;
};

// 1/4! to 1/7! rounded to doubles (a narrower load than an 80-bit one): with |r| <= rho, the terms
// move by less than 2^-53 rho^4/4! = 2^-91.7 of T together.
constexpr Broj k4D = static_cast<double>(k4), k5D = static_cast<double>(k5), k6D = static_cast<double>(k6),
               k7D = static_cast<double>(k7);

[[gnu::always_inline]] inline DeloviReda RedEksp(Broj r)
{
    const Broj r2 = r * r, r4 = r2 * r2;
    return {r2 * 0.5L + r4 * (k4D + r2 * k6D), (r2 * r) * ((k3 + r2 * k5D) + r4 * k7D)};
}

// The tails of the table's pairs as doubles (to 2^-53 of themselves, below 2^-117 of the heads).
constexpr auto stepen2NizD = [] {
    std::array<double, std::size(stepen2)> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<double>(stepen2[i].niz);
    return v;
}();

// 2^(j/128), j = n mod 128, as its table pair (the tail read as a double), multiplied by
// 2^(n div 128) when scaled (exactly).
[[gnu::always_inline]] inline Par TablicniStepen(long n, bool skalirano)
{
    const auto j = static_cast<std::size_t>(n & 127);
    const Broj s = skalirano ? DvaNaMalo(static_cast<int>(n >> 7)) : 1;
    return {stepen2[j].vis * s, stepen2NizD[j] * s};
}

// The parts for the table pair tab = t + tl, r = rh + rl and q.
[[gnu::always_inline]] inline EkspDelovi SastaviEksp(Par tab, Broj rh, Broj rl, Broj q, int k)
{
    const Broj t = tab.vis, tl = tab.niz;
    const Broj p = t * rh;
    const Broj lo = p + ((tl + (tl * rh + t * rl)) + t * q);
    return {t, lo, std::fabs(p), k};
}

[[gnu::always_inline]] inline EkspDelovi EkspBrzoDelovi(Broj x, bool skalirano)
{
    const RedukcijaEkspBrza r = RedukujEkspBrzo(x);
    const DeloviReda q = RedEksp(r.rh);
    return SastaviEksp(TablicniStepen(r.n, skalirano), r.rh, r.rl, q.parni + q.neparni,
                       skalirano ? 0 : static_cast<int>(r.n >> 7));
}

// e^x rounded once to nearest, before the scaling by 2^k (for |x| <= 100 after it, when asked, and
// k = 0; rounding commutes with it in the normal range): true with the result (and k) when the
// parts' bound shows the rounding decided (then it is EkspPar's rounding too, so Eksp gives the
// same bits either way and its proof of monotonicity holds), false otherwise (then EkspPar
// decides). The rounding test's room, 2^-64 (|lo| + g), is below 2^-64 a (1 + 2^-61): with it,
// 0x1.01p-63 + 0x1.01^2 2^-64 <= 0x1.83p-63 of ap.
[[gnu::always_inline]] inline bool ZaokruzeniDelovi(const EkspDelovi& d, Broj& y)
{
    const Broj g = d.ap * 0x1.83p-63L + d.t * 0x1.41p-79L;
    const Broj dole = d.t + (d.lo - g), gore = d.t + (d.lo + g);
    y = dole;
    return dole == gore;
}

[[gnu::always_inline]] inline bool EkspBrzo(Broj x, bool skalirano, Broj& y, int& k)
{
    const EkspDelovi d = EkspBrzoDelovi(x, skalirano);
    k = d.k;
    return ZaokruzeniDelovi(d, y);
}

// The parts of e^x and e^-x for |x| <= 100, scaled, from one reduction: -x reduces to -n and -r
// exactly (the roundings of x * 128/ln2 and to an integer are symmetric), and the series of e^-r is
// the even part of e^r's less the odd one, so the parts of each are bit for bit those that
// EkspBrzoDelovi (scaled) finds for it alone.
struct ObaEksp {
    EkspDelovi plus, minus;
};

[[gnu::always_inline]] inline ObaEksp ObaEkspBrzoDelovi(Broj x)
{
    const RedukcijaEkspBrza r = RedukujEkspBrzo(x);
    const DeloviReda q = RedEksp(r.rh);
    return {SastaviEksp(TablicniStepen(r.n, true), r.rh, r.rl, q.parni + q.neparni, 0),
            SastaviEksp(TablicniStepen(-r.n, true), -r.rh, -r.rl, q.parni - q.neparni, 0)};
}

// e^x and e^-x for 2^-10 < |x| <= 100 as EkspBrzo (scaled) finds each: true when both rounding tests
// settle, and then each is Eksp's value.
[[gnu::always_inline]] inline bool EkspBrzoOba(Broj x, Broj& plus, Broj& minus)
{
    const auto [a, b] = ObaEkspBrzoDelovi(x);
    const bool gotovoPlus = ZaokruzeniDelovi(a, plus);
    return ZaokruzeniDelovi(b, minus) && gotovoPlus;
}

// EkspMali from |x| = 2^-66 on, given x^2 as the exact pair kv: the same pair for x and -x, since the
// split and the products only change sign.
[[gnu::always_inline]] inline Broj EkspMaliOdKvadrata(Broj x, Par kv, bool* potvrdjeno)
{
    {
        const Broj ax = std::fabs(x);
        const Broj q = kv.vis * 0.5L; // x^2/2 = q + ql exactly
        const Broj ql = kv.niz * 0.5L;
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

} // namespace

} // namespace lancanica
