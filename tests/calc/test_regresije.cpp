// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz corpora replayed through the checks of the fuzz targets, in every build of the tests
// (the fuzzing itself runs only in the clang build), and the boundaries they found worth pinning.

#include "Provere.hpp"
#include "Brojevi.hpp"
#include "UnitIzuzetak.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

using namespace lancanica;
using lancanica::test::ProveriKorpus;

namespace {

const std::filesystem::path korpusi = std::filesystem::path(LANCANICA_IZVESTAJI) / "../../fuzz/korpus";


} // namespace

TEST(Korpusi, CitanjeIspisIProracuniZadovoljavajuProvere)
{
    EXPECT_GT(ProveriKorpus(korpusi / "citanje", provere::ProveriCitanje), 0);
    EXPECT_GT(ProveriKorpus(korpusi / "ispis", provere::ProveriIspis), 0);
    EXPECT_GT(ProveriKorpus(korpusi / "proracuni", provere::ProveriProracun), 0);
    EXPECT_GT(ProveriKorpus(korpusi / "tacna", provere::ProveriTacnu), 0);
}

TEST(Regresije, GraniceOpsegaPriCitanju)
{
    if (std::numeric_limits<Broj>::digits != 64)
        GTEST_SKIP() << "the boundaries are those of the 80-bit format";
    constexpr Broj najveci = std::numeric_limits<Broj>::max();
    constexpr Broj najmanji = std::numeric_limits<Broj>::denorm_min();
    const struct {
        std::string tekst;
        std::optional<Broj> vrednost; // none: unreadable
    } slucajevi[] = {
        // With 19 digits the one rounding decides: the largest value plus half an ulp is
        // 1.18973149535723176505...E4932, half the smallest subnormal 1.82259976594123730126...E-4951
        // (rounding to even takes it to 0).
        {"1.189731495357231765E4932", najveci},
        {"1.189731495357231766E4932", std::nullopt},
        {"1.822599765941237301E-4951", 0},
        {"1.822599765941237302E-4951", najmanji},
        // Past 19 digits the accumulation rounds first: a text above the largest value plus half
        // an ulp can still read as the largest value.
        {"1.18973149535723176506E4932", najveci},
        // 2^64 - 1 still fits the significand; 2^64 is where the mantissa leaves 64 bits.
        {"18446744073709551615", 18446744073709551615.0L},
        {"18446744073709551616", 18446744073709551616.0L},
        // Hundreds of exponent digits are read while the exponent stays below 500.
        {"1e" + std::string(300, '0') + "7", 1e7L},
    };
    for (const auto& s : slucajevi) {
        if (s.vrednost)
            EXPECT_EQ(ProcitajBroj(s.tekst, '.'), *s.vrednost) << s.tekst;
        else
            EXPECT_THROW(ProcitajBroj(s.tekst, '.'), EGreskaKonverzije) << s.tekst;
    }
}
