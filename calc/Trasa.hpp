// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line over the terrain (trasa): the supports along the route with their insulator strings, each
// tension section solved exactly with every suspension string in balance, the clearances to the
// terrain and to the crossed objects, and the loads on the supports.
//
//   UlazTrase (conductor, loads, supports, terrain, objects)
//     -> ProveriUlazTrase (every field, its own message naming the support, point or object)
//     -> RacunajTrasu: SlucajeviTrase (the load cases) -> each tension section strung and solved
//        in every load case -> the support loads -> the least clearance (NajmanjiRazmakKrive,
//        RazmakDoTerena.hpp), the objects, the verdict -> UpozorenjaTrase (the design checks)
//        and AnvelopaStubova
//     -> RezultatTrase -> IzvestajTrase (the Serbian text report)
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
//  - the load cases (SlucajOpterecenja.hpp): stringing, -20 degC, -5 degC with ice, with wind
//    also -5 degC with ice and wind, t_max and the range; each is named by ImeSlucaja alone. With
//    the conductor's creep (eps_c) each but the stringing state is solved again as a final state,
//    on the unstretched lengths L0_i (1 + alfa (t - 20) + eps_c): the clearances and the verdict
//    take every state, initial and final; the checks of tension and uplift the initial ones.
//  - every other state without wind: the end conditions of every span and the moment of every
//    string about its P (the two spans' forces at the clamp, G at lambda / 2) are zero; unknowns
//    theta_j and each span's (H, Tv), Tv the vertical tension at the left clamp (positive where the
//    cable rises), solved together by Newton with a step halved until the scaled residual falls,
//    from the plumb strings with each span solved at its own clamps.
//  - the ice state with wind (p > 0): the strings keep their theta of the same state without wind;
//    each span hangs in the plane of its chord and its load, swung by atan(w_v / (w + w_led)), as
//    in RavanStanja. Positions, heights and forces are turned back into chainage, elevation and
//    the three directions.
//  - across the line every string swings by phi, its angle from plumb: the direction of the
//    spans' vertical and transverse loads on it (V + G / 2 down, T across), up to 180 degrees
//    either side; past 90 degrees the string is turned over (V + G / 2 < 0). phi is reported, not fed back
//    into the geometry (the clamp's rise lambda (1 - cos phi) is left out, which errs toward a
//    smaller clearance).
//  - sag: per span, the largest distance between chord and cable along the load (as in stanje);
//    the ideal-span sag puts the ideal span's H of the state on the span's own catenary between
//    its stringing clamps (as stanje's stringing table does).
//  - clearance: the terrain is a polyline; per span and state the least vertical distance between
//    cable and terrain and where, found at the terrain's vertices and where the cable's slope
//    equals a segment's (the cable is convex over each segment, so nothing lies between):
//    NajmanjiRazmakKrive, every segment visited.
//  - tension at the clamps: TA = sqrt(H^2 + V0^2), TB = sqrt(H^2 + V1^2) in the cable's plane.
//  - support loads for one conductor: V downward from both spans' forces plus the string's weight,
//    L the sum of the longitudinal forces (positive toward increasing chainage), T = w_v (a_L + a_R)
//    / 2 (wind states) + (H_L + H_R) sin(delta / 2); the weight span V_spans / (w or w + w_led) and
//    the wind span (a_L + a_R) / 2. A tension support between two sections carries both
//    sections' spans and is listed once, in the section it ends.

#include "Brojevi.hpp"
#include "JednacinaStanja.hpp"
#include "Provodnik.hpp"
#include "RazmakDoTerena.hpp"
#include "Rezultati.hpp"
#include "SlucajOpterecenja.hpp"
#include "Termicki.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace lancanica {

