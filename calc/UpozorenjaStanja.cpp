// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpozorenjaStanja.hpp"

namespace lancanica {
namespace {

// The range of a conductor's value in which every stranded conductor of an overhead line lies,
// with a wide margin on both sides.
struct Opseg {
    const char* ime;
    const char* jedinica;
    Broj od, doGranice;
};

constexpr Opseg opsegPreseka{"S", "mm2", 1, 3000};
constexpr Opseg opsegPrecnika{"d", "mm", 1, 100};
constexpr Opseg opsegTezine{"w", "N/m", 0.01L, 200};
constexpr Opseg opsegModula{"E", "N/mm2", 10000, 300000};
constexpr Opseg opsegAlfe{"alfa", "1/C", 1e-6L, 5e-5L};
constexpr Opseg opsegPrekidne{"Fp", "kN", 0.1L, 5000};

std::string ImeStanja(const Stanje& s, char separator)
{
    if (s.led)
        return s.vetar ? "-5 [C] + led + vetar" : "-5 [C] + led";
    return UpisiBroj(s.t, separator) + " [C]";
}

// Every state a method computed: the table's states and +40 degC.
std::vector<const Stanje*> StanjaMetode(const RezultatMetode& m)
{
    std::vector<const Stanje*> s;
    for (const Stanje& st : m.stanja)
        s.push_back(&st);
    s.push_back(&m.plusCetrdeset);
    return s;
}

} // namespace

std::vector<std::string> UpozorenjaStanja(const RezultatStanja& r, char separator)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    std::vector<std::string> u;
    const Provodnik& p = r.ulaz.provodnik;

    const auto opseg = [&](const Opseg& o, Broj v) {
        if (!(v >= o.od && v <= o.doGranice))
            u.push_back("UPOZORENJE: " + std::string(o.ime) + "=" + N(v) + " [" + o.jedinica +
                        "] je van opsega stvarnih provodnika (" + N(o.od) + " do " +
                        N(o.doGranice) + " [" + o.jedinica + "])");
    };
    opseg(opsegPreseka, p.S);
    opseg(opsegPrecnika, p.d);
    opseg(opsegTezine, r.opterecenja.w);
    opseg(opsegModula, p.E);
    opseg(opsegAlfe, p.alfa);
    if (p.Fp)
        opseg(opsegPrekidne, *p.Fp);

    if (p.Fp) {
        const Broj sigmaP = *p.Fp * 1000 / p.S;
        if (!(r.ulaz.sigmaM < sigmaP))
            u.push_back("UPOZORENJE: sigma_m=" + N(r.ulaz.sigmaM) +
                        " [N/mm2] nije manje od prekidnog naprezanja Fp/S=" + N(sigmaP) +
                        " [N/mm2]");
    }

    const auto metoda = [&](const RezultatMetode& m, const char* ime) {
        const std::vector<const Stanje*> stanja = StanjaMetode(m);
        if (p.Fp) {
            const Stanje* najmanja = nullptr;
            for (const Stanje* s : stanja)
                if (s->sigurnost && (najmanja == nullptr || *s->sigurnost < *najmanja->sigurnost))
                    najmanja = s;
            if (najmanja != nullptr && *najmanja->sigurnost < r.ulaz.sigurnost) {
                std::string red = "UPOZORENJE: " + std::string(ime) + ": sigurnost " +
                                  N(*najmanja->sigurnost) + " u stanju " +
                                  ImeStanja(*najmanja, separator) + " je manja od potrebne " +
                                  N(r.ulaz.sigurnost);
                if (*najmanja->sigurnost < 1)
                    red += "; najveca sila Tmax=" + N(najmanja->Tmax) +
                           " [N] je veca od prekidne sile Fp=" + N(*p.Fp) + " [kN]";
                u.push_back(red);
            }
        }
        const Stanje* najvece = nullptr;
        for (const Stanje* s : stanja)
            if (najvece == nullptr || s->sigmaMax > najvece->sigmaMax)
                najvece = s;
        if (najvece != nullptr && najvece->sigmaMax > r.ulaz.sigmaM)
            u.push_back("UPOZORENJE: " + std::string(ime) + ": naprezanje na uporistu sigma_max=" +
                        N(najvece->sigmaMax) + " [N/mm2] u stanju " +
                        ImeStanja(*najvece, separator) + " je vece od sigma_m=" +
                        N(r.ulaz.sigmaM) + " [N/mm2]");
    };
    if (r.parabolicna)
        metoda(*r.parabolicna, "parabolicna metoda");
    if (r.tacna)
        metoda(*r.tacna, "tacna metoda");
    return u;
}

} // namespace lancanica
