// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the core takes from the compiler and the processor, checked where it is compiled. Every
// figure rests on the x87 extended format (64-bit significand, 15-bit exponent), its precision
// control and its fault flags; a toolchain without it would print other digits without a word.
// Such toolchains are refused here: MSVC and clang-cl (whose long double is a 64-bit double), and
// any non-x86 target. Supported: GCC and Clang for x86-64, on Windows MinGW-w64 (e.g. MSYS2).

#include <limits>

#if !defined(__GNUC__)
#error "Lancanica needs GCC or Clang (on Windows MinGW-w64): x87 long double, GNU asm, __int128"
#endif

#if !defined(__x86_64__)
#error "Lancanica needs an x86-64 target: the figures rest on the x87 80-bit extended format"
#endif

// The fast scan for c numbers the long doubles with 128-bit integers.
#if !defined(__SIZEOF_INT128__)
#error "Lancanica needs unsigned __int128 (GCC or Clang for x86-64)"
#endif

static_assert(std::numeric_limits<long double>::radix == 2 &&
                  std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "Lancanica needs long double in the x87 80-bit extended format (64-bit significand): "
              "with any other format the printed figures would change");

// Floating-point optimizations that change figures. The core's elementary functions add and
// multiply in error-free pairs (the rounding error of a + b is (a - s) + b, exactly), read NaNs and
// infinities, and take the faults from the status flags; the drawings round doubles on the SSE
// unit. A compiler that reassociates sums, turns divisions into reciprocal products, assumes no
// NaN or infinity, or moves operations past the reading of the flags breaks each of them without a
// word. GCC names these options in macros, Clang only -ffast-math and -ffinite-math-only (the root
// CMakeLists.txt refuses the rest of Clang's in the compiler flags):
//   -ffast-math, -Ofast                    __FAST_MATH__
//   -ffinite-math-only                     __FINITE_MATH_ONLY__
//   -fassociative-math                     __ASSOCIATIVE_MATH__ (GCC)
//   -freciprocal-math                      __RECIPROCAL_MATH__ (GCC)
//   -funsafe-math-optimizations            both of the above (GCC)
//   -fno-trapping-math                     __NO_TRAPPING_MATH__ (GCC)
//   -mfpmath=387 (doubles on the x87)      __FLT_EVAL_METHOD__ != 0, no __SSE2_MATH__
// Harmless and allowed: -fno-math-errno, -frounding-math, -fno-signed-zeros. Contraction into
// fused multiply-adds (-ffp-contract=fast) has no macro; the build turns it off for every target.
#if defined(__FAST_MATH__)
#error "Lancanica cannot be built with -ffast-math or -Ofast: the error-free sums of calc/Aritmetika would give other figures"
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "Lancanica cannot be built with -ffinite-math-only: the calculations test for NaN and infinity"
#endif
#if defined(__ASSOCIATIVE_MATH__)
#error "Lancanica cannot be built with -fassociative-math or -funsafe-math-optimizations: the error-free sums of calc/Aritmetika rest on the order of the additions"
#endif
#if defined(__RECIPROCAL_MATH__)
#error "Lancanica cannot be built with -freciprocal-math or -funsafe-math-optimizations: a division must be rounded once"
#endif
#if defined(__NO_TRAPPING_MATH__)
#error "Lancanica cannot be built with -fno-trapping-math: the faults of a calculation are read from the floating-point status flags"
#endif
#if __FLT_EVAL_METHOD__ != 0 || !defined(__SSE2_MATH__)
#error "Lancanica needs double arithmetic on the SSE unit (no -mfpmath=387): the drawings would round twice"
#endif
