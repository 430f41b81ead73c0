// SPDX-License-Identifier: GPL-3.0-or-later
#include "Crtez.hpp"

#include <algorithm>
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
constexpr double odmakKoteH = 28;       // the dimension of H, right of the drawing
constexpr double duzinaVrha = 9;        // arrowhead
constexpr double poluSirinaVrha = 3.5;
constexpr double razmakTeksta = 5;      // between a mark and its text
constexpr double najmanjiRazmakPodeoka = 56; // ticks at least this far apart, for their numbers
constexpr double duzinaPodeoka = 4;
constexpr double odmakOsa = 12;         // the axes keep this distance from the drawing
constexpr double najviseMargine = 1.0 / 3;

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
    return r.xTemena + r.c * std::asinh(s / r.c);
}

Broj LukDo(const RezultatTacne& r, Broj x)
{
    return r.c * std::sinh((x - r.xTemena) / r.c);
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
                                 Spoji({"teme: x = ", BrojNaCrtezu(double(r.xTemena), separator),
                                        " m, y = ", BrojNaCrtezu(double(r.yTemena), separator),
                                        " m"}),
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
        // down when positive.
        const double fx = k.smerKaRasponu * double(k.SH), fy = -double(k.SV);
        const double duzina = std::hypot(fx, fy);
        if (duzina > 0)
            crtez.strelice.push_back({k.mesto, fx / duzina, fy / duzina, duzinaSile,
                                      Spoji({"S", k.ime, " = ", BrojNaCrtezu(double(k.S), separator),
                                             " kN"})});
        if (k.SV != 0)
            crtez.strelice.push_back({k.mesto, 0, k.SV > 0 ? -1.0 : 1.0, duzinaKomponente,
                                      Spoji({"S", k.ime, "V = ",
                                             BrojNaCrtezu(double(k.SV), separator), " kN"})});
    }
}

} // namespace

std::string BrojNaCrtezu(double vrednost, char separator)
{
    constexpr int cifre = 4;
    Broj v = vrednost;
    if (v != 0 && std::isfinite(v)) {
        const int eksponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        const int k = cifre - 1 - eksponent;
        const Broj p = std::pow(Broj(10), std::abs(k));
        v = k >= 0 ? std::round(v * p) / p : std::round(v / p) * p;
    }
    return UpisiBroj(v, separator);
}

Crtez NacrtajTacnu(const RezultatTacne& r, char separator)
{
    Crtez crtez;
    crtez.separator = separator;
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
                              Spoji({"H = ", BrojNaCrtezu(H, separator), " m"}), odmakKoteH});

    const double xS = double(r.xStrele);
    crtez.kote.push_back({{xS, H * xS / L}, {xS, double(VisinaKrive(r, r.xStrele))},
                          Spoji({"f = ", BrojNaCrtezu(double(r.strela), separator), " m"})});

    if (temeNaCrtezu)
        crtez.teme = Teme{teme, Spoji({"T: x = ", BrojNaCrtezu(teme.x, separator), " m, y = ",
                                       BrojNaCrtezu(teme.y, separator), " m"})};

    DodajSile(crtez, r, separator);

    crtez.naslov = Spoji({"c = ", BrojNaCrtezu(double(r.c), separator), " m, So = ",
                          BrojNaCrtezu(double(r.So), separator), " kN"});

    crtez.xMin = okvir.xMin;
    crtez.xMax = okvir.xMax;
    crtez.yMin = okvir.yMin;
    crtez.yMax = okvir.yMax;
    return crtez;
}

