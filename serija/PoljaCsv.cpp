// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoljaCsv.hpp"

namespace lancanica {

bool PodeliRed(std::string_view red, char separator, std::vector<std::string_view>& polja,
               std::string& rezerva)
{
    polja.clear();
    rezerva.clear();
    rezerva.reserve(red.size()); // never reallocated below: the views into it stay valid
    std::size_t i = 0;
    for (;;) {
        if (i < red.size() && red[i] == '"') {
            const std::size_t pocetak = rezerva.size();
            ++i;
            for (;;) {
                const std::size_t navodnik = red.find('"', i);
                if (navodnik == std::string_view::npos)
                    return false;
                rezerva.append(red, i, navodnik - i);
                i = navodnik + 1;
                if (i < red.size() && red[i] == '"') {
                    rezerva += '"';
                    ++i;
                    continue;
                }
                break;
            }
            polja.emplace_back(rezerva.data() + pocetak, rezerva.size() - pocetak);
            if (i == red.size())
                return true;
            if (red[i] != separator)
                return false;
            ++i;
            continue;
        }
        const std::size_t kraj = red.find(separator, i);
        if (kraj == std::string_view::npos) {
            polja.push_back(red.substr(i));
            return true;
        }
        polja.push_back(red.substr(i, kraj - i));
        i = kraj + 1;
    }
}

void DodajPolje(std::string_view polje, char separator, std::string& izlaz)
{
    bool navodnici = false;
    for (const char z : polje)
        if (z == separator || z == '"' || z == '\r' || z == '\n') {
            navodnici = true;
            break;
        }
    if (!navodnici) {
        izlaz += polje;
        return;
    }
    izlaz += '"';
    for (const char z : polje) {
        if (z == '"')
            izlaz += '"';
        izlaz += z;
    }
    izlaz += '"';
}

} // namespace lancanica