// The limits of a route, checked by ProveriUlazTrase.
inline constexpr std::size_t NajviseStubova = 2000;
// A survey of a 100 km line's centreline (LiDAR, a total station) has up to a million points.
inline constexpr std::size_t NajviseTacakaTerena = 2000000;
// The plausible values of a route's fields: outside them a value is a typing or unit error, not
// a line (ProveriUlazTrase names the field and the range).
inline constexpr Broj NajvecaStacionaza = 1e7L;        // |chainage| [m]: 10,000 km
inline constexpr Broj NajnizaKota = -500;              // [m]: below the lowest dry land
inline constexpr Broj NajvisaKota = 9000;              // [m]: above the highest mountain
inline constexpr Broj NajvecaVisinaStuba = 300;        // attachment height [m]
inline constexpr Broj NajvecaTezinaLanca = 1e6L;       // [N]: 1 MN
inline constexpr Broj NajvecaSigurnosnaVisina = 100;   // required clearance [m]
inline constexpr Broj NajvecePuzanje = 0.01L;          // creep strain [1]: ten times any conductor's
inline constexpr Broj PodrazumevanaTemperaturaMontaze = 15; // [degC]
// How far a support's given elevation may stand from the terrain's at its chainage before the
// check kotaStuba warns [m]: a survey's points and a support's pegged elevation agree to
// centimetres; half a metre leaves room for a foundation's excavation.
inline constexpr Broj PodrazumevanaTolerancijaKote = 0.5L;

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

// The hot state's current and the heat balance's input for it.
struct StrujaOpterecenja {
    Broj I = 0;        // [A]
    UlazTermicki ulaz; // the conductor's diameter, resistances and surface, the weather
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
    Broj tolerancijaKote = PodrazumevanaTolerancijaKote; // kotaStuba's tolerance [m]
    Broj sigurnost = PodrazumevanaSigurnost; // the required Fp / T at every clamp
    // The conductor's creep as its strain eps_c (= alfa dT_c): with it every state is solved also
    // final, after creep (KonacnoStanje); without it, initial states only.
    std::optional<Broj> puzanje;
    // The design current I [A] and its weather: the hot state at the conductor's steady
    // temperature at I (TemperaturaZaStruju) instead of tMax.
    std::optional<StrujaOpterecenja> struja;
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
    Broj TA = 0, TB = 0;     // the tension at the left and the right clamp [N]
    ElasticnaLancanica lancanica;  // the solved cable (in its own plane)
    KrivaRaspona kriva;      // the same cable in chainage and elevation
};

// A suspension string in one state.
struct LanacTrase {
    std::size_t stub = 0;  // index in the route
    Broj ugao = 0;         // theta [deg], toward increasing chainage
    Broj pomak = 0;        // the clamp's move along the line lambda sin theta [m]
    Broj podizanje = 0;    // its rise lambda (1 - cos theta) [m]
    Broj ugaoPoprecni = 0; // phi, from plumb [deg], its sign T's; over 90 in size: turned over
    Broj pomakPoprecni = 0; // lambda sin phi [m]
    Broj opterecenje = 0;   // V + G / 2, the vertical load that keeps it down [N]
    bool izvrnut = false;   // turned over: V + G / 2 < 0
};

// The loads on one support in one state, for one conductor.
struct OpterecenjeStuba {
    std::size_t stub = 0;
    Broj V = 0, L = 0, T = 0;        // [N]
    Broj tezinskiRaspon = 0;         // [m]
    Broj vetrovniRaspon = 0;         // [m]
};

struct StanjeTrase {
    SlucajOpterecenja slucaj; // its loads per metre of unstretched cable at 20 degC, its name
    Broj idealniH = 0;    // the ideal span's H in this state [N]
    std::vector<RasponTrase> rasponi;
    std::vector<LanacTrase> lanci;
    // Every support of the section in order, but for its first where a section before it ends
    // there (that section lists it, with both sections' spans).
    std::vector<OpterecenjeStuba> stubovi;
};

struct NajvecaSilaPolja {
    Broj T = 0, sigma = 0;
    std::size_t raspon = 0, stanje = 0;
};

struct PoljeTrase {
    std::vector<std::size_t> stubovi; // its supports' indices in the route, tension ends included
    MerodavnoStanje merodavno = MerodavnoStanje::MinusDvadeset;
    Broj tReferentno = 0;
    Broj idealniRaspon = 0;
    Broj montaznaSila = 0;            // H_m [N]
    std::vector<Broj> L0;             // each span's unstretched length at 20 degC [m]
    std::vector<StanjeTrase> stanja;  // one per load case of RezultatTrase::slucajevi, in order
    // The largest tension at the section's clamps over its initial states, where it is (the span
    // in the section, the state in RezultatTrase::slucajevi), and its stress T / S [N/mm^2].
    NajvecaSilaPolja najvecaSila;
};

