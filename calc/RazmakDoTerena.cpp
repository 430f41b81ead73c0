// SPDX-License-Identifier: GPL-3.0-or-later
// The terrain's elevation, the cable of a span at an arc and at a chainage, and the exact least
// clearance between them (RazmakDoTerena.hpp).
#include "RazmakDoTerena.hpp"

#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lancanica {
namespace {

// The Newton steps of the inversion of x(s); each step at least halves the bracket, so 100 is
// far more than the 64 bits of the arc need.
constexpr int NajviseKorakaLuka = 100;
// The inversion stops once a step moves the arc by no more than this part of the span's length.
constexpr Broj PragLuka = 1e-17L;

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

std::optional<Broj> KotaTerenaNa(const std::vector<TackaTerena>& teren, Broj x)
{
    const ZastitaAritmetike zastita;
    if (teren.size() < 2 || !std::isfinite(x) || x < teren.front().stacionaza ||
        x > teren.back().stacionaza)
        return std::nullopt;
    for (std::size_t i = 1; i < teren.size(); ++i)
        if (!(teren[i].stacionaza > teren[i - 1].stacionaza))
            return std::nullopt;
    return KotaTerena(teren, x);
}

TackaKrive TackaNaLuku(const KrivaRaspona& k, Broj s)
{
    const KrajElasticne e = TackaElasticne(k.l.H, k.l.V0, k.l.q, k.l.ES, s);
    return {k.xA + k.cx * e.x, k.zA + k.az * e.x + k.bz * e.y,
            (k.az + k.bz * (e.V1 / k.l.H)) / k.cx};
}

Broj LukNaStacionazi(const KrivaRaspona& k, Broj X, Broj sPocetno)
{
    return NadjiLuk(k, X, sPocetno).s;
}

Broj VisinaKrive(const KrivaRaspona& k, Broj X, Broj sPocetno)
{
    const Broj xi = (X - k.xA) / k.cx;
    if (xi <= 0)
        return k.zA;
    return k.zA + k.az * xi + k.bz * NadjiLuk(k, X, sPocetno).e.y;
}

RazmakKrive NajmanjiRazmakKrive(const KrivaRaspona& k, const std::vector<TackaTerena>& teren)
{
    const ElasticnaLancanica& l = k.l;
    RazmakKrive najmanji{std::numeric_limits<Broj>::infinity(), k.xA};
    const auto uporedi = [&](Broj X, Broj Z, std::size_t i) {
        const Broj d = Z - KotaSegmenta(teren, i, X);
        if (d < najmanji.razmak || (d == najmanji.razmak && X < najmanji.stacionaza))
            najmanji = {d, X};
    };
    const Broj sirina = k.xB - k.xA;
    std::size_t i = SegmentTerena(teren, k.xA);
    Broj X1 = k.xA, s1 = 0;
    uporedi(k.xA, k.zA, i);
    for (;; ++i) {
        const TackaTerena& a = teren[i];
        const TackaTerena& b = teren[i + 1];
        const bool poslednji = b.stacionaza >= k.xB || i + 2 >= teren.size();
        const Broj X2 = poslednji ? k.xB : b.stacionaza;
        // Where the cable's slope is the segment's m: V = H (m cx - az) / bz.
        const Broj m = (b.kota - a.kota) / (b.stacionaza - a.stacionaza);
        const Broj s = (l.H * (m * k.cx - k.az) / k.bz - l.V0) / l.q;
        if (s > s1 && s < l.L0) {
            const TackaKrive tk = TackaNaLuku(k, s);
            if (tk.X > X1 && tk.X < X2)
                uporedi(tk.X, tk.Z, i);
        }
        if (poslednji) {
            uporedi(k.xB, k.zB, i);
            break;
        }
        // The segments' shared end, once: its elevation is the terrain point's on either.
        const Luk luk = NadjiLuk(k, X2, l.L0 * ((X2 - k.xA) / sirina));
        uporedi(X2, k.zA + k.az * ((X2 - k.xA) / k.cx) + k.bz * luk.e.y, i);
        X1 = X2;
        s1 = luk.s;
    }
    return najmanji;
}

} // namespace lancanica
