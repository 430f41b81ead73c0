// SPDX-License-Identifier: GPL-3.0-or-later
// The terrain's elevation, the cable of a span at an arc and at a chainage, and the exact least
// clearance between them (RazmakDoTerena.hpp).
#include "RazmakDoTerena.hpp"

#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lancanica {
namespace {

// The Newton steps of the inversion of x(s); each step at least halves the bracket, so 100 is
// far more than the 64 bits of the arc need.
constexpr int NajviseKorakaLuka = 100;
// The inversion stops once a step moves the arc by no more than this part of the span's length.
constexpr Broj PragLuka = 1e-17L;
// The margin of the pruned search's bounds, relative to the span's elevations and length [1]:
// the samples, the tangents and the terrain are each within a few ulps (1e-19) of these.
constexpr Broj PragOgradeRazmaka = 1e-12L;

struct Luk {
    Broj s;
    KrajElasticne e;
};

// The arc where x(s) = (X - xA) / cx, by Newton kept inside the bracket [0, L0] narrowed at each
// step, from sPocetno.
Luk NadjiLuk(const KrivaRaspona& k, Broj X, Broj sPocetno)
{
    const ElasticnaLancanica& l = k.l;
    const Broj xi = (X - k.xA) / k.cx;
    if (xi <= 0)
        return {0, TackaElasticne(l.H, l.V0, l.q, l.ES, 0)};
    Broj lo = 0, hi = l.L0;
    Broj s = std::clamp(sPocetno, lo, hi);
    KrajElasticne e = TackaElasticne(l.H, l.V0, l.q, l.ES, s);
    for (int korak = 0; korak < NajviseKorakaLuka; ++korak) {
        const Broj f = e.x - xi;
        if (f == 0)
            break;
        if (f > 0)
            hi = s;
        else
            lo = s;
        const Broj dx = l.H / e.T1 + l.H / l.ES;
        Broj novo = s - f / dx;
        if (!(novo > lo) || !(novo < hi))
            novo = lo + (hi - lo) / 2;
        if (novo == s || hi - lo <= 0)
            break;
        const bool gotovo = std::fabs(novo - s) <= PragLuka * l.L0;
        s = novo;
        e = TackaElasticne(l.H, l.V0, l.q, l.ES, s);
        if (gotovo)
            break;
    }
    return {s, e};
}

} // namespace

std::size_t SegmentTerena(const std::vector<TackaTerena>& t, Broj x)
{
    const auto it = std::upper_bound(t.begin(), t.end(), x, [](Broj v, const TackaTerena& p) {
        return v < p.stacionaza;
    });
    const std::size_t i = it == t.begin() ? 0 : static_cast<std::size_t>(it - t.begin()) - 1;
    return std::min(i, t.size() - 2);
}

Broj KotaSegmenta(const std::vector<TackaTerena>& t, std::size_t i, Broj x)
{
    const TackaTerena& a = t[i];
    const TackaTerena& b = t[i + 1];
    if (x <= a.stacionaza)
        return a.kota;
    if (x >= b.stacionaza)
        return b.kota;
    return a.kota + (b.kota - a.kota) * ((x - a.stacionaza) / (b.stacionaza - a.stacionaza));
}

Broj KotaTerena(const std::vector<TackaTerena>& t, Broj x)
{
    return KotaSegmenta(t, SegmentTerena(t, x), x);
}

bool IspravanTeren(const std::vector<TackaTerena>& teren)
{
    if (teren.size() < 2)
        return false;
    for (std::size_t i = 0; i < teren.size(); ++i)
        if (!std::isfinite(teren[i].stacionaza) || !std::isfinite(teren[i].kota) ||
            (i > 0 && !(teren[i].stacionaza > teren[i - 1].stacionaza)))
            return false;
    return true;
}

TackaKrive TackaNaLuku(const KrivaRaspona& k, Broj s)
{
    const KrajElasticne e = TackaElasticne(k.l.H, k.l.V0, k.l.q, k.l.ES, s);
    return {k.xA + k.cx * e.x, k.zA + k.az * e.x + k.bz * e.y,
            (k.az + k.bz * (e.V1 / k.l.H)) / k.cx};
}

