// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelaRaspona.hpp"

namespace lancanica {

TTabelaRaspona::TTabelaRaspona(QWidget* roditelj)
    : TTabelaUnosa({{QStringLiteral("a [m]"), {QStringLiteral("a")}},
                    {QStringLiteral("h [m]"), {QStringLiteral("h")}}},
                   roditelj)
{
}

} // namespace lancanica
