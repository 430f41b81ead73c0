// SPDX-License-Identifier: GPL-3.0-or-later
// The change of state of a conductor: loads, validation, the parabolic cubic, and the states of both
// methods on the ideal span with the stringing table.
#include "JednacinaStanja.hpp"

#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <cmath>

namespace lancanica {
namespace {

[[noreturn]] void Greska(KodGreskeStanja kod, const std::string& poruka)
{
    throw EGreskaStanja(kod, poruka);
}

// A positive finite value, or the message "<Ime> mora biti konacan broj veci od nule (zadato: v)".
void Pozitivno(Broj v, const char* ime, char separator)
{
    if (!(v > 0) || !std::isfinite(v))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               std::string(ime) + " mora biti konacan broj veci od nule (zadato: " +
                   UpisiBroj(v, separator) + ")");
}

// --- Compensated arithmetic for the last correction of the cubic's root ---

struct Dvojka {
    Broj vis, niz;
};

Dvojka DvaZbira(Broj a, Broj b)
{
    const Broj s = a + b;
    const Broj bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly as vis + niz (Dekker's split of the 64-bit significand into two halves of 32).
Dvojka DvaProizvoda(Broj a, Broj b)
{
    constexpr Broj delitelj = 0x1p32L + 1;
    const Broj ta = a * delitelj, tb = b * delitelj;
    const Broj av = ta - (ta - a), an = a - av;
    const Broj bv = tb - (tb - b), bn = b - bv;
    const Broj p = a * b;
    return {p, ((av * bv - p) + av * bn + an * bv) + an * bn};
}

// sigma^2 (sigma + A) - B with a double-extended evaluation (A = A + dA, B = B + dB given in two parts).
Broj KubnaTacno(Broj s, Dvojka A, Dvojka B)
{
    const Dvojka zbir = DvaZbira(s, A.vis);
    const Broj zbirNiz = zbir.niz + A.niz;
    const Dvojka kv = DvaProizvoda(s, s);
    const Dvojka p = DvaProizvoda(kv.vis, zbir.vis);
    const Broj ostatak = p.niz + kv.vis * zbirNiz + kv.niz * zbir.vis;
    const Dvojka r = DvaZbira(p.vis, -B.vis);
    return r.vis + ((r.niz + ostatak) - B.niz);
}

// x y z / w as vis + niz to well below an ulp (a product of roundings, each corrected).
Dvojka Proizvod3(Broj x, Broj y, Broj z)
{
    const Dvojka xy = DvaProizvoda(x, y);
    const Dvojka p = DvaProizvoda(xy.vis, z);
    return {p.vis, p.niz + xy.niz * z};
}

Dvojka Podeli(Dvojka a, Broj b)
{
    const Broj k = a.vis / b;
    const Dvojka kb = DvaProizvoda(k, b);
    return {k, ((a.vis - kb.vis) - kb.niz + a.niz) / b};
}

Dvojka Saberi(Dvojka a, Dvojka b)
{
    const Dvojka s = DvaZbira(a.vis, b.vis);
    const Broj n = s.niz + a.niz + b.niz;
    const Dvojka r = DvaZbira(s.vis, n);
    return r;
}

} // namespace

namespace {

// The steps of the range that fit (a rounding of the last one allowed), and whether tDo is left
// beyond the last of them.
struct KoraciOpsega {
    Broj koraka = 0;
    bool krajPosebno = false;
};

KoraciOpsega Koraci(const UlazStanja& u)
{
    KoraciOpsega k;
    k.koraka = std::floor((u.tDo - u.tOd) / u.tKorak * (1 + 1e-12L) + 1e-12L);
    if (k.koraka < static_cast<Broj>(NajviseTemperatura))
        k.krajPosebno = u.tDo - (u.tOd + k.koraka * u.tKorak) > u.tKorak * 1e-9L;
    return k;
}

} // namespace

std::size_t BrojTemperaturaOpsega(const UlazStanja& u)
{
    const KoraciOpsega k = Koraci(u);
    if (k.koraka >= static_cast<Broj>(NajviseTemperatura))
        return NajviseTemperatura + 1;
    return static_cast<std::size_t>(k.koraka) + 1 + (k.krajPosebno ? 1 : 0);
}

std::vector<Broj> TemperatureOpsega(const UlazStanja& u)
{
    const KoraciOpsega k = Koraci(u);
    std::vector<Broj> t;
    const std::size_t n = std::min(BrojTemperaturaOpsega(u), NajviseTemperatura + 1);
    for (std::size_t i = 0; i < n; ++i)
        t.push_back(k.krajPosebno && i + 1 == n ? u.tDo : u.tOd + static_cast<Broj>(i) * u.tKorak);
    return t;
}

std::optional<std::string> OdbijanjeParabolicne(const UlazStanja& u, char separator)
{
    for (std::size_t i = 0; i < u.rasponi.size(); ++i)
        if (u.rasponi[i].h != 0)
            return "Parabolicna metoda racuna samo raspone bez visinske razlike (raspon " +
                   std::to_string(i + 1) + " ima h=" + UpisiBroj(u.rasponi[i].h, separator) +
                   " [m]); kose raspone racuna tacna metoda";
    return std::nullopt;
}

Broj TezinaProvodnika(const Provodnik& p)
{
    if (p.tezina) {
        Pozitivno(*p.tezina, "Tezina provodnika w [N/m]", '.');
        return *p.tezina;
    }
    if (p.masa) {
        Pozitivno(*p.masa, "Masa provodnika [kg/km]", '.');
        return *p.masa * UbrzanjeZemljineTeze / 1000;
    }
    Greska(KodGreskeStanja::NedostajeVrednost,
           "Nije zadata ni masa [kg/km] ni tezina provodnika w [N/m]");
}

Opterecenja RacunajOpterecenja(const Provodnik& provodnik, Broj k, Broj p)
{
    Opterecenja o;
    o.w = TezinaProvodnika(provodnik);
    o.wLed = k * LedPoKorenuPrecnika * Koren(provodnik.d);
    o.wVetar = p * provodnik.d / 1000;
    const Broj uspravno = o.w + o.wLed;
    o.qLed = o.wVetar == 0 ? uspravno : Koren(uspravno * uspravno + o.wVetar * o.wVetar);
    o.gamma = o.w / provodnik.S;
    o.gammaR = o.qLed / provodnik.S;
    return o;
}

Broj IdealniRaspon(const std::vector<Raspon>& rasponi)
{
    if (rasponi.size() == 1)
        return rasponi.front().a;
    Broj kubovi = 0, zbir = 0;
    for (const Raspon& r : rasponi) {
        kubovi += r.a * r.a * r.a;
        zbir += r.a;
    }
    return Koren(kubovi / zbir);
}

Broj KriticniRaspon(Broj sigmaM, Broj alfa, Broj gamma, Broj gammaR)
{
    return sigmaM * Koren(24 * alfa * (TemperaturaLeda - TemperaturaMin) /
                          ((gammaR - gamma) * (gammaR + gamma)));
}

Broj PromenaStanjaParabolicna(Broj sigma1, Broj gamma1, Broj t1, Broj gamma2, Broj t2, Broj a,
                              Broj E, Broj alfa)
{
    // A = E a^2 g1^2 / (24 sigma1^2) - sigma1 + alfa E (t2 - t1), B = E a^2 g2^2 / 24, both carried
    // in two parts so that the last correction sees them to well below an ulp.
    const Dvojka ag1 = DvaProizvoda(a, gamma1);
    const Dvojka ag1s = Podeli(ag1, sigma1);
    const Dvojka kv1 = Saberi(DvaProizvoda(ag1s.vis, ag1s.vis),
                              {2 * ag1s.vis * ag1s.niz, 0});
    const Dvojka clan1 = Podeli(Saberi(DvaProizvoda(kv1.vis, E), {kv1.niz * E, 0}), 24);
    const Dvojka clan3 = Proizvod3(alfa, E, t2 - t1);
    const Dvojka dt = DvaZbira(t2, -t1);
    const Dvojka clan3p = Saberi(clan3, {alfa * E * dt.niz, 0});
    const Dvojka A = Saberi(Saberi(clan1, {-sigma1, 0}), clan3p);
    const Dvojka ag2 = DvaProizvoda(a, gamma2);
    const Dvojka kv2 = Saberi(DvaProizvoda(ag2.vis, ag2.vis), {2 * ag2.vis * ag2.niz, 0});
    const Dvojka B = Podeli(Saberi(DvaProizvoda(kv2.vis, E), {kv2.niz * E, 0}), 24);

    const Broj Av = A.vis + A.niz, Bv = B.vis + B.niz;
    if (!std::isfinite(Av) || !std::isfinite(Bv) || !(Bv > 0))
        Greska(KodGreskeStanja::StanjeBezResenja,
               "Stanje bez resenja: jednacina stanja je van opsega brojeva");
    // f(s) = s^2 (s + A) - B is increasing and convex above max(0, -A), where f < 0; from a point
    // where f > 0 Newton falls monotonically to the root.
    const Broj donja = std::fmax(0, -Av);
    Broj s = donja + Eksp(Ln(Bv) / 3) * (1 + 0x1p-20L);
    for (int i = 0; i < 4 && s * s * (s + Av) - Bv <= 0; ++i)
        s *= 2;
    for (int korak = 0; korak < 500; ++korak) {
        const Broj f = s * s * (s + Av) - Bv;
        const Broj df = s * (3 * s + 2 * Av);
        const Broj novo = s - f / df;
        if (!(novo < s) || !(novo > donja))
            break;
        s = novo;
    }
    // The last correction from the residual evaluated to twice the precision.
    s -= KubnaTacno(s, A, B) / (s * (3 * s + 2 * Av));
    if (!(s > 0) || !std::isfinite(s))
        Greska(KodGreskeStanja::StanjeBezResenja,
               "Stanje bez resenja: jednacina stanja nema pozitivan koren");
    return s;
}

void ProveriUlazStanja(const UlazStanja& u, char separator)
{
    const Provodnik& p = u.provodnik;
    Pozitivno(p.S, "Presek S [mm2]", separator);
    Pozitivno(p.d, "Precnik d [mm]", separator);
    if (p.tezina)
        Pozitivno(*p.tezina, "Tezina provodnika w [N/m]", separator);
    else if (p.masa)
        Pozitivno(*p.masa, "Masa provodnika [kg/km]", separator);
    else
        Greska(KodGreskeStanja::NedostajeVrednost,
               "Nije zadata ni masa [kg/km] ni tezina provodnika w [N/m]");
    Pozitivno(p.E, "Modul elasticnosti E [N/mm2]", separator);
    Pozitivno(p.alfa, "Koeficijent toplotnog sirenja alfa [1/C]", separator);
    if (p.Fp)
        Pozitivno(*p.Fp, "Prekidna sila Fp [kN]", separator);

    if (u.rasponi.empty())
        Greska(KodGreskeStanja::NedostajeVrednost, "Nije zadat nijedan raspon");
    if (u.rasponi.size() > NajviseRaspona)
        Greska(KodGreskeStanja::RasponVanOpsega,
               "Zatezno polje moze imati najvise " + std::to_string(NajviseRaspona) +
                   " raspona (zadato: " + std::to_string(u.rasponi.size()) + ")");
    for (std::size_t i = 0; i < u.rasponi.size(); ++i) {
        const Raspon& r = u.rasponi[i];
        const std::string broj = std::to_string(i + 1);
        if (!std::isfinite(r.a) || !(r.a >= NajmanjiRaspon) || !(r.a <= NajveciRaspon))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   "Raspon " + broj + " a [m] mora biti izmedju " +
                       UpisiBroj(NajmanjiRaspon, separator) + " i " +
                       UpisiBroj(NajveciRaspon, separator) + " (zadato: " +
                       UpisiBroj(r.a, separator) + ")");
        if (!std::isfinite(r.h) || !(std::fabs(r.h) <= NajvecaKosina * r.a))
            Greska(KodGreskeStanja::RasponVanOpsega,
                   "Visinska razlika raspona " + broj +
                       " h [m] mora po apsolutnoj vrednosti biti najvise jednaka rasponu (zadato: " +
                       UpisiBroj(r.h, separator) + ")");
        if (r.h != 0 && u.metoda == MetodaStanja::Parabolicna)
            Greska(KodGreskeStanja::KosiRasponParabolicna, *OdbijanjeParabolicne(u, separator));
    }
    Pozitivno(u.sigmaM, "Dozvoljeno naprezanje sigma_m [N/mm2]", separator);
    // A stress of E would stretch the conductor to twice its length, far beyond the law of
    // elasticity that the equation of state rests on.
    if (!(u.sigmaM < p.E))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Dozvoljeno naprezanje sigma_m [N/mm2] mora biti manje od modula elasticnosti E "
               "(zadato: " + UpisiBroj(u.sigmaM, separator) + ")");
    if (!std::isfinite(u.k) || !(u.k >= 1))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Faktor dodatnog opterecenja k mora biti konacan broj ne manji od 1 (zadato: " +
                   UpisiBroj(u.k, separator) + ")");
    if (!std::isfinite(u.sigurnost) || !(u.sigurnost > 0))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Potrebna sigurnost mora biti konacan broj veci od nule (zadato: " +
                   UpisiBroj(u.sigurnost, separator) + ")");
    if (!std::isfinite(u.p) || !(u.p >= 0))
        Greska(KodGreskeStanja::NeispravnaVrednost,
               "Pritisak vetra p [N/m2] mora biti konacan broj ne manji od nule (zadato: " +
                   UpisiBroj(u.p, separator) + ")");

