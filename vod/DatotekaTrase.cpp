// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatotekaTrase.hpp"

#include "Aritmetika.hpp"
#include "CitanjeDatoteke.hpp"
#include "JsonPomoc.hpp"
#include "ProvodnikJson.hpp"
#include "Termicki.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace lancanica::vod {

namespace {

// The keys of a route's "struja" besides I and metoda: termicki's options, numbers and texts.
constexpr std::array<std::string_view, 15> BrojeviStruje{
    "otpor25", "otpor75",   "otpor20",         "precnikZice", "emisivnost",
    "apsorpcija", "ambijent", "brzinaVetra",   "ugaoVetra",   "nadmorskaVisina",
    "nagib",   "sirina",    "azimutVoda",      "albedo",      "vedrina"};
constexpr std::array<std::string_view, 3> TekstoviStruje{"datum", "vreme", "atmosfera"};

// The heat balance's input of a route's current: its numbers by their options' names, the
// conductor's diameter D. Throws EGreskaPodataka naming a text that is not a method, a date, a
// time or an atmosphere.
StrujaOpterecenja UlazStruje(const StrujaTrase& s, Broj D)
{
    const auto los = [](const std::string& sta) {
        throw EGreskaPodataka(KodGreskePodataka::NeispravanSadrzaj, "struja: " + sta);
    };
    StrujaOpterecenja r;
    r.I = s.I;
    UlazTermicki& u = r.ulaz;
    const std::optional<MetodaTermicka> metoda = MetodaTermickaPoImenu(s.metoda);
    if (!metoda)
        los("metoda mora biti ieee ili cigre (zadato: \"" + SkraceniPrikaz(s.metoda) + "\")");
    u.metoda = *metoda;
    u.D = D;
    const auto broj = [&](std::string_view kljuc) -> std::optional<Broj> {
        const auto it = s.brojevi.find(kljuc);
        return it == s.brojevi.end() ? std::nullopt : std::optional<Broj>(it->second);
    };
    u.d = broj("precnikZice");
    u.R25 = broj("otpor25");
    u.R75 = broj("otpor75");
    u.R20 = broj("otpor20");
    u.emisivnost = broj("emisivnost").value_or(u.emisivnost);
    u.apsorpcija = broj("apsorpcija").value_or(u.apsorpcija);
    u.Ta = broj("ambijent").value_or(u.Ta);
    u.V = broj("brzinaVetra").value_or(u.V);
    u.ugaoVetra = broj("ugaoVetra").value_or(u.ugaoVetra);
    u.visina = broj("nadmorskaVisina").value_or(u.visina);
    u.nagib = broj("nagib").value_or(u.nagib);
    u.sirina = broj("sirina").value_or(u.sirina);
    u.azimutVoda = broj("azimutVoda").value_or(u.azimutVoda);
    u.albedo = broj("albedo").value_or(u.albedo);
    u.vedrina = broj("vedrina").value_or(u.vedrina);
    if (const auto it = s.tekstovi.find("datum"); it != s.tekstovi.end()) {
        const std::optional<int> dan = DanDatuma(it->second);
        if (!dan)
            los("datum mora biti GGGG-MM-DD (zadato: \"" + SkraceniPrikaz(it->second) + "\")");
        u.dan = *dan;
    }
    if (const auto it = s.tekstovi.find("vreme"); it != s.tekstovi.end()) {
        const std::optional<Broj> sati = SatiVremena(it->second);
        if (!sati)
            los("vreme mora biti SS:MM (zadato: \"" + SkraceniPrikaz(it->second) + "\")");
        u.vreme = *sati;
    }
    if (const auto it = s.tekstovi.find("atmosfera"); it != s.tekstovi.end()) {
        const std::optional<Atmosfera> a = AtmosferaPoImenu(it->second);
        if (!a)
            los("atmosfera mora biti cista ili industrijska (zadato: \"" +
                SkraceniPrikaz(it->second) + "\")");
        u.atmosfera = *a;
    }
    return r;
}

} // namespace
namespace {

using detalj::Json;

// The array `kljuc` of the top object (empty when absent or null), at most `najvise` long.
const Json* Niz(const Json& koren, std::string_view kljuc, std::string_view ime, std::size_t najvise,
                const char* sta)
{
    const auto it = koren.find(std::string(kljuc));
    if (it == koren.end() || it->is_null())
        return nullptr;
    if (!it->is_array())
        detalj::Sadrzaj(ime, "", "polje " + std::string(kljuc) + " mora biti niz");
    if (it->size() > najvise)
        detalj::Sadrzaj(ime, "", "polje " + std::string(kljuc) + " moze imati najvise " +
                                     std::to_string(najvise) + " " + sta + " (zadato: " +
                                     std::to_string(it->size()) + ")");
    return &*it;
}

std::string Obavezan(const Json& o, std::string_view kljuc, std::string_view ime,
                     std::string_view gde)
{
    const auto t = detalj::Tekst(o, kljuc, ime, gde);
    if (!t)
        detalj::Sadrzaj(ime, gde, "nedostaje polje " + std::string(kljuc));
    return *t;
}

// A number of the terrain's pairs, finite.
Broj BrojTacke(const Json& b, std::string_view ime, const std::string& gde)
{
    if (!b.is_number())
        detalj::Sadrzaj(ime, gde, "stacionaza i kota moraju biti brojevi");
    const Broj v = b.is_number_float()      ? b.get<Broj>()
                   : b.is_number_unsigned() ? static_cast<Broj>(b.get<std::uint64_t>())
                                            : static_cast<Broj>(b.get<std::int64_t>());
    if (!std::isfinite(v))
        detalj::Sadrzaj(ime, gde, "broj je van opsega brojeva");
    return v;
}

Stub CitajStub(const Json& o, std::size_t i, std::string_view ime, bool& kotaSaTerena)
{
    std::string gde = "stub " + std::to_string(i + 1);
    if (!o.is_object())
        detalj::Sadrzaj(ime, gde, "mora biti objekat");
    Stub s;
    s.ime = Obavezan(o, "ime", ime, gde);
    gde += " (" + s.ime + ")";
    s.stacionaza = detalj::ObavezanBroj(o, "stacionaza", ime, gde);
    const std::optional<Broj> kota = detalj::NeobavezanBroj(o, "kota", ime, gde);
    kotaSaTerena = !kota.has_value();
    s.kota = kota.value_or(0);
    s.visina = detalj::ObavezanBroj(o, "visina", ime, gde);
    const std::string tip = Obavezan(o, "tip", ime, gde);
    const auto t = TipStubaPoImenu(tip);
    if (!t)
        detalj::Sadrzaj(ime, gde, "tip mora biti zatezni ili nosni, ne " + tip);
    s.tip = *t;
    s.ugao = detalj::NeobavezanBroj(o, "ugao", ime, gde);
    const auto lanac = o.find("lanac");
    const bool imaLanac = lanac != o.end() && !lanac->is_null();
    if (s.tip == TipStuba::Nosni) {
        if (!imaLanac)
            detalj::Sadrzaj(ime, gde, "nosni stub trazi lanac {duzina, tezina}");
        if (!lanac->is_object())
            detalj::Sadrzaj(ime, gde, "polje lanac mora biti objekat");
        s.lanac.duzina = detalj::ObavezanBroj(*lanac, "duzina", ime, gde + ": lanac");
        s.lanac.tezina = detalj::ObavezanBroj(*lanac, "tezina", ime, gde + ": lanac");
    } else if (imaLanac) {
        detalj::Sadrzaj(ime, gde, "zatezni stub nema lanac (zatezni lanac je deo stuba)");
    }
    return s;
}

} // namespace

