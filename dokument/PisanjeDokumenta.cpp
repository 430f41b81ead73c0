// SPDX-License-Identifier: GPL-3.0-or-later
#include "PisanjeDokumenta.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace lancanica {

namespace {

std::string SaJedinicom(std::string_view ime, std::string_view jedinica)
{
    std::string tekst(ime);
    if (!jedinica.empty()) {
        tekst += " [";
        tekst += jedinica;
        tekst += ']';
    }
    return tekst;
}

std::string PoljeCsv(std::string_view tekst, char separatorPolja)
{
    if (tekst.find_first_of(std::string{separatorPolja, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(tekst);
    std::string navedeno = "\"";
    for (const char z : tekst) {
        if (z == '"')
            navedeno += '"';
        navedeno += z;
    }
    navedeno += '"';
    return navedeno;
}

std::string RedCsv(const std::vector<std::string>& polja, char separatorPolja)
{
    std::string red;
    for (std::size_t i = 0; i < polja.size(); ++i) {
        if (i > 0)
            red += separatorPolja;
        red += PoljeCsv(polja[i], separatorPolja);
    }
    red += "\r\n";
    return red;
}

} // namespace

std::optional<FormatDokumenta> FormatPoImenu(std::string_view imeDatoteke)
{
    const std::size_t tacka = imeDatoteke.rfind('.');
    if (tacka == std::string_view::npos)
        return std::nullopt;
    std::string nastavak(imeDatoteke.substr(tacka + 1));
    std::transform(nastavak.begin(), nastavak.end(), nastavak.begin(),
                   [](unsigned char z) { return static_cast<char>(std::tolower(z)); });
    if (nastavak == "pdf")
        return FormatDokumenta::Pdf;
    if (nastavak == "txt")
        return FormatDokumenta::Tekst;
    if (nastavak == "csv")
        return FormatDokumenta::Csv;
    return std::nullopt;
}

std::string TekstDokumenta(const Dokument& d)
{
    std::string tekst = d.naslov + '\n';
    if (!d.rezim.empty())
        tekst += "Rezim: " + d.rezim + '\n';
    tekst += "Datum: " + d.datum + "\n\nUlazni podaci\n";
    for (const UlazDokumenta& u : d.ulazi)
        tekst += SaJedinicom(u.labela + " = " + u.tekst, u.jedinica) + '\n';
    tekst += '\n';
    for (const std::string& red : d.izvestaj)
        tekst += red + '\n';
    return tekst;
}

char SeparatorPolja(char decimalniSeparator)
{
    return decimalniSeparator == ',' ? ';' : ',';
}

std::string CsvDokumenta(const Dokument& d)
{
    const char sep = SeparatorPolja(d.separator);
    std::vector<std::string> zaglavlje;
    std::vector<std::string> vrednosti;
    for (const UlazDokumenta& u : d.ulazi) {
        zaglavlje.push_back(SaJedinicom(u.labela, u.jedinica));
        vrednosti.push_back(u.tekst);
    }
    const std::vector<VelicinaIzvestaja> velicine = VelicineIzvestaja(d.izvestaj, d.separator);
    if (velicine.empty()) {
        std::string poruka;
        for (const std::string& red : d.izvestaj)
            poruka += (poruka.empty() ? "" : " ") + red;
        zaglavlje.emplace_back("greska");
        vrednosti.push_back(poruka);
    }
    for (const VelicinaIzvestaja& v : velicine) {
        zaglavlje.push_back(SaJedinicom(v.ime, v.jedinica));
        vrednosti.push_back(v.vrednost);
    }
    return RedCsv(zaglavlje, sep) + RedCsv(vrednosti, sep);
}

} // namespace lancanica
