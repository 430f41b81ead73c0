// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Qt supplies itself, in Serbian (Latin, no diacritics) like the rest of the program:
// the buttons of the standard message boxes ("Da", "Ne", "U redu", ...) and the system menu and
// buttons of the child windows of the frame, the main texts of Qt's own file dialog.

class QCoreApplication;

namespace lancanica {

// Installs the translation in `aplikacija`; call before the first window is made.
void PostaviSrpskePrevode(QCoreApplication& aplikacija);

} // namespace lancanica
