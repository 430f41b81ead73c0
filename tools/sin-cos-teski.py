#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The hard arguments of sin and cos: the long doubles (64-bit significand) nearest to the multiples
k pi/2, 1 <= |x| <= 2^20, where the reduced argument r = x - k pi/2 is smallest and the reduction
must be most exact. Found from the continued fraction of pi/2 scaled to each binade: x = m 2^(e-63)
with m a 64-bit significand is near k pi/2 when m/k is near a = (pi/2) 2^(63-e), so the candidates
are the convergents p/q of a and the intermediate fractions between them, q ranging over the k of
the binade; the script then checks by a plain scan of every k that none was missed.

Usage: python3 tools/sin-cos-teski.py   (prints, per binade, the smallest |r| and its argument)
Imported by tools/aritmetika-referenca.py for the table of the tests.
"""

import mpmath

mpmath.mp.prec = 400
PI2 = None


def verizni_razlomak(a, n=80):
    """The partial quotients of a > 0 (n of them at most)."""
    kol = []
    for _ in range(n):
        c = int(mpmath.floor(a))
        kol.append(c)
        a -= c
        if a == 0:
            break
        a = 1 / a
    return kol


def kandidati(a, kmin, kmax):
    """The k in [kmin, kmax] from the convergents and intermediate fractions of a (their
    denominators q), with the small multiples of each that still fall in the range."""
    p0, q0, p1, q1 = 1, 0, 0, 1
    rez = set()
    for c in verizni_razlomak(a):
        # The intermediate fractions (p0 t + p1)/(q0 t + q1), t = c the convergent itself.
        for t in range(1, min(c, (kmax - q1) // q0 if q0 > 0 else 0) + 1):
            q = q0 * t + q1
            for v in range(1, kmax // q + 1):
                if kmin <= v * q <= kmax:
                    rez.add(v * q)
                if v > 64:
                    break
        p0, q0, p1, q1 = c * p0 + p1, c * q0 + q1, p0, q0
        if q0 > kmax:
            break
    return sorted(rez)


def najblizi(k, e, pi2):
    """The long double of binade [2^e, 2^(e+1)) nearest to k pi/2, and r = x - k pi/2 (or None)."""
    m = int(mpmath.nint(k * pi2 * mpmath.mpf(2) ** (63 - e)))
    if not (2 ** 63 <= m < 2 ** 64):
        return None
    x = mpmath.mpf(m) * mpmath.mpf(2) ** (e - 63)
    return x, x - k * pi2


def teski(po_binadi=3, provera=True):
    """Per binade e = 0..19 the po_binadi arguments with the smallest |r|: [(e, x, r)]."""
    pi2 = mpmath.pi / 2
    rez = []
    for e in range(0, 20):
        kmin = max(1, int(mpmath.floor(mpmath.mpf(2) ** e / pi2)))
        kmax = int(mpmath.ceil(mpmath.mpf(2) ** (e + 1) / pi2))
        a = pi2 * mpmath.mpf(2) ** (63 - e)
        nadjeni = []
        for k in kandidati(a, kmin, kmax):
            n = najblizi(k, e, pi2)
            if n is not None:
                nadjeni.append((abs(n[1]), n[0], n[1], k))
        nadjeni.sort()
        if provera:
            # Every k of the binade, in integers: |m - k a| in units of 2^-200 (a to 2^-200, so
            # within 2^-180 for these k: far below the gaps between the smallest ones).
            A = int(mpmath.nint(a * mpmath.mpf(2) ** 200))
            najbolji = min((abs(((k * A + (1 << 199)) >> 200 << 200) - k * A), k) for k in range(kmin, kmax + 1)
                           if 2 ** 63 <= (k * A + (1 << 199)) >> 200 < 2 ** 64)
            assert najbolji[1] == nadjeni[0][3], (e, najbolji, nadjeni[0])
        rez += [(e, x, r) for _, x, r, _ in nadjeni[:po_binadi]]
    return rez


def main():
    najmanji = None
    for e, x, r in teski(1):
        print("2^%-2d  x = %s  r = %s  |r| = 2^%.2f" % (e, mpmath.nstr(x, 25), mpmath.nstr(r, 6),
                                                         float(mpmath.log(abs(r), 2))))
        if najmanji is None or abs(r) < najmanji:
            najmanji = abs(r)
    print("smallest |r| for 1 <= |x| <= 2^20: 2^%.2f" % float(mpmath.log(najmanji, 2)))


if __name__ == "__main__":
    main()
