// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of a cable laid out on a page: the view that fits its metres into pixels
// (NapraviPogled), the margins widened until everything fits (Rasporedi), the page of a cable that
// cannot be drawn to scale, and back from the page: the point of the curve under the pointer
// (XNaKrivoj).
#include "Crtez.hpp"
#include "CrtezDetalj.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lancanica {

namespace {

using detalj::Plus;
using detalj::razmakTeksta;
using detalj::visinaOkvira;

constexpr double najviseMargine = 0.8; // of a side, both margins together

// The mark of a support or of the vertex: a filled polygon of 16 sides.
Potez2D Krug(Tacka centar, double poluprecnik, Vrsta vrsta)
{
    Potez2D krug{{}, Potez::Puna, vrsta, true};
    constexpr int strane = 16;
    for (int i = 0; i < strane; ++i) {
        const double u = 2 * 3.14159265358979323846 * i / strane;
        krug.tacke.push_back({centar.x + poluprecnik * static_cast<double>(Cos(u)),
                              centar.y + poluprecnik * static_cast<double>(Sin(u))});
    }
    return krug;
}

// A cable that cannot be drawn to scale: its title and the lines that say why, in the middle.
Slika RasporediPoruku(const Crtez& crtez, double sirina, double visina)
{
    Slika s;
    s.sirina = sirina;
    s.visina = visina;
    const double prva = visina / 2 - visinaOkvira * static_cast<double>(crtez.poruka.size()) / 2;
    for (std::size_t i = 0; i < crtez.poruka.size(); ++i)
        s.tekstovi.push_back({{sirina / 2, prva + visinaOkvira * static_cast<double>(i)},
                              crtez.poruka[i], Sidro::Gore, Vrsta::Osa});
    if (!crtez.naslov.empty())
        s.tekstovi.push_back({{6, 6}, crtez.naslov, Sidro::GoreLevo, Vrsta::Kriva});
    return s;
}

Slika RasporediJednom(const Crtez& crtez, double sirina, double visina, const Margine& margine)
{
    Slika s;
    s.sirina = sirina;
    s.visina = visina;
    s.margine = margine;
    s.pogled = NapraviPogled(crtez, 0, 0, sirina, visina, margine);
    const Pogled& p = s.pogled;

    std::vector<Tekst2D> tekstovi;
    for (const Linija& l : crtez.linije) {
        Potez2D potez{{}, l.potez, l.vrsta};
        potez.tacke.reserve(l.tacke.size());
        for (Tacka t : l.tacke)
            potez.tacke.push_back(p.UPiksele(t));
        s.potezi.push_back(std::move(potez));
    }
    for (const Oslonac& o : crtez.oslonci) {
        const Tacka t = p.UPiksele(o.mesto);
        s.potezi.push_back(Krug(t, 4, Vrsta::Oslonac));
        tekstovi.push_back({Plus(t, {-razmakTeksta, -razmakTeksta}), o.ime, Sidro::DoleDesno,
                            Vrsta::Oslonac});
    }
    for (const Kota& k : crtez.kote)
        detalj::DodajKotu(s, tekstovi, k);
    for (const Strelica& st : crtez.strelice)
        detalj::DodajStrelicu(s, tekstovi, st);
    if (crtez.teme) {
        const Tacka t = p.UPiksele(crtez.teme->mesto);
        s.potezi.push_back(Krug(t, 3, Vrsta::Teme));
        tekstovi.push_back({Plus(t, {0, razmakTeksta + 2}), crtez.teme->tekst, Sidro::Gore,
                            Vrsta::Teme});
    }
    for (const Natpis& n : crtez.natpisi)
        tekstovi.push_back({Plus(p.UPiksele(n.mesto), {n.pomakX, n.pomakY}), n.tekst, n.sidro,
                            n.vrsta});
    detalj::PostaviTekstove(s, std::move(tekstovi));

    Pravougaonik zauzeto{p.UPiksele({crtez.xMin, 0}).x, p.UPiksele({0, crtez.yMax}).y,
                         p.UPiksele({crtez.xMax, 0}).x, p.UPiksele({0, crtez.yMin}).y};
    for (const Potez2D& potez : s.potezi)
        for (Tacka t : potez.tacke)
            zauzeto.Dodaj({t.x, t.y, t.x, t.y});
    for (const Tekst2D& t : s.tekstovi)
        zauzeto.Dodaj(OkvirTeksta(t));
    detalj::DodajOse(s, crtez, zauzeto);
    if (!crtez.naslov.empty())
        s.tekstovi.push_back({{6, 6}, crtez.naslov, Sidro::GoreLevo, Vrsta::Kriva});
    return s;
}

} // namespace