struct RezultatObjekta {
    std::string opis;
    Broj stacionaza = 0;
    std::vector<Broj> razmaci; // the cable's height above it in each state [m]
    Broj razmak = 0;           // the least of them
    std::size_t stanje = 0;    // in which state (index in RezultatTrase::slucajevi)
    Broj potrebno = 0;
    bool zadovoljava = false;
};

struct NajmanjiRazmak {
    Broj stacionaza = 0, razmak = 0;
    std::size_t polje = 0, raspon = 0;
    std::size_t stanje = 0; // index in RezultatTrase::slucajevi
};

// A design check that a route fails though every number came out (UpozorenjaTrase). The
// calculation goes on; each is one "UPOZORENJE: " line of the report.
enum class VrstaUpozorenja {
    Podizanje,      // a suspension support pulled up (V < 0)
    IzvrtanjeLanca, // a string turned over (V + G / 2 < 0)
    Naprezanje,     // a clamp above sigma_m or Fp / sigurnost, or H_m above sigma_m
    KotaStuba,      // a support's elevation off the terrain by more than tolerancijaKote
};

struct UpozorenjeTrase {
    VrstaUpozorenja vrsta = VrstaUpozorenja::Podizanje;
    std::string poruka; // without "UPOZORENJE: "
    // What it names, where it applies: the support by index in the route, the section by index,
    // the span by index in its section, the state by index in RezultatTrase::slucajevi.
    std::optional<std::size_t> stub, polje, raspon, stanje;
};

// The extreme loads of one support over every state, for the tower's design: the least and the
// largest V, the largest |L| and the largest |T|, each with its state (index in slucajevi).
struct AnvelopaStuba {
    std::size_t stub = 0;
    Broj Vmin = 0, Vmax = 0, Lmax = 0, Tmax = 0;
    std::size_t stanjeVmin = 0, stanjeVmax = 0, stanjeLmax = 0, stanjeTmax = 0;
};

struct RezultatTrase {
    UlazTrase ulaz;
    Opterecenja opterecenja;
    std::vector<SlucajOpterecenja> slucajevi; // the states of every section, in order
    std::vector<PoljeTrase> polja;
    std::vector<RezultatObjekta> objekti;
    NajmanjiRazmak najmanji;
    bool zadovoljava = false; // every clearance to the ground and to every object as required
    std::vector<UpozorenjeTrase> upozorenja;
    std::vector<AnvelopaStuba> anvelopa; // one per support of the route, in order
    // With a design current: its heat balance at the hot state's temperature (ulaz.tMax is it).
    std::optional<RezultatTermicki> toplo;
};

// Checks every field of the route: 2..NajviseStubova supports with finite values, chainages
// increasing, the first and the last a tension support, strings of positive length and
// non-negative weight that fit their spans and are shorter than their support's height, spans as ProveriUlazStanja allows them, at most
// NajviseRaspona spans per section; 2..NajviseTacakaTerena terrain points with increasing
// chainages covering the supports; objects between the first and the last support; finite
// temperatures within the range of stanje, a tolerance of the elevations >= 0 and a safety
// factor > 0. Throws EGreskaStanja with a Serbian message naming the
// support, point, object or field.
void ProveriUlazTrase(const UlazTrase& ulaz, char separator = '.');

// Thrown by RacunajTrasu when its stop token asks it to stop.
struct EPrekidTrase {};

// Computes the route (ProveriUlazTrase first; with a design current the hot state's temperature
// from it, TemperaturaZaStruju, its failure an EGreskaStanja naming the current). Throws
// EGreskaStanja (StanjeBezResenja naming the section and the state when a state has no solution), and EPrekidTrase once `prekid` asks it to
// stop (it looks before each state of each section); never returns a partial result.
RezultatTrase RacunajTrasu(UlazTrase ulaz, char separator = '.', std::stop_token prekid = {});

// The load cases of a route with the loads `o`: stringing at t_m, -20 degC, -5 degC with ice,
// with wind (o.wVetar > 0) -5 degC with ice and wind, t_max, then the range's temperatures that
// are not already one of these; with creep (puzanje) then each of these but the stringing state
// again as a final state, in the same order.
std::vector<SlucajOpterecenja> SlucajeviTrase(const UlazTrase& ulaz, const Opterecenja& o);

