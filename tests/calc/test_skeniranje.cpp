// SPDX-License-Identifier: GPL-3.0-or-later
// The fast scan for c against the literal one, and the pieces it is built from.
//
// The differential test draws its inputs from a fixed seed. LANCANICA_SEME=<number> changes the
// seed; LANCANICA_DIFERENCIJALNO=<n> runs n times as many inputs with scans up to n times longer.

#include "Aritmetika.hpp"
#include "BrzoSkeniranje.hpp"
#include "ProracunTrazenjaC.hpp"
#include "UnitIzuzetak.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>

using namespace lancanica;

namespace {

using Vrsta = RezultatSkeniranja::Vrsta;
constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;
constexpr Broj najveci = std::numeric_limits<Broj>::max();
constexpr Broj beskonacno = std::numeric_limits<Broj>::infinity();

std::string Heks(Broj x)
{
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%La", x);
    return tekst;
}

std::string Opis(const PodaciSkeniranja& p)
{
    return "L=" + Heks(p.L) + " Lu=" + Heks(p.Lu) + " t=" + Heks(p.t) + " korak=" + Heks(p.korak) +
           " cpoc=" + Heks(p.cpoc) + " ckraj=" + Heks(p.ckraj) + " tacnost=" + Heks(p.tacnost);
}

std::string Opis(const RezultatSkeniranja& r)
{
    return "{vrsta " + std::to_string(static_cast<int>(r.vrsta)) + ", prolaz " +
           std::to_string(r.prolaz) + ", c " + Heks(r.c) + ", luzetarac " + Heks(r.luzetarac) + "}";
}

// The same bits: the 80-bit format leaves padding in a long double, so compare the value bits.
bool IstiBitovi(Broj a, Broj b)
{
    constexpr std::size_t bajtova = osamdesetBita ? 10 : sizeof(Broj);
    return std::memcmp(&a, &b, bajtova) == 0;
}

bool Isti(const RezultatSkeniranja& a, const RezultatSkeniranja& b)
{
    return a.vrsta == b.vrsta && a.prolaz == b.prolaz && IstiBitovi(a.c, b.c) &&
           IstiBitovi(a.luzetarac, b.luzetarac);
}

// The rope length of one candidate as the scan computes it; NaN when the computation faults.
Broj Duzina(Broj L, Broj chT, Broj c)
{
    try {
        const ZastitaAritmetike zastita;
        const Broj m = Sh((L * 0.5L) / c) * c;
        Broj luz = chT * m * 2;
        Barijera(luz);
        zastita.Proveri();
        return luz;
    } catch (const EAritmetickaGreska&) {
        return std::numeric_limits<Broj>::quiet_NaN();
    }
}

Broj Razmak(Broj x) // the spacing of the long doubles at x
{
    constexpr int eMin = std::numeric_limits<Broj>::min_exponent - 1;
    constexpr int P = std::numeric_limits<Broj>::digits;
    return std::ldexp(Broj{1}, std::max(std::ilogb(x), eMin) - (P - 1));
}

// ------------------------------------------------------------------------------------------------
// Candidates

// Walks the sequence c, fl(c + korak), ... by runs and literally side by side for `koraka`
// candidates, then checks the last `koraka` members of every long run against the literal
// addition too. Returns the first disagreement, or an empty string.
std::string ProveriNizove(Broj c, Broj korak, Broj ckraj, int koraka)
{
    Broj doslovno = c;
    int korakaDoslovno = 0;
    for (int nizova = 0; nizova < 200; ++nizova) {
        const brzo::NizKandidata niz = brzo::NizOd(c, korak, ckraj);
        if (niz.broj == 0 || !IstiBitovi(niz.Clan(0), c))
            return "the run does not start at its candidate " + Heks(c);
        // The start of the run, continuing the literal walk.
        for (std::uint64_t j = 0; j < niz.broj && korakaDoslovno < koraka; ++j, ++korakaDoslovno) {
            if (!IstiBitovi(niz.Clan(j), doslovno) || !(doslovno < ckraj))
                return "member " + std::to_string(j) + " of the run at " + Heks(c) + " is " +
                       Heks(niz.Clan(j)) + ", the literal candidate " + Heks(doslovno);
            doslovno = doslovno + korak;
        }
        // Its end, from the member `koraka` before the last.
        const std::uint64_t odKraja = niz.broj > static_cast<std::uint64_t>(koraka)
                                          ? niz.broj - static_cast<std::uint64_t>(koraka)
                                          : 1;
        for (std::uint64_t j = odKraja; j < niz.broj; ++j)
            if (!IstiBitovi(niz.Clan(j), niz.Clan(j - 1) + korak) || !(niz.Clan(j) < ckraj))
                return "member " + std::to_string(j) + " of the run at " + Heks(c) +
                       " does not follow from the one before";
        const Broj poslednji = niz.Clan(niz.broj - 1);
        const Broj sledeci = poslednji + korak;
        if (sledeci == poslednji || !(sledeci < ckraj))
            return korakaDoslovno >= koraka || doslovno == sledeci || !(doslovno < ckraj)
                       ? ""
                       : "the runs end before the literal sequence does";
        if (korakaDoslovno < koraka && !IstiBitovi(doslovno, sledeci))
            return "after the run at " + Heks(c) + " comes " + Heks(sledeci) + ", literally " +
                   Heks(doslovno);
        c = sledeci;
    }
    return "";
}

TEST(Skeniranje, NizoviKandidataSuZbirPoZbir)
{
    if (!brzo::OkruzenjePodrzano())
        GTEST_SKIP() << "the fast scan does not run here";
    const Broj u1 = 0x1p-63L;                  // spacing in [1, 2)
    const Broj dm = std::numeric_limits<Broj>::denorm_min();
    const Broj minNorm = std::numeric_limits<Broj>::min();
    const struct {
        const char* opis;
        Broj c, korak, ckraj;
    } slucajevi[] = {
        {"ordinary decimal step", 1 + 1e-9L, 1e-9L, 2},
        {"step of the initial texts", 0.01L, 0.01L, 2},
        {"power of two", 0.75L, 0x1p-20L, 3},
        {"power of two equal to the spacing", 1.5L, u1, 2.5L},
        {"tie, q = 0, even significand", 1 + 2 * u1, u1 / 2, 2},
        {"tie, q = 0, odd significand", 1 + u1, u1 / 2, 2},
        {"tie, q = 1, even significand", 2 - 1000 * u1, 1.5L * u1, 3},
        {"tie, q = 1, odd significand", 2 - 1001 * u1, 1.5L * u1, 3},
        {"tie, q = 2, odd significand", 2 - 999 * u1, 2.5L * u1, 3},
        {"tie, large odd q", 2 - 0x1p-40L - u1, (0x1p22L + 0.5L) * u1, 5},
        {"tie in the next binade only", 2 - 100 * u1, 3 * u1, 5},
        {"just above half a spacing", 1 + u1, u1 * (0.5L + 0x1p-30L), 8},
        {"just below half a spacing", 1 + u1, u1 * (0.5L - 0x1p-30L), 8},
        {"step crossing several binades", 0x1p-10L, 0x1p-10L * 1.2345L, 1},
        {"step much larger than c", 1e-30L, 3.7L, 1e6L},
        {"end inside the run", 1 + 1e-9L, 1e-9L, 1 + 2e-6L},
        {"end at the binade", 1.9L, 1e-12L, 2},
        {"subnormal", 5 * dm, 3 * dm, minNorm * 3},
        {"subnormal tie", 7 * dm, dm * 2.5L, minNorm * 3},
        {"from the subnormals into the normals", minNorm - 50 * dm, 3 * dm, minNorm * 4},
        {"huge", 1e4930L, 1e4918L, beskonacno},
        {"huge, overflowing to infinity", najveci - 100 * Razmak(najveci), 3 * Razmak(najveci),
         beskonacno},
        {"no movement at all", 1, u1 / 4, 2},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(ProveriNizove(s.c, s.korak, s.ckraj, 3000), "") << s.opis;

    // Random steps around the spacing, where the rounding decides everything.
    std::mt19937_64 g(7);
    for (int i = 0; i < 2000; ++i) {
        const int e = static_cast<int>(g() % 80) - 40;
        const Broj c = std::ldexp(Broj{1} + static_cast<Broj>(g() >> 1) * 0x1p-64L, e);
        const Broj u = Razmak(c);
        const Broj korak = u * static_cast<Broj>(g() % 64 + 1) / 4 *
                           (g() % 3 == 0 ? 1 + static_cast<Broj>(g() % 1000) * 0x1p-30L : 1);
        EXPECT_EQ(ProveriNizove(c, korak, c * 16, 500), "") << Heks(c) << " " << Heks(korak);
    }
}

TEST(Skeniranje, DugNizSeBrojiBezHodanja)
{
    if (!brzo::OkruzenjePodrzano() || !osamdesetBita)
        GTEST_SKIP() << "the counts are those of the 80-bit format";
    // From 1 by its spacing 2^-63: 2^63 - 1 candidates in [1, 2), then 2, where the step is half
    // the spacing, a tie to the even significand: the scan can never end. The lengths there are
    // far from 1000, so nothing matches on the way.
    const PodaciSkeniranja p{4, 1000, 0, 0x1p-63L, 1, 3, 1};
    const RezultatSkeniranja r = Skeniraj(p);
    EXPECT_EQ(r.vrsta, Vrsta::Zastoj);
    EXPECT_EQ(r.prolaz, std::uint64_t{1} << 63);
    EXPECT_EQ(r.c, 2);
    EXPECT_TRUE(IstiBitovi(r.luzetarac, Duzina(4, 1, 2)));
}

// ------------------------------------------------------------------------------------------------
// The pass test

TEST(Skeniranje, OpsegTacnostiJeTacanDoPoslednjegBita)
{
    const Broj dm = std::numeric_limits<Broj>::denorm_min();
    const struct {
        Broj Lu, tacnost;
    } slucajevi[] = {
        {5.657L, 0.02L},  {5.657L, 0.001L},       {4, 1e-19L},       {4, 1e-30L},
        {4, dm},          {1e-4940L, 1e-4945L},   {1e-4940L, 1e300L}, {1e4930L, 1e4920L},
        {1e4930L, 1e-3L}, {najveci, najveci / 2}, {3, 3},            {3, 7},
        {1, 0x1p-64L},    {1, 0x1p-65L},          {2, 0x1p-64L},     {2, 0x1p-63L},
    };
    for (const auto& s : slucajevi) {
        const brzo::OpsegPogotka o = brzo::OpsegTacnosti(s.Lu, s.tacnost);
        const auto pogodak = [&](Broj x) { return s.tacnost >= std::fabs(s.Lu - x); };
        EXPECT_TRUE(pogodak(o.od) && pogodak(o.do_)) << Heks(s.Lu) << " " << Heks(s.tacnost);
        EXPECT_TRUE(o.od == 0 || !pogodak(std::nextafter(o.od, Broj{0})))
            << Heks(s.Lu) << " " << Heks(s.tacnost);
        EXPECT_TRUE(o.do_ == najveci || !pogodak(std::nextafter(o.do_, beskonacno)))
            << Heks(s.Lu) << " " << Heks(s.tacnost);
    }
}

// ------------------------------------------------------------------------------------------------
// The bounds of the computed rope length

struct Opseg {
    Broj L, t, c0, c1;
};

// Checks the enclosure over [c0, c1] at `tacaka` points; returns the number of points outside,
// and counts the ranges that were bounded at all.
int IzvanObuhvata(const Opseg& o, int tacaka, Broj greskaEksp, int& ograniceno,
                  Broj greskaEkspMali = brzo::GreskaEkspMali)
{
    const Broj chT = Ch(o.t);
    const Broj x0 = Duzina(o.L, chT, o.c0), x1 = Duzina(o.L, chT, o.c1);
    if (std::isnan(x0) || std::isnan(x1))
        return 0;
    const brzo::Obuhvat ob = brzo::ObuhvatDuzine(o.L, chT, o.c0, x0, o.c1, x1, greskaEksp, greskaEkspMali);
    if (!ob.bezGreske)
        return 0;
    ++ograniceno;
    int izvan = 0;
    const Broj korak = (o.c1 - o.c0) / tacaka;
    for (int i = 0; i <= tacaka; ++i) {
        const Broj c = std::min(o.c1, o.c0 + korak * i); // with subnormal c the steps round
        const Broj x = Duzina(o.L, chT, c);
        if (std::isnan(x) || x < ob.donja || x > ob.gornja)
            ++izvan;
    }
    return izvan;
}

TEST(Skeniranje, ObuhvatDuzineSadrziSvakoIzracunatoC)
{
    std::mt19937_64 g(11);
    std::uniform_real_distribution<double> U(0, 1);
    // Log-uniform in [od, do_]; the factor keeps expl away from subnormal results, which some
    // maths libraries (MinGW-w64's) flush to zero.
    const auto logU = [&](Broj od, Broj do_) {
        return od * std::exp((std::log(do_) - std::log(od)) * static_cast<Broj>(U(g)));
    };
    // Ranges from a few spacings of c wide to a factor of two, in each regime of x = L/2/c.
    const struct {
        const char* ime;
        Broj xOd, xDo; // x at the start of the range
        Broj Lod, Ldo;
    } porodice[] = {
        {"tiny x, noisy sinh", 1e-16L, 1e-6L, 1, 100},
        {"small x", 1e-6L, 1e-2L, 0.5L, 500},
        {"moderate x", 1e-2L, 20, 0.5L, 500},
        {"large x", 20, 11356, 1e-3L, 1e4},
        {"huge L", 1e-3L, 30, 1e4900L, 1e4930L},
        {"subnormal L", 1e-3L, 30, 1e-4945L, 1e-4935L},
    };
    for (const auto& f : porodice) {
        int ograniceno = 0, izvan = 0, ogranicenoStrogo = 0, izvanStrogo = 0;
        for (int i = 0; i < 300; ++i) {
            const Broj L = logU(f.Lod, f.Ldo);
            const Broj x = logU(f.xOd, f.xDo);
            const Broj c0 = L * 0.5L / x;
            const Broj sirina = i % 3 == 0 ? c0 * logU(1e-3L, 1) : Razmak(c0) * logU(4, 1e6L);
            const Opseg o{L, i % 4 == 0 ? 0 : static_cast<Broj>(U(g)) * 3, c0, c0 + sirina};
            izvan += IzvanObuhvata(o, 400, brzo::GreskaEksp, ograniceno);
            // The same with Eksp assumed 256 times more accurate than it is, and the allowance for
            // EkspMali halved: the noise of the computed sinh must then escape, or this test could
            // not see a bound that is too tight.
            izvanStrogo += IzvanObuhvata(o, 400, brzo::GreskaEksp / 256, ogranicenoStrogo,
                                         brzo::GreskaEkspMali / 2);
        }
        EXPECT_EQ(izvan, 0) << f.ime;
        EXPECT_GT(ograniceno, 0) << f.ime;
        if (f.xDo <= 1e-6L) {
            EXPECT_GT(izvanStrogo, 0) << f.ime;
        }
    }
}

// ------------------------------------------------------------------------------------------------
// Fast against literal

TEST(Skeniranje, PocetniPodaciNalazeCNa136Prolazu)
{
    const PodaciSkeniranja p{4.0L, 5.657L, ArTh(0.866L / 5.657L), 0.01L, 0, 2, 0.02L};
    const RezultatSkeniranja brzo = Skeniraj(p), doslovno = SkenirajDoslovno(p);
    EXPECT_EQ(brzo.vrsta, Vrsta::Nadjeno);
    EXPECT_EQ(brzo.prolaz, 136u);
    EXPECT_TRUE(Isti(brzo, doslovno)) << Opis(brzo) << " " << Opis(doslovno);
}

TEST(Skeniranje, StotineMilionaProlazaBezHodanja)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the figures are those of the 80-bit format";
    // The window's texts 17.678 4.0 5.657 0.866 1.0 2.0 1e-9 0.02. The expected result was
    // computed once by SkenirajDoslovno, in about two minutes.
    const Broj Lu = ProcitajBroj("5.657", '.');
    const PodaciSkeniranja p{4, Lu, ArTh(ProcitajBroj("0.866", '.') / Lu),
                             ProcitajBroj("0.000000001", '.'), 1, 2, ProcitajBroj("0.02", '.')};
    const RezultatSkeniranja r = Skeniraj(p);
    EXPECT_EQ(r.vrsta, Vrsta::Nadjeno);
    EXPECT_EQ(r.prolaz, 358412642u);
    EXPECT_TRUE(IstiBitovi(r.c, 0xa.de07727f18f90eap-3L)) << Heks(r.c);
    EXPECT_TRUE(IstiBitovi(r.luzetarac, 0xb.5a9fbe6d60b1e73p-1L)) << Heks(r.luzetarac);
}

struct Podesavanja {
    std::uint64_t seme = 20240611;
    int krugova = 400;             // rounds over all families
    std::uint64_t prolaza = 3000;  // most candidates a scan may have
};

Podesavanja IzOkruzenja()
{
    Podesavanja p;
    if (const char* s = std::getenv("LANCANICA_SEME"))
        p.seme = std::strtoull(s, nullptr, 10);
    if (const char* s = std::getenv("LANCANICA_DIFERENCIJALNO")) {
        const long n = std::max(1L, std::strtol(s, nullptr, 10));
        p.krugova *= static_cast<int>(n);
        p.prolaza *= static_cast<std::uint64_t>(n);
    }
    return p;
}

// Moves ckraj down so that the scan has at most `najvise` candidates.
void OgraniciProlaze(PodaciSkeniranja& p, std::uint64_t najvise)
{
    Broj c = p.cpoc + p.korak;
    for (std::uint64_t n = 0; c < p.ckraj; ++n) {
        if (n == najvise) {
            p.ckraj = c;
            return;
        }
        const Broj sledeci = c + p.korak;
        if (sledeci == c)
            return;
        c = sledeci;
    }
}

class Generator {
public:
    Generator(std::uint64_t seme, std::uint64_t prolaza)
        : g_(seme), prolaza_(static_cast<Broj>(prolaza))
    {
    }

