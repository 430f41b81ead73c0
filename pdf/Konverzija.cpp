// SPDX-License-Identifier: GPL-3.0-or-later
#include "Konverzija.hpp"

#include "Brojevi.hpp"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>


namespace lancanica {

std::string UStdString(const QString& tekst)
{
    return tekst.toStdString();
}

QString UQString(std::string_view tekst)
{
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

std::filesystem::path UPutanju(const QString& ime)
{
#ifdef _WIN32
    return std::filesystem::path(ime.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(ime).toStdString());
#endif
}

QString SpojiLinije(const ListaRezultata& lista)
{
    QStringList linije;
    linije.reserve(static_cast<qsizetype>(lista.size()));
    for (const std::string& linija : lista)
        linije.append(UQString(linija));
    return linije.join(QLatin1Char('\n'));
}

char SeparatorIzLokala(const QLocale& lokal)
{
    const QString tacka = lokal.decimalPoint();
    if (tacka.size() != 1)
        return '.';
    const char16_t znak = tacka.front().unicode();
    if (znak >= 0x7F)
        return '.';
    return SeparatorIliTacka(static_cast<char>(znak));
}

} // namespace lancanica
