// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Batch work: every calculation over CSV rows, streaming, on several threads.
//
//   Citac -> the calling thread cuts lines into blocks (empty and '#' lines dropped)
//         -> N worker std::jthreads compute whole blocks (each with its own x87 state)
//         -> one writer thread hands finished blocks to the Pisac, strictly in input order.
// At most 2N + 2 blocks of at most 1024 rows are alive at once, so the memory stays the same
// whatever the number of rows. Nothing in here knows about files, the locale or exit codes.

#include "KoloneProracuna.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lancanica {

// The header line of a batch (without its end): the columns of KoloneProracuna, separated by
// SeparatorPolja.
std::string ZaglavljeSerije(VrstaProracuna proracun, char decimalniSeparator);

// Reads up to `velicina` bytes into `bafer`, blocking only until some are there (like read(2)):
// the count, 0 at the end of the input, or -1 on a read error.
using Citac = std::function<std::ptrdiff_t(char* bafer, std::size_t velicina)>;
// Writes and flushes all of `tekst`; false when that failed.
using Pisac = std::function<bool(std::string_view tekst)>;

struct OpcijeSerije {
    VrstaProracuna proracun = VrstaProracuna::Parabolicna;
    char decimalniSeparator = '.';
    unsigned niti = 1; // worker threads, at least 1
};

struct IshodSerije {
    enum class Vrsta {
        Uradjeno,      // every row was written
        GreskaCitanja, // the Citac failed; the rows before it were written
        GreskaPisanja, // the Pisac failed; the batch stopped
    };
    Vrsta vrsta = Vrsta::Uradjeno;
    std::uint64_t redova = 0;          // result rows written
    std::uint64_t redovaSaGreskom = 0; // of them with a message in "greska"
};

// Longest line taken as a row, in characters without its end (LF or CR LF); a longer line is
// skipped and its row is an error row. So is a line holding a NUL byte, whose text is not copied.
inline constexpr std::size_t NajduziRed = std::size_t{1} << 18;

// Writes the header, then one row per input row, in input order. Each input line holds the
// fields of the calculation's arguments, in their order, separated by SeparatorPolja (quoted
// fields allowed). A line of blanks only and a line whose first non-blank character is '#' are
// skipped, and so is a first line that names the input columns as the header does (in any
// case); a UTF-8 byte order mark before the first line and a CR before a line end are dropped.
// A row that cannot be computed (an unreadable field, a failed check, a wrong number of fields,
// "Nije nadjeno c!!!") keeps its place: its fields, empty result columns and the message in
// "greska". Results are written by UpisiKratko.
IshodSerije IzvrsiSeriju(const OpcijeSerije& opcije, const Citac& citac, const Pisac& pisac);

} // namespace lancanica
