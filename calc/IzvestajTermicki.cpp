// SPDX-License-Identifier: GPL-3.0-or-later
// The text report of a steady thermal state: every term with its unit.
#include "Termicki.hpp"

namespace lancanica {

namespace {

// "oznaka=vrednost [jedinica]", without the brackets for a pure number.
std::string Red(std::string_view oznaka, Broj v, std::string_view jedinica, char sep)
{
    // The separator reaches only the number through UpisiBroj; label and unit are copied as given.
    std::string red = std::string(oznaka) + "=" + UpisiBroj(v, sep);
    if (!jedinica.empty())
        red += " [" + std::string(jedinica) + "]";
    return red;
}

} // namespace

// Appends to lista without clearing it, so lines already there stay in front. Nothing is computed
// here: every value is taken from r as it stands.
void IzvestajTermicki(const RezultatTermicki& r, char sep, ListaRezultata& lista)
{
    lista.push_back("Termicki proracun provodnika: " + std::string(NaslovMetodeTermicke(r.metoda)));
    lista.push_back("Temperatura provodnika " + Red("T_c", r.Tc, "C", sep));
    lista.push_back("Struja " + Red("I", r.I, "A", sep));
    lista.push_back("Otpornost " + Red("R(T_c)", r.R, "Ohm/km", sep));
    lista.push_back("Temperatura okoline " + Red("T_a", r.Ta, "C", sep));
    lista.push_back("Vazduh, konvekcija i sunce:");
    // Each entry carries its own label and unit, so a quantity added to r.medjuvrednosti shows up
    // here without a change to this loop.
    for (const Medjuvrednost& m : r.medjuvrednosti)
        lista.push_back("  " + Red(m.oznaka, m.vrednost, m.jedinica, sep));
    lista.push_back("Toplota po metru provodnika:");
    // q_c1 and q_c2 are optional. A missing one loses its whole line instead of being written as
    // zero, and the test has to come before the dereference.
    if (r.qc1)
        lista.push_back("  Prinudna konvekcija (mali Re) " + Red("q_c1", *r.qc1, "W/m", sep));
    if (r.qc2)
        lista.push_back("  Prinudna konvekcija (veliki Re) " + Red("q_c2", *r.qc2, "W/m", sep));
    lista.push_back("  Prirodna konvekcija " + Red("q_cn", r.qcn, "W/m", sep));
    // The word "veca" rests on r.qc already holding the larger value; no comparison is made here.
    lista.push_back("  Konvekcija (veca) " + Red("q_c", r.qc, "W/m", sep));
    lista.push_back("  Zracenje " + Red("q_r", r.qr, "W/m", sep));
    lista.push_back("  Sunce " + Red("q_s", r.qs, "W/m", sep));
    lista.push_back("  Dzulova toplota " + Red("I^2 R", r.qj, "W/m", sep));
}

void IzvestajPrelaza(std::span<const TackaPrelaza> tacke, MetodaTermicka metoda,
                     const OpcijePrelaza& o, char sep, ListaRezultata& lista)
{
    lista.push_back("Prelaz temperature provodnika: " + std::string(NaslovMetodeTermicke(metoda)));
    // The presence of eksplicitniKorak selects both the method named and the step written; it is
    // dereferenced only in the branch where it is set.
    lista.push_back(
        o.eksplicitniKorak
            ? "Eksplicitni koraci (Ojler) od " + UpisiBroj(*o.eksplicitniKorak, sep) + " [s]"
            : "Tacna integracija (Runge-Kutta 4. reda, korak " + UpisiBroj(o.korakTacnog, sep) +
                  " [s])");
    lista.push_back("minuta  T_c [C]");
    for (const TackaPrelaza& t : tacke) {
        // Right-aligns the minute under the six letters of "minuta": "15" gets four spaces. The
        // size test keeps the unsigned subtraction from wrapping when the text is longer than six
        // characters.
        const std::string minuta = std::to_string(t.minuta);
        lista.push_back(std::string(minuta.size() < 6 ? 6 - minuta.size() : 0, ' ') + minuta +
                        "  " + UpisiBroj(t.T, sep));
    }
}

} // namespace lancanica
