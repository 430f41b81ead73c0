// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document as plain text and as CSV, and the format a file name asks for. No Qt: the caller
// writes the bytes where the user chose.

#include "Dokument.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace lancanica {

enum class FormatDokumenta { Pdf, Tekst, Csv };

// The format by the file name's extension (.pdf, .txt, .csv, any case); none for another.
std::optional<FormatDokumenta> FormatPoImenu(std::string_view imeDatoteke);

// Title, mode, date, the inputs one a line ("labela = tekst [jedinica]"), then the report lines
// exactly, then each table (after an empty line: its title, its rows in columns); UTF-8 (a field text is written as typed), every line ended by '\n'.
std::string TekstDokumenta(const Dokument& dokument);

// The field separator of the CSV: ';' when the report's decimal separator is a comma, else ','.
char SeparatorPolja(char decimalniSeparator);

// A header line and one row (RFC 4180, lines ended by CR LF) with the columns of the batch
// (Kolone): the input texts, the quantities of the report as printed (Dokument::velicine), then
// "greska". A report without quantities (an error, "Nije nadjeno c!!!", a stopped search) leaves
// the quantities empty and gives its lines in "greska". A field that holds the field separator,
// a quote or a line break is quoted.
// A document with tables (the mechanical design) has columns of its own: the header of its
// inputs ("labela [jedinica]") and their row, then each table after an empty line: a row with
// its title, its header row, its rows.
std::string CsvDokumenta(const Dokument& dokument);

} // namespace lancanica
