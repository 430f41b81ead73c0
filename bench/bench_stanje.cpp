// SPDX-License-Identifier: GPL-3.0-or-later
// The change of state of a conductor: one exact change of state (the elastic catenary of a 350 m
// span, level and inclined, from -20 degC to +40 degC), the reference state that fixes L0, and
// a whole exact calculation of a section of 10 spans with a stringing table of 13 temperatures.

#include "JednacinaStanja.hpp"

#include <benchmark/benchmark.h>

using namespace lancanica;

namespace {

constexpr Broj S = 150, E = 78000, w = 5.25L, alfa = 18.9e-6L;

// One change of state without a start from a neighbouring state: H and V0 for the unstretched
// length of +40 degC.
void PromenaStanjaTacna(benchmark::State& stanje)
{
    const Broj h = static_cast<Broj>(stanje.range(0));
    const ElasticnaLancanica ref = ResiElasticnuZaH(350, h, 110 * S, w, E * S);
    const Broj L0 = ref.L0 * (1 + alfa * 60);
    for (auto _ : stanje) {
        ElasticnaLancanica l = ResiElasticnuZaDuzinu(350, h, L0, w * ref.L0, E * S);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(PromenaStanjaTacna)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// The reference state: L0 and V0 for the given H.
void ReferentnoStanje(benchmark::State& stanje)
{
    for (auto _ : stanje) {
        ElasticnaLancanica l = ResiElasticnuZaH(350, 0, 110 * S, w, E * S);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(ReferentnoStanje)->Unit(benchmark::kMicrosecond);

// The whole exact calculation of 10 spans (200 m ... 470 m, some inclined), -20 ... +40 by 5:
// the governing state, the states and the 13 x 10 stringing table.
void MontaznaTablica13x10(benchmark::State& stanje)
{
    UlazStanja u;
    u.provodnik.S = S;
    u.provodnik.d = 14;
    u.provodnik.tezina = w;
    u.provodnik.E = E;
    u.provodnik.alfa = alfa;
    for (int i = 0; i < 10; ++i)
        u.rasponi.push_back({200 + 30 * static_cast<Broj>(i), i % 3 == 0 ? 0 : 15 * static_cast<Broj>(i)});
    u.sigmaM = 110;
    u.k = 2.5L;
    u.metoda = MetodaStanja::Tacna;
    for (auto _ : stanje) {
        RezultatStanja r = RacunajStanja(u);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(MontaznaTablica13x10)->Unit(benchmark::kMillisecond);

} // namespace
