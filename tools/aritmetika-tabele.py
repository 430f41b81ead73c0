#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes calc/aritmetika/Tabele*.inc: the constants and tables of the elementary functions of
calc/aritmetika/, one file per family, each value v as a pair hi + lo of 64-bit significands
(hi = v rounded to nearest, lo = v - hi rounded to nearest), computed by mpmath at 400 bits.

Usage: python3 tools/aritmetika-tabele.py
"""

import os

import mpmath

mpmath.mp.prec = 400
P = 64


def zaokruzi(v, p=P):
    """v rounded to nearest (ties to even) with p significant bits, as an mpf."""
    if v == 0:
        return mpmath.mpf(0)
    znak = -1 if v < 0 else 1
    v = abs(v)
    e = int(mpmath.floor(mpmath.log(v, 2))) - (p - 1)
    while v * mpmath.mpf(2) ** (-e) >= mpmath.mpf(2) ** p:
        e += 1
    while v * mpmath.mpf(2) ** (-e) < mpmath.mpf(2) ** (p - 1):
        e -= 1
    t = v * mpmath.mpf(2) ** (-e)
    m = int(mpmath.floor(t))
    ostatak = t - m
    if ostatak > 0.5 or (ostatak == 0.5 and m % 2 == 1):
        m += 1
    return znak * mpmath.mpf(m) * mpmath.mpf(2) ** e


def heks(v):
    """An mpf of at most 64 significant bits as a C hexadecimal long double literal."""
    if v == 0:
        return "0.0L"
    znak = "-" if v < 0 else ""
    v = abs(v)
    m, e = mpmath.mpf(v).man_exp
    while m < 2 ** (P - 1):
        m <<= 1
        e -= 1
    return "%s0x%xp%dL" % (znak, m, e)


def par(v, p=P):
    hi = zaokruzi(v, p)
    lo = zaokruzi(v - hi)
    return "{%s, %s}" % (heks(hi), heks(lo))


def tabela(ime, vrednosti, opis):
    redovi = ["// " + opis, "constexpr Par %s[%d] = {" % (ime, len(vrednosti))]
    for v in vrednosti:
        redovi.append("    %s," % par(v))
    redovi.append("};")
    return "\n".join(redovi)


# 10^k for every k whose power is neither 0 nor infinite in the extended format: from 10^-4950
# (3 times the smallest subnormal, 2^-16445) to 10^4932.
NAJMANJI_STEPEN, NAJVECI_STEPEN = -4950, 4932


def stepeni_deset():
    """10^k = desetNa[j] * desetNa64[q] * 2^desetNa64Eksponent[q], k = 64 q + j, 0 <= j < 64: the
    first pairs exact to j = 55, the second normalised to [1, 2). Checks that every 10^k lies so
    far from a midpoint of its neighbouring long doubles (in the subnormal range those of the
    smallest spacing) that a pair within 2^-120 of it rounds to the correctly rounded value."""
    redovi = ["// 10^j, j = 0..63 (exact to j = 55).", "constexpr Par desetNa[64] = {"]
    for j in range(64):
        redovi.append("    %s," % par(mpmath.mpf(10) ** j))
    redovi.append("};")
    qs = range(NAJMANJI_STEPEN // 64, NAJVECI_STEPEN // 64 + 1)
    eksponenti = []
    redovi.append("// 10^(64 q) = desetNa64[q - %d] * 2^desetNa64Eksponent[q - %d], q = %d..%d, the pair in [1, 2)."
                  % (qs[0], qs[0], qs[0], qs[-1]))
    redovi.append("constexpr int najmanjiStepenDeset64 = %d;" % qs[0])
    redovi.append("constexpr Par desetNa64[%d] = {" % len(qs))
    for q in qs:
        v = mpmath.mpf(10) ** (64 * q)
        e = int(mpmath.floor(mpmath.log(v, 2)))
        while v * mpmath.mpf(2) ** -e >= 2:
            e += 1
        while v * mpmath.mpf(2) ** -e < 1:
            e -= 1
        eksponenti.append(e)
        redovi.append("    %s," % par(v * mpmath.mpf(2) ** -e))
    redovi.append("};")
    redovi.append("constexpr int desetNa64Eksponent[%d] = {" % len(qs))
    for i in range(0, len(eksponenti), 12):
        redovi.append("    " + ", ".join(str(e) for e in eksponenti[i:i + 12]) + ",")
    redovi.append("};")
    najblizi = None
    for k in range(NAJMANJI_STEPEN, NAJVECI_STEPEN + 1):
        v = mpmath.mpf(10) ** k
        e = max(int(mpmath.floor(mpmath.log(v, 2))) - 63, -16445)
        while v * mpmath.mpf(2) ** -e >= 2 ** 64 and e > -16445:
            e += 1
        t = v * mpmath.mpf(2) ** -e
        d = abs(t - mpmath.floor(t) - mpmath.mpf(1) / 2)
        if najblizi is None or d < najblizi[0]:
            najblizi = (d, k)
    assert najblizi[0] > mpmath.mpf(2) ** -50, najblizi
    redovi.append("// Every 10^k, %d <= k <= %d, lies at least 2^%.1f of its ulp from a midpoint (10^%d)."
                  % (NAJMANJI_STEPEN, NAJVECI_STEPEN, float(mpmath.log(najblizi[0], 2)), najblizi[1]))
    return redovi


def zaglavlje(opis):
    return [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// Written by tools/aritmetika-tabele.py (mpmath, 400 bits); do not edit.",
        "// " + opis,
        "// Each pair {hi, lo}: hi the value rounded to a 64-bit significand, lo the rest rounded.",
        "",
    ]


def main():
    ln2 = mpmath.log(2)
    datoteke = {}

    izlaz = zaglavlje("The constants of the series that several families share.")
    izlaz.append("constexpr Par trecina = %s, sestina = %s;" % (par(mpmath.mpf(1) / 3), par(mpmath.mpf(1) / 6)))
    datoteke["TabeleZajednicke.inc"] = izlaz

    izlaz = zaglavlje("e^x (and e^x - 1, sinh, cosh): the reduction by ln(2)/128 and the table of 2^(j/128).")
    # ln 2 / 128 with a head of 42 bits, so that n * head is exact for |n| < 2^22.
    glava = zaokruzi(ln2 / 128, 42)
    izlaz.append("// ln(2)/128: a head of 42 bits (n * head exact for |n| < 2^22) and the rest.")
    izlaz.append("constexpr Par ln2Kroz128 = %s;" % ("{%s, %s}" % (heks(glava), heks(zaokruzi(ln2 / 128 - glava)))))
    izlaz.append("// 128/ln(2) rounded.")
    izlaz.append("constexpr Broj stoDvadesetOsamKrozLn2 = %s;" % heks(zaokruzi(128 / ln2)))
    izlaz.append("")
    izlaz.append(tabela("stepen2", [mpmath.mpf(2) ** (mpmath.mpf(j) / 128) for j in range(128)],
                        "2^(j/128), j = 0..127."))
    datoteke["TabeleEksp.inc"] = izlaz

    izlaz = zaglavlje("ln, ln(1 + x), log10 (and asinh): ln(2), ln(10) and the table of the reduction.")
    glava = zaokruzi(ln2, 48)
    izlaz.append("// ln(2): a head of 48 bits (k * head exact for |k| < 2^16) and the rest.")
    izlaz.append("constexpr Par ln2Deo = {%s, %s};" % (heks(glava), heks(zaokruzi(ln2 - glava))))
    izlaz.append("constexpr Par ln2 = %s;" % par(ln2))
    izlaz.append("constexpr Par ln10 = %s;" % par(mpmath.log(10)))
    izlaz.append("constexpr Par jedanKrozLn10 = %s;" % par(1 / mpmath.log(10)))
    izlaz.append("")
    # ln: m in [0.75, 1.5), j = round(128 m) in 96..192, r = m * recip[j] - 1 with recip[j] of 24 bits.
    recip = [zaokruzi(mpmath.mpf(128) / j, 24) for j in range(96, 193)]
    izlaz.append("// 128/j rounded to 24 bits, j = 96..192 (for ln).")
    izlaz.append("constexpr Broj recipLn[97] = {")
    for r in recip:
        izlaz.append("    %s," % heks(r))
    izlaz.append("};")
    izlaz.append(tabela("minusLnRecip", [-mpmath.log(r) for r in recip], "-ln(recipLn[j]), j = 0..96."))
    datoteke["TabeleLn.inc"] = izlaz

    izlaz = zaglavlje("atan: pi/2 and the table of atan(j/64).")
    izlaz.append("constexpr Par polaPi = %s;" % par(mpmath.pi / 2))
    izlaz.append("")
    izlaz.append(tabela("arctgTabela", [mpmath.atan(mpmath.mpf(j) / 64) for j in range(65)],
                        "atan(j/64), j = 0..64."))
    datoteke["TabeleArctg.inc"] = izlaz

    izlaz = zaglavlje("sin and cos: pi/2 in pieces for the reduction, the tables of sin(j/64) and cos(j/64).")
    # pi/2 in five pieces for the reduction of sin and cos: four heads of 40 bits and the rest.
    komadi = []
    for _ in range(4):
        komadi.append(zaokruzi(mpmath.pi / 2 - sum(komadi), 40))
    komadi.append(zaokruzi(mpmath.pi / 2 - sum(komadi)))
    ostatak = abs(mpmath.pi / 2 - sum(komadi))
    assert ostatak < mpmath.mpf(2) ** -223, ostatak
    izlaz.append("// pi/2 = p1 + p2 + p3 + p4 + p5 within 2^-223: p1 to p4 of 40 bits (each k * p exact for")
    izlaz.append("// |k| < 2^24), each below 2^-40 of the one before it; p5 rounded.")
    izlaz.append("constexpr Broj %s;" % ", ".join("polaPi%d = %s" % (i + 1, heks(v)) for i, v in enumerate(komadi)))
    izlaz.append("constexpr Broj dvaKrozPi = %s;" % heks(zaokruzi(2 / mpmath.pi)))
    izlaz.append("")
    izlaz.append(tabela("sinTabela", [mpmath.sin(mpmath.mpf(j) / 64) for j in range(52)],
                        "sin(j/64), j = 0..51."))
    izlaz.append(tabela("cosTabela", [mpmath.cos(mpmath.mpf(j) / 64) for j in range(52)],
                        "cos(j/64), j = 0..51."))
    datoteke["TabeleSinCos.inc"] = izlaz

    datoteke["TabeleStepenDeset.inc"] = zaglavlje("10^k: the powers of ten in two tables.") + stepeni_deset()

    mapa = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "calc", "aritmetika")
    for ime, redovi in datoteke.items():
        with open(os.path.join(mapa, ime), "w") as izlaz:
            izlaz.write("\n".join(redovi) + "\n")


if __name__ == "__main__":
    main()
