#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rows for a batch of the exact catenary: spans of 10 to 500 m, B from 30 m below to 30 m above A,
the rope about 2 % longer than the chord, q0 0.005 to 0.05 kN/m.

Usage: python3 tools/redovi-tacne.py N [SEME] > redovi.csv
(then: lancanica-cli --separator=. tacna --csv redovi.csv)
"""
import math
import random
import sys

n = int(sys.argv[1])
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
izlaz = sys.stdout
for _ in range(n):
    L = rng.uniform(10, 500)
    H = rng.uniform(-30, 30)
    q0 = rng.uniform(0.005, 0.05)
    duzina = math.hypot(L, H) * (1 + rng.uniform(0.015, 0.025))
    izlaz.write(f"{q0:.4f},{L:.3f},{H:.3f},duzina,{duzina:.4f}\n")
