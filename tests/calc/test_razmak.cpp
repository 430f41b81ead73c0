// SPDX-License-Identifier: GPL-3.0-or-later
// The least clearance of one span's cable over a terrain against an exhaustive evaluation: every
// terrain segment under the span minimized on its own by a golden-section search of the arc, on
// hostile terrains (spikes, cliffs, a narrow rise on a long slope, near-vertical steps, a survey
// of 100,000 points), without and with wind; and a whole route's clearances against the same.
#include "Aritmetika.hpp"
#include "RazmakDoTerena.hpp"
#include "StanjaUnutra.hpp"
#include "Trasa.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace lancanica;

namespace {

// The terrain's elevation at X on segment i, written out here again.
Broj Teren(const std::vector<TackaTerena>& t, std::size_t i, Broj X)
{
    const Broj u = (X - t[i].stacionaza) / (t[i + 1].stacionaza - t[i].stacionaza);
    return t[i].kota + (t[i + 1].kota - t[i].kota) * std::clamp(u, Broj(0), Broj(1));
}

struct Tacka {
    Broj X, Z;
};

Tacka NaLuku(const KrivaRaspona& k, Broj s)
{
    const KrajElasticne e = TackaElasticne(k.l.H, k.l.V0, k.l.q, k.l.ES, s);
    return {k.xA + k.cx * e.x, k.zA + k.az * e.x + k.bz * e.y};
}

// The arc at chainage X by bisection alone.
Broj Luk(const KrivaRaspona& k, Broj X)
{
    Broj lo = 0, hi = k.l.L0;
    for (int i = 0; i < 200 && hi - lo > 0; ++i) {
        const Broj m = lo + (hi - lo) / 2;
        if (m == lo || m == hi)
            break;
        (NaLuku(k, m).X < X ? lo : hi) = m;
    }
    return lo;
}

// The exhaustive least clearance: per segment under the span, its ends and a golden-section
// search of the arc between them, run until the arc's bracket is below 1e-9 of the span.
Broj Iscrpno(const KrivaRaspona& k, const std::vector<TackaTerena>& t)
{
    const Broj zlatni = (Koren(5) - 1) / 2;
    Broj najmanje = std::numeric_limits<Broj>::infinity();
    Broj kraj = 0; // the arc at the end of the segment before
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const Broj X1 = std::max(t[i].stacionaza, k.xA);
        const Broj X2 = std::min(t[i + 1].stacionaza, k.xB);
        if (X2 < X1)
            continue;
        const auto d = [&](Broj s) {
            const Tacka p = NaLuku(k, s);
            return p.Z - Teren(t, i, p.X);
        };
        Broj a = X1 <= k.xA ? 0 : kraj, b = X2 >= k.xB ? k.l.L0 : Luk(k, X2);
        kraj = b;
        najmanje = std::min({najmanje, d(a), d(b)});
        Broj c = b - zlatni * (b - a), e = a + zlatni * (b - a);
        Broj dc = d(c), de = d(e);
        while (b - a > 1e-9L * k.l.L0) {
            if (dc < de) {
                b = e;
                e = c;
                de = dc;
                c = b - zlatni * (b - a);
                dc = d(c);
            } else {
                a = c;
                c = e;
                dc = de;
                e = a + zlatni * (b - a);
                de = d(e);
            }
        }
        najmanje = std::min({najmanje, dc, de});
    }
    return najmanje;
}

// A 400 m span strung at H from a clamp at 30 m to one at 45 m, its plane swung by wind when
// `vetar`, as the route's wind state has it.
KrivaRaspona Kriva(bool vetar)
{
    const Broj a = 400, h = 15, H = 9000, q = vetar ? 15 : 6, ES = 1.2e7L;
    KrivaRaspona k;
    if (!vetar) {
        k.l = ResiElasticnuZaH(a, h, H, q, ES);
    } else {
        const Broj g = 12, wv = 9; // q = 15
        const Broj bocno = h * wv / q;
        const Broj ravanA = Koren(a * a + bocno * bocno), ravanH = h * g / q;
        k.l = ResiElasticnuZaH(ravanA, ravanH, H, q, ES);
        k.cx = a / ravanA;
        k.az = h * wv * wv / (q * q * ravanA);
        k.bz = g / q;
    }
    k.xA = 100;
    k.zA = 30;
    k.xB = 500;
    k.zB = 45;
    return k;
}

