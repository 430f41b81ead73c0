// SPDX-License-Identifier: GPL-3.0-or-later
// The longitudinal profile of a route: the textbook span to scale with its least clearance in the
// text, texts off one another and on the page, the band's columns under the supports, and red
// exactly where the conductor comes below the clearance line.

#include "UzduzniProfil.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace lancanica;

namespace {

Stub NoviStub(const char* ime, Broj x, Broj kota, Broj visina, bool nosni = false)
{
    Stub s;
    s.ime = ime;
    s.stacionaza = x;
    s.kota = kota;
    s.visina = visina;
    if (nosni) {
        s.tip = TipStuba::Nosni;
        s.lanac = {2, 500};
    }
    return s;
}

// The textbook span: 300 m between two 30 m towers on a 1:20 slope, w = 0.8 kg/m, H = 1500 kgf,
// E = 70000, S = 100, alfa = 1.9e-5, strung at 15 C.
UlazTrase Udzbenik(Broj sigurnosnaVisina = 7)
{
    UlazTrase u;
    u.provodnik.S = 100;
    u.provodnik.d = 13;
    u.provodnik.masa = 800;
    u.provodnik.E = 70000;
    u.provodnik.alfa = ProcitajBroj("1.9e-5", '.');
    u.sigmaM = 150;
    u.montaznaSila = ProcitajBroj("14709.975", '.');
    u.sigurnosnaVisina = sigurnosnaVisina;
    u.stubovi = {NoviStub("A", 0, 0, 30), NoviStub("B", 300, 15, 30)};
    u.teren = {{-10, ProcitajBroj("-0.5", '.')}, {0, 0}, {300, 15},
               {310, ProcitajBroj("15.5", '.')}};
    return u;
}

// Four spans over a ridge with a dense survey (labels crowd the band), two suspension supports
// and two crossed objects, one of them too close to the conductor.
UlazTrase Greben()
{
    UlazTrase u = Udzbenik(6);
    u.montaznaSila.reset();
    u.stubovi = {NoviStub("Z1", 0, 100, 22), NoviStub("N1", 260, 118, 26, true),
                 NoviStub("N2", 540, 112, 24, true), NoviStub("Z2", 800, 104, 22),
                 NoviStub("Z3", 1100, 96, 20)};
    u.teren.clear();
    for (int i = 0; i <= 112; ++i) {
        const Broj x = -5 + 10 * static_cast<Broj>(i);
        u.teren.push_back({x, 100 + 18 * (x < 300 ? x / 300 : (1100 - x) / 800) +
                                  static_cast<Broj>(i % 3)});
    }
    u.objekti = {{"put", 400, 114, 7}, {"dalekovod 10 kV", 950, 112, 8}};
    return u;
}

struct Slucaj {
    const char* ime;
    UlazTrase (*ulaz)();
};

const Slucaj slucajevi[] = {
    {"udzbenik", [] { return Udzbenik(); }},
    {"nezadovoljava", [] { return Udzbenik(28); }},
    {"greben", Greben},
};

class Profili : public ::testing::TestWithParam<Slucaj> {};

std::string ImeProfila(const ::testing::TestParamInfo<Slucaj>& i) { return i.param.ime; }

bool Ima(const Slika& s, const std::string& deo, Vrsta* vrsta = nullptr)
{
    for (const Tekst2D& t : s.tekstovi)
        if (t.tekst.find(deo) != std::string::npos) {
            if (vrsta)
                *vrsta = t.vrsta;
            return true;
        }
    return false;
}

} // namespace

