// SPDX-License-Identifier: GPL-3.0-or-later
#include "Crtez.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lancanica {

namespace {

// Segments of the curve between the supports and of its continuation to an outside vertex, evenly
// spaced along the arc: smooth at any size the window takes.
constexpr int segmentiKrive = 400;
constexpr int segmentiProduzetka = 200;

// The continuation may leave the box of the span by this share of the box's larger side; beyond
// it the vertex is only named, so that the span does not shrink to a dot.
constexpr double dosegProduzetka = 0.5;

// Page sizes in pixels.
constexpr double duzinaSile = 64;       // the resultant's arrow
constexpr double duzinaKomponente = 40; // the vertical part's arrow
constexpr double odmakSile = 6;         // between an arrow's head and its support
constexpr double odmakKoteH = 28;       // the dimension of H, right of the drawing
constexpr double duzinaVrha = 9;        // arrowhead
constexpr double poluSirinaVrha = 3.5;
constexpr double razmakTeksta = 5;      // between a mark and its text
constexpr double duzinaPodeoka = 4;
constexpr double odmakOsa = 10;         // the axes keep this distance from the drawing
constexpr double najviseMargine = 0.8; // of a side, both margins together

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
    crtez.kote.push_back({{xS, double(r.H * (r.xStrele / r.L))}, {xS, double(VisinaKrive(r, r.xStrele))},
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

Pogled NapraviPogled(const Crtez& crtez, double levo, double gore, double sirina, double visina,
                     const Margine& margine)
{
    const RezimRacunanja rezim;
    const double w = std::max(1.0, sirina - margine.levo - margine.desno);
    const double h = std::max(1.0, visina - margine.gore - margine.dole);
    const double dx = crtez.xMax - crtez.xMin, dy = crtez.yMax - crtez.yMin;
    Pogled p;
    p.razmera = std::min(dx > 0 ? w / dx : std::numeric_limits<double>::infinity(),
                         dy > 0 ? h / dy : std::numeric_limits<double>::infinity());
    if (!std::isfinite(p.razmera))
        p.razmera = 1;
    const double cx = levo + margine.levo + w / 2, cy = gore + margine.gore + h / 2;
    p.x0 = cx - (crtez.xMin + crtez.xMax) / 2 * p.razmera;
    p.y0 = cy + (crtez.yMin + crtez.yMax) / 2 * p.razmera;
    return p;
}

double LepKorak(double najmanjiKorak)
{
    const RezimRacunanja rezim;
    if (!(najmanjiKorak > 0) || !std::isfinite(najmanjiKorak))
        return 1;
    double desetka = static_cast<double>(StepenDeset(static_cast<int>(std::floor(Log10(najmanjiKorak)))));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * desetka >= najmanjiKorak * (1 - 1e-12))
                return m * desetka;
        desetka *= 10;
    }
}

Izgled IzgledVrste(Vrsta vrsta)
{
    switch (vrsta) {
    case Vrsta::Kriva: return {0x1f3f8f, 2};
    case Vrsta::Produzetak: return {0x1f3f8f, 1.5};
    case Vrsta::Tetiva: return {0x606060, 1};
    case Vrsta::Pomocna: return {0x9a9a9a, 0.8};
    case Vrsta::Osa: return {0x000000, 1};
    case Vrsta::Kota: return {0x1d6b2a, 1};
    case Vrsta::Sila: return {0xc0392b, 1.5};
    case Vrsta::Oslonac: return {0x000000, 1};
    case Vrsta::Teme: return {0x1f3f8f, 1};
    case Vrsta::Mreza: return {0xdcdcdc, 0.7};
    case Vrsta::DrugaKriva: return {0xb3401e, 1.6};
    case Vrsta::Teren: return {0x6b4423, 1.4};
    case Vrsta::Srafura: return {0x8c6a4f, 0.7};
    case Vrsta::Sigurnosna: return {0x2e8b57, 1.2};
    case Vrsta::Prekoracenje: return {0xe00000, 3};
    case Vrsta::Objekat: return {0x5b2c83, 1.5};
    case Vrsta::Stub: return {0x000000, 1.6};
    }
    return {};
}

std::vector<double> Crtice(Potez potez)
{
    switch (potez) {
    case Potez::Puna: return {};
    case Potez::Isprekidana: return {8, 4};
    case Potez::Tackasta: return {1.5, 3};
    }
    return {};
}

namespace {

Tacka Plus(Tacka a, Tacka b) { return {a.x + b.x, a.y + b.y}; }
Tacka Puta(Tacka a, double k) { return {a.x * k, a.y * k}; }

// An arrowhead with its point at `vrh`, pointing along the unit vector `d`.
Potez2D Vrh(Tacka vrh, Tacka d, Vrsta vrsta)
{
    const Tacka n{-d.y, d.x};
    const Tacka osnova = Plus(vrh, Puta(d, -duzinaVrha));
    return {{vrh, Plus(osnova, Puta(n, poluSirinaVrha)), Plus(osnova, Puta(n, -poluSirinaVrha))},
            Potez::Puna, vrsta, true};
}

Potez2D Krug(Tacka centar, double poluprecnik, Vrsta vrsta)
{
    Potez2D krug{{}, Potez::Puna, vrsta, true};
    constexpr int strane = 16;
    for (int i = 0; i < strane; ++i) {
        const double u = 2 * 3.14159265358979323846 * i / strane;
        krug.tacke.push_back({centar.x + poluprecnik * static_cast<double>(Cos(u)), centar.y + poluprecnik * static_cast<double>(Sin(u))});
    }
    return krug;
}

// The anchor of a text placed beyond a point in the direction d (pixels, y down).
Sidro SidroIza(Tacka d)
{
    const int h = d.x > 0.38 ? 0 : d.x < -0.38 ? 2 : 1; // left edge, right edge, centre at the point
    const int v = d.y > 0.38 ? 0 : d.y < -0.38 ? 2 : 1; // top, bottom, middle at the point
    static constexpr Sidro sidra[3][3] = {{Sidro::GoreLevo, Sidro::Gore, Sidro::GoreDesno},
                                          {Sidro::Levo, Sidro::Sredina, Sidro::Desno},
                                          {Sidro::DoleLevo, Sidro::Dole, Sidro::DoleDesno}};
    return sidra[v][h];
}

} // namespace

void Pravougaonik::Dodaj(const Pravougaonik& o)
{
    levo = std::min(levo, o.levo);
    gore = std::min(gore, o.gore);
    desno = std::max(desno, o.desno);
    dole = std::max(dole, o.dole);
}

// The renderers draw VisinaTeksta pixels high in a sans-serif face whose characters are on average
// narrower than sirinaZnaka.
namespace {
constexpr double sirinaZnaka = 0.6 * VisinaTeksta;
constexpr double visinaOkvira = VisinaTeksta + 2;
} // namespace

Pravougaonik OkvirTeksta(const Tekst2D& t)
{
    const double w = sirinaZnaka * static_cast<double>(t.tekst.size()), h = visinaOkvira;
    const int i = static_cast<int>(t.sidro);
    const double levo = t.mesto.x - w * (i % 3) / 2.0;
    const double gore = t.mesto.y - h * (i / 3) / 2.0;
    return {levo, gore, levo + w, gore + h};
}

bool SeceDuz(const Pravougaonik& r, Tacka a, Tacka b)
{
    // The segment clipped against the box (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.levo, r.desno - a.x, a.y - r.gore, r.dole - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

namespace {

// Places the texts one by one, each moved from its place when it would cover a text already
// placed, the curve, the chord, a dimension, an arrow or a mark: the nearest free place among rows
// above and below and steps to either side, or, when none is free, the one that covers least.
class Slagac {
public:
    explicit Slagac(Slika& s) : s_(s) {}

    void Postavi(Tekst2D t)
    {
        const Tacka mesto = t.mesto;
        const double sirina = OkvirTeksta(t).desno - OkvirTeksta(t).levo;
        struct Kandidat {
            double dx, dy, cena;
        };
        std::vector<Kandidat> kandidati;
        constexpr int redova = 8, strana = 4;
        for (int red = -redova; red <= redova; ++red)
            for (int s = -strana; s <= strana; ++s) {
                const double dx = s * (sirina / 2 + razmakTeksta) / 2;
                const double dy = red * (visinaOkvira + 1);
                kandidati.push_back({dx, dy, std::abs(dx) * 0.5 + std::abs(dy)});
            }
        std::stable_sort(kandidati.begin(), kandidati.end(),
                         [](const Kandidat& a, const Kandidat& b) { return a.cena < b.cena; });
        Tacka najbolje = mesto;
        int najmanjePreklapanja = std::numeric_limits<int>::max();
        for (const Kandidat& k : kandidati) {
            t.mesto = {mesto.x + k.dx, mesto.y + k.dy};
            const int preklapanja = Preklapanja(OkvirTeksta(t));
            if (preklapanja < najmanjePreklapanja) {
                najmanjePreklapanja = preklapanja;
                najbolje = t.mesto;
            }
            if (preklapanja == 0)
                break;
        }
        t.mesto = najbolje;
        zauzeto_.push_back(OkvirTeksta(t));
        s_.tekstovi.push_back(std::move(t));
    }

private:
    // Texts covered count more than lines crossed; a little room is kept around each text.
    int Preklapanja(const Pravougaonik& okvir) const
    {
        constexpr double vazduh = 1;
        const Pravougaonik r{okvir.levo - vazduh, okvir.gore - vazduh, okvir.desno + vazduh,
                             okvir.dole + vazduh};
        int n = 0;
        for (const Pravougaonik& z : zauzeto_)
            n += z.Sece(r) ? 4 : 0;
        for (const Potez2D& p : s_.potezi) {
            if (p.vrsta == Vrsta::Osa)
                continue;
            const std::size_t n0 = p.tacke.size();
            for (std::size_t i = 0; i < n0; ++i) {
                const std::size_t j = i + 1 < n0 ? i + 1 : 0;
                if ((j != 0 || (p.zatvoren && n0 > 2)) && SeceDuz(r, p.tacke[i], p.tacke[j])) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }

    Slika& s_;
    std::vector<Pravougaonik> zauzeto_;
};

void DodajKotu(Slika& s, std::vector<Tekst2D>& tekstovi, const Kota& k)
{
    const Pogled& p = s.pogled;
    const Tacka a0 = p.UPiksele(k.od), b0 = p.UPiksele(k.doTacke);
    const Tacka a = Plus(a0, {k.odmakPx, 0}), b = Plus(b0, {k.odmakPx, 0});
    if (k.odmakPx != 0) {
        const double preko = k.odmakPx > 0 ? 4 : -4;
        s.potezi.push_back({{a0, Plus(a, {preko, 0})}, Potez::Puna, Vrsta::Kota});
        s.potezi.push_back({{b0, Plus(b, {preko, 0})}, Potez::Puna, Vrsta::Kota});
    }
    const double duzina = static_cast<double>(Hipotenuza(b.x - a.x, b.y - a.y));
    Tacka d{0, -1};
    if (duzina > 0)
        d = {(b.x - a.x) / duzina, (b.y - a.y) / duzina};
    if (duzina >= 2 * duzinaVrha + 4) {
        s.potezi.push_back({{a, b}, Potez::Puna, Vrsta::Kota});
        s.potezi.push_back(Vrh(b, d, Vrsta::Kota));
        s.potezi.push_back(Vrh(a, Puta(d, -1), Vrsta::Kota));
    } else {
        // Too short for the heads inside: they point at the ends from outside.
        const double van = duzinaVrha + 8;
        s.potezi.push_back({{Plus(a, Puta(d, -van)), Plus(b, Puta(d, van))}, Potez::Puna,
                            Vrsta::Kota});
        s.potezi.push_back(Vrh(b, Puta(d, -1), Vrsta::Kota));
        s.potezi.push_back(Vrh(a, d, Vrsta::Kota));
    }
    const Tacka sredina = Puta(Plus(a, b), 0.5);
    tekstovi.push_back({Plus(sredina, {razmakTeksta, 0}), k.tekst, Sidro::Levo, Vrsta::Kota});
}

// A force with its head at the support (odmakSile short of its mark) and its tail outside, on the
// line of the force: the arrow never covers the cable it stands for. Its text lies beyond the tail.
// On a small page the arrows shrink, to at most this share of its shorter side.
void DodajStrelicu(Slika& s, std::vector<Tekst2D>& tekstovi, const Strelica& st)
{
    constexpr double najviseStrane = 0.14;
    const double duzina = std::min(st.duzinaPx, najviseStrane * std::min(s.sirina, s.visina) *
                                                    st.duzinaPx / duzinaSile);
    const Tacka d{st.smerX, -st.smerY};
    const Tacka vrh = Plus(s.pogled.UPiksele(st.pocetak), Puta(d, -odmakSile));
    const Tacka rep = Plus(vrh, Puta(d, -duzina));
    s.potezi.push_back({{rep, Plus(vrh, Puta(d, -duzinaVrha * 0.8))}, Potez::Puna, Vrsta::Sila});
    s.potezi.push_back(Vrh(vrh, d, Vrsta::Sila));
    tekstovi.push_back({Plus(rep, Puta(d, -razmakTeksta)), st.tekst, SidroIza(Puta(d, -1)),
                        Vrsta::Sila});
}

// An axis never carries more ticks than this, whatever its numbers.
constexpr int najvisePodeoka = 200;

// The multiples of `korak` from a to b (metres), counted by an integer; none when there would be
// more than najvisePodeoka.
std::vector<double> Visekratnici(double a, double b, double korak)
{
    std::vector<double> v;
    const double prvi = std::ceil(a / korak - 1e-9), poslednji = std::floor(b / korak + 1e-9);
    if (!(poslednji - prvi < najvisePodeoka))
        return v; // NaN included
    const int n = static_cast<int>(poslednji - prvi);
    for (int i = 0; i <= n; ++i) {
        const double k = prvi + i;
        v.push_back(k == 0 ? 0.0 : k * korak);
    }
    return v;
}

// The next smaller step of the 1, 2, 5 series.
double ManjiLepKorak(double korak)
{
    return LepKorak(korak / 2.5);
}

// The ticks of one axis from `od` to `doM` metres: their values and numbers.
struct Podela {
    double korak = 1;
    std::vector<double> vrednosti;
    std::vector<std::string> brojevi;
    double najsiriBroj = 0; // pixels
};

Podela Podeli(double od, double doM, double korak, char separator)
{
    Podela p;
    p.korak = korak;
    p.vrednosti = Visekratnici(od, doM, korak);
    for (double v : p.vrednosti) {
        p.brojevi.push_back(BrojNaCrtezu(v, separator));
        p.najsiriBroj =
            std::max(p.najsiriBroj, sirinaZnaka * static_cast<double>(p.brojevi.back().size()));
    }
    return p;
}

// The ticks of an axis from `od` to `doM` metres, `razmera` pixels a metre: the smallest step of
// the 1, 2, 5 series at least zeljeniRazmak pixels long, or a smaller one down to the room the
// numbers need when that gives too few ticks; then, with fewer than three, the axis is lengthened
// (doM grows) to the third.
Podela PodeliOsu(double od, double& doM, double razmera, bool vodoravna, char separator)
{
    // Room between neighbouring ticks for their numbers: side by side on the x axis, one above
    // the other on the y axis.
    const auto dovoljno = [&](const Podela& p) {
        const double potrebno = vodoravna ? p.najsiriBroj + 2 * razmakTeksta : visinaOkvira + 2;
        return p.korak * razmera >= potrebno;
    };
    constexpr double zeljeniRazmak = 56;
    constexpr int pokusaja = 12; // each step 2 to 2.5 times the last: far past any need
    Podela p = Podeli(od, doM, LepKorak(zeljeniRazmak / razmera), separator);
    for (int i = 0; i < pokusaja && !dovoljno(p); ++i)
        p = Podeli(od, doM, LepKorak(p.korak * 1.5), separator);
    for (int i = 0; i < pokusaja && p.vrednosti.size() < 3; ++i) {
        Podela manja = Podeli(od, doM, ManjiLepKorak(p.korak), separator);
        if (!dovoljno(manja))
            break;
        p = std::move(manja);
    }
    if (p.vrednosti.size() < 3) {
        doM = std::max(doM, (std::ceil(od / p.korak - 1e-9) + 2) * p.korak);
        p = Podeli(od, doM, p.korak, separator);
    }
    return p;
}

// The axes below and left of everything in `zauzeto`, along its whole width and height, ticked at
// the multiples of a nice step.
void DodajOse(Slika& s, const Crtez& c, const Pravougaonik& zauzeto)
{
    const Pogled& p = s.pogled;
    const double yOse = zauzeto.dole + odmakOsa;
    const double xOse = zauzeto.levo - odmakOsa;
    double desniKraj = zauzeto.desno + odmakOsa;
    double gornjiKraj = zauzeto.gore - odmakOsa;

    double xDo = p.UMetre({desniKraj, 0}).x, yDo = p.UMetre({0, gornjiKraj}).y;
    const Podela px = PodeliOsu(p.UMetre({xOse, 0}).x, xDo, p.razmera, true, c.separator);
    const Podela py = PodeliOsu(p.UMetre({0, yOse}).y, yDo, p.razmera, false, c.separator);
    desniKraj = std::max(desniKraj, p.UPiksele({xDo, 0}).x);
    gornjiKraj = std::min(gornjiKraj, p.UPiksele({0, yDo}).y);

    s.potezi.push_back({{{xOse, yOse}, {desniKraj, yOse}}, Potez::Puna, Vrsta::Osa});
    s.potezi.push_back({{{xOse, yOse}, {xOse, gornjiKraj}}, Potez::Puna, Vrsta::Osa});
    // The numbers of x begin below the lowest reach of those of y.
    double desniBroj = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < px.vrednosti.size(); ++i) {
        const double x = p.UPiksele({px.vrednosti[i], 0}).x;
        s.potezi.push_back({{{x, yOse}, {x, yOse + duzinaPodeoka}}, Potez::Puna, Vrsta::Osa});
        s.tekstovi.push_back({{x, yOse + visinaOkvira / 2 + 1}, px.brojevi[i], Sidro::Gore,
                              Vrsta::Osa});
        desniBroj = std::max(desniBroj, OkvirTeksta(s.tekstovi.back()).desno);
    }
    for (std::size_t i = 0; i < py.vrednosti.size(); ++i) {
        const double y = p.UPiksele({0, py.vrednosti[i]}).y;
        s.potezi.push_back({{{xOse - duzinaPodeoka, y}, {xOse, y}}, Potez::Puna, Vrsta::Osa});
        s.tekstovi.push_back({{xOse - duzinaPodeoka - 2, y}, py.brojevi[i], Sidro::Desno,
                              Vrsta::Osa});
    }
    // The name of x in the row of its numbers, under the end of the axis or past the last number.
    const double redBrojeva = yOse + visinaOkvira / 2 + 1;
    const double sirinaImena = sirinaZnaka * 5;
    if (desniKraj - sirinaImena >= desniBroj + razmakTeksta)
        s.tekstovi.push_back({{desniKraj, redBrojeva}, "x [m]", Sidro::GoreDesno, Vrsta::Osa});
    else
        s.tekstovi.push_back({{desniBroj + razmakTeksta, redBrojeva}, "x [m]", Sidro::GoreLevo,
                              Vrsta::Osa});
    s.tekstovi.push_back({{xOse + razmakTeksta, gornjiKraj}, "y [m]", Sidro::Levo, Vrsta::Osa});
}

// A cable that cannot be drawn to scale: its title and the lines that say why, in the middle.
Slika RasporediPoruku(const Crtez& crtez, double sirina, double visina)
{
    Slika s;
    s.sirina = sirina;
    s.visina = visina;
    const double prva = visina / 2 - visinaOkvira * static_cast<double>(crtez.poruka.size()) / 2;
    for (std::size_t i = 0; i < crtez.poruka.size(); ++i)
        s.tekstovi.push_back({{sirina / 2, prva + visinaOkvira * static_cast<double>(i)},
                              crtez.poruka[i], Sidro::Gore, Vrsta::Osa});
    if (!crtez.naslov.empty())
        s.tekstovi.push_back({{6, 6}, crtez.naslov, Sidro::GoreLevo, Vrsta::Kriva});
    return s;
}

Slika RasporediJednom(const Crtez& crtez, double sirina, double visina, const Margine& margine)
{
    Slika s;
    s.sirina = sirina;
    s.visina = visina;
    s.margine = margine;
    s.pogled = NapraviPogled(crtez, 0, 0, sirina, visina, margine);
    const Pogled& p = s.pogled;

    std::vector<Tekst2D> tekstovi;
    for (const Linija& l : crtez.linije) {
        Potez2D potez{{}, l.potez, l.vrsta};
        potez.tacke.reserve(l.tacke.size());
        for (Tacka t : l.tacke)
            potez.tacke.push_back(p.UPiksele(t));
        s.potezi.push_back(std::move(potez));
    }
    for (const Oslonac& o : crtez.oslonci) {
        const Tacka t = p.UPiksele(o.mesto);
        s.potezi.push_back(Krug(t, 4, Vrsta::Oslonac));
        tekstovi.push_back({Plus(t, {-razmakTeksta, -razmakTeksta}), o.ime, Sidro::DoleDesno,
                            Vrsta::Oslonac});
    }
    for (const Kota& k : crtez.kote)
        DodajKotu(s, tekstovi, k);
    for (const Strelica& st : crtez.strelice)
        DodajStrelicu(s, tekstovi, st);
    if (crtez.teme) {
        const Tacka t = p.UPiksele(crtez.teme->mesto);
        s.potezi.push_back(Krug(t, 3, Vrsta::Teme));
        tekstovi.push_back({Plus(t, {0, razmakTeksta + 2}), crtez.teme->tekst, Sidro::Gore,
                            Vrsta::Teme});
    }
    for (const Natpis& n : crtez.natpisi)
        tekstovi.push_back({Plus(p.UPiksele(n.mesto), {n.pomakX, n.pomakY}), n.tekst, n.sidro,
                            n.vrsta});
    Slagac slagac(s);
    for (Tekst2D& t : tekstovi)
        slagac.Postavi(std::move(t));

    Pravougaonik zauzeto{p.UPiksele({crtez.xMin, 0}).x, p.UPiksele({0, crtez.yMax}).y,
                         p.UPiksele({crtez.xMax, 0}).x, p.UPiksele({0, crtez.yMin}).y};
    for (const Potez2D& potez : s.potezi)
        for (Tacka t : potez.tacke)
            zauzeto.Dodaj({t.x, t.y, t.x, t.y});
    for (const Tekst2D& t : s.tekstovi)
        zauzeto.Dodaj(OkvirTeksta(t));
    DodajOse(s, crtez, zauzeto);
    if (!crtez.naslov.empty())
        s.tekstovi.push_back({{6, 6}, crtez.naslov, Sidro::GoreLevo, Vrsta::Kriva});
    return s;
}

} // namespace

Slika Rasporedi(const Crtez& crtez, double sirina, double visina, const Margine& margine)
{
    const RezimRacunanja rezim;
    if (!crtez.poruka.empty())
        return RasporediPoruku(crtez, sirina, visina);
    // The margins become what sticks out of the box of the cable (arrows and texts are sized in
    // pixels) until everything fits, in a few tries: the reach of the texts hardly changes with
    // the scale.
    Margine m = margine;
    Slika s = RasporediJednom(crtez, sirina, visina, m);
    constexpr double rub = 4;
    const bool imaNaslov = !crtez.naslov.empty();
    for (int pokusaj = 0; pokusaj < 6; ++pokusaj) {
        const Pogled& p = s.pogled;
        const Tacka dl = p.UPiksele({crtez.xMin, crtez.yMin}), gd = p.UPiksele({crtez.xMax, crtez.yMax});
        Pravougaonik sve{dl.x, gd.y, gd.x, dl.y};
        for (const Potez2D& potez : s.potezi)
            for (Tacka t : potez.tacke)
                sve.Dodaj({t.x, t.y, t.x, t.y});
        for (std::size_t i = 0; i + (imaNaslov ? 1 : 0) < s.tekstovi.size(); ++i)
            sve.Dodaj(OkvirTeksta(s.tekstovi[i]));
        const double gornjiRub = imaNaslov ? rub + VisinaTeksta + 8 : rub;
        if (sve.levo >= rub - 0.5 && sve.desno <= sirina - rub + 0.5 && sve.gore >= gornjiRub - 0.5 &&
            sve.dole <= visina - rub + 0.5)
            break;
        // A page too small for the texts keeps at least a fifth of each side for the cable.
        const auto nove = [](double& prva, double potrebna1, double& druga, double potrebna2,
                             double strana) {
            prva = std::max(prva, potrebna1);
            druga = std::max(druga, potrebna2);
            const double najvise = najviseMargine * strana;
            if (prva + druga > najvise) {
                const double k = najvise / (prva + druga);
                prva *= k;
                druga *= k;
            }
        };
        nove(m.levo, dl.x - sve.levo + rub, m.desno, sve.desno - gd.x + rub, sirina);
        nove(m.gore, gd.y - sve.gore + gornjiRub, m.dole, sve.dole - dl.y + rub, visina);
        s = RasporediJednom(crtez, sirina, visina, m);
    }
    return s;
}

std::optional<double> XNaKrivoj(const Slika& slika, Tacka t, double pragPx)
{
    const RezimRacunanja rezim;
    std::optional<double> x;
    double najblize = pragPx;
    for (const Potez2D& potez : slika.potezi) {
        if (potez.vrsta != Vrsta::Kriva || potez.tacke.empty())
            continue;
        const double xPrvi = slika.pogled.UMetre(potez.tacke.front()).x;
        const double xPoslednji = slika.pogled.UMetre(potez.tacke.back()).x;
        for (std::size_t i = 0; i + 1 < potez.tacke.size(); ++i) {
            const Tacka a = potez.tacke[i], b = potez.tacke[i + 1];
            const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
            const double u = d2 > 0 ? std::clamp(((t.x - a.x) * dx + (t.y - a.y) * dy) / d2, 0.0, 1.0)
                                    : 0.0;
            const Tacka q{a.x + u * dx, a.y + u * dy};
            const double rastojanje = static_cast<double>(Hipotenuza(t.x - q.x, t.y - q.y));
            if (rastojanje <= najblize) {
                najblize = rastojanje;
                x = std::clamp(slika.pogled.UMetre(q).x, std::min(xPrvi, xPoslednji),
                               std::max(xPrvi, xPoslednji));
            }
        }
    }
    return x;
}

std::string OpisTacke(const RezultatTacne& r, double x, char separator)
{
    const RezimRacunanja rezim;
    return Spoji({"x = ", BrojNaCrtezu(x, separator), " m, y = ",
                  BrojNaCrtezu(double(VisinaKrive(r, x)), separator), " m, S = ",
                  BrojNaCrtezu(double(SilaUTacki(r, x)), separator), " kN"});
}

} // namespace lancanica
