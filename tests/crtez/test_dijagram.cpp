// SPDX-License-Identifier: GPL-3.0-or-later
// The plots of a tension section: the ticks and their numbers, the diagram's states and marks,
// the profile's curves through the supports and its dimensions, texts kept off one another and off
// the curves, the reading under the pointer, and the pages of values no plot can hold.

#include "Dijagram.hpp"
#include "Profil.hpp"
#include "../calc/PrimerStanja.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <string>
#include <vector>

using namespace lancanica;

namespace {

std::string N4(Broj v) { return BrojNaCrtezu(v, '.'); }

UlazStanja Sekcija(std::vector<Raspon> rasponi, MetodaStanja metoda = MetodaStanja::Obe)
{
    return test::PrimerStanja(std::move(rasponi), metoda);
}

const RezultatStanja& Primer()
{
    static const RezultatStanja r = RacunajStanja(Sekcija({{350, 0}}));
    return r;
}

const RezultatStanja& TriRaspona()
{
    static const RezultatStanja r =
        RacunajStanja(Sekcija({{300, 20}, {250, -35}, {420, 10}}, MetodaStanja::Tacna));
    return r;
}

// A short level span: -20 C governs and the largest sag is at +40 C.
const RezultatStanja& Kratak()
{
    static const RezultatStanja r = [] {
        UlazStanja u = Sekcija({{50, 0}});
        u.k = 1;
        return RacunajStanja(u);
    }();
    return r;
}

// Ice with wind over an inclined section.
const RezultatStanja& SaVetrom()
{
    static const RezultatStanja r = [] {
        UlazStanja u = Sekcija({{300, 20}, {250, -35}, {420, 10}}, MetodaStanja::Tacna);
        u.p = 600;
        return RacunajStanja(u);
    }();
    return r;
}

bool Kriva(Vrsta v) { return v == Vrsta::Kriva || v == Vrsta::DrugaKriva; }

// Every property of a laid-out page at once: the texts on the page and off one another, the texts
// off the curves, the ticks at 1, 2, 5 x 10^n, at least three on each axis.
::testing::AssertionResult DobraSlika(const SlikaGrafikona& s, bool dveOse)
{
    const std::vector<Tekst2D>& t = s.slika.tekstovi;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Pravougaonik a = OkvirTeksta(t[i]);
        if (a.levo < 0 || a.gore < 0 || a.desno > s.slika.sirina || a.dole > s.slika.visina)
            return ::testing::AssertionFailure() << "off the page: " << t[i].tekst;
        for (std::size_t j = i + 1; j < t.size(); ++j)
            if (a.Sece(OkvirTeksta(t[j])))
                return ::testing::AssertionFailure()
                       << "texts overlap: '" << t[i].tekst << "' and '" << t[j].tekst << "'";
        for (const Potez2D& p : s.slika.potezi) {
            if (!Kriva(p.vrsta) && p.vrsta != Vrsta::Kota)
                continue;
            for (std::size_t k = 0; k + 1 < p.tacke.size(); ++k)
                if (SeceDuz(a, p.tacke[k], p.tacke[k + 1]))
                    return ::testing::AssertionFailure() << "text on a curve: " << t[i].tekst;
        }
    }
    const auto dobraPodela = [](const Podela& p, const char* osa) {
        if (p.korak.mantisa != 1 && p.korak.mantisa != 2 && p.korak.mantisa != 5)
            return ::testing::AssertionFailure() << osa << " step " << p.korak.mantisa;
        if (p.BrojPodeoka() < 3)
            return ::testing::AssertionFailure() << osa << " has " << p.BrojPodeoka() << " ticks";
        return ::testing::AssertionSuccess();
    };
    for (auto r : {dobraPodela(s.podelaX, "x"), dobraPodela(s.podelaLevo, "left"),
                   dveOse ? dobraPodela(s.podelaDesno, "right") : ::testing::AssertionSuccess()})
        if (!r)
            return r;
    return ::testing::AssertionSuccess();
}

std::vector<std::string> Tekstovi(const Slika& s)
{
    std::vector<std::string> v;
    for (const Tekst2D& t : s.tekstovi)
        v.push_back(t.tekst);
    return v;
}

