// SPDX-License-Identifier: GPL-3.0-or-later
// The scan for c on the window's initial rope (17.678 4.0 5.657 0.866, tolerance 0.02) from c = 1,
// with the step chosen so that the match comes after about 10^3, 10^6, 10^8 and 10^12 candidates.
// The literal scan is timed up to 10^8 (some tens of seconds), the fast one at every size.
// Then the fast scan on the hardest searches known: the near-taut ropes at small x = L/2/c that
// took seconds to years before the monotone exponential, and the worst case of the differential
// families, a walk through the noise of the computed sinh that ends on the evaluation budget.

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

RezultatSkeniranja Brzo(const PodaciSkeniranja& p, std::stop_token prekid)
{
    return Skeniraj(p, std::move(prekid));
}

// L, Lu, H, cpoc, ckraj, korak, tacnost.
const char* const teski[][7] = {
    {"4", "4", "0", "0", "1E9", "0.01", "1E-12"},
    {"40", "40", "0", "0", "1E9", "0.01", "1E-12"},
    {"4.0", "4.0000401", "0", "5", "1E14", "2.005", "1E-9"},
    {"4.0", "4.0000401", "0", "5", "1E15", "2.005", "1E-9"},
    {"4", "4.999999", "3", "0", "1E16", "0.01", "1E-6"},
    {"400", "400", "0", "0", "1E16", "1", "1E-18"}, // ends on the budget
};

void Teski(benchmark::State& stanje)
{
    const auto* t = teski[stanje.range(0)];
    const auto broj = [](const char* tekst) { return ProcitajBroj(tekst, '.'); };
    const Broj Lu = broj(t[1]);
    const PodaciSkeniranja p{broj(t[0]), Lu,          ArTh(broj(t[2]) / Lu), broj(t[5]),
                             broj(t[3]), broj(t[4]), broj(t[6])};
    RezultatSkeniranja r;
    for (auto _ : stanje) {
        r = Skeniraj(p);
        benchmark::DoNotOptimize(r);
    }
    stanje.counters["prolaz"] = static_cast<double>(r.prolaz);
    stanje.counters["vrsta"] = static_cast<double>(r.vrsta);
}

} // namespace

BENCHMARK(Teski)->Name("Teski")->ArgName("red")->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(Skeniranje<Brzo>)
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
