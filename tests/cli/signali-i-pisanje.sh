#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# lancanica-cli: a report that cannot be written is an error (exit 74, a message on standard
# error), also for --help; SIGINT and SIGTERM stop a running search and a long route with 130
# and 143 and leave standard output empty, and stop a batch with 130 and 143 leaving the rows written so far, each
# whole.
program="$1"
privremeno=$(mktemp -d)
trap 'rm -rf "$privremeno"' EXIT
neuspeh=0

proveri() { # name, expected exit status, status
    if [ "$3" != "$2" ]; then
        echo "$1: izlazni kod $3, ocekivan $2"
        neuspeh=1
    fi
}

if [ -w /dev/full ]; then
    "$program" --separator=. parabolicna 20.0 10.0 1.0 50.0 >/dev/full 2>"$privremeno/greska"
    proveri "izvestaj u /dev/full" 74 $?
    grep -q "izlaz se ne moze upisati" "$privremeno/greska" || { echo "nema poruke"; neuspeh=1; }
    "$program" --help >/dev/full 2>/dev/null
    proveri "--help u /dev/full" 74 $?
fi
"$program" --separator=. parabolicna 20.0 10.0 1.0 50.0 >&- 2>/dev/null
proveri "zatvoren izlaz" 74 $?

for signal in INT TERM; do
    # The literal scan of this search takes minutes.
    "$program" --separator=. --doslovno trazi-c 16.678 4 4 0 0 1E9 0.01 1E-14 \
        >"$privremeno/izlaz" 2>/dev/null &
    pid=$!
    sleep 0.5
    kill -s "$signal" "$pid"
    wait "$pid"
    kod=$?
    if [ "$signal" = INT ]; then proveri SIGINT 130 "$kod"; else proveri SIGTERM 143 "$kod"; fi
    if [ -s "$privremeno/izlaz" ]; then
        echo "$signal: nesto je upisano"
        neuspeh=1
    fi
done
# A long route (2,000 supports in 86 states): stopped inside the calculation, nothing written.
awk 'BEGIN {
    printf "{\"format\": \"lancanica-trasa\", \"verzija\": 1, \"provodnik\": {\"ime\": \"Al/C 150/25\"}, "
    printf "\"naprezanje\": 80, \"led\": 1.6, \"vetar\": 600, \"sigurnosnaVisina\": 6, "
    printf "\"temperature\": {\"od\": -20, \"do\": 60, \"korak\": 1}, \"stubovi\": ["
    for (i = 0; i < 2000; i++) {
        tip = (i % 100 == 0 || i == 1999) ? "zatezni" : "nosni"
        printf "%s{\"ime\": \"S%d\", \"stacionaza\": %d, \"kota\": %d, \"visina\": 25, \"tip\": \"%s\"%s}",
            (i ? ", " : ""), i + 1, i * 250, (i % 7) * 3, tip,
            (tip == "nosni") ? ", \"lanac\": {\"duzina\": 2, \"tezina\": 400}" : ""
    }
    printf "], \"teren\": [[0, 0], [500000, 0]]}\n"
}' >"$privremeno/trasa.lanc"
for signal in INT TERM; do
    "$program" --json trasa --ulaz "$privremeno/trasa.lanc" >"$privremeno/izlaz" 2>/dev/null &
    pid=$!
    sleep 0.5
    kill -s "$signal" "$pid"
    wait "$pid"
    kod=$?
    if [ "$signal" = INT ]; then proveri "trasa, SIGINT" 130 "$kod"; else proveri "trasa, SIGTERM" 143 "$kod"; fi
    if [ -s "$privremeno/izlaz" ]; then
        echo "trasa, $signal: nesto je upisano"
        neuspeh=1
    fi
done
# A batch waiting for more input: the rows it was given are there.
mkfifo "$privremeno/ulaz"
"$program" --separator=. parabolicna --csv - <"$privremeno/ulaz" >"$privremeno/izlaz" 2>/dev/null &
pid=$!
exec 3>"$privremeno/ulaz"
printf '20,10,1,50\n20,10,-1,50\n' >&3
sleep 0.5
kill -s INT "$pid"
sleep 0.5
exec 3>&- # a batch that went on would end here, not hang
wait "$pid"
proveri "serija, SIGINT" 130 $?
[ "$(wc -l <"$privremeno/izlaz")" = 3 ] || { echo "serija: nisu upisana oba reda"; neuspeh=1; }

# A batch whose output waits on a slow reader: stopped between two blocks, never inside a row.
yes 20,10,1,50 | head -n 50000 >"$privremeno/ulaz.csv"
mkfifo "$privremeno/cev"
(sleep 1; cat) <"$privremeno/cev" >"$privremeno/izlaz" &
citac=$!
"$program" --separator=. parabolicna --csv "$privremeno/ulaz.csv" --niti 2 >"$privremeno/cev" \
    2>/dev/null &
pid=$!
sleep 0.5
kill -s TERM "$pid"
wait "$pid"
proveri "serija, SIGTERM" 143 $?
wait "$citac"
# How many rows are done by the signal depends on the machine (a sanitized build may not have
# finished its first block): at least the header, and every row whole.
redova=$(wc -l <"$privremeno/izlaz")
if [ "$redova" -lt 1 ] || [ "$redova" -gt 50000 ] ||
    [ -n "$(tail -c 1 "$privremeno/izlaz")" ] ||
    awk -F, 'NR > 1 && NF != 15 { nasao = 1 } END { exit !nasao }' "$privremeno/izlaz"; then
    echo "serija, SIGTERM: $redova redova, poslednji: $(tail -c 80 "$privremeno/izlaz")"
    neuspeh=1
fi
exit "$neuspeh"
