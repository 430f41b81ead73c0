#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for a bounded time, starting from a copy of its seed corpus (the committed
# corpus is left as it is), and fails on any finding: a crash, a sanitizer report, a failed
# property, a leak, an input slower than the timeout. The inputs of findings are kept in
# BUILD/nalazi and printed in base64; once fixed, a finding joins the corpus of its target, which
# the unit tests replay, and a row of tests/calc/test_regresije.cpp where a readable case helps.
#   fuzz/pokreni.sh [BUILD] [SECONDS]     defaults: build-fuzz, 60 seconds per target
set -uo pipefail
koren=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$koren/build-fuzz}" && pwd) || exit 2
sekunde=${2:-60}
radni=$(mktemp -d)
trap 'rm -rf "$radni"' EXIT
mkdir -p "$build/nalazi"

prosli=0
pali=0
for cilj in citanje ispis proracuni tacna zatezno katalog crtezi trasa; do
    case $cilj in
    citanje)   opcije=(-max_len=8192 -dict="$koren/fuzz/brojevi.dict") ;;
    ispis)     opcije=(-max_len=64) ;;
    proracuni) opcije=(-max_len=512 -dict="$koren/fuzz/brojevi.dict") ;;
    tacna)     opcije=(-max_len=256 -dict="$koren/fuzz/brojevi.dict") ;;
    zatezno)   opcije=(-max_len=4096 -dict="$koren/fuzz/json.dict") ;;
    katalog)   opcije=(-max_len=4096 -dict="$koren/fuzz/json.dict") ;;
    crtezi)    opcije=(-max_len=1024 -dict="$koren/fuzz/json.dict") ;;
    trasa)     opcije=(-max_len=4096 -dict="$koren/fuzz/trasa.dict") ;;
    esac
    mkdir -p "$radni/$cilj" "$radni/nalazi-$cilj"
    cp "$koren/fuzz/korpus/$cilj/"* "$radni/$cilj/"
    echo "== fuzz_$cilj: $sekunde s"
    "$build/fuzz/fuzz_$cilj" "${opcije[@]}" -max_total_time="$sekunde" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$radni/nalazi-$cilj/" \
        "$radni/$cilj" >"$radni/$cilj.log" 2>&1
    kod=$?
    grep -E '^stat::number_of_executed_units|^Done [0-9]+ runs' "$radni/$cilj.log"
    if [ $kod -ne 0 ]; then
        tail -n 60 "$radni/$cilj.log"
        for nalaz in "$radni/nalazi-$cilj"/*; do
            [ -f "$nalaz" ] || continue
            cp "$nalaz" "$build/nalazi/$cilj-$(basename "$nalaz")"
            echo "nalaz $cilj-$(basename "$nalaz") (base64): $(base64 -w0 "$nalaz")"
        done
        echo "fuzz_$cilj: NALAZ (izlazni kod $kod)"
        pali=$((pali + 1))
    else
        prosli=$((prosli + 1))
    fi
done
echo "fuzz: $prosli passed, $pali failed"
[ "$pali" -eq 0 ]
