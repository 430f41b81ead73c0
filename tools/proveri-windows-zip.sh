#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows zip of `make package-windows` (in BUILD/paket): what it holds, that
# lancanica-cli.exe needs no DLL beyond Windows' own, and that it prints the parabolic report byte
# for byte under Wine. Usage: tools/proveri-windows-zip.sh BUILD
set -euo pipefail
build=$(cd "${1:?BUILD}" && pwd)
koren=$(cd "$(dirname "$0")/.." && pwd)
wine64=${WINE64:-/usr/lib/wine/wine64}

zip=$(ls "$build"/paket/lancanica-cli-*-windows-x86_64.zip)
echo "Paket: $zip ($(stat -c %s "$zip") bajtova)"
unzip -l "$zip"
privremeno=$(mktemp -d)
trap 'rm -rf "$privremeno"' EXIT
unzip -q "$zip" -d "$privremeno"
exe=$(ls "$privremeno"/*/lancanica-cli.exe)
ls "$(dirname "$exe")/README.txt" >/dev/null

# Only the system's DLLs: the C and C++ runtime and winpthreads are linked in.
dll=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' |
    sort -u)
echo "DLL: " $dll
for d in $dll; do
    case $d in
        kernel32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll | advapi32.dll) ;;
        *) echo "lancanica-cli.exe trazi $d, koji nije deo Windows-a" >&2; exit 1 ;;
    esac
done

export WINEDEBUG=-all WINEPREFIX="$build/wine" WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
"$wine64" "$exe" --separator=. parabolicna 20.0 10.0 1.0 50.0 > "$privremeno/izlaz.txt"
cmp "$privremeno/izlaz.txt" "$koren/tests/izvestaji/parabolicna.txt"
echo "lancanica-cli.exe iz paketa daje izvestaj bajt po bajt."
