// SPDX-License-Identifier: GPL-3.0-or-later
// The route's profile on screen: a route of 30 supports over 5,000 terrain points shown on the
// canvas (laid out once), then painted: the whole view at the fitted zoom and at the true scale,
// and the thin strip the pointer's mark repaints as it moves. Run on the offscreen platform.

#include "Aritmetika.hpp"
#include "PlatnoTrase.hpp"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace lancanica;

namespace {

UzduzniProfil DugaTrasa()
{
    UlazTrase u;
    u.provodnik.S = 240;
    u.provodnik.d = 21.9L;
    u.provodnik.masa = 987;
    u.provodnik.E = 75000;
    u.provodnik.alfa = 18.9e-6L;
    u.sigmaM = 80;
    u.sigurnosnaVisina = 7;
    for (int j = 0; j < 30; ++j) {
        Stub s;
        s.ime = std::to_string(j + 1);
        s.ime.insert(s.ime.begin(), 'S'); // not "S" + ...: GCC 12's false -Wrestrict
        s.stacionaza = 320 * static_cast<Broj>(j);
        s.kota = 300 + 40 * Sin(s.stacionaza / 1300);
        s.visina = 28;
        if (j % 6 != 0 && j != 29) {
            s.tip = TipStuba::Nosni;
            s.lanac = {2, 500};
        }
        u.stubovi.push_back(s);
    }
    const Broj kraj = u.stubovi.back().stacionaza;
    for (int i = 0; i < 5000; ++i) {
        const Broj t = kraj * static_cast<Broj>(i) / 4999;
        u.teren.push_back({t, 295 + 40 * Sin(t / 1300) + 2 * Sin(t / 23)});
    }
    return NacrtajUzduzniProfil(RacunajTrasu(u), '.');
}

const UzduzniProfil& Profil()
{
    static const UzduzniProfil p = DugaTrasa();
    return p;
}

struct Platno {
    TPlatnoTrase platno;
    Platno()
    {
        platno.resize(1200, 700);
        platno.show();
        platno.Prikazi(Profil());
        QApplication::processEvents();
    }
};

void PrikazTrase30Stubova(benchmark::State& stanje)
{
    Platno p;
    for (auto _ : stanje)
        p.platno.Prikazi(Profil());
}
BENCHMARK(PrikazTrase30Stubova)->Unit(benchmark::kMillisecond);

// The whole view repainted; range(0): the zoom in percent (0: fitted to the view's width).
void CeoPogledTrase(benchmark::State& stanje)
{
    Platno p;
    if (stanje.range(0) > 0)
        p.platno.PostaviUvecanje(static_cast<double>(stanje.range(0)) / 100);
    for (auto _ : stanje)
        p.platno.viewport()->repaint();
}
BENCHMARK(CeoPogledTrase)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

// The strip of the pointer's mark, as a move of the pointer repaints it (twice: old and new).
void TrakaOznakeTrase(benchmark::State& stanje)
{
    Platno p;
    const QRect traka(600, 0, 12, p.platno.viewport()->height());
    for (auto _ : stanje)
        p.platno.viewport()->repaint(traka);
}
BENCHMARK(TrakaOznakeTrase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacija(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
