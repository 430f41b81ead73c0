// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file that the user names or keeps (a .lanc, the user's catalogue): the one way
// the program takes such a file in, so that no file can hang it or flood its memory.
//
//   path -> symbolic links followed -> a regular file no larger than the limit: its bytes
//        -> a directory, a FIFO, a device, a socket: refused before it is opened for reading,
//           and opened without blocking, so that a FIFO that appears in between cannot hang it
//        -> larger than the limit (or growing past it while read): refused
// No Qt. The messages are Serbian and name the file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lancanica {

// The largest file of the user's data that is read [bytes]: a tension section of the largest
// size is a few kilobytes, the whole shipped catalogue twenty.
inline constexpr std::size_t NajvecaKorisnickaDatoteka = std::size_t{4} << 20;

struct ProcitanaDatoteka {
    std::string sadrzaj; // the bytes, when read
    std::string greska;  // empty when read, else why not, naming the file
};

// The whole content of the regular file `putanja`, at most `najviseBajtova` bytes. Never blocks
// on a FIFO or a device and never reads more than the limit and one buffer beyond it.
// The failures (greska):
//   "<putanja> je direktorijum, ne datoteka"
//   "<putanja> nije obicna datoteka (FIFO|uredjaj|uticnica)"
//   "ne mogu da otvorim <putanja>: <razlog>"
//   "<putanja> je prevelika (vise od N bajtova)"
//   "greska pri citanju <putanja>: <razlog>"
ProcitanaDatoteka ProcitajKorisnickuDatoteku(const std::filesystem::path& putanja,
                                              std::size_t najviseBajtova = NajvecaKorisnickaDatoteka);

// The longest text of a value that a message repeats [bytes].
inline constexpr std::size_t NajduziPrikazVrednosti = 40;

// `tekst` as a message repeats it: whole when it has at most `najvise` bytes, else its first
// bytes (never cutting a UTF-8 character) followed by "... (N bajtova)".
std::string SkraceniPrikaz(std::string_view tekst, std::size_t najvise = NajduziPrikazVrednosti);

} // namespace lancanica
