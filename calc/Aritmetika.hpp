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
#if defined(__GNUC__) || defined(__clang__)
    asm volatile("" : "+m"(vrednost) : : "memory");
#else
    volatile T kopija = vrednost;
    vrednost = kopija;
#endif
}

// Sets the x87 unit to the full 64-bit significand and clears the fault flags when made; Proveri() throws EAritmetickaGreska if any fault was raised
// since then (or since the last Proveri). Values computed before Proveri must go through Barijera.
class ZastitaAritmetike {
public:
    ZastitaAritmetike();
    void Proveri() const;
};

// The elementary functions of the calculations.
// Eksp: e^x; an infinite x is an invalid operation (IEEE would return inf or 0 silently); a
// result beyond the range is an overflow.
Broj Eksp(Broj x);
// Sh: 0 when |x| <= 1e-16, otherwise (e^x - e^-x)/2.
Broj Sh(Broj x);
// Ch: 1 when |x| <= 1e-16, otherwise (e^x + e^-x)/2.
Broj Ch(Broj x);
// ArTh: +inf when |x - 1| <= 1e-16, -inf when |x + 1| <= 1e-16, otherwise 0.5*ln((1+x)/(1-x)),
// whose logarithm of a negative number is an invalid operation for |x| > 1.
Broj ArTh(Broj x);
// Ln: natural logarithm; ln(0) is a division by zero, ln of a negative number invalid.
Broj Ln(Broj x);

} // namespace lancanica
