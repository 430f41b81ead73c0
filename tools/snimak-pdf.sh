#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The first page of a report's PDF, as PNG, for the documentation:
#   tools/snimak-pdf.sh [IZLAZ.png]
# Writes the document of the parabolic catenary's initial texts with lancanica-cli --pdf (the same
# document as "Sacuvaj izvestaj..." in the program) and turns its first page into PNG at 80 dpi
# with pdftoppm (poppler-utils). Writes docs/izvestaj-pdf.png unless told otherwise.
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
izlaz="${1:-$koren/docs/izvestaj-pdf.png}"
gradnja="${GRADNJA:-$koren/build}"

cmake -S "$koren" -B "$gradnja" >/dev/null
cmake --build "$gradnja" --target lancanica-cli -j 2 >/dev/null
privremeno="$(mktemp -d)"
trap 'rm -rf "$privremeno"' EXIT
"$gradnja/cli/lancanica-cli" --separator=. --pdf "$privremeno/izvestaj.pdf" \
    parabolicna 20.0 10.0 1.0 50.0 >/dev/null
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$privremeno/izvestaj.pdf" "$privremeno/strana"
mkdir -p "$(dirname "$izlaz")"
cp "$privremeno/strana.png" "$izlaz"
echo "$izlaz"