TEST(UzduzniProfil, UdzbenikURazmeriSaNajmanjimRazmakom)
{
    const UzduzniProfil p = NacrtajUzduzniProfil(RacunajTrasu(Udzbenik()), '.');
    // The terrain over the supports' range only, its ends interpolated.
    ASSERT_EQ(p.teren.size(), 2u);
    EXPECT_EQ(p.teren.front().x, 0);
    EXPECT_EQ(p.teren.front().y, 0);
    EXPECT_EQ(p.teren.back().x, 300);
    EXPECT_EQ(p.teren.back().y, 15);
    EXPECT_EQ(p.sigurnosna.front().y, 7);
    EXPECT_EQ(p.sigurnosna.back().y, 22);
    // The state of the largest sag and -20 C, each from clamp to clamp.
    ASSERT_EQ(p.provodnici.size(), 2u);
    for (const ProvodnikProfila& pr : p.provodnici) {
        EXPECT_EQ(pr.tacke.front().x, 0);
        EXPECT_EQ(pr.tacke.front().y, 30);
        EXPECT_EQ(pr.tacke.back().x, 300);
        EXPECT_EQ(pr.tacke.back().y, 45);
    }
    EXPECT_EQ(std::count_if(p.provodnici.begin(), p.provodnici.end(),
                            [](const ProvodnikProfila& pr) { return pr.najvecaStrela; }),
              1);
    EXPECT_TRUE(p.ispod.empty());
    EXPECT_EQ(p.razmakMontaze,
              "Stanje montazno (15 C): najmanji razmak 24.00 m na stacionazi 150.10 m");
    EXPECT_EQ(p.razmeraX, 1000);
    EXPECT_EQ(p.razmeraY, 250);

    const SlikaProfila s = RasporediUzduzniProfil(p);
    // True horizontal scale: 300 m at 1:1000 are 300 mm of the page.
    EXPECT_NEAR(s.PikselX(300) - s.PikselX(0), 300 * PikselaPoMilimetru, 1e-9);
    EXPECT_NEAR(s.PikselY(0) - s.PikselY(15), 60 * PikselaPoMilimetru, 1e-9);
    EXPECT_TRUE(Ima(s.slika, "najmanji razmak 24.00 m na stacionazi 150.10 m"));
    EXPECT_TRUE(Ima(s.slika, "Razmera 1:1000 / 1:250 (visine uvecane 4 puta)"));
    EXPECT_TRUE(Ima(s.slika, ": ZADOVOLJAVA"));
    // The decimal comma reaches every number of the page.
    const SlikaProfila z =
        RasporediUzduzniProfil(NacrtajUzduzniProfil(RacunajTrasu(Udzbenik()), ','));
    EXPECT_TRUE(Ima(z.slika, "najmanji razmak 24,00 m na stacionazi 150,10 m"));
}

TEST(UzduzniProfil, BrojCmZaokruzujeNaCentimetre)
{
    struct Red {
        Broj v;
        const char* tekst;
    };
    for (const Red& r : {Red{24.0013831287361L, "24.00"}, Red{-0.5L, "-0.50"}, Red{0.005L, "0.01"},
                         Red{-0.004L, "0.00"}, Red{1234.566L, "1234.57"}, Red{99.999L, "100.00"}})
        EXPECT_EQ(BrojCm(r.v, '.'), r.tekst) << double(r.v);
    EXPECT_EQ(BrojCm(2e12L, '.'), "2000000000000");
}

// The tables' writer at any number of decimals: whole newtons, the separator given, no "-0".
TEST(UzduzniProfil, BrojDecimalaZaokruzuje)
{
    struct Red {
        Broj v;
        int decimala;
        char separator;
        const char* tekst;
    };
    for (const Red& r : {Red{535.472266392673L, 0, '.', "535"}, Red{-2450.5L, 0, '.', "-2451"},
                         Red{-0.4L, 0, '.', "0"}, Red{930.007511958321L, 2, ',', "930,01"},
                         Red{0.25L, 3, '.', "0.250"}, Red{-1e13L, 0, '.', "-10000000000000"}})
        EXPECT_EQ(BrojDecimala(r.v, r.decimala, r.separator), r.tekst) << double(r.v);
}

// No text covers another; all of them lie on the page.
TEST_P(Profili, NatpisiSeNePreklapaju)
{
    const SlikaProfila s =
        RasporediUzduzniProfil(NacrtajUzduzniProfil(RacunajTrasu(GetParam().ulaz()), '.'));
    const std::vector<Tekst2D>& t = s.slika.tekstovi;
    ASSERT_GT(t.size(), 10u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Pravougaonik a = OkvirTeksta(t[i]);
        EXPECT_TRUE(a.levo >= 0 && a.gore >= 0 && a.desno <= s.slika.sirina &&
                    a.dole <= s.slika.visina)
            << "off the page: " << t[i].tekst;
        for (std::size_t j = i + 1; j < t.size(); ++j)
            EXPECT_FALSE(a.Sece(OkvirTeksta(t[j])))
                << "'" << t[i].tekst << "' and '" << t[j].tekst << "'";
    }
}

