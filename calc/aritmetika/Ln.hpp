// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluations of ln that ln(1 + x), log10 and asinh share: the reduction by a table of
// reciprocals, the full pair and the fast parts with their rounding bound. Internal to the core;
// included by calc/aritmetika/Ln.cpp and Hiperbolicke.cpp.

#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lancanica {
namespace {

#include "TabeleLn.inc"

// ln: x = 2^e m, m in [0.75, 1.5), j = round(128 m) in 96..192, recip = 128/j rounded to 24 bits,
// r = m * recip - 1 exact as a pair, |r| < 2^-7.5; ln x = e ln2 - ln(recip) + ln(1 + r).

// The reciprocals as floats (exactly: 24 bits), a narrower load than an 80-bit one.
constexpr auto recipLnF = [] {
    std::array<float, std::size(recipLn)> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<float>(recipLn[i]);
    return v;
}();

// ln(1 + r) for a pair |r| < 2^-7.5: r - r^2/2 + r^3/3 as pairs, the terms from r^4 to r^12 in
// extended precision (relative error 2^-62 of a part below 2^-24 of r; what is left out is below
// 2^-94 of r). Relative error below 2^-86.
[[maybe_unused]] Par LnJedanPlusMalo(Par r)
{
    const Broj rh = r.vis;
    const Par kv = Kvadrat(rh);
    const Par kub = KubPuta(rh, trecina);
    const Broj r4 = kv.vis * kv.vis;
    const Broj ostali = r4 * (-jedanKroz<4> + rh * (jedanKroz<5> + rh * (-jedanKroz<6> + rh * (jedanKroz<7> + rh * (-jedanKroz<8> + rh * (jedanKroz<9> + rh * (-jedanKroz<10> + rh * (jedanKroz<11> + rh * (-jedanKroz<12>)))))))));
    const Par t1 = DvaZbira(rh, -kv.vis * 0.5L);
    const Par t2 = DvaZbira(t1.vis, kub.vis);
    const Broj niz = t1.niz + t2.niz + (-kv.niz * 0.5L + (kub.niz + (r.niz * (1 - rh + kv.vis) + ostali)));
    return BrziZbir(t2.vis, niz);
}

// ln x for finite x > 0, as a pair with relative error below 2^-86 (no cancellation: m is taken
// in [0.75, 1.5), so e ln2 and ln m never nearly cancel).
[[maybe_unused]] Par LnPar(Broj x)
{
    int e = 0;
    Broj m = Razlozi(x, e);
    if (m < 0.75L) {
        m *= 2;
        --e;
    }
    const int jt = static_cast<int>(CeoBroj(m * 128));
    const Broj recip = recipLnF[static_cast<std::size_t>(jt - 96)];
    const Par pr = DvaProizvoda(m, recip);
    const Par r = DvaZbira(pr.vis - 1, pr.niz);
    const Par l = LnJedanPlusMalo(r);
    const Broj eb = static_cast<Broj>(e);
    const Par t = minusLnRecip[jt - 96];
    const Par u = DvaZbira(eb * ln2Deo.vis, t.vis);
    const Par u2 = DvaZbira(u.vis, l.vis);
    return BrziZbir(u2.vis, u2.niz + (u.niz + (t.niz + (eb * ln2Deo.niz + l.niz))));
}

// The fast evaluation of ln reads its small parts in narrower formats, since an 80-bit load costs
// several times a narrower one: the tails of -ln(recip) and of ln2's head as doubles (to 2^-53 of
// themselves), and the series past r^3 with its coefficients rounded to doubles.
constexpr auto minusLnRecipNizD = [] {
    std::array<double, std::size(minusLnRecip)> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<double>(minusLnRecip[i].niz);
    return v;
}();
constexpr Broj ln2DeoNizD = static_cast<double>(ln2Deo.niz);

template <long long n>
constexpr Broj jedanKrozD = static_cast<double>(1.0 / static_cast<double>(n));

// ln x + dodatak (|dodatak| below 2^-60 of |ln x| or of 1; none without saDodatkom) rounded to
// nearest, by the reduction of LnPar with ln(1 + r) in extended precision past its first term:
// true with the result when the rounding is decided by a bound of the error, false otherwise (then
// LnPar decides).
//
// The reduction is LnPar's (the same j, so the same exact r), read from the bits of x so that m
// never goes through memory: m = S 2^-63 with S the 64-bit significand, halved from 1.5 up (then
// e + 1), and j = round(128 m) half to even, as CeoBroj rounds. With S = 2^24 S1 + S0, m recip is
// S1 (recip 2^-39) + S0 (recip 2^-63) (2^-40, 2^-64 when halved): products of 40 + 24 and 24 + 24
// bits, both exact, and the first less 1 is exact (a multiple of 2^-64 below 2^-7). r = rh + rl
// exactly, |r| < 2^-7.58.
//
// The error of the unrounded hi + lo, hi = u2.vis:
// - ln(1 + r) - r = rl (1 - rh) + P(rh) with P the series from -r^2/2 to -r^10/10 by Estrin's
//   scheme: P within 5.1 * 2^-64 of its value (the coefficients from 1/5 on as doubles add below
//   2^-14 of that), below 0.52 rh^2; what is left out: the terms from r^11, below 2^-71 rh^2, and
//   rl rh^2, below 2^-15 |rl|; the sum polinom rounds by 2^-64 of 0.53 rh^2 + 1.01 |rl|;
// - e ln2 carries |e| 2^-98 (its head's tail as a double), the table 2^-116 |t| (its tail as a
//   double); the small parts summed into rest round by less than 2^-62 |dodatak| +
//   2^-126 (|hi| + |e| + |t|); lo = rest + polinom rounds by 2^-64 |lo|;
// - LnPar's pair, the full evaluation, is within 2^-86 |ln x| < 2^-85 |hi| of ln x (no
//   cancellation: from x = 1 - 1/256 to 1 + 1/256 j = 128, t = 0 and hi = rh).
// The parts in e and t are bounded by hi itself: with e = 0 and j = 128 they are 0; with e = 0
// otherwise |x - 1| >= 1/256, so |hi| >= 2^-8.2 while |t| < 0.41; with e != 0, |ln x| >= 0.288 |e|
// (m is in [0.75, 1.5)). Either way |e| 2^-95 + |t| 2^-110 <= 2^-93 |hi|.
// g bounds the sum of all of these (rh^2 with 4.3 * 2^-64 of its 8) with room to spare, and the
// room covers the roundings of lo -+ g themselves, so that RN(hi + (lo - g)) == RN(hi + (lo + g))
// shows every value in between, among them ln x + dodatak and the full evaluation's, rounds alike.
// g is taken from parts known before the polynomial (|lo| <= |rest| + 0.53 rh^2 + 1.01 |rl|), off
// its chain.
struct LnDelovi {
    Broj hi, lo, g;
};

template <bool saDodatkom>
[[gnu::always_inline]] inline LnDelovi LnBrzoDelovi(Broj x, Broj dodatak)
{
    unsigned char bajtovi[sizeof(Broj)];
    std::memcpy(bajtovi, &x, sizeof x);
    std::uint64_t znacaj = 0;
    std::uint16_t polje = 0;
    std::memcpy(&znacaj, bajtovi, 8);
    std::memcpy(&polje, bajtovi + 8, 2);
    int e = static_cast<int>(polje) - 16383;
    if (polje == 0) { // subnormal: 2^64 x is normal, exactly
        const Broj normalan = x * 0x1p64L;
        std::memcpy(bajtovi, &normalan, sizeof normalan);
        std::memcpy(&znacaj, bajtovi, 8);
        std::memcpy(&polje, bajtovi + 8, 2);
        e = static_cast<int>(polje) - 16383 - 64;
    }
    const bool prepolovljen = znacaj >= (std::uint64_t{3} << 62);
    const int pomak = prepolovljen ? 57 : 56;
    e += prepolovljen ? 1 : 0;
    const std::uint64_t celi = znacaj >> pomak, ostatak = znacaj & ((std::uint64_t{1} << pomak) - 1),
                        pola = std::uint64_t{1} << (pomak - 1);
    const int jt = static_cast<int>(celi) + (ostatak > pola || (ostatak == pola && (celi & 1) != 0) ? 1 : 0);

    const Broj recip = recipLnF[static_cast<std::size_t>(jt - 96)];
    const Broj s1 = static_cast<Broj>(static_cast<std::int64_t>(znacaj >> 24));
    const Broj s0 = static_cast<Broj>(static_cast<std::int64_t>(znacaj & 0xffffff));
    const Broj a = s1 * (recip * (prepolovljen ? 0x1p-40L : 0x1p-39L)) - 1;
    const Par r = DvaZbira(a, s0 * (recip * (prepolovljen ? 0x1p-64L : 0x1p-63L)));

    const Broj rh = r.vis, r2 = rh * rh, r4 = r2 * r2;
    const Broj P = r2 * (((-0.5L + rh * jedanKroz<3>) + r2 * (-0.25L + rh * jedanKrozD<5>)) +
                         r4 * (((-jedanKrozD<6> + rh * jedanKrozD<7>) + r2 * (-0.125L + rh * jedanKrozD<9>)) +
                               r4 * -jedanKrozD<10>));
    const Broj polinom = r.niz * (1 - rh) + P;

    const Broj eb = static_cast<Broj>(e);
    const Broj t = minusLnRecip[jt - 96].vis, tNiz = minusLnRecipNizD[static_cast<std::size_t>(jt - 96)];
    // |e ln2| >= 0.69 > |t| unless e = 0; |u.vis| >= 2^-7 > |rh| unless j = 128, t = 0.
    const Par u = BrziZbir(eb * ln2Deo.vis, t);
    const Par u2 = BrziZbir(u.vis, rh);
    Broj rest = 0, g = 0;
    if constexpr (saDodatkom) {
        rest = u2.niz + (u.niz + (tNiz + (eb * ln2DeoNizD + dodatak)));
        g = (r2 + std::fabs(rest) + std::fabs(dodatak)) * 0x1p-61L + std::fabs(r.niz) * 0x1p-14L +
            std::fabs(u2.vis) * 0x1.02p-84L;
    } else {
        rest = u2.niz + (u.niz + (tNiz + eb * ln2DeoNizD));
        g = (r2 + std::fabs(rest)) * 0x1p-61L + std::fabs(r.niz) * 0x1p-14L + std::fabs(u2.vis) * 0x1.02p-84L;
    }
    return {u2.vis, rest + polinom, g};
}

template <bool saDodatkom>
[[gnu::always_inline]] inline bool LnBrzo(Broj x, Broj dodatak, Broj& y)
{
    const LnDelovi d = LnBrzoDelovi<saDodatkom>(x, dodatak);
    return Zaokruzeno(d.hi, d.lo, d.g, y);
}

} // namespace
} // namespace lancanica
