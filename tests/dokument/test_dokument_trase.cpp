// SPDX-License-Identifier: GPL-3.0-or-later
// The route's results as the line window shows them and its document carries them: the tables'
// headers and rows as the text report writes the same figures, the verdict in one line for a
// route that passes and for one that fails on the ground and at an object, and the document's
// order (the sheets to scale, then the verdict, the tables and the report).

#include "DatotekaTrase.hpp"
#include "DokumentTrase.hpp"
#include "PisanjeDokumenta.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace lancanica;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

// The textbook span (tests/vod/udzbenik-trasa.lanc): 300 m between 30 m towers on a 1:20 slope,
// strung at 15 C; with a larger required clearance and objects when asked.
RezultatTrase Udzbenik(Broj sigurnosnaVisina = 7, std::vector<ObjekatTrase> objekti = {})
{
    UlazTrase u = vod::UlazTraseIzDatoteke(
        vod::UcitajTrasu(std::string(LANCANICA_FIKSTURE_VODA) + "/udzbenik-trasa.lanc"),
        vod::UcitajKatalog());
    u.sigurnosnaVisina = sigurnosnaVisina;
    u.objekti = std::move(objekti);
    return RacunajTrasu(u);
}

const std::vector<ObjekatTrase> objekti{{"put", 100, 5, 7}, {"dalekovod 10 kV", 150, 20, 12}};

} // namespace

// The headers and the shape of the tables, and one row each as an engineer reads it (forces to
// 1 N, lengths to 1 cm, angles to 0.01 degree) and in full to the last digit.
TEST(DokumentTrase, TabeleUdzbenika)
{
    const RezultatTrase r = Udzbenik(7, objekti);
    struct Slucaj {
        TabelaDokumenta tabela, puna;
        std::vector<std::string> zaglavlje;
        std::size_t redova;
        std::size_t red;
        std::vector<std::string> tekst, pun; // of row `red`
    };
    const ZapisTabele P = ZapisTabele::Pun;
    const Slucaj slucajevi[] = {
        {TabelaRasponaTrase(r, '.'),
         TabelaRasponaTrase(r, '.', P),
         {"Raspon", "Stanje", "H [N]", "sigma [N/mm2]", "f [m]", "f idealnog [m]", "razlika [m]",
          "razmak [m]", "na stacionazi [m]", "TA [N]", "TB [N]"},
         4,
         2,
         {"A - B", "-5 C + led", "21510", "215.10", "7.49", "7.49", "0.00", "22.51", "150.12",
          "21536", "21751"},
         {"A - B", "-5 C + led", "21509.5183072512", "215.095183072512", "7.49377422748646",
          "7.49377422748646", "0", "22.5062257725135", "150.123955744482", "21536.2107880629",
          "21750.6795397587"}},
        {TabelaStubovaTrase(r, '.'),
         TabelaStubovaTrase(r, '.', P),
         {"Stub", "Stanje", "V [N]", "L [N]", "T [N]", "tezinski raspon [m]",
          "vetrovni raspon [m]", "ugao lanca [stepeni]", "ugao poprecno [stepeni]"},
         8,
         3,
         {"B", "-20 C", "2044", "-17313", "0", "260.55", "150.00", "-", "-"},
         {"B", "-20 C", "2044.12308298758", "-17312.9681373427", "0", "260.553181130608", "150",
          "-", "-"}},
        {TabelaObjekataTrase(r, '.'),
         TabelaObjekataTrase(r, '.', P),
         {"Objekat", "stacionaza [m]", "potrebno [m]", "razmak [m]", "stanje", "ocena"},
         2,
         1,
         {"dalekovod 10 kV", "150.00", "12.00", "10.01", "-5 C + led", "NE ZADOVOLJAVA"},
         {"dalekovod 10 kV", "150", "12", "10.0062308857234", "-5 C + led", "NE ZADOVOLJAVA"}},
        {TabelaAnvelopeTrase(r, '.'),
         TabelaAnvelopeTrase(r, '.', P),
         {"Stub", "Vmin [N]", "stanje", "Vmax [N]", "stanje", "|L|max [N]", "stanje",
          "|T|max [N]", "stanje"},
         2,
         1,
         {"B", "1838", "40 C", "3230", "-5 C + led", "21510", "-5 C + led", "0",
          "montazno (15 C)"},
         {"B", "1838.28588474897", "40 C", "3229.96635141973", "-5 C + led", "21509.5183072512",
          "-5 C + led", "0", "montazno (15 C)"}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.tabela.naslov);
        EXPECT_EQ(s.tabela.zaglavlje, s.zaglavlje);
        EXPECT_EQ(s.puna.zaglavlje, s.zaglavlje);
        ASSERT_EQ(s.tabela.redovi.size(), s.redova);
        ASSERT_EQ(s.puna.redovi.size(), s.redova);
        for (const std::vector<std::string>& red : s.tabela.redovi)
            EXPECT_EQ(red.size(), s.zaglavlje.size());
        EXPECT_EQ(s.tabela.redovi[s.red], s.tekst);
        if (osamdesetBita) {
            EXPECT_EQ(s.puna.redovi[s.red], s.pun);
        }
    }
    EXPECT_EQ(TabelaObjekataTrase(r, '.').redovi[0].back(), "ZADOVOLJAVA");
}

