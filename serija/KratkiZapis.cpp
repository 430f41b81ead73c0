// SPDX-License-Identifier: GPL-3.0-or-later
#include "KratkiZapis.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace lancanica {
namespace {

// The exact part needs the x87 format (64-bit significand with its explicit integer bit) and a
// 128-bit integer type; without them everything goes to std::to_chars.
#if defined(__SIZEOF_INT128__) && (defined(__x86_64__) || defined(__i386__))
constexpr bool brzPut = std::numeric_limits<Broj>::digits == 64;
__extension__ using U128 = unsigned __int128;

struct Stepen {
    std::uint64_t hi, lo; // significand c = hi*2^64 + lo, 2^127 <= c < 2^128
    int e;                // c * 2^e = 10^-k within half a unit of c
};
constexpr int najmanjiK = -350;
constexpr Stepen stepeni[] = {
#include "StepeniDeset.inc"
};
constexpr int brojStepena = static_cast<int>(sizeof stepeni / sizeof stepeni[0]);

// Fraction bits of the scaled values; the scaled value lies in [1e20, 1e21), so every scaled
// value and distance fits 126 bits.
constexpr int razlomak = 56;
// The computed scaled values are within 2.5 units of 2^-56 of the exact ones (the table's half
// unit times a 64-bit significand is below 1/4 after the shift of at least 65 bits; each floor
// loses below 1). Any decision closer than this to its edge goes to std::to_chars.
constexpr U128 nesigurnost = 4;
constexpr std::uint64_t deset19 = 10000000000000000000u;
constexpr std::uint64_t pet19 = 19073486328125u; // 10^19 = 2^19 * 5^19
constexpr U128 deset20 = static_cast<U128>(deset19) * 10;
constexpr U128 deset21 = static_cast<U128>(deset19) * 100;
constexpr std::uint64_t stepenDeset[] = {1, 10, 100, 1000};

// floor(m * c / 2^s) for 64 <= s < 128, the result below 2^128.
U128 PomnoziIPomeri(std::uint64_t m, const Stepen& c, int s)
{
    const U128 p0 = static_cast<U128>(m) * c.lo;
    const U128 p1 = static_cast<U128>(m) * c.hi;
    const U128 srednji = (p0 >> 64) + static_cast<std::uint64_t>(p1);
    const U128 gornji =
        (((p1 >> 64) + (srednji >> 64)) << 64) | static_cast<std::uint64_t>(srednji);
    return gornji >> (s - 64);
}

constexpr char parovi[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The 8 digits of v < 10^8, zeros in front, as two independent halves of two pairs each.
void OsamCifara(std::uint32_t v, char* cifre)
{
    const std::uint32_t a = v / 10000, b = v % 10000;
    std::memcpy(cifre, parovi + 2 * (a / 100), 2);
    std::memcpy(cifre + 2, parovi + 2 * (a % 100), 2);
    std::memcpy(cifre + 4, parovi + 2 * (b / 100), 2);
    std::memcpy(cifre + 6, parovi + 2 * (b % 100), 2);
}

// Digits of d = hi*10^19 + lo (10 <= hi <= 100) without trailing zeros; returns their count and
// adds the dropped zeros to `eksponent`.
int Cifre(std::uint64_t hi, std::uint64_t lo, char* cifre, int& eksponent)
{
    int n = hi >= 100 ? 3 : 2;
    for (int i = n - 1; i >= 0; --i, hi /= 10)
        cifre[i] = static_cast<char>('0' + hi % 10);
    // lo = gornje*10^16 + srednje*10^8 + donje.
    const auto gornje = static_cast<std::uint32_t>(lo / 10000000000000000u);
    const auto srednje = static_cast<std::uint32_t>(lo / 100000000 % 100000000);
    const auto donje = static_cast<std::uint32_t>(lo % 100000000);
    cifre[n] = static_cast<char>('0' + gornje / 100);
    std::memcpy(cifre + n + 1, parovi + 2 * (gornje % 100), 2);
    OsamCifara(srednje, cifre + n + 3);
    OsamCifara(donje, cifre + n + 11);
    n += 19;
    while (cifre[n - 1] == '0') {
        --n;
        ++eksponent;
    }
    return n;
}

// Writes digits * 10^eksponent in the shorter of the fixed and the scientific form of
// std::to_chars (fixed on a tie). A whole number of 2^64 or more in the fixed form is written by
// std::to_chars with all its exact digits rather than the shortest ones followed by zeros (the
// same length): for `veliko` such a form returns nullptr.
char* Oblikuj(const char* cifre, int n, int eksponent, bool veliko, char separator, char* izlaz)
{
    const int x = eksponent + n - 1; // scientific exponent
    const int absX = x < 0 ? -x : x;
    const int cifaraX = absX >= 1000 ? 4 : absX >= 100 ? 3 : 2;
    const int naucni = n + (n > 1 ? 1 : 0) + 2 + cifaraX;
    int fiksni = 0;
    if (eksponent >= 0)
        fiksni = n + eksponent;
    else if (n + eksponent > 0)
        fiksni = n + 1;
    else
        fiksni = 2 - eksponent;
    if (fiksni <= naucni) {
        if (eksponent > 0 && veliko)
            return nullptr;
        if (eksponent >= 0) {
            std::memcpy(izlaz, cifre, static_cast<std::size_t>(n));
            izlaz += n;
            std::memset(izlaz, '0', static_cast<std::size_t>(eksponent));
            return izlaz + eksponent;
        }
        if (n + eksponent > 0) {
            const auto celih = static_cast<std::size_t>(n + eksponent);
            std::memcpy(izlaz, cifre, celih);
            izlaz += celih;
            *izlaz++ = separator;
            std::memcpy(izlaz, cifre + celih, static_cast<std::size_t>(-eksponent));
            return izlaz - eksponent;
        }
        *izlaz++ = '0';
        *izlaz++ = separator;
        const auto nula = static_cast<std::size_t>(-eksponent - n);
        std::memset(izlaz, '0', nula);
        izlaz += nula;
        std::memcpy(izlaz, cifre, static_cast<std::size_t>(n));
        return izlaz + n;
    }
    *izlaz++ = cifre[0];
    if (n > 1) {
        *izlaz++ = separator;
        std::memcpy(izlaz, cifre + 1, static_cast<std::size_t>(n - 1));
        izlaz += n - 1;
    }
    *izlaz++ = 'e';
    *izlaz++ = x < 0 ? '-' : '+';
    char e[4];
    int k = 0;
    for (int a = absX; k < cifaraX; a /= 10)
        e[k++] = static_cast<char>('0' + a % 10);
    while (k > 0)
        *izlaz++ = e[--k];
    return izlaz;
}

// The exact path for the positive value m * 2^(pristrasni - 16383 - 63), 0 < pristrasni <
// 0x7FFF. Returns nullptr when it cannot decide with certainty (then std::to_chars writes it).
char* KratkoTacno(std::uint64_t m, int pristrasni, char separator, char* izlaz)
{
    if ((m >> 63) == 0)
        return nullptr;                     // not normalized
    const int e2 = pristrasni - 16383 - 63; // v = m * 2^e2
    // The lower neighbour is closer when m is the smallest significand of its binade.
    const bool nesimetricno = m == (std::uint64_t{1} << 63) && pristrasni > 1;

    // k with v * 10^-k in [1e20, 1e21).
    int k = static_cast<int>(std::floor((e2 + 63) * 0.30102999566398120)) - 20;
    U128 V = 0;
    int s = 0;
    const Stepen* c = nullptr;
    for (int pokusaj = 0;; ++pokusaj) {
        if (pokusaj == 3 || k < najmanjiK || k >= najmanjiK + brojStepena)
            return nullptr;
        c = &stepeni[k - najmanjiK];
        s = -(e2 + c->e + razlomak);
        if (s < 65 || s >= 126)
            return nullptr;
        V = PomnoziIPomeri(m, *c, s);
        if (V < (deset20 << razlomak))
            --k;
        else if (V >= (deset21 << razlomak))
            ++k;
        else
            break;
    }
    const U128 cc = (static_cast<U128>(c->hi) << 64) | c->lo;
    const U128 gore = cc >> (s + 1);                       // half the gap to the next value
    const U128 dole = nesimetricno ? cc >> (s + 2) : gore; // and to the previous one

    const auto N = static_cast<U128>(V >> razlomak);
    const U128 f = V & ((U128{1} << razlomak) - 1);
    // N < 2^70: N / 10^19 is (N / 2^19) / 5^19, a division of 64-bit numbers.
    std::uint64_t hi = static_cast<std::uint64_t>(N >> 19) / pet19;
    std::uint64_t lo = static_cast<std::uint64_t>(N - static_cast<U128>(hi) * deset19);
    const std::uint64_t ostaci[] = {0, lo % 10, lo % 100, lo % 1000}; // lo mod 10^j

    // The largest power 10^j with a multiple inside the rounding interval, and of its multiples
    // the nearest to v: only the two around v can be (the interval is narrower than 1000 and
    // wider than 4 units, so j = 0 always has one).
    for (int j = 3; j >= 0; --j) {
        const std::uint64_t p = stepenDeset[j];
        const std::uint64_t r = ostaci[j];
        const U128 P = static_cast<U128>(p) << razlomak;
        const U128 d0 = (static_cast<U128>(r) << razlomak) + f; // v minus the multiple below
        const U128 d1 = P - d0;                                 // the multiple above minus v
        // Inside (1), outside (0) or too close to tell (-1).
        auto unutra = [](U128 d, U128 granica) {
            if (d + 2 * nesigurnost <= granica)
                return 1;
            if (d >= granica + 2 * nesigurnost)
                return 0;
            return -1;
        };
        const int u0 = unutra(d0, dole);
        const int u1 = unutra(d1, gore);
        if (u0 < 0 || u1 < 0)
            return nullptr;
        if (u0 == 0 && u1 == 0)
            continue;
        bool ispod = u0 == 1;
        if (u0 == 1 && u1 == 1) {
            if (d0 + 2 * nesigurnost < d1)
                ispod = true;
            else if (d1 + 2 * nesigurnost < d0)
                ispod = false;
            else
                return nullptr;
        }
        lo -= r;
        if (!ispod) {
            lo += p;
            if (lo >= deset19) {
                lo -= deset19;
                ++hi;
            }
        }
        char cifre[24];
        int eksponent = k;
        const int n = Cifre(hi, lo, cifre, eksponent);
        return Oblikuj(cifre, n, eksponent, e2 > 0, separator, izlaz);
    }
    return nullptr;
}
#else
constexpr bool brzPut = false;
char* KratkoTacno(std::uint64_t, int, char, char*)
{
    return nullptr;
}
#endif

char* PrekoToChars(Broj a, char separator, char* izlaz)
{
    char* kraj = std::to_chars(izlaz, izlaz + NajduziKratkiZapis - 1, a).ptr;
    for (char* z = izlaz; z != kraj; ++z)
        if (*z == '.')
            *z = separator;
    return kraj;
}

} // namespace

char* UpisiKratko(Broj vrednost, char separator, char* izlaz)
{
    if constexpr (brzPut) {
        // Normal numbers straight from their bits, without the x87 unit.
        unsigned char bajtovi[sizeof(Broj)];
        std::memcpy(bajtovi, &vrednost, sizeof vrednost);
        const int znakIEksponent = bajtovi[8] | (bajtovi[9] << 8);
        const int pristrasni = znakIEksponent & 0x7FFF;
        if (pristrasni != 0 && pristrasni != 0x7FFF) {
            if ((znakIEksponent & 0x8000) != 0)
                *izlaz++ = '-';
            std::uint64_t m = 0;
            std::memcpy(&m, bajtovi, 8);
            if (char* kraj = KratkoTacno(m, pristrasni, separator, izlaz))
                return kraj;
            return PrekoToChars(std::fabs(vrednost), separator, izlaz);
        }
    }
    if (std::isnan(vrednost)) {
        std::memcpy(izlaz, "NAN", 3);
        return izlaz + 3;
    }
    if (std::isinf(vrednost)) {
        if (vrednost < 0)
            *izlaz++ = '-';
        std::memcpy(izlaz, "INF", 3);
        return izlaz + 3;
    }
    if (std::signbit(vrednost))
        *izlaz++ = '-';
    const Broj a = std::fabs(vrednost);
    if (a == 0) {
        *izlaz = '0';
        return izlaz + 1;
    }
    return PrekoToChars(a, separator, izlaz);
}

} // namespace lancanica
