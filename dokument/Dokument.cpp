// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dokument.hpp"

#include "Brojevi.hpp"

#include <cstdio>
#include <ctime>
#include <exception>

namespace lancanica {

namespace {

std::string_view BezRazmaka(std::string_view tekst)
{
    while (!tekst.empty() && tekst.front() == ' ')
        tekst.remove_prefix(1);
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    return tekst;
}

bool JeBroj(std::string_view tekst, char separator)
{
    if (tekst.empty())
        return false;
    try {
        ProcitajBroj(tekst, separator);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Dokument Osnova(std::string_view naslov, std::string_view rezim, const ListaRezultata& izvestaj,
                char separator, std::string datum, std::string_view slika)
{
    Dokument d;
    d.naslov = naslov;
    d.rezim = rezim;
    d.datum = std::move(datum);
    d.izvestaj = izvestaj;
    d.separator = separator;
    d.slikaSvg = slika;
    return d;
}

} // namespace

std::string TekstDatuma(int dan, int mesec, int godina)
{
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%02d.%02d.%04d.", dan, mesec, godina);
    return tekst;
}

std::string DanasnjiDatum()
{
    const std::time_t sada = std::time(nullptr);
    std::tm lokalno{};
#ifdef _WIN32
    localtime_s(&lokalno, &sada);
#else
    localtime_r(&sada, &lokalno);
#endif
    return TekstDatuma(lokalno.tm_mday, lokalno.tm_mon + 1, lokalno.tm_year + 1900);
}

Dokument DokumentParabolicne(const TekstoviParabolicne& t, const ListaRezultata& izvestaj,
                             char separator, std::string datum)
{
    Dokument d = Osnova("Parabolicna lancanica", "", izvestaj, separator, std::move(datum),
                        SlikaParabolicne());
    d.ulazi = {{"q0", std::string(t.q0), "kN/m"},
               {"Lraspon", std::string(t.lRaspon), "m"},
               {"h", std::string(t.h), "m"},
               {"So", std::string(t.so), "kN"}};
    d.vrsta = VrstaProracuna::Parabolicna;
    return d;
}

Dokument DokumentPretpostavljenogC(const TekstoviPretpostavljenoC& t,
                                   const ListaRezultata& izvestaj, char separator,
                                   std::string datum)
{
    Dokument d = Osnova("Obicna lancanica", RezimPretpostavljenogC, izvestaj, separator,
                        std::move(datum), SlikaObicne());
    d.ulazi = {{"q0", std::string(t.q0), "kN/m"},
               {"Lraspon", std::string(t.lRaspon), "m"},
               {"Luzeta", std::string(t.luzeta), "m"},
               {"H", std::string(t.h), "m"},
               {"pretpostavljeno c", std::string(t.c), "m"}};
    d.vrsta = VrstaProracuna::Obicna;
    return d;
}

Dokument DokumentTrazenjaC(const TekstoviTrazenjaC& t, const ListaRezultata& izvestaj,
                           char separator, std::string datum)
{
    Dokument d = Osnova("Obicna lancanica", RezimTrazenja, izvestaj, separator, std::move(datum),
                        SlikaObicne());
    // The tolerance is on the rope length, hence in metres though the window's label has no unit.
    d.ulazi = {{"q0", std::string(t.q0), "kN/m"},
               {"Lraspon", std::string(t.lRaspon), "m"},
               {"Luzeta", std::string(t.luzeta), "m"},
               {"H", std::string(t.h), "m"},
               {"c pocetno", std::string(t.cpoc), "m"},
               {"c krajnje", std::string(t.ckraj), "m"},
               {"c korak", std::string(t.korak), "m"},
               {"tacnost", std::string(t.tacnost), "m"}};
    d.vrsta = VrstaProracuna::TraziC;
    return d;
}

Dokument DokumentTacne(const TekstoviTacne& t, const ListaRezultata& izvestaj, char separator,
                       std::string datum, std::string slikaSvg)
{
    Dokument d = Osnova("Tacna lancanica", "", izvestaj, separator, std::move(datum), slikaSvg);
    const auto zadato = [&]() -> UlazDokumenta {
        switch (t.zadato) {
        case ZadataVelicina::Duzina:
            return {"duzina", std::string(t.vrednost), "m"};
        case ZadataVelicina::Strela:
            return {"strela", std::string(t.vrednost), "m"};
        case ZadataVelicina::Sila:
            return {"sila", std::string(t.vrednost), "kN"};
        case ZadataVelicina::C:
            break;
        }
        return {"c", std::string(t.vrednost), "m"};
    };
    d.ulazi = {{"q0", std::string(t.q0), "kN/m"},
               {"Lraspon", std::string(t.lRaspon), "m"},
               {"H", std::string(t.h), "m"},
               zadato()};
    d.vrsta = VrstaProracuna::Tacna;
    return d;
}

std::vector<std::string> TekstoviVelicina(std::span<const Broj> velicine, char separator)
{
    std::vector<std::string> tekstovi;
    tekstovi.reserve(velicine.size());
    for (const Broj v : velicine)
        tekstovi.push_back(UpisiBroj(v, separator));
    return tekstovi;
}

std::vector<VelicinaIzvestaja> VelicineIzvestaja(const ListaRezultata& izvestaj, char separator)
{
    std::vector<VelicinaIzvestaja> velicine;
    for (const std::string& red : izvestaj) {
        std::string_view linija = BezRazmaka(red);
        if (linija.empty() || linija.back() != ']')
            continue;
        const std::size_t otvorena = linija.rfind('[');
        if (otvorena == std::string_view::npos)
            continue;
        const std::string_view jedinica = linija.substr(otvorena + 1, linija.size() - otvorena - 2);
        const std::string_view pre = linija.substr(0, otvorena);
        const std::size_t jednako = pre.rfind('=');
        if (jednako == std::string_view::npos)
            continue;
        const std::string_view vrednost = BezRazmaka(pre.substr(jednako + 1));
        std::string_view ime = BezRazmaka(pre.substr(0, jednako));
        if (const std::size_t razmak = ime.rfind(' '); razmak != std::string_view::npos)
            ime.remove_prefix(razmak + 1);
        if (ime.empty() || !JeBroj(vrednost, separator))
            continue;
        velicine.push_back({std::string(ime), std::string(vrednost), std::string(jedinica)});
    }
    return velicine;
}

} // namespace lancanica
