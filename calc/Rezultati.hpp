// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result lines of a calculation and the single error path through which every failure of a
// calculation is reported.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica {

// The ordered result lines of one calculation window; an empty line is an empty string.
using ListaRezultata = std::vector<std::string>;

inline constexpr std::string_view GreskaUUlaznimPodacima = "Greska u ulaznim podacima!!!";
inline constexpr std::string_view NijeNadjenoC = "Nije nadjeno c!!!";
// What a window shows after the user stopped its search for c.
inline constexpr std::string_view PrekinutoTrazenjeC = "Trazenje c je prekinuto.";

// How a calculation ended. After Izvestaj the caller moves the caret of its result box to the
// start; after the other two it leaves it where it is.
enum class Ishod {
    Izvestaj,     // a complete report was appended
    NijeNadjeno,  // the list holds only NijeNadjenoC
    Greska,       // the list holds only GreskaUUlaznimPodacima
    Prekinuto,    // the caller asked the calculation to stop; the list is left empty
    Obustavljeno, // the search for c spent its budget; the list holds one line saying so
};

// Runs `proracun` (which appends to `lista` and returns its Ishod) as one protected block: any
// std::exception it throws clears the list and leaves the single error line. The report is
// therefore complete or absent.
template <class Proracun>
Ishod IzvrsiZasticeno(ListaRezultata& lista, Proracun&& proracun)
{
    try {
        return proracun();
    } catch (const std::exception&) {
        lista.clear();
        lista.emplace_back(GreskaUUlaznimPodacima);
        return Ishod::Greska;
    }
}

} // namespace lancanica
