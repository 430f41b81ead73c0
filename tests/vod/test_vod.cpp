// SPDX-License-Identifier: GPL-3.0-or-later
// The line-design data: the shipped conductor catalogue and its sources, the user's file over it,
// the tension-section file (.lanc) read, written and refused with its messages.

#include "GreskaPodataka.hpp"
#include "Katalog.hpp"
#include "ZateznoPolje.hpp"

#include "../PomocTestova.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using namespace lancanica;
using namespace lancanica::vod;
using lancanica::test::Procitano;

// Checks the conductor catalogue and the tension-section file from text or disk through to the
// assembled conductor, and back to text for the section file. Tests of good input compare exact
// values, down to the bits where a number must survive writing and reading; tests of bad input go
// through OcekujGresku, which fixes both the kind of error and its full message. The user's
// catalogue is found through an environment variable, so tests that need one hold a
// KorisnickiFolder while they call UcitajKatalog. The last groups feed oversized, endless or
// extreme input. This path is the folder of the shipped fixtures, many of whose values and line
// numbers are repeated in the expectations.
const std::filesystem::path fiksture = LANCANICA_FIKSTURE_VODA;

// Sets the variable that names the user's data folder for one test, and restores it.
class KorisnickiFolder {
public:
    explicit KorisnickiFolder(const std::filesystem::path& folder)
    {
        // The old value is copied into a string before the variable changes, since the pointer
        // from getenv may not survive the change.
        if (const char* v = std::getenv(ime))
            staro_ = v;
        Postavi(folder.string().c_str());
    }
    // An empty staro_ means the variable was not set before, and nullptr then removes it instead
    // of leaving it set to an empty text.
    ~KorisnickiFolder() { Postavi(staro_ ? staro_->c_str() : nullptr); }

private:
#ifdef _WIN32
    static constexpr const char* ime = "APPDATA";
    // On Windows an empty value given to _putenv_s removes the variable, which matches unsetenv in
    // the other branch.
    static void Postavi(const char* v) { _putenv_s(ime, v ? v : ""); }
#else
    static constexpr const char* ime = "XDG_DATA_HOME";
    static void Postavi(const char* v)
    {
        if (v)
            setenv(ime, v, 1);
        else
            unsetenv(ime);
    }
#endif
    std::optional<std::string> staro_;
};

// Expects `radnja` to throw EGreskaPodataka of that kind with exactly that message.
template <class F>
void OcekujGresku(F&& radnja, KodGreskePodataka kod, const std::string& poruka)
{
    // Only EGreskaPodataka is caught; an exception of another type leaves the helper and fails the
    // calling test.
    try {
        radnja();
        // ADD_FAILURE records the failure without returning, so a loop over many cases goes on and
        // reports each one that fails.
        ADD_FAILURE() << "nema greske, ocekivana: " << poruka;
    } catch (const EGreskaPodataka& e) {
        // One side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(e.what(), poruka);
        // The kinds are compared as integers so that a failure prints readable numbers.
        EXPECT_EQ(static_cast<int>(e.Kod()), static_cast<int>(kod)) << poruka;
    }
}

// ---- The shipped catalogue

TEST(Katalog, UgradjeniImaSerijuDin48204SaIzvorima)
{
    const Katalog& k = UgradjeniKatalog();
    for (const char* ime : {"16/2.5", "25/4", "35/6", "50/8", "70/12", "95/15", "120/20", "150/25",
                            "185/30", "210/35", "240/40", "300/50", "380/50", "435/55", "490/65",
                            "44/32", "50/30", "95/55", "105/75", "120/70", "125/30", "170/40",
                            "210/50"}) {
        const StavkaKataloga* s = k.Nadji(std::string("Al/C ") + ime);
        // An ASSERT, not an EXPECT: the next lines dereference s, so a missing entry has to end
        // the test here.
        ASSERT_NE(s, nullptr) << ime;
        EXPECT_FALSE(s->izvor.empty()) << ime;
        EXPECT_FALSE(s->konstrukcija.empty()) << ime;
    }
}

// Each entry as a physical conductor: its mean density between aluminium's and steel's, its wires
// filling 70 to 85% of the circle of its diameter, the breaking stress, E and alfa of steel-
// reinforced aluminium. A value typed into the wrong column or with a slipped decimal point fails.
TEST(Katalog, SvakaStavkaJeFizickiMoguca)
{
    for (const StavkaKataloga& s : UgradjeniKatalog().stavke) {
        const Provodnik& p = s.provodnik;
        // Adds the conductor's name to each failure below, which would otherwise not tell which
        // entry broke the bound.
        SCOPED_TRACE(p.ime);
        // Mass and breaking force are optional values and are dereferenced below, so both must be
        // present first.
        ASSERT_TRUE(p.masa.has_value());
        ASSERT_TRUE(p.Fp.has_value());
        // A shipped entry gives its mass and not its weight per metre; the two exclude each other.
        EXPECT_FALSE(p.tezina.has_value());
        // Mass in kg/km over section in mm^2 comes out directly in g/cm^3: for 240/40, 987 / 282.5
        // is about 3.49.
        const Broj gustina = *p.masa / p.S; // [g/cm^3]
        EXPECT_GT(gustina, 2.9L);
        EXPECT_LT(gustina, 5.0L);
        // The section of the wires over the area of the full circle: for 240/40, 282.5 / 376.7 is
        // about 0.75.
        const Broj popuna = p.S / (std::numbers::pi_v<Broj> * p.d * p.d / 4);
        EXPECT_GT(popuna, 0.70L);
        EXPECT_LT(popuna, 0.85L);
        // The factor 1000 turns kN into N: for 240/40, 86.46 * 1000 / 282.5 is about 306 N/mm^2.
        const Broj cvrstoca = *p.Fp * 1000 / p.S; // [N/mm^2]
        EXPECT_GT(cvrstoca, 250);
        EXPECT_LT(cvrstoca, 650);
        EXPECT_GE(p.E, 60000);
        EXPECT_LE(p.E, 115000);
        EXPECT_GE(p.alfa, 14e-6L);
        EXPECT_LE(p.alfa, 20e-6L);
        // A ratio of 6 with 26/7 wires has the modulus and expansion of that construction.
        if (s.konstrukcija == "26/7") {
            EXPECT_EQ(p.E, 77000);
            EXPECT_EQ(p.alfa, 18.9e-6L);
        }
    }
}

