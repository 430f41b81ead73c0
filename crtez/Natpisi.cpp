// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a page and what carries them: the box a text takes (OkvirTeksta), whether a
// segment crosses a box (SeceDuz), the dimensions and the arrows of the forces laid out in pixels,
// and the placing of the texts where they cover neither one another nor the drawing.
#include "Crtez.hpp"
#include "CrtezDetalj.hpp"

#include "Aritmetika.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lancanica {

using detalj::duzinaSile;
using detalj::Plus;
using detalj::Puta;
using detalj::razmakTeksta;
using detalj::sirinaZnaka;
using detalj::visinaOkvira;

namespace {

// Page sizes in pixels.
constexpr double odmakSile = 6;  // between an arrow's head and its support
constexpr double duzinaVrha = 9; // arrowhead
constexpr double poluSirinaVrha = 3.5;

// An arrowhead with its point at `vrh`, pointing along the unit vector `d`.
Potez2D Vrh(Tacka vrh, Tacka d, Vrsta vrsta)
{
    const Tacka n{-d.y, d.x};
    const Tacka osnova = Plus(vrh, Puta(d, -duzinaVrha));
    return {{vrh, Plus(osnova, Puta(n, poluSirinaVrha)), Plus(osnova, Puta(n, -poluSirinaVrha))},
            Potez::Puna, vrsta, true};
}

// The anchor of a text placed beyond a point in the direction d (pixels, y down).
Sidro SidroIza(Tacka d)
{
    // h: its left edge, its right edge or its centre at the point; v: its top, bottom or middle.
    const int h = d.x > 0.38 ? 0 : d.x < -0.38 ? 2 : 1;
    const int v = d.y > 0.38 ? 0 : d.y < -0.38 ? 2 : 1;
    static constexpr Sidro sidra[3][3] = {{Sidro::GoreLevo, Sidro::Gore, Sidro::GoreDesno},
                                          {Sidro::Levo, Sidro::Sredina, Sidro::Desno},
                                          {Sidro::DoleLevo, Sidro::Dole, Sidro::DoleDesno}};
    return sidra[v][h];
}

} // namespace

void Pravougaonik::Dodaj(const Pravougaonik& o)
{
    levo = std::min(levo, o.levo);
    gore = std::min(gore, o.gore);
    desno = std::max(desno, o.desno);
    dole = std::max(dole, o.dole);
}

Pravougaonik OkvirTeksta(const Tekst2D& t)
{
    const double w = sirinaZnaka * static_cast<double>(t.tekst.size()), h = visinaOkvira;
    const int i = static_cast<int>(t.sidro);
    const double levo = t.mesto.x - w * (i % 3) / 2.0;
    const double gore = t.mesto.y - h * (i / 3) / 2.0;
    return {levo, gore, levo + w, gore + h};
}

