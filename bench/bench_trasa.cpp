// SPDX-License-Identifier: GPL-3.0-or-later
// A line over the terrain: a route of 50 supports (5 tension sections of 10 spans, 250 m to 400 m,
// strings of 2 m) over 100,000 terrain points, in its 4 states (stringing, -20 degC, -5 degC with
// ice and wind, +40 degC): the sections solved, the clearances, the support loads. The aim is at
// most 50 ms.
// The work of the line window per edit, for a route of 30 supports (6 tension sections, strings of
// 2 m on the suspension supports) over 5,000 terrain points: the route computed, its profile drawn
// and laid out, the three tables and the verdict. The aim is at most 100 ms.

#include "Aritmetika.hpp"
#include "DokumentTrase.hpp"
#include "Trasa.hpp"
#include "UzduzniProfil.hpp"

#include <benchmark/benchmark.h>

using namespace lancanica;

namespace {

// `stubova` supports, every sixth and the last a tension one, over `tacaka` terrain points.
UlazTrase Ruta(int stubova = 50, int tacaka = 100000)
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
    for (int j = 0; j < stubova; ++j) {
        Stub s;
        s.ime = std::to_string(j + 1);
        s.ime.insert(s.ime.begin(), 'S');
        s.stacionaza = x;
        s.kota = 200 + 30 * Sin(x / 900);
        s.visina = 25;
        if (j % (stubova == 50 ? 10 : 6) != 0 && j != stubova - 1) {
            s.tip = TipStuba::Nosni;
            s.lanac = {2, 450};
            s.visina = 27;
        }
        u.stubovi.push_back(s);
        x += 250 + static_cast<Broj>((j * 37) % 151);
    }
    const Broj kraj = u.stubovi.back().stacionaza;
    for (int i = 0; i < tacaka; ++i) {
        const Broj t = kraj * static_cast<Broj>(i) / static_cast<Broj>(tacaka - 1);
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

void ProzorTrase30Stubova(benchmark::State& stanje)
{
    const UlazTrase u = Ruta(30, 5000);
    for (auto _ : stanje) {
        const RezultatTrase r = RacunajTrasu(u);
        const SlikaProfila slika = RasporediUzduzniProfil(NacrtajUzduzniProfil(r, '.'));
        const TabelaDokumenta rasponi = TabelaRasponaTrase(r, '.');
        const TabelaDokumenta stubovi = TabelaStubovaTrase(r, '.');
        const TabelaDokumenta objekti = TabelaObjekataTrase(r, '.');
        const std::string ocena = OcenaTrase(r, '.');
        benchmark::DoNotOptimize(slika);
        benchmark::DoNotOptimize(rasponi);
        benchmark::DoNotOptimize(stubovi);
        benchmark::DoNotOptimize(objekti);
        benchmark::DoNotOptimize(ocena);
    }
}
BENCHMARK(ProzorTrase30Stubova)->Unit(benchmark::kMillisecond);

} // namespace
