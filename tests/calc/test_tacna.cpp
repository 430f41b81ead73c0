// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunObicne.hpp"
#include "ProracunTacne.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace lancanica;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

struct Slucaj {
    Broj q0, L, H;
    ZadataVelicina zadato;
    Broj vrednost;
};

// Spans across the ranges of use: taut and slack, B above and below A, the vertex inside and
// outside the span, each mode.
const std::vector<Slucaj> slucajevi{
    {0.015L, 100, 5, ZadataVelicina::Duzina, 100.365L},
    {1, 100, 0, ZadataVelicina::Duzina, 100.0000000001L},
    {1, 100, 1000, ZadataVelicina::Duzina, 1005.5L},
    {1, 100, -500, ZadataVelicina::Duzina, 10000},
    {2.5L, 0.1L, 0.05L, ZadataVelicina::Duzina, 0.3L},
    {0.3L, 10000, -2000, ZadataVelicina::Strela, 150},
    {1, 0.1L, 1, ZadataVelicina::Strela, 0.0001L},
    {1, 10000, -100000, ZadataVelicina::Strela, 500000},
    {2, 50, -10, ZadataVelicina::Sila, 20},
    {0.01L, 300, 80, ZadataVelicina::Sila, 40},
    {1, 300, 80, ZadataVelicina::C, 1000},
    {1, 4, -3, ZadataVelicina::C, 0.5L},
};

Broj Relativno(Broj a, Broj b) { return std::fabs(a - b) / std::fabs(b); }

} // namespace

TEST(Tacna, ZadatiRasponOd100mSaDuzinom100_365)
{
    const RezultatTacne r = ResiTacnu(0.015L, 100, 5, ZadataVelicina::Duzina, 100.365L);
    EXPECT_EQ(UpisiBroj(r.c, '.'), "416.489639293992");
    EXPECT_EQ(UpisiBroj(r.So, '.'), "6.24734458940989");
    EXPECT_TRUE(r.temeURasponu);
}

TEST(Tacna, ResenaKrivaProlaziKrozBIImaZadatuDuzinu)
{
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(testing::Message() << "L=" << static_cast<double>(s.L)
                                        << " H=" << static_cast<double>(s.H)
                                        << " v=" << static_cast<double>(s.vrednost));
        const RezultatTacne r = ResiTacnu(s.q0, s.L, s.H, s.zadato, s.vrednost);
        // The curve through B: its height at L.
        EXPECT_LE(std::fabs(VisinaKrive(r, r.L) - r.H), 1e-16L * (std::fabs(r.H) + r.duzina));
        EXPECT_EQ(VisinaKrive(r, 0), 0);
        // Sum of the vertical support forces: the weight of the rope.
        EXPECT_LT(std::fabs(r.SaV + r.SbV - r.q0 * r.duzina),
                  1e-17L * (std::fabs(r.SaV) + std::fabs(r.SbV)));
        // The tension grows by q0 per metre of height: Sb - Sa = q0*H.
        EXPECT_LT(std::fabs(r.Sb - r.Sa - r.q0 * r.H), 1e-17L * r.Smax);
        EXPECT_LT(Relativno(SilaUTacki(r, r.L), r.Sb), 1e-17L);
        EXPECT_LT(Relativno(r.Smax, std::max(r.Sa, r.Sb)), 1e-300L);
        // Horizontal and vertical parts make up the tension; the angles match them.
        EXPECT_LT(Relativno(std::hypot(r.SaH, r.SaV), r.Sa), 1e-17L);
        EXPECT_LT(Relativno(std::hypot(r.SbH, r.SbV), r.Sb), 1e-17L);
        EXPECT_LT(std::fabs(std::tan(r.nagibA * std::acos(Broj(-1)) / 180) + r.SaV / r.SaH),
                  1e-15L * (1 + std::fabs(r.SaV / r.SaH)));
        // The rope length recomputed from the solved c.
        const Broj u = r.L / (2 * r.c);
        const Broj duzina = std::hypot(r.H, 2 * r.c * std::sinh(u));
        EXPECT_LT(Relativno(duzina, r.duzina), 1e-17L);
        // The sag: no point along the span lies farther below the chord, and the mid-span
        // distance is the one at L/2.
        Broj najvise = 0;
        for (int i = 0; i <= 1000; ++i) {
            const Broj x = r.L * i / 1000;
            najvise = std::max(najvise, r.H * x / r.L - VisinaKrive(r, x));
        }
        EXPECT_LE(najvise, r.strela * (1 + 1e-15L));
        EXPECT_GT(najvise, r.strela * (1 - 1e-3L));
        EXPECT_LT(Relativno(r.H * r.xStrele / r.L - VisinaKrive(r, r.xStrele), r.strela), 1e-14L);
        EXPECT_LT(Relativno(r.H / 2 - VisinaKrive(r, r.L / 2), r.strelaUSredini), 1e-14L);
        EXPECT_EQ(r.temeURasponu, r.xTemena >= 0 && r.xTemena <= r.L);
        EXPECT_LT(std::fabs(VisinaKrive(r, r.xTemena) - r.yTemena), 1e-17L * std::fabs(r.yTemena));
    }
}

