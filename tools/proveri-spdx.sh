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

nedostaje=0
provereno=0
while IFS= read -r -d '' f; do
    [ -f "$f" ] || continue
    izvorni "$f" || continue
    provereno=$((provereno + 1))
    case "$f" in
        *.metainfo.xml.in) licenca=CC0-1.0 ;;
        *) licenca=GPL-3.0-or-later ;;
    esac
    if ! head -n 3 "$f" | grep -q "SPDX-License-Identifier: $licenca\b"; then
        echo "$f: nema 'SPDX-License-Identifier: $licenca' u prva tri reda" >&2
        nedostaje=$((nedostaje + 1))
    fi
done < <(spisak)

if [ "$provereno" -eq 0 ]; then
    echo "nijedna izvorna datoteka nije nadjena" >&2
    exit 1
fi
if [ "$nedostaje" -ne 0 ]; then
    echo "$nedostaje od $provereno datoteka bez oznake licence" >&2
    exit 1
fi
echo "$provereno datoteka nosi oznaku licence"
