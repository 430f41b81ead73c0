// SPDX-License-Identifier: GPL-3.0-or-later
// The exact catenary: one solve per way of giving the shape, on the spans below, beside the scan
// for c on the two of them it can do (the window's initial rope, and the 100 m span with H = 5 m
// and 100.365 m of rope scanned from c = 400 in steps of 0.001 to a tolerance of 0.001).

#include "Aritmetika.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"

#include <benchmark/benchmark.h>

#include <array>

using namespace lancanica;

namespace {

struct Raspon {
    const char* ime;
    Broj q0, L, H, Lu;
};

// Each span is solved for its rope length; the other modes are given the values that result.
constexpr std::array<Raspon, 5> rasponi{{
    {"pocetni", 17.678L, 4, 0.866L, 5.657L},
    {"100m", 0.015L, 100, 5, 100.365L},
    {"skoro_zategnut", 1, 100, 0, 100.0000000001L},     // Lu/L - 1 = 1e-12
    {"opusten", 1, 100, -30, 300},                      // three times the span
    {"vrlo_opusten", 1, 100, 1000, 10000},              // |H| = 10 L, Lu = 100 L
}};

void Tacna(benchmark::State& stanje)
{
    const Raspon& r = rasponi.at(static_cast<std::size_t>(stanje.range(0)));
    const auto zadato = static_cast<ZadataVelicina>(stanje.range(1));
    const RezultatTacne resenje = ResiTacnu(r.q0, r.L, r.H, ZadataVelicina::Duzina, r.Lu);
    Broj vrednost = r.Lu;
    switch (zadato) {
    case ZadataVelicina::Duzina:
        break;
    case ZadataVelicina::Strela:
        vrednost = resenje.strela;
        break;
    case ZadataVelicina::Sila:
        vrednost = resenje.So;
        break;
    case ZadataVelicina::C:
        vrednost = resenje.c;
        break;
    }
    for (auto _ : stanje) {
        RezultatTacne x = ResiTacnu(r.q0, r.L, r.H, zadato, vrednost);
        benchmark::DoNotOptimize(x);
    }
    stanje.SetLabel(r.ime);
}

void TacnaSaIzvestajem(benchmark::State& stanje)
{
    for (auto _ : stanje) {
        ListaRezultata lista;
        benchmark::DoNotOptimize(
            ProracunTacne({"0.015", "100", "5", ZadataVelicina::Duzina, "100.365"}, '.', lista));
        benchmark::DoNotOptimize(lista);
    }
}

void Skeniranje(benchmark::State& stanje)
{
    const Raspon& r = rasponi.at(static_cast<std::size_t>(stanje.range(0)));
    PodaciSkeniranja p{r.L, r.Lu, ArTh(r.H / r.Lu), 0.01L, 0, 2, 0.02L};
    if (stanje.range(0) == 1)
        p = {r.L, r.Lu, ArTh(r.H / r.Lu), 0.001L, 400, 500, 0.001L};
    RezultatSkeniranja s;
    for (auto _ : stanje) {
        s = Skeniraj(p, {});
        benchmark::DoNotOptimize(s);
    }
    stanje.counters["prolaz"] = static_cast<double>(s.prolaz);
    stanje.SetLabel(r.ime);
    if (s.vrsta != RezultatSkeniranja::Vrsta::Nadjeno)
        stanje.SkipWithError("no match");
}

} // namespace

BENCHMARK(Tacna)
    ->ArgNames({"raspon", "zadato"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TacnaSaIzvestajem)->Unit(benchmark::kMicrosecond);
BENCHMARK(Skeniranje)->ArgName("raspon")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
