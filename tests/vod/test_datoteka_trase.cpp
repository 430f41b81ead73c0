// SPDX-License-Identifier: GPL-3.0-or-later
// The route file: read with every field, written back to the same values to the bit (the seed
// corpus of its fuzz target too), and refused with a message naming the support, point or field.

#include "DatotekaTrase.hpp"
#include "GreskaPodataka.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using namespace lancanica;
using namespace lancanica::vod;
using lancanica::test::Procitano;

const std::filesystem::path fiksture = LANCANICA_FIKSTURE_VODA;

// The same values to the bit (a -0 is not a 0 here).
bool IstiBitovi(Broj a, Broj b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

TEST(DatotekaTrase, CitaSvaPolja)
{
    const Trasa t = UcitajTrasu(fiksture / "trasa.lanc");
    EXPECT_EQ(t.provodnik.ime, "Al/C 150/25");
    EXPECT_EQ(t.sigmaM, 80);
    EXPECT_EQ(t.k, 1.6L);
    EXPECT_EQ(t.p, 600);
    EXPECT_EQ(t.tMontaze, 15);
    EXPECT_FALSE(t.montaznaSila);
    EXPECT_EQ(t.tMax, 40);
    EXPECT_EQ(t.sigurnosnaVisina, 6);
    ASSERT_TRUE(t.opseg);
    EXPECT_EQ(t.opseg->korak, 20);
    ASSERT_EQ(t.stubovi.size(), 3u);
    EXPECT_EQ(t.stubovi[1].tip, TipStuba::Nosni);
    EXPECT_EQ(t.stubovi[1].lanac.duzina, 1.8L);
    EXPECT_EQ(t.stubovi[1].lanac.tezina, 400);
    EXPECT_EQ(t.stubovi[1].ugao, 12);
    EXPECT_FALSE(t.stubovi[0].ugao);
    ASSERT_EQ(t.teren.size(), 4u);
    EXPECT_EQ(t.teren[1].kota, 104.5L);
    ASSERT_EQ(t.objekti.size(), 1u);
    EXPECT_EQ(t.objekti[0].opis, "put");
}

// read(write(x)) == x to the bit: for the fixtures and the fuzz target's seeds that are routes, and
// for values whose shortest text is long (1/3, 0.1 + 0.2, a subnormal, -0).
TEST(DatotekaTrase, UpisPaCitanjeIstiBitovi)
{
    std::vector<Trasa> trase{UcitajTrasu(fiksture / "trasa.lanc"),
                             UcitajTrasu(fiksture / "trasa-dolina.lanc"),
                             UcitajTrasu(fiksture / "trasa-puzanje.lanc"),
                             UcitajTrasu(fiksture / "trasa-struja.lanc")};
    ASSERT_TRUE(trase[3].struja);
    EXPECT_EQ(trase[3].struja->tekstovi.at("datum"), "2026-07-15");
    EXPECT_EQ(trase[3].struja->brojevi.at("otpor75"), ProcitajBroj("0.236", '.'));
    EXPECT_EQ(trase[2].puzanjeDeltaT, 15);
    Trasa deformacija = trase[2];
    deformacija.puzanjeDeltaT.reset();
    deformacija.puzanjeDeformacija = 2.835e-4L;
    trase.push_back(deformacija);
    // The checks' own tolerance and safety factor are read, and written only when not the defaults.
    EXPECT_EQ(trase[1].tolerancijaKote, 1);
    EXPECT_EQ(trase[1].sigurnost, 2);
    EXPECT_EQ(UpisiTrasu(trase[0]).find("tolerancijaKote"), std::string::npos);
    for (const auto& f : std::filesystem::directory_iterator(fiksture / "../../fuzz/korpus/trasa"))
        try {
            trase.push_back(UcitajTrasu(f.path()));
        } catch (const EGreskaPodataka&) {
        }
    ASSERT_GE(trase.size(), 3u);
    Trasa t = trase.front();
    t.stubovi[0].kota = 1.0L / 3;
    t.stubovi[1].lanac.duzina = 0.1L + 0.2L;
    t.teren[0].kota = -0.0L;
    t.teren[1].kota = 0x1p-16440L;
    t.montaznaSila = 12345.678901234567891L;
    t.objekti[0].opis = "put \"M-22\"\n";
    trase.push_back(t);
    // A support standing on the terrain: its kota left out of the file.
    t.stubovi[1].kota = 0;
    t.kotaSaTerena = {1};
    trase.push_back(t);
    for (const Trasa& x : trase) {
        const std::string tekst = UpisiTrasu(x);
        const Trasa y = CitajTrasu(tekst, "upisano.lanc");
        EXPECT_TRUE(y == x);
        EXPECT_EQ(UpisiTrasu(y), tekst);
        for (std::size_t i = 0; i < x.teren.size(); ++i)
            EXPECT_TRUE(IstiBitovi(x.teren[i].kota, y.teren[i].kota)) << i;
    }
}

TEST(DatotekaTrase, LosaDatotekaSvojaPoruka)
{
    const std::string dobra = Procitano(fiksture / "trasa.lanc");
    const auto zameni = [&](std::string_view sta, std::string_view cime) {
        std::string s = dobra;
        const std::size_t i = s.find(sta);
        EXPECT_NE(i, std::string::npos) << sta;
        return s.replace(i, sta.size(), cime);
    };
    const struct {
        std::string tekst;
        KodGreskePodataka kod;
        const char* poruka;
    } slucajevi[] = {
        {zameni("lancanica-trasa", "lancanica-zatezno-polje"), KodGreskePodataka::NijeNasa,
         "t.lanc nije datoteka trase Lancanice (nema \"format\": \"lancanica-trasa\")"},
        {zameni("\"verzija\": 1", "\"verzija\": 2"), KodGreskePodataka::NovijaVerzija,
         "t.lanc je iz novije verzije Lancanice (verzija 2, a ova cita do verzije 1)"},
        {zameni("\"tip\": \"nosni\"", "\"tip\": \"ugaoni\""), KodGreskePodataka::NeispravanSadrzaj,
         "t.lanc: stub 2 (N1): tip mora biti zatezni ili nosni, ne ugaoni"},
        {zameni(",\n              \"lanac\": {\"duzina\": 1.8, \"tezina\": 400}", ""),
         KodGreskePodataka::NeispravanSadrzaj, "t.lanc: stub 2 (N1): nosni stub trazi lanac {duzina, tezina}"},
        {zameni("[90, 104.5]", "[90, \"104.5\"]"), KodGreskePodataka::NeispravanSadrzaj,
         "t.lanc: tacka terena 2: stacionaza i kota moraju biti brojevi"},
        {zameni("[90, 104.5]", "[90, 1e5000]"), KodGreskePodataka::NeispravanJson,
         "t.lanc: broj 1e5000 je van opsega brojeva"},
        {zameni("\"stacionaza\": 180", "\"stacionaza\": \"180\""), KodGreskePodataka::NeispravanSadrzaj,
         "t.lanc: stub 2 (N1): polje stacionaza mora biti broj"},
        {zameni("\"sigurnosnaVisina\": 6,", ""), KodGreskePodataka::NeispravanSadrzaj,
         "t.lanc: nedostaje polje sigurnosnaVisina"},
        {zameni("\"sigurnosnaVisina\": 6,",
                "\"sigurnosnaVisina\": 6, \"struja\": {\"I\": 400, \"metoda\": \"ieee\", \"vetar\": 1},"),
         KodGreskePodataka::NeispravanSadrzaj, "t.lanc: struja: nepoznato polje vetar"},
        {zameni("\"sigurnosnaVisina\": 6,",
                              "\"sigurnosnaVisina\": 6, \"puzanje\": {\"deltaT\": 15, \"deformacija\": 0},"),
         KodGreskePodataka::NeispravanSadrzaj,
         "t.lanc: puzanje: zadaje se jedno od deltaT [C] i deformacija"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        try {
            CitajTrasu(s.tekst, "t.lanc");
            ADD_FAILURE() << "nije odbijeno";
        } catch (const EGreskaPodataka& e) {
            EXPECT_EQ(e.Kod(), s.kod);
            EXPECT_EQ(std::string(e.what()), s.poruka);
        }
    }
}

// A support without kota stands on the terrain at its chainage; one the terrain does not reach
// is named.
TEST(DatotekaTrase, KotaSaTerena)
{
    Trasa t = UcitajTrasu(fiksture / "trasa.lanc");
    t.teren = {{0, 100}, {100, 110}, {400, 80}};
    const std::size_t i = 1;
    t.stubovi[i].kota = 0;
    t.stubovi[i].stacionaza = 40;
    t.kotaSaTerena = {i};
    const std::string tekst = UpisiTrasu(t);
    EXPECT_EQ(CitajTrasu(tekst, "t.lanc").kotaSaTerena, std::vector<std::size_t>{i});
    EXPECT_EQ(UlazTraseIzDatoteke(t, UgradjeniKatalog()).stubovi[i].kota, 104);
    t.teren = {{50, 100}, {400, 80}};
    try {
        UlazTraseIzDatoteke(t, UgradjeniKatalog());
        ADD_FAILURE() << "nije odbijeno";
    } catch (const EGreskaPodataka& e) {
        EXPECT_EQ(std::string(e.what()), "Stub 2 (" + t.stubovi[i].ime +
                                             "): kota nije zadata, a teren ne pokriva njegovu "
                                             "stacionazu");
    }
}

// A .lanc file opens as the kind its format names; one of neither kind is refused with the
// tension section's message.
TEST(DatotekaTrase, UcitajLancPoFormatu)
{
    EXPECT_TRUE(std::holds_alternative<Trasa>(UcitajLanc(fiksture / "trasa.lanc")));
    EXPECT_TRUE(std::holds_alternative<ZateznoPolje>(UcitajLanc(fiksture / "primer.lanc")));
    try {
        UcitajLanc(fiksture / "tudja.lanc");
        ADD_FAILURE() << "nije odbijeno";
    } catch (const EGreskaPodataka& e) {
        EXPECT_EQ(e.Kod(), KodGreskePodataka::NijeNasa);
        EXPECT_NE(std::string(e.what()).find("nije datoteka zateznog polja"), std::string::npos)
            << e.what();
    }
}

} // namespace
