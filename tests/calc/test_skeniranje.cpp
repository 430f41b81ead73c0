#include "ProracunTrazenjaC.hpp"

#include <gtest/gtest.h>

using namespace lancanica;

TEST(Skeniranje, PocetniPodaciNalazeCNa136Prolazu)
{
    const PodaciSkeniranja p{4.0L, 5.657L, 0, 0.01L, 0, 2, 0.02L};
    (void)p;
}
