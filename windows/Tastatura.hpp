// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard in a window of tables and tabs: Tab walks a list of the window's controls, a table
// is left with Ctrl+Tab (Ctrl+Shift+Tab back) as well as with Tab, and a tab chosen by its Alt key
// puts the focus into its page.

#include <vector>

class QAbstractItemView;
class QTabWidget;
class QWidget;

namespace lancanica {

// Ctrl+Tab and Ctrl+Shift+Tab in `tabela` move the focus to the next and the previous control,
// as Tab and Shift+Tab do, and are taken neither by a tab widget around it to switch its pages nor
// by the frame to switch its windows.
void IzlazIzTabeleCtrlTab(QAbstractItemView* tabela);

// Ctrl+F4 anywhere in `prozor` closes it (its window in the frame).
void ZatvaranjeCtrlF4(QWidget* prozor);

// The Alt key of a tab of `tabovi` shows its page and gives the focus to the page (to its focus
// proxy when it has one). A click or the arrows on the tab bar leave the focus where it is.
void FokusUStranuTaba(QTabWidget* tabovi);

// The control Tab (`napred`) or Shift+Tab reaches from the one with the focus `fokus` (or from the
// control of `redosled` it lies in, a cell's editor in its table): the next one in `redosled`
// that is shown in `prozor`, enabled and takes the focus by Tab, round from the end to the start.
// Null when `fokus` is in none of them.
QWidget* SledeciURedosledu(const std::vector<QWidget*>& redosled, const QWidget* fokus,
                           bool napred, const QWidget* prozor);

} // namespace lancanica
