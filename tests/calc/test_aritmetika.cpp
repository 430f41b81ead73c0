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
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <functional>
#include <limits>

using namespace lancanica;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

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

#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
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
#endif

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

// How often EkspMali and the platform's expl differ in the small range. Not an expectation on
// the count (it depends on the platform); every difference must be one ulp with EkspMali shown
// to be the correctly rounded one.
TEST(EkspMali, SlaganjeSaExpl)
{
    if constexpr (!osamdesetBita)
        GTEST_SKIP() << "EkspMali is expl here";
    // The arguments of the figures of the three reports lie above the small range: there Eksp is
    // expl itself, and the reports are compared byte for byte elsewhere.
    for (const Broj x : {4 / (2 * 1.366L), 2 / 1.36L, 0x1p-10L * 1.0001L})
        EXPECT_EQ(Heks(Eksp(x)), Heks(std::exp(x)));
    std::mt19937_64 g(17);
    int n = 1'000'000;
    if (const char* s = std::getenv("LANCANICA_EKSP_UZORAK"))
        n = std::atoi(s);
    int razlicito = 0, nepotvrdjeno = 0;
    for (int i = 0; i < n; ++i) {
        const int e = -66 + static_cast<int>(g() % 57);
        Broj x = std::ldexp(1 + static_cast<Broj>(g() >> 11) * 0x1p-53L +
                                static_cast<Broj>(g() >> 53) * 0x1p-64L,
                            e - 1);
        if (g() % 2 == 0)
            x = -x;
        bool potvrdjeno = false;
        const Broj a = EkspMali(x, &potvrdjeno), b = std::exp(x);
        nepotvrdjeno += potvrdjeno ? 0 : 1;
        if (a != b) {
            ++razlicito;
            EXPECT_LE(test::UlpRazmak(a, b), 1u) << Heks(x);
            EXPECT_TRUE(potvrdjeno) << Heks(x);
        }
    }
    std::cout << "EkspMali/expl: " << razlicito << " of " << n << " differ, " << nepotvrdjeno
              << " not shown correctly rounded\n";
    RecordProperty("razlicito", razlicito);
    RecordProperty("nepotvrdjeno", nepotvrdjeno);
}