std::optional<TipStuba> TipStubaPoImenu(std::string_view ime)
{
    if (ime == "zatezni")
        return TipStuba::Zatezni;
    if (ime == "nosni")
        return TipStuba::Nosni;
    return std::nullopt;
}

std::string_view ImeTipaStuba(TipStuba tip)
{
    return tip == TipStuba::Nosni ? "nosni" : "zatezni";
}

Trasa CitajTrasu(std::string_view tekst, std::string_view ime)
{
    const Json koren = detalj::Procitaj(tekst, ime);
    detalj::ProveriZaglavlje(koren, ime, FormatTrase, "datoteka trase Lancanice", VerzijaTrase);
    Trasa t;
    t.provodnik = detalj::CitajProvodnik(detalj::Objekat(koren, "provodnik", ime), ime);
    t.sigmaM = detalj::ObavezanBroj(koren, "naprezanje", ime, "");
    t.k = detalj::NeobavezanBroj(koren, "led", ime, "").value_or(1);
    t.p = detalj::NeobavezanBroj(koren, "vetar", ime, "").value_or(0);
    t.tMontaze = detalj::NeobavezanBroj(koren, "temperaturaMontaze", ime, "")
                     .value_or(PodrazumevanaTemperaturaMontaze);
    t.montaznaSila = detalj::NeobavezanBroj(koren, "montaznaSila", ime, "");
    t.tMax = detalj::NeobavezanBroj(koren, "najvecaTemperatura", ime, "").value_or(TemperaturaMax);
    t.sigurnosnaVisina = detalj::ObavezanBroj(koren, "sigurnosnaVisina", ime, "");
    t.tolerancijaKote = detalj::NeobavezanBroj(koren, "tolerancijaKote", ime, "")
                            .value_or(PodrazumevanaTolerancijaKote);
    t.sigurnost = detalj::NeobavezanBroj(koren, "sigurnost", ime, "").value_or(PodrazumevanaSigurnost);
    if (const auto it = koren.find("struja"); it != koren.end() && !it->is_null()) {
        const Json& o = detalj::Objekat(koren, "struja", ime);
        StrujaTrase s;
        s.I = detalj::ObavezanBroj(o, "I", ime, "struja");
        s.metoda = detalj::Tekst(o, "metoda", ime, "struja").value_or("");
        for (auto p = o.begin(); p != o.end(); ++p) {
            const std::string& kljuc = p.key();
            if (kljuc == "I" || kljuc == "metoda")
                continue;
            if (std::find(TekstoviStruje.begin(), TekstoviStruje.end(), kljuc) !=
                TekstoviStruje.end())
                s.tekstovi[kljuc] = *detalj::Tekst(o, kljuc, ime, "struja");
            else if (std::find(BrojeviStruje.begin(), BrojeviStruje.end(), kljuc) !=
                     BrojeviStruje.end())
                s.brojevi[kljuc] = detalj::ObavezanBroj(o, kljuc, ime, "struja");
            else
                detalj::Sadrzaj(ime, "struja", "nepoznato polje " + SkraceniPrikaz(kljuc));
        }
        t.struja = std::move(s);
    }
    if (const auto it = koren.find("puzanje"); it != koren.end() && !it->is_null()) {
        const Json& o = detalj::Objekat(koren, "puzanje", ime);
        t.puzanjeDeltaT = detalj::NeobavezanBroj(o, "deltaT", ime, "puzanje");
        t.puzanjeDeformacija = detalj::NeobavezanBroj(o, "deformacija", ime, "puzanje");
        if (t.puzanjeDeltaT.has_value() == t.puzanjeDeformacija.has_value())
            detalj::Sadrzaj(ime, "puzanje", "zadaje se jedno od deltaT [C] i deformacija");
    }
    if (const auto it = koren.find("temperature"); it != koren.end() && !it->is_null()) {
        const Json& o = detalj::Objekat(koren, "temperature", ime);
        t.opseg = OpsegTemperatura{detalj::ObavezanBroj(o, "od", ime, "temperature"),
                                   detalj::ObavezanBroj(o, "do", ime, "temperature"),
                                   detalj::ObavezanBroj(o, "korak", ime, "temperature")};
    }

    const Json* stubovi = Niz(koren, "stubovi", ime, NajviseStubova, "stubova");
    if (stubovi == nullptr || stubovi->empty())
        detalj::Sadrzaj(ime, "", "polje stubovi mora biti neprazan niz");
    for (std::size_t i = 0; i < stubovi->size(); ++i) {
        bool saTerena = false;
        t.stubovi.push_back(CitajStub((*stubovi)[i], i, ime, saTerena));
        if (saTerena)
            t.kotaSaTerena.push_back(i);
    }

    if (const Json* teren = Niz(koren, "teren", ime, NajviseTacakaTerena, "tacaka")) {
        t.teren.reserve(teren->size());
        for (std::size_t i = 0; i < teren->size(); ++i) {
            const Json& tacka = (*teren)[i];
            const std::string gde = "tacka terena " + std::to_string(i + 1);
            if (!tacka.is_array() || tacka.size() != 2)
                detalj::Sadrzaj(ime, gde, "mora biti par [stacionaza, kota]");
            t.teren.push_back({BrojTacke(tacka[0], ime, gde), BrojTacke(tacka[1], ime, gde)});
        }
    }

    if (const Json* objekti = Niz(koren, "objekti", ime, NajviseStubova * 10, "objekata")) {
        for (std::size_t i = 0; i < objekti->size(); ++i) {
            const Json& o = (*objekti)[i];
            std::string gde = "objekat " + std::to_string(i + 1);
            if (!o.is_object())
                detalj::Sadrzaj(ime, gde, "mora biti objekat");
            ObjekatTrase ob;
            ob.opis = detalj::Tekst(o, "opis", ime, gde).value_or("");
            ob.stacionaza = detalj::ObavezanBroj(o, "stacionaza", ime, gde);
            ob.kota = detalj::ObavezanBroj(o, "kota", ime, gde);
            ob.sigurnosnaVisina = detalj::ObavezanBroj(o, "sigurnosnaVisina", ime, gde);
            t.objekti.push_back(std::move(ob));
        }
    }
    return t;
}

