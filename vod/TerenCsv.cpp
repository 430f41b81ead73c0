// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerenCsv.hpp"

#include "CitanjeDatoteke.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace lancanica::vod {

namespace {

// Kilometres of a station ("12+045.5") past which a chainage is no route's.
constexpr std::size_t NajviseCifaraKilometara = 5;

std::string_view BezBelina(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The fields of a line split at `separator`, blanks around each dropped. A line without a quote
// is cut in place; one with quotes is copied into `rezerva`: a field in double quotes loses them
// (a doubled quote inside stands for one) and may hold the separator.
void Polja(std::string_view red, char separator, std::vector<std::string_view>& polja,
           std::vector<std::string>& rezerva)
{
    polja.clear();
    if (red.find('"') == std::string_view::npos) {
        std::size_t od = 0;
        for (;;) {
            const std::size_t kraj = red.find(separator, od);
            polja.push_back(BezBelina(red.substr(od, kraj - od)));
            if (kraj == std::string_view::npos)
                return;
            od = kraj + 1;
        }
    }
    rezerva.assign(1, std::string());
    bool navodnici = false;
    for (std::size_t i = 0; i < red.size(); ++i) {
        const char z = red[i];
        if (navodnici) {
            if (z != '"')
                rezerva.back() += z;
            else if (i + 1 < red.size() && red[i + 1] == '"')
                rezerva.back() += red[++i];
            else
                navodnici = false;
        } else if (z == '"') {
            navodnici = true;
        } else if (z == separator) {
            rezerva.emplace_back();
        } else {
            rezerva.back() += z;
        }
    }
    for (const std::string& p : rezerva)
        polja.push_back(BezBelina(p));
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

// A chainage: a number, or a station of whole kilometres, '+' and the metres 0 <= m < 1000
// ("0+350.20" is 350.2 m).
std::optional<Broj> Stacionaza(std::string_view tekst)
{
    const std::size_t plus = tekst.find('+');
    if (plus == std::string_view::npos || plus == 0)
        return Broj_(tekst);
    const std::string_view km = tekst.substr(0, plus);
    if (km.size() > NajviseCifaraKilometara ||
        !std::all_of(km.begin(), km.end(), [](char z) { return z >= '0' && z <= '9'; }))
        return std::nullopt;
    const std::string_view metri = tekst.substr(plus + 1);
    if (metri.empty() || !(metri[0] >= '0' && metri[0] <= '9'))
        return std::nullopt;
    const std::optional<Broj> m = Broj_(metri);
    if (!m || !(*m >= 0 && *m < 1000))
        return std::nullopt;
    return ProcitajBroj(km, '.') * 1000 + *m;
}

// A column's name as the header gives it, for matching: lower case, without a unit in brackets
// or parentheses after it and without a final '.'.
std::string Normalizovano(std::string_view ime)
{
    std::string n;
    for (const char z : ime) {
        if (z == '[' || z == '(')
            break;
        n += static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    }
    n = std::string(BezBelina(n));
    while (!n.empty() && n.back() == '.')
        n.pop_back();
    return std::string(BezBelina(n));
}

// How well a header's name names the chainage or the elevation: 2 by its full name or its
// start, 1 by an abbreviation, 0 not at all.
int Stacionaza_(const std::string& n)
{
    if (n.starts_with("stac"))
        return 2;
    return n == "st" || n == "km" || n == "x" ? 1 : 0;
}

int Kota_(const std::string& n)
{
    if (n.starts_with("kota"))
        return 2;
    return n == "z" || n == "h" || n == "visina terena" ? 1 : 0;
}

} // namespace

std::vector<TackaTerena> CitajTerenCsv(std::string_view tekst, std::string_view ime,
                                       std::size_t najvise)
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
    teren.reserve(std::min(najvise, static_cast<std::size_t>(
                                        std::count(tekst.begin(), tekst.end(), '\n') + 1)));
    std::vector<std::string_view> polja;
    std::vector<std::string> rezerva;
    std::size_t kolonaX = 0, kolonaZ = 1;
    bool prvi = true;
    std::size_t pocetak = 0, red = 0, redPrethodne = 0;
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
        Polja(linija, separator, polja, rezerva);
        const auto gde = [red] { return "red " + std::to_string(red); };
        if (prvi) {
            prvi = false;
            std::vector<std::size_t> brojevi;
            for (std::size_t i = 0; i < polja.size(); ++i)
                if (Stacionaza(polja[i]))
                    brojevi.push_back(i);
            if (brojevi.empty()) {
                // The header: the columns by name.
                std::vector<int> x(polja.size()), z(polja.size());
                for (std::size_t i = 0; i < polja.size(); ++i) {
                    const std::string n = Normalizovano(polja[i]);
                    x[i] = Stacionaza_(n);
                    z[i] = Kota_(n);
                }
                const auto najbolja = [&](const std::vector<int>& ocene,
                                          const char* sta) -> std::optional<std::size_t> {
                    const int m = *std::max_element(ocene.begin(), ocene.end());
                    if (m == 0)
                        return std::nullopt;
                    if (std::count(ocene.begin(), ocene.end(), m) > 1)
                        throw greska(gde() + ": zaglavlje ima vise kolona koje mogu biti " + sta +
                                     ", nije jasno koja je");
                    return static_cast<std::size_t>(
                        std::find(ocene.begin(), ocene.end(), m) - ocene.begin());
                };
                const std::optional<std::size_t> kx = najbolja(x, "stacionaza");
                const std::optional<std::size_t> kz = najbolja(z, "kota");
                if (kx && kz && *kx != *kz) {
                    kolonaX = *kx;
                    kolonaZ = *kz;
                } else if (kx || kz || polja.size() != 2) {
                    throw greska(gde() + ": zaglavlje ne imenuje kolone stacionaze i kote "
                                       "(npr. \"stacionaza\" i \"kota\")");
                }
                continue;
            }
            if (brojevi.size() > 2)
                throw greska(gde() + ": red bez zaglavlja ima " + std::to_string(brojevi.size()) +
                             " broja; nije jasno koji su stacionaza i kota (dodajte zaglavlje "
                             "sa \"stacionaza\" i \"kota\")");
            if (brojevi.size() == 2) {
                kolonaX = brojevi[0];
                kolonaZ = brojevi[1];
            }
        }
        const std::size_t poslednja = std::max(kolonaX, kolonaZ);
        if (polja.size() <= poslednja)
            throw greska(gde() + ": red mora imati " + std::to_string(poslednja + 1) +
                         " polja, sa stacionazom i kotom");
        const auto nijeBroj = [&](std::size_t kolona) {
            return greska(gde() + ", kolona " + std::to_string(kolona + 1) + ": \"" +
                          SkraceniPrikaz(polja[kolona]) + "\" nije broj");
        };
        const std::optional<Broj> x = Stacionaza(polja[kolonaX]);
        if (!x)
            throw nijeBroj(kolonaX);
        const std::optional<Broj> z = Broj_(polja[kolonaZ]);
        if (!z)
            throw nijeBroj(kolonaZ);
        if (!teren.empty() && !(*x > teren.back().stacionaza))
            throw greska(gde() + ": stacionaza " + UpisiBrojTacno(*x, '.') +
                         " mora biti veca od stacionaze u redu " + std::to_string(redPrethodne) +
                         " (" + UpisiBrojTacno(teren.back().stacionaza, '.') + ")");
        if (teren.size() == najvise)
            throw greska(gde() + ": teren moze imati najvise " + std::to_string(najvise) +
                         " tacaka");
        teren.push_back({*x, *z});
        redPrethodne = red;
    }
    if (teren.empty())
        throw greska("nema nijedne tacke terena (stacionaza i kota u redu)");
    return teren;
}

std::vector<TackaTerena> UcitajTerenCsv(const std::filesystem::path& putanja)
{
    ProcitanaDatoteka d = ProcitajKorisnickuDatoteku(putanja, NajvecaDatotekaTerena);
    if (!d.greska.empty())
        throw EGreskaPodataka(KodGreskePodataka::NeOtvara, d.greska);
    return CitajTerenCsv(d.sadrzaj, putanja.string());
}

} // namespace lancanica::vod
