// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files of the drawing of a cable share and nothing outside crtez/ needs: the page sizes
// of its marks and texts, two steps of vector arithmetic in pixels, and the parts of the layout
// (Rasporedi) that live in files of their own: the dimensions, the arrows and the placing of the
// texts (Natpisi.cpp), the axes and their ticks (Ose.cpp).

#include "Crtez.hpp"

#include <vector>

namespace lancanica::detalj {

// Page sizes in pixels.
inline constexpr double duzinaSile = 64;  // the resultant's arrow
inline constexpr double razmakTeksta = 5; // between a mark and its text

// The renderers draw VisinaTeksta pixels high in a sans-serif face whose characters are on average
// narrower than sirinaZnaka.
inline constexpr double sirinaZnaka = 0.6 * VisinaTeksta;
inline constexpr double visinaOkvira = VisinaTeksta + 2;

inline Tacka Plus(Tacka a, Tacka b) { return {a.x + b.x, a.y + b.y}; }
inline Tacka Puta(Tacka a, double k) { return {a.x * k, a.y * k}; }

// A dimension laid out on the page: its lines and arrowheads into s, its text into tekstovi (to be
// placed later, with the others).
void DodajKotu(Slika& s, std::vector<Tekst2D>& tekstovi, const Kota& k);
// A force laid out on the page: its arrow into s, its text into tekstovi.
void DodajStrelicu(Slika& s, std::vector<Tekst2D>& tekstovi, const Strelica& st);
// The texts added to s one by one, in their order, each moved from its place when it would cover
// a text placed before it or a stroke of s other than the axes.
void PostaviTekstove(Slika& s, std::vector<Tekst2D> tekstovi);
// The axes below and left of everything in `zauzeto`, along its whole width and height, ticked at
// the multiples of a nice step.
void DodajOse(Slika& s, const Crtez& c, const Pravougaonik& zauzeto);

} // namespace lancanica::detalj
