// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings of the program (window sizes, the splitter, the recent files).

#include <QSettings>

namespace lancanica {

inline QSettings Podesavanja()
{
    return QSettings(QStringLiteral("Lancanica"), QStringLiteral("Lancanica"));
}

} // namespace lancanica