    Broj U(Broj od, Broj do_) { return od + (do_ - od) * static_cast<Broj>(g_() >> 11) * 0x1p-53L; }
    Broj LogU(Broj od, Broj do_) { return std::exp(U(std::log(od), std::log(do_))); }
    bool Novcic(double p) { return std::bernoulli_distribution(p)(g_); }
    template <class T, std::size_t n>
    T Jedan(const T (&izbor)[n]) { return izbor[g_() % n]; }

    // t of a height between 0 and 0.95 of the rope length, often 0.
    Broj T() { return Novcic(0.3) ? 0 : ArTh(U(0, 0.95L)); }

    // A scan of about `prolaza` candidates around cz, where the length is matched within a
    // tolerance relative to it.
    PodaciSkeniranja Oko(Broj L, Broj t, Broj cz, Broj korak)
    {
        PodaciSkeniranja p{};
        p.L = L;
        p.t = t;
        p.korak = korak;
        p.cpoc = std::max(Broj{0}, cz - korak * U(0, prolaza_ * 0.6L));
        p.ckraj = p.cpoc + korak * U(1, prolaza_ * 0.5L);
        const Broj x = Duzina(L, Ch(t), cz);
        const Broj odstupanje = U(-1, 1) * Jedan({0.0L, 1e-15L, 1e-9L, 1e-4L});
        p.Lu = std::isnan(x) || x == 0 ? L : x * (1 + odstupanje);
        p.tacnost = p.Lu * LogU(1e-17L, 1e-2L);
        return p;
    }

