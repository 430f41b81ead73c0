// SPDX-License-Identifier: GPL-3.0-or-later
// A line over the terrain: the checks of a route, each tension section's states with its strings in
// balance, the clearances, the objects and the support loads (the model is in Trasa.hpp).
#include "Trasa.hpp"

#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lancanica {
namespace {

constexpr Broj Stepen = Pi / 180;

// The iteration of a section: Newton steps, halvings of one step, and the thresholds of the
// elastic catenary's own iteration.
constexpr int NajviseKoraka = 200;
constexpr int NajvisePolovljenja = 60;
constexpr Broj PragKvadratneFaze = 1e-10L;
constexpr Broj PragBezProvere = 1e-8L;
// The largest swing a string may take while the iteration searches [rad].
constexpr Broj NajveciUgao = 1.5L;
// The samples of a span's cable for the lower bounds of its clearance.
constexpr int UzorakaRazmaka = 64;

[[noreturn]] void Greska(KodGreskeStanja kod, const std::string& poruka)
{
    throw EGreskaStanja(kod, poruka);
}

std::string Stub_(const UlazTrase& u, std::size_t j)
{
    return "Stub " + std::to_string(j + 1) + " (" + u.stubovi[j].ime + ")";
}

void Konacno(Broj v, const std::string& gde, const char* polje, char sep)
{
    if (!std::isfinite(v))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               gde + ": " + polje + " mora biti konacan broj (zadato: " + UpisiBroj(v, sep) + ")");
}

Broj Faktor(Broj alfa, Broj t, char sep)
{
    const Broj f = 1 + alfa * (t - TemperaturaMase);
    if (!(f > 0))
        Greska(KodGreskeStanja::PritisnutoStanje,
               "Stanje na " + UpisiBroj(t, sep) +
                   " [C] nema neistegnute duzine (1 + alfa (t - 20) <= 0)");
    return f;
}

Broj VisinaVesanja(const Stub& s)
{
    return s.kota + s.visina;
}

Broj DuzinaLanca(const Stub& s)
{
    return s.tip == TipStuba::Nosni ? s.lanac.duzina : 0;
}

// The supports' indices of each tension section.
std::vector<std::vector<std::size_t>> Polja(const UlazTrase& u)
{
    std::vector<std::vector<std::size_t>> polja;
    std::vector<std::size_t> tekuce{0};
    for (std::size_t j = 1; j < u.stubovi.size(); ++j) {
        tekuce.push_back(j);
        if (u.stubovi[j].tip == TipStuba::Zatezni) {
            polja.push_back(tekuce);
            tekuce = {j};
        }
    }
    return polja;
}

std::string ImePolja(const UlazTrase& u, const std::vector<std::size_t>& stubovi)
{
    return "zatezno polje " + u.stubovi[stubovi.front()].ime + " - " + u.stubovi[stubovi.back()].ime;
}

// The change of state of a section's spans with plumb strings, as stanje takes it.
UlazStanja UlazStanjaPolja(const UlazTrase& u, const std::vector<std::size_t>& stubovi)
{
    UlazStanja us;
    us.provodnik = u.provodnik;
    us.sigmaM = u.sigmaM;
    us.k = u.k;
    us.p = u.p;
    us.metoda = MetodaStanja::Tacna;
    for (std::size_t i = 0; i + 1 < stubovi.size(); ++i) {
        const Stub& a = u.stubovi[stubovi[i]];
        const Stub& b = u.stubovi[stubovi[i + 1]];
        us.rasponi.push_back({b.stacionaza - a.stacionaza,
                              (VisinaVesanja(b) - DuzinaLanca(b)) - (VisinaVesanja(a) - DuzinaLanca(a))});
    }
    us.tOd = us.tDo = u.tMontaze;
    us.tKorak = 1;
    return us;
}

UlazStanja UlazOpsega(const OpsegTemperatura& o)
{
    UlazStanja us;
    us.tOd = o.od;
    us.tDo = o.doT;
    us.tKorak = o.korak;
    return us;
}

} // namespace

