// SPDX-License-Identifier: GPL-3.0-or-later
#include "UzduzniProfil.hpp"

#include "Raspored.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <cstdlib>

namespace lancanica {

namespace {

// The terrain's elevation at x, linear between its points (held at the ends beyond them).
Broj KotaTla(const std::vector<TackaTerena>& teren, Broj x)
{
    // With fewer than two points there is no segment to interpolate on, so an empty terrain counts
    // as elevation 0 and a single point as level ground; KotaTerena is called only with two points
    // or more.
    return teren.size() < 2 ? (teren.empty() ? 0 : teren.front().kota) : KotaTerena(teren, x);
}

// The conductor of one span in one state, from clamp to clamp, ends exact.
std::vector<Tacka> TackeRaspona(const RasponTrase& rt, std::size_t n)
{
    // Samples n + 1 points at equal steps of the unstretched length L0, not of x, so their
    // horizontal spacing varies with the slope. n must be at least 1, since it is the divisor of
    // every step.
    std::vector<Tacka> tacke;
    tacke.reserve(n + 1);
    const ElasticnaLancanica& l = rt.lancanica;
    for (std::size_t i = 0; i <= n; ++i) {
        const Broj s = l.L0 * static_cast<Broj>(i) / static_cast<Broj>(n);
        tacke.push_back({double(rt.xA + XElasticne(l, s)), double(rt.zA + YElasticne(l, s))});
    }
    // The computed ends carry the rounding of XElasticne and YElasticne; overwriting them with the
    // clamp coordinates makes the curve meet its clamps exactly.
    tacke.front() = {double(rt.xA), double(rt.zA)};
    tacke.back() = {double(rt.xB), double(rt.zB)};
    return tacke;
}

// The runs of a polyline lower than the clearance line, the crossings interpolated.
void DodajIspod(std::vector<std::vector<Tacka>>& ispod, const std::vector<Tacka>& tacke,
                const std::vector<TackaTerena>& teren, Broj sigurnosna)
{
    // `deo` collects the run now open and `prethodno` holds the clearance margin of the previous
    // point. A margin of exactly 0 counts as not below, both here and in the sign test.
    std::vector<Tacka> deo;
    double prethodno = 0;
    for (std::size_t i = 0; i < tacke.size(); ++i) {
        const Tacka t = tacke[i];
        const double d = double(Broj(t.y) - KotaTla(teren, Broj(t.x)) - sigurnosna);
        // One margin is negative and the other is not, so the divisor prethodno - d can't be zero.
        // With margins 2 and then -1, u = 2 / 3, and the crossing lies two thirds of the way to
        // the new point.
        if (i > 0 && (d < 0) != (prethodno < 0)) {
            const Tacka a = tacke[i - 1];
            const double u = prethodno / (prethodno - d);
            deo.push_back({a.x + (t.x - a.x) * u, a.y + (t.y - a.y) * u});
            // Going up through the line closes the run at the crossing; going down, the crossing
            // opens a new run and the point itself is added next.
            if (d >= 0) {
                ispod.push_back(std::move(deo));
                deo.clear();
            }
        }
        if (d < 0)
            deo.push_back(t);
        prethodno = d;
    }
    // A run of one point is left only when the whole polyline is a single point below the line;
    // doubling it gives the two points a stroke needs.
    if (deo.size() == 1)
        deo.push_back(deo.front());
    // The polyline may end below the line, so the run still open is stored here without a crossing
    // at its end.
    if (!deo.empty())
        ispod.push_back(std::move(deo));
}

// The scales of the series 1, 2, 2.5, 5 x 10^k (k >= 2), the smallest from `od` that gives at
// most `mm` of paper for `metara`.
long long Razmera(long long od, double metara, double mm)
{
    // The factors are ten times the series so that 2.5 stays an integer; with the first power of
    // 10 they give 100, 200, 250 and 500.
    static constexpr long long cinioci[] = {10, 20, 25, 50};
    long long stepen = 10;
    for (int k = 0; k < 16; ++k, stepen *= 10)
        for (long long c : cinioci) {
            // For 3000 m on 1000 mm from 1000 up: 1:1000 takes 3000 mm, 1:2000 takes 1500, 1:2500
            // takes 1200 and 1:5000 takes 600, so 5000 is returned. The candidates rise, so the
            // first that fits is the smallest.
            const long long r = c * stepen;
            if (r >= od && metara * 1000 / static_cast<double>(r) <= mm)
                return r;
        }
    // Reached when no candidate fits, also for a NaN length, because its comparisons are false;
    // the result is then 10^17, still within long long.
    return stepen;
}

} // namespace

// Fixed decimals by integer arithmetic: the value is scaled, rounded half away from zero and split
// into whole part and remainder. For -1.046 and two decimals, -104.6 becomes -105, then "-", "1"
// and "5" padded to "05", so -1.05 with a dot as separator.
std::string BrojDecimala(Broj vrednost, int decimala, char separator)
{
    // The limits keep the scaled value at 10^18 or less, which fits long long. The condition is
    // written negated so that NaN, which fails both comparisons, also goes to UpisiBroj.
    if (!(vrednost > -1e12L && vrednost < 1e12L) || decimala < 0 || decimala > 6)
        return UpisiBroj(vrednost, separator);
    long long faktor = 1;
    for (int i = 0; i < decimala; ++i)
        faktor *= 10;
    const Broj c = vrednost * faktor;
    long long n = static_cast<long long>(c >= 0 ? c + 0.5L : c - 0.5L);
    // The sign is taken after rounding, so -0.001 with two decimals gives 0.00 and not -0.00.
    std::string s = n < 0 ? "-" : "";
    n = std::llabs(n);
    s += std::to_string(n / faktor);
    if (decimala > 0) {
        // The remainder loses its leading zeros in to_string; it never has more than `decimala`
        // digits, so the count of zeros put before it can't go negative.
        const std::string ostatak = std::to_string(n % faktor);
        s += separator;
        s += std::string(static_cast<std::size_t>(decimala) - ostatak.size(), '0') + ostatak;
    }
    return s;
}

std::string BrojCm(Broj vrednost, char separator)
{
    return BrojDecimala(vrednost, 2, separator);
}

// Turns the computed route into plain drawing data in metres: the ground lines, supports,
// conductors, band values, sags, objects and texts, and last the elevation range and the scales
// that depend on them. RasporediUzduzniProfil later needs no access to the route itself.
UzduzniProfil NacrtajUzduzniProfil(const RezultatTrase& r, char separator)
{
    const RezimRacunanja rezim;
    const UlazTrase& u = r.ulaz;
    UzduzniProfil p;
    p.separator = separator;
    p.naslov = "Uzduzni profil voda";
    p.sigurnosnaVisina = double(u.sigurnosnaVisina);
    p.zadovoljava = r.zadovoljava;
    // Needs at least one support, and the supports in order of chainage: the first and the last
    // bound everything cut from the terrain.
    const Broj xOd = u.stubovi.front().stacionaza, xDo = u.stubovi.back().stacionaza;
    p.xOd = double(xOd);
    p.xDo = double(xDo);

    // The terrain over the supports' range, its ends interpolated.
    auto naTerenu = [&](Broj x, Broj dodatak) {
        return Tacka{double(x), double(KotaTerena(u.teren, x) + dodatak)};
    };
    // Both lines come from the same points, the second raised by the required clearance, so they
    // stay parallel vertically and have the same chainages.
    for (std::vector<Tacka>* linija : {&p.teren, &p.sigurnosna}) {
        const Broj dodatak = linija == &p.teren ? 0 : u.sigurnosnaVisina;
        linija->push_back(naTerenu(xOd, dodatak));
        // The comparisons are strict because the two ends are already added by interpolation; a
        // terrain point exactly at an end support would otherwise appear twice.
        for (const TackaTerena& t : u.teren)
            if (t.stacionaza > xOd && t.stacionaza < xDo)
                linija->push_back({double(t.stacionaza), double(t.kota + dodatak)});
        linija->push_back(naTerenu(xDo, dodatak));
    }

    // The clamp starts at the top of the support; for supports with a string it is moved further
    // below. The order is kept the same as in u.stubovi, since later code uses one index for both
    // lists.
    for (const Stub& s : u.stubovi)
        p.stubovi.push_back({s.ime, double(s.stacionaza), double(s.kota), double(s.kota + s.visina),
                             s.tip == TipStuba::Nosni,
                             {double(s.stacionaza), double(s.kota + s.visina)}});

    // The supports the checks find pulled up or with their string turned over, marked.
    for (const UpozorenjeTrase& up : r.upozorenja)
        if (up.stub && *up.stub < p.stubovi.size()) {
            // The two flags are independent, so a support can carry both; the layout decides which
            // text it then shows.
            if (up.vrsta == VrstaUpozorenja::Podizanje)
                p.stubovi[*up.stub].podignut = true;
            else if (up.vrsta == VrstaUpozorenja::IzvrtanjeLanca)
                p.stubovi[*up.stub].izvrnut = true;
        }

    const Broj ukupno = xDo - xOd;
    for (std::size_t pi = 0; pi < r.polja.size(); ++pi) {
        const PoljeTrase& polje = r.polja[pi];
        if (polje.stanja.empty())
            continue;
        // The span count is read from the first state alone, while rasponi[i] is read in all of
        // them: every state of a section must hold the same spans in the same order.
        const std::size_t brojRaspona = polje.stanja.front().rasponi.size();
        for (std::size_t i = 0; i < brojRaspona; ++i) {
            // An index equal to the number of states means that no state at the minimum
            // temperature has been found.
            std::size_t najveca = 0, minus20 = polje.stanja.size();
            for (std::size_t k = 0; k < polje.stanja.size(); ++k) {
                const StanjeTrase& s = polje.stanja[k];
                if (s.slucaj.SaVetrom())
                    continue;
                // The strict comparison keeps the earlier state when two have the same sag.
                if (s.rasponi[i].strela > polje.stanja[najveca].rasponi[i].strela)
                    najveca = k;
                if (s.slucaj.vrsta == VrstaSlucaja::Temperatura && s.slucaj.t == TemperaturaMin &&
                    minus20 == polje.stanja.size())
                    minus20 = k;
            }
            const RasponTrase& rt = polje.stanja[najveca].rasponi[i];
            // Points are shared out by length: a span of 300 m in a route of 1200 m gets a quarter
            // of TacakaTrase, rounded down, but not fewer than NajmanjeTacakaRasponaTrase, so
            // short spans stay smooth.
            const std::size_t n = std::max(
                NajmanjeTacakaRasponaTrase,
                static_cast<std::size_t>(static_cast<double>(TacakaTrase) *
                                         double((rt.xB - rt.xA) / ukupno)));
            for (std::size_t k : {minus20, najveca}) {
                if (k == polje.stanja.size() || (k == minus20 && minus20 == najveca))
                    continue;
                ProvodnikProfila pr{pi, i, k, ImeSlucaja(polje.stanja[k].slucaj, separator),
                                    k == najveca, TackeRaspona(polje.stanja[k].rasponi[i], n)};
                // Must come before the move below, which empties pr. The runs of the different
                // states and spans go into one common list, as they are drawn alike.
                DodajIspod(p.ispod, pr.tacke, u.teren, u.sigurnosnaVisina);
                p.provodnici.push_back(std::move(pr));
            }
            // The band: the conductor's elevation at the support before the span (its clamp),
            // at the terrain's points inside it and, after the last span, at the last support;
            // the span's least clearance over every state.
            const Broj xStuba = u.stubovi[polje.stubovi[i]].stacionaza;
            // The clamp may be off the support's chainage, yet its elevation is filed under the
            // support's own: the band finds conductor values by exact equality of chainage, so
            // this must be the same conversion to double as in p.stubovi.
            p.koteProvodnika.push_back({double(xStuba), double(rt.zA)});
            for (const TackaTerena& t : u.teren)
                if (t.stacionaza > xStuba && t.stacionaza > rt.xA && t.stacionaza < rt.xB) {
                    // An estimate of the arc length at this chainage, taking the share of L0 equal
                    // to the share of the horizontal distance: a quarter of the way across gives
                    // L0 / 4. It is not exact where the conductor slopes unevenly, and VisinaKrive
                    // gets the chainage as well.
                    const Broj luk = rt.kriva.l.L0 * (t.stacionaza - rt.xA) / (rt.xB - rt.xA);
                    p.koteProvodnika.push_back(
                        {double(t.stacionaza), double(VisinaKrive(rt.kriva, t.stacionaza, luk))});
                }
            // Each span lists only its left support, the right one being the left of the next
            // span; the last span of the last section has no successor and adds its right end
            // itself.
            if (pi + 1 == r.polja.size() && i + 1 == brojRaspona)
                p.koteProvodnika.push_back(
                    {double(u.stubovi[polje.stubovi[i + 1]].stacionaza), double(rt.zB)});
            // Unlike the choice of the largest sag, this search doesn't skip the states with wind.
            const RasponTrase* najblizi = &polje.stanja.front().rasponi[i];
            for (const StanjeTrase& st : polje.stanja)
                if (st.rasponi[i].razmak < najblizi->razmak)
                    najblizi = &st.rasponi[i];
            // The layout pairs entry i with supports i and i + 1, so each span must add exactly
            // one entry, in route order.
            p.razmaciRaspona.push_back({double(najblizi->xRazmaka), double(najblizi->razmak)});

            // The chord's elevation at the chainage of the sag, from which the sag is measured
            // down. From 100 m at x = 0 to 110 m at x = 200, a sag at x = 80 has the chord at 104
            // m.
            const Broj tetiva = rt.zA + (rt.zB - rt.zA) * (rt.xStrele - rt.xA) / (rt.xB - rt.xA);
            p.strele.push_back({{double(rt.xA), double(rt.zA)},
                                {double(rt.xB), double(rt.zB)},
                                double(rt.xStrele), double(tetiva), double(rt.strela),
                                double(rt.idealnaStrela),
                                "f = " + BrojCm(rt.strela, separator) +
                                    " m, fi = " + BrojCm(rt.idealnaStrela, separator) + " m"});
            // The strings belong to the whole section, so each span sets them again; the positions
            // that remain are those of the state chosen for its last span.
            for (const LanacTrase& l : polje.stanja[najveca].lanci) {
                if (l.stub >= p.stubovi.size())
                    continue;
                const Stub& s = u.stubovi[l.stub];
                // The clamp hangs a string's length below the top and rises with the swing: ground
                // 100, height 20, string 2 and lift 0.3 give 118.3 m.
                p.stubovi[l.stub].stezaljka = {
                    double(s.stacionaza + l.pomak),
                    double(s.kota + s.visina - s.lanac.duzina + l.podizanje)};
            }
        }
    }

    for (std::size_t i = 0; i < u.objekti.size(); ++i) {
        const ObjekatTrase& o = u.objekti[i];
        // An object with no matching result is drawn as satisfied; the two lists are matched by
        // index.
        const bool ok = i < r.objekti.size() ? r.objekti[i].zadovoljava : true;
        p.objekti.push_back({o.opis, double(o.stacionaza), double(o.kota),
                             double(o.kota + o.sigurnosnaVisina), ok});
    }

    const NajmanjiRazmak& n = r.najmanji;
    std::string stanje;
    // The state is named only if both indices are valid; otherwise the sentence is written without
    // it.
    if (n.polje < r.polja.size() && n.stanje < r.polja[n.polje].stanja.size())
        stanje = ", stanje " + ImeSlucaja(r.polja[n.polje].stanja[n.stanje].slucaj, separator);
    // The verdict comes from r.zadovoljava and not from comparing the two clearances printed
    // beside it.
    p.najmanjiRazmak = "Najmanji razmak do terena " + BrojCm(n.razmak, separator) +
                       " m na stacionazi " + BrojCm(n.stacionaza, separator) + " m" + stanje +
                       " (potrebno " + BrojCm(u.sigurnosnaVisina, separator) + " m): " +
                       (r.zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA");

    // The least clearance when the line is strung (the state the surveyor checks on site).
    if (const RazmakMontaze m = NajmanjiRazmakMontaze(r); m.raspon != nullptr)
        p.razmakMontaze = "Stanje " + ImeSlucaja(m.stanje->slucaj, separator) +
                          ": najmanji razmak " + BrojCm(m.raspon->razmak, separator) +
                          " m na stacionazi " + BrojCm(m.raspon->xRazmaka, separator) + " m";

    // The box of everything drawn.
    double zOd = p.teren.front().y, zDo = zOd;
    // The range starts from the first terrain point, which always exists because both ends are
    // added above, and only widens from there.
    auto obuhvati = [&](double z) {
        zOd = std::min(zOd, z);
        zDo = std::max(zDo, z);
    };
    for (const std::vector<Tacka>* l : {&p.teren, &p.sigurnosna})
        for (Tacka t : *l)
            obuhvati(t.y);
    for (const StubProfila& s : p.stubovi)
        obuhvati(s.vrh);
    for (const ProvodnikProfila& pr : p.provodnici)
        for (Tacka t : pr.tacke)
            obuhvati(t.y);
    for (const ObjekatProfila& o : p.objekti) {
        obuhvati(o.kota);
        obuhvati(o.potrebno);
    }
    // A range of at least 1 m keeps the axis and the scale from working with a height of zero.
    if (zDo - zOd < 1)
        zDo = zOd + 1;
    p.zOd = zOd;
    p.zDo = zDo;
    p.razmeraX = Razmera(1000, p.xDo - p.xOd, NajduziCrtezMm);
    // Heights are drawn up to ten times larger than lengths: for 1:5000 the search starts at 1:500
    // and goes coarser until the height fits. It stops at the horizontal scale, even if the
    // drawing is then taller than NajvisiCrtezMm.
    p.razmeraY = std::min(p.razmeraX, Razmera(std::max(100LL, p.razmeraX / 10), zDo - zOd,
                                              NajvisiCrtezMm));
    return p;
}

double SlikaProfila::PikselX(double x) const { return levo + (x - xOd_) * pikselaPoMetruX; }
// Elevations grow upward and pixel rows downward, hence the subtraction from the bottom edge.
double SlikaProfila::PikselY(double z) const { return dole - (z - zOd_) * pikselaPoMetruY; }

namespace {

// All in pixels. levaMargina is also the width of the column that ListoviProfila repeats on every
// sheet, so widening it leaves less room for the profile there.
constexpr double levaMargina = 180, desnaMargina = 70, zaglavlje = 92, iznadStubova = 36;
constexpr double redOsaX = 22, visinaRedaTrake = 22, donjaMargina = 12;
constexpr double korakSrafure = 10, duzinaSrafure = 6;

// The arrow of a support pulled up: half its length [px].
constexpr double strelicaPodizanja = 14;

Potez2D Duz(Tacka a, Tacka b, Vrsta vrsta, Potez potez = Potez::Puna)
{
    return {{a, b}, potez, vrsta, false};
}

} // namespace

// Places the profile data on one page in pixels. The frame and the scales come first, since every
// conversion uses them; then lines are drawn from the back to the front and are registered as
// obstacles before the labels that have to avoid them.
SlikaProfila RasporediUzduzniProfil(const UzduzniProfil& p)
{
    const RezimRacunanja rezim;
    SlikaProfila s;
    s.xOd_ = p.xOd;
    s.zOd_ = p.zOd;
    // Pixels per metre at the given scale: at 1:2000 a metre is 1000 / 2000 = 0.5 mm, then turned
    // into pixels. These factors and the origin must be set before PikselX or PikselY is called.
    s.pikselaPoMetruX = 1000.0 / static_cast<double>(p.razmeraX) * PikselaPoMilimetru;
    s.pikselaPoMetruY = 1000.0 / static_cast<double>(p.razmeraY) * PikselaPoMilimetru;
    s.levo = levaMargina;
    s.desno = s.levo + (p.xDo - p.xOd) * s.pikselaPoMetruX;
    s.gore = zaglavlje + iznadStubova;
    s.dole = s.gore + (p.zDo - p.zOd) * s.pikselaPoMetruY;
    s.trakaGore = s.dole + redOsaX;
    s.visinaReda = visinaRedaTrake;
    const std::size_t redova = std::size(RedoviTrake);
    const double trakaDole = s.trakaGore + s.visinaReda * static_cast<double>(redova);

    Slika& sl = s.slika;
    // The header: the title, the scales and the least clearance, in rows of their own.
    const std::string razmere = "Razmera 1:" + std::to_string(p.razmeraX) + " / 1:" +
                                std::to_string(p.razmeraY) + " (visine uvecane " +
                                std::to_string(p.razmeraX / p.razmeraY) + " puta)";
    const std::string legenda = "puna: najveca strela; isprekidana: -20 C; tackasta: teren + " +
                                BrojCm(Broj(p.sigurnosnaVisina), p.separator) +
                                " m; crveno: ispod sigurnosne visine";
    const std::vector<Tekst2D> zaglavlja = {
        {{12, 8}, p.naslov, Sidro::GoreLevo, Vrsta::Osa},
        {{12, 24}, razmere, Sidro::GoreLevo, Vrsta::Osa},
        {{12, 40}, p.najmanjiRazmak, Sidro::GoreLevo,
         p.zadovoljava ? Vrsta::Kota : Vrsta::Prekoracenje},
        {{12, 56}, p.razmakMontaze, Sidro::GoreLevo, Vrsta::Kota},
        {{12, 72}, legenda, Sidro::GoreLevo, Vrsta::Pomocna}};
    // The page widens when a header row is longer than the profile, so a short route doesn't cut
    // its own title or legend.
    double sirina = s.desno + desnaMargina;
    for (const Tekst2D& t : zaglavlja)
        sirina = std::max(sirina, OkvirTeksta(t).desno + 12);
    sl.sirina = sirina;
    sl.visina = trakaDole + donjaMargina;
    sl.tekstovi = zaglavlja;

    auto X = [&](double x) { return s.PikselX(x); };
    auto Y = [&](double z) { return s.PikselY(z); };
    auto UPiksele = [&](const std::vector<Tacka>& tacke) {
        std::vector<Tacka> px;
        px.reserve(tacke.size());
        for (Tacka t : tacke)
            px.push_back({X(t.x), Y(t.y)});
        return px;
    };

    // Axes: elevation on the left, chainage under the profile.
    sl.potezi.push_back(Duz({s.levo, s.gore - iznadStubova / 2}, {s.levo, s.dole}, Vrsta::Osa));
    sl.potezi.push_back(Duz({s.levo, s.dole}, {s.desno, s.dole}, Vrsta::Osa));
    // 28 px are turned into metres, so the spacing of the divisions follows the scale: at 4 px per
    // metre it is 7 m. The chainage axis does the same with 80 px, as its labels lie side by side.
    const Podela pz = Podeli(p.zOd, p.zDo, 28 / s.pikselaPoMetruY, false);
    for (long long k = pz.kOd; k <= pz.kDo; ++k) {
        const double y = Y(pz.Vrednost(k));
        sl.potezi.push_back(Duz({s.levo - 4, y}, {s.levo, y}, Vrsta::Osa));
        sl.potezi.push_back(Duz({s.levo, y}, {s.desno, y}, Vrsta::Mreza));
        sl.tekstovi.push_back({{s.levo - 6, y}, TekstPodeoka(k, pz.korak, p.separator),
                               Sidro::Desno, Vrsta::Osa});
    }
    sl.tekstovi.push_back({{s.levo - 6, s.gore - iznadStubova / 2}, "kota [m]", Sidro::DoleDesno,
                           Vrsta::Osa});
    const Podela px = Podeli(p.xOd, p.xDo, 80 / s.pikselaPoMetruX, false);
    for (long long k = px.kOd; k <= px.kDo; ++k) {
        const double x = X(px.Vrednost(k));
        sl.potezi.push_back(Duz({x, s.dole}, {x, s.dole + 4}, Vrsta::Osa));
        sl.tekstovi.push_back({{x, s.dole + 5}, TekstPodeoka(k, px.korak, p.separator), Sidro::Gore,
                               Vrsta::Osa});
    }

    // The terrain, its hatching under it, the clearance line.
    const std::vector<Tacka> teren = UPiksele(p.teren);
    sl.potezi.push_back({teren, Potez::Puna, Vrsta::Teren, false});
    for (std::size_t i = 0; i + 1 < teren.size(); ++i) {
        const Tacka a = teren[i], b = teren[i + 1];
        // The strokes restart half a step into each terrain segment: one 25 px wide gets them at 5
        // and 15 px. A vertical segment never enters the loop, so the division by its width can't
        // be by zero.
        for (double x = a.x + korakSrafure / 2; x < b.x; x += korakSrafure) {
            const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            sl.potezi.push_back(
                Duz({x, y}, {x - duzinaSrafure, y + duzinaSrafure}, Vrsta::Srafura));
        }
    }
    sl.potezi.push_back({UPiksele(p.sigurnosna), Potez::Tackasta, Vrsta::Sigurnosna, false});

    SlagacTekstova slagac({0, s.gore - iznadStubova, sl.sirina, s.dole});
    // The header and axis labels are already fixed, so their frames are reserved before any
    // movable label looks for a place.
    for (const Tekst2D& t : sl.tekstovi)
        slagac.DodajZauzeto(OkvirTeksta(t));
    slagac.DodajPrepreku(teren);

    // The supports with their strings; the conductors; the parts below the clearance line.
    for (const StubProfila& st : p.stubovi) {
        const Tacka dno{X(st.x), Y(st.kota)}, vrh{X(st.x), Y(st.vrh)};
        sl.potezi.push_back(Duz(dno, vrh, Vrsta::Stub));
        slagac.DodajPrepreku({dno, vrh});
        // Only a suspension support has a string drawn; for the others the clamp is still at the
        // top, and the line would have no length.
        if (st.nosni) {
            const Tacka stezaljka{X(st.stezaljka.x), Y(st.stezaljka.y)};
            sl.potezi.push_back(Duz(vrh, stezaljka, Vrsta::Stub));
            slagac.DodajPrepreku({vrh, stezaljka});
        }
        // Its line down to the band.
        sl.potezi.push_back(Duz(dno, {dno.x, s.trakaGore}, Vrsta::Pomocna, Potez::Isprekidana));
    }
    for (const ProvodnikProfila& pr : p.provodnici) {
        std::vector<Tacka> tacke = UPiksele(pr.tacke);
        // Registered before the points are moved into the stroke on the next line.
        slagac.DodajPrepreku(tacke);
        sl.potezi.push_back({std::move(tacke), pr.najvecaStrela ? Potez::Puna : Potez::Isprekidana,
                             pr.najvecaStrela ? Vrsta::Kriva : Vrsta::DrugaKriva, false});
    }
    // Drawn after the conductors so that the red covers their lines instead of lying under them.
    for (const std::vector<Tacka>& deo : p.ispod)
        sl.potezi.push_back({UPiksele(deo), Potez::Puna, Vrsta::Prekoracenje, false});

    // The ruling-span error: under the chord the exact sag (a dimension) and the ideal span's
    // sag (a tick), both written beside it.
    for (const StrelaProfila& f : p.strele) {
        const double x = X(f.x);
        // Both sags hang from the same point of the chord, so the gap between the lower end of the
        // dimension and the tick is the error itself.
        const Tacka gore{x, Y(f.tetiva)}, dole{x, Y(f.tetiva - f.strela)};
        const double yi = Y(f.tetiva - f.idealna);
        sl.potezi.push_back(Duz({X(f.a.x), Y(f.a.y)}, {X(f.b.x), Y(f.b.y)}, Vrsta::Tetiva,
                                Potez::Isprekidana));
        sl.potezi.push_back(Duz(gore, dole, Vrsta::Kota));
        sl.potezi.push_back(Duz({x - 5, dole.y}, {x + 5, dole.y}, Vrsta::Kota));
        sl.potezi.push_back(Duz({x - 8, yi}, {x + 8, yi}, Vrsta::Tetiva));
        slagac.DodajPrepreku({gore, dole});
        Tekst2D t{{x + 6, (gore.y + dole.y) / 2}, f.tekst, Sidro::Levo, Vrsta::Kota};
        // If no place is found, only the text is left out; the dimension and the tick stay.
        if (slagac.Postavi(t, 80))
            sl.tekstovi.push_back(std::move(t));
    }

    // The objects: their top, the required height marked, the description.
    for (const ObjekatProfila& o : p.objekti) {
        const double x = X(o.x);
        const Vrsta vrsta = o.zadovoljava ? Vrsta::Objekat : Vrsta::Prekoracenje;
        // The mark reaches 2 m below the object's top, but not below the frame: with the frame's
        // bottom at 100 m and the top at 101 m it starts at 100, not 99.
        sl.potezi.push_back(Duz({x, Y(std::max(p.zOd, o.kota - 2))}, {x, Y(o.kota)}, vrsta));
        sl.potezi.push_back(Duz({x, Y(o.kota)}, {x, Y(o.potrebno)}, vrsta, Potez::Tackasta));
        sl.potezi.push_back(Duz({x - 8, Y(o.potrebno)}, {x + 8, Y(o.potrebno)}, vrsta));
        slagac.DodajPrepreku({{x, Y(o.kota)}, {x, Y(o.potrebno)}});
        Tekst2D t{{x + 4, Y(o.potrebno) - 3},
                  o.opis + " (+" + BrojCm(Broj(o.potrebno - o.kota), p.separator) + " m)",
                  Sidro::DoleLevo, vrsta};
        if (slagac.Postavi(t, 80))
            sl.tekstovi.push_back(std::move(t));
    }

    // A support pulled up: a red arrow upward beside its clamp, with what it is.
    for (const StubProfila& st : p.stubovi) {
        if (!st.podignut && !st.izvrnut)
            continue;
        // The arrow stands 7 px right of the support, from 6 px below the clamp to 22 px above it.
        // The shaft ends 6 px short of the tip, under the 8 px head, so no gap shows between them.
        const double x = X(st.x) + strelicaPodizanja / 2, dno = Y(st.stezaljka.y) + 6;
        const double vrh = dno - strelicaPodizanja * 2;
        sl.potezi.push_back(Duz({x, dno}, {x, vrh + 6}, Vrsta::Prekoracenje));
        // The tip must stay the first point: when the profile is split into sheets, a closed shape
        // isn't cut but goes whole to the sheet that holds its first point.
        sl.potezi.push_back({{{x, vrh}, {x - 4, vrh + 8}, {x + 4, vrh + 8}},
                             Potez::Puna,
                             Vrsta::Prekoracenje,
                             true});
        slagac.DodajPrepreku({{x, dno}, {x, vrh}});
        // A support with both flags gets one text, and the overturned string takes precedence.
        Tekst2D t{{x + 4, vrh}, st.izvrnut ? "izvrnut lanac" : "podizanje", Sidro::GoreLevo,
                  Vrsta::Prekoracenje};
        if (slagac.Postavi(t, 40))
            sl.tekstovi.push_back(std::move(t));
    }

    // The supports' names above their tops.
    for (const StubProfila& st : p.stubovi) {
        Tekst2D t{{X(st.x), Y(st.vrh) - 4}, st.ime, Sidro::Dole, Vrsta::Oslonac};
        if (slagac.Postavi(t, 30))
            sl.tekstovi.push_back(std::move(t));
    }

    // The band: its rows and their names, the values at their chainages.
    for (std::size_t i = 0; i <= redova; ++i) {
        const double y = s.trakaGore + s.visinaReda * static_cast<double>(i);
        sl.potezi.push_back(Duz({8, y}, {s.desno + desnaMargina / 2, y}, Vrsta::Osa));
    }
    sl.potezi.push_back(Duz({8, s.trakaGore}, {8, trakaDole}, Vrsta::Osa));
    sl.potezi.push_back(Duz({s.levo, s.trakaGore}, {s.levo, trakaDole}, Vrsta::Osa));
    for (std::size_t i = 0; i < redova; ++i)
        sl.tekstovi.push_back({{14, s.trakaGore + s.visinaReda * (static_cast<double>(i) + 0.5)},
                               RedoviTrake[i], Sidro::Levo, Vrsta::Osa});
    // The right edge of the widest row title, which limits how far left values may start. It reads
    // the last `redova` texts, so nothing may be added to sl.tekstovi between the loop above and
    // this one.
    double posleNaziva = 0;
    for (std::size_t i = 0; i < redova; ++i)
        posleNaziva = std::max(posleNaziva,
                               OkvirTeksta(sl.tekstovi[sl.tekstovi.size() - 1 - i]).desno + 2);
    auto sredinaReda = [&](std::size_t i) {
        return s.trakaGore + s.visinaReda * (static_cast<double>(i) + 0.5);
    };
    // Chainages and elevations: the supports first, then the terrain's points where there is room.
    std::vector<Pravougaonik> zauzetoUTraci;
    auto slobodno = [&](const Pravougaonik& o) {
        if (o.levo < posleNaziva || o.desno > sl.sirina)
            return false;
        for (const Pravougaonik& z : zauzetoUTraci)
            if (z.Sece(o))
                return false;
        return true;
    };
    // Keyed by chainage in metres; emplace keeps the first value if a chainage comes twice.
    std::map<double, double> provodnikNa;
    for (const VrednostTrake& v : p.koteProvodnika)
        provodnikNa.emplace(v.x, v.vrednost);
    // Writes the chainage, the ground elevation and, if known, the conductor elevation as one
    // column: either all of them or none, so a chainage never stands without its elevation.
    auto vrednostiNa = [&](double x, double kota, bool stub) {
        const Vrsta vrsta = stub ? Vrsta::Oslonac : Vrsta::Osa;
        const Tekst2D st{{X(x), sredinaReda(RedStacionaze)}, BrojCm(Broj(x), p.separator),
                         Sidro::Sredina, vrsta};
        const Tekst2D kt{{X(x), sredinaReda(RedKoteTerena)}, BrojCm(Broj(kota), p.separator),
                         Sidro::Sredina, vrsta};
        std::optional<Tekst2D> pr;
        // The exact match of doubles works because the supports, the terrain points and the
        // conductor values all convert the same input chainage; any arithmetic on x before this
        // would break it.
        if (const auto z = provodnikNa.find(x); z != provodnikNa.end())
            pr = Tekst2D{{X(x), sredinaReda(RedKoteProvodnika)},
                         BrojCm(Broj(z->second), p.separator), Sidro::Sredina, vrsta};
        Pravougaonik o = OkvirTeksta(st);
        o.Dodaj(OkvirTeksta(kt));
        if (pr)
            o.Dodaj(OkvirTeksta(*pr));
        // The widening leaves a gap of at least 6 px between the texts of neighbouring columns, as
        // each brings 3 px of its own.
        o.levo -= 3;
        o.desno += 3;
        o.gore = 0; // one column across both rows
        o.dole = 1;
        if (!slobodno(o))
            return;
        zauzetoUTraci.push_back(o);
        sl.tekstovi.push_back(st);
        sl.tekstovi.push_back(kt);
        if (pr)
            sl.tekstovi.push_back(*pr);
        sl.potezi.push_back(Duz({X(x), s.trakaGore}, {X(x), s.trakaGore + 4}, Vrsta::Osa));
    };
    for (const StubProfila& st : p.stubovi)
        vrednostiNa(st.x, st.kota, true);
    // The terrain's ends lie at the first and last supports, so where those columns are written,
    // the repeated ones overlap them and are dropped.
    for (Tacka t : p.teren)
        vrednostiNa(t.x, t.y, false);
    // Spans, their least clearances and the names.
    const double gornjaRaspona = s.trakaGore + static_cast<double>(RedRaspona) * s.visinaReda;
    std::vector<Pravougaonik> imena;
    for (std::size_t i = 0; i < p.stubovi.size(); ++i) {
        const StubProfila& st = p.stubovi[i];
        // The dividers cross two rows from RedRaspona down, and mark the columns into which the
        // span lengths and clearances must fit.
        sl.potezi.push_back(Duz({X(st.x), gornjaRaspona},
                                {X(st.x), gornjaRaspona + 2 * s.visinaReda}, Vrsta::Stub));
        if (i + 1 < p.stubovi.size()) {
            const StubProfila& sledeci = p.stubovi[i + 1];
            Tekst2D t{{(X(st.x) + X(sledeci.x)) / 2, sredinaReda(RedRaspona)},
                      BrojCm(Broj(sledeci.x - st.x), p.separator), Sidro::Sredina, Vrsta::Kota};
            const Pravougaonik o = OkvirTeksta(t);
            // A length that doesn't fit between its dividers is left out rather than written over
            // them.
            if (o.levo > X(st.x) + 1 && o.desno < X(sledeci.x) - 1)
                sl.tekstovi.push_back(std::move(t));
            // The least clearance at its chainage, kept within the span's column.
            if (i < p.razmaciRaspona.size()) {
                const VrednostTrake& v = p.razmaciRaspona[i];
                Tekst2D rz{{X(v.x), sredinaReda(RedRazmaka)}, BrojCm(Broj(v.vrednost), p.separator),
                           Sidro::Sredina,
                           v.vrednost < p.sigurnosnaVisina ? Vrsta::Prekoracenje : Vrsta::Kota};
                const Pravougaonik ok = OkvirTeksta(rz);
                // Moves the text back inside its column: with dividers at 200 and 300 px, a text
                // from 195 to 225 moves by 202 - 195 = 7 px right, and one from 280 to 305 by 305
                // - 298 = 7 px left. A text wider than the column can't be helped and fails the
                // check below.
                const double pomak = std::max(0.0, X(st.x) + 2 - ok.levo) -
                                     std::max(0.0, ok.desno - (X(sledeci.x) - 2));
                rz.mesto.x += pomak;
                const Pravougaonik pomeren = OkvirTeksta(rz);
                if (pomeren.levo > X(st.x) + 1 && pomeren.desno < X(sledeci.x) - 1)
                    sl.tekstovi.push_back(std::move(rz));
            }
        }
        Tekst2D ime{{X(st.x), sredinaReda(RedStuba)}, st.ime, Sidro::Sredina, Vrsta::Oslonac};
        Pravougaonik o = OkvirTeksta(ime);
        // Names are taken from left to right, so of two that overlap the earlier one stays.
        bool slobodnoIme = o.levo >= posleNaziva;
        for (const Pravougaonik& z : imena)
            slobodnoIme = slobodnoIme && !z.Sece(o);
        if (slobodnoIme) {
            imena.push_back(o);
            sl.tekstovi.push_back(std::move(ime));
        }
    }
    return s;
}

namespace {

// The parts of polyline `tacke` with od <= x <= doX (each a polyline of its own, its ends cut at
// the bounds), each point moved by dx.
void DeloviIzmedju(const Potez2D& l, double od, double doX, double dx, std::vector<Potez2D>& delovi)
{
    Potez2D deo{{}, l.potez, l.vrsta, false};
    // Closes the run in progress. A single point makes no line and is dropped, so calling this
    // with nothing collected does no harm.
    const auto zavrsi = [&] {
        if (deo.tacke.size() >= 2)
            delovi.push_back(deo);
        deo.tacke.clear();
    };
    // Sets x to the bound itself instead of computing it, so the parts on two neighbouring sheets
    // end at the same place. It is called only when the bound lies between a.x and b.x and they
    // differ, so the divisor isn't zero.
    const auto na = [](Tacka a, Tacka b, double x) {
        return Tacka{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
    for (std::size_t k = 0; k + 1 < l.tacke.size(); ++k) {
        Tacka a = l.tacke[k], b = l.tacke[k + 1];
        // Segments running to the left are swapped so that the tests need only one direction, and
        // the result is swapped back to keep the order of drawing.
        const bool nazad = b.x < a.x;
        if (nazad)
            std::swap(a, b);
        // Both bounds are inclusive, so a vertical line exactly on the border of two sheets
        // appears on both.
        if (b.x < od || a.x > doX) {
            zavrsi();
            continue;
        }
        Tacka pocetak = a.x < od ? na(a, b, od) : a, kraj = b.x > doX ? na(a, b, doX) : b;
        if (nazad)
            std::swap(pocetak, kraj);
        // The segment continues the run only if it starts exactly where the run ended; otherwise
        // the line has left the range in between, and a new polyline is needed to avoid a false
        // joining stroke.
        if (deo.tacke.empty() || deo.tacke.back().x != pocetak.x + dx ||
            deo.tacke.back().y != pocetak.y) {
            zavrsi();
            deo.tacke.push_back({pocetak.x + dx, pocetak.y});
        }
        deo.tacke.push_back({kraj.x + dx, kraj.y});
        // The line leaves the range in this segment. For bounds 0 and 100 and points at x = 50,
        // 150 and 80, the first part ends at 100 and the way back starts a polyline of its own
        // from 100 to 80.
        if ((nazad ? a.x < od : b.x > doX))
            zavrsi();
    }
    zavrsi();
}

} // namespace

// Copies what lies left of the profile: open strokes are cut at s.levo, closed shapes go by their
// first point. With saZaglavljem a text counts by its place alone and may reach past the column;
// without it only texts that end inside are kept, which drops the long header rows.
Slika LevaKolonaProfila(const SlikaProfila& s, bool saZaglavljem)
{
    Slika kolona;
    kolona.sirina = s.levo;
    kolona.visina = s.slika.visina;
    for (const Potez2D& l : s.slika.potezi) {
        if (l.zatvoren) {
            if (l.tacke.front().x < s.levo)
                kolona.potezi.push_back(l);
            continue;
        }
        DeloviIzmedju(l, -1e300, s.levo, 0, kolona.potezi);
    }
    for (const Tekst2D& t : s.slika.tekstovi)
        if (t.mesto.x < s.levo && (saZaglavljem || OkvirTeksta(t).desno <= s.levo))
            kolona.tekstovi.push_back(t);
    return kolona;
}

std::vector<std::string> ListoviProfila(const UzduzniProfil& p, const std::string& projekat,
                                        const std::string& datum)
{
    const RezimRacunanja rezim;
    const SlikaProfila raspored = RasporediUzduzniProfil(p);
    const Slika& profil = raspored.slika;
    // Adding 0.5 before the cast rounds the positive size to a whole number of pixels.
    const double sirina = static_cast<int>(SirinaListaMm * PikselaPoMilimetru + 0.5);
    const double visina = static_cast<int>(VisinaListaMm * PikselaPoMilimetru + 0.5);
    const double margina = MarginaListaMm * PikselaPoMilimetru;
    // Every sheet repeats the page's left column (the header, the elevation axis, the band's
    // titles: all left of the profile), then holds its share of the profile, the same on every
    // sheet, to the scale: as many sheets as 400 mm each need, filled evenly.
    const double korisno = (SirinaListaMm - 2 * MarginaListaMm) * PikselaPoMilimetru;
    // Here `stub` is the width of the repeated column and `ostatak` what remains to be divided
    // among the sheets. The lower limits of 1 px keep the division below valid even if the column
    // took up the whole sheet.
    const double stub = raspored.levo, ostatak = std::max(1.0, profil.sirina - stub);
    const double naListu = std::max(1.0, korisno - stub);
    // Rounds the number of sheets up: 2500 px at 1000 px per sheet gives 2, which covers only
    // 2000, so a third is added and each sheet then carries 833.3 px.
    std::size_t listova = std::max<std::size_t>(1, static_cast<std::size_t>(ostatak / naListu));
    if (static_cast<double>(listova) * naListu < ostatak)
        ++listova;
    const double deo = ostatak / static_cast<double>(listova);
    const std::string razmere = "Razmera 1:" + std::to_string(p.razmeraX) + " / 1:" +
                                std::to_string(p.razmeraY);
    const Slika kolona = LevaKolonaProfila(raspored, true);
    std::vector<std::string> listovi;
    for (std::size_t k = 0; k < listova; ++k) {
        const double od = stub + static_cast<double>(k) * deo, doX = od + deo;
        // Brings the start of this share to the right edge of the column, so every sheet's part of
        // the profile begins at the same place.
        const double dx = margina + stub - od, dy = margina;
        Slika list;
        list.sirina = sirina;
        list.visina = visina;
        const auto pomeri = [&](Tacka t, double pomak) { return Tacka{t.x + pomak, t.y + dy}; };
        // The column at the left, then the sheet's share of the profile, its lines cut at its
        // bounds; a closed mark and a text go where their first point, their place, is.
        for (Potez2D l : kolona.potezi) {
            for (Tacka& t : l.tacke)
                t = pomeri(t, margina);
            list.potezi.push_back(std::move(l));
        }
        for (Tekst2D t : kolona.tekstovi) {
            t.mesto = pomeri(t.mesto, margina);
            list.tekstovi.push_back(std::move(t));
        }
        // The upper bound is exclusive so that a text on a border goes to one sheet only; the last
        // sheet has no upper bound, so rounding can't lose a text at the far end. Texts left of
        // the first share come only from the column.
        const auto uDelu = [&](double x) { return x >= od && (x < doX || k + 1 == listova); };
        for (const Potez2D& l : profil.potezi) {
            std::vector<Potez2D> delovi;
            // Cut without a shift, since the loop below moves the parts both ways at once.
            if (!l.zatvoren)
                DeloviIzmedju(l, od, doX, 0, delovi);
            else if (uDelu(l.tacke.front().x))
                delovi.push_back(l);
            for (Potez2D& d : delovi) {
                for (Tacka& t : d.tacke)
                    t = pomeri(t, dx);
                list.potezi.push_back(std::move(d));
            }
        }
        for (Tekst2D t : profil.tekstovi)
            if (uDelu(t.mesto.x)) {
                t.mesto = pomeri(t.mesto, dx);
                list.tekstovi.push_back(std::move(t));
            }
        // The title block along the bottom, right.
        const double desno = sirina - margina, dole = visina - margina;
        // The block is 120 by 16 mm, measured back from the bottom right margins, so it stays in
        // the corner for other sheet sizes.
        const double levo = desno - 120 * PikselaPoMilimetru, gore = dole - 16 * PikselaPoMilimetru;
        list.potezi.push_back(
            {{{levo, gore}, {desno, gore}, {desno, dole}, {levo, dole}, {levo, gore}},
             Potez::Puna, Vrsta::Osa, false});
        const double red = (dole - gore) / 3;
        for (int i = 1; i < 3; ++i)
            list.potezi.push_back(Duz({levo, gore + red * i}, {desno, gore + red * i}, Vrsta::Osa));
        // The middle line divides only the two lower rows; the top row stays whole for the
        // project's name.
        const double sredina = (levo + desno) / 2;
        list.potezi.push_back(Duz({sredina, gore + red}, {sredina, dole}, Vrsta::Osa));
        list.tekstovi.push_back({{levo + 6, gore + red / 2}, projekat, Sidro::Levo, Vrsta::Osa});
        list.tekstovi.push_back({{levo + 6, gore + red * 1.5}, "Datum: " + datum, Sidro::Levo,
                                 Vrsta::Osa});
        list.tekstovi.push_back(
            {{sredina + 6, gore + red * 1.5}, razmere, Sidro::Levo, Vrsta::Osa});
        list.tekstovi.push_back({{levo + 6, gore + red * 2.5}, p.naslov, Sidro::Levo, Vrsta::Osa});
        list.tekstovi.push_back({{sredina + 6, gore + red * 2.5},
                                 "List " + std::to_string(k + 1) + " od " + std::to_string(listova),
                                 Sidro::Levo, Vrsta::Osa});
        listovi.push_back(UpisiSvg(list));
    }
    return listovi;
}

// The whole profile as one drawing of whatever width it needs, without the division into sheets
// and the title block of ListoviProfila.
std::string UpisiSvgProfila(const UzduzniProfil& p)
{
    const RezimRacunanja rezim;
    return UpisiSvg(RasporediUzduzniProfil(p).slika);
}

} // namespace lancanica
