#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""50-digit references of the thermal rating, written to tests/referenca/termicki.csv (committed;
the tests read it and never compute with mpmath).

The equations are those of IEEE Std 738-2012 and CIGRE TB 601 (2014) as calc/TermickiIeee.cpp and
calc/TermickiCigre.cpp take them (the constants as the standards print them):
  - the balance q_c + q_r = q_s + I^2 R(T_c) per metre, R linear through R25 and R75 (or, CIGRE,
    R20 (1 + 4.03e-3 (T - 20) + 8e-7 (T - 20)^2));
  - IEEE: air at the film temperature (13a, 14a, 15a), K_angle (4a), q_c1, q_c2 (3a, 3b), q_cn
    (5a), the largest of the three; q_r (7a); the sun by (16), (16b), (17), (17b), Table 2, (9),
    (18) with Table 3, (19), (20), (8);
  - CIGRE: lambda_f, nu_f, rho_r, Re, R_s, Nu_90 = B Re^n, the angle of attack, Nu_nat = A2
    (Gr Pr)^m2, the larger of forced and natural; radiation with sigma_B = 5.6697e-8; the sun by
    its declination (23.3), altitude, the azimuth over the whole circle, I_B, I_d, I_T with albedo.
The current for a temperature is the square root of the balance; the temperature for a current is
the root found by bisection at 60 digits, then polished by Newton's steps at 80 digits and checked
by its residual. Inputs are first rounded to the 64-bit significand, as the program reads them.

