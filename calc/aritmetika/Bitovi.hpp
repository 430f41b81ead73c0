// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The long double by its bits, for the elementary functions of calc/aritmetika/: exact powers of two,
// the split into significand and exponent, the scaling by 2^k and the rounding to an integer by an
// addition. Internal to the core; included by the families alone.

#include "Aritmetika.hpp"

#include <cstdint>
#include <cstring>

namespace lancanica {
namespace {

// 2^k from its bits (the x87 format: 64-bit significand with its leading 1, then the biased
// exponent); a subnormal power as a normal one times 2^-64, exact.
[[maybe_unused]] Broj DvaNaBitovi(int k)
{
    const bool subnormalan = k < -16382;
    const std::uint64_t znacaj = std::uint64_t{1} << 63;
    const auto eksponent = static_cast<std::uint16_t>((subnormalan ? k + 64 : k) + 16383);
    unsigned char bajtovi[sizeof(Broj)] = {};
    std::memcpy(bajtovi, &znacaj, 8);
    std::memcpy(bajtovi + 8, &eksponent, 2);
    Broj y;
    std::memcpy(&y, bajtovi, sizeof y);
    return subnormalan ? y * 0x1p-64L : y;
}

// 2^k for |k| <= najveciMaliStepen from a table: a load of its own, where the value DvaNa builds in
// memory from two stores can only be read after both are written (a load cannot take one value
// from two stores in flight), a long wait on the way to a result.
constexpr int najveciMaliStepen = 150;

struct StepeniDvojke {
    double v[2 * najveciMaliStepen + 1]; // exact, and a narrower load than an 80-bit one
};

constexpr StepeniDvojke NapraviStepeneDvojke()
{
    StepeniDvojke t{};
    t.v[najveciMaliStepen] = 1;
    for (int i = 1; i <= najveciMaliStepen; ++i) {
        t.v[najveciMaliStepen + i] = t.v[najveciMaliStepen + i - 1] * 2;
        t.v[najveciMaliStepen - i] = t.v[najveciMaliStepen - i + 1] * 0.5;
    }
    return t;
}

constexpr StepeniDvojke stepeniDvojke = NapraviStepeneDvojke();

[[maybe_unused]] Broj DvaNaMalo(int k) { return stepeniDvojke.v[k + najveciMaliStepen]; }

// x = m * 2^e with m in [0.5, 1), for finite x > 0 (subnormals included): frexp by the bits.
[[maybe_unused]] Broj Razlozi(Broj x, int& e)
{
    unsigned char bajtovi[sizeof(Broj)];
    std::memcpy(bajtovi, &x, sizeof x);
    std::uint16_t polje = 0;
    std::memcpy(&polje, bajtovi + 8, 2);
    int pomak = 0;
    if (polje == 0) { // subnormal: 2^64 x is normal, exactly
        x *= 0x1p64L;
        pomak = 64;
        std::memcpy(bajtovi, &x, sizeof x);
        std::memcpy(&polje, bajtovi + 8, 2);
    }
    e = static_cast<int>(polje) - 16382 - pomak;
    const std::uint16_t pola = 16382;
    std::memcpy(bajtovi + 8, &pola, 2);
    Broj m;
    std::memcpy(&m, bajtovi, sizeof m);
    return m;
}

// y * 2^k for y near 1 and k down to -16500 and up to 16400: one or two exact-power products,
// of which only the last rounds (an overflow or an underflow is raised by it).
[[maybe_unused]] Broj Skaliraj(Broj y, int k)
{
    if (k > 16000) {
        y *= 0x1p16000L;
        k -= 16000;
    } else if (k < -16000) {
        y *= 0x1p-16000L;
        k += 16000;
    }
    return y * DvaNaBitovi(k);
}

// An integer-valued long double nearest to x (|x| < 2^62), by the rounding of the addition.
constexpr Broj pomerajCelog = 0x3p62L; // 1.5 * 2^63: the sum's last bit is worth 1

[[maybe_unused]] Broj NajblizeCelo(Broj x)
{
    return (x + pomerajCelog) - pomerajCelog;
}

// The integer nearest to x (|x| < 2^62) read from the significand of x + 1.5 * 2^63: no conversion
// instruction (the x87's needs its control word changed and back, which is slow).
[[maybe_unused]] long CeoBroj(Broj x)
{
    const Broj z = x + pomerajCelog;
    std::uint64_t znacaj = 0;
    std::memcpy(&znacaj, &z, sizeof znacaj);
    return static_cast<long>(znacaj - (std::uint64_t{3} << 62));
}

} // namespace
} // namespace lancanica