// The design checks of a computed route, in the order of VrstaUpozorenja, each naming what it
// concerns: kotaStuba per support; podizanje and izvrtanjeLanca per suspension support and state;
// naprezanje per section (the largest clamp stress over its states against sigma_m, the largest
// clamp tension against Fp / sigurnost when Fp is given, H_m / S against sigma_m when H_m is
// given). Numbers through UpisiBroj with `separator`.
std::vector<UpozorenjeTrase> UpozorenjaTrase(const RezultatTrase& rezultat, char separator);

// The name of a check as the JSON writes it: "podizanje", "izvrtanjeLanca", "naprezanje",
// "kotaStuba".
std::string ImeVrsteUpozorenja(VrstaUpozorenja vrsta);

// The extreme loads of every support over the states of the result (its rows in the sections'
// states, a shared tension support's once).
std::vector<AnvelopaStuba> AnvelopaStubova(const RezultatTrase& rezultat);

// The text report: per section the ideal span, the governing state, t_m and H_m, the largest
// tension at its clamps; per state the table of spans (H, sigma, sag, the ideal-span sag and the
// difference, the least clearance and where, TA and TB), the strings and the support loads; then
// the objects, the support envelope, the least clearance, the verdict and the warnings.
void IzvestajTrase(const RezultatTrase& rezultat, char separator, ListaRezultata& lista);

// The least clearance to the terrain in the stringing state, the state surveyed on site: its
// state and span over every section; both null for a result without spans.
struct RazmakMontaze {
    const StanjeTrase* stanje = nullptr;
    const RasponTrase* raspon = nullptr;
};
RazmakMontaze NajmanjiRazmakMontaze(const RezultatTrase& rezultat);

// Support j of the route as messages name it: "Stub 2 (N1)", its number from 1 and its name.
std::string OznakaStuba(const UlazTrase& ulaz, std::size_t j);

// The name of span `raspon` of section `p`: "A - B", its supports' names.
std::string ImeRasponaTrase(const UlazTrase& ulaz, const PoljeTrase& p, std::size_t raspon);

// The kind of a number in a row of the route's tables, for a writer that rounds each as an
// engineer reads it (a force to 1 N, a length to 1 cm, ...).
enum class VelicinaKolone { Sila, Naprezanje, Duzina, Ugao };
// Writes a number of a row given its kind.
using PisacKolone = std::function<std::string(Broj vrednost, VelicinaKolone velicina)>;
// The writer of the report: every number by UpisiBroj with `separator`, whatever its kind.
PisacKolone PunZapis(char separator);

// The cells of a row of the report, as it writes them: a span of section `p` in state `s` (the
// span "A - B", H, sigma, the sag, the ideal-span sag, their difference, the least clearance and
// its chainage, the tensions at its clamps TA and TB), and a support's loads (its name, V, L, T,
// the weight and the wind span). Each number by `upisi` (names with `separator`); without it, by
// PunZapis.
std::vector<std::string> KoloneRasponaTrase(const RezultatTrase& r, const PoljeTrase& p,
                                            const StanjeTrase& s, std::size_t raspon,
                                            char separator, const PisacKolone& upisi);
std::vector<std::string> KoloneRasponaTrase(const RezultatTrase& r, const PoljeTrase& p,
                                            const StanjeTrase& s, std::size_t raspon,
                                            char separator);
std::vector<std::string> KoloneStubaTrase(const RezultatTrase& r, const OpterecenjeStuba& op,
                                          char separator, const PisacKolone& upisi);
std::vector<std::string> KoloneStubaTrase(const RezultatTrase& r, const OpterecenjeStuba& op,
                                          char separator);

// The cells of a row of the support envelope: the support's name, then Vmin, Vmax, Lmax, Tmax,
// each followed by its state's name.
std::vector<std::string> KoloneAnvelope(const RezultatTrase& r, const AnvelopaStuba& a,
                                        char separator, const PisacKolone& upisi);
std::vector<std::string> KoloneAnvelope(const RezultatTrase& r, const AnvelopaStuba& a,
                                        char separator);

} // namespace lancanica