void ProveriUlazTrase(const UlazTrase& u, char sep)
{
    const auto N = [sep](Broj v) { return UpisiBroj(v, sep); };
    const std::size_t n = u.stubovi.size();
    if (n < 2)
        Greska(KodGreskeStanja::NedostajeVrednost, "Trasa mora imati bar dva stuba (zadato: " +
                                                       std::to_string(n) + ")");
    if (n > NajviseStubova)
        Greska(KodGreskeStanja::RasponVanOpsega,
               "Trasa moze imati najvise " + std::to_string(NajviseStubova) + " stubova (zadato: " +
                   std::to_string(n) + ")");
    if (u.teren.size() > NajviseTacakaTerena)
        Greska(KodGreskeStanja::RasponVanOpsega,
               "Teren moze imati najvise " + std::to_string(NajviseTacakaTerena) +
                   " tacaka (zadato: " + std::to_string(u.teren.size()) + ")");
    const auto temperatura = [&](Broj t, const char* ime) {
        if (!std::isfinite(t) || !(t >= NajnizaTemperatura) || !(t <= NajvisaTemperatura))
            Greska(KodGreskeStanja::OpsegTemperatura,
                   std::string(ime) + " mora biti izmedju " + N(NajnizaTemperatura) + " i " +
                       N(NajvisaTemperatura) + " [C] (zadato: " + N(t) + ")");
    };
    temperatura(u.tMontaze, "Temperatura montaze");
    temperatura(u.tMax, "Najveca temperatura");
    if (u.montaznaSila && (!(*u.montaznaSila > 0) || !std::isfinite(*u.montaznaSila)))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Montazna sila [N] mora biti konacan broj veci od nule (zadato: " +
                   N(*u.montaznaSila) + ")");
    if (!std::isfinite(u.sigurnosnaVisina) || !(u.sigurnosnaVisina >= 0))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Sigurnosna visina [m] mora biti konacan broj ne manji od nule (zadato: " +
                   N(u.sigurnosnaVisina) + ")");

    for (std::size_t j = 0; j < n; ++j) {
        const Stub& s = u.stubovi[j];
        const std::string gde = Stub_(u, j);
        Konacno(s.stacionaza, gde, "stacionaza", sep);
        Konacno(s.kota, gde, "kota", sep);
        Konacno(s.visina, gde, "visina", sep);
        if (!(s.visina >= 0))
            Greska(KodGreskeStanja::NeispravnaVrednost,
                   gde + ": visina vesanja ne sme biti negativna (zadato: " + N(s.visina) + ")");
        if (s.ugao) {
            Konacno(*s.ugao, gde, "ugao", sep);
            if (!(std::fabs(*s.ugao) < 180))
                Greska(KodGreskeStanja::NeispravnaVrednost,
                       gde + ": ugao skretanja trase mora biti izmedju -180 i 180 [stepeni] (zadato: " +
                           N(*s.ugao) + ")");
        }
        if (s.tip == TipStuba::Nosni) {
            Konacno(s.lanac.duzina, gde, "duzina lanca", sep);
            Konacno(s.lanac.tezina, gde, "tezina lanca", sep);
            if (!(s.lanac.duzina > 0))
                Greska(KodGreskeStanja::NeispravnaVrednost,
                       gde + ": duzina lanca mora biti veca od nule (zadato: " +
                           N(s.lanac.duzina) + ")");
            if (!(s.lanac.tezina >= 0))
                Greska(KodGreskeStanja::NeispravnaVrednost,
                       gde + ": tezina lanca ne sme biti negativna (zadato: " +
                           N(s.lanac.tezina) + ")");
        }
        if (j > 0 && !(s.stacionaza > u.stubovi[j - 1].stacionaza))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   gde + ": stacionaza (" + N(s.stacionaza) +
                       ") mora biti veca od stacionaze prethodnog stuba (" +
                       N(u.stubovi[j - 1].stacionaza) + ")");
    }
    if (u.stubovi.front().tip != TipStuba::Zatezni)
        Greska(KodGreskeStanja::NeispravnaVrednost,
               Stub_(u, 0) + ": prvi stub trase mora biti zatezni (zatezno polje nema kraj)");
    if (u.stubovi.back().tip != TipStuba::Zatezni)
        Greska(KodGreskeStanja::NeispravnaVrednost,
               Stub_(u, n - 1) + ": poslednji stub trase mora biti zatezni (zatezno polje nema kraj)");

    for (std::size_t j = 0; j + 1 < n; ++j) {
        const Stub& a = u.stubovi[j];
        const Stub& b = u.stubovi[j + 1];
        const Broj raspon = b.stacionaza - a.stacionaza;
        const std::string gde = "Raspon " + a.ime + " - " + b.ime;
        if (!(raspon >= NajmanjiRaspon) || !(raspon <= NajveciRaspon))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   gde + " [m] mora biti izmedju " + N(NajmanjiRaspon) + " i " +
                       N(NajveciRaspon) + " (zadato: " + N(raspon) + ")");
        const Broj lanci = DuzinaLanca(a) + DuzinaLanca(b);
        if (!(lanci < raspon))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   gde + ": lanci njegovih stubova (" + N(lanci) +
                       " [m] ukupno) moraju biti kraci od raspona (" + N(raspon) + " [m])");
        const Broj h = (VisinaVesanja(b) - DuzinaLanca(b)) - (VisinaVesanja(a) - DuzinaLanca(a));
        if (!(std::fabs(h) <= NajvecaKosina * raspon))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   gde + ": visinska razlika (" + N(h) +
                       " [m]) mora po apsolutnoj vrednosti biti najvise jednaka rasponu");
    }

    const std::string teren = "Teren";
    if (u.teren.size() < 2)
        Greska(KodGreskeStanja::NedostajeVrednost, "Teren mora imati bar dve tacke (zadato: " +
                                                       std::to_string(u.teren.size()) + ")");
    for (std::size_t i = 0; i < u.teren.size(); ++i) {
        const bool dobra = std::isfinite(u.teren[i].stacionaza) && std::isfinite(u.teren[i].kota) &&
                           (i == 0 || u.teren[i].stacionaza > u.teren[i - 1].stacionaza);
        if (dobra)
            continue;
        const std::string gde = "Tacka terena " + std::to_string(i + 1);
        Konacno(u.teren[i].stacionaza, gde, "stacionaza", sep);
        Konacno(u.teren[i].kota, gde, "kota", sep);
        if (i > 0 && !(u.teren[i].stacionaza > u.teren[i - 1].stacionaza))
            Greska(KodGreskeStanja::NeispravnaVrednost,
                   gde + ": stacionaza (" + N(u.teren[i].stacionaza) +
                       ") mora biti veca od stacionaze prethodne tacke (" +
                       N(u.teren[i - 1].stacionaza) + ")");
    }
    const Broj x0 = u.stubovi.front().stacionaza, xn = u.stubovi.back().stacionaza;
    if (u.teren.front().stacionaza > x0 || u.teren.back().stacionaza < xn)
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Teren (stacionaze " + N(u.teren.front().stacionaza) + " do " +
                   N(u.teren.back().stacionaza) + ") ne pokriva stubove (stacionaze " + N(x0) +
                   " do " + N(xn) + ")");
    for (std::size_t i = 0; i < u.objekti.size(); ++i) {
        const ObjekatTrase& o = u.objekti[i];
        const std::string gde = "Objekat " + std::to_string(i + 1) + " (" + o.opis + ")";
        Konacno(o.stacionaza, gde, "stacionaza", sep);
        Konacno(o.kota, gde, "kota", sep);
        Konacno(o.sigurnosnaVisina, gde, "sigurnosna visina", sep);
        if (!(o.sigurnosnaVisina >= 0))
            Greska(KodGreskeStanja::NeispravnaVrednost,
                   gde + ": sigurnosna visina ne sme biti negativna (zadato: " +
                       N(o.sigurnosnaVisina) + ")");
        if (!(o.stacionaza >= x0) || !(o.stacionaza <= xn))
            Greska(KodGreskeStanja::NeispravnaVrednost,
                   gde + ": stacionaza (" + N(o.stacionaza) + ") nije izmedju prvog i poslednjeg stuba");
    }

    for (const std::vector<std::size_t>& polje : Polja(u)) {
        if (polje.size() - 1 > NajviseRaspona)
            Greska(KodGreskeStanja::RasponVanOpsega,
                   "Zatezno polje " + u.stubovi[polje.front()].ime + " - " +
                       u.stubovi[polje.back()].ime + " moze imati najvise " +
                       std::to_string(NajviseRaspona) + " raspona (zadato: " +
                       std::to_string(polje.size() - 1) + ")");
        UlazStanja us = UlazStanjaPolja(u, polje);
        if (u.opseg) {
            us.tOd = u.opseg->od;
            us.tDo = u.opseg->doT;
            us.tKorak = u.opseg->korak;
        }
        ProveriUlazStanja(us, sep);
    }
}

