// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile of a tension section on screen (crtez/Profil), painted by CrtezQt for the widget's
// size. Greyed while disabled (results of a previous input).

#include "PlatnoGrafikona.hpp"
#include "Profil.hpp"

namespace lancanica {

class TPlatnoProfila : public TPlatnoGrafikona {
    Q_OBJECT

public:
    explicit TPlatnoProfila(QWidget* roditelj = nullptr);

    // Shows the profile of `metoda` of `rezultat` (Obe: the exact method), numbers with
    // `separator`; a method not computed shows the empty page.
    void Prikazi(const RezultatStanja& rezultat, MetodaStanja metoda, char separator);
};

} // namespace lancanica
