// SPDX-License-Identifier: GPL-3.0-or-later
// What the pointer reads over the profile of a route: the textbook route's clearance in the state
// of the largest sag, as the text the user sees, nothing outside the spans, and the pixel columns
// mapped back to chainages.

#include "PokazivacProfila.hpp"

#include "DatotekaTrase.hpp"
#include "Katalog.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using namespace lancanica;

namespace {

// The textbook route as the window opens it: 300 m between two 30 m towers on a 1:20 slope.
UzduzniProfil ProfilUdzbenika(char separator)
{
    const vod::Trasa t = vod::UcitajTrasu(LANCANICA_VOD "/udzbenik-trasa.lanc");
    return NacrtajUzduzniProfil(RacunajTrasu(vod::UlazTraseIzDatoteke(t, vod::UcitajKatalog())),
                                separator);
}

struct Ocitavanje {
    const char* ime;
    double x;
    char separator;
    double sigurnosna; // [m], the file's 7 or more
    const char* opis;
};

const Ocitavanje ocitavanja[] = {
    {"sredinaRaspona", 150, '.', 7, "x = 150.00 m, visina iznad terena 22.51 m, rezerva 15.51 m"},
    {"zarez", 150, ',', 7, "x = 150,00 m, visina iznad terena 22,51 m, rezerva 15,51 m"},
    {"stubA", 0, '.', 7, "x = 0.00 m, visina iznad terena 30.00 m, rezerva 23.00 m"},
    {"stubB", 300, '.', 7, "x = 300.00 m, visina iznad terena 30.00 m, rezerva 23.00 m"},
    {"cetvrtina", 75, '.', 7, "x = 75.00 m, visina iznad terena 24.38 m, rezerva 17.38 m"},
    {"premalo", 150, '.', 28, "x = 150.00 m, visina iznad terena 22.51 m, rezerva -5.49 m"},
};

class Pokazivac : public ::testing::TestWithParam<Ocitavanje> {};

std::string ImeOcitavanja(const ::testing::TestParamInfo<Ocitavanje>& i) { return i.param.ime; }

} // namespace

TEST_P(Pokazivac, OpisVisineIRezerve)
{
    const Ocitavanje& o = GetParam();
    UzduzniProfil p = ProfilUdzbenika(o.separator);
    p.sigurnosnaVisina = o.sigurnosna;
    const std::optional<TackaProfila> t = TackaNaProfilu(p, o.x);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->opis, o.opis);
    EXPECT_EQ(t->x, o.x);
    EXPECT_EQ(t->visina, t->provodnik - t->teren);
    EXPECT_EQ(t->rezerva, t->visina - o.sigurnosna);
}

INSTANTIATE_TEST_SUITE_P(Trasa, Pokazivac, ::testing::ValuesIn(ocitavanja), ImeOcitavanja);

TEST(PokazivacTrase, NajvecaStrelaUSrediniRasponaKaoNajmanjiRazmak)
{
    // The conductor at mid-span is the state of the largest sag's (-5 C with ice), neither the
    // stringing state's (24.00 m) nor -20 C's: its height is the least clearance the profile's
    // header names.
    const UzduzniProfil p = ProfilUdzbenika('.');
    const std::optional<TackaProfila> t = TackaNaProfilu(p, 150.12);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->opis, "x = 150.12 m, visina iznad terena 22.51 m, rezerva 15.51 m");
    EXPECT_NE(p.najmanjiRazmak.find("razmak do terena 22.51 m na stacionazi 150.12 m, stanje "
                                    "-5 C + led"),
              std::string::npos)
        << p.najmanjiRazmak;
    EXPECT_DOUBLE_EQ(t->teren, 7.506);
}

TEST(PokazivacTrase, IzvanRasponaNista)
{
    const UzduzniProfil p = ProfilUdzbenika('.');
    for (double x : {-0.01, 300.01, -1e300, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(TackaNaProfilu(p, x).has_value()) << x;
    EXPECT_FALSE(TackaNaProfilu(UzduzniProfil{}, 0.5).has_value());
}

TEST(PokazivacTrase, PikselUStacionazuINazad)
{
    const UzduzniProfil p = ProfilUdzbenika('.');
    const SlikaProfila s = RasporediUzduzniProfil(p);
    for (double x : {0.0, 150.0, 300.0, -20.0}) {
        EXPECT_NEAR(StacionazaPiksela(s, s.PikselX(x)), x, 1e-9) << x;
    }
    EXPECT_EQ(StacionazaPiksela(s, s.levo), p.xOd);
}
