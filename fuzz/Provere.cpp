// SPDX-License-Identifier: GPL-3.0-or-later
#include "Provere.hpp"

#include "Aritmetika.hpp"
#include "Brojevi.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTrazenjaC.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace lancanica::provere {
namespace {

constexpr bool osamdesetBita = std::numeric_limits<Broj>::digits == 64;

char Separator(char z)
{
    return SeparatorIliTacka(z);
}

// The input in quotes, bytes outside printable ASCII as \xNN, long inputs cut.
std::string Prikaz(std::string_view s)
{
    constexpr std::size_t granica = 200;
    std::string r = "\"";
    for (std::size_t i = 0; i < s.size() && i < granica; ++i) {
        const auto z = static_cast<unsigned char>(s[i]);
        if (z >= 0x20 && z < 0x7F && z != '"' && z != '\\') {
            r += static_cast<char>(z);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", z);
            r += b;
        }
    }
    r += '"';
    if (s.size() > granica)
        r += "... (" + std::to_string(s.size()) + " bajtova)";
    return r;
}

std::string Opis(Broj v)
{
    char b[96];
    std::snprintf(b, sizeof b, "%.21Lg (%La)", v, v);
    return b;
}

bool IstiBitovi(Broj a, Broj b)
{
    if constexpr (osamdesetBita)
        return std::memcmp(&a, &b, 10) == 0;
    else
        return std::memcmp(&a, &b, sizeof a) == 0;
}

// Distance of a from b in units in the last place of the larger one.
long double Ulpova(Broj a, Broj b)
{
    const Broj veci = std::max(std::fabs(a), std::fabs(b));
    const Broj ulp = veci < std::numeric_limits<Broj>::min()
                         ? std::numeric_limits<Broj>::denorm_min()
                         : std::ldexp(Broj{1}, std::ilogb(veci) - (std::numeric_limits<Broj>::digits - 1));
    return std::fabs(a - b) / ulp;
}

// ---------------------------------------------------------------- reading

// A field text taken apart by the grammar, with an automaton of its own.
struct Zapis {
    bool ispravan = false;
    bool negativan = false;
    std::string cifre;            // every digit of the mantissa, in order
    long long cifaraRazlomka = 0; // how many of them follow the separator
    long long eksponent = 0;      // the exponent part, with its sign
};

Zapis Prepoznaj(std::string_view tekst, char separator)
{
    enum Klasa { razmak, znak, cifra, sep, slovoE, ostalo };
    constexpr int X = -1;
    // 0 leading spaces, 1 after the sign, 2 whole digits, 3 fraction digits, 4 after E,
    // 5 after the exponent's sign, 6 exponent digits, 7 trailing spaces
    static constexpr int prelaz[8][6] = {
        // razmak znak cifra sep slovoE ostalo
        {0, 1, 2, 3, X, X}, {X, X, 2, 3, X, X}, {7, X, 2, 3, 4, X}, {7, X, 3, X, 4, X},
        {7, 5, 6, X, X, X}, {7, X, 6, X, X, X}, {7, X, 6, X, X, X}, {7, X, X, X, X, X},
    };
    static constexpr bool zavrsno[8] = {false, false, true, true, true, true, true, true};

    Zapis z;
    int stanje = 0;
    bool negativanEksponent = false;
    bool eksponentPun = false; // the exponent reached 500: another digit makes the text unreadable
    for (const char ch : tekst) {
        const Klasa k = ch == ' '                  ? razmak
                        : ch == '+' || ch == '-'   ? znak
                        : ch >= '0' && ch <= '9'   ? cifra
                        : ch == separator          ? sep
                        : ch == 'E' || ch == 'e'   ? slovoE
                                                   : ostalo;
        const int sledece = prelaz[stanje][k];
        if (sledece == X)
            return {};
        if (k == znak)
            (stanje == 0 ? z.negativan : negativanEksponent) = ch == '-';
        if (k == cifra && sledece == 6) {
            if (eksponentPun)
                return {};
            z.eksponent = z.eksponent * 10 + (ch - '0');
            eksponentPun = z.eksponent >= 500;
        } else if (k == cifra) {
            z.cifre += ch;
            z.cifaraRazlomka += sledece == 3;
        }
        stanje = sledece;
    }
    if (!zavrsno[stanje])
        return {};
    if (negativanEksponent)
        z.eksponent = -z.eksponent;
    z.ispravan = true;
    return z;
}

// The value the reading rule gives: the digits accumulated as value*10 + digit in extended
// precision, unreadable when that overflows; then one rounding of the exact product with the
// power of ten, unreadable beyond the range.
std::optional<Broj> PoPravilu(const Zapis& z)
{
    Broj mantisa = 0;
    for (const char c : z.cifre) {
        mantisa = mantisa * 10 + (c - '0');
        if (std::isinf(mantisa))
            return std::nullopt;
    }
    Broj v = 0;
    if (mantisa != 0) {
        std::vector<char> celo(5200);
        const int n = std::snprintf(celo.data(), celo.size(), "%.0Lf", mantisa);
        const std::string zapis = std::string(celo.data(), static_cast<std::size_t>(n)) + "e" +
                                  std::to_string(z.eksponent - z.cifaraRazlomka);
        v = std::strtold(zapis.c_str(), nullptr);
        if (std::isinf(v))
            return std::nullopt;
    }
    return z.negativan ? -v : v;
}

// ---------------------------------------------------------------- writing

// The significant digits of |v| rounded to `preciznost` + 1 of them by printf, and the decimal
// exponent of the first.
struct Cifre {
    std::string cifre;
    int eksponent = 0;
};

Cifre IzPrintf(Broj v, int preciznost)
{
    std::vector<char> b(static_cast<std::size_t>(preciznost) + 16);
    std::snprintf(b.data(), b.size(), "%.*Le", preciznost, std::fabs(v));
    Cifre c;
    c.cifre += b[0];
    const char* p = b.data() + 2;
    while (*p != 'e')
        c.cifre += *p++;
    c.eksponent = std::atoi(p + 1);
    return c;
}

// One unit more in the last digit; a carry out of the first digit gives 1 and a higher exponent.
void JedinicaVise(Cifre& c)
{
    std::size_t k = c.cifre.size();
    while (k > 0 && c.cifre[k - 1] == '9')
        c.cifre[--k] = '0';
    if (k > 0) {
        ++c.cifre[k - 1];
    } else {
        c.cifre.insert(c.cifre.begin(), '1');
        c.cifre.pop_back();
        ++c.eksponent;
    }
}

// The written form made anew: 41 digits from printf rounded to 18 (to nearest, ties to even),
// those rounded half up to 15, then the fixed or the scientific form.
std::string NapisiNanovo(Broj v, char separator)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    if (v == 0)
        return "0";

