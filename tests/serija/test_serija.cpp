// SPDX-License-Identifier: GPL-3.0-or-later
#include "Serija.hpp"

#include "PoljaCsv.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace lancanica;
using lancanica::test::Bitovi;

namespace {

// Feeds text tables held in memory to the batch runner IzvrsiSeriju and checks the table it writes
// back. A lambda hands out the input in pieces and another collects the output, so reads, writes
// and their failures are under the test's control and no real file is needed. Most tests run the
// Serija helper, split the result with Redovi and Polja, and compare it with literal text or with
// the numbers of a single calculation given the same texts. The bit-for-bit number checks need a
// Broj with a 64-bit significand and are skipped elsewhere. Output row 0 is the heading, so data
// row i is found at i + 1.
constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

// Holds what the batch returned together with all pieces its writer received, joined in order of
// arrival.
struct Izlaz {
    IshodSerije ishod;
    std::string tekst;
};

// Runs a batch over `ulaz`, handed out `komad` bytes per read.
Izlaz Serija(VrstaProracuna proracun, const std::string& ulaz, char separator = '.',
             unsigned niti = 2, std::size_t komad = 1 << 16)
{
    // Lives outside the reader because it carries the read position from one call to the next.
    std::size_t procitano = 0;
    Izlaz izlaz;
    const Citac citac = [&](char* bafer, std::size_t velicina) -> std::ptrdiff_t {
        // Takes the smallest of the buffer, the piece size and what is left, so neither string nor
        // buffer is overrun. With 10 bytes and komad 7 the calls give 7, 3 and then 0, which marks
        // the end of input.
        const std::size_t n = std::min({velicina, komad, ulaz.size() - procitano});
        std::memcpy(bafer, ulaz.data() + procitano, n);
        procitano += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    // Returning true reports a successful write; the batch carries on only while it gets that.
    const Pisac pisac = [&](std::string_view tekst) {
        izlaz.tekst += tekst;
        return true;
    };
    izlaz.ishod = IzvrsiSeriju({proracun, separator, niti}, citac, pisac);
    return izlaz;
}

// Expects the last line to end in '\n' as well, because the next start is computed from the
// position of that end. "a\n\nb\n" gives "a", "" and "b": empty lines are kept and the final line
// end adds no extra row.
std::vector<std::string> Redovi(const std::string& tekst)
{
    std::vector<std::string> redovi;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t kraj = tekst.find('\n', i);
        redovi.push_back(tekst.substr(i, kraj - i));
        i = kraj + 1;
    }
    return redovi;
}

// The views own no characters, so they are copied into strings before the local rezerva goes away.
// A line that does not split fails the test but does not stop it, and the caller then gets
// whatever fields were left in delovi.
std::vector<std::string> Polja(const std::string& red, char separator = ',')
{
    std::vector<std::string_view> delovi;
    std::string rezerva;
    EXPECT_TRUE(PodeliRed(red, separator, delovi, rezerva)) << red;
    return {delovi.begin(), delovi.end()};
}

// The result columns of a row against the numbers of a single run, bit for bit.
void ProveriBrojeve(const std::vector<std::string>& polja, std::size_t ulaza,
                    const std::vector<Broj>& ocekivano)
{
    // Inputs, results and one closing error column: a parabola row has 4 + 10 + 1 = 15 fields. The
    // assertion leaves only this helper, not the test that called it, but it does keep the
    // indexing below in range.
    ASSERT_EQ(polja.size(), ulaza + ocekivano.size() + 1);
    for (std::size_t i = 0; i < ocekivano.size(); ++i) {
        const std::string& tekst = polja[ulaza + i];
        // Reading the printed text back must restore the very same value, so the batch has to
        // print enough digits. strtold follows the C locale, so this suits only tables written
        // with a decimal point.
        EXPECT_EQ(Bitovi(std::strtold(tekst.c_str(), nullptr)), Bitovi(ocekivano[i]))
            << "kolona " << ulaza + i << ": " << tekst << " umesto "
            << static_cast<double>(ocekivano[i]);
    }
    // An empty error column is how a row says that it was calculated.
    EXPECT_EQ(polja.back(), "");
}

// The comparison goes by position, so this order must stay that of the columns from Luzetarac to
// SbV in the headings of both tables that use it.
std::vector<Broj> Geometrija(const GeometrijaLancanice& g)
{
    return {g.Luzetarac, g.So, g.f, g.Xa, g.Xb, g.Ya, g.Yb, g.Sa, g.SaH, g.SaV, g.Sb, g.SbH, g.SbV};
}

} // namespace

