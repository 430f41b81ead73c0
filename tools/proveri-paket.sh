#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package in a build folder: its desktop entry and metainfo validate, it
# installs with apt-get, the installed programs run, and it removes cleanly again.
# Usage: tools/proveri-paket.sh [BUILD]   (needs root or sudo)
set -euo pipefail
build=${1:-build}
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
paket=$(ls "$build"/paket/lancanica_*.deb | head -n 1)
echo "paket: $paket ($(stat -c %s "$paket") bajtova)"
dpkg-deb -I "$paket"
dpkg-deb -c "$paket"

privremeno=$(mktemp -d)
trap 'rm -rf "$privremeno"' EXIT
dpkg-deb -x "$paket" "$privremeno"
desktop-file-validate "$privremeno"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$privremeno"/usr/share/metainfo/*.metainfo.xml

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$(realpath "$paket")"
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq lancanica; rm -rf "$privremeno"' EXIT

/usr/bin/lancanica-cli --version
izlaz=$(LC_ALL=C /usr/bin/lancanica-cli parabolicna 20.0 10.0 1.0 50.0)
echo "$izlaz"
grep -qx 'Luzeta=23.2339188121647 \[m\]' <<<"$izlaz"

# The desktop program must start and keep running; after a few seconds it is stopped.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/lancanica
kod=$?
set -e
if [ "$kod" -ne 124 ]; then
    echo "lancanica se zavrsila sa kodom $kod umesto da radi" >&2
    exit 1
fi
echo "paket je ispravan"
