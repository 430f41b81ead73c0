#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package in a build folder: lintian finds no error and no warning (an override
# counts only with a comment that justifies it), its desktop entry and metainfo validate, its
# changelog carries its version, it installs with apt-get, the installed programs run, man shows
# their pages, bash completes lancanica-cli, and it removes cleanly again.
# Usage: tools/proveri-paket.sh [BUILD]   (needs root or sudo; lintian and man: make deps-paket)
set -euo pipefail
koren=$(dirname "$0")/..
build=${1:-build}
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
paket=$(ls "$build"/paket/lancanica_*.deb | head -n 1)
echo "paket: $paket ($(stat -c %s "$paket") bajtova)"
dpkg-deb -I "$paket"
dpkg-deb -c "$paket"

privremeno=$(mktemp -d)
trap 'rm -rf "$privremeno"' EXIT
dpkg-deb -x "$paket" "$privremeno"

# Every override of a lintian finding says why, in a comment right above it.
preklapanja=$privremeno/usr/share/lintian/overrides/lancanica
if [ -f "$preklapanja" ]; then
    awk '/^[[:space:]]*$/ { obrazlozeno = 0; next }
         /^#/ { obrazlozeno = 1; next }
         !obrazlozeno { print "preklapanje bez obrazlozenja: " $0; los = 1 }
         END { exit los }' "$preklapanja" >&2
fi
# Debian's own checks of the package: any error or warning that is not overridden fails (the
# lines with I:, P:, O: are shown for the record).
lintian --display-info --pedantic --show-overrides --fail-on error,warning "$paket"
echo "lintian: nema gresaka ni upozorenja"

desktop-file-validate "$privremeno"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$privremeno"/usr/share/metainfo/*.metainfo.xml

# The changelog opens with the version of the package, and the metadata names the release.
verzija=$(dpkg-deb -f "$paket" Version)
zcat "$privremeno"/usr/share/doc/lancanica/changelog.gz | head -n 1 |
    grep -qx "lancanica ($verzija) [a-z-]*; urgency=[a-z]*"
grep -q "<release version=\"$verzija\"" "$privremeno"/usr/share/metainfo/*.metainfo.xml

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$(realpath "$paket")"
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq lancanica; rm -rf "$privremeno"' EXIT

/usr/bin/lancanica-cli --version
izlaz=$(LC_ALL=C /usr/bin/lancanica-cli parabolicna 20.0 10.0 1.0 50.0)
echo "$izlaz"
grep -qx 'Luzeta=23.2339188121647 \[m\]' <<<"$izlaz"

# man finds the installed pages (where dpkg was told to leave out /usr/share/man, the pages of
# the package are shown instead).
for strana in lancanica-cli lancanica; do
    if [ -e /usr/share/man/man1/$strana.1.gz ]; then
        tekst=$(MANWIDTH=80 man -P cat $strana)
    else
        echo "dpkg nije instalirao /usr/share/man/man1/$strana.1.gz (path-exclude?)"
        tekst=$(MANWIDTH=80 man -P cat -l "$privremeno"/usr/share/man/man1/$strana.1.gz)
    fi
    head -n 12 <<<"$tekst"
    grep -q "^IME" <<<"$tekst"
done
# bash completion, from where bash-completion looks for it, against the installed program.
bash "$koren"/tests/cli/dopuna.sh /usr/bin/lancanica-cli \
    /usr/share/bash-completion/completions/lancanica-cli
echo "dopuna za bash radi"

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
