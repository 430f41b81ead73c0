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

// A table as text: its title, then the header and the rows in columns padded with blanks to the
// widest cell (counted in bytes; the cells are ASCII), two blanks between columns.
std::string TekstTabele(const TabelaDokumenta& t)
{
    std::vector<std::size_t> sirine(t.zaglavlje.size(), 0);
    const auto prosiri = [&sirine](const std::vector<std::string>& red) {
        if (red.size() > sirine.size())
            sirine.resize(red.size(), 0);
        for (std::size_t i = 0; i < red.size(); ++i)
            sirine[i] = std::max(sirine[i], red[i].size());
    };
    prosiri(t.zaglavlje);
    for (const std::vector<std::string>& red : t.redovi)
        prosiri(red);
    const auto upisi = [&sirine](const std::vector<std::string>& red) {
        std::string linija;
        for (std::size_t i = 0; i < red.size(); ++i) {
            if (i > 0)
                linija += "  ";
            linija += red[i];
            if (i + 1 < red.size())
                linija.append(sirine[i] - red[i].size(), ' ');
        }
        return linija + '\n';
    };
    std::string tekst = t.naslov + '\n' + upisi(t.zaglavlje);
    for (const std::vector<std::string>& red : t.redovi)
        tekst += upisi(red);
    return tekst;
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
    for (const TabelaDokumenta& t : d.tabeleUlaza)
        tekst += '\n' + TekstTabele(t);
    tekst += '\n';
    for (const std::string& red : d.izvestaj)
        tekst += red + '\n';
    for (const auto* tabele : {&d.tabele, &d.tabeleNaStrani})
        for (const TabelaDokumenta& t : *tabele)
            tekst += '\n' + TekstTabele(t);
    if (!d.izvestajPosleTabela.empty())
        tekst += '\n';
    for (const std::string& red : d.izvestajPosleTabela)
        tekst += red + '\n';
    return tekst;
}

char SeparatorPolja(char decimalniSeparator)
{
    return decimalniSeparator == ',' ? ';' : ',';
}

namespace {

// The CSV of a document with tables: its inputs as a header and a row, then each table.
std::string CsvTabela(const Dokument& d, char sep)
{
    std::vector<std::string> zaglavlje;
    std::vector<std::string> vrednosti;
    for (const UlazDokumenta& u : d.ulazi) {
        zaglavlje.push_back(SaJedinicom(u.labela, u.jedinica));
        vrednosti.push_back(u.tekst);
    }
    std::string csv = RedCsv(zaglavlje, sep) + RedCsv(vrednosti, sep);
    for (const auto* tabele : {&d.tabeleUlaza, &d.tabele, &d.tabeleNaStrani})
        for (const TabelaDokumenta& t : *tabele) {
            csv += "\r\n" + RedCsv({t.naslov}, sep) + RedCsv(t.zaglavlje, sep);
            for (const std::vector<std::string>& red : t.redovi)
                csv += RedCsv(red, sep);
        }
    return csv;
}

} // namespace

std::string CsvDokumenta(const Dokument& d)
{
    const char sep = SeparatorPolja(d.separator);
    if (!d.tabele.empty())
        return CsvTabela(d, sep);
    const KoloneProracuna kolone = Kolone(d.vrsta);
    std::vector<std::string> zaglavlje(kolone.ulazi.begin(), kolone.ulazi.end());
    zaglavlje.insert(zaglavlje.end(), kolone.izlazi.begin(), kolone.izlazi.end());
    zaglavlje.emplace_back(KolonaGreske);

    std::vector<std::string> vrednosti;
    for (const UlazDokumenta& u : d.ulazi)
        vrednosti.push_back(u.tekst);
    // The exact catenary's given quantity takes two columns, ZADATO and VREDNOST: its label in
    // the document is the word the command line names it by.
    if (d.vrsta == VrstaProracuna::Tacna && d.ulazi.size() == 4)
        vrednosti.insert(vrednosti.begin() + 3, d.ulazi[3].labela);
    vrednosti.resize(kolone.ulazi.size());
    std::string poruka;
    if (d.velicine.size() == kolone.izlazi.size()) {
        vrednosti.insert(vrednosti.end(), d.velicine.begin(), d.velicine.end());
    } else {
        vrednosti.resize(vrednosti.size() + kolone.izlazi.size());
        for (const std::string& red : d.izvestaj)
            if (!red.empty())
                poruka += (poruka.empty() ? "" : " ") + red;
    }
    vrednosti.push_back(poruka);
    return RedCsv(zaglavlje, sep) + RedCsv(vrednosti, sep);
}

} // namespace lancanica
