// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mechanical design of an overhead-line conductor: the change of state (jednacina stanja)
// under temperature, ice and wind, the critical span and temperature, the governing state and the
// stringing table (montazna tablica) of one tension section.
//
//   UlazStanja (conductor, spans, sigma_m, k, p, method, temperatures)
//     -> ProveriUlazStanja (every field, its own message)
//     -> RacunajStanja -> RezultatStanja (plain numbers: loads, a_kr, t_kr, per method the states,
//        the largest sag, the stringing table) -> IzvestajStanja (the Serbian text report)
//
// Units: lengths in m, d in mm, S in mm^2, loads in N/m, specific loads gamma in N/(m*mm^2),
// stresses sigma in N/mm^2, forces (H, tensions) in N, Fp in kN, temperatures in degC.
//
// The model:
//  - own weight w (Provodnik.hpp); ice at -5 degC: w_led = k * 1.8 * sqrt(d) N/m; wind (when p > 0)
//    w_v = p * d / 1000 N/m acts in the ice state; its load is sqrt((w + w_led)^2 + w_v^2), and the
//    cable's plane swings with it;
//  - sigma is the horizontal tension H over S;
//  - the states are computed on the ideal span a_id = sqrt(sum a^3 / sum a) of the section (a single
//    span with its own height difference; several spans as a level span a_id);
//  - parabolic method: sigma2 - E a^2 g2^2 / (24 sigma2^2) = sigma1 - E a^2 g1^2 / (24 sigma1^2)
//    - alfa E (t2 - t1), its one positive root; sag f = a^2 g / (8 sigma); level spans only;
//  - exact method: the elastic catenary through A = (0, 0), B = (a, h): the strain at each point is
//    T / (E S) on the unstretched length L0(t) = L0(20) (1 + alfa (t - 20)); the loads are per
//    metre of unstretched cable at 20 degC, the total load of a state is its load per metre times
//    L0(20) (the mass of the conductor is the same in every state).
//  - governing state: a <= a_kr: -20 degC without ice at sigma_m, otherwise -5 degC with ice at
//    sigma_m (parabolic); the exact method takes -20 degC at sigma_m, computes -5 degC with ice and,
//    when its sigma exceeds sigma_m, takes the ice state at sigma_m instead.

#include "Brojevi.hpp"
#include "Provodnik.hpp"
#include "Rezultati.hpp"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lancanica {

// The fixed temperatures of the regulations [degC].
inline constexpr Broj TemperaturaMin = -20;      // the lowest temperature, without ice
inline constexpr Broj TemperaturaLeda = -5;      // the temperature of the ice load
inline constexpr Broj TemperaturaMax = 40;       // the highest temperature, for the largest sag
// The temperature of the catalogue's mass per metre: the exact method's loads are per metre of
// unstretched cable at it [degC].
inline constexpr Broj TemperaturaMase = 20;
// The ice load per unit of the ice factor and of sqrt(d [mm]) [N/m].
inline constexpr Broj LedPoKorenuPrecnika = 1.8L;

// The limits of the input, checked by ProveriUlazStanja.
inline constexpr Broj NajmanjiRaspon = 1;            // [m]
inline constexpr Broj NajveciRaspon = 5000;          // [m]
inline constexpr std::size_t NajviseRaspona = 200;   // spans in a tension section
inline constexpr Broj NajvecaKosina = 1;             // |h| / a
inline constexpr Broj NajnizaTemperatura = -100;     // the range of the stringing table [degC]
inline constexpr Broj NajvisaTemperatura = 200;
inline constexpr std::size_t NajviseTemperatura = 1000; // rows of the stringing table
// The required safety factor Fp / Tmax when the user gives none (for the warnings only).
inline constexpr Broj PodrazumevanaSigurnost = 2.5L;