namespace {

struct Tacka {
    Broj x, z;
};

// A span's cable in chainage and elevation: X = xA + cx xi, Z = zA + az xi + bz eta, where (xi, eta)
// is the point of the catenary in its own plane (without wind cx = bz = 1, az = 0); across the
// line Y = cyXi xi + cyEta eta.
struct Kriva {
    ElasticnaLancanica l;
    Broj xA = 0, zA = 0, xB = 0, zB = 0;
    Broj cx = 1, az = 0, bz = 1, cyXi = 0, cyEta = 0;
};

struct TackaKrive {
    Broj X, Z, nagib; // chainage, elevation and dZ/dX
};

TackaKrive NaLuku(const Kriva& k, Broj s)
{
    const KrajElasticne e = TackaElasticne(k.l.H, k.l.V0, k.l.q, k.l.ES, s);
    return {k.xA + k.cx * e.x, k.zA + k.az * e.x + k.bz * e.y,
            (k.az + k.bz * (e.V1 / k.l.H)) / k.cx};
}

// The elevation of the cable at chainage X (xA <= X <= xB): the arc where x(s) = (X - xA) / cx
// by Newton kept inside its bracket.
Broj VisinaKrive(const Kriva& k, Broj X, Broj sPocetno)
{
    const ElasticnaLancanica& l = k.l;
    const Broj xi = (X - k.xA) / k.cx;
    if (xi <= 0)
        return k.zA;
    Broj lo = 0, hi = l.L0;
    Broj s = std::clamp(sPocetno, lo, hi);
    KrajElasticne e = TackaElasticne(l.H, l.V0, l.q, l.ES, s);
    for (int korak = 0; korak < 100; ++korak) {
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
        const bool gotovo = std::fabs(novo - s) <= 1e-17L * l.L0;
        s = novo;
        e = TackaElasticne(l.H, l.V0, l.q, l.ES, s);
        if (gotovo)
            break;
    }
    return k.zA + k.az * xi + k.bz * e.y;
}

// The terrain's elevation at X, on segment i (teren[i].x <= X <= teren[i + 1].x).
Broj KotaTerena(const std::vector<TackaTerena>& t, std::size_t i, Broj X)
{
    const TackaTerena& a = t[i];
    const TackaTerena& b = t[i + 1];
    if (X <= a.stacionaza)
        return a.kota;
    if (X >= b.stacionaza)
        return b.kota;
    return a.kota + (b.kota - a.kota) * ((X - a.stacionaza) / (b.stacionaza - a.stacionaza));
}

// The segment of the terrain at X: the last i with teren[i].x <= X (at most size - 2).
std::size_t SegmentTerena(const std::vector<TackaTerena>& t, Broj X)
{
    const auto it = std::upper_bound(t.begin(), t.end(), X, [](Broj x, const TackaTerena& p) {
        return x < p.stacionaza;
    });
    const std::size_t i = it == t.begin() ? 0 : static_cast<std::size_t>(it - t.begin()) - 1;
    return std::min(i, t.size() - 2);
}

struct Razmak {
    Broj d = std::numeric_limits<Broj>::infinity();
    Broj x = 0;
};

// The terrain with the highest elevation of every block of its points, for the highest terrain
// over an interval in a few steps.
constexpr std::size_t VelicinaBloka = 64;

struct Teren {
    const std::vector<TackaTerena>& tacke;
    std::vector<Broj> blokovi;

    explicit Teren(const std::vector<TackaTerena>& t) : tacke(t)
    {
        for (std::size_t i = 0; i < t.size(); i += VelicinaBloka) {
            Broj m = t[i].kota;
            for (std::size_t j = i + 1; j < std::min(t.size(), i + VelicinaBloka); ++j)
                m = std::max(m, t[j].kota);
            blokovi.push_back(m);
        }
    }