TEST(Katalog, Stavka240_40)
{
    // One entry checked value by value, because the bounds of the test above would let a small
    // typing error through.
    const StavkaKataloga* s = UgradjeniKatalog().Nadji("Al/C 240/40");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->provodnik.S, 282.5L);
    EXPECT_EQ(s->provodnik.d, 21.9L);
    EXPECT_EQ(*s->provodnik.masa, 987);
    EXPECT_EQ(*s->provodnik.Fp, 86.46L);
    EXPECT_EQ(s->konstrukcija, "26/7");
    EXPECT_NE(s->izvor.find("DIN 48204"), std::string::npos) << s->izvor;
}

TEST(Katalog, NadjiPoImenu)
{
    const Katalog& k = UgradjeniKatalog();
    struct Slucaj {
        const char* trazeno;
        const char* nadjeno; // nullptr: none
    };
    // Case and blanks do not matter, and the size alone is enough. It must match the end of a
    // name, though: 150/2 is only a part of 150/25 and finds nothing. The empty text finds nothing
    // either, although every name could be said to end in it.
    for (const Slucaj& c : {Slucaj{"Al/C 150/25", "Al/C 150/25"}, Slucaj{"al/c150/25", "Al/C 150/25"},
                            Slucaj{"150/25", "Al/C 150/25"}, Slucaj{"150/2", nullptr},
                            Slucaj{"", nullptr}, Slucaj{"Al/C 999/99", nullptr}}) {
        const StavkaKataloga* s = k.Nadji(c.trazeno);
        if (c.nadjeno == nullptr) {
            EXPECT_EQ(s, nullptr) << c.trazeno;
            continue;
        }
        ASSERT_NE(s, nullptr) << c.trazeno;
        EXPECT_EQ(s->provodnik.ime, c.nadjeno);
    }
    // A short name that two entries end in is no answer.
    Katalog dva = k;
    // The catalogue already holds Al/C 16/2.5, so a copy renamed to Cu 16/2.5 gives two names with
    // the same ending. Nadji then returns nullptr instead of the first match. The change is made
    // on a copy because the built-in catalogue is shared by the other tests.
    dva.stavke.push_back(dva.stavke.front());
    dva.stavke.back().provodnik.ime = "Cu 16/2.5";
    EXPECT_EQ(dva.Nadji("16/2.5"), nullptr);
}

// ---- The user's catalogue

TEST(Katalog, KorisnickaDatotekaMenjaIDodaje)
{
    const KorisnickiFolder folder(fiksture / "korisnik");
    const Katalog k = UcitajKatalog();
    // One more and not two: the fixture changes one shipped entry in place and adds one new
    // conductor.
    EXPECT_EQ(k.stavke.size(), UgradjeniKatalog().stavke.size() + 1);
    const StavkaKataloga* izmenjena = k.Nadji("Al/C 240/40");
    ASSERT_NE(izmenjena, nullptr);
    EXPECT_EQ(*izmenjena->provodnik.masa, 980.1L);
    EXPECT_EQ(izmenjena->provodnik.S, 282.5L); // the values it does not give stay
    EXPECT_NE(izmenjena->izvor.find("izmenjeno u "), std::string::npos);
    const StavkaKataloga* nova = k.Nadji("Moje uze 100");
    ASSERT_NE(nova, nullptr);
    // The new conductor gives its weight per metre instead of a mass, and no breaking force; both
    // missing values stay empty rather than becoming zero.
    EXPECT_EQ(*nova->provodnik.tezina, 3.5L);
    EXPECT_FALSE(nova->provodnik.masa.has_value());
    EXPECT_FALSE(nova->provodnik.Fp.has_value());
    EXPECT_EQ(nova->izvor, "merenje na uzorku");
}

TEST(Katalog, BezKorisnickeDatotekeUgradjeni)
{
    const KorisnickiFolder folder(fiksture / "nema-foldera");
    // A missing user's catalogue is not an error: the built-in one is used alone.
    EXPECT_EQ(UcitajKatalog().stavke.size(), UgradjeniKatalog().stavke.size());
}

TEST(Katalog, NeispravnaKorisnickaDatotekaImenujeRedIKolonu)
{
    const KorisnickiFolder folder(fiksture / "los-korisnik");
    const std::string ime =
        (fiksture / "los-korisnik" / "lancanica" / "provodnici.json").string();
    // The message carries the full path, built here the way the reader builds it: the data folder,
    // then lancanica, then provodnici.json.
    OcekujGresku([] { UcitajKatalog(); }, KodGreskePodataka::NeispravanJson,
                 ime + ": neispravan JSON u redu 5, kolona 30");
}

