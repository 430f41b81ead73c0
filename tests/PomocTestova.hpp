// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GoogleTest programs share: a number's bits as text, a fixture's bytes, and a fuzz
// corpus replayed through its target's check.

#include "Brojevi.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lancanica::test {

// The 80 bits of the x87 format that carry a long double's value, as hexadecimal text (sign and
// exponent first): two numbers are the same bits when their texts are equal.
inline std::string Bitovi(Broj v)
{
    unsigned char b[sizeof(Broj)]{};
    std::memcpy(b, &v, sizeof v);
    std::string s;
    for (int i = 9; i >= 0; --i) {
        static constexpr char hex[] = "0123456789abcdef";
        s += hex[b[i] >> 4];
        s += hex[b[i] & 15];
    }
    return s;
}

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
