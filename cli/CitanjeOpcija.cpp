// SPDX-License-Identifier: GPL-3.0-or-later
#include "CitanjeOpcija.hpp"

#include "CitanjeDatoteke.hpp"

#include <exception>

namespace lancanica {

std::vector<std::string_view> Podeli(std::string_view tekst, char znak)
{
    std::vector<std::string_view> delovi;
    for (;;) {
        const std::size_t i = tekst.find(znak);
        delovi.push_back(tekst.substr(0, i));
        if (i == std::string_view::npos)
            return delovi;
        tekst.remove_prefix(i + 1);
    }
}

Broj BrojOpcije(std::string_view tekst, std::string_view polje, char separator)
{
    try {
        return ProcitajBroj(tekst, separator);
    } catch (const std::exception&) {
        throw EPogresanUlaz{"Neispravan broj u polju " + std::string(polje) + " (" +
                            SkraceniPrikaz(tekst) + ")"};
    }
}

} // namespace lancanica
