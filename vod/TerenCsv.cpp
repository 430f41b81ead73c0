// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerenCsv.hpp"

#include "DatotekaTrase.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cctype>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace lancanica::vod {

namespace {

std::string_view BezBelina(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The fields of a line split at `separator`; a field in double quotes loses them (a doubled quote
// inside stands for one) and may hold the separator.
std::vector<std::string> Polja(std::string_view red, char separator)
{
    std::vector<std::string> polja(1);
    bool navodnici = false;
    for (std::size_t i = 0; i < red.size(); ++i) {
        const char z = red[i];
        if (navodnici) {
            if (z != '"')
                polja.back() += z;
            else if (i + 1 < red.size() && red[i + 1] == '"')
                polja.back() += red[++i];
            else
                navodnici = false;
        } else if (z == '"') {
            navodnici = true;
        } else if (z == separator) {
            polja.emplace_back();
        } else {
            polja.back() += z;
        }
    }
    for (std::string& p : polja)
        p = std::string(BezBelina(p));
    return polja;
}

// A number with either decimal separator, finite; none for any other text.
std::optional<Broj> Broj_(std::string_view tekst)
{
    const bool tacka = tekst.find('.') != std::string_view::npos;
    const bool zarez = tekst.find(',') != std::string_view::npos;
    if (tekst.empty() || (tacka && zarez))
        return std::nullopt;
    try {
        const Broj v = ProcitajBroj(tekst, zarez ? ',' : '.');
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool PocinjeSa(std::string_view ime, std::string_view pocetak)
{
    if (ime.size() < pocetak.size())
        return false;
    for (std::size_t i = 0; i < pocetak.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(ime[i]))) != pocetak[i])
            return false;
    return true;
}

} // namespace

std::vector<TackaTerena> CitajTerenCsv(std::string_view tekst, std::string_view ime)
{
    const RezimRacunanja rezim;
    if (tekst.starts_with("\xEF\xBB\xBF"))
        tekst.remove_prefix(3);
    const std::string datoteka(ime);
    const auto greska = [&](const std::string& poruka) {
        return EGreskaPodataka(KodGreskePodataka::NeispravanSadrzaj, datoteka + ": " + poruka);
    };
    // A tab or a ';' inside a line's text (not in the blanks around it) decides the separator.
    bool tabulator = false, tackaZarez = false;
    for (std::size_t od = 0; od < tekst.size();) {
        const std::size_t kraj = std::min(tekst.find('\n', od), tekst.size());
        const std::string_view sadrzaj = BezBelina(tekst.substr(od, kraj - od));
        tabulator = tabulator || sadrzaj.find('\t') != std::string_view::npos;
        tackaZarez = tackaZarez || sadrzaj.find(';') != std::string_view::npos;
        od = kraj + 1;
    }
    const char separator = tabulator ? '\t' : tackaZarez ? ';' : ',';
    std::vector<TackaTerena> teren;
    std::size_t kolonaX = 0, kolonaZ = 1;
    bool prvi = true;
    std::size_t pocetak = 0, red = 0;
    while (pocetak < tekst.size()) {
        std::size_t kraj = tekst.find('\n', pocetak);
        if (kraj == std::string_view::npos)
            kraj = tekst.size();
        std::string_view linija = tekst.substr(pocetak, kraj - pocetak);
        pocetak = kraj + 1;
        ++red;
        if (!linija.empty() && linija.back() == '\r')
            linija.remove_suffix(1);
        if (BezBelina(linija).empty())
            continue;
        const std::vector<std::string> polja = Polja(linija, separator);
        const std::string gde = "red " + std::to_string(red);
        if (prvi) {
            prvi = false;
            if (polja.size() < 2 || !Broj_(polja[0]) || !Broj_(polja[1])) {
                // The header: the named columns, else the first two.
                std::optional<std::size_t> x, z;
                for (std::size_t i = 0; i < polja.size(); ++i) {
                    if (!x && PocinjeSa(polja[i], "stacionaza"))
                        x = i;
                    else if (!z && PocinjeSa(polja[i], "kota"))
                        z = i;
                }
                if (x && z) {
                    kolonaX = *x;
                    kolonaZ = *z;
                }
                continue;
            }
        }
        const std::size_t poslednja = std::max(kolonaX, kolonaZ);
        if (polja.size() <= poslednja)
            throw greska(gde + ": red mora imati " + std::to_string(poslednja + 1) +
                         " polja, sa stacionazom i kotom");
        TackaTerena t;
        for (const auto& [kolona, vrednost] : {std::pair{kolonaX, &t.stacionaza},
                                               std::pair{kolonaZ, &t.kota}}) {
            const std::optional<Broj> v = Broj_(polja[kolona]);
            if (!v)
                throw greska(gde + ", kolona " + std::to_string(kolona + 1) + ": \"" +
                             polja[kolona] + "\" nije broj");
            *vrednost = *v;
        }
        if (teren.size() == NajviseTacakaTerena)
            throw greska(gde + ": teren moze imati najvise " +
                         std::to_string(NajviseTacakaTerena) + " tacaka");
        teren.push_back(t);
    }
    if (teren.empty())
        throw greska("nema nijedne tacke terena (stacionaza i kota u redu)");
    return teren;
}

std::vector<TackaTerena> UcitajTerenCsv(const std::filesystem::path& putanja)
{
    return CitajTerenCsv(SadrzajUlazneDatoteke(putanja), putanja.string());
}

} // namespace lancanica::vod
