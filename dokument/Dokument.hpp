// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report as a document: what a saved file or a printed page of a calculation holds. It is built
// from the texts that produced the report (by a calculation window or by the command line) and
// written by separate writers: PisanjeDokumenta (text and CSV, here) and stampa/ (PDF and the
// printer, with Qt). No Qt here.

#include "KoloneProracuna.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"
#include "Rezultati.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica {

// One input as the window shows it: its label, the text of its field, its unit (may be empty).
struct UlazDokumenta {
    std::string labela;
    std::string tekst;
    std::string jedinica;

    bool operator==(const UlazDokumenta&) const = default;
};

// A table of a report (the states of a conductor, its stringing table): a title, the column
// headers (the first names the row headers' column) and the rows, each beginning with its header.
// Every cell is text as the window shows it.
struct TabelaDokumenta {
    std::string naslov;
    std::vector<std::string> zaglavlje;
    std::vector<std::vector<std::string>> redovi;

    bool operator==(const TabelaDokumenta&) const = default;
};

struct Dokument {
    std::string naslov;                // the calculation, as the window's title
    std::string rezim;                 // the window's mode; empty where it has one only
    std::string datum;                 // the day the document was made, "16.12.2026."
    std::vector<UlazDokumenta> ulazi;  // in the order of the window, top to bottom
    ListaRezultata izvestaj;           // the report exactly as the result box shows it
    char separator = '.';              // the decimal separator the report was written with
    std::string slikaSvg;              // the picture as SVG text; empty for none
    VrstaProracuna vrsta = VrstaProracuna::Parabolicna; // which columns its CSV has
    // The quantities of the report in the order of Kolone(vrsta).izlazi, as the report prints
    // them (TekstoviVelicina); empty when the calculation gave no report.
    std::vector<std::string> velicine;
    // Tables of the inputs, right after the inputs and before the report (the supports and the
    // objects of a route); most documents none.
    std::vector<TabelaDokumenta> tabeleUlaza;
    std::vector<TabelaDokumenta> tabele; // after the report, in this order; most documents none
    // Tables after those, each beginning a page of its own (the stringing table of each tension
    // section of a route); most documents none.
    std::vector<TabelaDokumenta> tabeleNaStrani;
    // A report after the tables and the drawings, always in the fixed-width font of a report (a
    // route's text report after its verdict and tables); empty for most documents.
    ListaRezultata izvestajPosleTabela;
    std::vector<std::string> crteziSvg;  // drawings after the tables, as SVG text
    // The report is sentences, not the lines of a result box: the PDF sets them as its body text,
    // broken between words, instead of in the fixed-width font of a report.
    bool izvestajRecenice = false;

    // Sheets before everything else, each an SVG of an A3 landscape page (at 96 pixels to the
    // inch) printed on a page of its own at its size: a drawing to scale (the longitudinal
    // profile). Empty for most documents.
    std::vector<std::string> listoviA3;

    bool operator==(const Dokument&) const = default;
};

// "16.12.2026." for day 16, month 12, year 2026.
std::string TekstDatuma(int dan, int mesec, int godina);

// Today's date in the local time zone, as TekstDatuma writes it.
std::string DanasnjiDatum();

// The illustrations of the calculation windows (pictures/), as SVG text.
std::string_view SlikaParabolicne();
std::string_view SlikaObicne();

// The modes of the ordinary catenary window, as its radio buttons name them.
inline constexpr std::string_view RezimTrazenja = "Sam trazi c";
inline constexpr std::string_view RezimPretpostavljenogC = "Racunaj samo za pretpostavljeno c";

// The documents of the three calculations: the texts that were calculated, the lines they gave,
// the separator they were read and written with, and the date to print.
Dokument DokumentParabolicne(const TekstoviParabolicne& tekstovi, const ListaRezultata& izvestaj,
                             char separator, std::string datum);
Dokument DokumentPretpostavljenogC(const TekstoviPretpostavljenoC& tekstovi,
                                   const ListaRezultata& izvestaj, char separator,
                                   std::string datum);
Dokument DokumentTrazenjaC(const TekstoviTrazenjaC& tekstovi, const ListaRezultata& izvestaj,
                           char separator, std::string datum);
// The exact catenary: its picture is the drawing of the computed cable, given as SVG text (none
// when empty).
Dokument DokumentTacne(const TekstoviTacne& tekstovi, const ListaRezultata& izvestaj,
                       char separator, std::string datum, std::string slikaSvg = {});

// The quantities of a result (VelicineTacne and the like) as the report prints them.
std::vector<std::string> TekstoviVelicina(std::span<const Broj> velicine, char separator);

// A quantity of a report: a line that ends in "NAME = NUMBER [UNIT]" (spaces optional) gives the
// last word before the last "=", the number's text as printed (trimmed) and the unit. Lines whose
// text after the last "=" is not one number (a formula, a heading, a message) give none.
struct VelicinaIzvestaja {
    std::string ime;
    std::string vrednost;
    std::string jedinica;

    bool operator==(const VelicinaIzvestaja&) const = default;
};

std::vector<VelicinaIzvestaja> VelicineIzvestaja(const ListaRezultata& izvestaj, char separator);

} // namespace lancanica
