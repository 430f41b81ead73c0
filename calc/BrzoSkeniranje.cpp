// SPDX-License-Identifier: GPL-3.0-or-later
// The fast scan for c. It gives exactly the result of SkenirajDoslovno (same outcome, same
// candidate, the same bits of c and of the rope length) without walking every candidate.
//
// 1. Candidates. The literal scan tries c1 = fl(cpoc + korak), then c_{k+1} = fl(c_k + korak).
//    Take a binade [2^e, 2^(e+1)) of spacing u = 2^(e-63) (the subnormals and the lowest
//    normal binade together form one such stretch of spacing 2^-16445). While c and the exact
//    c + korak lie in it, c = n*u with an integer n < 2^64, and with korak = q*u + r, 0 <= r < u,
//    the sum rounds to (n + q)*u when r < u/2 and to (n + q + 1)*u when r > u/2, whatever n is.
//    When r == u/2 (korak an odd multiple of half the spacing) the tie goes to the even
//    significand: from n even the step is the even one of q and q + 1 and the result is even
//    again, from n odd the first step is the other one and lands on an even n. So after at most
//    one step the increment d is fixed for the rest of the binade: the candidates are runs
//    (n0 + j*d)*u. The step out of a binade, and the unsettled first step, are taken literally.
//    c + korak == c (no end to the scan) is d == 0.
//    Since c1 >= korak and c + korak == c once c >= 2^65*korak, a scan visits at most about 66
//    binades. NizOd builds the run that starts at a candidate.
//
// 2. The pass test tacnost >= |Lu - X| holds on one interval [a, b] of long double values X:
//    fl(Lu - X) does not increase as X grows, so the test is false, true, then false again. The
//    two ends are found by bisection over the ordered long doubles (OpsegTacnosti).
//
// 3. Bounds. G(c) = 2*chT*c*sinh(h/c), with h = fl(L*0.5) and chT the computed cosh(t), falls
//    strictly as c grows. The computed X(c) = fl(fl(chT*fl(s*c))*2), s = fl(A - B)/2, A = Eksp(x),
//    B = Eksp(-x), x = fl(h/c), is bounded over a range of candidates [c0, c1] in two ways:
//    a) By an error model (ObuhvatDuzine). X differs from G by the rounding of x ((1 + x)*u0),
//       the errors of A and B relative to sinh(x) (the cancellation of e^x - e^-x for small x),
//       three more roundings (u0 each) and underflow when L is tiny ((chT + 1)*2^-16445). A and B
//       come from Eksp, whose error is proven (1/2 ulp and a little, GreskaEksp): above
//       PragMalogEksp by its table, below it by EkspMali, and where x^2 < 2^-65 the two roundings of A and B are tied together so that
//       2s misses 2 sinh(x) by at most 2^-64 (not 1.5 * 2^-64). For x <= 2^-10 G(c0) and G(c1)
//       come from the series of sinh(y)/y. Sh(x) is exactly 0 for x <= PragSh.
//    b) Exactly: Sh is monotone (Eksp is, over its whole range, and fl(A - B) rises with A and
//       falls with B), s falls as c grows, and X rises with s and with c, so X(c) lies between
//       X(s(c1), c0) and X(s(c0), c1) with no error model at all. Where s(c0) == s(c1) the sinh is
//       the same for the whole range and X does not fall in it: only the first candidate with
//       X >= the lower end of the window can match, and bisection finds it (TraziRastuce). Far
//       out, where the computed sinh moves in steps of 2^-65 and the length is decided by the
//       rounding alone, these constant stretches hold up to billions of candidates.
//
// 4. Search. Each run is searched in order by branch and bound: the first candidate of a range is
//    computed literally (it may stop the scan), then its last; when a bound misses [a, b] and no
//    fault is possible the whole range is passed over, otherwise it is halved and the halves are
//    searched left to right. Small ranges are computed literally, candidate by candidate. Every
//    candidate that can end the scan is therefore computed exactly as the literal scan computes it,
//    and all those before it are known not to end it. Inside a range where no fault is possible
//    the status flags are neither cleared nor read (the same operations give the same bits), which
//    makes a candidate about twice as cheap as in the literal scan.
//
// Where no bound decides, the search computes candidate after candidate: where the length sought
// lies within the noise of the computed sinh (a near-taut rope with a tolerance far below that
// noise, |Lu - L*cosh(t)| and tacnost both below about Lu * 2^-65 * c/h) for millions of
// candidates, and the sinh changes at every candidate (x above about 2^-33). There it stops after
// `budzet` evaluations with Obustavljeno (BudzetProracuna, well under a second), and the stop
// request is looked at every 1024 evaluations.

