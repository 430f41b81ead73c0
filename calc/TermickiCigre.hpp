// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CIGRE Technical Brochure 601 (2014): the heat balance of a bare conductor, its equations in
// TermickiCigre.cpp in the brochure's order and symbols. Declared in TermickiUnutra.hpp
// (termicki::BilansCigre); this header names the brochure's constants.

#include "Brojevi.hpp"

namespace lancanica::termicki::cigre {

// Stefan-Boltzmann constant as the brochure gives it [W/(m^2 K^4)].
inline constexpr Broj SigmaB = 5.6697e-8L;
// Acceleration of gravity in the Grashof number [m/s^2].
inline constexpr Broj G = 9.807L;
// Thermal conductivity of air: lambda_f = 2.368e-2 + 7.23e-5 T_f - 2.763e-8 T_f^2 [W/(m K)].
inline constexpr Broj LambdaA = 2.368e-2L, LambdaB = 7.23e-5L, LambdaC = 2.763e-8L;
// Kinematic viscosity of air: nu_f = 1.32e-5 + 9.5e-8 T_f [m^2/s].
inline constexpr Broj NuA = 1.32e-5L, NuB = 9.5e-8L;
// Relative air density: rho_r = exp(-1.16e-4 y), y the elevation [m].
inline constexpr Broj RhoY = 1.16e-4L;
// Prandtl number: Pr = 0.715 - 2.5e-4 T_f.
inline constexpr Broj PrA = 0.715L, PrB = 2.5e-4L;
// Forced convection Nu_90 = B Re^n: below this Reynolds number the first row of the table for
// every roughness; above it the row of a smooth (R_s <= 0.05) or a stranded conductor.
inline constexpr Broj ReGranica = 2650;
inline constexpr Broj RsGranica = 0.05L;
inline constexpr Broj B1 = 0.641L, N1 = 0.471L;         // Re below 2650
inline constexpr Broj BGlatki = 0.178L, NGlatki = 0.633L; // R_s <= 0.05
inline constexpr Broj BUzad = 0.048L, NUzad = 0.800L;     // R_s > 0.05
// Angle of attack: Nu_delta = Nu_90 (A1 + B1 sin(delta)^m1), two rows split at 24 deg.
inline constexpr Broj UgaoGranica = 24;
inline constexpr Broj A1 = 0.42L;
inline constexpr Broj B1Mali = 0.68L, M1Mali = 1.08L;   // delta <= 24 deg
inline constexpr Broj B1Veliki = 0.58L, M1Veliki = 0.90L; // delta > 24 deg
// Natural convection Nu_nat = A2 (Gr Pr)^m2, two rows split at Gr Pr = 1e4 (each extended
// beyond its tabulated range, 1e2..1e4 and 1e4..1e6).
inline constexpr Broj GrPrGranica = 1e4L;
inline constexpr Broj A2Mali = 0.850L, M2Mali = 0.188L;
inline constexpr Broj A2Veliki = 0.480L, M2Veliki = 0.250L;
// Solar declination: delta_s = 23.3 sin(2 pi (284 + N) / 365) [deg].
inline constexpr Broj Deklinacija = 23.3L;
// Direct beam at sea level: I_B(0) = N_s 1280 sin H_s / (sin H_s + 0.314) [W/m^2]; at
// elevation y: I_B(y) = I_B(0) (1 + 1.4e-4 y (1367 / I_B(0) - 1)).
inline constexpr Broj IbA = 1280, IbB = 0.314L, IbY = 1.4e-4L, SolarnaKonstanta = 1367;
// Diffuse radiation: I_d = (430.5 - 0.3288 I_B) sin H_s [W/m^2].
inline constexpr Broj IdA = 430.5L, IdB = 0.3288L;

} // namespace lancanica::termicki::cigre
