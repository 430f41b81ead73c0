// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thermal rating of a bare overhead conductor: the steady heat balance per metre
//     q_c + q_r = q_s + I^2 R(T_c)
// by IEEE Std 738-2012 (TermickiIeee.cpp) or CIGRE TB 601 (2014, TermickiCigre.cpp), both ways,
// and the temperature's course after a step in current or weather.
//
//   UlazTermicki (conductor, weather, sun, method)
//     -> StrujaZaTemperaturu (T_c -> I) | TemperaturaZaStruju (I -> T_c, a bracketed root)
//        -> RezultatTermicki (every term and intermediate value) -> IzvestajTermicki (text)
//     -> PrelazTemperature (rows of current and weather -> the temperature minute by minute)
//
// Units: diameters in mm, resistances in Ohm/km, temperatures in degC, angles in degrees, heat
// per metre of conductor in W/m, masses in kg/m. Every function here opens its own
// ZastitaAritmetike; a fault of the arithmetic is reported as EGreskaTermicka (NeispravnaVrednost).

#include "Brojevi.hpp"
#include "Rezultati.hpp"

#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace lancanica {

enum class MetodaTermicka { Ieee, Cigre };
// The atmosphere of IEEE 738's total heat flux polynomial: clear or industrial.
enum class Atmosfera { Cista, Industrijska };

// Nothing is sought above this conductor temperature: aluminium melts at 660 degC [degC].
inline constexpr Broj NajvisaTemperaturaProvodnika = 660;

// The specific heats of TB 601 at 20 degC [J/(kg K)] and their temperature
// coefficients [1/K]: c(T) = c20 (1 + beta (T - 20)).
inline constexpr Broj ToplotaAluminijuma20 = 897, BetaAluminijuma = 3.8e-4L;
inline constexpr Broj ToplotaCelika20 = 481, BetaCelika = 1.0e-4L;

// The temperature coefficients of the d.c. resistance of hard-drawn aluminium in TB 601,
// used with R_dc at 20 degC: R(T) = R20 (1 + alfa20 (T - 20) + zeta20 (T - 20)^2).
inline constexpr Broj Alfa20Aluminijuma = 4.03e-3L; // [1/K]
inline constexpr Broj Zeta20Aluminijuma = 8e-7L;    // [1/K^2]

struct UlazTermicki {
    MetodaTermicka metoda = MetodaTermicka::Ieee;
    Broj D = 0;                 // outer diameter of the conductor [mm]
    std::optional<Broj> d;      // diameter of the outer layer's wires [mm] (CIGRE's roughness)
    std::optional<Broj> R25;    // a.c. resistance at 25 degC [Ohm/km]
    std::optional<Broj> R75;    // a.c. resistance at 75 degC [Ohm/km]
    std::optional<Broj> R20;    // d.c. resistance at 20 degC [Ohm/km]: CIGRE, without R25 and R75
    Broj emisivnost = 0.5L;     // emissivity epsilon, 0..1
    Broj apsorpcija = 0.5L;     // solar absorptivity alpha, 0..1
    Broj Ta = 0;                // ambient temperature [degC]
    Broj V = 0;                 // wind speed [m/s]
    Broj ugaoVetra = 90;        // angle between the wind and the line's axis [deg]
    Broj visina = 0;            // elevation above sea level [m]
    Broj nagib = 0;             // inclination of the conductor to the horizontal [deg] (CIGRE)
    Broj sirina = 45;           // latitude [deg], north positive
    int dan = 172;              // day of the year, 1..366 (21 June)
    Broj vreme = 12;            // local solar time [h], 0..24
    Broj azimutVoda = 90;       // azimuth of the line's axis, from north clockwise [deg]
    Atmosfera atmosfera = Atmosfera::Cista; // IEEE
    Broj albedo = 0.15L;        // ground reflectance F, 0..1 (CIGRE)
    Broj vedrina = 1;           // clearness ratio N_s of the direct beam (CIGRE)
};

// An intermediate value of a method: its JSON key, its symbol and unit in the report.
struct Medjuvrednost {
    std::string_view kljuc;    // "Re"
    std::string_view oznaka;   // "N_Re"
    std::string_view jedinica; // "" for a pure number
    Broj vrednost = 0;
};

struct RezultatTermicki {
    MetodaTermicka metoda = MetodaTermicka::Ieee;
    Broj Tc = 0;  // conductor temperature [degC]
    Broj I = 0;   // current [A]
    Broj Ta = 0;  // ambient temperature [degC]
    Broj R = 0;   // resistance at Tc [Ohm/km]
    Broj qj = 0;  // Joule heat I^2 R [W/m]
    Broj qc = 0;  // convective cooling, the larger of forced and natural [W/m]
    std::optional<Broj> qc1, qc2; // IEEE's forced convection at low and high Reynolds numbers [W/m]
    Broj qcn = 0; // natural convection [W/m]
    Broj qr = 0;  // radiated heat [W/m]
    Broj qs = 0;  // solar heat gain [W/m]
    // The air, the convection and the sun as the method computes them, in its order.
    std::vector<Medjuvrednost> medjuvrednosti;
};

// The value of the intermediate `kljuc`, nullopt when the method has none of that name.
std::optional<Broj> Medju(const RezultatTermicki& r, std::string_view kljuc);

enum class KodGreskeTermicke {
    NeispravnaVrednost, // an input that is not a finite number in its range (the message names it)
    BezResenja,         // no current for that temperature, or no temperature for that current
};

