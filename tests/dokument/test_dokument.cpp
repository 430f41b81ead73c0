// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dokument.hpp"
#include "PisanjeDokumenta.hpp"
#include "Serija.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

using namespace lancanica;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

std::string Datoteka(const std::string& ime)
{
    std::ifstream ulaz(std::string(LANCANICA_IZVESTAJI) + "/" + ime, std::ios::binary);
    EXPECT_TRUE(ulaz) << ime;
    std::ostringstream sadrzaj;
    sadrzaj << ulaz.rdbuf();
    return sadrzaj.str();
}

ListaRezultata Izvestaj(const std::string& ime)
{
    std::istringstream ulaz(Datoteka(ime));
    ListaRezultata redovi;
    for (std::string red; std::getline(ulaz, red);)
        redovi.push_back(red);
    return redovi;
}

Dokument Parabolicna(const TekstoviParabolicne& t = PocetniTekstoviParabolicne, char sep = '.',
                     const char* izvestaj = "parabolicna.txt")
{
    return DokumentParabolicne(t, Izvestaj(izvestaj), sep, "16.12.2026.");
}

} // namespace

TEST(Dokument, TekstSadrziNaslovUlazeIIzvestajTacnoKaoUProzoru)
{
    EXPECT_EQ(TekstDokumenta(Parabolicna()),
              "Parabolicna lancanica\n"
              "Datum: 16.12.2026.\n"
              "\n"
              "Ulazni podaci\n"
              "q0 = 20.0 [kN/m]\n"
              "Lraspon = 10.0 [m]\n"
              "h = 1.0 [m]\n"
              "So = 50.0 [kN]\n"
              "\n" +
                  Datoteka("parabolicna.txt"));

    const Dokument trazenje = DokumentTrazenjaC(PocetniTekstoviTrazenjaC,
                                                Izvestaj("trazenje-c.txt"), '.', "01.02.2027.");
    EXPECT_EQ(TekstDokumenta(trazenje),
              "Obicna lancanica\n"
              "Rezim: Sam trazi c\n"
              "Datum: 01.02.2027.\n"
              "\n"
              "Ulazni podaci\n"
              "q0 = 17.678 [kN/m]\n"
              "Lraspon = 4.0 [m]\n"
              "Luzeta = 5.657 [m]\n"
              "H = 0.866 [m]\n"
              "c pocetno = 0.0 [m]\n"
              "c krajnje = 2.0 [m]\n"
              "c korak = 0.01 [m]\n"
              "tacnost = 0.02 [m]\n"
              "\n" +
                  Datoteka("trazenje-c.txt"));
    EXPECT_EQ(trazenje.slikaSvg, SlikaObicne());
}

// The documents a window makes on "Proracun": the report and the quantities of one calculation.
Dokument ProracunatParabolicne(const TekstoviParabolicne& t, char sep)
{
    ListaRezultata lista;
    RezultatParabolicne x{};
    const Ishod ishod = ProracunParabolicne(t, sep, lista, &x);
    Dokument d = DokumentParabolicne(t, lista, sep, "");
    if (ishod == Ishod::Izvestaj)
        d.velicine = TekstoviVelicina(VelicineParabolicne(x), sep);
    return d;
}

Dokument ProracunatPretpostavljenogC(const TekstoviPretpostavljenoC& t, char sep)
{
    ListaRezultata lista;
    RezultatObicne x{};
    const Ishod ishod = ProracunZaPretpostavljenoC(t, sep, lista, &x);
    Dokument d = DokumentPretpostavljenogC(t, lista, sep, "");
    if (ishod == Ishod::Izvestaj)
        d.velicine = TekstoviVelicina(VelicineObicne(x), sep);
    return d;
}

Dokument ProracunatTrazenjaC(const TekstoviTrazenjaC& t, char sep)
{
    ListaRezultata lista;
    RezultatObicne x{};
    const Ishod ishod = ProracunSaTrazenjemC(t, sep, lista, {}, &x);
    Dokument d = DokumentTrazenjaC(t, lista, sep, "");
    if (ishod == Ishod::Izvestaj)
        d.velicine = TekstoviVelicina(VelicineTrazenjaC(x), sep);
    return d;
}