// Every row of the spans' and the supports' tables in full is a line of the text report with the
// state left out (the report names it above its lines), the string's angle is the report's, and the
// decimal comma reaches every cell: for the textbook span and a route with a suspension support.
TEST(DokumentTrase, TabeleKaoIzvestaj)
{
    for (const char* ime : {"udzbenik-trasa.lanc", "trasa.lanc"})
        for (const char sep : {'.', ','}) {
            SCOPED_TRACE(std::string(ime) + ' ' + sep);
            const RezultatTrase r = RacunajTrasu(
                vod::UlazTraseIzDatoteke(
                    vod::UcitajTrasu(std::string(LANCANICA_FIKSTURE_VODA) + "/" + ime),
                    vod::UcitajKatalog()),
                sep);
            ListaRezultata izvestaj;
            IzvestajTrase(r, sep, izvestaj);
            const auto uIzvestaju = [&](const std::string& red) {
                return std::find(izvestaj.begin(), izvestaj.end(), red) != izvestaj.end();
            };
            const auto bezStanja = [](const std::vector<std::string>& red, std::size_t kolona) {
                std::string tekst = red[0];
                for (std::size_t i = 2; i < kolona; ++i)
                    tekst += "; " + red[i];
                return tekst;
            };
            const ZapisTabele P = ZapisTabele::Pun;
            for (const std::vector<std::string>& red : TabelaRasponaTrase(r, sep, P).redovi)
                EXPECT_TRUE(uIzvestaju(bezStanja(red, red.size()))) << bezStanja(red, red.size());
            std::size_t lanaca = 0;
            for (const std::vector<std::string>& red : TabelaStubovaTrase(r, sep, P).redovi) {
                EXPECT_TRUE(uIzvestaju(bezStanja(red, 7))) << bezStanja(red, 7);
                if (red[7] == "-")
                    continue;
                ++lanaca;
                // The string's line in the report: its angle along, ..., its angle across.
                const std::string lanac = red[0] + "; " + red[7] + "; ";
                const std::string poprecno = "; " + red[8] + "; ";
                EXPECT_TRUE(std::any_of(izvestaj.begin(), izvestaj.end(), [&](const auto& l) {
                    return l.starts_with(lanac) && l.find(poprecno) != std::string::npos;
                })) << lanac << poprecno;
            }
            EXPECT_EQ(lanaca > 0, std::string(ime) == "trasa.lanc");
        }
}

