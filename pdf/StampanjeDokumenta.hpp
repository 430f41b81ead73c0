// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document of a report on paper: painted with QPainter on the pages of a PDF writer or a
// printer (text as text, the picture as vector drawing through QSvgRenderer). Needs Qt Gui and
// Svg, not Widgets, so that the command-line runner can write the same PDF. The file itself is
// written by UpisiDatoteku (datoteke/), from the bytes of PdfDokumenta.

#include "Dokument.hpp"

#include <QByteArray>

class QIODevice;
class QPagedPaintDevice;

namespace lancanica {

// Paints the document from the current page of `uredjaj` on, whose page size and margins are
// already set: the A3 sheets to scale first (listoviA3, each on an A3 landscape page of its own
// without margins, the page set back afterwards), then title, mode, date, the picture, the inputs, then the report lines in a fixed-width
// font (smaller, down to a limit, when the longest line would not fit the width; a line still too
// wide goes on in the next one), the tables in grids (their header row again on every page they
// run onto), the drawings; a new page where the next item no longer fits. False when the device cannot be painted on.
bool NacrtajDokument(const Dokument& dokument, QPagedPaintDevice& uredjaj);

// Turns the pages of `uredjaj` (its size and margins set) to landscape when a table of the
// document is wider than a portrait page at the tables' normal font, else to portrait.
void UsmeriStrane(const Dokument& dokument, QPagedPaintDevice& uredjaj);

// Writes the document as a PDF of A4 pages into `izlaz`, already open for writing. False when
// painting failed; write errors of `izlaz` are the caller's to read.
bool UpisiPdf(const Dokument& dokument, QIODevice& izlaz);

// The document as a PDF of A4 pages, in memory (as UpisiPdf writes it); empty when painting
// failed.
QByteArray PdfDokumenta(const Dokument& dokument);

} // namespace lancanica
