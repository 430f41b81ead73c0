// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating-point state every figure is computed in, whatever the caller left.
//
// The core's arithmetic rests on an x87 unit that rounds to the full 64-bit significand and to
// nearest: the error-free sums and products of calc/Aritmetika are exact only so, the table
// indices of its reductions are in range only so, and the number reader and writer round only so.
// A host program, a plug-in loader or another runtime may hand a thread over with 53 bits or a
// directed rounding, and Windows x64 starts every new thread with 53 bits. The SSE unit rounds the
// doubles of the drawings and the C library's conversions, so it must round to nearest too, and
// keep subnormals (no flush to zero, no denormals read as zero). All faults stay masked: they are
// read from the status flags (ZastitaAritmetike), never trapped.
//
// RezimRacunanja is a scope guard, like a lock guard: made at every entry point that computes (the
// calculations, the drawings, the number reader and writer, every thread of a batch or a window),
// it sets that state on this thread and puts the caller's control words back when it ends.
// Nested guards cost two stores each: a unit already in the state is not loaded again. The status
// flags are left as they are (ZastitaAritmetike reads and restores them).

namespace lancanica {

class RezimRacunanja {
public:
    RezimRacunanja() noexcept;
    ~RezimRacunanja();
    RezimRacunanja(const RezimRacunanja&) = delete;
    RezimRacunanja& operator=(const RezimRacunanja&) = delete;

private:
    unsigned short kontrola_ = 0; // the x87 control word found
    unsigned int mxcsr_ = 0;      // the SSE control and status register found
    bool x87Promenjen_ = false;
    bool ssePromenjen_ = false;
};

} // namespace lancanica
