// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dijagram.hpp"

#include "OblikRaspona.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lancanica {

namespace {

// Turns a computed table of states into a diagram of sag (left axis) and stress (right axis) over
// temperature, and reads points back from the laid-out page. NacrtajDijagram collects the points
// of one or both methods through Tacke, then builds the series, axis ranges and marks from them.
// The ice state is kept apart from the temperature points throughout, because it is drawn off the
// curves and its stress may not fit their scale. OcitajDijagram later maps a pointer position to
// one of the same stored points, and OpisTackeDijagrama puts that point into words.
std::string Broj4(Broj v, char separator)
{
    return BrojNaCrtezu(v, separator);
}

std::string ImeLeda(const TackaDijagrama& t)
{
    return t.vetar ? "-5 [C] + led + vetar" : "-5 [C] + led";
}

std::string ImeStanja(const TackaDijagrama& t, char separator)
{
    if (t.led)
        return ImeLeda(t);
    // Only positive temperatures need a sign added: a negative number brings its own and zero
    // stays bare.
    std::string ime = t.t > 0 ? "+" : "";
    ime += Broj4(t.t, separator);
    ime += " [C]";
    return ime;
}

// Returns a reference into r, so r must outlive it. Obe is refused even when both results exist,
// so callers settle on one method first.
const RezultatMetode& Metoda(const RezultatStanja& r, MetodaStanja metoda)
{
    const std::optional<RezultatMetode>& m =
        metoda == MetodaStanja::Parabolicna ? r.parabolicna : r.tacna;
    if (metoda == MetodaStanja::Obe || !m)
        throw std::invalid_argument("metoda nije izracunata");
    return *m;
}

// The points and the ice state of the ideal span, or of span i of the section.
void Tacke(Dijagram& d, const RezultatStanja& r, MetodaStanja metoda,
           std::optional<std::size_t> raspon)
{
    // Fills d.tacke in ascending temperature and sets d.led. An index in raspon must already be
    // checked against the spans.
    const RezultatMetode& m = Metoda(r, metoda);
    const auto strelaRaspona = [&](const Stanje& st) {
        return raspon ? OblikUStanju(r, metoda, st, *raspon).strela : st.strela;
    };
    // The range of the stringing table first; -20 C and +40 C where the range misses them.
    for (std::size_t i = 0; i < m.montazna.size(); ++i) {
        const RedMontazne& red = m.montazna[i];
        // Row i of the stringing table pairs with m.stanja[2 + i], so stanja must hold at least
        // two entries more than montazna. For a real span the sag comes straight from the row's
        // cell; the stress is the row's own in both cases.
        d.tacke.push_back({red.t, false, raspon ? red.celije.at(*raspon).strela : m.stanja[2 + i].strela,
                           red.sigma});
    }
    // The comparison is exact, so a temperature already in the table is not added twice. After
    // this loop d.tacke cannot be empty, which the range computation in NacrtajDijagram relies on.
    for (const Stanje* st : {&m.minusDvadeset, &m.plusCetrdeset})
        if (std::none_of(d.tacke.begin(), d.tacke.end(),
                         [&](const TackaDijagrama& t) { return t.t == st->t; }))
            d.tacke.push_back({st->t, false, strelaRaspona(*st), st->sigma});
    std::stable_sort(d.tacke.begin(), d.tacke.end(),
                     [](const TackaDijagrama& a, const TackaDijagrama& b) { return a.t < b.t; });
    d.led = TackaDijagrama{m.led.t, true, strelaRaspona(m.led), m.led.sigma, m.led.vetar};
}

// Matches t exactly, which works because the points carry the temperatures unrounded; for the ice
// state t is ignored. The pointer goes into d and is valid only while d.tacke and d.led stay
// unchanged.
const TackaDijagrama* Nadji(const Dijagram& d, Broj t, bool led)
{
    if (led)
        return d.led ? &*d.led : nullptr;
    for (const TackaDijagrama& p : d.tacke)
        if (p.t == t)
            return &p;
    return nullptr;
}

std::string Naslov(const RezultatStanja& r, MetodaStanja metoda, std::optional<std::size_t> raspon,
                   char separator)
{
    std::string s = "Strela i naprezanje, ";
    if (raspon) {
        const Raspon& rs = r.ulaz.rasponi[*raspon];
        s += "raspon " + std::to_string(*raspon + 1) + ": a = " + Broj4(rs.a, separator) + " m";
        if (rs.h != 0)
            s += ", h = " + Broj4(rs.h, separator) + " m";
    } else {
        s += "idealni raspon a = " + Broj4(r.idealniRaspon, separator) + " m";
    }
    // NacrtajDijagram searches for the text " (tacna metoda)" to replace it when both methods are
    // shown, so the two must be changed together.
    return s + (metoda == MetodaStanja::Parabolicna ? " (parabolicna metoda)" : " (tacna metoda)");
}

} // namespace

