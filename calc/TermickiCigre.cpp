// SPDX-License-Identifier: GPL-3.0-or-later
// The heat balance of CIGRE TB 601 at one conductor temperature, in the brochure's order: Joule
// heating's resistance, solar heating, convective cooling (forced, angle of attack, natural),
// radiative cooling. The conductor's temperature is taken as uniform (T_s = T_av: the radial
// difference, which the brochure adds for high current densities, is left out).
#include "TermickiCigre.hpp"

#include "Aritmetika.hpp"
#include "TermickiUnutra.hpp"

#include <algorithm>
#include <cmath>

namespace lancanica::termicki {

using namespace cigre;

namespace {

constexpr Broj Kelvin = 273;       // the brochure's 273
constexpr Broj UMetre = 1e-3L;     // mm to m
constexpr Broj StepeniPoSatu = 15; // hour angle per hour from solar noon [deg]

} // namespace

Clanovi BilansCigre(const UlazTermicki& u, Broj Ts, std::vector<Medjuvrednost>* medju)
{
    Clanovi c;
    const Broj Ta = u.Ta;
    const Broj D = u.D * UMetre;

    // Joule heating: R_ac at the conductor's temperature.
    c.R = Otpornost(u, Ts);

    // Solar heating: P_S = alpha_S I_T D.
    const Broj N = static_cast<Broj>(u.dan);
    const Broj delta_s = Deklinacija * Sin(2 * Pi * (284 + N) / 365);  // declination [deg]
    const Broj Z = (u.vreme - 12) * StepeniPoSatu;                      // hour angle [deg]
    const Broj sinHs = std::clamp<Broj>(SinStepeni(u.sirina) * SinStepeni(delta_s) +
                                            CosStepeni(u.sirina) * CosStepeni(delta_s) * CosStepeni(Z),
                                        -1, 1); // solar altitude
    const Broj H_s = UStepene(Arcsin(sinHs));
    // The azimuth from north over the whole circle; the brochure's arcsin(cos d sin Z / cos Hs)
    // is the same angle (measured from south) while the sun is in the southern half of the sky.
    const Broj gamma_s = AzimutSunca(u.sirina, delta_s, Z, nullptr);
    // The angle eta between the beam and the conductor's axis, the axis inclined by beta.
    const Broj cosEta = std::clamp<Broj>(
        CosStepeni(u.nagib) * CosStepeni(H_s) * CosStepeni(gamma_s - u.azimutVoda) +
            SinStepeni(u.nagib) * sinHs, -1, 1);
    const Broj eta = Arccos(cosEta);
    Broj I_B = 0, I_d = 0, I_T = 0;
    if (sinHs > 0) { // the sun above the horizon
        const Broj I_B0 = u.vedrina * IbA * sinHs / (sinHs + IbB);      // direct beam, sea level
        I_B = I_B0 > 0 ? I_B0 * (1 + IbY * u.visina * (SolarnaKonstanta / I_B0 - 1)) : 0;
        I_d = (IdA - IdB * I_B) * sinHs;                                // diffuse
        const Broj F = u.albedo;
        I_T = I_B * (Sin(eta) + Pi / 2 * F * sinHs) + I_d * Pi / 2 * (1 + F); // global on D
    }
    c.qs = u.apsorpcija * I_T * D;
    Dodaj(medju, {"delta", "delta_s", "deg", delta_s});
    Dodaj(medju, {"Z", "Z", "deg", Z});
    Dodaj(medju, {"Hs", "H_s", "deg", H_s});
    Dodaj(medju, {"gammas", "gamma_s", "deg", gamma_s});
    Dodaj(medju, {"eta", "eta", "deg", UStepene(eta)});
    Dodaj(medju, {"IB", "I_B", "W/m2", I_B});
    Dodaj(medju, {"Id", "I_d", "W/m2", I_d});
    Dodaj(medju, {"IT", "I_T", "W/m2", I_T});

    // Convective cooling: air properties at the film temperature.
    const Broj T_f = (Ts + Ta) / 2;
    const Broj lambda_f = LambdaA + LambdaB * T_f - LambdaC * T_f * T_f;
    const Broj nu_f = NuA + NuB * T_f;
    const Broj rho_r = Eksp(-RhoY * u.visina);
    Dodaj(medju, {"Tf", "T_f", "C", T_f});
    Dodaj(medju, {"lambdaf", "lambda_f", "W/(m K)", lambda_f});
    Dodaj(medju, {"nuf", "nu_f", "m2/s", nu_f});
    Dodaj(medju, {"rhor", "rho_r", "", rho_r});
    // Forced convection, perpendicular wind.
    const Broj Re = rho_r * u.V * D / nu_f;
    Broj Rs = 0;
    if (u.d)
        Rs = *u.d / (2 * (u.D - *u.d)); // roughness, d the outer wire's diameter
    const bool glatki = Rs <= RsGranica;
    const Broj B = Re < ReGranica ? B1 : glatki ? BGlatki : BUzad;
    const Broj n = Re < ReGranica ? N1 : glatki ? NGlatki : NUzad;
    const Broj Nu_90 = B * NaStepen(Re, n);
    // The angle of attack delta between the wind and the axis, folded into 0..90 deg.
    const Broj delta = UgaoPremaOsi(u.ugaoVetra);
    const Broj sinDelta = SinStepeni(delta);
    const bool mali = delta <= UgaoGranica;
    const Broj Nu_delta =
        Nu_90 * (A1 + (mali ? B1Mali : B1Veliki) * NaStepen(sinDelta, mali ? M1Mali : M1Veliki));
    // Natural convection (by |Ts - Ta|: a conductor colder than the air takes heat alike).
    const Broj znak = Ts < Ta ? -1 : 1, dT = std::fabs(Ts - Ta);
    const Broj Gr = D * D * D * dT * G / ((T_f + Kelvin) * nu_f * nu_f);
    const Broj Pr = PrA - PrB * T_f;
    const Broj GrPr = Gr * Pr;
    const bool maloGrPr = GrPr < GrPrGranica;
    const Broj Nu_nat =
        (maloGrPr ? A2Mali : A2Veliki) * NaStepen(GrPr, maloGrPr ? M2Mali : M2Veliki);
    // At every wind speed the larger of forced and natural: continuous as the wind dies down.
    const Broj Nu = std::max(Nu_delta, Nu_nat);
    c.qcn = znak * Pi * lambda_f * dT * Nu_nat;
    c.qc = znak * Pi * lambda_f * dT * Nu;
    Dodaj(medju, {"Re", "Re", "", Re});
    Dodaj(medju, {"Rs", "R_s", "", Rs});
    Dodaj(medju, {"Nu90", "Nu_90", "", Nu_90});
    Dodaj(medju, {"deltaVetra", "delta", "deg", delta});
    Dodaj(medju, {"Nudelta", "Nu_delta", "", Nu_delta});
    Dodaj(medju, {"Gr", "Gr", "", Gr});
    Dodaj(medju, {"Pr", "Pr", "", Pr});
    Dodaj(medju, {"Nunat", "Nu_nat", "", Nu_nat});
    Dodaj(medju, {"Nu", "Nu", "", Nu});

    // Radiative cooling.
    const Broj Ks = Ts + Kelvin, Ka = Ta + Kelvin;
    c.qr = Pi * D * SigmaB * u.emisivnost * (Ks * Ks * Ks * Ks - Ka * Ka * Ka * Ka);
    return c;
}

} // namespace lancanica::termicki
