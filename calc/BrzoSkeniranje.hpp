// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of the fast scan for c (Skeniraj in ProracunTrazenjaC.hpp), declared here so that the
// tests can check each of them on its own. How they fit together is described at the top of
// BrzoSkeniranje.cpp.

#include "Brojevi.hpp"

#include <cstdint>

namespace lancanica::brzo {

// Whether the fast scan can run in this thread: a binary long double of at most 64 significand
// bits with subnormals, rounding to nearest, and the full precision actually in effect (the x87
// precision control can silently shorten it). Otherwise Skeniraj runs the literal scan.
bool OkruzenjePodrzano();

// A run of candidates that follow each other by repeated addition of the step with a constant
// increment: the j-th (0-based) is (n0 + j*d) * 2^eksponent, j < broj.
struct NizKandidata {
    std::uint64_t n0 = 0;
    std::uint64_t d = 0;
    int eksponent = 0;
    std::uint64_t broj = 0;
    Broj skala = 0; // 2^eksponent

    Broj Clan(std::uint64_t j) const;
};

// The run that starts at the candidate c (0 < c < ckraj, c finite, korak > 0 finite): c itself and
// the candidates after it, fl(c + korak), ..., as long as they stay in the binade of c, keep the
// same increment and stay below ckraj. It always holds c; it holds only c when c's step is not yet
// the settled one (a tie from an odd significand), when c + korak leaves the binade and when
// c + korak == c. The candidate after the last one is fl(last + korak), for the caller to compute.
NizKandidata NizOd(Broj c, Broj korak, Broj ckraj);

// The pass test `tacnost >= |Lu - luzetarac|` holds for exactly the long doubles in [od, do_]
// (Lu > 0 and tacnost > 0 finite).
struct OpsegPogotka {
    Broj od = 0;
    Broj do_ = 0;
};
OpsegPogotka OpsegTacnosti(Broj Lu, Broj tacnost);

// The largest error of Eksp above PragMalogEksp that the bounds allow for, in units in the last
// place of the exact result: its contract, 1/2 ulp and its unrounded value's 2^-86 (Aritmetika.hpp),
// the same on every processor. The fast scan is also checked against the literal one (the
// differential test).
inline constexpr Broj GreskaEksp = 0.5L + 0x1p-20L;
// The same for EkspMali (|x| <= PragMalogEksp), shown in its contract: 1/2 ulp + 2^-27 ulp.
inline constexpr Broj GreskaEkspMali = 0.5L + 0x1p-20L;

// Bounds of the rope length cosh(t)*sinh(L/2/c)*c*2, computed as the scan computes it, for every c
// in [cOd, cDo], from the computed lengths luzOd and luzDo at the two ends (both computed without
// a fault; chT is the computed cosh(t)), allowing greskaEksp ulp of error in Eksp and greskaEkspMali
// in EkspMali. bezGreske: no c in the range can raise a fault. When the range cannot be bounded,
// bezGreske is false and the bounds are [0, inf].
struct Obuhvat {
    Broj donja = 0;
    Broj gornja = 0;
    bool bezGreske = false;
};
Obuhvat ObuhvatDuzine(Broj L, Broj chT, Broj cOd, Broj luzOd, Broj cDo, Broj luzDo,
                      Broj greskaEksp = GreskaEksp, Broj greskaEkspMali = GreskaEkspMali);

// Exact bounds without an error model, where Sh is monotone: everywhere for the 64-bit significand,
// since Eksp is monotone over its whole range and the rounded difference of a rising and a falling
// value does not fall. The computed sinh then falls as c grows and the length rises with both the
// sinh and c, so every candidate of [cOd, cDo] has a computed length in
// [DuzinaIzSh(chT, shDo, cOd), DuzinaIzSh(chT, shOd, cDo)], shOd and shDo the computed sinh at the
// ends. Where shOd == shDo the length does not fall anywhere in the range.
bool ShMonotono();

} // namespace lancanica::brzo
