// SPDX-License-Identifier: GPL-3.0-or-later
// The load cases of a line and their one name.
#include "SlucajOpterecenja.hpp"

#include "Aritmetika.hpp"

namespace lancanica {

SlucajOpterecenja SlucajMontaze(Broj t, const Opterecenja& o)
{
    // The braces fill the fields in declaration order, so the last value is q: with no ice or wind
    // it equals w. The final-state fields keep their defaults.
    return {VrstaSlucaja::Montaza, t, o.w, 0, 0, o.w};
}

SlucajOpterecenja SlucajTemperature(Broj t, const Opterecenja& o)
{
    return {VrstaSlucaja::Temperatura, t, o.w, 0, 0, o.w};
}

SlucajOpterecenja SlucajLeda(const Opterecenja& o)
{
    // Without wind RacunajOpterecenja's qLed is this sum itself.
    return {VrstaSlucaja::Led, TemperaturaLeda, o.w, o.wLed, 0, o.w + o.wLed};
}

SlucajOpterecenja SlucajLedaIVetra(const Opterecenja& o)
{
    return {VrstaSlucaja::LedIVetar, TemperaturaLeda, o.w, o.wLed, o.wVetar, o.qLed};
}

SlucajOpterecenja KonacnoStanje(SlucajOpterecenja s, Broj puzanje)
{
    // Works on a by-value copy, so the caller's initial state stays as it was. Applied to a final
    // state, this replaces the strain and does not add to it.
    s.konacno = true;
    s.puzanje = puzanje;
    return s;
}

namespace {

std::string ImePocetnog(const SlucajOpterecenja& s, char separator)
{
    const std::string t = UpisiBroj(s.t, separator);
    switch (s.vrsta) {
    case VrstaSlucaja::Montaza:
        return "montazno (" + t + " C)";
    case VrstaSlucaja::Temperatura:
        return t + " C";
    case VrstaSlucaja::Led:
        return t + " C + led";
    case VrstaSlucaja::LedIVetar:
        return t + " C + led + vetar";
    }
    // Reached only when vrsta holds none of the four enumerators.
    return t + " C";
}

} // namespace

std::string ImeSlucaja(const SlucajOpterecenja& s, char separator)
{
    // The suffix follows the flag, not the strain: a final state with zero creep still gets it.
    return s.konacno ? ImePocetnog(s, separator) + ", konacno" : ImePocetnog(s, separator);
}

Raspon RavanSlucaja(const Raspon& r, const SlucajOpterecenja& s)
{
    // Returning early keeps the span bit for bit and avoids dividing by q.
    if (s.wVetar == 0)
        return r;
    // With r.a = 300, r.h = 40, vertical load 30, wind 40 and q = 50, bocno is 32 and the result
    // is (about 301.7, 24); the sum of squares stays 91600.
    const Broj bocno = r.h * s.wVetar / s.q;
    return {Koren(r.a * r.a + bocno * bocno), r.h * (s.Uspravno() / s.q)};
}

Broj FaktorDuzine(Broj alfa, Broj t, char separator)
{
    const Broj faktor = 1 + alfa * (t - TemperaturaMase);
    // Written as a negation so that a NaN factor throws too.
    if (!(faktor > 0))
        throw EGreskaStanja(KodGreskeStanja::PritisnutoStanje,
                            "Stanje na " + UpisiBroj(t, separator) +
                                " [C] nema neistegnute duzine (1 + alfa (t - 20) <= 0)");
    return faktor;
}

Broj FaktorSlucaja(Broj alfa, const SlucajOpterecenja& s, char separator)
{
    // The thermal factor must be positive by itself first; creep cannot rescue a temperature that
    // FaktorDuzine rejects.
    const Broj faktor = FaktorDuzine(alfa, s.t, separator) + s.puzanje;
    if (!(faktor > 0))
        throw EGreskaStanja(KodGreskeStanja::PritisnutoStanje,
                            "Stanje " + ImeSlucaja(s, separator) +
                                " nema neistegnute duzine (1 + alfa (t - 20) + puzanje <= 0)");
    return faktor;
}

} // namespace lancanica
