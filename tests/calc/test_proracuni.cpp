#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTrazenjaC.hpp"

#include <gtest/gtest.h>
#include <iostream>

using namespace lancanica;

TEST(Proba, Ispis)
{
    ListaRezultata l;
    ProracunParabolicne(PocetniTekstoviParabolicne, '.', l);
    ProracunZaPretpostavljenoC(PocetniTekstoviPretpostavljenoC, '.', l);
    ProracunSaTrazenjemC(PocetniTekstoviTrazenjaC, '.', l);
    for (auto& s : l) std::cout << s << "\n";
}
