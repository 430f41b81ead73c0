// SPDX-License-Identifier: GPL-3.0-or-later
// The terrain of a user's spreadsheet: the separators of each kind of file, either decimal
// separator, headers with and without named columns, quotes, blanks, CR LF and the byte order
// mark; and the messages that name the file, the line and the column.

#include "TerenCsv.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lancanica;

namespace {

// Checks the reader of terrain spreadsheets against two tables of texts, one of files that must be
// read and one of files that must be refused. Each row becomes a test of its own: the first table
// compares the points returned, the second the kind and the exact message of the exception. A last
// test covers what the tables do not, the limit on the number of points and reading from a path.
// For the tables "teren.csv" is just the name used in messages; their text comes from memory.
struct Citanje {
    const char* ime;
    std::string tekst;
    std::vector<TackaTerena> teren;
};

// Halves and quarters: exact in every precision, so the points compare exactly.
const Citanje citanja[] = {
    {"zarezi", "0,100\n12.5,101.25\n", {{0, 100}, {12.5L, 101.25L}}},
    {"tackaZarezDecimalniZarez", "0;100\n12,5;101,25\n", {{0, 100}, {12.5L, 101.25L}}},
    {"tackaZarezDecimalnaTacka", "0;100\n12.5;101.25\n", {{0, 100}, {12.5L, 101.25L}}},
    {"tabulatorObaSeparatora", "0\t100\n12,5\t101.25\n", {{0, 100}, {12.5L, 101.25L}}},
    {"zaglavljeICrLf", "Stacionaza [m];Kota [m]\r\n0;100\r\n12,5;101,25\r\n",
     {{0, 100}, {12.5L, 101.25L}}},
    {"bomIZaglavlje", "\xEF\xBB\xBFx,z\n0,100\n", {{0, 100}}},
    {"prazniRedoviIBeline", "\n  0 ; 100 \n\n \t\n12,5;101,25", {{0, 100}, {12.5L, 101.25L}}},
    {"imenovaneKolone", "tacka;kota terena;stacionaza;napomena\nT1;100;0;put\nT2;101,25;12,5;\n",
     {{0, 100}, {12.5L, 101.25L}}},
    {"visakKolonaBezImena", "0;100;T1;x\n12,5;101,25;T2;y\n", {{0, 100}, {12.5L, 101.25L}}},
    {"navodniciSaDecimalnimZarezom", "\"0\",\"100\"\n\"12,5\",\"101,25\"\n",
     {{0, 100}, {12.5L, 101.25L}}},
    {"predznaciIEksponent", "-5;-0,5\n1E2;+2.5e1\n", {{-5, -0.5L}, {100, 25}}},
    // A surveyor's export: point numbers, abbreviated names, descriptions, stations.
    {"skraceniNaziviGeometra", "Tacka;Stac.;Kota;Opis\n1;0+000,00;100,5;teme\n2;0+012,50;101,25;\n",
     {{0, 100.5L}, {12.5L, 101.25L}}},
    {"kmIZ", "br\tkm\tz\n7\t1+250.5\t-3\n", {{1250.5L, -3}}},
    {"visinaTerena", "x;visina terena [m]\n0;2\n", {{0, 2}}},
    {"opisSaBrojemPosleKolona", "0;100;teme\n12,5;101,25;12\n", {{0, 100}, {12.5L, 101.25L}}},
};

class CitanjaTerena : public ::testing::TestWithParam<Citanje> {};

// A text that must be refused and the whole message expected for it, so rewording a message in the
// reader means changing its row here too.
struct Greska {
    const char* ime;
    std::string tekst;
    std::string poruka;
};

// Blank lines count in the row numbers: in jednoPolje the lone 5 follows an empty line and is
// reported in row 4. In nedostajeImenovanaKolona a line needs 3 fields because stacionaza is the
// third column. A second x;z is not taken as another header, so its x fails as a number.
const Greska greske[] = {
    {"losBroj", "0;100\n5;12a\n", "teren.csv: red 2, kolona 2: \"12a\" nije broj"},
    {"obaSeparatoraUBroju", "0\t100\n1.000,5\t3\n",
     "teren.csv: red 2, kolona 1: \"1.000,5\" nije broj"},
    {"jednoPolje", "stacionaza;kota\n0;100\n\n5\n", "teren.csv: red 4: red mora imati 2 polja, "
                                                    "sa stacionazom i kotom"},
    {"nedostajeImenovanaKolona", "kota;x;stacionaza\n100;1;0\n100;1\n",
     "teren.csv: red 3: red mora imati 3 polja, sa stacionazom i kotom"},
    {"samoZaglavlje", "stacionaza;kota\r\n", "teren.csv: nema nijedne tacke terena (stacionaza i "
                                             "kota u redu)"},
    {"prazna", "", "teren.csv: nema nijedne tacke terena (stacionaza i kota u redu)"},
    {"drugoZaglavlje", "x;z\nx;z\n", "teren.csv: red 2, kolona 1: \"x\" nije broj"},
    {"beskonacno", "0;1\n0;1e99999\n", "teren.csv: red 2, kolona 2: \"1e99999\" nije broj"},
    // Ambiguous files are refused, not read another way.
    {"triBrojaBezZaglavlja", "1;0,00;100,5;teme\n",
     "teren.csv: red 1: red bez zaglavlja ima 3 broja; nije jasno koji su stacionaza i kota "
     "(dodajte zaglavlje sa \"stacionaza\" i \"kota\")"},
    {"dveKoloneStacionaze", "x;km;kota\n0;0;1\n",
     "teren.csv: red 1: zaglavlje ima vise kolona koje mogu biti stacionaza, nije jasno koja je"},
    {"zaglavljeBezKote", "stacionaza;opis;broj\n0;a;1\n",
     "teren.csv: red 1: zaglavlje ne imenuje kolone stacionaze i kote (npr. \"stacionaza\" i "
     "\"kota\")"},
    {"nepoznatoZaglavljeTriKolone", "a;b;c\n0;1;2\n",
     "teren.csv: red 1: zaglavlje ne imenuje kolone stacionaze i kote (npr. \"stacionaza\" i "
     "\"kota\")"},
    // The chainages increase: a repeated one and one stepping back name both lines.
    {"ponovljenaStacionaza", "0;1\n\n5;2\n5;3\n",
     "teren.csv: red 4: stacionaza 5 mora biti veca od stacionaze u redu 3 (5)"},
    {"stacionazaUnazad", "0+100;1\n0+099,99;2\n",
     "teren.csv: red 2: stacionaza 99.99 mora biti veca od stacionaze u redu 1 (100)"},
    {"losaStanica", "0+1000;1\n", "teren.csv: red 1, kolona 1: \"0+1000\" nije broj"},
};

// Separate from CitanjaTerena because the type of the parameter belongs to the fixture, and these
// rows carry a message instead of points.
class GreskeTerena : public ::testing::TestWithParam<Greska> {};

// Names each test after its row instead of its index. GoogleTest needs these names unique within a
// suite and free of spaces and punctuation, which binds the ime of every new row.
template <class T>
std::string Ime(const ::testing::TestParamInfo<T>& i)
{
    return i.param.ime;
}

} // namespace

