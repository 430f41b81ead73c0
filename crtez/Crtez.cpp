// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of a solved cable in metres (NacrtajTacnu), the numbers written on drawings
// (BrojNaCrtezu) and the text of a point of the curve (OpisTacke). Its layout on a page is in
// RasporedCrteza.cpp.
#include "Crtez.hpp"
#include "CrtezDetalj.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lancanica {

namespace {

using detalj::duzinaSile;
using detalj::razmakTeksta;

// Segments of the curve between the supports and of its continuation to an outside vertex, evenly
// spaced along the arc: smooth at any size the window takes.
constexpr int segmentiKrive = 400;
constexpr int segmentiProduzetka = 200;

// The continuation may leave the box of the span by this share of the box's larger side; beyond
// it the vertex is only named, so that the span does not shrink to a dot.
constexpr double dosegProduzetka = 0.5;

// Page sizes in pixels.
constexpr double duzinaKomponente = 40; // the vertical part's arrow
constexpr double odmakKoteH = 28;       // the dimension of H, right of the drawing

std::string Spoji(std::initializer_list<std::string> delovi)
{
    std::string s;
    for (const std::string& d : delovi)
        s += d;
    return s;
}

// The point of the arc at `s` (metres of arc from the vertex, signed) as its x from A.
Broj XZaLuk(const RezultatTacne& r, Broj s)
{
    return r.xTemena + r.c * ArSh(s / r.c);
}

Broj LukDo(const RezultatTacne& r, Broj x)
{
    return r.c * ShTacno((x - r.xTemena) / r.c);
}

// Samples from x1 to x2 along the curve, evenly spaced in arc length; the ends exact.
std::vector<Tacka> Uzorci(const RezultatTacne& r, Broj x1, Broj x2, int segmenti)
{
    const Broj s1 = LukDo(r, x1), s2 = LukDo(r, x2);
    const Broj xMin = std::min(x1, x2), xMax = std::max(x1, x2);
    std::vector<Tacka> tacke;
    tacke.reserve(static_cast<std::size_t>(segmenti) + 1);
    for (int i = 0; i <= segmenti; ++i) {
        Broj x = i == 0 ? x1 : i == segmenti ? x2 : XZaLuk(r, s1 + (s2 - s1) * i / segmenti);
        x = std::clamp(x, xMin, xMax);
        tacke.push_back({static_cast<double>(x), static_cast<double>(VisinaKrive(r, x))});
    }
    return tacke;
}

struct Okvir {
    double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin, yMin = xMin, yMax = -xMin;
    void Dodaj(Tacka t)
    {
        xMin = std::min(xMin, t.x);
        xMax = std::max(xMax, t.x);
        yMin = std::min(yMin, t.y);
        yMax = std::max(yMax, t.y);
    }
    bool Sadrzi(Tacka t) const { return t.x >= xMin && t.x <= xMax && t.y >= yMin && t.y <= yMax; }
};

// The lowest point's text, the same inside the span and beyond it.
std::string OpisTemena(const RezultatTacne& r, char separator)
{
    return Spoji({"teme: x = ", BrojNaCrtezu(r.xTemena, separator), " m, y = ",
                  BrojNaCrtezu(r.yTemena, separator), " m"});
}

// The dotted continuation; true when it reaches the vertex.
bool DodajProduzetak(Crtez& crtez, const RezultatTacne& r, const Okvir& raspon, char separator)
{
    const Broj kraj = r.xTemena < 0 ? Broj(0) : r.L; // the support on the vertex's side
    const double dozvoljeno =
        dosegProduzetka * std::max(raspon.xMax - raspon.xMin, raspon.yMax - raspon.yMin);
    const Okvir granica{raspon.xMin - dozvoljeno, raspon.xMax + dozvoljeno,
                        raspon.yMin - dozvoljeno, raspon.yMax + dozvoljeno};
    // Sampled only as far as the allowed box reaches across, then cut where it leaves it below.
    const Broj doX = std::clamp(r.xTemena, Broj(granica.xMin), Broj(granica.xMax));
    std::vector<Tacka> tacke = Uzorci(r, kraj, doX, segmentiProduzetka);
    const auto van = std::find_if(tacke.begin() + 1, tacke.end(),
                                  [&](Tacka t) { return !granica.Sadrzi(t); });
    const bool doTemena = van == tacke.end() && doX == r.xTemena;
    tacke.erase(van, tacke.end());
    const Tacka poslednja = tacke.back();
    crtez.linije.push_back({std::move(tacke), Potez::Tackasta, Vrsta::Produzetak});
    if (!doTemena) {
        // The vertex is far off: name it where the dotted part ends.
        const bool levo = r.xTemena < 0;
        crtez.natpisi.push_back({poslednja, levo ? -razmakTeksta : razmakTeksta, razmakTeksta,
                                 OpisTemena(r, separator),
                                 levo ? Sidro::GoreLevo : Sidro::GoreDesno, Vrsta::Teme});
    }
    return doTemena;
}

void DodajSile(Crtez& crtez, const RezultatTacne& r, char separator)
{
    struct Kraj {
        Tacka mesto;
        const char* ime;
        Broj S, SH, SV;
        double smerKaRasponu; // +1 at A, -1 at B
    };
    for (const Kraj& k : {Kraj{{0, 0}, "a", r.Sa, r.SaH, r.SaV, 1.0},
                          Kraj{{double(r.L), double(r.H)}, "b", r.Sb, r.SbH, r.SbV, -1.0}}) {
        // The force of the cable on the support: horizontal part towards the span, vertical part
        // down when positive. Its direction is taken in Broj, scaled by the larger part first, so
        // that forces beyond the range of double still point the right way.
        const Broj fx = k.smerKaRasponu * k.SH, fy = -k.SV;
        const Broj veci = std::max(std::fabs(fx), std::fabs(fy));
        if (veci > 0) {
            const Broj ux = fx / veci, uy = fy / veci;
            const Broj duzina = Koren(ux * ux + uy * uy);
            crtez.strelice.push_back({k.mesto, double(ux / duzina), double(uy / duzina), duzinaSile,
                                      Spoji({"S", k.ime, " = ", BrojNaCrtezu(k.S, separator),
                                             " kN"})});
        }
        if (k.SV != 0)
            crtez.strelice.push_back({k.mesto, 0, k.SV > 0 ? -1.0 : 1.0, duzinaKomponente,
                                      Spoji({"S", k.ime, "V = ", BrojNaCrtezu(k.SV, separator),
                                             " kN"})});
    }
}

// Why no page can hold the cable to scale, in lines for the page; none when one can. The largest
// size of the drawing decides: the span, |H|, the sag, or the depth of a vertex inside the span.
std::vector<std::string> ZastoNijeURazmeri(const RezultatTacne& r, char separator)
{
    struct Mera {
        Broj vrednost;
        const char* ime;
    };
    Mera najveca{r.L, "Lraspon"};
    for (const Mera& m : {Mera{r.H, "H"}, Mera{r.strela, "strela f"},
                          Mera{r.temeURasponu ? r.yTemena : Broj(0), "y temena"}})
        if (std::fabs(m.vrednost) > std::fabs(najveca.vrednost))
            najveca = m;
    const Broj velicina = std::fabs(najveca.vrednost);
    const bool prevelika = !(velicina <= NajvecaMeraCrteza); // NaN included
    if (!prevelika && velicina >= NajmanjaMeraCrteza)
        return {};
    const std::string mera = Spoji({"najveca mera, ", najveca.ime, " = ",
                                    BrojNaCrtezu(najveca.vrednost, separator), " m, "});
    return {"Uze se ne moze nacrtati u razmeri:",
            prevelika ? Spoji({mera, "veca je od ", UpisiBroj(NajvecaMeraCrteza, separator), " m,"})
                      : Spoji({mera, "manja je od ", UpisiBroj(NajmanjaMeraCrteza, separator),
                               " m,"}),
            "koliko crtez moze da prikaze. Brojevi su u izvestaju."};
}

} // namespace

