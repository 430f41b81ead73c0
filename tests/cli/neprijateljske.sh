#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# lancanica-cli against hostile user files, made here at test time: a FIFO as the user's
# catalogue and as the .lanc (no writer: opening it would wait forever), a catalogue of 200,000
# entries (27 MB), a conductor name of 50 MB, a .lanc with a string of 100 MB, a NUL byte after
# the JSON. Each must end with exit status 2 and its message on standard error, standard output
# empty; `timeout` ends a hang and fails it. Where the program is not built with AddressSanitizer
# (which reserves far more address space), the address space is limited to 600 MB.
# Usage: neprijateljske.sh PROGRAM
program="$1"
radni=$(mktemp -d)
trap 'rm -rf "$radni"' EXIT
cd "$radni" || exit 1
neuspeh=0
greska() {
    echo "$*"
    neuspeh=1
}
ogranicenje=
if ! ldd "$program" 2>/dev/null | grep -q asan && ! nm "$program" 2>/dev/null | grep -q __asan_init; then
    ogranicenje="ulimit -v 614400;"
fi
# pokreni IME OCEKIVANA_PORUKA -- ARGUMENTI: exit status 2, the message exactly on stderr.
pokreni() {
    ime="$1"
    poruka="$2"
    shift 3
    sh -c "$ogranicenje"' exec timeout -s KILL 60 "$@"' sh "$program" "$@" >izlaz.txt 2>greska.txt
    kod=$?
    [ "$kod" = 2 ] || greska "$ime: izlazni kod $kod, ocekivan 2 ($(head -c 300 greska.txt))"
    [ -s izlaz.txt ] && greska "$ime: standardni izlaz nije prazan: $(head -c 300 izlaz.txt)"
    [ "$(cat greska.txt)" = "lancanica-cli: $poruka" ] ||
        greska "$ime: poruka '$(head -c 300 greska.txt)', ocekivana 'lancanica-cli: $poruka'"
}

mkdir -p cev/lancanica velik/lancanica ime/lancanica
mkfifo cev/lancanica/provodnici.json cev.lanc
export XDG_DATA_HOME="$radni/cev"
pokreni "FIFO kao katalog (provodnici)" \
    "$radni/cev/lancanica/provodnici.json nije obicna datoteka (FIFO)" -- provodnici
pokreni "FIFO kao katalog (stanje)" \
    "$radni/cev/lancanica/provodnici.json nije obicna datoteka (FIFO)" -- \
    stanje --provodnik 240/40 --raspon 300 --naprezanje 90
export XDG_DATA_HOME="$radni/nema"
pokreni "FIFO kao .lanc" "cev.lanc nije obicna datoteka (FIFO)" -- stanje --ulaz cev.lanc

# 200,000 entries, each a new conductor.
awk 'BEGIN {
    printf "{\"format\": \"lancanica-provodnici\", \"verzija\": 1, \"provodnici\": [\n"
    for (i = 0; i < 200000; i++)
        printf "%s{\"ime\": \"U %d\", \"presek\": 1, \"precnik\": 2, \"masa\": 3, \"modul\": 4, \"alfa\": 5, \"prekidna\": 6}\n", (i ? "," : ""), i
    printf "]}\n"
}' >velik/lancanica/provodnici.json
XDG_DATA_HOME="$radni/velik" && pokreni "katalog od 200000 stavki" \
    "$radni/velik/lancanica/provodnici.json je prevelika (vise od 4194304 bajtova)" -- provodnici

# One name of 50 MB.
{
    printf '{"format": "lancanica-provodnici", "verzija": 1, "provodnici": [{"ime": "'
    head -c 50000000 /dev/zero | tr '\0' 'A'
    printf '", "presek": 1, "precnik": 2, "masa": 3, "modul": 4, "alfa": 5}]}\n'
} >ime/lancanica/provodnici.json
XDG_DATA_HOME="$radni/ime" && pokreni "ime od 50 MB" \
    "$radni/ime/lancanica/provodnici.json je prevelika (vise od 4194304 bajtova)" -- provodnici

# A string of 100 MB in a .lanc.
{
    printf '{"format": "lancanica-zatezno-polje", "verzija": 1, "provodnik": {"ime": "240/40"}, '
    printf '"rasponi": [{"a": 300}], "naprezanje": 90, "metoda": "'
    head -c 100000000 /dev/zero | tr '\0' 'x'
    printf '"}\n'
} >dug.lanc
XDG_DATA_HOME="$radni/nema" && pokreni "tekst od 100 MB" "dug.lanc je prevelika (vise od 4194304 bajtova)" -- stanje --ulaz dug.lanc

# Inside the size limit: a text over its own limit is refused by its length, a shorter bad value
# is echoed by its first bytes only.
for duzina in 4000000 1000; do
    {
        printf '{"format": "lancanica-zatezno-polje", "verzija": 1, "provodnik": {"ime": "240/40"}, '
        printf '"rasponi": [{"a": 300}], "naprezanje": 90, "metoda": "'
        head -c $duzina /dev/zero | tr '\0' 'x'
        printf '"}\n'
    } >dug$duzina.lanc
done
pokreni "tekst od 4 MB" "dug4000000.lanc: polje metoda je predugacko (4000000 bajtova, najvise 2000)" \
    -- stanje --ulaz dug4000000.lanc
pokreni "tekst od 1000 bajtova" \
    "dug1000.lanc: metoda mora biti tacna, parabolicna ili obe, ne xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (1000 bajtova)" \
    -- stanje --ulaz dug1000.lanc

# A NUL byte after the JSON.
printf '{"format": "lancanica-zatezno-polje", "verzija": 1, "provodnik": {"ime": "240/40"},\n"rasponi": [{"a": 300}], "naprezanje": 90}\n\0' >nul.lanc
pokreni "NUL posle JSON" "nul.lanc: neispravan JSON u redu 3, kolona 1" -- stanje --ulaz nul.lanc

exit $neuspeh