TEST(Katalog, GreskeSadrzaja)
{
    // Each text is read without a base catalogue, so an entry has nothing to take missing values
    // from and must be complete. Entries are counted from 1, and the name follows in brackets once
    // it is known. The second row also lacks other fields, yet the wrong type of presek is what
    // gets reported.
    struct Slucaj {
        const char* tekst;
        KodGreskePodataka kod;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [{"ime": "X", "presek": 1,
            "precnik": 2, "masa": 3, "modul": 4}]})",
         KodGreskePodataka::NeispravanSadrzaj, "k.json: provodnik 1 (X): nedostaje polje alfa"},
        {R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [{"ime": "X", "presek": "1"}]})",
         KodGreskePodataka::NeispravanSadrzaj, "k.json: provodnik 1 (X): polje presek mora biti broj"},
        {R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [{"presek": 1}]})",
         KodGreskePodataka::NeispravanSadrzaj, "k.json: provodnik 1: nedostaje polje ime"},
        {R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [{"ime": "X", "presek": 1,
            "precnik": 2, "masa": 3, "tezina": 3, "modul": 4, "alfa": 5}]})",
         KodGreskePodataka::NeispravanSadrzaj,
         "k.json: provodnik 1 (X): zadati su i masa i tezina; zadaje se jedno od njih"},
        {R"({"format": "lancanica-provodnici", "verzija": 1})", KodGreskePodataka::NeispravanSadrzaj,
         "k.json: nedostaje niz provodnici"},
        {R"({"format": "lancanica-provodnici", "verzija": 3, "provodnici": []})",
         KodGreskePodataka::NovijaVerzija,
         "k.json je iz novije verzije Lancanice (verzija 3, a ova cita do verzije 1)"},
        {R"({"format": "lancanica-zatezno-polje", "verzija": 1})", KodGreskePodataka::NijeNasa,
         "k.json nije katalog provodnika Lancanice (nema \"format\": \"lancanica-provodnici\")"},
    };
    for (const Slucaj& c : slucajevi)
        OcekujGresku([&] { CitajKatalog(c.tekst, "k.json"); }, c.kod, c.poruka);
}

// ---- The tension-section file

TEST(ZateznoPolje, CitaPrimerIVracaIsteBajtove)
{
    const std::string tekst = Procitano(fiksture / "primer.lanc");
    const ZateznoPolje z = CitajZateznoPolje(tekst, "primer.lanc");
    EXPECT_TRUE(z.provodnik.ime.empty());
    EXPECT_EQ(*z.provodnik.S, 150);
    EXPECT_EQ(*z.provodnik.tezina, 5.25L);
    EXPECT_EQ(*z.provodnik.alfa, ProcitajBroj("18.9e-6", '.'));
    ASSERT_EQ(z.rasponi.size(), 1u);
    EXPECT_EQ(z.rasponi[0].a, 350);
    EXPECT_EQ(z.sigmaM, 110);
    EXPECT_EQ(z.k, 2.5L);
    EXPECT_EQ(z.metoda, MetodaStanja::Parabolicna);
    // The writer gives back the file as it was.
    EXPECT_EQ(UpisiZateznoPolje(z), tekst);
}