Broj VisinaKrive(const KrivaRaspona& k, Broj X, Broj sPocetno)
{
    const Broj xi = (X - k.xA) / k.cx;
    if (xi <= 0)
        return k.zA;
    return k.zA + k.az * xi + k.bz * NadjiLuk(k, X, sPocetno).e.y;
}

namespace {

// The clearance of a cable over a terrain, candidate by candidate (NajmanjiRazmakKrive's Method):
// `uporedi` keeps the least, the first chainage of equals.
struct Najmanji {
    const KrivaRaspona& k;
    const std::vector<TackaTerena>& teren;
    RazmakKrive r{std::numeric_limits<Broj>::infinity(), 0};

    void Uporedi(Broj X, Broj Z, std::size_t i)
    {
        const Broj d = Z - KotaSegmenta(teren, i, X);
        if (d < r.razmak || (d == r.razmak && X < r.stacionaza))
            r = {d, X};
    }
    // The cable's elevation at a terrain point X under the span, its arc found from the arc
    // proportional to X: the same start, so the same bits, whichever segment asks.
    Broj VisinaUTacki(Broj X) const
    {
        return VisinaKrive(k, X, k.l.L0 * ((X - k.xA) / (k.xB - k.xA)));
    }
    // The candidate where the cable's slope equals segment i's m: V = H (m cx - az) / bz,
    // s = (V - V0) / q, when it lies inside (X1, X2).
    void Dodir(std::size_t i, Broj X1, Broj X2)
    {
        const TackaTerena& a = teren[i];
        const TackaTerena& b = teren[i + 1];
        const ElasticnaLancanica& l = k.l;
        const Broj m = (b.kota - a.kota) / (b.stacionaza - a.stacionaza);
        const Broj s = (l.H * (m * k.cx - k.az) / k.bz - l.V0) / l.q;
        if (s > 0 && s < l.L0) {
            const TackaKrive tk = TackaNaLuku(k, s);
            if (tk.X > X1 && tk.X < X2)
                Uporedi(tk.X, tk.Z, i);
        }
    }
};

// The cable's samples for the bounds of the pruned search: equal steps of the arc, the clamps
// exact at the ends.
constexpr std::size_t UzorakaKrive = 64;

} // namespace

RazmakKrive NajmanjiRazmakKriveSvuda(const KrivaRaspona& k, const std::vector<TackaTerena>& teren)
{
    Najmanji n{k, teren};
    n.r.stacionaza = k.xA;
    std::size_t i = SegmentTerena(teren, k.xA);
    Broj X1 = k.xA;
    n.Uporedi(k.xA, k.zA, i);
    for (;; ++i) {
        const bool poslednji = teren[i + 1].stacionaza >= k.xB || i + 2 >= teren.size();
        const Broj X2 = poslednji ? k.xB : teren[i + 1].stacionaza;
        n.Dodir(i, X1, X2);
        if (poslednji) {
            n.Uporedi(k.xB, k.zB, i);
            break;
        }
        // The segments' shared end, once: its elevation is the terrain point's on either.
        n.Uporedi(X2, n.VisinaUTacki(X2), i);
        X1 = X2;
    }
    return n.r;
}

