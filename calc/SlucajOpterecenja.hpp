// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A load case of a line (slucaj opterecenja): one named state of the conductor, its temperature,
// its loads per metre (own weight, ice, wind), whether it is the stringing state, and whether it
// is a final state (konacno: after the conductor's creep, its unstretched length longer by the
// creep strain). A route
// solves each of its sections in every load case of SlucajeviTrase; every report, table, drawing
// and JSON key names a state by ImeSlucaja, and nothing else tells the states apart.
//
// Adding a kind of state: a value of VrstaSlucaja, its constructor below, its name in ImeSlucaja,
// and its place in SlucajeviTrase. The solver asks only for the loads and Montazno().

#include "Brojevi.hpp"
#include "JednacinaStanja.hpp"

#include <string>
#include <vector>

namespace lancanica {

enum class VrstaSlucaja {
    Montaza,     // the stringing state: no ice, no wind, the strings plumb
    Temperatura, // the conductor alone at a temperature
    Led,         // -5 degC with ice, no wind
    LedIVetar,   // -5 degC with ice and wind
};

struct SlucajOpterecenja {
    VrstaSlucaja vrsta = VrstaSlucaja::Temperatura;
    Broj t = 0;      // [degC]
    Broj w = 0;      // own weight [N/m]
    Broj wLed = 0;   // ice [N/m], 0 outside the ice states
    Broj wVetar = 0; // wind across the line [N/m], 0 outside LedIVetar
    Broj q = 0;      // the resultant load per metre sqrt((w + wLed)^2 + wVetar^2) [N/m]
    bool konacno = false; // a final state, after creep
    Broj puzanje = 0;     // its creep strain eps_c [1] (0 in an initial state)

    bool Montazno() const { return vrsta == VrstaSlucaja::Montaza; }
    bool SaLedom() const { return vrsta == VrstaSlucaja::Led || vrsta == VrstaSlucaja::LedIVetar; }
    bool SaVetrom() const { return vrsta == VrstaSlucaja::LedIVetar; }
    // The vertical load per metre w + wLed [N/m].
    Broj Uspravno() const { return w + wLed; }
    friend bool operator==(const SlucajOpterecenja&, const SlucajOpterecenja&) = default;
};

// The load cases from the loads of a conductor `o` (RacunajOpterecenja): stringing at `t`, the
// conductor alone at `t`, ice at TemperaturaLeda, and ice with wind (o.wVetar > 0 only; its q is
// o.qLed to the bit).
SlucajOpterecenja SlucajMontaze(Broj t, const Opterecenja& o);
SlucajOpterecenja SlucajTemperature(Broj t, const Opterecenja& o);
SlucajOpterecenja SlucajLeda(const Opterecenja& o);
SlucajOpterecenja SlucajLedaIVetra(const Opterecenja& o);
// The final state of `pocetno` after creep of strain eps_c >= 0: the same loads on an unstretched
// length longer by eps_c.
SlucajOpterecenja KonacnoStanje(SlucajOpterecenja pocetno, Broj puzanje);

// The name of a state as every output writes it: "montazno (15 C)", "-20 C", "-5 C + led",
// "-5 C + led + vetar", a final state with ", konacno" after ("40 C, konacno"); the temperature
// through UpisiBroj with `separator`.
std::string ImeSlucaja(const SlucajOpterecenja& slucaj, char separator);

// The plane of a span under a load case: the cable hangs in the plane of the chord and the load.
// In it the load acts along the "vertical"; the chord's component along it is h (w + wLed) / q,
// the rest is the span. Without wind the span itself.
Raspon RavanSlucaja(const Raspon& raspon, const SlucajOpterecenja& slucaj);

// The unstretched length at t of a metre of conductor unstretched at TemperaturaMase:
// 1 + alfa (t - TemperaturaMase). Throws EGreskaStanja (PritisnutoStanje) naming t when it is not
// positive (the conductor would have no length).
Broj FaktorDuzine(Broj alfa, Broj t, char separator);

// The same for a load case: 1 + alfa (t - TemperaturaMase) + eps_c, eps_c its creep strain (0,
// exactly FaktorDuzine, in an initial state). Throws as FaktorDuzine.
Broj FaktorSlucaja(Broj alfa, const SlucajOpterecenja& slucaj, char separator);

} // namespace lancanica
