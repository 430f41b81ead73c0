// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of the exact catenary: geometry in metres, the view with one scale, the ticks, the
// forces, the pointer over the curve, and the SVG text.

#include "Crtez.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace lancanica;

namespace {

// A solved cable made by hand from its vertex: q0, span, c and the x of the vertex; everything
// else follows from y(x) = c*(cosh((x - xT)/c) - cosh(xT/c)).
RezultatTacne Kabl(double q0, double L, double c, double xT)
{
    RezultatTacne r;
    r.q0 = q0;
    r.L = L;
    r.c = c;
    r.xTemena = xT;
    const auto y = [&](long double x) { return c * (std::cosh((x - xT) / c) - std::cosh(xT / c)); };
    r.H = 2 * xT == L ? 0 : y(L); // a level span is given with H = 0 exactly
    r.So = q0 * c;
    r.duzina = c * (std::sinh((L - xT) / c) - std::sinh(-xT / c));
    r.tetiva = std::hypot(r.L, r.H);
    r.yTemena = y(xT);
    r.temeURasponu = xT >= 0 && xT <= L;
    r.xStrele = xT + c * std::asinh(r.H / r.L);
    r.strela = r.H * r.xStrele / r.L - y(r.xStrele);
    r.strelaUSredini = r.H / 2 - y(L / 2);
    r.SaH = r.SbH = r.So;
    r.SaV = r.So * std::sinh(xT / c);
    r.SbV = r.So * std::sinh((L - xT) / c);
    r.Sa = r.So * std::cosh(xT / c);
    r.Sb = r.So * std::cosh((L - xT) / c);
    r.nagibA = std::atan(-r.SaV / r.SaH) * 180 / 3.14159265358979323846L;
    r.nagibB = std::atan(r.SbV / r.SbH) * 180 / 3.14159265358979323846L;
    r.Smax = std::max(r.Sa, r.Sb);
    return r;
}

// 100 m level span, c = 400 m: sag 3.129 m at mid-span.
const RezultatTacne simetricna = Kabl(0.015, 100, 400, 50);
// The vertex 20 m before A: the cable rises all the way and lifts A.
const RezultatTacne temeLevo = Kabl(0.02, 100, 60, -20);
// The vertex 30 m beyond B: B lower than A.
const RezultatTacne temeDesno = Kabl(0.02, 100, 60, 130);
// A nearly straight steep cable whose vertex lies kilometres away.
const RezultatTacne dalekoTeme = Kabl(0.01, 100, 2000, -6000);

const Linija* NadjiLiniju(const Crtez& c, Vrsta vrsta)
{
    const auto i = std::find_if(c.linije.begin(), c.linije.end(),
                                [&](const Linija& l) { return l.vrsta == vrsta; });
    return i == c.linije.end() ? nullptr : &*i;
}

std::vector<std::string> Tekstovi(const Slika& s, Vrsta vrsta)
{
    std::vector<std::string> v;
    for (const Tekst2D& t : s.tekstovi)
        if (t.vrsta == vrsta)
            v.push_back(t.tekst);
    return v;
}

bool Sadrzi(const std::vector<std::string>& v, const std::string& tekst)
{
    return std::find(v.begin(), v.end(), tekst) != v.end();
}

} // namespace

TEST(Crtez, BrojeviNaCrtezuSaCetiriCifreISeparatorom)
{
    struct Slucaj {
        double vrednost;
        char separator;
        const char* tekst;
    };
    for (const Slucaj& s : {Slucaj{6.24781, '.', "6.248"}, Slucaj{6.24781, ',', "6,248"},
                            Slucaj{-3.12907113, '.', "-3.129"}, Slucaj{100.365, ',', "100,4"},
                            Slucaj{416.489639293992, '.', "416.5"}, Slucaj{1234567, '.', "1235000"},
                            Slucaj{9.99961, '.', "10"}, Slucaj{0.000123456, '.', "0.0001235"},
                            Slucaj{0.0000123456, ',', "1,235E-5"}, Slucaj{0, '.', "0"},
                            Slucaj{-99995, '.', "-100000"}, Slucaj{1e300, '.', "1E300"},
                            Slucaj{-0.0, '.', "0"}, Slucaj{0.1 + 0.2, '.', "0.3"}})
        EXPECT_EQ(BrojNaCrtezu(s.vrednost, s.separator), s.tekst) << s.vrednost;
}

