// SPDX-License-Identifier: GPL-3.0-or-later
#include "CitanjeDatoteke.hpp"

#include "RazlogGreske.hpp"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lancanica {
namespace {

std::string Prevelika(const std::string& ime, std::size_t najvise)
{
    return ime + " je prevelika (vise od " + std::to_string(najvise) + " bajtova)";
}

#ifndef _WIN32

// Why a file of this mode is not read, empty for a regular file.
std::string NijeObicna(const std::string& ime, mode_t mod)
{
    if (S_ISREG(mod))
        return {};
    if (S_ISDIR(mod))
        return ime + " je direktorijum, ne datoteka";
    const char* vrsta = S_ISFIFO(mod)                  ? "FIFO"
                        : S_ISCHR(mod) || S_ISBLK(mod) ? "uredjaj"
                        : S_ISSOCK(mod)                ? "uticnica"
                                                       : "posebna datoteka";
    return ime + " nije obicna datoteka (" + vrsta + ")";
}

#endif

} // namespace

ProcitanaDatoteka ProcitajKorisnickuDatoteku(const std::filesystem::path& putanja,
                                              std::size_t najviseBajtova)
{
    ProcitanaDatoteka d;
    const std::string ime = putanja.string();
#ifdef _WIN32
    std::error_code greska;
    const auto status = std::filesystem::status(putanja, greska);
    if (std::filesystem::is_directory(status)) {
        d.greska = ime + " je direktorijum, ne datoteka";
        return d;
    }
    if (!greska && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        d.greska = ime + " nije obicna datoteka (uredjaj)";
        return d;
    }
    std::ifstream ulaz(putanja, std::ios::binary);
    if (!ulaz) {
        d.greska = "ne mogu da otvorim " + ime + ": " +
                   RazlogGreske(greska ? greska : std::make_error_code(std::errc::no_such_file_or_directory));
        return d;
    }
    char blok[65536];
    while (ulaz.read(blok, sizeof blok) || ulaz.gcount() > 0) {
        d.sadrzaj.append(blok, static_cast<std::size_t>(ulaz.gcount()));
        if (d.sadrzaj.size() > najviseBajtova) {
            d.sadrzaj.clear();
            d.greska = Prevelika(ime, najviseBajtova);
            return d;
        }
    }
    if (ulaz.bad())
        d.greska = "greska pri citanju " + ime + ": " + RazlogGreske(EIO);
    return d;
#else
    // The kind first, without opening: opening a device may act on it, opening a FIFO waits for
    // a writer.
    struct stat podaci {};
    if (::stat(ime.c_str(), &podaci) != 0) {
        d.greska = "ne mogu da otvorim " + ime + ": " + RazlogGreske(errno);
        return d;
    }
    if (std::string zasto = NijeObicna(ime, podaci.st_mode); !zasto.empty()) {
        d.greska = std::move(zasto);
        return d;
    }
    if (static_cast<unsigned long long>(podaci.st_size) > najviseBajtova) {
        d.greska = Prevelika(ime, najviseBajtova);
        return d;
    }
    // The name may have become something else since: open without waiting and look again.
    int f = -1;
    do
        f = ::open(ime.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (f < 0 && errno == EINTR);
    if (f < 0) {
        d.greska = "ne mogu da otvorim " + ime + ": " + RazlogGreske(errno);
        return d;
    }
    const auto zatvori = [f] { ::close(f); };
    if (::fstat(f, &podaci) != 0) {
        d.greska = "ne mogu da otvorim " + ime + ": " + RazlogGreske(errno);
        zatvori();
        return d;
    }
    if (std::string zasto = NijeObicna(ime, podaci.st_mode); !zasto.empty()) {
        d.greska = std::move(zasto);
        zatvori();
        return d;
    }
    d.sadrzaj.reserve(static_cast<std::size_t>(podaci.st_size));
    char blok[65536];
    for (;;) {
        const ssize_t n = ::read(f, blok, sizeof blok);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            d.greska = "greska pri citanju " + ime + ": " + RazlogGreske(errno);
            d.sadrzaj.clear();
            break;
        }
        if (n == 0)
            break;
        d.sadrzaj.append(blok, static_cast<std::size_t>(n));
        if (d.sadrzaj.size() > najviseBajtova) { // it grew while being read
            d.greska = Prevelika(ime, najviseBajtova);
            d.sadrzaj.clear();
            break;
        }
    }
    zatvori();
    return d;
#endif
}

std::string SkraceniPrikaz(std::string_view tekst, std::size_t najvise)
{
    if (tekst.size() <= najvise)
        return std::string(tekst);
    std::size_t kraj = najvise;
    // Back to the first byte of a UTF-8 character (continuation bytes are 10xxxxxx).
    while (kraj > 0 && (static_cast<unsigned char>(tekst[kraj]) & 0xC0) == 0x80)
        --kraj;
    return std::string(tekst.substr(0, kraj)) + "... (" + std::to_string(tekst.size()) + " bajtova)";
}

} // namespace lancanica
