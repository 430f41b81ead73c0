// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IEEE Std 738-2012: the heat balance of a bare conductor, its equations in TermickiIeee.cpp in
// the standard's order and symbols, each beside its equation number. Declared in
// TermickiUnutra.hpp (termicki::BilansIeee); this header names the standard's constants.

#include "Brojevi.hpp"

namespace lancanica::termicki::ieee {

// Eq. (4a): K_angle = 1.194 - cos(phi) + 0.194 cos(2 phi) + 0.368 sin(2 phi).
inline constexpr Broj Ka0 = 1.194L, Ka2 = 0.194L, KaS2 = 0.368L;
// Eq. (3a), (3b): forced convection at low and high Reynolds numbers.
inline constexpr Broj Qc1A = 1.01L, Qc1B = 1.35L, Qc1N = 0.52L;
inline constexpr Broj Qc2A = 0.754L, Qc2N = 0.6L;
// Eq. (5a): natural convection, q_cn = 3.645 rho_f^0.5 D0^0.75 (Ts - Ta)^1.25.
inline constexpr Broj QcnA = 3.645L;
// Eq. (7a): radiation, q_r = 17.8 D0 eps [((Ts + 273)/100)^4 - ((Ta + 273)/100)^4].
inline constexpr Broj QrA = 17.8L;
// Eq. (13a): dynamic viscosity of air, mu_f = 1.458e-6 (Tfilm + 273)^1.5 / (Tfilm + 383.4).
inline constexpr Broj MuA = 1.458e-6L, MuT = 383.4L;
// Eq. (14a): density of air, rho_f = (1.293 - 1.525e-4 He + 6.379e-9 He^2) / (1 + 0.00367 Tfilm).
inline constexpr Broj RhoA = 1.293L, RhoB = 1.525e-4L, RhoC = 6.379e-9L, RhoT = 0.00367L;
// Eq. (15a): thermal conductivity of air, k_f = 2.424e-2 + 7.477e-5 Tfilm - 4.407e-9 Tfilm^2.
inline constexpr Broj KfA = 2.424e-2L, KfB = 7.477e-5L, KfC = 4.407e-9L;
// Eq. (16b): declination delta = 23.46 sin((284 + N) / 365 * 360 deg).
inline constexpr Broj Deklinacija = 23.46L;
// Eq. (18): total heat flux Q_s [W/m^2] as a polynomial in H_c [deg], A + B Hc + ... +
// G Hc^6, for a clear and for an industrial atmosphere.
inline constexpr Broj QsCista[7] = {-42.2391L,    63.8044L,      -1.9220L,     3.46921e-2L,
                                    -3.61118e-4L, 1.94318e-6L,   -4.07608e-9L};
inline constexpr Broj QsIndustrijska[7] = {53.1821L,    14.2110L,    6.6138e-1L, -3.1658e-2L,
                                           5.4654e-4L,  -4.3446e-6L, 1.3236e-8L};
// Eq. (20): elevation correction K_solar = 1 + 1.148e-4 He - 1.108e-8 He^2.
inline constexpr Broj KsolarB = 1.148e-4L, KsolarC = -1.108e-8L;

} // namespace lancanica::termicki::ieee
