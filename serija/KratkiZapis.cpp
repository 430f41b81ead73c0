// SPDX-License-Identifier: GPL-3.0-or-later
#include "KratkiZapis.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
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

// The 8 decimal digits of v < 10^8, zeros in front, one in each 16-bit lane (SSE2, which every
// x86-64 has): v = abcd*10^4 + efgh by a multiplication, then each half divided by 10^3, 10^2, 10
// and 1 in its four lanes by a high multiplication (the constants are the reciprocals, scaled so
// that each quotient is exact for halves below 10^4), and each lane's digit is its quotient minus
// ten times the quotient of its left neighbour. Checked once against snprintf for every v < 10^8.
[[gnu::always_inline]] inline __m128i OsamCifara(std::uint32_t v)
{
    const __m128i x = _mm_cvtsi32_si128(static_cast<int>(v));
    const __m128i abcd =
        _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi32(static_cast<int>(0xd1b71759u))), 45);
    const __m128i efgh = _mm_sub_epi32(x, _mm_mul_epu32(abcd, _mm_set1_epi32(10000)));
    const __m128i polovine = _mm_slli_epi64(_mm_unpacklo_epi16(abcd, efgh), 2);
    const __m128i parovi4 = _mm_unpacklo_epi16(polovine, polovine);
    const __m128i svaka = _mm_unpacklo_epi32(parovi4, parovi4); // 4*abcd x4, 4*efgh x4
    const __m128i reciprocne = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
    const __m128i pomaci = _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11,
                                          1 << 13, -32768);
    const __m128i kolicnici = _mm_mulhi_epu16(_mm_mulhi_epu16(svaka, reciprocne), pomaci);
    const __m128i desetPuta = _mm_slli_epi64(_mm_mullo_epi16(kolicnici, _mm_set1_epi16(10)), 16);
    return _mm_sub_epi16(kolicnici, desetPuta);
}

// The 16 digits of a*10^8 + b (a, b < 10^8), zeros in front: 16 bytes at `cifre`. Returns how
// many of them at the end are zeros (16 when all are).
[[gnu::always_inline]] inline int SesnaestCifara(std::uint32_t a, std::uint32_t b, char* cifre)
{
    const __m128i bajtovi = _mm_packus_epi16(OsamCifara(a), OsamCifara(b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cifre), _mm_add_epi8(bajtovi, _mm_set1_epi8('0')));
    // Bit i of the mask is set when digit i is 0; the zeros at the end are its leading ones.
    const auto nule = static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(bajtovi, _mm_setzero_si128())));
    return std::countl_one(nule);
}

// Digits of d = hi*10^19 + lo (10 <= hi <= 100) without trailing zeros; returns their count and
// adds the dropped zeros to `eksponent`.
int Cifre(std::uint64_t hi, std::uint64_t lo, char* cifre, int& eksponent)
{
    int n = 2;
    if (hi >= 100) { // only 100 itself
        std::memcpy(cifre, "100", 3);
        n = 3;
    } else {
        std::memcpy(cifre, parovi + 2 * hi, 2);
    }
    // lo = gornje*10^16 + srednje*10^8 + donje.
    const auto gornje = static_cast<std::uint32_t>(lo / 10000000000000000u);
    const auto srednje = static_cast<std::uint32_t>(lo / 100000000 % 100000000);
    const auto donje = static_cast<std::uint32_t>(lo % 100000000);
    cifre[n] = static_cast<char>('0' + gornje / 100);
    std::memcpy(cifre + n + 1, parovi + 2 * (gornje % 100), 2);
    const int nulaNaKraju = SesnaestCifara(srednje, donje, cifre + n + 3);
    n += 19 - nulaNaKraju;
    eksponent += nulaNaKraju;
    while (cifre[n - 1] == '0') { // only when all 16 were zeros
        --n;
        ++eksponent;
    }
    return n;
}

// Writes digits * 10^eksponent in the shorter of the fixed and the scientific form of
// std::to_chars (fixed on a tie). A whole number of 2^64 or more in the fixed form is written by
// std::to_chars with all its exact digits rather than the shortest ones followed by zeros (the
// same length): for `veliko` such a form returns nullptr. The digits are copied in blocks of a
// fixed size (no call to the C library for a copy of a few bytes): `cifre` holds n <= 22 digits
// in a buffer of velicinaCifara, and the bytes after the returned end, up to 1 + 22 + 1 + 24
// from `izlaz`, are scratch.
constexpr std::size_t velicinaCifara = 48;
constexpr std::size_t blok = 24;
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
        // Here eksponent <= 5, and the zeros after "0." are at most 3.
        if (eksponent > 0 && veliko)
            return nullptr;
        if (eksponent >= 0) {
            std::memcpy(izlaz, cifre, blok);
            std::memset(izlaz + n, '0', 8);
            return izlaz + n + eksponent;
        }
        if (n + eksponent > 0) {
            const int celih = n + eksponent;
            std::memcpy(izlaz, cifre, blok);
            izlaz[celih] = separator;
            std::memcpy(izlaz + celih + 1, cifre + celih, blok);
            return izlaz + n + 1;
        }
        *izlaz++ = '0';
        *izlaz++ = separator;
        const int nula = -eksponent - n;
        std::memset(izlaz, '0', 8);
        std::memcpy(izlaz + nula, cifre, blok);
        return izlaz + nula + n;
    }
    *izlaz++ = cifre[0];
    if (n > 1) {
        *izlaz++ = separator;
        std::memcpy(izlaz, cifre + 1, blok);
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
    // floor(log10 v) - 20, estimated as floor((e2 + 63 + f) * log10 2) - 20 where f in [0, 1)
    // is the significand's fraction in 16 bits (log2(1 + f) >= f, so the estimate is at most
    // 0.03 low) and 1292913986 / 2^32 is log10 2 to 1.2e-10. The loop below corrects an estimate
    // that is one off, which takes one more scaling.
    const std::int64_t log2v = static_cast<std::int64_t>(e2 + 63) * 65536 +
                               static_cast<std::int64_t>((m >> 47) & 0xFFFF);
    int k = static_cast<int>((log2v * 1292913986) >> 48) - 20;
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
    const auto r3 = static_cast<std::uint32_t>(lo % 1000);
    const std::uint32_t ostaci[] = {0, r3 % 10, r3 % 100, r3}; // lo mod 10^j
    // The half gaps in whole units, for the quick rejections below.
    const auto goreCelih = static_cast<std::uint64_t>(gore >> razlomak);
    const auto doleCelih = static_cast<std::uint64_t>(dole >> razlomak);

    // The largest power 10^j with a multiple inside the rounding interval, and of its multiples
    // the nearest to v: only the two around v can be (the interval is narrower than 1000 and
    // wider than 4 units, so j = 0 always has one).
    for (int j = 3; j >= 0; --j) {
        const std::uint64_t p = stepenDeset[j];
        const std::uint64_t r = ostaci[j];
        // Neither multiple inside, by whole units: then d0 >= (doleCelih + 2) * 2^56 > dole +
        // 2 * nesigurnost, and d1 > (p - r - 1) * 2^56 >= (goreCelih + 2) * 2^56 > gore +
        // 2 * nesigurnost, which is what the exact test below would find.
        if (r >= doleCelih + 2 && p - r >= goreCelih + 3)
            continue;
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
        char cifre[velicinaCifara];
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
