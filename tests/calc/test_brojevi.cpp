// SPDX-License-Identifier: GPL-3.0-or-later
#include "Brojevi.hpp"
#include "UnitIzuzetak.hpp"
#include "Ulp.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <string>

using namespace lancanica;
using lancanica::test::Bitovi;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

// Reads `tekst` and checks value, sign of zero and bits together.
void ProveriCitanje(const std::string& tekst, char separator, Broj ocekivano)
{
    SCOPED_TRACE("tekst \"" + tekst + "\", separator '" + separator + "'");
    Broj procitano = 0;
    ASSERT_NO_THROW(procitano = ProcitajBroj(tekst, separator));
    EXPECT_EQ(procitano, ocekivano);
    EXPECT_EQ(std::signbit(procitano), std::signbit(ocekivano));
    if (osamdesetBita) {
        EXPECT_EQ(Bitovi(procitano), Bitovi(ocekivano));
    }
}

} // namespace

TEST(ProcitajBroj, IspravniOblici)
{
    const struct {
        const char* tekst;
        char separator;
        Broj vrednost;
    } slucajevi[] = {
        {"5", '.', 5},
        {"  5  ", '.', 5},
        {"-5", '.', -5},
        {"+5", '.', 5},
        {"17.678", '.', 17.678L},
        {"0.1", '.', 0.1L},
        {"20,0", ',', 20},
        {"0,5", ',', 0.5L},
        {".", '.', 0},
        {"-.", '.', -0.0L},
        {"5.", '.', 5},
        {".5", '.', 0.5L},
        {"1e3", '.', 1000},
        {"5E1", '.', 50},
        {"1E", '.', 1},
        {"1e+", '.', 1},
        {"1e-3", '.', 0.001L},
        {".E5", '.', 0},
        {"1E0000000000000005", '.', 1e5L},
        {"2.5e-1 ", '.', 0.25L},
        {"123456789012345678.9", '.', 123456789012345678.9L},
        {"0.000000000000000000000000001234567890123456789", '.',
         0.000000000000000000000000001234567890123456789L},
        // The digit that takes the exponent to 500 or more is still read.
        {"1E500", '.', 1e500L},
        {"1E-4999", '.', 0},
        {"0E4999", '.', 0},
        {"1.189731495357231765E4932", '.', std::numeric_limits<Broj>::max()},
        {"3.6451995318824746025E-4951", '.', std::numeric_limits<Broj>::denorm_min()},
    };
    for (const auto& s : slucajevi)
        ProveriCitanje(s.tekst, s.separator, s.vrednost);
}

TEST(ProcitajBroj, SubnormalanRezultatProlaziTiho)
{
    const Broj v = ProcitajBroj("1E-4940", '.');
    EXPECT_GT(v, 0);
    EXPECT_LT(v, std::numeric_limits<Broj>::min());
}

TEST(ProcitajBroj, DugaMantisaSeSabiraKaoVrednostPutaDesetPlusCifra)
{
    // 4000 zeros keep the accumulation in range: the value is within a few ulps of 1.
    const Broj jedan = ProcitajBroj("1" + std::string(4000, '0') + "E-4000", '.');
    EXPECT_LE(test::UlpRazmak(jedan, 1), 8u) << std::hexfloat << jedan;
    // 5000 digits overflow the accumulation even though the value is 1.
    EXPECT_THROW(ProcitajBroj("1" + std::string(5000, '0') + "E-5000", '.'), EGreskaKonverzije);
    // Leading zeros of the fraction never overflow.
    EXPECT_EQ(ProcitajBroj("0." + std::string(6000, '0') + "1", '.'), 0);
}