    Cifre c = IzPrintf(v, 40);
    if (c.cifre.compare(18, std::string::npos, "5" + std::string(22, '0')) == 0) {
        // 41 digits cannot tell a tie from a value just beside it: the exact expansion can (an
        // 80-bit value has fewer than 12000 significant digits).
        c = IzPrintf(v, 12000);
    }
    const std::string rep = c.cifre.substr(18);
    const auto posle5 = rep.find_first_not_of('0', 1);
    const bool naGore18 = rep[0] > '5' || (rep[0] == '5' && posle5 != std::string::npos) ||
                          (rep[0] == '5' && (c.cifre[17] - '0') % 2 == 1);
    c.cifre.resize(18);
    if (naGore18)
        JedinicaVise(c);
    const bool naGore15 = c.cifre[15] >= '5';
    c.cifre.resize(15);
    if (naGore15)
        JedinicaVise(c);
    c.cifre.erase(c.cifre.find_last_not_of('0') + 1);

    std::string t = v < 0 ? "-" : "";
    const int e = c.eksponent + 1; // value = 0.d1d2... * 10^e
    const auto n = c.cifre.size();
    if (e > 15 || e < -3) {
        t += c.cifre[0];
        if (n > 1)
            t += separator + c.cifre.substr(1);
        t += "E" + std::to_string(e - 1);
    } else if (e <= 0) {
        t += "0" + std::string(1, separator) + std::string(static_cast<std::size_t>(-e), '0') +
             c.cifre;
    } else {
        const auto celih = static_cast<std::size_t>(e);
        std::string celi = c.cifre.substr(0, std::min(celih, n));
        celi.resize(celih, '0');
        t += celi;
        if (n > celih)
            t += separator + c.cifre.substr(celih);
    }
    return t;
}

