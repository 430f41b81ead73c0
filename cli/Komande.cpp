// SPDX-License-Identifier: GPL-3.0-or-later
#include "Komande.hpp"

#include "Crtez.hpp"
#include "Json.hpp"
#include "KomandaStanje.hpp"
#include "KomandaTermicki.hpp"
#include "KomandaTrase.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"

#include <array>

namespace lancanica {

namespace {

// The page of the drawing written with --svg, in pixels.
constexpr int sirinaSvg = 800, visinaSvg = 500;

// The usage error of a wrong number of fields: "<ime> trazi <polja>".
std::string BrojPolja(const Poziv& poziv, std::size_t potrebno, std::string_view ime,
                      std::string_view polja)
{
    // The count must match exactly, too many fields being as wrong as too few. The empty string is
    // the sign that all is well, as for the other checks in the table.
    if (poziv.polja.size() == potrebno)
        return {};
    // The word after the number follows Serbian grammar: "4 broja" but "5 brojeva". Three fields
    // given to parabolicna yield "parabolicna trazi Q0 LRASPON H SO (4 broja, dato 3)".
    return std::string(ime) + " trazi " + std::string(polja) + " (" + std::to_string(potrebno) +
           (potrebno < 5 ? " broja" : " brojeva") + ", dato " + std::to_string(poziv.polja.size()) +
           ")";
}

// ---- parabolicna ----

constexpr std::string_view poljaParabolicne = "Q0 LRASPON H SO";

// Reads the four fields by index without looking at their count, so the row's check must have
// passed first. The other calculations with fields below rely on their checks in the same way.
IzlazKomande Parabolicna(const Poziv& p)
{
    IzlazKomande izlaz;
    // The texts are passed by position, so their order must remain the one announced in
    // poljaParabolicne.
    const TekstoviParabolicne tekstovi{p.polja[0], p.polja[1], p.polja[2], p.polja[3]};
    RezultatParabolicne r{};
    izlaz.ishod = ProracunParabolicne(tekstovi, p.separator, izlaz.lista, &r);
    // The numbers in r are used only when the calculation ended with a report; with any other
    // outcome the JSON stays empty.
    if (izlaz.ishod == Ishod::Izvestaj)
        izlaz.json = json::Parabolicna(r);
    // Built for every outcome, from the same texts and listing, so a call that ended without a
    // result still has its document.
    izlaz.dokument = DokumentParabolicne(tekstovi, izlaz.lista, p.separator, DanasnjiDatum());
    return izlaz;
}

// ---- obicna ----

constexpr std::string_view poljaObicne = "Q0 LRASPON LUZETA H C";

// The same course as Parabolicna with five fields: the calculation fills the listing and r, then
// the JSON depends on the outcome and the document does not.
IzlazKomande Obicna(const Poziv& p)
{
    IzlazKomande izlaz;
    const TekstoviPretpostavljenoC tekstovi{p.polja[0], p.polja[1], p.polja[2], p.polja[3],
                                            p.polja[4]};
    RezultatObicne r{};
    izlaz.ishod = ProracunZaPretpostavljenoC(tekstovi, p.separator, izlaz.lista, &r);
    if (izlaz.ishod == Ishod::Izvestaj)
        izlaz.json = json::Obicna(r);
    izlaz.dokument = DokumentPretpostavljenogC(tekstovi, izlaz.lista, p.separator, DanasnjiDatum());
    return izlaz;
}

// ---- trazi-c ----

constexpr std::string_view poljaTrazenjaC = "Q0 LRASPON LUZETA H CPOC CKRAJ CKORAK TACNOST";

// The empty second member marks a switch without a value: TraziC looks only at whether it was
// given.
constexpr std::array opcijeTrazenjaC{
    OpcijaKomande{"--doslovno", "", false,
                  "  --doslovno     trazi-c proverava kandidata po kandidata, bez preskakanja\n"
                  "                 (sporo, za proveru rucno; ne obustavlja se)\n"},
};

// The members are named because the order of the fields differs from that of the structure: the
// step is declared before the two limits but typed after them, hence index 6 ahead of 4 and 5.
// Changing the order in poljaTrazenjaC means changing these indices too.
IzlazKomande TraziC(const Poziv& p)
{
    IzlazKomande izlaz;
    // Fields in the order of the window: ... CPOC CKRAJ CKORAK TACNOST.
    const TekstoviTrazenjaC tekstovi{.q0 = p.polja[0],
                                     .lRaspon = p.polja[1],
                                     .luzeta = p.polja[2],
                                     .h = p.polja[3],
                                     .korak = p.polja[6],
                                     .cpoc = p.polja[4],
                                     .ckraj = p.polja[5],
                                     .tacnost = p.polja[7]};
    RezultatObicne r{};
    // Both searches take the same arguments and fill the same kind of result, so everything after
    // this choice is common to them. The JSON is therefore the one that obicna gives.
    izlaz.ishod =
        p.Opcija("--doslovno")
            ? ProracunSaDoslovnimTrazenjemC(tekstovi, p.separator, izlaz.lista, p.prekid, &r)
            : ProracunSaTrazenjemC(tekstovi, p.separator, izlaz.lista, p.prekid, &r);
    if (izlaz.ishod == Ishod::Izvestaj)
        izlaz.json = json::Obicna(r);
    izlaz.dokument = DokumentTrazenjaC(tekstovi, izlaz.lista, p.separator, DanasnjiDatum());
    return izlaz;
}

// ---- tacna ----

constexpr std::string_view poljaTacne = "Q0 LRASPON H ZADATO VREDNOST";

constexpr std::array opcijeTacne{
    OpcijaKomande{"--svg", "DATOTEKA", true,
                  "  --svg DATOTEKA (ili --svg=DATOTEKA) tacna: i crtez uzeta u razmeri\n"
                  "                 (SVG 1.1, 800x500 piksela) u DATOTEKA\n"},
};

// Checks the fields by number and then the one that is a word, so that Tacna can use both without
// testing again.
std::string ProveriTacnu(const Poziv& p)
{
    // The count comes first because the next test reads the fourth field, which need not exist in
    // a shorter call.
    if (std::string greska = BrojPolja(p, 5, "tacna", poljaTacne); !greska.empty())
        return greska;
    if (!ZadataVelicinaPoImenu(p.polja[3]))
        return "ZADATO mora biti duzina, strela, sila ili c, ne " + std::string(p.polja[3]);
    return {};
}

IzlazKomande Tacna(const Poziv& p)
{
    IzlazKomande izlaz;
    // ZadataVelicinaPoImenu is dereferenced without a test: ProveriTacnu has already refused words
    // it does not know.
    const TekstoviTacne tekstovi{p.polja[0], p.polja[1], p.polja[2],
                                 *ZadataVelicinaPoImenu(p.polja[3]), p.polja[4]};
    RezultatTacne r;
    izlaz.ishod = ProracunTacne(tekstovi, p.separator, izlaz.lista, &r);
    if (izlaz.ishod == Ishod::Izvestaj) {
        izlaz.json = json::Tacna(r);
        // The drawing needs the solved curve in r, so it is made only after a report; with another
        // outcome --svg yields no file. The text is only put in the list with its path here,
        // nothing is written to disk.
        if (const auto svg = p.Opcija("--svg"))
            izlaz.datoteke.push_back(
                {std::string(*svg),
                 UpisiSvg(NacrtajTacnu(r, p.separator), sirinaSvg, visinaSvg), "crtez"});
    }
    izlaz.dokument = DokumentTacne(tekstovi, izlaz.lista, p.separator, DanasnjiDatum());
    return izlaz;
}

// ---- the table ----

const std::array komande{
    Komanda{
        .ime = "parabolicna",
        .polja = poljaParabolicne,
        .opis = "  parabolicna  parabolicna lancanica: opterecenje q0 [kN/m], raspon [m],\n"
                "               visinska razlika h [m], sila u temenu So [kN]\n",
        .opcije = {},
        .serija = VrstaProracuna::Parabolicna,
        .proveri = [](const Poziv& p) { return BrojPolja(p, 4, "parabolicna", poljaParabolicne); },
        .izvrsi = Parabolicna,
    },
    Komanda{
        .ime = "obicna",
        .polja = poljaObicne,
        .opis = "  obicna       obicna lancanica za pretpostavljeno c: q0 [kN/m], raspon [m],\n"
                "               duzina uzeta [m], visinska razlika H [m], parametar c [m]\n",
        .opcije = {},
        .serija = VrstaProracuna::Obicna,
        .proveri = [](const Poziv& p) { return BrojPolja(p, 5, "obicna", poljaObicne); },
        .izvrsi = Obicna,
    },
    Komanda{
        .ime = "trazi-c",
        .polja = poljaTrazenjaC,
        .opis = "  trazi-c      obicna lancanica, c se trazi od CPOC do CKRAJ sa korakom CKORAK\n"
                "               dok duzina uzeta ne odgovara zadatoj u granicama TACNOST [m]\n",
        .opcije = opcijeTrazenjaC,
        .serija = VrstaProracuna::TraziC,
        .proveri = [](const Poziv& p) { return BrojPolja(p, 8, "trazi-c", poljaTrazenjaC); },
        .izvrsi = TraziC,
    },
    Komanda{
        .ime = "tacna",
        .polja = poljaTacne,
        .opis = "  tacna        tacna lancanica, c se resava: q0 [kN/m], raspon [m], visina B\n"
                "               iznad A H [m] (bilo kog znaka) i ZADATO, jedno od: duzina (uzeta,\n"
                "               [m]), strela [m], sila (horizontalna So, [kN]), c [m]; sa --svg\n"
                "               jos i crtez uzeta u razmeri (SVG, 800x500) u DATOTEKA\n",
        .opcije = opcijeTacne,
        .serija = VrstaProracuna::Tacna,
        .proveri = ProveriTacnu,
        .izvrsi = Tacna,
    },
    Komanda{
        .ime = "stanje",
        .polja = "OPCIJE",
        .opis = "  stanje       jednacina stanja provodnika zateznog polja: merodavno stanje,\n"
                "               kriticni raspon i temperatura, stanja, najveca strela i montazna\n"
                "               tablica, tacnom i/ili parabolicnom metodom (opcije ispod)\n",
        .opcije = opcijeStanja,
        .serija = VrstaProracuna::Stanje,
        .proveri = ProveriStanje,
        .izvrsi = IzvrsiStanje,
    },
    Komanda{
        .ime = "trasa",
        .polja = "OPCIJE",
        .opis = "  trasa        uzduzni profil voda: zatezna polja sa lancima u ravnotezi,\n"
                "               razmaci do terena i objekata, opterecenja stubova (--ulaz)\n",
        .opcije = opcijeTrase,
        .serija = std::nullopt,
        .proveri = ProveriTrasu,
        .izvrsi = IzvrsiTrasu,
    },
    Komanda{
        .ime = "termicki",
        .polja = "OPCIJE",
        .opis = "  termicki     strujno opterecenje provodnika po IEEE 738-2012 ili CIGRE TB 601:\n"
                "               struja za temperaturu, temperatura za struju ili prelaz minut\n"
                "               po minut, sa svim clanovima toplotnog bilansa (opcije ispod)\n",
        .opcije = opcijeTermickog,
        .serija = std::nullopt,
        .proveri = ProveriTermicki,
        .izvrsi = IzvrsiTermicki,
    },
    Komanda{
        .ime = "provodnici",
        .polja = "",
        .opis = "  provodnici   katalog provodnika: ime, S, d, masa, E, alfa, Fp\n",
        .opcije = {},
        .serija = std::nullopt,
        .proveri = ProveriProvodnike,
        .izvrsi = IzvrsiProvodnike,
    },
};

} // namespace

// Turns an output into a failure with a single message. It takes the output by value, so a caller
// that no longer needs its own can move it in, as Neuspeh does for trasa. JSON and files are left
// as they are; a caller that may have filled them clears them first.
IzlazKomande NeuspehNaGresku(IzlazKomande izlaz, Ishod ishod, const std::string& poruka)
{
    izlaz.ishod = ishod;
    // The earlier listing is replaced, not extended, so no half-finished report stands before the
    // message.
    izlaz.lista = {poruka};
    izlaz.porukaNaGresku = true;
    // Must follow the assignment to lista, so that the document carries the same single line.
    izlaz.dokument.izvestaj = izlaz.lista;
    return izlaz;
}

// Gives nothing when the option is absent. A switch without a value still gives a result, possibly
// an empty text, so callers must test for presence and not for emptiness. The view refers to text
// kept elsewhere and must not outlive it.
std::optional<std::string_view> Poziv::Opcija(std::string_view ime) const
{
    std::optional<std::string_view> vrednost;
    // The loop does not stop at the first match, so the last one wins: --svg a.svg --svg b.svg
    // gives b.svg.
    for (const auto& [i, v] : opcije)
        if (i == ime)
            vrednost = v;
    return vrednost;
}

// A view of the table itself, in the order written above; the table lives as long as the program,
// so the span may be kept.
std::span<const Komanda> Komande()
{
    return komande;
}

// The name must match in full and in case: "tacna" is found, "Tacna" or "tac" is not. The pointer
// leads into the table, so the caller does not own it and must test it for null, the answer to an
// unknown name.
const Komanda* KomandaPoImenu(std::string_view ime)
{
    for (const Komanda& k : komande)
        if (k.ime == ime)
            return &k;
    return nullptr;
}

} // namespace lancanica
