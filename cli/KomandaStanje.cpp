// SPDX-License-Identifier: GPL-3.0-or-later
#include "KomandaStanje.hpp"

#include "CitanjeDatoteke.hpp"
#include "CitanjeOpcija.hpp"
#include "Json.hpp"
#include "JednacinaStanja.hpp"
#include "Katalog.hpp"
#include "PoljaCsv.hpp"
#include "UpozorenjaStanja.hpp"
#include "ZateznoPolje.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lancanica {
namespace {

using vod::EGreskaPodataka;
using vod::OpisProvodnika;
using vod::ZateznoPolje;

// ---- the options of `stanje`

constexpr std::array opcije{
    OpcijaKomande{"--provodnik", "IME", false,
                  "  --provodnik IME  stanje: provodnik iz kataloga (lancanica-cli provodnici);\n"
                  "                 sa opcijama ispod to je isti provodnik sa tim vrednostima\n"},
    OpcijaKomande{"--presek", "S", false, "  --presek S     ukupni presek provodnika [mm2]\n"},
    OpcijaKomande{"--precnik", "D", false, "  --precnik D    precnik provodnika [mm]\n"},
    OpcijaKomande{"--masa", "M", false, "  --masa M       masa provodnika [kg/km]\n"},
    OpcijaKomande{"--tezina", "W", false,
                  "  --tezina W     sopstvena tezina [N/m] (umesto --masa)\n"},
    OpcijaKomande{"--modul", "E", false, "  --modul E      modul elasticnosti [N/mm2]\n"},
    OpcijaKomande{"--alfa", "A", false, "  --alfa A       koeficijent toplotnog sirenja [1/C]\n"},
    OpcijaKomande{"--prekidna", "FP", false,
                  "  --prekidna FP  prekidna sila [kN] (za sigurnost; nije obavezna)\n"},
    OpcijaKomande{"--raspon", "A1,A2,...", false,
                  "  --raspon A1,A2,...  rasponi zateznog polja [m] (tackom-zarez izmedju\n"
                  "                 njih kada je decimalni separator zarez)\n"},
    OpcijaKomande{"--visina", "H1,H2,...", false,
                  "  --visina H1,H2,...  visina B iznad A u svakom rasponu [m]\n"
                  "                 (podrazumevano 0)\n"},
    OpcijaKomande{"--naprezanje", "SM", false,
                  "  --naprezanje SM  normalno dozvoljeno naprezanje sigma_m [N/mm2]\n"},
    OpcijaKomande{"--led", "K", false,
                  "  --led K        koeficijent dodatnog opterecenja od leda, k >= 1\n"
                  "                 (podrazumevano 1)\n"},
    OpcijaKomande{"--vetar", "P", false,
                  "  --vetar P      pritisak vetra [N/m2] uz led (podrazumevano bez vetra)\n"},
    OpcijaKomande{"--metoda", "M", false,
                  "  --metoda M     tacna (podrazumevano), parabolicna ili obe\n"},
    OpcijaKomande{"--temperature", "OD:DO:KORAK", false,
                  "  --temperature OD:DO:KORAK  temperature montazne tablice [C]\n"
                  "                 (podrazumevano -20:40:5)\n"},
    OpcijaKomande{"--sigurnost", "N", false,
                  "  --sigurnost N  potrebna sigurnost Fp/Tmax; manja daje UPOZORENJE\n"
                  "                 (podrazumevano 2.5)\n"},
    OpcijaKomande{"--ulaz", "DATOTEKA", false,
                  "  --ulaz DATOTEKA  zatezno polje iz datoteke .lanc (JSON); opcije uz nju\n"
                  "                 menjaju njene vrednosti. Ona i korisnicki katalog su\n"
                  "                 obicne datoteke do 4 MiB (ne FIFO ni uredjaj)\n"},
};

std::vector<Broj> Brojevi(std::string_view tekst, std::string_view polje, char separator)
{
    std::vector<Broj> v;
    for (const std::string_view deo : Podeli(tekst, SeparatorPolja(separator)))
        v.push_back(BrojOpcije(deo, polje, separator));
    return v;
}

// The section the options describe: the file of --ulaz (when given), then each option over it.
ZateznoPolje PoljeIzOpcija(const Poziv& p)
{
    ZateznoPolje z;
    const auto ulaz = p.Opcija("--ulaz");
    if (ulaz)
        z = vod::UcitajZateznoPolje(std::string(*ulaz));
    const char sep = p.separator;
    OpisProvodnika& o = z.provodnik;
    bool vrednostProvodnika = false;
    const auto broj = [&](std::string_view opcija, std::optional<Broj>& cilj) {
        if (const auto v = p.Opcija(opcija)) {
            cilj = BrojOpcije(*v, opcija.substr(2), sep);
            vrednostProvodnika = true;
        }
    };
    if (const auto ime = p.Opcija("--provodnik")) {
        o = OpisProvodnika{};
        o.ime = std::string(*ime);
    }
    broj("--presek", o.S);
    broj("--precnik", o.d);
    broj("--modul", o.E);
    broj("--alfa", o.alfa);
    broj("--prekidna", o.Fp);
    if (p.Opcija("--masa"))
        o.tezina.reset();
    if (p.Opcija("--tezina"))
        o.masa.reset();
    broj("--masa", o.masa);
    broj("--tezina", o.tezina);
    if (vrednostProvodnika && !o.ime.empty())
        o.izmenjen = true;

    if (const auto r = p.Opcija("--raspon")) {
        z.rasponi.clear();
        for (const Broj a : Brojevi(*r, "raspon", sep))
            z.rasponi.push_back({a, 0});
    }
    if (const auto h = p.Opcija("--visina")) {
        const std::vector<Broj> visine = Brojevi(*h, "visina", sep);
        if (visine.size() != z.rasponi.size())
            throw EPogresanUlaz{"--visina ima " + std::to_string(visine.size()) +
                                " vrednosti, a rasponi " + std::to_string(z.rasponi.size())};
        for (std::size_t i = 0; i < visine.size(); ++i)
            z.rasponi[i].h = visine[i];
    }
    if (const auto v = p.Opcija("--naprezanje"))
        z.sigmaM = BrojOpcije(*v, "naprezanje", sep);
    if (const auto v = p.Opcija("--led"))
        z.k = BrojOpcije(*v, "led", sep);
    if (const auto v = p.Opcija("--vetar"))
        z.p = BrojOpcije(*v, "vetar", sep);
    if (const auto v = p.Opcija("--metoda"))
        z.metoda = *vod::MetodaPoImenu(*v);
    if (const auto v = p.Opcija("--sigurnost"))
        z.sigurnost = BrojOpcije(*v, "sigurnost", sep);
    if (const auto v = p.Opcija("--temperature")) {
        const std::vector<std::string_view> t = Podeli(*v, ':');
        z.tOd = BrojOpcije(t[0], "temperature (od)", sep);
        z.tDo = BrojOpcije(t[1], "temperature (do)", sep);
        z.tKorak = BrojOpcije(t[2], "temperature (korak)", sep);
    }
    return z;
}

// ---- JSON

std::string JsonStanja(const Stanje& s)
{
    using json::Broj17;
    std::string o = "{\"t\": " + Broj17(s.t) + ", \"led\": " + (s.led ? "true" : "false") +
                    ", \"vetar\": " + (s.vetar ? "true" : "false") + ", \"q\": " + Broj17(s.q) +
                    ", \"sigma\": " + Broj17(s.sigma) + ", \"H\": " + Broj17(s.H) +
                    ", \"strela\": " + Broj17(s.strela) + ", \"xStrele\": " + Broj17(s.xStrele) +
                    ", \"TA\": " + Broj17(s.TA) + ", \"TB\": " + Broj17(s.TB) +
                    ", \"Tmax\": " + Broj17(s.Tmax) + ", \"sigmaMax\": " + Broj17(s.sigmaMax) +
                    ", \"duzina\": " + Broj17(s.duzina) +
                    ", \"sigurnost\": " + (s.sigurnost ? Broj17(*s.sigurnost) : "null") + "}";
    return o;
}

std::string JsonMetode(const RezultatMetode& m)
{
    using json::Broj17;
    std::string o = "{\"merodavnoStanje\": " + json::Tekst(ImeMerodavnog(m.merodavno)) +
                    ", \"tReferentno\": " + Broj17(m.tReferentno) +
                    ", \"sigmaLedIzMinusDvadeset\": " + Broj17(m.sigmaLedIzMinusDvadeset) +
                    ", \"stanja\": [";
    for (std::size_t i = 0; i < m.stanja.size(); ++i)
        o += (i ? ", " : "") + JsonStanja(m.stanja[i]);
    const NajvecaStrela& n = m.najvecaStrela;
    o += "], \"najvecaStrela\": {\"led\": " + std::string(n.uLedu ? "true" : "false") +
         ", \"strela\": " + Broj17(n.strela) + ", \"xStrele\": " + Broj17(n.xStrele) +
         ", \"poRasponima\": [";
    for (std::size_t i = 0; i < n.poRasponima.size(); ++i)
        o += (i ? ", " : "") + Broj17(n.poRasponima[i].strela);
    o += "]}, \"montazna\": [";
    for (std::size_t i = 0; i < m.montazna.size(); ++i) {
        const RedMontazne& r = m.montazna[i];
        o += std::string(i ? ", " : "") + "{\"t\": " + Broj17(r.t) + ", \"sigma\": " +
             Broj17(r.sigma) + ", \"H\": " + Broj17(r.H) + ", \"strele\": [";
        for (std::size_t j = 0; j < r.celije.size(); ++j)
            o += (j ? ", " : "") + Broj17(r.celije[j].strela);
        o += "]}";
    }
    return o + "]}";
}

std::string JsonRezultata(const RezultatStanja& r, char separator)
{
    using json::Broj17;
    const Opterecenja& t = r.opterecenja;
    std::string o = "{\"kriticniRaspon\": " + Broj17(r.kriticniRaspon) +
                    ", \"kriticnaTemperatura\": " + Broj17(r.kriticnaTemperatura) +
                    ", \"merodavnoStanje\": " + json::Tekst(ImeMerodavnog(r.merodavnoPoKriticnom)) +
                    ", \"idealniRaspon\": " + Broj17(r.idealniRaspon) +
                    ", \"opterecenja\": {\"w\": " + Broj17(t.w) + ", \"wLed\": " + Broj17(t.wLed) +
                    ", \"wVetar\": " + Broj17(t.wVetar) + ", \"qLed\": " + Broj17(t.qLed) +
                    ", \"gamma\": " + Broj17(t.gamma) + ", \"gammaR\": " + Broj17(t.gammaR) + "}";
    if (r.tacna)
        o += ", \"tacna\": " + JsonMetode(*r.tacna);
    if (r.parabolicna)
        o += ", \"parabolicna\": " + JsonMetode(*r.parabolicna);
    if (!r.parabolicnaOdbijena.empty())
        o += ", \"parabolicnaOdbijena\": " + json::Tekst(r.parabolicnaOdbijena);
    o += ", \"upozorenja\": [";
    const std::vector<std::string> upozorenja = UpozorenjaStanja(r, separator);
    for (std::size_t i = 0; i < upozorenja.size(); ++i)
        o += (i ? ", " : "") + json::Tekst(upozorenja[i]);
    return o + "]}";
}

// The inputs of the document, as the options name them.
std::vector<UlazDokumenta> UlaziDokumenta(const UlazStanja& u, char sep)
{
    const auto N = [sep](Broj v) { return UpisiBroj(v, sep); };
    const Provodnik& p = u.provodnik;
    std::vector<UlazDokumenta> ulazi;
    if (!p.ime.empty())
        ulazi.push_back({"provodnik", p.ime, ""});
    ulazi.push_back({"presek", N(p.S), "mm2"});
    ulazi.push_back({"precnik", N(p.d), "mm"});
    if (p.tezina)
        ulazi.push_back({"tezina", N(*p.tezina), "N/m"});
    else if (p.masa)
        ulazi.push_back({"masa", N(*p.masa), "kg/km"});
    ulazi.push_back({"modul", N(p.E), "N/mm2"});
    ulazi.push_back({"alfa", N(p.alfa), "1/C"});
    if (p.Fp)
        ulazi.push_back({"prekidna", N(*p.Fp), "kN"});
    std::string rasponi, visine;
    const char s = SeparatorPolja(sep);
    for (std::size_t i = 0; i < u.rasponi.size(); ++i) {
        rasponi += (i ? std::string(1, s) : "") + N(u.rasponi[i].a);
        visine += (i ? std::string(1, s) : "") + N(u.rasponi[i].h);
    }
    ulazi.push_back({"raspon", rasponi, "m"});
    ulazi.push_back({"visina", visine, "m"});
    ulazi.push_back({"naprezanje", N(u.sigmaM), "N/mm2"});
    ulazi.push_back({"led", N(u.k), ""});
    if (u.p > 0)
        ulazi.push_back({"vetar", N(u.p), "N/m2"});
    ulazi.push_back({"metoda", std::string(vod::ImeMetode(u.metoda)), ""});
    ulazi.push_back({"temperature", N(u.tOd) + ":" + N(u.tDo) + ":" + N(u.tKorak), "C"});
    return ulazi;
}

} // namespace

