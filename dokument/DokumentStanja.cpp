// SPDX-License-Identifier: GPL-3.0-or-later
#include "DokumentStanja.hpp"

#include "Brojevi.hpp"

#include <algorithm>

namespace lancanica {

namespace {

std::string ImeStanja(const Stanje& s, char separator)
{
    if (s.led)
        return s.vetar ? "-5 [C] + led + vetar" : "-5 [C] + led";
    std::string ime = s.t > 0 ? "+" : "";
    ime += UpisiBroj(s.t, separator);
    ime += " [C]";
    return ime;
}

std::string OpisMerodavnog(MerodavnoStanje m, bool vetar)
{
    return m == MerodavnoStanje::MinusDvadeset
               ? "-20 C bez leda"
               : (vetar ? "-5 C sa ledom i vetrom" : "-5 C sa ledom");
}

} // namespace

std::vector<IzracunataMetoda> IzracunateMetode(const RezultatStanja& r)
{
    std::vector<IzracunataMetoda> metode;
    if (r.tacna)
        metode.push_back({"Tacna metoda", &*r.tacna});
    if (r.parabolicna)
        metode.push_back({"Parabolicna metoda", &*r.parabolicna});
    return metode;
}

ListaRezultata OpisStanja(const RezultatStanja& r, char separator)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const bool vetar = r.opterecenja.wVetar > 0;
    ListaRezultata opis;
    if (r.ulaz.rasponi.size() == 1)
        opis.push_back("Jedan raspon a = " + N(r.idealniRaspon) + " m.");
    else
        opis.push_back("Idealni raspon zateznog polja od " + std::to_string(r.ulaz.rasponi.size()) +
                       " raspona: a_id = " + N(r.idealniRaspon) + " m.");
    opis.push_back("Kriticni raspon a_kr = " + N(r.kriticniRaspon) + " m: raspon je " +
                   (r.merodavnoPoKriticnom == MerodavnoStanje::MinusDvadeset
                        ? "manji od kriticnog ili jednak njemu"
                        : "veci od kriticnog") +
                   ", pa je po kriticnom rasponu merodavno stanje " +
                   OpisMerodavnog(r.merodavnoPoKriticnom, vetar) + ".");
    opis.push_back("Kriticna temperatura t_kr = " + N(r.kriticnaTemperatura) + " C.");
    for (const IzracunataMetoda& m : IzracunateMetode(r)) {
        const RezultatMetode& rm = *m.rezultat;
        const NajvecaStrela& ns = rm.najvecaStrela;
        opis.push_back(m.ime + ": merodavno je stanje " + OpisMerodavnog(rm.merodavno, vetar) +
                       " (sigma_m = " + N(r.ulaz.sigmaM) + " N/mm2); najveca strela f = " +
                       N(ns.strela) + " m je " +
                       (ns.uLedu ? (vetar ? "na -5 C sa ledom i vetrom" : "na -5 C sa ledom")
                                 : "na +40 C") +
                       ".");
    }
    return opis;
}

TabelaDokumenta TabelaStanja(const IzracunataMetoda& m, char separator)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const RezultatMetode& rm = *m.rezultat;
    TabelaDokumenta t;
    t.naslov = "Stanja - " + m.ime;
    t.zaglavlje = {"Stanje",     "q [N/m]",         "sigma [N/mm2]", "H [N]",
                   "f [m]",      "sigma_osl [N/mm2]", "sigurnost"};
    const auto red = [&](const Stanje& s) {
        t.redovi.push_back({ImeStanja(s, separator), N(s.q), N(s.sigma), N(s.H), N(s.strela),
                            N(std::max(s.sigmaA, s.sigmaB)),
                            s.sigurnost ? N(*s.sigurnost) : std::string("-")});
    };
    red(rm.minusDvadeset);
    red(rm.led);
    red(rm.plusCetrdeset);
    for (const Stanje& s : rm.stanja)
        if (!s.led && s.t != TemperaturaMin && s.t != TemperaturaMax)
            red(s);
    return t;
}

TabelaDokumenta TabelaMontazne(const RezultatStanja& r, const IzracunataMetoda& m, char separator)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    TabelaDokumenta t;
    t.naslov = "Montazna tablica - " + m.ime + " (strele f [m])";
    t.zaglavlje = {"t [C]", "sigma [N/mm2]", "H [N]"};
    for (std::size_t i = 0; i < r.ulaz.rasponi.size(); ++i) {
        const Raspon& rs = r.ulaz.rasponi[i];
        std::string kolona = "f";
        kolona += std::to_string(i + 1);
        kolona += " (a=" + N(rs.a);
        if (rs.h != 0)
            kolona += ", h=" + N(rs.h);
        kolona += ')';
        t.zaglavlje.push_back(std::move(kolona));
    }
    for (const RedMontazne& red : m.rezultat->montazna) {
        std::vector<std::string> celije{N(red.t), N(red.sigma), N(red.H)};
        for (const CelijaMontazne& c : red.celije)
            celije.push_back(N(c.strela));
        t.redovi.push_back(std::move(celije));
    }
    return t;
}

Dokument DokumentStanja(std::vector<UlazDokumenta> ulazi, const RezultatStanja& r, char separator,
                        std::string datum, std::vector<std::string> crteziSvg)
{
    Dokument d;
    d.naslov = NaslovMehanickogProracuna;
    d.datum = std::move(datum);
    d.ulazi = std::move(ulazi);
    d.izvestaj = OpisStanja(r, separator);
    d.separator = separator;
    const std::vector<IzracunataMetoda> metode = IzracunateMetode(r);
    for (const IzracunataMetoda& m : metode)
        d.tabele.push_back(TabelaStanja(m, separator));
    for (const IzracunataMetoda& m : metode)
        d.tabele.push_back(TabelaMontazne(r, m, separator));
    d.crteziSvg = std::move(crteziSvg);
    return d;
}

} // namespace lancanica