Trasa UcitajTrasu(const std::filesystem::path& putanja)
{
    return CitajTrasu(detalj::SadrzajDatoteke(putanja), putanja.string());
}

std::variant<ZateznoPolje, Trasa> UcitajLanc(const std::filesystem::path& putanja)
{
    const std::string tekst = detalj::SadrzajDatoteke(putanja);
    const Json koren = Json::parse(tekst, nullptr, false);
    const bool trasa = koren.is_object() && koren.contains("format") &&
                       koren["format"].is_string() &&
                       koren["format"].get_ref<const std::string&>() == FormatTrase;
    if (trasa)
        return CitajTrasu(tekst, putanja.string());
    return CitajZateznoPolje(tekst, putanja.string());
}

std::string SadrzajUlazneDatoteke(const std::filesystem::path& putanja)
{
    return detalj::SadrzajDatoteke(putanja);
}

std::string UpisiTrasu(const Trasa& t)
{
    using detalj::JsonBroj;
    using detalj::JsonTekst;
    std::string s = "{\n";
    s += "  \"format\": " + JsonTekst(FormatTrase) + ",\n";
    s += "  \"verzija\": " + std::to_string(VerzijaTrase) + ",\n";
    s += "  \"provodnik\": " + detalj::UpisiProvodnik(t.provodnik) + ",\n";
    s += "  \"naprezanje\": " + JsonBroj(t.sigmaM) + ",\n";
    s += "  \"led\": " + JsonBroj(t.k) + ",\n";
    s += "  \"vetar\": " + JsonBroj(t.p) + ",\n";
    s += "  \"temperaturaMontaze\": " + JsonBroj(t.tMontaze) + ",\n";
    if (t.montaznaSila)
        s += "  \"montaznaSila\": " + JsonBroj(*t.montaznaSila) + ",\n";
    s += "  \"najvecaTemperatura\": " + JsonBroj(t.tMax) + ",\n";
    s += "  \"sigurnosnaVisina\": " + JsonBroj(t.sigurnosnaVisina) + ",\n";
    if (t.tolerancijaKote != PodrazumevanaTolerancijaKote)
        s += "  \"tolerancijaKote\": " + JsonBroj(t.tolerancijaKote) + ",\n";
    if (t.sigurnost != PodrazumevanaSigurnost)
        s += "  \"sigurnost\": " + JsonBroj(t.sigurnost) + ",\n";
    if (t.struja) {
        s += "  \"struja\": {\"I\": " + JsonBroj(t.struja->I) +
             ", \"metoda\": " + JsonTekst(t.struja->metoda);
        for (const auto& [kljuc, v] : t.struja->brojevi)
            s += ", " + JsonTekst(kljuc) + ": " + JsonBroj(v);
        for (const auto& [kljuc, v] : t.struja->tekstovi)
            s += ", " + JsonTekst(kljuc) + ": " + JsonTekst(v);
        s += "},\n";
    }
    if (t.puzanjeDeltaT)
        s += "  \"puzanje\": {\"deltaT\": " + JsonBroj(*t.puzanjeDeltaT) + "},\n";
    if (t.puzanjeDeformacija)
        s += "  \"puzanje\": {\"deformacija\": " + JsonBroj(*t.puzanjeDeformacija) + "},\n";
    if (t.opseg)
        s += "  \"temperature\": {\"od\": " + JsonBroj(t.opseg->od) + ", \"do\": " +
             JsonBroj(t.opseg->doT) + ", \"korak\": " + JsonBroj(t.opseg->korak) + "},\n";
    s += "  \"stubovi\": [";
    for (std::size_t i = 0; i < t.stubovi.size(); ++i) {
        const Stub& st = t.stubovi[i];
        const bool saTerena =
            std::binary_search(t.kotaSaTerena.begin(), t.kotaSaTerena.end(), i);
        s += std::string(i == 0 ? "\n" : ",\n") + "    {\"ime\": " + JsonTekst(st.ime) +
             ", \"stacionaza\": " + JsonBroj(st.stacionaza) +
             (saTerena ? std::string() : ", \"kota\": " + JsonBroj(st.kota)) +
             ", \"visina\": " + JsonBroj(st.visina) + ", \"tip\": " +
             JsonTekst(ImeTipaStuba(st.tip));
        if (st.tip == TipStuba::Nosni)
            s += ", \"lanac\": {\"duzina\": " + JsonBroj(st.lanac.duzina) +
                 ", \"tezina\": " + JsonBroj(st.lanac.tezina) + "}";
        if (st.ugao)
            s += ", \"ugao\": " + JsonBroj(*st.ugao);
        s += "}";
    }
    s += "\n  ],\n";
    s += "  \"teren\": [";
    for (std::size_t i = 0; i < t.teren.size(); ++i)
        s += std::string(i == 0 ? "\n" : ",\n") + "    [" + JsonBroj(t.teren[i].stacionaza) + ", " +
             JsonBroj(t.teren[i].kota) + "]";
    s += t.teren.empty() ? "],\n" : "\n  ],\n";
    s += "  \"objekti\": [";
    for (std::size_t i = 0; i < t.objekti.size(); ++i) {
        const ObjekatTrase& o = t.objekti[i];
        s += std::string(i == 0 ? "\n" : ",\n") + "    {\"opis\": " + JsonTekst(o.opis) +
             ", \"stacionaza\": " + JsonBroj(o.stacionaza) + ", \"kota\": " + JsonBroj(o.kota) +
             ", \"sigurnosnaVisina\": " + JsonBroj(o.sigurnosnaVisina) + "}";
    }
    s += t.objekti.empty() ? "]\n" : "\n  ]\n";
    s += "}\n";
    return s;
}

