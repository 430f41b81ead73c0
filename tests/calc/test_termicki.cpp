// SPDX-License-Identifier: GPL-3.0-or-later
// The thermal rating: IEEE 738-2012's published Drake case, both directions of the balance for
// both methods, their agreement, the transient (accurate and TB 601's explicit steps) and the
// messages of inputs without a solution.
#include "PrimerTermicki.hpp"
#include "Termicki.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace lancanica;
using lancanica::test::Drake;

namespace {

// Drake's aluminium and steel per metre (1.116 and 0.512 kg/m of its 1.628).
constexpr MaseProvodnika maseDrake{1.116L, 0.512L};

} // namespace

// The standard prints its intermediate values rounded (N_Re = 865 and H_c = 74.8 among them), so
// the exact terms differ from the printed ones by a few tenths of a per cent at most.
TEST(Termicki, IeeePrimerDrake)
{
    const RezultatTermicki r = StrujaZaTemperaturu(Drake(), 100, '.');
    struct Clan {
        const char* ime;
        Broj izracunato, stampano;
    };
    const Clan clanovi[] = {
        {"q_c1", *r.qc1, 81.93L}, {"q_c2", *r.qc2, 77.06L}, {"q_cn", r.qcn, 42.4L},
        {"q_r", r.qr, 39.1L},     {"q_s", r.qs, 22.44L},    {"R(100)", r.R, 9.390e-2L},
    };
    for (const Clan& c : clanovi)
        EXPECT_NEAR(static_cast<double>(c.izracunato / c.stampano), 1, 0.005) << c.ime;
    EXPECT_NEAR(static_cast<double>(r.I), 1025, 2);
    EXPECT_EQ(r.qc, *r.qc1); // the larger forced value governs
    // The sun as the standard places it: H_c 74.8, Z_c 114, theta 76.1 degrees.
    EXPECT_NEAR(static_cast<double>(*Medju(r, "Hc")), 74.8, 0.1);
    EXPECT_NEAR(static_cast<double>(*Medju(r, "Zc")), 114, 0.5);
    EXPECT_NEAR(static_cast<double>(*Medju(r, "theta")), 76.1, 0.2);
    EXPECT_NEAR(static_cast<double>(*Medju(r, "Qs")), 1027, 1);
    // The text shows each term with its unit, in the user's separator.
    ListaRezultata lista;
    IzvestajTermicki(r, ',', lista);
    ASSERT_GE(lista.size(), 3u);
    EXPECT_EQ(lista[0], "Termicki proracun provodnika: IEEE Std 738-2012");
    EXPECT_EQ(lista[2], "Struja I=1025,36014271423 [A]");
    EXPECT_EQ(lista.back(), "  Dzulova toplota I^2 R=98,7282821679784 [W/m]");
}

// Temperature -> current -> temperature gives the input back, across the regimes of both
// methods: forced and natural convection, night and day, elevation, industrial air, an inclined
// line, a wind along the axis, the resistance from R20 (CIGRE).
TEST(Termicki, TemperaturaStrujaTemperatura)
{
    struct Slucaj {
        const char* ime;
        void (*izmena)(UlazTermicki&);
    };
    const Slucaj slucajevi[] = {
        {"Drake", [](UlazTermicki&) {}},
        {"bez vetra", [](UlazTermicki& u) { u.V = 0; }},
        {"noc", [](UlazTermicki& u) { u.vreme = 23; }},
        {"jak vetar, visina", [](UlazTermicki& u) { u.V = 12; u.visina = 1500; }},
        {"industrijska, vetar uz vod", [](UlazTermicki& u) {
             u.atmosfera = Atmosfera::Industrijska;
             u.ugaoVetra = 10;
         }},
        {"nagib, juzna sirina", [](UlazTermicki& u) { u.nagib = 20; u.sirina = -35; u.dan = 355; }},
    };
    for (const MetodaTermicka m : {MetodaTermicka::Ieee, MetodaTermicka::Cigre})
        for (const Slucaj& s : slucajevi)
            for (const Broj Tc : {75.0L, 100.0L, 150.0L}) {
                UlazTermicki u = Drake(m);
                s.izmena(u);
                const RezultatTermicki r = StrujaZaTemperaturu(u, Tc, '.');
                const RezultatTermicki t = TemperaturaZaStruju(u, r.I, '.');
                EXPECT_NEAR(static_cast<double>(t.Tc - Tc), 0, 1e-9)
                    << ImeMetodeTermicke(m) << ", " << s.ime << ", Tc=" << static_cast<double>(Tc);
            }
    UlazTermicki u = Drake(MetodaTermicka::Cigre);
    u.R25.reset();
    u.R75.reset();
    u.R20 = 7.167e-2L;
    const RezultatTermicki r = StrujaZaTemperaturu(u, 120, '.');
    EXPECT_NEAR(static_cast<double>(TemperaturaZaStruju(u, r.I, '.').Tc), 120, 1e-9);
}