TEST(Crtez, KrivaProlaziKrozAiBIPratiJednacinu)
{
    for (const RezultatTacne* r : {&simetricna, &temeLevo, &temeDesno, &dalekoTeme}) {
        const Crtez c = NacrtajTacnu(*r, '.');
        const Linija* kriva = NadjiLiniju(c, Vrsta::Kriva);
        ASSERT_NE(kriva, nullptr);
        EXPECT_EQ(kriva->potez, Potez::Puna);
        ASSERT_GE(kriva->tacke.size(), 200u);
        EXPECT_EQ(kriva->tacke.front().x, 0.0);
        EXPECT_EQ(kriva->tacke.front().y, 0.0);
        EXPECT_EQ(kriva->tacke.back().x, double(r->L));
        EXPECT_NEAR(kriva->tacke.back().y, double(r->H), 1e-9 * double(r->tetiva));
        const double c0 = double(r->c), xT = double(r->xTemena);
        double najveciKorak = 0;
        for (std::size_t i = 0; i < kriva->tacke.size(); ++i) {
            const Tacka t = kriva->tacke[i];
            EXPECT_NEAR(t.y, c0 * (std::cosh((t.x - xT) / c0) - std::cosh(xT / c0)),
                        1e-9 * double(r->tetiva));
            if (i > 0) {
                EXPECT_GT(t.x, kriva->tacke[i - 1].x);
                najveciKorak = std::max(najveciKorak, std::hypot(t.x - kriva->tacke[i - 1].x,
                                                                 t.y - kriva->tacke[i - 1].y));
            }
        }
        // Evenly along the arc: no piece longer than a fraction of a percent of the rope.
        EXPECT_LT(najveciKorak, 0.004 * double(r->duzina));
        const Linija* tetiva = NadjiLiniju(c, Vrsta::Tetiva);
        ASSERT_NE(tetiva, nullptr);
        EXPECT_EQ(tetiva->potez, Potez::Isprekidana);
        ASSERT_EQ(tetiva->tacke.size(), 2u);
        EXPECT_EQ(tetiva->tacke[1].x, double(r->L));
        EXPECT_EQ(tetiva->tacke[1].y, double(r->H));
    }
}

TEST(Crtez, IstaRazmeraNaObeOseIUklapanjeUProzor)
{
    struct Slucaj {
        const RezultatTacne* r;
        double sirina, visina;
    };
    for (const Slucaj& s : {Slucaj{&simetricna, 640, 360}, Slucaj{&simetricna, 300, 700},
                            Slucaj{&temeLevo, 500, 500}, Slucaj{&temeDesno, 900, 200}}) {
        const Crtez c = NacrtajTacnu(*s.r, '.');
        const Slika slika = Rasporedi(c, s.sirina, s.visina);
        const Margine& m = slika.margine;
        const Pogled& p = slika.pogled;
        // The chord in pixels is the chord in metres times the one scale.
        const Tacka a = p.UPiksele({0, 0}), b = p.UPiksele({double(s.r->L), double(s.r->H)});
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), p.razmera * double(s.r->tetiva), 1e-9);
        EXPECT_NEAR(b.x - a.x, p.razmera * double(s.r->L), 1e-9);
        EXPECT_NEAR(a.y - b.y, p.razmera * double(s.r->H), 1e-9);
        // The box fits inside the margins and fills them along one axis.
        const Tacka dl = p.UPiksele({c.xMin, c.yMin}), gd = p.UPiksele({c.xMax, c.yMax});
        EXPECT_GE(dl.x, m.levo - 1e-9);
        EXPECT_LE(gd.x, s.sirina - m.desno + 1e-9);
        EXPECT_GE(gd.y, m.gore - 1e-9);
        EXPECT_LE(dl.y, s.visina - m.dole + 1e-9);
        const bool punaSirina = std::abs((gd.x - dl.x) - (s.sirina - m.levo - m.desno)) < 1e-6;
        const bool punaVisina = std::abs((dl.y - gd.y) - (s.visina - m.gore - m.dole)) < 1e-6;
        EXPECT_TRUE(punaSirina || punaVisina);
        // Back and forth between metres and pixels.
        const Tacka t = p.UMetre(p.UPiksele({12.5, -3.25}));
        EXPECT_NEAR(t.x, 12.5, 1e-9);
        EXPECT_NEAR(t.y, -3.25, 1e-9);
    }
}

