#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values of e^x for EkspMali: arguments spread over every binade of the small range
(|x| from 2^-66 to 2^-10, both signs), written as hexadecimal floats, with e^x rounded to the
nearest 64-bit significand (ties to even) by mpmath at 400 bits. Writes tests/calc/eksp-mali.txt."""

import random
import mpmath

mpmath.mp.prec = 400
P = 64


def heks(m, e):
    """m * 2^e (m an integer of P bits) as a C hexadecimal long double literal."""
    return "0x%xp%dL" % (m, e) if m >= 0 else "-0x%xp%dL" % (-m, e)


def zaokruzi(v):
    """v > 0 rounded to P significant bits: (m, e) with v ~ m * 2^e."""
    e = int(mpmath.floor(mpmath.log(v, 2))) - (P - 1)
    while v * mpmath.mpf(2) ** (-e) >= mpmath.mpf(2) ** P:
        e += 1
    while v * mpmath.mpf(2) ** (-e) < mpmath.mpf(2) ** (P - 1):
        e -= 1
    t = v * mpmath.mpf(2) ** (-e)
    m = int(mpmath.floor(t))
    ostatak = t - m
    if ostatak > 0.5 or (ostatak == 0.5 and m % 2 == 1):
        m += 1
    if m == 2 ** P:
        m //= 2
        e += 1
    return m, e


def main():
    g = random.Random(20241216)
    redovi = []
    for binada in range(-66, -10):
        for _ in range(4):
            m = g.randrange(2 ** (P - 1), 2 ** P)
            e = binada - (P - 1)
            for znak in (1, -1):
                x = mpmath.mpf(znak * m) * mpmath.mpf(2) ** e
                rm, re = zaokruzi(mpmath.exp(x))
                redovi.append("%s %s" % (heks(znak * m, e), heks(rm, re)))
    with open("tests/calc/eksp-mali.txt", "w") as f:
        f.write("# x, e^x rounded to nearest with a 64-bit significand (tools/eksp-mali.py)\n")
        f.write("\n".join(redovi) + "\n")


if __name__ == "__main__":
    main()
