// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Qt supplies itself, in Serbian (Latin, no diacritics) like the rest of the program:
// the buttons of the standard message boxes ("Da", "Ne", "U redu", ...), Qt's file dialog, the
// print dialog and its pages, the print preview, the context menus of the fields and the system
// menu of the frame's windows. The translation is qt_sr_latn.ts beside this file, compiled by
// lrelease into the program's resources; its contexts and source texts are Qt's own.

#include <QFileIconProvider>

class QCoreApplication;

namespace lancanica {

// Installs the translation in `aplikacija` and makes every dialog Qt's own (the system's speak
// the system's language); call before the first window is made.
void PostaviSrpskePrevode(QCoreApplication& aplikacija);

// The "Vrsta" column of Qt's file dialog in Serbian: Qt takes a file's kind from the system's
// MIME database, which names it in English (or in Cyrillic). The program's own files by the
// names of the dialogs' filters, a folder "Folder", any other file "Datoteka" with its extension.
class TVrsteDatoteka : public QFileIconProvider {
public:
    QString type(const QFileInfo& datoteka) const override;
};

} // namespace lancanica
