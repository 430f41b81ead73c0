// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prevod.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace lancanica {

void PostaviSrpskePrevode(QCoreApplication& aplikacija)
{
    // The system's own file dialog speaks the system's language, not the program's: Qt's dialog
    // everywhere, also where Qt opens one itself (the print dialog's "...").
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* prevod = new QTranslator(&aplikacija);
    if (prevod->load(QStringLiteral(":/prevod/qt_sr_latn.qm")))
        QCoreApplication::installTranslator(prevod);
}

QString TVrsteDatoteka::type(const QFileInfo& datoteka) const
{
    if (datoteka.isDir())
        return datoteka.isRoot() ? QStringLiteral("Disk") : QStringLiteral("Folder");
    const QString nastavak = datoteka.suffix().toLower();
    if (nastavak == QLatin1String("pdf"))
        return QStringLiteral("PDF dokument");
    if (nastavak == QLatin1String("txt"))
        return QStringLiteral("Tekst");
    if (nastavak == QLatin1String("csv"))
        return QStringLiteral("CSV tabela");
    if (nastavak == QLatin1String("lanc"))
        return QStringLiteral("Zatezno polje");
    if (nastavak.isEmpty())
        return QStringLiteral("Datoteka");
    return QStringLiteral("Datoteka .") + nastavak;
}

} // namespace lancanica
