// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetika.hpp"
#include "UnitIzuzetak.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace lancanica;

namespace {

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
        {"sqrt(-1)", [] { return std::sqrt(minusJedan); }, true},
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
    EXPECT_NEAR(ArTh(0.5L), 0.5493061443340548457L, 1e-18L);
    EXPECT_NEAR(Sh(1), 1.1752011936438014569L, 1e-18L);
    EXPECT_NEAR(Ch(1), 1.5430806348152437785L, 1e-18L);
}
