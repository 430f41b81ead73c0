#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads back the DXF of `lancanica-cli trasa --dxf` with ezdxf (python3-ezdxf) and checks what a
# CAD user finds in it: the eight layers and the unit (metres), the terrain and the conductor polylines in true metres
# (one per span and state, from clamp to clamp), the supports on STUBOVI, the least clearance in
# the text, and red polylines on SIGURNOSNA only where the clearance fails.
#   proveri-dxf.py LANCANICA-CLI FOLDER-OF-ROUTES WORK-FOLDER
import json
import os
import subprocess
import sys

import ezdxf

PROGRAM, TRASE, RAD = sys.argv[1:4]
SLOJEVI = {"TEREN", "PROVODNIK", "SIGURNOSNA", "STUBOVI", "OBJEKTI", "TEKST", "OSE", "TRAKA"}
greske = []


def proveri(uslov, poruka):
    if not uslov:
        greske.append(poruka)


def blizu(a, b, tol=1e-9):
    return abs(a[0] - b[0]) <= tol and abs(a[1] - b[1]) <= tol


def dxf_trase(ime, *dodatno):
    izlaz = os.path.join(RAD, ime + ".dxf")
    if os.path.exists(izlaz):
        os.remove(izlaz)
    rezultat = subprocess.run([PROGRAM, "--separator=.", "trasa", "--ulaz",
                               os.path.join(TRASE, ime + ".lanc"), "--dxf", izlaz, *dodatno],
                              capture_output=True, text=True, env={**os.environ, "LC_ALL": "C"})
    proveri(rezultat.returncode == 0, f"{ime}: exit status {rezultat.returncode}: {rezultat.stderr}")
    dok = ezdxf.readfile(izlaz)
    revizija = dok.audit()
    proveri(not revizija.has_errors, f"{ime}: audit: {[str(e) for e in revizija.errors]}")
    proveri(SLOJEVI <= {s.dxf.name for s in dok.layers}, f"{ime}: layers {[s.dxf.name for s in dok.layers]}")
    return dok.modelspace()


def polilinije(msp, sloj):
    return [list(e.get_points("xy")) for e in msp.query(f'LWPOLYLINE[layer=="{sloj}"]')]


def tekstovi(msp):
    return [e.dxf.text for e in msp.query('TEXT[layer=="TEKST"]')]


# The textbook span: terrain (0, 0) to (300, 15), conductor (0, 30) to (300, 45), least clearance
# when strung 24.00 m near mid-span.
msp = dxf_trase("udzbenik-trasa")
teren = polilinije(msp, "TEREN")
proveri(len(teren) == 1 and blizu(teren[0][0], (0, 0)) and blizu(teren[0][-1], (300, 15)),
        f"udzbenik: terrain {teren and (teren[0][0], teren[0][-1])}")
provodnik = polilinije(msp, "PROVODNIK")
proveri(len(provodnik) == 2, f"udzbenik: {len(provodnik)} conductor polylines, not 2 (span x state)")
for p in provodnik:
    proveri(blizu(p[0], (0, 30)) and blizu(p[-1], (300, 45)) and len(p) > 100,
            f"udzbenik: conductor {p[0]} .. {p[-1]} in {len(p)} points")
    # True metres: the conductor sags below its chord and stays above the terrain.
    proveri(min(y - x / 20 for x, y in p) > 20 and min(y - (30 + x / 20) for x, y in p) < -5,
            "udzbenik: conductor not in metres")
proveri(any("najmanji razmak 24.00 m na stacionazi 150.10 m" in t for t in tekstovi(msp)),
        f"udzbenik: texts {tekstovi(msp)}")
proveri(not [e for e in msp.query('LWPOLYLINE[layer=="SIGURNOSNA"]') if e.dxf.color == 1],
        "udzbenik: red although the clearance holds")
proveri(msp.doc.header.get("$INSUNITS") == 6, f"udzbenik: $INSUNITS {msp.doc.header.get('$INSUNITS')}")
# The band under the profile as text and lines: each row's title, each support's chainage,
# ground elevation and name in its column, the span in the middle.
traka = [(e.dxf.text, e.dxf.align_point.x) for e in msp.query('TEXT[layer=="TRAKA"]')]
for tekst, x in [("0.00", 0), ("300.00", 300), ("15.00", 300), ("A", 0), ("B", 300),
                 ("300.00", 150)]:
    proveri(any(t == tekst and abs(tx - x) < 1e-9 for t, tx in traka), f"udzbenik: band {tekst} at {x}: {traka}")
