// SPDX-License-Identifier: GPL-3.0-or-later
// A preload library for the tests: every long double function of the maths library named below
// returns its result moved by one ulp up, one down or not at all, chosen by the bits of the
// argument (the same argument always moves the same way). The program takes none of them (its
// elementary functions are calc/Aritmetika's), so its figures must not change under it:
//   LD_PRELOAD=build/tools/liblancanica_ulp_pomeraj.so ctest    (make test-ulp)
// Only the tests' own reference computations may see other last bits.

#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// 0, +1 or -1 from the significand and exponent of x (a small mixing hash).
int Smer(long double x)
{
    unsigned char bajtovi[10];
    std::memcpy(bajtovi, &x, sizeof bajtovi);
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char b : bajtovi)
        h = (h ^ b) * 1099511628211ULL;
    return static_cast<int>(h % 3) - 1;
}

long double Pomeri(long double argument, long double rezultat)
{
    if (!std::isfinite(rezultat))
        return rezultat;
    switch (Smer(argument)) {
    case 1:
        return std::nextafter(rezultat, HUGE_VALL);
    case -1:
        return std::nextafter(rezultat, -HUGE_VALL);
    default:
        return rezultat;
    }
}

template <class F>
F Prava(const char* ime)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, ime));
}

} // namespace

#define LANCANICA_JEDAN(ime)                                                                      \
    extern "C" long double ime(long double x)                                                     \
    {                                                                                             \
        static const auto prava = Prava<long double (*)(long double)>(#ime);                     \
        return Pomeri(x, prava(x));                                                               \
    }
#define LANCANICA_DVA(ime)                                                                        \
    extern "C" long double ime(long double x, long double y)                                      \
    {                                                                                             \
        static const auto prava = Prava<long double (*)(long double, long double)>(#ime);        \
        return Pomeri(x + y, prava(x, y));                                                        \
    }

LANCANICA_JEDAN(expl)
LANCANICA_JEDAN(exp2l)
LANCANICA_JEDAN(expm1l)
LANCANICA_JEDAN(logl)
LANCANICA_JEDAN(log1pl)
LANCANICA_JEDAN(log2l)
LANCANICA_JEDAN(log10l)
LANCANICA_JEDAN(sinl)
LANCANICA_JEDAN(cosl)
LANCANICA_JEDAN(tanl)
LANCANICA_JEDAN(atanl)
LANCANICA_JEDAN(sinhl)
LANCANICA_JEDAN(coshl)
LANCANICA_JEDAN(tanhl)
LANCANICA_JEDAN(asinhl)
LANCANICA_JEDAN(acoshl)
LANCANICA_JEDAN(atanhl)
LANCANICA_DVA(atan2l)
LANCANICA_DVA(powl)
LANCANICA_DVA(hypotl)
