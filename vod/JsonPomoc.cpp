// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonPomoc.hpp"

#include "RazlogGreske.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace lancanica::vod::detalj {
namespace {

std::string Imenovano(std::string_view ime, std::string_view gde)
{
    std::string s(ime);
    if (!gde.empty()) {
        s += ": ";
        s += gde;
    }
    return s;
}

} // namespace

Json Procitaj(std::string_view tekst, std::string_view ime)
{
    try {
        return Json::parse(tekst.begin(), tekst.end());
    } catch (const Json::parse_error& e) {
        // e.byte counts the characters read, the faulty one included (1 for the first).
        const std::size_t mesto = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, tekst.size());
        const std::string_view pre = tekst.substr(0, mesto);
        const auto red = 1 + std::count(pre.begin(), pre.end(), '\n');
        const std::size_t pocetakReda = pre.rfind('\n');
        const std::size_t kolona =
            mesto - (pocetakReda == std::string_view::npos ? 0 : pocetakReda + 1) + 1;
        throw EGreskaPodataka(KodGreskePodataka::NeispravanJson,
                              std::string(ime) + ": neispravan JSON u redu " +
                                  std::to_string(red) + ", kolona " + std::to_string(kolona));
    } catch (const Json::out_of_range& e) {
        // A number beyond the range: nlohmann names it between quotes.
        const std::string_view opis = e.what();
        const std::size_t a = opis.find('\''), b = opis.rfind('\'');
        const std::string broj(a < b ? opis.substr(a + 1, b - a - 1) : std::string_view("u datoteci"));
        throw EGreskaPodataka(KodGreskePodataka::NeispravanJson,
                              std::string(ime) + ": broj " + broj + " je van opsega brojeva");
    }
}

std::string SadrzajDatoteke(const std::filesystem::path& putanja)
{
    const std::string ime = putanja.string();
    std::error_code greska;
    if (std::filesystem::is_directory(putanja, greska))
        throw EGreskaPodataka(KodGreskePodataka::NeOtvara, ime + " je direktorijum, ne datoteka");
    std::ifstream ulaz(putanja, std::ios::binary);
    if (!ulaz)
        throw EGreskaPodataka(KodGreskePodataka::NeOtvara,
                              "ne mogu da otvorim " + ime + ": " + RazlogGreske(errno));
    std::ostringstream sadrzaj;
    sadrzaj << ulaz.rdbuf();
    if (ulaz.bad())
        throw EGreskaPodataka(KodGreskePodataka::NeOtvara, "greska pri citanju " + ime);
    return std::move(sadrzaj).str();
}

void ProveriZaglavlje(const Json& koren, std::string_view ime, std::string_view format,
                      std::string_view opis, int najvisaVerzija)
{
    const auto nijeNasa = [&] {
        return EGreskaPodataka(KodGreskePodataka::NijeNasa,
                               std::string(ime) + " nije " + std::string(opis) +
                                   " (nema \"format\": \"" + std::string(format) + "\")");
    };
    if (!koren.is_object())
        throw nijeNasa();
    const auto f = koren.find("format");
    if (f == koren.end() || !f->is_string() || f->get_ref<const std::string&>() != format)
        throw nijeNasa();
    const auto v = koren.find("verzija");
    if (v == koren.end() || !v->is_number_integer() || v->get<std::int64_t>() < 1)
        Sadrzaj(ime, "", "polje verzija mora biti ceo broj od 1 navise");
    if (const auto verzija = v->get<std::int64_t>(); verzija > najvisaVerzija)
        throw EGreskaPodataka(KodGreskePodataka::NovijaVerzija,
                              std::string(ime) + " je iz novije verzije Lancanice (verzija " +
                                  std::to_string(verzija) + ", a ova cita do verzije " +
                                  std::to_string(najvisaVerzija) + ")");
}

void Sadrzaj(std::string_view ime, std::string_view gde, const std::string& poruka)
{
    throw EGreskaPodataka(KodGreskePodataka::NeispravanSadrzaj,
                          Imenovano(ime, gde) + ": " + poruka);
}

std::optional<Broj> NeobavezanBroj(const Json& o, std::string_view kljuc, std::string_view ime,
                                   std::string_view gde)
{
    const auto it = o.find(std::string(kljuc));
    if (it == o.end() || it->is_null())
        return std::nullopt;
    if (!it->is_number())
        Sadrzaj(ime, gde, "polje " + std::string(kljuc) + " mora biti broj");
    Broj v = 0;
    if (it->is_number_float())
        v = it->get<Broj>();
    else if (it->is_number_unsigned())
        v = static_cast<Broj>(it->get<std::uint64_t>());
    else
        v = static_cast<Broj>(it->get<std::int64_t>());
    if (!std::isfinite(v))
        Sadrzaj(ime, gde, "polje " + std::string(kljuc) + " je van opsega brojeva");
    return v;
}

Broj ObavezanBroj(const Json& o, std::string_view kljuc, std::string_view ime, std::string_view gde)
{
    const auto v = NeobavezanBroj(o, kljuc, ime, gde);
    if (!v)
        Sadrzaj(ime, gde, "nedostaje polje " + std::string(kljuc));
    return *v;
}

std::optional<std::string> Tekst(const Json& o, std::string_view kljuc, std::string_view ime,
                                 std::string_view gde)
{
    const auto it = o.find(std::string(kljuc));
    if (it == o.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        Sadrzaj(ime, gde, "polje " + std::string(kljuc) + " mora biti tekst");
    return it->get<std::string>();
}

std::string JsonBroj(Broj vrednost)
{
    char tekst[64];
    const auto [kraj, greska] = std::to_chars(tekst, tekst + sizeof tekst, vrednost);
    if (greska != std::errc() || !std::isfinite(vrednost))
        return "null";
    // "-0" is read as the integer 0: a negative zero is written as a float to keep its sign.
    if (vrednost == 0 && std::signbit(vrednost))
        return "-0.0";
    return std::string(tekst, kraj);
}

std::string JsonTekst(std::string_view tekst)
{
    return Json(std::string(tekst)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace lancanica::vod::detalj