    PodaciSkeniranja Stvarni()
    {
        const Broj L = LogU(0.5L, 500);
        const Broj cz = L * LogU(0.05L, 50);
        return Oko(L, T(), cz, cz * LogU(1e-9L, 1e-2L));
    }

    PodaciSkeniranja StepenDvojke()
    {
        const Broj L = LogU(0.5L, 500);
        const Broj cz = L * LogU(0.05L, 50);
        const Broj korak = std::ldexp(Broj{1}, std::ilogb(cz * LogU(1e-12L, 1e-2L)));
        PodaciSkeniranja p = Oko(L, T(), cz, korak);
        if (Novcic(0.5))
            p.cpoc = std::floor(p.cpoc / korak / 64) * korak * 64; // on the grid of the step
        return p;
    }

    // Steps that are odd multiples of half the spacing, starting near the top of a binade.
    PodaciSkeniranja Nereseno()
    {
        const int e = static_cast<int>(g_() % 20) - 5;
        const Broj u = std::ldexp(Broj{1}, e - 63);
        const Broj m = Jedan({0.0L, 1.0L, 2.0L, 3.0L, 1000.0L, 12345.0L});
        const Broj korak = (2 * m + 1) * u / 2;
        PodaciSkeniranja p{};
        p.cpoc = std::ldexp(Broj{1}, e + 1) - korak * std::floor(U(0, prolaza_ * 0.4L)) -
                 u * static_cast<Broj>(g_() % 3);
        p.korak = korak;
        p.ckraj = p.cpoc + korak * prolaza_ * 0.5L + std::ldexp(Broj{1}, e);
        p.L = p.cpoc * LogU(0.5L, 4);
        p.t = T();
        const Broj x = Duzina(p.L, Ch(p.t), p.cpoc + korak * U(0, prolaza_ * 0.4L));
        p.Lu = x * (1 + U(-1, 1) * Jedan({0.0L, 1e-18L, 1e-12L}));
        p.tacnost = p.Lu * LogU(1e-19L, 1e-8L);
        return p;
    }