TEST(PodeliRed, Polja)
{
    // Spaces belong to the field, an empty line is one empty field, and a separator at the end
    // opens one more. With ';' as separator a comma is ordinary text. Inside quotes a doubled
    // quote stands for one, so four quotes in a row make a field holding a single quote.
    const struct {
        const char* red;
        char separator;
        std::vector<std::string> polja;
    } slucajevi[] = {
        {"1,2,3", ',', {"1", "2", "3"}},
        {"", ',', {""}},
        {"1,,3,", ',', {"1", "", "3", ""}},
        {" 1 , 2 ", ',', {" 1 ", " 2 "}},
        {"1,5;2,0", ';', {"1,5", "2,0"}},
        {"\"1,5\",2", ',', {"1,5", "2"}},
        {"\"a \"\"b\"\"\",\"\"", ',', {"a \"b\"", ""}},
        {"\"\"\"\"", ',', {"\""}},
    };
    for (const auto& s : slucajevi) {
        EXPECT_EQ(Polja(s.red, s.separator), s.polja) << s.red;
        // Written back field by field, the line splits into the same fields.
        std::string nazad;
        for (std::size_t i = 0; i < s.polja.size(); ++i) {
            if (i > 0)
                nazad += s.separator;
            // Only the fields are compared afterwards, not the text, so the written line may be
            // quoted differently from the original. A field such as 1,5 must come out quoted here,
            // or it would split in two.
            DodajPolje(s.polja[i], s.separator, nazad);
        }
        EXPECT_EQ(Polja(nazad, s.separator), s.polja) << nazad;
    }
    std::vector<std::string_view> delovi;
    std::string rezerva;
    // In turn: a first field whose quote is never closed, text after a closing quote, and an
    // unclosed quote in the last field.
    for (const char* los : {"\"1,2", "\"1\"x,2", "1,\"2"})
        EXPECT_FALSE(PodeliRed(los, ',', delovi, rezerva)) << los;
}