Usage: python3 tools/referenca-termicki.py > tests/referenca/termicki.csv
"""

from mpmath import mp, mpf, sqrt, sin, cos, asin, acos, atan, exp, pi, nstr, fabs

mp.dps = 80
IZLAZ_CIFARA = 50


def ld(tekst):
    """The decimal text rounded to the x87 extended format (64-bit significand), as read."""
    with mp.workprec(64):
        v = mpf(tekst)
    return +v


def rad(x):
    return x * pi / 180


def deg(x):
    return x * 180 / pi


def sind(x):
    """sin of x degrees, exactly 0 at the multiples of 180 (as calc's SinStepeni)."""
    return mpf(0) if x % 180 == 0 else sin(rad(x))


def cosd(x):
    """cos of x degrees, exactly 0 at the odd multiples of 90 (as calc's CosStepeni)."""
    return mpf(0) if (x - 90) % 180 == 0 else cos(rad(x))


def otpornost(u, T):
    if 'R25' in u:
        return (u['R75'] - u['R25']) / 50 * (T - 25) + u['R25']
    t = T - 20
    return u['R20'] * (1 + mpf('4.03e-3') * t + mpf('8e-7') * t * t)


def azimut(sirina, deklinacija, w_deg):
    br = sind(w_deg)
    im = sind(sirina) * cosd(w_deg) - cosd(sirina) * sind(deklinacija) / cosd(deklinacija)
    if im != 0:
        chi = br / im
        arctg = deg(atan(chi))
        nenegativan = chi >= 0
    else:
        chi = mpf(0)
        arctg = mpf(-90) if br < 0 else mpf(90)
        nenegativan = br >= 0
    if w_deg < 0:
        C = 0 if nenegativan else 180
    else:
        C = 180 if nenegativan else 360
    return C + arctg, chi


def ugao_ose(ugao):
    """The angle between the wind and the axis folded into 0..90 degrees."""
    return deg(asin(min(mpf(1), fabs(sind(ugao)))))


def ieee(u, Ts):
    Ta, D0, He = u['Ta'], u['D'] / 1000, u['visina']
    m = {}
    Tfilm = (Ts + Ta) / 2
    mu = mpf('1.458e-6') * (Tfilm + 273) ** mpf('1.5') / (Tfilm + mpf('383.4'))
    rho = (mpf('1.293') - mpf('1.525e-4') * He + mpf('6.379e-9') * He ** 2) / (1 + mpf('0.00367') * Tfilm)
    kf = mpf('2.424e-2') + mpf('7.477e-5') * Tfilm - mpf('4.407e-9') * Tfilm ** 2
    phi = ugao_ose(u['ugao'])
    Re = D0 * rho * u['V'] / mu
    Kang = mpf('1.194') - cosd(phi) + mpf('0.194') * cosd(2 * phi) + mpf('0.368') * sind(2 * phi)
    znak, dT = (-1 if Ts < Ta else 1), fabs(Ts - Ta)
    qc1 = Kang * (mpf('1.01') + mpf('1.35') * Re ** mpf('0.52')) * kf * dT
    qc2 = Kang * mpf('0.754') * Re ** mpf('0.6') * kf * dT
    qcn = mpf('3.645') * sqrt(rho) * D0 ** mpf('0.75') * dT ** mpf('1.25')
    m.update(Tfilm=Tfilm, muf=mu, rhof=rho, kf=kf, Re=Re, Kangle=Kang, qc1=znak * qc1,
             qc2=znak * qc2, qcn=znak * qcn, qc=znak * max(qc1, qc2, qcn))
    Ks, Ka = (Ts + 273) / 100, (Ta + 273) / 100
    m['qr'] = mpf('17.8') * D0 * u['eps'] * (Ks ** 4 - Ka ** 4)
    N = u['dan']
    delta = mpf('23.46') * sind((284 + N) / mpf(365) * 360)
    omega = (u['vreme'] - 12) * 15
    Hc = deg(asin(cosd(u['sirina']) * cosd(delta) * cosd(omega) + sind(u['sirina']) * sind(delta)))
    Zc, chi = azimut(u['sirina'], delta, omega)
    theta = deg(acos(cosd(Hc) * cosd(Zc - u['azimut'])))
    qs = mpf(0)
    if Hc > 0:
        k = (['-42.2391', '63.8044', '-1.9220', '3.46921e-2', '-3.61118e-4', '1.94318e-6', '-4.07608e-9']
             if u['atmosfera'] == 'cista' else
             ['53.1821', '14.2110', '6.6138e-1', '-3.1658e-2', '5.4654e-4', '-4.3446e-6', '1.3236e-8'])
        Qs = sum(mpf(k[i]) * Hc ** i for i in range(7))
        Ksolar = 1 + mpf('1.148e-4') * He - mpf('1.108e-8') * He ** 2
        qs = u['alfa'] * Ksolar * Qs * sind(theta) * D0
        m.update(Qs=Qs, Ksolar=Ksolar)
    m.update(delta=delta, Hc=Hc, Zc=Zc, theta=theta, qs=qs, R=otpornost(u, Ts))
    return m


def cigre(u, Ts):
    Ta, D = u['Ta'], u['D'] / 1000
    m = {}
    m['R'] = otpornost(u, Ts)
    N = u['dan']
    ds = mpf('23.3') * sin(2 * pi * (284 + N) / 365)
    Z = (u['vreme'] - 12) * 15
    sinHs = sind(u['sirina']) * sind(ds) + cosd(u['sirina']) * cosd(ds) * cosd(Z)
    Hs = deg(asin(sinHs))
    gamma, _ = azimut(u['sirina'], ds, Z)
    eta = acos(cosd(u['nagib']) * cosd(Hs) * cosd(gamma - u['azimut']) + sind(u['nagib']) * sinHs)
    IB = Id = IT = mpf(0)
    if sinHs > 0:
        IB0 = u['vedrina'] * 1280 * sinHs / (sinHs + mpf('0.314'))
        IB = IB0 * (1 + mpf('1.4e-4') * u['visina'] * (1367 / IB0 - 1))
        Id = (mpf('430.5') - mpf('0.3288') * IB) * sinHs
        F = u['albedo']
        IT = IB * (sin(eta) + pi / 2 * F * sinHs) + Id * pi / 2 * (1 + F)
    m.update(delta=ds, Hs=Hs, gammas=gamma, eta=deg(eta), IB=IB, Id=Id, IT=IT,
             qs=u['alfa'] * IT * D)
    Tf = (Ts + Ta) / 2
    lam = mpf('2.368e-2') + mpf('7.23e-5') * Tf - mpf('2.763e-8') * Tf ** 2
    nu = mpf('1.32e-5') + mpf('9.5e-8') * Tf
    rho_r = exp(-mpf('1.16e-4') * u['visina'])
    Re = rho_r * u['V'] * D / nu
    Rs = u['d'] / (2 * (u['D'] - u['d']))
    if Re < 2650:
        B, n = mpf('0.641'), mpf('0.471')
    elif Rs <= mpf('0.05'):
        B, n = mpf('0.178'), mpf('0.633')
    else:
        B, n = mpf('0.048'), mpf('0.800')
    Nu90 = B * Re ** n
    delta_v = ugao_ose(u['ugao'])
    sd = sind(delta_v)
    if delta_v <= 24:
        Nud = Nu90 * (mpf('0.42') + mpf('0.68') * sd ** mpf('1.08'))
    else:
        Nud = Nu90 * (mpf('0.42') + mpf('0.58') * sd ** mpf('0.90'))
    znak, dT = (-1 if Ts < Ta else 1), fabs(Ts - Ta)
    Gr = D ** 3 * dT * mpf('9.807') / ((Tf + 273) * nu ** 2)
    Pr = mpf('0.715') - mpf('2.5e-4') * Tf
    GrPr = Gr * Pr
    Nunat = (mpf('0.850') * GrPr ** mpf('0.188') if GrPr < 10 ** 4
             else mpf('0.480') * GrPr ** mpf('0.250'))
    Nu = max(Nud, Nunat)
    m.update(Tf=Tf, lambdaf=lam, nuf=nu, rhor=rho_r, Re=Re, Rs=Rs, Nu90=Nu90, Nudelta=Nud,
             Gr=Gr, Pr=Pr, Nunat=Nunat, Nu=Nu, qcn=znak * pi * lam * dT * Nunat,
             qc=znak * pi * lam * dT * Nu)
    m['qr'] = pi * D * mpf('5.6697e-8') * u['eps'] * ((Ts + 273) ** 4 - (Ta + 273) ** 4)
    return m


def bilans(u, T):
    return ieee(u, T) if u['metoda'] == 'ieee' else cigre(u, T)


def visak(u, T, I):
    m = bilans(u, T)
    return m['qc'] + m['qr'] - m['qs'] - I * I * m['R'] / 1000


def temperatura(u, I):
    lo, hi = u['Ta'], u['Ta'] + 1
    while visak(u, hi, I) <= 0:
        lo, hi = hi, u['Ta'] + 2 * (hi - u['Ta'])
    with mp.workdps(60):
        for _ in range(200):
            s = (lo + hi) / 2
            if visak(u, s, I) <= 0:
                lo = s
            else:
                hi = s
    T = (lo + hi) / 2
    h = mpf('1e-30')
    for _ in range(5):
        f = visak(u, T, I)
        T -= f / ((visak(u, T + h, I) - visak(u, T - h, I)) / (2 * h))
    assert fabs(visak(u, T, I)) < mpf('1e-60')
    return T


SLUCAJEVI = [
    # IEEE 738-2012's Drake case, both ways.
    dict(metoda='ieee', D='28.14', R25='7.283e-2', R75='8.688e-2', eps='0.8', alfa='0.8', Ta='40',
         V='0.61', ugao='90', visina='0', sirina='30', dan=161, vreme='11', azimut='90',
         atmosfera='cista', Tc='100'),
    dict(metoda='ieee', D='28.14', R25='7.283e-2', R75='8.688e-2', eps='0.8', alfa='0.8', Ta='40',
         V='0.61', ugao='90', visina='0', sirina='30', dan=161, vreme='11', azimut='90',
         atmosfera='cista', I='1200'),
    # Industrial air, elevation, a slanting wind, the afternoon sun.
    dict(metoda='ieee', D='21.9', R25='0.1225', R75='0.1468', eps='0.5', alfa='0.5', Ta='35',
         V='3', ugao='30', visina='1500', sirina='45', dan=172, vreme='14.5', azimut='30',
         atmosfera='industrijska', Tc='80'),
    # A still night: natural convection alone.
    dict(metoda='ieee', D='21.9', R25='0.1225', R75='0.1468', eps='0.5', alfa='0.5', Ta='20',
         V='0', ugao='90', visina='0', sirina='45', dan=1, vreme='0', azimut='0',
         atmosfera='cista', I='400'),
    # TB 601 on the Drake case, both ways.
    dict(metoda='cigre', D='28.14', d='4.44', R25='7.283e-2', R75='8.688e-2', eps='0.8',
         alfa='0.8', Ta='40', V='0.61', ugao='90', visina='0', nagib='0', sirina='30', dan=161,
         vreme='11', azimut='90', albedo='0.15', vedrina='1', Tc='100'),
    dict(metoda='cigre', D='28.14', d='4.44', R25='7.283e-2', R75='8.688e-2', eps='0.8',
         alfa='0.8', Ta='40', V='0.61', ugao='90', visina='0', nagib='0', sirina='30', dan=161,
         vreme='11', azimut='90', albedo='0.15', vedrina='1', I='900'),
    # A wind nearly along an inclined line, in the morning, at elevation, a hazy sky.
    dict(metoda='cigre', D='21.9', d='3.45', R25='0.1225', R75='0.1468', eps='0.6', alfa='0.7',
         Ta='25', V='2', ugao='20', visina='800', nagib='10', sirina='44.8', dan=200, vreme='10',
         azimut='135', albedo='0.2', vedrina='0.9', I='700'),
    # R at 20 degC, a breeze so light that natural convection governs.
    dict(metoda='cigre', D='21.9', d='3.45', R20='0.1188', eps='0.5', alfa='0.5', Ta='30',
         V='0.05', ugao='90', visina='0', nagib='0', sirina='45', dan=172, vreme='12',
         azimut='90', albedo='0.15', vedrina='1', Tc='60'),
    # A strong wind: Reynolds above 2650, the stranded conductor's row.
    dict(metoda='cigre', D='28.14', d='4.44', R25='7.283e-2', R75='8.688e-2', eps='0.5',
         alfa='0.5', Ta='10', V='5', ugao='70', visina='0', nagib='0', sirina='45', dan=355,
         vreme='15', azimut='0', albedo='0.15', vedrina='1', Tc='70'),
]

ULAZI = ['D', 'd', 'R25', 'R75', 'R20', 'eps', 'alfa', 'Ta', 'V', 'ugao', 'visina', 'nagib',
         'sirina', 'vreme', 'azimut', 'albedo', 'vedrina', 'Tc', 'I']


def main():
    print('slucaj,vrsta,kljuc,vrednost')
    for n, s in enumerate(SLUCAJEVI):
        u = {'metoda': s['metoda'], 'atmosfera': s.get('atmosfera', 'cista'), 'dan': s['dan']}
        for k in ULAZI:
            if k in s:
                u[k] = ld(s[k])
        print(f"{n},ulaz,metoda,{s['metoda']}")
        print(f"{n},ulaz,atmosfera,{u['atmosfera']}")
        print(f"{n},ulaz,dan,{s['dan']}")
        for k in ULAZI:
            if k in s:
                print(f'{n},ulaz,{k},{s[k]}')
        if 'Tc' in s:
            T = u['Tc']
            m = bilans(u, T)
            I = sqrt((m['qc'] + m['qr'] - m['qs']) / (m['R'] / 1000))
        else:
            I = u['I']
            T = temperatura(u, I)
            m = bilans(u, T)
        m.update(temperatura=T, struja=I)
        for k in sorted(m):
            print(f'{n},rezultat,{k},{nstr(m[k], IZLAZ_CIFARA, min_fixed=-5, max_fixed=10)}')


if __name__ == '__main__':
    main()