// A number of the file is the same 80-bit value that a field holding that text reads to, and
// writing and reading it again keeps every bit.
TEST(ZateznoPolje, BrojeviIstiKaoProcitajBroj)
{
    // Some of these values tell 80-bit reading from reading through a double: 0.1 would lose its
    // last bits, and 3.4e+1000 lies far above the largest double, about 1.8e308.
    for (const char* broj : {"0.1", "18.9e-6", "1.89e-05", "282.5", "0.035", "123456789.123456789",
                             "-8.25", "1e-300", "3.4e+1000"}) {
        const std::string tekst =
            std::string(R"({"format": "lancanica-zatezno-polje", "verzija": 1, "provodnik": {"ime": "x"},
                "rasponi": [{"a": 1, "h": )") +
            broj + "}], \"naprezanje\": " + broj + "}";
        const ZateznoPolje z = CitajZateznoPolje(tekst, "b.lanc");
        const Broj ocekivano = ProcitajBroj(broj, '.');
        // Ten bytes are the 80-bit value itself; the rest of a long double's storage is padding
        // with no defined content and must stay out of the comparison.
        EXPECT_EQ(std::memcmp(&z.sigmaM, &ocekivano, 10), 0) << broj;
        const ZateznoPolje opet = CitajZateznoPolje(UpisiZateznoPolje(z), "b.lanc");
        // The stress above was checked after one reading; the height difference is checked after
        // writing and reading again, so both directions are covered.
        EXPECT_EQ(std::memcmp(&opet.rasponi[0].h, &ocekivano, 10), 0) << broj;
    }
}

TEST(ZateznoPolje, PodrazumevaneVrednostiIKatalog)
{
    const ZateznoPolje z = UcitajZateznoPolje(fiksture / "katalog-240-40.lanc");
    EXPECT_EQ(z.provodnik.ime, "Al/C 240/40");
    EXPECT_FALSE(z.provodnik.izmenjen);
    EXPECT_EQ(z.k, 1);
    EXPECT_EQ(z.p, 0);
    EXPECT_EQ(z.metoda, MetodaStanja::Tacna);
    EXPECT_EQ(z.tOd, -20);
    EXPECT_EQ(z.tDo, 40);
    EXPECT_EQ(z.tKorak, 5);
    ASSERT_EQ(z.rasponi.size(), 3u);
    EXPECT_EQ(z.rasponi[0].h, 0);
    EXPECT_EQ(z.rasponi[1].h, 12.5L);
    EXPECT_EQ(z.rasponi[2].h, -8);
    // The section names its conductor, and the values come in only here: 282.5 and 987 are the
    // catalogue's figures for 240/40.
    const UlazStanja u = UlazStanjaIzPolja(z, UgradjeniKatalog());
    EXPECT_EQ(u.provodnik.ime, "Al/C 240/40");
    EXPECT_EQ(u.provodnik.S, 282.5L);
    EXPECT_EQ(*u.provodnik.masa, 987);
    EXPECT_EQ(u.sigmaM, 90);
}

TEST(ZateznoPolje, IzmenjenProvodnikIVracanje)
{
    const ZateznoPolje z = UcitajZateznoPolje(fiksture / "izmenjen.lanc");
    EXPECT_TRUE(z.provodnik.izmenjen);
    EXPECT_EQ(z.metoda, MetodaStanja::Obe);
    EXPECT_EQ(z.p, 600);
    const Provodnik p = SastaviProvodnik(z.provodnik, UgradjeniKatalog());
    EXPECT_EQ(*p.masa, 980.1L); // the file's value over the catalogue's
    EXPECT_EQ(*p.Fp, 85.12L);
    EXPECT_EQ(p.d, 21.9L);      // the rest from the catalogue
    const ZateznoPolje opet = CitajZateznoPolje(UpisiZateznoPolje(z), "opet.lanc");
    // Comparing the two written texts covers every field the writer puts out, without listing
    // them.
    EXPECT_EQ(UpisiZateznoPolje(opet), UpisiZateznoPolje(z));
    EXPECT_TRUE(opet.provodnik.izmenjen);
    EXPECT_EQ(opet.provodnik.ime, "Al/C 240/40");
    // The writer must not fill in the catalogue's values: a section that does not give its S is
    // still without it after a round trip, and goes on taking it from the catalogue.
    EXPECT_FALSE(opet.provodnik.S.has_value());
    EXPECT_EQ(opet.tKorak, 10);
}

// A name the catalogue lacks: the user's own conductor when every value is given, otherwise the
// unknown conductor it names.
TEST(ZateznoPolje, SvojProvodnikSaImenom)
{
    OpisProvodnika o;
    o.ime = "Moj Al/C 999/99";
    o.S = 300;
    o.d = 22;
    o.masa = 1000;
    o.E = 75000;
    o.alfa = 1.9e-5L;
    const Provodnik p = SastaviProvodnik(o, UgradjeniKatalog());
    EXPECT_EQ(p.ime, "Moj Al/C 999/99");
    EXPECT_EQ(p.S, 300);
    // The breaking force is not among the values required of an own conductor; when it is not
    // given it simply stays empty.
    EXPECT_FALSE(p.Fp.has_value());
    // With E gone the description is incomplete, and since it has a name the error is about the
    // unknown name and not about the missing value. The nameless description in the test
    // SastaviProvodnik gets NedostajeVrednost instead.
    o.E.reset();
    try {
        (void)SastaviProvodnik(o, UgradjeniKatalog());
        ADD_FAILURE() << "bez greske";
    } catch (const EGreskaPodataka& e) {
        EXPECT_EQ(e.Kod(), KodGreskePodataka::NepoznatProvodnik);
        EXPECT_STREQ(e.what(),
                     "nepoznat provodnik Moj Al/C 999/99 (spisak daje lancanica-cli provodnici)");
    }
}

// A breaking force taken away from a named conductor stays away: "prekidna": null is read, kept
// over the catalogue's value and written back.
TEST(ZateznoPolje, BezPrekidneSile)
{
    const std::string tekst = R"({"format": "lancanica-zatezno-polje", "verzija": 1,
        "provodnik": {"ime": "Al/C 240/40", "izmenjen": true, "prekidna": null},
        "rasponi": [{"a": 300}], "naprezanje": 90})";
    const ZateznoPolje z = CitajZateznoPolje(tekst, "bez.lanc");
    // Fp is empty both for null and for an absent key, so this flag alone tells "no force" from
    // "take the catalogue's".
    EXPECT_TRUE(z.provodnik.bezPrekidne);
    EXPECT_FALSE(z.provodnik.Fp.has_value());
    EXPECT_FALSE(SastaviProvodnik(z.provodnik, UgradjeniKatalog()).Fp.has_value());
    const std::string upisano = UpisiZateznoPolje(z);
    EXPECT_NE(upisano.find("\"prekidna\": null"), std::string::npos) << upisano;
    EXPECT_EQ(UpisiZateznoPolje(CitajZateznoPolje(upisano, "opet.lanc")), upisano);
    // Without the key the catalogue's force is used.
    const ZateznoPolje sa = CitajZateznoPolje(
        R"({"format": "lancanica-zatezno-polje", "verzija": 1, "provodnik": {"ime": "Al/C 240/40"},
            "rasponi": [{"a": 300}], "naprezanje": 90})",
        "sa.lanc");
    EXPECT_FALSE(sa.provodnik.bezPrekidne);
    EXPECT_TRUE(SastaviProvodnik(sa.provodnik, UgradjeniKatalog()).Fp.has_value());
}

