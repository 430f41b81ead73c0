#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source and build file of the tree names its license in a comment among its first three
# lines (after a #! line or an XML declaration): "SPDX-License-Identifier: GPL-3.0-or-later".
# The AppStream metadata is the one exception, CC0-1.0, the permissive license AppStream asks for.
# Data that must stay byte for byte as it is and images are not looked at: reference outputs
# belong in tests/izvestaji/, fuzz seeds in fuzz/korpus/.
# Usage: tools/proveri-spdx.sh [SOURCE]   (the files git tracks or would add there, else every
# file under it)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    spisak() { git ls-files -z --cached --others --exclude-standard; }
else
    spisak() { find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0'; }
fi

# Whether a file is source or build text that must carry the line.
izvorni() {
    local f=$1
    case "$f" in
        tests/izvestaji/* | fuzz/korpus/*) return 1 ;;
        *.cpp | *.hpp | *.h | *.c | *.cc | *.cxx | *.rc | *.manifest) return 0 ;;
        *CMakeLists.txt | *.cmake | *Makefile | *.mk) return 0 ;;
        *.sh | *.bash | *.py | *.dict | *.desktop | *.in | *.svg | *.qrc | *.ui) return 0 ;;
        *.1 | *.scd | *.bash-completion | .ci/*) return 0 ;;
    esac
    # Scripts without an extension.
    [ "$(head -c 2 "$f" 2>/dev/null)" = '#!' ]
}

datoteke=()
prazne=0
while IFS= read -r -d '' f; do
    [ -f "$f" ] && izvorni "$f" || continue
    if [ -s "$f" ]; then
        datoteke+=("$f")
    else
        echo "$f: prazna, bez oznake licence" >&2
        prazne=$((prazne + 1))
    fi
done < <(spisak)
if [ "${#datoteke[@]}" -eq 0 ]; then
    echo "nijedna izvorna datoteka nije nadjena" >&2
    exit 1
fi

# One pass over the first three lines of every file.
awk -v ukupno="${#datoteke[@]}" '
    function zavrsi() {
        if (ime != "" && !nadjeno) {
            printf "%s: nema \"SPDX-License-Identifier: %s\" u prva tri reda\n", ime, licenca \
                > "/dev/stderr"
            nedostaje++
        }
    }
    FNR == 1 {
        zavrsi()
        ime = FILENAME
        nadjeno = 0
        licenca = ime ~ /\.metainfo\.xml\.in$/ ? "CC0-1.0" : "GPL-3.0-or-later"
    }
    FNR <= 3 && index($0, "SPDX-License-Identifier: " licenca) {
        ostatak = substr($0, index($0, licenca) + length(licenca))
        if (ostatak !~ /^[A-Za-z0-9.+-]/)
            nadjeno = 1
    }
    END {
        zavrsi()
        if (nedostaje) {
            printf "%d od %d datoteka bez oznake licence\n", nedostaje, ukupno > "/dev/stderr"
            exit 1
        }
        printf "%d datoteka nosi oznaku licence\n", ukupno
    }' "${datoteke[@]}"
[ "$prazne" -eq 0 ]
