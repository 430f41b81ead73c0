// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longitudinal profile (uzduzni profil) of a line over the terrain, as designers draw it.
//
//   RezultatTrase -> NacrtajUzduzniProfil -> UzduzniProfil (in metres: terrain, supports, strings,
//   the conductor per span and state, the clearance line, the places below it, the objects, the
//   scales) -> RasporediUzduzniProfil -> SlikaProfila (the Slika of the renderers, UpisiSvg and
//   CrtezQt, with the table band under the profile) ; the same UzduzniProfil -> UpisiDxf (dxf/
//   Dxf.hpp), in true metres.
//
// The horizontal scale is true: 1:razmeraX on paper. Heights are drawn at 1:razmeraY, a round
// scale razmeraX / razmeraY times larger, both named on the page. The page has 96 pixels to the
// inch (PikselaPoMilimetru), so an SVG shown at its size is the drawing at its scale.

#include "Crtez.hpp"
#include "Trasa.hpp"

#include <string>
#include <vector>

namespace lancanica {

inline constexpr double PikselaPoMilimetru = 96.0 / 25.4;

// Points of the conductor of a whole route, shared among its spans by their lengths (each at
// least NajmanjeTacakaRasponaTrase): bounded work for hundreds of spans.
inline constexpr std::size_t TacakaTrase = 4000;
inline constexpr std::size_t NajmanjeTacakaRasponaTrase = 24;

// One span's conductor in one state: chainage and elevation [m] from clamp to clamp.
struct ProvodnikProfila {
    std::size_t polje = 0, raspon = 0, stanje = 0; // as in RezultatTrase
    std::string imeStanja;                        // ImeSlucaja
    bool najvecaStrela = false;                   // the state of the largest sag (else -20 C)
    std::vector<Tacka> tacke;
};

struct StubProfila {
    std::string ime;
    double x = 0, kota = 0, vrh = 0;   // chainage, ground and suspension point [m]
    bool nosni = false;
    Tacka stezaljka;                   // the string's clamp in the state of the largest sag
    bool podignut = false;             // pulled up in some state (V < 0): an upward arrow
    bool izvrnut = false;              // its string turned over in some state
};

// A span's sag in the state of the largest sag and the sag its ideal span's H gives it: the
// ruling-span error drawn as the two marks under the chord and written beside them.
struct StrelaProfila {
    Tacka a, b;               // the clamps: the chord
    double x = 0;             // chainage of the sag [m]
    double tetiva = 0;        // the chord's elevation there [m]
    double strela = 0, idealna = 0; // [m]
    std::string tekst;        // "f = 5.12 m; fi = 5.10 m (+0.02)"
};

struct ObjekatProfila {
    std::string opis;
    double x = 0, kota = 0, potrebno = 0; // chainage, top, top + required clearance [m]
    bool zadovoljava = true;
};

// A value of the band at a chainage: the conductor's elevation there, or a span's least
// clearance to the ground.
struct VrednostTrake {
    double x = 0, vrednost = 0; // chainage and value [m]
};

struct UzduzniProfil {
    std::string naslov;
    std::vector<Tacka> teren;              // the whole terrain polyline
    std::vector<Tacka> sigurnosna;         // terrain + sigurnosnaVisina, over the supports' range
    std::vector<StubProfila> stubovi;
    std::vector<ProvodnikProfila> provodnici;
    // The parts of any drawn conductor lower than the clearance line (the crossing points
    // interpolated along the sampled curve).
    std::vector<std::vector<Tacka>> ispod;
    std::vector<StrelaProfila> strele;
    std::vector<ObjekatProfila> objekti;
    // The conductor's elevation in the state of the largest sag at each support (its clamp) and
    // at each point of the terrain within a span, by chainage; and each span's least clearance
    // to the ground over every state, at its chainage.
    std::vector<VrednostTrake> koteProvodnika;
    std::vector<VrednostTrake> razmaciRaspona;
    std::string najmanjiRazmak;            // "Najmanji razmak 24.00 m na stacionazi 150.10 m (...)"
    std::string razmakMontaze;             // the same in the stringing state
    bool zadovoljava = false;
    long long razmeraX = 1000, razmeraY = 100; // 1:razmeraX along, 1:razmeraY up
    double xOd = 0, xDo = 1, zOd = 0, zDo = 1; // the profile's box [m]
    double sigurnosnaVisina = 0;
    char separator = '.';
};

// The route's drawing in metres. The state of the largest sag is, per span, the state without
// wind with the largest sag; -20 C is the state without ice at -20 C. Scales: razmeraX the
// smallest of 1000, 2000, 2500, 5000, 10000, 20000, 25000, 50000, ... that puts the supports' range
// on at most NajduziCrtezMm of paper; razmeraY the smallest of that series from razmeraX / 10 up to
// razmeraX that puts the elevations' range on at most NajvisiCrtezMm. Throws nothing for a computed
// route.
inline constexpr double NajduziCrtezMm = 1600;
inline constexpr double NajvisiCrtezMm = 180;
UzduzniProfil NacrtajUzduzniProfil(const RezultatTrase& r, char separator);

// The rows of the table band, top down.
inline constexpr const char* RedoviTrake[] = {"Stacionaza [m]",      "Kota terena [m]",
                                              "Kota provodnika [m]", "Raspon [m]",
                                              "Najmanji razmak [m]", "Stub"};
// The rows by what they hold.
enum RedTrake : std::size_t {
    RedStacionaze,
    RedKoteTerena,
    RedKoteProvodnika,
    RedRaspona,
    RedRazmaka,
    RedStuba
};

struct SlikaProfila {
    Slika slika;
    double levo = 0, desno = 0, gore = 0, dole = 0; // the profile's area in pixels
    double trakaGore = 0, visinaReda = 0;          // the band: its top and the height of a row
    double pikselaPoMetruX = 1, pikselaPoMetruY = 1;
    double xOd_ = 0, zOd_ = 0;                     // the metres at (levo, dole)
    double PikselX(double x) const;
    double PikselY(double z) const;
};

// The drawing laid out on a page of its own size: the title and the scales above, the elevation
// axis on the left, the chainage axis under the profile, the band under it, texts placed where
// they cover no other text.
SlikaProfila RasporediUzduzniProfil(const UzduzniProfil& p);

// The page's left column: its lines cut at s.levo and its closed marks and texts placed left of
// it (the elevation axis, the band's titles, and with `saZaglavljem` the header's lines, which run
// on to the right). What every sheet repeats, and what the screen keeps in view when the profile
// scrolls along (without the header).
Slika LevaKolonaProfila(const SlikaProfila& s, bool saZaglavljem);

// The profile as an SVG 1.1 document.
std::string UpisiSvgProfila(const UzduzniProfil& p);

// The profile on A3 landscape sheets (420 x 297 mm, 10 mm margins) at its scale, with a title
// block along the bottom (project, date, scales, "List k od n"). Every sheet begins with the
// page's left column (the header, the elevation axis, the band's titles) and holds an equal share
// of the profile after it, each share at most the 400 mm less that column: as few sheets as
// that allows, none with a sliver. The lines are cut at a share's bounds; a text and a closed
// mark go to the share that holds their place. Each sheet is an SVG 1.1 document of 1587 x 1123
// pixels at PikselaPoMilimetru.
inline constexpr double SirinaListaMm = 420, VisinaListaMm = 297, MarginaListaMm = 10;
std::vector<std::string> ListoviProfila(const UzduzniProfil& p, const std::string& projekat,
                                        const std::string& datum);

// A number rounded half away from zero to `decimala` (0..6) decimals: "535", "24.00", "-0.50"
// (UpisiBroj beyond 1e12 in size); no "-" before a zero.
std::string BrojDecimala(Broj vrednost, int decimala, char separator);
// The texts of a drawing's numbers in centimetres: BrojDecimala to 2 decimals.
std::string BrojCm(Broj vrednost, char separator);

} // namespace lancanica
