// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunObicne.hpp"

#include "Aritmetika.hpp"
#include "UnitIzuzetak.hpp"

#include <cmath>

namespace lancanica {

void DovrsiGeometriju(GeometrijaLancanice& g, Broj q0, Broj L, Broj H, Broj c)
{
    g.So = q0 * c;
    g.Xa = L * 0.5L - g.x0;
    g.Xb = L * 0.5L + g.x0;
    g.Ya = Ch(-g.Xa / c) * c;
    g.Yb = Ch(g.Xb / c) * c;
    g.f = (H / 2 + g.Ya) - c * Ch(0 / c);
    g.alfaA = Arctg(Sh(-g.Xa / c));
    g.alfaB = Arctg(Sh(g.Xb / c));
    g.Sa = q0 * g.Ya;
    g.SaH = std::fabs(Cos(g.alfaA) * (q0 * g.Ya));
    g.SaV = std::fabs(Sin(g.alfaA) * (q0 * g.Ya));
    g.Sb = q0 * g.Yb;
    g.SbH = std::fabs(Cos(g.alfaB) * (q0 * g.Yb));
    g.SbV = std::fabs(Sin(g.alfaB) * (q0 * g.Yb));
}

GeometrijaLancanice IzracunajGeometriju(Broj q0, Broj L, Broj Lu, Broj H, Broj c)
{
    GeometrijaLancanice g{};
    g.t = ArTh(H / Lu);
    g.x0 = c * g.t;
    g.m = Sh((L * 0.5L) / c) * c;
    g.Luzetarac = Ch(g.x0 / c) * g.m * 2;
    DovrsiGeometriju(g, q0, L, H, c);
    return g;
}

void IzvestajLancanice(Broj Lu, Broj c, Broj q0, const GeometrijaLancanice& g, char separator,
                       ListaRezultata& lista)
{
    auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    lista.insert(lista.end(), {
        "Rezultati proracuna",
        "",
        "KONTROLA",
        "Zadata duzina uzeta Luzeta = " + N(Lu) + " [m]",
        "Racunska duzina uzeta za pretpostavljeno c Luzetarac = " + N(g.Luzetarac) + " [m]",
        "",
        "Oblik lancanice u ravnoteznom stanju: y=c*cosh(x/c)=" + N(c) + "*cosh(x/" + N(c) + ")[m]",
        "Sile u preseku lancanice: S=qo*y=  " + N(q0) + "*y [kN]",
        "Sila u temenu lancanice: So=  " + N(g.So) + " [kN]",
        "Strela lancanice f=" + N(g.f) + " [m]",
        "Parametar lancanice c=" + N(c) + " [m]",
        "",
        "Geometrijske karakteristike lancanice",
        "Xa=" + N(g.Xa) + " [m]",
        "Xb=" + N(g.Xb) + " [m]",
        "Ya=" + N(g.Ya) + " [m]",
        "Yb=" + N(g.Yb) + " [m]",
        "",
        "Sile u oslonackim tackama",
        "Sa=" + N(g.Sa) + " [kN]",
        "SaH=" + N(g.SaH) + " [kN]",
        "SaV=" + N(g.SaV) + " [kN]",
        "Sb=" + N(g.Sb) + " [kN]",
        "SbH=" + N(g.SbH) + " [kN]",
        "SbV=" + N(g.SbV) + " [kN]",
    });
}

Ishod ProracunZaPretpostavljenoC(const TekstoviPretpostavljenoC& tekstovi, char separator,
                                 ListaRezultata& lista, RezultatObicne* rezultat)
{
    return IzvrsiZasticeno(lista, [&] {
        const ZastitaAritmetike zastita;
        struct {
            Broj q0, L, Lu, H, c;
        } u{};
        u.q0 = ProcitajBroj(tekstovi.q0, separator);
        u.L = ProcitajBroj(tekstovi.lRaspon, separator);
        u.Lu = ProcitajBroj(tekstovi.luzeta, separator);
        u.H = ProcitajBroj(tekstovi.h, separator);
        u.c = ProcitajBroj(tekstovi.c, separator);

        Barijera(u);
        if (!(u.c >= 0) || !(u.q0 > 0) || !(u.L > 0) || !(u.Lu > 0) || u.L > u.Lu || !(u.H >= 0))
            throw EMojIzuzetak();

        GeometrijaLancanice g = IzracunajGeometriju(u.q0, u.L, u.Lu, u.H, u.c);
        Barijera(g);
        zastita.Proveri();

        IzvestajLancanice(u.Lu, u.c, u.q0, g, separator, lista);
        if (rezultat != nullptr)
            *rezultat = {u.q0, u.L, u.Lu, u.H, u.c, g};
        return Ishod::Izvestaj;
    });
}

} // namespace lancanica
