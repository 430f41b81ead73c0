// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longitudinal profile as a DXF drawing (AutoCAD 2000, written by dxflib) for a CAD user:
// true metres, x the chainage and y the elevation, no exaggeration, each kind of line on a layer
// of its own:
//   TEREN       the terrain, one polyline over the supports' range
//   PROVODNIK   the conductor, one polyline per span and state (largest sag blue, -20 C orange)
//   SIGURNOSNA  the line of the required clearance (terrain + sigurnosnaVisina); the parts of the
//               conductor below it as red polylines
//   STUBOVI     the supports from the ground to the suspension point, the strings to their clamps
//   OBJEKTI     the crossed objects: their top and the required height above it
//   TEKST       the names of the supports, the sags, the objects' descriptions, the least
//               clearance and the scales, 2.5 mm high at the drawing's horizontal scale
//   OSE         the chainage axis at the profile's foot (a tick at each support) and the
//               elevation axis at its left with round ticks and their numbers
//   TRAKA       the band under the profile as lines and texts: the chainages, the ground's
//               elevations, the spans and the supports' names, each row titled
// The header gives $INSUNITS = 6: the unit is the metre. No Qt.

#include "UzduzniProfil.hpp"

#include <stdexcept>
#include <string>

namespace lancanica {

inline constexpr const char* SlojeviDxf[] = {"TEREN",   "PROVODNIK", "SIGURNOSNA", "STUBOVI",
                                             "OBJEKTI", "TEKST",     "OSE",        "TRAKA"};

// The whole DXF file's text. dxflib writes only into a file of its own: it writes into a new
// private folder of the system's temporary folder, read back and removed. Throws
// std::runtime_error (its message in Serbian) when that fails.
std::string UpisiDxf(const UzduzniProfil& p);

} // namespace lancanica
