// SPDX-License-Identifier: GPL-3.0-or-later
// lancanica-cli built without Qt: no PDF.

#include "PdfIzvoz.hpp"

namespace lancanica {

bool PdfDostupan()
{
    return false;
}

std::string SacuvajPdf(const Dokument&, const std::string&)
{
    return "PDF nije dostupan: lancanica-cli je preveden bez Qt";
}

} // namespace lancanica
