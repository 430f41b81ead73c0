// SPDX-License-Identifier: GPL-3.0-or-later
#include "KomandnaSerija.hpp"

#include "RazlogGreske.hpp"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <iostream>
#include <thread>
#ifdef _WIN32
#include <io.h>
#else
#include <atomic>
#include <csignal>
#include <poll.h>
#include <pthread.h>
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

#ifndef _WIN32
std::atomic<int> signalSerije{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void PrimiSignalSerije(int signal)
{
    signalSerije.store(signal);
}

// While it lives, SIGINT and SIGTERM stop the batch between two blocks of rows, never inside a
// write: they are blocked in every thread of the batch (its threads inherit the mask of the one
// that starts them) and taken only while the reading thread waits for input, or seen pending by
// the writer before its next block. Either ends the batch; the rows written stay, each whole.
class ZaustavljanjeSerije {
public:
    ZaustavljanjeSerije()
    {
        sigemptyset(&signali_);
        sigaddset(&signali_, SIGINT);
        sigaddset(&signali_, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signali_, &staraMaska_);
        cekanje_ = staraMaska_;
        sigdelset(&cekanje_, SIGINT);
        sigdelset(&cekanje_, SIGTERM);
        struct sigaction radnja {};
        radnja.sa_handler = PrimiSignalSerije;
        sigemptyset(&radnja.sa_mask);
        radnja.sa_flags = 0; // no SA_RESTART: the wait for input ends with EINTR
        sigaction(SIGINT, &radnja, &stariInt_);
        sigaction(SIGTERM, &radnja, &stariTerm_);
    }
    ~ZaustavljanjeSerije()
    {
        Signal(); // takes one that is still pending before the old handlers are back
        sigaction(SIGINT, &stariInt_, nullptr);
        sigaction(SIGTERM, &stariTerm_, nullptr);
        pthread_sigmask(SIG_SETMASK, &staraMaska_, nullptr);
    }
    ZaustavljanjeSerije(const ZaustavljanjeSerije&) = delete;
    ZaustavljanjeSerije& operator=(const ZaustavljanjeSerije&) = delete;

    // Whether a signal has come (taken or still pending).
    bool Stigao() const
    {
        if (signalSerije.load() != 0)
            return true;
        sigset_t cekaju;
        sigemptyset(&cekaju);
        return sigpending(&cekaju) == 0 &&
               (sigismember(&cekaju, SIGINT) == 1 || sigismember(&cekaju, SIGTERM) == 1);
    }

    // The signal that came, 0 when none did; a pending one is taken.
    int Signal()
    {
        const timespec odmah{};
        int signal = 0;
        while ((signal = sigtimedwait(&signali_, nullptr, &odmah)) > 0)
            if (signalSerije.load() == 0)
                signalSerije.store(signal);
        return signalSerije.load();
    }

    // Waits until `opisnik` can be read; false when a signal came first.
    bool CekajUlaz(int opisnik) const
    {
        pollfd ceka{opisnik, POLLIN, 0};
        for (;;) {
            if (Stigao())
                return false;
            if (::ppoll(&ceka, 1, nullptr, &cekanje_) >= 0 || errno != EINTR)
                return true; // a failed wait is left for read() to report
        }
    }

private:
    sigset_t signali_{}, staraMaska_{}, cekanje_{};
    struct sigaction stariInt_ {}, stariTerm_ {};
};
#endif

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
            return Poruka("ne mogu da otvorim " + zahtev.datoteka + ": " + RazlogGreske(errno),
                          kodNemaUlaza);
        struct stat podaci {};
        if (::fstat(ulaz, &podaci) == 0 && S_ISDIR(podaci.st_mode)) {
            ::close(ulaz);
            return Poruka(zahtev.datoteka + " je direktorijum, ne datoteka", kodNemaUlaza);
        }
    }
    int greskaCitanja = 0;
    int greskaPisanja = 0;
#ifndef _WIN32
    ZaustavljanjeSerije zaustavljanje;
#endif
    const Citac citac = [&](char* bafer, std::size_t velicina) -> std::ptrdiff_t {
#ifndef _WIN32
        if (!zaustavljanje.CekajUlaz(ulaz))
            return 0; // stopped: the input ends here
#endif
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
#ifndef _WIN32
        if (zaustavljanje.Stigao())
            return false; // stopped: no more rows
#endif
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
#ifndef _WIN32
    if (const int signal = zaustavljanje.Signal(); signal != 0)
        return 128 + signal; // the rows written so far stay, each whole
#endif
    switch (ishod.vrsta) {
    case IshodSerije::Vrsta::GreskaPisanja:
        return Poruka(std::string("greska pri pisanju izlaza: ") + RazlogGreske(greskaPisanja),
                      kodUlazIzlaz);
    case IshodSerije::Vrsta::GreskaCitanja:
        return Poruka(
            "greska pri citanju " +
                (zahtev.datoteka == "-" ? std::string("standardnog ulaza") : zahtev.datoteka) +
                ": " + RazlogGreske(greskaCitanja),
            kodUlazIzlaz);
    case IshodSerije::Vrsta::Uradjeno:
        break;
    }
    return ishod.redovaSaGreskom > 0 ? kodGreskaURedu : kodSviRedovi;
}

} // namespace lancanica