// Terrains under the span from chainage 0 to 600.
struct Teren_ {
    const char* ime;
    std::function<std::vector<TackaTerena>()> napravi;
};

std::vector<TackaTerena> Nagib(Broj od, Broj nagib, std::size_t tacaka)
{
    std::vector<TackaTerena> t;
    for (std::size_t i = 0; i < tacaka; ++i) {
        const Broj x = 600 * static_cast<Broj>(i) / static_cast<Broj>(tacaka - 1);
        t.push_back({x, od + nagib * x});
    }
    return t;
}

const Teren_ tereni[] = {
    // A long slope rising under the cable: the least clearance where the slopes match.
    {"dugNagib", [] { return Nagib(0, Broj(0.05L), 2); }},
    // A narrow rise on a sloping stretch, far from the sag's place: the old bound missed it.
    {"uskoUzvisenjeNaNagibu",
     [] {
         std::vector<TackaTerena> t = Nagib(0, Broj(0.04L), 61);
         for (TackaTerena& p : t)
             if (p.stacionaza > 439 && p.stacionaza < 451)
                 p.kota += 14;
         return t;
     }},
    // Spikes: single points far above their neighbours.
    {"siljci",
     [] {
         std::vector<TackaTerena> t = Nagib(5, 0, 301);
         for (std::size_t i = 7; i < t.size(); i += 37)
             t[i].kota += 10 + static_cast<Broj>(i % 5);
         return t;
     }},
    // A cliff and a near-vertical step (1 mm wide).
    {"liticaIStepenik",
     [] {
         return std::vector<TackaTerena>{{0, 0},     {180, 2},      {180.001L, 22}, {260, 24},
                                         {260.001L, 8}, {350, 10},  {420, 25},      {600, 30}};
     }},
    // A rough survey of 100,000 points.
    {"snimak100000",
     [] {
         std::vector<TackaTerena> t;
         for (std::size_t i = 0; i < 100000; ++i) {
             const Broj x = Broj(0.006L) * static_cast<Broj>(i);
             t.push_back({x, 10 + 5 * Sin(x / 40) + Broj(0.7L) * Sin(x * 3) +
                                 static_cast<Broj>((i * 7919) % 13) / 10});
         }
         return t;
     }},
};

TEST(RazmakDoTerena, JednakIscrpnomNaGrubimTerenima)
{
    const ZastitaAritmetike zastita;
    for (const Teren_& teren : tereni) {
        const std::vector<TackaTerena> t = teren.napravi();
        for (bool vetar : {false, true}) {
            SCOPED_TRACE(teren.ime);
            SCOPED_TRACE(vetar ? "vetar" : "bez vetra");
            const KrivaRaspona k = Kriva(vetar);
            const RazmakKrive r = NajmanjiRazmakKrive(k, t);
            // The pruned search skips only what cannot hold the least value: the same bits as
            // the search of every segment.
            const RazmakKrive svuda = NajmanjiRazmakKriveSvuda(k, t);
            EXPECT_EQ(r.razmak, svuda.razmak);
            EXPECT_EQ(r.stacionaza, svuda.stacionaza);
            const Broj iscrpno = Iscrpno(k, t);
            EXPECT_LE(std::fabs(r.razmak - iscrpno), 1e-9L)
                << "razmak " << double(r.razmak) << ", iscrpno " << double(iscrpno);
            // The chainage it names has that clearance.
            EXPECT_GE(r.stacionaza, k.xA);
            EXPECT_LE(r.stacionaza, k.xB);
            const Broj tu = VisinaKrive(k, r.stacionaza, Luk(k, r.stacionaza)) -
                            Teren(t, SegmentTerena(t, r.stacionaza), r.stacionaza);
            EXPECT_LE(std::fabs(tu - r.razmak), 1e-9L);
        }
    }
}

