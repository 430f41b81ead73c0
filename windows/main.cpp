// SPDX-License-Identifier: GPL-3.0-or-later
// Lancanica: start-up of the desktop program.

#include "Prevod.hpp"
#include "glavniObrazac.hpp"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>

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
    // `lancanica FILE.lanc ...` (and a file manager's "open with") opens each file in a window of
    // the mechanical design, once the frame is on screen to hold a message about a bad one.
    const QStringList datoteke = QApplication::arguments().mid(1);
    if (!datoteke.isEmpty())
        QTimer::singleShot(0, glavna, [glavna, datoteke] {
            for (const QString& datoteka : datoteke)
                glavna->OtvoriZateznoPolje(datoteka);
        });
    return QApplication::exec();
}
