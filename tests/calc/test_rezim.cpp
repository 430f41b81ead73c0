// SPDX-License-Identifier: GPL-3.0-or-later
// The figures do not depend on the floating-point state the caller's thread is in: a host program
// may hand a thread over with 53-bit precision or a directed rounding, and Windows starts every
// new thread with 53 bits. The reports, the change of state and the elementary functions (inside
// the guard a calculation opens) are computed on a thread set to each such state and must be the
// same bits as on a thread in the normal state; the thread's state must be as it was afterwards.
#include "Aritmetika.hpp"
#include "JednacinaStanja.hpp"
#include "PrimerStanja.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace lancanica;
using lancanica::test::Bitovi;

namespace {

// The x87 control word and the MXCSR of this thread.
struct StanjeJedinica {
    unsigned short x87 = 0;
    unsigned int sse = 0;
    bool operator==(const StanjeJedinica&) const = default;
};

StanjeJedinica Procitaj()
{
    StanjeJedinica s;
    asm volatile("fnstcw %0" : "=m"(s.x87));
    asm volatile("stmxcsr %0" : "=m"(s.sse));
    s.sse &= ~0x3fu; // the flags are not part of the state
    return s;
}

void Postavi(StanjeJedinica s)
{
    asm volatile("fldcw %0" : : "m"(s.x87));
    asm volatile("ldmxcsr %0" : : "m"(s.sse));
}

// Every figure of the calculations below, as the lines a user sees and the bits of the elementary
// functions: computed on the calling thread, in whatever state it is.
std::vector<std::string> SveFigure()
{
    std::vector<std::string> f;
    ListaRezultata lista;
    ProracunParabolicne(PocetniTekstoviParabolicne, '.', lista);
    ProracunZaPretpostavljenoC(PocetniTekstoviPretpostavljenoC, '.', lista);
    ProracunSaTrazenjemC(PocetniTekstoviTrazenjaC, '.', lista);
    ProracunSaDoslovnimTrazenjemC(PocetniTekstoviTrazenjaC, '.', lista);
    ProracunTacne({"0.015", "100", "5", ZadataVelicina::Duzina, "100.365"}, '.', lista);
    ProracunTacne({"0.5", "300", "80", ZadataVelicina::Strela, "9.3"}, '.', lista);
    RezultatTacne r;
    ProracunTacne({"1", "400", "-30", ZadataVelicina::Sila, "2000"}, '.', lista, &r);
    f.insert(f.end(), lista.begin(), lista.end());
    f.push_back(Bitovi(VisinaKrive(r, 123.25L)));
    f.push_back(Bitovi(SilaUTacki(r, 123.25L)));
    f.push_back(UpisiBroj(ProcitajBroj("0.1", '.'), '.'));
    f.push_back(Bitovi(ProcitajBroj("2.2250738585072014E-308", '.')));
    f.push_back(Bitovi(ProcitajBroj("123456789.987654321E-300", '.')));

    for (const auto& [rasponi, metoda] :
         {std::pair{std::vector<Raspon>{{350, 0}, {280, 0}}, MetodaStanja::Obe},
          std::pair{std::vector<Raspon>{{350, 0}, {280, 40}}, MetodaStanja::Tacna}}) {
        ListaRezultata izvestaj;
        IzvestajStanja(RacunajStanja(test::PrimerStanja(rasponi, metoda)), '.', izvestaj);
        f.insert(f.end(), izvestaj.begin(), izvestaj.end());
    }

    // The elementary functions inside a calculation's guard, at arguments that show a wrong state:
    // e^2.5 and log10 2.5 with 53 bits, ln just above 1/2 with upward rounding, sin of 1000.5 (its
    // table index), and the error-free sums of the others.
    const ZastitaAritmetike zastita;
    for (const Broj x : {2.5L, 0x8.000000000000001p-3L, 1000.5L, -0.3L, 1e-5L, 40.75L})
        for (const Broj y : {Eksp(x), EkspMinusJedan(x), ShTacno(x), ChTacno(x), ArSh(x), Arctg(x),
                             Sin(x), Cos(x), Hipotenuza(x, 3), Koren(x * x)})
            f.push_back(Bitovi(y));
    for (const Broj x : {2.5L, 0x8.000000000000001p-3L, 1000.5L, 1e-5L})
        for (const Broj y : {Ln(x), LnJedanPlus(x), Log10(x)})
            f.push_back(Bitovi(y));
    for (const int k : {-17, 3, 300})
        f.push_back(Bitovi(StepenDeset(k)));
    return f;
}

struct Slucaj {
    const char* ime;
    unsigned short x87; // precision and rounding control (bits 8-11)
    unsigned int sse;   // rounding control, flush to zero, denormals are zero (bits 6, 13-15)
};

// x87 precision control: 0x000 24 bits, 0x200 53 bits; rounding: 0x400 down, 0x800 up, 0xc00 to
// zero. MXCSR rounding: 0x2000 down, 0x4000 up, 0x6000 to zero; 0x8040 flush to zero and
// denormals read as zero.
const Slucaj slucajevi[] = {
    {"53 bita", 0x200, 0},
    {"24 bita", 0x000, 0},
    {"64 bita nagore", 0x300 | 0x800, 0x4000},
    {"64 bita nadole", 0x300 | 0x400, 0x2000},
    {"64 bita ka nuli", 0x300 | 0xc00, 0x6000},
    {"53 bita nagore, SSE bez subnormalnih", 0x200 | 0x800, 0x4000 | 0x8040},
    {"53 bita nadole", 0x200 | 0x400, 0x2000},
    {"53 bita ka nuli", 0x200 | 0xc00, 0x6000},
};

} // namespace

