// Stands in for the curve of the exact catenary while the core does not have it yet.
#include "ProracunTacne.hpp"

#include <cmath>

namespace lancanica {

Broj VisinaKrive(const RezultatTacne& r, Broj x)
{
    return r.c * (std::cosh((x - r.xTemena) / r.c) - std::cosh(r.xTemena / r.c));
}

Broj SilaUTacki(const RezultatTacne& r, Broj x)
{
    return r.q0 * r.c * std::cosh((x - r.xTemena) / r.c);
}

} // namespace lancanica