TEST(Serija, RedoviSuBrojeviPojedinacnihProracuna)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "compared bit for bit in the 80-bit format";
    {
        // The first row is checked against literal text, the second against a single run. Its 7e1
        // shows that exponents are accepted.
        const Izlaz iz = Serija(VrstaProracuna::Parabolicna, "20.0,10.0,1.0,50.0\n3,40,2.5,7e1\n");
        const auto redovi = Redovi(iz.tekst);
        ASSERT_EQ(redovi.size(), 3u);
        EXPECT_EQ(redovi[0], "Q0,LRASPON,H,SO,dvaSo,nagib,f,Luzeta,Sa,Xa,Ya,Sb,Xb,Yb,greska");
        // Inputs are echoed as typed, 20.0 and not 20. The results can be checked by hand: f = 20
        // * 10^2 / (8 * 50) = 5, Ya = 20 * 10 / 2 + 50 * 0.1 = 105, and Sa = sqrt(50^2 + 105^2) =
        // 116.297.
        EXPECT_EQ(redovi[1], "20.0,10.0,1.0,50.0,100,0.1,5,23.233918812164679366,"
                             "116.29703349613007218,50,105,107.354552767919442346,50,95,");
        ListaRezultata lista;
        RezultatParabolicne r{};
        // Given the same strings as the row, so reading the numbers is compared along with the
        // calculation.
        ASSERT_EQ(ProracunParabolicne({"3", "40", "2.5", "7e1"}, '.', lista, &r), Ishod::Izvestaj);
        ProveriBrojeve(Polja(redovi[2]), 4,
                       {r.dvaSo, r.nagib, r.f, r.Luzeta, r.Sa, r.Xa, r.Ya, r.Sb, r.Xb, r.Yb});
    }
    {
        const Izlaz iz = Serija(VrstaProracuna::Obicna, "17.678,4.0,5.657,0.866,1.366\n");
        const auto redovi = Redovi(iz.tekst);
        ASSERT_EQ(redovi.size(), 2u);
        EXPECT_EQ(redovi[0], "Q0,LRASPON,LUZETA,H,C,Luzetarac,So,f,Xa,Xb,Ya,Yb,Sa,SaH,SaV,Sb,SbH,"
                             "SbV,greska");
        ListaRezultata lista;
        RezultatObicne r{};
        // Runs on the predefined starting texts; the row above must spell the same values, or the
        // comparison breaks when either one changes.
        ASSERT_EQ(ProracunZaPretpostavljenoC(PocetniTekstoviPretpostavljenoC, '.', lista, &r),
                  Ishod::Izvestaj);
        ProveriBrojeve(Polja(redovi[1]), 5, Geometrija(r.g));
    }
    {
        // The fields in the order of the command line: ... CPOC CKRAJ CKORAK TACNOST.
        const Izlaz iz =
            Serija(VrstaProracuna::TraziC, "17.678,4.0,5.657,0.866,0.0,2.0,0.01,0.02\n");
        const auto redovi = Redovi(iz.tekst);
        ASSERT_EQ(redovi.size(), 2u);
        EXPECT_EQ(redovi[0], "Q0,LRASPON,LUZETA,H,CPOC,CKRAJ,CKORAK,TACNOST,c,Luzetarac,So,f,Xa,"
                             "Xb,Ya,Yb,Sa,SaH,SaV,Sb,SbH,SbV,greska");
        ListaRezultata lista;
        RezultatObicne r{};
        ASSERT_EQ(ProracunSaTrazenjemC(PocetniTekstoviTrazenjaC, '.', lista, {}, &r),
                  Ishod::Izvestaj);
        // The c that was found has a column of its own ahead of the geometry, which makes 8 + 14 +
        // 1 = 23 fields.
        std::vector<Broj> brojevi{r.c};
        for (const Broj v : Geometrija(r.g))
            brojevi.push_back(v);
        ProveriBrojeve(Polja(redovi[1]), 8, brojevi);
    }
    {
        // One row for each kind of given quantity. The spaces around strela and the negative H are
        // deliberate: both must be accepted.
        const Izlaz iz = Serija(VrstaProracuna::Tacna, "0.015,100,5,duzina,100.365\n"
                                                       "0.015,100,-5, strela ,3\n"
                                                       "0.015,100,5,sila,6.2\n"
                                                       "0.015,100,5,c,400\n");
        const auto redovi = Redovi(iz.tekst);
        ASSERT_EQ(redovi.size(), 5u);
        EXPECT_EQ(redovi[0], "Q0,LRASPON,H,ZADATO,VREDNOST,c,So,duzina,tetiva,xTemena,yTemena,"
                             "temeURasponu,strela,xStrele,strelaUSredini,Sa,SaH,SaV,Sb,SbH,SbV,"
                             "nagibA,nagibB,Smax,greska");
        // Same order as the rows above, since entry i is compared with output row i + 1.
        const TekstoviTacne pojedinacni[] = {
            {"0.015", "100", "5", ZadataVelicina::Duzina, "100.365"},
            {"0.015", "100", "-5", ZadataVelicina::Strela, "3"},
            {"0.015", "100", "5", ZadataVelicina::Sila, "6.2"},
            {"0.015", "100", "5", ZadataVelicina::C, "400"},
        };
        for (std::size_t i = 0; i < 4; ++i) {
            ListaRezultata lista;
            RezultatTacne r;
            ASSERT_EQ(ProracunTacne(pojedinacni[i], '.', lista, &r), Ishod::Izvestaj);
            auto polja = Polja(redovi[i + 1]);
            ASSERT_EQ(polja.size(), 25u);
            EXPECT_EQ(polja[11], r.temeURasponu ? "1" : "0");
            // The yes/no column is checked as text and then removed, which leaves 5 inputs, 18
            // numbers and the error column, the shape ProveriBrojeve expects.
            polja.erase(polja.begin() + 11);
            ProveriBrojeve(polja, 5,
                           {r.c, r.So, r.duzina, r.tetiva, r.xTemena, r.yTemena, r.strela,
                            r.xStrele, r.strelaUSredini, r.Sa, r.SaH, r.SaV, r.Sb, r.SbH, r.SbV,
                            r.nagibA, r.nagibB, r.Smax});
        }
        EXPECT_EQ(iz.ishod.redova, 4u);
        EXPECT_EQ(iz.ishod.redovaSaGreskom, 0u);
    }
}

