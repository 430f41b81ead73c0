// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for the catenary parameter c: c is scanned upwards from cpoc in steps of korak until
// the rope length it implies matches the given one within the tolerance; then the report of the
// ordinary catenary is written for that c.

#include "Brojevi.hpp"
#include "ProracunObicne.hpp"
#include "Rezultati.hpp"

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

namespace lancanica {

// The eight field texts, in reading order.
struct TekstoviTrazenjaC {
    std::string_view q0;      // weight of the rope per unit length [kN/m]
    std::string_view lRaspon; // span [m]
    std::string_view luzeta;  // rope length [m]
    std::string_view h;       // height of B above A [m]
    std::string_view korak;   // step of c [m]
    std::string_view cpoc;    // start value of c [m]; never tried itself
    std::string_view ckraj;   // end value of c [m]; never tried itself
    std::string_view tacnost; // tolerance on the rope length [m]
};

inline constexpr TekstoviTrazenjaC PocetniTekstoviTrazenjaC{"17.678", "4.0", "5.657", "0.866",
                                                            "0.01",   "0.0", "2.0",   "0.02"};

// What the scan needs: validated inputs and t = artanh(H/Lu).
struct PodaciSkeniranja {
    Broj L, Lu, t, korak, cpoc, ckraj, tacnost;
};

struct RezultatSkeniranja {
    enum class Vrsta {
        Nadjeno,     // c and luzetarac are those of the matching candidate
        NijeNadjeno, // the scan reached ckraj without a match
        Greska,      // an arithmetic fault at candidate `prolaz` (also when c + korak overflows
                     // on the way to it: then c is infinite and the length 0)
        Zastoj,      // c + korak == c at candidate `prolaz`, which did not match: no end
        Prekinuto,   // stopped on request
        Obustavljeno, // the fast scan spent its budget of evaluations at candidate `prolaz`
    };
    Vrsta vrsta = Vrsta::NijeNadjeno;
    Broj c = 0;
    Broj luzetarac = 0;
    std::uint64_t prolaz = 0; // 1-based index of the candidate the scan ended at
};

// The rope length the scan computes for candidate c: chT*(sinh(L/2/c)*c)*2, with chT = Ch(t),
// in two steps: ShKandidata gives sinh(L/2/c), DuzinaIzSh the length from it. The literal and the
// fast scan both evaluate a candidate through these functions, so that they give the same bits.
Broj ShKandidata(Broj L, Broj c);
Broj DuzinaIzSh(Broj chT, Broj sh, Broj c);
inline Broj DuzinaKandidata(Broj L, Broj chT, Broj c)
{
    return DuzinaIzSh(chT, ShKandidata(L, c), c);
}

// The scan exactly as stated: c = cpoc + korak, then c = c + korak by repeated addition in
// extended precision while c < ckraj; each candidate's rope length is cosh(t)*sinh(L/2/c)*c*2 and
// the first with tacnost >= |Lu - length| matches. Its time grows with the number of candidates.
RezultatSkeniranja SkenirajDoslovno(const PodaciSkeniranja& podaci, std::stop_token prekid = {});

// Well under a second of evaluations of the fast scan (about 0.1 us each on a current machine).
inline constexpr std::uint64_t BudzetProracuna = 3'000'000;

// The same result as SkenirajDoslovno, for use by the calculation, unless more than `budzet`
// candidates have to be evaluated: then it ends with Obustavljeno at the candidate it reached.
// That happens only where the computed lengths of candidates far apart are decided by the rounding
// of sinh alone and come within its noise of the tolerance window (see BrzoSkeniranje.cpp, which
// defines this function with the pieces it is built from).
RezultatSkeniranja Skeniraj(const PodaciSkeniranja& podaci, std::stop_token prekid = {},
                            std::uint64_t budzet = BudzetProracuna);

// Reads the texts, validates cpoc >= 0, ckraj > 0, korak > 0, not cpoc > ckraj + korak,
// tacnost > 0, q0 > 0, L > 0, Lu > 0, not L > Lu, H >= 0, scans, and appends the report for the
// c found (Izvestaj), or the single line NijeNadjenoC (NijeNadjeno). A failure, and a scan that
// could never end, leave only the error line (Greska). A stop request returns Prekinuto with an
// empty list. When `rezultat` is given, a report's numbers are copied into it. A scan that spent
// its budget returns Obustavljeno with the single line of ObustavljenoTrazenje.
Ishod ProracunSaTrazenjemC(const TekstoviTrazenjaC& tekstovi, char separator, ListaRezultata& lista,
                           std::stop_token prekid = {}, RezultatObicne* rezultat = nullptr);
// The same with the literal scan, candidate by candidate (no budget), for checking by hand.
Ishod ProracunSaDoslovnimTrazenjemC(const TekstoviTrazenjaC& tekstovi, char separator,
                                    ListaRezultata& lista, std::stop_token prekid = {},
                                    RezultatObicne* rezultat = nullptr);

// The line of a scan stopped by its budget, for candidate c (written with the separator).
std::string ObustavljenoTrazenje(Broj c, char separator);

// Why ProracunSaTrazenjemC ends in the error line for these texts, in words a window can show
// beside that line: the first field that cannot be read or fails its check, named as the window
// labels it, or the first candidate c whose length leaves the number range. For texts that
// compute, the last of these messages (the scan could not end).
std::string RazlogGreskeTrazenjaC(const TekstoviTrazenjaC& tekstovi, char separator);

} // namespace lancanica