// Random rough terrains under spans of every shape (level, steep up and down, slack and taut,
// with wind): the pruned search gives the bits of the search of every segment.
TEST(RazmakDoTerena, OgradjenaPretragaIstaKaoSvuda)
{
    const ZastitaAritmetike zastita;
    std::uint64_t stanje = 88172645463325252u;
    const auto slucajan = [&] { // xorshift64, in [0, 1)
        stanje ^= stanje << 13;
        stanje ^= stanje >> 7;
        stanje ^= stanje << 17;
        return static_cast<Broj>(stanje >> 11) / static_cast<Broj>(std::uint64_t{1} << 53);
    };
    for (int slucaj = 0; slucaj < 200; ++slucaj) {
        SCOPED_TRACE(slucaj);
        const Broj a = 50 + 950 * slucajan(), h = (slucajan() - Broj(0.5L)) * a;
        const Broj H = 2000 + 30000 * slucajan(), q = 5 + 20 * slucajan();
        KrivaRaspona k;
        k.l = ResiElasticnuZaH(a, h, H, q, Broj(1.2e7L));
        k.xA = 1000 * slucajan();
        k.zA = 100 + 50 * slucajan();
        k.xB = k.xA + a;
        k.zB = k.zA + h;
        std::vector<TackaTerena> t;
        const std::size_t tacaka = 2 + static_cast<std::size_t>(3000 * slucajan());
        const Broj nagib = h / a, hrapavost = 2 + 40 * slucajan();
        for (std::size_t i = 0; i < tacaka; ++i) {
            const Broj x = k.xA - 1 + (a + 2) * static_cast<Broj>(i) / static_cast<Broj>(tacaka - 1);
            t.push_back({x, k.zA - 35 + nagib * (x - k.xA) + hrapavost * slucajan() *
                                                             (i % 17 == 0 ? 3 : 1)});
        }
        const RazmakKrive r = NajmanjiRazmakKrive(k, t), svuda = NajmanjiRazmakKriveSvuda(k, t);
        ASSERT_EQ(r.razmak, svuda.razmak);
        ASSERT_EQ(r.stacionaza, svuda.stacionaza);
    }
}

// The narrow rise on the slope decides the route: it is found, and the verdict fails.
TEST(RazmakDoTerena, UskoUzvisenjeObaraPresudu)
{
    UlazTrase u;
    u.provodnik.S = 150;
    u.provodnik.d = 14;
    u.provodnik.tezina = Broj(5.25L);
    u.provodnik.E = 78000;
    u.provodnik.alfa = Broj(18.9e-6L);
    u.sigmaM = 80;
    u.sigurnosnaVisina = 7;
    u.stubovi = {Stub{.ime = "A", .stacionaza = 0, .kota = 0, .visina = 30, .tip = TipStuba::Zatezni, .lanac = {}, .ugao = {}},
                 Stub{.ime = "B", .stacionaza = 600, .kota = 24, .visina = 30, .tip = TipStuba::Zatezni, .lanac = {}, .ugao = {}}};
    u.teren = tereni[1].napravi();
    const RezultatTrase r = RacunajTrasu(u);
    for (const StanjeTrase& s : r.polja[0].stanja) {
        SCOPED_TRACE(ImeSlucaja(s.slucaj, '.'));
        const RasponTrase& rt = s.rasponi[0];
        EXPECT_LE(std::fabs(rt.razmak - Iscrpno(rt.kriva, u.teren)), 1e-9L);
    }
    EXPECT_GT(r.najmanji.stacionaza, 438);
    EXPECT_LT(r.najmanji.stacionaza, 452);
}

} // namespace