TEST(Crtez, TackastiProduzetakSamoKadaJeTemeVanRaspona)
{
    {
        const Crtez c = NacrtajTacnu(simetricna, '.');
        EXPECT_EQ(NadjiLiniju(c, Vrsta::Produzetak), nullptr);
        ASSERT_TRUE(c.teme);
        EXPECT_EQ(c.teme->mesto.x, 50.0);
        EXPECT_NEAR(c.teme->mesto.y, -3.12907113, 1e-7);
        EXPECT_EQ(c.teme->tekst, "teme: x = 50 m, y = -3.129 m");
        EXPECT_EQ(c.yMin, c.teme->mesto.y);
    }
    struct Slucaj {
        const RezultatTacne* r;
        double oslonac; // x of the support on the vertex's side
    };
    for (const Slucaj& s : {Slucaj{&temeLevo, 0}, Slucaj{&temeDesno, 100}}) {
        const Crtez c = NacrtajTacnu(*s.r, '.');
        const Linija* p = NadjiLiniju(c, Vrsta::Produzetak);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->potez, Potez::Tackasta);
        EXPECT_EQ(p->tacke.front().x, s.oslonac);
        EXPECT_EQ(p->tacke.back().x, double(s.r->xTemena));
        EXPECT_NEAR(p->tacke.back().y, double(s.r->yTemena), 1e-9);
        ASSERT_TRUE(c.teme);
        EXPECT_EQ(c.teme->mesto.x, double(s.r->xTemena));
        EXPECT_LE(c.xMin, std::min(0.0, double(s.r->xTemena)));
        EXPECT_GE(c.xMax, std::max(100.0, double(s.r->xTemena)));
    }
    {
        // Kilometres away: the dotted part stops near the drawing and a text names the vertex.
        const Crtez c = NacrtajTacnu(dalekoTeme, '.');
        const Linija* p = NadjiLiniju(c, Vrsta::Produzetak);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tacke.front().x, 0.0);
        EXPECT_GT(p->tacke.back().x, -100.0);
        EXPECT_GE(p->tacke.size(), 20u);
        EXPECT_FALSE(c.teme);
        EXPECT_GE(c.xMin, -100.0);
        ASSERT_FALSE(c.natpisi.empty());
        EXPECT_TRUE(std::any_of(c.natpisi.begin(), c.natpisi.end(), [](const Natpis& n) {
            return n.tekst.starts_with("teme: x = -6000 m, y = ");
        }));
    }
}

TEST(Crtez, ProduzetakKaVeomaDalekomTemenu)
{
    // A nearly straight cable rising 30 m over 100 m whose vertex lies about 1e9 m before A: the
    // dotted part still leaves A for a stretch, and the text names the vertex.
    const RezultatTacne r = Kabl(0.01, 100, 3.3e9, -1e9);
    ASSERT_GT(double(r.H), 20.0);
    const Crtez c = NacrtajTacnu(r, '.');
    const Linija* p = NadjiLiniju(c, Vrsta::Produzetak);
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->tacke.size(), 20u);
    EXPECT_LT(p->tacke.back().x, -10.0);
    EXPECT_GE(c.xMin, -100.0);
    EXPECT_FALSE(c.teme);
    EXPECT_TRUE(std::any_of(c.natpisi.begin(), c.natpisi.end(), [](const Natpis& n) {
        return n.tekst.starts_with("teme: x = -1000000000 m, y = ");
    }));
}

