// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conductor catalogue: the aluminium-steel conductors of the standard tables, shipped with the
// program (data/provodnici.json, compiled in, so that every copy of the program has it wherever it
// runs from), and the user's own file in the XDG data folder, whose entries add to the catalogue or
// change entries of the same name (only the values they give).
//
//   data/provodnici.json (built in) --+
//                                      +--> Katalog --> the command line, the window
//   $XDG_DATA_HOME/lancanica/provodnici.json --+

#include "Provodnik.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica::vod {

// The "format" and the highest "verzija" of a catalogue file.
inline constexpr std::string_view FormatKataloga = "lancanica-provodnici";
inline constexpr int VerzijaKataloga = 1;

struct StavkaKataloga {
    Provodnik provodnik;      // ime, S, d, masa (or tezina), E, alfa, Fp
    std::string konstrukcija; // wires of aluminium / steel, "26/7"; may be empty
    std::string izvor;        // where the values come from (the text of the file's "izvori")
};

struct Katalog {
    std::vector<StavkaKataloga> stavke; // in the order of the files

    // The entry of that name: the exact name, else the same name in other case or spacing, else
    // the one entry whose name ends in it after a space ("240/40" for "Al/C 240/40"). nullptr when
    // none or more than one fits.
    const StavkaKataloga* Nadji(std::string_view ime) const;
};

// Reads a catalogue file's text; `ime` names it in messages. Every entry needs "ime"; a new entry
// needs presek, precnik, masa or tezina, modul and alfa (prekidna is optional). With `osnova`,
// an entry whose name is already there changes only the values it gives. Throws EGreskaPodataka
// (NeispravanJson with line and column, NijeNasa, NovijaVerzija, NeispravanSadrzaj naming the entry
// and the field).
Katalog CitajKatalog(std::string_view tekst, std::string_view ime, const Katalog* osnova = nullptr);

// The catalogue shipped with the program.
const Katalog& UgradjeniKatalog();

// Where the user's catalogue file would be: $XDG_DATA_HOME/lancanica/provodnici.json when that
// variable holds an absolute path, else $HOME/.local/share/lancanica/provodnici.json; on Windows
// %APPDATA%\lancanica\provodnici.json. nullopt when the variables needed are not set.
std::optional<std::filesystem::path> PutanjaKorisnickogKataloga();

// The shipped catalogue with the user's file applied when it exists. Throws EGreskaPodataka for a
// user file that cannot be read or is malformed (the message names the file).
Katalog UcitajKatalog();

} // namespace lancanica::vod
