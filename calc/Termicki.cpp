// SPDX-License-Identifier: GPL-3.0-or-later
// The thermal rating's two directions, its transient and what the methods share: the resistance,
// the sun's azimuth, the checks of the input.
#include "Termicki.hpp"

#include "Aritmetika.hpp"
#include "TermickiUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <cmath>

namespace lancanica {

namespace termicki {

Broj URadijane(Broj stepeni)
{
    return stepeni * (Pi / 180);
}

Broj UStepene(Broj radijani)
{
    return radijani * (180 / Pi);
}

namespace {

// `stepeni` brought into [-180, 180] by whole turns: each subtraction is exact (Sterbenz), the
// arguments here are within a few turns. A NaN or an infinity is returned as it is.
Broj UPolukrug(Broj stepeni)
{
    if (!(stepeni - stepeni == 0))
        return stepeni;
    while (stepeni > 180)
        stepeni -= 360;
    while (stepeni < -180)
        stepeni += 360;
    return stepeni;
}

} // namespace

Broj SinStepeni(Broj stepeni)
{
    Broj x = UPolukrug(stepeni);
    if (x > 90)
        x = 180 - x; // sin(x) = sin(180 - x), exact for x in [90, 180]
    else if (x < -90)
        x = -180 - x;
    return Sin(URadijane(x));
}

Broj CosStepeni(Broj stepeni)
{
    const Broj x = std::fabs(UPolukrug(stepeni));
    // cos x = sin(90 - x), exact for x in [45, 180]; below, cos is flat and Cos serves directly.
    return x >= 45 ? SinStepeni(90 - x) : Cos(URadijane(x));
}

Broj UgaoPremaOsi(Broj stepeni)
{
    const Broj x = std::fabs(UPolukrug(stepeni));
    return x > 90 ? 180 - x : x;
}

Broj Otpornost(const UlazTermicki& u, Broj T)
{
    if (u.R25 && u.R75)
        return (*u.R75 - *u.R25) / (75 - 25) * (T - 25) + *u.R25; // IEEE 738 eq. (10)
    const Broj t = T - 20;
    return *u.R20 * (1 + Alfa20Aluminijuma * t + Zeta20Aluminijuma * t * t); // TB 601
}

Broj AzimutSunca(Broj sirina, Broj deklinacija, Broj casovniUgao, Broj* chi)
{
    const Broj brojilac = SinStepeni(casovniUgao);
    const Broj imenilac = SinStepeni(sirina) * CosStepeni(casovniUgao) -
                          CosStepeni(sirina) * SinStepeni(deklinacija) / CosStepeni(deklinacija);
    Broj x = 0, arctg = 0;
    if (imenilac != 0) {
        x = brojilac / imenilac;
        arctg = UStepene(Arctg(x));
    } else {
        arctg = brojilac < 0 ? -90 : 90;
    }
    if (chi)
        *chi = x;
    // IEEE 738's solar azimuth constant C: by the hour angle's half of the day and chi's sign.
    const bool nenegativan = imenilac != 0 ? x >= 0 : brojilac >= 0;
    const Broj C = casovniUgao < 0 ? (nenegativan ? 0 : 180) : (nenegativan ? 180 : 360);
    return C + arctg;
}

} // namespace termicki

namespace {

using termicki::Clanovi;

// The lowest conductor temperature a transient may reach before it is reported [degC].
constexpr Broj NajnizaTemperaturaPrelaza = -100;
// The limits of the input [degC], [m], [m/s], [mm].
constexpr Broj NajnizaOkolina = -100, NajvisaOkolina = 100;
constexpr Broj NajnizaVisina = -1000, NajvisaVisina = 10000;
constexpr Broj NajvecaBrzinaVetra = 100;
constexpr Broj NajveciPrecnik = 1000;
// An angle's magnitude: within a turn either way [deg].
constexpr Broj PunUgao = 360;
// The largest clearness ratio: the beam cannot exceed its clear-sky value by half [-].
constexpr Broj NajvecaVedrina = 1.5L;
// A transient's whole length: a week of minutes, far beyond any conductor's time constant.
constexpr Broj NajviseMinutaPrelaza = 7 * 24 * 60;
// The largest current considered [A]: beyond any conductor's.
constexpr Broj NajvecaStruja = 1e6L;
// Seconds in a minute.
constexpr Broj SekundiUMinuti = 60;

EGreskaTermicka Greska(const std::string& poruka)
{
    return EGreskaTermicka(KodGreskeTermicke::NeispravnaVrednost, poruka);
}

// Throws when v is not a finite number from `od` to `do_` (both included).
void UOpsegu(Broj v, Broj od, Broj do_, std::string_view polje, char sep)
{
    if (!(v >= od && v <= do_))
        throw Greska(std::string(polje) + " mora biti od " + UpisiBroj(od, sep) + " do " +
                     UpisiBroj(do_, sep) + " (zadato: " + UpisiBroj(v, sep) + ")");
}

// Throws when v is not a positive finite number up to `do_`.
void Pozitivan(Broj v, Broj do_, std::string_view polje, char sep)
{
    if (!(v > 0 && v <= do_))
        throw Greska(std::string(polje) + " mora biti pozitivan broj do " + UpisiBroj(do_, sep) +
                     " (zadato: " + UpisiBroj(v, sep) + ")");
}

// The balance of the chosen method at T.
Clanovi Bilans(const UlazTermicki& u, Broj T, std::vector<Medjuvrednost>* medju)
{
    return u.metoda == MetodaTermicka::Ieee ? termicki::BilansIeee(u, T, medju)
                                            : termicki::BilansCigre(u, T, medju);
}

// The net heat given off at T with current I: q_c + q_r - q_s - I^2 R(T) [W/m] (R in Ohm/m).
Broj Visak(const UlazTermicki& u, Broj T, Broj I)
{
    const Clanovi c = Bilans(u, T, nullptr);
    return c.qc + c.qr - c.qs - I * I * (c.R / 1000);
}

// The result at T and I, every intermediate value included.
RezultatTermicki Rezultat(const UlazTermicki& u, Broj T, Broj I)
{
    RezultatTermicki r;
    const Clanovi c = Bilans(u, T, &r.medjuvrednosti);
    r.metoda = u.metoda;
    r.Tc = T;
    r.I = I;
    r.Ta = u.Ta;
    r.R = c.R;
    r.qj = I * I * (c.R / 1000);
    r.qc = c.qc;
    r.qc1 = c.qc1;
    r.qc2 = c.qc2;
    r.qcn = c.qcn;
    r.qr = c.qr;
    r.qs = c.qs;
    return r;
}

// Every number of the result made finite and the guard's flags checked.
void ProveriRezultat(RezultatTermicki& r, const ZastitaAritmetike& zastita)
{
    for (Broj* v : {&r.Tc, &r.I, &r.R, &r.qj, &r.qc, &r.qcn, &r.qr, &r.qs})
        Barijera(*v);
    for (Medjuvrednost& m : r.medjuvrednosti)
        Barijera(m.vrednost);
    zastita.Proveri();
}

// The temperature at current I by the bracketed root (the input already checked, inside a guard).
Broj TemperaturaRavnoteze(const UlazTermicki& u, Broj I, char sep)
{
    Broj lo = u.Ta;
    if (Visak(u, lo, I) >= 0)
        return lo; // no sun and no current: the air's temperature
    // The upper end: the difference doubled from 1 degC until the conductor gives off more.
    Broj hi = lo;
    for (Broj korak = 1;; korak *= 2) {
        hi = std::min(u.Ta + korak, NajvisaTemperaturaProvodnika);
        if (Visak(u, hi, I) > 0)
            break;
        if (hi == NajvisaTemperaturaProvodnika)
            throw EGreskaTermicka(
                KodGreskeTermicke::BezResenja,
                "Nema ravnoteze: pri struji I=" + UpisiBroj(I, sep) +
                    " [A] provodnik se zagreva iznad " + UpisiBroj(NajvisaTemperaturaProvodnika, sep) +
                    " [C] (topljenje aluminijuma)");
        lo = hi;
    }
    Broj fLo = Visak(u, lo, I), fHi = Visak(u, hi, I);
    for (;;) {
        const Broj sredina = lo + (hi - lo) / 2;
        if (sredina <= lo || sredina >= hi)
            break;
        const Broj f = Visak(u, sredina, I);
        if (f <= 0) {
            lo = sredina;
            fLo = f;
        } else {
            hi = sredina;
            fHi = f;
        }
    }
    return -fLo <= fHi ? lo : hi;
}

// The heat capacity per metre at T: m_Al c_Al(T) + m_St c_St(T) [J/(m K)].
Broj ToplotniKapacitet(const MaseProvodnika& m, Broj T)
{
    const Broj t = T - 20;
    return m.aluminijum * ToplotaAluminijuma20 * (1 + BetaAluminijuma * t) +
           m.celik * ToplotaCelika20 * (1 + BetaCelika * t);
}

// dT/dt at T with current I [K/s].
Broj Izvod(const UlazTermicki& u, const MaseProvodnika& m, Broj T, Broj I)
{
    return -Visak(u, T, I) / ToplotniKapacitet(m, T);
}

// The number of steps of `korak` seconds in a minute; throws unless it divides a minute.
long KoraciUMinuti(Broj korak, std::string_view polje, char sep)
{
    Pozitivan(korak, SekundiUMinuti, polje, sep);
    const Broj n = SekundiUMinuti / korak;
    const long koraci = static_cast<long>(n);
    if (static_cast<Broj>(koraci) != n)
        throw Greska(std::string(polje) + " mora deliti minut (60 s) na ceo broj koraka (zadato: " +
                     UpisiBroj(korak, sep) + ")");
    return koraci;
}

} // namespace

std::optional<Broj> Medju(const RezultatTermicki& r, std::string_view kljuc)
{
    for (const Medjuvrednost& m : r.medjuvrednosti)
        if (m.kljuc == kljuc)
            return m.vrednost;
    return std::nullopt;
}

void ProveriUlazTermicki(const UlazTermicki& u, char sep)
{
    Pozitivan(u.D, NajveciPrecnik, "Precnik provodnika D [mm]", sep);
    if (u.d && !(*u.d > 0 && *u.d < u.D))
        throw Greska("Precnik zice spoljnog sloja d [mm] mora biti pozitivan i manji od D (zadato: " +
                     UpisiBroj(*u.d, sep) + ")");
    if (u.metoda == MetodaTermicka::Cigre && !u.d)
        throw Greska("CIGRE metoda trazi precnik zice spoljnog sloja d [mm] (hrapavost R_s)");
    if (u.R20 && (u.R25 || u.R75))
        throw Greska("Otpornost se zadaje na 25 i 75 C ili (CIGRE) samo na 20 C, ne na sve tri");
    if (u.R25 || u.R75) {
        if (!u.R25 || !u.R75)
            throw Greska("Otpornost se zadaje na obe temperature, 25 i 75 C");
        Pozitivan(*u.R25, 1e6L, "Otpornost R25 [Ohm/km]", sep);
        Pozitivan(*u.R75, 1e6L, "Otpornost R75 [Ohm/km]", sep);
        const Broj najniza = termicki::Otpornost(u, NajnizaTemperaturaPrelaza);
        const Broj najvisa = termicki::Otpornost(u, NajvisaTemperaturaProvodnika);
        if (!(najniza > 0 && najvisa > 0))
            throw Greska("Otpornost kroz R25 i R75 mora ostati pozitivna od " +
                         UpisiBroj(NajnizaTemperaturaPrelaza, sep) + " do " +
                         UpisiBroj(NajvisaTemperaturaProvodnika, sep) + " C");
    } else if (u.R20) {
        if (u.metoda != MetodaTermicka::Cigre)
            throw Greska("IEEE metoda trazi otpornost na 25 i 75 C");
        Pozitivan(*u.R20, 1e6L, "Otpornost R20 [Ohm/km]", sep);
    } else {
        throw Greska("Nedostaje otpornost provodnika (R25 i R75, ili za CIGRE R20)");
    }
    UOpsegu(u.emisivnost, 0, 1, "Emisivnost", sep);
    UOpsegu(u.apsorpcija, 0, 1, "Apsorpcija", sep);
    UOpsegu(u.Ta, NajnizaOkolina, NajvisaOkolina, "Temperatura okoline [C]", sep);
    UOpsegu(u.V, 0, NajvecaBrzinaVetra, "Brzina vetra [m/s]", sep);
    UOpsegu(u.ugaoVetra, -PunUgao, PunUgao, "Ugao vetra [stepeni]", sep);
    UOpsegu(u.visina, NajnizaVisina, NajvisaVisina, "Nadmorska visina [m]", sep);
    UOpsegu(u.nagib, -90, 90, "Nagib provodnika [stepeni]", sep);
    UOpsegu(u.sirina, -90, 90, "Geografska sirina [stepeni]", sep);
    if (u.dan < 1 || u.dan > 366)
        throw Greska("Dan u godini mora biti od 1 do 366 (zadato: " + std::to_string(u.dan) + ")");
    UOpsegu(u.vreme, 0, 24, "Solarno vreme [h]", sep);
    UOpsegu(u.azimutVoda, -PunUgao, PunUgao, "Azimut voda [stepeni]", sep);
    UOpsegu(u.albedo, 0, 1, "Albedo", sep);
    UOpsegu(u.vedrina, 0, NajvecaVedrina, "Vedrina", sep);
}

RezultatTermicki StrujaZaTemperaturu(const UlazTermicki& u, Broj Tc, char sep)
{
    const ZastitaAritmetike zastita;
    ProveriUlazTermicki(u, sep);
    UOpsegu(Tc, u.Ta, NajvisaTemperaturaProvodnika, "Temperatura provodnika [C]", sep);
    try {
        RezultatTermicki r = Rezultat(u, Tc, 0);
        Broj visak = r.qc + r.qr - r.qs;
        Barijera(visak);
        zastita.Proveri();
        if (visak < 0)
            throw EGreskaTermicka(
                KodGreskeTermicke::BezResenja,
                "Nema struje za T_c=" + UpisiBroj(Tc, sep) + " [C]: sunce greje vise nego sto " +
                    "provodnik odaje (q_c+q_r=" + UpisiBroj(r.qc + r.qr, sep) + " < q_s=" +
                    UpisiBroj(r.qs, sep) + " [W/m])");
        r.I = Koren(visak / (r.R / 1000));
        r.qj = visak;
        ProveriRezultat(r, zastita);
        return r;
    } catch (const EAritmetickaGreska&) {
        throw Greska("Proracun je van opsega brojeva");
    }
}

RezultatTermicki TemperaturaZaStruju(const UlazTermicki& u, Broj I, char sep)
{
    const ZastitaAritmetike zastita;
    ProveriUlazTermicki(u, sep);
    UOpsegu(I, 0, NajvecaStruja, "Struja [A]", sep);
    try {
        const Broj T = TemperaturaRavnoteze(u, I, sep);
        RezultatTermicki r = Rezultat(u, T, I);
        ProveriRezultat(r, zastita);
        return r;
    } catch (const EAritmetickaGreska&) {
        throw Greska("Proracun je van opsega brojeva");
    }
}

std::vector<TackaPrelaza> PrelazTemperature(const UlazTermicki& u0,
                                            std::span<const UslovPrelaza> uslovi,
                                            const MaseProvodnika& mase, const OpcijePrelaza& o,
                                            char sep)
{
    const ZastitaAritmetike zastita;
    if (uslovi.size() < 2)
        throw Greska("Prelaz trazi pocetno stanje i bar jos jedan red");
    UOpsegu(mase.aluminijum, 0, 1e3L, "Masa aluminijuma [kg/m]", sep);
    UOpsegu(mase.celik, 0, 1e3L, "Masa celika [kg/m]", sep);
    if (!(mase.aluminijum + mase.celik > 0))
        throw Greska("Masa provodnika (aluminijum i celik) mora biti pozitivna");
    const bool eksplicitno = o.eksplicitniKorak.has_value();
    const Broj h = eksplicitno ? *o.eksplicitniKorak : o.korakTacnog;
    const long koraci =
        KoraciUMinuti(h, eksplicitno ? "Eksplicitni korak [s]" : "Korak integracije [s]", sep);
    // Each row's conditions over the input, checked in turn (the row named in a message).
    const auto UslovRed = [&](std::size_t i) {
        UlazTermicki u = u0;
        u.Ta = uslovi[i].Ta;
        u.V = uslovi[i].V;
        u.ugaoVetra = uslovi[i].ugaoVetra;
        try {
            ProveriUlazTermicki(u, sep);
            UOpsegu(uslovi[i].I, 0, NajvecaStruja, "Struja [A]", sep);
        } catch (const EGreskaTermicka& e) {
            throw Greska("Red " + std::to_string(i + 1) + ": " + e.what());
        }
        return u;
    };
    Broj ukupno = 0;
    for (std::size_t i = 1; i < uslovi.size(); ++i) {
        UslovRed(i);
        const Broj m = uslovi[i].minuta;
        if (!(m >= 1 && m <= NajviseMinutaPrelaza && m == static_cast<Broj>(static_cast<long>(m))))
            throw Greska("Red " + std::to_string(i + 1) + ": minuta mora biti ceo broj od 1 do " +
                         UpisiBroj(NajviseMinutaPrelaza, sep) + " (zadato: " +
                         UpisiBroj(m, sep) + ")");
        ukupno += m;
    }
    if (ukupno > NajviseMinutaPrelaza)
        throw Greska("Prelaz je duzi od " + UpisiBroj(NajviseMinutaPrelaza, sep) + " minuta");

    Broj T = TemperaturaZaStruju(UslovRed(0), uslovi[0].I, sep).Tc;
    std::vector<TackaPrelaza> tacke{{0, T}};
    try {
        long minut = 0;
        for (std::size_t i = 1; i < uslovi.size(); ++i) {
            const UlazTermicki u = UslovRed(i);
            const Broj I = uslovi[i].I;
            const auto f = [&](Broj t) { return Izvod(u, mase, t, I); };
            for (long k = 0; k < static_cast<long>(uslovi[i].minuta); ++k) {
                if (o.prekid.stop_requested())
                    return tacke;
                for (long s = 0; s < koraci; ++s) {
                    if (eksplicitno) {
                        T += h * f(T); // TB 601: explicit Euler, the rates at the step's start
                    } else {
                        const Broj k1 = f(T);
                        const Broj k2 = f(T + h / 2 * k1);
                        const Broj k3 = f(T + h / 2 * k2);
                        const Broj k4 = f(T + h * k3);
                        T += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
                    }
                    if (!(T >= NajnizaTemperaturaPrelaza && T <= NajvisaTemperaturaProvodnika))
                        throw EGreskaTermicka(
                            KodGreskeTermicke::BezResenja,
                            "Temperatura provodnika napusta opseg od " +
                                UpisiBroj(NajnizaTemperaturaPrelaza, sep) + " do " +
                                UpisiBroj(NajvisaTemperaturaProvodnika, sep) + " C u minuti " +
                                std::to_string(minut + 1) + " (red " + std::to_string(i + 1) + ")");
                }
                Barijera(T);
                tacke.push_back({++minut, T});
            }
        }
        zastita.Proveri();
    } catch (const EAritmetickaGreska&) {
        throw Greska("Proracun prelaza je van opsega brojeva");
    }
    return tacke;
}

namespace {

// The number of the digits tekst[od, od + n); nullopt when one of them is not a digit.
std::optional<int> Cifre(std::string_view tekst, std::size_t od, std::size_t n)
{
    int v = 0;
    for (std::size_t i = od; i < od + n; ++i) {
        if (tekst[i] < '0' || tekst[i] > '9')
            return std::nullopt;
        v = v * 10 + (tekst[i] - '0');
    }
    return v;
}

} // namespace

std::optional<int> DanDatuma(std::string_view tekst)
{
    if (tekst.size() != 10 || tekst[4] != '-' || tekst[7] != '-')
        return std::nullopt;
    const auto g = Cifre(tekst, 0, 4), m = Cifre(tekst, 5, 2), d = Cifre(tekst, 8, 2);
    if (!g || !m || !d)
        return std::nullopt;
    return DanUGodini(*g, *m, *d);
}

std::optional<Broj> SatiVremena(std::string_view tekst)
{
    if (tekst.size() != 5 || tekst[2] != ':')
        return std::nullopt;
    const auto s = Cifre(tekst, 0, 2), m = Cifre(tekst, 3, 2);
    if (!s || !m || *m > 59 || *s * 60 + *m > 24 * 60)
        return std::nullopt;
    return static_cast<Broj>(*s) + static_cast<Broj>(*m) / 60;
}

std::optional<int> DanUGodini(int godina, int mesec, int dan)
{
    static constexpr int dani[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool prestupna = (godina % 4 == 0 && godina % 100 != 0) || godina % 400 == 0;
    if (mesec < 1 || mesec > 12 || dan < 1)
        return std::nullopt;
    const int uMesecu = dani[mesec - 1] + (mesec == 2 && prestupna ? 1 : 0);
    if (dan > uMesecu)
        return std::nullopt;
    int n = dan;
    for (int m = 1; m < mesec; ++m)
        n += dani[m - 1] + (m == 2 && prestupna ? 1 : 0);
    return n;
}

std::string_view ImeMetodeTermicke(MetodaTermicka m)
{
    return m == MetodaTermicka::Ieee ? "ieee" : "cigre";
}

std::string_view NaslovMetodeTermicke(MetodaTermicka m)
{
    return m == MetodaTermicka::Ieee ? "IEEE Std 738-2012" : "CIGRE TB 601 (2014)";
}

std::optional<MetodaTermicka> MetodaTermickaPoImenu(std::string_view ime)
{
    if (ime == "ieee")
        return MetodaTermicka::Ieee;
    if (ime == "cigre")
        return MetodaTermicka::Cigre;
    return std::nullopt;
}

std::optional<Atmosfera> AtmosferaPoImenu(std::string_view ime)
{
    if (ime == "cista")
        return Atmosfera::Cista;
    if (ime == "industrijska")
        return Atmosfera::Industrijska;
    return std::nullopt;
}

} // namespace lancanica