TEST_P(CitanjaTerena, Tacke)
{
    // Whole vectors are compared, so a missing, extra or reordered point fails just as a wrong
    // value does.
    EXPECT_EQ(vod::CitajTerenCsv(GetParam().tekst, "teren.csv"), GetParam().teren);
}

INSTANTIATE_TEST_SUITE_P(TerenCsv, CitanjaTerena, ::testing::ValuesIn(citanja),
                         Ime<Citanje>);

TEST_P(GreskeTerena, PorukaImenujeDatotekuIRed)
{
    try {
        vod::CitajTerenCsv(GetParam().tekst, "teren.csv");
        // Reached only if the reader accepts the text; without it a bad file that is read would
        // pass.
        FAIL() << "procitano";
    } catch (const vod::EGreskaPodataka& e) {
        // Bad content has this one kind throughout the table, the empty text included; only the
        // message tells the cases apart.
        EXPECT_EQ(e.Kod(), vod::KodGreskePodataka::NeispravanSadrzaj);
        EXPECT_EQ(std::string(e.what()), GetParam().poruka);
    }
}

INSTANTIATE_TEST_SUITE_P(TerenCsv, GreskeTerena, ::testing::ValuesIn(greske), Ime<Greska>);

// The limit of points, and the file variant: the shipped terrain, a missing file.
TEST(TerenCsv, NajviseTacakaIDatoteka)
{
    constexpr std::size_t najvise = 1000;
    std::string tekst;
    // The chainages run 0, 1, 2 and so on up to 999, so the rule that they increase holds and only
    // the limit can refuse the text.
    for (std::size_t i = 0; i < najvise; ++i)
        tekst += std::to_string(i) + ";1\n";
    // Exactly the limit is still accepted; the point added next stands in row 1001 and is one too
    // many.
    EXPECT_EQ(vod::CitajTerenCsv(tekst, "t.csv", najvise).size(), najvise);
    tekst += "1000;1\n";
    EXPECT_THROW(
        {
            try {
                vod::CitajTerenCsv(tekst, "t.csv", najvise);
            } catch (const vod::EGreskaPodataka& e) {
                EXPECT_STREQ(e.what(), "t.csv: red 1001: teren moze imati najvise 1000 tacaka");
                // Thrown again so that EXPECT_THROW sees it; the inner catch is there only to
                // compare the message.
                throw;
            }
        },
        vod::EGreskaPodataka);

    const std::string teren = std::string(LANCANICA_FIKSTURE_VODA) + "/teren.csv";
    EXPECT_FALSE(vod::UcitajTerenCsv(teren).empty());
    try {
        vod::UcitajTerenCsv(teren + ".nema");
        FAIL() << "procitano";
    } catch (const vod::EGreskaPodataka& e) {
        // A path that cannot be opened has its own kind, distinct from the one for bad content.
        EXPECT_EQ(e.Kod(), vod::KodGreskePodataka::NeOtvara);
        EXPECT_NE(std::string(e.what()).find("teren.csv.nema"), std::string::npos);
    }
}
