// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTrazenjaC.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>

using namespace lancanica;

namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

// A stored report (tests/izvestaji), the exact lines the result box shows.
ListaRezultata Izvestaj(const std::string& ime)
{
    std::ifstream ulaz(std::string(LANCANICA_IZVESTAJI) + "/" + ime);
    EXPECT_TRUE(ulaz) << ime;
    ListaRezultata redovi;
    for (std::string red; std::getline(ulaz, red);)
        redovi.push_back(red);
    return redovi;
}

const ListaRezultata samoGreska{std::string(GreskaUUlaznimPodacima)};
const ListaRezultata samoNijeNadjeno{std::string(NijeNadjenoC)};

auto Parabolicna(const TekstoviParabolicne& t, char sep = '.')
{
    ListaRezultata lista;
    const Ishod ishod = ProracunParabolicne(t, sep, lista);
    return std::pair{ishod, lista};
}

auto Pretpostavljeno(const TekstoviPretpostavljenoC& t, char sep = '.')
{
    ListaRezultata lista;
    const Ishod ishod = ProracunZaPretpostavljenoC(t, sep, lista);
    return std::pair{ishod, lista};
}

auto Trazenje(const TekstoviTrazenjaC& t, char sep = '.')
{
    ListaRezultata lista;
    const Ishod ishod = ProracunSaTrazenjemC(t, sep, lista);
    return std::pair{ishod, lista};
}

} // namespace

TEST(Proracuni, PocetniTekstoviDajuIzvestajeSaZadatimBrojevima)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the figures are those of the 80-bit format";
    EXPECT_EQ(Parabolicna(PocetniTekstoviParabolicne),
              std::pair(Ishod::Izvestaj, Izvestaj("parabolicna.txt")));
    EXPECT_EQ(Pretpostavljeno(PocetniTekstoviPretpostavljenoC),
              std::pair(Ishod::Izvestaj, Izvestaj("pretpostavljeno-c.txt")));
    EXPECT_EQ(Trazenje(PocetniTekstoviTrazenjaC),
              std::pair(Ishod::Izvestaj, Izvestaj("trazenje-c.txt")));
}

// Windows starts a new thread with the x87 unit rounding to 53 bits (Linux and Wine with 64): a
// calculation run on such a thread, as the search of the program is, gives the same reports.
TEST(Proracuni, IstiIzvestajiNaNitiKojaPocinjeSa53Bita)
{
    if (!osamdesetBita)
        GTEST_SKIP() << "the figures are those of the 80-bit format";
    std::pair<Ishod, ListaRezultata> parabolicna, pretpostavljeno, trazenje;
    std::thread([&] {
        unsigned short kontrola = 0;
        asm volatile("fnstcw %0" : "=m"(kontrola));
        kontrola = static_cast<unsigned short>((kontrola & ~0x300u) | 0x200u); // 53-bit significand
        asm volatile("fldcw %0" : : "m"(kontrola));
        parabolicna = Parabolicna(PocetniTekstoviParabolicne);
        pretpostavljeno = Pretpostavljeno(PocetniTekstoviPretpostavljenoC);
        trazenje = Trazenje(PocetniTekstoviTrazenjaC);
    }).join();
    EXPECT_EQ(parabolicna, std::pair(Ishod::Izvestaj, Izvestaj("parabolicna.txt")));
    EXPECT_EQ(pretpostavljeno, std::pair(Ishod::Izvestaj, Izvestaj("pretpostavljeno-c.txt")));
    EXPECT_EQ(trazenje, std::pair(Ishod::Izvestaj, Izvestaj("trazenje-c.txt")));
}

TEST(Proracuni, SeparatorSePrenosiUCitanjeIIspis)
{
    const auto [ishod, lista] = Parabolicna({"20,0", "10,0", "1,0", "50,0"}, ',');
    ASSERT_EQ(ishod, Ishod::Izvestaj);
    EXPECT_EQ(lista[2], "Oblik u ravnoteznom stanju lancanice y=px/(2So)(L-x)+(H/L)*x=20x/(100)(10-x) "
                        "+ 0,1x [m]");
    EXPECT_EQ(lista[7], "Luzeta=23,2339188121647 [m]");
    // The point is not the separator then: the initial texts cannot be read.
    EXPECT_EQ(Parabolicna(PocetniTekstoviParabolicne, ','), std::pair(Ishod::Greska, samoGreska));
}