TEST(ZateznoPolje, LoseDatoteke)
{
    struct Slucaj {
        const char* datoteka;
        KodGreskePodataka kod;
        // An empty text marks the file that does not exist, whose message has another form, with
        // the path in the middle.
        std::string poruka; // after the file's name
    };
    const Slucaj slucajevi[] = {
        {"neispravan.lanc", KodGreskePodataka::NeispravanJson, ": neispravan JSON u redu 5, kolona 26"},
        {"novija.lanc", KodGreskePodataka::NovijaVerzija,
         " je iz novije verzije Lancanice (verzija 2, a ova cita do verzije 1)"},
        {"tudja.lanc", KodGreskePodataka::NijeNasa,
         " nije datoteka zateznog polja Lancanice (nema \"format\": \"lancanica-zatezno-polje\")"},
        {"nema.lanc", KodGreskePodataka::NeOtvara, ""},
    };
    for (const Slucaj& c : slucajevi) {
        const std::filesystem::path p = fiksture / c.datoteka;
        if (c.poruka.empty())
            OcekujGresku([&] { UcitajZateznoPolje(p); }, c.kod,
                         "ne mogu da otvorim " + p.string() + ": nema takve datoteke ili foldera");
        else
            OcekujGresku([&] { UcitajZateznoPolje(p); }, c.kod, p.string() + c.poruka);
    }
    // A folder does exist, so it needs a message of its own, but the kind is the same as for a
    // missing file.
    OcekujGresku([&] { UcitajZateznoPolje(fiksture); }, KodGreskePodataka::NeOtvara,
                 fiksture.string() + " je direktorijum, ne datoteka");
}

TEST(ZateznoPolje, GreskeSadrzaja)
{
    // The beginning leaves the object open; each row below supplies the rest and the closing
    // brace.
    const std::string pocetak = R"({"format": "lancanica-zatezno-polje", "verzija": 1, )";
    struct Slucaj {
        std::string ostatak;
        const char* poruka;
    };
    // Each row has a single fault, so the order in which the reader checks the fields does not
    // matter. An empty provodnik object is accepted at this stage; whether the conductor is
    // complete is decided later, in SastaviProvodnik. Spans are counted from 1, so the second one
    // is "raspon 2".
    const Slucaj slucajevi[] = {
        {R"("rasponi": [{"a": 1}], "naprezanje": 9})", "z.lanc: nedostaje polje provodnik"},
        {R"("provodnik": "Al/C 240/40", "rasponi": [{"a": 1}], "naprezanje": 9})",
         "z.lanc: polje provodnik mora biti objekat"},
        {R"("provodnik": {"ime": 240}, "rasponi": [{"a": 1}], "naprezanje": 9})",
         "z.lanc: provodnik: polje ime mora biti tekst"},
        {R"("provodnik": {"presek": "150"}, "rasponi": [{"a": 1}], "naprezanje": 9})",
         "z.lanc: provodnik: polje presek mora biti broj"},
        {R"("provodnik": {"izmenjen": 1}, "rasponi": [{"a": 1}], "naprezanje": 9})",
         "z.lanc: provodnik: polje izmenjen mora biti true ili false"},
        {R"("provodnik": {}, "rasponi": [], "naprezanje": 9})",
         "z.lanc: polje rasponi mora biti neprazan niz"},
        {R"("provodnik": {}, "rasponi": [{"a": 1}, {"h": 2}], "naprezanje": 9})",
         "z.lanc: raspon 2: nedostaje polje a"},
        {R"("provodnik": {}, "rasponi": [{"a": 1}, 300], "naprezanje": 9})",
         "z.lanc: raspon 2: mora biti objekat sa poljima a i h"},
        {R"("provodnik": {}, "rasponi": [{"a": 1}]})", "z.lanc: nedostaje polje naprezanje"},
        {R"("provodnik": {}, "rasponi": [{"a": 1}], "naprezanje": 9, "metoda": "priblizna"})",
         "z.lanc: metoda mora biti tacna, parabolicna ili obe, ne priblizna"},
        {R"("provodnik": {}, "rasponi": [{"a": 1}], "naprezanje": 9, "temperature": {"od": "x"}})",
         "z.lanc: temperature: polje od mora biti broj"},
    };
    for (const Slucaj& c : slucajevi)
        OcekujGresku([&] { CitajZateznoPolje(pocetak + c.ostatak, "z.lanc"); },
                     KodGreskePodataka::NeispravanSadrzaj, c.poruka);
    OcekujGresku([] { CitajZateznoPolje("Lancanica", "z.lanc"); },
                 KodGreskePodataka::NeispravanJson, "z.lanc: neispravan JSON u redu 1, kolona 1");
    // This text also lacks provodnik and naprezanje, yet the number is what gets reported: one out
    // of range already fails while the JSON is parsed, before any field is looked for.
    OcekujGresku([&] { CitajZateznoPolje(pocetak + R"("rasponi": [{"a": 1e99999}]})", "z.lanc"); },
                 KodGreskePodataka::NeispravanJson, "z.lanc: broj 1e99999 je van opsega brojeva");
    OcekujGresku([] { CitajZateznoPolje("", "z.lanc"); }, KodGreskePodataka::NeispravanJson,
                 "z.lanc: neispravan JSON u redu 1, kolona 1");
    // Valid JSON that is not an object is a foreign file, not a damaged one.
    OcekujGresku([] { CitajZateznoPolje("[1, 2]", "z.lanc"); }, KodGreskePodataka::NijeNasa,
                 "z.lanc nije datoteka zateznog polja Lancanice (nema \"format\": "
                 "\"lancanica-zatezno-polje\")");
}