TEST(Tacna, SvakiNacinZadavanjaDajeIstuKrivu)
{
    for (const Slucaj& s : slucajevi) {
        const RezultatTacne r = ResiTacnu(s.q0, s.L, s.H, s.zadato, s.vrednost);
        for (const auto& [zadato, v] : {std::pair{ZadataVelicina::Duzina, r.duzina},
                                        {ZadataVelicina::Strela, r.strela},
                                        {ZadataVelicina::Sila, r.So},
                                        {ZadataVelicina::C, r.c}}) {
            const RezultatTacne p = ResiTacnu(s.q0, s.L, s.H, zadato, v);
            // Near the chord, c follows the slack Lu - chord: a rounding of Lu moves it by
            // Lu/(Lu - chord) of its own size.
            const Broj tol = zadato == ZadataVelicina::Duzina
                                 ? 1e-16L + 1e-18L * r.duzina / (r.duzina - r.tetiva)
                                 : 1e-16L;
            EXPECT_LT(Relativno(p.c, r.c), tol)
                << static_cast<int>(zadato) << " L=" << static_cast<double>(s.L);
        }
    }
}

TEST(Tacna, ZaZadatoCIsteVelicineKaoIzvestajObicne)
{
    // For H >= 0 the report of the assumed c computes the same catenary once the rope length is
    // the one c implies.
    for (const Slucaj& s : slucajevi) {
        if (s.H < 0)
            continue;
        const RezultatTacne r = ResiTacnu(s.q0, s.L, s.H, s.zadato, s.vrednost);
        const GeometrijaLancanice g = IzracunajGeometriju(r.q0, r.L, r.duzina, r.H, r.c);
        const Broj tol = 1e-12L;
        EXPECT_LT(Relativno(g.So, r.So), tol);
        EXPECT_LT(Relativno(g.Luzetarac, r.duzina), tol);
        EXPECT_LT(Relativno(g.Sa, r.Sa), tol);
        EXPECT_LT(Relativno(g.Sb, r.Sb), tol);
        EXPECT_LT(Relativno(g.SaH, r.SaH), tol);
        EXPECT_LT(Relativno(g.SbH, r.SbH), tol);
        EXPECT_LT(Relativno(g.SbV, r.SbV), tol);
        EXPECT_LT(std::fabs(g.SaV - std::fabs(r.SaV)), tol * r.Sa);
        EXPECT_LT(std::fabs(g.Xa - r.xTemena), tol * (r.L + std::fabs(r.xTemena)));
    }
}

