// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a calculation window offers the frame so that its report can leave the program (save,
// print, copy): the document of the report now in its result box, and that box, whose changes the
// frame follows to enable its menu items. A window inherits this beside QWidget.

#include "Dokument.hpp"

class QPlainTextEdit;

namespace lancanica {

class IzvorDokumenta {
public:
    // The document of the report shown now, with today's date: the inputs that produced it (as
    // they were when "Proracun" was pressed), the lines of the result box, the separator they
    // were written with, the window's picture. Its report is empty when the box is.
    virtual Dokument NapraviDokument() const = 0;

    // The result box.
    virtual QPlainTextEdit* PoljeIzvestaja() const = 0;

protected:
    ~IzvorDokumenta() = default;
};

// The lines of a result box, for a document: none when it is empty.
ListaRezultata LinijeIzvestaja(const QPlainTextEdit* memo);

// The document of a window: what "Proracun" recorded (inputs, separator, picture) with the lines
// of its result box now and today's date.
Dokument DokumentSaIzvestajem(Dokument proracunat, const QPlainTextEdit* memo);

} // namespace lancanica
