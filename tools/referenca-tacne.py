#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference table of the exact catenary (tests/referenca/tacna.csv), at 50 significant digits.

Every input is written as a decimal text of at most 18 significant digits, which the program
reads as the nearest 80-bit number (64-bit significand, ties to even); this script rounds each
text the same way and computes from that exact binary value, so the table holds the true results
for the inputs as the program reads them.

The equations are solved here from their definitions, independently of the program's own
formulas: for the rope length 2c sinh(L/(2c)) = sqrt(Lu^2 - H^2); for the sag, the largest of
H x/L - y(x), found where the slope of the cable equals that of the chord.

Needs python3-mpmath (Debian). Usage: tools/referenca-tacne.py > tests/referenca/tacna.csv
"""

import random
import sys
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 90
CIFRE = 50


def procitano(tekst):
    """The 80-bit value a decimal text is read as: 64-bit significand, to nearest, ties to even."""
    x = Fraction(tekst)
    if x == 0:
        return mp.mpf(0)
    znak = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    # x = m * 2^(e-63) with 2^63 <= m < 2^64
    m = x / Fraction(2) ** (e - 63)
    ceo = m.numerator // m.denominator
    ostatak = m - ceo
    if ostatak > Fraction(1, 2) or (ostatak == Fraction(1, 2) and ceo % 2 == 1):
        ceo += 1
    return znak * mp.ldexp(mp.mpf(ceo), e - 63)


def geometrija(L, H, c):
    """xT (vertex from A) and the rope length for parameter c."""
    s = 2 * c * mp.sinh(L / (2 * c))
    Lu = mp.sqrt(H * H + s * s)
    d = mp.atanh(H / Lu)
    return L / 2 - c * d, Lu


def y(x, xT, c):
    return c * (mp.cosh((x - xT) / c) - mp.cosh(xT / c))


def strela_za_c(L, H, c):
    xT, _ = geometrija(L, H, c)
    xs = xT + c * mp.asinh(H / L)
    return H * xs / L - y(xs, xT, c), xs


def koren(F, u0):
    """The root of an increasing F(u): bracket by doubling/halving from u0, then solve."""
    a = b = mp.mpf(u0)
    fa = fb = F(a)
    while fa * fb > 0:
        a, fa = b, fb
        b = a * 2 if fa < 0 else a / 2
        fb = F(b)
    lo, hi = (a, b) if a < b else (b, a)
    u = mp.findroot(F, (lo, hi), solver='anderson', tol=mp.mpf(10) ** (-85), maxsteps=400)
    assert lo <= u <= hi
    return u


def resi(q0, L, H, zadato, v):
    if zadato == 'duzina':
        r = mp.sqrt(v * v - H * H) / L
        u = koren(lambda u: mp.sinh(u) / u - r, 1)
        c = L / (2 * u)
    elif zadato == 'strela':
        u = koren(lambda u: strela_za_c(L, H, L / (2 * u))[0] - v, 1)
        c = L / (2 * u)
    elif zadato == 'sila':
        c = v / q0
    else:
        c = v
    So = q0 * c if zadato != 'sila' else v
    xT, Lu = geometrija(L, H, c)
    if zadato == 'duzina':
        assert abs(Lu - v) < mp.mpf(10) ** (-70) * v, (Lu, v)
        Lu = v
    f, xs = strela_za_c(L, H, c)
    if zadato == 'strela':
        assert abs(f - v) < mp.mpf(10) ** (-70) * v
        f = v
    assert abs(y(L, xT, c) - H) < mp.mpf(10) ** (-70) * (abs(H) + Lu)
    tA, tB = -xT / c, (L - xT) / c
    Sa, Sb = So * mp.cosh(tA), So * mp.cosh(tB)
    return {
        'c': c, 'So': So, 'duzina': Lu, 'tetiva': mp.sqrt(L * L + H * H),
        'xTemena': xT, 'yTemena': y(xT, xT, c), 'temeURasponu': 1 if 0 <= xT <= L else 0,
        'strela': f, 'xStrele': xs, 'strelaUSredini': H / 2 - y(L / 2, xT, c),
        'Sa': Sa, 'SaH': So, 'SaV': -So * mp.sinh(tA),
        'Sb': Sb, 'SbH': So, 'SbV': So * mp.sinh(tB),
        'nagibA': mp.degrees(mp.atan(mp.sinh(tA))), 'nagibB': mp.degrees(mp.atan(mp.sinh(tB))),
        'Smax': max(Sa, Sb),
    }


KOLONE = ['c', 'So', 'duzina', 'tetiva', 'xTemena', 'yTemena', 'temeURasponu', 'strela', 'xStrele',
          'strelaUSredini', 'Sa', 'SaH', 'SaV', 'Sb', 'SbH', 'SbV', 'nagibA', 'nagibB', 'Smax']


def tekst(x, cifara):
    """A decimal text of at most `cifara` significant digits, without exponent when short."""
    s = mp.nstr(mp.mpf(x), cifara, min_fixed=-5, max_fixed=12)
    return s.replace('e+', 'e')


SLUCAJNIH = 200


def slucajevi():
    """(q0, L, H, zadato, vrednost) texts across the ranges of use."""
    # (span, H/L, Lu/chord - 1, q0)
    oblici = [
        ('100', '0.05', '1e-12', '0.015'),
        ('100', '0', '1e-12', '1'),
        ('100', '-0.5', '1e-9', '2.5'),
        ('0.1', '0.3', '1e-6', '0.005'),
        ('10000', '-0.05', '1e-6', '0.02'),
        ('1000', '0.8', '1e-4', '0.1'),
        ('300', '0.266666666666666667', '2e-3', '0.01'),
        ('1', '-3', '1e-3', '3'),
        ('10000', '10', '1e-5', '0.015'),
        ('100', '-10', '0.05', '1'),
        ('0.1', '0', '0.5', '2'),
        ('50', '-0.2', '1', '2'),
        ('10000', '2', '3', '0.03'),
        ('100', '0', '99', '1'),
        ('1', '10', '8', '0.7'),
        ('0.1', '-1', '40', '5'),
        ('10000', '-7', '12', '0.004'),
    ]
    for L, s, k, q0 in oblici:
        Lm, Hm = procitano(L), procitano(L) * mp.mpf(Fraction(s).numerator) / Fraction(s).denominator
        H = tekst(Hm, 18)
        tetiva = mp.sqrt(procitano(L) ** 2 + procitano(H) ** 2)
        Lu = tekst(tetiva * (1 + mp.mpf(k)), 18)
        yield q0, L, H, 'duzina', Lu
        r = resi(procitano(q0), procitano(L), procitano(H), 'duzina', procitano(Lu))
        # The other three modes on the same shape, given to 15 digits.
        for zadato, kljuc in (('strela', 'strela'), ('sila', 'So'), ('c', 'c')):
            yield q0, L, H, zadato, tekst(r[kljuc], 15)
    # The case of the 100 m span with 5 m of height and 100.365 m of rope.
    yield '0.015', '100', '5', 'duzina', '100.365'
    yield '2', '50', '-10', 'sila', '20'
    # Random shapes over the same ranges (a fixed seed: the table does not change between runs):
    # span 0.1 m to 10 km, |H| up to 10 L, Lu/chord - 1 from 1e-12 up to Lu = 100 L.
    slucajni = random.Random(9)
    preostalo = SLUCAJNIH
    while preostalo > 0:
        L = tekst(mp.mpf(10) ** slucajni.uniform(-1, 4), 12)
        s = 0 if slucajni.random() < 0.1 else slucajni.uniform(-10, 10)
        H = tekst(procitano(L) * mp.mpf(s), 14)
        tetiva = mp.sqrt(procitano(L) ** 2 + procitano(H) ** 2)
        Lu = tekst(tetiva * (1 + mp.mpf(10) ** slucajni.uniform(-12, 2)), 18)
        q0 = tekst(mp.mpf(10) ** slucajni.uniform(-3, 1), 6)
        zadato = slucajni.choice(['duzina', 'strela', 'sila', 'c'])
        if procitano(Lu) > 100 * procitano(L) + tetiva:
            continue
        if zadato == 'duzina':
            yield q0, L, H, zadato, Lu
        else:
            r = resi(procitano(q0), procitano(L), procitano(H), 'duzina', procitano(Lu))
            yield q0, L, H, zadato, tekst(r[{'strela': 'strela', 'sila': 'So', 'c': 'c'}[zadato]], 15)
        preostalo -= 1


def main():
    izlaz = sys.stdout
    izlaz.write('# Tacna lancanica: ulazi kako ih program cita, rezultati na %d cifara '
                '(tools/referenca-tacne.py)\n' % CIFRE)
    izlaz.write(','.join(['q0', 'L', 'H', 'zadato', 'vrednost'] + KOLONE) + '\n')
    for q0, L, H, zadato, v in slucajevi():
        r = resi(procitano(q0), procitano(L), procitano(H), zadato, procitano(v))
        vrednosti = [str(r[k]) if k == 'temeURasponu' else mp.nstr(r[k], CIFRE, strip_zeros=False)
                     for k in KOLONE]
        izlaz.write(','.join([q0, L, H, zadato, v] + vrednosti) + '\n')


if __name__ == '__main__':
    main()
