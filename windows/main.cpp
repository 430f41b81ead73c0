// Lancanica: start-up of the desktop program.

#include "glavniObrazac.hpp"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication aplikacija(argc, argv);
    QApplication::setApplicationName(QLatin1String(lancanica::NaslovAplikacije));
    QApplication::setFont(lancanica::FontAplikacije());

    auto* glavna = new lancanica::TFormGlavnaForma; // releases itself when closed
    glavna->showMaximized();
    return QApplication::exec();
}
