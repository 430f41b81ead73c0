// SPDX-License-Identifier: GPL-3.0-or-later
#include "OblikRaspona.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"
#include "StanjaUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <stdexcept>

namespace lancanica {

OblikRaspona OblikUStanju(const RezultatStanja& r, MetodaStanja metoda, const Stanje& stanje,
                          std::size_t raspon)
{
    const RezimRacunanja rezim;
    const std::optional<RezultatMetode>& m =
        metoda == MetodaStanja::Parabolicna ? r.parabolicna : r.tacna;
    if (metoda == MetodaStanja::Obe || !m)
        throw std::invalid_argument("metoda nije izracunata");
    if (raspon >= r.ulaz.rasponi.size())
        throw std::invalid_argument("nema tog raspona");
    const Opterecenja& o = r.opterecenja;
    OblikRaspona ob;
    ob.raspon = r.ulaz.rasponi[raspon];
    ob.ravan = RavanStanja(ob.raspon, o, stanje.led);
    if (stanje.led && o.wVetar > 0) {
        ob.kX = ob.raspon.a / ob.ravan.a;
        ob.kZY = (o.w + o.wLed) / o.qLed;
        ob.kZX = (ob.raspon.h - ob.ravan.h * ob.kZY) / ob.ravan.a;
    }
    if (metoda == MetodaStanja::Parabolicna) {
        ob.parabola = true;
        ob.gamma = stanje.gamma;
        ob.sigma = stanje.sigma;
        const Broj a = ob.ravan.a;
        ob.strela = a * a * ob.gamma / (8 * ob.sigma);
        ob.xStrele = a / 2;
        return ob;
    }
    const Provodnik& p = r.ulaz.provodnik;
    const ZastitaAritmetike zastita; // the full 64-bit significand, as in the calculation
    // The load per metre of the unstretched cable at t: the mass is that of L0(20 degC).
    const Broj q = stanje.q * m->duzinaNa20 / stanje.duzinaNeistegnuta;
    ob.lancanica = ResiElasticnuZaH(ob.ravan.a, ob.ravan.h, stanje.H, q, p.E * p.S);
    const CelijaMontazne c = StrelaElasticne(ob.lancanica);
    ob.strela = c.strela;
    ob.xStrele = c.xStrele;
    return ob;
}

namespace {

TackaRaspona UVertikalnu(const OblikRaspona& o, Broj x, Broj y)
{
    return {x * o.kX, x * o.kZX + y * o.kZY};
}

} // namespace

TackaRaspona TackaOblika(const OblikRaspona& o, Broj u)
{
    const RezimRacunanja rezim;
    if (u <= 0)
        return {0, 0};
    if (u >= 1)
        return {o.raspon.a, o.raspon.h};
    if (o.parabola) {
        const Broj a = o.ravan.a, x = u * a;
        return UVertikalnu(o, x, o.ravan.h * u - o.gamma * x * (a - x) / (2 * o.sigma));
    }
    const ZastitaAritmetike zastita;
    const Broj s = u * o.lancanica.L0;
    return UVertikalnu(o, XElasticne(o.lancanica, s), YElasticne(o.lancanica, s));
}

TackaRaspona TackaStrele(const OblikRaspona& o)
{
    const RezimRacunanja rezim;
    const Broj x = o.xStrele;
    return UVertikalnu(o, x, o.ravan.h * (x / o.ravan.a) - o.strela);
}

TackaRaspona TetivaNadStrelom(const OblikRaspona& o)
{
    const RezimRacunanja rezim;
    const Broj x = o.xStrele;
    return UVertikalnu(o, x, o.ravan.h * (x / o.ravan.a));
}

} // namespace lancanica