    // The highest terrain over [X1, X2] (inside the terrain): at the ends or a vertex between.
    Broj Najvisa(Broj X1, Broj X2) const
    {
        const std::size_t i1 = SegmentTerena(tacke, X1), i2 = SegmentTerena(tacke, X2);
        Broj m = std::max(KotaTerena(tacke, i1, X1), KotaTerena(tacke, i2, X2));
        std::size_t j = i1 + 1;
        for (; j <= i2 && j % VelicinaBloka != 0; ++j)
            m = std::max(m, tacke[j].kota);
        for (; j + VelicinaBloka <= i2 + 1; j += VelicinaBloka)
            m = std::max(m, blokovi[j / VelicinaBloka]);
        for (; j <= i2; ++j)
            m = std::max(m, tacke[j].kota);
        return m;
    }
};

// The least vertical distance between the cable and the terrain over the span. Over each segment
// of the terrain the distance is convex, so its least value is at the segment's ends or where the
// cable's slope equals the segment's. The cable lies above its tangents at UzorakaRazmaka + 1
// samples: between two samples above the higher of the two tangents. That bound, against the
// highest terrain between the samples, leaves out the intervals that cannot hold the least
// value; within the others it leaves out the segments that cannot.
Razmak RazmakKrive(const Kriva& k, const Teren& t)
{
    const std::vector<TackaTerena>& teren = t.tacke;
    const ElasticnaLancanica& l = k.l;
    std::vector<TackaKrive> uzorci(UzorakaRazmaka + 1);
    std::vector<Broj> lukovi(UzorakaRazmaka + 1);
    for (int i = 0; i <= UzorakaRazmaka; ++i) {
        lukovi[static_cast<std::size_t>(i)] = i == UzorakaRazmaka ? l.L0 : l.L0 * i / UzorakaRazmaka;
        uzorci[static_cast<std::size_t>(i)] = NaLuku(k, lukovi[static_cast<std::size_t>(i)]);
    }
    uzorci.front().X = k.xA;
    uzorci.front().Z = k.zA;
    uzorci.back().X = k.xB;
    uzorci.back().Z = k.zB;
    const Broj zScale = std::fabs(k.zA) + std::fabs(k.zB) + l.a;
    const Broj rezerva = 1e-12L * zScale;

    // Per interval of the samples: the lower bound of the clearance in it.
    struct Interval {
        std::size_t v;
        Broj presek, donja;
    };
    std::vector<Interval> intervali;
    for (std::size_t v = 0; v + 1 < uzorci.size(); ++v) {
        const TackaKrive& p = uzorci[v];
        const TackaKrive& q = uzorci[v + 1];
        if (!(q.X > p.X))
            continue;
        Broj presek = std::numeric_limits<Broj>::quiet_NaN();
        Broj kabl = std::min(p.Z, q.Z);
        if (q.nagib > p.nagib) {
            presek = (q.Z - q.nagib * q.X - p.Z + p.nagib * p.X) / (p.nagib - q.nagib);
            if (presek > p.X && presek < q.X)
                kabl = p.Z + p.nagib * (presek - p.X);
        }
        intervali.push_back({v, presek, kabl - t.Najvisa(p.X, q.X) - rezerva});
    }
    std::sort(intervali.begin(), intervali.end(),
              [](const Interval& a, const Interval& b) { return a.donja < b.donja; });

    Razmak najmanji;
    const auto uporedi = [&](Broj X, Broj Z, std::size_t i) {
        const Broj d = Z - KotaTerena(teren, i, X);
        if (d < najmanji.d || (d == najmanji.d && X < najmanji.x))
            najmanji = {d, X};
    };
    for (const Interval& iv : intervali) {
        if (iv.donja > najmanji.d)
            break;
        const TackaKrive& p = uzorci[iv.v];
        const TackaKrive& q = uzorci[iv.v + 1];
        const auto ocena = [&](Broj X, Broj Z) {
            return std::max(p.Z + p.nagib * (X - p.X), q.Z + q.nagib * (X - q.X)) - Z;
        };
        for (std::size_t i = SegmentTerena(teren, p.X); i + 1 < teren.size(); ++i) {
            const Broj X1 = std::max(teren[i].stacionaza, p.X);
            const Broj X2 = std::min(teren[i + 1].stacionaza, q.X);
            if (X1 > q.X)
                break;
            if (X2 < X1)
                continue;
            // The bound over the piece: at its ends, and at the tangents' crossing inside it.
            Broj donja = std::min(ocena(X1, KotaTerena(teren, i, X1)),
                                  ocena(X2, KotaTerena(teren, i, X2)));
            if (iv.presek > X1 && iv.presek < X2)
                donja = std::min(donja, ocena(iv.presek, KotaTerena(teren, i, iv.presek)));
            if (donja - rezerva > najmanji.d)
                continue;
            const Broj s0 = lukovi[iv.v] + (X1 - p.X) / (q.X - p.X) * (lukovi[iv.v + 1] - lukovi[iv.v]);
            uporedi(X1, X1 <= k.xA ? k.zA : VisinaKrive(k, X1, s0), i);
            if (X2 >= k.xB)
                uporedi(X2, k.zB, i);
            // The arc where the slope is the segment's m: V = H (m cx - az) / bz.
            const TackaTerena& a = teren[i];
            const TackaTerena& b = teren[i + 1];
            const Broj m = (b.kota - a.kota) / (b.stacionaza - a.stacionaza);
            const Broj s = (l.H * (m * k.cx - k.az) / k.bz - l.V0) / l.q;
            if (s > 0 && s < l.L0) {
                const TackaKrive tk = NaLuku(k, s);
                if (tk.X > X1 && tk.X < X2)
                    uporedi(tk.X, tk.Z, i);
            }
        }
    }
    return najmanji;
}

// ---- The states of one section ----

struct Stanje_ {
    Broj t;
    bool led, vetar, montazno;
};

struct Polje {
    const UlazTrase& u;
    const Opterecenja& o;
    char sep;
    Broj ES, alfa;
    std::vector<std::size_t> stubovi;
    std::vector<Tacka> P;          // suspension points
    std::vector<Broj> lambda, G;   // strings (0 at the tension ends)
    std::vector<Broj> L20;         // unstretched lengths at 20 degC
    std::vector<Broj> raspon;      // the chainage spans
    std::size_t n = 0;             // spans
    std::string ime;
};

Tacka Stezaljka(const Polje& p, std::size_t j, Broj theta)
{
    if (p.lambda[j] == 0)
        return p.P[j];
    return {p.P[j].x + p.lambda[j] * Sin(theta), p.P[j].z - p.lambda[j] * Cos(theta)};
}

[[noreturn]] void BezResenja(const Polje& p, const Stanje_& s, const std::string& sta)
{
    Greska(KodGreskeStanja::StanjeBezResenja,
           "Stanje bez resenja (" + p.ime + ", " + UpisiBroj(s.t, p.sep) + " [C]" +
               (s.led ? " sa ledom" : "") + "): " + sta);
}

struct ResenoStanje {
    std::vector<Broj> theta;               // per support of the section (0 at the ends)
    std::vector<ElasticnaLancanica> l;     // per span, in its own plane
    std::vector<Kriva> krive;
};

// Newton on every span's end conditions and every string's moment together (Trasa.hpp).
ResenoStanje ResiBezVetra(const Polje& p, const Stanje_& st, Broj g,
                          const std::vector<ElasticnaLancanica>& pocetak)
{
    const std::size_t n = p.n;
    const Broj f = Faktor(p.alfa, st.t, p.sep);
    std::vector<Broj> L0(n), W(n), th(n + 1, 0), H(n), V(n), q(n);
    std::vector<Tacka> C(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        C[j] = Stezaljka(p, j, 0);
    ResenoStanje r;
    r.l.resize(n);
    try {
        for (std::size_t i = 0; i < n; ++i) {
            L0[i] = p.L20[i] * f;
            W[i] = g * p.L20[i];
            r.l[i] = ResiElasticnuZaDuzinu(C[i + 1].x - C[i].x, C[i + 1].z - C[i].z, L0[i], W[i],
                                           p.ES, &pocetak[i]);
            H[i] = r.l[i].H;
            V[i] = r.l[i].V0;
            q[i] = r.l[i].q;
        }
    } catch (const EGreskaStanja& e) {
        BezResenja(p, st, e.what());
    }

    struct Ocena {
        std::vector<Broj> rx, ry, m;
        std::vector<KrajElasticne> k;
        Broj norma = 0;
        bool dobra = false;
    };
    const auto oceni = [&](const std::vector<Broj>& Hn, const std::vector<Broj>& Vn,
                           const std::vector<Broj>& tn) {
        Ocena o;
        o.rx.resize(n);
        o.ry.resize(n);
        o.m.assign(n + 1, 0);
        o.k.resize(n);
        std::vector<Tacka> c(n + 1);
        for (std::size_t j = 0; j <= n; ++j) {
            if (!(std::fabs(tn[j]) < NajveciUgao))
                return o;
            c[j] = Stezaljka(p, j, tn[j]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!(Hn[i] > 0) || !(c[i + 1].x > c[i].x))
                return o;
            o.k[i] = TackaElasticne(Hn[i], Vn[i], q[i], p.ES, L0[i]);
            o.rx[i] = o.k[i].x - (c[i + 1].x - c[i].x);
            o.ry[i] = o.k[i].y - (c[i + 1].z - c[i].z);
            o.norma += (o.rx[i] * o.rx[i] + o.ry[i] * o.ry[i]) / (p.raspon[i] * p.raspon[i]);
        }
        for (std::size_t j = 1; j < n; ++j) {
            const Broj Fx = Hn[j] - Hn[j - 1];
            const Broj Fy = Vn[j] - o.k[j - 1].V1;
            o.m[j] = Sin(tn[j]) * (Fy - p.G[j] / 2) + Cos(tn[j]) * Fx;
            const Broj skala = (W[j - 1] + W[j]) / 2 + p.G[j] / 2;
            o.norma += (o.m[j] / skala) * (o.m[j] / skala);
        }
        o.dobra = std::isfinite(o.norma);
        return o;
    };

    Ocena o = oceni(H, V, th);
    if (!o.dobra)
        BezResenja(p, st, "pocetak iteracije je van opsega brojeva");
    bool kraj = false;
    std::vector<Broj> dH(n), dV(n), dth(n + 1, 0);
    std::vector<Broj> e1(n), e2(n), g1(n), g2(n), k1(n), k2(n);
    std::vector<Broj> A(n + 1), B(n + 1), Cc(n + 1), R(n + 1);
    for (int korak = 0;; ++korak) {
        if (korak == NajviseKoraka)
            BezResenja(p, st, "iteracija zateznog polja ne konvergira");
        // Each span's Jacobian: e = -J^-1 r, g = J^-1 dr/dtheta_i, k = J^-1 dr/dtheta_{i+1}.
        for (std::size_t i = 0; i < n; ++i) {
            const KrajElasticne& kk = o.k[i];
            const Broj dNagib = kk.V1 / kk.T1 - V[i] / kk.T0;
            const Broj j12 = (H[i] / kk.T1 - H[i] / kk.T0) / q[i];
            const Broj j11 = L0[i] / p.ES + (kk.dArSh - dNagib) / q[i];
            const Broj j22 = L0[i] / p.ES + dNagib / q[i];
            const Broj det = j11 * j22 - j12 * j12;
            if (!(det != 0) || !std::isfinite(det))
                BezResenja(p, st, "jednacine raspona su singularne");
            const auto resi = [&](Broj b1, Broj b2, Broj& x1, Broj& x2) {
                x1 = (b1 * j22 - b2 * j12) / det;
                x2 = (b2 * j11 - b1 * j12) / det;
            };
            resi(-o.rx[i], -o.ry[i], e1[i], e2[i]);
            const Broj lL = p.lambda[i], lR = p.lambda[i + 1];
            resi(lL * Cos(th[i]), lL * Sin(th[i]), g1[i], g2[i]);
            resi(-lR * Cos(th[i + 1]), -lR * Sin(th[i + 1]), k1[i], k2[i]);
        }
        // The strings' tridiagonal system, solved by elimination from the left.
        for (std::size_t j = 1; j < n; ++j) {
            const Broj c = Cos(th[j]), s = Sin(th[j]);
            const Broj Fx = H[j] - H[j - 1];
            const Broj Fy = V[j] - o.k[j - 1].V1;
            const Broj D = c * (Fy - p.G[j] / 2) - s * Fx;
            A[j] = c * g1[j - 1] + s * g2[j - 1];
            B[j] = D - (c * g1[j] + s * g2[j]) + (c * k1[j - 1] + s * k2[j - 1]);
            Cc[j] = -(c * k1[j] + s * k2[j]);
            R[j] = -o.m[j] - (c * e1[j] + s * e2[j]) + (c * e1[j - 1] + s * e2[j - 1]);
        }
        for (std::size_t j = 2; j < n; ++j) {
            if (!(B[j - 1] != 0))
                BezResenja(p, st, "jednacine lanaca su singularne");
            const Broj m = A[j] / B[j - 1];
            B[j] -= m * Cc[j - 1];
            R[j] -= m * R[j - 1];
        }
        for (std::size_t j = n - 1; j >= 1; --j) {
            if (!(B[j] != 0) || !std::isfinite(B[j]))
                BezResenja(p, st, "jednacine lanaca su singularne");
            dth[j] = (R[j] - (j + 1 < n ? Cc[j] * dth[j + 1] : 0)) / B[j];
        }
        Broj relativno = 0;
        for (std::size_t j = 1; j < n; ++j)
            relativno = std::fmax(relativno, std::fabs(dth[j]));
        for (std::size_t i = 0; i < n; ++i) {
            dH[i] = e1[i] - g1[i] * dth[i] - k1[i] * dth[i + 1];
            dV[i] = e2[i] - g2[i] * dth[i] - k2[i] * dth[i + 1];
            relativno = std::fmax(relativno, std::fmax(std::fabs(dH[i]) / H[i],
                                                       std::fabs(dV[i]) / (std::fabs(V[i]) + W[i])));
        }
        if (!std::isfinite(relativno))
            BezResenja(p, st, "iteracija zateznog polja je van opsega brojeva");
        if (kraj || relativno == 0) {
            for (std::size_t i = 0; i < n; ++i) {
                H[i] += dH[i];
                V[i] += dV[i];
            }
            for (std::size_t j = 1; j < n; ++j)
                th[j] += dth[j];
            break;
        }
        Broj t = 1;
        bool prihvacen = false;
        for (int pola = 0; pola <= NajvisePolovljenja; ++pola, t /= 2) {
            std::vector<Broj> Hn(H), Vn(V), tn(th);
            for (std::size_t i = 0; i < n; ++i) {
                Hn[i] += t * dH[i];
                Vn[i] += t * dV[i];
            }
            for (std::size_t j = 1; j < n; ++j)
                tn[j] += t * dth[j];
            Ocena nova = oceni(Hn, Vn, tn);
            if (!nova.dobra)
                continue;
            if (relativno * t < PragBezProvere || nova.norma < o.norma) {
                H = std::move(Hn);
                V = std::move(Vn);
                th = std::move(tn);
                o = std::move(nova);
                prihvacen = true;
                break;
            }
        }
        if (!prihvacen)
            BezResenja(p, st, "iteracija zateznog polja ne napreduje");
        if (t == 1 && relativno < PragKvadratneFaze)
            kraj = true;
    }
    for (std::size_t j = 0; j <= n; ++j)
        C[j] = Stezaljka(p, j, th[j]);
    r.theta = th;
    r.krive.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!(H[i] > 0) || !std::isfinite(H[i]) || !std::isfinite(V[i]) || !(C[i + 1].x > C[i].x))
            BezResenja(p, st, "rezultat je van opsega brojeva");
        r.l[i] = {C[i + 1].x - C[i].x, C[i + 1].z - C[i].z, q[i], p.ES, L0[i], H[i], V[i]};
        Kriva& k = r.krive[i];
        k.l = r.l[i];
        k.xA = C[i].x;
        k.zA = C[i].z;
        k.xB = C[i + 1].x;
        k.zB = C[i + 1].z;
    }
    return r;
}