TEST(ZateznoPolje, SastaviProvodnik)
{
    OpisProvodnika opis;
    opis.ime = "Al/C 999/99";
    OcekujGresku([&] { SastaviProvodnik(opis, UgradjeniKatalog()); },
                 KodGreskePodataka::NepoznatProvodnik,
                 "nepoznat provodnik Al/C 999/99 (spisak daje lancanica-cli provodnici)");
    // Starting again from an empty description drops the name too, so nothing can come from the
    // catalogue and every value must be given.
    opis = {};
    opis.S = 150;
    opis.d = 14;
    opis.tezina = 5.25L;
    opis.E = 78000;
    OcekujGresku([&] { SastaviProvodnik(opis, UgradjeniKatalog()); },
                 KodGreskePodataka::NedostajeVrednost,
                 "provodnik: nije zadat koeficijent sirenja alfa (ni ime provodnika iz kataloga)");
    opis.alfa = 18.9e-6L;
    const Provodnik p = SastaviProvodnik(opis, UgradjeniKatalog());
    EXPECT_EQ(*p.tezina, 5.25L);
    EXPECT_FALSE(p.masa.has_value());
    EXPECT_FALSE(p.Fp.has_value());
    // A catalogue conductor given its weight per metre no longer takes its mass.
    OpisProvodnika tezina;
    // The short name is resolved, and the result carries the catalogue's full name. The weight
    // given here displaces the mass of 987, so that the conductor never has both.
    tezina.ime = "240/40";
    tezina.tezina = 9.5L;
    const Provodnik q = SastaviProvodnik(tezina, UgradjeniKatalog());
    EXPECT_EQ(q.ime, "Al/C 240/40");
    EXPECT_EQ(*q.tezina, 9.5L);
    EXPECT_FALSE(q.masa.has_value());
}

// ---- Hostile files: each refused at once with a short message, and reading stays linear

// A folder of the test's own under the system's temporary folder, removed afterwards.
class PrivremeniFolder {
public:
    explicit PrivremeniFolder(const std::string& ime)
        : putanja_(std::filesystem::temp_directory_path() /
                   ("lancanica-vod-" + ime + "-" + std::to_string(std::rand())))
    {
        // Anything left under the same name is cleared first; an old FIFO, for instance, would
        // make mkfifo fail. The lancanica subfolder is where UcitajKatalog looks for the user's
        // catalogue.
        std::filesystem::remove_all(putanja_);
        std::filesystem::create_directories(putanja_ / "lancanica");
    }
    ~PrivremeniFolder() { std::filesystem::remove_all(putanja_); }
    const std::filesystem::path& Putanja() const { return putanja_; }

private:
    std::filesystem::path putanja_;
};

#ifndef _WIN32
// A FIFO as the user's catalogue has no writer: opening it for reading would wait forever (the
// test's TIMEOUT ends such a hang and fails).
TEST(NeprijateljskeDatoteke, FifoKaoKatalogIZateznoPoljeOdbijeniOdmah)
{
    const PrivremeniFolder folder("fifo");
    const std::filesystem::path cev = folder.Putanja() / "lancanica" / "provodnici.json";
    // The owner may read and write the FIFO, so the refusal comes from the kind of file and not
    // from its permissions.
    ASSERT_EQ(::mkfifo(cev.c_str(), 0600), 0);
    // Declared after the temporary folder and therefore destroyed before it: the variable is
    // restored while the folder it names still exists.
    const KorisnickiFolder korisnicki(folder.Putanja());
    OcekujGresku([] { UcitajKatalog(); }, KodGreskePodataka::NeOtvara,
                 cev.string() + " nije obicna datoteka (FIFO)");
    OcekujGresku([&] { UcitajZateznoPolje(cev); }, KodGreskePodataka::NeOtvara,
                 cev.string() + " nije obicna datoteka (FIFO)");
}
#endif

// Files far over any real size (a 100 MB string in a .lanc, a 27 MB catalogue) are refused by
// their size before a byte is read; made sparse here, so that the test writes nothing.
TEST(NeprijateljskeDatoteke, PrevelikeDatotekeOdbijeneBezCitanja)
{
    const PrivremeniFolder folder("velike");
    const std::filesystem::path lanc = folder.Putanja() / "velika.lanc";
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before resize_file extends it with zeros. The JSON is left unfinished, so a reader that
    // did parse it would report another error.
    std::ofstream(lanc, std::ios::binary) << R"({"format": "lancanica-zatezno-polje", "metoda": ")";
    std::filesystem::resize_file(lanc, 100'000'000);
    // The limit is 4 MiB, 4 * 1024 * 1024 = 4194304 bytes, and it is the same for the section file
    // and the catalogue.
    OcekujGresku([&] { UcitajZateznoPolje(lanc); }, KodGreskePodataka::NeOtvara,
                 lanc.string() + " je prevelika (vise od 4194304 bajtova)");
    const std::filesystem::path katalog = folder.Putanja() / "lancanica" / "provodnici.json";
    std::ofstream(katalog, std::ios::binary) << R"({"format": "lancanica-provodnici")";
    std::filesystem::resize_file(katalog, 27'000'000);
    const KorisnickiFolder korisnicki(folder.Putanja());
    OcekujGresku([] { UcitajKatalog(); }, KodGreskePodataka::NeOtvara,
                 katalog.string() + " je prevelika (vise od 4194304 bajtova)");
}

