// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result tables of the windows: a document's table (dokument/) shown in a read-only table
// widget with its row headers and the title of their column in the corner, and taken out again
// as tab-separated text for the clipboard.

#include "Dokument.hpp"

#include <QString>

class QTableWidget;
class QWidget;

namespace lancanica {

// A table of texts into a table widget: its first column as the fixed row headers, the rest as
// cells (numbers to the right). `prefiks` goes before each row header (the method, when two are
// shown in one table); rows are appended.
void DodajTabelu(QTableWidget* tabela, const TabelaDokumenta& t, const QString& prefiks = {});

// A read-only table widget for results, named `ime`, whose corner shows the title of the row
// headers.
QTableWidget* TabelaRezultata(QWidget* roditelj, const char* ime);

// A table widget as tab-separated text: the header row (with the row headers' title first), then
// each row with its header.
QString TekstTabele(const QTableWidget* tabela, const QString& ugao);

} // namespace lancanica