Pogled NapraviPogled(const Crtez& crtez, double levo, double gore, double sirina, double visina,
                     const Margine& margine)
{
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
    if (!(najmanjiKorak > 0) || !std::isfinite(najmanjiKorak))
        return 1;
    double desetka = std::pow(10.0, std::floor(std::log10(najmanjiKorak)));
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
        krug.tacke.push_back({centar.x + poluprecnik * std::cos(u), centar.y + poluprecnik * std::sin(u)});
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

// The box a text takes on the page, estimated from its length: the renderers draw VisinaTeksta
// pixels high in a sans-serif face whose characters are on average narrower than this.
struct Pravougaonik {
    double levo, gore, desno, dole;
    bool Sece(const Pravougaonik& o) const
    {
        return levo < o.desno && o.levo < desno && gore < o.dole && o.gore < dole;
    }
    void Dodaj(const Pravougaonik& o)
    {
        levo = std::min(levo, o.levo);
        gore = std::min(gore, o.gore);
        desno = std::max(desno, o.desno);
        dole = std::max(dole, o.dole);
    }
};

constexpr double sirinaZnaka = 0.6 * VisinaTeksta;

Pravougaonik OkvirTeksta(const Tekst2D& t)
{
    const double w = sirinaZnaka * static_cast<double>(t.tekst.size()), h = VisinaTeksta + 2;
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

// Places the texts one by one, each moved up or down from its place when it would cover a text
// already placed, the curve, the chord, a dimension or an arrow.
class Slagac {
public:
    explicit Slagac(Slika& s) : s_(s) {}

    void Postavi(Tekst2D t)
    {
        // Candidate places, nearest first: up and down by rows, and sideways by the text's half
        // width (a text centred on its point may sit left or right of it instead).
        const Tacka mesto = t.mesto;
        const double sirina = OkvirTeksta(t).desno - OkvirTeksta(t).levo;
        struct Kandidat {
            double dx, dy, cena;
        };
        std::vector<Kandidat> kandidati;
        for (int red = -4; red <= 4; ++red)
            for (int strana = -2; strana <= 2; ++strana) {
                const double dx = strana * (sirina / 2 + razmakTeksta) / 2;
                const double dy = red * (VisinaTeksta + 2);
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
    // Texts covered count more than lines crossed.
    int Preklapanja(const Pravougaonik& r) const
    {
        int n = 0;
        for (const Pravougaonik& z : zauzeto_)
            n += z.Sece(r) ? 4 : 0;
        for (const Potez2D& p : s_.potezi) {
            if (p.vrsta == Vrsta::Pomocna || p.vrsta == Vrsta::Osa)
                continue;
            for (std::size_t i = 0; i + 1 < p.tacke.size(); ++i)
                if (SeceDuz(r, p.tacke[i], p.tacke[i + 1])) {
                    ++n;
                    break;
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
    const double duzina = std::hypot(b.x - a.x, b.y - a.y);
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

void DodajStrelicu(Slika& s, std::vector<Tekst2D>& tekstovi, const Strelica& st)
{
    const Tacka p0 = s.pogled.UPiksele(st.pocetak);
    const Tacka d{st.smerX, -st.smerY};
    const Tacka p1 = Plus(p0, Puta(d, st.duzinaPx));
    s.potezi.push_back({{p0, Plus(p1, Puta(d, -duzinaVrha * 0.8))}, Potez::Puna, Vrsta::Sila});
    s.potezi.push_back(Vrh(p1, d, Vrsta::Sila));
    tekstovi.push_back({Plus(p1, Puta(d, razmakTeksta)), st.tekst, SidroIza(d), Vrsta::Sila});
}

// Ticks at every multiple of `korak` from a to b (metres).
std::vector<double> Visekratnici(double a, double b, double korak)
{
    std::vector<double> v;
    const double prvi = std::ceil(a / korak - 1e-9), poslednji = std::floor(b / korak + 1e-9);
    for (double k = prvi; k <= poslednji; ++k)
        v.push_back(k == 0 ? 0.0 : k * korak);
    return v;
}

// The axes below and left of everything in `zauzeto`, ticked at the multiples of a nice step
// within the box of the drawing.
void DodajOse(Slika& s, const Crtez& c, const Pravougaonik& zauzeto)
{
    const Pogled& p = s.pogled;
    const Tacka dl = p.UPiksele({c.xMin, c.yMin}), gd = p.UPiksele({c.xMax, c.yMax});
    const double yOse = std::max(zauzeto.dole, dl.y) + odmakOsa;
    const double xOse = std::min(zauzeto.levo, dl.x) - odmakOsa;
    const double korak = LepKorak(najmanjiRazmakPodeoka / p.razmera);

    const double desniKraj = std::max(zauzeto.desno, gd.x) + odmakOsa;
    const double gornjiKraj = std::min(zauzeto.gore, gd.y) - odmakOsa;
    s.potezi.push_back({{{xOse, yOse}, {desniKraj, yOse}}, Potez::Puna, Vrsta::Osa});
    s.potezi.push_back({{{xOse, yOse}, {xOse, gornjiKraj}}, Potez::Puna, Vrsta::Osa});
    for (double x : Visekratnici(c.xMin, c.xMax, korak)) {
        const double px = p.UPiksele({x, 0}).x;
        s.potezi.push_back({{{px, yOse}, {px, yOse + duzinaPodeoka}}, Potez::Puna, Vrsta::Osa});
        s.tekstovi.push_back({{px, yOse + duzinaPodeoka + 1}, BrojNaCrtezu(x, c.separator),
                              Sidro::Gore, Vrsta::Osa});
    }
    for (double y : Visekratnici(c.yMin, c.yMax, korak)) {
        const double py = p.UPiksele({0, y}).y;
        s.potezi.push_back({{{xOse - duzinaPodeoka, py}, {xOse, py}}, Potez::Puna, Vrsta::Osa});
        s.tekstovi.push_back({{xOse - duzinaPodeoka - 2, py}, BrojNaCrtezu(y, c.separator),
                              Sidro::Desno, Vrsta::Osa});
    }
    s.tekstovi.push_back({{desniKraj + 4, yOse}, "x [m]", Sidro::Levo, Vrsta::Osa});
    s.tekstovi.push_back({{xOse, gornjiKraj - 2}, "y [m]", Sidro::Dole, Vrsta::Osa});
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
    // Margins grow by what sticks out of the page (arrows and texts are sized in pixels) until
    // everything fits, in a few tries.
    Margine m = margine;
    Slika s = RasporediJednom(crtez, sirina, visina, m);
    constexpr double rub = 4;
    for (int pokusaj = 0; pokusaj < 4; ++pokusaj) {
        Pravougaonik sve{sirina / 2, visina / 2, sirina / 2, visina / 2};
        for (const Potez2D& potez : s.potezi)
            for (Tacka t : potez.tacke)
                sve.Dodaj({t.x, t.y, t.x, t.y});
        const bool imaNaslov = !crtez.naslov.empty();
        for (std::size_t i = 0; i + (imaNaslov ? 1 : 0) < s.tekstovi.size(); ++i)
            sve.Dodaj(OkvirTeksta(s.tekstovi[i]));
        const double levo = rub - sve.levo, desno = sve.desno - (sirina - rub);
        const double gore = (imaNaslov ? rub + VisinaTeksta + 8 : rub) - sve.gore;
        const double dole = sve.dole - (visina - rub);
        if (levo <= 0.5 && desno <= 0.5 && gore <= 0.5 && dole <= 0.5)
            break;
        // A page too small for the texts keeps at least a third of each side for the cable.
        m.levo = std::min(m.levo + std::max(0.0, levo), najviseMargine * sirina);
        m.desno = std::min(m.desno + std::max(0.0, desno), najviseMargine * sirina);
        m.gore = std::min(m.gore + std::max(0.0, gore), najviseMargine * visina);
        m.dole = std::min(m.dole + std::max(0.0, dole), najviseMargine * visina);
        s = RasporediJednom(crtez, sirina, visina, m);
    }
    return s;
}

std::optional<double> XNaKrivoj(const Slika& slika, Tacka t, double pragPx)
{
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
            const double rastojanje = std::hypot(t.x - q.x, t.y - q.y);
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
    return Spoji({"x = ", BrojNaCrtezu(x, separator), " m, y = ",
                  BrojNaCrtezu(double(VisinaKrive(r, x)), separator), " m, S = ",
                  BrojNaCrtezu(double(SilaUTacki(r, x)), separator), " kN"});
}

} // namespace lancanica
