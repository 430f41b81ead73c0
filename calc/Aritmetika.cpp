// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetika.hpp"

#include "UnitIzuzetak.hpp"

#include <array>
#include <cfenv>
#include <cstdint>
#include <cstring>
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


// a + b exactly when |a| >= |b| or a = 0 (Dekker's fast two-sum).
Par BrziZbir(Broj a, Broj b)
{
    const Broj s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's split of a (|a| below 2^16350) into two halves of 32 bits.
Par Rastavi(Broj a)
{
    const Broj t = a * (0x1p32L + 1);
    const Broj vis = t - (t - a);
    return {vis, a - vis};
}

// a*b exactly (Dekker), where neither the product nor the halves under- or overflow.
Par DvaProizvoda(Broj a, Broj b)
{
    const Par x = Rastavi(a), y = Rastavi(b);
    const Broj p = a * b;
    return {p, ((x.vis * y.vis - p) + x.vis * y.niz + x.niz * y.vis) + x.niz * y.niz};
}

// Arithmetic of pairs (double-extended, about 128 bits): each result normalised, relative error
// near 2^-124 where no cancellation occurs.
Par Zbir(Par a, Par b)
{
    const Par s = DvaZbira(a.vis, b.vis);
    return BrziZbir(s.vis, s.niz + (a.niz + b.niz));
}

Par Proizvod(Par a, Par b)
{
    const Par p = DvaProizvoda(a.vis, b.vis);
    return BrziZbir(p.vis, p.niz + (a.vis * b.niz + a.niz * b.vis));
}

Par Kolicnik(Par a, Par b)
{
    const Broj q = a.vis / b.vis;
    const Par qb = DvaProizvoda(q, b.vis);
    const Broj ostatak = (((a.vis - qb.vis) - qb.niz) + a.niz) - q * b.niz;
    return BrziZbir(q, ostatak / b.vis);
}

// The square root of a pair a.vis >= 0 (one Newton step from the rounded root).
Par KorenPara(Par a)
{
    const Broj s = std::sqrt(a.vis);
    if (s == 0)
        return {s, 0};
    const Par kv = Kvadrat(s);
    return BrziZbir(s, (((a.vis - kv.vis) - kv.niz) + a.niz) / (2 * s));
}

// t^3 * k as a pair, for |t| well inside the range (relative error near 2^-124).
Par KubPuta(Broj t, Par k)
{
    const Par kv = Kvadrat(t);
    const Par kub = DvaProizvoda(t, kv.vis);
    return Proizvod({kub.vis, kub.niz + t * kv.niz}, k);
}

Broj Zaokruzi(Par a) { return a.vis + a.niz; }

} // namespace

// 2^k from its bits (the x87 format: 64-bit significand with its leading 1, then the biased
// exponent); a subnormal power as a normal one times 2^-64, exact.
Broj DvaNa(int k)
{
    const bool subnormalan = k < -16382;
    const std::uint64_t znacaj = std::uint64_t{1} << 63;
    const auto eksponent = static_cast<std::uint16_t>((subnormalan ? k + 64 : k) + 16383);
    unsigned char bajtovi[sizeof(Broj)] = {};
    std::memcpy(bajtovi, &znacaj, 8);
    std::memcpy(bajtovi + 8, &eksponent, 2);
    Broj y;
    std::memcpy(&y, bajtovi, sizeof y);
    return subnormalan ? y * 0x1p-64L : y;
}

