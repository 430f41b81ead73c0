// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZateznoPolje.hpp"

#include "CitanjeDatoteke.hpp"
#include "JsonPomoc.hpp"
#include "ProvodnikJson.hpp"
#include "RezimRacunanja.hpp"

#include <utility>

namespace lancanica::vod {
namespace {

using detalj::Json;

// The conductor's fields as the file and the command line name them, with their place in
// OpisProvodnika.
struct PoljeProvodnika {
    std::string_view kljuc;
    std::optional<Broj> OpisProvodnika::*clan;
};
constexpr PoljeProvodnika poljaProvodnika[] = {
    {"presek", &OpisProvodnika::S},       {"precnik", &OpisProvodnika::d},
    {"masa", &OpisProvodnika::masa},      {"tezina", &OpisProvodnika::tezina},
    {"modul", &OpisProvodnika::E},        {"alfa", &OpisProvodnika::alfa},
    {"prekidna", &OpisProvodnika::Fp},
};

} // namespace

namespace detalj {

const Json& Objekat(const Json& koren, std::string_view kljuc, std::string_view ime)
{
    const auto it = koren.find(std::string(kljuc));
    if (it == koren.end())
        detalj::Sadrzaj(ime, "", "nedostaje polje " + std::string(kljuc));
    if (!it->is_object())
        detalj::Sadrzaj(ime, "", "polje " + std::string(kljuc) + " mora biti objekat");
    return *it;
}

OpisProvodnika CitajProvodnik(const Json& o, std::string_view ime)
{
    OpisProvodnika opis;
    if (const auto naziv = detalj::Tekst(o, "ime", ime, "provodnik", detalj::NajduzeIme))
        opis.ime = *naziv;
    if (const auto it = o.find("izmenjen"); it != o.end() && !it->is_null()) {
        if (!it->is_boolean())
            detalj::Sadrzaj(ime, "provodnik", "polje izmenjen mora biti true ili false");
        opis.izmenjen = it->get<bool>();
    }
    for (const PoljeProvodnika& p : poljaProvodnika)
        opis.*p.clan = detalj::NeobavezanBroj(o, p.kljuc, ime, "provodnik");
    if (const auto it = o.find("prekidna"); it != o.end() && it->is_null())
        opis.bezPrekidne = true;
    if (opis.masa && opis.tezina)
        detalj::Sadrzaj(ime, "provodnik", "zadati su i masa i tezina; zadaje se jedno od njih");
    return opis;
}

std::string UpisiProvodnik(const OpisProvodnika& p)
{
    std::string clanovi;
    const auto clan = [&](std::string_view kljuc, const std::string& vrednost) {
        clanovi += clanovi.empty() ? "\n    " : ",\n    ";
        clanovi += JsonTekst(kljuc) + ": " + vrednost;
    };
    if (!p.ime.empty())
        clan("ime", JsonTekst(p.ime));
    clan("izmenjen", p.izmenjen ? "true" : "false");
    for (const PoljeProvodnika& f : poljaProvodnika)
        if (const auto& v = p.*f.clan)
            clan(f.kljuc, JsonBroj(*v));
        else if (f.clan == &OpisProvodnika::Fp && p.bezPrekidne)
            clan(f.kljuc, "null");
    return "{" + clanovi + "\n  }";
}

} // namespace detalj

std::optional<MetodaStanja> MetodaPoImenu(std::string_view ime)
{
    if (ime == "tacna")
        return MetodaStanja::Tacna;
    if (ime == "parabolicna")
        return MetodaStanja::Parabolicna;
    if (ime == "obe")
        return MetodaStanja::Obe;
    return std::nullopt;
}

std::string_view ImeMetode(MetodaStanja metoda)
{
    switch (metoda) {
    case MetodaStanja::Parabolicna:
        return "parabolicna";
    case MetodaStanja::Obe:
        return "obe";
    default:
        return "tacna";
    }
}

ZateznoPolje CitajZateznoPolje(std::string_view tekst, std::string_view ime)
{
    const RezimRacunanja rezim;
    const Json koren = detalj::Procitaj(tekst, ime);
    detalj::ProveriZaglavlje(koren, ime, FormatZateznogPolja,
                             "datoteka zateznog polja Lancanice", VerzijaZateznogPolja);
    ZateznoPolje polje;
    polje.provodnik = detalj::CitajProvodnik(detalj::Objekat(koren, "provodnik", ime), ime);

    const auto rasponi = koren.find("rasponi");
    if (rasponi == koren.end())
        detalj::Sadrzaj(ime, "", "nedostaje polje rasponi");
    if (!rasponi->is_array() || rasponi->empty())
        detalj::Sadrzaj(ime, "", "polje rasponi mora biti neprazan niz");
    for (std::size_t i = 0; i < rasponi->size(); ++i) {
        const Json& r = (*rasponi)[i];
        const std::string gde = "raspon " + std::to_string(i + 1);
        if (!r.is_object())
            detalj::Sadrzaj(ime, gde, "mora biti objekat sa poljima a i h");
        polje.rasponi.push_back({detalj::ObavezanBroj(r, "a", ime, gde),
                                 detalj::NeobavezanBroj(r, "h", ime, gde).value_or(0)});
    }
    polje.sigmaM = detalj::ObavezanBroj(koren, "naprezanje", ime, "");
    polje.k = detalj::NeobavezanBroj(koren, "led", ime, "").value_or(1);
    polje.p = detalj::NeobavezanBroj(koren, "vetar", ime, "").value_or(0);
    if (const auto m = detalj::Tekst(koren, "metoda", ime, "")) {
        const auto metoda = MetodaPoImenu(*m);
        if (!metoda)
            detalj::Sadrzaj(ime, "", "metoda mora biti tacna, parabolicna ili obe, ne " +
                                              SkraceniPrikaz(*m));
        polje.metoda = *metoda;
    }
    if (const auto it = koren.find("temperature"); it != koren.end() && !it->is_null()) {
        const Json& t = detalj::Objekat(koren, "temperature", ime);
        polje.tOd = detalj::NeobavezanBroj(t, "od", ime, "temperature").value_or(polje.tOd);
        polje.tDo = detalj::NeobavezanBroj(t, "do", ime, "temperature").value_or(polje.tDo);
        polje.tKorak = detalj::NeobavezanBroj(t, "korak", ime, "temperature").value_or(polje.tKorak);
    }
    polje.sigurnost =
        detalj::NeobavezanBroj(koren, "sigurnost", ime, "").value_or(PodrazumevanaSigurnost);
    return polje;
}

ZateznoPolje UcitajZateznoPolje(const std::filesystem::path& putanja)
{
    return CitajZateznoPolje(detalj::SadrzajDatoteke(putanja), putanja.string());
}

std::string UpisiZateznoPolje(const ZateznoPolje& polje)
{
    const RezimRacunanja rezim;
    using detalj::JsonBroj;
    using detalj::JsonTekst;
    std::string s = "{\n";
    s += "  \"format\": " + JsonTekst(FormatZateznogPolja) + ",\n";
    s += "  \"verzija\": " + std::to_string(VerzijaZateznogPolja) + ",\n";
    s += "  \"provodnik\": " + detalj::UpisiProvodnik(polje.provodnik) + ",\n";
    s += "  \"rasponi\": [";
    for (std::size_t i = 0; i < polje.rasponi.size(); ++i)
        s += std::string(i == 0 ? "\n" : ",\n") + "    {\"a\": " + JsonBroj(polje.rasponi[i].a) +
             ", \"h\": " + JsonBroj(polje.rasponi[i].h) + "}";
    s += "\n  ],\n";
    s += "  \"naprezanje\": " + JsonBroj(polje.sigmaM) + ",\n";
    s += "  \"led\": " + JsonBroj(polje.k) + ",\n";
    s += "  \"vetar\": " + JsonBroj(polje.p) + ",\n";
    s += "  \"metoda\": " + JsonTekst(ImeMetode(polje.metoda)) + ",\n";
    s += "  \"temperature\": {\"od\": " + JsonBroj(polje.tOd) + ", \"do\": " + JsonBroj(polje.tDo) +
         ", \"korak\": " + JsonBroj(polje.tKorak) + "}";
    if (polje.sigurnost != PodrazumevanaSigurnost)
        s += ",\n  \"sigurnost\": " + JsonBroj(polje.sigurnost);
    s += "\n";
    s += "}\n";
    return s;
}

Provodnik SastaviProvodnik(const OpisProvodnika& opis, const Katalog& katalog)
{
    const RezimRacunanja rezim;
    Provodnik p;
    // A name the catalogue lacks names a conductor of the user's own when every value is given.
    const bool svojeIme = !opis.ime.empty() && katalog.Nadji(opis.ime) == nullptr &&
                          opis.S && opis.d && opis.E && opis.alfa && (opis.masa || opis.tezina);
    if (!opis.ime.empty() && !svojeIme) {
        const StavkaKataloga* stavka = katalog.Nadji(opis.ime);
        if (stavka == nullptr)
            throw EGreskaPodataka(KodGreskePodataka::NepoznatProvodnik,
                                  "nepoznat provodnik " + SkraceniPrikaz(opis.ime) +
                                      " (spisak daje lancanica-cli provodnici)");
        p = stavka->provodnik;
    }
    if (svojeIme)
        p.ime = opis.ime;
    const auto uzmi = [&](const std::optional<Broj>& v, Broj& cilj, std::string_view naziv) {
        if (v)
            cilj = *v;
        else if (opis.ime.empty())
            throw EGreskaPodataka(KodGreskePodataka::NedostajeVrednost,
                                  "provodnik: nije zadat " + std::string(naziv) +
                                      " (ni ime provodnika iz kataloga)");
    };
    uzmi(opis.S, p.S, "presek");
    uzmi(opis.d, p.d, "precnik");
    uzmi(opis.E, p.E, "modul elasticnosti");
    uzmi(opis.alfa, p.alfa, "koeficijent sirenja alfa");
    if (opis.masa) {
        p.masa = opis.masa;
        p.tezina.reset();
    } else if (opis.tezina) {
        p.tezina = opis.tezina;
        p.masa.reset();
    } else if (opis.ime.empty()) {
        throw EGreskaPodataka(KodGreskePodataka::NedostajeVrednost,
                              "provodnik: nije zadata masa ni tezina (ni ime provodnika iz "
                              "kataloga)");
    }
    if (opis.Fp)
        p.Fp = opis.Fp;
    else if (opis.bezPrekidne)
        p.Fp.reset();
    return p;
}

UlazStanja UlazStanjaIzPolja(const ZateznoPolje& polje, const Katalog& katalog)
{
    const RezimRacunanja rezim;
    UlazStanja u;
    u.provodnik = SastaviProvodnik(polje.provodnik, katalog);
    u.rasponi = polje.rasponi;
    u.sigmaM = polje.sigmaM;
    u.k = polje.k;
    u.p = polje.p;
    u.metoda = polje.metoda;
    u.tOd = polje.tOd;
    u.tDo = polje.tDo;
    u.tKorak = polje.tKorak;
    u.sigurnost = polje.sigurnost;
    return u;
}

} // namespace lancanica::vod