// Inside the size limit: a long value is refused or echoed by its first bytes only, a NUL byte
// after the JSON is trailing garbage.
TEST(NeprijateljskeDatoteke, DugackeVrednostiINulBajt)
{
    const std::string polje = R"({"format": "lancanica-zatezno-polje", "verzija": 1, )";
    // Below the 4194304 bytes allowed for a file, so the limits on single fields have to catch it.
    const std::string dugo(4'000'000, 'x');
    const auto metoda = [&](const std::string& m) {
        return polje + R"("provodnik": {}, "rasponi": [{"a": 1}], "naprezanje": 9, "metoda": ")" + m +
               "\"}";
    };
    OcekujGresku([&] { CitajZateznoPolje(metoda(dugo), "z.lanc"); },
                 KodGreskePodataka::NeispravanSadrzaj,
                 "z.lanc: polje metoda je predugacko (4000000 bajtova, najvise 2000)");
    // Exactly 2000 bytes pass the limit on length, so the value itself is refused as an unknown
    // method. The message echoes its first 40 bytes and gives the full length.
    OcekujGresku([&] { CitajZateznoPolje(metoda(std::string(2000, 'x')), "z.lanc"); },
                 KodGreskePodataka::NeispravanSadrzaj,
                 "z.lanc: metoda mora biti tacna, parabolicna ili obe, ne " + std::string(40, 'x') +
                     "... (2000 bajtova)");
    OcekujGresku(
        [&] {
            // One byte over the limit of 100 for a name.
            CitajZateznoPolje(polje + R"("provodnik": {"ime": ")" + std::string(101, 'A') +
                                  R"("}, "rasponi": [{"a": 1}], "naprezanje": 9})",
                              "z.lanc");
        },
        KodGreskePodataka::NeispravanSadrzaj,
        "z.lanc: provodnik: polje ime je predugacko (101 bajtova, najvise 100)");
    const std::string cifre(4'000'000, '9');
    // The number is "1e" and 4000000 digits, 4000002 bytes together; the 40 bytes echoed are
    // therefore "1e" and 38 nines.
    OcekujGresku([&] { CitajZateznoPolje(polje + R"("rasponi": [{"a": 1e)" + cifre + "}]}", "z.lanc"); },
                 KodGreskePodataka::NeispravanJson,
                 "z.lanc: broj 1e" + std::string(38, '9') + "... (4000002 bajtova) je van opsega brojeva");
    const std::string katalog = R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [)";
    // The name itself is refused here, so the message has only the entry's number; in the next
    // case the name was read and (X) follows.
    OcekujGresku([&] { CitajKatalog(katalog + R"({"ime": ")" + dugo + R"("}]})", "k.json"); },
                 KodGreskePodataka::NeispravanSadrzaj,
                 "k.json: provodnik 1: polje ime je predugacko (4000000 bajtova, najvise 100)");
    OcekujGresku(
        [&] {
            CitajKatalog(katalog + R"({"ime": "X", "presek": 1, "precnik": 2, "masa": 3, "modul": 4,
                "alfa": 5, "konstrukcija": ")" + std::string(101, '7') + R"("}]})",
                         "k.json");
        },
        KodGreskePodataka::NeispravanSadrzaj,
        "k.json: provodnik 1 (X): polje konstrukcija je predugacko (101 bajtova, najvise 100)");
    // A NUL byte after the object, in it, or first.
    const std::string primer = Procitano(fiksture / "primer.lanc");
    // The NUL is built with a count, since appending the literal "\0" would add nothing. It falls
    // in row 21, column 1 because the fixture has 20 lines and ends with a line break.
    OcekujGresku([&] { CitajZateznoPolje(primer + std::string(1, '\0'), "z.lanc"); },
                 KodGreskePodataka::NeispravanJson, "z.lanc: neispravan JSON u redu 21, kolona 1");
    OcekujGresku([&] { CitajZateznoPolje(std::string("{\n  \0"), "z.lanc"); },
                 KodGreskePodataka::NeispravanJson, "z.lanc: neispravan JSON u redu 2, kolona 3");
    // The length is given so that the string holds one NUL byte and is not empty.
    OcekujGresku([&] { CitajKatalog(std::string("\0", 1), "k.json"); },
                 KodGreskePodataka::NeispravanJson, "k.json: neispravan JSON u redu 1, kolona 1");
}

