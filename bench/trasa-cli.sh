#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The line at survey scale through the command line: a route of 2,000 supports (20 tension
# sections) over a terrain CSV of 1,000,000 points, with ice and wind (5 states), written as JSON
# and as the text report; each run's wall time and peak memory (GNU time). A measurement, not a
# test: run it by hand on a quiet machine.
#   sh bench/trasa-cli.sh build/cli/lancanica-cli
program="${1:-build/cli/lancanica-cli}"
privremeno=$(mktemp -d)
trap 'rm -rf "$privremeno"' EXIT

awk 'BEGIN {
    printf "{\"format\": \"lancanica-trasa\", \"verzija\": 1, \"provodnik\": {\"ime\": \"Al/C 150/25\"}, "
    printf "\"naprezanje\": 80, \"led\": 1.6, \"vetar\": 600, \"sigurnosnaVisina\": 6, \"stubovi\": ["
    for (i = 0; i < 2000; i++) {
        tip = (i % 100 == 0 || i == 1999) ? "zatezni" : "nosni"
        printf "%s{\"ime\": \"S%d\", \"stacionaza\": %d, \"visina\": 25, \"tip\": \"%s\"%s}",
            (i ? ", " : ""), i + 1, i * 250, tip,
            (tip == "nosni") ? ", \"lanac\": {\"duzina\": 2, \"tezina\": 400}" : ""
    }
    printf "], \"teren\": []}\n"
}' >"$privremeno/trasa.lanc"
awk 'BEGIN {
    print "stacionaza;kota"
    for (i = 0; i < 1000000; i++) {
        x = i * 0.5
        printf "%.3f;%.3f\n", x, 100 + 10 * sin(x / 300) + (i % 13) / 10
    }
}' >"$privremeno/teren.csv"

for izlaz in --json ""; do
    /usr/bin/time -f "trasa ${izlaz:-tekst}: %e s, najvise %M KB" \
        "$program" $izlaz --separator=. trasa --ulaz "$privremeno/trasa.lanc" \
        --teren "$privremeno/teren.csv" >/dev/null
done
