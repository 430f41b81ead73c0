// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line over the terrain (trasa): the supports along the route with their insulator strings, each
// tension section solved exactly with every suspension string in balance, the clearances to the
// terrain and to the crossed objects, and the loads on the supports.
//
//   UlazTrase (conductor, loads, supports, terrain, objects)
//     -> ProveriUlazTrase (every field, its own message naming the support, point or object)
//     -> RacunajTrasu -> RezultatTrase (per tension section and state: spans, strings, supports;
//        the objects, the least clearance, the verdict) -> IzvestajTrase (the Serbian text report)
//
// Units as in JednacinaStanja.hpp: lengths and elevations in m, forces in N, angles of the input
// in degrees, temperatures in degC. Chainage (stacionaza) x grows along the route.
//
// The model:
//  - support j has its suspension point P_j = (x_j, kota_j + visina_j). A tension support (zatezni)
//    holds the conductor at P_j and ends one tension section and starts the next; the first and the
//    last support are tension supports. A suspension support (nosni) carries a string of length
//    lambda and weight G, a rigid bar with its weight at its middle, whose clamp is at
//    P_j + lambda (sin theta_j, -cos theta_j), theta_j > 0 toward increasing chainage.
//  - every span runs from clamp to clamp as the elastic catenary of the change of state
//    (ElasticnaLancanica), its loads per metre of unstretched cable at 20 degC: its unstretched
//    length at t is L0_i(t) = L0_i (1 + alfa (t - 20)), its total weight q L0_i.
//  - stringing state at t_m (no ice, no wind): every string plumb, every span of the section at
//    the same H_m (the section's exact change of state for its ideal span at t_m, as RacunajStanja
//    computes it, or the force given); this fixes each L0_i.
//  - every other state without wind: the end conditions of every span and the moment of every
//    string about its P (the two spans' forces at the clamp, G at lambda / 2) are zero; unknowns
//    theta_j and each span's (H, Tv), Tv the vertical tension at the left clamp (positive where the
//    cable rises), solved together by Newton with a step halved until the scaled residual falls,
//    from the plumb strings with each span solved at its own clamps.
//  - the ice state with wind (p > 0): the strings keep their theta of the same state without wind;
//    each span hangs in the plane of its chord and its load, swung by atan(w_v / (w + w_led)), as
//    in RavanStanja. Positions, heights and forces are turned back into chainage, elevation and
//    the three directions.
//  - across the line every string swings by phi = atan(T / (V + G / 2)), V and T the spans' vertical
//    and transverse loads on it; phi is reported, not fed back into the geometry (the clamp's rise
//    lambda (1 - cos phi) is left out, which errs toward a smaller clearance).
//  - sag: per span, the largest distance between chord and cable along the load (as in stanje);
//    the ideal-span sag puts the ideal span's H of the state on the span's own catenary between
//    its stringing clamps (as stanje's stringing table does).
//  - clearance: the terrain is a polyline; per span and state the least vertical distance between
//    cable and terrain and where, found at the terrain's vertices and where the cable's slope
//    equals a segment's (the cable is convex over each segment, so nothing lies between).
//  - support loads for one conductor: V downward from both spans' forces plus the string's weight,
//    L the sum of the longitudinal forces (positive toward increasing chainage), T = w_v (a_L + a_R)
//    / 2 (wind states) + (H_L + H_R) sin(delta / 2); the weight span V_spans / (w or w + w_led) and
//    the wind span (a_L + a_R) / 2.

#include "Brojevi.hpp"
#include "JednacinaStanja.hpp"
#include "Provodnik.hpp"
#include "Rezultati.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lancanica {

// The limits of a route, checked by ProveriUlazTrase.
inline constexpr std::size_t NajviseStubova = 500;
inline constexpr std::size_t NajviseTacakaTerena = 100000;
inline constexpr Broj PodrazumevanaTemperaturaMontaze = 15; // [degC]

enum class TipStuba { Zatezni, Nosni };