// The user's catalogue at the size limit, every entry new and then every entry changed again:
// read in one pass (a quadratic search for the names took minutes at this size).
TEST(NeprijateljskeDatoteke, VelikiKatalogCitaSeLinearno)
{
    constexpr int stavki = 15'000;
    std::string tekst = R"({"format": "lancanica-provodnici", "verzija": 1, "provodnici": [)";
    // These entries are complete because their names are new. The ones in the next loop give only
    // the name and presek, which is enough once the name is known from earlier in the same file.
    for (int i = 0; i < stavki; ++i)
        tekst += (i ? ", " : "") + std::string(R"({"ime": "U )") + std::to_string(i) +
                 R"(", "presek": 1, "precnik": 2, "masa": 3, "modul": 4, "alfa": 5})";
    for (int i = 0; i < stavki; ++i)
        tekst += R"(, {"ime": "U )" + std::to_string(i) + R"(", "presek": )" + std::to_string(i) + "}";
    tekst += "]}";
    // Guards the test itself: the text must stay within the 4 MiB allowed for a file, or it would
    // no longer stand for a catalogue that can be loaded.
    ASSERT_LE(tekst.size(), 4u << 20);
    const Katalog k = CitajKatalog(tekst, "k.json", &UgradjeniKatalog());
    // Only the first 15000 entries add to the size; the second 15000 change existing ones.
    ASSERT_EQ(k.stavke.size(), UgradjeniKatalog().stavke.size() + stavki);
    // New conductors are appended in the order of the file and keep their place when changed, so U
    // 14999 is last and has the presek of its second entry.
    const StavkaKataloga& poslednja = k.stavke.back();
    EXPECT_EQ(poslednja.provodnik.ime, "U 14999");
    EXPECT_EQ(poslednja.provodnik.S, 14999);
    // An entry without a source gets the name of its file, and a later change is added after it
    // instead of replacing it.
    EXPECT_EQ(poslednja.izvor, "k.json; izmenjeno u k.json");
}

// ---- Every value through the writer and the reader: the same 80 bits, the sign of zero too

TEST(ZateznoPolje, KrajnjeVrednostiKrozPisanjeICitanje)
{
    using Granice = std::numeric_limits<Broj>;
    // Values at the edges of the formats. The subnormals and 1E-4000 lie below the range of a
    // double. 12345678901234567890 fits an unsigned 64-bit integer but not a signed one, while
    // 2^64 and the number of 21 digits fit neither, so a path through integers would show up here.
    const struct {
        const char* ime;
        Broj vrednost;
    } redovi[] = {
        {"najmanja subnormalna", Granice::denorm_min()},
        {"subnormalna", -Granice::min() / 3},
        {"najmanja normalna", Granice::min()},
        {"1E-4000", ProcitajBroj("1E-4000", '.')},
        {"najveca konacna", Granice::max()},
        {"najveca negativna", -Granice::max()},
        {"-0", -0.0L},
        {"+0", 0.0L},
        {"20 cifara", ProcitajBroj("12345678901234567890", '.')},
        {"20 cifara razlomak", ProcitajBroj("-0.98765432109876543211", '.')},
        {"21 cifra ceo", ProcitajBroj("123456789012345678901", '.')},
        {"2^64", 18446744073709551616.0L},
        {"-2^63", -9223372036854775808.0L},
    };
    for (const auto& r : redovi) {
        ZateznoPolje z;
        z.provodnik.ime = "Al/C 240/40";
        z.provodnik.masa = r.vrednost;
        z.provodnik.S = r.vrednost;
        // The second span carries the opposite sign, so each value passes through the file both
        // ways. A zero or negative length is fine here: the reader checks the form of the file,
        // not whether the line makes sense.
        z.rasponi = {{r.vrednost, r.vrednost}, {1, -r.vrednost}};
        z.sigmaM = r.vrednost;
        z.k = r.vrednost;
        z.p = r.vrednost;
        z.tOd = r.vrednost;
        z.tDo = r.vrednost;
        z.tKorak = r.vrednost;
        const ZateznoPolje o = CitajZateznoPolje(UpisiZateznoPolje(z), "k.lanc");
        // Compared by bytes because == holds -0 and +0 equal and would miss a lost sign.
        const auto isti = [](Broj a, Broj b) { return std::memcmp(&a, &b, 10) == 0; };
        const Broj procitane[] = {*o.provodnik.masa, *o.provodnik.S, o.rasponi[0].a, o.rasponi[0].h,
                                  o.sigmaM, o.k, o.p, o.tOd, o.tDo, o.tKorak};
        for (const Broj v : procitane)
            EXPECT_TRUE(isti(v, r.vrednost)) << r.ime;
        EXPECT_TRUE(isti(o.rasponi[1].h, -r.vrednost)) << r.ime;
    }
    // The file the fuzzing found: the mass underflows to -0 as it is read, and stays -0.
    const std::string tekst = R"({"format": "lancanica-zatezno-polje", "verzija": 1,
        "provodnik": {"masa": -980.1E-40001}, "rasponi": [{"a": 1}], "naprezanje": 9})";
    const ZateznoPolje z = CitajZateznoPolje(tekst, "m.lanc");
    // The smallest positive 80-bit value is about 3.6e-4951, so this number becomes zero and only
    // its sign is left. The test for presence comes first, which keeps an empty optional from
    // being dereferenced.
    ASSERT_TRUE(z.provodnik.masa && *z.provodnik.masa == 0 && std::signbit(*z.provodnik.masa));
    const std::string upisano = UpisiZateznoPolje(z);
    // The sign has to be visible in the text as well, and the last check reads it back from there.
    EXPECT_NE(upisano.find("\"masa\": -0.0"), std::string::npos) << upisano;
    EXPECT_TRUE(std::signbit(*CitajZateznoPolje(upisano, "m.lanc").provodnik.masa));
}

} // namespace
