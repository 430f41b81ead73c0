// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic environment of a calculation. An invalid operation, a division by zero or an
// overflow anywhere inside a calculation ends it with EAritmetickaGreska; underflow, denormal and
// inexact results pass silently. The faults are read from the IEEE status flags of this thread.
//
// GCC does not honour FENV_ACCESS: at -O2 it may move a division or a comparison past the test
// of the flags when nothing in between uses the result. Every value that a test must cover is
// therefore passed through Barijera() first, which makes the compiler finish computing it before
// anything after the barrier runs.

#include "Brojevi.hpp"

namespace lancanica {

// Forces `vrednost` to be computed (and stored) before any code after this call.
template <class T>
inline void Barijera(T& vrednost)
{
    asm volatile("" : "+m"(vrednost) : : "memory");
}

// A scope guard over the fault flags and the x87 precision. When made it remembers the faults
// already raised and the x87 control word, sets the full 64-bit significand and clears the flags;
// Proveri() throws EAritmetickaGreska if a fault was raised since then. When it ends it puts the
// control word back and raises again the faults it found, so that a guard nested in another does
// not hide a fault from the outer one. Values computed before Proveri must go through Barijera.
class ZastitaAritmetike {
public:
    ZastitaAritmetike();
    ~ZastitaAritmetike();
    ZastitaAritmetike(const ZastitaAritmetike&) = delete;
    ZastitaAritmetike& operator=(const ZastitaAritmetike&) = delete;
    void Proveri() const;

private:
    int zateceneGreske_ = 0;
    [[maybe_unused]] unsigned short kontrola_ = 0; // the x87 control word found (x86 only)
    [[maybe_unused]] bool kontrolaPromenjena_ = false;
};

// Sh is 0 and Ch is 1 at and below this argument.
inline constexpr Broj PragSh = 1e-16L;

// Below this argument Eksp uses EkspMali. Up to it the series of EkspMali is good to 2^-100 and
// its proof of monotonicity holds with room to spare (it needs |x| well below 1/8); above it the
// cancellation in e^x - e^-x costs at most 10 bits, and the platform's expl serves.
inline constexpr Broj PragMalogEksp = 0x1p-10L;

// e^x for |x| <= PragMalogEksp, for the 64-bit significand: the exact sum
// 1 + x + x^2/2 + p(x), with x^2 split exactly and p(x) = x^3/6 + ... + x^9/9! evaluated in
// extended precision, rounded once to nearest. The sum differs from e^x by less than
// |x|^3 * 2^-62, so the result is within 1/2 ulp + 2^-27 ulp of e^x, and is the correctly
// rounded e^x whenever e^x is farther than that from a midpoint (potvrdjeno, when given, says
// whether that was shown). Monotone: between neighbouring arguments the exact sum moves by at
// least half their spacing, far more than the error of p, so it never falls, and rounding once
// keeps the order. With another significand it returns std::exp(x).
Broj EkspMali(Broj x, bool* potvrdjeno = nullptr);

// The elementary functions of the calculations. Their faults are raised here, by the rules of
// IEEE 754, whatever the maths library does: glibc raises them, MinGW-w64's expl, logl and sqrtl
// return inf or NaN silently.
// Eksp: e^x, EkspMali for |x| <= PragMalogEksp, else the platform's expl; an infinite x is an
// invalid operation (IEEE would return inf or 0 silently); a result beyond the range is an
// overflow.
Broj Eksp(Broj x);
// Sh: 0 when |x| <= PragSh, otherwise (e^x - e^-x)/2.
Broj Sh(Broj x);
// Ch: 1 when |x| <= PragSh, otherwise (e^x + e^-x)/2.
Broj Ch(Broj x);
// ArTh: +inf when |x - 1| <= PragSh, -inf when |x + 1| <= PragSh, otherwise 0.5*ln((1+x)/(1-x)),
// whose logarithm of a negative number is an invalid operation for |x| > 1.
Broj ArTh(Broj x);
// Ln: natural logarithm; ln(0) is a division by zero, ln of a negative number invalid.
Broj Ln(Broj x);
// Koren: square root, correctly rounded; the root of a negative number is invalid.
Broj Koren(Broj x);

} // namespace lancanica