Broj VrednostZaIspis(std::string_view ostatak)
{
    if (osamdesetBita && ostatak.size() == 10) {
        unsigned char b[sizeof(Broj)] = {};
        std::memcpy(b, ostatak.data(), 10);
        // Canonical encoding: the explicit integer bit is set exactly when the exponent is not 0.
        if (((b[8] | (b[9] << 8)) & 0x7FFF) == 0)
            b[7] &= 0x7F;
        else
            b[7] |= 0x80;
        Broj v;
        std::memcpy(&v, b, sizeof v);
        return v;
    }
    const std::string tekst(ostatak);
    return std::strtold(tekst.c_str(), nullptr);
}

// ---------------------------------------------------------------- calculations

// Stops the search for c that runs too long: a watchdog thread requests the stop of the current
// run once its time is up.
class Straza {
public:
    static Straza& Jedina()
    {
        static Straza straza;
        return straza;
    }

    std::stop_token Pocni(std::chrono::milliseconds trajanje)
    {
        const std::lock_guard zakljucano(m_);
        izvor_ = std::stop_source();
        rok_ = std::chrono::steady_clock::now() + trajanje;
        aktivna_ = true;
        cv_.notify_one();
        return izvor_.get_token();
    }

    void Zavrsi()
    {
        const std::lock_guard zakljucano(m_);
        aktivna_ = false;
        cv_.notify_one();
    }

private:
    Straza() = default;

    void Radi(std::stop_token kraj)
    {
        std::unique_lock zakljucano(m_);
        while (!kraj.stop_requested()) {
            if (!aktivna_) {
                cv_.wait(zakljucano, kraj, [this] { return aktivna_; });
                continue;
            }
            const auto rok = rok_;
            if (cv_.wait_until(zakljucano, kraj, rok, [this] { return !aktivna_; }))
                continue;
            // A new run may have begun meanwhile: its own time counts.
            if (aktivna_ && std::chrono::steady_clock::now() >= rok_) {
                izvor_.request_stop();
                aktivna_ = false;
            }
        }
    }

    std::mutex m_;
    std::condition_variable_any cv_;
    std::stop_source izvor_;
    std::chrono::steady_clock::time_point rok_;
    bool aktivna_ = false;
    std::jthread nit_{[this](std::stop_token kraj) { Radi(kraj); }}; // last: started after the rest
};

// The search runs under the watchdog. The fast scan ends most searches in moments, but not all:
// on a nearly taut rope with a far ckraj (c of 1E14 and more for a span of metres, where the sinh
// of the tiny L/2/c carries more noise than the bounds allow) it computes candidate after
// candidate, as the literal scan does, and would run for hours.
constexpr auto rokTrazenja = std::chrono::milliseconds(250);

// Scans whose candidates cannot number more than this are also run literally, for comparison.
constexpr long double granicaDoslovnog = 65536;

// An upper bound on the candidates: c climbs from cpoc by korak until ckraj, or until korak no
// longer moves it, which happens below korak*2^65.
long double GornjaGranicaKandidata(Broj korak, Broj cpoc, Broj ckraj)
{
    const Broj kraj = std::min(ckraj, std::ldexp(korak, 65));
    return (kraj - cpoc) / korak;
}

template <class Tekstovi>
void Popuni(Tekstovi& t, const std::vector<std::string_view>& polja,
            std::initializer_list<std::string_view Tekstovi::*> redom)
{
    std::size_t i = 0;
    for (auto clan : redom) {
        if (i < polja.size())
            t.*clan = polja[i];
        ++i;
    }
}

TekstoviTrazenjaC TekstoviTrazenja(const std::vector<std::string_view>& polja)
{
    TekstoviTrazenjaC t = PocetniTekstoviTrazenjaC;
    using T = TekstoviTrazenjaC;
    Popuni(t, polja, {&T::q0, &T::lRaspon, &T::luzeta, &T::h, &T::korak, &T::cpoc, &T::ckraj,
                      &T::tacnost});
    return t;
}

struct Pokretanje {
    Ishod ishod;
    ListaRezultata lista;
    bool zaustavljeno; // a stop was requested
};

