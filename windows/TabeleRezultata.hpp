// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result tables of the windows: a document's table (dokument/) shown in a read-only table
// widget with its row headers and the title of their column in the corner, and taken out again
// as tab-separated text for the clipboard.

#include "Dokument.hpp"

#include <QString>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace lancanica {

// A table of texts into a table widget: its first column as the fixed row headers, the rest as
// cells (numbers to the right). `prefiks` goes before each row header (the method, when two are
// shown in one table); rows are appended. `puna`, the same table with its numbers in full, gives
// each cell that shows a rounded number its full text, in the tooltip and for copying
// (TekstCelije). The row headers' column is wide enough for its title.
void DodajTabelu(QTableWidget* tabela, const TabelaDokumenta& t, const QString& prefiks = {},
                 const TabelaDokumenta* puna = nullptr);

// The text of a cell for copying: its number in full where DodajTabelu was given it.
QString TekstCelije(const QTableWidgetItem* celija);

// Ctrl+C in `tabela` copies the selected cells as tab-separated text, each by TekstCelije.
void KopiranjeCelija(QTableWidget* tabela);

// A read-only table widget for results, named `ime`, whose corner shows the title of the row
// headers.
QTableWidget* TabelaRezultata(QWidget* roditelj, const char* ime);

// A table widget as tab-separated text: the header row (with the row headers' title first), then
// each row with its header, the cells by TekstCelije.
QString TekstTabele(const QTableWidget* tabela, const QString& ugao);

} // namespace lancanica