// With Obe the exact method is required, and its absence throws; a missing parabolic result merely
// leaves its curves out.
Dijagram NacrtajDijagram(const RezultatStanja& r, MetodaStanja trazena,
                         std::optional<std::size_t> raspon, char separator)
{
    const RezimRacunanja rezim;
    // Both methods: the exact one drawn and read, the parabolic one's curves beside it.
    const bool obe = trazena == MetodaStanja::Obe;
    const MetodaStanja metoda = obe ? MetodaStanja::Tacna : trazena;
    const RezultatMetode& m = Metoda(r, metoda);
    // Must come before Naslov, which indexes the spans without a check.
    if (raspon && *raspon >= r.ulaz.rasponi.size())
        throw std::invalid_argument("nema tog raspona");
    Dijagram d;
    d.separator = separator;
    Grafikon& g = d.grafikon;
    g.separator = separator;
    g.naslov = Naslov(r, metoda, raspon, separator);
    Dijagram parabolicna;
    try {
        Tacke(d, r, metoda, raspon);
        if (obe && r.parabolicna) {
            Tacke(parabolicna, r, MetodaStanja::Parabolicna, raspon);
            g.naslov.replace(g.naslov.rfind(" (tacna metoda)"), std::string::npos,
                             " (tacna i parabolicna metoda)");
        }
    } catch (const EGreskaStanja& e) {
        // A failure in either method leaves a diagram with its title and this message but no
        // series, even if d.tacke has already been filled.
        g.poruka = {"Strela raspona se ne moze izracunati:", e.what()};
        return d;
    }

    Serija strela{{}, Potez::Puna, Vrsta::Kriva, OsaY::Leva, true, "strela f"};
    Serija sigma{{}, Potez::Puna, Vrsta::DrugaKriva, OsaY::Desna, true, "naprezanje sigma"};
    for (const TackaDijagrama& t : d.tacke) {
        strela.tacke.push_back({double(t.t), double(t.strela)});
        sigma.tacke.push_back({double(t.t), double(t.sigma)});
    }
    // d.led can be dereferenced from here on, since Tacke sets it whenever it returns normally.
    const Tacka ledF{double(d.led->t), double(d.led->strela)};
    const Tacka ledS{double(d.led->t), double(d.led->sigma)};
    g.serije = {strela, sigma};
    if (!parabolicna.tacke.empty()) {
        Serija pf{{}, Potez::Isprekidana, Vrsta::Kriva, OsaY::Leva, false, "strela f (parabolicna)"};
        Serija ps{{}, Potez::Isprekidana, Vrsta::DrugaKriva, OsaY::Desna, false,
                  "sigma (parabolicna)"};
        for (const TackaDijagrama& t : parabolicna.tacke) {
            pf.tacke.push_back({double(t.t), double(t.strela)});
            ps.tacke.push_back({double(t.t), double(t.sigma)});
        }
        g.serije.push_back(pf);
        g.serije.push_back(ps);
    }
    // Widens the range over the points of both methods, so dashed curves fit the same axes; an
    // empty parabolic list adds nothing. saLedom governs only the ice state of d.
    const auto opseg = [&](auto vrednost, double& od, double& doV, bool saLedom = true) {
        od = doV = vrednost(d.tacke.front());
        if (saLedom) {
            od = std::min(od, vrednost(*d.led));
            doV = std::max(doV, vrednost(*d.led));
        }
        for (const std::vector<TackaDijagrama>* tacke : {&d.tacke, &parabolicna.tacke})
            for (const TackaDijagrama& t : *tacke) {
                od = std::min(od, vrednost(t));
                doV = std::max(doV, vrednost(t));
            }
    };
    // The ice state's sigma far above the others would flatten their curve to a line: the axis
    // of sigma is then theirs alone, and the ice state's sigma is written in its mark instead.
    const auto sigmaTacke = [](const TackaDijagrama& t) { return double(t.sigma); };
    double sOd = 0, sDo = 0, sSvaOd = 0, sSvaDo = 0;
    opseg(sigmaTacke, sOd, sDo, false);
    opseg(sigmaTacke, sSvaOd, sSvaDo);
    // For example, points from 40 to 80 with ice at 200 give 3 * 40 = 120 < 160, so the ice is
    // left off the axis; with ice at 150 the full width is 110 and it stays. When all the points
    // share one stress there is no curve to flatten, and the ice stays on too.
    const bool ledVanSkale = sDo > sOd && 3 * (sDo - sOd) < sSvaDo - sSvaOd;

    // The ice state: points of their own, off the curves.
    g.serije.push_back({{ledF}, Potez::Puna, Vrsta::Kriva, OsaY::Leva, true, ""});
    if (!ledVanSkale)
        g.serije.push_back({{ledS}, Potez::Puna, Vrsta::DrugaKriva, OsaY::Desna, true, ""});
    g.x.naziv = "t [C]";
    opseg([](const TackaDijagrama& t) { return double(t.t); }, g.x.od, g.x.doV);
    g.levo.naziv = "f [m]";
    g.levo.vrsta = Vrsta::Kriva;
    opseg([](const TackaDijagrama& t) { return double(t.strela); }, g.levo.od, g.levo.doV);
    g.desno = OsaGrafikona{"sigma [N/mm2]", 0, 1, Vrsta::DrugaKriva};
    opseg(sigmaTacke, g.desno->od, g.desno->doV, !ledVanSkale);

    // The governing state on the curve of sigma (it is the one at sigma_m), the largest sag on
    // that of the sag.
    const bool merodavnoLed = m.merodavno == MerodavnoStanje::LedMinusPet;
    const TackaDijagrama* merodavno = Nadji(d, merodavnoLed ? TemperaturaLeda : TemperaturaMin,
                                            merodavnoLed);
    const bool najvecaLed = m.najvecaStrela.uLedu;
    const TackaDijagrama* najveca = Nadji(d, najvecaLed ? TemperaturaLeda : TemperaturaMax,
                                          najvecaLed);
    // Starts with a comma so that it can continue a text; where it follows a colon instead,
    // substr(1) drops the comma and keeps the space.
    const std::string sigmaLeda =
        ledVanSkale ? ", sigma = " + Broj4(d.led->sigma, separator) + " N/mm2" : std::string();
    if (najveca)
        g.oznake.push_back({{double(najveca->t), double(najveca->strela)}, OsaY::Leva,
                            "najveca strela " + ImeStanja(*najveca, separator) + ": f = " +
                                Broj4(najveca->strela, separator) + " m" +
                                (najvecaLed ? sigmaLeda : std::string()),
                            Vrsta::Kriva});
    // The ice has no point on the stress axis here, so its mark moves to the sag point. If the
    // largest sag is also in ice, that mark already carries the stress and it is not repeated.
    if (merodavno && merodavnoLed && ledVanSkale)
        g.oznake.push_back({ledF, OsaY::Leva,
                            "merodavno stanje " + ImeStanja(*merodavno, separator) +
                                (najvecaLed ? std::string() : ":" + sigmaLeda.substr(1)),
                            Vrsta::Kriva});
    else if (merodavno)
        g.oznake.push_back({{double(merodavno->t), double(merodavno->sigma)}, OsaY::Desna,
                            "merodavno stanje " + ImeStanja(*merodavno, separator),
                            Vrsta::DrugaKriva});
    // Neither mark above names the ice state in this case, so it gets one of its own.
    if (!merodavnoLed && !najvecaLed)
        g.oznake.push_back({ledF, OsaY::Leva,
                            ImeLeda(*d.led) + (ledVanSkale ? ":" + sigmaLeda.substr(1) : ""),
                            Vrsta::Kriva});
    return d;
}

