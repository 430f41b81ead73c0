#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""50-digit references of a line over the terrain, written to tests/referenca/trasa.csv
(committed; the tests read it and never compute with mpmath).

The model is the one of calc/Trasa.hpp, for tension sections strung at a given force H_m:
  - support j has its suspension point P_j = (x_j, kota_j + visina_j); a suspension support's
    string of length lambda and weight G (at its middle) has its clamp at
    P_j + lambda (sin theta_j, -cos theta_j); a tension support holds the cable at P_j;
  - every span is the elastic catenary through its clamps, its load per metre of unstretched cable
    at 20 C: L0_i(t) = L0_i (1 + alfa (t - 20)), total weight w L0_i;
  - stringing at t_m: plumb strings, H_m in every span, which fixes L0_i;
  - every other state (no ice, no wind here): the end conditions of the spans and each string's
    moment about P, sin(theta) (V0_R - V1_L - G/2) + cos(theta) (H_R - H_L) = 0, solved together by
    Newton (the Jacobian by central differences at 80 digits);
  - sag: the largest distance between chord and cable; clearance: the least vertical distance
    between cable and the terrain polyline, at its vertices and where the slopes are equal.
Inputs are first rounded to the 64-bit significand, as the program reads them.

Usage: python3 tools/referenca-trase.py > tests/referenca/trasa.csv
"""

from mpmath import mp, mpf, sqrt, asinh, sinh, sin, cos, nstr, matrix, lu_solve

mp.dps = 80
IZLAZ_CIFARA = 50
G_ZEMLJE = mpf("9.80665")


def ld(tekst):
    with mp.workprec(64):
        v = mpf(tekst)
    return +v


def kraj(H, V0, q, ES, s):
    V1 = V0 + q * s
    T0 = sqrt(H**2 + V0**2)
    T1 = sqrt(H**2 + V1**2)
    x = H * s / ES + H / q * (asinh(V1 / H) - asinh(V0 / H))
    y = s * (V0 + V1) / (2 * ES) + (T1 - T0) / q
    return x, y, V1


def njutn(f, x, skala):
    """Newton on f(x) = 0 (x a list), the Jacobian by central differences; steps halved while
    the scaled residual does not fall."""
    n = len(x)
    r = f(x)
    for _ in range(200):
        J = matrix(n, n)
        for k in range(n):
            h = mpf(10) ** -30 * skala[k]
            xp = list(x); xp[k] += h
            xm = list(x); xm[k] -= h
            rp, rm = f(xp), f(xm)
            for i in range(n):
                J[i, k] = (rp[i] - rm[i]) / (2 * h)
        d = lu_solve(J, matrix([-v for v in r]))
        t = mpf(1)
        norma = sum(v**2 for v in r)
        while True:
            xn = [x[k] + t * d[k] for k in range(n)]
            rn = f(xn)
            if sum(v**2 for v in rn) < norma or t < mpf(10) ** -20:
                break
            t /= 2
        x, r = xn, rn
        if max(abs(d[k]) / skala[k] for k in range(n)) < mpf(10) ** -70:
            return x
    raise RuntimeError("Newton did not converge")


def za_h(a, h, H, q, ES):
    """L0, V0 of the catenary of horizontal tension H, load q per unstretched metre."""
    z = a * q / (2 * H)
    P = a * sinh(z) / z
    x0 = [sqrt(h**2 + P**2) / (1 + H / ES), H * sinh(asinh(h / P) - z)]

    def f(v):
        x, y, _ = kraj(H, v[1], q, ES, v[0])
        return [x - a, y - h]

    return njutn(f, x0, [a, H])


# --- The cases: a conductor, the supports, the terrain, the states ---
# S, d, masa [kg/km], E, alfa
PROVODNIK = ("100", "13", "800", "70000", "1.9e-5")
SLUCAJEVI = [
    # name, H_m [N], t_m, supports (ime, x, kota, visina, lambda or None, G), terrain, states
    ("udzbenik", "14709.975", "15",
     [("A", "0", "0", "30", None, "0"), ("B", "300", "15", "30", None, "0")],
     [("-10", "-0.5"), ("0", "0"), ("300", "15"), ("310", "15.5")], ["-20", "40"]),
    ("lanci", "12000", "15",
     [("Z1", "0", "100", "20", None, "0"), ("N1", "180", "112", "24", "1.8", "400"),
      ("N2", "520", "95", "28", "2.2", "500"), ("N3", "640", "130", "20", "1.8", "400"),
      ("Z2", "900", "120", "22", None, "0")],
     [("0", "100"), ("90", "103"), ("180", "110"), ("300", "96"), ("450", "97.5"),
      ("520", "95"), ("600", "118"), ("640", "130"), ("760", "112"), ("900", "120")],
     ["15", "-20", "40"]),
]


def main():
    S, d, masa, E, alfa = (ld(v) for v in PROVODNIK)
    w = masa * G_ZEMLJE / 1000
    ES = E * S
    print("slucaj,t,velicina,indeks,vrednost")
    for ime, tH, ttm, stubovi, teren, stanja in SLUCAJEVI:
        Hm, tm = ld(tH), ld(ttm)
        P = [(ld(x), ld(k) + ld(v)) for _, x, k, v, _, _ in stubovi]
        lam = [ld(l) if l else mpf(0) for *_, l, _ in stubovi]
        G = [ld(g) for *_, g in stubovi]
        ter = [(ld(x), ld(z)) for x, z in teren]
        n = len(stubovi) - 1

        def stezaljka(j, th):
            return (P[j][0] + lam[j] * sin(th), P[j][1] - lam[j] * cos(th))

        fm = 1 + alfa * (tm - 20)
        L20 = []
        for i in range(n):
            A, B = stezaljka(i, 0), stezaljka(i + 1, 0)
            L0, _ = za_h(B[0] - A[0], B[1] - A[1], Hm, w / fm, ES)
            L20.append(L0 / fm)
        for i in range(n):
            print(f"{ime},,L20,{i},{nstr(L20[i], IZLAZ_CIFARA, strip_zeros=False)}")

        for tt in stanja:
            t = ld(tt)
            f = 1 + alfa * (t - 20)
            L = [L20[i] * f for i in range(n)]
            q = w / f

            def ostatak(v):
                th = [mpf(0)] + v[2 * n:] + [mpf(0)]
                C = [stezaljka(j, th[j]) for j in range(n + 1)]
                r = []
                V1 = []
                for i in range(n):
                    x, y, v1 = kraj(v[2 * i], v[2 * i + 1], q, ES, L[i])
                    r += [x - (C[i + 1][0] - C[i][0]), y - (C[i + 1][1] - C[i][1])]
                    V1.append(v1)
                for j in range(1, n):
                    Fx = v[2 * j] - v[2 * j - 2]
                    Fy = v[2 * j + 1] - V1[j - 1]
                    r.append(sin(th[j]) * (Fy - G[j] / 2) + cos(th[j]) * Fx)
                return r

            x0, skala = [], []
            for i in range(n):
                A, B = stezaljka(i, 0), stezaljka(i + 1, 0)
                _, V0 = za_h(B[0] - A[0], B[1] - A[1], Hm, q, ES)
                x0 += [Hm, V0]
                skala += [Hm, Hm]
            x0 += [mpf(0)] * (n - 1)
            skala += [mpf(1)] * (n - 1)
            v = njutn(ostatak, x0, skala)
            assert max(abs(r) for r in ostatak(v)) < mpf(10) ** -60 * Hm
            th = [mpf(0)] + v[2 * n:] + [mpf(0)]
            C = [stezaljka(j, th[j]) for j in range(n + 1)]

            def red(velicina, i, x):
                print(f"{ime},{tt},{velicina},{i},{nstr(x, IZLAZ_CIFARA, strip_zeros=False)}")

            for j in range(1, n):
                red("theta", j, th[j])
            for i in range(n):
                H, V0 = v[2 * i], v[2 * i + 1]
                a, h = C[i + 1][0] - C[i][0], C[i + 1][1] - C[i][1]
                red("H", i, H)
                red("Tv", i, V0)
                s = min(max((H * h / a - V0) / q, mpf(0)), L[i])
                x, y, _ = kraj(H, V0, q, ES, s)
                red("strela", i, h / a * x - y)
                # The clearance: the terrain's vertices inside the span, the points of equal
                # slope on each segment, the span's ends.
                kandidati = []

                def na_x(X):
                    lo, hi = mpf(0), L[i]
                    for _ in range(400):
                        sr = (lo + hi) / 2
                        if kraj(H, V0, q, ES, sr)[0] < X - C[i][0]:
                            lo = sr
                        else:
                            hi = sr
                    return C[i][1] + kraj(H, V0, q, ES, (lo + hi) / 2)[1]

                def teren_na(X):
                    for k in range(len(ter) - 1):
                        if ter[k][0] <= X <= ter[k + 1][0]:
                            return ter[k][1] + (ter[k + 1][1] - ter[k][1]) * (X - ter[k][0]) / (
                                ter[k + 1][0] - ter[k][0])
                    raise ValueError(X)

                kandidati.append((C[i][1] - teren_na(C[i][0]), C[i][0]))
                kandidati.append((C[i + 1][1] - teren_na(C[i + 1][0]), C[i + 1][0]))
                for X, Z in ter:
                    if C[i][0] < X < C[i + 1][0]:
                        kandidati.append((na_x(X) - Z, X))
                for k in range(len(ter) - 1):
                    m = (ter[k + 1][1] - ter[k][1]) / (ter[k + 1][0] - ter[k][0])
                    sk = (H * m - V0) / q
                    if 0 < sk < L[i]:
                        x, y, _ = kraj(H, V0, q, ES, sk)
                        X = C[i][0] + x
                        if ter[k][0] < X < ter[k + 1][0] and C[i][0] < X < C[i + 1][0]:
                            kandidati.append((C[i][1] + y - teren_na(X), X))
                dmin, xmin = min(kandidati)
                red("razmak", i, dmin)
                red("xRazmaka", i, xmin)


if __name__ == "__main__":
    main()
