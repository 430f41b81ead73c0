// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram of a tension section: the sag (left axis) and the stress sigma (right axis) against
// the temperature, in one method, for the ideal span or for one span of the section. The governing
// state and the state of the largest sag are marked; the ice state (-5 C with ice) stands beside
// the curves as its own points. A pointer over the plot reads the nearest state off.
//
//   RezultatStanja + method + span -> NacrtajDijagram -> Dijagram (a Grafikon and its states)
//   -> RasporediGrafikon -> SlikaGrafikona -> OcitajDijagram(pixel) -> OpisTackeDijagrama

#include "Grafikon.hpp"
#include "JednacinaStanja.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lancanica {

// One state on the diagram.
struct TackaDijagrama {
    Broj t = 0;
    bool led = false;   // -5 C with ice
    Broj strela = 0;    // of the span drawn [m]
    Broj sigma = 0;     // of the section [N/mm^2]
    bool vetar = false; // the ice state with wind
};

struct Dijagram {
    Grafikon grafikon;
    std::vector<TackaDijagrama> tacke; // the states without ice, by temperature
    std::optional<TackaDijagrama> led; // the ice state
    char separator = '.';
};

// The diagram of method `metoda` (Tacna or Parabolicna, computed in `r`; Obe: the exact one with
// the parabolic one's curves dashed beside it when it was computed) for the ideal span
// (raspon empty) or for the span of that index. The states: -20 C, +40 C and every temperature of
// the range; the sags of a span of the section are those of the stringing table (OblikUStanju for
// -20 C, +40 C and the ice state). Throws std::invalid_argument for a method not computed or an
// index past the spans; a sag that cannot be computed gives a diagram that says so.
Dijagram NacrtajDijagram(const RezultatStanja& r, MetodaStanja metoda,
                         std::optional<std::size_t> raspon, char separator);

// The state read under the pointer at pixel p of the laid-out diagram: the ice state when p is
// within pragPx of one of its points, otherwise the state nearest in temperature, when p lies in
// the plot area (pragPx around it included); nothing elsewhere.
struct OcitanaTacka {
    TackaDijagrama tacka;
    Tacka naStreli, naNaprezanju; // its points on the page [px]
};
std::optional<OcitanaTacka> OcitajDijagram(const Dijagram& d, const SlikaGrafikona& slika, Tacka p,
                                           double pragPx);

// "t = 15 [C]: f = 12.34 m, sigma = 45.67 N/mm2" (the ice state "-5 [C] + led: ..."), numbers of
// the drawing (4 digits) with the separator given.
std::string OpisTackeDijagrama(const TackaDijagrama& t, char separator);

} // namespace lancanica