// Why a calculation of states failed. The message (what()) is Serbian and names the field or the
// state and the problem; the code lets a caller choose an exit status.
enum class KodGreskeStanja {
    NeispravnaVrednost,    // a field that is not a positive finite number or is out of its range
    NedostajeVrednost,     // a field that must be given is not (mass or weight, spans)
    RasponVanOpsega,       // a span or height difference beyond the limits, or too many spans
    OpsegTemperatura,      // the temperature range: step <= 0, from > to, beyond limits, too many rows
    KosiRasponParabolicna, // the parabolic method asked for a span with a height difference
    PritisnutoStanje,      // a state whose unstretched length would be <= 0 (1 + alfa (t - 20) <= 0)
    StanjeBezResenja,      // no state found: the iteration did not converge or left the number range
};

class EGreskaStanja : public std::runtime_error {
public:
    EGreskaStanja(KodGreskeStanja kod, const std::string& poruka)
        : std::runtime_error(poruka), kod_(kod)
    {
    }
    KodGreskeStanja Kod() const noexcept { return kod_; }

private:
    KodGreskeStanja kod_;
};

// One span of the section: B is h above A (negative: below).
struct Raspon {
    Broj a = 0; // span [m]
    Broj h = 0; // height difference [m]
};

enum class MetodaStanja { Tacna, Parabolicna, Obe };

// The governing state: the one in which the stress reaches sigma_m.
enum class MerodavnoStanje {
    MinusDvadeset, // -20 degC without ice ("-20")
    LedMinusPet,   // -5 degC with ice (and wind, when given) ("-5+led")
};

struct UlazStanja {
    Provodnik provodnik;
    std::vector<Raspon> rasponi;         // the spans of the tension section, at least one
    Broj sigmaM = 0;                     // normal allowed stress [N/mm^2]
    Broj k = 1;                          // ice factor, >= 1
    Broj p = 0;                          // wind pressure [N/m^2]; 0: no wind
    MetodaStanja metoda = MetodaStanja::Tacna;
    Broj tOd = -20, tDo = 40, tKorak = 5; // the temperatures of the range [degC]
    Broj sigurnost = PodrazumevanaSigurnost; // the required Fp / Tmax: below it, a warning
};

// The loads of the conductor.
struct Opterecenja {
    Broj w = 0;      // own weight [N/m]
    Broj wLed = 0;   // ice [N/m]
    Broj wVetar = 0; // wind [N/m], 0 without wind
    Broj qLed = 0;   // the load of the ice state: sqrt((w + wLed)^2 + wVetar^2) [N/m]
    Broj gamma = 0;  // w / S
    Broj gammaR = 0; // qLed / S
};

// One state of the ideal span (or of the single span). In the exact method, with wind, positions
// and the sag are in the swung plane of the cable, "vertical" being the direction of the load.
struct Stanje {
    Broj t = 0;          // temperature [degC]
    bool led = false;    // -5 degC with ice
    bool vetar = false;  // with wind
    Broj q = 0;          // load per metre [N/m] (exact: per metre of unstretched cable at 20 degC)
    Broj gamma = 0;      // q / S
    Broj sigma = 0;      // H / S [N/mm^2]
    Broj H = 0;          // horizontal tension [N]
    Broj strela = 0;     // the largest vertical distance between chord and cable [m]
    Broj xStrele = 0;    // where it is, from A [m]
    Broj TA = 0, TB = 0;         // tension at A and at B [N]
    Broj sigmaA = 0, sigmaB = 0; // TA / S, TB / S
    Broj Tmax = 0, sigmaMax = 0; // the largest tension along the cable [N] and its stress
    Broj duzina = 0;             // stretched length [m]
    Broj duzinaNeistegnuta = 0;  // unstretched length L0(t) [m] (parabolic: the same as duzina)
    Broj xTemena = 0, yTemena = 0; // the lowest point of the curve (extended beyond the span) [m]
    bool temeURasponu = false;     // 0 <= xTemena <= a
    std::optional<Broj> sigurnost; // Fp / Tmax, when Fp is given
};

