// SPDX-License-Identifier: GPL-3.0-or-later
#include "Brojevi.hpp"

#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace lancanica {
namespace {

constexpr int granicaEksponenta = 500;

bool JeCifra(char z) { return z >= '0' && z <= '9'; }

// value * 10^eksponent10, rounded once. `mantisa` is a non-negative whole number.
Broj Skaliraj(Broj mantisa, long long eksponent10)
{
    if (mantisa == 0)
        return 0;
    // The whole number is written out exactly and read back together with its exponent by the C
    // library, which rounds correctly. The text holds only digits, 'e' and '-', none of which
    // depends on the C locale.
    std::string zapis;
    if (mantisa < 18446744073709551616.0L) {
        std::array<char, 24> cifre{};
        const auto celo = static_cast<std::uint64_t>(mantisa);
        const auto kraj = std::to_chars(cifre.data(), cifre.data() + cifre.size(), celo).ptr;
        zapis.assign(cifre.data(), kraj);
    } else {
        std::array<char, 5000> cifre{};
        const int n = std::snprintf(cifre.data(), cifre.size(), "%.0Lf", mantisa);
        if (n <= 0 || static_cast<std::size_t>(n) >= cifre.size())
            throw EGreskaKonverzije();
        zapis.assign(cifre.data(), static_cast<std::size_t>(n));
    }
    zapis += 'e';
    zapis += std::to_string(eksponent10);
    char* kraj = nullptr;
    const Broj rezultat = std::strtold(zapis.c_str(), &kraj);
    if (kraj != zapis.c_str() + zapis.size() || !std::isfinite(rezultat))
        throw EGreskaKonverzije();
    return rezultat;
}

// 10^0 to 10^27, each exact in the 64-bit significand (5^27 < 2^63).
constexpr int najveciTacanStepen = 27;
constexpr Broj tacniStepeni[najveciTacanStepen + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// Whether the x87 unit rounds to the full 64-bit significand and to nearest: only then do the
// integer accumulation and the single multiplication or division below give the very bits of the
// x87 accumulation and of strtold.
bool PunaPreciznostINajblize()
{
    unsigned short kontrola = 0;
    asm volatile("fnstcw %0" : "=m"(kontrola));
    return (kontrola & 0xF00) == 0x300;
}

} // namespace

bool MozeBitiSeparator(char z)
{
    return z > ' ' && z < 0x7F && !JeCifra(z) && z != '+' && z != '-' && z != 'E' && z != 'e';
}

char SeparatorIliTacka(char z)
{
    return MozeBitiSeparator(z) ? z : '.';
}

Broj ProcitajBroj(std::string_view tekst, char separator)
{
    const RezimRacunanja rezim;
    std::size_t i = 0;
    const std::size_t n = tekst.size();
    while (i < n && tekst[i] == ' ')
        ++i;
    bool negativan = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
        negativan = tekst[i] == '-';
        ++i;
    }
    if (i >= n || !(JeCifra(tekst[i]) || tekst[i] == separator))
        throw EGreskaKonverzije();

    // Digits go into a 64-bit whole number as long as it holds them: value*10 + digit there is
    // exact, as it is in extended precision below 2^64. From the digit that would not fit on, the
    // accumulation goes on in extended precision from that exact value. Under any other precision
    // or rounding of the x87 unit everything goes the extended way, as it always did.
    const bool tacnoCelo = PunaPreciznostINajblize();
    std::uint64_t celo = 0;
    bool uCelom = tacnoCelo;
    Broj mantisa = 0;
    auto dodajCifru = [&](char z) {
        const auto cifra = static_cast<unsigned>(z - '0');
        if (uCelom) {
            if (celo < std::numeric_limits<std::uint64_t>::max() / 10) { // celo*10 + 9 fits
                celo = celo * 10 + cifra;
                return;
            }
            mantisa = static_cast<Broj>(celo);
            uCelom = false;
        }
        mantisa = mantisa * 10 + static_cast<Broj>(cifra);
        if (!std::isfinite(mantisa))
            throw EGreskaKonverzije();
    };
    while (i < n && JeCifra(tekst[i]))
        dodajCifru(tekst[i++]);
    long long cifaraRazlomka = 0;
    if (i < n && tekst[i] == separator) {
        ++i;
        while (i < n && JeCifra(tekst[i])) {
            dodajCifru(tekst[i++]);
            ++cifaraRazlomka;
        }
    }
    long long eksponent = 0;
    if (i < n && (tekst[i] == 'E' || tekst[i] == 'e')) {
        ++i;
        bool negativanEksponent = false;
        if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
            negativanEksponent = tekst[i] == '-';
            ++i;
        }
        while (i < n && JeCifra(tekst[i]) && eksponent < granicaEksponenta)
            eksponent = eksponent * 10 + (tekst[i++] - '0');
        if (negativanEksponent)
            eksponent = -eksponent;
    }
    while (i < n && tekst[i] == ' ')
        ++i;
    if (i != n)
        throw EGreskaKonverzije();

    const long long eksponent10 = eksponent - cifaraRazlomka;
    Broj vrednost = 0;
    if (uCelom && eksponent10 >= -najveciTacanStepen && eksponent10 <= najveciTacanStepen) {
        // Both factors exact: one multiplication or division rounds once to nearest, which is
        // the correctly rounded value that strtold gives (Clinger's fast path).
        const auto m = static_cast<Broj>(celo);
        vrednost = eksponent10 >= 0 ? m * tacniStepeni[eksponent10]
                                    : m / tacniStepeni[-eksponent10];
    } else {
        vrednost = Skaliraj(uCelom ? static_cast<Broj>(celo) : mantisa, eksponent10);
    }
    return negativan ? -vrednost : vrednost;
}

