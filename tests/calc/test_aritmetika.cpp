// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetika.hpp"
#include "UnitIzuzetak.hpp"
#include "Ulp.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <functional>
#include <limits>
#include <map>

using namespace lancanica;

namespace {

// The five flags of IEEE 754. MinGW's FE_ALL_EXCEPT also holds the x87's own denormal-operand
// flag, which an operation on a subnormal raises and which IEEE does not know.
constexpr int ieeeZastavice = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT;

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

bool IstiBitovi(Broj a, Broj b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Values the compiler cannot see, so that nothing is folded at compile time.
volatile Broj nula = 0, jedan = 1, tri = 3, minusJedan = -1, deset = 10;
volatile Broj beskonacno = std::numeric_limits<Broj>::infinity();
volatile Broj velik = 1e4932L, e11357 = 11357, eMinus11400 = -11400;

// Runs `racun` under a fresh ZastitaAritmetike, the way the calculations do.
bool Greska(const std::function<Broj()>& racun)
{
    try {
        const ZastitaAritmetike zastita;
        Broj rezultat = racun();
        Barijera(rezultat);
        zastita.Proveri();
        return false;
    } catch (const EAritmetickaGreska&) {
        return true;
    }
}

} // namespace

TEST(Aritmetika, GreskeSePrijavljujuAPotkoracenjeINetacnostNe)
{
    const struct {
        const char* racun;
        std::function<Broj()> f;
        bool greska;
    } slucajevi[] = {
        {"1/0", [] { return jedan / nula; }, true},
        {"0/0", [] { return nula / nula; }, true},
        {"inf-inf", [] { return beskonacno - beskonacno; }, true},
        {"0*inf", [] { return nula * beskonacno; }, true},
        {"sqrt(-1)", [] { return Koren(minusJedan); }, true},
        {"log(0)", [] { return Ln(nula); }, true},
        {"log(-1)", [] { return Ln(minusJedan); }, true},
        {"exp(11357)", [] { return Eksp(e11357); }, true},
        {"1e4932*10", [] { return velik * deset; }, true},
        {"exp(inf)", [] { return Eksp(beskonacno); }, true},
        {"exp(-inf)", [] { return Eksp(-beskonacno); }, true},
        {"sh(11357)", [] { return Sh(e11357); }, true},
        {"artanh(2)", [] { return ArTh(2 * jedan); }, true},
        {"exp(-11400)", [] { return Eksp(eMinus11400); }, false},
        {"1/3", [] { return jedan / tri; }, false},
        {"artanh(1)", [] { return ArTh(jedan); }, false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(Greska(s.f), s.greska) << s.racun;
}

TEST(Aritmetika, GreskaUDeljenjuCijiSeRezultatKoristiTekPosleProvere)
{
    // The division's result is used only after the test of the flags: the barrier keeps the
    // compiler from moving the division past it.
    Broj kolicnik = 0;
    bool greska = false;
    try {
        const ZastitaAritmetike zastita;
        kolicnik = jedan / nula;
        Barijera(kolicnik);
        zastita.Proveri();
    } catch (const EAritmetickaGreska&) {
        greska = true;
    }
    EXPECT_TRUE(greska);
    EXPECT_TRUE(std::isinf(kolicnik));
}

TEST(Aritmetika, ElementarneFunkcijeSaPragom)
{
    EXPECT_EQ(Sh(1e-16L), 0);
    EXPECT_EQ(Ch(-1e-16L), 1);
    EXPECT_NE(Sh(2e-16L), 0);
    EXPECT_EQ(ArTh(1 - 1e-17L), std::numeric_limits<Broj>::infinity());
    EXPECT_EQ(ArTh(-1), -std::numeric_limits<Broj>::infinity());
    if constexpr (osamdesetBita) {
        // Within one ulp of the correctly rounded values (mpmath); EXPECT_NEAR would compare
        // doubles and accept a thousand ulps.
        EXPECT_LE(test::UlpRazmak(ArTh(0.5L), 0x8.c9f53d5681854bbp-4L), 1u);
        EXPECT_LE(test::UlpRazmak(Sh(1), 0x9.66cfe2275cc12d4p-3L), 1u);
        EXPECT_LE(test::UlpRazmak(Ch(1), 0xc.583aa8ecfaa8261p-3L), 1u);
    }
}

TEST(Aritmetika, UgnezdjenaZastitaNeBriseSpoljnuGresku)
{
    // The outer guard's fault is raised before the inner guard is made and checked only after
    // the inner one has ended: it must still be seen.
    bool greska = false;
    try {
        const ZastitaAritmetike spoljna;
        Broj kolicnik = jedan / nula;
        Barijera(kolicnik);
        {
            const ZastitaAritmetike unutrasnja;
            Broj trecina = jedan / tri;
            Barijera(trecina);
            unutrasnja.Proveri(); // no fault of its own
        }
        spoljna.Proveri();
    } catch (const EAritmetickaGreska&) {
        greska = true;
    }
    EXPECT_TRUE(greska);
}

TEST(Aritmetika, ZastitaVracaKontrolnuRec)
{
    unsigned short pre = 0, posle = 0, unutra = 0;
    asm volatile("fnstcw %0" : "=m"(pre));
    const unsigned short kratka = static_cast<unsigned short>((pre & ~0x300) | 0x200); // 53 bits
    asm volatile("fldcw %0" : : "m"(kratka));
    {
        const ZastitaAritmetike zastita;
        asm volatile("fnstcw %0" : "=m"(unutra));
    }
    asm volatile("fnstcw %0" : "=m"(posle));
    asm volatile("fldcw %0" : : "m"(pre));
    EXPECT_EQ(unutra & 0x300, 0x300);   // the full significand inside
    EXPECT_EQ(posle, kratka);           // and what was found, after
}

// ------------------------------------------------------------------------------------------------
// The exponential of small arguments

namespace {

Broj Hex(const std::string& t)
{
    std::string bez = t;
    if (!bez.empty() && bez.back() == 'L')
        bez.pop_back();
    return std::strtold(bez.c_str(), nullptr);
}

std::string Heks(Broj x)
{
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%La", x);
    return tekst;
}

} // namespace

TEST(EkspMali, TacnoZaokruzenoPremaTabeliMpmath)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "the table is that of the 64-bit significand";
    std::ifstream ulaz(LANCANICA_IZVESTAJI "/../calc/eksp-mali.txt");
    ASSERT_TRUE(ulaz) << "tests/calc/eksp-mali.txt";
    std::string red;
    int redova = 0;
    while (std::getline(ulaz, red)) {
        if (red.empty() || red[0] == '#')
            continue;
        std::istringstream polja(red);
        std::string x, ex;
        polja >> x >> ex;
        bool potvrdjeno = false;
        const Broj y = EkspMali(Hex(x), &potvrdjeno);
        // Where the rounding was shown to be correct the result must be the reference itself,
        // elsewhere within one ulp of it.
        if (potvrdjeno)
            EXPECT_EQ(Heks(y), Heks(Hex(ex))) << x;
        else
            EXPECT_LE(test::UlpRazmak(y, Hex(ex)), 1u) << x;
        EXPECT_EQ(Heks(Eksp(Hex(x))), Heks(y)) << x; // Eksp uses it in the small range
        ++redova;
    }
    EXPECT_EQ(redova, 448);
}

TEST(EkspMali, MonotonaNaGustimUzorcimaIGranicamaBinada)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "the proof is that of the 64-bit significand";
    const Broj naviseBeskonacno = std::numeric_limits<Broj>::infinity();
    // Runs of consecutive arguments, all going up: e^x, and Sh, the difference of two of them.
    // (Ch, their sum, is not monotone in the last bit and the scan does not rely on it.)
    const auto proveriNiz = [&](Broj x, int koraka) {
        Broj e = Eksp(x), s = Sh(x);
        for (int i = 0; i < koraka; ++i) {
            const Broj x2 = std::nextafter(x, naviseBeskonacno);
            const Broj e2 = Eksp(x2), s2 = Sh(x2);
            if (e2 < e || s2 < s) {
                ADD_FAILURE() << "not monotone between " << Heks(x) << " and " << Heks(x2);
                return;
            }
            x = x2;
            e = e2;
            s = s2;
        }
    };
    // Every binade boundary of the small range, on both sides of zero, and the threshold to expl.
    for (int b = -67; b <= -10; ++b)
        for (const Broj znak : {1.0L, -1.0L}) {
            const Broj granica = znak * std::ldexp(Broj{1}, b);
            Broj x = granica;
            for (int i = 0; i < 300; ++i)
                x = std::nextafter(x, -naviseBeskonacno);
            proveriNiz(x, 600);
        }
    proveriNiz(-0x1p-70L, 200); // through zero
    // Dense random samples: 2000 runs of 200 neighbours, log-uniform over the range.
    std::mt19937_64 g(5);
    for (int i = 0; i < 2000; ++i) {
        const int e = -66 + static_cast<int>(g() % 57);
        const Broj x = std::ldexp(1 + static_cast<Broj>(g() >> 11) * 0x1p-53L, e - 1);
        proveriNiz(g() % 2 == 0 ? x : -x, 200);
    }
}

// The arguments of the figures of the three reports lie above the small range, where Eksp uses
// its table: Eksp there agrees with a correctly rounded expl (mpmath, rounded as
// tools/aritmetika-referenca.py rounds), and with EkspMali at the threshold.
TEST(EkspMali, SlaganjeSaExpl)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "the references are those of the 64-bit significand";
    const struct {
        Broj x, ex;
    } slucajevi[] = {
        {0xbb6892eda24bb689p-63L, 0x8a5c5d35439050d6p-61L}, // 4/(2*1.366)
        {0xbc3c3c3c3c3c3c3cp-63L, 0x8b41e60d1d2bcd57p-61L}, // 2/1.36
        {0x800346dc5d638866p-73L, 0x802004d240e703e3p-63L}, // 2^-10 * 1.0001
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(Heks(Eksp(s.x)), Heks(s.ex)) << Heks(s.x);
    EXPECT_EQ(Heks(Eksp(PragMalogEksp)), Heks(EkspMali(PragMalogEksp)));
    EXPECT_EQ(Heks(Eksp(-PragMalogEksp)), Heks(EkspMali(-PragMalogEksp)));
}

// Eksp over its whole range: runs of consecutive arguments at every binade boundary above the
// small range, at the points where its table's index changes, near overflow and in the subnormal
// results, and dense random samples.
TEST(Eksp, MonotonaNaCelomOpsegu)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "the proof is that of the 64-bit significand";
    const Broj inf = std::numeric_limits<Broj>::infinity();
    const auto proveriNiz = [&](Broj x, int koraka) {
        Broj e = Eksp(x);
        for (int i = 0; i < koraka; ++i) {
            const Broj x2 = std::nextafter(x, inf);
            const Broj e2 = Eksp(x2);
            if (e2 < e) {
                ADD_FAILURE() << "not monotone between " << Heks(x) << " and " << Heks(x2);
                return;
            }
            x = x2;
            e = e2;
        }
    };
    const auto okolina = [&](Broj x) {
        for (int i = 0; i < 200; ++i)
            x = std::nextafter(x, -inf);
        proveriNiz(x, 400);
    };
    for (int b = -10; b <= 13; ++b) {
        okolina(std::ldexp(Broj{1}, b));
        okolina(-std::ldexp(Broj{1}, b));
    }
    const Broj ln2Kroz256 = 0x1.62e42fefa39ef358p-9L;
    for (const Broj k : {1.0L, 3.0L, 255.0L, 257.0L, -1.0L, -3.0L, 1000001.0L, -1000001.0L})
        okolina(k * ln2Kroz256);
    for (const Broj x : {11356.5234062941439L, -11355.1375194252991L, -11399.4985314888605L})
        okolina(x);
    std::mt19937_64 g(23);
    for (int i = 0; i < 1000; ++i) {
        const Broj x = std::ldexp(1 + static_cast<Broj>(g() >> 11) * 0x1p-53L, static_cast<int>(g() % 23) - 10);
        proveriNiz(g() % 2 == 0 ? x : -x, 100);
    }
}

