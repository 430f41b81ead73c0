// SPDX-License-Identifier: GPL-3.0-or-later
#include "Json.hpp"

#include "RezimRacunanja.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace lancanica::json {
namespace {

using Clan = std::pair<std::string_view, std::string>;

std::string Objekat(std::initializer_list<Clan> clanovi)
{
    std::string izlaz = "{";
    bool prvi = true;
    for (const auto& [ime, vrednost] : clanovi) {
        if (!prvi)
            izlaz += ", ";
        prvi = false;
        izlaz += Tekst(ime);
        izlaz += ": ";
        izlaz += vrednost;
    }
    return izlaz + "}";
}

} // namespace

std::string Broj17(Broj vrednost)
{
    const RezimRacunanja rezim;
    if (!std::isfinite(vrednost))
        return "null"; // JSON has no infinities; a report never holds one
    char tekst[64];
    const auto [kraj, greska] =
        std::to_chars(tekst, tekst + sizeof tekst, vrednost, std::chars_format::general, 17);
    if (greska != std::errc())
        return "null";
    return std::string(tekst, kraj);
}

std::string Tekst(std::string_view tekst)
{
    std::string izlaz = "\"";
    for (const char z : tekst) {
        const auto b = static_cast<unsigned char>(z);
        switch (z) {
        case '"':
            izlaz += "\\\"";
            break;
        case '\\':
            izlaz += "\\\\";
            break;
        case '\n':
            izlaz += "\\n";
            break;
        case '\r':
            izlaz += "\\r";
            break;
        case '\t':
            izlaz += "\\t";
            break;
        default:
            if (b < 0x20 || b == 0x7F) {
                char kod[8];
                std::snprintf(kod, sizeof kod, "\\u%04x", b);
                izlaz += kod;
            } else {
                izlaz += z;
            }
        }
    }
    return izlaz + "\"";
}

std::string Greska(std::string_view poruka) { return Objekat({{"greska", Tekst(poruka)}}); }

std::string Parabolicna(const RezultatParabolicne& r)
{
    return Objekat({{"q0", Broj17(r.q0)},
                    {"L", Broj17(r.L)},
                    {"h", Broj17(r.h)},
                    {"So", Broj17(r.So)},
                    {"f", Broj17(r.f)},
                    {"Luzeta", Broj17(r.Luzeta)},
                    {"Sa", Broj17(r.Sa)},
                    {"Xa", Broj17(r.Xa)},
                    {"Ya", Broj17(r.Ya)},
                    {"Sb", Broj17(r.Sb)},
                    {"Xb", Broj17(r.Xb)},
                    {"Yb", Broj17(r.Yb)}});
}

std::string Obicna(const RezultatObicne& r)
{
    const GeometrijaLancanice& g = r.g;
    return Objekat({{"q0", Broj17(r.q0)},
                    {"Luzeta", Broj17(r.Lu)},
                    {"Luzetarac", Broj17(g.Luzetarac)},
                    {"So", Broj17(g.So)},
                    {"f", Broj17(g.f)},
                    {"c", Broj17(r.c)},
                    {"Xa", Broj17(g.Xa)},
                    {"Xb", Broj17(g.Xb)},
                    {"Ya", Broj17(g.Ya)},
                    {"Yb", Broj17(g.Yb)},
                    {"Sa", Broj17(g.Sa)},
                    {"SaH", Broj17(g.SaH)},
                    {"SaV", Broj17(g.SaV)},
                    {"Sb", Broj17(g.Sb)},
                    {"SbH", Broj17(g.SbH)},
                    {"SbV", Broj17(g.SbV)}});
}

std::string Tacna(const RezultatTacne& r)
{
    return Objekat({{"c", Broj17(r.c)},
                    {"So", Broj17(r.So)},
                    {"duzina", Broj17(r.duzina)},
                    {"tetiva", Broj17(r.tetiva)},
                    {"xTemena", Broj17(r.xTemena)},
                    {"yTemena", Broj17(r.yTemena)},
                    {"temeURasponu", r.temeURasponu ? "true" : "false"},
                    {"strela", Broj17(r.strela)},
                    {"xStrele", Broj17(r.xStrele)},
                    {"strelaUSredini", Broj17(r.strelaUSredini)},
                    {"Sa", Broj17(r.Sa)},
                    {"SaH", Broj17(r.SaH)},
                    {"SaV", Broj17(r.SaV)},
                    {"Sb", Broj17(r.Sb)},
                    {"SbH", Broj17(r.SbH)},
                    {"SbV", Broj17(r.SbV)},
                    {"nagibA", Broj17(r.nagibA)},
                    {"nagibB", Broj17(r.nagibB)},
                    {"Smax", Broj17(r.Smax)}});
}

} // namespace lancanica::json
