// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions of calc/Aritmetika against glibc's long double ones, in ns per call:
// each call waits for the one before it (its argument takes a dependency on the previous result),
// so the figures are latencies (with one indirect call each, alike for both), the way the number writer and the drawing use them. glibc's
// functions are linked here alone, for the comparison; the program never calls them.

#include "Aritmetika.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using namespace lancanica;

namespace {

constexpr std::size_t n = 1024; // a power of two

// Arguments spread log-uniformly over [od, do], fixed from one seed.
std::vector<Broj> Argumenti(Broj od, Broj doGranice, unsigned seme = 7)
{
    std::mt19937_64 g(seme);
    std::uniform_real_distribution<double> t(0, 1);
    std::vector<Broj> v(n);
    for (Broj& x : v)
        x = od * std::pow(doGranice / od, static_cast<Broj>(t(g)));
    return v;
}

void Jedan(benchmark::State& stanje, Broj (*f)(Broj), Broj od, Broj doGranice)
{
    const std::vector<Broj> x = Argumenti(od, doGranice);
    Broj y = 0;
    std::size_t i = 0;
    for (auto _ : stanje) {
        y = f(x[i++ & (n - 1)] + y * 0x1p-16000L); // the previous result, far below the argument's ulp
        benchmark::DoNotOptimize(y);
    }
}

Broj Log10Lancanica(Broj x) { return Log10(x); }
Broj Log10Glibc(Broj x) { return log10l(x); }
Broj LnLancanica(Broj x) { return Ln(x); }
Broj LnGlibc(Broj x) { return logl(x); }
Broj EkspLancanica(Broj x) { return Eksp(x); }
Broj EkspGlibc(Broj x) { return expl(x); }
Broj SinLancanica(Broj x) { return Sin(x); }
Broj SinGlibc(Broj x) { return sinl(x); }
Broj ArctgLancanica(Broj x) { return Arctg(x); }
Broj ArctgGlibc(Broj x) { return atanl(x); }

BENCHMARK_CAPTURE(Jedan, Log10, Log10Lancanica, 1e-6L, 1e6L);
BENCHMARK_CAPTURE(Jedan, log10l, Log10Glibc, 1e-6L, 1e6L);
BENCHMARK_CAPTURE(Jedan, Ln, LnLancanica, 1e-6L, 1e6L);
BENCHMARK_CAPTURE(Jedan, logl, LnGlibc, 1e-6L, 1e6L);
BENCHMARK_CAPTURE(Jedan, Eksp, EkspLancanica, 1e-3L, 50);
BENCHMARK_CAPTURE(Jedan, expl, EkspGlibc, 1e-3L, 50);
BENCHMARK_CAPTURE(Jedan, Sin, SinLancanica, 1e-3L, 7);
BENCHMARK_CAPTURE(Jedan, sinl, SinGlibc, 1e-3L, 7);
BENCHMARK_CAPTURE(Jedan, Arctg, ArctgLancanica, 1e-3L, 1e3L);
BENCHMARK_CAPTURE(Jedan, atanl, ArctgGlibc, 1e-3L, 1e3L);

// 10^k for k in [od, do]: StepenDeset against exp10l (glibc's 10^x, the counterpart that takes the
// power as a number, as the writer would otherwise) and powl(10, k).
void Stepen(benchmark::State& stanje, Broj (*f)(int), int od, int doGranice)
{
    std::mt19937_64 g(11);
    std::vector<int> k(n);
    for (int& v : k)
        v = od + static_cast<int>(g() % static_cast<unsigned>(doGranice - od + 1));
    Broj y = 0;
    std::size_t i = 0;
    for (auto _ : stanje) {
        y = f(k[(i++ + (y == 0 ? 1 : 0)) & (n - 1)]);
        benchmark::DoNotOptimize(y);
    }
}

Broj StepenLancanica(int k) { return StepenDeset(k); }
Broj StepenExp10l(int k) { return exp10l(static_cast<Broj>(k)); }
Broj StepenPowl(int k) { return powl(10, static_cast<Broj>(k)); }

BENCHMARK_CAPTURE(Stepen, StepenDeset_pisac, StepenLancanica, -20, 20);
BENCHMARK_CAPTURE(Stepen, exp10l_pisac, StepenExp10l, -20, 20);
BENCHMARK_CAPTURE(Stepen, powl_pisac, StepenPowl, -20, 20);
BENCHMARK_CAPTURE(Stepen, StepenDeset_ceo, StepenLancanica, -4900, 4900);
BENCHMARK_CAPTURE(Stepen, exp10l_ceo, StepenExp10l, -4900, 4900);

void Dva(benchmark::State& stanje, Broj (*f)(Broj, Broj))
{
    const std::vector<Broj> a = Argumenti(1e-3L, 1e3L, 5), b = Argumenti(1e-3L, 1e3L, 6);
    Broj y = 0;
    std::size_t i = 0;
    for (auto _ : stanje) {
        const std::size_t j = i++ & (n - 1);
        y = f(a[j] + y * 0x1p-16000L, b[j]);
        benchmark::DoNotOptimize(y);
    }
}

Broj HipotenuzaLancanica(Broj a, Broj b) { return Hipotenuza(a, b); }
Broj HipotenuzaGlibc(Broj a, Broj b) { return hypotl(a, b); }

BENCHMARK_CAPTURE(Dva, Hipotenuza, HipotenuzaLancanica);
BENCHMARK_CAPTURE(Dva, hypotl, HipotenuzaGlibc);

} // namespace
