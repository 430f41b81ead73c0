// SPDX-License-Identifier: GPL-3.0-or-later
#include "KomandaTermicki.hpp"

#include "CitanjeDatoteke.hpp"
#include "CitanjeOpcija.hpp"
#include "Dokument.hpp"
#include "GreskaPodataka.hpp"
#include "Json.hpp"
#include "Katalog.hpp"
#include "PisanjeDokumenta.hpp"
#include "Termicki.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lancanica {
namespace {

constexpr std::array opcije{
    OpcijaKomande{"--metoda", "M", false,
                  "  --metoda ieee|cigre  termicki: IEEE Std 738-2012 ili CIGRE TB 601 (2014)\n"},
    OpcijaKomande{"--provodnik", "IME", false,
                  "  --provodnik IME  termicki: precnik D iz kataloga; otpornost se zadaje\n"},
    OpcijaKomande{"--precnik", "D", false, ""},
    OpcijaKomande{"--otpor25", "R25", false,
                  "  --otpor25 R25, --otpor75 R75  otpornost na 25 i 75 C [Ohm/km]\n"},
    OpcijaKomande{"--otpor75", "R75", false, ""},
    OpcijaKomande{"--otpor20", "R20", false,
                  "  --otpor20 R20  jednosmerna otpornost na 20 C [Ohm/km] (cigre, umesto R25 i R75)\n"},
    OpcijaKomande{"--precnikZice", "d", false,
                  "  --precnikZice d  precnik zice spoljnog sloja [mm] (cigre: hrapavost)\n"},
    OpcijaKomande{"--emisivnost", "E", false,
                  "  --emisivnost E, --apsorpcija A  povrsina provodnika (podrazumevano 0.5)\n"},
    OpcijaKomande{"--apsorpcija", "A", false, ""},
    OpcijaKomande{"--ambijent", "TA", false, "  --ambijent TA  temperatura vazduha [C]\n"},
    OpcijaKomande{"--brzinaVetra", "V", false, "  --brzinaVetra V  brzina vetra [m/s]\n"},
    OpcijaKomande{"--ugaoVetra", "UGAO", false,
                  "  --ugaoVetra UGAO  ugao vetra prema osi voda [stepeni] (podrazumevano 90)\n"},
    OpcijaKomande{"--nadmorskaVisina", "H", false,
                  "  --nadmorskaVisina H  nadmorska visina [m] (podrazumevano 0)\n"},
    OpcijaKomande{"--nagib", "UGAO", false,
                  "  --nagib UGAO   nagib provodnika [stepeni] (cigre; podrazumevano 0)\n"},
    OpcijaKomande{"--sirina", "UGAO", false,
                  "  --sirina UGAO  geografska sirina [stepeni], sever pozitivan (podrazumevano 45)\n"},
    OpcijaKomande{"--datum", "GGGG-MM-DD", false,
                  "  --datum GGGG-MM-DD  dan za polozaj sunca (podrazumevano 2026-06-21)\n"},
    OpcijaKomande{"--vreme", "SS:MM", false,
                  "  --vreme SS:MM  lokalno solarno vreme (podrazumevano 12:00)\n"},
    OpcijaKomande{"--azimutVoda", "UGAO", false,
                  "  --azimutVoda UGAO  pravac ose voda od severa [stepeni] (podrazumevano 90)\n"},
    OpcijaKomande{"--atmosfera", "A", false,
                  "  --atmosfera cista|industrijska  ieee: atmosfera za sunce (podrazumevano cista)\n"},
    OpcijaKomande{"--albedo", "F", false,
                  "  --albedo F     cigre: odbijanje tla (podrazumevano 0.15)\n"},
    OpcijaKomande{"--vedrina", "N", false,
                  "  --vedrina N    cigre: odnos vedrine direktnog zracenja (podrazumevano 1)\n"},
    OpcijaKomande{"--temperatura", "TC", false,
                  "  --temperatura TC  termicki: struja za temperaturu provodnika TC [C]\n"},
    OpcijaKomande{"--struja", "I", false,
                  "  --struja I     termicki: temperatura provodnika za struju I [A]\n"},
    OpcijaKomande{"--prelaz", "DATOTEKA", false,
                  "  --prelaz DATOTEKA  termicki: temperatura minut po minut; redovi\n"
                  "                 minuta,struja,ambijent,brzinaVetra,ugaoVetra (prvi red je\n"
                  "                 pocetno stacionarno stanje)\n"},
    OpcijaKomande{"--masaCelika", "KG/M", false,
                  "  --masaCelika KG/M, --masaAluminijuma KG/M  mase za --prelaz [kg/m]\n"},
    OpcijaKomande{"--masaAluminijuma", "KG/M", false, ""},
    OpcijaKomande{"--eksplicitniKorak", "S", false,
                  "  --eksplicitniKorak S  prelaz eksplicitnim koracima od S sekundi (TB 601: 60)\n"},
};

// The method by its name on the command line.
std::optional<MetodaTermicka> MetodaPoImenu(std::string_view ime)
{
    return MetodaTermickaPoImenu(ime);
}

// The conductor and the weather the options describe (the numbers read; ranges are the core's).
UlazTermicki UlazIzOpcija(const Poziv& p)
{
    const char sep = p.separator;
    UlazTermicki u;
    u.metoda = *MetodaPoImenu(*p.Opcija("--metoda"));
    if (const auto ime = p.Opcija("--provodnik")) {
        const vod::Katalog katalog = vod::UcitajKatalog();
        const vod::StavkaKataloga* s = katalog.Nadji(*ime);
        if (!s)
            throw EPogresanUlaz{"nepoznat provodnik " + SkraceniPrikaz(*ime) +
                                " (spisak daje lancanica-cli provodnici)"};
        u.D = s->provodnik.d;
    }
    const auto broj = [&](std::string_view opcija, auto& cilj) {
        if (const auto v = p.Opcija(opcija))
            cilj = BrojOpcije(*v, opcija.substr(2), sep);
    };
    broj("--precnik", u.D);
    broj("--precnikZice", u.d);
    broj("--otpor25", u.R25);
    broj("--otpor75", u.R75);
    broj("--otpor20", u.R20);
    broj("--emisivnost", u.emisivnost);
    broj("--apsorpcija", u.apsorpcija);
    broj("--ambijent", u.Ta);
    broj("--brzinaVetra", u.V);
    broj("--ugaoVetra", u.ugaoVetra);
    broj("--nadmorskaVisina", u.visina);
    broj("--nagib", u.nagib);
    broj("--sirina", u.sirina);
    broj("--azimutVoda", u.azimutVoda);
    broj("--albedo", u.albedo);
    broj("--vedrina", u.vedrina);
    if (const auto d = p.Opcija("--datum"))
        u.dan = *DanDatuma(*d);
    if (const auto v = p.Opcija("--vreme"))
        u.vreme = *SatiVremena(*v);
    if (const auto a = p.Opcija("--atmosfera"))
        u.atmosfera = AtmosferaPoImenu(*a).value_or(Atmosfera::Cista);
    return u;
}

// The rows of a --prelaz file: minuta,struja,ambijent,brzinaVetra,ugaoVetra (with ';' between
// them when the decimal separator is the comma); empty lines, lines starting with '#' and a
// first line of names are skipped.
std::vector<UslovPrelaza> ProcitajPrelaz(std::string_view putanja, char sep)
{
    const ProcitanaDatoteka datoteka = ProcitajKorisnickuDatoteku(std::string(putanja));
    if (!datoteka.greska.empty())
        throw EPogresanUlaz{datoteka.greska};
    std::vector<UslovPrelaza> redovi;
    const std::vector<std::string_view> linije = Podeli(datoteka.sadrzaj, '\n');
    for (std::size_t i = 0; i < linije.size(); ++i) {
        std::string_view red = linije[i];
        if (!red.empty() && red.back() == '\r')
            red.remove_suffix(1);
        if (red.empty() || red.front() == '#' || (redovi.empty() && red.starts_with("minuta")))
            continue;
        const std::string mesto =
            std::string(putanja) + ": red " + std::to_string(i + 1) + ": ";
        const std::vector<std::string_view> polja = Podeli(red, SeparatorPolja(sep));
        if (polja.size() != 5)
            throw EPogresanUlaz{mesto + "red mora imati pet polja (minuta, struja, ambijent, "
                                        "brzinaVetra, ugaoVetra), a ima " +
                                std::to_string(polja.size())};
        std::array<Broj, 5> v{};
        static constexpr std::array<std::string_view, 5> imena{"minuta", "struja", "ambijent",
                                                               "brzinaVetra", "ugaoVetra"};
        for (std::size_t k = 0; k < 5; ++k) {
            try {
                v[k] = BrojOpcije(polja[k], imena[k], sep);
            } catch (const EPogresanUlaz& e) {
                throw EPogresanUlaz{mesto + e.poruka};
            }
        }
        redovi.push_back({v[0], v[1], v[2], v[3], v[4]});
    }
    return redovi;
}

// The JSON object of a steady state: its terms and every intermediate value by its key.
std::string JsonStanja(const RezultatTermicki& r)
{
    using json::Broj17;
    std::string o = "{\"metoda\": " + json::Tekst(ImeMetodeTermicke(r.metoda)) +
                    ", \"temperatura\": " + Broj17(r.Tc) + ", \"struja\": " + Broj17(r.I) +
                    ", \"ambijent\": " + Broj17(r.Ta) + ", \"R\": " + Broj17(r.R) +
                    ", \"qc\": " + Broj17(r.qc);
    if (r.qc1)
        o += ", \"qc1\": " + Broj17(*r.qc1) + ", \"qc2\": " + Broj17(*r.qc2);
    o += ", \"qcn\": " + Broj17(r.qcn) + ", \"qr\": " + Broj17(r.qr) + ", \"qs\": " +
         Broj17(r.qs) + ", \"qj\": " + Broj17(r.qj);
    for (const Medjuvrednost& m : r.medjuvrednosti)
        o += ", " + json::Tekst(m.kljuc) + ": " + Broj17(m.vrednost);
    return o + "}";
}

// The course of the temperature over the rows of --prelaz: the report and its JSON.
void Prelaz(const Poziv& p, const UlazTermicki& u, IzlazKomande& izlaz)
{
    const char sep = p.separator;
    const std::vector<UslovPrelaza> uslovi = ProcitajPrelaz(*p.Opcija("--prelaz"), sep);
    MaseProvodnika mase;
    mase.celik = BrojOpcije(*p.Opcija("--masaCelika"), "masaCelika", sep);
    mase.aluminijum = BrojOpcije(*p.Opcija("--masaAluminijuma"), "masaAluminijuma", sep);
    OpcijePrelaza o;
    if (const auto k = p.Opcija("--eksplicitniKorak"))
        o.eksplicitniKorak = BrojOpcije(*k, "eksplicitniKorak", sep);
    const std::vector<TackaPrelaza> tacke = PrelazTemperature(u, uslovi, mase, o, sep);
    IzvestajPrelaza(tacke, u.metoda, o, sep, izlaz.lista);
    std::string json = "{\"metoda\": " + json::Tekst(ImeMetodeTermicke(u.metoda)) +
                       ", \"eksplicitniKorak\": " +
                       (o.eksplicitniKorak ? json::Broj17(*o.eksplicitniKorak) : "null") +
                       ", \"prelaz\": [";
    for (std::size_t i = 0; i < tacke.size(); ++i)
        json += std::string(i ? ", " : "") + "{\"minuta\": " + std::to_string(tacke[i].minuta) +
                ", \"temperatura\": " + json::Broj17(tacke[i].T) + "}";
    izlaz.json = json + "]}";
}

} // namespace