TEST(RezimRacunanja, IsteFigureNaNitiUBiloKomStanju)
{
    // The reference: a thread set to 64 bits and rounding to nearest, as Linux starts one (Windows
    // starts a new thread with 53 bits).
    std::vector<std::string> obicne;
    StanjeJedinica normalno;
    std::thread([&] {
        normalno = Procitaj();
        normalno.x87 = static_cast<unsigned short>((normalno.x87 & ~0x0f3fu) | 0x033f);
        normalno.sse = (normalno.sse & ~0xffc0u) | 0x1f80;
        Postavi(normalno);
        obicne = SveFigure();
    }).join();
    ASSERT_FALSE(obicne.empty());
    for (const Slucaj& s : slucajevi) {
        std::vector<std::string> figure;
        StanjeJedinica zadato, posle;
        std::thread([&] {
            zadato = normalno;
            zadato.x87 = static_cast<unsigned short>((zadato.x87 & ~0x0f00u) | s.x87);
            zadato.sse = (zadato.sse & ~0xe040u) | s.sse;
            Postavi(zadato);
            figure = SveFigure();
            posle = Procitaj();
        }).join();
        EXPECT_EQ(figure, obicne) << s.ime;
        EXPECT_EQ(posle, zadato) << s.ime << ": the caller's state is put back";
    }
}

// Inside the guard both units are in the state of the figures (64 bits, to nearest, faults masked,
// subnormals kept); a nested guard keeps it, and each puts back exactly what it found.
TEST(RezimRacunanja, PostavljaIVracaStanje)
{
    std::thread([] {
        StanjeJedinica zadato = Procitaj();
        zadato.x87 = static_cast<unsigned short>((zadato.x87 & ~0x0f00u) | 0x200 | 0x800);
        zadato.sse = (zadato.sse & ~0xe040u) | 0x4000 | 0x8040;
        Postavi(zadato);
        {
            const RezimRacunanja spoljni;
            const StanjeJedinica unutra = Procitaj();
            EXPECT_EQ(unutra.x87 & 0x0f3f, 0x033f);
            EXPECT_EQ(unutra.sse & 0xffc0, 0x1f80u);
            {
                const RezimRacunanja unutrasnji;
                EXPECT_EQ(Procitaj(), unutra);
            }
            EXPECT_EQ(Procitaj(), unutra);
            {
                // ZastitaAritmetike opens one too, and its fault still ends the calculation.
                const ZastitaAritmetike zastita;
                EXPECT_EQ(Procitaj(), unutra);
                volatile Broj nula = 0;
                Broj kolicnik = 1 / nula;
                Barijera(kolicnik);
                EXPECT_THROW(zastita.Proveri(), EAritmetickaGreska);
            }
            EXPECT_EQ(Procitaj(), unutra);
        }
        EXPECT_EQ(Procitaj(), zadato);
    }).join();
}
