#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a program or library of Lancanica takes a transcendental function from the platform's
# maths library: every elementary function is calc/Aritmetika's, so that the figures are the same
# bits on every processor and system. Programs (ELF) are read by their dynamic imports (nm -D),
# static libraries by their undefined symbols (nm -u).
# Usage: tools/proveri-uvoze.sh FILE...
set -euo pipefail

osnove='exp|log|atan|sin|cos|tan|expm1|log1p|asinh|acosh|atanh|sinh|cosh|tanh|atan2|pow|hypot|log10|log2|exp2|exp10|cbrt|asin|acos|sincos'
# The long double, double and float forms, with glibc's versioned and fortified names.
uzorak="^(${osnove})[lf]?(@.*)?\$"

greska=0
for datoteka in "$@"; do
    if [[ "$datoteka" == *.a ]]; then
        simboli=$(nm -u "$datoteka" 2>/dev/null | awk '$1 == "U" { print $2 }')
    else
        simboli=$(nm -D --undefined-only "$datoteka" | awk '{ print $NF }')
    fi
    [ -n "$simboli" ] || [[ "$datoteka" == *.a ]] || { echo "nema uvoza: $datoteka" >&2; greska=1; }
    nadjeni=$(printf '%s\n' "$simboli" | sed 's/^__\(.*\)_finite$/\1/' | grep -E "$uzorak" || true)
    if [ -n "$nadjeni" ]; then
        echo "$datoteka uvozi iz matematicke biblioteke: $(echo $nadjeni)" >&2
        greska=1
    fi
done
exit $greska
