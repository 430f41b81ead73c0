#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshot of Lancanica for the documentation, taken under Xvfb at 96 dpi:
#   tools/snimak-ekrana.sh [IZLAZ.png] [oba|pretpostavljeno|parabolicna-max|obicna-max|meni|trazenje|
#                                      tacna|tacna-malo|mehanicki|trasa|strujno]
# Needs xvfb, xauth and imagemagick (not part of the build): apt-get install xvfb xauth imagemagick
# Writes docs/snimak-ekrana.png unless told otherwise; the exact catenary window for the README is
#   tools/snimak-ekrana.sh docs/tacna-lancanica.png tacna
# and the mechanical design window, in a frame of 1366 x 768:
#   EKRAN=1366x768 tools/snimak-ekrana.sh docs/mehanicki-proracun.png mehanicki
# and the line window on docs/primer-trasa.lanc:
#   EKRAN=1366x768 tools/snimak-ekrana.sh docs/trasa-voda.png trasa
# and the thermal rating window on IEEE 738's example:
#   EKRAN=1366x768 tools/snimak-ekrana.sh docs/strujno-opterecenje.png strujno
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
izlaz="${1:-$koren/docs/snimak-ekrana.png}"
varijanta="${2:-oba}"
gradnja="${GRADNJA:-$koren/build-snimak}"

cmake -S "$koren" -B "$gradnja" -DCMAKE_BUILD_TYPE=Release -DLANCANICA_SNIMAK_EKRANA=ON >/dev/null
cmake --build "$gradnja" --target lancanica_snimak_ekrana -j "$(nproc)" >/dev/null

mkdir -p "$(dirname "$izlaz")"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${EKRAN:-1280x800}x24 -dpi 96" \
    "$gradnja/windows/lancanica_snimak_ekrana" "$izlaz" "$varijanta"
# Smaller file, same picture.
if command -v convert >/dev/null; then
    convert "$izlaz" -strip -define png:compression-level=9 "$izlaz"
fi
echo "$izlaz"