// One cell of the stringing table: the sag of one span at one temperature.
struct CelijaMontazne {
    Broj strela = 0;  // [m]
    Broj xStrele = 0; // [m] from A
};

// One row of the stringing table: the section's stress at t (that of the ideal span) and the sag of
// each span, in the order of the spans.
struct RedMontazne {
    Broj t = 0;
    Broj sigma = 0, H = 0;
    std::vector<CelijaMontazne> celije;
};

// Where the largest sag occurs: +40 degC or -5 degC with ice.
struct NajvecaStrela {
    bool uLedu = false;             // true: -5 degC with ice; false: +40 degC
    Broj strela = 0, xStrele = 0;   // on the ideal span [m]
    std::vector<CelijaMontazne> poRasponima; // in that state, each span of the section
};

// The results of one method.
struct RezultatMetode {
    MerodavnoStanje merodavno = MerodavnoStanje::MinusDvadeset; // as this method decides it
    Broj tReferentno = 0;        // t1: the temperature of the governing state [degC]
    Broj duzinaReferentna = 0;   // exact: L0(t1) [m]; parabolic: the parabola's length at t1
    Broj duzinaNa20 = 0;         // exact: L0(20 degC), whose metres carry the loads [m]
    Broj sigmaLedIzMinusDvadeset = 0; // the ice state's sigma computed from -20 degC at sigma_m
    Stanje minusDvadeset;        // -20 degC without ice
    Stanje led;                  // -5 degC with ice
    Stanje plusCetrdeset;        // +40 degC (for the largest sag)
    std::vector<Stanje> stanja;  // -20 degC, -5 degC with ice, then every t of the range
    NajvecaStrela najvecaStrela;
    std::vector<RedMontazne> montazna; // one row per temperature of the range
};

struct RezultatStanja {
    UlazStanja ulaz;              // the input as computed
    Opterecenja opterecenja;
    Broj idealniRaspon = 0;       // a_id [m]
    Broj visinaIdealnog = 0;      // h of the ideal span: that of a single span, else 0 [m]
    Broj kriticniRaspon = 0;      // a_kr [m]
    Broj kriticnaTemperatura = 0; // t_kr from the parabolic sigma of the ice state [degC]
    MerodavnoStanje merodavnoPoKriticnom = MerodavnoStanje::MinusDvadeset; // a_id <= a_kr?
    std::optional<RezultatMetode> parabolicna; // when asked for and possible
    std::optional<RezultatMetode> tacna;       // when asked for
    // Both methods asked for, a span with a height difference: why the parabolic method is not
    // computed (the exact one is); empty otherwise.
    std::string parabolicnaOdbijena;
};

// Checks every field of the input: S, d, the weight (or mass), E, alfa > 0 and finite, Fp when
// given; the spans (1..NajviseRaspona of them, NajmanjiRaspon <= a <= NajveciRaspon, |h| <=
// NajvecaKosina * a, finite); 0 < sigma_m < E; k >= 1; p >= 0; tKorak > 0, tOd <= tDo, both within
// [NajnizaTemperatura, NajvisaTemperatura], at most NajviseTemperatura rows; the required safety
// factor > 0 and finite; for the parabolic method alone h = 0 in every span (with both methods a
// span with h leaves the parabolic one out, see RezultatStanja::parabolicnaOdbijena). Throws
// EGreskaStanja with the first problem found; its message
// writes the value given with `separator`.
void ProveriUlazStanja(const UlazStanja& ulaz, char separator = '.');

// The loads of the conductor for ice factor k and wind pressure p (0: none). Throws EGreskaStanja
// for a conductor without a valid weight.
Opterecenja RacunajOpterecenja(const Provodnik& provodnik, Broj k, Broj p);

// The ideal span sqrt(sum a^3 / sum a) of the spans (their a only).
Broj IdealniRaspon(const std::vector<Raspon>& rasponi);

