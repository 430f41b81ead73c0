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
