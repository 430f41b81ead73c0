// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dokument.hpp"
#include "PisanjeDokumenta.hpp"

#include <gtest/gtest.h>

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

TEST(Dokument, CsvImaJedanRedUlazaISvihVelicinaIzvestaja)
{
    EXPECT_EQ(CsvDokumenta(Parabolicna()),
              "q0 [kN/m],Lraspon [m],h [m],So [kN],f [m],Luzeta [m],Sa [kN],Xa [kN],Ya [kN],"
              "Sb [kN],Xb [kN],Yb [kN]\r\n"
              "20.0,10.0,1.0,50.0,5,23.2339188121647,116.29703349613,50,105,107.354552767919,50,95"
              "\r\n");
    // With the comma as decimal separator the fields are separated by ';'.
    EXPECT_EQ(CsvDokumenta(Parabolicna({"20", "10", "1,0E0", "50"}, ',', "parabolicna-zarez.txt")),
              "q0 [kN/m];Lraspon [m];h [m];So [kN];f [m];Luzeta [m];Sa [kN];Xa [kN];Ya [kN];"
              "Sb [kN];Xb [kN];Yb [kN]\r\n"
              "20;10;1,0E0;50;5;23,2339188121647;116,29703349613;50;105;107,354552767919;50;95"
              "\r\n");
    const Dokument pretpostavljeno = DokumentPretpostavljenogC(
        PocetniTekstoviPretpostavljenoC, Izvestaj("pretpostavljeno-c.txt"), '.', "16.12.2026.");
    EXPECT_EQ(CsvDokumenta(pretpostavljeno),
              "q0 [kN/m],Lraspon [m],Luzeta [m],H [m],pretpostavljeno c [m],Luzeta [m],"
              "Luzetarac [m],So [kN],f [m],c [m],Xa [m],Xb [m],Ya [m],Yb [m],Sa [kN],SaH [kN],"
              "SaV [kN],Sb [kN],SbH [kN],SbV [kN]\r\n"
              "17.678,4.0,5.657,0.866,1.366,5.657,5.6570278533791,24.148148,1.78220766478267,"
              "1.366,1.78922945455444,2.21077054544556,2.71520766478267,3.58121192870812,"
              "47.999441098028,24.148148,41.4826866764094,63.3086644757022,24.148148,"
              "58.5222517156263\r\n");
}

TEST(Dokument, CsvPorukeINavodnici)
{
    // A report without quantities keeps its message; a field with the separator or a quote is
    // quoted, the quote doubled.
    const Dokument greska = DokumentParabolicne({"20\"", "1,5", "1", "50"},
                                                {std::string(GreskaUUlaznimPodacima)}, '.', "");
    EXPECT_EQ(CsvDokumenta(greska), "q0 [kN/m],Lraspon [m],h [m],So [kN],greska\r\n"
                                    "\"20\"\"\",\"1,5\",1,50,Greska u ulaznim podacima!!!\r\n");
    const Dokument nijeNadjeno = DokumentTrazenjaC(PocetniTekstoviTrazenjaC,
                                                   {std::string(NijeNadjenoC)}, ',', "");
    EXPECT_EQ(CsvDokumenta(nijeNadjeno).substr(CsvDokumenta(nijeNadjeno).find("\r\n") + 2),
              "17.678;4.0;5.657;0.866;0.0;2.0;0.01;0.02;Nije nadjeno c!!!\r\n");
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
