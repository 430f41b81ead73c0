// SPDX-License-Identifier: GPL-3.0-or-later
// lancanica-cli built with Qt: the PDF painted by StampanjeDokumenta (pdf/) with a window-less
// Qt, written by UpisiDatoteku.

#include "PdfIzvoz.hpp"

#include "RazlogGreske.hpp"
#include "StampanjeDokumenta.hpp"
#include "UpisDatoteke.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace lancanica {

namespace {

// Qt's own notes (missing runtime folders and the like) are no business of a script's standard
// error; real failures are reported by SacuvajPdf.
void SamoKriticno(QtMsgType vrsta, const QMessageLogContext&, const QString& poruka)
{
    if (vrsta == QtCriticalMsg || vrsta == QtFatalMsg)
        std::fprintf(stderr, "lancanica-cli: %s\n", qPrintable(poruka));
}

} // namespace

bool PdfDostupan()
{
    return true;
}

std::string SacuvajPdf(const Dokument& dokument, const std::string& putanja)
{
    // Fonts need a Qt Gui application; no window is shown, so no display is needed either.
    std::unique_ptr<QGuiApplication> aplikacija;
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(SamoKriticno);
        static int argc = 1;
        static char ime[] = "lancanica-cli";
        static char* argv[] = {ime, nullptr};
        aplikacija = std::make_unique<QGuiApplication>(argc, argv);
    }
    const QByteArray pdf = PdfDokumenta(dokument);
    if (pdf.isEmpty())
        return "PDF se ne moze nacrtati";
    if (const std::error_code greska = UpisiDatoteku(
            putanja, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))))
        return RazlogGreske(greska);
    return {};
}

} // namespace lancanica