TEST(Serija, GreskaOstajeNaSvomMestu)
{
    // Each row's text and the row written for it; one calculation per table.
    const struct {
        // An error row keeps the full width of its table, with empty results and the message last.
        // Missing inputs are padded with empty fields, surplus ones are cut off, and a line with
        // broken quotes echoes no input at all. Messages that contain a comma are quoted.
        VrstaProracuna proracun;
        const char* ulaz;
        const char* izlaz;
    } slucajevi[] = {
        {VrstaProracuna::Parabolicna, "20,10,-1,50",
         "20,10,-1,50,,,,,,,,,,,Greska u ulaznim podacima!!!"},
        {VrstaProracuna::Parabolicna, "20,10,x,50",
         "20,10,x,50,,,,,,,,,,,Greska u ulaznim podacima!!!"},
        {VrstaProracuna::Parabolicna, "1,2,3",
         "1,2,3,,,,,,,,,,,,pogresan broj polja: 3 umesto 4 (red 1)"},
        {VrstaProracuna::Parabolicna, "1,2,3,4,5",
         "1,2,3,4,,,,,,,,,,,pogresan broj polja: 5 umesto 4 (red 1)"},
        {VrstaProracuna::Parabolicna, "\"20,10,1,50", ",,,,,,,,,,,,,,neispravni navodnici (red 1)"},
        {VrstaProracuna::TraziC, "17.678,4.0,5.657,0.866,0.0,2.0,0.01,0.001",
         "17.678,4.0,5.657,0.866,0.0,2.0,0.01,0.001,,,,,,,,,,,,,,,Nije nadjeno c!!!"},
        {VrstaProracuna::Tacna, "0.015,100,5,duzina,99",
         "0.015,100,5,duzina,99,,,,,,,,,,,,,,,,,,,,"
         "\"Uze mora biti duze od tetive (duzina=99 [m], tetiva=100.124921972504 [m])\""},
        {VrstaProracuna::Tacna, "0.015,1x,5,duzina,99",
         "0.015,1x,5,duzina,99,,,,,,,,,,,,,,,,,,,,Neispravan broj u polju Lraspon[m]"},
        {VrstaProracuna::Tacna, "0.015,100,5,duz,99",
         "0.015,100,5,duz,99,,,,,,,,,,,,,,,,,,,,\"ZADATO mora biti duzina, strela, sila ili c\""},
    };
    for (const auto& s : slucajevi) {
        // Between two good rows, which keep theirs.
        std::string ulaz, dobar;
        // The neighbours must be valid for the same calculation, because one batch runs a single
        // kind. In this table only Tacna reaches the default branch.
        switch (s.proracun) {
        case VrstaProracuna::Parabolicna:
            dobar = "20,10,1,50";
            break;
        case VrstaProracuna::TraziC:
            dobar = "17.678,4.0,5.657,0.866,0.0,2.0,0.01,0.02";
            break;
        default:
            dobar = "0.015,100,5,duzina,100.365";
            break;
        }
        // The good row on its own supplies the reference for its two copies around the bad one.
        const Izlaz sam = Serija(s.proracun, dobar + "\n");
        const Izlaz iz = Serija(s.proracun, dobar + "\n" + s.ulaz + "\n" + dobar + "\n");
        const auto redovi = Redovi(iz.tekst);
        ASSERT_EQ(redovi.size(), 4u) << s.ulaz;
        EXPECT_EQ(redovi[1], Redovi(sam.tekst)[1]);
        std::string ocekivano = s.izlaz;
        const std::string red1 = "(red 1)";
        if (const auto p = ocekivano.find(red1); p != std::string::npos)
            ocekivano.replace(p, red1.size(), "(red 2)");
        EXPECT_EQ(redovi[2], ocekivano);
        EXPECT_EQ(redovi[3], redovi[1]);
        EXPECT_EQ(iz.ishod.redova, 3u);
        EXPECT_EQ(iz.ishod.redovaSaGreskom, 1u);
        EXPECT_EQ(iz.ishod.vrsta, IshodSerije::Vrsta::Uradjeno);
    }
}

