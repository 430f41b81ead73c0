// SPDX-License-Identifier: GPL-3.0-or-later
#include "DokumentTrase.hpp"

#include "DatotekaTrase.hpp"

#include "RezimRacunanja.hpp"
#include "UzduzniProfil.hpp"

#include <algorithm>
#include <map>

namespace lancanica {

namespace {

// The name of the state `k` as the report names the objects' states (every section has the
// same states).
std::string ImeStanja(const RezultatTrase& r, std::size_t k, char separator)
{
    if (k >= r.slucajevi.size())
        return "-";
    return ImeSlucaja(r.slucajevi[k], separator);
}

// Calls f(section, state, the state's name) for every state of every section, in order: the
// grouping of the spans' and the supports' rows.
template <class F>
void PoStanjima(const RezultatTrase& r, char separator, F f)
{
    for (const PoljeTrase& p : r.polja)
        for (const StanjeTrase& s : p.stanja)
            f(p, s, ImeSlucaja(s.slucaj, separator));
}

// A row of the report's cells with the state's name after the first (the span, the support).
std::vector<std::string> SaStanjem(std::vector<std::string> kolone, const std::string& stanje)
{
    kolone.insert(kolone.begin() + 1, stanje);
    return kolone;
}

} // namespace

PisacKolone PisacTabele(ZapisTabele zapis, char separator)
{
    if (zapis == ZapisTabele::Pun)
        return PunZapis(separator);
    return [separator](Broj v, VelicinaKolone velicina) {
        return BrojDecimala(v, velicina == VelicinaKolone::Sila ? 0 : 2, separator);
    };
}

TabelaDokumenta TabelaRasponaTrase(const RezultatTrase& r, char separator, ZapisTabele zapis)
{
    const RezimRacunanja rezim;
    const PisacKolone upisi = PisacTabele(zapis, separator);
    TabelaDokumenta t{"Rasponi",
                      {"Raspon", "Stanje", "H [N]", "sigma [N/mm2]", "f [m]", "f idealnog [m]",
                       "razlika [m]", "razmak [m]", "na stacionazi [m]", "TA [N]", "TB [N]"},
                      {}};
    PoStanjima(r, separator, [&](const PoljeTrase& p, const StanjeTrase& s,
                                 const std::string& stanje) {
        for (std::size_t i = 0; i < s.rasponi.size(); ++i)
            t.redovi.push_back(
                SaStanjem(KoloneRasponaTrase(r, p, s, i, separator, upisi), stanje));
    });
    return t;
}

TabelaDokumenta TabelaStubovaTrase(const RezultatTrase& r, char separator, ZapisTabele zapis)
{
    const RezimRacunanja rezim;
    const PisacKolone upisi = PisacTabele(zapis, separator);
    TabelaDokumenta t{"Stubovi",
                      {"Stub", "Stanje", "V [N]", "L [N]", "T [N]", "tezinski raspon [m]",
                       "vetrovni raspon [m]", "ugao lanca [stepeni]",
                       "ugao poprecno [stepeni]"},
                      {}};
    PoStanjima(r, separator, [&](const PoljeTrase&, const StanjeTrase& s,
                                 const std::string& stanje) {
        std::map<std::size_t, const LanacTrase*> lanci;
        for (const LanacTrase& l : s.lanci)
            lanci[l.stub] = &l;
        for (const OpterecenjeStuba& op : s.stubovi) {
            const auto lanac = lanci.find(op.stub);
            std::vector<std::string> red =
                SaStanjem(KoloneStubaTrase(r, op, separator, upisi), stanje);
            for (const Broj LanacTrase::*ugao : {&LanacTrase::ugao, &LanacTrase::ugaoPoprecni})
                red.push_back(lanac == lanci.end()
                                  ? std::string("-")
                                  : upisi(lanac->second->*ugao, VelicinaKolone::Ugao));
            t.redovi.push_back(std::move(red));
        }
    });
    return t;
}

std::vector<std::string> UpozorenjaStubovaTrase(const RezultatTrase& r)
{
    std::vector<std::string> redovi;
    for (const PoljeTrase& p : r.polja)
        for (std::size_t k = 0; k < p.stanja.size(); ++k)
            for (const OpterecenjeStuba& op : p.stanja[k].stubovi) {
                std::string poruke;
                for (const UpozorenjeTrase& u : r.upozorenja)
                    if ((u.vrsta == VrstaUpozorenja::Podizanje ||
                         u.vrsta == VrstaUpozorenja::IzvrtanjeLanca) &&
                        u.stub == op.stub && u.stanje == k)
                        poruke += (poruke.empty() ? "" : "\n") + u.poruka;
                redovi.push_back(std::move(poruke));
            }
    return redovi;
}

TabelaDokumenta TabelaAnvelopeTrase(const RezultatTrase& r, char separator, ZapisTabele zapis)
{
    const RezimRacunanja rezim;
    const PisacKolone upisi = PisacTabele(zapis, separator);
    TabelaDokumenta t{"Anvelopa opterecenja stubova",
                      {"Stub", "Vmin [N]", "stanje", "Vmax [N]", "stanje", "|L|max [N]", "stanje",
                       "|T|max [N]", "stanje"},
                      {}};
    for (const AnvelopaStuba& a : r.anvelopa)
        t.redovi.push_back(KoloneAnvelope(r, a, separator, upisi));
    return t;
}

TabelaDokumenta TabelaObjekataTrase(const RezultatTrase& r, char separator, ZapisTabele zapis)
{
    const RezimRacunanja rezim;
    const PisacKolone upisi = PisacTabele(zapis, separator);
    const auto N = [&upisi](Broj v) { return upisi(v, VelicinaKolone::Duzina); };
    TabelaDokumenta t{
        "Objekti", {"Objekat", "stacionaza [m]", "potrebno [m]", "razmak [m]", "stanje", "ocena"},
        {}};
    for (const RezultatObjekta& ob : r.objekti)
        t.redovi.push_back({ob.opis, N(ob.stacionaza), N(ob.potrebno), N(ob.razmak),
                            ImeStanja(r, ob.stanje, separator),
                            ob.zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA"});
    return t;
}

std::string OcenaTrase(const RezultatTrase& r, char separator)
{
    const RezimRacunanja rezim;
    const auto C = [separator](Broj v) { return BrojCm(v, separator); };
    std::string ocena = r.zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA";
    const NajmanjiRazmak& n = r.najmanji;
    if (n.polje < r.polja.size() && n.raspon + 1 < r.polja[n.polje].stubovi.size())
        ocena += ": najmanji razmak do terena " + C(n.razmak) + " m na stacionazi " +
                 C(n.stacionaza) + " m (raspon " + ImeRasponaTrase(r.ulaz, r.polja[n.polje], n.raspon) +
                 ", stanje " + ImeStanja(r, n.stanje, separator) + ", potrebno " +
                 C(r.ulaz.sigurnosnaVisina) + " m)";

    // The least clearance when the line is strung, which the surveyor checks on site.
    if (const RazmakMontaze m = NajmanjiRazmakMontaze(r); m.raspon != nullptr)
        ocena += "; stanje " + ImeSlucaja(m.stanje->slucaj, separator) + ": " +
                 C(m.raspon->razmak) + " m na stacionazi " + C(m.raspon->xRazmaka) + " m";

    std::string losi;
    for (const RezultatObjekta& ob : r.objekti)
        if (!ob.zadovoljava)
            losi += (losi.empty() ? "" : ", ") + ob.opis + " (razmak " + C(ob.razmak) +
                    " m, potrebno " + C(ob.potrebno) + " m)";
    if (!losi.empty())
        ocena += "; ne zadovoljavaju objekti: " + losi;
    return ocena;
}

TabelaDokumenta TabelaUlazaStubova(const UlazTrase& u, char separator)
{
    const RezimRacunanja rezim;
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    TabelaDokumenta t{"Stubovi (ulaz)",
                      {"Stub", "stacionaza [m]", "kota [m]", "visina [m]", "tip", "lanac [m]",
                       "tezina lanca [N]", "ugao [stepeni]"},
                      {}};
    for (const Stub& s : u.stubovi) {
        const bool nosni = s.tip == TipStuba::Nosni;
        t.redovi.push_back({s.ime, N(s.stacionaza), N(s.kota), N(s.visina),
                            std::string(vod::ImeTipaStuba(s.tip)),
                            nosni ? N(s.lanac.duzina) : "-", nosni ? N(s.lanac.tezina) : "-",
                            s.ugao ? N(*s.ugao) : "-"});
    }
    return t;
}

TabelaDokumenta TabelaUlazaObjekata(const UlazTrase& u, char separator)
{
    const RezimRacunanja rezim;
    const auto N = [separator](Broj v) { return UpisiBroj(v, separator); };
    TabelaDokumenta t{"Objekti (ulaz)",
                      {"Objekat", "stacionaza [m]", "kota vrha [m]", "sigurnosna visina [m]"},
                      {}};
    for (const ObjekatTrase& o : u.objekti)
        t.redovi.push_back({o.opis, N(o.stacionaza), N(o.kota), N(o.sigurnosnaVisina)});
    return t;
}

std::vector<TabelaDokumenta> MontazneTabeleTrase(const RezultatTrase& r, char separator)
{
    const RezimRacunanja rezim;
    const PisacKolone upisi = PisacTabele(ZapisTabele::Zaokruzen, separator);
    std::vector<TabelaDokumenta> tabele;
    for (std::size_t pi = 0; pi < r.polja.size(); ++pi) {
        const PoljeTrase& p = r.polja[pi];
        // The states of the conductor alone (stringing among them), coldest first.
        std::vector<const StanjeTrase*> stanja;
        for (const StanjeTrase& s : p.stanja)
            if (!s.slucaj.SaLedom())
                stanja.push_back(&s);
        std::stable_sort(stanja.begin(), stanja.end(),
                         [](const StanjeTrase* a, const StanjeTrase* b) {
                             return a->slucaj.t < b->slucaj.t;
                         });
        const std::string& prvi = r.ulaz.stubovi[p.stubovi.front()].ime;
        const std::string& poslednji = r.ulaz.stubovi[p.stubovi.back()].ime;
        TabelaDokumenta t{"Montazna tablica, zatezno polje " + std::to_string(pi + 1) + ": " +
                              prvi + " - " + poslednji,
                          {"t [C]", "H idealnog [N]", "sigma [N/mm2]"},
                          {}};
        for (std::size_t i = 0; i + 1 < p.stubovi.size(); ++i)
            t.zaglavlje.push_back("f " + ImeRasponaTrase(r.ulaz, p, i) + " [m]");
        for (const StanjeTrase* s : stanja) {
            std::vector<std::string> red{
                UpisiBroj(s->slucaj.t, separator), upisi(s->idealniH, VelicinaKolone::Sila),
                upisi(s->idealniH / r.ulaz.provodnik.S, VelicinaKolone::Naprezanje)};
            for (const RasponTrase& rt : s->rasponi)
                red.push_back(upisi(rt.strela, VelicinaKolone::Duzina));
            t.redovi.push_back(std::move(red));
        }
        tabele.push_back(std::move(t));
    }
    return tabele;
}

std::vector<std::string> LinijeUpozorenja(const RezultatTrase& r)
{
    std::vector<std::string> linije;
    for (const UpozorenjeTrase& u : r.upozorenja)
        linije.push_back("UPOZORENJE: " + u.poruka);
    return linije;
}

std::string BrojUpozorenja(std::size_t n)
{
    // The Serbian noun after a number: upozorenje after 1, 21, 31, ... but not 11.
    const bool jednina = n % 10 == 1 && n % 100 != 11;
    return std::to_string(n) + (jednina ? " upozorenje" : " upozorenja");
}

Dokument DokumentTrase(std::vector<UlazDokumenta> ulazi, const RezultatTrase& r, char separator,
                       std::string datum, std::string projekat)
{
    const RezimRacunanja rezim;
    Dokument d;
    d.naslov = NaslovTrase;
    d.datum = std::move(datum);
    d.separator = separator;
    d.listoviA3 = ListoviProfila(NacrtajUzduzniProfil(r, separator), projekat, d.datum);
    d.ulazi = std::move(ulazi);
    d.tabeleUlaza.push_back(TabelaUlazaStubova(r.ulaz, separator));
    if (!r.ulaz.objekti.empty())
        d.tabeleUlaza.push_back(TabelaUlazaObjekata(r.ulaz, separator));
    d.izvestaj = {OcenaTrase(r, separator)};
    for (std::string& l : LinijeUpozorenja(r))
        d.izvestaj.push_back(std::move(l));
    d.izvestajRecenice = true;
    d.tabele.push_back(TabelaRasponaTrase(r, separator));
    d.tabele.push_back(TabelaStubovaTrase(r, separator));
    d.tabele.push_back(TabelaAnvelopeTrase(r, separator));
    if (!r.objekti.empty())
        d.tabele.push_back(TabelaObjekataTrase(r, separator));
    d.tabeleNaStrani = MontazneTabeleTrase(r, separator);
    IzvestajTrase(r, separator, d.izvestajPosleTabela);
    return d;
}

} // namespace lancanica