const std::span<const OpcijaKomande> opcijeStanja = opcije;

Ishod IshodGreskeStanja(const EGreskaStanja& greska)
{
    const bool bezResenja = greska.Kod() == KodGreskeStanja::StanjeBezResenja ||
                            greska.Kod() == KodGreskeStanja::PritisnutoStanje;
    return bezResenja ? Ishod::NijeNadjeno : Ishod::Greska;
}

std::string ProveriStanje(const Poziv& p)
{
    if (!p.polja.empty())
        return "stanje prima samo opcije, ne " + SkraceniPrikaz(p.polja.front());
    const bool saDatotekom = p.Opcija("--ulaz").has_value();
    if (!saDatotekom && !p.Opcija("--raspon"))
        return "stanje trazi --raspon A1,A2,... (ili --ulaz DATOTEKA)";
    if (!saDatotekom && !p.Opcija("--naprezanje"))
        return "stanje trazi --naprezanje SM (ili --ulaz DATOTEKA)";
    if (!saDatotekom && !p.Opcija("--provodnik") && !p.Opcija("--presek"))
        return "stanje trazi --provodnik IME ili --presek S --precnik D (--masa M | --tezina W) "
               "--modul E --alfa A";
    if (p.Opcija("--masa") && p.Opcija("--tezina"))
        return "--masa i --tezina ne idu zajedno";
    if (const auto m = p.Opcija("--metoda"); m && !vod::MetodaPoImenu(*m))
        return "--metoda mora biti tacna, parabolicna ili obe, ne " + SkraceniPrikaz(*m);
    if (const auto t = p.Opcija("--temperature"); t && Podeli(*t, ':').size() != 3)
        return "--temperature trazi OD:DO:KORAK, ne " + SkraceniPrikaz(*t);
    if (p.separator == ':' && p.Opcija("--temperature"))
        return "uz --separator=: --temperature OD:DO:KORAK nije jednoznacno";
    return {};
}