    PodaciSkeniranja CpocIznadCkraj()
    {
        PodaciSkeniranja p = Stvarni();
        p.cpoc = p.ckraj + p.korak * U(0, 1);
        return p;
    }

    PodaciSkeniranja HJednakoLu()
    {
        PodaciSkeniranja p = Stvarni();
        p.t = ArTh(Broj{1});
        if (Novcic(0.2))
            p.cpoc = p.ckraj + p.korak * U(0, 1);
        return p;
    }

    PodaciSkeniranja MalaTacnost()
    {
        PodaciSkeniranja p = Novcic(0.5) ? Stvarni() : Sum();
        p.tacnost = Jedan({std::numeric_limits<Broj>::denorm_min(), p.Lu * 0x1p-64L,
                           p.Lu * 0x1p-63L, p.Lu * 0x1p-62L, p.Lu * 1e-19L, 1e-300L});
        return p;
    }

    PodaciSkeniranja VelikoC()
    {
        switch (g_() % 3) {
        case 0: { // huge span and c, every x
            const Broj L = LogU(1e10L, 1e4930L);
            const Broj cz = L * 0.5L / LogU(1e-3L, 11356);
            return Oko(L, T(), cz, cz * LogU(1e-18L, 1e-3L));
        }
        case 1: { // near the overflow of sinh
            const Broj L = LogU(1, 1e6L);
            const Broj cz = L * 0.5L / U(11350, 11357);
            return Oko(L, T(), cz, cz * LogU(1e-19L, 1e-5L));
        }
        default: { // c so large that Sh gives 0
            const Broj L = LogU(0.5L, 500);
            const Broj cz = L * LogU(1e14L, 1e4000L);
            PodaciSkeniranja p = Oko(L, 0, cz, cz * LogU(1e-19L, 1e-3L));
            p.Lu = L;
            p.tacnost = L * Jedan({1e-3L, 0.9L, 1.0L, 2.0L});
            return p;
        }
        }
    }