std::optional<OcitanaTacka> OcitajDijagram(const Dijagram& d, const SlikaGrafikona& s, Tacka p,
                                           double pragPx)
{
    const RezimRacunanja rezim;
    if (s.prazna || d.tacke.empty())
        return std::nullopt;
    const auto tacka = [&](const TackaDijagrama& t) {
        return OcitanaTacka{t,
                            {s.x.UPiksel(double(t.t)), s.levo.UPiksel(double(t.strela))},
                            {s.x.UPiksel(double(t.t)), s.desno.UPiksel(double(t.sigma))}};
    };
    const Pravougaonik& polje = s.polje;
    if (p.x < polje.levo - pragPx || p.x > polje.desno + pragPx || p.y < polje.gore - pragPx ||
        p.y > polje.dole + pragPx)
        return std::nullopt;
    // The ice state is tested first, by distance to either of its two points, because the search
    // below covers only d.tacke and would always return a temperature point.
    if (d.led) {
        const OcitanaTacka led = tacka(*d.led);
        for (Tacka q : {led.naStreli, led.naNaprezanju}) {
            const double dx = q.x - p.x, dy = q.y - p.y;
            if (dx * dx + dy * dy <= pragPx * pragPx)
                return led;
        }
    }
    const TackaDijagrama* najbliza = &d.tacke.front();
    // Only the horizontal distance counts, so the pointer may be at any height in the field. The
    // strict comparison below keeps the earlier point on a tie, which is the colder one in the
    // sorted list.
    double razmak = std::fabs(s.x.UPiksel(double(najbliza->t)) - p.x);
    for (const TackaDijagrama& t : d.tacke) {
        const double r = std::fabs(s.x.UPiksel(double(t.t)) - p.x);
        if (r < razmak) {
            razmak = r;
            najbliza = &t;
        }
    }
    return tacka(*najbliza);
}

std::string OpisTackeDijagrama(const TackaDijagrama& t, char separator)
{
    const RezimRacunanja rezim;
    return (t.led ? ImeLeda(t) : "t = " + Broj4(t.t, separator) + " [C]") +
           ": f = " + Broj4(t.strela, separator) + " m, sigma = " + Broj4(t.sigma, separator) +
           " N/mm2";
}

} // namespace lancanica
