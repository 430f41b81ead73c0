// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch options of lancanica-cli: PRORACUN --csv DATOTEKA|- [--niti N], files and exit codes
// around IzvrsiSeriju.

#include "Serija.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lancanica {

struct ZahtevSerije {
    std::string datoteka; // "-" for the standard input
    unsigned niti = 1;
    std::string greska; // a usage error, when not empty
};

// The batch asked for by the arguments after the calculation's name: nullopt when they hold
// neither --csv nor --niti (then they are the calculation's numbers).
std::optional<ZahtevSerije> ProcitajZahtevSerije(std::span<const std::string_view> argumenti);

// Runs the batch from the file (or standard input) to standard output. Returns the exit status:
// 0 every row computed, 2 some row has a message in "greska", 66 the file cannot be opened,
// 74 a read or write error (with a message on standard error).
int PokreniSeriju(VrstaProracuna proracun, const ZahtevSerije& zahtev, char decimalniSeparator);

} // namespace lancanica