// ------------------------------------------------------------------------------------------------
// Every elementary function against the 50-digit references of tools/aritmetika-referenca.py

namespace {

// Steps of nextafter from a to b, signed (b above a positive).
long long UlpKorak(Broj a, Broj b)
{
    const auto n = static_cast<long long>(test::UlpRazmak(a, b, 1000));
    return b >= a ? n : -n;
}

Broj Referenca(const std::string& t)
{
    if (t == "nan")
        return std::numeric_limits<Broj>::quiet_NaN();
    if (t == "inf")
        return std::numeric_limits<Broj>::infinity();
    if (t == "-inf")
        return -std::numeric_limits<Broj>::infinity();
    return Hex(t);
}

// The flags a row of the table expects ("zastavice=potkoracenje,netacnost", "zastavice=nema"), as
// FE_ bits; -1 when the row names none.
int OcekivaneZastavice(std::istringstream& polja)
{
    std::string t;
    while (polja >> t) {
        if (t.rfind("zastavice=", 0) != 0)
            continue;
        const std::map<std::string, int> imena = {{"nevazeca", FE_INVALID}, {"deljenjenulom", FE_DIVBYZERO},
                                                  {"prekoracenje", FE_OVERFLOW}, {"potkoracenje", FE_UNDERFLOW},
                                                  {"netacnost", FE_INEXACT}, {"nema", 0}};
        int z = 0;
        std::istringstream lista(t.substr(10));
        for (std::string ime; std::getline(lista, ime, ',');)
            z |= imena.at(ime);
        return z;
    }
    return -1;
}

} // namespace

