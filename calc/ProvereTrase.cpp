// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks of a computed route and the envelope of its support loads (Trasa.hpp).
#include "Trasa.hpp"

#include "Aritmetika.hpp"

#include <cmath>

namespace lancanica {
namespace {

// Calls f(section index, state index, state) for every state of every section.
template <class F>
void SvakoStanje(const RezultatTrase& r, F f)
{
    for (std::size_t pi = 0; pi < r.polja.size(); ++pi)
        for (std::size_t k = 0; k < r.polja[pi].stanja.size(); ++k)
            f(pi, k, r.polja[pi].stanja[k]);
}

} // namespace

std::string ImeVrsteUpozorenja(VrstaUpozorenja v)
{
    switch (v) {
    case VrstaUpozorenja::Podizanje:
        return "podizanje";
    case VrstaUpozorenja::IzvrtanjeLanca:
        return "izvrtanjeLanca";
    case VrstaUpozorenja::Naprezanje:
        return "naprezanje";
    case VrstaUpozorenja::KotaStuba:
        return "kotaStuba";
    }
    return "";
}

std::vector<UpozorenjeTrase> UpozorenjaTrase(const RezultatTrase& r, char separator)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const UlazTrase& u = r.ulaz;
    const auto stanje = [&](std::size_t k) { return ImeSlucaja(r.slucajevi[k], separator); };
    std::vector<UpozorenjeTrase> upozorenja;

    // A support pegged off the surveyed ground: one of the two is wrong.
    for (std::size_t j = 0; j < u.stubovi.size(); ++j) {
        const Stub& s = u.stubovi[j];
        const Broj teren = KotaTerena(u.teren, s.stacionaza);
        const Broj razlika = s.kota - teren;
        if (std::fabs(razlika) > u.tolerancijaKote)
            upozorenja.push_back(
                {VrstaUpozorenja::KotaStuba,
                 OznakaStuba(u, j) + ": kota " + N(s.kota) + " [m] je " + N(std::fabs(razlika)) +
                     " [m] " + (razlika > 0 ? "iznad" : "ispod") + " terena (" + N(teren) +
                     " [m] na stacionazi " + N(s.stacionaza) + " [m]), vise od tolerancije " +
                     N(u.tolerancijaKote) + " [m]",
                 j, std::nullopt, std::nullopt, std::nullopt});
    }

    // Uplift: the conductor lifts a suspension support (its V, the string's weight included, is
    // upward).
    SvakoStanje(r, [&](std::size_t pi, std::size_t k, const StanjeTrase& s) {
        if (s.slucaj.konacno)
            return; // the checks of forces are the initial states'
        for (const OpterecenjeStuba& op : s.stubovi)
            if (u.stubovi[op.stub].tip == TipStuba::Nosni && op.V < 0)
                upozorenja.push_back(
                    {VrstaUpozorenja::Podizanje,
                     OznakaStuba(u, op.stub) + ": podizanje u stanju " + stanje(k) + ": V=" +
                         N(op.V) + " [N], tezinski raspon " + N(op.tezinskiRaspon) + " [m]",
                     op.stub, pi, std::nullopt, k});
    });
    // A string whose load points up is balanced upside down: it cannot hang so.
    SvakoStanje(r, [&](std::size_t pi, std::size_t k, const StanjeTrase& s) {
        if (s.slucaj.konacno)
            return;
        for (const LanacTrase& l : s.lanci)
            if (l.izvrnut)
                upozorenja.push_back(
                    {VrstaUpozorenja::IzvrtanjeLanca,
                     OznakaStuba(u, l.stub) + ": lanac je izvrnut u stanju " + stanje(k) +
                         ": V + G/2=" + N(l.opterecenje) + " [N], ugao od vertikale " +
                         N(std::fabs(l.ugaoPoprecni)) + " [stepeni]",
                     l.stub, pi, std::nullopt, k});
    });

    // Stress and tension at the clamps, per section: the largest over its states and spans.
    const Provodnik& pr = u.provodnik;
    for (std::size_t pi = 0; pi < r.polja.size(); ++pi) {
        const PoljeTrase& p = r.polja[pi];
        const Broj TMax = p.najvecaSila.T;
        const std::size_t kMax = p.najvecaSila.stanje, iMax = p.najvecaSila.raspon;
        const std::string raspon = "Raspon " + ImeRasponaTrase(u, p, iMax);
        if (TMax / pr.S > u.sigmaM)
            upozorenja.push_back({VrstaUpozorenja::Naprezanje,
                                  raspon + ": naprezanje na stezaljci sigma=" + N(TMax / pr.S) +
                                      " [N/mm2] u stanju " + stanje(kMax) +
                                      " je vece od sigma_m=" + N(u.sigmaM) + " [N/mm2]",
                                  std::nullopt, pi, iMax, kMax});
        if (pr.Fp && TMax > *pr.Fp * 1000 / u.sigurnost)
            upozorenja.push_back({VrstaUpozorenja::Naprezanje,
                                  raspon + ": sila na stezaljci T=" + N(TMax) + " [N] u stanju " +
                                      stanje(kMax) + " je veca od Fp/sigurnost=" +
                                      N(*pr.Fp * 1000 / u.sigurnost) + " [N] (Fp=" + N(*pr.Fp) +
                                      " [kN], sigurnost " + N(u.sigurnost) + ")",
                                  std::nullopt, pi, iMax, kMax});
        if (u.montaznaSila && p.montaznaSila / pr.S > u.sigmaM)
            upozorenja.push_back(
                {VrstaUpozorenja::Naprezanje,
                 "Zatezno polje " + u.stubovi[p.stubovi.front()].ime + " - " +
                     u.stubovi[p.stubovi.back()].ime + ": zadata montazna sila H_m=" +
                     N(p.montaznaSila) + " [N] daje sigma=" + N(p.montaznaSila / pr.S) +
                     " [N/mm2], vece od sigma_m=" + N(u.sigmaM) + " [N/mm2]",
                 std::nullopt, pi, std::nullopt, 0});
    }
    return upozorenja;
}

std::vector<AnvelopaStuba> AnvelopaStubova(const RezultatTrase& r)
{
    std::vector<AnvelopaStuba> a(r.ulaz.stubovi.size());
    std::vector<bool> vidjen(a.size(), false);
    SvakoStanje(r, [&](std::size_t, std::size_t k, const StanjeTrase& s) {
        for (const OpterecenjeStuba& op : s.stubovi) {
            AnvelopaStuba& e = a[op.stub];
            const Broj L = std::fabs(op.L), T = std::fabs(op.T);
            if (!vidjen[op.stub]) {
                vidjen[op.stub] = true;
                e = {op.stub, op.V, op.V, L, T, k, k, k, k};
                continue;
            }
            if (op.V < e.Vmin) {
                e.Vmin = op.V;
                e.stanjeVmin = k;
            }
            if (op.V > e.Vmax) {
                e.Vmax = op.V;
                e.stanjeVmax = k;
            }
            if (L > e.Lmax) {
                e.Lmax = L;
                e.stanjeLmax = k;
            }
            if (T > e.Tmax) {
                e.Tmax = T;
                e.stanjeTmax = k;
            }
        }
    });
    for (std::size_t j = 0; j < a.size(); ++j)
        a[j].stub = j;
    return a;
}

} // namespace lancanica
