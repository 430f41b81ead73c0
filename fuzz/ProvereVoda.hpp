// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The properties of the fuzz targets over the line-design data and the drawings, as Provere.hpp
// states them for the calculations: each takes the raw bytes of one input and returns an empty
// string when every property holds, else a description of the first that failed. The unit tests
// replay their corpora.
//
// Layout of an input:
//   tension section  the text of a .lanc file;
//   catalogue        the text of a user's catalogue file, read over the built-in one;
//   drawings         byte 0 'z': the rest is the text of a .lanc file, whose section is computed
//                    and drawn (the diagram of each method and span, the profile); any other
//                    byte: the input of the exact catenary as ProveriTacnu takes it, drawn to
//                    scale when the calculation accepts it.

#include <string>
#include <string_view>

namespace lancanica::provere {

std::string ProveriZateznoPolje(std::string_view ulaz);
std::string ProveriKatalog(std::string_view ulaz);
std::string ProveriCrteze(std::string_view ulaz); // ProveraCrteza.cpp

// The checks of an SVG document that every drawing must pass: an XML declaration and one <svg>
// element whose tags nest and close, attributes quoted, '<' and '&' only as markup or entities,
// no "nan" or "inf" among the numbers, at most `najviseBajtova` long. Empty when it passes.
std::string ProveriSvg(std::string_view svg, std::size_t najviseBajtova);

} // namespace lancanica::provere
