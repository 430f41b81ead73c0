// SPDX-License-Identifier: GPL-3.0-or-later
#include "RazlogGreske.hpp"

#include <cerrno>

namespace lancanica {

namespace {

struct Razlog {
    int kod;
    const char* tekst;
};

// Some numbers share a value on some systems (ENOTSUP and EOPNOTSUPP on Linux): the first row
// with the number gives its reason.
constexpr Razlog razlozi[] = {
    {ENOENT, "nema takve datoteke ili foldera"},
    {EACCES, "pristup nije dozvoljen"},
    {EPERM, "radnja nije dozvoljena"},
    {EISDIR, "na tom mestu je folder"},
    {ENOTDIR, "deo putanje nije folder"},
    {ENOSPC, "na disku nema mesta"},
    {EROFS, "disk je samo za citanje"},
    {EEXIST, "datoteka vec postoji"},
    {ENAMETOOLONG, "ime je predugacko"},
#ifdef ELOOP
    {ELOOP, "previse simbolickih veza u putanji"},
#endif
    {EIO, "greska ulaza ili izlaza na uredjaju"},
    {EBUSY, "uredjaj ili datoteka je zauzet"},
#ifdef ETXTBSY
    {ETXTBSY, "datoteka je program koji se upravo izvrsava"},
#endif
    {EINVAL, "sistem ne prihvata zahtev"},
    {EXDEV, "datoteka ne moze da se premesti na drugi disk"},
#ifdef EDQUOT
    {EDQUOT, "potrosen je dozvoljeni prostor na disku"},
#endif
    {EMFILE, "previse otvorenih datoteka"},
    {ENFILE, "previse otvorenih datoteka u sistemu"},
    {EFBIG, "datoteka je prevelika"},
    {EPIPE, "druga strana je zatvorila vezu"},
    {ENXIO, "uredjaj nije dostupan"},
    {ENODEV, "nema takvog uredjaja"},
    {ENOMEM, "nema dovoljno memorije"},
    {EAGAIN, "privremeno nedostupno, pokusajte ponovo"},
    {EINTR, "prekinuto signalom"},
    {EBADF, "datoteka nije otvorena za tu radnju"},
    {ENOTEMPTY, "folder nije prazan"},
#ifdef ENOTSUP
    {ENOTSUP, "radnja nije podrzana"},
#endif
#ifdef EOPNOTSUPP
    {EOPNOTSUPP, "radnja nije podrzana"},
#endif
};

#ifdef _WIN32
// The common system errors of Windows's file calls, as error numbers.
struct SistemskaGreska {
    int sistemska;
    int kod;
};
constexpr SistemskaGreska sistemske[] = {
    {2, ENOENT},         // ERROR_FILE_NOT_FOUND
    {3, ENOENT},         // ERROR_PATH_NOT_FOUND
    {4, EMFILE},         // ERROR_TOO_MANY_OPEN_FILES
    {5, EACCES},         // ERROR_ACCESS_DENIED
    {8, ENOMEM},         // ERROR_NOT_ENOUGH_MEMORY
    {14, ENOMEM},        // ERROR_OUTOFMEMORY
    {17, EXDEV},         // ERROR_NOT_SAME_DEVICE
    {19, EROFS},         // ERROR_WRITE_PROTECT
    {32, EBUSY},         // ERROR_SHARING_VIOLATION
    {33, EBUSY},         // ERROR_LOCK_VIOLATION
    {39, ENOSPC},        // ERROR_HANDLE_DISK_FULL
    {80, EEXIST},        // ERROR_FILE_EXISTS
    {112, ENOSPC},       // ERROR_DISK_FULL
    {123, EINVAL},       // ERROR_INVALID_NAME
    {183, EEXIST},       // ERROR_ALREADY_EXISTS
    {206, ENAMETOOLONG}, // ERROR_FILENAME_EXCED_RANGE
    {267, ENOTDIR},      // ERROR_DIRECTORY
};
#endif

std::string BrojGreske(int kod)
{
    return "greska broj " + std::to_string(kod);
}

} // namespace

std::string RazlogGreske(int kod)
{
    for (const Razlog& r : razlozi)
        if (r.kod == kod)
            return r.tekst;
    return BrojGreske(kod);
}

std::string RazlogGreske(std::error_code kod)
{
    if (kod.category() == std::generic_category())
        return RazlogGreske(kod.value());
    if (kod.category() == std::system_category()) {
#ifdef _WIN32
        for (const SistemskaGreska& s : sistemske)
            if (s.sistemska == kod.value())
                return RazlogGreske(s.kod);
        return "sistemska " + BrojGreske(kod.value());
#else
        return RazlogGreske(kod.value());
#endif
    }
    return BrojGreske(kod.value());
}

} // namespace lancanica
