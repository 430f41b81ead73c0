// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plots share for their layout in pixels, beside the drawing's boxes of texts
// (Pravougaonik, OkvirTeksta, SeceDuz): the steps and numbers of the ticks of a plot's axes (1, 2
// or 5 times a power of ten, their texts written from integers, the range widened to whole steps),
// and the placing of texts where they cover no other text and no line of the drawing.

#include "Crtez.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace lancanica {

// A step of ticks: mantisa (1, 2 or 5) times 10^eksponent.
struct KorakPodele {
    int mantisa = 1;
    int eksponent = 0;
    double Vrednost() const;
};

// The smallest 1, 2 or 5 times a power of ten that is at least `najmanje` (> 0, finite; otherwise
// 1). Powers of ten are formed by repeated multiplication, the same bits everywhere.
KorakPodele LepKorakPodele(double najmanje);
// The next larger step of the series (1 -> 2 -> 5 -> 10).
KorakPodele VeciKorak(KorakPodele k);

// The text of the tick k * step, written from the integer k * mantisa and the exponent, with as
// many decimals as the step has: "-2.5", "0.0", "1200", "5E-20"; the separator given.
std::string TekstPodeoka(long long k, KorakPodele korak, char separator);

// The ticks of an axis: multiples k of a step from kOd to kDo.
struct Podela {
    KorakPodele korak;
    long long kOd = 0, kDo = 0;
    std::size_t BrojPodeoka() const { return static_cast<std::size_t>(kDo - kOd + 1); }
    double Vrednost(long long k) const { return static_cast<double>(k) * korak.Vrednost(); }
};

// The finest ticks of [od, doV] (od < doV, finite) whose step is at least `najmanjiKorak` value
// units: kOd = ceil(od / step), kDo = floor(doV / step). With `prosiri` the range grows to whole
// steps (kOd = floor, kDo = ceil) instead. Bounded: at most NajvisePodeoka ticks; a step that gives
// more is made larger.
Podela Podeli(double od, double doV, double najmanjiKorak, bool prosiri);
inline constexpr long long NajvisePodeoka = 400;

// Places texts one by one on a page where lines are drawn: each at the nearest place to its wanted
// one (moved around it in rows and columns) whose box lies inside `granica`, crosses no segment of
// the obstacles and no text placed before. Bounded work: a fixed set of candidate places, and the
// segments grouped in runs with boxes of their own.
class SlagacTekstova {
public:
    explicit SlagacTekstova(Pravougaonik granica) : granica_(granica) {}

    // Every text is placed inside this box.
    void Granica(const Pravougaonik& granica) { granica_ = granica; }

    // The polyline (or closed polygon) is an obstacle to every text placed after.
    void DodajPrepreku(const std::vector<Tacka>& tacke, bool zatvoren = false);
    // A box no text may cover (a mark, the legend).
    void DodajZauzeto(const Pravougaonik& okvir);

    // The text moved to a free place near where it is; false (and the text left as it was) when
    // no free place exists within `doseg` pixels.
    bool Postavi(Tekst2D& t, double doseg = 60);
    // Whether the box is free: inside the border, covering no obstacle and no placed text.
    bool Slobodno(const Pravougaonik& okvir) const;

private:
    struct Deo {
        Pravougaonik okvir;
        std::size_t pocetak, kraj; // segments [pocetak, kraj) of tacke_
    };
    Pravougaonik granica_;
    std::vector<Tacka> tacke_;         // the obstacles' points, one run after another
    std::vector<bool> prekid_;         // prekid_[i]: no segment from point i to i + 1
    std::vector<Deo> delovi_;
    std::vector<Pravougaonik> zauzeto_;
};

} // namespace lancanica