TEST(Serija, KomentariPrazniRedoviCrLfIZarez)
{
    const Izlaz tacka = Serija(VrstaProracuna::Parabolicna, "# raspon 10 m\n20.0,10.0,1.0,50.0\n");
    const Izlaz iz = Serija(VrstaProracuna::Parabolicna,
                            "\n# raspon 10 m\n   \n\t\n  # i ovo\r\n20,0;10,0;1,0;50,0\r\n\n");
    // Without a final line end too.
    const Izlaz bezKraja = Serija(VrstaProracuna::Parabolicna, "20,0;10,0;1,0;50,0", ',');
    // Same bytes as for iz, but with the decimal comma ';' separates the fields, so the row is
    // valid.
    const Izlaz zarez =
        Serija(VrstaProracuna::Parabolicna,
               "\n# raspon 10 m\n   \n\t\n  # i ovo\r\n20,0;10,0;1,0;50,0\r\n\n", ',');
    // The decimal comma applies to the results and ';' to the heading as well, not just to the
    // input.
    EXPECT_EQ(zarez.tekst, "Q0;LRASPON;H;SO;dvaSo;nagib;f;Luzeta;Sa;Xa;Ya;Sb;Xb;Yb;greska\n"
                           "20,0;10,0;1,0;50,0;100;0,1;5;23,233918812164679366;"
                           "116,29703349613007218;50;105;107,354552767919442346;50;95;\n");
    EXPECT_EQ(bezKraja.tekst, zarez.tekst);
    // With the point as the decimal separator, the commas split the numbers: five fields.
    EXPECT_EQ(Redovi(iz.tekst)[1],
              "20,0;10,0;1,0;50,,,,,,,,,,,pogresan broj polja: 5 umesto 4 (red 6)");
    EXPECT_EQ(Redovi(tacka.tekst).size(), 2u);

    // A first line naming the input columns, as a spreadsheet exports it (after a UTF-8 byte
    // order mark), is no row; the same line later is one.
    const Izlaz saZaglavljem =
        Serija(VrstaProracuna::Parabolicna,
               "\xEF\xBB\xBF q0 ,Lraspon,H,So\n# iz tabele\n20.0,10.0,1.0,50.0\nQ0,LRASPON,H,SO\n");
    const auto redovi = Redovi(saZaglavljem.tekst);
    // The heading, the row of numbers and the repeated column names. The first naming line is
    // recognised despite its lower case and its spaces.
    ASSERT_EQ(redovi.size(), 3u);
    EXPECT_EQ(redovi[1], Redovi(tacka.tekst)[1]);
    EXPECT_EQ(redovi[2], "Q0,LRASPON,H,SO,,,,,,,,,,,Greska u ulaznim podacima!!!");
}