#include "BrzoSkeniranje.hpp"

#include "Aritmetika.hpp"
#include "Platforma.hpp"
#include "ProracunTrazenjaC.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <optional>

namespace lancanica {
namespace brzo {
namespace {

using Granice = std::numeric_limits<Broj>;

constexpr int P = Granice::digits;               // significand bits
constexpr int eMin = Granice::min_exponent - 1;  // exponent of the smallest normal number
constexpr Broj najveci = Granice::max();
constexpr Broj u0 = 0.5L * Granice::epsilon();   // unit roundoff, 2^-64
// Safety margins of the bounds of the length, each far above the error it covers:
constexpr Broj rezervaExp = 0x1p-56L;    // Eksp used to bound e^x itself (within 1 ulp)
constexpr Broj rezervaSh = 0x1p-52L;     // sinh from two such values for x >= 1 (cancellation <= 1 bit)
constexpr Broj rezervaRedaSh = 0x1p-60L; // x + x^3/6 as a lower bound of sinh (a few roundings)
constexpr Broj rezervaZbira = 0x1p-50L;  // the roundings in summing the relative errors themselves
constexpr Broj rezervaGranice = 0x1p-58L; // the roundings in applying the bound to a length
constexpr Broj rezervaPotkoracenja = 16; // underflowing products: 3 roundings of a subnormal each
constexpr std::uint64_t najveciZnacaj =
    P >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (P < 64 ? P : 0)) - 1;

__extension__ typedef unsigned __int128 Redni;

// The stretch of equal spacing that holds x > 0: the binade of x, the lowest normal one for
// subnormals.
int Binada(Broj x)
{
    if constexpr (P == 64) {
        // The x87 format: the biased exponent read from the bits, not through a library call.
        unsigned char bajtovi[sizeof(Broj)];
        std::memcpy(bajtovi, &x, sizeof x);
        std::uint16_t polje = 0;
        std::memcpy(&polje, bajtovi + 8, 2);
        polje &= 0x7fff;
        if (polje != 0x7fff)
            return polje == 0 ? eMin : static_cast<int>(polje) - 16383;
    }
    return std::max(std::ilogb(x), eMin);
}

// 2^k exactly, for eMin - P + 1 <= k < Granice::max_exponent: from its bits in the x87 format, not
// through a library call.
Broj StepenDvojke(int k)
{
    if constexpr (P == 64)
        return DvaNa(k);
    return std::ldexp(Broj{1}, k);
}

// Position of x >= 0 (finite) in the ordered long doubles: 0 for 0, 1 for the smallest subnormal...
Redni URedni(Broj x)
{
    if (x < std::ldexp(Broj{1}, eMin))
        return static_cast<Redni>(static_cast<std::uint64_t>(std::ldexp(x, -(eMin - P + 1))));
    const int e = std::ilogb(x);
    const auto znacaj = static_cast<std::uint64_t>(std::ldexp(x, P - 1 - e));
    return (static_cast<Redni>(e - eMin + 1) << (P - 1)) + (znacaj - (std::uint64_t{1} << (P - 1)));
}

Broj IzRednog(Redni r)
{
    const Redni pola = Redni{1} << (P - 1);
    if (r < pola)
        return std::ldexp(static_cast<Broj>(static_cast<std::uint64_t>(r)), eMin - P + 1);
    const int e = static_cast<int>(r >> (P - 1)) - 1 + eMin;
    const auto znacaj = static_cast<std::uint64_t>((r & (pola - 1)) + pola);
    return std::ldexp(static_cast<Broj>(znacaj), e - P + 1);
}

// G(c) = k*sinh(h/c)*c/h, k = 2*chT*h, for h/c <= 2^-10 from the series of sinh(y)/y: the
// three roundings of y, y*y and the sum give a relative error of a few u0 in 1 + y^2/6 + ...,
// k and the product one u0 each, and the terms left out are below y^6/5040 <= 2^-72.
Broj DuzinaRedom(Broj k, Broj h, Broj c)
{
    const Broj y = h / c;
    const Broj y2 = y * y;
    return k * (1 + (y2 / 6 + y2 * y2 / 120));
}

} // namespace

bool OkruzenjePodrzano()
{
    if constexpr (Granice::radix != 2 || P > 64 || P < 24 ||
                  Granice::has_denorm != std::denorm_present)
        return false;
    if (std::fegetround() != FE_TONEAREST)
        return false;
    // 1 + 2^(1-P) must be exact and 1 + 2^-P a tie to even, in the precision really in effect.
    volatile Broj jedan = 1;
    volatile Broj pola = std::ldexp(Broj{1}, -P);
    const Broj iznad = jedan + 2 * pola;
    const Broj kraj = jedan + pola;
    const Broj triPola = jedan + 3 * pola;
    return iznad != 1 && kraj == 1 && triPola == 1 + 4 * pola;
}

Broj NizKandidata::Clan(std::uint64_t j) const
{
    // Exact: a multiple of 2^eksponent (never below the smallest subnormal) below 2^(P+eksponent).
    return static_cast<Broj>(n0 + j * d) * skala;
}

NizKandidata NizOd(Broj c, Broj korak, Broj ckraj)
{
    const int e = Binada(c);
    NizKandidata niz;
    niz.eksponent = e - (P - 1);
    niz.skala = StepenDvojke(niz.eksponent);
    niz.n0 = static_cast<std::uint64_t>(std::ldexp(c, -niz.eksponent));
    niz.broj = 1;

    // korak = mk * 2^ek, then korak = q*u + r against the spacing u = 2^eksponent.
    int ex = 0;
    const Broj f = std::frexp(korak, &ex);
    const auto mk = static_cast<std::uint64_t>(std::ldexp(f, P));
    const int ek = ex - P;
    const int pomak = niz.eksponent - ek;
    enum class Ostatak { Nula, IspodPola, Pola, IznadPola } ostatak;
    Redni q = 0;
    if (pomak <= 0) {
        if (-pomak >= 64)
            return niz; // the step is far beyond the binade
        q = static_cast<Redni>(mk) << -pomak;
        ostatak = Ostatak::Nula;
    } else if (pomak > 65) {
        ostatak = Ostatak::IspodPola; // korak < 2^64 * 2^ek <= u/4
    } else {
        const Redni jedinica = Redni{1} << pomak;
        const Redni r = static_cast<Redni>(mk) & (jedinica - 1);
        q = static_cast<Redni>(mk) >> pomak;
        const Redni pola = jedinica >> 1;
        ostatak = r == 0 ? Ostatak::Nula
                  : r < pola ? Ostatak::IspodPola
                  : r == pola ? Ostatak::Pola
                              : Ostatak::IznadPola;
    }
    if (q >= najveciZnacaj)
        return niz; // the step leaves the binade
    const auto q64 = static_cast<std::uint64_t>(q);

    std::uint64_t d = q64;
    if (ostatak == Ostatak::IznadPola || (ostatak == Ostatak::Pola && q64 % 2 != 0))
        d = q64 + 1;
    // From an odd significand a tie first goes the other way; and d == 0 means c + korak == c.
    if ((ostatak == Ostatak::Pola && niz.n0 % 2 != 0) || d == 0)
        return niz;

    niz.d = d;
    // While the significand stays below 2^P the exact sum stayed in the binade (see the top).
    std::uint64_t broj = (najveciZnacaj - niz.n0) / d + 1;
    if (Binada(ckraj) == e) {
        const auto nk = static_cast<std::uint64_t>(std::ldexp(ckraj, -niz.eksponent));
        broj = std::min(broj, (nk - 1 - niz.n0) / d + 1);
    }
    niz.broj = broj;
    return niz;
}

OpsegPogotka OpsegTacnosti(Broj Lu, Broj tacnost)
{
    const auto pogodak = [&](Redni r) { return tacnost >= std::fabs(Lu - IzRednog(r)); };
    // Below Lu the test is false then true; above it true then false; at Lu it holds.
    Redni od = 0, do_ = URedni(Lu);
    while (od < do_) {
        const Redni sredina = od + (do_ - od) / 2;
        if (pogodak(sredina))
            do_ = sredina;
        else
            od = sredina + 1;
    }
    OpsegPogotka opseg;
    opseg.od = IzRednog(od);
    od = URedni(Lu);
    do_ = URedni(najveci);
    while (od < do_) {
        const Redni sredina = od + (do_ - od + 1) / 2;
        if (pogodak(sredina))
            od = sredina;
        else
            do_ = sredina - 1;
    }
    opseg.do_ = IzRednog(od);
    return opseg;
}

Obuhvat ObuhvatDuzine(Broj L, Broj chT, Broj cOd, Broj luzOd, Broj cDo, Broj luzDo,
                      Broj greskaEksp, Broj greskaEkspMali)
{
    Obuhvat neodredjeno{0, std::numeric_limits<Broj>::infinity(), false};
    const Broj h = L * 0.5L;
    const Broj xGore = h / cOd; // the largest x of the range
    const Broj xDole = h / cDo; // the smallest
    if (!(xGore <= najveci) || !(chT >= 0.5L) || !(chT <= najveci))
        return neodredjeno;
    if (xGore <= PragSh)
        return {0, 0, true}; // Sh is 0 for every candidate: the length is exactly 0
    // The smallest x that reaches the exponentials.
    const Broj xMin = xDole > PragSh ? xDole : std::nextafter(PragSh, najveci);
    Broj greskaSh = 0;    // bound of |computed sinh - sinh(x)| over the range
    Broj shNajmanje = 0;  // lower bound of sinh over the range
    if (xGore <= PragMalogEksp) {
        // EkspMali rounds once a value within eta of e^x (resp. e^-x): A = 1 + RN(u), B = 1 - RN(v)
        // on the grids 2^-63 and 2^-64, u - v = x^2 + ... = d. Then A - B misses u + v =
        // 2 sinh(x) by at most (1 + d*2^64) * 2^-64: the two roundings cannot both be at their
        // worst unless d moves them apart. Capped by the plain sum of half ulps, 3 * 2^-65.
        const Broj eta = xGore * xGore * xGore * 0x1p-62L;
        const Broj d = (xGore * xGore * (1 + 0x1p-9L) + 2 * eta) * 0x1p64L;
        greskaSh = ((1 + std::min(d, Broj{0.5L})) * 0x1p-65L + 2 * eta) *
                   (greskaEkspMali / GreskaEkspMali);
        shNajmanje = xMin * (1 + xMin * xMin / 6) * (1 - rezervaRedaSh);
    } else {
        const Broj aGore = Eksp(xGore);
        if (!(aGore <= najveci * (1 - rezervaExp)))
            return neodredjeno; // Eksp may overflow in the range
        // Upper bounds of e^x and e^-x over the range, then E units in their last places.
        const Broj aNajvise = aGore * (1 + rezervaExp);
        const Broj bNajvise = Eksp(-xMin) * (1 + rezervaExp);
        const int eB = bNajvise > 0 ? Binada(bNajvise) : eMin;
        const Broj greskaA = greskaEksp * StepenDvojke(Binada(aNajvise) - (P - 1));
        const Broj greskaB = greskaEksp * StepenDvojke(eB - (P - 1));
        greskaSh = (greskaA + greskaB) / 2;
        shNajmanje = xMin < 1 ? xMin * (1 + xMin * xMin / 6) * (1 - rezervaRedaSh)
                              : (Eksp(xMin) - Eksp(-xMin)) / 2 * (1 - rezervaSh);
    }
    const Broj tetaX = (xGore * (1 + rezervaRedaSh) + 1) * u0 * (1 + rezervaZbira);
    const Broj tetaS = greskaSh / shNajmanje * (1 + rezervaZbira) * (1 + u0) + u0;
    const Broj zbir = tetaX + tetaS + 2 * u0;
    const Broj R = (zbir + zbir * zbir) * (1 + rezervaZbira);
    if (!(R < 0.25L))
        return neodredjeno;

    const Broj alfa = (chT + 2) * rezervaPotkoracenja * Granice::denorm_min();
    Obuhvat o;
    o.gornja = ((luzOd + alfa) * ((1 + R) / (1 - R)) + alfa) * (1 + rezervaGranice);
    if (xDole <= PragSh)
        o.donja = 0;
    else
        o.donja =
            std::max(Broj{0}, ((luzDo - alfa) * ((1 - R) / (1 + R)) - alfa) * (1 - rezervaGranice));
    // For small x the computed length at the ends is a poor stand-in for G there (it carries the
    // noise of the cancellation); G itself, by its series, is good to a few roundings.
    const Broj k = 2 * chT * h;
    if (xGore <= 0x1p-10L && k >= Granice::min() * StepenDvojke(P + 8) && k <= najveci / 4) {
        o.gornja = std::min(o.gornja, (DuzinaRedom(k, h, cOd) * (1 + R) + alfa) * (1 + rezervaGranice));
        if (xDole > PragSh)
            o.donja = std::max(o.donja,
                               (DuzinaRedom(k, h, cDo) * (1 - R) - alfa) * (1 - rezervaGranice));
    }
    // Every intermediate of the computation is at most the length (chT >= 0.5): no overflow.
    o.bezGreske = o.gornja < najveci * (1 - rezervaExp);
    if (!o.bezGreske)
        return neodredjeno;
    return o;
}

bool ShMonotono()
{
    return std::numeric_limits<Broj>::digits == 64;
}

namespace {

using Vrsta = RezultatSkeniranja::Vrsta;

// One candidate computed as the literal scan computes it.
struct Kandidat {
    bool greska = false;
    bool dodeljeno = false; // the length was assigned before the fault (or there was none)
    Broj sh = 0;
    Broj luz = 0;
};

// Where the search of a run stopped: at candidate j with Nadjeno, Greska, Prekinuto or
// Obustavljeno.
struct Kraj {
    Vrsta vrsta;
    std::uint64_t j;
    Kandidat kandidat;
};

class Skener {
public:
    Skener(const PodaciSkeniranja& p, std::stop_token prekid, std::uint64_t budzet)
        : p_(p), prekid_(std::move(prekid)), budzet_(budzet)
    {
    }