// The verdict above the tabs, in centimetres: the least clearance to the ground and where, the
// least clearance when strung, and the objects that fail.
TEST(DokumentTrase, Ocena)
{
    EXPECT_EQ(OcenaTrase(Udzbenik(), '.'),
              "ZADOVOLJAVA: najmanji razmak do terena 22.51 m na stacionazi 150.12 m (raspon A - "
              "B, stanje -5 C + led, potrebno 7.00 m); stanje montazno (15 C): 24.00 m na "
              "stacionazi 150.10 m");
    EXPECT_EQ(OcenaTrase(Udzbenik(28, objekti), ','),
              "NE ZADOVOLJAVA: najmanji razmak do terena 22,51 m na stacionazi 150,12 m (raspon "
              "A - B, stanje -5 C + led, potrebno 28,00 m); stanje montazno (15 C): 24,00 m na "
              "stacionazi 150,10 m; ne zadovoljavaju objekti: dalekovod 10 kV (razmak 10,01 m, "
              "potrebno 12,00 m)");
    // The ground is clear but an object is not.
    const std::string objekat = OcenaTrase(Udzbenik(7, objekti), '.');
    EXPECT_TRUE(objekat.starts_with("NE ZADOVOLJAVA: najmanji razmak do terena 22.51 m"));
    EXPECT_TRUE(objekat.ends_with("; ne zadovoljavaju objekti: dalekovod 10 kV (razmak 10.01 m, "
                                  "potrebno 12.00 m)"));
}

// The document: the profile's sheets first, then the inputs with the supports and the objects
// as tables, the verdict with the checks that fail after it, the tables (the objects' only when
// there are some) and the text report, in the text writer as well.
TEST(DokumentTrase, ListoviPaTabelePaIzvestaj)
{
    const RezultatTrase r = Udzbenik(7, objekti);
    const Dokument d = DokumentTrase({{"ulaz", "udzbenik-trasa.lanc", ""}}, r, '.', "18.12.2026.",
                                     "Udzbenik");
    EXPECT_EQ(d.naslov, "Uzduzni profil voda");
    ASSERT_EQ(d.listoviA3.size(), 1u);
    EXPECT_NE(d.listoviA3[0].find(">Udzbenik<"), std::string::npos);
    EXPECT_NE(d.listoviA3[0].find(">Datum: 18.12.2026.<"), std::string::npos);
    ASSERT_FALSE(r.upozorenja.empty());
    ListaRezultata saUpozorenjima{OcenaTrase(r, '.')};
    for (const UpozorenjeTrase& u : r.upozorenja)
        saUpozorenjima.push_back("UPOZORENJE: " + u.poruka);
    EXPECT_EQ(d.izvestaj, saUpozorenjima);
    ASSERT_EQ(d.tabeleUlaza.size(), 2u);
    EXPECT_EQ(d.tabeleUlaza[0].naslov, "Stubovi (ulaz)");
    using Redovi = std::vector<std::vector<std::string>>;
    EXPECT_EQ(d.tabeleUlaza[0].redovi,
              (Redovi{{"A", "0", "0", "30", "zatezni", "-", "-", "-"},
                      {"B", "300", "15", "30", "zatezni", "-", "-", "-"}}));
    EXPECT_EQ(d.tabeleUlaza[1].redovi,
              (Redovi{{"put", "100", "5", "7"}, {"dalekovod 10 kV", "150", "20", "12"}}));
    std::vector<std::string> naslovi;
    for (const TabelaDokumenta& t : d.tabele)
        naslovi.push_back(t.naslov);
    EXPECT_EQ(naslovi, (std::vector<std::string>{"Rasponi", "Stubovi",
                                                 "Anvelopa opterecenja stubova", "Objekti"}));
    ListaRezultata izvestaj;
    IzvestajTrase(r, '.', izvestaj);
    EXPECT_EQ(d.izvestajPosleTabela, izvestaj);
    EXPECT_EQ(DokumentTrase({}, Udzbenik(), '.', "", "").tabele.size(), 3u);
    EXPECT_EQ(DokumentTrase({}, Udzbenik(), '.', "", "").tabeleUlaza.size(), 1u);

    const std::string tekst = TekstDokumenta(d);
    const std::size_t ulaz = tekst.find("ulaz = udzbenik-trasa.lanc\n");
    const std::size_t stubovi = tekst.find("\nStubovi (ulaz)\n");
    const std::size_t ocena = tekst.find("\nNE ZADOVOLJAVA: ");
    const std::size_t upozorenje = tekst.find("\nUPOZORENJE: Raspon A - B: ");
    const std::size_t rasponi = tekst.find("\nRasponi\n");
    const std::size_t objekat = tekst.find("\nObjekti\n");
    const std::size_t polje = tekst.find("\nZatezno polje 1: ");
    EXPECT_LT(ulaz, stubovi);
    EXPECT_LT(stubovi, ocena);
    EXPECT_LT(ocena, upozorenje);
    EXPECT_LT(upozorenje, rasponi);
    EXPECT_LT(rasponi, objekat);
    EXPECT_LT(objekat, polje);
    EXPECT_NE(polje, std::string::npos);
    const std::string csv = CsvDokumenta(d);
    EXPECT_NE(csv.find("\r\nRaspon,Stanje,H [N],"), std::string::npos);
    EXPECT_LT(csv.find("\r\nStub,stacionaza [m],kota [m],"), csv.find("\r\nRaspon,Stanje,"));
}

