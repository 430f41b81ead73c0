# SPDX-License-Identifier: GPL-3.0-or-later
# The releases of Lancanica, newest first: version, date (YYYY-MM-DD) and what the release brought,
# one item a string (without semicolons: CMake would split it there). The newest version must be
# the one project() declares. From this list come the Debian changelog of the package and the
# releases of the AppStream metadata.

lancanica_izdanje(1.0.0 2026-12-15
    "The parabolic catenary and the ordinary catenary, for an assumed parameter c or with c found
     by a scan that matches the rope length within a tolerance. Every figure in extended precision,
     printed with fifteen significant digits and the regional decimal separator."
    "The desktop program: a main window with its menu, one window for each calculation, the
     search for c off the interface thread with a box to cancel it."
    "lancanica-cli: the calculations from the command line, with exit statuses for scripts,
     their numbers as JSON (--json) and the literal scan on request (--doslovno), and batches
     over CSV files on several threads (--csv, --niti)."
    "The exact catenary (lancanica-cli tacna): c solved, not scanned, from the rope length, the
     sag, the horizontal tension or c itself, for supports at any height difference, every result
     to a unit of its fifteenth digit."
    "A fast scan for c that gives exactly the result of the literal step-by-step scan."
    "The Debian package with manual pages, bash completion and the license, GPL-3.0-or-later."
)