// Each function within its stated bound of every reference: correctly rounded wherever the exact
// value lies farther than 2^-13 ulp from a midpoint (the bound is 1/2 ulp + 2^-14 ulp), within one
// ulp of a subnormal result (rounded twice); a NaN gives a NaN; the flags where a row names them.
TEST(Aritmetika, FunkcijeUnutarJednogUlpaPremaTabeliMpmath)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "the table is that of the 64-bit significand";
    const std::map<std::string, Broj (*)(Broj)> funkcije = {
        {"eksp", [](Broj x) { return Eksp(x); }},
        {"ekspminusjedan", EkspMinusJedan},
        {"ln", Ln},
        {"lnjedanplus", LnJedanPlus},
        {"log10", Log10},
        {"arctg", Arctg},
        {"sin", Sin},
        {"cos", Cos},
        {"shtacno", ShTacno},
        {"chtacno", ChTacno},
        {"arsh", ArSh},
    };
    std::ifstream ulaz(LANCANICA_IZVESTAJI "/../calc/aritmetika.txt");
    ASSERT_TRUE(ulaz) << "tests/calc/aritmetika.txt";
    struct Zbir {
        int redova = 0, tacnoZaokruzenih = 0;
        double najvecaGreska = 0;
    };
    std::map<std::string, Zbir> zbirovi;
    std::string red;
    while (std::getline(ulaz, red)) {
        if (red.empty() || red[0] == '#')
            continue;
        std::istringstream polja(red);
        std::string ime, x, y, ref, razlika;
        polja >> ime >> x;
        if (ime == "hipotenuza")
            polja >> y;
        std::string vrednost;
        polja >> ref >> razlika >> vrednost;
        const int zastavice = OcekivaneZastavice(polja);
        std::feclearexcept(FE_ALL_EXCEPT);
        Broj rezultat = 0;
        if (ime == "hipotenuza") {
            rezultat = Hipotenuza(Referenca(x), Referenca(y));
        } else if (ime == "stependeset") {
            rezultat = StepenDeset(std::stoi(x));
        } else {
            ASSERT_EQ(funkcije.count(ime), 1u) << red;
            rezultat = funkcije.at(ime)(Referenca(x));
        }
        Barijera(rezultat);
        if (zastavice >= 0) {
            EXPECT_EQ(std::fetestexcept(ieeeZastavice), zastavice) << red;
        }
        const Broj r = Referenca(ref);
        Zbir& z = zbirovi[ime];
        ++z.redova;
        if (std::isnan(r) || std::isinf(r)) {
            EXPECT_TRUE(IstiBitovi(rezultat, r) || (std::isnan(r) && std::isnan(rezultat))) << red;
            ++z.tacnoZaokruzenih;
            continue;
        }
        // The error in ulps: the steps from the rounded reference less the exact value's place.
        const double d = std::stod(razlika);
        const double greska = std::fabs(static_cast<double>(UlpKorak(r, rezultat)) - d);
        EXPECT_LT(greska, 1.0) << red << " gives " << Heks(rezultat);
        if (std::fabs(r) >= std::numeric_limits<Broj>::min() && std::fabs(d) < 0.5 - 0x1p-13) {
            EXPECT_EQ(rezultat, r) << red << " gives " << Heks(rezultat);
        }
        EXPECT_EQ(std::signbit(rezultat), std::signbit(r)) << red;
        z.najvecaGreska = std::max(z.najvecaGreska, greska);
        z.tacnoZaokruzenih += rezultat == r ? 1 : 0;
    }
    for (const auto& [ime, z] : zbirovi) {
        std::cout << ime << ": " << z.redova << " values, " << z.tacnoZaokruzenih
                  << " correctly rounded, largest error " << z.najvecaGreska << " ulp\n";
        EXPECT_GT(z.redova, 50) << ime;
    }
    EXPECT_EQ(zbirovi.size(), funkcije.size() + 2);
}

