// SPDX-License-Identifier: GPL-3.0-or-later
// A line over the terrain: a route of 50 supports (5 tension sections of 10 spans, 250 m to 400 m,
// strings of 2 m) over 100,000 terrain points, in its 4 states (stringing, -20 degC, -5 degC with
// ice and wind, +40 degC): the sections solved, the clearances, the support loads. The aim is at
// most 50 ms.

#include "Aritmetika.hpp"
#include "Trasa.hpp"

#include <benchmark/benchmark.h>

using namespace lancanica;

namespace {

UlazTrase Ruta()
{
    UlazTrase u;
    u.provodnik.S = 173.1L;
    u.provodnik.d = 17.1L;
    u.provodnik.masa = 604;
    u.provodnik.E = 77000;
    u.provodnik.alfa = 18.9e-6L;
    u.sigmaM = 90;
    u.k = 1.6L;
    u.p = 600;
    u.sigurnosnaVisina = 6;
    Broj x = 0;
    for (int j = 0; j < 50; ++j) {
        Stub s;
        s.ime = std::to_string(j + 1);
        s.ime.insert(s.ime.begin(), 'S');
        s.stacionaza = x;
        s.kota = 200 + 30 * Sin(x / 900);
        s.visina = 25;
        if (j % 10 != 0 && j != 49) {
            s.tip = TipStuba::Nosni;
            s.lanac = {2, 450};
            s.visina = 27;
        }
        u.stubovi.push_back(s);
        x += 250 + static_cast<Broj>((j * 37) % 151);
    }
    const Broj kraj = u.stubovi.back().stacionaza;
    for (int i = 0; i < 100000; ++i) {
        const Broj t = kraj * static_cast<Broj>(i) / 99999;
        u.teren.push_back({t, 195 + 30 * Sin(t / 900) + 3 * Sin(t / 37)});
    }
    return u;
}

void Trasa50Stubova(benchmark::State& stanje)
{
    const UlazTrase u = Ruta();
    for (auto _ : stanje) {
        RezultatTrase r = RacunajTrasu(u);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(Trasa50Stubova)->Unit(benchmark::kMillisecond);

} // namespace
