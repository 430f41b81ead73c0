// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spans of a tension section as a table: a row a span, its a and h as the user typed them
// (a pasted header's "a" and "h" say which column is which).

#include "TabelaUnosa.hpp"

namespace lancanica {

class TTabelaRaspona : public TTabelaUnosa {
    Q_OBJECT

public:
    explicit TTabelaRaspona(QWidget* roditelj = nullptr);
};

} // namespace lancanica