bool ZaokruziCifre(std::string& cifre, std::size_t n)
{
    const bool naGore = cifre[n] >= '5';
    cifre.resize(n);
    if (!naGore)
        return false;
    std::size_t k = n;
    while (k > 0 && cifre[k - 1] == '9')
        cifre[--k] = '0';
    if (k > 0) {
        ++cifre[k - 1];
        return false;
    }
    cifre.insert(cifre.begin(), '1');
    cifre.pop_back();
    return true;
}

std::string UpisiBroj(Broj vrednost, char separator)
{
    const RezimRacunanja rezim;
    if (std::isnan(vrednost))
        return "NAN";
    if (std::isinf(vrednost))
        return vrednost < 0 ? "-INF" : "INF";
    if (vrednost == 0)
        return "0";

    // 18 significant digits of the exact value, rounded to nearest: "d.ddddddddddddddddde±x".
    std::array<char, 64> zapis{};
    const auto kraj = std::to_chars(zapis.data(), zapis.data() + zapis.size(), std::fabs(vrednost),
                                    std::chars_format::scientific, 17)
                          .ptr;
    std::string cifre;
    cifre += zapis[0];
    const char* p = zapis.data() + 2;
    while (*p != 'e')
        cifre += *p++;
    int eksponent = 0; // value = 0.d1d2... * 10^eksponent
    std::from_chars(p + (p[1] == '+' ? 2 : 1), kraj, eksponent);
    eksponent += 1;

    // Half up to 15 digits.
    if (ZaokruziCifre(cifre, 15))
        ++eksponent;
    while (cifre.size() > 1 && cifre.back() == '0')
        cifre.pop_back();

    std::string tekst = vrednost < 0 ? "-" : "";
    if (eksponent > 15 || eksponent < -3) {
        tekst += cifre[0];
        if (cifre.size() > 1) {
            tekst += separator;
            tekst.append(cifre, 1);
        }
        tekst += 'E';
        tekst += std::to_string(eksponent - 1);
    } else if (eksponent <= 0) {
        tekst += '0';
        tekst += separator;
        tekst.append(static_cast<std::size_t>(-eksponent), '0');
        tekst += cifre;
    } else {
        const auto celih = static_cast<std::size_t>(eksponent);
        if (cifre.size() <= celih) {
            tekst += cifre;
            tekst.append(celih - cifre.size(), '0');
        } else {
            tekst.append(cifre, 0, celih);
            tekst += separator;
            tekst.append(cifre, celih);
        }
    }
    return tekst;
}

} // namespace lancanica

namespace lancanica {

std::string UpisiBrojTacno(Broj vrednost, char separator)
{
    std::string tekst = UpisiBroj(vrednost, separator);
    const auto citaSe = [&](const std::string& t) {
        try {
            const Broj v = ProcitajBroj(t, separator);
            return v == vrednost && std::signbit(v) == std::signbit(vrednost);
        } catch (const EGreskaKonverzije&) {
            return false;
        }
    };
    if (!std::isfinite(vrednost) || citaSe(tekst))
        return tekst;
    // More digits, in the general form of UpisiBroj: "E", no "+", no leading zeros of the exponent.
    std::string najduzi;
    for (int cifara = 16; cifara <= 21; ++cifara) {
        char buf[64];
        const auto [kraj, greska] = std::to_chars(buf, buf + sizeof buf, vrednost,
                                                  std::chars_format::general, cifara);
        if (greska != std::errc())
            break;
        std::string t(buf, kraj);
        if (const std::size_t e = t.find('e'); e != std::string::npos) {
            std::string eksponent = t.substr(e + 1);
            const bool minus = eksponent.front() == '-';
            eksponent.erase(0, eksponent.find_first_not_of("+-"));
            eksponent.erase(0, std::min(eksponent.find_first_not_of('0'), eksponent.size() - 1));
            t = t.substr(0, e) + "E" + (minus ? "-" : "") + eksponent;
        }
        if (const std::size_t tacka = t.find('.'); tacka != std::string::npos)
            t[tacka] = separator;
        najduzi = t;
        if (citaSe(t))
            return t;
    }
    return najduzi.empty() ? tekst : najduzi;
}

} // namespace lancanica