IzlazKomande IzvrsiStanje(const Poziv& p)
{
    IzlazKomande izlaz;
    izlaz.dokument.naslov = "Mehanicki proracun provodnika";
    izlaz.dokument.datum = DanasnjiDatum();
    izlaz.dokument.separator = p.separator;
    UlazStanja ulaz;
    try {
        const ZateznoPolje z = PoljeIzOpcija(p);
        ulaz = vod::UlazStanjaIzPolja(z, vod::UcitajKatalog());
        if (z.provodnik.izmenjen && !ulaz.provodnik.ime.empty())
            ulaz.provodnik.ime += " (izmenjen)";
        izlaz.dokument.ulazi = UlaziDokumenta(ulaz, p.separator);
        const RezultatStanja r = RacunajStanja(ulaz, p.separator);
        IzvestajStanja(r, p.separator, izlaz.lista);
        izlaz.json = JsonRezultata(r, p.separator);
        izlaz.ishod = Ishod::Izvestaj;
        izlaz.dokument.izvestaj = izlaz.lista;
        return izlaz;
    } catch (const EPogresanUlaz& e) {
        return NeuspehNaGresku(std::move(izlaz), Ishod::Greska, e.poruka);
    } catch (const EGreskaPodataka& e) {
        return NeuspehNaGresku(std::move(izlaz), Ishod::Greska, e.what());
    } catch (const EGreskaStanja& e) {
        return NeuspehNaGresku(std::move(izlaz), IshodGreskeStanja(e), e.what());
    } catch (const std::bad_alloc&) {
        throw; // out of memory is no input error
    } catch (const std::exception&) {
        return NeuspehNaGresku(std::move(izlaz), Ishod::Greska, std::string(GreskaUUlaznimPodacima));
    }
}

