// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch of lancanica-cli: PRORACUN --csv DATOTEKA|- [--niti N], files, signals and exit
// codes around IzvrsiSeriju.

#include "Serija.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace lancanica {

struct ZahtevSerije {
    std::string datoteka; // "-" for the standard input
    unsigned niti = 1;
};

// The value of --niti (1 to NajviseNiti), nullopt when it is not one.
std::optional<unsigned> BrojNitiSerije(std::string_view tekst);
inline constexpr unsigned NajviseNiti = 256;

// The threads of a batch without --niti: one per core.
unsigned PodrazumevanoNiti();

// Runs the batch from the file (or standard input) to standard output. Returns the exit status:
// 0 every row computed, 2 some row has a message in "greska", 66 the file cannot be opened,
// 74 a read or write error (with a message on standard error).
int PokreniSeriju(VrstaProracuna proracun, const ZahtevSerije& zahtev, char decimalniSeparator);

} // namespace lancanica
