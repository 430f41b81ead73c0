// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable of one span over the terrain: the terrain as a polyline of survey points, the cable
// in chainage and elevation, and the least vertical distance between them (the clearance).
//
//   TackaTerena[] (a polyline)  -> KotaTerena (linear between its points)
//   KrivaRaspona (a solved elastic catenary in its plane, turned into chainage and elevation)
//     -> TackaNaLuku, VisinaKrive (the cable at an arc or at a chainage)
//     -> NajmanjiRazmakKrive (the exact least clearance over the span)

#include "Brojevi.hpp"
#include "JednacinaStanja.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace lancanica {

struct TackaTerena {
    Broj stacionaza = 0, kota = 0;
    friend bool operator==(const TackaTerena&, const TackaTerena&) = default;
};

// The segment of a terrain of at least two points with increasing chainages at chainage x: the
// last i with teren[i].stacionaza <= x, kept within 0 .. size - 2.
std::size_t SegmentTerena(const std::vector<TackaTerena>& teren, Broj x);

// The elevation of segment i (teren[i] to teren[i + 1]) at chainage x, linear between its ends
// and held at them outside.
Broj KotaSegmenta(const std::vector<TackaTerena>& teren, std::size_t i, Broj x);

// The terrain's elevation at x on a terrain of at least two points with increasing chainages,
// held at its end points beyond them.
Broj KotaTerena(const std::vector<TackaTerena>& teren, Broj x);

// Whether the terrain has at least two points, finite, their chainages increasing: what
// KotaTerena requires.
bool IspravanTeren(const std::vector<TackaTerena>& teren);

// A span's cable in chainage X and elevation Z: X = xA + cx xi, Z = zA + az xi + bz eta, where
// (xi, eta) is the point of the catenary l in its own plane (without wind cx = bz = 1, az = 0);
// across the line Y = cyXi xi + cyEta eta. cx, bz > 0, so Z is a convex function of X.
struct KrivaRaspona {
    ElasticnaLancanica l;
    Broj xA = 0, zA = 0, xB = 0, zB = 0;
    Broj cx = 1, az = 0, bz = 1, cyXi = 0, cyEta = 0;
};

struct TackaKrive {
    Broj X = 0, Z = 0, nagib = 0; // chainage, elevation and dZ/dX
};

// The point at unstretched arc s (0 <= s <= l.L0) from the left clamp.
TackaKrive TackaNaLuku(const KrivaRaspona& k, Broj s);

// The cable's elevation at chainage X (xA <= X <= xB), its arc found from sPocetno; zA at or
// before xA.
Broj VisinaKrive(const KrivaRaspona& k, Broj X, Broj sPocetno);

struct RazmakKrive {
    Broj razmak = 0;    // the least vertical distance cable - terrain [m] (negative: below it)
    Broj stacionaza = 0; // where; the first such chainage
};

// The least vertical distance between the cable and the terrain over xA <= X <= xB, exactly.
// Requires a terrain of at least two points with increasing chainages covering [xA, xB].
//
// Method (NajmanjiRazmakKriveSvuda): over each terrain segment the terrain is a straight line and
// the cable's elevation is convex in X (see KrivaRaspona), so the difference is convex on the
// segment: its least value is at one of the segment's two ends (clipped to the span) or where the
// cable's slope equals the segment's, which the catenary gives in closed form
// (V = H (m cx - az) / bz, s = (V - V0) / q). Every segment under the span is visited and each of
// its candidates evaluated; a shared end of two segments once.
// Accuracy: the cable's elevation at a chainage is found to the last few ulps of the arc; the
// clearance is exact to about 1e-15 of the span's elevations.
// Cost: one inversion of x(s) per terrain point under the span.
RazmakKrive NajmanjiRazmakKriveSvuda(const KrivaRaspona& kriva,
                                     const std::vector<TackaTerena>& teren);

// The same result, to the bit, skipping the segments that cannot hold the least value.
//
// Method: the cable is sampled at 65 points of equal arc, the clamps exact. Being convex, the cable
// lies on or above every tangent and, between two samples, on or below their chord. So:
//  - the least clearance is at most the clearance at any sample and at most (chord - terrain) at
//    any terrain point: an upper bound U, lowered by every exact value found;
//  - over a terrain segment the clearance is at least (the higher of the two tangents of each
//    sample interval - the terrain), a convex piecewise-linear function whose least value is at
//    the segment's ends, at the samples inside it or where two tangents cross.
// A segment whose lower bound exceeds U by more than the bounds' rounding (PragOgradeRazmaka of the
// span's size) cannot hold the least value, which is at most U; every other segment is evaluated
// as NajmanjiRazmakKriveSvuda evaluates it (the same candidates, the same starts, the same bits).
// The segment that holds the least value is never skipped, so the result is the same.
// Cost: 65 points of the cable, a few operations per terrain point, and exact evaluations only
// where the ground comes within the sampling's reach of the least clearance.
RazmakKrive NajmanjiRazmakKrive(const KrivaRaspona& kriva, const std::vector<TackaTerena>& teren);

} // namespace lancanica
