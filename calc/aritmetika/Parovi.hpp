// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of pairs that the elementary functions of calc/aritmetika/ share: a value as an
// unevaluated sum of two long doubles, the error-free sums and products (Knuth, Dekker, Veltkamp)
// and the rounding test. Internal to the core; included by the families alone.
//
// The internal headers keep their functions in an unnamed namespace, local to each family's file, so
// that the compiler weighs inlining them as it would a function of that file alone (the small ones
// always, the large evaluations where it pays); [[maybe_unused]] for those a family does not call.

#include "Aritmetika.hpp"

#include <cmath>

namespace lancanica {
namespace {

// A value and the exact rest: vis + niz is the exact result.
struct Par {
    Broj vis;
    Broj niz;
};

// a + b exactly (Knuth's two-sum, any order of magnitudes).
[[maybe_unused]] Par DvaZbira(Broj a, Broj b)
{
    const Broj s = a + b;
    const Broj bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a*a exactly (Dekker, with Veltkamp's split into two halves of 32 bits); no under- or overflow.
[[maybe_unused]] Par Kvadrat(Broj a)
{
    const Broj t = a * (0x1p32L + 1);
    const Broj vis = t - (t - a);
    const Broj niz = a - vis;
    const Broj p = a * a;
    return {p, ((vis * vis - p) + 2 * vis * niz) + niz * niz};
}


// a + b exactly when |a| >= |b| or a = 0 (Dekker's fast two-sum).
[[maybe_unused]] Par BrziZbir(Broj a, Broj b)
{
    const Broj s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split of a (|a| below 2^16350) into two halves of 32 bits.
[[maybe_unused]] Par Rastavi(Broj a)
{
    const Broj t = a * (0x1p32L + 1);
    const Broj vis = t - (t - a);
    return {vis, a - vis};
}

// a*b exactly (Dekker), where neither the product nor the halves under- or overflow.
[[maybe_unused]] Par DvaProizvoda(Broj a, Broj b)
{
    const Par x = Rastavi(a), y = Rastavi(b);
    const Broj p = a * b;
    return {p, ((x.vis * y.vis - p) + x.vis * y.niz + x.niz * y.vis) + x.niz * y.niz};
}

// Arithmetic of pairs (double-extended, about 128 bits): each result normalised, relative error
// near 2^-124 where no cancellation occurs.
[[maybe_unused]] Par Zbir(Par a, Par b)
{
    const Par s = DvaZbira(a.vis, b.vis);
    return BrziZbir(s.vis, s.niz + (a.niz + b.niz));
}

[[maybe_unused]] Par Proizvod(Par a, Par b)
{
    const Par p = DvaProizvoda(a.vis, b.vis);
    return BrziZbir(p.vis, p.niz + (a.vis * b.niz + a.niz * b.vis));
}

[[maybe_unused]] Par Kolicnik(Par a, Par b)
{
    const Broj q = a.vis / b.vis;
    const Par qb = DvaProizvoda(q, b.vis);
    const Broj ostatak = (((a.vis - qb.vis) - qb.niz) + a.niz) - q * b.niz;
    return BrziZbir(q, ostatak / b.vis);
}

// The square root of a pair a.vis >= 0 (one Newton step from the rounded root).
[[maybe_unused]] Par KorenPara(Par a)
{
    const Broj s = std::sqrt(a.vis);
    if (s == 0)
        return {s, 0};
    const Par kv = Kvadrat(s);
    return BrziZbir(s, (((a.vis - kv.vis) - kv.niz) + a.niz) / (2 * s));
}

// t^3 * k as a pair, for |t| well inside the range (relative error near 2^-124).
[[maybe_unused]] Par KubPuta(Broj t, Par k)
{
    const Par kv = Kvadrat(t);
    const Par kub = DvaProizvoda(t, kv.vis);
    return Proizvod({kub.vis, kub.niz + t * kv.niz}, k);
}

[[maybe_unused]] Broj Zaokruzi(Par a) { return a.vis + a.niz; }

// m/n and 1/n rounded to nearest (m and n exact), fixed when the program is built: the core is built
// to honour the rounding mode, so a quotient of two constants in an expression would be divided anew
// on every call.
template <long long m, long long n>
constexpr Broj kolicnik = static_cast<Broj>(m) / n;

template <long long n>
constexpr Broj jedanKroz = kolicnik<1, n>;

// hi + lo rounded to nearest when every value within g of it rounds alike: true with the
// result, false when the test cannot settle it. g must bound the distance of the exact value and
// of the pair a full evaluation would round, with room of 2^-64 (|lo| + g) for the roundings of
// lo -+ g themselves (each moves its value by at most that: RN(lo - g) <= lo - g + 2^-64 |lo - g|,
// so every value within g less that room rounds between the two results).
[[maybe_unused]] bool Zaokruzeno(Broj hi, Broj lo, Broj g, Broj& y)
{
    const Broj dole = hi + (lo - g), gore = hi + (lo + g);
    y = dole;
    return dole == gore;
}

#include "TabeleZajednicke.inc"

} // namespace
} // namespace lancanica
