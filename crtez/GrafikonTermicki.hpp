// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plots of a conductor's thermal rating, as two more kinds of Grafikon (laid out by
// RasporediGrafikon, painted by CrtezQt and UpisiSvg like every other plot):
//  GrafikonStruje: the steady conductor temperature against the current in the given weather,
//   from the ambient temperature up, with the state computed marked on it;
//  GrafikonPrelaza: the temperature over the minutes of a transient, with the current of each
//   row of conditions as a step line on the right axis.
//
//   UlazTermicki + RezultatTermicki -> StrujaZaTemperaturu at even temperatures -> Grafikon
//   TackaPrelaza + UslovPrelaza -> Grafikon

#include "Grafikon.hpp"
#include "Termicki.hpp"

#include <span>
#include <vector>

namespace lancanica {

// The temperatures of the curve: this many even steps from the ambient temperature.
inline constexpr int KoraciKriveStruje = 48;

// The curve T_c(I) of `u`'s weather from T_a to the higher of 1.5 times the rise of `stanje`
// above T_a and 20 C above it, within NajvisaTemperaturaProvodnika; a temperature the sun alone
// holds the conductor above has no current and no point. The state `stanje` (the window's result)
// is marked with its current and temperature. A curve that cannot be computed gives a plot that
// says why. Throws nothing.
Grafikon GrafikonStruje(const UlazTermicki& u, const RezultatTermicki& stanje, char separator);

// The temperature at minute 0 and at the end of every minute (`tacke`, PrelazTemperature's) on
// the left axis, the current of each row of `uslovi` over its minutes on the right (the first
// row's from minute 0 as a point of its own). `naslov` names the method and the integration.
// Throws nothing.
Grafikon GrafikonPrelaza(std::span<const TackaPrelaza> tacke, std::span<const UslovPrelaza> uslovi,
                         const std::string& naslov, char separator);

} // namespace lancanica