const std::span<const OpcijaKomande> opcijeTermickog = opcije;

std::string ProveriTermicki(const Poziv& p)
{
    if (!p.polja.empty())
        return "termicki prima samo opcije, ne " + SkraceniPrikaz(p.polja.front());
    const auto metoda = p.Opcija("--metoda");
    if (!metoda)
        return "termicki trazi --metoda ieee|cigre";
    if (!MetodaPoImenu(*metoda))
        return "--metoda mora biti ieee ili cigre, ne " + SkraceniPrikaz(*metoda);
    if (!p.Opcija("--provodnik") && !p.Opcija("--precnik"))
        return "termicki trazi --provodnik IME ili --precnik D --otpor25 R25 --otpor75 R75";
    for (const std::string_view o : {"--ambijent", "--brzinaVetra"})
        if (!p.Opcija(o))
            return "termicki trazi " + std::string(o);
    const int zadatih = (p.Opcija("--temperatura") ? 1 : 0) + (p.Opcija("--struja") ? 1 : 0) +
                        (p.Opcija("--prelaz") ? 1 : 0);
    if (zadatih != 1)
        return "termicki trazi tacno jedno od --temperatura TC, --struja I, --prelaz DATOTEKA";
    const bool prelaz = p.Opcija("--prelaz").has_value();
    for (const std::string_view o : {"--masaCelika", "--masaAluminijuma", "--eksplicitniKorak"})
        if (!prelaz && p.Opcija(o))
            return std::string(o) + " ide samo uz --prelaz";
    if (prelaz && (!p.Opcija("--masaCelika") || !p.Opcija("--masaAluminijuma")))
        return "--prelaz trazi --masaCelika KG/M i --masaAluminijuma KG/M";
    if (const auto a = p.Opcija("--atmosfera"); a && !AtmosferaPoImenu(*a))
        return "--atmosfera mora biti cista ili industrijska, ne " + SkraceniPrikaz(*a);
    if (const auto d = p.Opcija("--datum"); d && !DanDatuma(*d))
        return "--datum trazi postojeci datum GGGG-MM-DD, ne " + SkraceniPrikaz(*d);
    if (const auto v = p.Opcija("--vreme"); v && !SatiVremena(*v))
        return "--vreme trazi SS:MM od 00:00 do 24:00, ne " + SkraceniPrikaz(*v);
    return {};
}

