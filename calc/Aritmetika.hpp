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
#include "RezimRacunanja.hpp"

namespace lancanica {

// Forces `vrednost` to be computed (and stored) before any code after this call.
template <class T>
inline void Barijera(T& vrednost)
{
    asm volatile("" : "+m"(vrednost) : : "memory");
}

// A scope guard over the fault flags and the floating-point state. When made it remembers the
// faults already raised, sets the state of RezimRacunanja (64-bit significand, rounding to nearest
// on the x87 and SSE units) and clears the flags; Proveri() throws EAritmetickaGreska if a fault
// was raised since then. When it ends it raises again the faults it found, so that a guard nested
// in another does not hide a fault from the outer one, and puts the caller's state back. Values
// computed before Proveri must go through Barijera. The functions below assume that state: they
// are called inside a ZastitaAritmetike or a RezimRacunanja.
class ZastitaAritmetike {
public:
    ZastitaAritmetike();
    ~ZastitaAritmetike();
    ZastitaAritmetike(const ZastitaAritmetike&) = delete;
    ZastitaAritmetike& operator=(const ZastitaAritmetike&) = delete;
    void Proveri() const;

private:
    RezimRacunanja rezim_; // set before anything here computes, restored after the flags
    int zateceneGreske_ = 0;
};

// pi, rounded to the 64-bit significand.
inline constexpr Broj Pi = 3.141592653589793238462643383279502884L;

// Sh is 0 and Ch is 1 at and below this argument.
inline constexpr Broj PragSh = 1e-16L;

// Below this argument Eksp uses EkspMali. Up to it the series of EkspMali is good to 2^-100 and
// its proof of monotonicity holds with room to spare (it needs |x| well below 1/8).
inline constexpr Broj PragMalogEksp = 0x1p-10L;

// e^x for |x| <= PragMalogEksp, for the 64-bit significand: the exact sum
// 1 + x + x^2/2 + p(x), with x^2 split exactly and p(x) = x^3/6 + ... + x^9/9! evaluated in
// extended precision, rounded once to nearest. The sum differs from e^x by less than
// |x|^3 * 2^-62, so the result is within 1/2 ulp + 2^-27 ulp of e^x, and is the correctly
// rounded e^x whenever e^x is farther than that from a midpoint (potvrdjeno, when given, says
// whether that was shown). Monotone: between neighbouring arguments the exact sum moves by at
// least half their spacing, far more than the error of p, so it never falls, and rounding once
// keeps the order.
Broj EkspMali(Broj x, bool* potvrdjeno = nullptr);

// The elementary functions of the program. Every one is built here from the IEEE basic
// operations (+ - * / and the square root, exact on every processor) and never from the platform's
// maths library, whose last bits differ between processor makers (the x87 instructions fpatan,
// f2xm1, fyl2x) and between glibc and MinGW-w64: so every figure is the same bits everywhere.
// Their faults are those of IEEE 754: an invalid operation, a division by zero or an overflow is
// raised by the arithmetic itself; underflow and inexact pass silently.
//
// Accuracy, in ulps of the 64-bit significand: each one computes its value as an unevaluated sum
// of two long doubles with a relative error below 2^-78 (most of them below 2^-88, see each), and
// rounds that once to nearest. The result is therefore within 1/2 ulp + 2^-14 ulp of the exact
// value (the correctly rounded one unless the value lies that close to a midpoint), within 1 ulp
// in every case; a subnormal result is rounded twice and within 1 ulp of the subnormal spacing.
// tests/calc/aritmetika.txt holds 50-digit references for every function; the tests hold each
// to 1 ulp and report how many are correctly rounded.

// Eksp: e^x. EkspMali for |x| <= PragMalogEksp, else by a table of 2^(j/128): relative error of
// the unrounded sum below 2^-86 (a fast evaluation first, whose rounding is taken where an error
// bound shows it is that of the pair: the same bits). Monotone over the whole range (proof in aritmetika/Eksp.cpp). An
// infinite x is an invalid operation (IEEE would return inf or 0 silently); a result beyond the
// range is an overflow.
Broj Eksp(Broj x);
// EkspIeee: e^x with IEEE's rule for infinite x (inf for +inf, 0 for -inf, no fault), otherwise
// Eksp itself.
Broj EkspIeee(Broj x);
// EkspMinusJedan: e^x - 1 (expm1); relative error before rounding below 2^-78 (for |x| above 2^-8
// a fast evaluation first, whose rounding is taken where an error bound shows it is that of the
// pair: the same bits). No fault for infinite x (+inf, -1); overflow beyond the range.
Broj EkspMinusJedan(Broj x);
// Sh: 0 when |x| <= PragSh, otherwise (Eksp(x) - Eksp(-x))/2, monotone (the fast scan rests on
// this formula: it is kept as it is, not the most accurate sinh).
Broj Sh(Broj x);
// Ch: 1 when |x| <= PragSh, otherwise (Eksp(x) + Eksp(-x))/2.
Broj Ch(Broj x);
// ShTacno, ChTacno: sinh and cosh within the common bound (relative error before rounding below
// 2^-78; for |x| above 2^-8 a fast evaluation with a rounding test first, the same bits);
// overflow beyond the range.
Broj ShTacno(Broj x);
Broj ChTacno(Broj x);
// ArSh: asinh x, relative error before rounding below 2^-86 (between 2^-30 and 2^32 the logarithm
// by Ln's fast evaluation and rounding test, the same bits).
Broj ArSh(Broj x);
// ArTh: +inf when |x - 1| <= PragSh, -inf when |x + 1| <= PragSh, otherwise 0.5*ln((1+x)/(1-x)),
// whose logarithm of a negative number is an invalid operation for |x| > 1.
Broj ArTh(Broj x);
// Ln: natural logarithm, relative error before rounding below 2^-86 (a fast evaluation whose
// rounding is taken only where an error bound shows it decided, else the pair's); ln(0) is a
// division by zero, ln of a negative number invalid.
Broj Ln(Broj x);
// LnJedanPlus: ln(1 + x) (log1p), relative error before rounding below 2^-86; x = -1 is a
// division by zero, x < -1 invalid.
Broj LnJedanPlus(Broj x);
// Log10: decimal logarithm, relative error before rounding below 2^-84 (a fast evaluation with a
// rounding test first, the same bits), exact at the powers of ten; faults as Ln.
Broj Log10(Broj x);
// StepenDeset: 10^k for every int k, correctly rounded (exact for 0 <= k <= 27; subnormal from
// 10^-4932 on, rounded once); 0 with the underflow flag below 10^-4950, infinity with the overflow
// fault above 10^4932, as IEEE.
Broj StepenDeset(int k);
// Arctg: atan x in (-pi/2, pi/2), relative error before rounding below 2^-88 (up to 2^66 a fast
// evaluation with a rounding test first, the same bits).
Broj Arctg(Broj x);
// Sin, Cos: for |x| <= 2^20 (angles: the program's are within a turn), relative error before
// rounding below 2^-80 (a fast evaluation with a rounding test first, the same bits); beyond 2^20 an
// invalid operation (NaN).
Broj Sin(Broj x);
Broj Cos(Broj x);
// Hipotenuza: sqrt(a^2 + b^2) without intermediate over- or underflow, relative error before
// rounding below 2^-110 (a fast evaluation with a rounding test first, the same bits); inf if either
// is infinite, overflow when the result is beyond the range.
Broj Hipotenuza(Broj a, Broj b);
// Koren: square root, correctly rounded; the root of a negative number is invalid.
//
// A quiet NaN passes every one of them unchanged and raises no flag.
Broj Koren(Broj x);
// DvaNa: 2^k exactly, for -16445 <= k <= 16383 (the subnormal powers too).
Broj DvaNa(int k);

// Functions built from the ones above, for the formulas of standards (air properties, the sun's
// position); their bound is argued beside their code (aritmetika/Izvedene.cpp), looser than the
// common one.
// NaStepen: x^y for x >= 0 as Eksp(y * Ln x): relative error below 2^-63 (1 + 2 |y ln x|), within
// 1 ulp + 4 |y ln x| ulp; 0^y is 0 for y > 0 and 1 for y = 0; x < 0 is an invalid operation.
Broj NaStepen(Broj x, Broj y);
// Arcsin: asin x in [-pi/2, pi/2] as Arctg(x / sqrt((1 - x)(1 + x))), +-pi/2 at +-1; relative
// error below 2^-62 (within 3 ulp) wherever |x| <= 1/2, and an absolute error below 2^-62
// (1 + 1/sqrt(1 - |x|)) above; |x| > 1 is an invalid operation.
Broj Arcsin(Broj x);
// Arccos: acos x in [0, pi] as 2 Arctg(sqrt((1 - x)/(1 + x))), pi at -1; relative error below
// 2^-61 (within 4 ulp) for x > -1/2; |x| > 1 is an invalid operation.
Broj Arccos(Broj x);

// The same functions by their full evaluation alone, without the fast one before it: for the
// tests that show both give the same bits.
namespace puno {
Broj Ln(Broj x);
Broj LnJedanPlus(Broj x);
Broj Eksp(Broj x);
Broj EkspMinusJedan(Broj x);
Broj ShTacno(Broj x);
Broj ChTacno(Broj x);
Broj ArSh(Broj x);
Broj Arctg(Broj x);
Broj Sin(Broj x);
Broj Cos(Broj x);
Broj Log10(Broj x);
Broj Hipotenuza(Broj a, Broj b);
} // namespace puno

} // namespace lancanica
