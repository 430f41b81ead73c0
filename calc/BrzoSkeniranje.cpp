#include "ProracunTrazenjaC.hpp"

namespace lancanica {

RezultatSkeniranja Skeniraj(const PodaciSkeniranja& podaci, std::stop_token prekid)
{
    return SkenirajDoslovno(podaci, prekid);
}

} // namespace lancanica
