// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing of a solved cable, free of Qt. What flows where:
//  NacrtajTacnu turns a RezultatTacne into a Crtez: what is drawn, in metres (x from A towards B,
//  y upwards from A), with sizes that belong to the page (arrow lengths, text) in pixels.
//  NapraviPogled fits the metres into a pixel rectangle with one scale for both axes.
//  Rasporedi lays the Crtez out in that view as plain pixel shapes (Slika), ticks of the axes
//  included; the two renderers (UpisiSvg here, CrtezQt in the window) only paint those shapes.
//  A cable whose sizes no page can hold to scale becomes a Crtez that only says why (poruka).
// The windows paint and the command line writes in whatever floating-point state their thread
// has: every function of crtez/ that is called from outside and computes sets the core's state
// itself (RezimRacunanja), so a drawing is the same pixels from any caller.

#include "ProracunTacne.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lancanica {

// A point in metres (y up) or, in a Slika, in pixels (y down).
struct Tacka {
    double x = 0, y = 0;
};

enum class Potez { Puna, Isprekidana, Tackasta };

// What an element is; the renderers take colour and width from it.
enum class Vrsta {
    Kriva,      // the cable between the supports
    Produzetak, // the curve beyond a support, to a lowest point outside the span
    Tetiva,     // the chord A-B
    Pomocna,    // reference lines (the level of A)
    Osa,        // axes, ticks and their numbers
    Kota,       // dimension lines and their texts
    Sila,       // support forces
    Oslonac,    // the supports and their names
    Teme,       // the lowest point
    Mreza,      // the grid of a plot
    DrugaKriva, // a second curve (a plot's right axis, a second state)
    Teren,        // the ground of a route's profile
    Srafura,      // the ground's hatching
    Sigurnosna,   // the line of the required clearance above the ground
    Prekoracenje, // what fails a clearance (red)
    Objekat,      // a crossed object
    Stub,         // a support of a route, its string
};

// Which point of a text's box sits at its place.
enum class Sidro { GoreLevo, Gore, GoreDesno, Levo, Sredina, Desno, DoleLevo, Dole, DoleDesno };

struct Linija {
    std::vector<Tacka> tacke; // metres
    Potez potez = Potez::Puna;
    Vrsta vrsta = Vrsta::Kriva;
};

// A text at a point in metres, moved by (pomakX, pomakY) pixels (y down) on the page.
struct Natpis {
    Tacka mesto;
    double pomakX = 0, pomakY = 0;
    std::string tekst;
    Sidro sidro = Sidro::Sredina;
    Vrsta vrsta = Vrsta::Kota;
};

// A force: an arrow from `pocetak` (metres) in the direction (smerX, smerY) (metre frame, y up,
// unit length), `duzinaPx` long on the page, with its text beyond the head.
struct Strelica {
    Tacka pocetak;
    double smerX = 1, smerY = 0;
    double duzinaPx = 60;
    std::string tekst;
};

// A dimension between two points in metres: a line with arrowheads at both ends (outside when the
// line is too short for them) and its text beside the middle, moved `odmakPx` pixels to the right
// on the page with extension lines from the points.
struct Kota {
    Tacka od, doTacke;
    std::string tekst;
    double odmakPx = 0;
};

// A support: a mark under the point and its name.
struct Oslonac {
    Tacka mesto;
    std::string ime;
};

// The lowest point: a mark and its text.
struct Teme {
    Tacka mesto;
    std::string tekst;
};

struct Crtez {
    std::vector<Linija> linije;
    std::vector<Strelica> strelice;
    std::vector<Kota> kote;
    std::vector<Oslonac> oslonci;
    std::vector<Natpis> natpisi;
    std::optional<Teme> teme;
    std::string naslov; // shown at the top left of the page
    // When not empty, the cable cannot be drawn to scale: these lines say why, in the middle of
    // the page, and nothing else is drawn but the title.
    std::vector<std::string> poruka;
    // The box every element lies in; the axes run along its left and bottom edges.
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    char separator = '.';
};

// Texts of numbers on a drawing: 4 significant digits, the separator given, written by UpisiBroj
// (so a value beyond the range of double reads as in the report, e.g. "4.165E4002"). A drawing is
// read to a few parts in a thousand at best; the report beside it has all 15 digits.
std::string BrojNaCrtezu(Broj vrednost, char separator);

// The sizes a drawing to scale can hold [m]: the largest of the span, |H|, the sag and the depth of
// a vertex inside the span lies between these, or the drawing only says why it cannot be drawn.
inline constexpr Broj NajmanjaMeraCrteza = 1e-290L;
inline constexpr Broj NajvecaMeraCrteza = 1e290L;

