// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz check of the exact catenary (see Provere.hpp for the layout of its input).

#include "Provere.hpp"

#include "Aritmetika.hpp"
#include "Brojevi.hpp"
#include "ProracunTacne.hpp"
#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace lancanica::provere {
namespace {

constexpr Broj eps = std::numeric_limits<Broj>::epsilon();

std::string Opis(Broj v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.21Lg", v);
    return b;
}

// The messages a failed calculation may leave, by their fixed beginnings.
bool PoznataPoruka(const std::string& poruka)
{
    static const char* const poznate[] = {
        "q0[kN/m] mora biti vece od nule", "Lraspon[m] mora biti veci od nule",
        "Strela f[m] mora biti veca od nule", "Sila So[kN] mora biti veca od nule",
        "Parametar c[m] mora biti veci od nule", "Oblik je van opsega brojeva",
    };
    // An unreadable field, named by its label, perhaps with the decimal separator expected.
    for (const char* labela : {"q0[kN/m]", "Lraspon[m]", "H[m]", "Lu[m]", "f[m]", "So[kN]", "c[m]"}) {
        const std::string p = std::string("Neispravan broj u polju ") + labela;
        if (poruka == p || (poruka.starts_with(p + " (decimalni separator je ") &&
                            poruka.ends_with(")")))
            return true;
    }
    for (const char* p : poznate)
        if (poruka == p)
            return true;
    return poruka.starts_with("Uze mora biti duze od tetive (duzina=") && poruka.ends_with(" [m])");
}

// The properties of a report: the equations of the cable hold, the solved equation is met.
std::string ProveriResenje(const RezultatTacne& r, ZadataVelicina zadato, Broj vrednost)
{
    const Broj sve[] = {r.c, r.So, r.duzina, r.tetiva, r.xTemena, r.yTemena, r.strela,
                        r.xStrele, r.strelaUSredini, r.Sa, r.SaH, r.SaV, r.Sb, r.SbH, r.SbV,
                        r.nagibA, r.nagibB, r.Smax};
    for (const Broj v : sve)
        if (!std::isfinite(v))
            return "rezultat nije konacan broj";
    if (!(r.c > 0) || !(r.So > 0) || !(r.duzina >= r.tetiva) || !(r.strela >= 0) ||
        !(r.strelaUSredini >= 0) || r.yTemena > 0)
        return "rezultat van svog opsega: c=" + Opis(r.c) + " So=" + Opis(r.So) +
               " duzina=" + Opis(r.duzina) + " strela=" + Opis(r.strela);
    if (r.Smax != std::max(r.Sa, r.Sb) || r.Sa < r.So * (1 - 4 * eps) || r.Sb < r.So * (1 - 4 * eps))
        return "sile u osloncima manje od So ili Smax nije veca od njih";
    if (r.temeURasponu != (r.xTemena >= 0 && r.xTemena <= r.L))
        return "temeURasponu ne odgovara xTemena=" + Opis(r.xTemena);
    if (!(r.xStrele >= 0 && r.xStrele <= r.L))
        return "strela van raspona: xStrele=" + Opis(r.xStrele);
    if (!(std::fabs(r.nagibA) <= 90 && std::fabs(r.nagibB) <= 90 && r.nagibA <= r.nagibB))
        return "uglovi van opsega ili opadaju od A ka B";
    // The support forces are hyperbolic functions of (x - xT)/c at A and B; those arguments
    // carry an absolute rounding of eps times their size, which the tolerances allow for.
    const Broj sila = std::fabs(r.SaV) + std::fabs(r.SbV) + r.So;
    const Broj argument = ArSh(std::max(std::fabs(r.SaV), std::fabs(r.SbV)) / r.So);
    const Broj tol = 64 * eps * (1 + argument);
    if (std::fabs(r.SaV + r.SbV - r.q0 * r.duzina) > tol * sila)
        return "SaV + SbV = " + Opis(r.SaV + r.SbV) + ", q0*duzina = " + Opis(r.q0 * r.duzina);
    if (std::fabs(r.Sb - r.Sa - r.q0 * r.H) > tol * r.Smax)
        return "Sb - Sa = " + Opis(r.Sb - r.Sa) + ", q0*H = " + Opis(r.q0 * r.H);

    // The solved equation. The length of a curve with this c over the span:
    // 2c sinh(L/(2c)) = sqrt(Lu^2 - H^2).
    const Broj u = r.L / (2 * r.c);
    const Broj s = 2 * r.c * ShTacno(u);
    if (std::isfinite(s)) {
        const Broj duzina = Hipotenuza(r.H, s);
        // sinh(u) moves by u times the rounding of u.
        if (std::fabs(duzina - r.duzina) > 64 * eps * (2 + u) * r.duzina)
            return "duzina krive za c: " + Opis(duzina) + ", izvestaj " + Opis(r.duzina);
    }
    switch (zadato) {
    case ZadataVelicina::Duzina:
        if (r.duzina != vrednost)
            return "duzina nije zadata";
        break;
    case ZadataVelicina::Strela: {
        if (r.strela != vrednost)
            return "strela nije zadata";
        // The sag of the solved curve at its x, within the rounding of its parts.
        const Broj y = VisinaKrive(r, r.xStrele);
        const Broj razmak = r.H * (r.xStrele / r.L) - y;
        const Broj skala = std::fabs(r.H) + std::fabs(y) + r.strela + std::fabs(r.yTemena);
        if (std::isfinite(razmak) && std::fabs(razmak - r.strela) > 1e-12L * skala)
            return "strela krive na xStrele: " + Opis(razmak) + ", zadata " + Opis(r.strela);
        break;
    }
    case ZadataVelicina::Sila:
        if (r.So != vrednost || std::fabs(r.c * r.q0 - vrednost) > 2 * eps * vrednost)
            return "So nije zadata ili c != So/q0";
        break;
    case ZadataVelicina::C:
        if (r.c != vrednost)
            return "c nije zadato";
        break;
    }
    // The curve passes through B.
    const Broj yB = VisinaKrive(r, r.L);
    if (std::isfinite(yB) &&
        std::fabs(yB - r.H) > 1e-12L * (std::fabs(r.H) + r.duzina + std::fabs(r.yTemena)))
        return "kriva u L: " + Opis(yB) + ", H = " + Opis(r.H);
    return {};
}

// Inputs of ordinary size, whose shape is far inside the extended range: q0 and L from 1e-3 to
// 1e4, |H| <= 100 L, and the given value not beyond a rope of 1000 chords (c >= L/200).
bool UObicnomOpsegu(const std::string_view (&t)[4], char separator, ZadataVelicina zadato)
{
    try {
        const Broj q0 = ProcitajBroj(t[0], separator), L = ProcitajBroj(t[1], separator);
        const Broj H = ProcitajBroj(t[2], separator), v = ProcitajBroj(t[3], separator);
        auto Obicno = [](Broj x) { return x >= 1e-3L && x <= 1e4L; };
        if (!Obicno(q0) || !Obicno(L) || !(std::fabs(H) <= 100 * L) || !(v > 0))
            return false;
        const Broj tetiva = Hipotenuza(L, H);
        switch (zadato) {
        case ZadataVelicina::Duzina:
            return v > tetiva * (1 + 1e-15L) && v <= 1000 * tetiva;
        case ZadataVelicina::Strela:
            return v >= 1e-12L * L && v <= 1000 * tetiva;
        case ZadataVelicina::Sila:
            return v / q0 >= L / 200 && v / q0 <= 1e12L * L;
        case ZadataVelicina::C:
            return v >= L / 200 && v <= 1e12L * L;
        }
    } catch (const std::exception&) {
    }
    return false;
}

} // namespace

