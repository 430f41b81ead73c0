// SPDX-License-Identifier: GPL-3.0-or-later
#include "Json.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace lancanica;

TEST(Json, Brojevi17CifaraSaTackom)
{
    EXPECT_EQ(json::Broj17(2.0L / 3), "0.66666666666666667");
    EXPECT_EQ(json::Broj17(-416.489639293992381291L), "-416.48963929399238");
    EXPECT_EQ(json::Broj17(100.365L), "100.365");
    EXPECT_EQ(json::Broj17(1.5e-7L), "1.5e-07");
    EXPECT_EQ(json::Broj17(1e25L / 3), "3.3333333333333333e+24");
    EXPECT_EQ(json::Broj17(0), "0");
    EXPECT_EQ(json::Broj17(std::numeric_limits<Broj>::infinity()), "null");
}

TEST(Json, TekstJeIzbegnut)
{
    EXPECT_EQ(json::Tekst("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(json::Tekst("x\ny\t\x01"), "\"x\\ny\\t\\u0001\"");
    EXPECT_EQ(json::Greska("Nije nadjeno c!!!"), "{\"greska\": \"Nije nadjeno c!!!\"}");
}

TEST(Json, TacnaImaTacnoZadateKljuceveURedu)
{
    RezultatTacne r;
    r.c = 2;
    r.temeURasponu = true;
    EXPECT_EQ(json::Tacna(r),
              "{\"c\": 2, \"So\": 0, \"duzina\": 0, \"tetiva\": 0, \"xTemena\": 0, \"yTemena\": 0, "
              "\"temeURasponu\": true, \"strela\": 0, \"xStrele\": 0, \"strelaUSredini\": 0, "
              "\"Sa\": 0, \"SaH\": 0, \"SaV\": 0, \"Sb\": 0, \"SbH\": 0, \"SbV\": 0, "
              "\"nagibA\": 0, \"nagibB\": 0, \"Smax\": 0}");
}
