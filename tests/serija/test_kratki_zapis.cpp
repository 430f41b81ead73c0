// SPDX-License-Identifier: GPL-3.0-or-later
#include "KratkiZapis.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace lancanica;
using lancanica::test::Bitovi;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

std::string Kratko(Broj v, char separator = '.')
{
    char tekst[NajduziKratkiZapis];
    return {tekst, UpisiKratko(v, separator, tekst)};
}

Broj IzBitova(std::uint64_t znacajni, unsigned eksponent)
{
    unsigned char b[sizeof(Broj)]{};
    std::memcpy(b, &znacajni, 8);
    b[8] = static_cast<unsigned char>(eksponent & 0xFF);
    b[9] = static_cast<unsigned char>(eksponent >> 8);
    Broj v = 0;
    std::memcpy(&v, b, sizeof v);
    return v;
}

int ZnacajnihCifara(const std::string& tekst)
{
    std::string cifre;
    for (const char z : tekst.substr(0, tekst.find('e')))
        if (z >= '0' && z <= '9')
            cifre += z;
    const auto prva = cifre.find_first_not_of('0');
    const auto poslednja = cifre.find_last_not_of('0');
    return prva == std::string::npos ? 0 : static_cast<int>(poslednja - prva + 1);
}

// Every property of the text of one finite value at once: the text of std::to_chars (shortest,
// nearest), strtold reads it back to the same bits, and so does ProcitajBroj when the digits fit
// its exact accumulation; with a comma, the same text with the comma in place of the point.
void ProveriZapis(Broj v)
{
    const std::string tekst = Kratko(v);
    SCOPED_TRACE("vrednost " + Bitovi(v) + " zapisana kao \"" + tekst + "\"");
    char referenca[NajduziKratkiZapis];
    const std::string ocekivano(referenca,
                                std::to_chars(referenca, referenca + sizeof referenca, v).ptr);
    EXPECT_EQ(tekst, ocekivano);
    EXPECT_EQ(Bitovi(std::strtold(tekst.c_str(), nullptr)), Bitovi(v));
    if (ZnacajnihCifara(tekst) <= 19) {
        Broj procitano = 0;
        ASSERT_NO_THROW(procitano = ProcitajBroj(tekst, '.'));
        EXPECT_EQ(Bitovi(procitano), Bitovi(v));
    }
    std::string saZarezom = tekst;
    for (char& z : saZarezom)
        if (z == '.')
            z = ',';
    EXPECT_EQ(Kratko(v, ','), saZarezom);
}

} // namespace

