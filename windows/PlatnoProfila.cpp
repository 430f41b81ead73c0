// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatnoProfila.hpp"

#include <stdexcept>

namespace lancanica {

TPlatnoProfila::TPlatnoProfila(QWidget* roditelj) : TPlatnoGrafikona(roditelj) {}

void TPlatnoProfila::Prikazi(const RezultatStanja& rezultat, MetodaStanja metoda, char separator)
{
    try {
        TPlatnoGrafikona::Prikazi(NacrtajProfil(rezultat, metoda, separator));
    } catch (const std::invalid_argument&) {
        Obrisi();
    }
}

} // namespace lancanica
