// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside vod/: the parts that the tension-section file and the route file share.

#include "JsonPomoc.hpp"
#include "ZateznoPolje.hpp"

#include <string>
#include <string_view>

namespace lancanica::vod::detalj {

// The member `kljuc` of the top object, which must be an object (NeispravanSadrzaj otherwise).
const Json& Objekat(const Json& koren, std::string_view kljuc, std::string_view ime);

// The conductor of a file: ime and/or its values (presek, precnik, masa or tezina, modul, alfa,
// prekidna) and izmenjen. Throws NeispravanSadrzaj naming "provodnik" and the field.
OpisProvodnika CitajProvodnik(const Json& o, std::string_view ime);

// Its JSON object as the files write it, indented for a member of the top object.
std::string UpisiProvodnik(const OpisProvodnika& opis);

} // namespace lancanica::vod::detalj