std::string ProveriTacnu(std::string_view ulaz)
{
    const RezimRacunanja rezim;
    const std::optional<UlazTacne> u = UlazTacneIzBajtova(ulaz);
    if (!u)
        return {};
    const ZadataVelicina zadato = u->zadato;
    const char separator = u->separator;
    const auto& t = u->t;

    ListaRezultata lista;
    RezultatTacne r;
    r.c = -1; // untouched unless the report is complete
    const Ishod ishod = ProracunTacne({t[0], t[1], t[2], zadato, t[3]}, separator, lista, &r);
    std::string greska;
    if (ishod == Ishod::Greska) {
        if (lista.size() != 1 || !PoznataPoruka(lista[0]))
            greska = "greska bez poznate poruke: " + (lista.empty() ? std::string() : lista[0]);
        else if (r.c != -1)
            greska = "delimican rezultat uz gresku";
        else if (lista[0] == "Oblik je van opsega brojeva" && UObicnomOpsegu(t, separator, zadato))
            greska = "van opsega za oblik u obicnom opsegu";
    } else if (ishod != Ishod::Izvestaj) {
        greska = "neocekivan ishod";
    } else if (lista.size() != 20) {
        greska = "izvestaj od " + std::to_string(lista.size()) + " redova";
    } else {
        for (const std::string& red : lista)
            if (red.find("INF") != std::string::npos || red.find("NAN") != std::string::npos)
                greska = "u izvestaju: " + red;
        if (greska.empty())
            greska = ProveriResenje(r, zadato, ProcitajBroj(t[3], separator));
    }
    if (greska.empty())
        return {};
    std::string prikaz;
    for (const char c : ulaz.substr(2))
        prikaz += c == '\n' ? '|' : c;
    return "tacna '" + std::string(1, static_cast<char>(ulaz[0])) + "' \"" + prikaz +
           "\", separator '" + separator + "': " + greska;
}

} // namespace lancanica::provere