std::string BrojNaCrtezu(Broj vrednost, char separator)
{
    const RezimRacunanja rezim;
    // The 15 digits of the writer, rounded half up to 4 as a digit string, then read and written
    // again: no power of ten is formed, so any exponent of Broj passes.
    constexpr std::size_t cifre = 4;
    const std::string pun = UpisiBroj(vrednost, '.');
    const bool negativan = pun.starts_with('-');
    std::string znaci; // the significant digits
    int tacka = -1;    // digits before the point
    std::size_t i = negativan ? 1 : 0;
    for (; i < pun.size() && pun[i] != 'E'; ++i) {
        if (pun[i] == '.')
            tacka = static_cast<int>(znaci.size());
        else if (pun[i] >= '0' && pun[i] <= '9')
            znaci += pun[i];
        else
            return UpisiBroj(vrednost, separator); // INF, NAN
    }
    if (tacka < 0)
        tacka = static_cast<int>(znaci.size());
    int eksponent = 0;
    if (i < pun.size())
        std::from_chars(pun.data() + i + 1, pun.data() + pun.size(), eksponent);
    while (!znaci.empty() && znaci.front() == '0') {
        znaci.erase(0, 1);
        --tacka;
    }
    if (znaci.size() <= cifre)
        return UpisiBroj(vrednost, separator);
    if (ZaokruziCifre(znaci, cifre))
        ++tacka;
    const std::string zaokruzen =
        Spoji({negativan ? "-0." : "0.", znaci, "E", std::to_string(tacka + eksponent)});
    try {
        return UpisiBroj(ProcitajBroj(zaokruzen, '.'), separator);
    } catch (const EGreskaKonverzije&) {
        return UpisiBroj(vrednost, separator); // rounded beyond the range of Broj
    }
}

