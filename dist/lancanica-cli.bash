# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for lancanica-cli: its options and calculations, read from what the program
# itself prints for --help, so the completion knows every option the installed program has.
# The numbers after a calculation are not completed; options are, before and after it.

# Options and calculations of the program $1, one a line: every "--name" (with its '=' when it
# takes a value) and the first word after the options on each usage line ("  lancanica-cli ...").
_lancanica_cli_reci()
{
    local pomoc
    pomoc=$(LC_ALL=C "$1" --help 2>/dev/null) || return
    # An option written both with and without its '=' is offered once, with it.
    grep -o -e '--[a-z][a-zA-Z0-9-]*=\?' <<<"$pomoc" | sort -u |
        awk '{ r[NR] = $0; ima[$0] = 1 }
             END { for (i = 1; i <= NR; i++) if (!((r[i] "=") in ima)) print r[i] }'
    sed -n 's/^  lancanica-cli //p' <<<"$pomoc" | sed 's/\[[^]]*\]//g' |
        awk '{ for (i = 1; i <= NF; i++) if ($i !~ /^-/ && $i != "|") { print $i; break } }' |
        grep -e '^[a-z][a-z0-9-]*$' | sort -u
}

# The options of termicki that take a value (besides those that stanje shares with it).
_lancanica_cli_termicki='otpor25|otpor75|otpor20|precnikZice|emisivnost|apsorpcija|ambijent|brzinaVetra|ugaoVetra|nadmorskaVisina|nagib|sirina|datum|vreme|azimutVoda|atmosfera|albedo|vedrina|temperatura|struja|prelaz|masaCelika|masaAluminijuma|eksplicitniKorak'

_lancanica_cli()
{
    local tekuca=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()

    # After the calculation come its numbers (not completed) and options anywhere (a word that
    # starts with "--"; "-5" is a number); after "--" no word is an option.
    local i rec posle_crte=0 proracun= brojevi=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        rec=${COMP_WORDS[i]}
        if [ "$posle_crte" = 1 ]; then
            [ -z "$proracun" ] && proracun=$rec || brojevi=1
            continue
        fi
        case $rec in
            --) posle_crte=1 ;;
            --* | -h) ;;
            '' | = | ,) ;;
            *)
                [ "${COMP_WORDS[i - 1]}" = = ] && continue
                [[ ${COMP_WORDS[i - 1]} =~ ^--(csv|niti|pdf|svg|dxf|ulaz|teren|provodnik|presek|precnik|masa|tezina|modul|alfa|prekidna|raspon|visina|naprezanje|led|vetar|metoda|temperature|$_lancanica_cli_termicki)$ ]] &&
                    continue
                if [ -z "$proracun" ]; then
                    proracun=$rec
                else
                    brojevi=1
                fi
                ;;
        esac
    done
    [ "$posle_crte" = 1 ] && [ -n "$proracun" ] && return 0
    case ${COMP_WORDS[COMP_CWORD - 1]} in
        --csv | --pdf | --svg | --dxf)
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -- "$tekuca")
            return 0
            ;;
        --ulaz)
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -X '!*.lanc' -- "$tekuca"; compgen -d -- "$tekuca")
            return 0
            ;;
        --teren)
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -X '!*.csv' -- "$tekuca"; compgen -d -- "$tekuca")
            return 0
            ;;
        --metoda)
            if [ "$proracun" = termicki ]; then
                mapfile -t COMPREPLY < <(compgen -W 'ieee cigre' -- "$tekuca")
            else
                mapfile -t COMPREPLY < <(compgen -W 'tacna parabolicna obe' -- "$tekuca")
            fi
            return 0
            ;;
        --atmosfera)
            mapfile -t COMPREPLY < <(compgen -W 'cista industrijska' -- "$tekuca")
            return 0
            ;;
        --prelaz)
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -X '!*.csv' -- "$tekuca"; compgen -d -- "$tekuca")
            return 0
            ;;
        --provodnik)
            # The short names of the catalogue ("240/40" for "Al/C 240/40"), without spaces.
            mapfile -t COMPREPLY < <(compgen -W "$(LC_ALL=C "${COMP_WORDS[0]}" provodnici \
                2>/dev/null | awk 'NR > 1 && $1 == "Al/C" { print $2 }')" -- "$tekuca")
            return 0
            ;;
        --niti | --presek | --precnik | --masa | --tezina | --modul | --alfa | --prekidna | \
            --raspon | --visina | --naprezanje | --led | --vetar | --temperature) return 0 ;;
        --otpor25 | --otpor75 | --otpor20 | --precnikZice | --emisivnost | --apsorpcija | \
            --ambijent | --brzinaVetra | --ugaoVetra | --nadmorskaVisina | --nagib | --sirina | \
            --datum | --vreme | --azimutVoda | --albedo | --vedrina | --temperatura | --struja | \
            --masaCelika | --masaAluminijuma | --eksplicitniKorak) return 0 ;;
    esac
    # After the name an option is completed from "--" on, or from "-" before the first number.
    if [ -n "$proracun" ] && [[ $tekuca != --* ]]; then
        [[ $tekuca == -* ]] && [ "$brojevi" = 0 ] || return 0
    fi

    local reci
    reci=$(_lancanica_cli_reci "${COMP_WORDS[0]}")
    if [ -n "$proracun" ]; then
        reci=$(grep -e '^-' <<<"$reci")
    elif [ "$posle_crte" = 1 ]; then
        reci=$(grep -v -e '^-' <<<"$reci")
    fi
    # The value of an option: for --separator the two usual decimal separators, for any other
    # a file name.
    local opcija=
    if [ "$tekuca" = = ]; then
        opcija=${COMP_WORDS[COMP_CWORD - 1]}
        tekuca=
    elif [ "$COMP_CWORD" -ge 2 ] && [ "${COMP_WORDS[COMP_CWORD - 1]}" = = ]; then
        opcija=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    if [ -n "$opcija" ]; then
        if [ "$opcija" = --separator ]; then
            mapfile -t COMPREPLY < <(compgen -W '. ,' -- "$tekuca")
        else
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -- "$tekuca")
        fi
        return 0
    fi
    mapfile -t COMPREPLY < <(compgen -W "$reci" -- "$tekuca")
    # An option that takes a value keeps the cursor right after its '='.
    if [ "${#COMPREPLY[@]}" = 1 ] && [[ ${COMPREPLY[0]} == *= ]]; then
        compopt -o nospace 2>/dev/null || true
    fi
    return 0
}
complete -F _lancanica_cli lancanica-cli