TEST(Crtez, SileNaOslonceSaVrednostimaISmerom)
{
    struct Slucaj {
        const RezultatTacne* r;
        const char* tekstovi[4];
        double smerVertikalnihA, smerVertikalnihB; // +1 up, -1 down
    };
    const Slucaj slucajevi[] = {
        {&simetricna, {"Sa = 6.047 kN", "SaV = 0.752 kN", "Sb = 6.047 kN", "SbV = 0.752 kN"},
         -1, -1},
        // Rising from A: the cable lifts A.
        {&temeLevo, {"Sa = 1.267 kN", "SaV = -0.4074 kN", "Sb = 4.515 kN", "SbV = 4.352 kN"}, 1, -1},
    };
    for (const Slucaj& s : slucajevi) {
        const Crtez c = NacrtajTacnu(*s.r, '.');
        ASSERT_EQ(c.strelice.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(c.strelice[i].tekst, s.tekstovi[i]);
        // The resultant along the cable at the support, into the span.
        const Strelica& a = c.strelice[0];
        EXPECT_EQ(a.pocetak.x, 0.0);
        EXPECT_NEAR(a.smerX, double(s.r->SaH / s.r->Sa), 1e-12);
        EXPECT_NEAR(a.smerY, double(-s.r->SaV / s.r->Sa), 1e-12);
        const Strelica& b = c.strelice[2];
        EXPECT_EQ(b.pocetak.x, double(s.r->L));
        EXPECT_NEAR(b.smerX, double(-s.r->SbH / s.r->Sb), 1e-12);
        EXPECT_EQ(c.strelice[1].smerX, 0.0);
        EXPECT_EQ(c.strelice[1].smerY, s.smerVertikalnihA);
        EXPECT_EQ(c.strelice[3].smerY, s.smerVertikalnihB);
    }
}

TEST(Crtez, StrelaKaoKotaIVisinaB)
{
    const Crtez c = NacrtajTacnu(temeDesno, ',');
    ASSERT_EQ(c.kote.size(), 2u);
    const Kota& h = c.kote[0];
    EXPECT_EQ(h.tekst, "H = -197,7 m");
    EXPECT_EQ(h.od.y, 0.0);
    EXPECT_EQ(h.doTacke.y, double(temeDesno.H));
    EXPECT_GT(h.odmakPx, 0);
    const Kota& f = c.kote[1];
    EXPECT_EQ(f.od.x, double(temeDesno.xStrele));
    EXPECT_EQ(f.doTacke.x, double(temeDesno.xStrele));
    EXPECT_NEAR(f.od.y - f.doTacke.y, double(temeDesno.strela), 1e-9);
    EXPECT_EQ(f.tekst, "f = " + BrojNaCrtezu(double(temeDesno.strela), ',') + " m");
    // A level span has no height to dimension.
    EXPECT_EQ(NacrtajTacnu(simetricna, '.').kote.size(), 1u);
}

TEST(Crtez, LepKorak)
{
    struct Slucaj {
        double najmanji, korak;
    };
    for (const Slucaj& s : {Slucaj{0.7, 1}, Slucaj{1, 1}, Slucaj{1.01, 2}, Slucaj{2.5, 5},
                            Slucaj{7, 10}, Slucaj{0.013, 0.02}, Slucaj{450, 500},
                            Slucaj{5.0000001, 10}, Slucaj{0, 1}})
        EXPECT_DOUBLE_EQ(LepKorak(s.najmanji), s.korak) << s.najmanji;
}

TEST(Crtez, PodeociOsaNaLepimKoracima)
{
    for (const RezultatTacne* r : {&simetricna, &temeLevo, &temeDesno}) {
        for (double sirina : {320.0, 640.0, 1200.0}) {
            const Crtez c = NacrtajTacnu(*r, '.');
            const Slika s = Rasporedi(c, sirina, 400);
            const double korak = LepKorak(56 / s.pogled.razmera);
            std::vector<double> xovi;
            for (const Tekst2D& t : s.tekstovi)
                if (t.vrsta == Vrsta::Osa && t.sidro == Sidro::Gore)
                    xovi.push_back(s.pogled.UMetre(t.mesto).x);
            ASSERT_GE(xovi.size(), 2u) << sirina << ' ' << r->L;
            for (std::size_t i = 0; i < xovi.size(); ++i) {
                const double k = xovi[i] / korak;
                EXPECT_NEAR(k, std::round(k), 1e-6);
                if (i > 0) {
                    EXPECT_NEAR((xovi[i] - xovi[i - 1]) * s.pogled.razmera, korak * s.pogled.razmera,
                                1e-6);
                }
            }
            EXPECT_GE(korak * s.pogled.razmera, 56 - 1e-9);
            const std::vector<std::string> brojevi = Tekstovi(s, Vrsta::Osa);
            EXPECT_TRUE(Sadrzi(brojevi, "0"));
            EXPECT_TRUE(Sadrzi(brojevi, "x [m]"));
            EXPECT_TRUE(Sadrzi(brojevi, "y [m]"));
        }
    }
    // 100 m in about 400 pixels: ticks every 20 m.
    const Slika s = Rasporedi(NacrtajTacnu(simetricna, ','), 800, 300);
    const std::vector<std::string> brojevi = Tekstovi(s, Vrsta::Osa);
    for (const char* t : {"0", "20", "40", "60", "80", "100"})
        EXPECT_TRUE(Sadrzi(brojevi, t)) << t;
}

TEST(Crtez, PokazivacNadKrivom)
{
    const Crtez c = NacrtajTacnu(simetricna, '.');
    const Slika s = Rasporedi(c, 640, 360);
    const Tacka teme = s.pogled.UPiksele({50, -3.12907113});
    const std::optional<double> x = XNaKrivoj(s, {teme.x, teme.y + 3}, 6);
    ASSERT_TRUE(x);
    EXPECT_NEAR(*x, 50, 0.01);
    EXPECT_EQ(OpisTacke(simetricna, 50, '.'), "x = 50 m, y = -3.129 m, S = 6 kN");
    EXPECT_EQ(OpisTacke(simetricna, 0, ','), "x = 0 m, y = 0 m, S = 6,047 kN");
    EXPECT_FALSE(XNaKrivoj(s, {teme.x, teme.y + 30}, 6));
    // Beyond the supports the nearest point is the support.
    const Tacka a = s.pogled.UPiksele({0, 0});
    const std::optional<double> xA = XNaKrivoj(s, {a.x - 3, a.y}, 6);
    ASSERT_TRUE(xA);
    EXPECT_EQ(*xA, 0.0);
}

namespace {

// A small well-formedness check: tags nest and close, attributes are quoted, text holds no raw
// '<' and every '&' starts one of the five entities.
::testing::AssertionResult DobroFormiran(const std::string& xml)
{
    std::vector<std::string> otvoreni;
    std::size_t i = 0;
    if (!xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
        return ::testing::AssertionFailure() << "no XML declaration";
    i = xml.find("?>") + 2;
    while (i < xml.size()) {
        if (xml[i] == '&') {
            bool poznat = false;
            for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
                poznat = poznat || xml.compare(i, std::string(e).size(), e) == 0;
            if (!poznat)
                return ::testing::AssertionFailure() << "bare & at " << i;
            ++i;
            continue;
        }
        if (xml[i] == '>')
            return ::testing::AssertionFailure() << "bare > at " << i;
        if (xml[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t kraj = xml.find('>', i);
        if (kraj == std::string::npos)
            return ::testing::AssertionFailure() << "unclosed tag at " << i;
        std::string tag = xml.substr(i + 1, kraj - i - 1);
        i = kraj + 1;
        if (tag.find('<') != std::string::npos)
            return ::testing::AssertionFailure() << "< inside a tag: " << tag;
        if (std::count(tag.begin(), tag.end(), '"') % 2 != 0)
            return ::testing::AssertionFailure() << "unbalanced quotes: " << tag;
        if (tag.starts_with("/")) {
            if (otvoreni.empty() || otvoreni.back() != tag.substr(1))
                return ::testing::AssertionFailure() << "mismatched </" << tag.substr(1) << ">";
            otvoreni.pop_back();
            continue;
        }
        const bool prazan = tag.ends_with("/");
        const std::string ime = tag.substr(0, tag.find_first_of(" /"));
        // attr="value" pairs after the name
        std::size_t j = ime.size();
        while (j < tag.size()) {
            while (j < tag.size() && (tag[j] == ' ' || tag[j] == '/'))
                ++j;
            if (j >= tag.size())
                break;
            const std::size_t jednako = tag.find('=', j);
            if (jednako == std::string::npos || jednako + 1 >= tag.size() || tag[jednako + 1] != '"')
                return ::testing::AssertionFailure() << "attribute not quoted: " << tag;
            const std::size_t zatvara = tag.find('"', jednako + 2);
            j = zatvara + 1;
        }
        if (!prazan)
            otvoreni.push_back(ime);
        if (otvoreni.empty() && ime != "svg" && !prazan)
            return ::testing::AssertionFailure() << "second root";
    }
    if (!otvoreni.empty())
        return ::testing::AssertionFailure() << "unclosed <" << otvoreni.back() << ">";
    return ::testing::AssertionSuccess();
}

std::size_t Pojavljivanja(const std::string& s, const std::string& deo)
{
    std::size_t n = 0;
    for (std::size_t i = s.find(deo); i != std::string::npos; i = s.find(deo, i + 1))
        ++n;
    return n;
}

} // namespace

TEST(Crtez, SvgDobroFormiranSaBrojevimaUZadatomSeparatoru)
{
    for (const RezultatTacne* r : {&simetricna, &temeLevo, &temeDesno, &dalekoTeme}) {
        for (char separator : {'.', ','}) {
            const Crtez c = NacrtajTacnu(*r, separator);
            const std::string svg = UpisiSvg(c, 640, 360);
            EXPECT_TRUE(DobroFormiran(svg));
            EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                               "width=\"640\" height=\"360\" viewBox=\"0 0 640 360\">"),
                      std::string::npos);
            // Every text of the layout, and nothing else, as one <text> element.
            const Slika s = Rasporedi(c, 640, 360);
            EXPECT_EQ(Pojavljivanja(svg, "<text "), s.tekstovi.size());
            for (const Tekst2D& t : s.tekstovi)
                EXPECT_NE(svg.find(">" + t.tekst + "</text>"), std::string::npos) << t.tekst;
            EXPECT_EQ(Pojavljivanja(svg, "stroke-dasharray=\"1.5,3\"") > 0, !r->temeURasponu);
        }
    }
    const std::string svg = UpisiSvg(NacrtajTacnu(simetricna, ','), 640, 360);
    EXPECT_NE(svg.find(">f = 3,129 m</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Sa = 6,047 kN</text>"), std::string::npos);
    EXPECT_NE(svg.find(">c = 400 m, So = 6 kN</text>"), std::string::npos);
}

TEST(Crtez, SvgZamenjujePosebneZnakove)
{
    Crtez c = NacrtajTacnu(simetricna, '.');
    c.natpisi.push_back({{0, 0}, 0, 0, "a<b & \"c\" > 'd'\x01", Sidro::Sredina, Vrsta::Kota});
    const std::string svg = UpisiSvg(c, 400, 300);
    EXPECT_TRUE(DobroFormiran(svg));
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot; &gt; &apos;d&apos;</text>"), std::string::npos);
}

TEST(Crtez, RezenaLancanica)
{
    // 100 m span, B 5 m higher, 100.365 m of rope: c = 416.49 m, the vertex inside the span.
    const RezultatTacne r = ResiTacnu(0.015L, 100, 5, ZadataVelicina::Duzina, 100.365L);
    const Crtez c = NacrtajTacnu(r, ',');
    const Linija* kriva = NadjiLiniju(c, Vrsta::Kriva);
    ASSERT_NE(kriva, nullptr);
    EXPECT_EQ(kriva->tacke.front().x, 0.0);
    EXPECT_EQ(kriva->tacke.front().y, 0.0);
    EXPECT_EQ(kriva->tacke.back().x, 100.0);
    EXPECT_EQ(kriva->tacke.back().y, 5.0);
    EXPECT_EQ(NadjiLiniju(c, Vrsta::Produzetak), nullptr);
    EXPECT_EQ(c.naslov, "c = 416,5 m, So = 6,247 kN");
    ASSERT_EQ(c.kote.size(), 2u);
    EXPECT_EQ(c.kote[0].tekst, "H = 5 m");
    EXPECT_EQ(c.kote[1].tekst, "f = " + BrojNaCrtezu(double(r.strela), ',') + " m");
    ASSERT_EQ(c.strelice.size(), 4u);
    EXPECT_EQ(c.strelice[0].tekst, "Sa = " + BrojNaCrtezu(double(r.Sa), ',') + " kN");
    // B below A, rope three times the span: the vertex far below, inside the span.
    const RezultatTacne slack = ResiTacnu(0.01L, 50, -20, ZadataVelicina::Duzina, 150);
    const Crtez d = NacrtajTacnu(slack, '.');
    EXPECT_EQ(NadjiLiniju(d, Vrsta::Kriva)->tacke.back().y, -20.0);
    ASSERT_TRUE(d.teme);
    EXPECT_LT(d.yMin, -40);
    EXPECT_TRUE(DobroFormiran(UpisiSvg(d, 500, 400)));
}

// Across the range the calculation covers: every point finite, the curve from A to B, the page
// laid out with finite coordinates, the SVG well formed.
TEST(Crtez, KrajnjiSlucajevi)
{
    struct Slucaj {
        long double q0, L, H;
        ZadataVelicina zadato;
        long double vrednost;
    };
    const long double tetiva100 = std::sqrt(100.0L * 100 + 30 * 30);
    const Slucaj slucajevi[] = {
        {0.015L, 100, 30, ZadataVelicina::Duzina, tetiva100 * (1 + 1e-12L)}, // nearly taut
        {0.015L, 100, -30, ZadataVelicina::Duzina, tetiva100 * (1 + 1e-12L)},
        {0.015L, 100, 0, ZadataVelicina::Duzina, 10000},                     // very slack
        {0.015L, 0.1L, 1, ZadataVelicina::Duzina, 1.5L},                     // tiny span, |H| = 10 L
        {0.015L, 10000, -100000, ZadataVelicina::Strela, 50},                 // 10 km, B far below
        {2, 10000, 3000, ZadataVelicina::Sila, 50000},
        {0.015L, 100, 1000, ZadataVelicina::C, 5},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(double(s.L));
        SCOPED_TRACE(double(s.H));
        const RezultatTacne r = ResiTacnu(s.q0, s.L, s.H, s.zadato, s.vrednost);
        const Crtez c = NacrtajTacnu(r, '.');
        const Linija* kriva = NadjiLiniju(c, Vrsta::Kriva);
        ASSERT_NE(kriva, nullptr);
        EXPECT_EQ(kriva->tacke.back().x, double(s.L));
        EXPECT_EQ(kriva->tacke.back().y, double(s.H));
        for (const Linija& l : c.linije)
            for (Tacka t : l.tacke)
                ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
        const Slika slika = Rasporedi(c, 640, 400);
        EXPECT_GT(slika.pogled.razmera, 0);
        for (const Potez2D& p : slika.potezi)
            for (Tacka t : p.tacke)
                ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
        EXPECT_TRUE(DobroFormiran(UpisiSvg(c, 640, 400)));
    }
}

namespace {

// A solved cable from the calculation itself.
struct Ulaz {
    const char* ime;
    long double q0, L, H;
    ZadataVelicina zadato;
    long double vrednost;
};

RezultatTacne Resi(const Ulaz& u)
{
    return ResiTacnu(u.q0, u.L, u.H, u.zadato, u.vrednost);
}

// Whether any segment of the stroke (the closing edge of a polygon included) passes through r.
bool PotezSece(const Potez2D& p, const Pravougaonik& r)
{
    for (std::size_t i = 0; i + 1 < p.tacke.size(); ++i)
        if (SeceDuz(r, p.tacke[i], p.tacke[i + 1]))
            return true;
    return p.zatvoren && p.tacke.size() > 2 && SeceDuz(r, p.tacke.back(), p.tacke.front());
}

const char* ImeVrste(Vrsta v)
{
    static const char* const imena[] = {"kriva", "produzetak", "tetiva", "pomocna", "osa",
                                        "kota", "sila", "oslonac", "teme"};
    return imena[static_cast<int>(v)];
}

// Every text of the page clear of every other, of the curve and its continuation, the chord, the
// arrows of the forces and the dimensions, and inside the page.
::testing::AssertionResult NatpisiSlobodni(const Slika& s)
{
    for (std::size_t i = 0; i < s.tekstovi.size(); ++i) {
        const Pravougaonik a = OkvirTeksta(s.tekstovi[i]);
        if (a.levo < 0 || a.gore < 0 || a.desno > s.sirina || a.dole > s.visina)
            return ::testing::AssertionFailure() << '"' << s.tekstovi[i].tekst << "\" off the page";
        for (std::size_t j = i + 1; j < s.tekstovi.size(); ++j)
            if (a.Sece(OkvirTeksta(s.tekstovi[j])))
                return ::testing::AssertionFailure() << '"' << s.tekstovi[i].tekst << "\" on \""
                                                     << s.tekstovi[j].tekst << '"';
        for (const Potez2D& p : s.potezi) {
            const bool cuva = p.vrsta == Vrsta::Kriva || p.vrsta == Vrsta::Produzetak ||
                              p.vrsta == Vrsta::Tetiva || p.vrsta == Vrsta::Sila ||
                              p.vrsta == Vrsta::Kota;
            if (cuva && PotezSece(p, a))
                return ::testing::AssertionFailure() << '"' << s.tekstovi[i].tekst << "\" on the "
                                                     << ImeVrste(p.vrsta);
        }
    }
    return ::testing::AssertionSuccess();
}

const long double tetiva100 = std::sqrt(100.0L * 100 + 30 * 30);

const Ulaz oblici[] = {
    {"ravno", 0.015L, 100, 0, ZadataVelicina::Duzina, 100.365L},
    {"koso", 0.015L, 100, 5, ZadataVelicina::Duzina, 100.365L},
    {"strmo", 0.02L, 100, 40, ZadataVelicina::C, 60},
    {"B nize", 0.02L, 100, -30, ZadataVelicina::C, 30},
    {"labavo", 0.015L, 100, 0, ZadataVelicina::Duzina, 10000},
    {"labavo koso", 0.01L, 50, -20, ZadataVelicina::Duzina, 150},
    {"zategnuto", 0.015L, 100, 30, ZadataVelicina::Duzina, tetiva100 * (1 + 1e-12L)},
    {"teme levo", 0.02L, 100, 60, ZadataVelicina::Sila, 1.2L},
    {"teme desno", 0.02L, 100, -60, ZadataVelicina::Sila, 1.2L},
    {"daleko teme", 0.01L, 100, 30, ZadataVelicina::C, 2000},
    {"strela", 0.015L, 100, 40, ZadataVelicina::Strela, 20},
    {"sitno", 0.015L, 1e-3L, 2e-4L, ZadataVelicina::Duzina, 1.05e-3L},
    {"krupno", 1, 1e250L, 3e249L, ZadataVelicina::C, 1e250L},
    {"siroko", 2, 10000, 3000, ZadataVelicina::Sila, 50000},
};

} // namespace

TEST(Crtez, NatpisiSeNePreklapaju)
{
    for (const Ulaz& u : oblici)
        for (const auto& [sirina, visina] : {std::pair{800.0, 500.0}, std::pair{560.0, 300.0},
                                             std::pair{900.0, 640.0}}) {
            const Slika s = Rasporedi(NacrtajTacnu(Resi(u), '.'), sirina, visina);
            EXPECT_TRUE(NatpisiSlobodni(s)) << u.ime << ' ' << sirina << 'x' << visina;
        }
}

// Both axes: at least three ticks, on multiples of one step of the 1, 2, 5 series, the first and
// the last within one step of the ends of the axis, the numbers far enough apart.
TEST(Crtez, OsePodeljeneCelomDuzinom)
{
    for (const Ulaz& u : oblici)
        for (const auto& [sirina, visina] : {std::pair{800.0, 500.0}, std::pair{560.0, 300.0}}) {
            SCOPED_TRACE(u.ime);
            const Slika s = Rasporedi(NacrtajTacnu(Resi(u), '.'), sirina, visina);
            const Potez2D* ose[2] = {};
            std::vector<double> podeoci[2]; // pixels along x, along y
            for (const Potez2D& p : s.potezi) {
                if (p.vrsta != Vrsta::Osa || p.tacke.size() != 2)
                    continue;
                const bool vodoravna = p.tacke[0].y == p.tacke[1].y;
                const double duzina = std::hypot(p.tacke[1].x - p.tacke[0].x,
                                                 p.tacke[1].y - p.tacke[0].y);
                if (duzina > 10)
                    ose[vodoravna ? 0 : 1] = &p;
                else
                    podeoci[vodoravna ? 1 : 0].push_back(vodoravna ? p.tacke[0].y : p.tacke[0].x);
            }
            ASSERT_TRUE(ose[0] && ose[1]);
            for (int o = 0; o < 2; ++o) {
                std::vector<double>& v = podeoci[o];
                ASSERT_GE(v.size(), 3u) << (o == 0 ? "x" : "y");
                std::sort(v.begin(), v.end());
                const double od = o == 0 ? ose[0]->tacke[0].x : ose[1]->tacke[1].y;
                const double doK = o == 0 ? ose[0]->tacke[1].x : ose[1]->tacke[0].y;
                const double razmak = v[1] - v[0];
                EXPECT_GE(razmak, 14);
                EXPECT_LE(v.front() - od, razmak + 1e-6);
                EXPECT_LE(doK - v.back(), razmak + 1e-6);
                EXPECT_GE(v.front(), od - 1e-6);
                EXPECT_LE(v.back(), doK + 1e-6);
                // One step in metres, a nice one, and each tick on its multiple.
                const double korak = razmak / s.pogled.razmera;
                EXPECT_NEAR(LepKorak(korak * (1 - 1e-6)) / korak, 1, 1e-5);
                for (double t : v) {
                    const Tacka m = s.pogled.UMetre({t, t});
                    const double k = (o == 0 ? m.x : m.y) / korak;
                    EXPECT_NEAR(k, std::round(k), 1e-6);
                }
            }
        }
}

// Results beyond what a page holds: the layout stays small and says why in the drawing's own
// area, with the numbers written as the report writes them.
TEST(Crtez, PrevelikoIliPremaloKazeZasto)
{
    struct Slucaj {
        Ulaz u;
        const char* deo; // of the reason
    };
    const Slucaj slucajevi[] = {
        {{"c 0.07", 1, 100, 0, ZadataVelicina::C, 0.07L}, "strela f = 5.681E308 m, veca je od 1E290 m"},
        {{"1e300", 1, 1e300L, 0, ZadataVelicina::C, 1e298L}, "strela f = 2.592E319 m"},
        {{"Lu 1E4000", 0.015L, 100, 5, ZadataVelicina::Duzina, 1e4000L}, "strela f = 5E3999 m"},
        // The vertex lies as deep as the sag to 20 digits: the larger of the two follows the last bits.
        {{"f 1E309", 0.015L, 100, 5, ZadataVelicina::Strela, 1e309L}, "y temena = -1E309 m"},
        {{"H 1E400", 0.015L, 1, 1e400L, ZadataVelicina::C, 1e399L}, "H = 1E400 m"},
        {{"sitno", 0.015L, 1e-300L, 0, ZadataVelicina::Duzina, 2e-300L},
         "Lraspon = 1E-300 m, manja je od 1E-290 m"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.u.ime);
        const RezultatTacne r = Resi(s.u);
        const Crtez c = NacrtajTacnu(r, '.');
        ASSERT_FALSE(c.poruka.empty());
        EXPECT_EQ(c.poruka[0], "Uze se ne moze nacrtati u razmeri:");
        EXPECT_TRUE(c.linije.empty() && c.strelice.empty() && c.kote.empty());
        for (const auto& [sirina, visina] : {std::pair{800.0, 500.0}, std::pair{560.0, 300.0}}) {
            const Slika slika = Rasporedi(c, sirina, visina);
            EXPECT_TRUE(slika.potezi.empty());
            std::string sve;
            for (const Tekst2D& t : slika.tekstovi)
                sve += t.tekst + '\n';
            EXPECT_NE(sve.find(s.deo), std::string::npos) << sve;
            EXPECT_EQ(sve.find("INF"), std::string::npos) << sve;
            EXPECT_TRUE(NatpisiSlobodni(slika));
            EXPECT_FALSE(XNaKrivoj(slika, {sirina / 2, visina / 2}, 1000));
        }
        const std::string svg = UpisiSvg(c, 800, 500);
        EXPECT_TRUE(DobroFormiran(svg));
        EXPECT_NE(svg.find(s.deo), std::string::npos);
    }
    // Just inside the limits: drawn to scale, with bounded ticks and numbers of their size.
    for (const Ulaz& u : {Ulaz{"do 1E289", 1, 1e289L, 0, ZadataVelicina::C, 1e289L},
                          Ulaz{"od 1E-289", 0.015L, 1e-289L, 0, ZadataVelicina::C, 1e-289L}}) {
        SCOPED_TRACE(u.ime);
        const Crtez c = NacrtajTacnu(Resi(u), '.');
        EXPECT_TRUE(c.poruka.empty());
        const Slika s = Rasporedi(c, 800, 500);
        EXPECT_LT(s.tekstovi.size(), 60u);
        EXPECT_LT(s.potezi.size(), 120u);
        EXPECT_TRUE(NatpisiSlobodni(s));
        EXPECT_TRUE(Sadrzi(Tekstovi(s, Vrsta::Osa), "0"));
    }
}
