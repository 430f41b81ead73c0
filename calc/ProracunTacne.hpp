// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact catenary solved for c: a cable through A = (0, 0) and B = (L, H), H of either sign
// (B above A when positive), under its own weight q0 per unit of length, its shape fixed by one
// given quantity (the rope length, the sag, the horizontal tension or c itself). c is the root of
// an equation, not the result of a scan; every printed quantity is meant to be right to the last
// of its 15 digits for the inputs as read.
//
// x runs from A towards B, y upwards from A. The curve is y(x) = c*(cosh((x - xT)/c) -
// cosh(xT/c)) with the vertex (lowest point) at x = xT.

#include "Brojevi.hpp"
#include "Rezultati.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lancanica {

// The quantity that fixes the shape, besides q0, L and H.
enum class ZadataVelicina {
    Duzina, // rope length [m], longer than the chord sqrt(L^2 + H^2)
    Strela, // sag [m]: the largest vertical distance between the chord and the cable, > 0
    Sila,   // horizontal tension So [kN], > 0
    C,      // the parameter c [m], > 0
};

// The quantity named by its word: "duzina", "strela", "sila" or "c" (exactly, lower case); none
// for any other text.
std::optional<ZadataVelicina> ZadataVelicinaPoImenu(std::string_view ime);

// The five texts of the calculation; `zadato` says what `vrednost` is.
struct TekstoviTacne {
    std::string_view q0;      // weight of the rope per unit length [kN/m]
    std::string_view lRaspon; // span [m]
    std::string_view h;       // height of B above A [m], any sign
    ZadataVelicina zadato = ZadataVelicina::Duzina;
    std::string_view vrednost;
};

// Every result, in the units of the report. Angles in degrees, in the direction A->B, positive
// when the cable rises. Vertical support forces are the cable's force on the support, positive
// downward: a negative value means the cable lifts the support.
struct RezultatTacne {
    Broj q0 = 0, L = 0, H = 0; // the inputs as read
    Broj c = 0;                // parameter [m]
    Broj So = 0;               // horizontal tension q0*c [kN]
    Broj duzina = 0;           // rope length [m]
    Broj tetiva = 0;           // chord length sqrt(L^2 + H^2) [m]
    Broj xTemena = 0;          // x of the vertex from A [m]
    Broj yTemena = 0;          // y of the vertex from A [m], negative below A
    bool temeURasponu = false; // 0 <= xTemena <= L
    Broj strela = 0;           // largest vertical chord-to-cable distance [m]
    Broj xStrele = 0;          // its x from A [m]
    Broj strelaUSredini = 0;   // the chord-to-cable distance at x = L/2 [m]
    Broj Sa = 0, SaH = 0, SaV = 0; // tension at A, its horizontal and signed vertical part [kN]
    Broj Sb = 0, SbH = 0, SbV = 0; // the same at B [kN]
    Broj nagibA = 0, nagibB = 0;   // slope angle of the cable at A and at B [deg]
    Broj Smax = 0;                 // the largest tension along the cable [kN]
};

// A failure of the exact calculation, with a message in Serbian that names the problem (which
// field is unreadable, which value is out of range, the rope not longer than the chord, a shape
// beyond the extended range).
class EGreskaTacne : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Solves the catenary from values already read. Throws EGreskaTacne; never returns a partial
// result. `separator` is used only for the numbers in the message of a rope not longer than the
// chord.
RezultatTacne ResiTacnu(Broj q0, Broj L, Broj H, ZadataVelicina zadato, Broj vrednost,
                        char separator = '.');

// Reads the texts with ProcitajBroj, solves, and appends the report to `lista` (Izvestaj); on any
// failure the list holds the single line of the failure's message (Greska). When `rezultat` is
// given it receives the numbers of a successful report.
Ishod ProracunTacne(const TekstoviTacne& tekstovi, char separator, ListaRezultata& lista,
                    RezultatTacne* rezultat = nullptr);

// The curve of a solved cable at x (from A): its height above A [m] and the tension there [kN].
// Free of cancellation near A and near the vertex.
Broj VisinaKrive(const RezultatTacne& r, Broj x);
Broj SilaUTacki(const RezultatTacne& r, Broj x);

} // namespace lancanica