TEST(Aritmetika, GreskeElementarnihFunkcijaPoIEEE)
{
    const Broj nan = std::numeric_limits<Broj>::quiet_NaN();
    const struct {
        const char* racun;
        std::function<Broj()> f;
        bool greska;
    } slucajevi[] = {
        {"log1p(-1)", [] { return LnJedanPlus(minusJedan); }, true},
        {"log1p(-3)", [] { return LnJedanPlus(-tri); }, true},
        {"log10(0)", [] { return Log10(nula); }, true},
        {"log(-inf)", [] { return Ln(-beskonacno); }, true},
        {"expm1(11357)", [] { return EkspMinusJedan(e11357); }, true},
        {"sinh(11358)", [] { return ShTacno(e11357 + 1); }, true},
        {"cosh(-11358)", [] { return ChTacno(-e11357 - 1); }, true},
        {"hypot(1e4932, 1e4932)", [] { return Hipotenuza(velik, velik); }, true},
        {"sin(inf)", [] { return Sin(beskonacno); }, true},
        {"cos(2^21)", [] { return Cos(0x1p21L * jedan); }, true},
        {"expm1(-inf)", [] { return EkspMinusJedan(-beskonacno); }, false},
        {"atan(inf)", [] { return Arctg(beskonacno); }, false},
        {"asinh(-inf)", [] { return ArSh(-beskonacno); }, false},
        {"log(inf)", [] { return Ln(beskonacno); }, false},
        {"hypot(inf, nan)", [nan] { return Hipotenuza(beskonacno, nan); }, false},
        {"expm1(-11400)", [] { return EkspMinusJedan(eMinus11400); }, false},
        {"sinh(-45.5)", [] { return ShTacno(-45.5L * jedan); }, false},
        {"asinh(1e4932)", [] { return ArSh(velik); }, false},
        {"atan(1e-4940)", [] { return Arctg(1e-4940L * jedan); }, false},
        {"log(1e-4945)", [] { return Ln(1e-4945L * jedan); }, false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(Greska(s.f), s.greska) << s.racun;
    EXPECT_EQ(Hipotenuza(beskonacno, nan), std::numeric_limits<Broj>::infinity());
    EXPECT_EQ(EkspMinusJedan(-beskonacno), -1);
    EXPECT_TRUE(std::signbit(Arctg(-nula)) && std::signbit(ArSh(-nula)) && std::signbit(Sin(-nula)) &&
                std::signbit(ShTacno(-nula)) && std::signbit(EkspMinusJedan(-nula)) &&
                std::signbit(LnJedanPlus(-nula)));
}

// ------------------------------------------------------------------------------------------------
// The fast evaluations with their rounding test give the bits of the full evaluation. The count
// of random arguments per function is LANCANICA_UZORCI_BRZIH (200000 when not set).

namespace {

struct BrzaIPuna {
    const char* ime;
    Broj (*brza)(Broj);
    Broj (*puna)(Broj);
    int najmanjiEksponent, najveciEksponent; // |x| = m 2^e, m in [1, 2)
    Broj najvece;                            // |x| at most this
};

long Uzoraka()
{
    const char* zadato = std::getenv("LANCANICA_UZORCI_BRZIH");
    return zadato != nullptr ? std::strtol(zadato, nullptr, 10) : 200000;
}

} // namespace

TEST(Aritmetika, BrzaIzracunavanjaDajuBitovePunih)
{
    const BrzaIPuna funkcije[] = {
        {"Ln", Ln, puno::Ln, -16445, 16383, std::numeric_limits<Broj>::max()},
        {"LnJedanPlus", LnJedanPlus, puno::LnJedanPlus, -12, 40, 0x1p40L},
        {"Eksp", Eksp, puno::Eksp, -11, 14, 11500},
        {"EkspMinusJedan", EkspMinusJedan, puno::EkspMinusJedan, -72, 6, 100},
        {"Sh", Sh, [](Broj x) -> Broj { return std::fabs(x) <= PragSh ? 0 : (Eksp(x) - Eksp(-x)) / 2; }, -12, 13, 11000},
        {"Ch", Ch, [](Broj x) -> Broj { return std::fabs(x) <= PragSh ? 1 : (Eksp(x) + Eksp(-x)) / 2; }, -12, 13, 11000},
        {"ShTacno", ShTacno, puno::ShTacno, -72, 13, 11400},
        {"ChTacno", ChTacno, puno::ChTacno, -12, 13, 11400},
        {"ArSh", ArSh, puno::ArSh, -32, 33, 0x1p33L},
        {"Arctg", Arctg, puno::Arctg, -20, 30, 0x1p30L},
        {"Sin", Sin, puno::Sin, -40, 20, 0x1p20L},
        {"Cos", Cos, puno::Cos, -40, 20, 0x1p20L},
        {"Log10", Log10, puno::Log10, -16445, 16383, std::numeric_limits<Broj>::max()},
        {"Hipotenuza(1, x)", [](Broj x) { return Hipotenuza(1, x); }, [](Broj x) { return puno::Hipotenuza(1, x); },
         -75, 75, 0x1p75L},
        {"Hipotenuza(x, 3/4 x)", [](Broj x) { return Hipotenuza(x, 0.75L * x); },
         [](Broj x) { return puno::Hipotenuza(x, 0.75L * x); }, -8100, 8100, 0x1p8100L},
    };
    const long n = Uzoraka();
    for (const BrzaIPuna& f : funkcije) {
        std::mt19937_64 g(41);
        long razlicitih = 0;
        Broj prvi = 0;
        for (long i = 0; i < n; ++i) {
            // Half of the arguments at every scale, half evenly over the first binades in use.
            const Broj m = 1 + static_cast<Broj>(g() >> 1) * 0x1p-63L;
            const int raspon = f.najveciEksponent - f.najmanjiEksponent;
            const int e = i % 2 == 0 ? f.najmanjiEksponent + static_cast<int>(g() % static_cast<unsigned>(raspon))
                                     : static_cast<int>(g() % 6) - 3;
            Broj x = std::ldexp(m, e);
            if (x > f.najvece)
                x = f.najvece * (m - 1);
            if (g() % 2 == 0)
                x = -x;
            if (!IstiBitovi(f.brza(x), f.puna(x)) && razlicitih++ == 0)
                prvi = x;
        }
        EXPECT_EQ(razlicitih, 0) << f.ime << ", first at " << Heks(prvi);
    }
}

// Hipotenuza leaves out its scaling by a power of two where nothing can under- or overflow; far
// outside that range it scales. Both ways must give the same bits, scaled.
TEST(Aritmetika, HipotenuzaJednakaSaSkaliranjemIBez)
{
    std::mt19937_64 g(43);
    long razlicitih = 0;
    for (int i = 0; i < 20000; ++i) {
        const Broj a = 1 + static_cast<Broj>(g() >> 1) * 0x1p-63L;
        const Broj b = std::ldexp(1 + static_cast<Broj>(g() >> 1) * 0x1p-63L, -static_cast<int>(g() % 72));
        const Broj h = Hipotenuza(a, b);
        for (const int k : {9000, -9000, 16000, -16000}) {
            const Broj hk = Hipotenuza(std::ldexp(a, k), std::ldexp(b, k));
            if (!IstiBitovi(std::ldexp(h, k), hk))
                ++razlicitih;
        }
    }
    EXPECT_EQ(razlicitih, 0);
}

// DvaNa builds 2^k from its bits, the subnormal powers through a normal one.
TEST(Aritmetika, DvaNaNaCelomOpsegu)
{
    for (int k = -16445; k <= 16383; ++k)
        ASSERT_TRUE(IstiBitovi(DvaNa(k), std::ldexp(Broj{1}, k))) << k;
}

// Arguments at which the functions once went wrong, with their correctly rounded values (mpmath):
// sin and cos near a multiple of pi/2 (the reduced argument must be exact far beyond its size),
// e^x - 1 above 50 (the 1 is a few thousandths of an ulp there) and 10^k beyond |k| = 4900.
TEST(Aritmetika, NekadPogresniArgumenti)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "the values are those of the 64-bit significand";
    const struct {
        const char* racun;
        Broj rezultat, tacno;
    } slucajevi[] = {
        {"sin(0xb.0171b0e337b83eap+16)", Sin(0xb.0171b0e337b83eap+16L), 0xf.16b9a379a513391p-68L},
        {"cos(0xb.0171b0e337b83eap+14)", Cos(0xb.0171b0e337b83eap+14L), -0xf.16b9a379a513391p-70L},
        {"expm1(0xc.84699f266337877p+2)", EkspMinusJedan(0xc.84699f266337877p+2L), 0x96900ff97a3a53c2p9L},
        {"10^-4931", StepenDeset(-4931), 0xbe5b66ecbce0b7b1p-16444L},
        {"10^-4932", StepenDeset(-4932), 0x261247c8f29357f0p-16445L},
        {"10^-4940", StepenDeset(-4940), 0x663278e62p-16445L},
        {"10^-4950", StepenDeset(-4950), 0x3p-16445L},
        {"10^4932", StepenDeset(4932), 0xd72cb2a95c7ef6cdp16320L},
    };
    for (const auto& s : slucajevi)
        EXPECT_TRUE(IstiBitovi(s.rezultat, s.tacno)) << s.racun << " gives " << Heks(s.rezultat);
}

// A quiet NaN passes every function and raises no flag at all (a comparison before the test for
// NaN would raise the invalid one and end a guarded calculation).
TEST(Aritmetika, TihiNaNBezZastavica)
{
    const Broj nan = std::numeric_limits<Broj>::quiet_NaN();
    const struct {
        const char* ime;
        std::function<Broj(Broj)> f;
    } funkcije[] = {
        {"Eksp", [](Broj x) { return Eksp(x); }}, {"EkspIeee", EkspIeee}, {"EkspMinusJedan", EkspMinusJedan},
        {"Sh", Sh}, {"Ch", Ch}, {"ShTacno", ShTacno}, {"ChTacno", ChTacno}, {"ArSh", ArSh}, {"ArTh", ArTh},
        {"Ln", Ln}, {"LnJedanPlus", LnJedanPlus}, {"Log10", Log10}, {"Arctg", Arctg}, {"Sin", Sin},
        {"Cos", Cos}, {"Koren", Koren}, {"Hipotenuza(nan, 1)", [](Broj x) { return Hipotenuza(x, 1); }},
        {"Hipotenuza(1, nan)", [](Broj x) { return Hipotenuza(1, x); }},
    };
    for (const auto& f : funkcije) {
        for (const Broj x : {nan, -nan}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            Broj y = f.f(x);
            Barijera(y);
            EXPECT_EQ(std::fetestexcept(ieeeZastavice), 0) << f.ime;
            EXPECT_TRUE(std::isnan(y)) << f.ime;
        }
        EXPECT_FALSE(Greska([&f, nan] { return f.f(nan); })) << f.ime;
    }
}

// 10^k for every int: exact up to 10^27, rising strictly over the whole range where it is neither 0
// nor infinite, 0 with underflow below 10^-4950 and infinity with overflow above 10^4932, as IEEE.
TEST(Aritmetika, StepenDesetZaSvakiCeoBroj)
{
    Broj tacan = 1;
    for (int k = 0; k <= 27; ++k, tacan *= 10)
        ASSERT_EQ(StepenDeset(k), tacan) << k;
    for (int k = -4950; k < 4932; ++k)
        ASSERT_LT(StepenDeset(k), StepenDeset(k + 1)) << k;
    const struct {
        int k;
        Broj vrednost;
        int zastavice;
    } krajevi[] = {
        {4933, std::numeric_limits<Broj>::infinity(), FE_OVERFLOW | FE_INEXACT},
        {std::numeric_limits<int>::max(), std::numeric_limits<Broj>::infinity(), FE_OVERFLOW | FE_INEXACT},
        {-4951, 0, FE_UNDERFLOW | FE_INEXACT},
        {std::numeric_limits<int>::min(), 0, FE_UNDERFLOW | FE_INEXACT},
        {-4950, 3 * std::numeric_limits<Broj>::denorm_min(), FE_UNDERFLOW | FE_INEXACT},
        {-1, 0.1L, FE_INEXACT},
        {27, 1e27L, 0},
    };
    for (const auto& s : krajevi) {
        std::feclearexcept(FE_ALL_EXCEPT);
        Broj y = StepenDeset(s.k);
        Barijera(y);
        EXPECT_EQ(std::fetestexcept(ieeeZastavice), s.zastavice) << s.k;
        EXPECT_EQ(y, s.vrednost) << s.k;
    }
    EXPECT_TRUE(Greska([] { return StepenDeset(4933); }));
    EXPECT_FALSE(Greska([] { return StepenDeset(-4931); }));
}