std::string ProveriProvodnike(const Poziv& p)
{
    if (!p.polja.empty())
        return "provodnici ne prima argumente (" + SkraceniPrikaz(p.polja.front()) + ")";
    return {};
}

IzlazKomande IzvrsiProvodnike(const Poziv& p)
{
    IzlazKomande izlaz;
    izlaz.dokument.naslov = "Katalog provodnika";
    izlaz.dokument.datum = DanasnjiDatum();
    izlaz.dokument.separator = p.separator;
    vod::Katalog katalog;
    try {
        katalog = vod::UcitajKatalog();
    } catch (const EGreskaPodataka& e) {
        return NeuspehNaGresku(std::move(izlaz), Ishod::Greska, e.what());
    }
    const auto N = [&](Broj v) { return UpisiBroj(v, p.separator); };
    const auto No = [&](const std::optional<Broj>& v) { return v ? N(*v) : std::string("-"); };
    // Columns as wide as their widest text, names left, numbers right.
    std::vector<std::array<std::string, 7>> redovi{
        {"ime", "S [mm2]", "d [mm]", "masa [kg/km]", "E [N/mm2]", "alfa [1/C]", "Fp [kN]"}};
    std::string json = "{\"provodnici\": [";
    for (std::size_t i = 0; i < katalog.stavke.size(); ++i) {
        const vod::StavkaKataloga& s = katalog.stavke[i];
        const Provodnik& v = s.provodnik;
        const std::string masa =
            v.masa ? N(*v.masa) : v.tezina ? "(" + N(*v.tezina) + " N/m)" : std::string("-");
        redovi.push_back({v.ime, N(v.S), N(v.d), masa, N(v.E), N(v.alfa), No(v.Fp)});
        using json::Broj17;
        json += std::string(i ? ", " : "") + "{\"ime\": " + json::Tekst(v.ime) +
                ", \"S\": " + Broj17(v.S) + ", \"d\": " + Broj17(v.d) +
                ", \"masa\": " + (v.masa ? Broj17(*v.masa) : "null") +
                ", \"tezina\": " + (v.tezina ? Broj17(*v.tezina) : "null") +
                ", \"E\": " + Broj17(v.E) + ", \"alfa\": " + Broj17(v.alfa) +
                ", \"Fp\": " + (v.Fp ? Broj17(*v.Fp) : "null") +
                ", \"konstrukcija\": " + json::Tekst(s.konstrukcija) +
                ", \"izvor\": " + json::Tekst(s.izvor) + "}";
    }
    izlaz.json = json + "]}";
    std::array<std::size_t, 7> sirine{};
    for (const auto& r : redovi)
        for (std::size_t k = 0; k < r.size(); ++k)
            sirine[k] = std::max(sirine[k], r[k].size());
    for (const auto& r : redovi) {
        std::string red = r[0] + std::string(sirine[0] - r[0].size(), ' ');
        for (std::size_t k = 1; k < r.size(); ++k)
            red += "  " + std::string(sirine[k] - r[k].size(), ' ') + r[k];
        izlaz.lista.push_back(red);
    }
    izlaz.ishod = Ishod::Izvestaj;
    izlaz.dokument.izvestaj = izlaz.lista;
    return izlaz;
}

} // namespace lancanica