// On Drake at 85 degC the two methods agree within 5 %. Their convection and radiation agree to
// 2 %; their sun differs: TB 601 adds the light reflected from the ground (albedo), which IEEE
// 738 has no term for, so the comparison takes albedo 0 (with TB 601's 0.15 the ratings differ by
// 5.4 %, all of it the reflected light).
TEST(Termicki, MetodeSeSlazuNaDrakeNa85)
{
    UlazTermicki ieee = Drake(MetodaTermicka::Ieee), cigre = Drake(MetodaTermicka::Cigre);
    cigre.albedo = 0;
    const RezultatTermicki a = StrujaZaTemperaturu(ieee, 85, '.');
    const RezultatTermicki b = StrujaZaTemperaturu(cigre, 85, '.');
    EXPECT_NEAR(static_cast<double>(b.I / a.I), 1, 0.05);
    EXPECT_NEAR(static_cast<double>(b.qc / a.qc), 1, 0.02);
    EXPECT_NEAR(static_cast<double>(b.qr / a.qr), 1, 0.02);
}

// A long transient ends at the steady state of its last conditions; the accurate integration
// does not depend on its step; the explicit one-minute step is TB 601's Euler step.
TEST(Termicki, Prelaz)
{
    for (const MetodaTermicka m : {MetodaTermicka::Ieee, MetodaTermicka::Cigre}) {
        const UlazTermicki u = Drake(m);
        const std::vector<UslovPrelaza> uslovi{{0, 800, 40, 0.61L, 90}, {30, 1200, 40, 0.61L, 90},
                                               {240, 1100, 35, 1.5L, 60}};
        const auto tacni = PrelazTemperature(u, uslovi, maseDrake, {}, '.');
        ASSERT_EQ(tacni.size(), 271u);
        EXPECT_EQ(tacni.back().minuta, 270);
        UlazTermicki kraj = u;
        kraj.Ta = 35;
        kraj.V = 1.5L;
        kraj.ugaoVetra = 60;
        EXPECT_NEAR(static_cast<double>(tacni.back().T),
                    static_cast<double>(TemperaturaZaStruju(kraj, 1100, '.').Tc), 0.01)
            << ImeMetodeTermicke(m);
        EXPECT_EQ(tacni.front().T, TemperaturaZaStruju(u, 800, '.').Tc);

        OpcijePrelaza pola;
        pola.korakTacnog = KorakTacnogPrelaza / 2;
        const auto finiji = PrelazTemperature(u, uslovi, maseDrake, pola, '.');
        for (std::size_t i = 0; i < tacni.size(); ++i)
            ASSERT_NEAR(static_cast<double>(finiji[i].T - tacni[i].T), 0, 1e-6) << "minut " << i;

        // One explicit minute from the steady state at 800 A: the balance at T0 leaves
        // (1200^2 - 800^2) R(T0) per metre to heat the conductor.
        OpcijePrelaza eksplicitno;
        eksplicitno.eksplicitniKorak = 60;
        const auto ojler = PrelazTemperature(u, uslovi, maseDrake, eksplicitno, '.');
        const Broj T0 = ojler[0].T;
        const Broj R0 = StrujaZaTemperaturu(u, T0, '.').R / 1000;
        const Broj mc = maseDrake.aluminijum * ToplotaAluminijuma20 * (1 + BetaAluminijuma * (T0 - 20)) +
                        maseDrake.celik * ToplotaCelika20 * (1 + BetaCelika * (T0 - 20));
        const Broj T1 = T0 + 60 * (1200.0L * 1200 - 800.0L * 800) * R0 / mc;
        EXPECT_NEAR(static_cast<double>(ojler[1].T - T1), 0, 1e-9);
        // Its error against the accurate course: below a degree on the steps, vanishing at the
        // steady state.
        for (std::size_t i = 0; i < tacni.size(); ++i)
            EXPECT_NEAR(static_cast<double>(ojler[i].T - tacni[i].T), 0, 1) << "minut " << i;
        EXPECT_NEAR(static_cast<double>(ojler.back().T - tacni.back().T), 0, 0.01);
    }
}