// A stringing table per tension section, each on a page of its own: a row per temperature of
// the conductor alone, coldest first, stringing (15 C) and the range's temperatures among them,
// the sag of each span as the spans' table has it in that state.
TEST(DokumentTrase, MontaznaTablicaPoZateznomPolju)
{
    for (const char* ime : {"udzbenik-trasa.lanc", "trasa.lanc"}) {
        SCOPED_TRACE(ime);
        UlazTrase u = vod::UlazTraseIzDatoteke(
            vod::UcitajTrasu(std::string(LANCANICA_FIKSTURE_VODA) + "/" + ime),
            vod::UcitajKatalog());
        u.opseg = OpsegTemperatura{-10, 30, 20};
        const RezultatTrase r = RacunajTrasu(u);
        const Dokument d = DokumentTrase({}, r, '.', "", "");
        ASSERT_EQ(d.tabeleNaStrani.size(), r.polja.size());
        const TabelaDokumenta rasponi = TabelaRasponaTrase(r, '.');
        for (std::size_t pi = 0; pi < r.polja.size(); ++pi) {
            const PoljeTrase& p = r.polja[pi];
            const TabelaDokumenta& t = d.tabeleNaStrani[pi];
            EXPECT_TRUE(t.naslov.starts_with("Montazna tablica, zatezno polje " +
                                             std::to_string(pi + 1) + ": "));
            ASSERT_EQ(t.zaglavlje.size(), 3 + p.stubovi.size() - 1);
            EXPECT_EQ(t.zaglavlje[3], "f " + ImeRasponaTrase(r.ulaz, p, 0) + " [m]");
            std::vector<std::string> temperature;
            for (const std::vector<std::string>& red : t.redovi)
                temperature.push_back(red[0]);
            EXPECT_EQ(temperature,
                      (std::vector<std::string>{"-20", "-10", "10", "15", "30", "40"}));
            // The sag at -20 C of the first span, as the spans' table gives it.
            const auto minus20 = std::find_if(rasponi.redovi.begin(), rasponi.redovi.end(),
                                              [&](const std::vector<std::string>& red) {
                                                  return red[0] == ImeRasponaTrase(r.ulaz, p, 0) &&
                                                         red[1] == "-20 C";
                                              });
            ASSERT_NE(minus20, rasponi.redovi.end());
            EXPECT_EQ(t.redovi[0][3], (*minus20)[4]);
        }
    }
}

// The number of the checks that fail, as the verdict's line says it.
TEST(DokumentTrase, BrojUpozorenja)
{
    struct Red {
        std::size_t n;
        const char* tekst;
    };
    for (const Red& r : {Red{1, "1 upozorenje"}, Red{3, "3 upozorenja"}, Red{5, "5 upozorenja"},
                         Red{11, "11 upozorenja"}, Red{21, "21 upozorenje"}})
        EXPECT_EQ(BrojUpozorenja(r.n), r.tekst);
}
