// SPDX-License-Identifier: GPL-3.0-or-later
// The derived functions of calc/Aritmetika (x^y, asin, acos) within the bounds their comments
// state, against mpmath at 400 bits rounded to the 64-bit significand; their special cases.
#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lancanica;

namespace {

struct Slucaj {
    const char* funkcija;
    Broj x, y;    // y for NaStepen only
    Broj tacno;   // the exact value rounded to the 64-bit significand
};

// The arguments are exact in binary (or the 64-bit rounding of the decimal, as the program
// reads it); the references from mpmath.
const Slucaj slucajevi[] = {
    {"NaStepen", 343, 1.5L, 0xc6839757c3b08803p-51L},
    {"NaStepen", 864.4375L, 0.52L, 0x86a2d6395e2bd766p-58L},
    {"NaStepen", 60, 1.25L, 0xa6fd4d514db29a06p-56L},
    {"NaStepen", 0.0283203125L, 0.75L, 0x8d62927f74ce156bp-67L},
    {"NaStepen", 2, 0.5L, 0xb504f333f9de6484p-63L},
    {"NaStepen", 10000, 0.25L, 10},
    {"NaStepen", 97016.25L, 0.25L, 0x8d306789b3646c8fp-59L},
    {"NaStepen", 1e-3L, 2.5L, 0x87d19c4eb75a01b3p-88L},
    {"Arcsin", 0.25L, 0, 0x815f4e705c3e68f3p-65L},
    {"Arcsin", 0.5L, 0, 0x860a91c16b9b2c23p-64L},
    {"Arcsin", 0.9L, 0, 0x8f549b82fd0b8fa3p-63L},
    {"Arcsin", -0.7L, 0, -0xc680734957ecaeedp-64L},
    {"Arcsin", 0.999L, 0, 0xc3564d68c7c01b87p-63L},
    {"Arccos", 0.5L, 0, 0x860a91c16b9b2c23p-63L},
    {"Arccos", -0.4L, 0, 0xfdbc7023efdd28a8p-63L},
    {"Arccos", 0.999L, 0, 0xb731a72b3514d5c5p-68L},
    {"Arccos", 0.1L, 0, 0xbc3d91671fac8055p-63L},
    {"Arccos", -0.25L, 0, 0xe967ae3e38785c71p-63L},
};

} // namespace

TEST(IzvedeneFunkcije, UnutarNavedeneGraniceGreske)
{
    if (std::numeric_limits<Broj>::digits != 64)
        GTEST_SKIP() << "the references are those of the 64-bit significand";
    const RezimRacunanja rezim;
    for (const Slucaj& s : slucajevi) {
        const std::string f = s.funkcija;
        Broj dobijeno = 0, granica = 0; // the bound of the absolute error
        if (f == "NaStepen") {
            dobijeno = NaStepen(s.x, s.y);
            granica = std::fabs(s.tacno) * 0x1p-63L * (1 + 2 * std::fabs(s.y * Ln(s.x)));
        } else if (f == "Arcsin") {
            dobijeno = Arcsin(s.x);
            granica = std::fabs(s.x) <= 0.5L ? std::fabs(s.tacno) * 0x1p-62L
                                             : 0x1p-62L * (1 + 1 / Koren(1 - std::fabs(s.x)));
        } else {
            dobijeno = Arccos(s.x);
            granica = s.tacno * 0x1p-61L;
        }
        EXPECT_LE(std::fabs(dobijeno - s.tacno), granica)
            << f << "(" << static_cast<double>(s.x) << ", " << static_cast<double>(s.y) << ")";
    }
}

// The ends and the cases the formulas of the thermal rating meet: a zero difference of
// temperatures (0^y), the sun at the zenith (asin 1), the beam along the axis (acos 1).
TEST(IzvedeneFunkcije, PosebniSlucajevi)
{
    const RezimRacunanja rezim;
    EXPECT_EQ(NaStepen(0, 1.25L), 0);
    EXPECT_EQ(NaStepen(0, 0), 1);
    EXPECT_EQ(NaStepen(1, 7.5L), 1);
    EXPECT_EQ(Arcsin(1), Pi / 2);
    EXPECT_EQ(Arcsin(-1), -Pi / 2);
    EXPECT_EQ(Arcsin(0), 0);
    EXPECT_EQ(Arccos(1), 0);
    EXPECT_EQ(Arccos(-1), Pi);
    EXPECT_TRUE(std::isnan(Arcsin(std::numeric_limits<Broj>::quiet_NaN())));
    // Outside the domain: an invalid operation, which the guard reports.
    for (const auto f : {+[] { return NaStepen(-2, 0.5L); }, +[] { return Arcsin(1.5L); },
                         +[] { return Arccos(-1.5L); }}) {
        const ZastitaAritmetike zastita;
        Broj v = f();
        Barijera(v);
        EXPECT_THROW(zastita.Proveri(), EAritmetickaGreska);
    }
}
