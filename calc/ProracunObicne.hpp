// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordinary (hyperbolic-cosine) catenary y = c*cosh(x/c) for a known parameter c: its geometry,
// the 25-line report written from it, and the calculation for a c that the user assumes.
//
// The y axis passes through the vertex, which lies c above the x axis; A is the left support,
// Xa left of the axis; B the right one, Xb right of it and H higher than A.

#include "Brojevi.hpp"
#include "Rezultati.hpp"

#include <string_view>

namespace lancanica {

// The quantities of one catenary, in the order they are computed.
struct GeometrijaLancanice {
    Broj t;         // artanh(H/Lu)
    Broj x0;        // offset of the vertex from mid-span, towards A
    Broj m;         // sinh(L/2/c)*c
    Broj Luzetarac; // rope length implied by c
    Broj So;        // tension at the vertex
    Broj Xa, Xb;    // horizontal distances vertex-A and vertex-B
    Broj Ya, Yb;    // heights of A and B
    Broj f;         // sag
    Broj alfaA, alfaB;
    Broj Sa, SaH, SaV;
    Broj Sb, SbH, SbV;
};

// Fills every quantity from So on, given t, x0, m and Luzetarac already in `g`. Faults are left
// in the status flags (or thrown) for the caller's ZastitaAritmetike.
void DovrsiGeometriju(GeometrijaLancanice& g, Broj q0, Broj L, Broj H, Broj c);

// All quantities for c, from t = artanh(H/Lu) on.
GeometrijaLancanice IzracunajGeometriju(Broj q0, Broj L, Broj Lu, Broj H, Broj c);

// Appends the 25 report lines for a catenary of given rope length Lu, parameter c and load q0.
void IzvestajLancanice(Broj Lu, Broj c, Broj q0, const GeometrijaLancanice& g, char separator,
                       ListaRezultata& lista);

// The numbers of a 25-line report: the inputs as read, the c reported, and its geometry.
struct RezultatObicne {
    Broj q0, L, Lu, H, c;
    GeometrijaLancanice g;
};

// The five field texts of the assumed-c calculation, in reading order.
struct TekstoviPretpostavljenoC {
    std::string_view q0;      // weight of the rope per unit length [kN/m]
    std::string_view lRaspon; // span [m]
    std::string_view luzeta;  // rope length [m]
    std::string_view h;       // height of B above A [m]
    std::string_view c;       // assumed parameter [m]
};

inline constexpr TekstoviPretpostavljenoC PocetniTekstoviPretpostavljenoC{"17.678", "4.0", "5.657",
                                                                          "0.866", "1.366"};

// Reads the texts, validates c >= 0, q0 > 0, L > 0, Lu > 0, not L > Lu, H >= 0, computes the
// geometry for c and appends its report. Any failure leaves only the error line. When `rezultat`
// is given, a report's numbers are copied into it.
Ishod ProracunZaPretpostavljenoC(const TekstoviPretpostavljenoC& tekstovi, char separator,
                                 ListaRezultata& lista, RezultatObicne* rezultat = nullptr);

} // namespace lancanica
