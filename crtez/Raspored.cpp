// SPDX-License-Identifier: GPL-3.0-or-later
#include "Raspored.hpp"

#include "RezimRacunanja.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lancanica {

namespace {

// A row of text, as OkvirTeksta takes it.
constexpr double visinaOkvira = VisinaTeksta + 2;

bool Sadrzi(const Pravougaonik& spolja, const Pravougaonik& o)
{
    return o.levo >= spolja.levo && o.desno <= spolja.desno && o.gore >= spolja.gore &&
           o.dole <= spolja.dole;
}

// Segments of an obstacle grouped under one box.
constexpr std::size_t segmenataUDelu = 16;

} // namespace

double KorakPodele::Vrednost() const
{
    double p = 1;
    for (int i = 0; i < eksponent; ++i)
        p *= 10;
    for (int i = 0; i > eksponent; --i)
        p /= 10;
    return mantisa * p;
}

KorakPodele LepKorakPodele(double najmanje)
{
    const RezimRacunanja rezim;
    constexpr double najvece = 1e300;
    if (!(najmanje > 0) || !(najmanje <= najvece))
        return {};
    // 10^e <= najmanje < 10^(e+1), e found by steps of one (at most ~630 of them).
    int e = 0;
    double p = 1;
    while (p > najmanje && p > 1e-300) {
        p /= 10;
        --e;
    }
    while (p * 10 <= najmanje) {
        p *= 10;
        ++e;
    }
    for (int m : {1, 2, 5})
        if (m * p >= najmanje * (1 - 1e-12))
            return {m, e};
    return {1, e + 1};
}

KorakPodele VeciKorak(KorakPodele k)
{
    switch (k.mantisa) {
    case 1: return {2, k.eksponent};
    case 2: return {5, k.eksponent};
    default: return {1, k.eksponent + 1};
    }
}

std::string TekstPodeoka(long long k, KorakPodele korak, char separator)
{
    const long long n = k * korak.mantisa;
    const int e = korak.eksponent;
    std::string tekst;
    if (n < 0)
        tekst += '-';
    std::string cifre = std::to_string(n < 0 ? -n : n);
    if (e > 15 || e < -15) {
        tekst += cifre;
        if (n != 0) {
            tekst += 'E';
            tekst += std::to_string(e);
        }
        return tekst;
    }
    if (e >= 0) {
        tekst += cifre;
        if (n != 0)
            tekst.append(static_cast<std::size_t>(e), '0');
        return tekst;
    }
    const std::size_t decimale = static_cast<std::size_t>(-e);
    if (cifre.size() <= decimale)
        cifre.insert(std::size_t{0}, decimale + 1 - cifre.size(), '0');
    tekst.append(cifre, 0, cifre.size() - decimale);
    tekst += separator;
    tekst.append(cifre, cifre.size() - decimale, decimale);
    return tekst;
}

Podela Podeli(double od, double doV, double najmanjiKorak, bool prosiri)
{
    const RezimRacunanja rezim;
    Podela p;
    p.korak = LepKorakPodele(std::max(najmanjiKorak, (doV - od) / NajvisePodeoka));
    for (int pokusaj = 0; pokusaj < 8; ++pokusaj) {
        const double s = p.korak.Vrednost();
        const double a = od / s, b = doV / s;
        const double kOd = prosiri ? std::floor(a + 1e-9) : std::ceil(a - 1e-9);
        const double kDo = prosiri ? std::ceil(b - 1e-9) : std::floor(b + 1e-9);
        if (std::isfinite(kOd) && std::isfinite(kDo) && kDo - kOd < double(NajvisePodeoka) &&
            std::fabs(kOd) < 1e15 && std::fabs(kDo) < 1e15) {
            p.kOd = static_cast<long long>(kOd);
            p.kDo = static_cast<long long>(kDo);
            return p;
        }
        p.korak = VeciKorak(p.korak);
    }
    p.kOd = p.kDo = 0;
    return p;
}

