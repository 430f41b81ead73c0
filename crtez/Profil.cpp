// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profil.hpp"

#include "OblikRaspona.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <stdexcept>

namespace lancanica {

namespace {

std::string Broj4(Broj v, char separator)
{
    return BrojNaCrtezu(v, separator);
}

// The curve of one span placed at (x0, y0), sampled at n + 1 points, its ends exactly the supports.
void DodajKrivu(std::vector<Tacka>& tacke, const OblikRaspona& o, Broj x0, Broj y0, std::size_t n)
{
    for (std::size_t i = tacke.empty() ? 0 : 1; i <= n; ++i) {
        const TackaRaspona t = TackaOblika(o, static_cast<Broj>(i) / static_cast<Broj>(n));
        tacke.push_back({double(x0 + t.x), double(y0 + t.y)});
    }
}

} // namespace

Grafikon NacrtajProfil(const RezultatStanja& r, MetodaStanja trazena, char separator)
{
    const RezimRacunanja rezim;
    // Both methods: the exact one, the parabolic one's curve of the largest sag beside it.
    const bool obe = trazena == MetodaStanja::Obe && r.parabolicna.has_value();
    const MetodaStanja metoda = trazena == MetodaStanja::Obe ? MetodaStanja::Tacna : trazena;
    const std::optional<RezultatMetode>& m =
        metoda == MetodaStanja::Parabolicna ? r.parabolicna : r.tacna;
    if (metoda == MetodaStanja::Obe || !m)
        throw std::invalid_argument("metoda nije izracunata");
    const bool uLedu = m->najvecaStrela.uLedu;
    const Stanje& najveca = uLedu ? m->led : m->plusCetrdeset;
    const std::string imeNajvece = uLedu ? (najveca.vetar ? "-5 [C] + led + vetar" : "-5 [C] + led")
                                         : "+40 [C]";

    Grafikon g;
    g.separator = separator;
    g.uRazmeri = true;
    g.naslov = std::string("Profil zateznog polja") +
               (obe ? " (tacna i parabolicna metoda)"
                    : metoda == MetodaStanja::Parabolicna ? " (parabolicna metoda)"
                                                          : " (tacna metoda)");
    const Stanje* najvecaParabolicne = nullptr;
    if (obe)
        najvecaParabolicne =
            r.parabolicna->najvecaStrela.uLedu ? &r.parabolicna->led : &r.parabolicna->plusCetrdeset;
    Serija krivaParabolicne{{}, Potez::Isprekidana, Vrsta::Kriva, OsaY::Leva, false,
                            "najveca strela (parabolicna)"};
    g.x.naziv = "x [m]";
    g.levo.naziv = "y [m]";

    const std::vector<Raspon>& rasponi = r.ulaz.rasponi;
    Broj ukupno = 0;
    for (const Raspon& rs : rasponi)
        ukupno += rs.a;
    Serija krivaNajvece{{}, Potez::Puna, Vrsta::Kriva, OsaY::Leva, false,
                        imeNajvece + " (najveca strela)"};
    Serija krivaMin{{}, Potez::Isprekidana, Vrsta::DrugaKriva, OsaY::Leva, false, "-20 [C]"};
    std::vector<Serija> tetive;
    Broj x0 = 0, y0 = 0;
    try {
        for (std::size_t i = 0; i < rasponi.size(); ++i) {
            const Raspon& rs = rasponi[i];
            const std::size_t n = std::max(
                NajmanjeTacakaRaspona,
                static_cast<std::size_t>(static_cast<double>(TacakaProfila) * double(rs.a / ukupno)));
            const OblikRaspona o = OblikUStanju(r, metoda, najveca, i);
            DodajKrivu(krivaNajvece.tacke, o, x0, y0, n);
            DodajKrivu(krivaMin.tacke, OblikUStanju(r, metoda, m->minusDvadeset, i), x0, y0, n);
            if (najvecaParabolicne != nullptr)
                DodajKrivu(krivaParabolicne.tacke,
                           OblikUStanju(r, MetodaStanja::Parabolicna, *najvecaParabolicne, i), x0,
                           y0, n);
            tetive.push_back({{{double(x0), double(y0)}, {double(x0 + rs.a), double(y0 + rs.h)}},
                              Potez::Isprekidana, Vrsta::Tetiva, OsaY::Leva, false, ""});
            const TackaRaspona tetiva = TetivaNadStrelom(o), kriva = TackaStrele(o);
            g.kote.push_back({{double(x0 + tetiva.x), double(y0 + tetiva.y)},
                              {double(x0 + kriva.x), double(y0 + kriva.y)},
                              "f = " + Broj4(o.strela, separator) + " m", 0});
            g.oslonci.push_back({{double(x0), double(y0)}, std::to_string(i + 1)});
            x0 += rs.a;
            y0 += rs.h;
        }
    } catch (const EGreskaStanja& e) {
        g.poruka = {"Kriva raspona se ne moze izracunati:", e.what()};
        return g;
    }
    g.oslonci.push_back({{double(x0), double(y0)}, std::to_string(rasponi.size() + 1)});
    krivaNajvece.tacke.front() = {0, 0};
    krivaMin.tacke.front() = {0, 0};
    krivaNajvece.tacke.back() = krivaMin.tacke.back() = {double(x0), double(y0)};
    if (!krivaParabolicne.tacke.empty()) {
        krivaParabolicne.tacke.front() = {0, 0};
        krivaParabolicne.tacke.back() = {double(x0), double(y0)};
    }

    g.x.od = 0;
    g.x.doV = double(x0);
    g.levo.od = g.levo.doV = 0;
    for (const Serija* s : {&krivaNajvece, &krivaMin, &krivaParabolicne})
        for (Tacka t : s->tacke) {
            g.levo.od = std::min(g.levo.od, t.y);
            g.levo.doV = std::max(g.levo.doV, t.y);
        }
    g.serije = std::move(tetive);
    g.serije.push_back(std::move(krivaMin));
    g.serije.push_back(std::move(krivaNajvece));
    if (!krivaParabolicne.tacke.empty())
        g.serije.push_back(std::move(krivaParabolicne));
    return g;
}

} // namespace lancanica
