// SPDX-License-Identifier: GPL-3.0-or-later
#include "DokumentStanja.hpp"

#include "UpozorenjaStanja.hpp"

#include "Brojevi.hpp"

#include <algorithm>
#include <cmath>

namespace lancanica {

namespace {

// `v` rounded half away from zero to `decimala` decimals and written with exactly that many
// (UpisiBroj's 15 digits are far more than the rounded value has below 1E12).
std::string UpisiFiksno(Broj v, int decimala, char separator)
{
    Broj skala = 1;
    for (int i = 0; i < decimala; ++i)
        skala *= 10;
    const Broj zaokruzeno = std::round(v * skala) / skala;
    std::string s = UpisiBroj(zaokruzeno == 0 ? Broj(0) : zaokruzeno, separator);
    if (s.find_first_of("EIN") != std::string::npos)
        return s; // beyond the fixed form: as UpisiBroj writes it
    std::size_t tacka = s.find(separator);
    if (tacka == std::string::npos) {
        tacka = s.size();
        s += separator;
    }
    const std::size_t imaDecimala = s.size() - tacka - 1;
    if (imaDecimala < static_cast<std::size_t>(decimala))
        s.append(static_cast<std::size_t>(decimala) - imaDecimala, '0');
    return s;
}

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
    if (!r.parabolicnaOdbijena.empty())
        opis.push_back("Parabolicna metoda nije izracunata: " + r.parabolicnaOdbijena + ".");
    for (std::string& u : UpozorenjaStanja(r, separator))
        opis.push_back(std::move(u));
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

TabelaDokumenta TabelaMontazne(const RezultatStanja& r, const IzracunataMetoda& m, char separator,
                               PrikazMontazne prikaz)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const bool cm = prikaz == PrikazMontazne::Centimetri;
    const auto sigma = [&](Broj v) { return cm ? UpisiFiksno(v, 2, separator) : N(v); };
    const auto sila = [&](Broj v) { return cm ? UpisiFiksno(v / 1000, 3, separator) : N(v); };
    const auto strela = [&](Broj v) { return cm ? UpisiFiksno(v * 100, 1, separator) : N(v); };
    TabelaDokumenta t;
    t.naslov = "Montazna tablica - " + m.ime + (cm ? " (strele f [cm])" : " (strele f [m])");
    t.zaglavlje = {"t [C]", "sigma [N/mm2]", cm ? "H [kN]" : "H [N]"};
    for (std::size_t i = 0; i < r.ulaz.rasponi.size(); ++i) {
        const Raspon& rs = r.ulaz.rasponi[i];
        std::string kolona = "f";
        kolona += std::to_string(i + 1);
        kolona += cm ? " [cm]" : " [m]";
        kolona += " (a=" + N(rs.a);
        if (rs.h != 0)
            kolona += ", h=" + N(rs.h);
        kolona += ')';
        t.zaglavlje.push_back(std::move(kolona));
    }
    for (const RedMontazne& red : m.rezultat->montazna) {
        std::vector<std::string> celije{N(red.t), sigma(red.sigma), sila(red.H)};
        for (const CelijaMontazne& c : red.celije)
            celije.push_back(strela(c.strela));
        t.redovi.push_back(std::move(celije));
    }
    return t;
}

Dokument DokumentStanja(std::vector<UlazDokumenta> ulazi, const RezultatStanja& r, char separator,
                        std::string datum, std::vector<std::string> crteziSvg,
                        PrikazMontazne prikaz)
{
    Dokument d;
    d.naslov = NaslovMehanickogProracuna;
    d.datum = std::move(datum);
    d.ulazi = std::move(ulazi);
    d.izvestaj = OpisStanja(r, separator);
    d.izvestajRecenice = true;
    d.separator = separator;
    const std::vector<IzracunataMetoda> metode = IzracunateMetode(r);
    for (const IzracunataMetoda& m : metode)
        d.tabele.push_back(TabelaStanja(m, separator));
    for (const IzracunataMetoda& m : metode)
        d.tabele.push_back(TabelaMontazne(r, m, separator, prikaz));
    d.crteziSvg = std::move(crteziSvg);
    return d;
}

} // namespace lancanica
