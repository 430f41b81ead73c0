// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons of failed system calls in Serbian: the common error numbers by their meaning, the
// error codes of the file writer, any other number by its value.

#include "RazlogGreske.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <string>

using lancanica::RazlogGreske;

namespace {

struct Razlog {
    int kod;
    const char* ime;
    const char* tekst;
};

const Razlog cesti[] = {
    {ENOENT, "ENOENT", "nema takve datoteke ili foldera"},
    {EACCES, "EACCES", "pristup nije dozvoljen"},
    {EPERM, "EPERM", "radnja nije dozvoljena"},
    {EISDIR, "EISDIR", "na tom mestu je folder"},
    {ENOTDIR, "ENOTDIR", "deo putanje nije folder"},
    {ENOSPC, "ENOSPC", "na disku nema mesta"},
    {EROFS, "EROFS", "disk je samo za citanje"},
    {EEXIST, "EEXIST", "datoteka vec postoji"},
    {ENAMETOOLONG, "ENAMETOOLONG", "ime je predugacko"},
    {EIO, "EIO", "greska ulaza ili izlaza na uredjaju"},
    {EBUSY, "EBUSY", "uredjaj ili datoteka je zauzet"},
    {EINVAL, "EINVAL", "sistem ne prihvata zahtev"},
    {EXDEV, "EXDEV", "datoteka ne moze da se premesti na drugi disk"},
    {EMFILE, "EMFILE", "previse otvorenih datoteka"},
    {ENFILE, "ENFILE", "previse otvorenih datoteka u sistemu"},
    {EFBIG, "EFBIG", "datoteka je prevelika"},
    {EPIPE, "EPIPE", "druga strana je zatvorila vezu"},
    {ENXIO, "ENXIO", "uredjaj nije dostupan"},
    {ENOMEM, "ENOMEM", "nema dovoljno memorije"},
    {ENOTEMPTY, "ENOTEMPTY", "folder nije prazan"},
#ifdef ELOOP
    {ELOOP, "ELOOP", "previse simbolickih veza u putanji"},
#endif
#ifdef ETXTBSY
    {ETXTBSY, "ETXTBSY", "datoteka je program koji se upravo izvrsava"},
#endif
#ifdef EDQUOT
    {EDQUOT, "EDQUOT", "potrosen je dozvoljeni prostor na disku"},
#endif
#ifdef ENOTSUP
    {ENOTSUP, "ENOTSUP", "radnja nije podrzana"},
#endif
#ifdef EOPNOTSUPP
    {EOPNOTSUPP, "EOPNOTSUPP", "radnja nije podrzana"},
#endif
};

TEST(RazlogGreske, CestiBrojeviPoZnacenju)
{
    for (const Razlog& r : cesti) {
        EXPECT_EQ(RazlogGreske(r.kod), r.tekst) << r.ime;
        EXPECT_EQ(RazlogGreske(std::error_code(r.kod, std::generic_category())), r.tekst) << r.ime;
    }
}

// Every reason the program can give, for every small number: Serbian letters without
// diacritics, starting with a small letter, never empty.
TEST(RazlogGreske, SvakiRazlogJeNasegPisma)
{
    for (int kod = 0; kod < 300; ++kod) {
        const std::string razlog = RazlogGreske(kod);
        ASSERT_FALSE(razlog.empty()) << kod;
        EXPECT_TRUE(razlog[0] >= 'a' && razlog[0] <= 'z') << kod << ": " << razlog;
        for (const char z : razlog)
            EXPECT_TRUE(z >= ' ' && z <= '~') << kod << ": " << razlog;
    }
}

TEST(RazlogGreske, OstaliBrojeviPoVrednosti)
{
    EXPECT_EQ(RazlogGreske(0), "greska broj 0");
    EXPECT_EQ(RazlogGreske(9999), "greska broj 9999");
    EXPECT_EQ(RazlogGreske(-5), "greska broj -5");
    // A code of another kind than the system's: its number only.
    EXPECT_EQ(RazlogGreske(std::make_error_code(std::future_errc::broken_promise)),
              "greska broj " + std::to_string(static_cast<int>(std::future_errc::broken_promise)));
}

#ifdef _WIN32
TEST(RazlogGreske, SistemskeGreskeWindowsa)
{
    const auto sistemska = [](int kod) {
        return RazlogGreske(std::error_code(kod, std::system_category()));
    };
    EXPECT_EQ(sistemska(5), "pristup nije dozvoljen");         // ERROR_ACCESS_DENIED
    EXPECT_EQ(sistemska(3), "nema takve datoteke ili foldera"); // ERROR_PATH_NOT_FOUND
    EXPECT_EQ(sistemska(32), "uredjaj ili datoteka je zauzet"); // ERROR_SHARING_VIOLATION
    EXPECT_EQ(sistemska(112), "na disku nema mesta");          // ERROR_DISK_FULL
    EXPECT_EQ(sistemska(1234), "sistemska greska broj 1234");
}
#else
TEST(RazlogGreske, SistemskiKodJeBrojGreske)
{
    EXPECT_EQ(RazlogGreske(std::error_code(ENOSPC, std::system_category())), "na disku nema mesta");
    EXPECT_EQ(RazlogGreske(std::error_code(9999, std::system_category())), "greska broj 9999");
}
#endif

} // namespace
