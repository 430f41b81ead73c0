// SPDX-License-Identifier: GPL-3.0-or-later
// One libFuzzer target: LANCANICA_PROVERA names the check of Provere.hpp or ProvereVoda.hpp it
// runs. A failed property is printed and aborts, which libFuzzer reports as a crash and saves the
// input.

#include "Provere.hpp"
#include "ProvereVoda.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina)
{
    const std::string greska = lancanica::provere::LANCANICA_PROVERA(
        std::string_view(reinterpret_cast<const char*>(podaci), velicina));
    if (!greska.empty()) {
        std::fprintf(stderr, "\n%s\n", greska.c_str());
        std::abort();
    }
    return 0;
}