    PodaciSkeniranja LuJednakoL()
    {
        const Broj L = LogU(0.5L, 500);
        const Broj cz = L * LogU(1, 1e9L);
        PodaciSkeniranja p = Oko(L, 0, cz, cz * LogU(1e-19L, 1e-3L));
        p.Lu = L;
        p.tacnost = L * LogU(1e-19L, 1e-5L);
        return p;
    }

    PodaciSkeniranja Zastoj()
    {
        PodaciSkeniranja p{};
        p.cpoc = LogU(1e-5L, 1e5L);
        if (Novcic(0.5))
            p.cpoc = std::ldexp(Broj{1}, std::ilogb(p.cpoc) + 1) - Razmak(p.cpoc) * U(1, 200);
        p.korak = Razmak(p.cpoc) *
                  Jedan({0.25L, 0.5L, 0.5L + 0x1p-20L, 0.75L, 1.0L, 1.5L, 2.5L, 1e-3L, 0.9999L});
        p.ckraj = p.cpoc * 4;
        p.L = p.cpoc * LogU(0.1L, 10);
        p.t = T();
        p.Lu = Duzina(p.L, Ch(p.t), p.cpoc) * Jedan({1.0L, 1.0001L, 1.1L, 10.0L});
        p.tacnost = p.Lu * LogU(1e-19L, 1e-10L);
        return p;
    }

