// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GoogleTest programs share about files: a fixture's bytes, and a fuzz corpus replayed
// through its target's check.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lancanica::test {

// The whole content of a file; empty when it cannot be read.
inline std::string Procitano(const std::filesystem::path& p)
{
    std::ifstream ulaz(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ulaz), {}};
}

// Runs `provera` on every file of the corpus folder, each a failure when it returns a text;
// returns how many files there were.
template <class Provera>
int ProveriKorpus(const std::filesystem::path& folder, Provera provera)
{
    int ulaza = 0;
    for (const auto& fajl : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(provera(Procitano(fajl.path())), "") << fajl.path().filename();
        ++ulaza;
    }
    return ulaza;
}

} // namespace lancanica::test
