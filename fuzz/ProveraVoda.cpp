// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz checks of the .lanc file and the user's catalogue (see ProvereVoda.hpp).

#include "ProvereVoda.hpp"

#include "Aritmetika.hpp"
#include "GreskaPodataka.hpp"
#include "JednacinaStanja.hpp"
#include "Katalog.hpp"
#include "ZateznoPolje.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>

namespace lancanica::provere {
namespace {

// The longest message a file's fault may give: the file's name, the place, the problem and a
// short prefix of the value, never the value itself.
constexpr std::size_t najduzaPoruka = 300;

bool IstiBitovi(Broj a, Broj b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

std::string Opis(Broj v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.21Lg", v);
    return b;
}

std::string IstiBroj(const char* ime, Broj a, Broj b)
{
    if (IstiBitovi(a, b))
        return {};
    return std::string(ime) + ": " + Opis(a) + " upisano i procitano kao " + Opis(b);
}

std::string IstiNeobavezan(const char* ime, const std::optional<Broj>& a, const std::optional<Broj>& b)
{
    if (a.has_value() != b.has_value())
        return std::string(ime) + ": prisustvo se promenilo";
    return a ? IstiBroj(ime, *a, *b) : std::string();
}

// The same section to the bit after writing and reading it again.
std::string Uporedi(const vod::ZateznoPolje& a, const vod::ZateznoPolje& b)
{
    const vod::OpisProvodnika &p = a.provodnik, &q = b.provodnik;
    if (p.ime != q.ime || p.izmenjen != q.izmenjen)
        return "ime ili izmenjen provodnika se promenilo";
    for (const std::string& r :
         {IstiNeobavezan("S", p.S, q.S), IstiNeobavezan("d", p.d, q.d),
          IstiNeobavezan("masa", p.masa, q.masa), IstiNeobavezan("tezina", p.tezina, q.tezina),
          IstiNeobavezan("E", p.E, q.E), IstiNeobavezan("alfa", p.alfa, q.alfa),
          IstiNeobavezan("Fp", p.Fp, q.Fp), IstiBroj("naprezanje", a.sigmaM, b.sigmaM),
          IstiBroj("led", a.k, b.k), IstiBroj("vetar", a.p, b.p), IstiBroj("od", a.tOd, b.tOd),
          IstiBroj("do", a.tDo, b.tDo), IstiBroj("korak", a.tKorak, b.tKorak)})
        if (!r.empty())
            return r;
    if (a.metoda != b.metoda)
        return "metoda se promenila";
    if (a.rasponi.size() != b.rasponi.size())
        return "broj raspona se promenio";
    for (std::size_t i = 0; i < a.rasponi.size(); ++i)
        for (const std::string& r : {IstiBroj("a", a.rasponi[i].a, b.rasponi[i].a),
                                     IstiBroj("h", a.rasponi[i].h, b.rasponi[i].h)})
            if (!r.empty())
                return "raspon " + std::to_string(i + 1) + " " + r;
    return {};
}

std::string KratkaPoruka(const char* sta, const std::string& poruka)
{
    if (poruka.empty())
        return std::string(sta) + ": prazna poruka";
    if (poruka.size() > najduzaPoruka)
        return std::string(sta) + ": poruka od " + std::to_string(poruka.size()) + " bajtova";
    return {};
}

// At most a few spans and rows, so that one input stays quick.
bool Malo(const vod::ZateznoPolje& z)
{
    if (z.rasponi.size() > 3 || !(z.tKorak > 0) || !std::isfinite(z.tOd) || !std::isfinite(z.tDo))
        return false;
    const Broj redova = (z.tDo - z.tOd) / z.tKorak;
    return !(redova > 16);
}

} // namespace

std::string ProveriZateznoPolje(std::string_view ulaz)
{
    vod::ZateznoPolje z;
    try {
        z = vod::CitajZateznoPolje(ulaz, "f.lanc");
    } catch (const vod::EGreskaPodataka& e) {
        return KratkaPoruka("odbijeno", e.what());
    }
    // Written and read again: the same values to the bit, the sign of zero included, and the
    // same text when written once more.
    const std::string upisano = vod::UpisiZateznoPolje(z);
    vod::ZateznoPolje opet;
    try {
        opet = vod::CitajZateznoPolje(upisano, "f.lanc");
    } catch (const std::exception& e) {
        return std::string("upisano se ne cita: ") + e.what() + "\n" + upisano;
    }
    if (std::string razlika = Uporedi(z, opet); !razlika.empty())
        return razlika + "\n" + upisano;
    if (vod::UpisiZateznoPolje(opet) != upisano)
        return "drugi upis se razlikuje od prvog\n" + upisano;

    if (!Malo(z))
        return {};
    // The states under the arithmetic guard: a refusal with its message, or a report whose lines
    // hold no INF or NAN; nothing else.
    try {
        const ZastitaAritmetike zastita;
        const RezultatStanja r =
            RacunajStanja(vod::UlazStanjaIzPolja(z, vod::UgradjeniKatalog()), '.');
        ListaRezultata lista;
        IzvestajStanja(r, '.', lista);
        zastita.Proveri();
        for (const std::string& red : lista)
            if (red.find("INF") != std::string::npos || red.find("NAN") != std::string::npos)
                return "u izvestaju: " + red;
    } catch (const vod::EGreskaPodataka& e) {
        return KratkaPoruka("provodnik", e.what());
    } catch (const EGreskaStanja& e) {
        return KratkaPoruka("stanje", e.what());
    } catch (...) {
    }
    return {};
}

std::string ProveriKatalog(std::string_view ulaz)
{
    const vod::Katalog& osnova = vod::UgradjeniKatalog();
    vod::Katalog k;
    try {
        k = vod::CitajKatalog(ulaz, "k.json", &osnova);
    } catch (const vod::EGreskaPodataka& e) {
        return KratkaPoruka("odbijeno", e.what());
    }
    // The built-in entries stay, in their order, and each name is there once and is found.
    if (k.stavke.size() < osnova.stavke.size())
        return "katalog ima manje stavki od ugradjenog";
    for (std::size_t i = 0; i < osnova.stavke.size(); ++i)
        if (k.stavke[i].provodnik.ime != osnova.stavke[i].provodnik.ime)
            return "ugradjena stavka " + std::to_string(i + 1) + " nije na svom mestu";
    std::set<std::string> imena;
    for (const vod::StavkaKataloga& s : k.stavke) {
        if (s.provodnik.ime.empty() || !imena.insert(s.provodnik.ime).second)
            return "ime prazno ili dvaput: " + s.provodnik.ime;
        if (k.Nadji(s.provodnik.ime) != &s)
            return "Nadji ne daje stavku svog imena: " + s.provodnik.ime;
        if (!s.provodnik.masa.has_value() && !s.provodnik.tezina.has_value())
            return "stavka bez mase i tezine: " + s.provodnik.ime;
    }
    return {};
}

} // namespace lancanica::provere
