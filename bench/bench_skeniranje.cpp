// SPDX-License-Identifier: GPL-3.0-or-later
// The scan for c on the window's initial rope (17.678 4.0 5.657 0.866, tolerance 0.02) from c = 1,
// with the step chosen so that the match comes after about 10^3, 10^6, 10^8 and 10^12 candidates.
// The literal scan is timed up to 10^8 (some tens of seconds), the fast one at every size.

#include "Aritmetika.hpp"
#include "ProracunTrazenjaC.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace lancanica;

namespace {

PodaciSkeniranja Podaci(double prolaza)
{
    const Broj Lu = 5.657L;
    // The match is near c = 1.3584126420: (c - 1) / korak candidates.
    return {4, Lu, ArTh(0.866L / Lu), 0.3584126420L / static_cast<Broj>(prolaza), 1, 2, 0.02L};
}

template <RezultatSkeniranja (*skeniraj)(const PodaciSkeniranja&, std::stop_token)>
void Skeniranje(benchmark::State& stanje)
{
    const PodaciSkeniranja p = Podaci(std::pow(10.0, static_cast<double>(stanje.range(0))));
    RezultatSkeniranja r;
    for (auto _ : stanje) {
        r = skeniraj(p, {});
        benchmark::DoNotOptimize(r);
    }
    stanje.counters["prolaz"] = static_cast<double>(r.prolaz);
    if (r.vrsta != RezultatSkeniranja::Vrsta::Nadjeno)
        stanje.SkipWithError("no match");
}

} // namespace

BENCHMARK(Skeniranje<Skeniraj>)
    ->Name("Brzo")
    ->ArgName("log10prolaza")
    ->Arg(3)
    ->Arg(6)
    ->Arg(8)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Skeniranje<SkenirajDoslovno>)->Name("Doslovno")->ArgName("log10prolaza")->Arg(3)->Arg(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Skeniranje<SkenirajDoslovno>)->Name("Doslovno")->ArgName("log10prolaza")->Arg(8)
    ->Iterations(1)->Unit(benchmark::kSecond);