UlazTrase UlazTraseIzDatoteke(Trasa t, const Katalog& katalog)
{
    const ZastitaAritmetike zastita;
    UlazTrase u;
    u.provodnik = SastaviProvodnik(t.provodnik, katalog);
    u.sigmaM = t.sigmaM;
    u.k = t.k;
    u.p = t.p;
    u.tMontaze = t.tMontaze;
    u.montaznaSila = t.montaznaSila;
    u.tMax = t.tMax;
    u.sigurnosnaVisina = t.sigurnosnaVisina;
    u.tolerancijaKote = t.tolerancijaKote;
    u.sigurnost = t.sigurnost;
    if (t.struja)
        u.struja = UlazStruje(*t.struja, u.provodnik.d);
    if (t.puzanjeDeformacija)
        u.puzanje = *t.puzanjeDeformacija;
    else if (t.puzanjeDeltaT)
        u.puzanje = u.provodnik.alfa * *t.puzanjeDeltaT;
    u.opseg = t.opseg;
    u.stubovi = t.stubovi;
    // On a terrain out of order the supports keep no elevation: the check of the route names
    // the terrain's point, the cause.
    const bool teren = IspravanTeren(t.teren);
    for (const std::size_t i : t.kotaSaTerena) {
        if (i >= u.stubovi.size() || !teren)
            continue;
        Stub& st = u.stubovi[i];
        if (!(st.stacionaza >= t.teren.front().stacionaza) ||
            !(st.stacionaza <= t.teren.back().stacionaza))
            throw EGreskaPodataka(KodGreskePodataka::NeispravanSadrzaj,
                                  "Stub " + std::to_string(i + 1) + " (" + st.ime +
                                      "): kota nije zadata, a teren ne pokriva njegovu stacionazu");
        st.kota = KotaTerena(t.teren, st.stacionaza);
    }
    u.teren = std::move(t.teren);
    u.objekti = std::move(t.objekti);
    return u;
}

} // namespace lancanica::vod
