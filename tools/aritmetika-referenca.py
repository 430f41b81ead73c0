#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values of the elementary functions of calc/Aritmetika for the tests: for each function
its arguments (binade edges, tiny and subnormal arguments, near overflow, the points where the
function switches method, and random ones; the hard cases: the arguments nearest the multiples of
pi/2 for sin and cos, those of e^x - 1 in (50, 53.4) where the 1 decides the rounding, subnormal
results, quiet NaNs and the ends of 10^k, with the flags expected there), the exact value to 50 significant digits (mpmath at
400 bits), that value rounded to nearest in the x87 extended format (64-bit significand, subnormals
down to 2^-16445), and where the exact value lies from that rounded one in its ulps.
Writes tests/calc/aritmetika.txt.

Usage: python3 tools/aritmetika-referenca.py
"""

import importlib.util
import os
import random
import mpmath

mpmath.mp.prec = 400
P = 64
EMIN = -16445  # exponent of the smallest subnormal
NAJVECI = (2 ** P - 1) * mpmath.mpf(2) ** (16384 - P)


def ulp_eksponent(v):
    """The exponent of the spacing of the long doubles around |v| > 0."""
    e = int(mpmath.floor(mpmath.log(abs(v), 2)))
    while abs(v) >= mpmath.mpf(2) ** (e + 1):
        e += 1
    while abs(v) < mpmath.mpf(2) ** e:
        e -= 1
    return max(e - (P - 1), EMIN)


def zaokruzi(v):
    """(rounded value as an mpf, exact - rounded in ulps of the rounded value's spacing)."""
    if v == 0:
        return mpmath.mpf(0), mpmath.mpf(0)
    e = ulp_eksponent(v)
    t = v * mpmath.mpf(2) ** (-e)
    m = int(mpmath.floor(t))
    ostatak = t - m
    if ostatak > 0.5 or (ostatak == 0.5 and m % 2 == 1):
        m += 1
    r = mpmath.mpf(m) * mpmath.mpf(2) ** e
    if abs(r) > NAJVECI:
        return mpmath.inf if v > 0 else -mpmath.inf, mpmath.mpf(0)
    return r, (v - r) / mpmath.mpf(2) ** ulp_eksponent(r if r != 0 else v)


def heks(v):
    if v == 0:
        return "0x0p+0L"
    if mpmath.isinf(v):
        return "inf" if v > 0 else "-inf"
    znak = "-" if v < 0 else ""
    m, e = mpmath.mpf(abs(v)).man_exp
    while m < 2 ** (P - 1) and e > EMIN:
        m <<= 1
        e -= 1
    return "%s0x%xp%dL" % (znak, m, e)


def dugi(v):
    """A long double nearest to v (an argument)."""
    return zaokruzi(mpmath.mpf(v))[0]


def susedi(v, n=1):
    """v and its n neighbours on each side (as long doubles)."""
    v = dugi(v)
    rez = [v]
    for s in range(1, n + 1):
        if v != 0:
            k = mpmath.mpf(2) ** ulp_eksponent(v)
            rez += [v + s * k, v - s * k]
    return rez


def slucajni(g, n, od, do_, znak=False):
    """n log-uniform long doubles in [od, do_], with random sign when znak."""
    rez = []
    for _ in range(n):
        t = mpmath.mpf(g.random())
        v = mpmath.exp(mpmath.log(od) + t * (mpmath.log(do_) - mpmath.log(od)))
        v = zaokruzi(v)[0]
        # random last bits
        k = mpmath.mpf(2) ** ulp_eksponent(v)
        v += k * g.randrange(-2 ** 20, 2 ** 20)
        rez.append(-v if znak and g.random() < 0.5 else v)
    return rez


def binade(od, do_, znak=True):
    rez = []
    for e in range(od, do_ + 1):
        for v in susedi(mpmath.mpf(2) ** e):
            rez.append(v)
            if znak:
                rez.append(-v)
    return rez


def teski_sin_cos():
    """The arguments nearest the multiples of pi/2 (tools/sin-cos-teski.py), three per binade."""
    putanja = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sin-cos-teski.py")
    spec = importlib.util.spec_from_file_location("sin_cos_teski", putanja)
    modul = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modul)
    return [x for _, x, _ in modul.teski(3, provera=False)]