Dokument ProracunatTacne(const TekstoviTacne& t, char sep)
{
    ListaRezultata lista;
    RezultatTacne x;
    const Ishod ishod = ProracunTacne(t, sep, lista, &x);
    Dokument d = DokumentTacne(t, lista, sep, "");
    if (ishod == Ishod::Izvestaj)
        d.velicine = TekstoviVelicina(VelicineTacne(x), sep);
    return d;
}

constexpr TekstoviTacne tacnaDuzina{"0.015", "100", "5", ZadataVelicina::Duzina, "100.365"};

std::vector<std::string> Polja(const std::string& red, char sep)
{
    std::vector<std::string> polja(1);
    for (const char z : red) {
        if (z == sep)
            polja.emplace_back();
        else
            polja.back() += z;
    }
    return polja;
}

TEST(Dokument, CsvImaKoloneSerijeISveVelicineIzvestaja)
{
    EXPECT_EQ(CsvDokumenta(ProracunatParabolicne(PocetniTekstoviParabolicne, '.')),
              "Q0,LRASPON,H,SO,dvaSo,nagib,f,Luzeta,Sa,Xa,Ya,Sb,Xb,Yb,greska\r\n"
              "20.0,10.0,1.0,50.0,100,0.1,5,23.2339188121647,116.29703349613,50,105,"
              "107.354552767919,50,95,\r\n");
    // With the comma as decimal separator the fields are separated by ';'.
    EXPECT_EQ(CsvDokumenta(ProracunatParabolicne({"20", "10", "1,0E0", "50"}, ',')),
              "Q0;LRASPON;H;SO;dvaSo;nagib;f;Luzeta;Sa;Xa;Ya;Sb;Xb;Yb;greska\r\n"
              "20;10;1,0E0;50;100;0,1;5;23,2339188121647;116,29703349613;50;105;"
              "107,354552767919;50;95;\r\n");
    // The rope length given and the one computed are two columns of two names.
    EXPECT_EQ(CsvDokumenta(ProracunatPretpostavljenogC(PocetniTekstoviPretpostavljenoC, '.')),
              "Q0,LRASPON,LUZETA,H,C,Luzetarac,So,f,Xa,Xb,Ya,Yb,Sa,SaH,SaV,Sb,SbH,SbV,greska\r\n"
              "17.678,4.0,5.657,0.866,1.366,5.6570278533791,24.148148,1.78220766478267,"
              "1.78922945455444,2.21077054544556,2.71520766478267,3.58121192870812,"
              "47.999441098028,24.148148,41.4826866764094,63.3086644757022,24.148148,"
              "58.5222517156263,\r\n");
    // The exact catenary: the sag, where it is, the vertex and whether it lies in the span.
    EXPECT_EQ(CsvDokumenta(ProracunatTacne(tacnaDuzina, '.')),
              "Q0,LRASPON,H,ZADATO,VREDNOST,c,So,duzina,tetiva,xTemena,yTemena,temeURasponu,"
              "strela,xStrele,strelaUSredini,Sa,SaH,SaV,Sb,SbH,SbV,nagibA,nagibB,Smax,greska\r\n"
              "0.015,100,5,duzina,100.365,416.489639293992,6.24734458940989,100.365,"
              "100.124921972504,29.2340602728095,-1.02641355714132,1,3.00862024031069,"
              "50.0498751169984,3.00861725028457,6.26274079276701,6.24734458940989,"
              "0.438871072820854,6.33774079276701,6.24734458940989,1.06660392717915,"
              "-4.01838221435789,9.68864503949673,6.33774079276701,\r\n");
}

