// SPDX-License-Identifier: GPL-3.0-or-later
// A line over the terrain: the checks of a route, each tension section's states with its strings in
// balance, the clearances, the objects and the support loads (the model is in Trasa.hpp).
#include "Trasa.hpp"

#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>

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

[[noreturn]] void Greska(KodGreskeStanja kod, const std::string& poruka)
{
    throw EGreskaStanja(kod, poruka);
}

void Konacno(Broj v, const std::string& gde, const char* polje, char sep)
{
    if (!std::isfinite(v))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               gde + ": " + polje + " mora biti konacan broj (zadato: " + UpisiBrojTacno(v, sep) +
                   ")");
}

// A finite field within its plausible range [od, doV], its unit named in the message.
void UOpsegu(Broj v, Broj od, Broj doV, const std::string& gde, const char* polje,
             const char* jedinica, char sep)
{
    Konacno(v, gde, polje, sep);
    if (!(v >= od) || !(v <= doV))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               gde + ": " + polje + " mora biti od " + UpisiBroj(od, sep) + " do " +
                   UpisiBroj(doV, sep) + " [" + jedinica + "] (zadato: " + UpisiBrojTacno(v, sep) +
                   ")");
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
    // Every number as given, with the digits that tell it from its neighbour.
    const auto N = [sep](Broj v) { return UpisiBrojTacno(v, sep); };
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
    UOpsegu(u.sigurnosnaVisina, 0, NajvecaSigurnosnaVisina, "Trasa", "sigurnosna visina", "m", sep);
    if (!std::isfinite(u.tolerancijaKote) || !(u.tolerancijaKote >= 0))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Tolerancija kote [m] mora biti konacan broj ne manji od nule (zadato: " +
                   N(u.tolerancijaKote) + ")");
    if (u.puzanje)
        UOpsegu(*u.puzanje, 0, NajvecePuzanje, "Provodnik", "puzanje (deformacija)", "1", sep);
    if (!std::isfinite(u.sigurnost) || !(u.sigurnost > 0))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Sigurnost mora biti konacan broj veci od nule (zadato: " + N(u.sigurnost) + ")");

    for (std::size_t j = 0; j < n; ++j) {
        const Stub& s = u.stubovi[j];
        const std::string gde = OznakaStuba(u, j);
        UOpsegu(s.stacionaza, -NajvecaStacionaza, NajvecaStacionaza, gde, "stacionaza", "m", sep);
        UOpsegu(s.kota, NajnizaKota, NajvisaKota, gde, "kota", "m", sep);
        Konacno(s.visina, gde, "visina", sep);
        if (!(s.visina >= 0))
            Greska(KodGreskeStanja::NeispravnaVrednost,
                   gde + ": visina vesanja ne sme biti negativna (zadato: " + N(s.visina) + ")");
        UOpsegu(s.visina, 0, NajvecaVisinaStuba, gde, "visina", "m", sep);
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
            UOpsegu(s.lanac.tezina, 0, NajvecaTezinaLanca, gde, "tezina lanca", "N", sep);
            // The clamp hangs lambda below the suspension point: at or under the ground otherwise.
            if (!(s.visina > s.lanac.duzina))
                Greska(KodGreskeStanja::NeispravnaVrednost,
                       gde + ": visina vesanja (" + N(s.visina) +
                           " [m]) mora biti veca od duzine lanca (" + N(s.lanac.duzina) +
                           " [m]), inace je stezaljka na tlu ili ispod njega");
        }
        if (j > 0 && !(s.stacionaza > u.stubovi[j - 1].stacionaza))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   gde + ": stacionaza (" + N(s.stacionaza) +
                       ") mora biti veca od stacionaze prethodnog stuba (" +
                       N(u.stubovi[j - 1].stacionaza) + ")");
    }
    if (u.stubovi.front().tip != TipStuba::Zatezni)
        Greska(KodGreskeStanja::NeispravnaVrednost,
               OznakaStuba(u, 0) + ": prvi stub trase mora biti zatezni (zatezno polje nema kraj)");
    if (u.stubovi.back().tip != TipStuba::Zatezni)
        Greska(KodGreskeStanja::NeispravnaVrednost,
               OznakaStuba(u, n - 1) + ": poslednji stub trase mora biti zatezni (zatezno polje nema kraj)");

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
        const TackaTerena& t = u.teren[i];
        const bool dobra = std::fabs(t.stacionaza) <= NajvecaStacionaza &&
                           t.kota >= NajnizaKota && t.kota <= NajvisaKota &&
                           (i == 0 || t.stacionaza > u.teren[i - 1].stacionaza);
        if (dobra)
            continue;
        const std::string gde = "Tacka terena " + std::to_string(i + 1);
        UOpsegu(t.stacionaza, -NajvecaStacionaza, NajvecaStacionaza, gde, "stacionaza", "m", sep);
        UOpsegu(t.kota, NajnizaKota, NajvisaKota, gde, "kota", "m", sep);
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
        UOpsegu(o.kota, NajnizaKota, NajvisaKota, gde, "kota", "m", sep);
        Konacno(o.sigurnosnaVisina, gde, "sigurnosna visina", sep);
        if (!(o.sigurnosnaVisina >= 0))
            Greska(KodGreskeStanja::NeispravnaVrednost,
                   gde + ": sigurnosna visina ne sme biti negativna (zadato: " +
                       N(o.sigurnosnaVisina) + ")");
        UOpsegu(o.sigurnosnaVisina, 0, NajvecaSigurnosnaVisina, gde, "sigurnosna visina", "m",
                sep);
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

