// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the window world meets the calculation core: QString to and from the
// core's std::string, and the decimal separator of the regional settings as the core's char.

#include "Rezultati.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QLocale;
class QString;

namespace lancanica {

// Gives the decimal separator in force at the moment of the call.
using IzvorSeparatora = std::function<char()>;

// A field text as the core reads it (UTF-8; anything outside ASCII can never be part of a number).
std::string UStdString(const QString& tekst);

// A line of the core's report as the window shows it.
QString UQString(std::string_view tekst);

// A file name from a dialog as the file system's path (its bytes where Qt would encode them).
std::filesystem::path UPutanju(const QString& ime);

// The lines of a report joined with line breaks, for the result box.
QString SpojiLinije(const ListaRezultata& lista);

// The decimal separator of `lokal`; the point when it is not a single printable ASCII character
// that could not also be part of a number (a digit, a sign or E).
char SeparatorIzLokala(const QLocale& lokal);

} // namespace lancanica
