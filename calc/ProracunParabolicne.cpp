// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunParabolicne.hpp"

#include "Aritmetika.hpp"
#include "UnitIzuzetak.hpp"

#include <cmath>

namespace lancanica {
namespace {

struct Parabolicna {
    Broj q0, L, h, So;
    Broj f, F, R, Luzeta, Xa, Xb, Ya, Sa, Yb, Sb;
    Broj dvaSo, nagib; // So*2 and h/L of the shape line
};

} // namespace

Ishod ProracunParabolicne(const TekstoviParabolicne& tekstovi, char separator,
                          ListaRezultata& lista, RezultatParabolicne* rezultat)
{
    return IzvrsiZasticeno(lista, [&] {
        const ZastitaAritmetike zastita;
        Parabolicna p{};
        p.q0 = ProcitajBroj(tekstovi.q0, separator);
        p.L = ProcitajBroj(tekstovi.lRaspon, separator);
        p.h = ProcitajBroj(tekstovi.h, separator);
        p.So = ProcitajBroj(tekstovi.so, separator);

        Barijera(p);
        if (!(p.q0 > 0) || !(p.L > 0) || !(p.So > 0) || !(p.h >= 0))
            throw EMojIzuzetak();

        p.f = (p.L * p.L * p.q0) / (p.So * 8);
        p.F = p.q0 * p.L / p.So;
        p.R = Koren(p.F * p.F + 1);
        p.Luzeta = p.R * (p.L * 0.5L) + Ln(std::fabs(p.F + p.R)) * (p.So / (p.q0 * 2));
        p.Xa = p.So;
        p.Xb = p.So;
        p.Ya = p.q0 * p.L / 2 + p.So * p.h / p.L;
        p.Sa = Koren(p.Xa * p.Xa + p.Ya * p.Ya);
        p.Yb = p.q0 * p.L - p.Ya;
        p.Sb = Koren(p.Xb * p.Xb + p.Yb * p.Yb);
        p.dvaSo = p.So * 2;
        p.nagib = p.h / p.L;
        Barijera(p);
        zastita.Proveri();

        auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
        lista.insert(lista.end(), {
            "Rezultati proracuna",
            "",
            "Oblik u ravnoteznom stanju lancanice y=px/(2So)(L-x)+(H/L)*x=" + N(p.q0) + "x/(" +
                N(p.dvaSo) + ")(" + N(p.L) + "-x) + " + N(p.nagib) + "x [m]",
            "",
            "Strela lancanice",
            "f=" + N(p.f) + " [m]",
            "Duzina lancanice",
            "Luzeta=" + N(p.Luzeta) + " [m]",
            "",
            "Sile u oslonackim tackama",
            "Sa=" + N(p.Sa) + " [kN]",
            "Xa=" + N(p.Xa) + " [kN]",
            "Ya=" + N(p.Ya) + " [kN]",
            "Sb=" + N(p.Sb) + " [kN]",
            "Xb=" + N(p.Xb) + " [kN]",
            "Yb=" + N(p.Yb) + " [kN]",
        });
        if (rezultat != nullptr)
            *rezultat = {p.q0, p.L,  p.h,  p.So, p.f,  p.Luzeta, p.Xa,
                         p.Ya, p.Sa, p.Xb, p.Yb, p.Sb, p.dvaSo,  p.nagib};
        return Ishod::Izvestaj;
    });
}

} // namespace lancanica
