// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grafikon.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace lancanica {

namespace {

// Page sizes in pixels.
constexpr double visinaReda = VisinaTeksta + 2; // a row of text, as OkvirTeksta takes it
constexpr double rub = 6;                       // free edge of the page
constexpr double duzinaPodeoka = 4;
constexpr double razmakTeksta = 5;              // between a mark and its text
constexpr double najmanjiRazmakY = 2.2 * visinaReda; // ticks of y at least this far apart
constexpr double vazduhX = 14;                  // between the numbers of neighbouring x ticks
constexpr double duzinaUzorka = 26;             // the line sample of a legend entry
constexpr double razmakLegende = 16;
constexpr double duzinaVrha = 8;                // arrowhead
constexpr double poluSirinaVrha = 3;
constexpr double visinaRazmere = 0.85;          // of the plot's height, for heights to scale
constexpr double poluprecnikOznake = 5.5;       // the ring of a marked point
// The numbers of the axes stand off the frame by more than a ring on it reaches.
constexpr double odmakBrojeva = poluprecnikOznake + 2.5;

// A closed octagon of radius r about c (no trigonometry: its corners are fixed).
std::vector<Tacka> Osmougao(Tacka c, double r)
{
    constexpr double k = 0.70710678118654752;
    const double d[8][2] = {{1, 0}, {k, k}, {0, 1}, {-k, k}, {-1, 0}, {-k, -k}, {0, -1}, {k, -k}};
    std::vector<Tacka> t;
    for (const auto& v : d)
        t.push_back({c.x + r * v[0], c.y + r * v[1]});
    return t;
}

std::vector<Tacka> Kvadrat(Tacka c, double r)
{
    return {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
}

// An arrowhead with its point at `vrh`, pointing along the unit vector (dx, dy).
Potez2D Vrh(Tacka vrh, double dx, double dy, Vrsta vrsta)
{
    const Tacka osnova{vrh.x - dx * duzinaVrha, vrh.y - dy * duzinaVrha};
    return {{vrh,
             {osnova.x - dy * poluSirinaVrha, osnova.y + dx * poluSirinaVrha},
             {osnova.x + dy * poluSirinaVrha, osnova.y - dx * poluSirinaVrha}},
            Potez::Puna,
            vrsta,
            true};
}

double SirinaTeksta(const std::string& tekst)
{
    const Pravougaonik o = OkvirTeksta({{0, 0}, tekst, Sidro::GoreLevo, Vrsta::Osa});
    return o.desno - o.levo;
}

// The length of (dx, dy) in pixels, through the core's square root.
double Duzina(double dx, double dy)
{
    return static_cast<double>(Koren(Broj(dx) * dx + Broj(dy) * dy));
}

bool Konacna(double v)
{
    return std::isfinite(v) && std::fabs(v) <= NajvecaVrednostGrafikona;
}

bool SveKonacno(const Grafikon& g)
{
    bool dobro = Konacna(g.x.od) && Konacna(g.x.doV) && Konacna(g.levo.od) && Konacna(g.levo.doV);
    if (g.desno)
        dobro = dobro && Konacna(g.desno->od) && Konacna(g.desno->doV);
    for (const Serija& s : g.serije)
        for (Tacka t : s.tacke)
            dobro = dobro && Konacna(t.x) && Konacna(t.y);
    for (const OznakaGrafikona& o : g.oznake)
        dobro = dobro && Konacna(o.mesto.x) && Konacna(o.mesto.y);
    for (const Kota& k : g.kote)
        dobro = dobro && Konacna(k.od.x) && Konacna(k.od.y) && Konacna(k.doTacke.x) &&
                Konacna(k.doTacke.y);
    for (const Oslonac& o : g.oslonci)
        dobro = dobro && Konacna(o.mesto.x) && Konacna(o.mesto.y);
    return dobro;
}

// The range of an axis with room to tick: equal or nearly equal ends are moved apart.
void Razmakni(double& od, double& doV)
{
    if (od > doV)
        std::swap(od, doV);
    const double velicina = std::max(std::fabs(od), std::fabs(doV));
    const double najmanje = velicina > 0 ? velicina * 1e-6 : 1.0;
    if (doV - od < najmanje) {
        const double sredina = od / 2 + doV / 2;
        od = sredina - najmanje / 2;
        doV = sredina + najmanje / 2;
    }
}

// The widest number of a division.
double NajsiriBroj(const Podela& p, char separator)
{
    double w = 0;
    for (long long k = p.kOd; k <= p.kDo; ++k)
        w = std::max(w, SirinaTeksta(TekstPodeoka(k, p.korak, separator)));
    return w;
}

// The ticks of x within [od, doV] at `pikselaPoJedinici`: far enough apart for their numbers, at
// least three while the numbers fit.
Podela PodelaX(double od, double doV, double pikselaPoJedinici, char separator)
{
    Podela p = Podeli(od, doV, 40 / pikselaPoJedinici, false);
    for (int i = 0; i < 12; ++i) {
        if (p.korak.Vrednost() * pikselaPoJedinici >= NajsiriBroj(p, separator) + vazduhX)
            break;
        p = Podeli(od, doV, VeciKorak(p.korak).Vrednost(), false);
    }
    for (int i = 0; i < 12 && p.BrojPodeoka() < 3; ++i) {
        const Podela manja = Podeli(od, doV, LepKorakPodele(p.korak.Vrednost() / 2.5).Vrednost(), false);
        if (manja.korak.Vrednost() >= p.korak.Vrednost() ||
            manja.korak.Vrednost() * pikselaPoJedinici < NajsiriBroj(manja, separator) + vazduhX / 2)
            break;
        p = manja;
    }
    return p;
}

// The ticks of the left axis over [od, doV] widened to whole steps, for `piksela` of height.
Podela PodelaLevo(double od, double doV, double piksela)
{
    const double najvise = std::max(2.0, std::floor(piksela / najmanjiRazmakY));
    Podela p = Podeli(od, doV, (doV - od) / najvise, true);
    for (int i = 0; i < 12 && p.kDo - p.kOd > static_cast<long long>(najvise); ++i)
        p = Podeli(od, doV, VeciKorak(p.korak).Vrednost(), true);
    for (int i = 0; i < 12 && p.kDo - p.kOd < 2; ++i) {
        const Podela manja = Podeli(od, doV, LepKorakPodele(p.korak.Vrednost() / 2.5).Vrednost(), true);
        if (manja.korak.Vrednost() >= p.korak.Vrednost())
            break;
        p = manja;
    }
    return p;
}

// The ticks of the right axis: as many intervals as the left one has, so that one grid serves
// both, on the smallest step whose whole multiples cover [od, doV].
Podela PodelaDesno(double od, double doV, long long intervala)
{
    Podela p;
    p.korak = LepKorakPodele((doV - od) / static_cast<double>(std::max(1LL, intervala)));
    for (int i = 0; i < 40; ++i) {
        const double s = p.korak.Vrednost();
        const double kOd = std::floor(od / s + 1e-9);
        if (std::fabs(kOd) < 1e15 && (kOd + static_cast<double>(intervala)) * s >= doV * (1 - 1e-12) - 1e-300) {
            p.kOd = static_cast<long long>(kOd);
            p.kDo = p.kOd + intervala;
            return p;
        }
        p.korak = VeciKorak(p.korak);
    }
    p.kOd = 0;
    p.kDo = intervala;
    return p;
}

// The largest of 1, 2, 5 x 10^n (at least 1) that is at most `najvise`; capped far past any use.
long long UvecanjeDo(double najvise)
{
    long long e = 1;
    for (long long desetka = 1; desetka <= 100000000; desetka *= 10)
        for (long long m : {1LL, 2LL, 5LL})
            if (static_cast<double>(m * desetka) <= najvise)
                e = m * desetka;
    return e;
}

// One entry of the legend.
struct StavkaLegende {
    const Serija* serija; // null: a text alone
    std::string tekst;
};

// Rows of the legend for a page `sirina` wide from `levo`: each entry's x and row.
struct MestoStavke {
    double x;
    int red;
};

std::vector<MestoStavke> RasporediLegendu(const std::vector<StavkaLegende>& stavke, double levo,
                                          double desno)
{
    std::vector<MestoStavke> mesta;
    double x = levo;
    int red = 0;
    for (const StavkaLegende& s : stavke) {
        const double w = (s.serija ? duzinaUzorka + 4 : 0) + SirinaTeksta(s.tekst);
        if (x > levo && x + w > desno) {
            x = levo;
            ++red;
        }
        mesta.push_back({x, red});
        x += w + razmakLegende;
    }
    return mesta;
}

class Raspored {
public:
    Raspored(const Grafikon& g, double sirina, double visina) : g_(g), w_(sirina), h_(visina) {}

    SlikaGrafikona Napravi()
    {
        s_.slika.sirina = w_;
        s_.slika.visina = h_;
        if (!g_.poruka.empty() || !SveKonacno(g_)) {
            Poruka(g_.poruka.empty() ? std::vector<std::string>{"Vrednosti su van opsega koji crtez "
                                                                "moze da prikaze.",
                                                                "Brojevi su u izvestaju."}
                                     : g_.poruka);
            return std::move(s_);
        }
        Opsezi();
        // The margins from the widths of the numbers, twice: the ticks depend on the height.
        double levo = rub + 40, desno = rub + (g_.desno ? 40 : 16);
        for (int i = 0; i < 2; ++i) {
            Polje(levo, desno);
            Skale();
            levo = rub + NajsiriBroj(s_.podelaLevo, g_.separator) + odmakBrojeva;
            desno = g_.desno ? rub + NajsiriBroj(s_.podelaDesno, g_.separator) + odmakBrojeva
                             : rub + SirinaTeksta(TekstPodeoka(s_.podelaX.kDo, s_.podelaX.korak,
                                                               g_.separator)) / 2;
            levo = std::max(levo, rub + SirinaTeksta(TekstPodeoka(s_.podelaX.kOd, s_.podelaX.korak,
                                                                  g_.separator)) / 2);
        }
        Polje(levo, desno);
        Skale();
        Mreza();
        Krive();
        Oslonci();
        Kote();
        Oznake();
        Ose();
        Legenda();
        return std::move(s_);
    }

private:
    void Poruka(const std::vector<std::string>& linije)
    {
        s_.prazna = true;
        const double prva = h_ / 2 - visinaReda * static_cast<double>(linije.size()) / 2;
        for (std::size_t i = 0; i < linije.size(); ++i)
            s_.slika.tekstovi.push_back({{w_ / 2, prva + visinaReda * static_cast<double>(i)},
                                         linije[i], Sidro::Gore, Vrsta::Osa});
        Naslov();
    }

    // The title in lines as wide as the page allows, broken between words.
    std::vector<std::string> LinijeNaslova() const
    {
        std::vector<std::string> linije;
        if (g_.naslov.empty())
            return linije;
        const double sirina = w_ - 2 * rub;
        const auto siroko = [&](const std::string& t) {
            const Pravougaonik o = OkvirTeksta({{0, 0}, t, Sidro::GoreLevo, Vrsta::Kriva});
            return o.desno - o.levo > sirina;
        };
        std::string red;
        std::size_t i = 0;
        while (i < g_.naslov.size()) {
            const std::size_t razmak = g_.naslov.find(' ', i + 1);
            const std::string rec = g_.naslov.substr(i, razmak == std::string::npos ? std::string::npos
                                                                                      : razmak - i);
            if (!red.empty() && siroko(red + rec)) {
                linije.push_back(red);
                red = rec.substr(rec.find_first_not_of(' '));
            } else {
                red += rec;
            }
            i = razmak == std::string::npos ? g_.naslov.size() : razmak;
        }
        linije.push_back(red);
        return linije;
    }

    void Naslov()
    {
        const std::vector<std::string> linije = LinijeNaslova();
        for (std::size_t i = 0; i < linije.size(); ++i)
            s_.slika.tekstovi.push_back({{rub, rub + static_cast<double>(i) * (visinaReda + 2)},
                                         linije[i], Sidro::GoreLevo, Vrsta::Kriva});
    }

    void Opsezi()
    {
        xOd_ = g_.x.od;
        xDo_ = g_.x.doV;
        Razmakni(xOd_, xDo_);
        lOd_ = g_.levo.od;
        lDo_ = g_.levo.doV;
        Razmakni(lOd_, lDo_);
        if (g_.desno) {
            dOd_ = g_.desno->od;
            dDo_ = g_.desno->doV;
            Razmakni(dOd_, dDo_);
        }
        for (const Serija& s : g_.serije)
            if (s.ime.size() > 0)
                legenda_.push_back({&s, s.ime});
    }

    // The plot area for the given side margins; the top holds the title, the legend and the row
    // of the axes' names, the bottom the numbers and the name of x.
    void Polje(double levo, double desno)
    {
        std::vector<StavkaLegende> stavke = legenda_;
        if (uvecanjeTekst_.size() > 0)
            stavke.push_back({nullptr, uvecanjeTekst_});
        const std::vector<MestoStavke> mesta = RasporediLegendu(stavke, levo, w_ - rub);
        const int redova = mesta.empty() ? 0 : mesta.back().red + 1;
        double gore = rub;
        if (const std::size_t linija = LinijeNaslova().size(); linija > 0)
            gore += static_cast<double>(linija) * (visinaReda + 2) + 2;
        gore += redova * (visinaReda + 2) + (redova > 0 ? 4 : 0);
        vrhLegende_ = gore - redova * (visinaReda + 2) - (redova > 0 ? 4 : 0);
        gore += visinaReda + visinaReda / 2 + 2; // the axes' names above the highest numbers
        const double dole = rub + visinaReda / 2 + 2 + duzinaPodeoka + visinaReda +
                            (g_.x.naziv.empty() ? 0 : visinaReda + 2);
        Pravougaonik p{levo, gore, w_ - desno, h_ - dole};
        // A page too small still gets an area to draw in.
        if (p.desno - p.levo < 20)
            p.desno = p.levo + 20;
        if (p.dole - p.gore < 20)
            p.dole = p.gore + 20;
        s_.polje = p;
    }

    void Skale()
    {
        const Pravougaonik& p = s_.polje;
        const double sirina = p.desno - p.levo, visina = p.dole - p.gore;
        double xDo = xDo_;
        double pikselaX = sirina / (xDo_ - xOd_);
        if (g_.uRazmeri) {
            // Heights to scale: the largest round enlargement that fits; at least 1, and then x
            // gives way when even that does not fit.
            const double popuna = visinaRazmere * visina / ((lDo_ - lOd_) * pikselaX);
            s_.uvecanje = UvecanjeDo(popuna);
            if (popuna < 1) {
                pikselaX = visinaRazmere * visina / (lDo_ - lOd_);
                xDo = xOd_ + sirina / pikselaX;
            }
            const double pikselaY = pikselaX * static_cast<double>(s_.uvecanje);
            const double sredina = lOd_ / 2 + lDo_ / 2, pola = visina / 2 / pikselaY;
            s_.levo = {sredina - pola, sredina + pola, p.dole, p.gore};
            s_.podelaLevo = Podeli(s_.levo.od, s_.levo.doV, najmanjiRazmakY / pikselaY, false);
            uvecanjeTekst_ = s_.uvecanje > 1 ? "visine uvecane " + std::to_string(s_.uvecanje) +
                                                   " puta"
                                             : std::string();
        } else {
            // A marked point at an end of the range would sit on the frame with its ring cut: the
            // range is widened until every marked point is a ring's width inside the whole steps.
            const auto [oznakaOd, oznakaDo] = OznaceneVisine();
            double od = lOd_, doV = lDo_;
            for (int i = 0; i < 4; ++i) {
                s_.podelaLevo = PodelaLevo(od, doV, visina);
                const double vOd = s_.podelaLevo.Vrednost(s_.podelaLevo.kOd);
                const double vDo = s_.podelaLevo.Vrednost(s_.podelaLevo.kDo);
                const double prsten = (poluprecnikOznake + 1.5) * (vDo - vOd) / visina;
                const bool gore = oznakaDo > vDo - prsten, dole = oznakaOd < vOd + prsten;
                if (!gore && !dole)
                    break;
                if (gore)
                    doV = std::max(doV, oznakaDo + prsten);
                if (dole)
                    od = std::min(od, oznakaOd - prsten);
            }
            s_.levo = {s_.podelaLevo.Vrednost(s_.podelaLevo.kOd),
                       s_.podelaLevo.Vrednost(s_.podelaLevo.kDo), p.dole, p.gore};
        }
        s_.x = {xOd_, xDo, p.levo, p.desno};
        s_.podelaX = PodelaX(xOd_, xDo, pikselaX, g_.separator);
        if (g_.desno) {
            s_.podelaDesno = PodelaDesno(dOd_, dDo_, std::max(2LL, s_.podelaLevo.kDo - s_.podelaLevo.kOd));
            s_.desno = {s_.podelaDesno.Vrednost(s_.podelaDesno.kOd),
                        s_.podelaDesno.Vrednost(s_.podelaDesno.kDo), p.dole, p.gore};
            if (g_.uRazmeri) // a right axis beside heights to scale follows them
                s_.desno = s_.levo;
        } else {
            s_.desno = s_.levo;
        }
    }

    // The lowest and highest marked value on the left axis (points of a curve with marks and the
    // marked points); an empty range (+inf, -inf) when there is none.
    std::pair<double, double> OznaceneVisine() const
    {
        double od = std::numeric_limits<double>::infinity(), doV = -od;
        const auto uzmi = [&](double y) {
            od = std::min(od, y);
            doV = std::max(doV, y);
        };
        for (const Serija& s : g_.serije)
            if (s.oznakeTacaka && s.osa == OsaY::Leva)
                for (const Tacka& t : s.tacke)
                    uzmi(t.y);
        for (const OznakaGrafikona& o : g_.oznake)
            if (o.osa == OsaY::Leva)
                uzmi(o.mesto.y);
        return {od, doV};
    }

    Tacka UPiksele(Tacka t, OsaY osa) const
    {
        return {s_.x.UPiksel(t.x), (osa == OsaY::Leva ? s_.levo : s_.desno).UPiksel(t.y)};
    }

    void Crtaj(std::vector<Tacka> tacke, Potez potez, Vrsta vrsta, bool prepreka,
               bool zatvoren = false)
    {
        if (prepreka)
            slagac_.DodajPrepreku(tacke, zatvoren);
        s_.slika.potezi.push_back({std::move(tacke), potez, vrsta, zatvoren});
    }

    void Mreza()
    {
        const Pravougaonik& p = s_.polje;
        for (long long k = s_.podelaX.kOd; k <= s_.podelaX.kDo; ++k) {
            const double x = s_.x.UPiksel(s_.podelaX.Vrednost(k));
            Crtaj({{x, p.gore}, {x, p.dole}}, Potez::Puna, Vrsta::Mreza, false);
        }
        for (long long k = s_.podelaLevo.kOd; k <= s_.podelaLevo.kDo; ++k) {
            const double y = s_.levo.UPiksel(s_.podelaLevo.Vrednost(k));
            Crtaj({{p.levo, y}, {p.desno, y}}, Potez::Puna, Vrsta::Mreza, false);
        }
    }

    void Krive()
    {
        for (const Serija& s : g_.serije) {
            std::vector<Tacka> tacke;
            tacke.reserve(s.tacke.size());
            for (Tacka t : s.tacke)
                tacke.push_back(UPiksele(t, s.osa));
            if (s.oznakeTacaka)
                for (Tacka t : tacke)
                    Crtaj(Kvadrat(t, 2.5), Potez::Puna, s.vrsta, true, true);
            Crtaj(std::move(tacke), s.potez, s.vrsta, true);
        }
    }

    void Oslonci()
    {
        for (const Oslonac& o : g_.oslonci) {
            const Tacka t = UPiksele(o.mesto, OsaY::Leva);
            Crtaj({{t.x, t.y + 4}, {t.x, s_.polje.dole}}, Potez::Isprekidana, Vrsta::Pomocna, true);
            Crtaj(Osmougao(t, 4), Potez::Puna, Vrsta::Oslonac, true, true);
        }
    }

    void Kote()
    {
        for (const Kota& k : g_.kote) {
            const Tacka a = UPiksele(k.od, OsaY::Leva), b = UPiksele(k.doTacke, OsaY::Leva);
            const double duzina = Duzina(b.x - a.x, b.y - a.y);
            double dx = 0, dy = -1;
            if (duzina > 0) {
                dx = (b.x - a.x) / duzina;
                dy = (b.y - a.y) / duzina;
            }
            if (duzina >= 2 * duzinaVrha + 4) {
                Crtaj({a, b}, Potez::Puna, Vrsta::Kota, true);
                Crtaj(Vrh(b, dx, dy, Vrsta::Kota).tacke, Potez::Puna, Vrsta::Kota, true, true);
                Crtaj(Vrh(a, -dx, -dy, Vrsta::Kota).tacke, Potez::Puna, Vrsta::Kota, true, true);
            } else {
                // Too short for the heads inside: they point at the ends from outside.
                const double van = duzinaVrha + 8;
                Crtaj({{a.x - dx * van, a.y - dy * van}, {b.x + dx * van, b.y + dy * van}},
                      Potez::Puna, Vrsta::Kota, true);
                Crtaj(Vrh(b, -dx, -dy, Vrsta::Kota).tacke, Potez::Puna, Vrsta::Kota, true, true);
                Crtaj(Vrh(a, dx, dy, Vrsta::Kota).tacke, Potez::Puna, Vrsta::Kota, true, true);
            }
            tekstoviKota_.push_back({{(a.x + b.x) / 2 + razmakTeksta, (a.y + b.y) / 2}, k.tekst,
                                     Sidro::Levo, Vrsta::Kota});
        }
    }

    void Oznake()
    {
        for (const OznakaGrafikona& o : g_.oznake) {
            const Tacka t = UPiksele(o.mesto, o.osa);
            std::vector<Tacka> prsten = Osmougao(t, poluprecnikOznake);
            prsten.push_back(prsten.front());
            Crtaj(std::move(prsten), Potez::Puna, o.vrsta, true);
        }
        // The texts: marks first, then dimensions, then the names of supports.
        const Pravougaonik granica{s_.polje.levo + 2, s_.polje.gore + 2, s_.polje.desno - 2,
                                   s_.polje.dole - 2};
        slagac_.Granica(granica);
        for (const OznakaGrafikona& o : g_.oznake) {
            const Tacka t = UPiksele(o.mesto, o.osa);
            Tekst2D tekst{{t.x + 9, t.y - 9}, o.tekst, Sidro::DoleLevo, o.vrsta};
            bool postavljen = slagac_.Postavi(tekst, 3 * visinaReda);
            if (!postavljen) {
                tekst = {{t.x - 9, t.y - 9}, o.tekst, Sidro::DoleDesno, o.vrsta};
                postavljen = slagac_.Postavi(tekst, 12 * visinaReda);
            }
            if (!postavljen)
                continue;
            // A text moved away from its mark is tied to it by a thin line.
            const Pravougaonik r = OkvirTeksta(tekst);
            const Tacka najbliza{std::clamp(t.x, r.levo, r.desno), std::clamp(t.y, r.gore, r.dole)};
            const double d = Duzina(najbliza.x - t.x, najbliza.y - t.y);
            if (d > 2.5 * visinaReda) {
                const double od = poluprecnikOznake + 1, doD = d - 2;
                Crtaj({{t.x + (najbliza.x - t.x) * od / d, t.y + (najbliza.y - t.y) * od / d},
                       {t.x + (najbliza.x - t.x) * doD / d, t.y + (najbliza.y - t.y) * doD / d}},
                      Potez::Tackasta, Vrsta::Pomocna, true);
            }
            s_.slika.tekstovi.push_back(std::move(tekst));
        }
        // A dimension's text beside it, else on its other side, else moved farther off and tied
        // to it by a thin line: never left out while the page has room for it.
        for (Tekst2D& t : tekstoviKota_) {
            const Tacka kota{t.mesto.x - razmakTeksta, t.mesto.y};
            bool postavljen = false;
            for (const double doseg : {2 * visinaReda, 6 * visinaReda, 16 * visinaReda}) {
                for (const Sidro sidro : {Sidro::Levo, Sidro::Desno}) {
                    Tekst2D probni = t;
                    probni.sidro = sidro;
                    probni.mesto = {kota.x + (sidro == Sidro::Levo ? razmakTeksta : -razmakTeksta),
                                    kota.y};
                    if (slagac_.Postavi(probni, doseg)) {
                        t = std::move(probni);
                        postavljen = true;
                        break;
                    }
                }
                if (postavljen)
                    break;
            }
            if (!postavljen)
                continue;
            const Pravougaonik r = OkvirTeksta(t);
            const Tacka najbliza{std::clamp(kota.x, r.levo, r.desno),
                                 std::clamp(kota.y, r.gore, r.dole)};
            const double d = Duzina(najbliza.x - kota.x, najbliza.y - kota.y);
            if (d > 2.5 * visinaReda)
                Crtaj({{kota.x + (najbliza.x - kota.x) * 2 / d, kota.y + (najbliza.y - kota.y) * 2 / d},
                       {kota.x + (najbliza.x - kota.x) * (d - 2) / d,
                        kota.y + (najbliza.y - kota.y) * (d - 2) / d}},
                      Potez::Tackasta, Vrsta::Pomocna, true);
            s_.slika.tekstovi.push_back(std::move(t));
        }
        for (const Oslonac& o : g_.oslonci) {
            const Tacka t = UPiksele(o.mesto, OsaY::Leva);
            Tekst2D tekst{{t.x, t.y - 7}, o.ime, Sidro::Dole, Vrsta::Oslonac};
            if (slagac_.Postavi(tekst, 2 * visinaReda))
                s_.slika.tekstovi.push_back(std::move(tekst));
        }
    }

    void Ose()
    {
        const Pravougaonik& p = s_.polje;
        Crtaj({{p.levo, p.gore}, {p.levo, p.dole}, {p.desno, p.dole}, {p.desno, p.gore},
               {p.levo, p.gore}},
              Potez::Puna, Vrsta::Osa, false);
        auto& tekstovi = s_.slika.tekstovi;
        // The numbers of x begin below the lowest reach of those of y.
        const double redX = p.dole + std::max(visinaReda / 2 + 2, odmakBrojeva);
        for (long long k = s_.podelaX.kOd; k <= s_.podelaX.kDo; ++k) {
            const double x = s_.x.UPiksel(s_.podelaX.Vrednost(k));
            Crtaj({{x, p.dole}, {x, p.dole + duzinaPodeoka}}, Potez::Puna, Vrsta::Osa, false);
            tekstovi.push_back({{x, redX}, TekstPodeoka(k, s_.podelaX.korak, g_.separator),
                                Sidro::Gore, g_.x.vrsta});
        }
        if (!g_.x.naziv.empty())
            tekstovi.push_back({{(p.levo + p.desno) / 2, redX + visinaReda + 2}, g_.x.naziv,
                                Sidro::Gore, g_.x.vrsta});
        for (long long k = s_.podelaLevo.kOd; k <= s_.podelaLevo.kDo; ++k) {
            const double y = s_.levo.UPiksel(s_.podelaLevo.Vrednost(k));
            Crtaj({{p.levo - duzinaPodeoka, y}, {p.levo, y}}, Potez::Puna, Vrsta::Osa, false);
            tekstovi.push_back({{p.levo - odmakBrojeva, y},
                                TekstPodeoka(k, s_.podelaLevo.korak, g_.separator), Sidro::Desno,
                                g_.levo.vrsta});
        }
        const double redImena = p.gore - visinaReda / 2 - 3;
        // The name of the left axis over its numbers, from the page's edge when it is wider.
        if (!g_.levo.naziv.empty())
            tekstovi.push_back({{std::max(rub, p.levo - odmakBrojeva - SirinaTeksta(g_.levo.naziv) / 2), redImena},
                                g_.levo.naziv, Sidro::DoleLevo, g_.levo.vrsta});
        if (!g_.desno)
            return;
        if (!g_.uRazmeri)
            for (long long k = s_.podelaDesno.kOd; k <= s_.podelaDesno.kDo; ++k) {
                const double y = s_.desno.UPiksel(s_.podelaDesno.Vrednost(k));
                Crtaj({{p.desno, y}, {p.desno + duzinaPodeoka, y}}, Potez::Puna, Vrsta::Osa, false);
                tekstovi.push_back({{p.desno + odmakBrojeva, y},
                                    TekstPodeoka(k, s_.podelaDesno.korak, g_.separator),
                                    Sidro::Levo, g_.desno->vrsta});
            }
        if (!g_.desno->naziv.empty())
            tekstovi.push_back({{w_ - rub, redImena}, g_.desno->naziv, Sidro::DoleDesno,
                                g_.desno->vrsta});
    }

    void Legenda()
    {
        Naslov();
        std::vector<StavkaLegende> stavke = legenda_;
        if (uvecanjeTekst_.size() > 0)
            stavke.push_back({nullptr, uvecanjeTekst_});
        const std::vector<MestoStavke> mesta = RasporediLegendu(stavke, s_.polje.levo, w_ - rub);
        for (std::size_t i = 0; i < stavke.size(); ++i) {
            const double y = vrhLegende_ + mesta[i].red * (visinaReda + 2) + visinaReda / 2;
            double x = mesta[i].x;
            if (stavke[i].serija) {
                const Serija& s = *stavke[i].serija;
                s_.slika.potezi.push_back({{{x, y}, {x + duzinaUzorka, y}}, s.potez, s.vrsta});
                x += duzinaUzorka + 4;
            }
            s_.slika.tekstovi.push_back({{x, y}, stavke[i].tekst, Sidro::Levo,
                                         stavke[i].serija ? stavke[i].serija->vrsta : Vrsta::Osa});
        }
    }

    const Grafikon& g_;
    double w_, h_;
    SlikaGrafikona s_;
    SlagacTekstova slagac_{{}};
    double xOd_ = 0, xDo_ = 1, lOd_ = 0, lDo_ = 1, dOd_ = 0, dDo_ = 1;
    std::vector<StavkaLegende> legenda_;
    std::string uvecanjeTekst_;
    double vrhLegende_ = rub;
    std::vector<Tekst2D> tekstoviKota_;
};

} // namespace

SlikaGrafikona RasporediGrafikon(const Grafikon& g, double sirina, double visina)
{
    const RezimRacunanja rezim;
    return Raspored(g, sirina, visina).Napravi();
}

std::string UpisiSvgGrafikona(const Grafikon& g, int sirina, int visina)
{
    const RezimRacunanja rezim;
    return UpisiSvg(RasporediGrafikon(g, sirina, visina).slika);
}

} // namespace lancanica