RazmakKrive NajmanjiRazmakKrive(const KrivaRaspona& k, const std::vector<TackaTerena>& teren)
{
    // The samples, their tangents (below the convex cable) and chords (above it).
    std::array<TackaKrive, UzorakaKrive + 1> u;
    for (std::size_t j = 0; j <= UzorakaKrive; ++j)
        u[j] = TackaNaLuku(k, j == UzorakaKrive ? k.l.L0
                                                : k.l.L0 * static_cast<Broj>(j) / UzorakaKrive);
    u.front().X = k.xA;
    u.front().Z = k.zA;
    u.back().X = k.xB;
    u.back().Z = k.zB;
    const auto tangente = [&](std::size_t j, Broj X) {
        return std::max(u[j].Z + u[j].nagib * (X - u[j].X),
                        u[j + 1].Z + u[j + 1].nagib * (X - u[j + 1].X));
    };
    // Per sample interval: its chord's slope, and where its two tangents cross (at its left end
    // where they are parallel: no point inside).
    std::array<Broj, UzorakaKrive> nagibTetive, presek;
    for (std::size_t j = 0; j < UzorakaKrive; ++j) {
        const Broj dx = u[j + 1].X - u[j].X;
        nagibTetive[j] = dx > 0 ? (u[j + 1].Z - u[j].Z) / dx : 0;
        const Broj razlika = u[j].nagib - u[j + 1].nagib;
        presek[j] = razlika != 0 ? (u[j + 1].Z - u[j + 1].nagib * u[j + 1].X - u[j].Z +
                                    u[j].nagib * u[j].X) /
                                       razlika
                                 : u[j].X;
    }
    const auto tetiva = [&](std::size_t j, Broj X) { return u[j].Z + nagibTetive[j] * (X - u[j].X); };
    // The bounds' rounding: the samples and the terrain to a few ulps of the elevations.
    const Broj rezerva =
        PragOgradeRazmaka * (std::fabs(k.zA) + std::fabs(k.zB) + (k.xB - k.xA)) + PragOgradeRazmaka;

    // An upper bound of the least clearance: the exact clearance at the samples, the chord's over
    // each terrain point under the span.
    Broj gornja = std::numeric_limits<Broj>::infinity();
    for (const TackaKrive& t : u)
        gornja = std::min(gornja, t.Z - KotaTerena(teren, t.X));
    const std::size_t prvi = SegmentTerena(teren, k.xA);
    for (std::size_t v = prvi + 1, j = 0; v < teren.size() && teren[v].stacionaza < k.xB; ++v) {
        const Broj X = teren[v].stacionaza;
        while (j + 1 < UzorakaKrive && u[j + 1].X < X)
            ++j;
        gornja = std::min(gornja, tetiva(j, X) - teren[v].kota);
    }

    // Each segment as NajmanjiRazmakKriveSvuda takes it, unless the tangents prove it higher than
    // the bound: over the segment the clearance is at least (highest tangent - terrain), piecewise
    // linear, least at the segment's ends, at the samples and where two tangents cross.
    Najmanji n{k, teren};
    n.r.stacionaza = k.xA;
    std::size_t j = 0; // the sample interval of X1
    Broj X1 = k.xA;
    for (std::size_t i = prvi;; ++i) {
        const bool poslednji = teren[i + 1].stacionaza >= k.xB || i + 2 >= teren.size();
        const Broj X2 = poslednji ? k.xB : teren[i + 1].stacionaza;
        Broj donja = std::numeric_limits<Broj>::infinity();
        for (std::size_t jj = j;; ++jj) {
            const Broj P1 = std::max(X1, u[jj].X), P2 = std::min(X2, u[jj + 1].X);
            donja = std::min({donja, tangente(jj, P1) - KotaSegmenta(teren, i, P1),
                              tangente(jj, P2) - KotaSegmenta(teren, i, P2)});
            const Broj c = presek[jj];
            if (c > P1 && c < P2)
                donja = std::min(donja, tangente(jj, c) - KotaSegmenta(teren, i, c));
            if (jj + 1 >= UzorakaKrive || u[jj + 1].X >= X2)
                break;
        }
        if (!(donja - rezerva > gornja)) {
            if (X1 == k.xA)
                n.Uporedi(k.xA, k.zA, i);
            else
                n.Uporedi(X1, n.VisinaUTacki(X1), i);
            n.Dodir(i, X1, X2);
            if (poslednji)
                n.Uporedi(k.xB, k.zB, i);
            else
                n.Uporedi(X2, n.VisinaUTacki(X2), i);
            gornja = std::min(gornja, n.r.razmak);
        }
        if (poslednji)
            break;
        X1 = X2;
        while (j + 1 < UzorakaKrive && u[j + 1].X <= X1)
            ++j;
    }
    return n.r;
}

} // namespace lancanica