Pogled NapraviPogled(const Crtez& crtez, double levo, double gore, double sirina, double visina,
                     const Margine& margine)
{
    const RezimRacunanja rezim;
    const double w = std::max(1.0, sirina - margine.levo - margine.desno);
    const double h = std::max(1.0, visina - margine.gore - margine.dole);
    const double dx = crtez.xMax - crtez.xMin, dy = crtez.yMax - crtez.yMin;
    Pogled p;
    p.razmera = std::min(dx > 0 ? w / dx : std::numeric_limits<double>::infinity(),
                         dy > 0 ? h / dy : std::numeric_limits<double>::infinity());
    if (!std::isfinite(p.razmera))
        p.razmera = 1;
    const double cx = levo + margine.levo + w / 2, cy = gore + margine.gore + h / 2;
    p.x0 = cx - (crtez.xMin + crtez.xMax) / 2 * p.razmera;
    p.y0 = cy + (crtez.yMin + crtez.yMax) / 2 * p.razmera;
    return p;
}

Slika Rasporedi(const Crtez& crtez, double sirina, double visina, const Margine& margine)
{
    const RezimRacunanja rezim;
    if (!crtez.poruka.empty())
        return RasporediPoruku(crtez, sirina, visina);
    // The margins become what sticks out of the box of the cable (arrows and texts are sized in
    // pixels) until everything fits, in a few tries: the reach of the texts hardly changes with
    // the scale.
    Margine m = margine;
    Slika s = RasporediJednom(crtez, sirina, visina, m);
    constexpr double rub = 4;
    const bool imaNaslov = !crtez.naslov.empty();
    for (int pokusaj = 0; pokusaj < 6; ++pokusaj) {
        const Pogled& p = s.pogled;
        const Tacka dl = p.UPiksele({crtez.xMin, crtez.yMin});
        const Tacka gd = p.UPiksele({crtez.xMax, crtez.yMax});
        Pravougaonik sve{dl.x, gd.y, gd.x, dl.y};
        for (const Potez2D& potez : s.potezi)
            for (Tacka t : potez.tacke)
                sve.Dodaj({t.x, t.y, t.x, t.y});
        for (std::size_t i = 0; i + (imaNaslov ? 1 : 0) < s.tekstovi.size(); ++i)
            sve.Dodaj(OkvirTeksta(s.tekstovi[i]));
        const double gornjiRub = imaNaslov ? rub + VisinaTeksta + 8 : rub;
        if (sve.levo >= rub - 0.5 && sve.desno <= sirina - rub + 0.5 &&
            sve.gore >= gornjiRub - 0.5 && sve.dole <= visina - rub + 0.5)
            break;
        // A page too small for the texts keeps at least a fifth of each side for the cable.
        const auto nove = [](double& prva, double potrebna1, double& druga, double potrebna2,
                             double strana) {
            prva = std::max(prva, potrebna1);
            druga = std::max(druga, potrebna2);
            const double najvise = najviseMargine * strana;
            if (prva + druga > najvise) {
                const double k = najvise / (prva + druga);
                prva *= k;
                druga *= k;
            }
        };
        nove(m.levo, dl.x - sve.levo + rub, m.desno, sve.desno - gd.x + rub, sirina);
        nove(m.gore, gd.y - sve.gore + gornjiRub, m.dole, sve.dole - dl.y + rub, visina);
        s = RasporediJednom(crtez, sirina, visina, m);
    }
    return s;
}

std::optional<double> XNaKrivoj(const Slika& slika, Tacka t, double pragPx)
{
    const RezimRacunanja rezim;
    std::optional<double> x;
    double najblize = pragPx;
    for (const Potez2D& potez : slika.potezi) {
        if (potez.vrsta != Vrsta::Kriva || potez.tacke.empty())
            continue;
        const double xPrvi = slika.pogled.UMetre(potez.tacke.front()).x;
        const double xPoslednji = slika.pogled.UMetre(potez.tacke.back()).x;
        for (std::size_t i = 0; i + 1 < potez.tacke.size(); ++i) {
            const Tacka a = potez.tacke[i], b = potez.tacke[i + 1];
            const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
            const double u =
                d2 > 0 ? std::clamp(((t.x - a.x) * dx + (t.y - a.y) * dy) / d2, 0.0, 1.0) : 0.0;
            const Tacka q{a.x + u * dx, a.y + u * dy};
            const double rastojanje = static_cast<double>(Hipotenuza(t.x - q.x, t.y - q.y));
            if (rastojanje <= najblize) {
                najblize = rastojanje;
                x = std::clamp(slika.pogled.UMetre(q).x, std::min(xPrvi, xPoslednji),
                               std::max(xPrvi, xPoslednji));
            }
        }
    }
    return x;
}

} // namespace lancanica
