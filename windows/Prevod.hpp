// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Qt supplies itself, in Serbian (Latin, no diacritics) like the rest of the program:
// the buttons of the standard message boxes ("Da", "Ne", "U redu", ...), Qt's file dialog, the
// print dialog and its pages, the print preview, the context menus of the fields and the system
// menu of the frame's windows. The translation is qt_sr_latn.ts beside this file, compiled by
// lrelease into the program's resources; its contexts and source texts are Qt's own.

class QCoreApplication;

namespace lancanica {

// Installs the translation in `aplikacija` and makes every dialog Qt's own (the system's speak
// the system's language); call before the first window is made.
void PostaviSrpskePrevode(QCoreApplication& aplikacija);

} // namespace lancanica