TEST(Dokument, CsvSeKolonePoklapajuSaSerijomIIzvestajem)
{
    // Every document's header is the batch's header, one name once; a report's numbers are in
    // its row as the report prints them, and an error row has the same columns.
    const std::vector<Dokument> dokumenti = {
        ProracunatParabolicne(PocetniTekstoviParabolicne, '.'),
        ProracunatParabolicne({"20", "10", "x", "50"}, ','),
        ProracunatPretpostavljenogC(PocetniTekstoviPretpostavljenoC, '.'),
        ProracunatPretpostavljenogC({"1", "4", "3", "0", "1"}, '.'),
        ProracunatTrazenjaC(PocetniTekstoviTrazenjaC, ','),
        ProracunatTrazenjaC({"1", "4", "1", "0", "0.1", "0", "1", "0.1"}, '.'),
        ProracunatTacne(tacnaDuzina, '.'),
        ProracunatTacne({"0.015", "-100", "5", ZadataVelicina::Strela, "3"}, ','),
        ProracunatTacne({"1", "100", "300", ZadataVelicina::C, "20"}, '.'),
    };
    for (const Dokument& d : dokumenti) {
        const std::string csv = CsvDokumenta(d);
        const char sep = SeparatorPolja(d.separator);
        const std::size_t kraj = csv.find("\r\n");
        const std::string zaglavlje = csv.substr(0, kraj);
        const std::string red = csv.substr(kraj + 2, csv.size() - kraj - 4);
        EXPECT_EQ(zaglavlje, ZaglavljeSerije(d.vrsta, d.separator)) << csv;
        std::vector<std::string> imena = Polja(zaglavlje, sep);
        const std::vector<std::string> vrednosti = Polja(red, sep);
        ASSERT_EQ(vrednosti.size(), imena.size()) << csv;
        const std::size_t ulaza = Kolone(d.vrsta).ulazi.size();
        const bool izvestaj = !d.velicine.empty();
        for (std::size_t i = ulaza; i + 1 < imena.size(); ++i) {
            if (!izvestaj) {
                EXPECT_EQ(vrednosti[i], "") << imena[i] << '\n' << csv;
                continue;
            }
            // The number is in the report's text, after an '=' (spaces aside).
            const std::string trazeno = "=" + vrednosti[i];
            const bool uIzvestaju = std::any_of(
                d.izvestaj.begin(), d.izvestaj.end(), [&](std::string linija) {
                    std::erase(linija, ' ');
                    return linija.find(trazeno) != std::string::npos;
                });
            const bool uFormuli = imena[i] == "dvaSo" || imena[i] == "nagib";
            EXPECT_TRUE(uIzvestaju || uFormuli || imena[i] == "temeURasponu")
                << imena[i] << '\n' << csv;
        }
        EXPECT_EQ(vrednosti.back().empty(), izvestaj) << csv;
        std::sort(imena.begin(), imena.end());
        EXPECT_EQ(std::adjacent_find(imena.begin(), imena.end()), imena.end()) << zaglavlje;
    }
}

TEST(Dokument, CsvPorukeINavodnici)
{
    // A report without quantities keeps its message; a field with the separator or a quote is
    // quoted, the quote doubled.
    const Dokument greska = DokumentParabolicne({"20\"", "1,5", "1", "50"},
                                                {std::string(GreskaUUlaznimPodacima)}, '.', "");
    EXPECT_EQ(CsvDokumenta(greska), "Q0,LRASPON,H,SO,dvaSo,nagib,f,Luzeta,Sa,Xa,Ya,Sb,Xb,Yb,greska\r\n"
                                    "\"20\"\"\",\"1,5\",1,50,,,,,,,,,,,Greska u ulaznim podacima!!!\r\n");
    const Dokument nijeNadjeno = DokumentTrazenjaC(PocetniTekstoviTrazenjaC,
                                                   {std::string(NijeNadjenoC)}, ',', "");
    EXPECT_EQ(CsvDokumenta(nijeNadjeno).substr(CsvDokumenta(nijeNadjeno).find("\r\n") + 2),
              "17.678;4.0;5.657;0.866;0.0;2.0;0.01;0.02;;;;;;;;;;;;;;;Nije nadjeno c!!!\r\n");
    // The exact catenary's error: the header of its report, the message named.
    const Dokument tacna = ProracunatTacne({"0.015", "100", "5", ZadataVelicina::Duzina, "99"}, '.');
    EXPECT_EQ(CsvDokumenta(tacna),
              "Q0,LRASPON,H,ZADATO,VREDNOST,c,So,duzina,tetiva,xTemena,yTemena,temeURasponu,"
              "strela,xStrele,strelaUSredini,Sa,SaH,SaV,Sb,SbH,SbV,nagibA,nagibB,Smax,greska\r\n"
              "0.015,100,5,duzina,99,,,,,,,,,,,,,,,,,,,,\"Uze mora biti duze od tetive "
              "(duzina=99 [m], tetiva=100.124921972504 [m])\"\r\n");
}

