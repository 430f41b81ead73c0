// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot as one more kind of drawing: curves against a common x, on one or two y axes (left and
// right) each scaled on its own, or with y tied to x (a profile to scale, heights enlarged by a
// round factor that the plot names). What flows where:
//  a Grafikon holds the curves, marked points, dimensions and supports in the units of its axes;
//  RasporediGrafikon lays it out in a pixel page as the same Slika that the drawing of a cable
//  becomes (ticks at 1, 2 or 5 x 10^n, a grid, the axes, the legend, every text placed where it
//  covers no other text and no curve), so that the same renderers paint it (UpisiSvg, CrtezQt).

#include "Crtez.hpp"
#include "Raspored.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lancanica {

enum class OsaY { Leva, Desna };

// A curve: points in the units of x and of its y axis.
struct Serija {
    std::vector<Tacka> tacke;
    Potez potez = Potez::Puna;
    Vrsta vrsta = Vrsta::Kriva;
    OsaY osa = OsaY::Leva;
    bool oznakeTacaka = false; // a small mark at every point
    std::string ime;           // in the legend when not empty
};

// A marked point: a ring around it and its text nearby.
struct OznakaGrafikona {
    Tacka mesto;
    OsaY osa = OsaY::Leva;
    std::string tekst;
    Vrsta vrsta = Vrsta::Oslonac;
};

// An axis: its name and the range of values it must show (od < doV; equal ends are widened).
struct OsaGrafikona {
    std::string naziv;
    double od = 0, doV = 1;
    Vrsta vrsta = Vrsta::Osa; // the colour of its name and numbers
};

struct Grafikon {
    std::string naslov;
    OsaGrafikona x, levo;
    std::optional<OsaGrafikona> desno;
    // Heights to scale: one pixel of y is a round number (1, 2, 5 x 10^n, at least 1) of pixels
    // of x, the largest that fits; named on the page when it is more than one.
    bool uRazmeri = false;
    std::vector<Serija> serije;
    std::vector<OznakaGrafikona> oznake;
    std::vector<Kota> kote;          // on the left axis; the text is dropped when no free place
    std::vector<Oslonac> oslonci;    // on the left axis: a mark, its name above, a line down
    // When not empty the plot cannot be drawn: these lines say why, and nothing else is drawn
    // but the title.
    std::vector<std::string> poruka;
    char separator = '.';
};

// The values of the plot can be drawn when they are finite and within this size.
inline constexpr double NajvecaVrednostGrafikona = 1e290;

// The mapping of one axis between its values and pixels.
struct Skala {
    double od = 0, doV = 1;   // values at the two ends
    double p0 = 0, p1 = 1;    // their pixels
    double UPiksel(double v) const { return p0 + (v - od) * (p1 - p0) / (doV - od); }
    double UVrednost(double p) const { return od + (p - p0) * (doV - od) / (p1 - p0); }
};

struct SlikaGrafikona {
    Slika slika;
    Pravougaonik polje;         // the area inside the axes
    Skala x, levo, desno;       // desno as levo without a right axis
    Podela podelaX, podelaLevo, podelaDesno;
    long long uvecanje = 1;     // heights enlarged this many times (uRazmeri)
    bool prazna = false;        // only the title and the poruka
};

// The plot laid out in a sirina x visina pixel page. Bounded work whatever the values: values
// beyond NajvecaVrednostGrafikona or not finite give a page that says so.
SlikaGrafikona RasporediGrafikon(const Grafikon& g, double sirina, double visina);

// The plot as an SVG 1.1 document of sirina x visina pixels.
std::string UpisiSvgGrafikona(const Grafikon& g, int sirina, int visina);

} // namespace lancanica
