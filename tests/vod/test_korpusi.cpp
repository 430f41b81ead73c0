// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz corpora of the line-design files and the drawings replayed through the checks of their
// fuzz targets, in every build of the tests; and the SVG check itself on documents it must refuse.

#include "ProvereVoda.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace lancanica;
using lancanica::test::ProveriKorpus;

const std::filesystem::path korpusi = std::filesystem::path(LANCANICA_KORPUSI);


TEST(Korpusi, ZateznoPoljeKatalogICrteziZadovoljavajuProvere)
{
    EXPECT_GT(ProveriKorpus(korpusi / "zatezno", provere::ProveriZateznoPolje), 0);
    EXPECT_GT(ProveriKorpus(korpusi / "katalog", provere::ProveriKatalog), 0);
    EXPECT_GT(ProveriKorpus(korpusi / "crtezi", provere::ProveriCrteze), 0);
}

TEST(Korpusi, ProveraSvgOdbijaNeispravno)
{
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    EXPECT_EQ(provere::ProveriSvg(xml + "<svg a=\"1\"><g><path d=\"M 0 0\"/></g>\n<text>A &amp; B</text></svg>\n", 1000), "");
    const struct {
        std::string svg;
        const char* greska;
    } losi[] = {
        {"<svg></svg>", "nema XML deklaracije"},
        {xml + "<svg><g></svg>", "</svg> ne zatvara otvorenu oznaku"},
        {xml + "<svg><g>", "nezatvorena oznaka g"},
        {xml + "<svg x=1></svg>", "atribut bez navodnika u svg"},
        {xml + "<svg><path d=\"M nan 0\"/></svg>", "nan u atributu d"},
        {xml + "<svg><text>A & B</text></svg>", "& van entiteta na 52"},
        {xml + "<svg></svg><svg></svg>", "drugi koren"},
        {xml + "<g></g>", "koren nije svg"},
    };
    for (const auto& l : losi)
        EXPECT_EQ(provere::ProveriSvg(l.svg, 1000), l.greska) << l.svg;
    EXPECT_EQ(provere::ProveriSvg(xml + "<svg></svg>", 10), "SVG od 50 bajtova");
}

} // namespace
