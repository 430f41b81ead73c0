// SPDX-License-Identifier: GPL-3.0-or-later
// The states of a tension section in both methods: the governing state, the states of the ideal
// span, the largest sag and the stringing table.
#include "JednacinaStanja.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"
#include "SlucajOpterecenja.hpp"
#include "StanjaUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <cmath>

namespace lancanica {
namespace {

struct Podaci {
    const UlazStanja& ulaz;
    char separator;
    Opterecenja o;
    Broj S, E, alfa, ES;
    Broj aId, hId;
    std::vector<Broj> temperature;
};

void Sigurnost(Stanje& st, const Provodnik& p)
{
    if (p.Fp)
        st.sigurnost = *p.Fp * 1000 / st.Tmax;
}

// --- Parabolic method ---

struct Referenca {
    Broj sigma, gamma, t;
};

Stanje StanjeParabolicno(const Podaci& d, const Referenca& ref, Broj t, bool led)
{
    Stanje st;
    st.t = t;
    st.led = led;
    st.vetar = led && d.o.wVetar > 0;
    st.gamma = led ? d.o.gammaR : d.o.gamma;
    st.q = led ? d.o.qLed : d.o.w;
    const bool referentno = t == ref.t && st.gamma == ref.gamma;
    st.sigma = referentno ? ref.sigma
                          : PromenaStanjaParabolicna(ref.sigma, ref.gamma, ref.t, st.gamma, t, d.aId,
                                                     d.E, d.alfa);
    st.H = st.sigma * d.S;
    const Broj a = d.aId;
    st.strela = a * a * st.gamma / (8 * st.sigma);
    st.xStrele = a / 2;
    // The parabola under q per metre of span: vertical force q a / 2 at each support.
    const Broj V = st.q * a / 2;
    st.TA = st.TB = Koren(st.H * st.H + V * V);
    st.sigmaA = st.sigmaB = st.TA / d.S;
    st.Tmax = st.TA;
    st.sigmaMax = st.sigmaA;
    const Broj m = V / st.H;
    st.duzina = a / 2 * Koren(1 + m * m) + st.H / st.q * ArSh(m);
    st.duzinaNeistegnuta = st.duzina;
    st.xTemena = a / 2;
    st.yTemena = -st.strela;
    st.temeURasponu = true;
    Sigurnost(st, d.ulaz.provodnik);
    return st;
}

RezultatMetode Parabolicna(const Podaci& d, MerodavnoStanje merodavno)
{
    RezultatMetode r;
    const Broj sigmaM = d.ulaz.sigmaM;
    r.merodavno = merodavno;
    r.sigmaLedIzMinusDvadeset = PromenaStanjaParabolicna(
        sigmaM, d.o.gamma, TemperaturaMin, d.o.gammaR, TemperaturaLeda, d.aId, d.E, d.alfa);
    const Referenca ref = merodavno == MerodavnoStanje::MinusDvadeset
                              ? Referenca{sigmaM, d.o.gamma, TemperaturaMin}
                              : Referenca{sigmaM, d.o.gammaR, TemperaturaLeda};
    r.tReferentno = ref.t;
    r.minusDvadeset = StanjeParabolicno(d, ref, TemperaturaMin, false);
    r.led = StanjeParabolicno(d, ref, TemperaturaLeda, true);
    r.plusCetrdeset = StanjeParabolicno(d, ref, TemperaturaMax, false);
    r.duzinaReferentna = merodavno == MerodavnoStanje::MinusDvadeset ? r.minusDvadeset.duzina
                                                                       : r.led.duzina;
    r.stanja = {r.minusDvadeset, r.led};
    for (Broj t : d.temperature)
        r.stanja.push_back(StanjeParabolicno(d, ref, t, false));

    // The largest sag by the critical temperature.
    const Broj tKr = TemperaturaLeda + r.led.sigma / (d.alfa * d.E) * (1 - d.o.gamma / d.o.gammaR);
    const Stanje& najveca = tKr < TemperaturaMax ? r.plusCetrdeset : r.led;
    r.najvecaStrela.uLedu = !(tKr < TemperaturaMax);
    r.najvecaStrela.strela = najveca.strela;
    r.najvecaStrela.xStrele = najveca.xStrele;
    for (const Raspon& rs : d.ulaz.rasponi)
        r.najvecaStrela.poRasponima.push_back(
            {rs.a * rs.a * najveca.gamma / (8 * najveca.sigma), rs.a / 2});

    for (std::size_t i = 0; i < d.temperature.size(); ++i) {
        const Stanje& st = r.stanja[2 + i];
        RedMontazne red{st.t, st.sigma, st.H, {}};
        for (const Raspon& rs : d.ulaz.rasponi)
            red.celije.push_back({rs.a * rs.a * st.gamma / (8 * st.sigma), rs.a / 2});
        r.montazna.push_back(std::move(red));
    }
    return r;
}

// --- Exact method ---

struct TacnaReferenca {
    Broj t;        // t1
    Broj L0;       // L0(t1)
    Broj L20;      // L0(20 degC): the length whose metres carry the loads
};

// 1 + alfa (t - 20): the unstretched length at t over that at 20 degC. Throws PritisnutoStanje
// when it is not positive.
Broj FaktorDuzine(const Podaci& d, Broj t)
{
    return lancanica::FaktorDuzine(d.alfa, t, d.separator);
}

Broj DuzinaNaTemperaturi(const Podaci& d, const TacnaReferenca& ref, Broj t)
{
    return ref.L20 * FaktorDuzine(d, t);
}

struct TacnoStanje {
    Stanje st;
    ElasticnaLancanica l;
};

// A state at t, with or without ice: its load, before the cable is solved.
TacnoStanje PocetakStanja(const Podaci& d, Broj t, bool led)
{
    TacnoStanje r;
    r.st.t = t;
    r.st.led = led;
    r.st.vetar = led && d.o.wVetar > 0;
    r.st.q = led ? d.o.qLed : d.o.w;
    r.st.gamma = r.st.q / d.S;
    return r;
}

// The solved cable's quantities into its state.
void ZavrsiStanje(const Podaci& d, TacnoStanje& r)
{
    PopuniIzElasticne(r.st, r.l, d.S);
    Sigurnost(r.st, d.ulaz.provodnik);
}

TacnoStanje StanjeTacno(const Podaci& d, const TacnaReferenca& ref, Broj t, bool led,
                        const ElasticnaLancanica* pocetak)
{
    TacnoStanje r = PocetakStanja(d, t, led);
    const Raspon ravan = RavanStanja({d.aId, d.hId}, d.o, led);
    const Broj L0 = DuzinaNaTemperaturi(d, ref, t);
    r.l = ResiElasticnuZaDuzinu(ravan.a, ravan.h, L0, r.st.q * ref.L20, d.ES, pocetak);
    ZavrsiStanje(d, r);
    return r;
}

// The reference state: H = sigma_m S at t1 with its load (per metre at 20 degC, so per metre of
// L0(t1) it is q / (1 + alfa (t1 - 20))); it fixes L0(t1) and L0(20).
TacnoStanje ReferentnoTacno(const Podaci& d, Broj t, bool led, TacnaReferenca& ref)
{
    TacnoStanje r = PocetakStanja(d, t, led);
    const Raspon ravan = RavanStanja({d.aId, d.hId}, d.o, led);
    const Broj faktor = FaktorDuzine(d, t);
    r.l = ResiElasticnuZaH(ravan.a, ravan.h, d.ulaz.sigmaM * d.S, r.st.q / faktor, d.ES);
    ZavrsiStanje(d, r);
    ref = {t, r.l.L0, r.l.L0 / faktor};
    return r;
}

// The sag of each span of the section under the ideal span's H, in a state of load q per metre
// of unstretched cable at t1; `pocetci` carries each span's last solution as the next start.
std::vector<CelijaMontazne> StreleRaspona(const Podaci& d, const TacnaReferenca& ref,
                                          const TacnoStanje& idealno,
                                          std::vector<ElasticnaLancanica>& pocetci)
{
    std::vector<CelijaMontazne> celije;
    const auto& rasponi = d.ulaz.rasponi;
    if (rasponi.size() == 1) {
        celije.push_back({idealno.st.strela, idealno.st.xStrele});
        return celije;
    }
    const Broj qT = idealno.st.q * ref.L20 / idealno.l.L0;
    pocetci.resize(rasponi.size());
    for (std::size_t i = 0; i < rasponi.size(); ++i) {
        const Raspon ravan = RavanStanja(rasponi[i], d.o, idealno.st.led);
        const ElasticnaLancanica* pocetak = pocetci[i].L0 > 0 ? &pocetci[i] : nullptr;
        pocetci[i] = ResiElasticnuZaH(ravan.a, ravan.h, idealno.l.H, qT, d.ES, pocetak);
        celije.push_back(StrelaElasticne(pocetci[i]));
    }
    return celije;
}

RezultatMetode Tacna(const Podaci& d)
{
    RezultatMetode r;
    // -20 degC at sigma_m, then the ice state from it.
    TacnaReferenca ref{};
    TacnoStanje minus20 = ReferentnoTacno(d, TemperaturaMin, false, ref);
    TacnoStanje led = StanjeTacno(d, ref, TemperaturaLeda, true, &minus20.l);
    r.sigmaLedIzMinusDvadeset = led.st.sigma;
    if (led.st.sigma > d.ulaz.sigmaM) {
        r.merodavno = MerodavnoStanje::LedMinusPet;
        led = ReferentnoTacno(d, TemperaturaLeda, true, ref);
        minus20 = StanjeTacno(d, ref, TemperaturaMin, false, &led.l);
    } else {
        r.merodavno = MerodavnoStanje::MinusDvadeset;
    }
    r.tReferentno = ref.t;
    r.duzinaReferentna = ref.L0;
    r.duzinaNa20 = ref.L20;
    const TacnoStanje plus40 = StanjeTacno(d, ref, TemperaturaMax, false, &minus20.l);
    r.minusDvadeset = minus20.st;
    r.led = led.st;
    r.plusCetrdeset = plus40.st;
    r.stanja = {minus20.st, led.st};

    const bool uLedu = led.st.strela > plus40.st.strela;
    r.najvecaStrela.uLedu = uLedu;
    r.najvecaStrela.strela = uLedu ? led.st.strela : plus40.st.strela;
    r.najvecaStrela.xStrele = uLedu ? led.st.xStrele : plus40.st.xStrele;
    std::vector<ElasticnaLancanica> pocetci;
    r.najvecaStrela.poRasponima = StreleRaspona(d, ref, uLedu ? led : plus40, pocetci);

    pocetci.clear();
    const ElasticnaLancanica* prethodno = &minus20.l;
    TacnoStanje poslednje;
    for (Broj t : d.temperature) {
        poslednje = StanjeTacno(d, ref, t, false, prethodno);
        prethodno = &poslednje.l;
        r.stanja.push_back(poslednje.st);
        RedMontazne red{t, poslednje.st.sigma, poslednje.st.H, {}};
        red.celije = StreleRaspona(d, ref, poslednje, pocetci);
        r.montazna.push_back(std::move(red));
    }
    return r;
}

bool SveKonacno(const Stanje& s)
{
    for (Broj v : {s.q, s.gamma, s.sigma, s.H, s.strela, s.xStrele, s.TA, s.TB, s.Tmax, s.duzina,
                   s.duzinaNeistegnuta, s.xTemena, s.yTemena})
        if (!std::isfinite(v))
            return false;
    return !s.sigurnost || std::isfinite(*s.sigurnost);
}

void ProveriKonacno(const RezultatMetode& r)
{
    bool dobro = true;
    for (const Stanje& s : r.stanja)
        dobro = dobro && SveKonacno(s);
    for (const RedMontazne& red : r.montazna)
        for (const CelijaMontazne& c : red.celije)
            dobro = dobro && std::isfinite(c.strela) && std::isfinite(c.xStrele);
    if (!dobro || !SveKonacno(r.plusCetrdeset))
        throw EGreskaStanja(KodGreskeStanja::StanjeBezResenja,
                            "Stanje bez resenja: rezultat je van opsega brojeva");
}

} // namespace

Raspon RavanStanja(const Raspon& r, const Opterecenja& o, bool led)
{
    return led ? RavanSlucaja(r, SlucajLedaIVetra(o)) : r;
}

RezultatStanja RacunajStanja(const UlazStanja& ulaz, char separator)
{
    const RezimRacunanja rezim;
    ProveriUlazStanja(ulaz, separator);
    const ZastitaAritmetike zastita; // the full 64-bit significand on every thread
    RezultatStanja r;
    r.ulaz = ulaz;
    const Provodnik& p = ulaz.provodnik;
    Podaci d{ulaz, separator, RacunajOpterecenja(p, ulaz.k, ulaz.p), p.S, p.E, p.alfa, p.E * p.S, 0, 0,
             TemperatureOpsega(ulaz)};
    d.aId = IdealniRaspon(ulaz.rasponi);
    d.hId = ulaz.rasponi.size() == 1 ? ulaz.rasponi.front().h : 0;
    r.opterecenja = d.o;
    r.idealniRaspon = d.aId;
    r.visinaIdealnog = d.hId;
    try {
        r.kriticniRaspon = KriticniRaspon(ulaz.sigmaM, d.alfa, d.o.gamma, d.o.gammaR);
        r.merodavnoPoKriticnom = d.aId <= r.kriticniRaspon ? MerodavnoStanje::MinusDvadeset
                                                           : MerodavnoStanje::LedMinusPet;
        const Broj sigmaLed =
            r.merodavnoPoKriticnom == MerodavnoStanje::LedMinusPet
                ? ulaz.sigmaM
                : PromenaStanjaParabolicna(ulaz.sigmaM, d.o.gamma, TemperaturaMin, d.o.gammaR,
                                           TemperaturaLeda, d.aId, d.E, d.alfa);
        r.kriticnaTemperatura =
            TemperaturaLeda + sigmaLed / (d.alfa * d.E) * (1 - d.o.gamma / d.o.gammaR);
        const std::optional<std::string> odbijanje = OdbijanjeParabolicne(ulaz, separator);
        if (ulaz.metoda == MetodaStanja::Obe && odbijanje)
            r.parabolicnaOdbijena = *odbijanje;
        else if (ulaz.metoda != MetodaStanja::Tacna) {
            r.parabolicna = Parabolicna(d, r.merodavnoPoKriticnom);
            ProveriKonacno(*r.parabolicna);
        }
        if (ulaz.metoda != MetodaStanja::Parabolicna) {
            r.tacna = Tacna(d);
            ProveriKonacno(*r.tacna);
        }
    } catch (const EAritmetickaGreska&) {
        throw EGreskaStanja(KodGreskeStanja::StanjeBezResenja,
                            "Stanje bez resenja: proracun je van opsega brojeva");
    }
    if (!std::isfinite(r.kriticniRaspon) || !std::isfinite(r.kriticnaTemperatura))
        throw EGreskaStanja(KodGreskeStanja::StanjeBezResenja,
                            "Stanje bez resenja: kriticni raspon je van opsega brojeva");
    return r;
}

} // namespace lancanica