// Up to 19 significant digits the reading is exact: the correctly rounded value of the text,
// which strtold gives (round to nearest, ties to even). The texts sit where the reading changes
// its way: at the bounds of the exact powers of ten (10^27 and 10^28), at the last digit the
// 64-bit accumulation holds, at exact ties of the scaling, and with many digits after the point.
TEST(ProcitajBroj, Do19CifaraKaoStrtold)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "needs the 80-bit format";
    const char* const tekstovi[] = {
        "0.1",
        "0.3",
        "17.678",
        "0.0394",
        "-252.763",
        "9999999999999999999",
        "1844674407370955161",  // the last 19-digit value the 64-bit accumulation takes
        "1844674407370955162",  // the first one it hands to the extended accumulation
        "18446744073709551615", // 20 digits, still exact: 2^64 - 1
        "18446744073709551616", // and 2^64
        "1e27",
        "1e28",
        "1e-27",
        "1e-28",
        "9999999999999999999e27",
        "9999999999999999999e-27",
        "9999999999999999999e28",
        "9999999999999999999e-28",
        "1234567890123456789e-46", // 19 digits after the point, then 27 more by the exponent
        "0.000000000000000000000000001",
        "0.0000000000000000000000000001",
        // 5^1 * m has 65 significant bits and is odd: the product is an exact tie, to even.
        "5000000000000000001e1",
        "5000000000000000003e1",
        "7378697629483820645e1",
        "4611686018427387905e2",
        // Values near 1 that the division must round the right way, and the ends of the range.
        "0.9999999999999999999",
        "1.000000000000000001",
        "0.5000000000000000001",
        "3.362103143112093506e-4932",
        "1.189731495357231765e4932",
    };
    for (const char* tekst : tekstovi)
        ProveriCitanje(tekst, '.', std::strtold(tekst, nullptr));
}

// Random texts of up to 19 significant digits, the point anywhere and an exponent, against
// strtold: the same bits.
TEST(ProcitajBroj, SlucajniTekstoviKaoStrtold)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "needs the 80-bit format";
    std::mt19937_64 slucajno(20261217);
    for (int i = 0; i < 20000; ++i) {
        const int cifara = 1 + static_cast<int>(slucajno() % 19);
        std::string cifre;
        for (int j = 0; j < cifara; ++j)
            cifre += static_cast<char>('0' + slucajno() % 10);
        const auto tacka = static_cast<std::size_t>(slucajno() % (cifre.size() + 1));
        std::string tekst;
        if (slucajno() % 2 == 0)
            tekst += '-';
        tekst.append(cifre, 0, tacka);
        tekst += '.';
        tekst.append(cifre, tacka);
        if (slucajno() % 2 == 0) {
            tekst += 'e';
            tekst += std::to_string(static_cast<int>(slucajno() % 81) - 40);
        }
        ProveriCitanje(tekst, '.', std::strtold(tekst.c_str(), nullptr));
        if (HasFailure())
            return;
    }
}

TEST(ProcitajBroj, NecitljiviTekstovi)
{
    const struct {
        const char* razlog;
        std::string tekst;
        char separator;
    } slucajevi[] = {
        {"prazan", "", '.'},
        {"samo razmaci", "   ", '.'},
        {"samo znak", "-", '.'},
        {"znak bez cifre", "+E5", '.'},
        {"samo eksponent", "e5", '.'},
        {"zarez umesto tacke", "1,5", '.'},
        {"tacka umesto zareza", "17.678", ','},
        {"razmak u broju", "1 5", '.'},
        {"separator hiljada", "1 000", '.'},
        {"tab ispred", "\t5", '.'},
        {"tab iza", "5\t", '.'},
        {"dva znaka", "--5", '.'},
        {"dva separatora", "1..5", '.'},
        {"razlomak u eksponentu", "1e5.5", '.'},
        {"dva znaka eksponenta", "1e++5", '.'},
        {"beskonacno", "inf", '.'},
        {"nije broj", "nan", '.'},
        {"heksadecimalno", "0x10", '.'},
        {"jedinica iza broja", "5 kN", '.'},
        {"tvrdi razmak (UTF-8)", "5\xC2\xA0", '.'},
        {"cifra punog sirine", "\xEF\xBC\x95", '.'},
        {"neispravan UTF-8", "5\xFF", '.'},
        {"nula bajt", std::string("5\0", 2), '.'},
        {"cifra posle eksponenta 500", "1E5000", '.'},
        {"cifre posle eksponenta 500", "1E-49999", '.'},
        {"prekoracenje", "1E4999", '.'},
        {"iznad najveceg", "1.19E4932", '.'},
    };
    for (const auto& s : slucajevi)
        EXPECT_THROW(ProcitajBroj(s.tekst, s.separator), EGreskaKonverzije) << s.razlog;
}