// An insulator string of a suspension support.
struct Lanac {
    Broj duzina = 0; // lambda [m], > 0
    Broj tezina = 0; // G [N], >= 0
    friend bool operator==(const Lanac&, const Lanac&) = default;
};

struct Stub {
    std::string ime;
    Broj stacionaza = 0; // x [m]
    Broj kota = 0;       // ground elevation [m]
    Broj visina = 0;     // attachment height above the ground [m]
    TipStuba tip = TipStuba::Zatezni;
    Lanac lanac;              // suspension supports only
    std::optional<Broj> ugao; // the line's deviation angle delta [deg]
    friend bool operator==(const Stub&, const Stub&) = default;
};

struct TackaTerena {
    Broj stacionaza = 0, kota = 0;
    friend bool operator==(const TackaTerena&, const TackaTerena&) = default;
};

// An object the line crosses: a road, another line, a building.
struct ObjekatTrase {
    std::string opis;
    Broj stacionaza = 0;       // [m]
    Broj kota = 0;             // the elevation of its top [m]
    Broj sigurnosnaVisina = 0; // the required clearance above it [m]
    friend bool operator==(const ObjekatTrase&, const ObjekatTrase&) = default;
};

// The temperatures of an optional range of states without ice: od, od + korak, ... <= do.
struct OpsegTemperatura {
    Broj od = 0, doT = 0, korak = 0;
    friend bool operator==(const OpsegTemperatura&, const OpsegTemperatura&) = default;
};

struct UlazTrase {
    Provodnik provodnik;
    Broj sigmaM = 0; // normal allowed stress [N/mm^2]
    Broj k = 1;      // ice factor
    Broj p = 0;      // wind pressure [N/m^2] with ice; 0: none
    Broj tMontaze = PodrazumevanaTemperaturaMontaze;
    std::optional<Broj> montaznaSila; // H_m [N]; else the ideal span's at t_m
    Broj tMax = TemperaturaMax;       // the hot state [degC]
    Broj sigurnosnaVisina = 0;        // the required clearance above the ground [m]
    std::optional<OpsegTemperatura> opseg;
    std::vector<Stub> stubovi;
    std::vector<TackaTerena> teren;
    std::vector<ObjekatTrase> objekti;
};

// One span in one state.
struct RasponTrase {
    Broj H = 0, Tv = 0;      // at the left clamp [N] (wind: in the swung plane)
    Broj xA = 0, zA = 0;     // the left clamp (chainage, elevation) [m]
    Broj xB = 0, zB = 0;     // the right clamp
    Broj L0 = 0;             // unstretched length in this state [m]
    Broj strela = 0, xStrele = 0; // sag [m] and its chainage
    Broj idealnaStrela = 0;  // the sag under the ideal span's H [m]
    Broj razmak = 0, xRazmaka = 0; // the least clearance to the terrain [m] and its chainage
    ElasticnaLancanica lancanica;  // the solved cable (in its own plane)
};

// A suspension string in one state.
struct LanacTrase {
    std::size_t stub = 0;  // index in the route
    Broj ugao = 0;         // theta [deg], toward increasing chainage
    Broj pomak = 0;        // the clamp's move along the line lambda sin theta [m]
    Broj podizanje = 0;    // its rise lambda (1 - cos theta) [m]
    Broj ugaoPoprecni = 0; // phi [deg]
    Broj pomakPoprecni = 0; // lambda sin phi [m]
};

// The loads on one support in one state, for one conductor.
struct OpterecenjeStuba {
    std::size_t stub = 0;
    Broj V = 0, L = 0, T = 0;        // [N]
    Broj tezinskiRaspon = 0;         // [m]
    Broj vetrovniRaspon = 0;         // [m]
};

struct StanjeTrase {
    Broj t = 0;
    bool led = false, vetar = false, montazno = false;
    Broj q = 0;           // load per metre of unstretched cable at 20 degC [N/m]
    Broj idealniH = 0;    // the ideal span's H in this state [N]
    std::vector<RasponTrase> rasponi;
    std::vector<LanacTrase> lanci;
    std::vector<OpterecenjeStuba> stubovi; // every support of the section, in order
};