// The critical span sigma_m * sqrt(24 alfa (t_led - t_min) / (gammaR^2 - gamma^2)) [m].
Broj KriticniRaspon(Broj sigmaM, Broj alfa, Broj gamma, Broj gammaR);

// The change of state of the parabolic method for a level span a: the one positive root sigma2 of
// sigma2^3 + A sigma2^2 - B = 0, with A = E a^2 g1^2 / (24 sigma1^2) - sigma1 + alfa E (t2 - t1) and
// B = E a^2 g2^2 / 24, from the state (sigma1, g1, t1). Found by Newton from a bracketing start in
// extended precision with a final correction: within an ulp or so of the exact root (every printed
// digit right). Throws EGreskaStanja (StanjeBezResenja) when the inputs leave the number range.
Broj PromenaStanjaParabolicna(Broj sigma1, Broj gamma1, Broj t1, Broj gamma2, Broj t2, Broj a,
                              Broj E, Broj alfa);

// An elastic catenary through A = (0, 0) and B = (a, h) under a load q per metre of its
// unstretched length L0, with axial stiffness E*S [N]. V0 is the vertical component of the tension
// at A, along the cable towards B (negative where the cable goes down from A). The vertical
// component at arc s is V0 + q s.
struct ElasticnaLancanica {
    Broj a = 0, h = 0;   // the span and height difference [m]
    Broj q = 0;          // load per metre of unstretched cable [N/m]
    Broj ES = 0;         // axial stiffness [N]
    Broj L0 = 0;         // unstretched length [m]
    Broj H = 0;          // horizontal tension [N]
    Broj V0 = 0;         // vertical tension at A [N]
};

// The catenary for a given unstretched length L0 and total load W = q L0: Newton on the two end
// conditions x(L0) = a, y(L0) = h for H and V0, damped (each step halved until the residual falls
// and H stays positive) and bounded in iterations, from `pocetak` when given (H, V0 of a
// neighbouring state) or from a start of its own. Converges to about 1e-16 relative. Throws
// EGreskaStanja (StanjeBezResenja) when it does not converge or leaves the number range.
ElasticnaLancanica ResiElasticnuZaDuzinu(Broj a, Broj h, Broj L0, Broj W, Broj ES,
                                         const ElasticnaLancanica* pocetak = nullptr);

// The catenary for a given H and load q per metre of unstretched cable: L0 and V0 found by Newton
// as above. Throws as ResiElasticnuZaDuzinu.
ElasticnaLancanica ResiElasticnuZaH(Broj a, Broj h, Broj H, Broj q, Broj ES,
                                    const ElasticnaLancanica* pocetak = nullptr);

// The point at unstretched arc s from A [m].
Broj XElasticne(const ElasticnaLancanica& l, Broj s);
Broj YElasticne(const ElasticnaLancanica& l, Broj s);

// The refusal of the parabolic method for the spans of an input: the first span with a height
// difference named; nullopt when every span is level.
std::optional<std::string> OdbijanjeParabolicne(const UlazStanja& ulaz, char separator = '.');

// Computes everything for an input (ProveriUlazStanja is called first, with `separator` for its
// message). The temperatures of the range are tOd, tOd + tKorak, ... and tDo itself when the steps
// do not reach it. Throws EGreskaStanja; never returns a partial result.
RezultatStanja RacunajStanja(const UlazStanja& ulaz, char separator = '.');

// The text report of a result: the loads, a_kr, t_kr, the governing state, per method the table of
// states, the largest sag and where, and the stringing table. Lines are appended to `lista`;
// numbers go through UpisiBroj with `separator`. The warnings (UpozorenjaStanja.hpp) follow the
// governing state by the critical span, one line each.
void IzvestajStanja(const RezultatStanja& rezultat, char separator, ListaRezultata& lista);

// The name of a governing state as the report and the JSON write it: "-20" or "-5+led".
std::string ImeMerodavnog(MerodavnoStanje stanje);

} // namespace lancanica
