// SPDX-License-Identifier: GPL-3.0-or-later
// The text report of the change of state, written from the numbers of RezultatStanja only.
#include "JednacinaStanja.hpp"
#include "RezimRacunanja.hpp"
#include "UpozorenjaStanja.hpp"

namespace lancanica {
namespace {

// Only an iced state gets a label here; for the others the result is empty and Metoda prints the
// temperature instead. The -5 is fixed text, not read from s.t, so it must be kept in step with
// the state that is computed.
std::string ImeStanja(const Stanje& s)
{
    return s.led ? (s.vetar ? "-5 [C] + led + vetar" : "-5 [C] + led") : "";
}

// Appends the block of one method to lista. What both methods share (sigma_m, the spans, Fp) comes
// from r and the method's own results from m, so the same code serves the parabolic and the exact
// method.
void Metoda(const RezultatStanja& r, const RezultatMetode& m, const std::string& naslov,
            char separator, ListaRezultata& lista)
{
    auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const bool imaFp = r.ulaz.provodnik.Fp.has_value();
    lista.push_back(naslov);
    lista.push_back("Merodavno stanje: " + ImeMerodavnog(m.merodavno) + " (sigma_m=" +
                    N(r.ulaz.sigmaM) + " [N/mm2] na " + N(m.tReferentno) + " [C])");
    lista.push_back("Naprezanje u stanju -5 [C] + led iz stanja -20 [C]: sigma=" +
                    N(m.sigmaLedIzMinusDvadeset) + " [N/mm2]");
    lista.push_back("");
    lista.push_back("Stanja (raspon " + N(r.idealniRaspon) + " [m]):");
    // The index test keeps the first two states whatever their temperature. From the third on, a
    // state without ice is dropped when its t equals that of minusDvadeset exactly, with no
    // tolerance; an iced state is not dropped.
    for (std::size_t i = 0; i < m.stanja.size(); ++i) {
        const Stanje& s = m.stanja[i];
        // The range's states follow the two fixed ones; its -20 [C] is the first of them again.
        if (i >= 2 && !s.led && s.t == m.minusDvadeset.t)
            continue;
        std::string ime = s.led ? ImeStanja(s) : N(s.t) + " [C]";
        lista.push_back("t=" + ime + ": sigma=" + N(s.sigma) + " [N/mm2], H=" + N(s.H) +
                        " [N], f=" + N(s.strela) + " [m] na x=" + N(s.xStrele) + " [m]");
        std::string sile = "  TA=" + N(s.TA) + " [N], TB=" + N(s.TB) + " [N], Tmax=" +
                           N(s.Tmax) + " [N], sigma_max=" + N(s.sigmaMax) + " [N/mm2]";
        // Needs both the input Fp and a value in this state, since s.sigurnost is an optional that
        // is dereferenced here.
        if (imaFp && s.sigurnost)
            sile += ", sigurnost=" + N(*s.sigurnost);
        lista.push_back(sile);
        lista.push_back("  duzina=" + N(s.duzina) + " [m], neistegnuta=" +
                        N(s.duzinaNeistegnuta) + " [m], teme: x=" + N(s.xTemena) + " [m], y=" +
                        N(s.yTemena) + " [m] (" + (s.temeURasponu ? "u rasponu" : "van raspona") +
                        ")");
    }
    lista.push_back("");
    const NajvecaStrela& ns = m.najvecaStrela;
    lista.push_back(std::string("Najveca strela: ") +
                    (ns.uLedu ? "na -5 [C] sa ledom" : "na +40 [C]") + ", f=" + N(ns.strela) +
                    " [m] na x=" + N(ns.xStrele) + " [m]");
    // With a single span the per-span lines are left out. Spans are numbered from 1, so index 0
    // prints as "raspon 1".
    if (r.ulaz.rasponi.size() > 1)
        for (std::size_t i = 0; i < ns.poRasponima.size(); ++i)
            lista.push_back("  raspon " + std::to_string(i + 1) + ": f=" +
                            N(ns.poRasponima[i].strela) + " [m] na x=" +
                            N(ns.poRasponima[i].xStrele) + " [m]");
    lista.push_back("");
    lista.push_back("Montazna tablica (strele f [m] po rasponima):");
    // Columns are parted by "; " whatever the number separator is. Each span adds one column, with
    // h shown only when it is not zero: a=300, h=0 gives "; a=300", and h=20 gives "; a=300 h=20".
    std::string zaglavlje = "t [C]; sigma [N/mm2]; H [N]";
    for (const Raspon& rs : r.ulaz.rasponi)
        zaglavlje += "; a=" + N(rs.a) + (rs.h != 0 ? " h=" + N(rs.h) : "");
    lista.push_back(zaglavlje);
    for (const RedMontazne& red : m.montazna) {
        std::string red1 = N(red.t) + "; " + N(red.sigma) + "; " + N(red.H);
        // The cells carry no span label, so red.celije must be in the order of r.ulaz.rasponi to
        // match the header.
        for (const CelijaMontazne& c : red.celije)
            red1 += "; " + N(c.strela);
        lista.push_back(red1);
    }
}

} // namespace

// Appends to lista without clearing it, so lines already there stay in front of the report.
void IzvestajStanja(const RezultatStanja& r, char separator, ListaRezultata& lista)
{
    // A named object lives until the function returns, and so spans all the number formatting
    // below; an unnamed temporary would be gone after this line.
    const RezimRacunanja rezim;
    auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const Opterecenja& o = r.opterecenja;
    const Provodnik& p = r.ulaz.provodnik;
    lista.push_back("Jednacina stanja provodnika");
    lista.push_back("");
    if (!p.ime.empty())
        lista.push_back("Provodnik: " + p.ime);
    lista.push_back("Opterecenja:");
    lista.push_back("Sopstvena tezina w=" + N(o.w) + " [N/m], gamma=" + N(o.gamma) +
                    " [N/(m mm2)]");
    lista.push_back("Led (k=" + N(r.ulaz.k) + ") w_led=" + N(o.wLed) + " [N/m]");
    if (o.wVetar > 0)
        lista.push_back("Vetar (p=" + N(r.ulaz.p) + " [N/m2]) w_v=" + N(o.wVetar) + " [N/m]");
    // Tests wVetar as the line above does, so the wind is named here exactly when its load was
    // listed.
    lista.push_back("Rezultujuce sa ledom" + std::string(o.wVetar > 0 ? " i vetrom" : "") +
                    " q=" + N(o.qLed) + " [N/m], gamma_R=" + N(o.gammaR) + " [N/(m mm2)]");
    lista.push_back("");
    lista.push_back("Idealni raspon a_id=" + N(r.idealniRaspon) + " [m]");
    lista.push_back("Kriticni raspon a_kr=" + N(r.kriticniRaspon) + " [m]");
    lista.push_back("Kriticna temperatura t_kr=" + N(r.kriticnaTemperatura) + " [C]");
    // This state comes from the critical span; each method block prints its own m.merodavno.
    lista.push_back("Merodavno stanje po kriticnom rasponu: " +
                    ImeMerodavnog(r.merodavnoPoKriticnom));
    if (const std::vector<std::string> upozorenja = UpozorenjaStanja(r, separator);
        !upozorenja.empty()) {
        lista.push_back("");
        lista.insert(lista.end(), upozorenja.begin(), upozorenja.end());
    }
    // Three outcomes: a result is printed in full, a refusal prints its reason under the method's
    // title, and with neither the method is not mentioned.
    if (r.parabolicna) {
        lista.push_back("");
        Metoda(r, *r.parabolicna, "Parabolicna metoda", separator, lista);
    } else if (!r.parabolicnaOdbijena.empty()) {
        lista.push_back("");
        lista.push_back("Parabolicna metoda");
        lista.push_back("Nije izracunata: " + r.parabolicnaOdbijena);
    }
    if (r.tacna) {
        lista.push_back("");
        Metoda(r, *r.tacna, "Tacna metoda (elasticna lancanica)", separator, lista);
    }
}

} // namespace lancanica