struct PoljeTrase {
    std::vector<std::size_t> stubovi; // its supports' indices in the route, tension ends included
    MerodavnoStanje merodavno = MerodavnoStanje::MinusDvadeset;
    Broj tReferentno = 0;
    Broj idealniRaspon = 0;
    Broj montaznaSila = 0;            // H_m [N]
    std::vector<Broj> L0;             // each span's unstretched length at 20 degC [m]
    std::vector<StanjeTrase> stanja;  // the stringing state, -20, -5 with ice, t_max, the range
};

struct RezultatObjekta {
    std::string opis;
    Broj stacionaza = 0;
    std::vector<Broj> razmaci; // the cable's height above it in each state [m]
    Broj razmak = 0;           // the least of them
    std::size_t stanje = 0;    // in which state
    Broj potrebno = 0;
    bool zadovoljava = false;
};

struct NajmanjiRazmak {
    Broj stacionaza = 0, razmak = 0, t = 0;
    bool led = false;
    std::size_t polje = 0, raspon = 0, stanje = 0;
};

struct RezultatTrase {
    UlazTrase ulaz;
    Opterecenja opterecenja;
    std::vector<PoljeTrase> polja;
    std::vector<RezultatObjekta> objekti;
    NajmanjiRazmak najmanji;
    bool zadovoljava = false; // every clearance to the ground and to every object as required
};

// Checks every field of the route: 2..NajviseStubova supports with finite values, chainages
// increasing, the first and the last a tension support, strings of positive length and
// non-negative weight that fit their spans, spans as ProveriUlazStanja allows them, at most
// NajviseRaspona spans per section; 2..NajviseTacakaTerena terrain points with increasing
// chainages covering the supports; objects between the first and the last support; finite
// temperatures within the range of stanje. Throws EGreskaStanja with a Serbian message naming the
// support, point, object or field.
void ProveriUlazTrase(const UlazTrase& ulaz, char separator = '.');

// Computes the route (ProveriUlazTrase first). Throws EGreskaStanja (StanjeBezResenja naming the
// section and the state when a state has no solution); never returns a partial result.
RezultatTrase RacunajTrasu(const UlazTrase& ulaz, char separator = '.');

// The text report: per section the ideal span, the governing state, t_m and H_m; per state the
// table of spans (H, sigma, sag, the ideal-span sag and the difference, the least clearance and
// where), the strings and the support loads; then the objects and the verdict.
void IzvestajTrase(const RezultatTrase& rezultat, char separator, ListaRezultata& lista);

// The terrain's elevation at chainage x, linear between its points; nullopt outside the terrain,
// for fewer than two points or for chainages that do not increase.
std::optional<Broj> KotaTerenaNa(const std::vector<TackaTerena>& teren, Broj x);

// The least clearance to the terrain in the stringing state, the state surveyed on site: its
// state and span over every section; both null for a result without spans.
struct RazmakMontaze {
    const StanjeTrase* stanje = nullptr;
    const RasponTrase* raspon = nullptr;
};
RazmakMontaze NajmanjiRazmakMontaze(const RezultatTrase& rezultat);

// The name of span `raspon` of section `p`: "A - B", its supports' names.
std::string ImeRasponaTrase(const UlazTrase& ulaz, const PoljeTrase& p, std::size_t raspon);

// The cells of a row of the report, as it writes them: a span of section `p` in state `s` (the
// span "A - B", H, sigma, the sag, the ideal-span sag, their difference, the least clearance and
// its chainage), and a support's loads (its name, V, L, T, the weight and the wind span).
std::vector<std::string> KoloneRasponaTrase(const RezultatTrase& r, const PoljeTrase& p,
                                            const StanjeTrase& s, std::size_t raspon,
                                            char separator);
std::vector<std::string> KoloneStubaTrase(const RezultatTrase& r, const OpterecenjeStuba& op,
                                          char separator);

// The name of a state as the report writes it: "montazno (15 C)", "-20 C", "-5 C + led", ...
std::string ImeStanjaTrase(const StanjeTrase& stanje, char separator);

} // namespace lancanica