Crtez NacrtajTacnu(const RezultatTacne& r, char separator)
{
    const RezimRacunanja rezim;
    Crtez crtez;
    crtez.separator = separator;
    crtez.naslov = Spoji({"c = ", BrojNaCrtezu(r.c, separator), " m, So = ",
                          BrojNaCrtezu(r.So, separator), " kN"});
    crtez.poruka = ZastoNijeURazmeri(r, separator);
    if (!crtez.poruka.empty())
        return crtez;
    const double L = double(r.L), H = double(r.H);
    const Tacka A{0, 0}, B{L, H};

    std::vector<Tacka> kriva = Uzorci(r, 0, r.L, segmentiKrive);
    kriva.front() = A; // through the supports as given, whatever the rounding of the curve
    kriva.back() = B;
    Okvir okvir;
    for (Tacka t : kriva)
        okvir.Dodaj(t);
    okvir.Dodaj(A);
    okvir.Dodaj(B);
    const Okvir raspon = okvir;

    const Tacka teme{double(r.xTemena), double(r.yTemena)};
    bool temeNaCrtezu = r.temeURasponu;
    if (!r.temeURasponu) {
        temeNaCrtezu = DodajProduzetak(crtez, r, raspon, separator);
        for (Tacka t : crtez.linije.back().tacke)
            okvir.Dodaj(t);
    }
    if (temeNaCrtezu)
        okvir.Dodaj(teme);

    // The level of A, the reference of the height of B.
    if (H != 0)
        crtez.linije.push_back({{A, {okvir.xMax, 0}}, Potez::Isprekidana, Vrsta::Pomocna});
    if (H != 0 && okvir.xMax > L)
        crtez.linije.push_back({{B, {okvir.xMax, H}}, Potez::Isprekidana, Vrsta::Pomocna});
    crtez.linije.push_back({{A, B}, Potez::Isprekidana, Vrsta::Tetiva});
    crtez.linije.push_back({std::move(kriva), Potez::Puna, Vrsta::Kriva});

    crtez.oslonci.push_back({A, "A"});
    crtez.oslonci.push_back({B, "B"});
    if (H != 0)
        crtez.kote.push_back({{okvir.xMax, 0}, {okvir.xMax, H},
                              Spoji({"H = ", BrojNaCrtezu(r.H, separator), " m"}), odmakKoteH});

    const double xS = double(r.xStrele);
    crtez.kote.push_back({{xS, double(r.H * (r.xStrele / r.L))},
                          {xS, double(VisinaKrive(r, r.xStrele))},
                          Spoji({"f = ", BrojNaCrtezu(r.strela, separator), " m"})});

    if (temeNaCrtezu)
        crtez.teme = Teme{teme, OpisTemena(r, separator)};

    DodajSile(crtez, r, separator);

    crtez.xMin = okvir.xMin;
    crtez.xMax = okvir.xMax;
    crtez.yMin = okvir.yMin;
    crtez.yMax = okvir.yMax;
    return crtez;
}

std::string OpisTacke(const RezultatTacne& r, double x, char separator)
{
    const RezimRacunanja rezim;
    return Spoji({"x = ", BrojNaCrtezu(x, separator), " m, y = ",
                  BrojNaCrtezu(double(VisinaKrive(r, x)), separator), " m, S = ",
                  BrojNaCrtezu(double(SilaUTacki(r, x)), separator), " kN"});
}

} // namespace lancanica