class EGreskaTermicka : public std::runtime_error {
public:
    EGreskaTermicka(KodGreskeTermicke kod, const std::string& poruka)
        : std::runtime_error(poruka), kod_(kod)
    {
    }
    KodGreskeTermicke Kod() const noexcept { return kod_; }

private:
    KodGreskeTermicke kod_;
};

// Throws EGreskaTermicka (NeispravnaVrednost, the field named, numbers written with
// `separator`) for any input out of its range; otherwise does nothing.
void ProveriUlazTermicki(const UlazTermicki& u, char separator);

// The method and the atmosphere by their names ("ieee", "cigre"; "cista", "industrijska"), as the
// command line and the route file write them; nullopt for any other text.
std::optional<MetodaTermicka> MetodaTermickaPoImenu(std::string_view ime);
std::optional<Atmosfera> AtmosferaPoImenu(std::string_view ime);

// The current that holds the conductor at Tc: I = sqrt((q_c + q_r - q_s) / R(Tc)) with every
// term. Tc must lie from Ta to NajvisaTemperaturaProvodnika. Throws EGreskaTermicka: the input's
// (NeispravnaVrednost), or BezResenja when q_c + q_r < q_s (the sun alone holds it hotter).
RezultatTermicki StrujaZaTemperaturu(const UlazTermicki& u, Broj Tc, char separator);

// The conductor temperature at current I >= 0: the root of q_c + q_r - q_s - I^2 R(T) between Ta
// and NajvisaTemperaturaProvodnika, bracketed and bisected until the bracket is two neighbouring
// numbers (the one whose residual is smaller is taken). Throws EGreskaTermicka: the input's, or
// BezResenja when the balance is not reached below NajvisaTemperaturaProvodnika.
RezultatTermicki TemperaturaZaStruju(const UlazTermicki& u, Broj I, char separator);

// One row of a transient: its conditions hold for `minuta` minutes (the first row is the
// initial steady state; its minutes are not used).
struct UslovPrelaza {
    Broj minuta = 0;
    Broj I = 0;         // [A]
    Broj Ta = 0;        // [degC]
    Broj V = 0;         // [m/s]
    Broj ugaoVetra = 90; // [deg]
};

struct MaseProvodnika {
    Broj aluminijum = 0; // [kg/m]
    Broj celik = 0;      // [kg/m]
};

// The step of the accurate integration (classical Runge-Kutta of order four) [s]: the conductor's
// time constant is many minutes, so a 5 s step is far inside the method's accuracy (halving it
// changes no result by 1e-9 degC).
inline constexpr Broj KorakTacnogPrelaza = 5;

struct OpcijePrelaza {
    // TB 601's explicit Euler step [s] (a divisor of 60 s); nullopt: the accurate integration.
    std::optional<Broj> eksplicitniKorak;
    Broj korakTacnog = KorakTacnogPrelaza; // [s], a divisor of 60 s
    // Asked to stop, the integration ends at the next whole minute and returns the minutes
    // computed up to there (a window that needs another transient before this one is done).
    std::stop_token prekid;
};

struct TackaPrelaza {
    long minuta = 0;
    Broj T = 0; // [degC]
};

// The temperature from the steady state of the first row through every following row, at minute
// 0 and at the end of every whole minute: m c(T) dT/dt = I^2 R(T) + q_s - q_c(T) - q_r(T), with
// m c(T) the aluminium's and the steel's heat capacity (TB 601's specific heats). Each following
// row's minutes must be a whole positive number. Throws EGreskaTermicka as TemperaturaZaStruju
// (the first row), or NeispravnaVrednost for a bad row, mass or step (the row named), or
// BezResenja when the temperature leaves the range from -100 degC to NajvisaTemperaturaProvodnika.
std::vector<TackaPrelaza> PrelazTemperature(const UlazTermicki& u,
                                            std::span<const UslovPrelaza> uslovi,
                                            const MaseProvodnika& mase, const OpcijePrelaza& opcije,
                                            char separator);

// The day of the year (1..366) of a Gregorian date; nullopt when the date does not exist.
std::optional<int> DanUGodini(int godina, int mesec, int danUMesecu);
// The day of the year of a date written "GGGG-MM-DD" (digits only, a date that exists); nullopt
// for any other text.
std::optional<int> DanDatuma(std::string_view tekst);
// The hours of a solar time written "SS:MM" (digits only, 00:00 to 24:00); nullopt for any
// other text.
std::optional<Broj> SatiVremena(std::string_view tekst);

// The title of the calculation in documents and windows.
inline constexpr std::string_view NaslovStrujnogOpterecenja = "Strujno opterecenje provodnika";

// The text report of a steady state: the method, the inputs' result (T_c and I), the resistance,
// every intermediate value and every term of the balance with its unit, each number by
// UpisiBroj with `separator`. Appends to `lista`.
void IzvestajTermicki(const RezultatTermicki& r, char separator, ListaRezultata& lista);

// The text report of a transient: the method, the integration (`opcije`: explicit steps or the
// accurate one) and a line "minuta  T_c [C]" followed by one line per point, the minute right-
// aligned in six places and the temperature by UpisiBroj with `separator`. Appends to `lista`.
void IzvestajPrelaza(std::span<const TackaPrelaza> tacke, MetodaTermicka metoda,
                     const OpcijePrelaza& opcije, char separator, ListaRezultata& lista);

// The name of the method as the command line takes it ("ieee", "cigre").
std::string_view ImeMetodeTermicke(MetodaTermicka m);
// The title of the method in reports ("IEEE Std 738-2012", "CIGRE TB 601 (2014)").
std::string_view NaslovMetodeTermicke(MetodaTermicka m);

} // namespace lancanica