    const auto uOpsegu = [](Broj t) {
        return std::isfinite(t) && t >= NajnizaTemperatura && t <= NajvisaTemperatura;
    };
    const std::string opseg = " mora biti izmedju " + UpisiBroj(NajnizaTemperatura, separator) +
                              " i " + UpisiBroj(NajvisaTemperatura, separator) + " [C] (zadato: ";
    if (!uOpsegu(u.tOd))
        Greska(KodGreskeStanja::OpsegTemperatura,
               "Pocetna temperatura" + opseg + UpisiBroj(u.tOd, separator) + ")");
    if (!uOpsegu(u.tDo))
        Greska(KodGreskeStanja::OpsegTemperatura,
               "Krajnja temperatura" + opseg + UpisiBroj(u.tDo, separator) + ")");
    if (!(u.tKorak > 0) || !std::isfinite(u.tKorak))
        Greska(KodGreskeStanja::OpsegTemperatura,
               "Korak temperature [C] mora biti konacan broj veci od nule (zadato: " +
                   UpisiBroj(u.tKorak, separator) + ")");
    if (!(u.tOd <= u.tDo))
        Greska(KodGreskeStanja::OpsegTemperatura,
               "Pocetna temperatura (" + UpisiBroj(u.tOd, separator) +
                   ") ne sme biti veca od krajnje (" + UpisiBroj(u.tDo, separator) + ")");
    if (BrojTemperaturaOpsega(u) > NajviseTemperatura)
        Greska(KodGreskeStanja::OpsegTemperatura,
               "Montazna tablica moze imati najvise " + std::to_string(NajviseTemperatura) +
                   " temperatura; povecajte korak temperature");
}

std::string ImeMerodavnog(MerodavnoStanje stanje)
{
    return stanje == MerodavnoStanje::MinusDvadeset ? "-20" : "-5+led";
}

} // namespace lancanica
