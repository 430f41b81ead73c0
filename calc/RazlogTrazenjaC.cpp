// SPDX-License-Identifier: GPL-3.0-or-later
// Why the search for c ends in the error line: the same reading and checks as the calculation,
// each failure named by its field as the window labels it.
#include "Aritmetika.hpp"
#include "ProracunTrazenjaC.hpp"
#include "UnitIzuzetak.hpp"

#include <array>
#include <exception>

namespace lancanica {

std::string RazlogGreskeTrazenjaC(const TekstoviTrazenjaC& t, char separator)
{
    struct Polje {
        std::string_view tekst;
        const char* ime;
    };
    const std::array<Polje, 8> polja{{{t.q0, "q0[kN/m]"},
                                      {t.lRaspon, "Lraspon[m]"},
                                      {t.luzeta, "Luzeta[m]"},
                                      {t.h, "H[m]"},
                                      {t.korak, "c korak[m]"},
                                      {t.cpoc, "c pocetno[m]"},
                                      {t.ckraj, "c krajnje[m]"},
                                      {t.tacnost, "tacnost"}}};
    std::array<Broj, 8> v{};
    for (std::size_t i = 0; i < polja.size(); ++i) {
        try {
            v[i] = ProcitajBroj(polja[i].tekst, separator);
        } catch (const std::exception&) {
            return std::string(polja[i].ime) + " nije broj (zadato: \"" +
                   std::string(polja[i].tekst.substr(0, 40)) + "\")";
        }
    }
    const auto [q0, L, Lu, H, korak, cpoc, ckraj, tacnost] = v;
    const auto N = [separator](Broj x) { return UpisiBroj(x, separator); };
    const auto mora = [&](const char* ime, const char* uslov, Broj x) {
        return std::string(ime) + " mora biti " + uslov + " (zadato: " + N(x) + ")";
    };
    if (!(cpoc >= 0))
        return mora("c pocetno[m]", "0 ili vece", cpoc);
    if (!(ckraj > 0))
        return mora("c krajnje[m]", "vece od 0", ckraj);
    if (!(korak > 0))
        return mora("c korak[m]", "vece od 0", korak);
    if (cpoc > ckraj + korak)
        return "c pocetno[m] ne sme biti vece od c krajnje[m] + c korak[m] (zadato: " + N(cpoc) +
               ")";
    if (!(tacnost > 0))
        return mora("tacnost", "veca od 0", tacnost);
    if (!(q0 > 0))
        return mora("q0[kN/m]", "vece od 0", q0);
    if (!(L > 0))
        return mora("Lraspon[m]", "vece od 0", L);
    if (!(Lu > 0))
        return mora("Luzeta[m]", "vece od 0", Lu);
    if (L > Lu)
        return "Lraspon[m] ne sme biti vece od Luzeta[m]: uze je krace od raspona";
    if (!(H >= 0))
        return mora("H[m]", "0 ili vece", H);
    if (!(H < Lu))
        return mora("H[m]", "manje od Luzeta[m]", H);
    // The inputs pass: the scan itself failed. Its first candidate is the usual cause.
    const Broj c = cpoc + korak;
    try {
        const ZastitaAritmetike zastita;
        Broj duzina = DuzinaKandidata(L, Ch(ArTh(H / Lu)), c);
        Barijera(duzina);
        zastita.Proveri();
    } catch (const std::exception&) {
        return "za prvo c = " + N(c) +
               " [m] (c pocetno + c korak) duzina uzeta je van opsega brojeva: c je premalo za "
               "Lraspon; povecajte c pocetno ili c korak";
    }
    return "trazenje ne moze da se zavrsi: c korak[m] je premali da pomeri c ili je proracun za "
           "neko c van opsega brojeva";
}

} // namespace lancanica
