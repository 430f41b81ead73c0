// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz check of the drawings (see ProvereVoda.hpp): whatever a calculation accepts is drawn,
// as a well-formed SVG document of bounded size.

#include "ProvereVoda.hpp"

#include "Brojevi.hpp"
#include "Crtez.hpp"
#include "Dijagram.hpp"
#include "GreskaPodataka.hpp"
#include "JednacinaStanja.hpp"
#include "Katalog.hpp"
#include "Profil.hpp"
#include "ProracunTacne.hpp"
#include "Provere.hpp"
#include "ZateznoPolje.hpp"

#include <cmath>
#include <vector>

namespace lancanica::provere {
namespace {

// A page of the program is a few thousand shapes: far below this.
constexpr std::size_t najveciSvg = std::size_t{4} << 20;

// Only plain ASCII ranges are compared, so the locale plays no part and a byte outside ASCII ends
// a name.
bool ImeZnak(char z)
{
    return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9') ||
           z == '-' || z == '_' || z == ':' || z == '.';
}

// '&' starts one of the five entities or a character reference.
bool Entitet(std::string_view s, std::size_t i)
{
    // Both callers pass an i below s.size(), which substr needs: beyond the end it would throw.
    for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#"})
        if (s.substr(i).starts_with(e))
            return true;
    return false;
}

// An empty string means the drawing passed, the convention of all the checks here. A fault carries
// the label and only the first 2000 bytes of the SVG.
std::string Crtez(const char* sta, const std::string& svg)
{
    if (std::string greska = ProveriSvg(svg, najveciSvg); !greska.empty())
        return std::string(sta) + ": " + greska + "\n" + svg.substr(0, 2000);
    return {};
}

std::string CrteziPolja(std::string_view tekst)
{
    vod::ZateznoPolje z;
    RezultatStanja r;
    try {
        z = vod::CitajZateznoPolje(tekst, "f.lanc");
        // Keeps one input quick: -20 to 40 by 5 is 12 steps and goes on, by 2 it is 30 and is
        // skipped. The step is tested before it divides, and the negated comparisons also turn NaN
        // away.
        if (z.rasponi.size() > 3 || !(z.tKorak > 0) || !((z.tDo - z.tOd) / z.tKorak <= 16))
            return {};
        r = RacunajStanja(vod::UlazStanjaIzPolja(z, vod::UgradjeniKatalog()), '.');
    } catch (...) {
        return {}; // refused: nothing to draw
    }
    std::vector<MetodaStanja> metode;
    // Only a method that has a result is drawn; with neither, the loop below does nothing and the
    // check passes.
    if (r.tacna)
        metode.push_back(MetodaStanja::Tacna);
    if (r.parabolicna)
        metode.push_back(MetodaStanja::Parabolicna);
    for (const MetodaStanja m : metode) {
        // The braces make one element, an empty optional, not an empty vector. With two spans the
        // list becomes {nullopt, 0, 1}, so three diagrams per method.
        std::vector<std::optional<std::size_t>> rasponi{std::nullopt};
        for (std::size_t i = 0; i < r.ulaz.rasponi.size(); ++i)
            rasponi.emplace_back(i);
        for (const auto& raspon : rasponi)
            if (std::string g = Crtez("dijagram", UpisiSvgGrafikona(
                                                      NacrtajDijagram(r, m, raspon, ',').grafikon,
                                                      640, 420));
                !g.empty())
                return g;
        if (std::string g = Crtez("profil", UpisiSvgGrafikona(NacrtajProfil(r, m, '.'), 900, 380));
            !g.empty())
            return g;
    }
    return {};
}

// Draws only after a complete report, since any other outcome may leave r unfilled.
std::string CrtezTacne(std::string_view ulaz)
{
    const std::optional<UlazTacne> u = UlazTacneIzBajtova(ulaz);
    if (!u)
        return {};
    const char separator = u->separator;
    ListaRezultata lista;
    RezultatTacne r;
    if (ProracunTacne({u->t[0], u->t[1], u->t[2], u->zadato, u->t[3]}, separator, lista, &r) !=
        Ishod::Izvestaj)
        return {};
    // Qualified because the function Crtez above hides the type of the same name here.
    const lancanica::Crtez crtez = NacrtajTacnu(r, separator);
    for (const auto& [sirina, visina] : {std::pair{800, 500}, std::pair{240, 160}})
        if (std::string g = Crtez("crtez tacne", UpisiSvg(crtez, sirina, visina)); !g.empty())
            return g;
    return {};
}

} // namespace

// One pass with a stack of open element names. The names are views into s, so s must outlive the
// call's use of them; the first fault found is returned.
std::string ProveriSvg(std::string_view s, std::size_t najviseBajtova)
{
    if (s.size() > najviseBajtova)
        return "SVG od " + std::to_string(s.size()) + " bajtova";
    constexpr std::string_view deklaracija = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (!s.starts_with(deklaracija))
        return "nema XML deklaracije";
    std::vector<std::string_view> otvoreni;
    bool koren = false;
    // The header has no increment: every branch must move i past what it consumed, or the loop
    // would never end.
    for (std::size_t i = deklaracija.size(); i < s.size();) {
        const char z = s[i];
        if (z == '&') {
            if (!Entitet(s, i))
                return "& van entiteta na " + std::to_string(i);
            ++i;
            continue;
        }
        if (z == '>')
            return "> van oznake na " + std::to_string(i);
        if (z != '<') {
            if (otvoreni.empty() && z != '\n' && z != ' ')
                return "tekst van korena na " + std::to_string(i);
            ++i;
            continue;
        }
        // Must come before the name is read, as '!' is no name character. The search starts at i +
        // 4 so that the opening dashes cannot also serve as the closing ones.
        if (s.substr(i).starts_with("<!--")) {
            const std::size_t kraj = s.find("-->", i + 4);
            if (kraj == std::string_view::npos)
                return "nezatvoren komentar";
            i = kraj + 3;
            continue;
        }
        const bool zatvara = i + 1 < s.size() && s[i + 1] == '/';
        std::size_t j = i + (zatvara ? 2 : 1);
        const std::size_t pocetak = j;
        while (j < s.size() && ImeZnak(s[j]))
            ++j;
        const std::string_view ime = s.substr(pocetak, j - pocetak);
        if (ime.empty())
            return "oznaka bez imena na " + std::to_string(i);
        if (zatvara) {
            // Only the innermost open element may close: in <g><text></g> the top is "text", so
            // "g" is refused.
            if (otvoreni.empty() || otvoreni.back() != ime)
                return "</" + std::string(ime) + "> ne zatvara otvorenu oznaku";
            otvoreni.pop_back();
            if (j >= s.size() || s[j] != '>')
                return "nezavrsena zatvarajuca oznaka";
            i = j + 1;
            continue;
        }
        // An empty stack means this tag is a root. koren stays set after the root closes, which is
        // how a second one is caught, even after a self-closed <svg/>.
        if (otvoreni.empty()) {
            if (koren)
                return "drugi koren";
            if (ime != "svg")
                return "koren nije svg";
            koren = true;
        }
        // Attributes: name="value", the value without '<' and with '&' only in entities.
        for (;;) {
            while (j < s.size() && (s[j] == ' ' || s[j] == '\n'))
                ++j;
            if (j >= s.size())
                return "nezavrsena oznaka " + std::string(ime);
            if (s[j] == '>' || s.substr(j).starts_with("/>"))
                break;
            const std::size_t a = j;
            while (j < s.size() && ImeZnak(s[j]))
                ++j;
            // The bounds test precedes the reads of s[j] and s[j + 1]; j == a means no name was
            // found, as with a stray '/'.
            if (j == a || j + 1 >= s.size() || s[j] != '=' || s[j + 1] != '"')
                return "atribut bez navodnika u " + std::string(ime);
            // For x="12" with a = 5, j is 6 and kraj 10, so the value is the 2 characters from 8
            // and j moves on to 11.
            const std::size_t kraj = s.find('"', j + 2);
            if (kraj == std::string_view::npos)
                return "nezatvoren atribut";
            const std::string_view vrednost = s.substr(j + 2, kraj - j - 2);
            for (std::size_t k = 0; k < vrednost.size(); ++k)
                if (vrednost[k] == '<' || (vrednost[k] == '&' && !Entitet(vrednost, k)))
                    return "< ili & u atributu " + std::string(s.substr(a, j - a));
            // A substring search that catches non-finite coordinates, but it also refuses a
            // harmless value such as "info". Text between tags is not searched.
            for (const char* los : {"nan", "inf", "NaN", "Inf", "INF", "NAN"})
                if (vrednost.find(los) != std::string_view::npos)
                    return std::string(los) + " u atributu " + std::string(s.substr(a, j - a));
            j = kraj + 1;
        }
        if (s[j] == '>') {
            otvoreni.push_back(ime);
            i = j + 1;
        } else {
            i = j + 2; // "/>"
        }
    }
    if (!koren)
        return "nema svg";
    if (!otvoreni.empty())
        return "nezatvorena oznaka " + std::string(otvoreni.back());
    return {};
}

// The 'z' is cut off before the section is read, while other inputs keep their first byte, which
// selects the given quantity. Empty input ends in CrtezTacne, which accepts it without drawing.
std::string ProveriCrteze(std::string_view ulaz)
{
    if (!ulaz.empty() && ulaz[0] == 'z')
        return CrteziPolja(ulaz.substr(1));
    return CrtezTacne(ulaz);
}

} // namespace lancanica::provere