TEST(Tacna, PorukeGresaka)
{
    const std::pair<TekstoviTacne, std::string> slucajeviGresaka[] = {
        {{"x", "100", "5", ZadataVelicina::Duzina, "101"}, "Neispravan broj u polju q0[kN/m]"},
        {{"1", "1,5", "5", ZadataVelicina::Duzina, "101"},
         "Neispravan broj u polju Lraspon[m] (decimalni separator je tacka)"},
        {{"1", "100", "", ZadataVelicina::Duzina, "101"}, "Neispravan broj u polju H[m]"},
        {{"1", "100", "5", ZadataVelicina::Duzina, "1e99999"}, "Neispravan broj u polju Lu[m]"},
        {{"0.015", "100", "5", ZadataVelicina::Duzina, "100,365"},
         "Neispravan broj u polju Lu[m] (decimalni separator je tacka)"},
        {{"1", "100", "5", ZadataVelicina::Strela, "f"}, "Neispravan broj u polju f[m]"},
        {{"1", "100", "5", ZadataVelicina::Sila, "--1"}, "Neispravan broj u polju So[kN]"},
        {{"1", "100", "5", ZadataVelicina::C, "c"}, "Neispravan broj u polju c[m]"},
        {{"0", "100", "5", ZadataVelicina::C, "1"}, "q0[kN/m] mora biti vece od nule"},
        {{"-1", "100", "5", ZadataVelicina::C, "1"}, "q0[kN/m] mora biti vece od nule"},
        {{"1", "0", "5", ZadataVelicina::C, "1"}, "Lraspon[m] mora biti veci od nule"},
        {{"1", "-3", "5", ZadataVelicina::C, "1"}, "Lraspon[m] mora biti veci od nule"},
        {{"1", "100", "5", ZadataVelicina::Strela, "0"}, "Strela f[m] mora biti veca od nule"},
        {{"1", "100", "5", ZadataVelicina::Sila, "-2"}, "Sila So[kN] mora biti veca od nule"},
        {{"1", "100", "5", ZadataVelicina::C, "0"}, "Parametar c[m] mora biti veci od nule"},
        {{"1", "100", "5", ZadataVelicina::Duzina, "100"},
         "Uze mora biti duze od tetive (duzina=100 [m], tetiva=100.124921972504 [m])"},
        {{"1", "3", "-4", ZadataVelicina::Duzina, "5"},
         "Uze mora biti duze od tetive (duzina=5 [m], tetiva=5 [m])"},
        {{"1", "100", "0", ZadataVelicina::Duzina, "-200"},
         "Uze mora biti duze od tetive (duzina=-200 [m], tetiva=100 [m])"},
        // c far below the span: the rope would be longer than the extended range allows.
        {{"1", "100", "0", ZadataVelicina::C, "0.001"}, "Oblik je van opsega brojeva"},
        {{"1", "1e-4000", "1", ZadataVelicina::C, "1e4000"}, "Oblik je van opsega brojeva"},
        {{"1e4000", "100", "0", ZadataVelicina::C, "1e3000"}, "Oblik je van opsega brojeva"},
        {{"1", "1e-4000", "0", ZadataVelicina::Duzina, "1e4000"}, "Oblik je van opsega brojeva"},
        // The chord itself beyond the range: not a rope shorter than the chord.
        {{"1", "1e4932", "-1e4932", ZadataVelicina::Duzina, "1e4932"}, "Oblik je van opsega brojeva"},
    };
    for (const auto& [tekstovi, poruka] : slucajeviGresaka) {
        ListaRezultata lista{"stari red"};
        RezultatTacne r;
        r.c = 7;
        EXPECT_EQ(ProracunTacne(tekstovi, '.', lista, &r), Ishod::Greska) << poruka;
        EXPECT_EQ(lista, ListaRezultata{poruka});
        EXPECT_EQ(r.c, 7) << "no partial result";
    }
    // The comma as separator also in the numbers of the message.
    ListaRezultata lista;
    EXPECT_EQ(ProracunTacne({"1", "3", "4", ZadataVelicina::Duzina, "4,5"}, ',', lista),
              Ishod::Greska);
    EXPECT_EQ(lista, ListaRezultata{"Uze mora biti duze od tetive (duzina=4,5 [m], tetiva=5 [m])"});
}