Pokretanje Pokreni(char vrsta, char separator, const std::vector<std::string_view>& polja)
{
    Pokretanje p{Ishod::Greska, {}, false};
    if (vrsta == 'p') {
        TekstoviParabolicne t = PocetniTekstoviParabolicne;
        using T = TekstoviParabolicne;
        Popuni(t, polja, {&T::q0, &T::lRaspon, &T::h, &T::so});
        p.ishod = ProracunParabolicne(t, separator, p.lista);
    } else if (vrsta == 'o') {
        TekstoviPretpostavljenoC t = PocetniTekstoviPretpostavljenoC;
        using T = TekstoviPretpostavljenoC;
        Popuni(t, polja, {&T::q0, &T::lRaspon, &T::luzeta, &T::h, &T::c});
        p.ishod = ProracunZaPretpostavljenoC(t, separator, p.lista);
    } else {
        const TekstoviTrazenjaC t = TekstoviTrazenja(polja);
        Straza& straza = Straza::Jedina();
        const std::stop_token prekid = straza.Pocni(rokTrazenja);
        p.ishod = ProracunSaTrazenjemC(t, separator, p.lista, prekid);
        straza.Zavrsi();
        p.zaustavljeno = prekid.stop_requested();
    }
    return p;
}

// The fast scan against the literal one on the data that the texts give, where the literal scan
// is short: the same outcome at the same candidate, and for a match the same bits of c and of the
// rope length.
std::string UporediSkeniranja(const TekstoviTrazenjaC& t, char separator)
{
    PodaciSkeniranja p{};
    Broj H = 0;
    try {
        p.L = ProcitajBroj(t.lRaspon, separator);
        p.Lu = ProcitajBroj(t.luzeta, separator);
        H = ProcitajBroj(t.h, separator);
        p.korak = ProcitajBroj(t.korak, separator);
        p.cpoc = ProcitajBroj(t.cpoc, separator);
        p.ckraj = ProcitajBroj(t.ckraj, separator);
        p.tacnost = ProcitajBroj(t.tacnost, separator);
    } catch (const EGreskaKonverzije&) {
        return {};
    }
    if (!(p.korak > 0) || !(GornjaGranicaKandidata(p.korak, p.cpoc, p.ckraj) <= granicaDoslovnog))
        return {};
    p.t = ArTh(H / p.Lu);
    if (std::isnan(p.t))
        return {};

    const RezultatSkeniranja brzo = Skeniraj(p);
    const RezultatSkeniranja doslovno = SkenirajDoslovno(p);
    using Vrsta = RezultatSkeniranja::Vrsta;
    bool isto = brzo.vrsta == doslovno.vrsta;
    if (isto && doslovno.vrsta != Vrsta::NijeNadjeno)
        isto = brzo.prolaz == doslovno.prolaz;
    if (isto && doslovno.vrsta == Vrsta::Nadjeno)
        isto = IstiBitovi(brzo.c, doslovno.c) && IstiBitovi(brzo.luzetarac, doslovno.luzetarac);
    if (isto)
        return {};
    const auto opis = [](const RezultatSkeniranja& r) {
        return "vrsta " + std::to_string(static_cast<int>(r.vrsta)) + ", prolaz " +
               std::to_string(r.prolaz) + ", c " + Opis(r.c) + ", luzetarac " + Opis(r.luzetarac);
    };
    return "brzo skeniranje: " + opis(brzo) + "; doslovno: " + opis(doslovno);
}

// The report of the initial texts, with the separator in place of their point.
const ListaRezultata& Uzor(char vrsta, char separator)
{
    static std::map<std::pair<char, char>, ListaRezultata> uzori;
    auto [mesto, nov] = uzori.try_emplace({vrsta, separator});
    if (nov) {
        std::vector<std::string> tekstovi;
        const auto dodaj = [&](std::string_view s) {
            std::string t(s);
            std::replace(t.begin(), t.end(), '.', separator);
            tekstovi.push_back(t);
        };
        if (vrsta == 'p')
            for (auto s : {PocetniTekstoviParabolicne.q0, PocetniTekstoviParabolicne.lRaspon,
                           PocetniTekstoviParabolicne.h, PocetniTekstoviParabolicne.so})
                dodaj(s);
        else if (vrsta == 'o')
            for (auto s : {PocetniTekstoviPretpostavljenoC.q0, PocetniTekstoviPretpostavljenoC.lRaspon,
                           PocetniTekstoviPretpostavljenoC.luzeta, PocetniTekstoviPretpostavljenoC.h,
                           PocetniTekstoviPretpostavljenoC.c})
                dodaj(s);
        else
            for (auto s : {PocetniTekstoviTrazenjaC.q0, PocetniTekstoviTrazenjaC.lRaspon,
                           PocetniTekstoviTrazenjaC.luzeta, PocetniTekstoviTrazenjaC.h,
                           PocetniTekstoviTrazenjaC.korak, PocetniTekstoviTrazenjaC.cpoc,
                           PocetniTekstoviTrazenjaC.ckraj, PocetniTekstoviTrazenjaC.tacnost})
                dodaj(s);
        mesto->second = Pokreni(vrsta, separator, {tekstovi.begin(), tekstovi.end()}).lista;
    }
    return mesto->second;
}

