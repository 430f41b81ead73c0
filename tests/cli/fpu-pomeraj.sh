#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# lancanica-cli started as a host program may start it: the x87 at 53-bit precision rounding
# upward, the SSE unit rounding upward (tools/fpu-pomeraj.cpp, preloaded). Every output must be the
# same bytes as after a normal start: the reports and their JSON, the drawings, a batch on two
# threads, the change of state; the exit status and the messages too.
# Usage: fpu-pomeraj.sh PROGRAM PRELOAD-LIBRARY SOURCE-DIR
program="$1"
biblioteka="$2"
izvor="$3"
[ -x "$program" ] || { echo "nema programa $program"; exit 1; }
[ -f "$biblioteka" ] || { echo "nema biblioteke $biblioteka"; exit 1; }
radni=$(mktemp -d)
trap 'rm -rf "$radni"' EXIT
cd "$radni" || exit 1
serija="$izvor/tests/serija"
vod="$izvor/tests/vod"
neuspeh=0

# Runs the arguments twice, in folders "obicno" and "pomereno", and compares what each wrote:
# standard output and error, the exit status, and every file the run left in its folder.
uporedi() {
    for nacin in obicno pomereno; do
        rm -rf "$nacin" && mkdir "$nacin"
        if [ "$nacin" = pomereno ]; then
            (cd "$nacin" && LD_PRELOAD="$biblioteka" "$program" "$@" >izlaz 2>greske; echo $? >kod)
        else
            (cd "$nacin" && env -u LD_PRELOAD "$program" "$@" >izlaz 2>greske; echo $? >kod)
        fi
    done
    if ! diff -r obicno pomereno >razlika; then
        echo "razlika za: $*"
        head -c 3000 razlika
        neuspeh=1
    fi
}

uporedi parabolicna 20.0 10.0 1.0 50.0
uporedi obicna 17.678 4.0 5.657 0.866 1.366
uporedi trazi-c 17.678 4.0 5.657 0.866 0.0 2.0 0.01 0.02
uporedi --doslovno trazi-c 17.678 4.0 5.657 0.866 0.0 2.0 0.01 0.02
uporedi --json trazi-c 17.678 4.0 5.657 0.866 0.0 2.0 0.01 0.02
uporedi --json tacna 0.015 100 5 duzina 100.365
uporedi --separator=, --json tacna "0,015" 100 -5 strela "3,00862024031069"
uporedi --separator=. tacna 0.015 100 5 duzina 100.365 --svg crtez.svg
uporedi --separator=. tacna 0.5 300 80 strela 9.3 --svg crtez.svg
uporedi --separator=. tacna 1 400 0 sila 2000 --svg crtez.svg
uporedi --separator=. tacna --csv "$serija/tacna.csv" --niti 2
uporedi --separator=. trazi-c --csv "$serija/trazi-c.csv" --niti 2
uporedi --separator=. stanje --csv "$serija/stanje.csv" --niti 2
uporedi --separator=. stanje --ulaz "$vod/primer.lanc"
uporedi --json stanje --ulaz "$vod/primer.lanc"
uporedi --separator=. stanje --provodnik 240/40 --raspon 280,320,300 --visina 0,40,-25 \
    --naprezanje 90 --led 1.6 --metoda obe
drake="--precnik 28.14 --otpor25 0.07283 --otpor75 0.08688 --emisivnost 0.8 --apsorpcija 0.8
       --ambijent 40 --brzinaVetra 0.61 --sirina 30 --datum 2026-06-10 --vreme 11:00"
# shellcheck disable=SC2086
uporedi --json termicki --metoda ieee $drake --temperatura 100
# shellcheck disable=SC2086
uporedi --separator=. termicki --metoda cigre $drake --precnikZice 4.44 --struja 1100
# shellcheck disable=SC2086
uporedi --json termicki --metoda cigre $drake --precnikZice 4.44 \
    --prelaz "$izvor/tests/cli/ocekivano/termicki-prelaz.csv" --masaCelika 0.512 --masaAluminijuma 1.116
exit $neuspeh
