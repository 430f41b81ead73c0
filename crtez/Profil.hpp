// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile of a tension section to scale (heights enlarged by a round factor the page names):
// the supports at their heights, one after another along the line, the curve of every span in
// the state of the largest sag (+40 C or -5 C with ice, as the method decides) and at -20 C, the
// chords, and the sag of each span as a dimension.
//
//   RezultatStanja + method -> NacrtajProfil -> Grafikon -> RasporediGrafikon -> Slika

#include "Grafikon.hpp"
#include "JednacinaStanja.hpp"

namespace lancanica {

// Points of the curves along the whole section, shared among the spans by their lengths (each at
// least NajmanjeTacakaRaspona): bounded work for a hundred spans.
inline constexpr std::size_t TacakaProfila = 1200;
inline constexpr std::size_t NajmanjeTacakaRaspona = 16;

// The profile of method `metoda` (Tacna or Parabolicna, computed in `r`; Obe: the exact one with
// the parabolic curve of the largest sag dashed beside it when computed). x runs along the line
// from the first support, y up from it [m]. Throws std::invalid_argument for a method not
// computed; a span whose curve cannot be computed gives a profile that says so.
Grafikon NacrtajProfil(const RezultatStanja& r, MetodaStanja metoda, char separator);

} // namespace lancanica
