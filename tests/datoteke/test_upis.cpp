// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file: a regular file replaced whole or left as it was, links followed, a FIFO written
// in place, and the error of the step that failed.

#include "UpisDatoteke.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using lancanica::IstaDatoteka;
using lancanica::UpisiDatoteku;

namespace {

std::string Procitaj(const fs::path& p)
{
    std::ifstream ulaz(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ulaz), {}};
}

void Napisi(const fs::path& p, const std::string& tekst)
{
    std::ofstream(p, std::ios::binary) << tekst;
}

// A folder of its own for each test, removed afterwards; nothing outside it is touched.
class Upis : public ::testing::Test {
protected:
    void SetUp() override
    {
        char sablon[] = "/tmp/lancanica-upis-XXXXXX";
        ASSERT_NE(::mkdtemp(sablon), nullptr);
        folder_ = sablon;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The names in the folder: no temporary file may stay behind.
    std::vector<std::string> Imena() const
    {
        std::vector<std::string> imena;
        for (const auto& d : fs::directory_iterator(folder_))
            imena.push_back(d.path().filename().string());
        std::sort(imena.begin(), imena.end());
        return imena;
    }

    fs::path folder_;
};

TEST_F(Upis, NovaDatotekaSaDozvolamaPoUmasku)
{
    const mode_t stari = ::umask(027);
    const std::error_code greska = UpisiDatoteku(folder_ / "nova.txt", "sadrzaj\n");
    ::umask(stari);
    ASSERT_FALSE(greska) << greska.message();
    EXPECT_EQ(Procitaj(folder_ / "nova.txt"), "sadrzaj\n");
    struct stat s {};
    ASSERT_EQ(::stat((folder_ / "nova.txt").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0640u);
    EXPECT_EQ(Imena(), std::vector<std::string>{"nova.txt"});
}

TEST_F(Upis, PostojecaSeZamenjujeCelaIZadrzavaDozvole)
{
    const fs::path p = folder_ / "izvestaj.pdf";
    Napisi(p, "stari sadrzaj koji je duzi od novog");
    ASSERT_EQ(::chmod(p.c_str(), 0604), 0);
    struct stat pre {};
    ASSERT_EQ(::stat(p.c_str(), &pre), 0);
    ASSERT_FALSE(UpisiDatoteku(p, "novi"));
    EXPECT_EQ(Procitaj(p), "novi");
    struct stat posle {};
    ASSERT_EQ(::stat(p.c_str(), &posle), 0);
    EXPECT_EQ(posle.st_mode & 07777, 0604u);
    EXPECT_NE(posle.st_ino, pre.st_ino) << "nije zamenjena preimenovanjem nove";
    EXPECT_EQ(Imena(), std::vector<std::string>{"izvestaj.pdf"});
}

// Links, relative and in a chain, and a dangling one: the file they end in is written, each link
// stays a link.
TEST_F(Upis, VezaSePratiDoCilja)
{
    fs::create_directory(folder_ / "pod");
    Napisi(folder_ / "pod" / "cilj.svg", "stari");
    fs::create_symlink("pod/cilj.svg", folder_ / "veza1");
    fs::create_symlink("veza1", folder_ / "veza2");
    fs::create_symlink("nema.svg", folder_ / "pod" / "visi");
    ASSERT_FALSE(UpisiDatoteku(folder_ / "veza2", "novi"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "veza1"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "veza2"));
    EXPECT_EQ(Procitaj(folder_ / "pod" / "cilj.svg"), "novi");

    ASSERT_FALSE(UpisiDatoteku(folder_ / "pod" / "visi", "kroz vezu koja visi"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "pod" / "visi"));
    EXPECT_EQ(Procitaj(folder_ / "pod" / "nema.svg"), "kroz vezu koja visi");
    EXPECT_EQ(Imena(), (std::vector<std::string>{"pod", "veza1", "veza2"}));
}

TEST_F(Upis, FifoSePiseNaMestu)
{
    const fs::path p = folder_ / "cev";
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    std::string procitano;
    std::thread citac([&] { procitano = Procitaj(p); });
    const std::string sadrzaj(200000, 'x'); // more than the pipe holds at once
    const std::error_code greska = UpisiDatoteku(p, sadrzaj);
    citac.join();
    ASSERT_FALSE(greska) << greska.message();
    EXPECT_EQ(procitano, sadrzaj);
    EXPECT_TRUE(fs::is_fifo(p));
    EXPECT_EQ(Imena(), std::vector<std::string>{"cev"});
}

// A reader that leaves early: EPIPE, and the program is not stopped by SIGPIPE.
TEST_F(Upis, FifoBezCitacaJeGreska)
{
    const fs::path p = folder_ / "cev";
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    std::thread citac([&] {
        const int d = ::open(p.c_str(), O_RDONLY);
        char bajt[10];
        EXPECT_EQ(::read(d, bajt, sizeof bajt), 10);
        ::close(d);
    });
    const std::error_code greska = UpisiDatoteku(p, std::string(4 << 20, 'x'));
    citac.join();
    EXPECT_EQ(greska, std::errc::broken_pipe) << greska.message();
}

// A write that fails halfway (the file size limit, which binds root too, as a full disk would):
// its error, the old file as it was, no temporary file left.
TEST_F(Upis, NeuspelUpisOstavljaStaru)
{
    const fs::path p = folder_ / "izvestaj.pdf";
    Napisi(p, "stari");
    const auto staroPonasanje = std::signal(SIGXFSZ, SIG_IGN);
    rlimit staro {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &staro), 0);
    rlimit malo = staro;
    malo.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &malo), 0);
    const std::error_code greska = UpisiDatoteku(p, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &staro);
    std::signal(SIGXFSZ, staroPonasanje);
    EXPECT_EQ(greska, std::errc::file_too_large) << greska.message();
    EXPECT_EQ(Procitaj(p), "stari");
    EXPECT_EQ(Imena(), std::vector<std::string>{"izvestaj.pdf"});
}

