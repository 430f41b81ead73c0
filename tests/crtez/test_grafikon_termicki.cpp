// SPDX-License-Identifier: GPL-3.0-or-later
// The plots of the thermal rating: the curve's points are the core's currents at even
// temperatures (none where the sun alone holds the conductor warmer), the state computed marked;
// the transient's minutes and its current as steps; the pages that only say why.

#include "GrafikonTermicki.hpp"
#include "../calc/PrimerTermicki.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lancanica;
using lancanica::test::Drake;

// Each point of the curve is StrujaZaTemperaturu at its temperature, to the bit; the curve runs
// from T_a to T_a + 1.5 (T_c - T_a); at night every temperature has its point, under the sun of
// IEEE's example the lowest ones have no current and no point.
TEST(GrafikonTermicki, KrivaStruje)
{
    struct Slucaj {
        const char* ime;
        Broj vreme;
        Broj Tc;
        std::size_t tacaka;
    };
    for (const Slucaj& s : {Slucaj{"ponoc, 100 C", 0, 100, KoraciKriveStruje + 1},
                            Slucaj{"11 h, 100 C", 11, 100, 0}}) {
        SCOPED_TRACE(s.ime);
        UlazTermicki u = Drake();
        u.vreme = s.vreme;
        const RezultatTermicki r = StrujaZaTemperaturu(u, s.Tc, '.');
        const Grafikon g = GrafikonStruje(u, r, '.');
        ASSERT_TRUE(g.poruka.empty());
        ASSERT_EQ(g.serije.size(), 1u);
        const std::vector<Tacka>& k = g.serije[0].tacke;
        if (s.tacaka != 0)
            EXPECT_EQ(k.size(), s.tacaka);
        else
            EXPECT_LT(k.size(), std::size_t(KoraciKriveStruje + 1)); // the sun's share missing
        const Broj gornja = u.Ta + Broj(1.5L) * (s.Tc - u.Ta);
        EXPECT_EQ(k.back().y, double(gornja));
        for (const Tacka& t : k)
            EXPECT_EQ(t.x, double(StrujaZaTemperaturu(u, Broj(t.y), '.').I)) << t.y;
        ASSERT_EQ(g.oznake.size(), 1u);
        EXPECT_EQ(g.oznake[0].mesto.x, double(r.I));
        EXPECT_EQ(g.oznake[0].tekst, "I = " + BrojNaCrtezu(r.I, '.') + " A, T_c = " +
                                         BrojNaCrtezu(r.Tc, '.') + " C");
        EXPECT_EQ(g.x.od, 0);
        EXPECT_EQ(g.x.naziv, "I [A]");
    }
}

// Just above the ambient temperature the curve still spans 20 C, so that it shows a slope.
TEST(GrafikonTermicki, NajmanjiOpsegKrive)
{
    UlazTermicki u = Drake();
    u.vreme = 0;
    const Grafikon g = GrafikonStruje(u, StrujaZaTemperaturu(u, 45, '.'), '.');
    ASSERT_TRUE(g.poruka.empty());
    EXPECT_EQ(g.serije[0].tacke.back().y, 60);
}

// The transient: every minute on the left axis, each row's current over its minutes on the right
// (a step where a row begins), the last minute marked; too few points give a page that says so.
TEST(GrafikonTermicki, Prelaz)
{
    const UslovPrelaza uslovi[] = {{0, 800, 40, 0.61L, 90}, {2, 1200, 40, 0.61L, 90},
                                   {1, 600, 30, 2, 45}};
    const std::vector<TackaPrelaza> tacke = {{0, 80}, {1, 85}, {2, 88}, {3, 84.5L}};
    const Grafikon g = GrafikonPrelaza(tacke, uslovi, "Prelaz", ',');
    ASSERT_TRUE(g.poruka.empty());
    ASSERT_EQ(g.serije.size(), 2u);
    EXPECT_EQ(g.serije[0].tacke.size(), 4u);
    const std::vector<Tacka> struja = {{0, 800}, {0, 1200}, {2, 1200}, {2, 600}, {3, 600}};
    ASSERT_EQ(g.serije[1].tacke.size(), struja.size());
    for (std::size_t i = 0; i < struja.size(); ++i) {
        EXPECT_EQ(g.serije[1].tacke[i].x, struja[i].x) << i;
        EXPECT_EQ(g.serije[1].tacke[i].y, struja[i].y) << i;
    }
    EXPECT_EQ(g.serije[1].osa, OsaY::Desna);
    ASSERT_TRUE(g.desno.has_value());
    EXPECT_EQ(g.desno->od, 0);
    EXPECT_EQ(g.desno->doV, 1200);
    ASSERT_EQ(g.oznake.size(), 1u);
    EXPECT_EQ(g.oznake[0].tekst, "T_c = 84,5 C u minuti 3");

    const Grafikon prazan = GrafikonPrelaza(std::vector<TackaPrelaza>{{0, 80}}, uslovi, "Prelaz", '.');
    EXPECT_EQ(prazan.poruka, std::vector<std::string>{"Nema prelaza za prikaz"});
}
