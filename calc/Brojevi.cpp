// SPDX-License-Identifier: GPL-3.0-or-later
#include "Brojevi.hpp"

#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

    Broj mantisa = 0;
    auto dodajCifru = [&mantisa](char z) {
        mantisa = mantisa * 10 + static_cast<Broj>(z - '0');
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

    const Broj vrednost = Skaliraj(mantisa, eksponent - cifaraRazlomka);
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
