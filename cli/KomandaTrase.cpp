// SPDX-License-Identifier: GPL-3.0-or-later
#include "KomandaTrase.hpp"

#include "DatotekaTrase.hpp"
#include "DokumentTrase.hpp"
#include "KomandaStanje.hpp"
#include "Json.hpp"
#include "TerenCsv.hpp"
#include "Trasa.hpp"
#include "UzduzniProfil.hpp"
#if defined(LANCANICA_DXF)
#include "Dxf.hpp"
#endif

#include <array>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lancanica {
namespace {

using vod::EGreskaPodataka;

// The third member is true for the two options whose value names a file to be written and false
// for the two that name a file to be read. That --ulaz is obligatory is stated here only in the
// help text; ProveriTrasu enforces it.
constexpr std::array opcije{
    OpcijaKomande{"--ulaz", "DATOTEKA", false,
                  "                 trasa: trasa voda iz datoteke .lanc (JSON, \"format\":\n"
                  "                 \"lancanica-trasa\"), obavezno\n"},
    OpcijaKomande{"--teren", "DATOTEKA", false,
                  "  --teren DATOTEKA  trasa: teren iz CSV umesto terena iz datoteke trase:\n"
                  "                 stacionaza i kota u redu, polja odvojena sa ;, tabom ili\n"
                  "                 zarezom, zaglavlje koje imenuje kolone (ostale kolone se\n"
                  "                 preskacu), do 2000000 tacaka i 64 MiB\n"},
    OpcijaKomande{"--svg", "DATOTEKA", true,
                  "  --svg DATOTEKA  trasa: uzduzni profil (SVG 1.1, u razmeri) u DATOTEKA\n"},
    OpcijaKomande{"--dxf", "DATOTEKA", true,
                  "  --dxf DATOTEKA  trasa: uzduzni profil kao DXF (AutoCAD 2000, u metrima, bez\n"
                  "                 uvecanja visina; slojevi TEREN, PROVODNIK, SIGURNOSNA, STUBOVI,\n"
                  "                 OBJEKTI, TEKST) u DATOTEKA\n"},
};

std::string Par(Broj x, Broj y)
{
    // The parentheses matter: they ask for one character '['. With braces the same arguments would
    // be a list of two characters, the first of them with code 1.
    std::string par(1, '[');
    par += json::Broj17(x);
    par += ", ";
    par += json::Broj17(y);
    par += ']';
    return par;
}

// JSON wants the words true and false; std::to_string on a bool would give 1 or 0. The result is a
// plain literal, so it can be appended only where the other side of the + is already a
// std::string.
const char* Da(bool b)
{
    return b ? "true" : "false";
}

// A state's name in the JSON: the report's, with the decimal point.
std::string ImeUJson(const SlucajOpterecenja& s)
{
    // json::Tekst supplies the quotes, so callers append the result bare. The decimal point is
    // fixed here and does not follow the separator of the call, so a state has the same name in
    // every place of the JSON and the entries can be matched by it.
    return json::Tekst(ImeSlucaja(s, '.'));
}

// One state of one tension field as an object: first the conditions of the load case, then the
// arrays of spans, strings and supports. Strings and supports carry their own index "stub"; a span
// has none and is known only by its place in the array, so the order of s.rasponi must be kept.
std::string JsonStanja(const StanjeTrase& s)
{
    using json::Broj17;
    const SlucajOpterecenja& sl = s.slucaj;
    std::string o = "{\"stanje\": " + ImeUJson(sl) + ", \"t\": " + Broj17(sl.t) +
                    ", \"led\": " + Da(sl.SaLedom()) + ", \"vetar\": " + Da(sl.SaVetrom()) +
                    ", \"montazno\": " + Da(sl.Montazno()) + ", \"konacno\": " + Da(sl.konacno) +
                    ", \"q\": " + Broj17(sl.q) +
                    ", \"idealniH\": " + Broj17(s.idealniH) + ", \"rasponi\": [";
    for (std::size_t i = 0; i < s.rasponi.size(); ++i) {
        const RasponTrase& r = s.rasponi[i];
        // The separator goes before each element but the first, so no comma is left at the end.
        // The std::string around it is needed because a literal follows: two literals cannot be
        // joined with +.
        o += std::string(i ? ", " : "") + "{\"H\": " + Broj17(r.H) + ", \"Tv\": " + Broj17(r.Tv) +
             ", \"A\": " + Par(r.xA, r.zA) + ", \"B\": " + Par(r.xB, r.zB) +
             ", \"L0\": " + Broj17(r.L0) + ", \"strela\": " + Broj17(r.strela) +
             ", \"xStrele\": " + Broj17(r.xStrele) +
             ", \"idealnaStrela\": " + Broj17(r.idealnaStrela) + ", \"razmak\": {\"x\": " +
             Broj17(r.xRazmaka) + ", \"d\": " + Broj17(r.razmak) + "}, \"TA\": " + Broj17(r.TA) +
             ", \"TB\": " + Broj17(r.TB) + "}";
    }
    // Closing one array and opening the next in the same literal, outside the loops, keeps the
    // JSON valid for an empty list too: it comes out as [].
    o += "], \"lanci\": [";
    for (std::size_t i = 0; i < s.lanci.size(); ++i) {
        const LanacTrase& l = s.lanci[i];
        o += std::string(i ? ", " : "") + "{\"stub\": " + std::to_string(l.stub) +
             ", \"ugao\": " + Broj17(l.ugao) + ", \"pomak\": " + Broj17(l.pomak) +
             ", \"podizanje\": " + Broj17(l.podizanje) +
             ", \"ugaoPoprecni\": " + Broj17(l.ugaoPoprecni) +
             ", \"pomakPoprecni\": " + Broj17(l.pomakPoprecni) +
             ", \"opterecenje\": " + Broj17(l.opterecenje) + ", \"izvrnut\": " + Da(l.izvrnut) +
             "}";
    }
    o += "], \"stubovi\": [";
    for (std::size_t i = 0; i < s.stubovi.size(); ++i) {
        const OpterecenjeStuba& p = s.stubovi[i];
        o += std::string(i ? ", " : "") + "{\"stub\": " + std::to_string(p.stub) +
             ", \"V\": " + Broj17(p.V) + ", \"L\": " + Broj17(p.L) + ", \"T\": " + Broj17(p.T) +
             ", \"tezinskiRaspon\": " + Broj17(p.tezinskiRaspon) +
             ", \"vetrovniRaspon\": " + Broj17(p.vetrovniRaspon) + "}";
    }
    return o + "]}";
}

// The warnings as an array, empty when there are none. Kind and message are present in each; the
// place the warning refers to is added only as far as it is known.
std::string JsonUpozorenja(const RezultatTrase& r)
{
    std::string o = "[";
    for (std::size_t i = 0; i < r.upozorenja.size(); ++i) {
        const UpozorenjeTrase& u = r.upozorenja[i];
        o += std::string(i ? ", " : "") + "{\"vrsta\": " + json::Tekst(ImeVrsteUpozorenja(u.vrsta)) +
             ", \"poruka\": " + json::Tekst(u.poruka);
        // This tests whether an index is present, not its value, so support 0 is written as well.
        // A missing index leaves its key out instead of giving null, and a reader of the JSON must
        // allow for that.
        if (u.stub)
            o += ", \"stub\": " + std::to_string(*u.stub);
        if (u.polje)
            o += ", \"polje\": " + std::to_string(*u.polje);
        if (u.raspon)
            o += ", \"raspon\": " + std::to_string(*u.raspon);
        // The warning holds only the index of a state; the name is looked up in r.slucajevi, so
        // the index must belong to this same result.
        if (u.stanje)
            o += ", \"stanje\": " + ImeUJson(r.slucajevi[*u.stanje]);
        o += "}";
    }
    return o + "]";
}

// One object for each support in the envelope: every extreme is paired with the name of the state
// it comes from, since the four extremes may come from different states.
std::string JsonAnvelope(const RezultatTrase& r)
{
    using json::Broj17;
    // Turns an index into r.slucajevi into the quoted name. The index is not checked against the
    // size of the list.
    const auto S = [&](std::size_t k) { return ImeUJson(r.slucajevi[k]); };
    std::string o = "[";
    for (std::size_t i = 0; i < r.anvelopa.size(); ++i) {
        const AnvelopaStuba& a = r.anvelopa[i];
        o += std::string(i ? ", " : "") + "{\"stub\": " + std::to_string(a.stub) +
             ", \"Vmin\": " + Broj17(a.Vmin) + ", \"stanjeVmin\": " + S(a.stanjeVmin) +
             ", \"Vmax\": " + Broj17(a.Vmax) + ", \"stanjeVmax\": " + S(a.stanjeVmax) +
             ", \"Lmax\": " + Broj17(a.Lmax) + ", \"stanjeLmax\": " + S(a.stanjeLmax) +
             ", \"Tmax\": " + Broj17(a.Tmax) + ", \"stanjeTmax\": " + S(a.stanjeTmax) + "}";
    }
    return o + "]";
}

// Builds the whole JSON document by appending from top to bottom: the state names, the tension
// fields with their states, the crossed objects, the smallest clearance, the verdict, the warnings
// and the envelope. The helpers above return finished values, so only keys, commas and brackets
// are added here. A new key must keep the comma before it, as the pieces are joined without any
// check.
std::string JsonTrase(const RezultatTrase& r)
{
    using json::Broj17;
    std::string o = "{\"stanja\": [";
    for (std::size_t k = 0; k < r.slucajevi.size(); ++k)
        o += (k ? ", " : "") + ImeUJson(r.slucajevi[k]);
    o += "], \"polja\": [";
    for (std::size_t i = 0; i < r.polja.size(); ++i) {
        const PoljeTrase& p = r.polja[i];
        o += std::string(i ? ", " : "") + "{\"stubovi\": [";
        for (std::size_t j = 0; j < p.stubovi.size(); ++j)
            o += (j ? ", " : "") + std::to_string(p.stubovi[j]);
        o += "], \"merodavnoStanje\": " + json::Tekst(ImeMerodavnog(p.merodavno)) +
             ", \"tReferentno\": " + Broj17(p.tReferentno) +
             ", \"idealniRaspon\": " + Broj17(p.idealniRaspon) +
             ", \"montaznaSila\": " + Broj17(p.montaznaSila) +
             ", \"najvecaSila\": {\"T\": " + Broj17(p.najvecaSila.T) +
             ", \"sigma\": " + Broj17(p.najvecaSila.sigma) +
             ", \"raspon\": " + std::to_string(p.najvecaSila.raspon) +
             ", \"stanje\": " + ImeUJson(r.slucajevi[p.najvecaSila.stanje]) + "}, \"rasponi\": [";
        // The L0 listed here belongs to the field as a whole, outside its states; each state
        // repeats its spans with an L0 of its own in JsonStanja.
        for (std::size_t j = 0; j < p.L0.size(); ++j)
            o += std::string(j ? ", " : "") + "{\"L0\": " + Broj17(p.L0[j]) + "}";
        o += "], \"stanja\": [";
        for (std::size_t k = 0; k < p.stanja.size(); ++k)
            o += (k ? ", " : "") + JsonStanja(p.stanja[k]);
        o += "]}";
    }
    o += "], \"objekti\": [";
    for (std::size_t i = 0; i < r.objekti.size(); ++i) {
        const RezultatObjekta& ob = r.objekti[i];
        o += std::string(i ? ", " : "") + "{\"opis\": " + json::Tekst(ob.opis) +
             ", \"stacionaza\": " + Broj17(ob.stacionaza) + ", \"razmak\": " + Broj17(ob.razmak) +
             ", \"potrebno\": " + Broj17(ob.potrebno) +
             ", \"zadovoljava\": " + (ob.zadovoljava ? "true" : "false") +
             ", \"stanje\": " + ImeUJson(r.slucajevi[ob.stanje]) + ", \"poStanjima\": [";
        // These are bare numbers without state names, so a reader has only their order to go by;
        // it must stay that of ob.razmaci.
        for (std::size_t k = 0; k < ob.razmaci.size(); ++k)
            o += (k ? ", " : "") + Broj17(ob.razmaci[k]);
        o += "]}";
    }
    const NajmanjiRazmak& n = r.najmanji;
    // Read without a check, so the result must hold at least one state even when there are no
    // fields or objects to list.
    const SlucajOpterecenja& sn = r.slucajevi[n.stanje];
    o += "], \"najmanjiRazmak\": {\"stacionaza\": " + Broj17(n.stacionaza) +
         ", \"razmak\": " + Broj17(n.razmak) + ", \"t\": " + Broj17(sn.t) +
         ", \"led\": " + Da(sn.SaLedom()) + ", \"stanje\": " + ImeUJson(sn) +
         ", \"polje\": " + std::to_string(n.polje) +
         ", \"raspon\": " + std::to_string(n.raspon) + "}, \"sigurnosnaVisina\": " +
         Broj17(r.ulaz.sigurnosnaVisina) +
         ", \"zadovoljava\": " + (r.zadovoljava ? "true" : "false") +
         ", \"upozorenja\": " + JsonUpozorenja(r) + ", \"anvelopaStubova\": " + JsonAnvelope(r);
    // The key "struja" exists only when the result carries r.toplo. Whatever is not Ieee is
    // written as "cigre", so a third method would need its own branch here.
    if (r.toplo)
        o += ", \"struja\": {\"I\": " + Broj17(r.toplo->I) + ", \"temperatura\": " +
             Broj17(r.toplo->Tc) + ", \"metoda\": " +
             json::Tekst(r.toplo->metoda == MetodaTermicka::Ieee ? "ieee" : "cigre") + "}";
    o += "}";
    return o;
}

// A failure: its one line on standard error (in the JSON with --json), no document, no file.
IzlazKomande Neuspeh(IzlazKomande izlaz, Ishod ishod, const std::string& poruka)
{
    // What was built before the failure is dropped: if the DXF fails after the SVG was prepared,
    // the SVG goes too. The title, date, separator and list of inputs of the document stay. The
    // listing needs no clearing, because NeuspehNaGresku replaces it.
    izlaz.json.clear();
    izlaz.dokument.listoviA3.clear();
    izlaz.dokument.tabele.clear();
    izlaz.dokument.izvestajPosleTabela.clear();
    izlaz.dokument.izvestajRecenice = false;
    izlaz.datoteke.clear();
    return NeuspehNaGresku(std::move(izlaz), ishod, poruka);
}

} // namespace