// ---- One tension section ----

struct Polje {
    const UlazTrase& u;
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

Polje NapraviPolje(const UlazTrase& u, const std::vector<std::size_t>& stubovi, char sep)
{
    Polje p{u, sep, u.provodnik.E * u.provodnik.S, u.provodnik.alfa, stubovi, {}, {}, {}, {}, {},
            stubovi.size() - 1, ImePolja(u, stubovi)};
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
    return p;
}

Tacka Stezaljka(const Polje& p, std::size_t j, Broj theta)
{
    if (p.lambda[j] == 0)
        return p.P[j];
    return {p.P[j].x + p.lambda[j] * Sin(theta), p.P[j].z - p.lambda[j] * Cos(theta)};
}

[[noreturn]] void BezResenja(const Polje& p, const SlucajOpterecenja& s, const std::string& sta)
{
    Greska(KodGreskeStanja::StanjeBezResenja,
           "Stanje bez resenja (" + p.ime + ", stanje " + ImeSlucaja(s, p.sep) + "): " + sta);
}

struct ResenoStanje {
    std::vector<Broj> theta;               // per support of the section (0 at the ends)
    std::vector<ElasticnaLancanica> l;     // per span, in its own plane
    std::vector<KrivaRaspona> krive;
};

// The unknowns of a section without wind: each span's H and Tv at its left clamp, each string's
// angle theta (0 at the tension ends).
struct NepoznatePolja {
    std::vector<Broj> H, V, theta;
};

// The residual of the section's equations at some unknowns: each span's end against its clamp
// (rx, ry), each string's moment about its suspension point (m), with the ends reached (k) and
// the scaled squared norm; `dobra` false where the unknowns leave the domain (a string past
// NajveciUgao, H <= 0, clamps crossed) or a number overflows.
struct OcenaPolja {
    std::vector<Broj> rx, ry, m;
    std::vector<KrajElasticne> k;
    Broj norma = 0;
    bool dobra = false;
};

// The equations of a section in one state without wind (Trasa.hpp): spans of fixed unstretched
// length L0 and weight W hung between clamps that swing with their strings.
struct SistemPolja {
    const Polje& p;
    const SlucajOpterecenja& st;
    std::vector<Broj> L0, W, q;

