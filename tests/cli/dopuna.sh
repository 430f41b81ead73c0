#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of lancanica-cli, called as bash calls it: the words of the line so far
# (split at '=' as bash's COMP_WORDBREAKS splits them) and the index of the word being completed.
# Usage: dopuna.sh PROGRAM COMPLETION
set -euo pipefail
program=$1
[[ $program == */* ]] && program=$(realpath "$program")
source "$2"

greske=0
# dopuni EXPECTED WORD...: completes the last WORD of "PROGRAM WORD..."; EXPECTED is the offered
# words joined by spaces, or "SADRZI a b" when those must be among the offered words.
dopuni() {
    local ocekivano=$1
    shift
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _lancanica_cli
    local dobijeno="${COMPREPLY[*]}"
    local ok=1
    if [[ $ocekivano == 'SADRZI '* ]]; then
        for r in ${ocekivano#SADRZI }; do
            [[ " $dobijeno " == *" $r "* ]] || ok=0
        done
    else
        [ "$dobijeno" = "$ocekivano" ] || ok=0
    fi
    if [ "$ok" = 0 ]; then
        echo "lancanica-cli $*<TAB>: ponudjeno '$dobijeno', ocekivano '$ocekivano'" >&2
        greske=$((greske + 1))
    fi
}

dopuni 'SADRZI parabolicna obicna trazi-c --separator= --help --version' ''
dopuni 'parabolicna' 'par'
dopuni 'trasa trazi-c' 'tr'
dopuni 'trazi-c' 'traz'
dopuni 'trasa' 'tras'
dopuni '--separator=' '--sep'
dopuni '--version' '--vers'
dopuni '' 'kosa'
# The value of --separator, then the calculation after it.
dopuni '. ,' '--separator' '=' ''
dopuni ',' '--separator' '=' ','
dopuni 'obicna' '--separator' '=' ',' 'ob'
dopuni 'obicna' '--separator' '=' '.' 'ob'
# The value of any other option is a file name.
cd "$(dirname "$0")"
dopuni 'dopuna.sh' '--druga' '=' 'dopu'
# After "--" only a calculation; after a calculation its numbers, which are not completed.
dopuni 'parabolicna provodnici' '--' 'p'
dopuni '' '--' '--h'
dopuni '' 'parabolicna' ''
dopuni '' 'obicna' '17.678' '4' ''
dopuni '' 'trazi-c' '1' '-'
# A batch: the options after the calculation, a file after --csv.
dopuni '--csv' 'parabolicna' '--cs'
dopuni 'dopuna.sh' 'tacna' '--csv' 'dopu'
dopuni '' 'tacna' '--csv' 'dopuna.sh' '--niti' ''
# Options after the numbers from "--" on; a negative number is no option; a file after --svg.
dopuni 'SADRZI --json --svg= --pdf=' 'tacna' '1' '100' '-5' 'c' '100' '--'
dopuni '--doslovno' 'trazi-c' '1' '2' '--dos'
dopuni '' 'tacna' '1' '100' '-5' '-'
dopuni 'dopuna.sh' 'tacna' '1' '--svg' 'dopu'
dopuni '' 'tacna' '--' '1' '--'
dopuni 'parabolicna' '--json' '--' 'par'
# The change of state: the methods, the catalogue's short names, an option after a value.
dopuni 'parabolicna' 'stanje' '--metoda' 'par'
dopuni '240/40' 'stanje' '--provodnik' '240/4'
dopuni '--naprezanje' 'stanje' '--raspon' '300' '--napr'
dopuni '' 'stanje' '--raspon' ''
# The thermal rating: its methods and atmospheres, its camel-case options, a value skipped.
dopuni 'cigre' 'termicki' '--metoda' 'c'
dopuni 'industrijska' 'termicki' '--atmosfera' 'i'
dopuni '--brzinaVetra' 'termicki' '--ambijent' '40' '--brz'
dopuni '' 'termicki' '--brzinaVetra' ''

[ "$greske" -eq 0 ]