// No solution is a message, never a number; a bad input names its field.
TEST(Termicki, Greske)
{
    struct Slucaj {
        const char* ime;
        void (*izmena)(UlazTermicki&);
        bool temperatura; // StrujaZaTemperaturu (Tc = vrednost) or TemperaturaZaStruju (I)
        Broj vrednost;
        KodGreskeTermicke kod;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"prevelika struja", [](UlazTermicki&) {}, false, 20000, KodGreskeTermicke::BezResenja,
         "Nema ravnoteze: pri struji I=20000 [A] provodnik se zagreva iznad 660 [C] (topljenje "
         "aluminijuma)"},
        {"sunce greje vise", [](UlazTermicki&) {}, true, 41, KodGreskeTermicke::BezResenja,
         "Nema struje za T_c=41 [C]: sunce greje vise nego sto provodnik odaje "
         "(q_c+q_r=1,86598612317013 < q_s=22,4602687811794 [W/m])"},
        {"ispod okoline", [](UlazTermicki&) {}, true, 30, KodGreskeTermicke::NeispravnaVrednost,
         "Temperatura provodnika [C] mora biti od 40 do 660 (zadato: 30)"},
        {"precnik", [](UlazTermicki& u) { u.D = 0; }, true, 100,
         KodGreskeTermicke::NeispravnaVrednost,
         "Precnik provodnika D [mm] mora biti pozitivan broj do 1000 (zadato: 0)"},
        {"cigre bez zice", [](UlazTermicki& u) { u.metoda = MetodaTermicka::Cigre; u.d.reset(); },
         true, 100, KodGreskeTermicke::NeispravnaVrednost,
         "CIGRE metoda trazi precnik zice spoljnog sloja d [mm] (hrapavost R_s)"},
        {"ieee sa R20", [](UlazTermicki& u) { u.R25.reset(); u.R75.reset(); u.R20 = 0.07L; },
         true, 100, KodGreskeTermicke::NeispravnaVrednost,
         "IEEE metoda trazi otpornost na 25 i 75 C"},
        {"negativna struja", [](UlazTermicki&) {}, false, -1,
         KodGreskeTermicke::NeispravnaVrednost, "Struja [A] mora biti od 0 do 1000000 (zadato: -1)"},
        {"NaN", [](UlazTermicki& u) { u.V = std::nanl(""); }, true, 100,
         KodGreskeTermicke::NeispravnaVrednost, "Brzina vetra [m/s] mora biti od 0 do 100 (zadato: NAN)"},
    };
    for (const Slucaj& s : slucajevi) {
        UlazTermicki u = Drake();
        s.izmena(u);
        try {
            if (s.temperatura)
                StrujaZaTemperaturu(u, s.vrednost, ',');
            else
                TemperaturaZaStruju(u, s.vrednost, ',');
            ADD_FAILURE() << s.ime << ": no error";
        } catch (const EGreskaTermicka& e) {
            EXPECT_EQ(e.Kod(), s.kod) << s.ime;
            EXPECT_EQ(std::string(e.what()), s.poruka) << s.ime;
        }
    }
}

TEST(Termicki, DanUGodini)
{
    EXPECT_EQ(DanUGodini(2026, 1, 1), 1);
    EXPECT_EQ(DanUGodini(2026, 6, 10), 161);
    EXPECT_EQ(DanUGodini(2026, 6, 21), 172);
    EXPECT_EQ(DanUGodini(2024, 12, 31), 366);
    EXPECT_EQ(DanUGodini(2000, 3, 1), 61);
    EXPECT_EQ(DanUGodini(1900, 2, 29), std::nullopt);
    EXPECT_EQ(DanUGodini(2026, 13, 1), std::nullopt);
    EXPECT_EQ(DanUGodini(2026, 4, 31), std::nullopt);
}

// The date and the solar time as the window and the command line read them: only the exact
// forms GGGG-MM-DD and SS:MM, a date that exists, a time within the day.
TEST(Termicki, DatumIVreme)
{
    const std::pair<const char*, std::optional<int>> datumi[] = {
        {"2026-06-10", 161}, {"2024-12-31", 366}, {"2026-02-29", std::nullopt},
        {"2026-6-10", std::nullopt}, {"2026-06-1x", std::nullopt}, {"+026-06-10", std::nullopt},
        {"2026/06/10", std::nullopt}, {"", std::nullopt}};
    for (const auto& [tekst, dan] : datumi)
        EXPECT_EQ(DanDatuma(tekst), dan) << tekst;
    const std::pair<const char*, std::optional<Broj>> vremena[] = {
        {"11:00", 11}, {"00:00", 0}, {"24:00", 24}, {"13:30", 13.5L}, {"24:01", std::nullopt},
        {"12:60", std::nullopt}, {"9:00", std::nullopt}, {"12-00", std::nullopt},
        {"1a:00", std::nullopt}};
    for (const auto& [tekst, sati] : vremena)
        EXPECT_EQ(SatiVremena(tekst), sati) << tekst;
}