TEST(Dokument, VelicineIzLinijaIzvestaja)
{
    struct Slucaj {
        const char* linija;
        char separator;
        std::vector<VelicinaIzvestaja> velicine;
    };
    const Slucaj slucajevi[] = {
        {"f=5 [m]", '.', {{"f", "5", "m"}}},
        {"Sila u temenu lancanice: So=  24.148148 [kN]", '.', {{"So", "24.148148", "kN"}}},
        {"Racunska duzina uzeta Luzetarac = 5.6570278533791 [m]", '.',
         {{"Luzetarac", "5.6570278533791", "m"}}},
        {"Sa=1,5E-7 [kN]", ',', {{"Sa", "1,5E-7", "kN"}}},
        {"Sa=1.5 [kN]", ',', {}},                           // not a number with this separator
        {"S=qo*y=  17.678*y [kN]", '.', {}},                // a formula
        {"y=c*cosh(x/c)=1.366*cosh(x/1.366)[m]", '.', {}},  // a formula
        {"Strela lancanice", '.', {}},
        {"=5 [m]", '.', {}},                                // no name
        {"f=5 [m] kraj", '.', {}},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(VelicineIzvestaja({s.linija}, s.separator), s.velicine) << s.linija;
}

TEST(Dokument, SviIzvestajiDajuSvojeVelicine)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the stored reports are those of the 80-bit format";
    EXPECT_EQ(VelicineIzvestaja(Izvestaj("parabolicna.txt"), '.').size(), 8u);
    EXPECT_EQ(VelicineIzvestaja(Izvestaj("trazenje-c.txt"), '.').size(), 15u);
}

TEST(Dokument, FormatPoImenuIDatum)
{
    EXPECT_EQ(FormatPoImenu("a/izvestaj.pdf"), FormatDokumenta::Pdf);
    EXPECT_EQ(FormatPoImenu("IZVESTAJ.TXT"), FormatDokumenta::Tekst);
    EXPECT_EQ(FormatPoImenu("x.y.Csv"), FormatDokumenta::Csv);
    EXPECT_EQ(FormatPoImenu("izvestaj"), std::nullopt);
    EXPECT_EQ(FormatPoImenu("izvestaj.doc"), std::nullopt);
    EXPECT_EQ(FormatPoImenu("pdf"), std::nullopt);
    EXPECT_EQ(TekstDatuma(1, 2, 2027), "01.02.2027.");
    EXPECT_EQ(DanasnjiDatum().size(), 11u);
}

TEST(Dokument, SlikeSuIlustracijeProzora)
{
    EXPECT_TRUE(SlikaParabolicne().starts_with("<?xml"));
    EXPECT_NE(SlikaParabolicne().find("width=\"400\" height=\"324\""), std::string_view::npos);
    EXPECT_NE(SlikaObicne().find("width=\"400\" height=\"228\""), std::string_view::npos);
    EXPECT_TRUE(SlikaObicne().ends_with("</svg>\n"));
}

TEST(Dokument, TacnaNaziveZadateVelicineSaJedinicom)
{
    const Dokument d = DokumentTacne({"0.015", "100", "-5", ZadataVelicina::Sila, "6,5"},
                                     {"Greska"}, ',', "16.12.2026.", "<svg/>");
    EXPECT_EQ(d.naslov, "Tacna lancanica");
    EXPECT_EQ(d.slikaSvg, "<svg/>");
    EXPECT_EQ(d.ulazi, (std::vector<UlazDokumenta>{{"q0", "0.015", "kN/m"},
                                                   {"Lraspon", "100", "m"},
                                                   {"H", "-5", "m"},
                                                   {"sila", "6,5", "kN"}}));
    EXPECT_EQ(DokumentTacne({"1", "2", "3", ZadataVelicina::Strela, "4"}, {}, '.', "").ulazi.back(),
              (UlazDokumenta{"strela", "4", "m"}));
}