TEST(Serija, RedosledSeCuvaNaSvimNitima)
{
    // Rows that take different times (searches with their scans, errors, the parabola) in a
    // file of several blocks, read in small and odd pieces: every thread count and piece size
    // gives the same output, row i holding the fields of input row i.
    std::string ulaz;
    std::vector<std::string> redovi;
    for (int i = 0; i < 3000; ++i) {
        // LUZETA runs from 4.5 to 5.46. Each fifth row has an unreadable CPOC and becomes an
        // error, and each third has a step of 0.0001 instead of 0.01, up to 20000 steps over 0 to
        // 2 rather than 200, so neighbouring rows finish at very different times.
        std::string red = "17.678,4.0," + std::to_string(4.5 + i % 97 * 0.01) + ",0.866," +
                          (i % 5 == 0 ? "x" : "0.0") + ",2.0," + (i % 3 ? "0.01" : "0.0001") +
                          ",0.02";
        // Comment lines go into the input but not into redovi, so output positions must follow
        // rows and not input lines.
        if (i % 11 == 0)
            ulaz += "# " + std::to_string(i) + "\n";
        ulaz += red + "\n";
        redovi.push_back(red);
    }
    // One thread gives the reference; its order is checked against the input before the other runs
    // are compared with it.
    const Izlaz jedna = Serija(VrstaProracuna::TraziC, ulaz, '.', 1);
    const auto izlaz = Redovi(jedna.tekst);
    ASSERT_EQ(izlaz.size(), redovi.size() + 1);
    for (std::size_t i = 0; i < redovi.size(); ++i)
        ASSERT_EQ(izlaz[i + 1].substr(0, redovi[i].size() + 1), redovi[i] + ",") << i;
    EXPECT_EQ(jedna.ishod.redova, 3000u);
    // Pieces of 7 bytes cut each row across several reads, so rows must be put together from
    // fragments.
    for (const auto& [niti, komad] :
         {std::pair{2u, 7u}, std::pair{3u, 4096u}, std::pair{8u, 1u << 16}}) {
        const Izlaz vise = Serija(VrstaProracuna::TraziC, ulaz, '.', niti, komad);
        EXPECT_EQ(vise.tekst, jedna.tekst) << niti << " niti, " << komad << " bajtova";
        EXPECT_EQ(vise.ishod.redovaSaGreskom, jedna.ishod.redovaSaGreskom);
    }
}

#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
TEST(Serija, NitiRacunajuSaPunih64Bita)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the x87 precision control";
    std::string obicni;
    for (int i = 1; i <= 300; ++i)
        obicni += "17.678,4.0,5.657,0.866,1." + std::to_string(i) + "\n";
    std::string tacni;
    // For i = 1 the row has span 11.5, H 3.25 and length 21.5, well above the chord of about
    // 11.95. The length stays above the chord for the other rows too, so all of them can be
    // calculated.
    for (int i = 1; i <= 300; ++i)
        // 18 digits: beyond 2^53 the reading's accumulation rounds at 53 bits.
        tacni += "0.0" + std::to_string(i) + "2345678901234567,1" + std::to_string(i) +
                 ".5,3.25,duzina,2" + std::to_string(i) + ".5\n";
    const Izlaz obicna64 = Serija(VrstaProracuna::Obicna, obicni);
    const Izlaz tacna64 = Serija(VrstaProracuna::Tacna, tacni);

    // Threads started from a thread at 53 bits (as Windows starts them) must still compute,
    // read and write at 64.
    unsigned short stara = 0;
    asm volatile("fnstcw %0" : "=m"(stara));
    // Bits 8 and 9 of the x87 control word select the precision: 11 is 64 bits, 10 is 53. A word
    // of 0x37F becomes 0x27F, with the other settings kept.
    const unsigned short pedesetTri = static_cast<unsigned short>((stara & ~0x300u) | 0x200u);
    asm volatile("fldcw %0" : : "m"(pedesetTri));
    const Izlaz obicna53 = Serija(VrstaProracuna::Obicna, obicni, '.', 3);
    const Izlaz tacna53 = Serija(VrstaProracuna::Tacna, tacni, '.', 3);
    // Restored before the checks, so that the rest of this thread's work, later tests included,
    // runs at the precision it started with. No assertion may return from the test between the two
    // loads.
    asm volatile("fldcw %0" : : "m"(stara));

    EXPECT_EQ(obicna53.tekst, obicna64.tekst);
    EXPECT_EQ(tacna53.tekst, tacna64.tekst);
    // Guards the comparison above, which two tables of identical error messages would also pass.
    EXPECT_EQ(tacna64.ishod.redovaSaGreskom, 0u);
}
#endif

