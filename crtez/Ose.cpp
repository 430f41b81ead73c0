// SPDX-License-Identifier: GPL-3.0-or-later
// The axes of the drawing of a cable: the step of their ticks (LepKorak), the ticks and their
// numbers, and the axes laid out around the drawing.
#include "Crtez.hpp"
#include "CrtezDetalj.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lancanica {

double LepKorak(double najmanjiKorak)
{
    const RezimRacunanja rezim;
    if (!(najmanjiKorak > 0) || !std::isfinite(najmanjiKorak))
        return 1;
    double desetka =
        static_cast<double>(StepenDeset(static_cast<int>(std::floor(Log10(najmanjiKorak)))));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * desetka >= najmanjiKorak * (1 - 1e-12))
                return m * desetka;
        desetka *= 10;
    }
}

namespace detalj {

namespace {

// Page sizes in pixels.
constexpr double duzinaPodeoka = 4;
constexpr double odmakOsa = 10; // the axes keep this distance from the drawing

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

} // namespace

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

} // namespace detalj

} // namespace lancanica