def main():
    g = random.Random(20250118)
    dva = mpmath.mpf(2)
    ln2 = mpmath.log(2)
    funkcije = {}

    # e^x: EkspMali below 2^-10, the table above (n = round(128 x/ln 2) changes at odd multiples of
    # ln2/256), overflow above 11356.52, subnormal results below -11355.1, 0 below -11399.5.
    x = binade(-12, 13) + susedi(dva ** -10, 2) + susedi(-dva ** -10, 2)
    x += [dugi(k * ln2 / 256) for k in (1, 3, -1, -3, 255, 257, 1000001, -1000001)]
    x += susedi(mpmath.log(NAJVECI), 2) + susedi(mpmath.log(dva ** -16382), 1)
    x += [dugi(-11390), dugi(-11399.4), dugi(-11399.6), dugi(-11420)]
    x += [-v for v in slucajni(random.Random(54), 20, 11355.2, 11399.4)]  # subnormal results
    x += slucajni(g, 120, dva ** -10, 11356, True)
    funkcije["eksp"] = (x, mpmath.exp)

    x = binade(-70, -60) + binade(-10, 7) + susedi(dva ** -8, 2) + susedi(-dva ** -8, 2)
    x += susedi(50, 1) + susedi(-100, 1) + [dva ** -16400, -dva ** -16445, dugi(11356.5), dugi(-11399)]
    x += slucajni(g, 100, dva ** -70, 11356, True)
    # (50, 53.4): the 1 is between 2^-9 and 2^-14 ulp of e^x. Random arguments, and those of
    # 20,000 where it decides the rounding (e^x - 1 and e^x round apart).
    g2 = random.Random(53)
    x += [dugi(50 + mpmath.mpf(g2.random()) * mpmath.mpf(3.4)) for _ in range(40)]
    x += [dugi(mpmath.mpf(0xc84699f266337877) * dva ** -58)]
    for _ in range(20000):
        a = dugi(50 + mpmath.mpf(g2.random()) * mpmath.mpf(3.4))
        v = mpmath.exp(a)
        if zaokruzi(v)[0] != zaokruzi(v - 1)[0]:
            x.append(a)
    funkcije["ekspminusjedan"] = (x, mpmath.expm1)

    x = [v for v in binade(-16445, -16440, False) + binade(-16383, -16380, False)]
    x += binade(-3, 3, False) + binade(16380, 16383, False)[:-1] + [NAJVECI]
    x += [dugi(1 + s * dva ** -e) for e in (1, 2, 8, 9, 20, 40, 63) for s in (1, -1)]
    x += susedi(0.75, 1) + susedi(1.5, 1) + susedi(1 + dva ** -8, 1) + susedi(1 - dva ** -8, 1)
    x += [dugi(mpmath.mpf(j) / 128 + dva ** -8) for j in range(96, 192, 7)]
    x += slucajni(g, 120, dva ** -16440, dva ** 16380)
    funkcije["ln"] = ([v for v in x if v > 0], mpmath.log)

    x = binade(-72, -66) + binade(-12, 6) + susedi(dva ** -9, 2) + susedi(-dva ** -9, 2)
    x = [v for v in x if v > -1]
    x += [dugi(-1 + dva ** -e) for e in (1, 10, 40, 63)] + [dva ** -16445, -dva ** -16440, dugi(mpmath.mpf('1e4000'))]
    x += slucajni(g, 80, dva ** -70, dva ** 1000) + [-v for v in slucajni(g, 40, dva ** -70, 0.99)]
    funkcije["lnjedanplus"] = (x, mpmath.log1p)

    x = [mpmath.mpf(10) ** k for k in range(0, 28)] + [dugi(mpmath.mpf(10) ** k) for k in range(-30, 0)]
    x += [dugi(mpmath.mpf(10) ** k) for k in (100, -100, 4000, -4000)] + susedi(0.3, 1) + susedi(7, 1)
    x += slucajni(g, 60, dva ** -16000, dva ** 16000)
    funkcije["log10"] = (x, mpmath.log10)

    x = susedi(0, 0) + binade(-16445, -16443) + binade(-70, -60) + binade(-8, 8)
    x += [dugi(mpmath.mpf(j) / 64 + s * dva ** -7) for j in range(1, 64, 5) for s in (1, -1)]
    x += susedi(1, 2) + susedi(-1, 1) + susedi(dva ** 66, 1) + [dugi(mpmath.mpf('1e4000')), NAJVECI]
    x += slucajni(g, 100, dva ** -60, dva ** 70, True)
    funkcije["arctg"] = (x, mpmath.atan)

    pi2 = mpmath.pi / 2
    x = binade(-16445, -16444) + binade(-40, -30) + binade(-8, 5)
    for k in range(1, 9):
        x += susedi(k * pi2, 1) + [-v for v in susedi(k * pi2, 0)]
    x += [dugi(mpmath.mpf(j) / 64 + dva ** -7) for j in range(0, 51, 5)] + susedi(mpmath.pi / 4, 1)
    x += [dugi(13 * mpmath.pi), dugi(1000 * pi2), dugi(dva ** 20 - 1)]
    # Nearest the multiples of pi/2 up to 2^20, with their neighbours and negatives.
    for v in teski_sin_cos() + [mpmath.mpf(0xb0171b0e337b83ea) * dva ** -44, mpmath.mpf(0xb0171b0e337b83ea) * dva ** -46]:
        x += susedi(v, 1) + [-v]
    x += slucajni(g, 100, dva ** -30, 7, True) + slucajni(g, 10, 7, dva ** 20, True)
    funkcije["sin"] = (x, mpmath.sin)
    funkcije["cos"] = (list(x), mpmath.cos)

    x = binade(-72, -66) + binade(-12, 6) + susedi(dva ** -8, 2) + susedi(-dva ** -8, 2)
    x += susedi(45, 1) + susedi(-45, 1) + susedi(11357.2, 1) + [dva ** -16445, dugi(11357.3), dugi(-11356.9)]
    x += slucajni(g, 100, dva ** -70, 11357, True)
    funkcije["shtacno"] = (x, mpmath.sinh)
    funkcije["chtacno"] = (list(x), mpmath.cosh)

    x = binade(-16445, -16444) + binade(-32, -28) + binade(-2, 2) + binade(30, 42) + binade(16382, 16383)[:4]
    x += [NAJVECI, -NAJVECI]
    x += slucajni(g, 100, dva ** -40, dva ** 60, True)
    funkcije["arsh"] = (x, mpmath.asinh)

    parovi = [(mpmath.mpf(3), mpmath.mpf(4)), (dva ** -16445, dva ** -16445), (dva ** -16440, 3 * dva ** -16442),
              (NAJVECI, NAJVECI / 4), (NAJVECI / 2, NAJVECI / 2), (mpmath.mpf(1), dva ** -70), (mpmath.mpf(1), dva ** -69),
              (mpmath.mpf(1), dva ** -33), (dva ** 16000, dva ** -16000), (mpmath.mpf(-5), mpmath.mpf(12)), (mpmath.mpf(1), dugi(1e-10))]
    for _ in range(100):
        a = slucajni(g, 1, dva ** -100, dva ** 100, True)[0]
        b = a * slucajni(g, 1, dva ** -40, dva ** 40, True)[0]
        parovi.append((a, dugi(b)))
    redovi = ["# Elementary functions of calc/Aritmetika against mpmath at 400 bits (tools/aritmetika-referenca.py):",
              "# function, argument(s), the value rounded to nearest (64-bit significand, subnormals to 2^-16445),",
              "# (exact - rounded) in ulps of the rounded value, the exact value to 50 digits; where a row ends",
              "# with zastavice=..., the flags the call raises (nema: none)."]
    for ime, (argumenti, f) in funkcije.items():
        vidjeni = set()
        for a in argumenti:
            a = mpmath.mpf(a)
            if a in vidjeni or abs(a) > NAJVECI:
                continue
            vidjeni.add(a)
            v = f(a)
            if not mpmath.isfinite(v):
                raise SystemExit('%s %s' % (ime, a))
            r, d = zaokruzi(v)
            redovi.append("%s %s %s %s %s" % (ime, heks(a), heks(r), mpmath.nstr(d, 6), mpmath.nstr(v, 50)))
    parovi += [(dva ** -16440, dva ** -16441), (3 * dva ** -16445, 4 * dva ** -16445), (dugi(1e-4940), dugi(2e-4941))]
    for a, b in parovi:
        v = mpmath.hypot(a, b)
        r, d = zaokruzi(v)
        redovi.append("hipotenuza %s %s %s %s %s" % (heks(a), heks(b), heks(r), mpmath.nstr(d, 6), mpmath.nstr(v, 50)))
    # Every k from the first subnormal power to 0, the last finite one and beyond.
    stepeni = list(range(-40, 41)) + [300, -300, 4000, -4000, 4900, -4900] + list(range(-4950, -4925)) + list(range(4925, 4933))
    stepeni += list(range(-4900, 4900, 97))
    for k in sorted(set(stepeni)):
        v = mpmath.mpf(10) ** k
        r, d = zaokruzi(v)
        zastavice = " zastavice=potkoracenje,netacnost" if k < -4931 else ""
        redovi.append("stependeset %d %s %s %s%s" % (k, heks(r), mpmath.nstr(d, 6), mpmath.nstr(v, 50), zastavice))
    redovi.append("stependeset 4933 inf 0 inf zastavice=prekoracenje,netacnost")
    redovi.append("stependeset -4951 0x0p+0L 0.274333 1.0e-4951 zastavice=potkoracenje,netacnost")
    redovi.append("stependeset -2147483648 0x0p+0L 0 0 zastavice=potkoracenje,netacnost")
    redovi.append("stependeset 2147483647 inf 0 inf zastavice=prekoracenje,netacnost")
    # A quiet NaN passes every function and raises no flag; hypot(inf, NaN) is inf.
    for ime in funkcije:
        redovi.append("%s nan nan 0 nan zastavice=nema" % ime)
    redovi.append("hipotenuza nan 0x8p-3L nan 0 nan zastavice=nema")
    redovi.append("hipotenuza 0x8p-3L nan nan 0 nan zastavice=nema")
    redovi.append("hipotenuza inf nan inf 0 inf zastavice=nema")
    redovi.append("hipotenuza nan -inf inf 0 inf zastavice=nema")
    with open("tests/calc/aritmetika.txt", "w") as izlaz:
        izlaz.write("\n".join(redovi) + "\n")


if __name__ == "__main__":
    main()
