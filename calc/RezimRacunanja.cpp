// SPDX-License-Identifier: GPL-3.0-or-later
#include "RezimRacunanja.hpp"

#include "Platforma.hpp"

// Out of line on purpose: a call the compiler cannot see into keeps the arithmetic of the caller
// on its side of the change of state.

namespace lancanica {

namespace {

// x87 control word: exception masks (bits 0-5), precision control (bits 8-9, 11 = 64 bits),
// rounding control (bits 10-11, 00 = to nearest). Bit 6 is reserved, bit 12 (infinity control)
// has no effect since the 80387; both are kept as found.
constexpr unsigned short x87Bitni = 0x0f3f;
constexpr unsigned short x87Trazeni = 0x033f; // all faults masked, 64 bits, to nearest

// MXCSR: flags (bits 0-5, left as they are), denormals-are-zero (bit 6), exception masks (bits
// 7-12), rounding control (bits 13-14, 00 = to nearest), flush-to-zero (bit 15).
constexpr unsigned int sseZastavice = 0x003f;
constexpr unsigned int sseBitni = 0xffc0;
constexpr unsigned int sseTrazeni = 0x1f80; // all faults masked, to nearest, subnormals kept

} // namespace

RezimRacunanja::RezimRacunanja() noexcept
{
    asm volatile("fnstcw %0" : "=m"(kontrola_));
    if ((kontrola_ & x87Bitni) != x87Trazeni) {
        const unsigned short nova = static_cast<unsigned short>((kontrola_ & ~x87Bitni) | x87Trazeni);
        asm volatile("fldcw %0" : : "m"(nova) : "memory");
        x87Promenjen_ = true;
    }
    asm volatile("stmxcsr %0" : "=m"(mxcsr_));
    if ((mxcsr_ & sseBitni) != sseTrazeni) {
        const unsigned int nova = (mxcsr_ & sseZastavice) | sseTrazeni;
        asm volatile("ldmxcsr %0" : : "m"(nova) : "memory");
        ssePromenjen_ = true;
    }
}

RezimRacunanja::~RezimRacunanja()
{
    // The control words as found; the flags raised meanwhile stay raised (ZastitaAritmetike
    // decides about them).
    if (ssePromenjen_) {
        unsigned int sada = 0;
        asm volatile("stmxcsr %0" : "=m"(sada) : : "memory");
        const unsigned int stara = (sada & sseZastavice) | (mxcsr_ & ~sseZastavice);
        asm volatile("ldmxcsr %0" : : "m"(stara) : "memory");
    }
    if (x87Promenjen_)
        asm volatile("fldcw %0" : : "m"(kontrola_) : "memory");
}

} // namespace lancanica