// A transient asked to stop ends at its next whole minute with the minutes before it, as the
// same transient computed to its end has them.
TEST(Termicki, PrelazPrekinut)
{
    const UslovPrelaza uslovi[] = {{0, 800, 40, 0.61L, 90}, {30, 1200, 40, 0.61L, 90}};
    const auto ceo = PrelazTemperature(Drake(), uslovi, maseDrake, {}, '.');
    ASSERT_EQ(ceo.size(), 31u);
    std::stop_source zaustavi;
    zaustavi.request_stop();
    OpcijePrelaza o;
    o.prekid = zaustavi.get_token();
    const auto prekinut = PrelazTemperature(Drake(), uslovi, maseDrake, o, '.');
    ASSERT_EQ(prekinut.size(), 1u);
    EXPECT_EQ(prekinut[0].minuta, 0);
    EXPECT_EQ(prekinut[0].T, ceo[0].T);
}

// Every case of the 50-digit reference (tools/referenca-termicki.py: both methods, both
// directions, every regime of convection, the sun by day and night) to 1e-12 in every term and
// every intermediate value.
TEST(Termicki, Referenca50Cifara)
{
    std::ifstream f(std::string(LANCANICA_REFERENCA) + "/termicki.csv");
    ASSERT_TRUE(f) << "tests/referenca/termicki.csv";
    std::string linija;
    std::getline(f, linija);
    std::map<int, std::map<std::string, std::string>> ulazi, rezultati;
    while (std::getline(f, linija)) {
        std::vector<std::string> p;
        std::stringstream ss(linija);
        for (std::string polje; std::getline(ss, polje, ',');)
            p.push_back(polje);
        ASSERT_EQ(p.size(), 4u) << linija;
        (p[1] == "ulaz" ? ulazi : rezultati)[std::stoi(p[0])][p[2]] = p[3];
    }
    ASSERT_FALSE(rezultati.empty());
    for (const auto& unos : ulazi) {
        // Named, not bound: a lambda may not capture a structured binding in every compiler.
        const int n = unos.first;
        const std::map<std::string, std::string>& ulaz = unos.second;
        const auto B = [&](const std::string& k) { return ProcitajBroj(ulaz.at(k), '.'); };
        const auto Bo = [&](const std::string& k) {
            return ulaz.count(k) ? std::optional<Broj>(B(k)) : std::nullopt;
        };
        UlazTermicki u;
        u.metoda = ulaz.at("metoda") == "ieee" ? MetodaTermicka::Ieee : MetodaTermicka::Cigre;
        u.atmosfera = ulaz.at("atmosfera") == "cista" ? Atmosfera::Cista : Atmosfera::Industrijska;
        u.dan = std::stoi(ulaz.at("dan"));
        u.D = B("D");
        u.d = Bo("d");
        u.R25 = Bo("R25");
        u.R75 = Bo("R75");
        u.R20 = Bo("R20");
        u.emisivnost = B("eps");
        u.apsorpcija = B("alfa");
        u.Ta = B("Ta");
        u.V = B("V");
        u.ugaoVetra = B("ugao");
        u.visina = B("visina");
        u.nagib = Bo("nagib").value_or(0);
        u.sirina = B("sirina");
        u.vreme = B("vreme");
        u.azimutVoda = B("azimut");
        u.albedo = Bo("albedo").value_or(0.15L);
        u.vedrina = Bo("vedrina").value_or(1);
        const RezultatTermicki r = ulaz.count("Tc") ? StrujaZaTemperaturu(u, B("Tc"), '.')
                                                    : TemperaturaZaStruju(u, B("I"), '.');
        const std::map<std::string, Broj> polja{
            {"struja", r.I}, {"temperatura", r.Tc}, {"R", r.R},     {"qc", r.qc},
            {"qcn", r.qcn},  {"qr", r.qr},          {"qs", r.qs},   {"qc1", r.qc1.value_or(0)},
            {"qc2", r.qc2.value_or(0)}};
        for (const auto& [kljuc, tekst] : rezultati.at(n)) {
            const Broj ocekivano = ProcitajBroj(tekst, '.');
            const auto polje = polja.find(kljuc);
            const std::optional<Broj> dobijeno =
                polje != polja.end() ? std::optional<Broj>(polje->second) : Medju(r, kljuc);
            ASSERT_TRUE(dobijeno) << "slucaj " << n << ": nema " << kljuc;
            const Broj granica = ocekivano != 0 ? 1e-12L * std::fabs(ocekivano) : 1e-15L;
            EXPECT_LE(std::fabs(*dobijeno - ocekivano), granica)
                << "slucaj " << n << ", " << kljuc << ": " << static_cast<double>(*dobijeno)
                << " umesto " << tekst;
        }
    }
}
