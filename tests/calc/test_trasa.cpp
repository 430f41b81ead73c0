// SPDX-License-Identifier: GPL-3.0-or-later
// A line over the terrain: the textbook span to its printed digits, equal level spans against
// stanje, the end conditions and the strings' balance of irregular sections, the clearance found
// at the right place, the support loads' balance, and one message for each kind of bad input.
#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"
#include "Trasa.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

using namespace lancanica;

// |a - b| <= tol in the core's precision.
#define EXPECT_BLIZU(a, b, tol) EXPECT_LE(std::fabs(static_cast<Broj>(a) - static_cast<Broj>(b)), (tol))

namespace {

std::string N(Broj v) { return UpisiBroj(v, '.'); }

Broj B(const char* tekst) { return ProcitajBroj(tekst, '.'); }

Stub Zatezni(const char* ime, Broj x, Broj kota, Broj visina)
{
    Stub s;
    s.ime = ime;
    s.stacionaza = x;
    s.kota = kota;
    s.visina = visina;
    return s;
}

Stub Nosni(const char* ime, Broj x, Broj kota, Broj visina, Broj lambda, Broj G)
{
    Stub s = Zatezni(ime, x, kota, visina);
    s.tip = TipStuba::Nosni;
    s.lanac = {lambda, G};
    return s;
}

// The textbook span: 300 m between two 30 m towers on a 1:20 slope, w = 0.8 kg/m, H = 1500 kgf,
// E = 70000, S = 100, alfa = 1.9e-5, strung at 15 C.
UlazTrase Udzbenik()
{
    UlazTrase u;
    u.provodnik.S = 100;
    u.provodnik.d = 13;
    u.provodnik.masa = 800;
    u.provodnik.E = 70000;
    u.provodnik.alfa = B("1.9e-5");
    u.sigmaM = 150;
    u.montaznaSila = B("14709.975");
    u.sigurnosnaVisina = 7;
    u.stubovi = {Zatezni("A", 0, 0, 30), Zatezni("B", 300, 15, 30)};
    u.teren = {{-10, B("-0.5")}, {0, 0}, {300, 15}, {310, B("15.5")}};
    return u;
}

// A section of the conductor of the worked exercise over uneven ground: unequal, inclined spans.
UlazTrase Nepravilna(bool vetar)
{
    UlazTrase u;
    u.provodnik.S = 150;
    u.provodnik.d = 14;
    u.provodnik.tezina = B("5.25");
    u.provodnik.E = 78000;
    u.provodnik.alfa = B("18.9e-6");
    u.sigmaM = 80;
    u.k = B("1.6");
    u.p = vetar ? 600 : 0;
    u.sigurnosnaVisina = 6;
    u.stubovi = {Zatezni("Z1", 0, 100, 20),   Nosni("N1", 180, 112, 24, B("1.8"), 400),
                 Nosni("N2", 520, 95, 28, B("2.2"), 500), Nosni("N3", 640, 130, 20, B("1.8"), 400),
                 Zatezni("Z2", 900, 120, 22), Nosni("N4", 1250, 110, 25, 2, 450),
                 Zatezni("Z3", 1400, 105, 20)};
    u.stubovi[2].ugao = 12;
    u.stubovi[4].ugao = -30;
    for (int i = 0; i <= 142; ++i) {
        const Broj x = -10 + 10 * static_cast<Broj>(i);
        u.teren.push_back({x, 100 + 12 * Sin(x / 150) + static_cast<Broj>(i % 7)});
    }
    u.objekti = {{"put", 300, 104, 7}, {"dalekovod 10 kV", 1100, 115, 3}};
    u.opseg = OpsegTemperatura{0, 60, 30};
    return u;
}

TEST(Trasa, UdzbenickiRasponDoStampanihCifara)
{
    const RezultatTrase r = RacunajTrasu(Udzbenik());
    const StanjeTrase& m = r.polja.at(0).stanja.at(0);
    ASSERT_TRUE(m.slucaj.Montazno());
    EXPECT_EQ(ImeSlucaja(m.slucaj, '.'), "montazno (15 C)");
    EXPECT_EQ(N(m.rasponi.at(0).H), "14709.975");
    EXPECT_EQ(N(m.rasponi.at(0).razmak), "24.0013831287361");
    // The book prints 13 digits of the place.
    EXPECT_EQ(N(m.rasponi.at(0).xRazmaka).substr(0, 14), "150.0993914897");
}

// Equal level spans with the tension ends at the clamps' height: the strings stay plumb and every
// state is stanje's, to the printed digit.
TEST(Trasa, JednakiRavniRasponiKaoStanje)
{
    UlazTrase u = Nepravilna(false);
    u.stubovi = {Zatezni("Z1", 0, 0, 28), Nosni("N1", 300, 0, 30, 2, 500),
                 Nosni("N2", 600, 0, 30, 2, 500), Nosni("N3", 900, 0, 30, 2, 500),
                 Zatezni("Z2", 1200, 0, 28)};
    u.teren = {{0, 0}, {1200, 0}};
    u.objekti.clear();
    u.opseg = OpsegTemperatura{-20, 40, 10};
    const RezultatTrase r = RacunajTrasu(u);

    UlazStanja us;
    us.provodnik = u.provodnik;
    us.rasponi.assign(4, {300, 0});
    us.sigmaM = u.sigmaM;
    us.k = u.k;
    us.tOd = -20;
    us.tDo = 40;
    us.tKorak = 10;
    const RezultatStanja rs = RacunajStanja(us);
    const RezultatMetode& m = *rs.tacna;

    const PoljeTrase& p = r.polja.at(0);
    ASSERT_EQ(p.stanja.size(), 4u + m.montazna.size() - 2); // -20 and 40 are not repeated
    for (const StanjeTrase& s : p.stanja) {
        SCOPED_TRACE(ImeSlucaja(s.slucaj, '.'));
        for (const LanacTrase& l : s.lanci)
            EXPECT_EQ(l.ugao, 0);
        const Stanje* st = nullptr;
        const CelijaMontazne* celija = nullptr;
        if (s.slucaj.Montazno())
            continue;
        if (s.slucaj.SaLedom())
            st = &m.stanja[1];
        for (std::size_t i = 0; i < m.montazna.size() && !s.slucaj.SaLedom(); ++i)
            if (m.montazna[i].t == s.slucaj.t) {
                st = &m.stanja[2 + i];
                celija = &m.montazna[i].celije[0];
            }
        if (st == nullptr)
            continue;
        EXPECT_EQ(N(s.idealniH), N(st->H));
        for (const RasponTrase& rt : s.rasponi) {
            EXPECT_EQ(N(rt.H), N(st->H));
            EXPECT_EQ(N(rt.strela), N(celija ? celija->strela : st->strela));
            EXPECT_EQ(N(rt.idealnaStrela), N(rt.strela));
        }
    }
}

// Each span ends on its clamps, each string's moment about its suspension point is zero, and every
// span keeps its unstretched length at 20 C, in every state of sections with and without wind.
TEST(Trasa, NepravilnaPoljaUravnotezena)
{
    for (bool vetar : {false, true}) {
        SCOPED_TRACE(vetar ? "vetar" : "bez vetra");
        const UlazTrase u = Nepravilna(vetar);
        const RezultatTrase r = RacunajTrasu(u);
        ASSERT_EQ(r.polja.size(), 2u);
        for (const PoljeTrase& p : r.polja)
            for (const StanjeTrase& s : p.stanja) {
                SCOPED_TRACE(ImeSlucaja(s.slucaj, '.'));
                const Broj f = 1 + u.provodnik.alfa * (s.slucaj.t - 20);
                for (std::size_t i = 0; i < s.rasponi.size(); ++i) {
                    const RasponTrase& rt = s.rasponi[i];
                    const ElasticnaLancanica& l = rt.lancanica;
                    EXPECT_BLIZU(rt.L0 / (p.L0[i] * f), 1, 1e-15L);
                    const KrajElasticne k = TackaElasticne(l.H, l.V0, l.q, l.ES, l.L0);
                    EXPECT_BLIZU(k.x / l.a, 1, 1e-12L);
                    EXPECT_BLIZU((k.y - l.h) / l.a, 0, 1e-12L);
                    if (!s.slucaj.SaVetrom()) {
                        EXPECT_BLIZU((rt.xB - rt.xA) / l.a, 1, 1e-15L);
                        EXPECT_BLIZU((rt.zB - rt.zA - l.h) / l.a, 0, 1e-15L);
                    }
                    EXPECT_BLIZU(l.q * l.L0 / (s.slucaj.q * p.L0[i]), 1, 1e-15L);
                }
                for (std::size_t j = 0; j < s.lanci.size(); ++j) {
                    const LanacTrase& lt = s.lanci[j];
                    const Stub& st = u.stubovi[lt.stub];
                    const ElasticnaLancanica& L = s.rasponi[j].lancanica;
                    const ElasticnaLancanica& R = s.rasponi[j + 1].lancanica;
                    const Broj th = lt.ugao * 3.141592653589793238462643383279502884L / 180;
                    if (s.slucaj.SaVetrom())
                        continue; // the strings keep the state without wind's angle
                    const Broj Fx = R.H - L.H;
                    const Broj Fy = R.V0 - (L.V0 + L.q * L.L0);
                    const Broj moment = Sin(th) * (Fy - st.lanac.tezina / 2) + Cos(th) * Fx;
                    EXPECT_BLIZU(moment / (L.q * L.L0), 0, 1e-12L);
                    EXPECT_BLIZU(s.rasponi[j].xB - u.stubovi[lt.stub].stacionaza, lt.pomak, 1e-12L);
                }
            }
    }
}

// Over the whole route (two sections sharing a tension support, nothing beyond its ends) the
// supports carry the cable's whole weight and the strings', and the longitudinal loads cancel; a
// shared tension support carries both sections' spans. The ice state with wind is left out: its
// vertical forces are those of the swung planes.
TEST(Trasa, OpterecenjaStubovaUravnotezena)
{
    for (bool vetar : {false, true}) {
        UlazTrase u = Nepravilna(vetar);
        u.objekti.clear();
        const RezultatTrase r = RacunajTrasu(u);
        ASSERT_EQ(r.polja.size(), 2u);
        for (std::size_t k = 0; k < r.polja[0].stanja.size(); ++k) {
            const StanjeTrase& s0 = r.polja[0].stanja[k];
            SCOPED_TRACE(ImeSlucaja(s0.slucaj, '.'));
            if (s0.slucaj.SaVetrom())
                continue;
            Broj V = 0, L = 0, tezina = 0;
            std::vector<bool> vidjen(u.stubovi.size(), false);
            for (const PoljeTrase& p : r.polja) {
                const StanjeTrase& s = p.stanja[k];
                for (const OpterecenjeStuba& op : s.stubovi) {
                    // A shared tension support is listed once, with both sections' spans.
                    EXPECT_FALSE(vidjen[op.stub]) << u.stubovi[op.stub].ime;
                    vidjen[op.stub] = true;
                    V += op.V;
                    L += op.L;
                }
                for (std::size_t i = 0; i < p.L0.size(); ++i)
                    tezina += s.slucaj.Uspravno() * p.L0[i];
            }
            EXPECT_EQ(std::count(vidjen.begin(), vidjen.end(), true),
                      static_cast<std::ptrdiff_t>(u.stubovi.size()));
            for (const Stub& st : u.stubovi)
                if (st.tip == TipStuba::Nosni)
                    tezina += st.lanac.tezina;
            EXPECT_BLIZU(V / tezina, 1, 1e-12L);
            EXPECT_BLIZU(L / r.polja[0].stanja[k].rasponi[0].H, 0, 1e-12L);
        }
    }
}

// The least clearance found exactly: a terrain sampled densely never gets below it, and it is the
// distance at its place.
TEST(Trasa, NajmanjiRazmakTacno)
{
    const UlazTrase u = Nepravilna(false);
    const RezultatTrase r = RacunajTrasu(u);
    for (const PoljeTrase& p : r.polja)
        for (const StanjeTrase& s : p.stanja)
            for (const RasponTrase& rt : s.rasponi) {
                const ElasticnaLancanica& l = rt.lancanica;
                Broj najmanje = 1e30L;
                for (int i = 0; i <= 4000; ++i) {
                    const Broj luk = l.L0 * i / 4000;
                    const KrajElasticne k = TackaElasticne(l.H, l.V0, l.q, l.ES, luk);
                    const Broj X = rt.xA + k.x, Z = rt.zA + k.y;
                    std::size_t j = 0;
                    while (u.teren[j + 1].stacionaza < X)
                        ++j;
                    const TackaTerena& a = u.teren[j];
                    const TackaTerena& b = u.teren[j + 1];
                    const Broj kota =
                        a.kota + (b.kota - a.kota) * (X - a.stacionaza) / (b.stacionaza - a.stacionaza);
                    najmanje = std::min(najmanje, Z - kota);
                }
                EXPECT_LE(rt.razmak, najmanje + 1e-12L);
                EXPECT_GT(rt.razmak, najmanje - 0.01L);
                EXPECT_GE(rt.xRazmaka, rt.xA);
                EXPECT_LE(rt.xRazmaka, rt.xB);
            }
    EXPECT_EQ(r.objekti.size(), 2u);
}

// The sections of tools/referenca-trase.py: strung at a given force, without ice or wind.
UlazTrase ReferentnaTrasa(const std::string& ime)
{
    UlazTrase u = Udzbenik();
    if (ime == "udzbenik")
        return u;
    u.montaznaSila = 12000;
    u.stubovi = {Zatezni("Z1", 0, 100, 20), Nosni("N1", 180, 112, 24, B("1.8"), 400),
                 Nosni("N2", 520, 95, 28, B("2.2"), 500), Nosni("N3", 640, 130, 20, B("1.8"), 400),
                 Zatezni("Z2", 900, 120, 22)};
    u.teren = {{0, 100}, {90, 103}, {180, 110}, {300, 96}, {B("450"), B("97.5")},
               {520, 95}, {600, 118}, {640, 130}, {760, 112}, {900, 120}};
    return u;
}

// Every figure of the committed 50-digit table within 1e-13 (relative to the span for lengths,
// to H for forces; angles in radians absolute).
TEST(Trasa, Referenca50Cifara)
{
    std::ifstream ulaz(std::string(LANCANICA_REFERENCA) + "/trasa.csv");
    ASSERT_TRUE(ulaz) << "nema tests/referenca/trasa.csv";
    std::map<std::string, RezultatTrase> rezultati;
    std::string red;
    std::getline(ulaz, red);
    int provereno = 0;
    while (std::getline(ulaz, red)) {
        std::vector<std::string> p;
        std::stringstream ss(red);
        for (std::string polje; std::getline(ss, polje, ',');)
            p.push_back(polje);
        ASSERT_EQ(p.size(), 5u) << red;
        SCOPED_TRACE(red);
        if (!rezultati.count(p[0]))
            rezultati.emplace(p[0], RacunajTrasu(ReferentnaTrasa(p[0])));
        const PoljeTrase& polje = rezultati.at(p[0]).polja.at(0);
        const std::size_t i = std::stoul(p[3]);
        const Broj ref = ProcitajBroj(p[4], '.');
        if (p[2] == "L20") {
            EXPECT_BLIZU(polje.L0.at(i) / ref, 1, 1e-13L);
            ++provereno;
            continue;
        }
        const Broj t = ProcitajBroj(p[1], '.');
        const StanjeTrase* s = nullptr;
        for (const StanjeTrase& st : polje.stanja)
            if (st.slucaj.t == t && !st.slucaj.SaLedom() && (s == nullptr || !s->slucaj.Montazno()))
                s = &st;
        ASSERT_NE(s, nullptr);
        const Broj Hm = polje.montaznaSila;
        if (p[2] == "theta") {
            const LanacTrase& l = s->lanci.at(i - 1);
            EXPECT_BLIZU(l.ugao * 3.141592653589793238462643383279502884L / 180, ref, 1e-13L);
        } else {
            const RasponTrase& rt = s->rasponi.at(i);
            const Broj a = rt.xB - rt.xA;
            const std::map<std::string, std::pair<Broj, Broj>> velicine{
                {"H", {rt.H, Hm}},          {"Tv", {rt.Tv, Hm}},
                {"strela", {rt.strela, a}}, {"razmak", {rt.razmak, a}},
                {"xRazmaka", {rt.xRazmaka, a}}};
            const auto [vrednost, skala] = velicine.at(p[2]);
            EXPECT_BLIZU(vrednost / skala, ref / skala, 1e-13L);
        }
        ++provereno;
    }
    EXPECT_GT(provereno, 50);
}

struct LosaTrasa {
    const char* ime;
    std::function<void(UlazTrase&)> promena;
    KodGreskeStanja kod;
    const char* poruka;
};

const LosaTrasa losaTrasa[] = {
    {"stacionaza", [](UlazTrase& u) { u.stubovi[2].stacionaza = 150; },
     KodGreskeStanja::RasponVanOpsega,
     "Stub 3 (N2): stacionaza (150) mora biti veca od stacionaze prethodnog stuba (180)"},
    {"nijeKonacno", [](UlazTrase& u) { u.stubovi[1].kota = NAN; }, KodGreskeStanja::NeispravnaVrednost,
     "Stub 2 (N1): kota mora biti konacan broj (zadato: NAN)"},
    {"terenNePokriva", [](UlazTrase& u) { u.teren.resize(100); }, KodGreskeStanja::NeispravnaVrednost,
     "Teren (stacionaze -10 do 980) ne pokriva stubove (stacionaze 0 do 1400)"},
    {"terenUnazad", [](UlazTrase& u) { u.teren[5].stacionaza = 20; }, KodGreskeStanja::NeispravnaVrednost,
     "Tacka terena 6: stacionaza (20) mora biti veca od stacionaze prethodne tacke (30)"},
    {"bezZateznogKraja", [](UlazTrase& u) { u.stubovi.back().tip = TipStuba::Nosni;
                                            u.stubovi.back().lanac = {2, 400}; },
     KodGreskeStanja::NeispravnaVrednost,
     "Stub 7 (Z3): poslednji stub trase mora biti zatezni (zatezno polje nema kraj)"},
    {"predugLanac", [](UlazTrase& u) { u.stubovi[2].lanac.duzina = 119;
                                       u.stubovi[2].visina = 130; },
     KodGreskeStanja::RasponVanOpsega,
     "Raspon N2 - N3: lanci njegovih stubova (120.8 [m] ukupno) moraju biti kraci od raspona (120 [m])"},
    {"mnogoStubova", [](UlazTrase& u) { u.stubovi.resize(2001, u.stubovi.back()); },
     KodGreskeStanja::RasponVanOpsega, "Trasa moze imati najvise 2000 stubova (zadato: 2001)"},
    {"mnogoTacaka", [](UlazTrase& u) { u.teren.resize(2000001, u.teren.back()); },
     KodGreskeStanja::RasponVanOpsega, "Teren moze imati najvise 2000000 tacaka (zadato: 2000001)"},
    // Plausible ranges: a value no survey gives is a field error, the range named.
    {"kotaVanOpsega", [](UlazTrase& u) { u.stubovi[1].kota = B("1e400"); },
     KodGreskeStanja::NeispravnaVrednost,
     "Stub 2 (N1): kota mora biti od -500 do 9000 [m] (zadato: 1E400)"},
    {"kotaTerenaVanOpsega", [](UlazTrase& u) { u.teren[3].kota = -600; },
     KodGreskeStanja::NeispravnaVrednost,
     "Tacka terena 4: kota mora biti od -500 do 9000 [m] (zadato: -600)"},
    {"visinaVanOpsega", [](UlazTrase& u) { u.stubovi[0].visina = 301; },
     KodGreskeStanja::NeispravnaVrednost,
     "Stub 1 (Z1): visina mora biti od 0 do 300 [m] (zadato: 301)"},
    {"tezinaLancaVanOpsega", [](UlazTrase& u) { u.stubovi[1].lanac.tezina = B("2e6"); },
     KodGreskeStanja::NeispravnaVrednost,
     "Stub 2 (N1): tezina lanca mora biti od 0 do 1000000 [N] (zadato: 2000000)"},
    {"sigurnosnaVisinaVanOpsega", [](UlazTrase& u) { u.objekti[1].sigurnosnaVisina = 150; },
     KodGreskeStanja::NeispravnaVrednost,
     "Objekat 2 (dalekovod 10 kV): sigurnosna visina mora biti od 0 do 100 [m] (zadato: 150)"},
    // Two chainages apart by less than 15 digits show: printed with the digits that tell them.
    {"terenSkoroPokriva", [](UlazTrase& u) { u.teren.resize(142);
                                             u.teren.back().stacionaza = B("1399.9999999999999"); },
     KodGreskeStanja::NeispravnaVrednost,
     "Teren (stacionaze -10 do 1399.9999999999999) ne pokriva stubove (stacionaze 0 do 1400)"},
    {"objekat", [](UlazTrase& u) { u.objekti[0].stacionaza = 2000; }, KodGreskeStanja::NeispravnaVrednost,
     "Objekat 1 (put): stacionaza (2000) nije izmedju prvog i poslednjeg stuba"},
    {"bezResenja", [](UlazTrase& u) { u.montaznaSila = B("1e-3"); }, KodGreskeStanja::StanjeBezResenja,
     ""},
    {"stezaljkaNaTlu", [](UlazTrase& u) { u.stubovi[1].visina = B("1.8"); },
     KodGreskeStanja::NeispravnaVrednost,
     "Stub 2 (N1): visina vesanja (1.8 [m]) mora biti veca od duzine lanca (1.8 [m]), inace je "
     "stezaljka na tlu ili ispod njega"},
    {"tolerancijaKote", [](UlazTrase& u) { u.tolerancijaKote = -1; },
     KodGreskeStanja::NeispravnaVrednost,
     "Tolerancija kote [m] mora biti konacan broj ne manji od nule (zadato: -1)"},
};

TEST(Trasa, LosUlazSvakoPoljeSvojaPoruka)
{
    for (const LosaTrasa& slucaj : losaTrasa) {
        SCOPED_TRACE(slucaj.ime);
        UlazTrase u = Nepravilna(false);
        slucaj.promena(u);
        try {
            RacunajTrasu(u);
            ADD_FAILURE() << "nije odbijeno";
        } catch (const EGreskaStanja& e) {
            EXPECT_EQ(e.Kod(), slucaj.kod);
            if (*slucaj.poruka) {
                EXPECT_EQ(std::string(e.what()), slucaj.poruka);
            }
        }
    }
}

// The sections are solved on several threads: each is the same, bit for bit, as the route made
// of that section alone (computed on one thread).
TEST(Trasa, PoljaNezavisnaOdNiti)
{
    for (bool vetar : {false, true}) {
        const UlazTrase u = Nepravilna(vetar);
        const RezultatTrase r = RacunajTrasu(u);
        ASSERT_EQ(r.polja.size(), 2u);
        for (std::size_t pi = 0; pi < 2; ++pi) {
            UlazTrase jedno = u;
            const std::vector<std::size_t>& stubovi = r.polja[pi].stubovi;
            jedno.stubovi.assign(u.stubovi.begin() + static_cast<std::ptrdiff_t>(stubovi.front()),
                                 u.stubovi.begin() + static_cast<std::ptrdiff_t>(stubovi.back()) + 1);
            jedno.objekti.clear();
            const RezultatTrase samo = RacunajTrasu(jedno);
            ASSERT_EQ(samo.polja.size(), 1u);
            for (std::size_t k = 0; k < r.slucajevi.size(); ++k)
                for (std::size_t i = 0; i < samo.polja[0].stanja[k].rasponi.size(); ++i) {
                    const RasponTrase& a = r.polja[pi].stanja[k].rasponi[i];
                    const RasponTrase& b = samo.polja[0].stanja[k].rasponi[i];
                    EXPECT_EQ(a.H, b.H);
                    EXPECT_EQ(a.Tv, b.Tv);
                    EXPECT_EQ(a.razmak, b.razmak);
                }
        }
    }
}

// ---- The design checks ----

// The warnings of a result of one kind, in order.
std::vector<const UpozorenjeTrase*> Upozorenja(const RezultatTrase& r, VrstaUpozorenja v)
{
    std::vector<const UpozorenjeTrase*> u;
    for (const UpozorenjeTrase& w : r.upozorenja)
        if (w.vrsta == v)
            u.push_back(&w);
    return u;
}

// A suspension support low in a valley between two high tension supports: cold, the conductor
// pulls it up; its string, lighter than the pull, is turned over.
UlazTrase Dolina()
{
    UlazTrase u = Nepravilna(false);
    u.stubovi = {Zatezni("Z1", 0, 150, 30), Nosni("N1", 300, 60, 20, 2, 300),
                 Zatezni("Z2", 600, 150, 30)};
    u.teren = {{0, 150}, {300, 60}, {600, 150}};
    u.objekti.clear();
    u.opseg.reset();
    return u;
}

TEST(ProvereTrase, PodizanjeIIzvrnutLanacUDolini)
{
    const RezultatTrase r = RacunajTrasu(Dolina());
    const auto podizanje = Upozorenja(r, VrstaUpozorenja::Podizanje);
    ASSERT_FALSE(podizanje.empty());
    for (const UpozorenjeTrase* w : podizanje) {
        ASSERT_TRUE(w->stub && w->stanje && w->polje);
        EXPECT_EQ(*w->stub, 1u);
        const StanjeTrase& s = r.polja[*w->polje].stanja[*w->stanje];
        const OpterecenjeStuba& op = s.stubovi.at(1);
        EXPECT_LT(op.V, 0);
        EXPECT_EQ(w->poruka, "Stub 2 (N1): podizanje u stanju " + ImeSlucaja(s.slucaj, '.') +
                                 ": V=" + N(op.V) + " [N], tezinski raspon " +
                                 N(op.tezinskiRaspon) + " [m]");
    }
    // Every state with V < 0 is named, no other.
    std::size_t dizanih = 0;
    for (const StanjeTrase& s : r.polja[0].stanja)
        dizanih += s.stubovi.at(1).V < 0;
    EXPECT_EQ(podizanje.size(), dizanih);

    const auto izvrnut = Upozorenja(r, VrstaUpozorenja::IzvrtanjeLanca);
    ASSERT_FALSE(izvrnut.empty());
    for (const UpozorenjeTrase* w : izvrnut) {
        const LanacTrase& l = r.polja[0].stanja[*w->stanje].lanci.at(0);
        EXPECT_TRUE(l.izvrnut);
        EXPECT_LT(l.opterecenje, 0);
        // Turned over: the string points up, past the horizontal.
        EXPECT_GT(std::fabs(l.ugaoPoprecni), 90);
        EXPECT_LE(std::fabs(l.ugaoPoprecni), 180);
    }
}

// A plain line has no warnings; raising a support off its ground by more than the tolerance
// names it.
TEST(ProvereTrase, KotaStubaVanTerena)
{
    UlazTrase u = Nepravilna(false);
    u.sigmaM = 100; // no clamp above sigma_m
    for (std::size_t j = 0; j < u.stubovi.size(); ++j)
        u.stubovi[j].kota = KotaTerena(u.teren, u.stubovi[j].stacionaza) + (j == 3 ? 78 : 0);
    const RezultatTrase r = RacunajTrasu(u);
    const auto kote = Upozorenja(r, VrstaUpozorenja::KotaStuba);
    ASSERT_EQ(kote.size(), 1u);
    EXPECT_EQ(*kote[0]->stub, 3u);
    EXPECT_NE(kote[0]->poruka.find("[m] je 78 [m] iznad terena"), std::string::npos) << kote[0]->poruka;
    u.tolerancijaKote = 80;
    EXPECT_TRUE(Upozorenja(RacunajTrasu(u), VrstaUpozorenja::KotaStuba).empty());
}

// A steep span: the tension at its upper clamp exceeds sigma_m although H does not; and a
// breaking force that leaves too little safety.
TEST(ProvereTrase, NaprezanjeNaStrmomRasponu)
{
    UlazTrase u = Nepravilna(false);
    u.stubovi = {Zatezni("Z1", 0, 100, 20), Zatezni("Z2", 400, 380, 20)};
    u.teren = {{0, 100}, {400, 380}};
    u.objekti.clear();
    u.opseg.reset();
    RezultatTrase r = RacunajTrasu(u);
    const auto nap = Upozorenja(r, VrstaUpozorenja::Naprezanje);
    ASSERT_EQ(nap.size(), 1u);
    Broj najvece = 0;
    for (const StanjeTrase& s : r.polja[0].stanja) {
        EXPECT_LE(s.rasponi[0].H / u.provodnik.S, u.sigmaM * (1 + 1e-12L));
        najvece = std::max(najvece, std::max(s.rasponi[0].TA, s.rasponi[0].TB) / u.provodnik.S);
    }
    EXPECT_GT(najvece, u.sigmaM);
    EXPECT_NE(nap[0]->poruka.find("Raspon Z1 - Z2: naprezanje na stezaljci sigma=" + N(najvece)),
              std::string::npos)
        << nap[0]->poruka;
    // With Fp, a safety factor no tension can meet.
    u.provodnik.Fp = 50;
    u.sigurnost = 100;
    r = RacunajTrasu(u);
    EXPECT_EQ(Upozorenja(r, VrstaUpozorenja::Naprezanje).size(), 2u);
}

// A given stringing force above sigma_m S is named.
TEST(ProvereTrase, ZadataMontaznaSilaIznadSigmaM)
{
    UlazTrase u = Udzbenik();
    u.montaznaSila = 16000; // sigma = 160 > 150
    const RezultatTrase r = RacunajTrasu(u);
    bool nadjeno = false;
    for (const UpozorenjeTrase* w : Upozorenja(r, VrstaUpozorenja::Naprezanje))
        nadjeno = nadjeno || w->poruka == "Zatezno polje A - B: zadata montazna sila H_m=16000 [N] "
                                          "daje sigma=160 [N/mm2], vece od sigma_m=150 [N/mm2]";
    EXPECT_TRUE(nadjeno);
}

// With wind both ice states are solved and checked: the one without wind hangs lower in the
// plane of the profile, and the least clearance takes it into account.
TEST(ProvereTrase, ObaStanjaLedaSaVetrom)
{
    const RezultatTrase r = RacunajTrasu(Nepravilna(true));
    std::vector<std::string> imena;
    for (const SlucajOpterecenja& s : r.slucajevi)
        imena.push_back(ImeSlucaja(s, '.'));
    EXPECT_EQ(imena, (std::vector<std::string>{"montazno (15 C)", "-20 C", "-5 C + led",
                                               "-5 C + led + vetar", "40 C", "0 C", "30 C",
                                               "60 C"}));
    // Without wind the iced cable hangs in the plane of the profile, lower than when the wind
    // swings it aside; the same strings, the same lengths.
    for (const PoljeTrase& p : r.polja)
        for (std::size_t i = 0; i < p.stanja[2].rasponi.size(); ++i) {
            EXPECT_LE(p.stanja[2].rasponi[i].razmak, p.stanja[3].rasponi[i].razmak);
            EXPECT_EQ(p.stanja[2].rasponi[i].L0, p.stanja[3].rasponi[i].L0);
        }
    for (std::size_t k = 0; k < r.polja[0].stanja[2].lanci.size(); ++k)
        EXPECT_EQ(r.polja[0].stanja[2].lanci[k].ugao, r.polja[0].stanja[3].lanci[k].ugao);
    Broj najmanji = 1e30L;
    for (const PoljeTrase& p : r.polja)
        for (const StanjeTrase& s : p.stanja)
            for (const RasponTrase& rt : s.rasponi)
                najmanji = std::min(najmanji, rt.razmak);
    EXPECT_EQ(r.najmanji.razmak, najmanji);
}

// Creep: every state but the stringing one is solved again as final, on lengths longer by eps_c;
// a final state at t is the initial state at t + dT_c (eps_c = alfa dT_c), to the rounding of
// the length factor. The checks of forces take the initial states only.
TEST(ProvereTrase, KonacnaStanjaPoslePuzanja)
{
    for (bool vetar : {false, true}) {
        SCOPED_TRACE(vetar ? "vetar" : "bez vetra");
        UlazTrase u = Nepravilna(vetar);
        const Broj deltaT = 15;
        u.puzanje = u.provodnik.alfa * deltaT;
        u.opseg = OpsegTemperatura{25, 55, 30}; // 55 C = t_max + dT_c, initial
        const RezultatTrase r = RacunajTrasu(u);
        const std::size_t pocetnih = vetar ? 7 : 6;
        ASSERT_EQ(r.slucajevi.size(), 2 * pocetnih - 1);
        for (std::size_t k = 1; k < pocetnih; ++k) {
            EXPECT_TRUE(r.slucajevi[pocetnih - 1 + k].konacno);
            EXPECT_EQ(ImeSlucaja(r.slucajevi[pocetnih - 1 + k], '.'),
                      ImeSlucaja(r.slucajevi[k], '.') + ", konacno");
        }
        const auto nadji = [&](const std::string& ime) {
            for (std::size_t k = 0; k < r.slucajevi.size(); ++k)
                if (ImeSlucaja(r.slucajevi[k], '.') == ime)
                    return k;
            ADD_FAILURE() << "nema stanja " << ime;
            return std::size_t{0};
        };
        const std::size_t konacno40 = nadji("40 C, konacno"), pocetno55 = nadji("55 C");
        for (const PoljeTrase& p : r.polja)
            for (std::size_t i = 0; i < p.stanja[konacno40].rasponi.size(); ++i) {
                const RasponTrase& a = p.stanja[konacno40].rasponi[i];
                const RasponTrase& b = p.stanja[pocetno55].rasponi[i];
                EXPECT_BLIZU(a.H / b.H, 1, 1e-15L);
                EXPECT_BLIZU(a.strela / b.strela, 1, 1e-15L);
                EXPECT_BLIZU(a.razmak - b.razmak, 0, 1e-15L * (b.zA + b.zB));
            }
        // Final states hang lower than the initial ones at the same temperature.
        const std::size_t pocetno40 = nadji("40 C");
        for (const PoljeTrase& p : r.polja)
            for (std::size_t i = 0; i < p.stanja[konacno40].rasponi.size(); ++i)
                EXPECT_GT(p.stanja[konacno40].rasponi[i].strela,
                          p.stanja[pocetno40].rasponi[i].strela);
        for (const UpozorenjeTrase& w : r.upozorenja)
            if (w.stanje) {
                EXPECT_FALSE(r.slucajevi[*w.stanje].konacno) << w.poruka;
            }
    }
}

// The envelope holds each support's extreme loads over the per-state rows, with their states.
TEST(ProvereTrase, AnvelopaStubova)
{
    for (bool vetar : {false, true}) {
        const RezultatTrase r = RacunajTrasu(Nepravilna(vetar));
        ASSERT_EQ(r.anvelopa.size(), r.ulaz.stubovi.size());
        for (const AnvelopaStuba& a : r.anvelopa) {
            SCOPED_TRACE(r.ulaz.stubovi[a.stub].ime);
            Broj Vmin = 1e30L, Vmax = -1e30L, Lmax = 0, Tmax = 0;
            for (const PoljeTrase& p : r.polja)
                for (const StanjeTrase& s : p.stanja)
                    for (const OpterecenjeStuba& op : s.stubovi)
                        if (op.stub == a.stub) {
                            Vmin = std::min(Vmin, op.V);
                            Vmax = std::max(Vmax, op.V);
                            Lmax = std::max(Lmax, std::fabs(op.L));
                            Tmax = std::max(Tmax, std::fabs(op.T));
                        }
            EXPECT_EQ(a.Vmin, Vmin);
            EXPECT_EQ(a.Vmax, Vmax);
            EXPECT_EQ(a.Lmax, Lmax);
            EXPECT_EQ(a.Tmax, Tmax);
            const auto V = [&](std::size_t k) {
                for (const PoljeTrase& p : r.polja)
                    for (const OpterecenjeStuba& op : p.stanja[k].stubovi)
                        if (op.stub == a.stub)
                            return op.V;
                return Broj(NAN);
            };
            EXPECT_EQ(V(a.stanjeVmin), Vmin);
            EXPECT_EQ(V(a.stanjeVmax), Vmax);
        }
    }
}

} // namespace
