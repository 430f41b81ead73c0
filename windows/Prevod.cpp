// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prevod.hpp"

#include <QCoreApplication>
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

} // namespace lancanica