TEST(Serija, GreskaPisanjaZaustavljaSeriju)
{
    std::string ulaz;
    // Enough rows that the output takes more than the three successful writes allowed below, so
    // each case does reach its failing write.
    for (int i = 0; i < 20000; ++i)
        ulaz += "20,10,1," + std::to_string(50 + i) + "\n";
    for (const unsigned pisanja : {0u, 1u, 3u}) {
        unsigned pozvano = 0;
        std::size_t procitano = 0;
        const Citac citac = [&](char* bafer, std::size_t velicina) -> std::ptrdiff_t {
            const std::size_t n = std::min(velicina, ulaz.size() - procitano);
            std::memcpy(bafer, ulaz.data() + procitano, n);
            procitano += n;
            return static_cast<std::ptrdiff_t>(n);
        };
        const Pisac pisac = [&](std::string_view) {
            // The first pisanja calls succeed and the next one fails. For 1 the calls return true,
            // then false, and pozvano ends at 2; a further call would raise it and break the exact
            // count below.
            return pozvano++ < pisanja;
        };
        const IshodSerije ishod = IzvrsiSeriju({VrstaProracuna::Parabolicna, '.', 3}, citac, pisac);
        EXPECT_EQ(ishod.vrsta, IshodSerije::Vrsta::GreskaPisanja) << pisanja;
        EXPECT_EQ(pozvano, pisanja + 1) << "nothing is written after the failed write";
        EXPECT_LT(ishod.redova, 20000u);
    }
}

TEST(Serija, GreskaCitanjaPosleRedova)
{
    const std::string ulaz = "20,10,1,50\n20,10,1,60\n";
    bool procitano = false;
    std::string izlaz;
    // Hands over all 22 bytes in the first call regardless of the size offered, so the buffer must
    // hold at least that much. The second call returns -1, a read error, as distinct from 0 for
    // the end of input.
    const Citac citac = [&](char* bafer, std::size_t) -> std::ptrdiff_t {
        if (procitano)
            return -1;
        procitano = true;
        std::memcpy(bafer, ulaz.data(), ulaz.size());
        return static_cast<std::ptrdiff_t>(ulaz.size());
    };
    const Pisac pisac = [&](std::string_view t) {
        izlaz += t;
        return true;
    };
    const IshodSerije ishod = IzvrsiSeriju({VrstaProracuna::Parabolicna, '.', 2}, citac, pisac);
    EXPECT_EQ(ishod.vrsta, IshodSerije::Vrsta::GreskaCitanja);
    // Rows that arrived before the error are still calculated and written, after the heading.
    EXPECT_EQ(ishod.redova, 2u);
    EXPECT_EQ(Redovi(izlaz).size(), 3u);
}

