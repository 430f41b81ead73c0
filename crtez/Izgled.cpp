// SPDX-License-Identifier: GPL-3.0-or-later
// The look of each kind of element (colour, width, dashes), the same for both renderers.
#include "Crtez.hpp"

namespace lancanica {

Izgled IzgledVrste(Vrsta vrsta)
{
    switch (vrsta) {
    case Vrsta::Kriva: return {0x1f3f8f, 2};
    case Vrsta::Produzetak: return {0x1f3f8f, 1.5};
    case Vrsta::Tetiva: return {0x606060, 1};
    case Vrsta::Pomocna: return {0x9a9a9a, 0.8};
    case Vrsta::Osa: return {0x000000, 1};
    case Vrsta::Kota: return {0x1d6b2a, 1};
    case Vrsta::Sila: return {0xc0392b, 1.5};
    case Vrsta::Oslonac: return {0x000000, 1};
    case Vrsta::Teme: return {0x1f3f8f, 1};
    case Vrsta::Mreza: return {0xdcdcdc, 0.7};
    case Vrsta::DrugaKriva: return {0xb3401e, 1.6};
    case Vrsta::Teren: return {0x6b4423, 1.4};
    case Vrsta::Srafura: return {0x8c6a4f, 0.7};
    case Vrsta::Sigurnosna: return {0x2e8b57, 1.2};
    case Vrsta::Prekoracenje: return {0xe00000, 3};
    case Vrsta::Objekat: return {0x5b2c83, 1.5};
    case Vrsta::Stub: return {0x000000, 1.6};
    }
    return {};
}

std::vector<double> Crtice(Potez potez)
{
    switch (potez) {
    case Potez::Puna: return {};
    case Potez::Isprekidana: return {8, 4};
    case Potez::Tackasta: return {1.5, 3};
    }
    return {};
}

} // namespace lancanica