    PodaciSkeniranja Greska()
    {
        PodaciSkeniranja p{};
        p.t = T();
        switch (g_() % 4) {
        case 0: // cpoc = 0 and a very small step: sinh overflows at once
            p.L = LogU(1, 1e4L);
            p.korak = LogU(1e-4000L, 1e-4L);
            p.cpoc = 0;
            p.ckraj = p.korak * prolaza_ / 2;
            break;
        case 1: // L/2/c itself overflows
            p.L = LogU(1e10L, 1e4930L);
            p.korak = LogU(1e-4950L, 1e-4935L);
            p.cpoc = Novcic(0.5) ? 0 : p.korak * U(0, 10);
            p.ckraj = p.korak * prolaza_ / 2;
            break;
        case 2: // across the overflow of the length
            p.L = LogU(1e4000L, 1e4930L);
            p.cpoc = p.L * 0.5L / U(5, 11357);
            p.korak = p.cpoc * LogU(1e-19L, 1e-3L);
            p.ckraj = p.cpoc + p.korak * prolaza_ / 2;
            break;
        default: { // the length at the overflow within the noise of sinh: faults come and go
            p.t = ArTh(U(0.99999L, 0.9999999L));
            const Broj chT = Ch(p.t);
            const Broj x = 2 / chT * LogU(1, 30);
            const Broj h = najveci / (2 * chT) * (1 - U(-0.3L, 0.7L) * 3 * 0x1p-64L / x) /
                           (std::sinh(x) / x);
            p.L = 2 * h;
            p.cpoc = h / x;
            p.korak = Razmak(p.cpoc) * std::floor(U(1, 5));
            p.ckraj = p.cpoc + p.korak * prolaza_ / 2;
            p.Lu = najveci * (1 - U(0, 1e-16L));
            p.tacnost = p.Lu * LogU(1e-19L, 1e-16L);
            return p;
        }
        }
        p.Lu = Novcic(0.5) ? najveci * U(0.1L, 1) : p.L * U(1, 100);
        p.tacnost = p.Lu * LogU(1e-19L, 1e-2L);
        return p;
    }

    PodaciSkeniranja Subnormalno()
    {
        const Broj dm = std::numeric_limits<Broj>::denorm_min();
        PodaciSkeniranja p{};
        p.korak = Novcic(0.5) ? dm * std::floor(U(1, 1e6L)) : LogU(dm, 1e-4920L);
        p.cpoc = Novcic(0.3) ? 0 : p.korak * U(0, prolaza_ / 2);
        p.ckraj = p.cpoc + p.korak * prolaza_ * U(0.1L, 0.5L);
        p.L = Novcic(0.7) ? LogU(1e-4950L, 1e-4900L) : LogU(1e-3L, 10);
        p.t = T();
        const Broj x = Duzina(p.L, Ch(p.t), p.cpoc + p.korak * U(1, prolaza_ / 4));
        p.Lu = std::isnan(x) || x == 0 ? p.L : x;
        p.tacnost = Novcic(0.5) ? dm * std::floor(U(1, 1000)) : p.Lu * LogU(1e-19L, 1e-2L);
        return p;
    }

    // Near-taut at large c: the computed sinh of a tiny argument is noisy.
    PodaciSkeniranja Sum()
    {
        const Broj L = LogU(1, 100);
        const Broj cz = L * LogU(1e2L, 1e7L);
        PodaciSkeniranja p = Oko(L, Novcic(0.5) ? 0 : U(0, 1), cz, cz * LogU(1e-19L, 1e-12L));
        p.Lu = Duzina(L, Ch(p.t), cz) * (1 + U(-1, 1) * 1e-18L);
        p.tacnost = p.Lu * LogU(1e-19L, 1e-14L);
        return p;
    }

    // Many binades: from (near) 0 with a step far larger than the start.
    PodaciSkeniranja PrekoBinada()
    {
        PodaciSkeniranja p{};
        p.korak = LogU(1e-10L, 1e3L);
        p.cpoc = Novcic(0.5) ? 0 : p.korak * LogU(1e-6L, 1);
        p.ckraj = p.korak * prolaza_ * U(0.1L, 0.5L);
        p.L = p.ckraj * LogU(0.01L, 10);
        p.t = T();
        p.Lu = Duzina(p.L, Ch(p.t), p.korak * U(1, prolaza_ / 2));
        if (std::isnan(p.Lu))
            p.Lu = p.L * 3;
        p.tacnost = p.Lu * LogU(1e-18L, 1e-2L);
        return p;
    }