namespace {

// 2^k for |k| <= najveciMaliStepen from a table: a load of its own, where the value DvaNa builds in
// memory from two stores can only be read after both are written (a load cannot take one value
// from two stores in flight), a long wait on the way to a result.
constexpr int najveciMaliStepen = 150;

struct StepeniDvojke {
    double v[2 * najveciMaliStepen + 1]; // exact, and a narrower load than an 80-bit one
};

constexpr StepeniDvojke NapraviStepeneDvojke()
{
    StepeniDvojke t{};
    t.v[najveciMaliStepen] = 1;
    for (int i = 1; i <= najveciMaliStepen; ++i) {
        t.v[najveciMaliStepen + i] = t.v[najveciMaliStepen + i - 1] * 2;
        t.v[najveciMaliStepen - i] = t.v[najveciMaliStepen - i + 1] * 0.5;
    }
    return t;
}

constexpr StepeniDvojke stepeniDvojke = NapraviStepeneDvojke();

Broj DvaNaMalo(int k) { return stepeniDvojke.v[k + najveciMaliStepen]; }

// x = m * 2^e with m in [0.5, 1), for finite x > 0 (subnormals included): frexp by the bits.
Broj Razlozi(Broj x, int& e)
{
    unsigned char bajtovi[sizeof(Broj)];
    std::memcpy(bajtovi, &x, sizeof x);
    std::uint16_t polje = 0;
    std::memcpy(&polje, bajtovi + 8, 2);
    int pomak = 0;
    if (polje == 0) { // subnormal: 2^64 x is normal, exactly
        x *= 0x1p64L;
        pomak = 64;
        std::memcpy(bajtovi, &x, sizeof x);
        std::memcpy(&polje, bajtovi + 8, 2);
    }
    e = static_cast<int>(polje) - 16382 - pomak;
    const std::uint16_t pola = 16382;
    std::memcpy(bajtovi + 8, &pola, 2);
    Broj m;
    std::memcpy(&m, bajtovi, sizeof m);
    return m;
}

// y * 2^k for y near 1 and k down to -16500 and up to 16400: one or two exact-power products,
// of which only the last rounds (an overflow or an underflow is raised by it).
Broj Skaliraj(Broj y, int k)
{
    if (k > 16000) {
        y *= 0x1p16000L;
        k -= 16000;
    } else if (k < -16000) {
        y *= 0x1p-16000L;
        k += 16000;
    }
    return y * DvaNa(k);
}

// An integer-valued long double nearest to x (|x| < 2^62), by the rounding of the addition.
constexpr Broj pomerajCelog = 0x3p62L; // 1.5 * 2^63: the sum's last bit is worth 1

Broj NajblizeCelo(Broj x)
{
    return (x + pomerajCelog) - pomerajCelog;
}

// The integer nearest to x (|x| < 2^62) read from the significand of x + 1.5 * 2^63: no conversion
// instruction (the x87's needs its control word changed and back, which is slow).
long CeoBroj(Broj x)
{
    const Broj z = x + pomerajCelog;
    std::uint64_t znacaj = 0;
    std::memcpy(&znacaj, &z, sizeof znacaj);
    return static_cast<long>(znacaj - (std::uint64_t{3} << 62));
}

#include "AritmetikaTabele.inc"

// m/n and 1/n rounded to nearest (m and n exact), fixed when the program is built: the core is built
// to honour the rounding mode, so a quotient of two constants in an expression would be divided anew
// on every call.
template <long long m, long long n>
constexpr Broj kolicnik = static_cast<Broj>(m) / n;

template <long long n>
constexpr Broj jedanKroz = kolicnik<1, n>;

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

RedukcijaEksp RedukujEksp(Broj x)
{
    const Broj n = NajblizeCelo(x * stoDvadesetOsamKrozLn2);
    const Broj a = x - n * ln2Kroz128.vis;
    const Par r = DvaZbira(a, -(n * ln2Kroz128.niz));
    const long ni = CeoBroj(n);
    const long j = ((ni % 128) + 128) % 128;
    return {r, j, static_cast<int>((ni - j) / 128)};
}

Skalirano EkspPar(Broj x)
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

// hi + lo rounded to nearest when every value within g of it rounds alike: true with the
// result, false when the test cannot settle it. g must bound the distance of the exact value and
// of the pair a full evaluation would round, with room of 2^-64 (|lo| + g) for the roundings of
// lo -+ g themselves (each moves its value by at most that: RN(lo - g) <= lo - g + 2^-64 |lo - g|,
// so every value within g less that room rounds between the two results).
bool Zaokruzeno(Broj hi, Broj lo, Broj g, Broj& y)
{
    const Broj dole = hi + (lo - g), gore = hi + (lo + g);
    y = dole;
    return dole == gore;
}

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
Par LnJedanPlusMalo(Par r)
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
Par LnPar(Broj x)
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
// + 2^-120 |P| of P + lo10. With the rounding test's room 2^-64 (|lo10| + g10), and |lo10| <=
// |Pl| + 2^-64.9 |hi| + |lo|/2, where 2^-61.4 |lo| <= 0.38 g (g holds 2^-61 of LnBrzoDelovi's bound
// of |lo|), g10 = g + 2^-61 |Pl| + 2^-99 |P| covers it all, and comes from parts known before the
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
// pi/2 = p1 + p2 + p3 + p4 + p5 within 2^-223 (AritmetikaTabele.inc): p1 to p4 of 40 bits, so k p1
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
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The flags of both units cleared directly: feclearexcept stores and loads the whole x87
    // environment, which costs more than many a calculation it guards.
    asm volatile("fnclex");
    unsigned int mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr &= ~0x3fu;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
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

namespace {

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
    const Broj s = DvaNa(e.k); // |k| <= 145: exact
    const Broj vis = e.v.vis * s, niz = e.v.niz * s;
    const Par d = DvaZbira(vis, -1);
    return Zaokruzi(BrziZbir(d.vis, d.niz + niz));
}

} // namespace