TEST(Serija, PredugRedJeGreskaINeRasteMemorija)
{
    // The middle line is three times the limit and comes in 1000-byte reads, so it is spread over
    // hundreds of them. The row after it must still be found and calculated.
    const std::string ulaz = "20,10,1,50\n" + std::string(3 * NajduziRed, '7') + "\n20,10,1,60\n";
    const Izlaz iz = Serija(VrstaProracuna::Parabolicna, ulaz, '.', 2, 1000);
    const auto redovi = Redovi(iz.tekst);
    ASSERT_EQ(redovi.size(), 4u);
    EXPECT_EQ(redovi[2],
              ",,,,,,,,,,,,,,red duzi od " + std::to_string(NajduziRed) + " znakova (red 2)");
    EXPECT_EQ(redovi[3].substr(0, 11), "20,10,1,60,");
    EXPECT_EQ(iz.ishod.redovaSaGreskom, 1u);
}

// The limit is exact: a line of NajduziRed characters (a comment here, skipped) is read, with LF or
// CR LF, and one character more makes an error row.
TEST(Serija, NajduziRedNaGranici)
{
    const std::string granica = "#" + std::string(NajduziRed - 1, '7');
    const std::string ulaz = granica + "\n" + granica + "\r\n" + granica + "7\n" + granica + "7\r\n" +
                             "20,10,1,60\n" + granica;
    const Izlaz iz = Serija(VrstaProracuna::Parabolicna, ulaz, '.', 2, 1000);
    const auto redovi = Redovi(iz.tekst);
    ASSERT_EQ(redovi.size(), 4u);
    // Being a comment does not excuse the line: over the limit it is an error even though it
    // starts with '#'.
    EXPECT_EQ(redovi[1], ",,,,,,,,,,,,,,red duzi od 262144 znakova (red 3)");
    EXPECT_EQ(redovi[2], ",,,,,,,,,,,,,,red duzi od 262144 znakova (red 4)");
    EXPECT_EQ(redovi[3].substr(0, 11), "20,10,1,60,");
}

// A NUL byte makes its row an error and never reaches the output, quoted or not.
TEST(Serija, ZnakNulJeGreskaReda)
{
    constexpr char tekst[] = "20,10\0,1,50\n\"2\0\",10,1,50\n20,10,1,60\n";
    // The length is passed explicitly, less the closing terminator; built from the bare pointer,
    // the string would end at the first NUL.
    const std::string ulaz(tekst, sizeof tekst - 1);
    const Izlaz iz = Serija(VrstaProracuna::Parabolicna, ulaz, '.', 2, 1000);
    EXPECT_EQ(iz.tekst.find('\0'), std::string::npos);
    const auto redovi = Redovi(iz.tekst);
    ASSERT_EQ(redovi.size(), 4u);
    EXPECT_EQ(redovi[1], ",,,,,,,,,,,,,,red sadrzi znak NUL (red 1)");
    EXPECT_EQ(redovi[2], ",,,,,,,,,,,,,,red sadrzi znak NUL (red 2)");
    EXPECT_EQ(redovi[3].substr(0, 11), "20,10,1,60,");
    EXPECT_EQ(iz.ishod.redovaSaGreskom, 2u);
}

TEST(Serija, PrazanUlazDajeSamoZaglavlje)
{
    // The heading is written even when there is nothing to calculate. ZaglavljeSerije returns it
    // without the line end, which is added here.
    EXPECT_EQ(Serija(VrstaProracuna::Tacna, "").tekst,
              ZaglavljeSerije(VrstaProracuna::Tacna, '.') + "\n");
    EXPECT_EQ(Serija(VrstaProracuna::Obicna, "# samo komentar\n\n").ishod.redova, 0u);
    EXPECT_EQ(ZaglavljeSerije(VrstaProracuna::Parabolicna, ','),
              "Q0;LRASPON;H;SO;dvaSo;nagib;f;Luzeta;Sa;Xa;Ya;Sb;Xb;Yb;greska");
}
