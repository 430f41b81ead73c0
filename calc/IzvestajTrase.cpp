// SPDX-License-Identifier: GPL-3.0-or-later
// The text report of a route, written from the numbers of RezultatTrase only.
#include "Trasa.hpp"

namespace lancanica {
namespace {

// Any value other than MinusDvadeset is written as the ice state, so a new enumerator would need
// its own case here.
std::string ImeMerodavnogTrase(MerodavnoStanje m)
{
    return m == MerodavnoStanje::MinusDvadeset ? "-20 [C]" : "-5 [C] + led";
}

} // namespace

namespace {

// The separator goes before each column but the first, so the line has none at its end; an empty
// list gives an empty string.
std::string Spojeno(const std::vector<std::string>& kolone)
{
    std::string red;
    for (std::size_t i = 0; i < kolone.size(); ++i)
        red += (i ? "; " : "") + kolone[i];
    return red;
}

} // namespace

// Takes a zero-based index and writes it one-based: j = 0 gives "Stub 1 (...)". The index is not
// checked and must lie within u.stubovi.
std::string OznakaStuba(const UlazTrase& u, std::size_t j)
{
    return "Stub " + std::to_string(j + 1) + " (" + u.stubovi[j].ime + ")";
}

// Goes through two levels of index: i counts spans within the section, while p.stubovi holds
// positions in u.stubovi. With p.stubovi = {3, 4, 5}, i = 1 names the towers at positions 4 and 5.
// Since i + 1 is read too, i must stay below p.stubovi.size() - 1.
std::string ImeRasponaTrase(const UlazTrase& u, const PoljeTrase& p, std::size_t i)
{
    return u.stubovi[p.stubovi[i]].ime + " - " + u.stubovi[p.stubovi[i + 1]].ime;
}

// The order of the ten columns must match the heading that IzvestajTrase writes above the spans.
// Stress is derived here as H / S, and the difference column is positive when the span sags more
// than the ideal-span value. N receives the kind of each quantity, so a caller can format forces,
// stresses and lengths differently.
std::vector<std::string> KoloneRasponaTrase(const RezultatTrase& r, const PoljeTrase& p,
                                            const StanjeTrase& s, std::size_t i,
                                            char, const PisacKolone& N)
{
    using enum VelicinaKolone;
    const RasponTrase& rt = s.rasponi[i];
    return {ImeRasponaTrase(r.ulaz, p, i),  N(rt.H, Sila),
            N(rt.H / r.ulaz.provodnik.S, Naprezanje),
            N(rt.strela, Duzina),           N(rt.idealnaStrela, Duzina),
            N(rt.strela - rt.idealnaStrela, Duzina),
            N(rt.razmak, Duzina),           N(rt.xRazmaka, Duzina),
            N(rt.TA, Sila),                 N(rt.TB, Sila)};
}

// Six columns in the order of the "Opterecenja stubova" heading; op.stub is a position in the
// input's tower list.
std::vector<std::string> KoloneStubaTrase(const RezultatTrase& r, const OpterecenjeStuba& op,
                                          char, const PisacKolone& N)
{
    using enum VelicinaKolone;
    return {r.ulaz.stubovi[op.stub].ime, N(op.V, Sila), N(op.L, Sila), N(op.T, Sila),
            N(op.tezinskiRaspon, Duzina), N(op.vetrovniRaspon, Duzina)};
}

// Each extreme is followed by the name of the load case it occurs in, looked up by index in
// r.slucajevi. The separator is needed besides N because ImeSlucaja takes it as well.
std::vector<std::string> KoloneAnvelope(const RezultatTrase& r, const AnvelopaStuba& a,
                                        char separator, const PisacKolone& N)
{
    using enum VelicinaKolone;
    const auto S = [&](std::size_t k) { return ImeSlucaja(r.slucajevi[k], separator); };
    return {r.ulaz.stubovi[a.stub].ime, N(a.Vmin, Sila), S(a.stanjeVmin), N(a.Vmax, Sila),
            S(a.stanjeVmax), N(a.Lmax, Sila), S(a.stanjeLmax), N(a.Tmax, Sila), S(a.stanjeTmax)};
}

// The separator is captured by value because the returned function outlives this call. The kind of
// quantity is ignored, so all columns get the same number format.
PisacKolone PunZapis(char separator)
{
    return [separator](Broj v, VelicinaKolone) { return UpisiBroj(v, separator); };
}

std::vector<std::string> KoloneRasponaTrase(const RezultatTrase& r, const PoljeTrase& p,
                                            const StanjeTrase& s, std::size_t i, char separator)
{
    return KoloneRasponaTrase(r, p, s, i, separator, PunZapis(separator));
}

std::vector<std::string> KoloneStubaTrase(const RezultatTrase& r, const OpterecenjeStuba& op,
                                          char separator)
{
    return KoloneStubaTrase(r, op, separator, PunZapis(separator));
}

std::vector<std::string> KoloneAnvelope(const RezultatTrase& r, const AnvelopaStuba& a,
                                        char separator)
{
    return KoloneAnvelope(r, a, separator, PunZapis(separator));
}

// Writes the header data, then each section with its states, then the objects, the tower envelope,
// the smallest clearance and the verdict. r.polja must not be empty, because the closing part
// indexes it without a check.
void IzvestajTrase(const RezultatTrase& r, char separator, ListaRezultata& lista)
{
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    const UlazTrase& u = r.ulaz;
    const Opterecenja& o = r.opterecenja;
    const auto ime = [&](std::size_t j) { return u.stubovi[j].ime; };
    lista.push_back("Uzduzni profil voda");
    lista.push_back("");
    if (!u.provodnik.ime.empty())
        lista.push_back("Provodnik: " + u.provodnik.ime);
    lista.push_back("Stubova: " + std::to_string(u.stubovi.size()) +
                    ", zateznih polja: " + std::to_string(r.polja.size()) +
                    ", tacaka terena: " + std::to_string(u.teren.size()));
    // The wind term is left out when there is no wind, so the line then ends after the ice factor.
    lista.push_back("Opterecenja: w=" + N(o.w) + " [N/m], w_led=" + N(o.wLed) + " [N/m] (k=" +
                    N(u.k) + ")" + (o.wVetar > 0 ? ", w_v=" + N(o.wVetar) + " [N/m]" : ""));
    lista.push_back("Sigurnosna visina: " + N(u.sigurnosnaVisina) + " [m]");
    // The line appears only when r.toplo is set; any method other than Ieee is written as CIGRE TB
    // 601.
    if (r.toplo)
        lista.push_back("Struja: I=" + N(r.toplo->I) + " [A] (" +
                        (r.toplo->metoda == MetodaTermicka::Ieee ? "IEEE 738" : "CIGRE TB 601") +
                        "), ambijent " + N(r.toplo->Ta) +
                        " [C]: najveca temperatura provodnika " + N(r.toplo->Tc) + " [C]");
    // Dividing the creep strain by alfa gives the temperature rise that would lengthen the
    // conductor equally: 0.0004 / 0.00002 = 20 [C].
    if (u.puzanje)
        lista.push_back("Puzanje: deformacija=" + N(*u.puzanje) + " (deltaT=" +
                        N(*u.puzanje / u.provodnik.alfa) +
                        " [C]); konacna stanja posle puzanja za razmake i ocenu");
    for (std::size_t pi = 0; pi < r.polja.size(); ++pi) {
        const PoljeTrase& p = r.polja[pi];
        lista.push_back("");
        // A section lists its towers including both ends, so it has one span fewer: four towers
        // make three spans. front() and back() need a list that is not empty.
        lista.push_back("Zatezno polje " + std::to_string(pi + 1) + ": " + ime(p.stubovi.front()) +
                        " - " + ime(p.stubovi.back()) + " (" +
                        std::to_string(p.stubovi.size() - 1) + " raspona)");
        lista.push_back("Idealni raspon: " + N(p.idealniRaspon) + " [m], merodavno stanje: " +
                        ImeMerodavnogTrase(p.merodavno) + " (sigma_m=" + N(u.sigmaM) +
                        " [N/mm2] na " + N(p.tReferentno) + " [C])");
        // The force written is the section's own p.montaznaSila in both cases; the optional input
        // u.montaznaSila only decides how its origin is described.
        lista.push_back("Montaza na " + N(u.tMontaze) + " [C]: H_m=" + N(p.montaznaSila) + " [N] (" +
                        (u.montaznaSila ? "zadata" : "jednacina stanja idealnog raspona") + ")");
        std::string duzine = "Neistegnute duzine na 20 [C] [m]:";
        for (std::size_t i = 0; i < p.L0.size(); ++i)
            duzine += (i ? "; " : " ") + N(p.L0[i]);
        lista.push_back(duzine);
        const NajvecaSilaPolja& ns = p.najvecaSila;
        // ns.raspon counts spans within this section, whereas ns.stanje is a position in the
        // route-wide r.slucajevi.
        lista.push_back("Najveca sila na stezaljkama: T=" + N(ns.T) + " [N], sigma=" + N(ns.sigma) +
                        " [N/mm2] (raspon " + ImeRasponaTrase(u, p, ns.raspon) + ", stanje " +
                        ImeSlucaja(r.slucajevi[ns.stanje], separator) + ")");
        for (const StanjeTrase& s : p.stanja) {
            lista.push_back("");
            lista.push_back("Stanje " + ImeSlucaja(s.slucaj, separator) + ": q=" + N(s.slucaj.q) +
                            " [N/m], H idealnog raspona=" + N(s.idealniH) + " [N]");
            lista.push_back("raspon; H [N]; sigma [N/mm2]; f [m]; f idealnog [m]; razlika [m]; "
                            "razmak [m]; na stacionazi [m]; TA [N]; TB [N]");
            for (std::size_t i = 0; i < s.rasponi.size(); ++i)
                lista.push_back(Spojeno(KoloneRasponaTrase(r, p, s, i, separator)));
            // Without insulator chains in this state the heading is skipped together with the
            // rows, so no empty table is left.
            if (!s.lanci.empty()) {
                lista.push_back("Lanci: stub; ugao [stepeni]; pomak [m]; podizanje [m]; "
                                "ugao poprecno [stepeni]; pomak poprecno [m]");
                for (const LanacTrase& l : s.lanci)
                    lista.push_back(ime(l.stub) + "; " + N(l.ugao) + "; " + N(l.pomak) + "; " +
                                    N(l.podizanje) + "; " + N(l.ugaoPoprecni) + "; " +
                                    N(l.pomakPoprecni));
            }
            lista.push_back("Opterecenja stubova: stub; V [N]; L [N]; T [N]; tezinski raspon [m]; "
                            "vetrovni raspon [m]");
            for (const OpterecenjeStuba& op : s.stubovi)
                lista.push_back(Spojeno(KoloneStubaTrase(r, op, separator)));
        }
    }
    const auto imeStanja = [&](std::size_t k) { return ImeSlucaja(r.slucajevi[k], separator); };
    if (!r.objekti.empty()) {
        lista.push_back("");
        lista.push_back("Objekti:");
        for (const RezultatObjekta& ob : r.objekti) {
            lista.push_back(ob.opis + " (stacionaza " + N(ob.stacionaza) + " [m]): razmak=" +
                            N(ob.razmak) + " [m] (" + imeStanja(ob.stanje) + "), potrebno " +
                            N(ob.potrebno) + " [m]: " +
                            (ob.zadovoljava ? "zadovoljava" : "ne zadovoljava"));
            // The starting space and the one added for k = 0 make a two-space indent; later
            // entries are joined by "; ". The index k serves both ob.razmaci and r.slucajevi, so
            // the clearances must be in the order of the load cases.
            std::string poStanjima = " ";
            for (std::size_t k = 0; k < ob.razmaci.size(); ++k)
                poStanjima += std::string(k ? "; " : " ") + imeStanja(k) + ": " + N(ob.razmaci[k]);
            lista.push_back(poStanjima);
        }
    }
    lista.push_back("");
    lista.push_back("Anvelopa opterecenja stubova: stub; Vmin [N]; stanje; Vmax [N]; stanje; "
                    "|L|max [N]; stanje; |T|max [N]; stanje");
    for (const AnvelopaStuba& a : r.anvelopa)
        lista.push_back(Spojeno(KoloneAnvelope(r, a, separator)));
    lista.push_back("");
    const NajmanjiRazmak& n = r.najmanji;
    // n.raspon counts spans within the section n.polje, so this section has to be fetched before
    // the span can be named.
    const PoljeTrase& p = r.polja[n.polje];
    lista.push_back("Najmanji razmak do terena: " + N(n.razmak) + " [m] na stacionazi " +
                    N(n.stacionaza) + " [m], raspon " + ImeRasponaTrase(u, p, n.raspon) +
                    ", stanje " + imeStanja(n.stanje) +
                    " (potrebno " + N(u.sigurnosnaVisina) + " [m])");
    // The verdict is taken from r.zadovoljava and not derived from the clearance printed above it.
    // Warnings follow it and do not alter it.
    lista.push_back(r.zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA");
    for (const UpozorenjeTrase& up : r.upozorenja)
        lista.push_back("UPOZORENJE: " + up.poruka);
}

} // namespace lancanica