bool Ima(const std::vector<std::string>& v, const std::string& tekst)
{
    return std::find(v.begin(), v.end(), tekst) != v.end();
}

} // namespace

TEST(Podela, KorakJeJedanDvaIliPetPutaStepenDeset)
{
    struct Slucaj {
        double najmanje;
        int mantisa, eksponent;
    } slucajevi[] = {{1, 1, 0},      {1.0000000001, 2, 0}, {3, 5, 0},  {7, 1, 1},
                     {0.03, 5, -2},  {0.002, 2, -3},       {1e300, 1, 300},
                     {4e-300, 5, -300}, {0, 1, 0},         {-5, 1, 0}, {NAN, 1, 0}};
    for (const Slucaj& s : slucajevi) {
        const KorakPodele k = LepKorakPodele(s.najmanje);
        EXPECT_EQ(k.mantisa, s.mantisa) << s.najmanje;
        EXPECT_EQ(k.eksponent, s.eksponent) << s.najmanje;
    }
}

TEST(Podela, BrojeviPodeokaIzCelihBrojeva)
{
    struct Slucaj {
        long long k;
        KorakPodele korak;
        char separator;
        const char* tekst;
    } slucajevi[] = {
        {-5, {5, -1}, ',', "-2,5"}, {0, {5, -1}, '.', "0.0"},  {3, {2, -1}, '.', "0.6"},
        {6, {2, 2}, '.', "1200"},   {0, {2, 2}, '.', "0"},      {7, {1, -3}, '.', "0.007"},
        {3, {1, -20}, '.', "3E-20"}, {-4, {5, 300}, '.', "-20E300"}, {0, {1, -20}, '.', "0"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(TekstPodeoka(s.k, s.korak, s.separator), s.tekst) << s.k;
}

TEST(Dijagram, StanjaSuIzRezultataNaIdealnomIIzabranomRasponu)
{
    const RezultatStanja& r = TriRaspona();
    const RezultatMetode& m = *r.tacna;
    const Dijagram ideal = NacrtajDijagram(r, MetodaStanja::Tacna, std::nullopt, '.');
    ASSERT_EQ(ideal.tacke.size(), m.montazna.size());
    for (std::size_t i = 0; i < m.montazna.size(); ++i) {
        EXPECT_EQ(ideal.tacke[i].t, m.montazna[i].t);
        EXPECT_EQ(ideal.tacke[i].strela, m.stanja[2 + i].strela);
        EXPECT_EQ(ideal.tacke[i].sigma, m.montazna[i].sigma);
    }
    ASSERT_TRUE(ideal.led);
    EXPECT_EQ(ideal.led->strela, m.led.strela);

    const Dijagram drugi = NacrtajDijagram(r, MetodaStanja::Tacna, 1, '.');
    for (std::size_t i = 0; i < m.montazna.size(); ++i)
        EXPECT_EQ(drugi.tacke[i].strela, m.montazna[i].celije[1].strela);
    // The ice state of the span: the largest sag of the section is in it, span by span.
    ASSERT_TRUE(m.najvecaStrela.uLedu);
    EXPECT_NEAR(double(drugi.led->strela), double(m.najvecaStrela.poRasponima[1].strela), 1e-9);
    EXPECT_EQ(drugi.grafikon.naslov,
              "Strela i naprezanje, raspon 2: a = 250 m, h = -35 m (tacna metoda)");
    EXPECT_THROW(NacrtajDijagram(r, MetodaStanja::Tacna, 3, '.'), std::invalid_argument);
    EXPECT_THROW(NacrtajDijagram(r, MetodaStanja::Parabolicna, std::nullopt, '.'),
                 std::invalid_argument);
}

TEST(Dijagram, OznaceMerodavnogINajveceStrele)
{
    struct Slucaj {
        const char* ime;
        const RezultatStanja& r;
        MetodaStanja metoda;
        std::vector<std::string> oznake;
    } slucajevi[] = {
        {"primer", Primer(), MetodaStanja::Parabolicna,
         {"najveca strela -5 [C] + led: f = " + N4(Primer().parabolicna->led.strela) +
              " m, sigma = 110 N/mm2",
          "merodavno stanje -5 [C] + led"}},
        {"kratak", Kratak(), MetodaStanja::Tacna,
         {"najveca strela +40 [C]: f = " + N4(Kratak().tacna->plusCetrdeset.strela) + " m",
          "merodavno stanje -20 [C]", "-5 [C] + led"}},
    };
    for (const Slucaj& s : slucajevi) {
        const Dijagram d = NacrtajDijagram(s.r, s.metoda, std::nullopt, '.');
        std::vector<std::string> oznake;
        for (const OznakaGrafikona& o : d.grafikon.oznake)
            oznake.push_back(o.tekst);
        EXPECT_EQ(oznake, s.oznake) << s.ime;
        // Every mark's text is on the page at a usual size.
        const SlikaGrafikona slika = RasporediGrafikon(d.grafikon, 800, 500);
        for (const std::string& o : s.oznake)
            EXPECT_TRUE(Ima(Tekstovi(slika.slika), o)) << s.ime << ": " << o;
    }
}

// The ice state's sigma far above the curve (110 against about 27 N/mm2): the axis of sigma is
// the curve's, so it is no flat line, and the ice state's sigma is written in its mark.
TEST(Dijagram, LedVanSkaleNaprezanja)
{
    const Dijagram d = NacrtajDijagram(Primer(), MetodaStanja::Parabolicna, std::nullopt, '.');
    const RezultatMetode& m = *Primer().parabolicna;
    ASSERT_TRUE(d.grafikon.desno);
    EXPECT_LT(d.grafikon.desno->doV, double(m.led.sigma));
    double najvece = 0;
    for (const RedMontazne& r : m.montazna)
        najvece = std::max(najvece, double(r.sigma));
    EXPECT_GE(d.grafikon.desno->doV, najvece);
    for (const Serija& s : d.grafikon.serije) {
        if (s.osa != OsaY::Desna)
            continue;
        for (const Tacka& t : s.tacke)
            EXPECT_LE(t.y, d.grafikon.desno->doV);
    }
    // The curve of sigma takes more than a third of its axis.
    EXPECT_GT(3 * (najvece - double(m.montazna.back().sigma)),
              d.grafikon.desno->doV - d.grafikon.desno->od - 1e-9);
    EXPECT_TRUE(DobraSlika(RasporediGrafikon(d.grafikon, 800, 500), true));
}

// No marked point sits on the frame: the ice state with the largest sag at the top of the sag axis
// among them, at a usual size and in a small window.
TEST(Dijagram, OznakeUnutarOkvira)
{
    constexpr double prsten = 5.5; // the radius of a mark's ring in pixels
    struct Slucaj {
        const char* ime;
        const RezultatStanja& r;
        MetodaStanja metoda;
        std::optional<std::size_t> raspon;
    } slucajevi[] = {
        {"primer", Primer(), MetodaStanja::Parabolicna, std::nullopt},
        {"kratak", Kratak(), MetodaStanja::Tacna, std::nullopt},
        {"tri raspona, drugi", TriRaspona(), MetodaStanja::Tacna, 1},
    };
    for (const Slucaj& s : slucajevi) {
        const Dijagram d = NacrtajDijagram(s.r, s.metoda, s.raspon, '.');
        for (const auto& strana : {std::pair{800.0, 500.0}, std::pair{420.0, 300.0}}) {
            const double sirina = strana.first;
            const SlikaGrafikona slika = RasporediGrafikon(d.grafikon, sirina, strana.second);
            const auto unutra = [&](double y, const std::string& sta) {
                const double p = slika.levo.UPiksel(y);
                EXPECT_GE(p, slika.polje.gore + prsten) << s.ime << " " << sirina << ": " << sta;
                EXPECT_LE(p, slika.polje.dole - prsten) << s.ime << " " << sirina << ": " << sta;
            };
            for (const Serija& serija : d.grafikon.serije)
                if (serija.oznakeTacaka && serija.osa == OsaY::Leva)
                    for (const Tacka& t : serija.tacke)
                        unutra(t.y, serija.ime.empty() ? "tacka leda" : serija.ime);
            for (const OznakaGrafikona& o : d.grafikon.oznake)
                if (o.osa == OsaY::Leva)
                    unutra(o.mesto.y, o.tekst);
        }
    }
}

// A title wider than a small page goes on in a second line instead of past the page's edge.
TEST(Dijagram, NaslovUMalomProzoru)
{
    const Dijagram d = NacrtajDijagram(TriRaspona(), MetodaStanja::Tacna, 1, '.');
    for (const int sirina : {340, 420, 900}) {
        const SlikaGrafikona s = RasporediGrafikon(d.grafikon, sirina, 300);
        std::string naslov;
        for (const Tekst2D& t : s.slika.tekstovi)
            if (t.vrsta == Vrsta::Kriva && t.sidro == Sidro::GoreLevo && t.mesto.y < 40)
                naslov += (naslov.empty() ? "" : " ") + t.tekst;
        EXPECT_EQ(naslov, d.grafikon.naslov) << sirina;
        for (const Tekst2D& t : s.slika.tekstovi)
            EXPECT_LE(OkvirTeksta(t).desno, sirina) << sirina << ": " << t.tekst;
    }
}

// With wind the ice state is named with it, in the marks and in the reading.
TEST(Dijagram, LedSaVetromUImenu)
{
    const Dijagram d = NacrtajDijagram(SaVetrom(), MetodaStanja::Tacna, std::nullopt, '.');
    ASSERT_TRUE(d.led && d.led->vetar);
    EXPECT_EQ(OpisTackeDijagrama(*d.led, '.').substr(0, 26), "-5 [C] + led + vetar: f = ");
    int saLedom = 0;
    for (const OznakaGrafikona& o : d.grafikon.oznake)
        if (o.tekst.find("+ led") != std::string::npos) {
            ++saLedom;
            EXPECT_NE(o.tekst.find("+ led + vetar"), std::string::npos) << o.tekst;
        }
    EXPECT_GT(saLedom, 0);
}

TEST(Dijagram, OcitavanjeNajblizegStanja)
{
    const Dijagram d = NacrtajDijagram(Primer(), MetodaStanja::Parabolicna, std::nullopt, ',');
    const SlikaGrafikona s = RasporediGrafikon(d.grafikon, 800, 500);
    // Over the curve near +15 C, a few pixels off in x and anywhere in height.
    const double x15 = s.x.UPiksel(15);
    const auto o = OcitajDijagram(d, s, {x15 + 3, (s.polje.gore + s.polje.dole) / 2}, 6);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->tacka.t, 15);
    EXPECT_DOUBLE_EQ(o->naStreli.y, s.levo.UPiksel(double(o->tacka.strela)));
    EXPECT_EQ(OpisTackeDijagrama(o->tacka, ','),
              "t = 15 [C]: f = " + BrojNaCrtezu(o->tacka.strela, ',') +
                  " m, sigma = " + BrojNaCrtezu(o->tacka.sigma, ',') + " N/mm2");
    // On the ice state's point: that state, though -5 C without ice lies under it too.
    const auto led = OcitajDijagram(d, s, {s.x.UPiksel(-5) + 2, s.levo.UPiksel(double(d.led->strela))}, 6);
    ASSERT_TRUE(led);
    EXPECT_TRUE(led->tacka.led);
    EXPECT_EQ(OpisTackeDijagrama(led->tacka, '.').substr(0, 18), "-5 [C] + led: f = ");
    // Outside the plot area: nothing.
    EXPECT_FALSE(OcitajDijagram(d, s, {2, 2}, 6));
}

TEST(Profil, KriveKrozOsloncePoVisinamaIKoteStrela)
{
    for (const RezultatStanja* r : {&TriRaspona(), &SaVetrom()}) {
        const Grafikon g = NacrtajProfil(*r, MetodaStanja::Tacna, '.');
        const RezultatMetode& m = *r->tacna;
        const std::vector<Raspon>& rasponi = r->ulaz.rasponi;
        ASSERT_EQ(g.oslonci.size(), rasponi.size() + 1);
        ASSERT_EQ(g.kote.size(), rasponi.size());
        // The supports at their heights, one after another.
        double x = 0, y = 0;
        for (std::size_t i = 0; i <= rasponi.size(); ++i) {
            EXPECT_EQ(g.oslonci[i].mesto.x, x);
            EXPECT_EQ(g.oslonci[i].mesto.y, y);
            EXPECT_EQ(g.oslonci[i].ime, std::to_string(i + 1));
            if (i < rasponi.size()) {
                x += double(rasponi[i].a);
                y += double(rasponi[i].h);
                // The sag as the stringing table has it in the state of the largest sag.
                EXPECT_EQ(g.kote[i].tekst, "f = " + N4(m.najvecaStrela.poRasponima[i].strela) + " m");
            }
        }
        // Both curves pass through every support (within a micrometre) and end exactly at the
        // first and the last.
        int krivih = 0;
        for (const Serija& s : g.serije) {
            if (!Kriva(s.vrsta))
                continue;
            ++krivih;
            EXPECT_EQ(s.tacke.front().x, 0);
            EXPECT_EQ(s.tacke.front().y, 0);
            EXPECT_EQ(s.tacke.back().x, x);
            EXPECT_EQ(s.tacke.back().y, y);
            for (const Oslonac& o : g.oslonci) {
                const auto blizu = std::find_if(s.tacke.begin(), s.tacke.end(), [&](Tacka t) {
                    return std::fabs(t.x - o.mesto.x) < 1e-6 && std::fabs(t.y - o.mesto.y) < 1e-6;
                });
                EXPECT_NE(blizu, s.tacke.end()) << "support " << o.ime;
            }
        }
        EXPECT_EQ(krivih, 2);
    }
}

TEST(Profil, LegendaINaslovPoMetodi)
{
    const Grafikon ice = NacrtajProfil(TriRaspona(), MetodaStanja::Tacna, '.');
    const Grafikon vetar = NacrtajProfil(SaVetrom(), MetodaStanja::Tacna, '.');
    const Grafikon plus40 = NacrtajProfil(Kratak(), MetodaStanja::Parabolicna, '.');
    EXPECT_EQ(ice.serije.back().ime, "-5 [C] + led (najveca strela)");
    EXPECT_EQ(vetar.serije.back().ime, "-5 [C] + led + vetar (najveca strela)");
    EXPECT_EQ(plus40.serije.back().ime, "+40 [C] (najveca strela)");
    EXPECT_EQ(plus40.naslov, "Profil zateznog polja (parabolicna metoda)");
    const SlikaGrafikona s = RasporediGrafikon(plus40, 800, 500);
    EXPECT_GT(s.uvecanje, 1);
    EXPECT_TRUE(Ima(Tekstovi(s.slika), "visine uvecane " + std::to_string(s.uvecanje) + " puta"));
}

// Both methods computed: the exact curves, with the parabolic ones dashed beside them, their
// points those of the parabolic result; with an inclined span only the exact method is there.
TEST(Dijagram, ObeMetodeZajedno)
{
    const RezultatStanja& r = Primer();
    ASSERT_TRUE(r.parabolicna && r.tacna);
    const Dijagram d = NacrtajDijagram(r, MetodaStanja::Obe, std::nullopt, '.');
    EXPECT_EQ(d.grafikon.naslov,
              "Strela i naprezanje, idealni raspon a = 350 m (tacna i parabolicna metoda)");
    const auto serija = [&](const std::string& ime) -> const Serija* {
        for (const Serija& s : d.grafikon.serije)
            if (s.ime == ime)
                return &s;
        return nullptr;
    };
    const Serija* pf = serija("strela f (parabolicna)");
    const Serija* ps = serija("sigma (parabolicna)");
    ASSERT_TRUE(pf && ps);
    EXPECT_EQ(pf->potez, Potez::Isprekidana);
    const RezultatMetode& p = *r.parabolicna;
    ASSERT_EQ(pf->tacke.size(), p.montazna.size());
    for (std::size_t i = 0; i < p.montazna.size(); ++i)
        EXPECT_EQ(ps->tacke[i].y, double(p.montazna[i].sigma));
    // The points read under the pointer stay those of the exact method.
    EXPECT_EQ(d.tacke.front().sigma, r.tacna->montazna.front().sigma);
    EXPECT_TRUE(DobraSlika(RasporediGrafikon(d.grafikon, 800, 500), true));

    const Grafikon profil = NacrtajProfil(r, MetodaStanja::Obe, '.');
    EXPECT_EQ(profil.naslov, "Profil zateznog polja (tacna i parabolicna metoda)");
    EXPECT_EQ(profil.serije.back().ime, "najveca strela (parabolicna)");
    EXPECT_EQ(profil.serije.back().potez, Potez::Isprekidana);

    UlazStanja kosi = Sekcija({{300, 20}, {250, 0}});
    const RezultatStanja rk = RacunajStanja(kosi);
    EXPECT_FALSE(rk.parabolicna.has_value());
    EXPECT_EQ(NacrtajDijagram(rk, MetodaStanja::Obe, std::nullopt, '.').grafikon.naslov.find(
                  "parabolicna"),
              std::string::npos);
    EXPECT_EQ(NacrtajProfil(rk, MetodaStanja::Obe, '.').naslov,
              "Profil zateznog polja (tacna metoda)");
}

// Every span's sag is labelled, at the size of the window's tab and of the document's drawing:
// a label that does not fit by its dimension is moved, never left out.
TEST(Profil, SvakaStrelaImaKotu)
{
    struct Slucaj {
        const char* ime;
        std::vector<Raspon> rasponi;
    } slucajevi[] = {
        {"tri", {{300, 0}, {250, 0}, {420, 0}}},
        {"cetiri", {{350, 0}, {320, 0}, {380, 0}, {300, 0}}},
        {"cetiri kosa", {{300, 20}, {250, -35}, {420, 10}, {200, 5}}},
        {"sest", {{300, 0}, {310, 0}, {290, 0}, {305, 0}, {295, 0}, {300, 0}}},
    };
    for (const Slucaj& s : slucajevi) {
        const RezultatStanja r = RacunajStanja(Sekcija(s.rasponi, MetodaStanja::Tacna));
        const Grafikon g = NacrtajProfil(r, MetodaStanja::Tacna, '.');
        for (const auto& [sirina, visina] : {std::pair{900, 520}, std::pair{760, 430},
                                            std::pair{640, 380}}) {
            const SlikaGrafikona slika = RasporediGrafikon(g, sirina, visina);
            std::size_t kota = 0;
            for (const Tekst2D& t : slika.slika.tekstovi)
                kota += t.tekst.starts_with("f = ") ? 1 : 0;
            EXPECT_EQ(kota, s.rasponi.size()) << s.ime << " " << sirina << "x" << visina;
            EXPECT_TRUE(DobraSlika(slika, false)) << s.ime << " " << sirina << "x" << visina;
        }
    }
}

// The layout of every plot at several page sizes: nothing overlaps, ticks as they should be.
TEST(Grafikon, TekstoviSeNePreklapajuIPodeociSuLepi)
{
    struct Strana {
        int sirina, visina;
    } strane[] = {{800, 500}, {1200, 700}, {560, 360}, {480, 300}};
    struct Crtez {
        const char* ime;
        Grafikon g;
    };
    std::vector<Crtez> crtezi = {
        {"dijagram primera", NacrtajDijagram(Primer(), MetodaStanja::Tacna, std::nullopt, ',').grafikon},
        {"dijagram kratkog", NacrtajDijagram(Kratak(), MetodaStanja::Parabolicna, std::nullopt, '.').grafikon},
        {"dijagram raspona 3", NacrtajDijagram(SaVetrom(), MetodaStanja::Tacna, 2, '.').grafikon},
        {"profil tri", NacrtajProfil(TriRaspona(), MetodaStanja::Tacna, '.')},
        {"profil vetar", NacrtajProfil(SaVetrom(), MetodaStanja::Tacna, ',')},
        {"profil kratkog", NacrtajProfil(Kratak(), MetodaStanja::Parabolicna, '.')},
    };
    for (const Crtez& c : crtezi)
        for (const Strana& s : strane)
            EXPECT_TRUE(DobraSlika(RasporediGrafikon(c.g, s.sirina, s.visina), c.g.desno.has_value()))
                << c.ime << " " << s.sirina << "x" << s.visina;
}

// A hundred spans and a thousand temperatures: finished, and still nothing overlaps.
TEST(Grafikon, OgranicenRadZaStoRasponaIHiljaduTemperatura)
{
    std::vector<Raspon> rasponi;
    for (int i = 0; i < 100; ++i)
        rasponi.push_back({Broj(150 + (i * 37) % 300), Broj((i * 13) % 41 - 20)});
    UlazStanja u = Sekcija(rasponi, MetodaStanja::Tacna);
    u.tOd = -40;
    u.tDo = 59.9L;
    u.tKorak = 0.1L;
    const RezultatStanja r = RacunajStanja(u);
    const Grafikon profil = NacrtajProfil(r, MetodaStanja::Tacna, '.');
    const Dijagram dijagram = NacrtajDijagram(r, MetodaStanja::Tacna, 99, '.');
    EXPECT_EQ(dijagram.tacke.size(), 1000u);
    for (const Grafikon* g : {&profil, &dijagram.grafikon}) {
        const SlikaGrafikona s = RasporediGrafikon(*g, 900, 500);
        EXPECT_TRUE(DobraSlika(s, g->desno.has_value()));
        EXPECT_LE(s.podelaX.BrojPodeoka(), 30u);
    }
}

TEST(Grafikon, VrednostiVanOpsegaIRavniOpsezi)
{
    struct Slucaj {
        const char* ime;
        double yOd, yDo, tacka;
        bool prazna;
    } slucajevi[] = {
        {"beskonacno", 0, 1, INFINITY, true},
        {"nije broj", 0, 1, NAN, true},
        {"ogromno", -1e300, 1e300, 0, true},
        {"ravno", 7, 7, 7, false},
        {"sitno", 1e-300, 3e-300, 2e-300, false},
        {"veliko", 1e280, 3e280, 2e280, false},
        {"usko", 1000, 1000.000000001, 1000, false},
    };
    for (const Slucaj& s : slucajevi) {
        Grafikon g;
        g.naslov = "naslov";
        g.x = {"x", 0, 10, Vrsta::Osa};
        g.levo = {"y", s.yOd, s.yDo, Vrsta::Osa};
        g.desno = OsaGrafikona{"z", s.yOd, s.yDo, Vrsta::Osa};
        g.serije.push_back({{{0, s.yOd}, {5, s.tacka}, {10, s.yDo}}, Potez::Puna, Vrsta::Kriva,
                            OsaY::Leva, true, "kriva"});
        g.oznake.push_back({{5, s.tacka}, OsaY::Desna, "oznaka", Vrsta::Kriva});
        const SlikaGrafikona slika = RasporediGrafikon(g, 640, 400);
        EXPECT_EQ(slika.prazna, s.prazna) << s.ime;
        if (s.prazna) {
            EXPECT_TRUE(Ima(Tekstovi(slika.slika), "Vrednosti su van opsega koji crtez moze da prikaze."))
                << s.ime;
            EXPECT_TRUE(slika.slika.potezi.empty()) << s.ime;
        } else {
            EXPECT_TRUE(DobraSlika(slika, true)) << s.ime;
        }
    }
}

TEST(Grafikon, SvgIstimPisacem)
{
    const Dijagram d = NacrtajDijagram(Primer(), MetodaStanja::Tacna, std::nullopt, ',');
    const std::string svg = UpisiSvgGrafikona(d.grafikon, 640, 400);
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(svg.find("width=\"640\" height=\"400\""), std::string::npos);
    EXPECT_NE(svg.find(">merodavno stanje -5 [C] + led</text>"), std::string::npos);
    EXPECT_NE(svg.find(">sigma [N/mm2]</text>"), std::string::npos);
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}
