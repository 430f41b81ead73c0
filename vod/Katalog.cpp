// SPDX-License-Identifier: GPL-3.0-or-later
#include "Katalog.hpp"

#include "CitanjeDatoteke.hpp"
#include "JsonPomoc.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <unordered_map>

namespace lancanica::vod {

// The text of data/provodnici.json (KatalogPodaci.cpp, made by the build).
extern const std::string_view TekstUgradjenogKataloga;

namespace {

using detalj::Json;

// The name as it is compared loosely: letters in lower case, spaces left out.
std::string Sazeto(std::string_view ime)
{
    std::string s;
    for (const char z : ime)
        if (z != ' ')
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    return s;
}

std::string Gde(std::size_t i, const std::string& ime)
{
    std::string s = "provodnik " + std::to_string(i + 1);
    if (!ime.empty())
        s += " (" + SkraceniPrikaz(ime) + ")";
    return s;
}

} // namespace

const StavkaKataloga* Katalog::Nadji(std::string_view ime) const
{
    for (const StavkaKataloga& s : stavke)
        if (s.provodnik.ime == ime)
            return &s;
    const std::string trazeno = Sazeto(ime);
    if (trazeno.empty())
        return nullptr;
    const StavkaKataloga* nadjeno = nullptr;
    for (const StavkaKataloga& s : stavke)
        if (Sazeto(s.provodnik.ime) == trazeno) {
            if (nadjeno != nullptr)
                return nullptr;
            nadjeno = &s;
        }
    if (nadjeno != nullptr)
        return nadjeno;
    for (const StavkaKataloga& s : stavke) {
        const std::string& puno = s.provodnik.ime;
        const std::size_t razmak = puno.rfind(' ');
        if (razmak != std::string::npos && Sazeto(puno.substr(razmak + 1)) == trazeno) {
            if (nadjeno != nullptr)
                return nullptr;
            nadjeno = &s;
        }
    }
    return nadjeno;
}

Katalog CitajKatalog(std::string_view tekst, std::string_view ime, const Katalog* osnova)
{
    const RezimRacunanja rezim;
    const Json koren = detalj::Procitaj(tekst, ime);
    detalj::ProveriZaglavlje(koren, ime, FormatKataloga, "katalog provodnika Lancanice",
                             VerzijaKataloga);
    std::map<std::string, std::string> izvori;
    if (const auto it = koren.find("izvori"); it != koren.end()) {
        if (!it->is_object())
            detalj::Sadrzaj(ime, "", "polje izvori mora biti objekat");
        for (const auto& [kljuc, vrednost] : it->items())
            if (vrednost.is_string())
                izvori[kljuc] = *detalj::Tekst(*it, kljuc, ime, "izvori");
    }
    const auto lista = koren.find("provodnici");
    if (lista == koren.end() || !lista->is_array())
        detalj::Sadrzaj(ime, "", "nedostaje niz provodnici");

    Katalog katalog = osnova != nullptr ? *osnova : Katalog{};
    // Where each name stands, so that reading stays linear in the number of entries.
    std::unordered_map<std::string, std::size_t> mesta;
    for (std::size_t i = 0; i < katalog.stavke.size(); ++i)
        mesta.emplace(katalog.stavke[i].provodnik.ime, i);
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const Json& o = (*lista)[i];
        if (!o.is_object())
            detalj::Sadrzaj(ime, Gde(i, ""), "mora biti objekat");
        const auto naziv = detalj::Tekst(o, "ime", ime, Gde(i, ""), detalj::NajduzeIme);
        if (!naziv || naziv->empty())
            detalj::Sadrzaj(ime, Gde(i, ""), "nedostaje polje ime");
        const std::string gde = Gde(i, *naziv);
        const auto mesto = mesta.find(*naziv);
        const bool nova = mesto == mesta.end();
        StavkaKataloga* const postojeca = nova ? nullptr : &katalog.stavke[mesto->second];
        StavkaKataloga s = nova ? StavkaKataloga{} : *postojeca;
        s.provodnik.ime = *naziv;
        const auto broj = [&](std::string_view kljuc, bool potreban) -> std::optional<Broj> {
            const auto v = detalj::NeobavezanBroj(o, kljuc, ime, gde);
            if (!v && potreban && nova)
                detalj::Sadrzaj(ime, gde, "nedostaje polje " + std::string(kljuc));
            return v;
        };
        if (const auto v = broj("presek", true))
            s.provodnik.S = *v;
        if (const auto v = broj("precnik", true))
            s.provodnik.d = *v;
        const auto masa = broj("masa", false);
        const auto tezina = broj("tezina", false);
        if (masa && tezina)
            detalj::Sadrzaj(ime, gde, "zadati su i masa i tezina; zadaje se jedno od njih");
        if (masa) {
            s.provodnik.masa = masa;
            s.provodnik.tezina.reset();
        } else if (tezina) {
            s.provodnik.tezina = tezina;
            s.provodnik.masa.reset();
        } else if (nova) {
            detalj::Sadrzaj(ime, gde, "nedostaje polje masa (ili tezina)");
        }
        if (const auto v = broj("modul", true))
            s.provodnik.E = *v;
        if (const auto v = broj("alfa", true))
            s.provodnik.alfa = *v;
        if (const auto v = broj("prekidna", false))
            s.provodnik.Fp = v;
        if (const auto k = detalj::Tekst(o, "konstrukcija", ime, gde, detalj::NajduzeIme))
            s.konstrukcija = *k;
        if (const auto izvor = detalj::Tekst(o, "izvor", ime, gde)) {
            const auto opis = izvori.find(*izvor);
            s.izvor = opis != izvori.end() ? opis->second : *izvor;
        } else if (nova) {
            s.izvor = std::string(ime); // the user's file itself
        } else if (const std::string izmena = "; izmenjeno u " + std::string(ime);
                   !s.izvor.ends_with(izmena)) {
            s.izvor += izmena; // once, however often the file changes the entry
        }
        if (nova) {
            mesta.emplace(s.provodnik.ime, katalog.stavke.size());
            katalog.stavke.push_back(std::move(s));
        } else {
            *postojeca = std::move(s);
        }
    }
    return katalog;
}

const Katalog& UgradjeniKatalog()
{
    static const Katalog katalog = CitajKatalog(TekstUgradjenogKataloga, "provodnici.json");
    return katalog;
}

std::optional<std::filesystem::path> PutanjaKorisnickogKataloga()
{
    const std::filesystem::path datoteka = std::filesystem::path("lancanica") / "provodnici.json";
#ifdef _WIN32
    if (const char* podaci = std::getenv("APPDATA"); podaci != nullptr && *podaci != '\0')
        return std::filesystem::path(podaci) / datoteka;
    return std::nullopt;
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg != nullptr && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / datoteka;
    if (const char* dom = std::getenv("HOME"); dom != nullptr && *dom != '\0')
        return std::filesystem::path(dom) / ".local" / "share" / datoteka;
    return std::nullopt;
#endif
}

Katalog UcitajKatalog()
{
    const Katalog& osnova = UgradjeniKatalog();
    const auto putanja = PutanjaKorisnickogKataloga();
    std::error_code greska;
    if (!putanja || !std::filesystem::exists(*putanja, greska))
        return osnova;
    return CitajKatalog(detalj::SadrzajDatoteke(*putanja), putanja->string(), &osnova);
}

} // namespace lancanica::vod