// The wind state: the strings of the state without wind, each span in its swung plane.
ResenoStanje ResiSaVetrom(const Polje& p, const Stanje_& st, const ResenoStanje& bezVetra)
{
    const Opterecenja& o = p.o;
    const Broj f = Faktor(p.alfa, st.t, p.sep);
    const Broj g = o.w + o.wLed, q = o.qLed, wv = o.wVetar;
    ResenoStanje r;
    r.theta = bezVetra.theta;
    r.l.resize(p.n);
    r.krive.resize(p.n);
    for (std::size_t i = 0; i < p.n; ++i) {
        const Kriva& b = bezVetra.krive[i];
        const Broj a = b.l.a, h = b.l.h;
        const Raspon ravan = RavanStanja({a, h}, o, true);
        try {
            r.l[i] = ResiElasticnuZaDuzinu(ravan.a, ravan.h, p.L20[i] * f, q * p.L20[i], p.ES,
                                           &b.l);
        } catch (const EGreskaStanja& e) {
            BezResenja(p, st, e.what());
        }
        Kriva& k = r.krive[i];
        k.l = r.l[i];
        k.xA = b.xA;
        k.zA = b.zA;
        k.xB = b.xB;
        k.zB = b.zB;
        k.cx = a / ravan.a;
        k.az = h * wv * wv / (q * q * ravan.a);
        k.bz = g / q;
        k.cyXi = h * g * wv / (q * q * ravan.a);
        k.cyEta = -wv / q;
    }
    return r;
}

