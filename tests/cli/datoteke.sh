#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# lancanica-cli writes its files (--svg, and --pdf where the build has it) without replacing what
# it should not: a FIFO and a symbolic link made here stay what they are and get the bytes; a
# write that fails (the file size limit, which binds root too, as a full disk would) gives its
# own reason and exit status and leaves the old file whole, with no temporary file beside it.
# Usage: datoteke.sh PROGRAM PDF(1|0)
program="$1"
saPdf="$2"
radni=$(mktemp -d)
trap 'rm -rf "$radni"' EXIT
cd "$radni" || exit 1
neuspeh=0
greska() {
    echo "$*"
    neuspeh=1
}
tacna() { # the exact catenary with the options given
    "$program" --separator=. tacna 0.01 300 80 strela 9.3 "$@"
}

# A FIFO with a reader: written in place, still a FIFO.
mkfifo cev
cat cev >iz-cevi &
tacna --svg cev >/dev/null || greska "--svg u FIFO: izlazni kod $?"
wait
[ -p cev ] || greska "FIFO je zamenjen"
grep -q '<svg' iz-cevi || greska "citac FIFO-a nije dobio crtez"

# Links, one dangling: the file they lead to is written, the links stay.
echo stari >cilj.svg
ln -s cilj.svg veza.svg
ln -s novi.svg visi.svg
tacna --svg veza.svg >/dev/null || greska "--svg kroz vezu: izlazni kod $?"
tacna --svg=visi.svg >/dev/null || greska "--svg=, veza koja visi: izlazni kod $?"
[ -L veza.svg ] && [ -L visi.svg ] || greska "veza je zamenjena"
grep -q '<svg' cilj.svg && grep -q '<svg' novi.svg || greska "cilj veze nije upisan"

# A write that fails halfway: its reason, the old file whole, nothing left beside it.
echo stari >crtez.svg
(trap '' XFSZ; ulimit -f 4; tacna --svg crtez.svg >/dev/null 2>greska.txt)
kod=$?
[ "$kod" = 73 ] || greska "--svg preko granice velicine: izlazni kod $kod, ocekivan 73"
grep -q "nije moguce upisati crtez u crtez.svg: datoteka je prevelika" greska.txt ||
    greska "poruka: $(cat greska.txt)"
[ "$(cat crtez.svg)" = stari ] || greska "stari crtez nije ostao ceo"
tacna --svg obicna.svg/x.svg >/dev/null 2>greska.txt
grep -q "obicna.svg/x.svg: nema takve datoteke ili foldera" greska.txt || greska "poruka: $(cat greska.txt)"
echo x >obicna
tacna --svg obicna/x.svg >/dev/null 2>greska.txt
grep -q "obicna/x.svg: deo putanje nije folder" greska.txt || greska "poruka: $(cat greska.txt)"

if [ "$saPdf" = 1 ]; then
    cat cev >iz-cevi &
    tacna --pdf cev >/dev/null || greska "--pdf u FIFO: izlazni kod $?"
    wait
    [ -p cev ] || greska "FIFO je zamenjen (--pdf)"
    [ "$(head -c 5 iz-cevi)" = "%PDF-" ] || greska "citac FIFO-a nije dobio PDF"
    tacna --pdf veza.svg >/dev/null || greska "--pdf kroz vezu: izlazni kod $?"
    [ -L veza.svg ] && [ "$(head -c 5 cilj.svg)" = "%PDF-" ] || greska "--pdf: veza zamenjena"

    echo stari >izvestaj.pdf
    (trap '' XFSZ; ulimit -f 4; tacna --pdf izvestaj.pdf >/dev/null 2>greska.txt)
    kod=$?
    [ "$kod" = 74 ] || greska "--pdf preko granice velicine: izlazni kod $kod, ocekivan 74"
    grep -q "izvestaj nije sacuvan u datoteku izvestaj.pdf: datoteka je prevelika" greska.txt ||
        greska "poruka: $(cat greska.txt)"
    [ "$(cat izvestaj.pdf)" = stari ] || greska "stari PDF nije ostao ceo"
    # A file of the system's interface: its own reason, not the folder's.
    if [ -f /proc/version ]; then
        tacna --pdf /proc/version >/dev/null 2>greska.txt
        kod=$?
        [ "$kod" = 74 ] || greska "--pdf /proc/version: izlazni kod $kod"
        if grep -q "nema takve datoteke" greska.txt || ! grep -q "/proc/version: " greska.txt; then
            greska "poruka: $(cat greska.txt)"
        fi
    fi
fi

ostalo=$(ls -A | grep -v -x -e cev -e iz-cevi -e cilj.svg -e veza.svg -e visi.svg -e novi.svg \
    -e crtez.svg -e greska.txt -e obicna -e izvestaj.pdf)
[ -z "$ostalo" ] || greska "ostale su datoteke: $ostalo"
exit "$neuspeh"