for naslov in ("Stacionaza [m]", "Kota terena [m]", "Raspon [m]", "Stub"):
    proveri(any(t == naslov for t, _ in traka), f"udzbenik: band row {naslov}")
proveri(len(msp.query('LINE[layer=="TRAKA"]')) >= 5 + 2, "udzbenik: band lines")
# The axes: the chainage axis along the foot, the elevation axis with its numbers.
ose = msp.query('LINE[layer=="OSE"]')
proveri(any(abs(e.dxf.start.y - e.dxf.end.y) < 1e-9 and abs(e.dxf.end.x - e.dxf.start.x - 300) < 1e-9
            for e in ose), "udzbenik: chainage axis")
proveri(len(msp.query('TEXT[layer=="OSE"]')) >= 3, "udzbenik: elevation numbers")

# A section with a suspension string and an object: one conductor polyline per span and state
# from clamp to clamp, each support from its ground to its suspension point.
with open(os.path.join(TRASE, "trasa.lanc"), encoding="utf-8") as f:
    trasa = json.load(f)
msp = dxf_trase("trasa")
stubovi = trasa["stubovi"]
provodnik = polilinije(msp, "PROVODNIK")
proveri(len(provodnik) == 2 * (len(stubovi) - 1), f"trasa: {len(provodnik)} conductor polylines")
prvi = (stubovi[0]["stacionaza"], stubovi[0]["kota"] + stubovi[0]["visina"])
poslednji = (stubovi[-1]["stacionaza"], stubovi[-1]["kota"] + stubovi[-1]["visina"])
proveri(sum(blizu(p[0], prvi) for p in provodnik) == 2 and
        sum(blizu(p[-1], poslednji) for p in provodnik) == 2, "trasa: the tension ends")
linije = [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
          for e in msp.query('LINE[layer=="STUBOVI"]')]
for s in stubovi:
    noga = ((s["stacionaza"], s["kota"]), (s["stacionaza"], s["kota"] + s["visina"]))
    proveri(any(blizu(a, noga[0]) and blizu(b, noga[1]) for a, b in linije), f"trasa: support {s['ime']}")
proveri(msp.query('LINE[layer=="OBJEKTI"]'), "trasa: no object")
teren = polilinije(msp, "TEREN")
proveri(len(teren) == 1 and [tuple(t) for t in trasa["teren"]] == [tuple(t) for t in teren[0]],
        f"trasa: terrain {teren}")
sigurnosna = polilinije(msp, "SIGURNOSNA")
proveri(sigurnosna and all(blizu(a, (b[0], b[1] + 6)) for a, b in zip(sigurnosna[0], trasa["teren"])),
        "trasa: clearance line")

# The clearance made to fail (its own route, sigurnosnaVisina 28 m over the textbook span): red
# polylines on SIGURNOSNA around mid-span, below terrain + 28 m.
with open(os.path.join(TRASE, "udzbenik-trasa.lanc"), encoding="utf-8") as f:
    udzbenik = json.load(f)
udzbenik["sigurnosnaVisina"] = 28
with open(os.path.join(RAD, "nezadovoljava.lanc"), "w", encoding="utf-8") as f:
    json.dump(udzbenik, f)
TRASE = RAD
msp = dxf_trase("nezadovoljava")
crvene = [list(e.get_points("xy")) for e in msp.query('LWPOLYLINE[layer=="SIGURNOSNA"]')
          if e.dxf.color == 1]
proveri(crvene, "nezadovoljava: no red")
for c in crvene:
    proveri(all(y <= x / 20 + 28 + 1e-6 for x, y in c), "nezadovoljava: red above the line")
proveri(any(abs(x - 150) < 5 for c in crvene for x, _ in c), "nezadovoljava: mid-span not red")

for g in greske:
    print("FAIL:", g)
sys.exit(1 if greske else 0)