// A report line without the characters of the numbers written into it: what is left are the
// labels and units, and any INF or NAN.
std::string Kostur(std::string_view red, char separator)
{
    std::string k;
    for (const char z : red)
        if (!(z >= '0' && z <= '9') && z != '-' && z != 'E' && z != separator)
            k += z;
    return k;
}

// The outcome of one calculation: a complete report, or the single line of its outcome.
std::string ProveriIshod(char vrsta, char separator, const Pokretanje& p)
{
    switch (p.ishod) {
    case Ishod::Izvestaj: {
        const std::size_t redova = vrsta == 'p' ? 16 : 25;
        if (p.lista.size() != redova)
            return "izvestaj ima " + std::to_string(p.lista.size()) + " redova";
        const ListaRezultata& uzor = Uzor(vrsta, separator);
        for (std::size_t i = 0; i < redova; ++i)
            if (Kostur(p.lista[i], separator) != Kostur(uzor.at(i), separator))
                return "red " + std::to_string(i + 1) + " " + Prikaz(p.lista[i]) +
                       " ne odgovara redu " + Prikaz(uzor.at(i));
        return {};
    }
    case Ishod::NijeNadjeno:
        if (vrsta != 't' || p.lista != ListaRezultata{std::string(NijeNadjenoC)})
            return "nije nadjeno, a lista ima " + std::to_string(p.lista.size()) + " redova";
        return {};
    case Ishod::Greska:
        if (p.lista != ListaRezultata{std::string(GreskaUUlaznimPodacima)})
            return "greska, a lista ima " + std::to_string(p.lista.size()) + " redova";
        return {};
    case Ishod::Obustavljeno:
        if (vrsta != 't' || p.lista.size() != 1 ||
            p.lista[0].rfind("Trazenje c obustavljeno kod c = ", 0) != 0)
            return "obustavljeno, a lista ima " + std::to_string(p.lista.size()) + " redova";
        return {};
    case Ishod::Prekinuto:
        if (!p.zaustavljeno)
            return "prekinuto bez zahteva";
        if (!p.lista.empty())
            return "prekinuto, a lista ima " + std::to_string(p.lista.size()) + " redova";
        return {};
    }
    return "nepoznat ishod";
}

} // namespace

std::string ProveriCitanje(std::string_view ulaz)
{
    const RezimRacunanja rezim;
    if (ulaz.empty())
        return {};
    const char separator = Separator(ulaz[0]);
    const std::string_view tekst = ulaz.substr(1);
    const auto neuspeh = [&](const std::string& sta) {
        return "citanje " + Prikaz(tekst) + ", separator '" + separator + "': " + sta;
    };

    std::optional<Broj> procitano;
    try {
        procitano = ProcitajBroj(tekst, separator);
    } catch (const EGreskaKonverzije&) {
    }

    const Zapis z = Prepoznaj(tekst, separator);
    if (!z.ispravan)
        return procitano ? neuspeh("procitano " + Opis(*procitano) + " iz teksta van gramatike") : "";
    const std::optional<Broj> pravilo = PoPravilu(z);
    if (!pravilo)
        return procitano ? neuspeh("procitano " + Opis(*procitano) + ", a zbir cifara ili vrednost "
                                   "prelazi opseg")
                         : "";
    if (!procitano)
        return neuspeh("necitljivo, a pravilo daje " + Opis(*pravilo));
    if (!IstiBitovi(*procitano, *pravilo))
        return neuspeh("procitano " + Opis(*procitano) + ", pravilo daje " + Opis(*pravilo));

    // Against the C library on the same text in the C locale.
    const auto prva = z.cifre.find_first_not_of('0');
    const auto znacajnih = prva == std::string::npos ? 0 : static_cast<long long>(z.cifre.size() - prva);
    const long long eksponent10 = z.eksponent - z.cifaraRazlomka;
    const std::string uC = (z.negativan ? "-" : "") + (z.cifre.empty() ? "0" : z.cifre) + "e" +
                           std::to_string(eksponent10);
    const Broj strtold = std::strtold(uC.c_str(), nullptr);
    if (std::isinf(strtold))
        return {};
    if (znacajnih <= 19 && std::llabs(eksponent10) <= 27) {
        if (!IstiBitovi(*procitano, strtold))
            return neuspeh("procitano " + Opis(*procitano) + ", strtold daje " + Opis(strtold));
    } else {
        // Every rounding of the accumulation past the 19th digit may add up to one ulp.
        const long double dozvoljeno = 2 + std::max(0LL, znacajnih - 19);
        if (Ulpova(*procitano, strtold) > dozvoljeno)
            return neuspeh("procitano " + Opis(*procitano) + " je dalje od " +
                           std::to_string(static_cast<long long>(dozvoljeno)) +
                           " ulp od strtold " + Opis(strtold));
    }
    return {};
}

