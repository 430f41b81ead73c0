// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document of a calculation as a PDF file, written by the same painter as the program's
// "Sacuvaj izvestaj...". Only a build with Qt can do it; the Qt-free build says so.

#include "Dokument.hpp"

#include <string>

namespace lancanica {

// True when this build can write PDF.
bool PdfDostupan();

// Writes the document (A4) into the file `putanja` through UpisiDatoteku: an existing regular
// file is replaced only by a complete one, a link followed, a device or FIFO written in place.
// Returns an empty text on success, else the reason.
std::string SacuvajPdf(const Dokument& dokument, const std::string& putanja);

} // namespace lancanica