void SlagacTekstova::DodajPrepreku(const std::vector<Tacka>& tacke, bool zatvoren)
{
    if (tacke.empty())
        return;
    std::vector<Tacka> t = tacke;
    if (zatvoren && t.size() > 2)
        t.push_back(t.front());
    const std::size_t prvi = tacke_.size();
    for (Tacka p : t) {
        tacke_.push_back(p);
        prekid_.push_back(false);
    }
    prekid_.back() = true;
    // Runs of segments under boxes of their own.
    for (std::size_t i = prvi; i + 1 < tacke_.size(); i += segmenataUDelu) {
        const std::size_t kraj = std::min(i + segmenataUDelu, tacke_.size() - 1);
        Deo d{{tacke_[i].x, tacke_[i].y, tacke_[i].x, tacke_[i].y}, i, kraj};
        for (std::size_t j = i + 1; j <= kraj; ++j)
            d.okvir.Dodaj({tacke_[j].x, tacke_[j].y, tacke_[j].x, tacke_[j].y});
        delovi_.push_back(d);
    }
    if (t.size() == 1)
        delovi_.push_back({{t[0].x, t[0].y, t[0].x, t[0].y}, prvi, prvi});
}

void SlagacTekstova::DodajZauzeto(const Pravougaonik& okvir)
{
    zauzeto_.push_back(okvir);
}

bool SlagacTekstova::Slobodno(const Pravougaonik& okvir) const
{
    if (!Sadrzi(granica_, okvir))
        return false;
    // A little room around each text.
    constexpr double vazduh = 1;
    const Pravougaonik r{okvir.levo - vazduh, okvir.gore - vazduh, okvir.desno + vazduh,
                         okvir.dole + vazduh};
    for (const Pravougaonik& z : zauzeto_)
        if (z.Sece(r))
            return false;
    for (const Deo& d : delovi_) {
        // Touching boxes count: a segment along the box's edge is caught by the clip below.
        if (d.okvir.levo > r.desno || d.okvir.desno < r.levo || d.okvir.gore > r.dole ||
            d.okvir.dole < r.gore)
            continue;
        if (d.pocetak == d.kraj) {
            const Tacka t = tacke_[d.pocetak];
            if (t.x >= r.levo && t.x <= r.desno && t.y >= r.gore && t.y <= r.dole)
                return false;
        }
        for (std::size_t i = d.pocetak; i < d.kraj; ++i)
            if (!prekid_[i] && SeceDuz(r, tacke_[i], tacke_[i + 1]))
                return false;
    }
    return true;
}

bool SlagacTekstova::Postavi(Tekst2D& t, double doseg)
{
    const RezimRacunanja rezim;
    const Tacka mesto = t.mesto;
    const Pravougaonik o = OkvirTeksta(t);
    const double sirina = o.desno - o.levo;
    struct Kandidat {
        double dx, dy, cena;
    };
    // Rows of the text's height and columns of a quarter of its width, nearest first.
    std::vector<Kandidat> kandidati;
    const int redova = std::max(1, static_cast<int>(doseg / visinaOkvira));
    constexpr int kolona = 4;
    for (int red = -redova; red <= redova; ++red)
        for (int k = -kolona; k <= kolona; ++k) {
            const double dx = k * sirina / 4, dy = red * (visinaOkvira + 1);
            kandidati.push_back({dx, dy, std::fabs(dx) * 0.5 + std::fabs(dy)});
        }
    std::stable_sort(kandidati.begin(), kandidati.end(),
                     [](const Kandidat& a, const Kandidat& b) { return a.cena < b.cena; });
    for (const Kandidat& k : kandidati) {
        Tekst2D probni = t;
        probni.mesto = {mesto.x + k.dx, mesto.y + k.dy};
        const Pravougaonik r = OkvirTeksta(probni);
        if (Slobodno(r)) {
            t.mesto = probni.mesto;
            zauzeto_.push_back(r);
            return true;
        }
    }
    return false;
}

} // namespace lancanica
