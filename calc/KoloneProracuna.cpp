// SPDX-License-Identifier: GPL-3.0-or-later
#include "KoloneProracuna.hpp"

namespace lancanica {

namespace {

constexpr std::string_view ulaziParabolicne[] = {"Q0", "LRASPON", "H", "SO"};
constexpr std::string_view izlaziParabolicne[] = {"dvaSo", "nagib", "f",  "Luzeta", "Sa",
                                                  "Xa",    "Ya",    "Sb", "Xb",     "Yb"};
constexpr std::string_view ulaziObicne[] = {"Q0", "LRASPON", "LUZETA", "H", "C"};
constexpr std::string_view ulaziTrazenjaC[] = {"Q0",   "LRASPON", "LUZETA", "H",
                                               "CPOC", "CKRAJ",   "CKORAK", "TACNOST"};
// The geometry of the ordinary catenary, after c where c is a result.
constexpr std::string_view izlaziTrazenjaC[] = {"c",  "Luzetarac", "So", "f",   "Xa",
                                                "Xb", "Ya",        "Yb", "Sa",  "SaH",
                                                "SaV", "Sb",       "SbH", "SbV"};
constexpr std::string_view ulaziTacne[] = {"Q0", "LRASPON", "H", "ZADATO", "VREDNOST"};
constexpr std::string_view izlaziTacne[] = {
    "c",      "So",      "duzina",         "tetiva", "xTemena", "yTemena", "temeURasponu",
    "strela", "xStrele", "strelaUSredini", "Sa",     "SaH",     "SaV",     "Sb",
    "SbH",    "SbV",     "nagibA",         "nagibB", "Smax"};

// One change of state of a single span (the batch of `stanje`): the conductor, the span, sigma_m,
// k, the method and the temperature; the governing state's name, then the state at T.
constexpr std::string_view ulaziStanja[] = {"PRESEK", "PRECNIK",    "MASA", "MODUL",
                                            "ALFA",   "RASPON",     "VISINA",
                                            "NAPREZANJE", "LED",    "METODA", "T"};
constexpr std::string_view izlaziStanja[] = {"merodavnoStanje", "sigma",   "H",
                                             "strela",          "xStrele", "Tmax"};

static_assert(std::size(izlaziParabolicne) == 10 && std::size(izlaziTrazenjaC) == 14 &&
              std::size(izlaziTacne) == 19);

} // namespace

std::optional<VrstaProracuna> ProracunPoImenu(std::string_view ime)
{
    if (ime == "parabolicna")
        return VrstaProracuna::Parabolicna;
    if (ime == "obicna")
        return VrstaProracuna::Obicna;
    if (ime == "trazi-c")
        return VrstaProracuna::TraziC;
    if (ime == "tacna")
        return VrstaProracuna::Tacna;
    if (ime == "stanje")
        return VrstaProracuna::Stanje;
    return std::nullopt;
}

KoloneProracuna Kolone(VrstaProracuna proracun)
{
    switch (proracun) {
    case VrstaProracuna::Parabolicna:
        return {ulaziParabolicne, izlaziParabolicne};
    case VrstaProracuna::Obicna:
        return {ulaziObicne, std::span(izlaziTrazenjaC).subspan(1)};
    case VrstaProracuna::TraziC:
        return {ulaziTrazenjaC, izlaziTrazenjaC};
    case VrstaProracuna::Stanje:
        return {ulaziStanja, izlaziStanja};
    case VrstaProracuna::Tacna:
        break;
    }
    return {ulaziTacne, izlaziTacne};
}

std::array<Broj, 10> VelicineParabolicne(const RezultatParabolicne& x)
{
    return {x.dvaSo, x.nagib, x.f, x.Luzeta, x.Sa, x.Xa, x.Ya, x.Sb, x.Xb, x.Yb};
}

std::array<Broj, 13> VelicineObicne(const RezultatObicne& r)
{
    const GeometrijaLancanice& g = r.g;
    return {g.Luzetarac, g.So, g.f, g.Xa, g.Xb, g.Ya, g.Yb, g.Sa, g.SaH, g.SaV, g.Sb, g.SbH, g.SbV};
}

std::array<Broj, 14> VelicineTrazenjaC(const RezultatObicne& r)
{
    std::array<Broj, 14> v{};
    v[0] = r.c;
    const std::array<Broj, 13> geometrija = VelicineObicne(r);
    std::copy(geometrija.begin(), geometrija.end(), v.begin() + 1);
    return v;
}

std::array<Broj, 19> VelicineTacne(const RezultatTacne& x)
{
    return {x.c,       x.So,      x.duzina,         x.tetiva,
            x.xTemena, x.yTemena, Broj(x.temeURasponu ? 1 : 0),
            x.strela,  x.xStrele, x.strelaUSredini, x.Sa,
            x.SaH,     x.SaV,     x.Sb,             x.SbH,
            x.SbV,     x.nagibA,  x.nagibB,         x.Smax};
}

} // namespace lancanica
