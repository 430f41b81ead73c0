#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""50-digit references of the change of state of a conductor, written to
tests/referenca/stanja.csv (committed; the tests read it and never compute with mpmath).

The model is the one of calc/JednacinaStanja.hpp:
  - ice at -5 C: w_led = k 1.8 sqrt(d) N/m; wind w_v = p d / 1000 N/m in the ice state, load
    sqrt((w + w_led)^2 + w_v^2), the cable in the plane of the chord and the load;
  - parabolic: the one positive root of s^3 + A s^2 - B = 0, f = a^2 g / (8 s) (level spans);
  - exact: the elastic catenary through (0, 0) and (a, h), strain T/(E S) on the unstretched length
    L0(t) = L0(20) (1 + alfa (t - 20)), total load q L0(20) (the loads per metre of unstretched
    cable at 20 C);
  - governing state: parabolic by a <= a_kr, exact by the ice state's sigma from -20 C at sigma_m.
Inputs are first rounded to the 64-bit significand, as the program reads them, so that both sides
start from the same numbers. Every solution is checked by its residual at 80 digits.

Usage: python3 tools/referenca-stanja.py > tests/referenca/stanja.csv
"""

from mpmath import mp, mpf, sqrt, asinh, sinh, floor, log10, polyroots, nstr

mp.dps = 80
IZLAZ_CIFARA = 50


def ld(tekst):
    """The decimal text rounded to the x87 extended format (64-bit significand), as read."""
    with mp.workprec(64):
        v = mpf(tekst)
    return +v


# --- The 15-digit text of UpisiBroj (18 digits to nearest, then 15 half up, '.' separator) ---

def cifre(x, n):
    """Digits and exponent E of |x| = 0.d1d2...dn 10^E, rounded to nearest to n digits."""
    x = abs(x)
    E = int(floor(log10(x))) + 1
    m = x / mpf(10) ** E * mpf(10) ** n
    r = int(floor(m + mpf('0.5')))
    if r >= 10 ** n:
        r //= 10
        E += 1
    return str(r), E


def upisi(x):
    if x == 0:
        return "0"
    d18, E = cifre(x, 18)
    d = int(d18[:15])
    if int(d18[15]) >= 5:
        d += 1
    s = str(d)
    if len(s) > 15:
        s = s[:15]
        E += 1
    s = s.rstrip("0")
    znak = "-" if x < 0 else ""
    if E > 15 or E < -3:
        mant = s[0] + ("." + s[1:] if len(s) > 1 else "")
        return znak + mant + "E" + str(E - 1)
    if E <= 0:
        return znak + "0." + "0" * (-E) + s
    if len(s) <= E:
        return znak + s + "0" * (E - len(s))
    return znak + s[:E] + "." + s[E:]


# --- Parabolic method ---

def kubna(s1, g1, t1, g2, t2, a, E, alfa):
    A = E * a**2 * g1**2 / (24 * s1**2) - s1 + alfa * E * (t2 - t1)
    B = E * a**2 * g2**2 / 24
    koreni = polyroots([1, A, 0, -B], maxsteps=400, extraprec=400)
    pozitivni = [k.real for k in koreni if abs(k.imag) < mpf(10) ** -60 and k.real > 0]
    assert len(pozitivni) == 1, pozitivni
    s = pozitivni[0]
    assert abs(s**3 + A * s**2 - B) < mpf(10) ** -65 * (abs(B) + s**3 + abs(A) * s**2)
    return s


# --- Exact method: the elastic catenary ---

def kraj(H, V0, q, ES, s):
    V1 = V0 + q * s
    T0 = sqrt(H**2 + V0**2)
    T1 = sqrt(H**2 + V1**2)
    x = H * s / ES + H / q * (asinh(V1 / H) - asinh(V0 / H))
    y = s * (V0 + V1) / (2 * ES) + (T1 - T0) / q
    return x, y, V1, T0, T1


def njutn(p1, p2, sistem, skala2):
    """Damped Newton on two unknowns; p1 stays positive."""
    rx, ry, J = sistem(p1, p2)
    for _ in range(500):
        (j11, j12), (j21, j22) = J
        det = j11 * j22 - j12 * j21
        d1 = -(rx * j22 - ry * j12) / det
        d2 = -(ry * j11 - rx * j21) / det
        t = mpf(1)
        norma = rx**2 + ry**2
        while True:
            n1, n2 = p1 + t * d1, p2 + t * d2
            if n1 > 0:
                nrx, nry, nJ = sistem(n1, n2)
                if nrx**2 + nry**2 < norma or t * abs(d1) / p1 < mpf(10) ** -30:
                    break
            t /= 2
            assert t > mpf(10) ** -40, "no descent"
        p1, p2, rx, ry, J = n1, n2, nrx, nry, nJ
        if abs(d1) / p1 + abs(d2) / (abs(p2) + skala2) < mpf(10) ** -70:
            return p1, p2
    raise RuntimeError("Newton did not converge")


def za_h(a, h, H, q, ES):
    """L0 and V0 of the catenary with horizontal tension H and load q per unstretched metre."""
    z = a * q / (2 * H)
    P = a * sinh(z) / z
    L0 = sqrt(h**2 + P**2) / (1 + H / ES)
    V0 = H * sinh(asinh(h / P) - z)

    def sistem(L0, V0):
        x, y, V1, T0, T1 = kraj(H, V0, q, ES, L0)
        jlv = (H / T1 - H / T0) / q
        return x - a, y - h, ((H / ES + H / T1, jlv),
                              (V1 / ES + V1 / T1, L0 / ES + (V1 / T1 - V0 / T0) / q))

    L0, V0 = njutn(L0, V0, sistem, H)
    rx, ry, _ = sistem(L0, V0)
    assert abs(rx) + abs(ry) < mpf(10) ** -60 * a, (rx, ry)
    return L0, V0


def za_duzinu(a, h, L0, W, ES, H, V0):
    """H and V0 of the catenary of unstretched length L0 and total load W (start H, V0)."""
    q = W / L0

    def sistem(H, V0):
        x, y, V1, T0, T1 = kraj(H, V0, q, ES, L0)
        dn = V1 / T1 - V0 / T0
        jhv = (H / T1 - H / T0) / q
        dash = asinh(V1 / H) - asinh(V0 / H)
        return x - a, y - h, ((L0 / ES + (dash - dn) / q, jhv), (jhv, L0 / ES + dn / q))

    H, V0 = njutn(H, V0, sistem, W)
    rx, ry, _ = sistem(H, V0)
    assert abs(rx) + abs(ry) < mpf(10) ** -60 * a, (rx, ry)
    return H, V0


def velicine(a, h, H, V0, q, ES, L0, S):
    """sigma, sag and its x, TA, TB, stretched length of a solved catenary."""
    m = h / a
    s = min(max((H * m - V0) / q, mpf(0)), L0)
    x, y, _, _, _ = kraj(H, V0, q, ES, s)
    _, _, V1, T0, T1 = kraj(H, V0, q, ES, L0)
    duzina = L0 + (V1 * T1 - V0 * T0 + H**2 * (asinh(V1 / H) - asinh(V0 / H))) / (2 * ES * q)
    return {"sigma": H / S, "strela": m * x - y, "xStrele": x, "TA": T0, "TB": T1,
            "duzina": duzina, "L0": L0}


def ravan(a, h, o, led):
    if not led or o["wv"] == 0:
        return a, h
    bocno = h * o["wv"] / o["qLed"]
    return sqrt(a**2 + bocno**2), h * (o["w"] + o["wLed"]) / o["qLed"]


# --- The cases: conductor, span, sigma_m, k, wind ---

# name, S, d, w [N/m] (or masa:kg/km), E, alfa
PROVODNICI = {
    "35/6": ("40.1", "8.1", "masa:141", "81000", "19.2e-6"),
    "150/25": ("173.1", "17.1", "masa:604", "77000", "18.9e-6"),
    "240/40": ("282.5", "21.9", "masa:987", "77000", "18.9e-6"),
    "490/65": ("553.8", "30.6", "masa:1866", "70000", "19.3e-6"),
    "primer": ("150", "14", "5.25", "78000", "18.9e-6"),
}

# conductor, a, h, sigma_m, k, p
SLUCAJEVI = [
    ("primer", "350", "0", "110", "2.5", "0"),
    ("150/25", "10", "0", "90", "1", "0"),          # very taut, short
    ("150/25", "10", "10", "90", "1.6", "0"),       # short, 45 degrees
    ("35/6", "60", "0", "100", "4", "0"),
    ("35/6", "2000", "0", "40", "1", "0"),          # slack, long
    ("35/6", "2000", "-1500", "40", "1.6", "500"),  # slack, steep, wind
    ("240/40", "400", "0", "90", "1.6", "0"),
    ("240/40", "400", "0", "90", "1.6", "600"),     # wind, level
    ("240/40", "400", "120", "90", "2.5", "0"),
    ("240/40", "400", "-120", "90", "2.5", "750"),  # inclined with wind
    ("490/65", "1200", "300", "80", "4", "0"),
    ("490/65", "150", "0", "120", "1", "300"),
    ("150/25", "250", "60", "100", "1.6", "0"),
    ("150/25", "800", "0", "60", "2.5", "0"),
]
TEMPERATURE = ["-40", "-20", "0", "20", "40", "60", "80"]

# Tension sections of the stringing table, exact method: conductor, spans (a, h), sigma_m, k, p.
# The states on the level ideal span sqrt(sum a^3 / sum a); each span under its H.
POLJA = [
    ("150/25", [("300", "0"), ("350", "80"), ("400", "-40"), ("120", "0")], "100", "1.6", "0"),
    ("240/40", [("500", "0"), ("650", "-200"), ("90", "30")], "70", "4", "600"),
]
TEMPERATURE_POLJA = ["-20", "0", "20", "40"]
PRVO_POLJE = 100  # the case number of the first section


def ucitaj_provodnik(ime):
    S, d, w, E, alfa = PROVODNICI[ime]
    S, d, E, alfa = ld(S), ld(d), ld(E), ld(alfa)
    if w.startswith("masa:"):
        w = ld(w[5:]) * mpf("9.80665") / 1000
    else:
        w = ld(w)
    return S, d, w, E, alfa


def main():
    # One case: its input texts (metoda "ulaz", the text in tekst15), then its results, each with
    # its 50-digit value and the 15 digits UpisiBroj writes for it.
    kolone = ["slucaj", "metoda", "t", "led", "velicina", "vrednost", "tekst15"]
    print(",".join(kolone))
    for i, (ime, ta, th, tsm, tk, tp) in enumerate(SLUCAJEVI):
        S, d, w, E, alfa = ucitaj_provodnik(ime)
        a, h, sm, k, p = ld(ta), ld(th), ld(tsm), ld(tk), ld(tp)
        ES = E * S
        wLed = k * mpf("1.8") * sqrt(d)
        wv = p * d / 1000
        qLed = sqrt((w + wLed) ** 2 + wv**2)
        o = {"w": w, "wLed": wLed, "wv": wv, "qLed": qLed}
        g, gR = w / S, qLed / S
        redovi = []
        Sx, dx, wx, Ex, alfax = PROVODNICI[ime]
        for velicina, tekst in [("S", Sx), ("d", dx), ("E", Ex), ("alfa", alfax), ("a", ta),
                                ("h", th), ("sigmaM", tsm), ("k", tk), ("p", tp)]:
            print(f"{i},ulaz,,0,{velicina},,{tekst}")
        print(f"{i},ulaz,,0,masa,,{wx[5:]}" if wx.startswith("masa:") else f"{i},ulaz,,0,w,,{wx}")

        def red(metoda, t, led, velicina, v):
            redovi.append((i, metoda, t, int(led), velicina, v))

        akr = sm * sqrt(24 * alfa * 15 / (gR**2 - g**2))
        led_kr = a > akr
        sled = sm if led_kr else kubna(sm, g, -20, gR, -5, a, E, alfa)
        tkr = -5 + sled / (alfa * E) * (1 - g / gR)
        red("", "", 0, "kriticniRaspon", akr)
        red("", "", 0, "kriticnaTemperatura", tkr)
        red("", "", 0, "merodavnoPoKriticnom", mpf(1 if led_kr else 0))

        stanja = [("-20", False), ("-5", True)] + [(t, False) for t in TEMPERATURE]

        if h == 0:
            ref = (sm, gR, mpf(-5)) if led_kr else (sm, g, mpf(-20))
            for t, led in stanja:
                gs = gR if led else g
                tt = mpf(t)
                if tt == ref[2] and gs == ref[1]:
                    s = sm
                else:
                    s = kubna(ref[0], ref[1], ref[2], gs, tt, a, E, alfa)
                red("parabolicna", t, led, "sigma", s)
                red("parabolicna", t, led, "strela", a**2 * gs / (8 * s))

        # Exact: -20 C at sigma_m, the ice state from it, the governing state. L20 is the
        # unstretched length at 20 C, whose metres carry the loads.
        H1 = sm * S
        f20 = 1 + alfa * (-20 - 20)
        L0, V0 = za_h(a, h, H1, w / f20, ES)
        L20 = L0 / f20
        ai, hi = ravan(a, h, o, True)
        Hl, Vl = za_duzinu(ai, hi, L20 * (1 + alfa * (-5 - 20)), qLed * L20, ES, H1,
                           V0 * qLed / w)
        if Hl / S > sm:
            t1 = mpf(-5)
            f5 = 1 + alfa * (-5 - 20)
            L0, V0 = za_h(ai, hi, H1, qLed / f5, ES)
            L20 = L0 / f5
            start = (H1, V0 * w / qLed)
        else:
            t1 = mpf(-20)
            start = (H1, V0)
        red("tacna", "", 0, "merodavno", mpf(1 if t1 == -5 else 0))
        for t, led in stanja:
            aa, hh = ravan(a, h, o, led)
            qs = qLed if led else w
            Lt = L20 * (1 + alfa * (mpf(t) - 20))
            Hs, Vs = za_duzinu(aa, hh, Lt, qs * L20, ES, start[0], start[1] * qs / w)
            v = velicine(aa, hh, Hs, Vs, qs * L20 / Lt, ES, Lt, S)
            for velicina in ["sigma", "strela", "xStrele", "TA", "TB", "duzina", "L0"]:
                red("tacna", t, led, velicina, v[velicina])

        videno = set()
        for (slucaj, metoda, t, led, velicina, v) in redovi:
            if (metoda, t, led, velicina) in videno:
                continue
            videno.add((metoda, t, led, velicina))
            print(f"{slucaj},{metoda},{t},{led},{velicina},{nstr(v, IZLAZ_CIFARA, strip_zeros=False)},"
                  f"{upisi(v)}")

    for j, (ime, rasponi, tsm, tk, tp) in enumerate(POLJA):
        slucaj = PRVO_POLJE + j
        S, d, w, E, alfa = ucitaj_provodnik(ime)
        Sx, dx, wx, Ex, alfax = PROVODNICI[ime]
        for velicina, tekst in [("S", Sx), ("d", dx), ("E", Ex), ("alfa", alfax),
                                ("sigmaM", tsm), ("k", tk), ("p", tp)]:
            print(f"{slucaj},ulaz,,0,{velicina},,{tekst}")
        print(f"{slucaj},ulaz,,0,masa,,{wx[5:]}")
        for n, (ta, th) in enumerate(rasponi):
            print(f"{slucaj},ulaz,,0,a{n + 1},,{ta}")
            print(f"{slucaj},ulaz,,0,h{n + 1},,{th}")
        sm, k, p = ld(tsm), ld(tk), ld(tp)
        ES = E * S
        wLed = k * mpf("1.8") * sqrt(d)
        wv = p * d / 1000
        qLed = sqrt((w + wLed) ** 2 + wv**2)
        o = {"w": w, "wLed": wLed, "wv": wv, "qLed": qLed}
        aid = sqrt(sum(ld(a) ** 3 for a, _ in rasponi) / sum(ld(a) for a, _ in rasponi))
        H1 = sm * S
        f20 = 1 + alfa * (-20 - 20)
        L0, V0 = za_h(aid, mpf(0), H1, w / f20, ES)
        L20 = L0 / f20
        ai, hi = ravan(aid, mpf(0), o, True)
        Hl, Vl = za_duzinu(ai, hi, L20 * (1 + alfa * (-5 - 20)), qLed * L20, ES, H1,
                           V0 * qLed / w)
        if Hl / S > sm:
            f5 = 1 + alfa * (-5 - 20)
            L0, V0 = za_h(ai, hi, H1, qLed / f5, ES)
            L20 = L0 / f5
        for t in TEMPERATURE_POLJA:
            Lt = L20 * (1 + alfa * (mpf(t) - 20))
            Ht, Vt = za_duzinu(aid, mpf(0), Lt, w * L20, ES, H1, -w * L20 / 2)
            print(f"{slucaj},tablica,{t},0,sigma,{nstr(Ht / S, IZLAZ_CIFARA, strip_zeros=False)},"
                  f"{upisi(Ht / S)}")
            qt = w * L20 / Lt
            for n, (ta, th) in enumerate(rasponi):
                a, h = ld(ta), ld(th)
                Li, Vi = za_h(a, h, Ht, qt, ES)
                f = velicine(a, h, Ht, Vi, qt, ES, Li, S)["strela"]
                print(f"{slucaj},tablica,{t},0,f{n + 1},{nstr(f, IZLAZ_CIFARA, strip_zeros=False)},"
                      f"{upisi(f)}")


if __name__ == "__main__":
    main()
