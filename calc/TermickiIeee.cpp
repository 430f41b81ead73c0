// SPDX-License-Identifier: GPL-3.0-or-later
// The heat balance of IEEE Std 738-2012 at one conductor temperature, in the standard's order:
// air properties, convection, radiation, the sun, resistance. Symbols as the standard's; D0 in
// metres, angles in degrees where the standard writes them so.
#include "TermickiIeee.hpp"

#include "Aritmetika.hpp"
#include "TermickiUnutra.hpp"

#include <algorithm>
#include <cmath>

namespace lancanica::termicki {

using namespace ieee;

namespace {

// Kelvin offset of IEEE 738's formulas (273, not 273.15, as the standard writes it).
constexpr Broj Kelvin = 273;
// Millimetres to metres.
constexpr Broj UMetre = 1e-3L;
// Degrees of the hour angle per hour from solar noon.
constexpr Broj StepeniPoSatu = 15;

// Eq. (18): the total heat flux polynomial at Hc [deg], by Horner's rule.
Broj UkupniFluks(const Broj (&k)[7], Broj Hc)
{
    Broj q = k[6];
    for (int i = 5; i >= 0; --i)
        q = q * Hc + k[i];
    return q;
}

} // namespace

Clanovi BilansIeee(const UlazTermicki& u, Broj Ts, std::vector<Medjuvrednost>* medju)
{
    Clanovi c;
    const Broj Ta = u.Ta;
    const Broj D0 = u.D * UMetre;
    const Broj He = u.visina;

    // Air properties at the film temperature.
    const Broj Tfilm = (Ts + Ta) / 2;                                            // eq. (6)
    const Broj mu_f = MuA * NaStepen(Tfilm + Kelvin, 1.5L) / (Tfilm + MuT);      // eq. (13a)
    const Broj rho_f = (RhoA - RhoB * He + RhoC * He * He) / (1 + RhoT * Tfilm); // eq. (14a)
    const Broj k_f = KfA + KfB * Tfilm - KfC * Tfilm * Tfilm;                    // eq. (15a)
    Dodaj(medju, {"Tfilm", "T_film", "C", Tfilm});
    Dodaj(medju, {"muf", "mu_f", "Pa s", mu_f});
    Dodaj(medju, {"rhof", "rho_f", "kg/m3", rho_f});
    Dodaj(medju, {"kf", "k_f", "W/(m C)", k_f});

    // Forced convection. phi between the wind and the axis, folded into 0..90 deg.
    const Broj phi = UgaoPremaOsi(u.ugaoVetra);
    const Broj N_Re = D0 * rho_f * u.V / mu_f;                                   // eq. (2c)
    const Broj K_angle =
        Ka0 - CosStepeni(phi) + Ka2 * CosStepeni(2 * phi) + KaS2 * SinStepeni(2 * phi); // eq. (4a)
    // A conductor colder than the air (a transient after a step in the ambient) takes the heat
    // that it would give at the same difference: the terms by |Ts - Ta|, with its sign.
    const Broj znak = Ts < Ta ? -1 : 1, dT = std::fabs(Ts - Ta);
    const Broj q_c1 = K_angle * (Qc1A + Qc1B * NaStepen(N_Re, Qc1N)) * k_f * dT; // eq. (3a)
    const Broj q_c2 = K_angle * Qc2A * NaStepen(N_Re, Qc2N) * k_f * dT;          // eq. (3b)
    // Natural convection.
    const Broj q_cn = QcnA * Koren(rho_f) * NaStepen(D0, 0.75L) * NaStepen(dT, 1.25L); // eq. (5a)
    Dodaj(medju, {"phi", "phi", "deg", phi});
    Dodaj(medju, {"Re", "N_Re", "", N_Re});
    Dodaj(medju, {"Kangle", "K_angle", "", K_angle});
    c.qc1 = znak * q_c1;
    c.qc2 = znak * q_c2;
    c.qcn = znak * q_cn;
    c.qc = znak * std::max({q_c1, q_c2, q_cn}); // the largest of the three

    // Radiation.
    const Broj Ks = (Ts + Kelvin) / 100, Ka = (Ta + Kelvin) / 100;
    c.qr = QrA * D0 * u.emisivnost * (Ks * Ks * Ks * Ks - Ka * Ka * Ka * Ka); // eq. (7a)

    // The sun.
    const Broj N = static_cast<Broj>(u.dan);
    const Broj delta = Deklinacija * SinStepeni((284 + N) / 365 * 360);       // eq. (16b)
    const Broj omega = (u.vreme - 12) * StepeniPoSatu;                         // hour angle
    const Broj sinHc = CosStepeni(u.sirina) * CosStepeni(delta) * CosStepeni(omega) +
                       SinStepeni(u.sirina) * SinStepeni(delta);
    const Broj Hc = UStepene(Arcsin(std::clamp<Broj>(sinHc, -1, 1)));          // eq. (16)
    Broj chi = 0;
    const Broj Zc = AzimutSunca(u.sirina, delta, omega, &chi);                 // eq. (17), (17b)
    const Broj cosTheta = CosStepeni(Hc) * CosStepeni(Zc - u.azimutVoda);
    const Broj theta = UStepene(Arccos(std::clamp<Broj>(cosTheta, -1, 1)));    // eq. (9)
    Broj Q_s = 0, K_solar = 0, Q_se = 0;
    if (Hc > 0) { // the sun above the horizon
        Q_s = UkupniFluks(u.atmosfera == Atmosfera::Cista ? QsCista : QsIndustrijska, Hc); // (18)
        K_solar = 1 + KsolarB * He + KsolarC * He * He;                         // eq. (20)
        Q_se = K_solar * Q_s;                                                   // eq. (19)
        c.qs = u.apsorpcija * Q_se * SinStepeni(theta) * D0;                   // eq. (8), A' = D0
    }
    Dodaj(medju, {"delta", "delta", "deg", delta});
    Dodaj(medju, {"omega", "omega", "deg", omega});
    Dodaj(medju, {"Hc", "H_c", "deg", Hc});
    Dodaj(medju, {"chi", "chi", "", chi});
    Dodaj(medju, {"Zc", "Z_c", "deg", Zc});
    Dodaj(medju, {"theta", "theta", "deg", theta});
    Dodaj(medju, {"Qs", "Q_s", "W/m2", Q_s});
    Dodaj(medju, {"Ksolar", "K_solar", "", K_solar});
    Dodaj(medju, {"Qse", "Q_se", "W/m2", Q_se});

    c.R = Otpornost(u, Ts); // eq. (10)
    return c;
}

} // namespace lancanica::termicki
