// SPDX-License-Identifier: GPL-3.0-or-later
// Lancanica: start-up of the desktop program.

#include "Prevod.hpp"
#include "glavniObrazac.hpp"

#include <QApplication>
#include <QFont>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication aplikacija(argc, argv);
    QApplication::setApplicationName(QLatin1String(lancanica::NaslovAplikacije));
    QApplication::setApplicationVersion(QStringLiteral(LANCANICA_VERZIJA));
    QApplication::setDesktopFileName(QStringLiteral("org.lancanica.Lancanica"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikona/org.lancanica.Lancanica.svg")));
    QApplication::setFont(lancanica::FontAplikacije());
    lancanica::PostaviSrpskePrevode(aplikacija);

    auto* glavna = new lancanica::TFormGlavnaForma; // releases itself when closed
    glavna->showMaximized();
    return QApplication::exec();
}
