// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculations of lancanica-cli, one row of a table each: its name, its fields and options as
// --help shows them, how it checks and runs them, its JSON and document, and its batch (the CSV
// columns live with the batch in serija/). main() only reads the options, finds the row by the
// calculation's name and writes what the row gave: the report or JSON, then its files.
//
// Adding a calculation is adding a row to the table in Komande.cpp:
//   1. `ime`, `polja` (the words after the name in the usage line, "Q0 LRASPON H SO" or
//      "OPCIJE") and `opis` (its lines in --help, indented as the others);
//   2. `opcije`: the options of this calculation alone (`--svg DATOTEKA`, `--doslovno`, or for a
//      calculation of named inputs `--raspon A1,...`, `--provodnik IME`, ...), each with the name
//      of its value (empty for a flag), whether that value is a file the calculation writes (then
//      no other output may name the same file) and its lines in --help. They are accepted before
//      or after the name, and refused for any other calculation;
//   3. `proveri`: the usage errors of its fields and options (exit status 64), before anything runs;
//   4. `izvrsi`: the calculation itself, on a thread of its own (Poziv::prekid asks it to stop),
//      giving the report lines, the JSON object, the document for --pdf and any files it writes;
//   5. `serija`: its VrstaProracuna when it has a batch over CSV (--csv), else nullopt;
//   6. the manual page (docs/man/lancanica-cli.1.in), the README and, when it takes options, the
//      bash completion (dist/lancanica-cli.bash) follow; tests/cli/uputstvo.sh checks the page.

#include "Dokument.hpp"
#include "Rezultati.hpp"
#include "Serija.hpp"

#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lancanica {

// An option of one calculation only.
struct OpcijaKomande {
    std::string_view ime;      // "--svg"
    std::string_view vrednost; // the name of its value in --help ("DATOTEKA"), empty for a flag
    bool pise = false;         // the value is a file that the calculation writes
    std::string_view opis;     // its lines in --help, after the options of every calculation
};

// What the command line gives a calculation.
struct Poziv {
    std::vector<std::string_view> polja; // the words that are not options, after the name
    // Its own options as given, in order: name and value (empty for a flag).
    std::vector<std::pair<std::string_view, std::string_view>> opcije;
    char separator = '.';
    std::stop_token prekid;
    // What is printed: the JSON object (--json) or the report, and whether the document is
    // written (--pdf). A calculation builds only these.
    bool json = false;
    bool pdf = false;

    // The value of its own option `ime`, nullopt when not given.
    std::optional<std::string_view> Opcija(std::string_view ime) const;
};

// A file that a calculation writes beside its report (exit status 73 when it cannot).
struct IzlaznaDatoteka {
    std::string putanja;
    std::string sadrzaj;
    std::string sta; // what it holds, for the message: "crtez"
};

// What a calculation gives.
struct IzlazKomande {
    Ishod ishod{};
    ListaRezultata lista;        // the report, or the one line that took its place
    // The line that took the report's place goes to standard error (with the program's name),
    // not to standard output as the specified calculations' error line does; --json still gives
    // it as {"greska": ...} on standard output.
    bool porukaNaGresku = false;
    std::string json;            // the JSON object of a report (ishod Izvestaj)
    Dokument dokument;           // for --pdf, as the window's "Sacuvaj izvestaj..."
    std::vector<IzlaznaDatoteka> datoteke;
};

// A calculation of named options that failed: `izlaz` with its outcome `ishod` and the one line
// `poruka` in place of the report (and of the document's report), to standard error.
IzlazKomande NeuspehNaGresku(IzlazKomande izlaz, Ishod ishod, const std::string& poruka);

struct Komanda {
    std::string_view ime;
    std::string_view polja;
    std::string_view opis;
    std::span<const OpcijaKomande> opcije;
    std::optional<VrstaProracuna> serija;
    // Empty, or the usage error of the fields and options (exit status 64).
    std::string (*proveri)(const Poziv& poziv);
    IzlazKomande (*izvrsi)(const Poziv& poziv);
};

// Every calculation, in the order of --help.
std::span<const Komanda> Komande();

// The calculation called `ime`, nullptr when there is none.
const Komanda* KomandaPoImenu(std::string_view ime);

} // namespace lancanica