TEST(UpisiKratko, Oblici)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the shortest texts are those of the 80-bit format";
    const struct {
        Broj vrednost;
        char separator;
        const char* tekst;
    } slucajevi[] = {
        {1, '.', "1"},
        {0.1L, '.', "0.1"},
        {-2.5L, '.', "-2.5"},
        {0.5L, ',', "0,5"},
        {100, '.', "100"},
        {123456.789L, '.', "123456.789"},
        {416.4896392939923813L, '.', "416.4896392939923813"},
        {0.001L, '.', "0.001"}, // as long as 1e-03: the fixed form
        {0.0001L, '.', "1e-04"},
        {1e-5L, '.', "1e-05"},
        {1e20L, '.', "1e+20"},
        {1.5e300L, ',', "1,5e+300"},
        {0x1p70L, '.', "1180591620717411303424"}, // a whole number: all its digits, not 1180...3400
        {std::numeric_limits<Broj>::max(), '.', "1.189731495357231765e+4932"},
        {std::numeric_limits<Broj>::denorm_min(), '.', "4e-4951"},
        {1.0L / 3, '.', "0.33333333333333333334"},
        {0.0L, '.', "0"},
        {-0.0L, '.', "-0"},
        {std::numeric_limits<Broj>::infinity(), '.', "INF"},
        {-std::numeric_limits<Broj>::infinity(), '.', "-INF"},
        {std::numeric_limits<Broj>::quiet_NaN(), '.', "NAN"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(Kratko(s.vrednost, s.separator), s.tekst) << Bitovi(s.vrednost);
}

// Values at the edges of every part of the writer, each with its exact text: the subnormals and the
// normal bounds, the largest finite value, powers of ten (the choice of the decimal scale), whole
// numbers around 2^64, exact halves, shortest forms of 1 and of 18 to 21 digits, each of the
// fixed forms (zeros after the digits, the point inside, zeros after "0.") and the scientific one.
// Every text is also std::to_chars's, reads back to the same bits, and is the same with a comma
// and with a minus in front.
TEST(UpisiKratko, TvrdeVrednosti)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the shortest texts are those of the 80-bit format";
    const struct {
        Broj vrednost;
        const char* tekst;
    } slucajevi[] = {
        {0x0.000000000000001p-16385L, "4e-4951"},                       // the smallest subnormal
        {0x7.fffffffffffffffp-16385L, "3.362103143112093506e-4932"},    // the largest subnormal
        {0x8p-16385L, "3.3621031431120935063e-4932"},                   // the smallest normal
        {0x8.000000000000001p-16385L, "3.3621031431120935066e-4932"},
        {0xf.fffffffffffffffp+16380L, "1.189731495357231765e+4932"},    // the largest
        {0xf.ffffffffffffffep+16380L, "1.18973149535723176496e+4932"}, // 21 digits
        {1, "1"},
        {10, "10"},
        {100, "100"},
        {1e5L, "1e+05"},
        {120000, "120000"},
        {1e15L, "1e+15"},
        {1e16L, "1e+16"},
        {1e19L, "1e+19"},
        {1e20L, "1e+20"},
        {1e21L, "1e+21"},
        {1e22L, "1e+22"},
        {1e27L, "1e+27"},
        {1e28L, "1e+28"}, // not exact
        {1.5e20L, "1.5e+20"},
        {0.1L, "0.1"},
        {0.3L, "0.3"},
        {0.001L, "0.001"},
        {0.0012L, "0.0012"},
        {0.00012L, "0.00012"}, // as long as 1.2e-04: the fixed form
        {1e-4L, "1e-04"},
        {1e-5L, "1e-05"},
        {1e-20L, "1e-20"},
        {1e4931L, "1e+4931"},
        {1e-4931L, "1e-4931"},
        {0x1p63L, "9223372036854775808"},
        {0x1p64L - 1, "18446744073709551615"},
        {0x1p64L, "18446744073709551616"},
        {0x8.000000000000001p+62L, "36893488147419103236"},
        {1234567890123456789.0L, "1234567890123456789"},
        {12345678901234567890.0L, "12345678901234567890"},
        {123456.5L, "123456.5"},                                      // an exact half
        {0x8.000000000000001p+59L, "4611686018427387904.5"},          // and one in 20 digits
        {1e15L + 0.5L, "1000000000000000.5"},
        {0x8p-1003L, "9.33263618503218879e-302"},                     // a binade's first value
        {0x8.000000000000001p-3L, "1.0000000000000000001"},           // 1 and a unit
        {0xf.fffffffffffffffp-4L, "0.99999999999999999995"},          // 1 less half a unit
        {1.0L / 3, "0.33333333333333333334"},
        {2.0L / 3, "0.6666666666666666667"},
        {0xc.799dca845b1d9bdp-1L, "6.23753197541878565"},             // 18 digits
        {0xd.cd264bf8eb03185p+6L, "883.287399186462402"},
        {0xb.59e248d23d1afa7p+16L, "743906.2844579878678"},           // 19
        {0x9.ebbd77bf8003e27p+11L, "20317.92086768153156"},
        {0xb.64b215dd1445bcep+4L, "182.29347788199480293"},           // 20
        {0xe.9b8e4c29716246fp+6L, "934.88896240953960776"},
        {0xe.495bb99534aaee7p-10L, "0.0139517147084019900845"},       // 21
        {0xe.4d75d1926a2e983p+10L, "14645.8409162556585015"},
    };
    for (const auto& s : slucajevi) {
        EXPECT_EQ(Kratko(s.vrednost), s.tekst) << Bitovi(s.vrednost);
        EXPECT_EQ(Kratko(-s.vrednost), std::string("-") + s.tekst) << Bitovi(s.vrednost);
        ProveriZapis(s.vrednost);
        ProveriZapis(-s.vrednost);
    }
}

TEST(UpisiKratko, SvakiZapisSeCitaNazadTacno)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "exactness is checked on the 80-bit format";
    std::mt19937_64 slucajno(20261216);
    // Random significands over the whole exponent range, subnormals included; the smallest
    // significand of a binade (its lower neighbour is closer); short significands (values with
    // few digits, the boundaries of whose rounding intervals are short decimals too).
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t m = slucajno() | (std::uint64_t{1} << 63);
        if (i % 3 == 1)
            m = (std::uint64_t{1} << 63) | ((slucajno() % 4096) << (slucajno() % 52));
        const auto e = static_cast<unsigned>(i % 7 == 0 ? slucajno() % 32767
                                                        : 16383 - 1100 + slucajno() % 2200);
        const Broj v = IzBitova(e == 0 ? m >> (1 + slucajno() % 63) : m, e);
        ProveriZapis(v);
        ProveriZapis(-v);
        if (HasFailure())
            return;
    }
    // Short decimals and whole numbers as a user types them.
    for (int i = 1; i < 20000; ++i) {
        ProveriZapis(i);
        ProveriZapis(i / 1000.0L);
        ProveriZapis(static_cast<Broj>(i) * 1e-7L);
        ProveriZapis(static_cast<Broj>(static_cast<double>(i) / 7));
        if (HasFailure())
            return;
    }
}

TEST(UpisiKratko, BrojeviProracunaSeCitajuNazadTacno)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "exactness is checked on the 80-bit format";
    // Real results: full 64-bit significands from the formulas, the kind a batch writes.
    std::mt19937_64 slucajno(7);
    std::uniform_real_distribution<double> raspon(10, 500), visina(-30, 30), q(0.005, 0.05);
    for (int i = 0; i < 3000; ++i) {
        const Broj L = static_cast<Broj>(raspon(slucajno));
        const Broj H = static_cast<Broj>(visina(slucajno));
        const RezultatTacne r = ResiTacnu(static_cast<Broj>(q(slucajno)), L, H,
                                          ZadataVelicina::Duzina, std::hypot(L, H) * 1.02L);
        for (const Broj v :
             {r.c, r.So, r.duzina, r.tetiva, r.xTemena, r.yTemena, r.strela, r.xStrele,
              r.strelaUSredini, r.Sa, r.SaH, r.SaV, r.Sb, r.SbH, r.SbV, r.nagibA, r.nagibB, r.Smax})
            ProveriZapis(v);
        if (HasFailure())
            return;
    }
}