// The drawing of a solved cable: supports A and B with their heights, the chord (dashed), the
// curve (sampled evenly along its length through VisinaKrive, exactly through A and B), the lowest
// point, the curve continued dotted to it when it lies outside the span (no farther than half the
// larger side of the span's box beyond that box; a farther vertex is named in a text at the end of
// the dotted part), the sag as a dimension at xStrele, the height of B as a dimension, and the
// forces of the cable on the supports as arrows ending at the support (the resultant along the
// cable, the vertical part with its sign: up when the cable lifts the support), drawn outside the
// span so that they never cover the curve. A cable beyond NajmanjaMeraCrteza..NajvecaMeraCrteza
// gives only the title and the poruka. Throws nothing for a solved cable.
Crtez NacrtajTacnu(const RezultatTacne& r, char separator);

// Pixel margins kept free around the metres at least; Rasporedi widens them until the axes, the
// arrows and the texts fit on the page.
struct Margine {
    double levo = 24, gore = 28, desno = 24, dole = 24;
};

// The view of a drawing in a pixel rectangle: one scale for both axes, the largest that fits the
// box of the drawing inside the margins, the box centred.
struct Pogled {
    double razmera = 1;      // pixels per metre, on both axes
    double x0 = 0, y0 = 0;   // the pixel of the point (0, 0)

    Tacka UPiksele(Tacka m) const { return {x0 + m.x * razmera, y0 - m.y * razmera}; }
    Tacka UMetre(Tacka p) const { return {(p.x - x0) / razmera, (y0 - p.y) / razmera}; }
};

Pogled NapraviPogled(const Crtez& crtez, double levo, double gore, double sirina, double visina,
                     const Margine& margine = {});

// The step of the ticks: the smallest 1, 2 or 5 times a power of ten that is at least
// `najmanjiKorak`.
double LepKorak(double najmanjiKorak);

// Shapes in pixels, y down.
struct Potez2D {
    std::vector<Tacka> tacke;
    Potez potez = Potez::Puna;
    Vrsta vrsta = Vrsta::Kriva;
    bool zatvoren = false; // a filled polygon (arrowheads, support marks)
};

struct Tekst2D {
    Tacka mesto;
    std::string tekst;
    Sidro sidro = Sidro::Sredina;
    Vrsta vrsta = Vrsta::Kota;
};

// A box in pixels (y down).
struct Pravougaonik {
    double levo = 0, gore = 0, desno = 0, dole = 0;
    bool Sece(const Pravougaonik& o) const
    {
        return levo < o.desno && o.levo < desno && gore < o.dole && o.gore < dole;
    }
    void Dodaj(const Pravougaonik& o);
};

// Whether the segment a-b passes through the box.
bool SeceDuz(const Pravougaonik& r, Tacka a, Tacka b);

struct Slika {
    double sirina = 0, visina = 0;
    Margine margine; // as widened to fit
    Pogled pogled;
    std::vector<Potez2D> potezi;
    std::vector<Tekst2D> tekstovi;
};

// Text height the layout assumes, in pixels; the renderers draw with this pixel size.
inline constexpr double VisinaTeksta = 12;

// The box a text takes on the page, estimated from its length (a little wider than the renderers
// draw it): the layout keeps these boxes apart from one another, from the curve, the chord, the
// arrows and the dimensions.
Pravougaonik OkvirTeksta(const Tekst2D& t);

// The drawing laid out in a sirina x visina pixel page, axes and ticks included: each axis runs
// along the whole drawing and carries at least three ticks, on multiples of one LepKorak, far
// enough apart for their numbers.
Slika Rasporedi(const Crtez& crtez, double sirina, double visina, const Margine& margine = {});

// The drawing as an SVG 1.1 document of sirina x visina pixels.
std::string UpisiSvg(const Crtez& crtez, int sirina, int visina);
// A laid-out page (a drawing or a plot) as an SVG 1.1 document of its size.
std::string UpisiSvg(const Slika& slika);

// Colour (0xRRGGBB) and line width in pixels of each kind of element, for both renderers.
struct Izgled {
    unsigned boja = 0;
    double debljina = 1;
};
Izgled IzgledVrste(Vrsta vrsta);

// Dash pattern of a stroke in pixels (dash, gap, ...); empty for a solid line.
std::vector<double> Crtice(Potez potez);

// Where the pointer at pixel `p` touches the curve between the supports, within `pragPx` pixels
// of it: the x (metres from A) of the nearest point, or nothing.
std::optional<double> XNaKrivoj(const Slika& slika, Tacka p, double pragPx);

// "x = .. m, y = .. m, S = .. kN" for the point of the curve at x.
std::string OpisTacke(const RezultatTacne& r, double x, char separator);

} // namespace lancanica