    OcenaPolja Oceni(const NepoznatePolja& x) const;
    // The Newton step d = -J^-1 r at `x` with its residual `o`: each span's 2 x 2 Jacobian
    // eliminated, the strings' tridiagonal system solved from the left. Throws BezResenja on a
    // singular system.
    NepoznatePolja Korak(const NepoznatePolja& x, const OcenaPolja& o) const;
};

OcenaPolja SistemPolja::Oceni(const NepoznatePolja& x) const
{
    const std::size_t n = p.n;
    OcenaPolja o;
    o.rx.resize(n);
    o.ry.resize(n);
    o.m.assign(n + 1, 0);
    o.k.resize(n);
    std::vector<Tacka> c(n + 1);
    for (std::size_t j = 0; j <= n; ++j) {
        if (!(std::fabs(x.theta[j]) < NajveciUgao))
            return o;
        c[j] = Stezaljka(p, j, x.theta[j]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!(x.H[i] > 0) || !(c[i + 1].x > c[i].x))
            return o;
        o.k[i] = TackaElasticne(x.H[i], x.V[i], q[i], p.ES, L0[i]);
        o.rx[i] = o.k[i].x - (c[i + 1].x - c[i].x);
        o.ry[i] = o.k[i].y - (c[i + 1].z - c[i].z);
        o.norma += (o.rx[i] * o.rx[i] + o.ry[i] * o.ry[i]) / (p.raspon[i] * p.raspon[i]);
    }
    for (std::size_t j = 1; j < n; ++j) {
        const Broj Fx = x.H[j] - x.H[j - 1];
        const Broj Fy = x.V[j] - o.k[j - 1].V1;
        o.m[j] = Sin(x.theta[j]) * (Fy - p.G[j] / 2) + Cos(x.theta[j]) * Fx;
        const Broj skala = (W[j - 1] + W[j]) / 2 + p.G[j] / 2;
        o.norma += (o.m[j] / skala) * (o.m[j] / skala);
    }
    o.dobra = std::isfinite(o.norma);
    return o;
}

NepoznatePolja SistemPolja::Korak(const NepoznatePolja& x, const OcenaPolja& o) const
{
    const std::size_t n = p.n;
    const std::vector<Broj>& th = x.theta;
    std::vector<Broj> e1(n), e2(n), g1(n), g2(n), k1(n), k2(n);
    std::vector<Broj> A(n + 1), B(n + 1), Cc(n + 1), R(n + 1);
    // Each span's Jacobian: e = -J^-1 r, g = J^-1 dr/dtheta_i, k = J^-1 dr/dtheta_{i+1}.
    for (std::size_t i = 0; i < n; ++i) {
        const JakobijanElasticne J = JakobijanKraja(o.k[i], x.H[i], x.V[i], q[i], p.ES, L0[i]);
        const Broj det = J.j11 * J.j22 - J.j12 * J.j12;
        if (!(det != 0) || !std::isfinite(det))
            BezResenja(p, st, "jednacine raspona su singularne");
        const auto resi = [&](Broj b1, Broj b2, Broj& x1, Broj& x2) {
            x1 = (b1 * J.j22 - b2 * J.j12) / det;
            x2 = (b2 * J.j11 - b1 * J.j12) / det;
        };
        resi(-o.rx[i], -o.ry[i], e1[i], e2[i]);
        const Broj lL = p.lambda[i], lR = p.lambda[i + 1];
        resi(lL * Cos(th[i]), lL * Sin(th[i]), g1[i], g2[i]);
        resi(-lR * Cos(th[i + 1]), -lR * Sin(th[i + 1]), k1[i], k2[i]);
    }
    // The strings' tridiagonal system, solved by elimination from the left.
    for (std::size_t j = 1; j < n; ++j) {
        const Broj c = Cos(th[j]), s = Sin(th[j]);
        const Broj Fx = x.H[j] - x.H[j - 1];
        const Broj Fy = x.V[j] - o.k[j - 1].V1;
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
    NepoznatePolja d{std::vector<Broj>(n), std::vector<Broj>(n), std::vector<Broj>(n + 1, 0)};
    for (std::size_t j = n - 1; j >= 1; --j) {
        if (!(B[j] != 0) || !std::isfinite(B[j]))
            BezResenja(p, st, "jednacine lanaca su singularne");
        d.theta[j] = (R[j] - (j + 1 < n ? Cc[j] * d.theta[j + 1] : 0)) / B[j];
    }
    for (std::size_t i = 0; i < n; ++i) {
        d.H[i] = e1[i] - g1[i] * d.theta[i] - k1[i] * d.theta[i + 1];
        d.V[i] = e2[i] - g2[i] * d.theta[i] - k2[i] * d.theta[i + 1];
    }
    return d;
}

// x + t d.
NepoznatePolja Pomereno(const NepoznatePolja& x, const NepoznatePolja& d, Broj t)
{
    NepoznatePolja y = x;
    for (std::size_t i = 0; i < y.H.size(); ++i) {
        y.H[i] += t * d.H[i];
        y.V[i] += t * d.V[i];
    }
    for (std::size_t j = 1; j + 1 < y.theta.size(); ++j)
        y.theta[j] += t * d.theta[j];
    return y;
}

// Newton on every span's end conditions and every string's moment together (Trasa.hpp), from
// the plumb strings with each span solved alone at its clamps; a step is halved until the scaled
// residual falls, and once a full step is small enough one more is taken and the iteration ends.
ResenoStanje ResiBezVetra(const Polje& p, const SlucajOpterecenja& st,
                          const std::vector<ElasticnaLancanica>& pocetak)
{
    const std::size_t n = p.n;
    const Broj f = FaktorSlucaja(p.alfa, st, p.sep);
    SistemPolja sistem{p, st, std::vector<Broj>(n), std::vector<Broj>(n), std::vector<Broj>(n)};
    NepoznatePolja x{std::vector<Broj>(n), std::vector<Broj>(n), std::vector<Broj>(n + 1, 0)};
    ResenoStanje r;
    r.l.resize(n);
    try {
        for (std::size_t i = 0; i < n; ++i) {
            const Tacka A = Stezaljka(p, i, 0), B = Stezaljka(p, i + 1, 0);
            sistem.L0[i] = p.L20[i] * f;
            sistem.W[i] = st.Uspravno() * p.L20[i];
            r.l[i] = ResiElasticnuZaDuzinu(B.x - A.x, B.z - A.z, sistem.L0[i], sistem.W[i], p.ES,
                                           &pocetak[i]);
            x.H[i] = r.l[i].H;
            x.V[i] = r.l[i].V0;
            sistem.q[i] = r.l[i].q;
        }
    } catch (const EGreskaStanja& e) {
        BezResenja(p, st, e.what());
    }

    OcenaPolja o = sistem.Oceni(x);
    if (!o.dobra)
        BezResenja(p, st, "pocetak iteracije je van opsega brojeva");
    bool kraj = false;
    for (int korak = 0;; ++korak) {
        if (korak == NajviseKoraka)
            BezResenja(p, st, "iteracija zateznog polja ne konvergira");
        const NepoznatePolja d = sistem.Korak(x, o);
        Broj relativno = 0;
        for (std::size_t j = 1; j < n; ++j)
            relativno = std::fmax(relativno, std::fabs(d.theta[j]));
        for (std::size_t i = 0; i < n; ++i)
            relativno = std::fmax(relativno,
                                  std::fmax(std::fabs(d.H[i]) / x.H[i],
                                            std::fabs(d.V[i]) / (std::fabs(x.V[i]) + sistem.W[i])));
        if (!std::isfinite(relativno))
            BezResenja(p, st, "iteracija zateznog polja je van opsega brojeva");
        if (kraj || relativno == 0) {
            x = Pomereno(x, d, 1);
            break;
        }
        Broj t = 1;
        bool prihvacen = false;
        for (int pola = 0; pola <= NajvisePolovljenja; ++pola, t /= 2) {
            NepoznatePolja y = Pomereno(x, d, t);
            OcenaPolja nova = sistem.Oceni(y);
            if (!nova.dobra)
                continue;
            if (relativno * t < PragBezProvere || nova.norma < o.norma) {
                x = std::move(y);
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
    r.theta = x.theta;
    r.krive.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Tacka A = Stezaljka(p, i, x.theta[i]), B = Stezaljka(p, i + 1, x.theta[i + 1]);
        if (!(x.H[i] > 0) || !std::isfinite(x.H[i]) || !std::isfinite(x.V[i]) || !(B.x > A.x))
            BezResenja(p, st, "rezultat je van opsega brojeva");
        r.l[i] = {B.x - A.x, B.z - A.z, sistem.q[i], p.ES, sistem.L0[i], x.H[i], x.V[i]};
        KrivaRaspona& k = r.krive[i];
        k.l = r.l[i];
        k.xA = A.x;
        k.zA = A.z;
        k.xB = B.x;
        k.zB = B.z;
    }
    return r;
}

// The wind state: the strings of the same state without wind, each span in its swung plane.
ResenoStanje ResiSaVetrom(const Polje& p, const SlucajOpterecenja& st,
                          const ResenoStanje& bezVetra)
{
    const Broj f = FaktorSlucaja(p.alfa, st, p.sep);
    const Broj g = st.Uspravno(), q = st.q, wv = st.wVetar;
    ResenoStanje r;
    r.theta = bezVetra.theta;
    r.l.resize(p.n);
    r.krive.resize(p.n);
    for (std::size_t i = 0; i < p.n; ++i) {
        const KrivaRaspona& b = bezVetra.krive[i];
        const Broj a = b.l.a, h = b.l.h;
        const Raspon ravan = RavanSlucaja({a, h}, st);
        try {
            r.l[i] = ResiElasticnuZaDuzinu(ravan.a, ravan.h, p.L20[i] * f, q * p.L20[i], p.ES,
                                           &b.l);
        } catch (const EGreskaStanja& e) {
            BezResenja(p, st, e.what());
        }
        KrivaRaspona& k = r.krive[i];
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

// The section strung: every string plumb, every span at H_m; it fixes each span's unstretched
// length at 20 degC (p.L20), and the ideal span strung at H_m gives the ideal-span method's H of
// every state.
struct Montaza {
    std::vector<ElasticnaLancanica> rasponi; // in the stringing state
    std::vector<Raspon> tetive;              // the chords between the plumb clamps
    Raspon idealni;
    ElasticnaLancanica idealna;
    Broj idealniL20 = 0;
};

Montaza Razvuci(Polje& p, PoljeTrase& polje, const RezultatStanja& rs, const SlucajOpterecenja& m)
{
    const Broj Hm = polje.montaznaSila;
    const Broj fm = FaktorSlucaja(p.alfa, m, p.sep);
    Montaza r;
    r.rasponi.resize(p.n);
    r.tetive.resize(p.n);
    for (std::size_t i = 0; i < p.n; ++i) {
        const Tacka A = Stezaljka(p, i, 0), B = Stezaljka(p, i + 1, 0);
        r.tetive[i] = {B.x - A.x, B.z - A.z};
        try {
            r.rasponi[i] = ResiElasticnuZaH(r.tetive[i].a, r.tetive[i].h, Hm, m.q / fm, p.ES);
        } catch (const EGreskaStanja& e) {
            BezResenja(p, m, e.what());
        }
        p.L20.push_back(r.rasponi[i].L0 / fm);
    }
    polje.L0 = p.L20;
    r.idealni = {rs.idealniRaspon, rs.visinaIdealnog};
    r.idealna = ResiElasticnuZaH(r.idealni.a, r.idealni.h, Hm, m.q / fm, p.ES);
    r.idealniL20 = r.idealna.L0 / fm;
    return r;
}

// The section in one load case: its spans, their sags and clearances, its strings' angles along
// the line (the support loads come after every section, SilaNaStezaljku).
StanjeTrase StanjePolja(const Polje& p, const PoljeTrase& polje, const Montaza& m,
                        const SlucajOpterecenja& st, const ResenoStanje& r)
{
    const Broj f = FaktorSlucaja(p.alfa, st, p.sep);
    StanjeTrase s;
    s.slucaj = st;
    // The ideal span's H in this state, and its sag on each span.
    if (st.Montazno()) {
        s.idealniH = polje.montaznaSila;
    } else {
        const Raspon ravan = RavanSlucaja(m.idealni, st);
        try {
            s.idealniH = ResiElasticnuZaDuzinu(ravan.a, ravan.h, m.idealniL20 * f,
                                               st.q * m.idealniL20, p.ES, &m.idealna)
                             .H;
        } catch (const EGreskaStanja& e) {
            BezResenja(p, st, e.what());
        }
    }
    for (std::size_t i = 0; i < p.n; ++i) {
        const KrivaRaspona& kr = r.krive[i];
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
        if (st.Montazno() || p.n == 1) {
            rt.idealnaStrela = rt.strela;
        } else {
            const Raspon ravan = RavanSlucaja(m.tetive[i], st);
            try {
                const ElasticnaLancanica il =
                    ResiElasticnuZaH(ravan.a, ravan.h, s.idealniH, st.q / f, p.ES, &kr.l);
                rt.idealnaStrela = StrelaElasticne(il).strela;
            } catch (const EGreskaStanja& e) {
                BezResenja(p, st, e.what());
            }
        }
        const RazmakKrive rz = NajmanjiRazmakKrive(kr, p.u.teren);
        rt.razmak = rz.razmak;
        rt.xRazmaka = rz.stacionaza;
        const KrajElasticne kraj = TackaElasticne(kr.l.H, kr.l.V0, kr.l.q, kr.l.ES, kr.l.L0);
        rt.TA = kraj.T0;
        rt.TB = kraj.T1;
        rt.lancanica = kr.l;
        rt.kriva = kr;
        s.rasponi.push_back(rt);
    }
    for (std::size_t j = 1; j < p.n; ++j) {
        LanacTrase lt;
        lt.stub = polje.stubovi[j];
        lt.ugao = r.theta[j] / Stepen;
        lt.pomak = p.lambda[j] * Sin(r.theta[j]);
        lt.podizanje = p.lambda[j] * (1 - Cos(r.theta[j]));
        s.lanci.push_back(lt);
    }
    return s;
}

// A tension section strung and solved in every load case.
PoljeTrase ResiPolje(const UlazTrase& u, const std::vector<SlucajOpterecenja>& slucajevi,
                     const std::vector<std::size_t>& stubovi, char sep,
                     const std::stop_token& prekid)
{
    Polje p = NapraviPolje(u, stubovi, sep);
    PoljeTrase polje;
    polje.stubovi = stubovi;
    // The section's change of state on its ideal span, as stanje computes it.
    RezultatStanja rs;
    try {
        rs = RacunajStanja(UlazStanjaPolja(u, stubovi), sep);
    } catch (const EGreskaStanja& e) {
        throw EGreskaStanja(e.Kod(), std::string(e.what()) + " (" + p.ime + ")");
    }
    polje.merodavno = rs.tacna->merodavno;
    polje.tReferentno = rs.tacna->tReferentno;
    polje.idealniRaspon = rs.idealniRaspon;
    polje.montaznaSila = u.montaznaSila ? *u.montaznaSila : rs.tacna->montazna.front().H;
    const SlucajOpterecenja& montazno = slucajevi.front();
    const Montaza m = Razvuci(p, polje, rs, montazno);

    std::optional<ResenoStanje> led; // the ice state without wind, for the one with wind
    for (const SlucajOpterecenja& st : slucajevi) {
        if (prekid.stop_requested())
            throw EPrekidTrase{};
        ResenoStanje r;
        if (st.Montazno()) {
            r.theta.assign(p.n + 1, 0);
            r.l = m.rasponi;
            r.krive.resize(p.n);
            for (std::size_t i = 0; i < p.n; ++i) {
                const Tacka A = Stezaljka(p, i, 0);
                KrivaRaspona& k = r.krive[i];
                k.l = m.rasponi[i];
                k.xA = A.x;
                k.zA = A.z;
                k.xB = A.x + m.tetive[i].a;
                k.zB = A.z + m.tetive[i].h;
            }
        } else if (st.SaVetrom()) {
            if (!led) {
                SlucajOpterecenja bezVetra = st;
                bezVetra.vrsta = VrstaSlucaja::Led;
                bezVetra.wVetar = 0;
                bezVetra.q = bezVetra.Uspravno();
                led = ResiBezVetra(p, bezVetra, m.rasponi);
            }
            r = ResiSaVetrom(p, st, *led);
        } else {
            r = ResiBezVetra(p, st, m.rasponi);
            if (st.vrsta == VrstaSlucaja::Led)
                led = r;
        }
        polje.stanja.push_back(StanjePolja(p, polje, m, st, r));
        const std::size_t k = polje.stanja.size() - 1;
        for (std::size_t i = 0; i < p.n && !st.konacno; ++i) {
            const RasponTrase& rt = polje.stanja[k].rasponi[i];
            const Broj T = std::fmax(rt.TA, rt.TB);
            if (T > polje.najvecaSila.T)
                polje.najvecaSila = {T, T / u.provodnik.S, i, k};
        }
    }
    return polje;
}

// Every section solved, on as many threads as there are cores and sections: each thread takes the
// next section not yet taken and sets its own floating-point state, so every number is that of one
// thread alone. A failure is the first in the route's order (a stop asked for before any).
std::vector<PoljeTrase> ResiPolja(const UlazTrase& u, const std::vector<SlucajOpterecenja>& slucajevi,
                                  char sep, const std::stop_token& prekid)
{
    const std::vector<std::vector<std::size_t>> polja = Polja(u);
    std::vector<PoljeTrase> reseno(polja.size());
    std::vector<std::exception_ptr> greske(polja.size());
    std::atomic<std::size_t> sledece{0};
    const auto radi = [&] {
        const ZastitaAritmetike zastita;
        for (std::size_t i; (i = sledece.fetch_add(1)) < polja.size();) {
            try {
                reseno[i] = ResiPolje(u, slucajevi, polja[i], sep, prekid);
            } catch (...) {
                greske[i] = std::current_exception();
            }
        }
    };
    const std::size_t jezgra = std::max(1u, std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> niti;
        for (std::size_t n = 1; n < std::min(jezgra, polja.size()); ++n) {
            try {
                niti.emplace_back(radi);
            } catch (const std::system_error&) {
                break; // no thread to be had: the threads there are do the rest
            }
        }
        radi();
    }
    if (prekid.stop_requested())
        throw EPrekidTrase{};
    for (const std::exception_ptr& g : greske)
        if (g)
            std::rethrow_exception(g);
    return reseno;
}

// The force of a span's cable on its clamp in chainage, across and up: at A the tension toward B
// (H, V0) in its plane, at B the tension toward A (-H, -V1).
struct Sila {
    Broj X = 0, Y = 0, Z = 0;
};

Sila SilaNaStezaljku(const KrivaRaspona& k, bool uA)
{
    const ElasticnaLancanica& l = k.l;
    const Broj Fxi = uA ? l.H : -l.H;
    const Broj Feta = uA ? l.V0 : -(l.V0 + l.q * l.L0);
    return {Fxi * k.cx, Fxi * k.cyXi + Feta * k.cyEta, Fxi * k.az + Feta * k.bz};
}

// The angle phi from plumb [rad] of a string pulled down by `dole` and across by `preko`, and its
// sine: atan of their ratio while it hangs (dole > 0), past 90 degrees once it is turned over
// (dole < 0), its sign that of `preko`. The sine of a turned string is that of the acute angle
// with the opposite sign, so that a string straight up has exactly none.
struct UgaoLanca {
    Broj phi, sinus;
};

UgaoLanca UgaoOdVertikale(Broj preko, Broj dole)
{
    if (dole > 0) {
        const Broj phi = Arctg(preko / dole);
        return {phi, Sin(phi)};
    }
    if (dole == 0)
        return preko < 0 ? UgaoLanca{-Pi / 2, -1} : UgaoLanca{Pi / 2, 1};
    const Broj u = Arctg(preko / dole); // in (-pi/2, pi/2], of the opposite sign
    return {preko < 0 ? u - Pi : u + Pi, -Sin(u)};
}

// Each support's loads in every state from the forces of the spans on its clamps, and each
// suspension string's swing across the line.
void OpterecenjaStubova(RezultatTrase& rez)
{
    const UlazTrase& u = rez.ulaz;
    const std::size_t ns = u.stubovi.size();
    for (std::size_t k = 0; k < rez.slucajevi.size(); ++k) {
        const SlucajOpterecenja& sl = rez.slucajevi[k];
        // Per route support: the forces of the cables on it, its spans' horizontal pull.
        std::vector<Sila> sile(ns);
        std::vector<Broj> vuce(ns, 0);
        for (const PoljeTrase& polje : rez.polja)
            for (std::size_t i = 0; i < polje.stanja[k].rasponi.size(); ++i) {
                const KrivaRaspona& kr = polje.stanja[k].rasponi[i].kriva;
                const Sila sa = SilaNaStezaljku(kr, true), sb = SilaNaStezaljku(kr, false);
                const std::size_t ja = polje.stubovi[i], jb = polje.stubovi[i + 1];
                sile[ja].X += sa.X;
                sile[ja].Y += sa.Y;
                sile[ja].Z += sa.Z;
                sile[jb].X += sb.X;
                sile[jb].Y += sb.Y;
                sile[jb].Z += sb.Z;
                vuce[ja] += std::fabs(sa.X);
                vuce[jb] += std::fabs(sb.X);
            }
        for (std::size_t pi = 0; pi < rez.polja.size(); ++pi) {
            StanjeTrase& s = rez.polja[pi].stanja[k];
            for (std::size_t j : rez.polja[pi].stubovi) {
                if (pi > 0 && j == rez.polja[pi].stubovi.front())
                    continue; // the section before lists it
                const Stub& st = u.stubovi[j];
                const Broj aL = j > 0 ? st.stacionaza - u.stubovi[j - 1].stacionaza : 0;
                const Broj aR = j + 1 < ns ? u.stubovi[j + 1].stacionaza - st.stacionaza : 0;
                OpterecenjeStuba op;
                op.stub = j;
                const Broj Vraspona = -sile[j].Z;
                const Broj G = st.tip == TipStuba::Nosni ? st.lanac.tezina : 0;
                op.V = Vraspona + G;
                op.L = sile[j].X;
                op.vetrovniRaspon = (aL + aR) / 2;
                op.T = sl.wVetar * op.vetrovniRaspon;
                if (st.ugao)
                    op.T += vuce[j] * Sin(*st.ugao * Stepen / 2);
                op.tezinskiRaspon = Vraspona / sl.Uspravno();
                s.stubovi.push_back(op);
                if (st.tip == TipStuba::Nosni)
                    for (LanacTrase& lt : s.lanci)
                        if (lt.stub == j) {
                            lt.opterecenje = Vraspona + G / 2;
                            lt.izvrnut = lt.opterecenje < 0;
                            const UgaoLanca phi = UgaoOdVertikale(op.T, lt.opterecenje);
                            lt.ugaoPoprecni = phi.phi / Stepen;
                            lt.pomakPoprecni = st.lanac.duzina * phi.sinus;
                        }
            }
        }
    }
}

// The least clearance to the ground over every section and state, and whether every one is as
// required.
void RazmakTrase(RezultatTrase& rez)
{
    bool prvi = true;
    rez.zadovoljava = true;
    for (std::size_t pi = 0; pi < rez.polja.size(); ++pi)
        for (std::size_t k = 0; k < rez.slucajevi.size(); ++k) {
            const StanjeTrase& s = rez.polja[pi].stanja[k];
            for (std::size_t i = 0; i < s.rasponi.size(); ++i) {
                const RasponTrase& rt = s.rasponi[i];
                if (rt.razmak < rez.ulaz.sigurnosnaVisina)
                    rez.zadovoljava = false;
                if (prvi || rt.razmak < rez.najmanji.razmak) {
                    rez.najmanji = {rt.xRazmaka, rt.razmak, pi, i, k};
                    prvi = false;
                }
            }
        }
}

// Each crossed object's clearance in every state, the least of them against its requirement.
void ObjektiTrase(RezultatTrase& rez)
{
    for (const ObjekatTrase& ob : rez.ulaz.objekti) {
        RezultatObjekta ro;
        ro.opis = ob.opis;
        ro.stacionaza = ob.stacionaza;
        ro.potrebno = ob.sigurnosnaVisina;
        for (std::size_t k = 0; k < rez.slucajevi.size(); ++k) {
            Broj visina = std::numeric_limits<Broj>::quiet_NaN();
            for (std::size_t pi = 0; pi < rez.polja.size() && std::isnan(visina); ++pi)
                for (const RasponTrase& rt : rez.polja[pi].stanja[k].rasponi) {
                    const KrivaRaspona& kr = rt.kriva;
                    if (ob.stacionaza >= kr.xA && ob.stacionaza <= kr.xB) {
                        const Broj t = (ob.stacionaza - kr.xA) / (kr.xB - kr.xA);
                        visina = VisinaKrive(kr, ob.stacionaza, t * kr.l.L0) - ob.kota;
                        break;
                    }
                }
            ro.razmaci.push_back(visina);
            if (k == 0 || visina < ro.razmak) {
                ro.razmak = visina;
                ro.stanje = k;
            }
        }
        ro.zadovoljava = ro.razmak >= ro.potrebno;
        rez.zadovoljava = rez.zadovoljava && ro.zadovoljava;
        rez.objekti.push_back(std::move(ro));
    }
}

} // namespace

std::vector<SlucajOpterecenja> SlucajeviTrase(const UlazTrase& u, const Opterecenja& o)
{
    std::vector<SlucajOpterecenja> s{SlucajMontaze(u.tMontaze, o),
                                     SlucajTemperature(TemperaturaMin, o), SlucajLeda(o)};
    if (o.wVetar > 0)
        s.push_back(SlucajLedaIVetra(o));
    s.push_back(SlucajTemperature(u.tMax, o));
    if (u.opseg) {
        const UlazStanja us = UlazOpsega(*u.opseg);
        const std::size_t n = BrojTemperaturaOpsega(us);
        for (std::size_t i = 0; i < n; ++i) {
            // A temperature of the range that is already a state of its own is not repeated.
            const Broj t = us.tOd + static_cast<Broj>(i) * us.tKorak;
            if (t != TemperaturaMin && t != u.tMax)
                s.push_back(SlucajTemperature(t, o));
        }
    }
    if (u.puzanje) {
        const std::size_t pocetnih = s.size();
        for (std::size_t k = 1; k < pocetnih; ++k)
            s.push_back(KonacnoStanje(s[k], *u.puzanje));
    }
    return s;
}

RazmakMontaze NajmanjiRazmakMontaze(const RezultatTrase& r)
{
    RazmakMontaze n;
    for (const PoljeTrase& p : r.polja)
        for (const StanjeTrase& s : p.stanja)
            if (s.slucaj.Montazno())
                for (const RasponTrase& rt : s.rasponi)
                    if (n.raspon == nullptr || rt.razmak < n.raspon->razmak)
                        n = {&s, &rt};
    return n;
}

RezultatTrase RacunajTrasu(UlazTrase ulaz, char sep, std::stop_token prekid)
{
    ProveriUlazTrase(ulaz, sep);
    const ZastitaAritmetike zastita;
    RezultatTrase rez;
    rez.ulaz = std::move(ulaz); // a survey's terrain is not copied again
    if (rez.ulaz.struja) {
        // The hot state: the conductor's steady temperature at the design current.
        try {
            rez.toplo = TemperaturaZaStruju(rez.ulaz.struja->ulaz, rez.ulaz.struja->I, sep);
        } catch (const EGreskaTermicka& e) {
            Greska(e.Kod() == KodGreskeTermicke::BezResenja ? KodGreskeStanja::StanjeBezResenja
                                                            : KodGreskeStanja::NeispravnaVrednost,
                   "Struja " + UpisiBroj(rez.ulaz.struja->I, sep) + " [A]: " + e.what());
        }
        if (!(rez.toplo->Tc <= NajvisaTemperatura))
            Greska(KodGreskeStanja::OpsegTemperatura,
                   "Struja " + UpisiBroj(rez.ulaz.struja->I, sep) +
                       " [A] greje provodnik na " + UpisiBroj(rez.toplo->Tc, sep) +
                       " [C], iznad " + UpisiBroj(NajvisaTemperatura, sep) + " [C]");
        rez.ulaz.tMax = rez.toplo->Tc;
    }
    const UlazTrase& u = rez.ulaz;
    rez.opterecenja = RacunajOpterecenja(u.provodnik, u.k, u.p);
    rez.slucajevi = SlucajeviTrase(u, rez.opterecenja);
    try {
        rez.polja = ResiPolja(u, rez.slucajevi, sep, prekid);
        OpterecenjaStubova(rez);
    } catch (const EAritmetickaGreska&) {
        Greska(KodGreskeStanja::StanjeBezResenja, "Stanje bez resenja: proracun je van opsega brojeva");
    }
    RazmakTrase(rez);
    ObjektiTrase(rez);
    rez.upozorenja = UpozorenjaTrase(rez, sep);
    rez.anvelopa = AnvelopaStubova(rez);
    return rez;
}

} // namespace lancanica
