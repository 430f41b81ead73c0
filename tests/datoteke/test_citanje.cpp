// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a user's file: a regular file whole, everything else refused with its reason before it
// can hang the program (a FIFO without a writer, a device, a folder), a file over the limit
// refused without reading it, and the short echo of a long value.

#include "CitanjeDatoteke.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using lancanica::ProcitajKorisnickuDatoteku;
using lancanica::SkraceniPrikaz;

namespace {

// A folder of its own for each test, removed afterwards.
class Citanje : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("lancanica-citanje-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(Citanje, ObicnaDatotekaCelaIVezaDoNje)
{
    const std::string tekst = std::string("{\"a\": 1}\n") + '\0' + "\xC3\xA9";
    std::ofstream(folder_ / "d.json", std::ios::binary) << tekst;
    fs::create_symlink(folder_ / "d.json", folder_ / "veza.json");
    for (const char* ime : {"d.json", "veza.json"}) {
        const auto d = ProcitajKorisnickuDatoteku(folder_ / ime);
        EXPECT_EQ(d.greska, "") << ime;
        EXPECT_EQ(d.sadrzaj, tekst) << ime;
    }
    std::ofstream(folder_ / "prazna.json", std::ios::binary).flush();
    const auto prazna = ProcitajKorisnickuDatoteku(folder_ / "prazna.json");
    EXPECT_EQ(prazna.greska, "");
    EXPECT_EQ(prazna.sadrzaj, "");
}

// Each ends at once with its reason (a hang here is ended by the test's TIMEOUT and fails).
TEST_F(Citanje, SveStoNijeObicnaDatotekaOdbijenoOdmah)
{
    ASSERT_EQ(::mkfifo((folder_ / "cev").c_str(), 0600), 0);
    fs::create_symlink(folder_ / "cev", folder_ / "veza-na-cev");
    fs::create_directory(folder_ / "folder");
    const struct {
        fs::path putanja;
        std::string poruka;
    } slucajevi[] = {
        {folder_ / "cev", (folder_ / "cev").string() + " nije obicna datoteka (FIFO)"},
        {folder_ / "veza-na-cev", (folder_ / "veza-na-cev").string() + " nije obicna datoteka (FIFO)"},
        {"/dev/zero", "/dev/zero nije obicna datoteka (uredjaj)"},
        {folder_ / "folder", (folder_ / "folder").string() + " je direktorijum, ne datoteka"},
        {folder_ / "nema.json",
         "ne mogu da otvorim " + (folder_ / "nema.json").string() + ": nema takve datoteke ili foldera"},
    };
    for (const auto& s : slucajevi) {
        const auto d = ProcitajKorisnickuDatoteku(s.putanja);
        EXPECT_EQ(d.greska, s.poruka);
        EXPECT_EQ(d.sadrzaj, "");
    }
}

TEST_F(Citanje, PrevelikaDatotekaOdbijenaBezCitanja)
{
    const fs::path p = folder_ / "velika.json";
    std::ofstream(p, std::ios::binary) << std::string(101, 'x');
    EXPECT_EQ(ProcitajKorisnickuDatoteku(p, 101).sadrzaj, std::string(101, 'x'));
    EXPECT_EQ(ProcitajKorisnickuDatoteku(p, 100).greska,
              p.string() + " je prevelika (vise od 100 bajtova)");
    // A sparse file far over the limit: refused by its size, never read or held.
    const fs::path retka = folder_ / "retka.json";
    std::ofstream(retka, std::ios::binary).flush();
    fs::resize_file(retka, std::uintmax_t{1} << 40);
    EXPECT_EQ(ProcitajKorisnickuDatoteku(retka).greska,
              retka.string() + " je prevelika (vise od " +
                  std::to_string(lancanica::NajvecaKorisnickaDatoteka) + " bajtova)");
}

TEST(SkraceniPrikaz, KratakCeoDugacakPocetakBezPolaZnaka)
{
    EXPECT_EQ(SkraceniPrikaz("Al/C 240/40"), "Al/C 240/40");
    EXPECT_EQ(SkraceniPrikaz(std::string(40, 'a')), std::string(40, 'a'));
    EXPECT_EQ(SkraceniPrikaz(std::string(100000000, 'a')),
              std::string(40, 'a') + "... (100000000 bajtova)");
    // A two-byte character across the cut is left out whole.
    EXPECT_EQ(SkraceniPrikaz(std::string(39, 'a') + "\xC4\x8D" + "bbb"),
              std::string(39, 'a') + "... (44 bajtova)");
}

} // namespace