    // The result, or nothing when the literal scan has to be run instead.
    std::optional<RezultatSkeniranja> Izvrsi();

private:
    static constexpr std::uint64_t malo = 64;          // ranges this small: one by one
    static constexpr std::uint64_t provera = 1024 - 1; // stop request: every 1024 evaluations

    Kandidat Izracunaj(Broj c, bool bezGreske = false, bool prvi = false);
    bool Pogodak(Broj luz) const { return p_.tacnost >= std::fabs(p_.Lu - luz); }
    std::optional<Kraj> KrajKod(std::uint64_t j, const Kandidat& k) const;
    std::optional<Kraj> Trazi(const NizKandidata& niz, std::uint64_t j0, std::uint64_t j1,
                              const Kandidat* desno, bool bezGreske);
    std::optional<Kraj> TraziRastuce(const NizKandidata& niz, std::uint64_t j0, std::uint64_t j1,
                                     const Kandidat& desno);

    const PodaciSkeniranja& p_;
    std::stop_token prekid_;
    std::uint64_t budzet_;
    Broj chT_ = 0;
    OpsegPogotka opseg_;
    std::uint64_t izracunato_ = 0; // candidates evaluated so far
    bool prekinuto_ = false;
};

// `bezGreske`: c lies in a range where no fault is possible; the same operations then give the
// same bits without clearing and reading the status flags, which costs more than the rest.
Kandidat Skener::Izracunaj(Broj c, bool bezGreske, bool prvi)
{
    Kandidat k;
    if ((++izracunato_ & provera) == 0 && prekid_.stop_requested())
        prekinuto_ = true;
    if (bezGreske) {
        k.sh = ShKandidata(p_.L, c);
        k.luz = DuzinaIzSh(chT_, k.sh, c);
        k.dodeljeno = true;
        return k;
    }
    try {
        const ZastitaAritmetike zastita;
        if (prvi)
            chT_ = Ch(p_.t);
        k.sh = ShKandidata(p_.L, c);
        k.luz = DuzinaIzSh(chT_, k.sh, c);
        k.dodeljeno = true;
        Barijera(k);
        zastita.Proveri();
    } catch (const EAritmetickaGreska&) {
        k.greska = true;
    }
    return k;
}

// The end of the scan at candidate j, if k (or a stop) ends it there.
std::optional<Kraj> Skener::KrajKod(std::uint64_t j, const Kandidat& k) const
{
    if (k.greska)
        return Kraj{Vrsta::Greska, j, k};
    if (Pogodak(k.luz))
        return Kraj{Vrsta::Nadjeno, j, k};
    if (prekinuto_)
        return Kraj{Vrsta::Prekinuto, j, k};
    if (izracunato_ > budzet_)
        return Kraj{Vrsta::Obustavljeno, j, k};
    return std::nullopt;
}

// Candidates j0..j1 whose computed lengths do not fall (the same sinh throughout, no fault
// possible), desno being candidate j1: only the first with a length of at least opseg_.od can
// match, and it is found by bisection.
std::optional<Kraj> Skener::TraziRastuce(const NizKandidata& niz, std::uint64_t j0,
                                         std::uint64_t j1, const Kandidat& desno)
{
    if (desno.luz < opseg_.od)
        return std::nullopt;
    std::uint64_t od = j0, do_ = j1;
    Kandidat k = desno;
    while (od < do_) {
        const std::uint64_t sredina = od + (do_ - od) / 2;
        const Kandidat ks = Izracunaj(niz.Clan(sredina), true);
        if (prekinuto_ || izracunato_ > budzet_) // a match here need not be the first one
            return Kraj{prekinuto_ ? Vrsta::Prekinuto : Vrsta::Obustavljeno, sredina, ks};
        if (ks.luz >= opseg_.od) {
            do_ = sredina;
            k = ks;
        } else {
            od = sredina + 1;
        }
    }
    if (k.luz <= opseg_.do_)
        return Kraj{Vrsta::Nadjeno, od, k};
    return std::nullopt;
}

// Searches candidates j0..j1 of the run in order; all before j0 are known not to end the scan.
// `desno`, when given, is candidate j1 already computed; `bezGreske`: no fault is possible in
// j0..j1.
std::optional<Kraj> Skener::Trazi(const NizKandidata& niz, std::uint64_t j0, std::uint64_t j1,
                                  const Kandidat* desno, bool bezGreske)
{
    if (j1 - j0 < malo) {
        for (std::uint64_t j = j0;; ++j) {
            const Kandidat k =
                j == j1 && desno != nullptr ? *desno : Izracunaj(niz.Clan(j), bezGreske);
            if (auto kraj = KrajKod(j, k))
                return kraj;
            if (j == j1)
                return std::nullopt;
        }
    }
    const Broj c0 = niz.Clan(j0);
    const Broj c1 = niz.Clan(j1);
    const Kandidat k0 = Izracunaj(c0, bezGreske);
    if (auto kraj = KrajKod(j0, k0))
        return kraj;
    const Kandidat k1 = desno != nullptr ? *desno : Izracunaj(c1, bezGreske);
    if (!k1.greska) {
        const Obuhvat ob = ObuhvatDuzine(p_.L, chT_, c0, k0.luz, c1, k1.luz);
        if (ob.bezGreske && (ob.gornja < opseg_.od || ob.donja > opseg_.do_))
            return std::nullopt;
        bezGreske = bezGreske || ob.bezGreske;
        if (bezGreske && ShMonotono()) {
            if (DuzinaIzSh(chT_, k0.sh, c1) < opseg_.od || DuzinaIzSh(chT_, k1.sh, c0) > opseg_.do_)
                return std::nullopt;
            if (k0.sh == k1.sh)
                return TraziRastuce(niz, j0 + 1, j1, k1);
        }
    }
    const std::uint64_t sredina = j0 + (j1 - j0) / 2;
    if (auto kraj = Trazi(niz, j0 + 1, sredina, nullptr, bezGreske))
        return kraj;
    return Trazi(niz, sredina + 1, j1, &k1, bezGreske);
}

std::optional<RezultatSkeniranja> Skener::Izvrsi()
{
    RezultatSkeniranja r;
    Broj c = p_.cpoc + p_.korak;
    if (std::isinf(c)) {
        r = {Vrsta::Greska, c, 0, 1};
        return r;
    }
    if (!(c < p_.ckraj))
        return r;

    // The first candidate, which also computes cosh(t).
    const Kandidat prva = Izracunaj(c, false, true);
    r.c = c;
    r.prolaz = 1;
    r.luzetarac = prva.luz;
    if (prva.greska) {
        r.vrsta = Vrsta::Greska;
        return r;
    }
    if (Pogodak(prva.luz)) {
        r.vrsta = Vrsta::Nadjeno;
        return r;
    }
    if (!(chT_ >= 0.5L))
        return std::nullopt;
    opseg_ = OpsegTacnosti(p_.Lu, p_.tacnost);

    std::uint64_t prolaz = 1; // of c
    bool izracunat = true;    // c is known not to end the scan
    for (;;) {
        if (prekid_.stop_requested()) {
            r = {Vrsta::Prekinuto, c, 0, prolaz};
            return r;
        }
        const NizKandidata niz = NizOd(c, p_.korak, p_.ckraj);
        const std::uint64_t od = izracunat ? 1 : 0;
        if (od < niz.broj) {
            if (const auto kraj = Trazi(niz, od, niz.broj - 1, nullptr, false)) {
                r.vrsta = kraj->vrsta;
                r.c = niz.Clan(kraj->j);
                r.prolaz = prolaz + kraj->j;
                r.luzetarac = kraj->kandidat.luz;
                // Only x = L/2/c overflowing leaves the length unassigned, and that happens at
                // the first candidate if at all (x falls as c grows).
                if (kraj->vrsta == Vrsta::Greska && !kraj->kandidat.dodeljeno)
                    return std::nullopt;
                return r;
            }
        }
        const Broj poslednji = niz.Clan(niz.broj - 1);
        const std::uint64_t prolazPoslednjeg = prolaz + (niz.broj - 1);
        const Broj sledeci = poslednji + p_.korak;
        if (std::isinf(sledeci)) { // c + korak overflows: a fault at the next candidate
            r = {Vrsta::Greska, sledeci, 0, prolazPoslednjeg + 1};
            return r;
        }
        if (sledeci == poslednji || !(sledeci < p_.ckraj)) {
            r.vrsta = sledeci == poslednji ? Vrsta::Zastoj : Vrsta::NijeNadjeno;
            r.c = poslednji;
            r.prolaz = prolazPoslednjeg;
            r.luzetarac = Izracunaj(poslednji).luz;
            return r;
        }
        c = sledeci;
        prolaz = prolazPoslednjeg + 1;
        izracunat = false;
    }
}

// The inputs the fast scan handles: those the calculation can pass (and a little more).
bool PodaciPodrzani(const PodaciSkeniranja& p)
{
    const auto konacan = [](Broj x) { return std::isfinite(x); };
    return konacan(p.L) && p.L > 0 && konacan(p.Lu) && p.Lu > 0 && !std::isnan(p.t) &&
           konacan(p.korak) && p.korak > 0 && konacan(p.cpoc) && p.cpoc >= 0 &&
           !std::isnan(p.ckraj) && konacan(p.tacnost) && p.tacnost > 0;
}

} // namespace
} // namespace brzo

RezultatSkeniranja Skeniraj(const PodaciSkeniranja& podaci, std::stop_token prekid,
                            std::uint64_t budzet)
{
    const RezimRacunanja rezim;
    if (brzo::PodaciPodrzani(podaci) && brzo::OkruzenjePodrzano()) {
        brzo::Skener skener(podaci, prekid, budzet);
        if (const auto r = skener.Izvrsi())
            return *r;
    }
    return SkenirajDoslovno(podaci, prekid);
}

} // namespace lancanica
