// SPDX-License-Identifier: GPL-3.0-or-later
// The two ends of a batch row: reading a field's number (ProcitajBroj) and writing a result's
// shortest text (UpisiKratko), on the values of real rows, per number.

#include "Brojevi.hpp"
#include "KratkiZapis.hpp"
#include "ProracunTacne.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace lancanica;

namespace {

// The results of 1000 exact catenaries of the batch's kind (spans of 10 to 500 m, the rope about
// 2 % longer than the chord): full 64-bit significands, 19 to 21 digits when written.
std::vector<Broj> Rezultati()
{
    std::mt19937_64 slucajno(26);
    std::uniform_real_distribution<double> raspon(10, 500), visina(-30, 30), q(0.005, 0.05),
        duze(0.015, 0.025);
    std::vector<Broj> v;
    for (int i = 0; i < 1000; ++i) {
        const Broj L = static_cast<Broj>(raspon(slucajno));
        const Broj H = static_cast<Broj>(visina(slucajno));
        const RezultatTacne r =
            ResiTacnu(static_cast<Broj>(q(slucajno)), L, H, ZadataVelicina::Duzina,
                      std::hypot(L, H) * (1 + static_cast<Broj>(duze(slucajno))));
        for (const Broj x : {r.c, r.So, r.tetiva, r.xTemena, r.yTemena, r.strela, r.xStrele,
                             r.Sa, r.SaV, r.Sb, r.SbV, r.nagibA, r.nagibB})
            v.push_back(x);
    }
    return v;
}

// The fields of a batch row: "0.0394", "75.838", "-20.846", "80.0317".
std::vector<std::string> Polja()
{
    std::mt19937_64 slucajno(26);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(slucajno); };
    std::vector<std::string> polja;
    char tekst[32];
    for (int i = 0; i < 1000; ++i) {
        for (const auto& [format, a, b] : {std::tuple{"%.4f", 0.005, 0.05}, {"%.3f", 10.0, 500.0},
                                           {"%.3f", -30.0, 30.0}, {"%.4f", 10.0, 520.0}}) {
            std::snprintf(tekst, sizeof tekst, format, u(a, b));
            polja.emplace_back(tekst);
        }
    }
    return polja;
}

void Upis(benchmark::State& stanje)
{
    const std::vector<Broj> v = Rezultati();
    char tekst[NajduziKratkiZapis];
    for (auto _ : stanje)
        for (const Broj x : v) {
            benchmark::DoNotOptimize(UpisiKratko(x, '.', tekst));
            benchmark::ClobberMemory();
        }
    stanje.SetItemsProcessed(stanje.iterations() * static_cast<std::int64_t>(v.size()));
}

void Citanje(benchmark::State& stanje)
{
    const std::vector<std::string> polja = Polja();
    for (auto _ : stanje)
        for (const std::string& p : polja)
            benchmark::DoNotOptimize(ProcitajBroj(p, '.'));
    stanje.SetItemsProcessed(stanje.iterations() * static_cast<std::int64_t>(polja.size()));
}

} // namespace

BENCHMARK(Upis)->Unit(benchmark::kMicrosecond);
BENCHMARK(Citanje)->Unit(benchmark::kMicrosecond);
