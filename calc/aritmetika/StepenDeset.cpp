// SPDX-License-Identifier: GPL-3.0-or-later
// The powers of ten and of two.
#include "Aritmetika.hpp"
#include "aritmetika/Bitovi.hpp"
#include "aritmetika/Parovi.hpp"

#include <cstddef>

namespace lancanica {

namespace {

#include "TabeleStepenDeset.inc"

} // namespace

// 10^k: for 0 <= k <= 27 exact from the table (5^27 < 2^63), for -27 <= k < 0 one correctly
// rounded division by the exact 10^-k; otherwise 10^k = 10^j 10^(64 q) 2^E, k = 64 q + j, as the
// product of the two table pairs (each within 2^-128 of its value; the product, a pair, within
// 2^-122 of 10^k 2^-E), rounded once and scaled by 2^E (exactly, in the normal range). Every 10^k
// lies at least 2^-12.8 ulp from a midpoint (checked for every k by tools/aritmetika-tabele.py),
// so the rounding is the correct one. From 10^-4932 down to 10^-4950 the result is subnormal: the
// pair scaled to units of the smallest subnormal 2^-16445 (exactly) is rounded once to an integer
// n, and n 2^-16445 is exact; the part rounded off, multiplied by 2^-16445, rounds to zero and
// raises the underflow and inexact flags as IEEE's subnormal rounding would. Beyond: 0 with
// underflow below 10^-4950, infinity with overflow above 10^4932.
Broj StepenDeset(int k)
{
    if (k >= 0 && k <= 27)
        return desetNa[k].vis;
    if (k < 0 && k >= -27)
        return 1 / desetNa[-k].vis;
    if (k > 4932) {
        volatile Broj velik = 0x1p16383L;
        return velik * velik; // overflow
    }
    if (k < -4950) {
        volatile Broj sitan = 0x1p-16382L;
        return sitan * sitan; // underflow to 0
    }
    const int q = k >> 6; // rounds down: 0 <= j < 64
    const auto j = static_cast<std::size_t>(k & 63);
    const auto i = static_cast<std::size_t>(q - najmanjiStepenDeset64);
    const Par p = Proizvod(desetNa[j], desetNa64[i]);
    const int e = desetNa64Eksponent[i];
    if (k >= -4931)
        return Skaliraj(Zaokruzi(p), e);
    // Subnormal: u = p 2^(e + 16445) < 2^63 (exact: e + 16445 lies far inside the range).
    const Broj s = DvaNaBitovi(e + 16445);
    const Broj uv = p.vis * s, un = p.niz * s;
    Broj n = NajblizeCelo(uv);
    Broj d = (uv - n) + un; // uv - n exact (Sterbenz: |uv - n| <= 1/2, uv > 2)
    if (d > 0.5L || (d == 0.5L && CeoBroj(n) % 2 != 0)) {
        n += 1;
        d -= 1;
    } else if (d < -0.5L || (d == -0.5L && CeoBroj(n) % 2 != 0)) {
        n -= 1;
        d += 1;
    }
    const Broj najmanji = DvaNaBitovi(-16445);
    return n * najmanji + d * najmanji;
}

// 2^k from its bits (Bitovi.hpp).
Broj DvaNa(int k) { return DvaNaBitovi(k); }

} // namespace lancanica