Broj EkspMinusJedan(Broj x) { return EkspMinusJedanIzbor(x, true); }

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
    const Broj s = DvaNa(e.k);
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

// 10^k: for 0 <= k <= 27 exact from the table (5^27 < 2^63), for -27 <= k < 0 one correctly
// rounded division by the exact 10^-k; otherwise 10^k = 10^j 10^(64 q) 2^E, k = 64 q + j, as the
// product of the two table pairs (each within 2^-128 of its value; the product, a pair, within
// 2^-122 of 10^k 2^-E), rounded once and scaled by 2^E (exactly, in the normal range). Every 10^k
// lies at least 2^-12.8 ulp from a midpoint (checked for every k by tools/aritmetika-tabele.py),
// so the rounding is the correct one. From 10^-4932 down to 10^-4950 the result is subnormal: the
// pair scaled to units of the smallest subnormal 2^-16445 (exactly) is rounded once to an integer
// n, and n 2^-16445 is exact; the part rounded off, multiplied by 2^-16445, rounds to zero and
// raises the underflow and inexact flags as IEEE's subnormal rounding would. Beyond: 0 with
// underflow below 10^-4950, infinity with overflow above 10^4932.
Broj StepenDeset(int k)
{
    if (k >= 0 && k <= 27)
        return desetNa[k].vis;
    if (k < 0 && k >= -27)
        return 1 / desetNa[-k].vis;
    if (k > 4932) {
        volatile Broj velik = 0x1p16383L;
        return velik * velik; // overflow
    }
    if (k < -4950) {
        volatile Broj sitan = 0x1p-16382L;
        return sitan * sitan; // underflow to 0
    }
    const int q = k >> 6; // rounds down: 0 <= j < 64
    const auto j = static_cast<std::size_t>(k & 63);
    const auto i = static_cast<std::size_t>(q - najmanjiStepenDeset64);
    const Par p = Proizvod(desetNa[j], desetNa64[i]);
    const int e = desetNa64Eksponent[i];
    if (k >= -4931)
        return Skaliraj(Zaokruzi(p), e);
    // Subnormal: u = p 2^(e + 16445) < 2^63 (exact: e + 16445 lies far inside the range).
    const Broj s = DvaNa(e + 16445);
    const Broj uv = p.vis * s, un = p.niz * s;
    Broj n = NajblizeCelo(uv);
    Broj d = (uv - n) + un; // uv - n exact (Sterbenz: |uv - n| <= 1/2, uv > 2)
    if (d > 0.5L || (d == 0.5L && CeoBroj(n) % 2 != 0)) {
        n += 1;
        d -= 1;
    } else if (d < -0.5L || (d == -0.5L && CeoBroj(n) % 2 != 0)) {
        n -= 1;
        d += 1;
    }
    const Broj najmanji = DvaNa(-16445);
    return n * najmanji + d * najmanji;
}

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

Broj Sin(Broj x) { return SinIliCos(x, false, true); }

Broj Cos(Broj x) { return SinIliCos(x, true, true); }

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
    v = v * DvaNa(-pola) * DvaNa(pola - e);
    m = m * DvaNa(-pola) * DvaNa(pola - e);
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

Broj Ln(Broj x) { return LnIzbor(x, false); }

Broj LnJedanPlus(Broj x) { return LnJedanPlusIzbor(x, false); }

Broj Eksp(Broj x) { return EkspIzbor(x, false); }

Broj EkspMinusJedan(Broj x) { return EkspMinusJedanIzbor(x, false); }

Broj ShTacno(Broj x) { return HiperbolickaFunkcija(x, false, false); }

Broj ChTacno(Broj x) { return HiperbolickaFunkcija(x, true, false); }

Broj ArSh(Broj x) { return ArShIzbor(x, false); }

Broj Sin(Broj x) { return SinIliCos(x, false, false); }

Broj Cos(Broj x) { return SinIliCos(x, true, false); }

Broj Arctg(Broj x) { return ArctgIzbor(x, false); }

Broj Log10(Broj x) { return Log10Izbor(x, false); }

Broj Hipotenuza(Broj a, Broj b) { return HipotenuzaPuno(a, b); }

} // namespace puno

} // namespace lancanica