// The error of the step that failed, for root too.
TEST_F(Upis, GreskaKoraka)
{
    Napisi(folder_ / "obicna", "x");
    EXPECT_EQ(UpisiDatoteku(folder_ / "obicna" / "x.pdf", "y"), std::errc::not_a_directory);
    EXPECT_EQ(UpisiDatoteku(folder_, "y"), std::errc::is_a_directory);
    EXPECT_EQ(UpisiDatoteku(folder_ / "nema" / "x.pdf", "y"),
              std::errc::no_such_file_or_directory);
    fs::create_symlink("petlja", folder_ / "petlja");
    EXPECT_EQ(UpisiDatoteku(folder_ / "petlja", "y"), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(Procitaj(folder_ / "obicna"), "x");
    // A file of the system's interface cannot be written, and the folder is not to blame.
    if (fs::is_regular_file("/proc/version")) {
        const std::error_code greska = UpisiDatoteku("/proc/version", "y");
        EXPECT_TRUE(greska);
        EXPECT_NE(greska, std::errc::no_such_file_or_directory) << greska.message();
    }
}

TEST_F(Upis, IstaDatoteka)
{
    Napisi(folder_ / "a.pdf", "x");
    fs::create_symlink("a.pdf", folder_ / "veza");
    fs::create_hard_link(folder_ / "a.pdf", folder_ / "tvrda");
    fs::create_symlink("nova.svg", folder_ / "visi");
    fs::create_directory(folder_ / "pod");
    EXPECT_TRUE(IstaDatoteka(folder_ / "a.pdf", folder_ / "veza"));
    EXPECT_TRUE(IstaDatoteka(folder_ / "a.pdf", folder_ / "tvrda"));
    EXPECT_TRUE(IstaDatoteka(folder_ / "pod" / ".." / "a.pdf", folder_ / "a.pdf"));
    EXPECT_TRUE(IstaDatoteka(folder_ / "visi", folder_ / "pod" / ".." / "nova.svg"));
    EXPECT_TRUE(IstaDatoteka(folder_ / "x.svg", folder_ / "." / "x.svg"));
    EXPECT_FALSE(IstaDatoteka(folder_ / "a.pdf", folder_ / "b.pdf"));
    // Relative names of a file that does not exist yet.
    const fs::path radni = fs::current_path();
    fs::current_path(folder_);
    EXPECT_TRUE(IstaDatoteka("x.svg", "./x.svg"));
    EXPECT_TRUE(IstaDatoteka("x.svg", "pod/../x.svg"));
    EXPECT_FALSE(IstaDatoteka("x.svg", "pod/x.svg"));
    fs::current_path(radni);
    EXPECT_FALSE(IstaDatoteka(folder_ / "x.svg", folder_ / "pod" / "x.svg"));
}

} // namespace