// Every support's column of the band (its chainage, ground elevation and name) stands under the
// support's line in the profile, and every span's length between its two supports.
TEST_P(Profili, TrakaPoravnataSaProfilom)
{
    const UlazTrase u = GetParam().ulaz();
    const UzduzniProfil p = NacrtajUzduzniProfil(RacunajTrasu(u), '.');
    const SlikaProfila s = RasporediUzduzniProfil(p);
    auto red = [&](const Tekst2D& t) {
        return static_cast<int>((t.mesto.y - s.trakaGore) / s.visinaReda);
    };
    for (std::size_t i = 0; i < u.stubovi.size(); ++i) {
        const Stub& st = u.stubovi[i];
        const double x = s.PikselX(double(st.stacionaza));
        bool linija = false;
        for (const Potez2D& l : s.slika.potezi)
            linija = linija || (l.vrsta == Vrsta::Stub && l.tacke.size() == 2 &&
                                l.tacke[0].x == x && l.tacke[1].x == x &&
                                l.tacke[0].y == s.PikselY(double(st.kota)) &&
                                l.tacke[1].y == s.PikselY(double(st.kota + st.visina)));
        EXPECT_TRUE(linija) << st.ime;
        // The conductor at the support: the clamp of the state of the largest sag (a tension
        // support's is its top).
        const auto klema = std::find_if(p.koteProvodnika.begin(), p.koteProvodnika.end(),
                                        [&](const VrednostTrake& v) {
                                            return v.x == double(st.stacionaza);
                                        });
        ASSERT_NE(klema, p.koteProvodnika.end()) << st.ime;
        if (st.tip == TipStuba::Zatezni) {
            EXPECT_EQ(klema->vrednost, double(st.kota + st.visina)) << st.ime;
        }
        std::string vrednosti[std::size(RedoviTrake)];
        vrednosti[RedStacionaze] = BrojCm(st.stacionaza, '.');
        vrednosti[RedKoteTerena] = BrojCm(st.kota, '.');
        vrednosti[RedKoteProvodnika] = BrojCm(Broj(klema->vrednost), '.');
        vrednosti[RedStuba] = st.ime;
        for (const RedTrake rt : {RedStacionaze, RedKoteTerena, RedKoteProvodnika, RedStuba}) {
            const int r = static_cast<int>(rt);
            const auto t = std::find_if(s.slika.tekstovi.begin(), s.slika.tekstovi.end(),
                                        [&](const Tekst2D& k) {
                                            return k.mesto.y > s.trakaGore && red(k) == r &&
                                                   k.tekst == vrednosti[rt];
                                        });
            ASSERT_NE(t, s.slika.tekstovi.end()) << st.ime << " row " << r;
            EXPECT_EQ(t->mesto.x, x) << st.ime << " row " << r;
            EXPECT_EQ(t->sidro, Sidro::Sredina);
        }
        if (i + 1 < u.stubovi.size()) {
            const Broj a = u.stubovi[i + 1].stacionaza - st.stacionaza;
            const double sredina = (x + s.PikselX(double(u.stubovi[i + 1].stacionaza))) / 2;
            EXPECT_TRUE(std::any_of(s.slika.tekstovi.begin(), s.slika.tekstovi.end(),
                                    [&](const Tekst2D& k) {
                                        return k.mesto.y > s.trakaGore && red(k) == RedRaspona &&
                                               k.tekst == BrojCm(a, '.') && k.mesto.x == sredina;
                                    }))
                << "span " << st.ime;
        }
    }
    // Every ground elevation of the band is the terrain's at its chainage, and so is the
    // conductor's elevation at each of them inside the spans.
    for (const Tekst2D& t : s.slika.tekstovi)
        if (t.mesto.y > s.trakaGore && red(t) == RedStacionaze)
            for (const RedTrake rt : {RedKoteTerena, RedKoteProvodnika}) {
                const int r = static_cast<int>(rt);
                const auto kota = std::find_if(s.slika.tekstovi.begin(), s.slika.tekstovi.end(),
                                               [&](const Tekst2D& k) {
                                                   return k.mesto.y > s.trakaGore && red(k) == r &&
                                                          k.mesto.x == t.mesto.x;
                                               });
                ASSERT_NE(kota, s.slika.tekstovi.end()) << t.tekst << " row " << r;
            }
    // A span's least clearance over every state: the least of them is the route's, where the
    // route has it, and the band writes it in its row.
    ASSERT_EQ(p.razmaciRaspona.size(), u.stubovi.size() - 1);
    const RezultatTrase r = RacunajTrasu(u);
    const auto najmanji = std::min_element(
        p.razmaciRaspona.begin(), p.razmaciRaspona.end(),
        [](const VrednostTrake& a, const VrednostTrake& b) { return a.vrednost < b.vrednost; });
    EXPECT_EQ(najmanji->vrednost, double(r.najmanji.razmak));
    EXPECT_EQ(najmanji->x, double(r.najmanji.stacionaza));
    EXPECT_TRUE(std::any_of(s.slika.tekstovi.begin(), s.slika.tekstovi.end(), [&](const Tekst2D& k) {
        return k.mesto.y > s.trakaGore && red(k) == RedRazmaka &&
               k.tekst == BrojCm(r.najmanji.razmak, '.');
    }));
}