TEST(Tacna, PunIzvestaj)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the figures are those of the 80-bit format";
    ListaRezultata lista;
    RezultatTacne r;
    ASSERT_EQ(ProracunTacne({"0,015", "100", "5", ZadataVelicina::Duzina, "100,365"}, ',', lista, &r),
              Ishod::Izvestaj);
    const ListaRezultata ocekivano{
        "Rezultati proracuna",
        "",
        "Parametar lancanice c=416,489639293992 [m]",
        "Sila u temenu (horizontalna) So=6,24734458940989 [kN]",
        "Duzina uzeta=100,365 [m]",
        "Tetiva=100,124921972504 [m]",
        "Teme: x=29,2340602728095 [m], y=-1,02641355714132 [m] (u rasponu)",
        "Strela f=3,00862024031069 [m] na x=50,0498751169984 [m]",
        "Strela u sredini raspona=3,00861725028457 [m]",
        "",
        "Sile u oslonackim tackama (vertikalne: sila uzeta na oslonac, + nanize)",
        "Sa=6,26274079276701 [kN]",
        "SaH=6,24734458940989 [kN]",
        "SaV=0,438871072820854 [kN]",
        "Ugao uzeta u A=-4,01838221435789 [stepeni]",
        "Sb=6,33774079276701 [kN]",
        "SbH=6,24734458940989 [kN]",
        "SbV=1,06660392717915 [kN]",
        "Ugao uzeta u B=9,68864503949673 [stepeni]",
        "Smax=6,33774079276701 [kN]",
    };
    EXPECT_EQ(lista, ocekivano);
    EXPECT_EQ(r.duzina, 100.365L);
    EXPECT_EQ(r.q0, 0.015L);
}

TEST(Tacna, StrelaKadJeProcenaIzSredineVecKoren)
{
    // Level span: the mid-span sag is the sag, the first estimate the root itself; the solver
    // must not take the step that cannot move u for a failure.
    const RezultatTacne r =
        ResiTacnu(0.00199279L, 345.349208261L, 0, ZadataVelicina::Strela, 1695.51622559097L);
    EXPECT_EQ(r.strela, 1695.51622559097L);
    EXPECT_LT(Relativno(r.c, 38.330620078736002166L), 1e-17L);
}

TEST(Tacna, VertikalneSileSuSaZnakom)
{
    // Vertex outside the span beyond A: the cable lifts A (rises from A on), loads B.
    const RezultatTacne r = ResiTacnu(1, 300, 80, ZadataVelicina::C, 1000);
    EXPECT_FALSE(r.temeURasponu);
    EXPECT_LT(r.xTemena, 0);
    EXPECT_LT(r.SaV, 0);
    EXPECT_GT(r.SbV, 0);
    EXPECT_GT(r.nagibA, 0);
    EXPECT_GT(r.nagibB, 0);
    // B below A, the mirror image: the same forces, ends swapped.
    const RezultatTacne m = ResiTacnu(1, 300, -80, ZadataVelicina::C, 1000);
    EXPECT_GT(m.xTemena, m.L);
    EXPECT_LT(Relativno(m.SbV, r.SaV), 1e-17L);
    EXPECT_LT(Relativno(m.SaV, r.SbV), 1e-17L);
    EXPECT_LT(Relativno(m.nagibB, -r.nagibA), 1e-17L);
    EXPECT_LT(Relativno(m.xTemena, r.L - r.xTemena), 1e-17L);
    EXPECT_LT(Relativno(m.xStrele, r.L - r.xStrele), 1e-17L);
    EXPECT_LT(Relativno(m.strela, r.strela), 1e-17L);
}

