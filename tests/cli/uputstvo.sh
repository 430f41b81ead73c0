#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of lancanica-cli against the program itself.
#   opcije   every option and calculation that --help prints has an item in the page (a .B, .BI,
#            .BR or .RB line), every exit status --help names has its item too, every usage line
#            (a calculation and the names of its numbers) stands in the page, and every option
#            the page names is one that --help prints;
#   primeri  every example of the page (between .EX and .EE), run, prints exactly the lines the
#            page shows after it; a line "$ echo $?" is followed by the exit status of the command
#            before it. The words of a command are split at spaces.
#   groff    the page renders without a single groff warning (any page, lancanica.1 too).
# Usage: uputstvo.sh opcije|primeri PROGRAM PAGE
#        uputstvo.sh groff PAGE
set -euo pipefail
nacin=$1
shift

# The text of a page with the roff escapes it uses written plainly, comments left out.
obicno() {
    grep -v -e '^\.\\"' "$1" | sed -e 's/\\-/-/g' -e 's/\\(lq/"/g' -e 's/\\(rq/"/g' \
        -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\&//g' -e 's/\\f[BIRP]//g' -e 's/\\e/\\/g'
}

# Whether the word $1 stands whole (not as a part of a longer name) in the text on stdin.
ima_rec() {
    grep -q -E -e "(^|[^a-z0-9-])$1([^a-z0-9-]|\$)"
}

greske=0
greska() {
    echo "$*" >&2
    greske=$((greske + 1))
}

case "$nacin" in
opcije)
    program=$1 strana=$2
    pomoc=$(LC_ALL=C "$program" --help)
    tekst=$(obicno "$strana")
    stavke=$(grep -E -e '^\.(B|BI|BR|RB|IB) ' <<<"$tekst")

    opcije=$(grep -o -e '--[a-z][a-z0-9-]*' <<<"$pomoc" | sort -u)
    proracuni=$(sed -n 's/^  lancanica-cli //p' <<<"$pomoc" | sed 's/\[[^]]*\]//g' |
        awk '{ for (i = 1; i <= NF; i++) if ($i !~ /^-/ && $i != "|") { print $i; break } }' |
        { grep -e '^[a-z][a-z0-9-]*$' || true; } | sort -u)
    kodovi=$(sed -n '/^Izlazni kod/,/^$/p' <<<"$pomoc" | grep -o -E -e '(^| )[0-9]+ ' |
        tr -d ' ' | sort -un)
    [ -n "$opcije" ] && [ -n "$proracuni" ] && [ -n "$kodovi" ] ||
        greska "--help ne daje opcije, proracune ili izlazne kodove:" $'\n'"$pomoc"

    for r in $opcije $proracuni; do
        ima_rec "$r" <<<"$stavke" ||
            greska "$r (iz --help) nema svoju stavku (.B/.BI/.BR) u $strana"
    done
    # Each usage line of --help, its calculation with the names of its numbers, stands in the
    # page as it is (options and brackets left out on both sides, macros and quotes in the page).
    bez_opcija() {
        sed -e 's/\[[^]]*\]//g' -e 's/--[a-z][a-z0-9=-]*//g' -e 's/[][]//g' | tr -s ' \n' '  '
    }
    ravno=$(grep -v -e '^\.\(SH\|TH\|PP\|TP\|RS\|RE\|EX\|EE\|YS\)\b' <<<"$tekst" |
        sed -e 's/^\.[A-Z][A-Z]* *//' -e 's/"//g' | bez_opcija)
    while IFS= read -r upotreba; do
        # A line that ends in "..." repeats the numbers of the line above it.
        upotreba=$(bez_opcija <<<"$upotreba" | sed -e 's/^ *//' -e 's/ *$//' -e 's/ *\.\.\.$//')
        case "$upotreba" in '' | '|'*) continue ;; esac
        [[ " $ravno " == *" $upotreba "* ]] ||
            greska "'$upotreba' (upotreba iz --help) ne stoji tako u $strana"
    done < <(sed -n 's/^  lancanica-cli //p' <<<"$pomoc")

    for k in $kodovi; do
        grep -q -x -e "\.B $k" <<<"$tekst" ||
            greska "izlazni kod $k (iz --help) nema svoju stavku (.B $k) u $strana"
    done
    for o in $(grep -o -e '--[a-z][a-z0-9-]*' <<<"$tekst" | sort -u); do
        ima_rec "$o" <<<"$pomoc" || greska "$o iz $strana ne postoji u --help"
    done
    ;;

primeri)
    program=$1 strana=$2
    komanda=() ocekivano=() kod=0 primera=0

    # Runs the command gathered so far and compares its output with the lines the page shows.
    proveri() {
        [ "${#komanda[@]}" -gt 0 ] || return 0
        primera=$((primera + 1))
        local izlaz ocek
        if [ "${komanda[*]}" = 'echo $?' ]; then
            izlaz=$kod
        else
            [ "${komanda[0]}" = lancanica-cli ] ||
                { greska "primer ne pokrece lancanica-cli: ${komanda[*]}"; komanda=(); return; }
            set +e
            izlaz=$("$program" "${komanda[@]:1}")
            kod=$?
            set -e
        fi
        ocek=$(printf '%s\n' "${ocekivano[@]}")
        if [ "$izlaz" != "$ocek" ]; then
            greska "primer '\$ ${komanda[*]}' ispisuje drugo nego $strana:"
            diff <(echo "$ocek") <(echo "$izlaz") >&2 || true
        fi
        komanda=() ocekivano=()
    }

    u_primeru=0
    while IFS= read -r red; do
        case "$red" in
        .EX) u_primeru=1 ;;
        .EE) proveri; u_primeru=0 ;;
        *)
            [ "$u_primeru" = 1 ] || continue
            if [[ $red == '$ '* ]]; then
                proveri
                read -r -a komanda <<<"${red#\$ }"
            else
                ocekivano+=("$red")
            fi
            ;;
        esac
    done < <(obicno "$strana")
    [ "$primera" -gt 0 ] || greska "$strana nema nijedan primer"
    echo "$primera primera proverena"
    ;;

groff)
    strana=$1
    upozorenja=$(groff -man -Tutf8 -ww -z "$strana" 2>&1)
    [ -z "$upozorenja" ] || greska "$strana:"$'\n'"$upozorenja"
    ;;

*)
    echo "upotreba: $0 opcije|primeri PROGRAM STRANA | groff STRANA" >&2
    exit 64
    ;;
esac

[ "$greske" -eq 0 ]