std::string ProveriIspis(std::string_view ulaz)
{
    const RezimRacunanja rezim;
    if (ulaz.empty())
        return {};
    const char separator = Separator(ulaz[0]);
    const Broj v = VrednostZaIspis(ulaz.substr(1));
    const std::string tekst = UpisiBroj(v, separator);
    const auto neuspeh = [&](const std::string& sta) {
        return "ispis " + Opis(v) + ", separator '" + separator + "' daje " + Prikaz(tekst) + ": " + sta;
    };

    const std::string nanovo = NapisiNanovo(v, separator);
    if (tekst != nanovo)
        return neuspeh("ocekivano " + Prikaz(nanovo));
    if (!std::isfinite(v))
        return {};
    try {
        const std::string ponovo = UpisiBroj(ProcitajBroj(tekst, separator), separator);
        if (ponovo != tekst)
            return neuspeh("procitan pa napisan daje " + Prikaz(ponovo));
    } catch (const EGreskaKonverzije&) {
        return neuspeh("ne moze se procitati");
    }
    return {};
}

std::string ProveriProracun(std::string_view ulaz)
{
    const RezimRacunanja rezim;
    if (ulaz.size() < 2)
        return {};
    const auto prvi = static_cast<unsigned char>(ulaz[0]);
    const char vrsta = prvi == 'p' || prvi == 'o' || prvi == 't' ? static_cast<char>(prvi)
                                                                 : "pot"[prvi % 3];
    const char separator = Separator(ulaz[1]);
    const std::vector<std::string_view> polja = PoljaPoRedovima(ulaz.substr(2));

    std::string greska = ProveriIshod(vrsta, separator, Pokreni(vrsta, separator, polja));
    if (greska.empty() && vrsta == 't')
        greska = UporediSkeniranja(TekstoviTrazenja(polja), separator);
    if (greska.empty())
        return {};
    return std::string("proracun '") + vrsta + "' " + Prikaz(ulaz.substr(2)) + ", separator '" +
           separator + "': " + greska;
}

std::optional<UlazTacne> UlazTacneIzBajtova(std::string_view ulaz)
{
    if (ulaz.size() < 2)
        return std::nullopt;
    UlazTacne u;
    const auto prvi = static_cast<unsigned char>(ulaz[0]);
    constexpr ZadataVelicina nacini[] = {ZadataVelicina::Duzina, ZadataVelicina::Strela,
                                         ZadataVelicina::Sila, ZadataVelicina::C};
    const char* const slova = "dsfc";
    const char* slovo = prvi != 0 ? std::strchr(slova, prvi) : nullptr;
    u.zadato = nacini[slovo != nullptr ? slovo - slova : prvi % 4];
    u.separator = SeparatorIliTacka(ulaz[1]);
    const std::vector<std::string_view> polja = PoljaPoRedovima(ulaz.substr(2));
    const std::string_view podrazumevano[] = {"1", "100", "5", "101"};
    for (std::size_t i = 0; i < 4; ++i)
        u.t[i] = i < polja.size() ? polja[i] : podrazumevano[i];
    return u;
}

std::vector<std::string_view> PoljaPoRedovima(std::string_view tekst)
{
    std::vector<std::string_view> polja;
    for (;;) {
        const auto kraj = tekst.find('\n');
        polja.push_back(tekst.substr(0, kraj));
        if (kraj == std::string_view::npos)
            return polja;
        tekst.remove_prefix(kraj + 1);
    }
}

} // namespace lancanica::provere