INSTANTIATE_TEST_SUITE_P(Trase, Profili, ::testing::ValuesIn(slucajevi), ImeProfila);

// Red marks exactly the parts of the conductor lower than terrain + sigurnosnaVisina: none for
// the textbook at 7 m, the middle of the span at 28 m (its least clearance when strung is 24 m),
// and a failing object is written in red.
TEST(UzduzniProfil, CrvenoGdeRazmakNeZadovoljava)
{
    for (Broj sigurnosna : {Broj(7), Broj(28)}) {
        const RezultatTrase r = RacunajTrasu(Udzbenik(sigurnosna));
        const UzduzniProfil p = NacrtajUzduzniProfil(r, '.');
        const SlikaProfila s = RasporediUzduzniProfil(p);
        const auto crveni =
            std::count_if(s.slika.potezi.begin(), s.slika.potezi.end(),
                          [](const Potez2D& l) { return l.vrsta == Vrsta::Prekoracenje; });
        const std::string svg = UpisiSvg(s.slika);
        const std::string crvena = "#e00000";
        if (sigurnosna == 7) {
            EXPECT_EQ(crveni, 0);
            EXPECT_EQ(svg.find(crvena), std::string::npos);
            continue;
        }
        EXPECT_FALSE(r.zadovoljava);
        ASSERT_GE(crveni, 1);
        EXPECT_NE(svg.find(crvena), std::string::npos);
        Vrsta vrsta{};
        ASSERT_TRUE(Ima(s.slika, "NE ZADOVOLJAVA", &vrsta));
        EXPECT_EQ(vrsta, Vrsta::Prekoracenje);
        // Each red point lies on or under the clearance line and the mid-span is red.
        bool sredina = false;
        for (const std::vector<Tacka>& deo : p.ispod)
            for (Tacka t : deo) {
                const double granica = t.x / 20 + 28;
                EXPECT_LE(t.y, granica + 1e-9) << t.x;
                sredina = sredina || std::fabs(t.x - 150) < 5;
            }
        EXPECT_TRUE(sredina);
        // The ends of the red parts are where a conductor crosses the clearance line.
        for (const std::vector<Tacka>& deo : p.ispod) {
            EXPECT_NEAR(deo.front().y, deo.front().x / 20 + 28, 1e-6);
            EXPECT_NEAR(deo.back().y, deo.back().x / 20 + 28, 1e-6);
        }
    }
    const SlikaProfila g =
        RasporediUzduzniProfil(NacrtajUzduzniProfil(RacunajTrasu(Greben()), '.'));
    Vrsta put{}, dalekovod{};
    ASSERT_TRUE(Ima(g.slika, "put (+7.00 m)", &put));
    ASSERT_TRUE(Ima(g.slika, "dalekovod 10 kV (+8.00 m)", &dalekovod));
    EXPECT_EQ(put, Vrsta::Objekat);
    EXPECT_EQ(dalekovod, Vrsta::Prekoracenje);
}

