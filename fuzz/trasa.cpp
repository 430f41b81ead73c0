// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer target of the route reader: any text is either refused with EGreskaPodataka or read
// to a route that its writer writes back to a text read to the same route, written the same; a
// small route read is then computed, which may refuse it only with EGreskaStanja, and whose every
// span's least clearance is never above the clearance at any point sampled along its cable.

#include "Aritmetika.hpp"
#include "DatotekaTrase.hpp"
#include "StanjaUnutra.hpp"
#include "Trasa.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Pad(const char* sta)
{
    std::fprintf(stderr, "\n%s\n", sta);
    std::abort();
}

// The cable sampled at 33 points of its arc against the reported least clearance: none lower.
void ProveriRazmake(const lancanica::RezultatTrase& r)
{
    using namespace lancanica;
    constexpr int Uzoraka = 32;
    for (const PoljeTrase& p : r.polja)
        for (const StanjeTrase& s : p.stanja)
            for (const RasponTrase& rt : s.rasponi) {
                const KrivaRaspona& k = rt.kriva;
                const Broj tolerancija =
                    1e-9L + 1e-12L * (std::fabs(k.zA) + std::fabs(k.zB) + (k.xB - k.xA));
                for (int i = 0; i <= Uzoraka; ++i) {
                    const TackaKrive t = TackaNaLuku(k, k.l.L0 * i / Uzoraka);
                    if (!(t.X >= k.xA - tolerancija && t.X <= k.xB + tolerancija))
                        continue;
                    const Broj X = std::fmin(std::fmax(t.X, k.xA), k.xB);
                    const Broj d = t.Z - KotaTerena(r.ulaz.teren, X);
                    if (rt.razmak > d + tolerancija)
                        Pad("the least clearance is above a sampled point's");
                }
            }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina)
{
    using namespace lancanica;
    const std::string_view tekst(reinterpret_cast<const char*>(podaci), velicina);
    vod::Trasa trasa;
    try {
        trasa = vod::CitajTrasu(tekst, "trasa.lanc");
    } catch (const vod::EGreskaPodataka&) {
        return 0;
    }
    const std::string upisano = vod::UpisiTrasu(trasa);
    vod::Trasa opet;
    try {
        opet = vod::CitajTrasu(upisano, "upisano.lanc");
    } catch (const vod::EGreskaPodataka& e) {
        std::fprintf(stderr, "\n%s\n", e.what());
        Pad("the written route is not read back");
    }
    if (!(opet == trasa))
        Pad("the route read back differs");
    if (vod::UpisiTrasu(opet) != upisano)
        Pad("the route is written differently the second time");
    if (trasa.stubovi.size() > 12 || trasa.teren.size() > 200 || trasa.objekti.size() > 8)
        return 0;
    try {
        const UlazTrase u = vod::UlazTraseIzDatoteke(trasa, vod::UgradjeniKatalog());
        const RezultatTrase r = RacunajTrasu(u);
        {
            const ZastitaAritmetike zastita;
            ProveriRazmake(r);
        }
        ListaRezultata lista;
        IzvestajTrase(r, '.', lista);
        if (lista.empty())
            Pad("an empty report");
    } catch (const vod::EGreskaPodataka&) {
    } catch (const EGreskaStanja&) {
    }
    return 0;
}
