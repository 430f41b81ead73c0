// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a user's catalogue over the built-in one, by its number of entries: each a new
// conductor, then each changed once more (the time per entry stays flat as the file grows; up to
// the largest file that is read, 4 MiB).

#include "Katalog.hpp"

#include <benchmark/benchmark.h>

#include <string>

using namespace lancanica;

namespace {

std::string Katalog(int stavki)
{
    std::string tekst = R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [)";
    for (int i = 0; i < stavki; ++i)
        tekst += (i ? ", " : "") + std::string(R"({"ime": "U )") + std::to_string(i) +
                 R"(", "presek": 1, "precnik": 2, "masa": 3, "modul": 4, "alfa": 5})";
    for (int i = 0; i < stavki; ++i)
        tekst += R"(, {"ime": "U )" + std::to_string(i) + R"(", "presek": 2})";
    return tekst + "]}";
}

void CitanjeKataloga(benchmark::State& stanje)
{
    const int stavki = static_cast<int>(stanje.range(0));
    const std::string tekst = Katalog(stavki);
    const vod::Katalog& osnova = vod::UgradjeniKatalog();
    for (auto _ : stanje) {
        vod::Katalog k = vod::CitajKatalog(tekst, "k.json", &osnova);
        benchmark::DoNotOptimize(k);
    }
    stanje.SetItemsProcessed(stanje.iterations() * stavki);
    stanje.counters["bajtova"] = static_cast<double>(tekst.size());
}
BENCHMARK(CitanjeKataloga)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
