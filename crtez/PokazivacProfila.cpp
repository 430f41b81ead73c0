// SPDX-License-Identifier: GPL-3.0-or-later
#include "PokazivacProfila.hpp"

#include "RezimRacunanja.hpp"

#include <algorithm>
#include <vector>

namespace lancanica {

namespace {

// The polyline's y at x, linear between its points; x within its x-range, points in rising x.
double Interpoliraj(const std::vector<Tacka>& linija, double x)
{
    const auto iza = std::upper_bound(linija.begin(), linija.end(), x,
                                      [](double v, const Tacka& t) { return v < t.x; });
    if (iza == linija.begin())
        return linija.front().y;
    if (iza == linija.end())
        return linija.back().y;
    const Tacka a = *(iza - 1), b = *iza;
    return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
}

} // namespace

std::optional<TackaProfila> TackaNaProfilu(const UzduzniProfil& p, double x)
{
    const RezimRacunanja rezim;
    if (!(x >= p.xOd && x <= p.xDo) || p.teren.empty())
        return std::nullopt;
    const ProvodnikProfila* raspon = nullptr;
    for (const ProvodnikProfila& pr : p.provodnici)
        if (pr.najvecaStrela && !pr.tacke.empty() && x >= pr.tacke.front().x &&
            x <= pr.tacke.back().x) {
            raspon = &pr;
            break;
        }
    if (!raspon)
        return std::nullopt;
    TackaProfila t;
    t.x = x;
    t.provodnik = Interpoliraj(raspon->tacke, x);
    t.teren = Interpoliraj(p.teren, x);
    t.visina = t.provodnik - t.teren;
    t.rezerva = t.visina - p.sigurnosnaVisina;
    t.opis = "x = " + BrojCm(Broj(x), p.separator) + " m, visina iznad terena " +
             BrojCm(Broj(t.visina), p.separator) + " m, rezerva " +
             BrojCm(Broj(t.rezerva), p.separator) + " m";
    return t;
}

double StacionazaPiksela(const SlikaProfila& s, double px)
{
    const RezimRacunanja rezim;
    return s.xOd_ + (px - s.levo) / s.pikselaPoMetruX;
}

} // namespace lancanica