// A suspension support low between two high ones is pulled up: an upward red arrow beside its
// clamp (a closed head above its shaft) and its name; the supports that hold are not marked.
TEST(UzduzniProfil, PodizanjeStrelicomNagore)
{
    UlazTrase u = Udzbenik();
    u.montaznaSila.reset();
    u.stubovi = {NoviStub("A", 0, 0, 30), NoviStub("N", 150, ProcitajBroj("7.5", '.'), 5, true),
                 NoviStub("B", 300, 15, 30)};
    const RezultatTrase r = RacunajTrasu(u);
    const UzduzniProfil p = NacrtajUzduzniProfil(r, '.');
    ASSERT_EQ(p.stubovi.size(), 3U);
    EXPECT_FALSE(p.stubovi[0].podignut);
    EXPECT_TRUE(p.stubovi[1].podignut);
    EXPECT_FALSE(p.stubovi[2].podignut);
    const SlikaProfila s = RasporediUzduzniProfil(p);
    const double x = s.PikselX(150), y = s.PikselY(p.stubovi[1].stezaljka.y);
    const auto glava =
        std::find_if(s.slika.potezi.begin(), s.slika.potezi.end(), [&](const Potez2D& l) {
            return l.zatvoren && l.vrsta == Vrsta::Prekoracenje && l.tacke.size() == 3 &&
                   std::fabs(l.tacke[0].x - x) < 20;
        });
    ASSERT_NE(glava, s.slika.potezi.end());
    // The head's tip above its base, all of it above the clamp.
    EXPECT_LT(glava->tacke[0].y, glava->tacke[1].y);
    EXPECT_LT(glava->tacke[0].y, y);
    Vrsta vrsta{};
    EXPECT_TRUE(Ima(s.slika, "podizanje", &vrsta) || Ima(s.slika, "izvrnut lanac", &vrsta));
    EXPECT_EQ(vrsta, Vrsta::Prekoracenje);
    const SlikaProfila bez =
        RasporediUzduzniProfil(NacrtajUzduzniProfil(RacunajTrasu(Udzbenik()), '.'));
    EXPECT_FALSE(Ima(bez.slika, "podizanje"));
}

// The sheets of A3 to scale: each begins with the page's left column (the elevation axis and
// the band's titles) and holds an equal share of the profile after it, as few sheets as 400 mm
// allow; a support is drawn on the sheet of its share, at its place less the shares before; the
// title block with the project, the date, the scales and "List k od n".
TEST(UzduzniProfil, ListoviA3URazmeri)
{
    const UzduzniProfil p = NacrtajUzduzniProfil(RacunajTrasu(Greben()), '.');
    const SlikaProfila s = RasporediUzduzniProfil(p);
    const double korisno = (SirinaListaMm - 2 * MarginaListaMm) * PikselaPoMilimetru;
    const double margina = MarginaListaMm * PikselaPoMilimetru;
    const double profil = s.slika.sirina - s.levo, naListu = korisno - s.levo;
    std::size_t ocekivano = static_cast<std::size_t>(profil / naListu);
    ocekivano += static_cast<double>(ocekivano) * naListu < profil;
    ASSERT_GE(ocekivano, 3u);
    const std::vector<std::string> listovi = ListoviProfila(p, "Greben", "17.12.2026.");
    ASSERT_EQ(listovi.size(), ocekivano);
    const double deo = profil / static_cast<double>(ocekivano);
    // Every share fills more than half of what a sheet can hold: no sliver at the end.
    EXPECT_GT(deo, naListu / 2);
    for (std::size_t k = 0; k < listovi.size(); ++k) {
        const std::string& l = listovi[k];
        EXPECT_NE(l.find("width=\"1587\" height=\"1123\""), std::string::npos);
        for (const std::string& tekst :
             {std::string(">Greben<"), std::string(">Datum: 17.12.2026.<"),
              ">Razmera 1:" + std::to_string(p.razmeraX) + " / 1:" +
                  std::to_string(p.razmeraY) + "<",
              ">List " + std::to_string(k + 1) + " od " + std::to_string(listovi.size()) + "<",
              std::string(">Stacionaza [m]<"), std::string(">Najmanji razmak [m]<"),
              std::string(">kota [m]<")})
            EXPECT_NE(l.find(tekst), std::string::npos) << k << ": " << tekst;
    }
    // Z2 at 800 m: its support's line on the sheet of its share, moved by the shares before.
    const double x = s.PikselX(800);
    const std::size_t k = static_cast<std::size_t>((x - s.levo) / deo);
    ASSERT_GT(k, 0u);
    const double naListuX = x - s.levo - static_cast<double>(k) * deo + s.levo + margina;
    char ocekivanaKoordinata[32];
    std::snprintf(ocekivanaKoordinata, sizeof ocekivanaKoordinata, "%.2f", naListuX);
    std::string koordinata = ocekivanaKoordinata;
    while (koordinata.back() == '0')
        koordinata.pop_back();
    if (koordinata.back() == '.')
        koordinata.pop_back();
    EXPECT_NE(listovi[k].find("<polyline points=\"" + koordinata + ","), std::string::npos)
        << koordinata;
    EXPECT_EQ(ListoviProfila(NacrtajUzduzniProfil(RacunajTrasu(Udzbenik()), '.'), "", "").size(),
              1u);
}
