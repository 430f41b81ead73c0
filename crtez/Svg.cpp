// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as SVG 1.1 text: every shape of the laid-out Slika as one element, coordinates in
// pixels with two decimals, texts escaped.

#include "Crtez.hpp"

#include "RezimRacunanja.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lancanica {

namespace {

// A coordinate with two decimals and the point, whatever the locale.
void Koordinata(std::string& s, double v)
{
    if (!std::isfinite(v))
        v = 0;
    v = std::round(v * 100) / 100;
    if (v == 0)
        v = 0; // no "-0"
    char buf[64];
    const auto [kraj, greska] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (greska != std::errc())
        return;
    std::string_view t(buf, static_cast<std::size_t>(kraj - buf));
    // "12.50" -> "12.5", "12.00" -> "12"
    while (t.ends_with('0'))
        t.remove_suffix(1);
    if (t.ends_with('.'))
        t.remove_suffix(1);
    s += t;
}

void Boja(std::string& s, unsigned boja)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", boja & 0xffffffu);
    s += buf;
}

void Tekst(std::string& s, std::string_view tekst)
{
    for (char z : tekst) {
        switch (z) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&apos;"; break;
        default:
            // Control characters are not allowed in XML 1.0.
            if (static_cast<unsigned char>(z) >= 0x20 || z == '\t' || z == '\n')
                s += z;
        }
    }
}

// The baseline of a text whose anchor row is at y: the texts are VisinaTeksta pixels high, of
// which about 0.8 above the baseline.
double Osnovica(Sidro sidro, double y)
{
    switch (sidro) {
    case Sidro::GoreLevo: case Sidro::Gore: case Sidro::GoreDesno: return y + 0.8 * VisinaTeksta;
    case Sidro::Levo: case Sidro::Sredina: case Sidro::Desno: return y + 0.3 * VisinaTeksta;
    default: return y - 0.2 * VisinaTeksta;
    }
}

const char* Poravnanje(Sidro sidro)
{
    switch (sidro) {
    case Sidro::GoreLevo: case Sidro::Levo: case Sidro::DoleLevo: return "start";
    case Sidro::Gore: case Sidro::Sredina: case Sidro::Dole: return "middle";
    default: return "end";
    }
}

void UpisiPotez(std::string& s, const Potez2D& p)
{
    const Izgled izgled = IzgledVrste(p.vrsta);
    s += p.zatvoren ? "<polygon points=\"" : "<polyline points=\"";
    bool prvi = true;
    for (Tacka t : p.tacke) {
        if (!prvi)
            s += ' ';
        prvi = false;
        Koordinata(s, t.x);
        s += ',';
        Koordinata(s, t.y);
    }
    s += "\"";
    if (p.zatvoren) {
        s += " fill=\"";
        Boja(s, izgled.boja);
        s += "\" stroke=\"none\"/>\n";
        return;
    }
    s += " fill=\"none\" stroke=\"";
    Boja(s, izgled.boja);
    s += "\" stroke-width=\"";
    Koordinata(s, izgled.debljina);
    s += "\" stroke-linejoin=\"round\"";
    const std::vector<double> crtice = Crtice(p.potez);
    if (!crtice.empty()) {
        s += " stroke-dasharray=\"";
        for (std::size_t i = 0; i < crtice.size(); ++i) {
            if (i > 0)
                s += ',';
            Koordinata(s, crtice[i]);
        }
        s += "\"";
    }
    s += "/>\n";
}

} // namespace

std::string UpisiSvg(const Crtez& crtez, int sirina, int visina)
{
    const RezimRacunanja rezim;
    Slika slika = Rasporedi(crtez, sirina, visina);
    slika.sirina = sirina;
    slika.visina = visina;
    return UpisiSvg(slika);
}

std::string UpisiSvg(const Slika& slika)
{
    const RezimRacunanja rezim;
    const int sirina = static_cast<int>(slika.sirina), visina = static_cast<int>(slika.visina);
    std::string s;
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    s += std::to_string(sirina) + "\" height=\"" + std::to_string(visina) + "\" viewBox=\"0 0 ";
    s += std::to_string(sirina) + " " + std::to_string(visina) + "\">\n";
    s += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(sirina) + "\" height=\"" +
         std::to_string(visina) + "\" fill=\"#ffffff\"/>\n";
    for (const Potez2D& p : slika.potezi)
        UpisiPotez(s, p);
    s += "<g font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"";
    Koordinata(s, VisinaTeksta);
    s += "px\">\n";
    for (const Tekst2D& t : slika.tekstovi) {
        s += "<text x=\"";
        Koordinata(s, t.mesto.x);
        s += "\" y=\"";
        Koordinata(s, Osnovica(t.sidro, t.mesto.y));
        s += "\" text-anchor=\"";
        s += Poravnanje(t.sidro);
        s += "\" fill=\"";
        Boja(s, IzgledVrste(t.vrsta).boja);
        s += "\">";
        Tekst(s, t.tekst);
        s += "</text>\n";
    }
    s += "</g>\n</svg>\n";
    return s;
}

} // namespace lancanica
