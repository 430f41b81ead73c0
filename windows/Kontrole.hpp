// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks shared by the two calculation windows: controls made at their design place with
// their names, the result box, and the window's life inside the frame.

#include "Rezultati.hpp"

#include <initializer_list>
#include <string_view>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QRect;
class QString;
class QWidget;

namespace lancanica {

// The width a label's text takes up to its last visible character (trailing spaces paint nothing).
int SirinaVidljivogTeksta(const QLabel* labela);

// A label at its place; it grows to the right when the font needs more room for its text.
QLabel* NapraviLabelu(QWidget* forma, const char* ime, const QRect& mesto, const QString& tekst);

// A one-line entry field with its initial text.
QLineEdit* NapraviPolje(QWidget* forma, const char* ime, const QRect& mesto, std::string_view tekst);

// A push button; Enter and keypad Enter press it when it has focus, like Space.
QPushButton* NapraviDugme(QWidget* forma, const char* ime, const QRect& mesto, const QString& tekst);

// A radio button; like a label, it grows to the right when its text needs it.
QRadioButton* NapraviRadioDugme(QWidget* forma, const char* ime, const QRect& mesto,
                                const QString& tekst);

// The result box: read-only, no word wrap, both scroll bars always shown.
QPlainTextEdit* NapraviMemo(QWidget* forma, const char* ime, const QRect& mesto);

// Shows the lines of a calculation; after a complete report the caret goes to the first line.
void PrikaziRezultat(QPlainTextEdit* memo, const ListaRezultata& lista, Ishod ishod);

// Enter and keypad Enter in any field of the window press `proracun`, its default button; on a
// focused button they still press that button.
void EnterRacuna(QWidget* forma, QPushButton* proracun);

// The window's first entry field in its tab order that can take focus now; null when none.
QLineEdit* PrvoPolje(QWidget* forma);

// Focuses the window's first field with its whole text selected, so that typing replaces it.
// Called when the window is shown in the frame, this holds also when the frame itself is not the
// active window at that moment: the field gets focus as soon as it is.
void FokusirajPrvoPolje(QWidget* forma);

// Chains the controls for the Tab key in the given order.
void PostaviRedosledTabulatora(std::initializer_list<QWidget*> redosled);

// Closing a calculation window by its title bar minimises it inside the frame instead.
void MinimizujUmestoZatvaranja(QWidget* forma, QCloseEvent* dogadjaj);

// Destroys a calculation window, with the frame's window around it, once the current event is
// handled.
void OslobodiProzor(QWidget* forma);

} // namespace lancanica
