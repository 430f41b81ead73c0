// SPDX-License-Identifier: GPL-3.0-or-later
// Rows per second of the batch for each calculation, on one thread and on all cores: the whole
// path from the CSV text in memory to the CSV text out (cutting lines, reading the fields,
// computing, writing the shortest numbers, keeping the order).
//
// The tacna rows are those of the batch target: spans of 10 to 500 m, B up to 30 m above or below
// A, the rope about 2 % longer than the chord.

#include "Serija.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>

using namespace lancanica;

namespace {

constexpr int brojRedova = 20000;

std::string Redovi(VrstaProracuna proracun)
{
    std::mt19937_64 slucajno(14);
    auto u = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(slucajno);
    };
    std::string tekst;
    char red[160];
    for (int i = 0; i < brojRedova; ++i) {
        switch (proracun) {
        case VrstaProracuna::Parabolicna:
            std::snprintf(red, sizeof red, "%.3f,%.3f,%.3f,%.2f\n", u(5, 30), u(10, 500), u(0, 30),
                          u(50, 5000));
            break;
        case VrstaProracuna::Obicna: {
            const double L = u(1, 10);
            std::snprintf(red, sizeof red, "17.678,%.3f,%.4f,%.3f,%.3f\n", L, L * u(1.05, 1.4),
                          u(0, 0.5), L * u(0.3, 1));
            break;
        }
        case VrstaProracuna::TraziC:
            // The window's rope with other lengths: scans of some tens of candidates.
            std::snprintf(red, sizeof red, "17.678,4.0,%.4f,0.866,0.0,2.0,0.01,0.02\n",
                          u(5.2, 5.7));
            break;
        case VrstaProracuna::Tacna: {
            const double L = u(10, 500), H = u(-30, 30);
            std::snprintf(red, sizeof red, "%.4f,%.3f,%.3f,duzina,%.4f\n", u(0.005, 0.05), L, H,
                          std::hypot(L, H) * (1 + u(0.015, 0.025)));
            break;
        }
        case VrstaProracuna::Stanje:
            // Al/C 240/40 on spans of 100 to 500 m, one state change each, the exact method.
            std::snprintf(red, sizeof red, "282.5,21.9,987,77000,18.9e-6,%.2f,%.2f,90,1.6,tacna,%.1f\n",
                          u(100, 500), u(-20, 20), u(-20, 40));
            break;
        }
        tekst += red;
    }
    return tekst;
}

void Serija(benchmark::State& stanje, VrstaProracuna proracun)
{
    const std::string ulaz = Redovi(proracun);
    const unsigned niti = stanje.range(0) == 0 ? std::max(1u, std::thread::hardware_concurrency())
                                               : static_cast<unsigned>(stanje.range(0));
    IshodSerije ishod;
    for (auto _ : stanje) {
        std::size_t procitano = 0;
        const Citac citac = [&](char* bafer, std::size_t velicina) -> std::ptrdiff_t {
            const std::size_t n = std::min(velicina, ulaz.size() - procitano);
            std::memcpy(bafer, ulaz.data() + procitano, n);
            procitano += n;
            return static_cast<std::ptrdiff_t>(n);
        };
        std::size_t napisano = 0;
        const Pisac pisac = [&](std::string_view tekst) {
            napisano += tekst.size();
            return true;
        };
        ishod = IzvrsiSeriju({proracun, '.', niti}, citac, pisac);
        benchmark::DoNotOptimize(napisano);
    }
    stanje.SetItemsProcessed(stanje.iterations() * brojRedova);
    stanje.counters["niti"] = niti;
    if (ishod.redova != brojRedova || ishod.redovaSaGreskom != 0)
        stanje.SkipWithError("not every row was computed");
}

} // namespace

// Argument: threads (0 = all cores).
BENCHMARK_CAPTURE(Serija, parabolicna, VrstaProracuna::Parabolicna)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Serija, obicna, VrstaProracuna::Obicna)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Serija, trazi_c, VrstaProracuna::TraziC)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Serija, stanje, VrstaProracuna::Stanje)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Serija, tacna, VrstaProracuna::Tacna)
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