    // Near-taut ropes at small x = L/2/c, down to where sinh is 0: the target length near L*cosh(t)
    // (within the noise of the computed sinh, or just outside it), often exactly L; tolerances
    // down to far below that noise.
    PodaciSkeniranja MaloX()
    {
        PodaciSkeniranja p{};
        p.L = LogU(1, 500);
        p.t = Novcic(0.6) ? 0 : U(0, 1.5L);
        const Broj cz = p.L * LogU(1e3L, 1e16L);
        p.korak = cz * LogU(1e-17L, 1e-6L);
        p.cpoc = std::max(Broj{0}, cz - p.korak * U(0, prolaza_ * 0.6L));
        p.ckraj = Novcic(0.5) ? cz * LogU(1, 1e3L) : p.cpoc + p.korak * U(1, prolaza_ * 0.5L);
        const Broj x = Duzina(p.L, Ch(p.t), cz);
        const Broj noise = 0x1p-65L * 2 * cz / p.L;
        p.Lu = Jedan({0, 1, 2}) == 0 ? p.L
                                     : x * (1 + U(-1, 1) * noise * Jedan({0.5L, 1.0L, 2.0L, 1e3L}));
        if (!(p.Lu >= p.L))
            p.Lu = p.L;
        p.tacnost = p.Lu * LogU(1e-21L, 1e-6L);
        return p;
    }

private:
    std::mt19937_64 g_;
    Broj prolaza_;
};

TEST(Skeniranje, BrzoIDoslovnoDajuIstoNaSlucajnimUlazima)
{
    const Podesavanja pod = IzOkruzenja();
    Generator gen(pod.seme, pod.prolaza);
    using Pravilo = PodaciSkeniranja (Generator::*)();
    const struct {
        const char* ime;
        Pravilo pravilo;
    } porodice[] = {
        {"realistic", &Generator::Stvarni},
        {"power-of-two steps", &Generator::StepenDvojke},
        {"ties", &Generator::Nereseno},
        {"cpoc above ckraj", &Generator::CpocIznadCkraj},
        {"H = Lu", &Generator::HJednakoLu},
        {"tiny tolerance", &Generator::MalaTacnost},
        {"huge c", &Generator::VelikoC},
        {"Lu = L", &Generator::LuJednakoL},
        {"stagnation", &Generator::Zastoj},
        {"faults", &Generator::Greska},
        {"subnormal", &Generator::Subnormalno},
        {"noisy sinh", &Generator::Sum},
        {"many binades", &Generator::PrekoBinada},
        {"small x, near-taut", &Generator::MaloX},
    };
    std::map<Vrsta, int> ishodi;
    int razlika = 0;
    for (int krug = 0; krug < pod.krugova && razlika < 10; ++krug) {
        for (const auto& f : porodice) {
            PodaciSkeniranja p = (gen.*f.pravilo)();
            OgraniciProlaze(p, pod.prolaza);
            const RezultatSkeniranja brzo = Skeniraj(p), doslovno = SkenirajDoslovno(p);
            ++ishodi[doslovno.vrsta];
            if (!Isti(brzo, doslovno)) {
                ++razlika;
                ADD_FAILURE() << "seed " << pod.seme << ", round " << krug << ", " << f.ime
                              << "\n  " << Opis(p) << "\n  fast    " << Opis(brzo)
                              << "\n  literal " << Opis(doslovno);
            }
        }
    }
    // The families must reach every ending of the scan, or they test less than they claim.
    for (const Vrsta v : {Vrsta::Nadjeno, Vrsta::NijeNadjeno, Vrsta::Greska, Vrsta::Zastoj})
        EXPECT_GT(ishodi[v], 0) << "no scan ended with " << static_cast<int>(v) << ", seed "
                                << pod.seme;
}

// ------------------------------------------------------------------------------------------------
// Stopping

// A near-taut rope where the length sought (exactly L, within 1e-18) lies inside the noise of the
// computed sinh for about 10^7 candidates, and the sinh changes at every candidate: the fast scan
// must compute them one by one, and none matches before ckraj.
PodaciSkeniranja BezKraja()
{
    return PodaciSkeniranja{400, 400, 0, 1, 320'100'000, 330'000'000, 1e-18L};
}

TEST(Skeniranje, ZahtevZaPrekidSePostuje)
{
    if (!brzo::OkruzenjePodrzano())
        GTEST_SKIP() << "the fast scan does not run here";
    std::stop_source vec;
    vec.request_stop();
    EXPECT_EQ(Skeniraj(BezKraja(), vec.get_token()).vrsta, Vrsta::Prekinuto);

    std::stop_source izvora;
    RezultatSkeniranja r;
    std::thread racun([&] { r = Skeniraj(BezKraja(), izvora.get_token(), UINT64_MAX); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    izvora.request_stop();
    racun.join();
    EXPECT_EQ(r.vrsta, Vrsta::Prekinuto);
}

TEST(Skeniranje, BudzetZaustavljaHodanjeKandidatPoKandidat)
{
    if (!brzo::OkruzenjePodrzano() || !osamdesetBita)
        GTEST_SKIP() << "the fast scan does not run here";
    const RezultatSkeniranja r = Skeniraj(BezKraja(), {}, 100'000);
    EXPECT_EQ(r.vrsta, Vrsta::Obustavljeno);
    // It stops where the walk has got to: within the budget of the start of the scan.
    EXPECT_GT(r.c, 320'100'000);
    EXPECT_LT(r.c, 320'100'000 + 200'000);
}

// The searches that took seconds to years before the monotone exponential (L, Lu, H, cpoc,
// ckraj, korak, tacnost as texts): each is scanned fast, then the literal scan checks slices of
// it that start a little before the candidate the fast scan found and before points of the
// range where no candidate could be skipped.
TEST(Skeniranje, PreseciSporihSlucajevaKodPogotka)
{
    if (!brzo::OkruzenjePodrzano() || !osamdesetBita)
        GTEST_SKIP() << "the figures are those of the 80-bit format";
    const struct {
        const char *L, *Lu, *H, *cpoc, *ckraj, *korak, *tacnost;
    } slucajevi[] = {
        {"4", "4", "0", "0", "1E9", "0.01", "1E-12"},
        {"40", "40", "0", "0", "1E9", "0.01", "1E-12"},
        {"4.0", "4.0000401", "0", "5", "1E15", "2.005", "1E-9"},
        {"4", "4.999999", "3", "0", "1E16", "0.01", "1E-6"},
        {"400", "400", "0", "0", "1E16", "1", "1E-18"},
        {"4", "4.000000000004", "0", "0", "1E16", "1", "1E-18"},
    };
    const auto broj = [](const char* t) { return ProcitajBroj(t, '.'); };
    for (const auto& s : slucajevi) {
        const Broj Lu = broj(s.Lu);
        PodaciSkeniranja p{broj(s.L),     Lu,           ArTh(broj(s.H) / Lu), broj(s.korak),
                           broj(s.cpoc), broj(s.ckraj), broj(s.tacnost)};
        const RezultatSkeniranja ceo = Skeniraj(p, {}, UINT64_MAX);
        ASSERT_EQ(ceo.vrsta, Vrsta::Nadjeno) << s.L << " " << s.Lu;
        for (const Broj unazad : {1.0L, 2.0L, 37.0L, 1000.0L, 20000.0L}) {
            PodaciSkeniranja presek = p;
            presek.cpoc = std::max(Broj{0}, ceo.c - unazad * p.korak);
            presek.ckraj = ceo.c + 1000 * p.korak;
            const RezultatSkeniranja brzo = Skeniraj(presek, {}, UINT64_MAX);
            const RezultatSkeniranja doslovno = SkenirajDoslovno(presek);
            EXPECT_TRUE(Isti(brzo, doslovno))
                << Opis(presek) << "\n  fast    " << Opis(brzo) << "\n  literal " << Opis(doslovno);
        }
    }
}

TEST(Skeniranje, PrekoracenjeCPlusKorakJeGreska)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the figures are those of the 80-bit format";
    // c = cpoc + korak overflowing at once, and a later c + korak after a few candidates: both
    // scans end with a fault at the candidate that could not be formed.
    const struct {
        Broj cpoc, korak;
        std::uint64_t prolaz;
    } slucajevi[] = {
        {1.17e4932L, 1.1e4931L, 1},
        {najveci - 3.5L * 1e4930L, 1e4930L, 4},
    };
    for (const auto& s : slucajevi) {
        const PodaciSkeniranja p{4, 5.657L, 0, s.korak, s.cpoc, najveci, 0.02L};
        const RezultatSkeniranja brzo = Skeniraj(p), doslovno = SkenirajDoslovno(p);
        EXPECT_EQ(doslovno.vrsta, Vrsta::Greska) << Opis(doslovno);
        EXPECT_EQ(doslovno.prolaz, s.prolaz) << Opis(doslovno);
        EXPECT_TRUE(Isti(brzo, doslovno)) << Opis(brzo) << " " << Opis(doslovno);
    }
    ListaRezultata lista;
    EXPECT_EQ(ProracunSaTrazenjemC({"17.678", "4.0", "5.657", "0.866", "1.1E4931", "1.17E4932",
                                    "1.07E4932", "0.02"},
                                   '.', lista),
              Ishod::Greska);
    EXPECT_EQ(lista, ListaRezultata{std::string(GreskaUUlaznimPodacima)});
}

} // namespace