TEST(UpisiBroj, OpstiOblikSa15Cifara)
{
    const struct {
        Broj vrednost;
        char separator;
        const char* tekst;
    } slucajevi[] = {
        {5, '.', "5"},
        {105, '.', "105"},
        {0.1L, '.', "0.1"},
        {0.5L, ',', "0,5"},
        {-2.5L, '.', "-2.5"},
        {0.0L, '.', "0"},
        {-0.0L, '.', "0"},
        // fixed from one ten-thousandth, scientific below it
        {0.0001L, '.', "0.0001"},
        {0.00001L, '.', "1E-5"},
        {-0.00012345L, '.', "-0.00012345"},
        // fixed below ten to the fifteenth, scientific from it
        {999999999999999.0L, '.', "999999999999999"},
        {1e15L, '.', "1E15"},
        {123456789012345678.0L, '.', "1.23456789012346E17"},
        {1.5e20L, ',', "1,5E20"},
        {1.5e-10L, '.', "1.5E-10"},
        // the switch is judged after the rounding
        {999999999999999.5L, '.', "1E15"},
        {0.000099999999999999995L, '.', "0.0001"},
        // half up at the 15th digit, in magnitude
        {1.000000000000005L, '.', "1.00000000000001"},
        {-1.000000000000005L, '.', "-1.00000000000001"},
        {1.0000000000000049L, '.', "1"},
        {23.23391881216467936L, '.', "23.2339188121647"},
        {1000000, '.', "1000000"},
        {std::numeric_limits<Broj>::infinity(), '.', "INF"},
        {-std::numeric_limits<Broj>::infinity(), '.', "-INF"},
        {std::numeric_limits<Broj>::quiet_NaN(), '.', "NAN"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(UpisiBroj(s.vrednost, s.separator), s.tekst);
}

TEST(UpisiBroj, NajprePrekoOsamnaestCifara)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "needs the 80-bit format";
    // 18 digits first give ...000500, which then rounds up; one rounding to 15 would give "1".
    EXPECT_EQ(UpisiBroj(1.0000000000000049999L, '.'), "1.00000000000001");
    EXPECT_EQ(UpisiBroj(std::numeric_limits<Broj>::max(), '.'), "1.18973149535723E4932");
    EXPECT_EQ(UpisiBroj(std::numeric_limits<Broj>::denorm_min(), '.'), "3.64519953188247E-4951");
}

// A value given with more than 15 digits keeps them; one that 15 digits give back is written as
// UpisiBroj writes it. Either way the text reads back to the same bits.
TEST(UpisiBrojTacno, CitaSeNazadIsto)
{
    const struct {
        const char* ulaz;
        char separator;
        const char* tekst;
    } slucajevi[] = {
        {"86.46", '.', "86.46"},
        {"0.0000189", '.', "1.89E-5"},
        {"-0", '.', "-0"},
        {"535.3510118134123", '.', "535.3510118134123"},
        {"535,3510118134123", ',', "535,3510118134123"},
        {"90.12345678901234567", '.', "90.12345678901234567"},
        {"1.2345678901234567E-7", '.', "1.2345678901234567E-7"},
        {"12345678901234567890123", '.', nullptr}, // past 19 digits: any text that reads back
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ulaz);
        const Broj v = ProcitajBroj(s.ulaz, s.separator);
        const std::string t = UpisiBrojTacno(v, s.separator);
        if (s.tekst != nullptr && (osamdesetBita || std::string(s.tekst).size() <= 17)) {
            EXPECT_EQ(t, s.tekst);
        }
        EXPECT_EQ(Bitovi(ProcitajBroj(t, s.separator)), Bitovi(v));
    }
}

TEST(Separator, NijeCifraZnakENiRazmak)
{
    const struct {
        char z;
        bool moze;
    } slucajevi[] = {
        {'.', true},  {',', true},  {'/', true},  {'_', true},  {'\'', true}, {'0', false},
        {'9', false}, {'+', false}, {'-', false}, {'E', false}, {'e', false}, {' ', false},
        {'\t', false}, {'\x7f', false}, {'\xa0', false}, {'\0', false},
    };
    for (const auto& s : slucajevi) {
        EXPECT_EQ(MozeBitiSeparator(s.z), s.moze) << static_cast<int>(s.z);
        EXPECT_EQ(SeparatorIliTacka(s.z), s.moze ? s.z : '.') << static_cast<int>(s.z);
    }
}
