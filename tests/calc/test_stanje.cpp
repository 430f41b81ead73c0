// SPDX-License-Identifier: GPL-3.0-or-later
// The change of state of a conductor: the worked exercise to its printed digits, the committed
// 50-digit references (tools/referenca-stanja.py) of both methods, the stringing table of a
// section, the report, and one message for each kind of bad input.
#include "JednacinaStanja.hpp"
#include "PrimerStanja.hpp"
#include "UpozorenjaStanja.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

using namespace lancanica;

namespace {

std::string N(Broj v) { return UpisiBroj(v, '.'); }

// The exercise on one span of 350 m.
UlazStanja Primer(MetodaStanja metoda = MetodaStanja::Parabolicna)
{
    return test::PrimerStanja({{350, 0}}, metoda);
}

const Stanje& NadjiStanje(const RezultatMetode& m, Broj t, bool led)
{
    for (const Stanje& s : m.stanja)
        if (s.t == t && s.led == led)
            return s;
    throw std::runtime_error("nema stanja");
}

TEST(JednacinaStanja, PrimerIzVezbiDoStampanihCifara)
{
    const RezultatStanja r = RacunajStanja(Primer());
    EXPECT_EQ(N(r.opterecenja.gammaR), "0.147249721603218");
    EXPECT_EQ(N(r.kriticniRaspon), "63.4378951161594");
    EXPECT_EQ(N(r.kriticnaTemperatura), "51.8809797723845");
    EXPECT_EQ(r.merodavnoPoKriticnom, MerodavnoStanje::LedMinusPet);
    ASSERT_TRUE(r.parabolicna);
    const RezultatMetode& p = *r.parabolicna;
    EXPECT_EQ(N(NadjiStanje(p, -20, false).sigma), "28.2852078330545");
    EXPECT_EQ(N(NadjiStanje(p, -20, false).strela), "18.9476246087079");
    EXPECT_EQ(N(NadjiStanje(p, 40, false).sigma), "26.4669448981363");
    EXPECT_EQ(N(NadjiStanje(p, 40, false).strela), "20.2493148363995");
    EXPECT_EQ(NadjiStanje(p, -5, true).sigma, 110);
    // t_kr > 40: the largest sag is in the ice state.
    EXPECT_TRUE(p.najvecaStrela.uLedu);
    EXPECT_EQ(p.montazna.size(), 13u);
}

// The mass of the conductor is the catalogue's, per metre at 20 C, in every state: each state's
// unstretched length is L0(20) (1 + alfa (t - 20)), whichever state governs; the exercise's exact
// sigma(-20) to its printed digits.
TEST(JednacinaStanja, TacnaMasaPoMetruNa20C)
{
    for (const Broj a : {Broj(350), Broj(50)}) { // the ice state governs, then -20 C
        SCOPED_TRACE(N(a));
        UlazStanja u = Primer(MetodaStanja::Tacna);
        u.rasponi = {{a, 0}};
        const RezultatStanja r = RacunajStanja(u);
        const RezultatMetode& m = *r.tacna;
        EXPECT_EQ(m.merodavno, a == 350 ? MerodavnoStanje::LedMinusPet : MerodavnoStanje::MinusDvadeset);
        for (const Stanje& s : m.stanja) {
            const Broj L = m.duzinaNa20 * (1 + u.provodnik.alfa * (s.t - 20));
            EXPECT_LE(std::fabs(s.duzinaNeistegnuta / L - 1), 1e-18L) << N(s.t);
        }
    }
    const RezultatStanja r = RacunajStanja(Primer(MetodaStanja::Tacna));
    EXPECT_EQ(N(r.tacna->minusDvadeset.sigma), "28.3513161350705");
    EXPECT_EQ(N(r.tacna->minusDvadeset.strela), "18.9845691046069");
}

TEST(JednacinaStanja, IzvestajPrimera)
{
    UlazStanja u = Primer();
    u.tOd = 30;
    u.tDo = 40;
    u.tKorak = 10;
    ListaRezultata l;
    IzvestajStanja(RacunajStanja(u, ','), ',', l);
    const ListaRezultata ocekivano = {
        "Jednacina stanja provodnika",
        "",
        "Opterecenja:",
        "Sopstvena tezina w=5,25 [N/m], gamma=0,035 [N/(m mm2)]",
        "Led (k=2,5) w_led=16,8374582404827 [N/m]",
        "Rezultujuce sa ledom q=22,0874582404827 [N/m], gamma_R=0,147249721603218 [N/(m mm2)]",
        "",
        "Idealni raspon a_id=350 [m]",
        "Kriticni raspon a_kr=63,4378951161594 [m]",
        "Kriticna temperatura t_kr=51,8809797723845 [C]",
        "Merodavno stanje po kriticnom rasponu: -5+led",
        "",
        "UPOZORENJE: parabolicna metoda: naprezanje na uporistu sigma_max=112,977988854851 "
        "[N/mm2] u stanju -5 [C] + led je vece od sigma_m=110 [N/mm2]",
        "",
        "Parabolicna metoda",
        "Merodavno stanje: -5+led (sigma_m=110 [N/mm2] na -5 [C])",
        "Naprezanje u stanju -5 [C] + led iz stanja -20 [C]: sigma=222,285804533793 [N/mm2]",
        "",
        "Stanja (raspon 350 [m]):",
        "t=-20 [C]: sigma=28,2852078330545 [N/mm2], H=4242,78117495817 [N], f=18,9476246087079 [m] na x=175 [m]",
        "  TA=4341,11663758064 [N], TB=4341,11663758064 [N], Tmax=4341,11663758064 [N], sigma_max=28,9407775838709 [N/mm2]",
        "  duzina=352,716408667941 [m], neistegnuta=352,716408667941 [m], teme: x=175 [m], y=-18,9476246087079 [m] (u rasponu)",
        "t=-5 [C] + led: sigma=110 [N/mm2], H=16500 [N], f=20,4978305640844 [m] na x=175 [m]",
        "  TA=16946,6983282277 [N], TB=16946,6983282277 [N], Tmax=16946,6983282277 [N], sigma_max=112,977988854851 [N/mm2]",
        "  duzina=353,175378595499 [m], neistegnuta=353,175378595499 [m], teme: x=175 [m], y=-20,4978305640844 [m] (u rasponu)",
        "t=30 [C]: sigma=26,7462044505882 [N/mm2], H=4011,93066758823 [N], f=20,0378898991111 [m] na x=175 [m]",
        "  TA=4115,78537390313 [N], TB=4115,78537390313 [N], Tmax=4115,78537390313 [N], sigma_max=27,4385691593542 [N/mm2]",
        "  duzina=353,035552069634 [m], neistegnuta=353,035552069634 [m], teme: x=175 [m], y=-20,0378898991111 [m] (u rasponu)",
        "t=40 [C]: sigma=26,4669448981363 [N/mm2], H=3970,04173472044 [N], f=20,2493148363995 [m] na x=175 [m]",
        "  TA=4074,96416400465 [N], TB=4074,96416400465 [N], Tmax=4074,96416400465 [N], sigma_max=27,166427760031 [N/mm2]",
        "  duzina=353,099445462621 [m], neistegnuta=353,099445462621 [m], teme: x=175 [m], y=-20,2493148363995 [m] (u rasponu)",
        "",
        "Najveca strela: na -5 [C] sa ledom, f=20,4978305640844 [m] na x=175 [m]",
        "",
        "Montazna tablica (strele f [m] po rasponima):",
        "t [C]; sigma [N/mm2]; H [N]; a=350",
        "30; 26,7462044505882; 4011,93066758823; 20,0378898991111",
        "40; 26,4669448981363; 3970,04173472044; 20,2493148363995",
    };
    EXPECT_EQ(l, ocekivano);
}

// The range of the stringing table starts at -20 [C], which is also the first fixed state: each
// temperature is listed once per method, and every one of the range is there.
TEST(JednacinaStanja, IzvestajNavodiSvakuTemperaturuJednom)
{
    UlazStanja u = Primer();
    u.metoda = MetodaStanja::Obe;
    ListaRezultata l;
    IzvestajStanja(RacunajStanja(u), '.', l);
    for (const char* t : {"t=-20 [C]:", "t=-15 [C]:", "t=40 [C]:", "t=-5 [C] + led:"}) {
        const auto puta = std::count_if(l.begin(), l.end(), [&](const std::string& red) {
            return red.starts_with(t);
        });
        EXPECT_EQ(puta, 2) << t; // once in each of the two methods
    }
}

// --- The 50-digit references ---

struct RedReference {
    std::string metoda, t, velicina, vrednost, tekst15;
    bool led;
};

std::map<int, std::vector<RedReference>> UcitajReferencu()
{
    std::ifstream f(std::string(LANCANICA_REFERENCA) + "/stanja.csv");
    std::string linija;
    std::getline(f, linija);
    std::map<int, std::vector<RedReference>> slucajevi;
    while (std::getline(f, linija)) {
        std::vector<std::string> polja;
        std::stringstream ss(linija);
        for (std::string p; std::getline(ss, p, ',');)
            polja.push_back(p);
        polja.resize(7);
        slucajevi[std::stoi(polja[0])].push_back(
            {polja[1], polja[2], polja[4], polja[5], polja[6], polja[3] == "1"});
    }
    return slucajevi;
}

Broj VelicinaStanja(const Stanje& s, const std::string& ime)
{
    if (ime == "sigma") return s.sigma;
    if (ime == "strela") return s.strela;
    if (ime == "xStrele") return s.xStrele;
    if (ime == "TA") return s.TA;
    if (ime == "TB") return s.TB;
    if (ime == "duzina") return s.duzina;
    if (ime == "L0") return s.duzinaNeistegnuta;
    throw std::runtime_error("nepoznata velicina " + ime);
}

// The input of a reference case: a single span (a, h) or a section (a1, h1, a2, ...).
UlazStanja UlazReference(const std::map<std::string, std::string>& ulaz)
{
    auto B = [&](const std::string& ime) { return ProcitajBroj(ulaz.at(ime), '.'); };
    UlazStanja u;
    u.provodnik.S = B("S");
    u.provodnik.d = B("d");
    u.provodnik.E = B("E");
    u.provodnik.alfa = B("alfa");
    if (ulaz.count("masa"))
        u.provodnik.masa = B("masa");
    else
        u.provodnik.tezina = B("w");
    if (ulaz.count("a"))
        u.rasponi = {{B("a"), B("h")}};
    const auto ime = [](char slovo, int i) {
        std::string s(1, slovo);
        s += std::to_string(i);
        return s;
    };
    for (int i = 1; ulaz.count(ime('a', i)); ++i)
        u.rasponi.push_back({B(ime('a', i)), B(ime('h', i))});
    u.sigmaM = B("sigmaM");
    u.k = B("k");
    u.p = B("p");
    return u;
}

void ProveriRelativno(Broj dobijeno, const RedReference& r)
{
    const Broj ocekivano = ProcitajBroj(r.vrednost, '.');
    EXPECT_LE(std::fabs(dobijeno - ocekivano), 1e-13L * std::fabs(ocekivano))
        << N(dobijeno) << " umesto " << r.tekst15;
}

TEST(JednacinaStanja, Referenca50Cifara)
{
    const auto slucajevi = UcitajReferencu();
    ASSERT_FALSE(slucajevi.empty());
    for (const auto& [broj, redovi] : slucajevi) {
        std::map<std::string, std::string> ulaz;
        for (const RedReference& r : redovi)
            if (r.metoda == "ulaz")
                ulaz[r.velicina] = r.tekst15;
        UlazStanja u = UlazReference(ulaz);
        const bool polje = u.rasponi.size() > 1;
        u.metoda = polje || u.rasponi[0].h != 0 ? MetodaStanja::Tacna : MetodaStanja::Obe;
        u.tOd = polje ? -20 : -40;
        u.tDo = polje ? 40 : 80;
        u.tKorak = 20;
        SCOPED_TRACE("slucaj " + std::to_string(broj) + ": a=" + N(u.rasponi[0].a) + " h=" +
                     N(u.rasponi[0].h) + " sigma_m=" + ulaz["sigmaM"] + " k=" + ulaz["k"] +
                     " p=" + ulaz["p"]);
        const RezultatStanja rez = RacunajStanja(u);
        for (const RedReference& r : redovi) {
            SCOPED_TRACE(r.metoda + " t=" + r.t + (r.led ? "+led " : " ") + r.velicina);
            if (r.metoda == "ulaz")
                continue;
            if (r.metoda.empty()) {
                if (r.velicina == "kriticniRaspon")
                    EXPECT_EQ(N(rez.kriticniRaspon), r.tekst15);
                else if (r.velicina == "kriticnaTemperatura")
                    EXPECT_EQ(N(rez.kriticnaTemperatura), r.tekst15);
                else
                    EXPECT_EQ(rez.merodavnoPoKriticnom == MerodavnoStanje::LedMinusPet,
                              r.tekst15 == "1");
                continue;
            }
            if (r.metoda == "parabolicna") {
                ASSERT_TRUE(rez.parabolicna);
                const Stanje& s = NadjiStanje(*rez.parabolicna, ProcitajBroj(r.t, '.'), r.led);
                EXPECT_EQ(N(VelicinaStanja(s, r.velicina)), r.tekst15);
                continue;
            }
            ASSERT_TRUE(rez.tacna);
            if (r.metoda == "tablica") {
                const Broj t = ProcitajBroj(r.t, '.');
                const auto red = std::find_if(rez.tacna->montazna.begin(), rez.tacna->montazna.end(),
                                              [t](const RedMontazne& m) { return m.t == t; });
                ASSERT_NE(red, rez.tacna->montazna.end());
                if (r.velicina == "sigma")
                    ProveriRelativno(red->sigma, r);
                else
                    ProveriRelativno(red->celije.at(std::stoul(r.velicina.c_str() + 1) - 1).strela, r);
                continue;
            }
            if (r.velicina == "merodavno") {
                EXPECT_EQ(rez.tacna->merodavno == MerodavnoStanje::LedMinusPet, r.tekst15 == "1");
                continue;
            }
            ProveriRelativno(
                VelicinaStanja(NadjiStanje(*rez.tacna, ProcitajBroj(r.t, '.'), r.led), r.velicina),
                r);
        }
    }
}

// --- A tension section ---

TEST(JednacinaStanja, ZateznoPoljeIdealniRaspon)
{
    UlazStanja u = Primer(MetodaStanja::Obe);
    u.rasponi = {{300, 0}, {350, 0}, {400, 0}};
    const RezultatStanja r = RacunajStanja(u);
    // sqrt((300^3 + 350^3 + 400^3) / 1050)
    EXPECT_EQ(N(r.idealniRaspon), "357.071421427143");
    for (const RezultatMetode* m : {&*r.parabolicna, &*r.tacna}) {
        for (const RedMontazne& red : m->montazna) {
            ASSERT_EQ(red.celije.size(), 3u);
            // f grows with a^2 in the parabola; the exact cells nearly so (a little faster).
            const Broj odnos = red.celije[2].strela / red.celije[0].strela;
            if (m == &*r.parabolicna)
                EXPECT_LE(std::fabs(odnos - 16.0L / 9), 1e-17L);
            else
                EXPECT_TRUE(odnos > 16.0L / 9 && odnos < 16.0L / 9 + 1e-2L) << N(odnos);
        }
    }
    // The parabolic cell is a_i^2 gamma / (8 sigma) of the ideal span's sigma.
    const RedMontazne& red = r.parabolicna->montazna.front();
    EXPECT_EQ(N(red.celije[1].strela), N(350.0L * 350 * r.opterecenja.gamma / (8 * red.sigma)));
    // A span equal to the ideal one under the ideal span's H is the ideal span's own state.
    UlazStanja jedan = u;
    jedan.rasponi = {{r.idealniRaspon, 0}};
    const RezultatStanja r1 = RacunajStanja(jedan);
    const RedMontazne& t1 = r1.tacna->montazna[3];
    EXPECT_LE(std::fabs(t1.H - r.tacna->montazna[3].H), 1e-15L * t1.H);
}

TEST(JednacinaStanja, KosiRasponTacnoVisinaIStrela)
{
    // An inclined single span: the section's own catenary in every cell, ending at B.
    UlazStanja u = Primer(MetodaStanja::Tacna);
    u.rasponi = {{350, 100}};
    const RezultatStanja r = RacunajStanja(u);
    const RezultatMetode& m = *r.tacna;
    for (const Stanje& s : m.stanja) {
        EXPECT_GT(s.TB, s.TA); // B above A carries more
        EXPECT_GT(s.strela, 0);
        EXPECT_GT(s.xStrele, 175); // the sag point moves towards the higher end
    }
    EXPECT_FALSE(m.minusDvadeset.temeURasponu);
}

// --- Bad input: each field its own message ---

struct LosUlaz {
    const char* ime;
    void (*promena)(UlazStanja&);
    KodGreskeStanja kod;
    const char* poruka;
};

const LosUlaz losiUlazi[] = {
    {"presek", [](UlazStanja& u) { u.provodnik.S = -150; }, KodGreskeStanja::NeispravnaVrednost,
     "Presek S [mm2] mora biti konacan broj veci od nule (zadato: -150)"},
    {"precnik", [](UlazStanja& u) { u.provodnik.d = 0; }, KodGreskeStanja::NeispravnaVrednost,
     "Precnik d [mm] mora biti konacan broj veci od nule (zadato: 0)"},
    {"tezina", [](UlazStanja& u) { u.provodnik.tezina = INFINITY; },
     KodGreskeStanja::NeispravnaVrednost,
     "Tezina provodnika w [N/m] mora biti konacan broj veci od nule (zadato: INF)"},
    {"bezTezine", [](UlazStanja& u) { u.provodnik.tezina.reset(); },
     KodGreskeStanja::NedostajeVrednost, "Nije zadata ni masa [kg/km] ni tezina provodnika w [N/m]"},
    {"modul", [](UlazStanja& u) { u.provodnik.E = NAN; }, KodGreskeStanja::NeispravnaVrednost,
     "Modul elasticnosti E [N/mm2] mora biti konacan broj veci od nule (zadato: NAN)"},
    {"alfa", [](UlazStanja& u) { u.provodnik.alfa = 0; }, KodGreskeStanja::NeispravnaVrednost,
     "Koeficijent toplotnog sirenja alfa [1/C] mora biti konacan broj veci od nule (zadato: 0)"},
    {"prekidna", [](UlazStanja& u) { u.provodnik.Fp = -1; }, KodGreskeStanja::NeispravnaVrednost,
     "Prekidna sila Fp [kN] mora biti konacan broj veci od nule (zadato: -1)"},
    {"bezRaspona", [](UlazStanja& u) { u.rasponi.clear(); }, KodGreskeStanja::NedostajeVrednost,
     "Nije zadat nijedan raspon"},
    {"mnogoRaspona", [](UlazStanja& u) { u.rasponi.assign(201, {100, 0}); },
     KodGreskeStanja::RasponVanOpsega, "Zatezno polje moze imati najvise 200 raspona (zadato: 201)"},
    {"raspon", [](UlazStanja& u) { u.rasponi = {{100, 0}, {6000, 0}}; },
     KodGreskeStanja::RasponVanOpsega, "Raspon 2 a [m] mora biti izmedju 1 i 5000 (zadato: 6000)"},
    {"visina", [](UlazStanja& u) { u.rasponi = {{100, 150}}; }, KodGreskeStanja::RasponVanOpsega,
     "Visinska razlika raspona 1 h [m] mora po apsolutnoj vrednosti biti najvise jednaka rasponu "
     "(zadato: 150)"},
    {"kosiParabolicna", [](UlazStanja& u) { u.rasponi = {{100, 0}, {100, -20.5L}}; },
     KodGreskeStanja::KosiRasponParabolicna,
     "Parabolicna metoda racuna samo raspone bez visinske razlike (raspon 2 ima h=-20.5 [m]); "
     "kose raspone racuna tacna metoda"},
    {"naprezanje", [](UlazStanja& u) { u.sigmaM = 0; }, KodGreskeStanja::NeispravnaVrednost,
     "Dozvoljeno naprezanje sigma_m [N/mm2] mora biti konacan broj veci od nule (zadato: 0)"},
    {"naprezanjeIznadModula", [](UlazStanja& u) { u.sigmaM = ProcitajBroj("1e4000", '.'); },
     KodGreskeStanja::NeispravnaVrednost,
     "Dozvoljeno naprezanje sigma_m [N/mm2] mora biti manje od modula elasticnosti E (zadato: "
     "1E4000)"},
    {"led", [](UlazStanja& u) { u.k = 0.5L; }, KodGreskeStanja::NeispravnaVrednost,
     "Faktor dodatnog opterecenja k mora biti konacan broj ne manji od 1 (zadato: 0.5)"},
    {"vetar", [](UlazStanja& u) { u.p = -10; }, KodGreskeStanja::NeispravnaVrednost,
     "Pritisak vetra p [N/m2] mora biti konacan broj ne manji od nule (zadato: -10)"},
    {"sigurnost", [](UlazStanja& u) { u.sigurnost = 0; }, KodGreskeStanja::NeispravnaVrednost,
     "Potrebna sigurnost mora biti konacan broj veci od nule (zadato: 0)"},
    {"korak", [](UlazStanja& u) { u.tKorak = 0; }, KodGreskeStanja::OpsegTemperatura,
     "Korak temperature [C] mora biti konacan broj veci od nule (zadato: 0)"},
    {"redosled", [](UlazStanja& u) { u.tOd = 40; u.tDo = -20; }, KodGreskeStanja::OpsegTemperatura,
     "Pocetna temperatura (40) ne sme biti veca od krajnje (-20)"},
    {"odVan", [](UlazStanja& u) { u.tOd = -300; }, KodGreskeStanja::OpsegTemperatura,
     "Pocetna temperatura mora biti izmedju -100 i 200 [C] (zadato: -300)"},
    {"doVan", [](UlazStanja& u) { u.tDo = NAN; }, KodGreskeStanja::OpsegTemperatura,
     "Krajnja temperatura mora biti izmedju -100 i 200 [C] (zadato: NAN)"},
    {"mnogoTemperatura", [](UlazStanja& u) { u.tKorak = 0.01L; }, KodGreskeStanja::OpsegTemperatura,
     "Montazna tablica moze imati najvise 1000 temperatura; povecajte korak temperature"},
    {"pritisnuto",
     [](UlazStanja& u) { u.metoda = MetodaStanja::Tacna; u.provodnik.alfa = 0.02L; u.tOd = -100; },
     KodGreskeStanja::PritisnutoStanje,
     "Stanje na -100 [C] nema neistegnute duzine (1 + alfa (t - 20) <= 0)"},
};

TEST(JednacinaStanja, LosUlazSvakoPoljeSvojaPoruka)
{
    for (const LosUlaz& slucaj : losiUlazi) {
        SCOPED_TRACE(slucaj.ime);
        UlazStanja u = Primer();
        u.tOd = -40;
        slucaj.promena(u);
        try {
            (void)RacunajStanja(u);
            ADD_FAILURE() << "bez greske";
        } catch (const EGreskaStanja& e) {
            EXPECT_EQ(e.Kod(), slucaj.kod);
            EXPECT_STREQ(e.what(), slucaj.poruka);
        }
    }
}

// The warnings of a computed section: each limit on its own, and none for a sound design.
struct SlucajUpozorenja {
    const char* ime;
    void (*promena)(UlazStanja&);
    std::vector<std::string> upozorenja;
};

// sigma = H / S reaches sigma_m in the governing state, so the stress at the supports is above it
// in every design; it is flagged all the same (112.98 against 110 in the worked exercise).
const std::string naUporistu60 =
    "UPOZORENJE: parabolicna metoda: naprezanje na uporistu sigma_max=65.2995096894831 [N/mm2] u "
    "stanju -5 [C] + led je vece od sigma_m=60 [N/mm2]";

const SlucajUpozorenja slucajeviUpozorenja[] = {
    {"naUporistu", [](UlazStanja&) {},
     {"UPOZORENJE: parabolicna metoda: naprezanje na uporistu sigma_max=112.977988854851 [N/mm2] "
      "u stanju -5 [C] + led je vece od sigma_m=110 [N/mm2]"}},
    {"dovoljnaSigurnost", [](UlazStanja& u) { u.sigmaM = 60; u.provodnik.Fp = 60; },
     {naUporistu60}},
    {"sigurnost", [](UlazStanja& u) { u.sigmaM = 60; u.provodnik.Fp = 20; },
     {"UPOZORENJE: parabolicna metoda: sigurnost 2.04187342244022 u stanju -5 [C] + led je manja "
      "od potrebne 2.5",
      naUporistu60}},
    {"sigurnostKorisnika", [](UlazStanja& u) { u.sigmaM = 60; u.provodnik.Fp = 20; u.sigurnost = 2; },
     {naUporistu60}},
    {"iznadPrekidne", [](UlazStanja& u) { u.provodnik.Fp = 15; },
     {"UPOZORENJE: sigma_m=110 [N/mm2] nije manje od prekidnog naprezanja Fp/S=100 [N/mm2]",
      "UPOZORENJE: parabolicna metoda: sigurnost 0.885128165349759 u stanju -5 [C] + led je manja "
      "od potrebne 2.5; najveca sila Tmax=16946.6983282277 [N] je veca od prekidne sile Fp=15 [kN]",
      "UPOZORENJE: parabolicna metoda: naprezanje na uporistu sigma_max=112.977988854851 [N/mm2] "
      "u stanju -5 [C] + led je vece od sigma_m=110 [N/mm2]"}},
    {"nestvarnaVrednost", [](UlazStanja& u) { u.sigmaM = 60; u.provodnik.E = 1e308L; },
     {"UPOZORENJE: E=1E308 [N/mm2] je van opsega stvarnih provodnika (10000 do 300000 [N/mm2])",
      naUporistu60}},
};

TEST(JednacinaStanja, UpozorenjaPoGranicama)
{
    for (const SlucajUpozorenja& slucaj : slucajeviUpozorenja) {
        SCOPED_TRACE(slucaj.ime);
        UlazStanja u = Primer();
        slucaj.promena(u);
        const RezultatStanja r = RacunajStanja(u);
        const std::vector<std::string> upozorenja = UpozorenjaStanja(r, '.');
        EXPECT_EQ(upozorenja, slucaj.upozorenja);
        // Each is a line of the report too.
        ListaRezultata l;
        IzvestajStanja(r, '.', l);
        for (const std::string& up : upozorenja)
            EXPECT_NE(std::find(l.begin(), l.end(), up), l.end());
    }
}

// Both methods with an inclined span: the exact one is computed, the parabolic one says why not.
TEST(JednacinaStanja, ObeSaKosimRasponom)
{
    UlazStanja u = Primer(MetodaStanja::Obe);
    u.rasponi = {{300, 0}, {320, 25}};
    const RezultatStanja r = RacunajStanja(u);
    EXPECT_TRUE(r.tacna.has_value());
    EXPECT_FALSE(r.parabolicna.has_value());
    EXPECT_EQ(r.parabolicnaOdbijena,
              "Parabolicna metoda racuna samo raspone bez visinske razlike (raspon 2 ima h=25 [m]); "
              "kose raspone racuna tacna metoda");
    ListaRezultata l;
    IzvestajStanja(r, '.', l);
    const auto naslov = std::find(l.begin(), l.end(), "Parabolicna metoda");
    ASSERT_NE(naslov, l.end());
    EXPECT_EQ(*(naslov + 1), "Nije izracunata: " + r.parabolicnaOdbijena);
    // The exact method's figures are those it gives alone.
    u.metoda = MetodaStanja::Tacna;
    EXPECT_EQ(RacunajStanja(u).tacna->montazna.back().celije[1].strela,
              r.tacna->montazna.back().celije[1].strela);
}

// A step that does not divide the range still ends it: the last row is tDo itself.
TEST(JednacinaStanja, OpsegUvekDoKraja)
{
    const struct {
        const char* ime;
        Broj od, doT, korak;
        std::size_t redova;
        Broj poslednji, pretposlednji;
    } slucajevi[] = {
        {"deli", -20, 40, 5, 13, 40, 35},
        {"nedeli", -20, 40, 0.061L, 985, 40, -20 + 983 * 0.061L},
        {"korakVeciOdOpsega", -20, 40, 100, 2, 40, -20},
        {"jedna", 10, 10, 5, 1, 10, 10},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        UlazStanja u = Primer();
        u.tOd = s.od;
        u.tDo = s.doT;
        u.tKorak = s.korak;
        const RezultatMetode m = *RacunajStanja(u).parabolicna;
        ASSERT_EQ(m.montazna.size(), s.redova);
        EXPECT_EQ(m.montazna.back().t, s.poslednji);
        EXPECT_EQ(m.montazna[s.redova > 1 ? s.redova - 2 : 0].t, s.pretposlednji);
    }
}

TEST(JednacinaStanja, KubnaJednacinaJedanPozitivanKoren)
{
    // From a 1 m span (B tiny: the root just above -A) to 5000 m (A and B large), warming and
    // cooling: the root is positive and leaves no residual beyond the roundings of A and B.
    const Broj alfa = ProcitajBroj("18.9e-6", '.');
    struct Slucaj {
        Broj a, t2, g2;
    };
    for (const Slucaj& c : {Slucaj{1, 0, 0.035L}, Slucaj{1, 80, 0.035L}, Slucaj{5000, -5, 0.15L},
                            Slucaj{5000, -40, 0.035L}, Slucaj{60, 200, 0.035L}}) {
        SCOPED_TRACE(N(c.a) + " " + N(c.t2));
        const Broj s = PromenaStanjaParabolicna(110, 0.035L, -20, c.g2, c.t2, c.a, 78000, alfa);
        const Broj A = 78000 * c.a * c.a * 0.035L * 0.035L / (24 * 110 * 110) - 110 +
                       alfa * 78000 * (c.t2 + 20);
        const Broj B = 78000 * c.a * c.a * c.g2 * c.g2 / 24;
        ASSERT_GT(s, 0);
        EXPECT_LE(std::fabs(s * s * (s + A) - B), 1e-16L * (s * s * (s + std::fabs(A)) + B));
    }
}

} // namespace