// The array is a compile-time constant, so this span is set before any dynamic initialization. The
// table in Komande.cpp reads it while it is itself being initialized, and could otherwise see an
// empty span.
const std::span<const OpcijaKomande> opcijeTrase = opcije;

// An empty string means the call is in order; anything else is the usage message. This must pass
// before IzvrsiTrasu runs, which takes the value of --ulaz without asking whether it is there.
// Whether the file can be read shows only there.
std::string ProveriTrasu(const Poziv& p)
{
    if (!p.polja.empty())
        return "trasa prima samo opcije, ne " + std::string(p.polja.front());
    if (!p.Opcija("--ulaz"))
        return "trasa trazi --ulaz DATOTEKA";
    return {};
}

// Loads the route, computes it, then builds the outputs that were asked for. Errors on the way
// arrive as exceptions and are turned into an outcome at the end, all but lack of memory, which is
// passed on.
IzlazKomande IzvrsiTrasu(const Poziv& p)
{
    // Declared outside the try so that the handlers can still return what was filled in before the
    // exception.
    IzlazKomande izlaz;
    izlaz.dokument.naslov = NaslovTrase;
    izlaz.dokument.datum = DanasnjiDatum();
    izlaz.dokument.separator = p.separator;
    try {
        const std::string ulaz(*p.Opcija("--ulaz"));
        vod::Trasa t = vod::UcitajTrasu(ulaz);
        std::vector<UlazDokumenta> ulazi{{"ulaz", ulaz, ""}};
        if (const auto teren = p.Opcija("--teren")) {
            // The CSV replaces the terrain after the route is read, so the route file must load
            // without error even when its own terrain is not used.
            t.teren = vod::UcitajTerenCsv(std::string(*teren));
            ulazi.push_back({"teren", std::string(*teren), ""});
        }
        // Copied, not moved: the list is needed once more below, when the document for --pdf is
        // built.
        izlaz.dokument.ulazi = ulazi; // a failure below keeps them
        const RezultatTrase r = RacunajTrasu(
            vod::UlazTraseIzDatoteke(std::move(t), vod::UcitajKatalog()), p.separator, p.prekid);
        // Only what is printed is built: the JSON or the report, the document for --pdf (the
        // window's: the profile on A3 sheets to scale, the verdict, the tables and the report),
        // the drawing for --svg and --dxf.
        if (p.json)
            izlaz.json = JsonTrase(r);
        else
            IzvestajTrase(r, p.separator, izlaz.lista);
        // The document begun above is replaced as a whole, but keeps its date, so a run over
        // midnight shows one date. The last argument is the file name without folder and
        // extension: "vodovi/dv1.lanc" gives "dv1".
        if (p.pdf)
            izlaz.dokument = DokumentTrase(std::move(ulazi), r, p.separator, izlaz.dokument.datum,
                                           std::filesystem::path(ulaz).stem().string());
        const auto svg = p.Opcija("--svg");
        const auto dxf = p.Opcija("--dxf");
        if (svg || dxf) {
            // Drawn once and shared by both formats, so the SVG and the DXF show the same profile.
            const UzduzniProfil profil = NacrtajUzduzniProfil(r, p.separator);
            if (svg)
                izlaz.datoteke.push_back({std::string(*svg), UpisiSvgProfila(profil), "crtez"});
            if (dxf) {
#if defined(LANCANICA_DXF)
                // Caught here so that the writer's own message reaches the user; a plain
                // std::runtime_error would otherwise end in the last handler, which gives only the
                // general text.
                try {
                    izlaz.datoteke.push_back({std::string(*dxf), UpisiDxf(profil), "DXF"});
                } catch (const std::runtime_error& e) {
                    return Neuspeh(std::move(izlaz), Ishod::Greska, e.what());
                }
#else
                // A build without the DXF support refuses the whole call instead of leaving the
                // file out silently.
                return Neuspeh(std::move(izlaz), Ishod::Greska,
                               "DXF nije dostupan u ovoj gradnji (bez biblioteke dxflib)");
#endif
            }
        }
        izlaz.ishod = Ishod::Izvestaj;
        return izlaz;
    } catch (const EPrekidTrase&) {
        // A stop is not a failure, so no message is set. When it comes from RacunajTrasu, the
        // JSON, listing and files are still empty, as they are filled only after it returns.
        izlaz.ishod = Ishod::Obustavljeno;
        return izlaz;
    } catch (const EGreskaPodataka& e) {
        return Neuspeh(std::move(izlaz), Ishod::Greska, e.what());
    } catch (const EGreskaStanja& e) {
        return Neuspeh(std::move(izlaz), IshodGreskeStanja(e), e.what());
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so this handler must stand before the next
        // one.
        throw; // out of memory is no input error
    } catch (const std::exception&) {
        // For an unforeseen exception its own text is not shown, only the general message about
        // the input data.
        return Neuspeh(std::move(izlaz), Ishod::Greska, std::string(GreskaUUlaznimPodacima));
    }
}

} // namespace lancanica