// The force of a span's cable on its clamp in chainage, across and up: at A the tension toward B
// (H, V0) in its plane, at B the tension toward A (-H, -V1).
struct Sila {
    Broj X = 0, Y = 0, Z = 0;
};

Sila SilaNaStezaljku(const Kriva& k, bool uA)
{
    const ElasticnaLancanica& l = k.l;
    const Broj Fxi = uA ? l.H : -l.H;
    const Broj Feta = uA ? l.V0 : -(l.V0 + l.q * l.L0);
    return {Fxi * k.cx, Fxi * k.cyXi + Feta * k.cyEta, Fxi * k.az + Feta * k.bz};
}

} // namespace

std::string ImeStanjaTrase(const StanjeTrase& s, char sep)
{
    if (s.montazno)
        return "montazno (" + UpisiBroj(s.t, sep) + " C)";
    std::string ime = UpisiBroj(s.t, sep) + " C";
    if (s.led)
        ime += " + led";
    if (s.vetar)
        ime += " + vetar";
    return ime;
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
    return KotaTerena(teren, SegmentTerena(teren, x), x);
}

RazmakMontaze NajmanjiRazmakMontaze(const RezultatTrase& r)
{
    RazmakMontaze n;
    for (const PoljeTrase& p : r.polja)
        for (const StanjeTrase& s : p.stanja)
            if (s.montazno)
                for (const RasponTrase& rt : s.rasponi)
                    if (n.raspon == nullptr || rt.razmak < n.raspon->razmak)
                        n = {&s, &rt};
    return n;
}

