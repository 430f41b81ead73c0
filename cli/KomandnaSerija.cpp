// SPDX-License-Identifier: GPL-3.0-or-later
#include "KomandnaSerija.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <iostream>
#include <thread>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace lancanica {
namespace {

constexpr int kodSviRedovi = 0;
constexpr int kodGreskaURedu = 2;
constexpr int kodNemaUlaza = 66; // EX_NOINPUT
constexpr int kodUlazIzlaz = 74; // EX_IOERR

int Poruka(const std::string& tekst, int kod)
{
    std::cerr << "lancanica-cli: " << tekst << '\n';
    return kod;
}

} // namespace

std::optional<unsigned> BrojNitiSerije(std::string_view tekst)
{
    unsigned n = 0;
    const auto [kraj, greska] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), n);
    if (greska != std::errc() || kraj != tekst.data() + tekst.size() || n < 1 || n > NajviseNiti)
        return std::nullopt;
    return n;
}

unsigned PodrazumevanoNiti()
{
    const unsigned jezgara = std::thread::hardware_concurrency();
    return jezgara == 0 ? 1 : std::min(jezgara, NajviseNiti);
}

int PokreniSeriju(VrstaProracuna proracun, const ZahtevSerije& zahtev, char decimalniSeparator)
{
#ifdef _WIN32
    // Bytes as they are: no CR added before each line end, the same file as on Linux.
    constexpr int nacin = O_RDONLY | O_BINARY;
    _setmode(0, O_BINARY);
    _setmode(1, O_BINARY);
#else
    constexpr int nacin = O_RDONLY;
#endif
    int ulaz = 0;
    if (zahtev.datoteka != "-") {
        // Asked before opening: Windows refuses to open a directory at all ("Permission denied").
        std::error_code greskaFs;
        if (std::filesystem::is_directory(zahtev.datoteka, greskaFs))
            return Poruka(zahtev.datoteka + " je direktorijum, ne datoteka", kodNemaUlaza);
        ulaz = ::open(zahtev.datoteka.c_str(), nacin);
        if (ulaz < 0)
            return Poruka("ne mogu da otvorim " + zahtev.datoteka + ": " + std::strerror(errno),
                          kodNemaUlaza);
        struct stat podaci {};
        if (::fstat(ulaz, &podaci) == 0 && S_ISDIR(podaci.st_mode)) {
            ::close(ulaz);
            return Poruka(zahtev.datoteka + " je direktorijum, ne datoteka", kodNemaUlaza);
        }
    }
    int greskaCitanja = 0;
    int greskaPisanja = 0;
    const Citac citac = [&](char* bafer, std::size_t velicina) -> std::ptrdiff_t {
        for (;;) {
            const auto n = ::read(ulaz, bafer,
                                  static_cast<unsigned>(std::min<std::size_t>(velicina, 1u << 30)));
            if (n >= 0)
                return n;
            if (errno != EINTR) {
                greskaCitanja = errno;
                return -1;
            }
        }
    };
    const Pisac pisac = [&](std::string_view tekst) {
        while (!tekst.empty()) {
            const auto n =
                ::write(1, tekst.data(),
                        static_cast<unsigned>(std::min<std::size_t>(tekst.size(), 1u << 30)));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                greskaPisanja = errno;
                return false;
            }
            tekst.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    };

    const IshodSerije ishod =
        IzvrsiSeriju({proracun, decimalniSeparator, zahtev.niti}, citac, pisac);
    if (ulaz != 0)
        ::close(ulaz);
    switch (ishod.vrsta) {
    case IshodSerije::Vrsta::GreskaPisanja:
        return Poruka(std::string("greska pri pisanju izlaza: ") + std::strerror(greskaPisanja),
                      kodUlazIzlaz);
    case IshodSerije::Vrsta::GreskaCitanja:
        return Poruka(
            "greska pri citanju " +
                (zahtev.datoteka == "-" ? std::string("standardnog ulaza") : zahtev.datoteka) +
                ": " + std::strerror(greskaCitanja),
            kodUlazIzlaz);
    case IshodSerije::Vrsta::Uradjeno:
        break;
    }
    return ishod.redovaSaGreskom > 0 ? kodGreskaURedu : kodSviRedovi;
}

} // namespace lancanica