namespace {

std::vector<std::string> Polja(const std::string& red)
{
    std::vector<std::string> polja;
    std::size_t pocetak = 0;
    for (;;) {
        const std::size_t zarez = red.find(',', pocetak);
        polja.push_back(red.substr(pocetak, zarez - pocetak));
        if (zarez == std::string::npos)
            return polja;
        pocetak = zarez + 1;
    }
}

ZadataVelicina Zadato(const std::string& ime)
{
    const std::optional<ZadataVelicina> zadato = ZadataVelicinaPoImenu(ime);
    EXPECT_TRUE(zadato.has_value()) << ime;
    return zadato.value_or(ZadataVelicina::C);
}

// |x - ref| in units of the 15th significant digit of ref.
Broj JediniceNa15Cifri(Broj x, Broj ref)
{
    if (ref == 0)
        return x == 0 ? 0 : std::numeric_limits<Broj>::infinity();
    const Broj jedinica = std::pow(Broj(10), std::floor(std::log10(std::fabs(ref))) - 14);
    return std::fabs(x - ref) / jedinica;
}

} // namespace

TEST(Tacna, SvakiRezultatDo15CifreKaoReferenca)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the reference is computed for the 80-bit inputs";
    std::ifstream ulaz(LANCANICA_REFERENCA "/tacna.csv");
    ASSERT_TRUE(ulaz);
    std::string red;
    std::vector<std::string> kolone;
    Broj najgore = 0;
    std::string gdeNajgore;
    int redova = 0;
    while (std::getline(ulaz, red)) {
        if (red.empty() || red[0] == '#')
            continue;
        const std::vector<std::string> p = Polja(red);
        if (kolone.empty()) {
            kolone = p;
            continue;
        }
        ASSERT_EQ(p.size(), kolone.size()) << red;
        ++redova;
        const RezultatTacne r = ResiTacnu(ProcitajBroj(p[0], '.'), ProcitajBroj(p[1], '.'),
                                          ProcitajBroj(p[2], '.'), Zadato(p[3]),
                                          ProcitajBroj(p[4], '.'));
        const std::pair<const char*, Broj> izracunato[] = {
            {"c", r.c},           {"So", r.So},
            {"duzina", r.duzina}, {"tetiva", r.tetiva},
            {"xTemena", r.xTemena}, {"yTemena", r.yTemena},
            {"strela", r.strela}, {"xStrele", r.xStrele},
            {"strelaUSredini", r.strelaUSredini},
            {"Sa", r.Sa},         {"SaH", r.SaH},
            {"SaV", r.SaV},       {"Sb", r.Sb},
            {"SbH", r.SbH},       {"SbV", r.SbV},
            {"nagibA", r.nagibA}, {"nagibB", r.nagibB},
            {"Smax", r.Smax},
        };
        for (std::size_t k = 5; k < kolone.size(); ++k) {
            if (kolone[k] == "temeURasponu") {
                EXPECT_EQ(r.temeURasponu, p[k] == "1") << red;
                continue;
            }
            bool nadjeno = false;
            for (const auto& [ime, vrednost] : izracunato) {
                if (kolone[k] != ime)
                    continue;
                nadjeno = true;
                const Broj ref = std::strtold(p[k].c_str(), nullptr);
                const Broj greska = JediniceNa15Cifri(vrednost, ref);
                EXPECT_LE(greska, 1) << kolone[k] << " = " << UpisiBroj(vrednost, '.')
                                     << ", referenca " << p[k] << "\n" << red;
                if (greska > najgore) {
                    najgore = greska;
                    gdeNajgore = kolone[k] + " u redu " + p[0] + "," + p[1] + "," + p[2] + "," +
                                 p[3] + "," + p[4];
                }
            }
            EXPECT_TRUE(nadjeno) << kolone[k];
        }
    }
    EXPECT_GT(redova, 60);
    std::cout << "Najveca greska: " << static_cast<double>(najgore)
              << " jedinica 15. cifre (" << gdeNajgore << ")\n";
}