IzlazKomande IzvrsiTermicki(const Poziv& p)
{
    IzlazKomande izlaz;
    izlaz.dokument.naslov = NaslovStrujnogOpterecenja;
    izlaz.dokument.datum = DanasnjiDatum();
    izlaz.dokument.separator = p.separator;
    try {
        const UlazTermicki u = UlazIzOpcija(p);
        if (p.Opcija("--prelaz")) {
            Prelaz(p, u, izlaz);
        } else {
            const RezultatTermicki r =
                p.Opcija("--temperatura")
                    ? StrujaZaTemperaturu(
                          u, BrojOpcije(*p.Opcija("--temperatura"), "temperatura", p.separator),
                          p.separator)
                    : TemperaturaZaStruju(
                          u, BrojOpcije(*p.Opcija("--struja"), "struja", p.separator), p.separator);
            IzvestajTermicki(r, p.separator, izlaz.lista);
            izlaz.json = JsonStanja(r);
        }
        izlaz.ishod = Ishod::Izvestaj;
        izlaz.dokument.izvestaj = izlaz.lista;
        return izlaz;
    } catch (const EPogresanUlaz& e) {
        return NeuspehNaGresku(std::move(izlaz), Ishod::Greska, e.poruka);
    } catch (const vod::EGreskaPodataka& e) {
        return NeuspehNaGresku(std::move(izlaz), Ishod::Greska, e.what());
    } catch (const EGreskaTermicka& e) {
        return NeuspehNaGresku(std::move(izlaz),
                       e.Kod() == KodGreskeTermicke::BezResenja ? Ishod::NijeNadjeno : Ishod::Greska,
                       e.what());
    }
}

} // namespace lancanica