TEST(Proracuni, Parabolicna)
{
    // So in exponent form gives the same report.
    EXPECT_EQ(Parabolicna({"20.0", "10.0", "1.0", "5e1"}), Parabolicna(PocetniTekstoviParabolicne));
    // Level supports: Ya = Yb = q0*L/2.
    const auto [ishod, lista] = Parabolicna({"20.0", "10.0", "0", "50.0"});
    ASSERT_EQ(ishod, Ishod::Izvestaj);
    EXPECT_EQ(lista[12], "Ya=100 [kN]");
    EXPECT_EQ(lista[15], "Yb=100 [kN]");
}

TEST(Proracuni, PretpostavljenoC)
{
    // H = 0: a symmetric rope.
    auto [ishod, lista] = Pretpostavljeno({"17.678", "4.0", "5.657", "0", "1.366"});
    ASSERT_EQ(ishod, Ishod::Izvestaj);
    EXPECT_EQ(lista[13], "Xa=2 [m]");
    EXPECT_EQ(lista[14], "Xb=2 [m]");
    // A rope exactly as long as the span passes validation.
    EXPECT_EQ(Pretpostavljeno({"17.678", "4.0", "4.0", "0.866", "1.366"}).first, Ishod::Izvestaj);
}

TEST(Proracuni, NijeNadjenoC)
{
    const struct {
        const char* razlog;
        TekstoviTrazenjaC t;
    } slucajevi[] = {
        {"cpoc = ckraj: nijedan prolaz",
         {"17.678", "4.0", "5.657", "0.866", "0.5", "1.5", "1.5", "0.02"}},
        {"tacnost preuska za korak",
         {"17.678", "4.0", "5.657", "0.866", "0.01", "0.0", "2.0", "0.001"}},
        {"cpoc pola koraka iznad ckraj",
         {"17.678", "4.0", "5.657", "0.866", "0.01", "2.005", "2.0", "0.02"}},
        {"H = Lu bez ijednog prolaza",
         {"17.678", "4.0", "5.657", "5.657", "0.5", "1.5", "1.5", "0.02"}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(Trazenje(s.t), std::pair(Ishod::NijeNadjeno, samoNijeNadjeno)) << s.razlog;
}

TEST(Proracuni, GreskaUUlaznimPodacima)
{
    const struct {
        const char* razlog;
        std::function<std::pair<Ishod, ListaRezultata>()> proracun;
    } slucajevi[] = {
        {"parabolicna: h < 0", [] { return Parabolicna({"20.0", "10.0", "-1", "50.0"}); }},
        {"parabolicna: q0 = 0", [] { return Parabolicna({"0", "10.0", "1.0", "50.0"}); }},
        {"parabolicna: L = 0", [] { return Parabolicna({"20.0", "0", "1.0", "50.0"}); }},
        {"parabolicna: So = 0", [] { return Parabolicna({"20.0", "10.0", "1.0", "0"}); }},
        {"parabolicna: necitljivo", [] { return Parabolicna({"20.0", "10.0", "1.0", "5O"}); }},
        {"parabolicna: prekoracenje", [] { return Parabolicna({"1E4000", "1E4000", "0", "1"}); }},
        {"c = 0", [] { return Pretpostavljeno({"17.678", "4.0", "5.657", "0.866", "0"}); }},
        {"c < 0", [] { return Pretpostavljeno({"17.678", "4.0", "5.657", "0.866", "-1"}); }},
        {"H = Lu", [] { return Pretpostavljeno({"17.678", "4.0", "5.657", "5.657", "1.366"}); }},
        {"H > Lu", [] { return Pretpostavljeno({"17.678", "4.0", "5.657", "6", "1.366"}); }},
        {"L > Lu", [] { return Pretpostavljeno({"17.678", "6", "5.657", "0.866", "1.366"}); }},
        {"c premalo: sinh prekoracuje",
         [] { return Pretpostavljeno({"17.678", "4.0", "5.657", "0.866", "1E-4000"}); }},
        {"trazenje: cpoc vise od koraka iznad ckraj",
         [] { return Trazenje({"17.678", "4.0", "5.657", "0.866", "0.01", "2.02", "2.0", "0.02"}); }},
        {"trazenje: korak = 0",
         [] { return Trazenje({"17.678", "4.0", "5.657", "0.866", "0", "0.0", "2.0", "0.02"}); }},
        {"trazenje: tacnost = 0",
         [] { return Trazenje({"17.678", "4.0", "5.657", "0.866", "0.01", "0.0", "2.0", "0"}); }},
        {"trazenje: H > Lu pre skeniranja",
         [] { return Trazenje({"17.678", "4.0", "5.657", "6", "0.01", "0.0", "2.0", "0.02"}); }},
        {"trazenje: H = Lu u prvom prolazu",
         [] { return Trazenje({"17.678", "4.0", "5.657", "5.657", "0.01", "0.0", "2.0", "0.02"}); }},
        {"trazenje: ckraj + korak prekoracuje",
         [] { return Trazenje({"17.678", "4.0", "5.657", "0.866", "1E4932", "0", "1E4932", "0.02"}); }},
        // The first candidates overflow sinh; a later one would have matched.
        {"trazenje: cpoc = 0 sa sitnim korakom",
         [] { return Trazenje({"17.678", "4.0", "5.657", "0.866", "1E-4000", "0.0", "2.0", "0.02"}); }},
        // c + korak == c before any match: the scan could never end.
        {"trazenje: korak ne pomera c",
         [] { return Trazenje({"17.678", "4.0", "5.657", "0.866", "1E-25", "1.0", "2.0", "0.001"}); }},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.proracun(), std::pair(Ishod::Greska, samoGreska)) << s.razlog;
}

TEST(Proracuni, GreskaBriseRanijeRedove)
{
    ListaRezultata lista{"Rezultati proracuna", ""};
    EXPECT_EQ(ProracunZaPretpostavljenoC({"17.678", "4.0", "5.657", "0.866", "0"}, '.', lista),
              Ishod::Greska);
    EXPECT_EQ(lista, samoGreska);
    lista = {"Rezultati proracuna"};
    EXPECT_EQ(ProracunSaTrazenjemC({"17.678", "4.0", "5.657", "0.866", "0.01", "0.0", "2.0", "0.001"},
                                   '.', lista),
              Ishod::NijeNadjeno);
    EXPECT_EQ(lista, samoNijeNadjeno);
}

TEST(Proracuni, PrekidnutoTrazenjeOstavljaPraznuListu)
{
    std::stop_source izvor;
    izvor.request_stop();
    ListaRezultata lista{"stari red"};
    const Ishod ishod = ProracunSaTrazenjemC(
        {"17.678", "4.0", "5.657", "0.866", "1E-15", "1.0", "2.0", "1E-30"}, '.', lista,
        izvor.get_token());
    EXPECT_EQ(ishod, Ishod::Prekinuto);
    EXPECT_TRUE(lista.empty());
}

// The numbers handed out beside a report are the ones its lines were written from.
TEST(Proracuni, BrojeviIzvestajaOdgovarajuRedovima)
{
    const auto N = [](Broj v) { return UpisiBroj(v, '.'); };
    ListaRezultata lista;

    RezultatParabolicne p{};
    ASSERT_EQ(ProracunParabolicne(PocetniTekstoviParabolicne, '.', lista, &p), Ishod::Izvestaj);
    EXPECT_EQ(lista[5], "f=" + N(p.f) + " [m]");
    EXPECT_EQ(lista[7], "Luzeta=" + N(p.Luzeta) + " [m]");
    EXPECT_EQ(lista[15], "Yb=" + N(p.Yb) + " [kN]");

    lista.clear();
    RezultatObicne o{};
    ASSERT_EQ(ProracunZaPretpostavljenoC(PocetniTekstoviPretpostavljenoC, '.', lista, &o),
              Ishod::Izvestaj);
    EXPECT_EQ(lista[4], "Racunska duzina uzeta za pretpostavljeno c Luzetarac = " +
                            N(o.g.Luzetarac) + " [m]");
    EXPECT_EQ(lista[24], "SbV=" + N(o.g.SbV) + " [kN]");

    lista.clear();
    RezultatObicne t{};
    ASSERT_EQ(ProracunSaTrazenjemC(PocetniTekstoviTrazenjaC, '.', lista, {}, &t), Ishod::Izvestaj);
    EXPECT_EQ(lista[10], "Parametar lancanice c=" + N(t.c) + " [m]");
    EXPECT_EQ(lista[4], "Racunska duzina uzeta za pretpostavljeno c Luzetarac = " +
                            N(t.g.Luzetarac) + " [m]");

    // A failed calculation leaves the numbers alone.
    lista.clear();
    RezultatParabolicne netaknuto{};
    ASSERT_EQ(ProracunParabolicne({"0", "1", "1", "1"}, '.', lista, &netaknuto), Ishod::Greska);
    EXPECT_EQ(netaknuto.Luzeta, 0);
}