RezultatTrase RacunajTrasu(const UlazTrase& u, char sep)
{
    ProveriUlazTrase(u, sep);
    const ZastitaAritmetike zastita;
    RezultatTrase rez;
    rez.ulaz = u;
    const Provodnik& pr = u.provodnik;
    const Opterecenja o = RacunajOpterecenja(pr, u.k, u.p);
    rez.opterecenja = o;
    const Broj ES = pr.E * pr.S;
    const Teren teren(u.teren);

    std::vector<Stanje_> stanja{{u.tMontaze, false, false, true},
                                {TemperaturaMin, false, false, false},
                                {TemperaturaLeda, true, o.wVetar > 0, false},
                                {u.tMax, false, false, false}};
    if (u.opseg) {
        const UlazStanja us = UlazOpsega(*u.opseg);
        const std::size_t n = BrojTemperaturaOpsega(us);
        for (std::size_t i = 0; i < n; ++i) {
            // A temperature of the range that is already a state of its own is not repeated.
            const Broj t = us.tOd + static_cast<Broj>(i) * us.tKorak;
            if (t != TemperaturaMin && t != u.tMax)
                stanja.push_back({t, false, false, false});
        }
    }
    const std::size_t brojStanja = stanja.size();

    // Per route support and state: the forces of the cables on it, its spans' horizontal pull.
    const std::size_t ns = u.stubovi.size();
    std::vector<std::vector<Sila>> sile(brojStanja, std::vector<Sila>(ns));
    std::vector<std::vector<Broj>> vuce(brojStanja, std::vector<Broj>(ns, 0));
    std::vector<std::vector<ResenoStanje>> resenja; // per section, per state

    try {
        for (const std::vector<std::size_t>& stubovi : Polja(u)) {
            Polje p{u, o, sep, ES, pr.alfa, stubovi, {}, {}, {}, {}, {}, stubovi.size() - 1,
                    ImePolja(u, stubovi)};
            for (std::size_t j : stubovi) {
                const Stub& s = u.stubovi[j];
                p.P.push_back({s.stacionaza, VisinaVesanja(s)});
                p.lambda.push_back(DuzinaLanca(s));
                p.G.push_back(s.tip == TipStuba::Nosni ? s.lanac.tezina : 0);
            }
            p.lambda.front() = p.lambda.back() = 0;
            p.G.front() = p.G.back() = 0;
            for (std::size_t i = 0; i < p.n; ++i)
                p.raspon.push_back(p.P[i + 1].x - p.P[i].x);

            PoljeTrase polje;
            polje.stubovi = stubovi;
            // The section's change of state on its ideal span, as stanje computes it.
            const UlazStanja us = UlazStanjaPolja(u, stubovi);
            RezultatStanja rs;
            try {
                rs = RacunajStanja(us, sep);
            } catch (const EGreskaStanja& e) {
                throw EGreskaStanja(e.Kod(), std::string(e.what()) + " (" + p.ime + ")");
            }
            polje.merodavno = rs.tacna->merodavno;
            polje.tReferentno = rs.tacna->tReferentno;
            polje.idealniRaspon = rs.idealniRaspon;
            const Broj Hm = u.montaznaSila ? *u.montaznaSila : rs.tacna->montazna.front().H;
            polje.montaznaSila = Hm;

            // The stringing state: plumb strings, H_m in every span; it fixes each L0 at 20 degC.
            const Broj fm = Faktor(pr.alfa, u.tMontaze, sep);
            std::vector<ElasticnaLancanica> montazne(p.n);
            std::vector<Raspon> tetive(p.n);
            for (std::size_t i = 0; i < p.n; ++i) {
                const Tacka A = Stezaljka(p, i, 0), B = Stezaljka(p, i + 1, 0);
                tetive[i] = {B.x - A.x, B.z - A.z};
                try {
                    montazne[i] = ResiElasticnuZaH(tetive[i].a, tetive[i].h, Hm, o.w / fm, ES);
                } catch (const EGreskaStanja& e) {
                    BezResenja(p, stanja[0], e.what());
                }
                p.L20.push_back(montazne[i].L0 / fm);
            }
            polje.L0 = p.L20;

            // The ideal span strung at H_m, for the ideal-span method's H of every state.
            const Raspon idealni{rs.idealniRaspon, rs.visinaIdealnog};
            const ElasticnaLancanica idealnaM =
                ResiElasticnuZaH(idealni.a, idealni.h, Hm, o.w / fm, ES);
            const Broj idealniL20 = idealnaM.L0 / fm;

            std::vector<ResenoStanje> resenaPolja;
            for (std::size_t k = 0; k < brojStanja; ++k) {
                const Stanje_& st = stanja[k];
                const Broj g = st.led ? o.w + o.wLed : o.w;
                const Broj f = Faktor(pr.alfa, st.t, sep);
                ResenoStanje r;
                if (st.montazno) {
                    r.theta.assign(p.n + 1, 0);
                    r.l = montazne;
                    r.krive.resize(p.n);
                    for (std::size_t i = 0; i < p.n; ++i) {
                        const Tacka A = Stezaljka(p, i, 0);
                        r.krive[i].l = montazne[i];
                        r.krive[i].xA = A.x;
                        r.krive[i].zA = A.z;
                        r.krive[i].xB = A.x + tetive[i].a;
                        r.krive[i].zB = A.z + tetive[i].h;
                    }
                } else {
                    r = ResiBezVetra(p, st, g, montazne);
                    if (st.vetar)
                        r = ResiSaVetrom(p, st, r);
                }
                StanjeTrase s;
                s.t = st.t;
                s.led = st.led;
                s.vetar = st.vetar;
                s.montazno = st.montazno;
                s.q = st.led ? o.qLed : o.w;
                // The ideal span's H in this state, and its sag on each span.
                if (st.montazno) {
                    s.idealniH = Hm;
                } else {
                    const Raspon ravan = RavanStanja(idealni, o, st.led);
                    try {
                        s.idealniH = ResiElasticnuZaDuzinu(ravan.a, ravan.h, idealniL20 * f,
                                                           s.q * idealniL20, ES, &idealnaM)
                                         .H;
                    } catch (const EGreskaStanja& e) {
                        BezResenja(p, st, e.what());
                    }
                }
                for (std::size_t i = 0; i < p.n; ++i) {
                    const Kriva& kr = r.krive[i];
                    RasponTrase rt;
                    rt.H = kr.l.H;
                    rt.Tv = kr.l.V0;
                    rt.xA = kr.xA;
                    rt.zA = kr.zA;
                    rt.xB = kr.xB;
                    rt.zB = kr.zB;
                    rt.L0 = kr.l.L0;
                    const CelijaMontazne c = StrelaElasticne(kr.l);
                    rt.strela = c.strela;
                    rt.xStrele = kr.xA + kr.cx * c.xStrele;
                    // Strung, or alone in its section, the span is the ideal span itself.
                    if (st.montazno || p.n == 1) {
                        rt.idealnaStrela = rt.strela;
                    } else {
                        const Raspon ravan = RavanStanja(tetive[i], o, st.led);
                        try {
                            const ElasticnaLancanica il = ResiElasticnuZaH(
                                ravan.a, ravan.h, s.idealniH, s.q / f, ES, &kr.l);
                            rt.idealnaStrela = StrelaElasticne(il).strela;
                        } catch (const EGreskaStanja& e) {
                            BezResenja(p, st, e.what());
                        }
                    }
                    const Razmak rz = RazmakKrive(kr, teren);
                    rt.razmak = rz.d;
                    rt.xRazmaka = rz.x;
                    rt.lancanica = kr.l;
                    s.rasponi.push_back(rt);
                    // The forces on the two supports.
                    const Sila sa = SilaNaStezaljku(kr, true), sb = SilaNaStezaljku(kr, false);
                    const std::size_t ja = stubovi[i], jb = stubovi[i + 1];
                    sile[k][ja].X += sa.X;
                    sile[k][ja].Y += sa.Y;
                    sile[k][ja].Z += sa.Z;
                    sile[k][jb].X += sb.X;
                    sile[k][jb].Y += sb.Y;
                    sile[k][jb].Z += sb.Z;
                    vuce[k][ja] += std::fabs(sa.X);
                    vuce[k][jb] += std::fabs(sb.X);
                }
                for (std::size_t j = 1; j < p.n; ++j) {
                    LanacTrase lt;
                    lt.stub = stubovi[j];
                    lt.ugao = r.theta[j] / Stepen;
                    lt.pomak = p.lambda[j] * Sin(r.theta[j]);
                    lt.podizanje = p.lambda[j] * (1 - Cos(r.theta[j]));
                    s.lanci.push_back(lt);
                }
                polje.stanja.push_back(std::move(s));
                resenaPolja.push_back(std::move(r));
            }
            rez.polja.push_back(std::move(polje));
            resenja.push_back(std::move(resenaPolja));
        }
    } catch (const EAritmetickaGreska&) {
        Greska(KodGreskeStanja::StanjeBezResenja, "Stanje bez resenja: proracun je van opsega brojeva");
    }

    // The support loads and the strings' swing across the line.
    for (std::size_t pi = 0; pi < rez.polja.size(); ++pi) {
        PoljeTrase& polje = rez.polja[pi];
        for (std::size_t k = 0; k < brojStanja; ++k) {
            StanjeTrase& s = polje.stanja[k];
            const Broj g = s.led ? o.w + o.wLed : o.w;
            const Broj wv = s.vetar ? o.wVetar : 0;
            for (std::size_t j : polje.stubovi) {
                const Stub& st = u.stubovi[j];
                const Broj aL = j > 0 ? st.stacionaza - u.stubovi[j - 1].stacionaza : 0;
                const Broj aR = j + 1 < ns ? u.stubovi[j + 1].stacionaza - st.stacionaza : 0;
                OpterecenjeStuba op;
                op.stub = j;
                const Broj Vraspona = -sile[k][j].Z;
                const Broj G = st.tip == TipStuba::Nosni ? st.lanac.tezina : 0;
                op.V = Vraspona + G;
                op.L = sile[k][j].X;
                op.vetrovniRaspon = (aL + aR) / 2;
                op.T = wv * op.vetrovniRaspon;
                if (st.ugao)
                    op.T += vuce[k][j] * Sin(*st.ugao * Stepen / 2);
                op.tezinskiRaspon = Vraspona / g;
                s.stubovi.push_back(op);
                if (st.tip == TipStuba::Nosni)
                    for (LanacTrase& lt : s.lanci)
                        if (lt.stub == j) {
                            const Broj phi = Arctg(op.T / (Vraspona + G / 2));
                            lt.ugaoPoprecni = phi / Stepen;
                            lt.pomakPoprecni = st.lanac.duzina * Sin(phi);
                        }
            }
        }
    }

    // The least clearance, the objects, the verdict.
    bool zadovoljava = true;
    bool prvi = true;
    for (std::size_t pi = 0; pi < rez.polja.size(); ++pi)
        for (std::size_t k = 0; k < brojStanja; ++k) {
            const StanjeTrase& s = rez.polja[pi].stanja[k];
            for (std::size_t i = 0; i < s.rasponi.size(); ++i) {
                const RasponTrase& rt = s.rasponi[i];
                if (rt.razmak < u.sigurnosnaVisina)
                    zadovoljava = false;
                if (prvi || rt.razmak < rez.najmanji.razmak) {
                    rez.najmanji = {rt.xRazmaka, rt.razmak, s.t, s.led, pi, i, k};
                    prvi = false;
                }
            }
        }
    for (const ObjekatTrase& ob : u.objekti) {
        RezultatObjekta ro;
        ro.opis = ob.opis;
        ro.stacionaza = ob.stacionaza;
        ro.potrebno = ob.sigurnosnaVisina;
        for (std::size_t k = 0; k < brojStanja; ++k) {
            Broj visina = std::numeric_limits<Broj>::quiet_NaN();
            for (std::size_t pi = 0; pi < rez.polja.size() && std::isnan(visina); ++pi)
                for (const Kriva& kr : resenja[pi][k].krive)
                    if (ob.stacionaza >= kr.xA && ob.stacionaza <= kr.xB) {
                        const Broj t = (ob.stacionaza - kr.xA) / (kr.xB - kr.xA);
                        visina = VisinaKrive(kr, ob.stacionaza, t * kr.l.L0) - ob.kota;
                        break;
                    }
            ro.razmaci.push_back(visina);
            if (k == 0 || visina < ro.razmak) {
                ro.razmak = visina;
                ro.stanje = k;
            }
        }
        ro.zadovoljava = ro.razmak >= ro.potrebno;
        zadovoljava = zadovoljava && ro.zadovoljava;
        rez.objekti.push_back(std::move(ro));
    }
    rez.zadovoljava = zadovoljava;
    return rez;
}

} // namespace lancanica
