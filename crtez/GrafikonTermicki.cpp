// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrafikonTermicki.hpp"

#include "RezimRacunanja.hpp"

#include <algorithm>

namespace lancanica {

namespace {

// The curve reaches at least this far above the ambient temperature [degC].
constexpr Broj NajmanjiPorastKrive = 20;
// And this many times the rise of the state computed, so that the state lies inside it.
constexpr Broj PorastKriveUOdnosuNaStanje = 1.5L;

// The range of an axis over `vrednosti`, from zero when `odNule` (currents start at 0 A).
void Opseg(OsaGrafikona& osa, const std::vector<Tacka>& tacke, bool poY, bool odNule)
{
    bool prva = true;
    for (const Tacka& t : tacke) {
        const double v = poY ? t.y : t.x;
        osa.od = prva ? v : std::min(osa.od, v);
        osa.doV = prva ? v : std::max(osa.doV, v);
        prva = false;
    }
    if (odNule)
        osa.od = std::min(osa.od, 0.0);
}

} // namespace

Grafikon GrafikonStruje(const UlazTermicki& u, const RezultatTermicki& stanje, char separator)
{
    const RezimRacunanja rezim;
    Grafikon g;
    g.separator = separator;
    g.naslov = "Temperatura provodnika u zavisnosti od struje, " +
               std::string(NaslovMetodeTermicke(stanje.metoda)) +
               " (T_a = " + BrojNaCrtezu(u.Ta, separator) + " C, V = " +
               BrojNaCrtezu(u.V, separator) + " m/s)";
    g.x.naziv = "I [A]";
    g.levo.naziv = "T_c [C]";
    g.levo.vrsta = Vrsta::Kriva;

    const Broj porast = std::max(NajmanjiPorastKrive, PorastKriveUOdnosuNaStanje * (stanje.Tc - u.Ta));
    const Broj gornja = std::min(NajvisaTemperaturaProvodnika, u.Ta + porast);
    Serija kriva{{}, Potez::Puna, Vrsta::Kriva, OsaY::Leva, false, "T_c(I)"};
    for (int k = 0; k <= KoraciKriveStruje; ++k) {
        const Broj Tc = u.Ta + (gornja - u.Ta) * k / KoraciKriveStruje;
        try {
            const RezultatTermicki r = StrujaZaTemperaturu(u, Tc, separator);
            kriva.tacke.push_back({double(r.I), double(r.Tc)});
        } catch (const EGreskaTermicka& e) {
            if (e.Kod() != KodGreskeTermicke::BezResenja) {
                g.poruka = {"Kriva se ne moze izracunati:", e.what()};
                return g;
            }
            // Below this temperature the sun alone holds the conductor warmer: no current.
        }
    }
    const Tacka radna{double(stanje.I), double(stanje.Tc)};
    std::vector<Tacka> sve = kriva.tacke;
    sve.push_back(radna);
    if (kriva.tacke.size() < 2) {
        g.poruka = {"Kriva se ne moze izracunati:",
                    "sunce drzi provodnik toplijim od svake trazene temperature"};
        return g;
    }
    Opseg(g.x, sve, false, true);
    Opseg(g.levo, sve, true, false);
    g.serije.push_back(std::move(kriva));
    g.oznake.push_back({radna, OsaY::Leva,
                        "I = " + BrojNaCrtezu(stanje.I, separator) + " A, T_c = " +
                            BrojNaCrtezu(stanje.Tc, separator) + " C",
                        Vrsta::Oslonac});
    return g;
}

Grafikon GrafikonPrelaza(std::span<const TackaPrelaza> tacke, std::span<const UslovPrelaza> uslovi,
                         const std::string& naslov, char separator)
{
    const RezimRacunanja rezim;
    Grafikon g;
    g.separator = separator;
    g.naslov = naslov;
    g.x.naziv = "t [min]";
    g.levo.naziv = "T_c [C]";
    g.levo.vrsta = Vrsta::Kriva;
    if (tacke.size() < 2 || uslovi.empty()) {
        g.poruka = {"Nema prelaza za prikaz"};
        return g;
    }
    Serija temperatura{{}, Potez::Puna, Vrsta::Kriva, OsaY::Leva, false, "T_c"};
    for (const TackaPrelaza& t : tacke)
        temperatura.tacke.push_back({double(t.minuta), double(t.T)});
    // The current of each row over its minutes: a step at each row's start.
    Serija struja{{}, Potez::Isprekidana, Vrsta::DrugaKriva, OsaY::Desna, false, "I"};
    double pocetak = 0;
    const double kraj = double(tacke.back().minuta);
    struja.tacke.push_back({0, double(uslovi.front().I)});
    for (std::size_t i = 1; i < uslovi.size() && pocetak < kraj; ++i) {
        struja.tacke.push_back({pocetak, double(uslovi[i].I)});
        pocetak = std::min(kraj, pocetak + double(uslovi[i].minuta));
        struja.tacke.push_back({pocetak, double(uslovi[i].I)});
    }
    Opseg(g.x, temperatura.tacke, false, false);
    Opseg(g.levo, temperatura.tacke, true, false);
    g.desno = OsaGrafikona{"I [A]", 0, 1, Vrsta::DrugaKriva};
    Opseg(*g.desno, struja.tacke, true, true);
    const TackaPrelaza& poslednja = tacke.back();
    g.oznake.push_back({{double(poslednja.minuta), double(poslednja.T)}, OsaY::Leva,
                        "T_c = " + BrojNaCrtezu(poslednja.T, separator) + " C u minuti " +
                            std::to_string(poslednja.minuta),
                        Vrsta::Kriva});
    g.serije.push_back(std::move(temperatura));
    g.serije.push_back(std::move(struja));
    return g;
}

} // namespace lancanica
