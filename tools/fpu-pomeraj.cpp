// SPDX-License-Identifier: GPL-3.0-or-later
// A preload library for the tests: the program starts with the floating-point units set the way a
// host program, a plug-in loader or another runtime may leave them, not the way Linux starts a
// process: the x87 rounds to a 53-bit significand and upward, and the SSE unit rounds upward.
// Every calculation sets the state it needs and puts the caller's back (calc/RezimRacunanja.hpp),
// so every figure, drawing and file must come out the same bytes under it:
//   LD_PRELOAD=build/tools/liblancanica_fpu_pomeraj.so ctest -R '^cli\.'    (make test-fpu)
// Threads the program starts inherit this state from the thread that starts them.

namespace {

// Run when the library is loaded, before the program's main().
[[gnu::constructor]] void PomeriStanje()
{
    unsigned short kontrola = 0;
    asm volatile("fnstcw %0" : "=m"(kontrola));
    // Precision control 10 (53 bits), rounding control 10 (upward).
    kontrola = static_cast<unsigned short>((kontrola & ~0x0f00u) | 0x0200u | 0x0800u);
    asm volatile("fldcw %0" : : "m"(kontrola));
    unsigned int mxcsr = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    // Rounding control (bits 13-14) 10: upward.
    mxcsr = (mxcsr & ~0x6000u) | 0x4000u;
    asm volatile("ldmxcsr %0" : : "m"(mxcsr));
}

} // namespace