bool SeceDuz(const Pravougaonik& r, Tacka a, Tacka b)
{
    // The segment clipped against the box (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.levo, r.desno - a.x, a.y - r.gore, r.dole - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

namespace {

// Places the texts one by one, each moved from its place when it would cover a text already
// placed, the curve, the chord, a dimension, an arrow or a mark: the nearest free place among rows
// above and below and steps to either side, or, when none is free, the one that covers least.
class Slagac {
public:
    explicit Slagac(Slika& s) : s_(s) {}

    void Postavi(Tekst2D t)
    {
        const Tacka mesto = t.mesto;
        const double sirina = OkvirTeksta(t).desno - OkvirTeksta(t).levo;
        struct Kandidat {
            double dx, dy, cena;
        };
        std::vector<Kandidat> kandidati;
        constexpr int redova = 8, strana = 4;
        for (int red = -redova; red <= redova; ++red)
            for (int s = -strana; s <= strana; ++s) {
                const double dx = s * (sirina / 2 + razmakTeksta) / 2;
                const double dy = red * (visinaOkvira + 1);
                kandidati.push_back({dx, dy, std::abs(dx) * 0.5 + std::abs(dy)});
            }
        std::stable_sort(kandidati.begin(), kandidati.end(),
                         [](const Kandidat& a, const Kandidat& b) { return a.cena < b.cena; });
        Tacka najbolje = mesto;
        int najmanjePreklapanja = std::numeric_limits<int>::max();
        for (const Kandidat& k : kandidati) {
            t.mesto = {mesto.x + k.dx, mesto.y + k.dy};
            const int preklapanja = Preklapanja(OkvirTeksta(t));
            if (preklapanja < najmanjePreklapanja) {
                najmanjePreklapanja = preklapanja;
                najbolje = t.mesto;
            }
            if (preklapanja == 0)
                break;
        }
        t.mesto = najbolje;
        zauzeto_.push_back(OkvirTeksta(t));
        s_.tekstovi.push_back(std::move(t));
    }

private:
    // Texts covered count more than lines crossed; a little room is kept around each text.
    int Preklapanja(const Pravougaonik& okvir) const
    {
        constexpr double vazduh = 1;
        const Pravougaonik r{okvir.levo - vazduh, okvir.gore - vazduh, okvir.desno + vazduh,
                             okvir.dole + vazduh};
        int n = 0;
        for (const Pravougaonik& z : zauzeto_)
            n += z.Sece(r) ? 4 : 0;
        for (const Potez2D& p : s_.potezi) {
            if (p.vrsta == Vrsta::Osa)
                continue;
            const std::size_t n0 = p.tacke.size();
            for (std::size_t i = 0; i < n0; ++i) {
                const std::size_t j = i + 1 < n0 ? i + 1 : 0;
                if ((j != 0 || (p.zatvoren && n0 > 2)) && SeceDuz(r, p.tacke[i], p.tacke[j])) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }

    Slika& s_;
    std::vector<Pravougaonik> zauzeto_;
};

} // namespace

namespace detalj {

void PostaviTekstove(Slika& s, std::vector<Tekst2D> tekstovi)
{
    Slagac slagac(s);
    for (Tekst2D& t : tekstovi)
        slagac.Postavi(std::move(t));
}

void DodajKotu(Slika& s, std::vector<Tekst2D>& tekstovi, const Kota& k)
{
    const Pogled& p = s.pogled;
    const Tacka a0 = p.UPiksele(k.od), b0 = p.UPiksele(k.doTacke);
    const Tacka a = Plus(a0, {k.odmakPx, 0}), b = Plus(b0, {k.odmakPx, 0});
    if (k.odmakPx != 0) {
        const double preko = k.odmakPx > 0 ? 4 : -4;
        s.potezi.push_back({{a0, Plus(a, {preko, 0})}, Potez::Puna, Vrsta::Kota});
        s.potezi.push_back({{b0, Plus(b, {preko, 0})}, Potez::Puna, Vrsta::Kota});
    }
    const double duzina = static_cast<double>(Hipotenuza(b.x - a.x, b.y - a.y));
    Tacka d{0, -1};
    if (duzina > 0)
        d = {(b.x - a.x) / duzina, (b.y - a.y) / duzina};
    if (duzina >= 2 * duzinaVrha + 4) {
        s.potezi.push_back({{a, b}, Potez::Puna, Vrsta::Kota});
        s.potezi.push_back(Vrh(b, d, Vrsta::Kota));
        s.potezi.push_back(Vrh(a, Puta(d, -1), Vrsta::Kota));
    } else {
        // Too short for the heads inside: they point at the ends from outside.
        const double van = duzinaVrha + 8;
        s.potezi.push_back({{Plus(a, Puta(d, -van)), Plus(b, Puta(d, van))}, Potez::Puna,
                            Vrsta::Kota});
        s.potezi.push_back(Vrh(b, Puta(d, -1), Vrsta::Kota));
        s.potezi.push_back(Vrh(a, d, Vrsta::Kota));
    }
    const Tacka sredina = Puta(Plus(a, b), 0.5);
    tekstovi.push_back({Plus(sredina, {razmakTeksta, 0}), k.tekst, Sidro::Levo, Vrsta::Kota});
}

// A force with its head at the support (odmakSile short of its mark) and its tail outside, on the
// line of the force: the arrow never covers the cable it stands for. Its text lies beyond the tail.
// On a small page the arrows shrink, to at most this share of its shorter side.
void DodajStrelicu(Slika& s, std::vector<Tekst2D>& tekstovi, const Strelica& st)
{
    constexpr double najviseStrane = 0.14;
    const double duzina = std::min(st.duzinaPx, najviseStrane * std::min(s.sirina, s.visina) *
                                                    st.duzinaPx / duzinaSile);
    const Tacka d{st.smerX, -st.smerY};
    const Tacka vrh = Plus(s.pogled.UPiksele(st.pocetak), Puta(d, -odmakSile));
    const Tacka rep = Plus(vrh, Puta(d, -duzina));
    s.potezi.push_back({{rep, Plus(vrh, Puta(d, -duzinaVrha * 0.8))}, Potez::Puna, Vrsta::Sila});
    s.potezi.push_back(Vrh(vrh, d, Vrsta::Sila));
    tekstovi.push_back({Plus(rep, Puta(d, -razmakTeksta)), st.tekst, SidroIza(Puta(d, -1)),
                        Vrsta::Sila});
}

} // namespace detalj

} // namespace lancanica
