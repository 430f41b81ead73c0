// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunTacne.hpp"

#include "Aritmetika.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

// Notation. u = L/(2c) is half the span in units of c, and the solved unknown of every mode but
// the given c. With d = artanh(H/Lu) the vertex lies c*d before mid-span (towards A when H > 0),
// and in ξ = (x - L/2)/c the curve is cosh(ξ + d) up to a constant:
//   H  = 2c sinh(u) sinh(d),   Lu = 2c sinh(u) cosh(d),   so   Lu^2 - H^2 = (2c sinh u)^2,
// i.e. sinh(u)/u = sqrt(Lu^2 - H^2)/L. g(u) = sinh(u)/u - 1 carries the whole shape and is
// evaluated without cancellation; the chord-to-cable distance in ξ, over c, is
//   δ(ξ) = cosh(d) (cosh u - cosh ξ) + sinh(d) ξ (g(u) - g(ξ)),
// two terms of the same sign, greatest where the slope of the cable equals that of the chord.
//
// Accuracy: every result is within a small multiple of the rounding of the inputs and of u. The
// position of the vertex (xT = L/2 - c d) and the quantities that vanish with it at a support
// (yTemena, the vertical force and the angle there) carry an absolute error of about 1e-18 L:
// their 15 digits hold while the vertex lies more than about 1e-5 L from that support.

namespace lancanica {
namespace {

constexpr Broj eps = std::numeric_limits<Broj>::epsilon();
constexpr Broj ln2 = std::numbers::ln2_v<Broj>;
constexpr Broj stepeni = 180 / std::numbers::pi_v<Broj>;

// Beyond this u the hyperbolic functions of the shape leave the extended range.
constexpr Broj najveceU = 11000;

const char* const vanOpsega = "Oblik je van opsega brojeva";

[[noreturn]] void Greska(const std::string& poruka) { throw EGreskaTacne(poruka); }

// ---- exact sums and products (error-free transformations) ----

struct Par {
    Broj vrednost, greska;
};

struct VrednostIIzvod {
    Broj vrednost, izvod;
};

Par DvaZbira(Broj a, Broj b)
{
    const Broj s = a + b;
    const Broj bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Veltkamp's split into two halves of the significand; with Dekker's product the pair is exact.
constexpr Broj Cepac()
{
    Broj c = 1;
    for (int i = 0; i < (std::numeric_limits<Broj>::digits + 1) / 2; ++i)
        c *= 2;
    return c + 1;
}

Par Razdvoji(Broj a)
{
    const Broj t = Cepac() * a;
    const Broj vise = t - (t - a);
    return {vise, a - vise};
}

Par DvaProizvoda(Broj a, Broj b)
{
    const Broj p = a * b;
    const auto [av, an] = Razdvoji(a);
    const auto [bv, bn] = Razdvoji(b);
    return {p, ((av * bv - p) + av * bn + an * bv) + an * bn};
}

// Lu^2 - H^2 - L^2 for values of order one: the six parts of the exact squares summed into a
// nonoverlapping expansion (exact), then added smallest first. The sign is exact.
Broj RazlikaKvadrata(Broj Lu, Broj H, Broj L)
{
    const Par a = DvaProizvoda(Lu, Lu), b = DvaProizvoda(H, H), c = DvaProizvoda(L, L);
    const std::array<Broj, 6> clanovi{a.vrednost, a.greska, -b.vrednost, -b.greska,
                                      -c.vrednost, -c.greska};
    std::array<Broj, 6> e{};
    std::size_t n = 0;
    for (const Broj clan : clanovi) {
        Broj q = clan;
        for (std::size_t i = 0; i < n; ++i) {
            const Par z = DvaZbira(q, e[i]);
            e[i] = z.greska;
            q = z.vrednost;
        }
        e[n++] = q;
    }
    Broj zbir = 0;
    for (const Broj deo : e)
        zbir += deo;
    return zbir;
}

// ---- g(u) = sinh(u)/u - 1 and its relatives ----

constexpr int clanovaReda = 15; // enough for u <= 2 to below 1e-21 of the sum
constexpr Broj granicaReda = 2;

// 1/n! for n = 0 .. 2*clanovaReda + 1.
constexpr std::array<Broj, 2 * clanovaReda + 2> reciprocniFaktorijeli = [] {
    std::array<Broj, 2 * clanovaReda + 2> r{};
    Broj f = 1;
    for (std::size_t n = 0; n < r.size(); ++n) {
        if (n > 0)
            f *= static_cast<Broj>(n);
        r[n] = 1 / f;
    }
    return r;
}();

// sum_{k>=1} U^k/(2k+1)!, U = u^2, for u <= 2.
Broj RedG(Broj U)
{
    Broj s = 0;
    for (int k = clanovaReda; k >= 1; --k)
        s = U * (reciprocniFaktorijeli[static_cast<std::size_t>(2 * k + 1)] + s);
    return s;
}

Broj G(Broj u)
{
    return u <= granicaReda ? RedG(u * u) : ShTacno(u) / u - 1;
}

// sinh(x) from m = e^x - 1, accurate for small x too.
Broj ShIzExpm1(Broj m) { return m * (2 + m) / (2 * (1 + m)); }

// For 0 <= a <= u: ch = cosh u - cosh a, and sh = a (g(u) - g(a)) = a sinh(u)/u - sinh(a). Both
// are never negative and are computed without cancellation.
struct Razlike {
    Broj ch, sh;
};

Razlike IzracunajRazlike(Broj u, Broj a)
{
    if (u <= granicaReda) {
        // sum (u^2k - a^2k)/(2k)! and sum (u^2k - a^2k)/(2k+1)!, each difference built up from
        // (u - a)(u + a) with positive terms only.
        const Broj U = u * u, A = a * a, razlika = (u - a) * (u + a);
        Broj dk = razlika, ak = A, ch = 0, sh = 0;
        for (std::size_t k = 1; k <= clanovaReda; ++k) {
            ch += dk * reciprocniFaktorijeli[2 * k];
            sh += dk * reciprocniFaktorijeli[2 * k + 1];
            dk = U * dk + ak * razlika;
            ak *= A;
        }
        return {ch, a * sh};
    }
    // u > 2: (u + a)/2 > 1, so e^((u+a)/2) gives its sinh and cosh directly.
    const Broj p = EkspIeee((u + a) / 2);
    const Broj shPlus = (p - 1 / p) / 2, chPlus = (p + 1 / p) / 2;
    const Broj shMinus = ShIzExpm1(EkspMinusJedan((u - a) / 2));
    const Broj shA = ShIzExpm1(EkspMinusJedan(a));
    // (a/u)(sinh u - sinh a) - sinh(a)(u - a)/u: the second term is at most about half the
    // first for u > 2.
    const Broj t = (a / u) * (2 * chPlus * shMinus) - shA * ((u - a) / u);
    return {2 * shPlus * shMinus, std::max(t, Broj(0))};
}

// sqrt(1 + x^2) without overflow.
Broj KorenJedanPlusKvadrat(Broj x)
{
    return std::fabs(x) < 1e2000L ? std::sqrt(1 + x * x) : Hipotenuza(Broj(1), x);
}

// ln g(u) and its derivative, for Newton's method on the rope length.
VrednostIIzvod LnG(Broj u)
{
    if (u <= granicaReda) {
        const Broj g = RedG(u * u);
        const Broj pola = ShTacno(u / 2);
        const Broj izvod = (2 * pola * pola - g) / u; // g'(u) = (cosh u - 1 - g)/u
        return {Ln(g), izvod / g};
    }
    // g = (sinh u - u)/u, sinh u - u = e^u/2 (1 - e^-2u - 2u e^-u): no overflow for any u.
    const Broj m = EkspIeee(-u);
    const Broj ostatak = m * m + 2 * u * m;
    return {u - ln2 + LnJedanPlus(-ostatak) - Ln(u),
            (1 - 2 * m + m * m) / (1 - ostatak) - 1 / u};
}

// The root of g(u) = rho (rho > 0): Newton's method on ln g, kept inside a bracket that every
// step narrows; a step that leaves it is replaced by halving.
Broj ResiZaDuzinu(Broj rho)
{
    const Broj cilj = Ln(rho);
    Broj u = 0;
    if (rho <= 1.5L) {
        u = std::sqrt(6 * rho / (1 + 0.3L * rho)); // g = u^2/6 (1 + u^2/20 + ...)
    } else {
        const Broj lnDvaR = ln2 + LnJedanPlus(rho); // sinh u = r u: u = ln(2 r u) for large u
        u = lnDvaR;
        for (int i = 0; i < 3; ++i)
            u = lnDvaR + Ln(u);
    }
    Broj dole = 0, gore = std::numeric_limits<Broj>::infinity();
    for (int i = 0; i < 100; ++i) {
        const VrednostIIzvod f = LnG(u);
        const Broj ostatak = f.vrednost - cilj;
        if (ostatak == 0)
            return u;
        const Broj korak = ostatak / f.izvod;
        if (std::fabs(korak) <= 32 * eps * u)
            return u - korak;
        (ostatak < 0 ? dole : gore) = u;
        Broj novo = u - korak;
        if (!(novo > dole && novo < gore))
            novo = std::isinf(gore) ? 2 * u : (dole + gore) / 2;
        u = novo;
    }
    return u;
}

// The shape for a given u and slope of the chord S = H/L; korenS = sqrt(1 + S^2).
struct Oblik {
    Broj u = 0, g = 0;
    Broj shD = 0, chD = 0; // sinh and cosh of d
    Broj xiStrele = 0;     // ξ of the largest chord-to-cable distance
    Broj deltaStrele = 0;  // that distance over c
};

Oblik IzracunajOblik(Broj u, Broj S, Broj korenS)
{
    Oblik o;
    o.u = u;
    o.g = G(u);
    const Broj w = 1 / (1 + o.g); // u/sinh(u)
    o.shD = S * w;
    o.chD = KorenJedanPlusKvadrat(o.shD);
    // sinh(ξ + d) = S: ξ = asinh(S) - asinh(S w), written as one asinh of a product of positive
    // parts, since p√(1+q²) - q√(1+p²) = (p - q)(p + q)/(p√(1+q²) + q√(1+p²)).
    const Broj xi = ArSh(S * (o.g * w) * (1 + w) / (o.chD + w * korenS));
    o.xiStrele = std::clamp(xi, -u, u);
    const Razlike r = IzracunajRazlike(u, std::fabs(o.xiStrele));
    o.deltaStrele = o.chD * r.ch + std::fabs(o.shD) * r.sh;
    return o;
}

// The root u of c δ(u) = f with c = L/(2u): Brent's method on ln(δ/(2u)) - ln(f/L), which is
// increasing in u, nearly linear in ln u for taut spans and in u for slack ones. `oblik` receives
// the shape at the root.
Broj ResiZaStrelu(Broj f, Broj L, Broj S, Broj korenS, Oblik& oblik)
{
    const Broj lnL = Ln(L);
    const Broj cilj = Ln(f) - lnL;
    auto F = [&](Broj u) {
        oblik = IzracunajOblik(u, S, korenS);
        return Ln(oblik.deltaStrele / (2 * u)) - cilj;
    };
    // Start: the root of the mid-span sag, c cosh(d) (cosh u - 1) = f, that is
    // ψ(u) = ln(cosh(d) sinh^2(u/2)/u) = ln(f/L), close to the sag's own equation and cheap:
    // Newton's method from the parabola u = 4f/chord or, for a slack span, from u = ln(4 u f/L).
    // With the slope alone asked for, the logarithm is left out when its argument is positive
    // and finite: there it raises no fault, and nothing else of it is used.
    auto SredinaRaspona = [&](Broj x, bool saVrednoscu = true) {
        const Broj m = EkspMinusJedan(x / 2);
        const Broj sh = ShIzExpm1(m), ch = 1 + m * m / (2 * (1 + m));
        const Broj Sw = S * (x / (2 * sh * ch)); // sinh(d) = S u/sinh(u)
        // d ln cosh(d)/du = tanh^2(d) (1/u - coth u), since d ln w/du = 1/u - coth u.
        const Broj th2 = std::fabs(Sw) < 1e2000L ? Sw * Sw / (1 + Sw * Sw) : 1;
        const Broj izvodChD = th2 * (1 / x - (ch * ch + sh * sh) / (2 * sh * ch));
        const Broj argument = KorenJedanPlusKvadrat(Sw) * sh * sh / x;
        const bool bezFaulta = argument > 0 && argument < std::numeric_limits<Broj>::infinity();
        return VrednostIIzvod{saVrednoscu || !bezFaulta ? Ln(argument) - cilj : 0,
                              izvodChD + ch / sh - 1 / x};
    };
    Broj u = 4 * (f / (L * korenS));
    if (u > 1) {
        const Broj ln4f = Ln(4 * f) - lnL;
        u = std::max(ln4f, Broj(1));
        // A fixed point ends the steps early, as the ones left would repeat it; so does u = 1
        // from ln4f <= 1 at once, since ln 1 = 0.
        for (int i = 0; i < 3 && ln4f > 1; ++i) {
            const Broj novo = std::max(ln4f + Ln(u), Broj(1));
            if (novo == u)
                break;
            u = novo;
        }
    }
    if (!(u > 1e-2000L) || !(u < najveceU))
        Greska(vanOpsega);
    for (int i = 0; i < 8 && u < 1000; ++i) {
        const VrednostIIzvod p = SredinaRaspona(u);
        const Broj novo = std::clamp(u - p.vrednost / p.izvod, u / 4, 4 * u);
        if (!std::isfinite(novo))
            break;
        const bool dosta = std::fabs(novo - u) <= 1e-7L * u;
        u = novo;
        if (dosta)
            break;
    }
    // From there the secant method, as long as its steps shrink; the first step is Newton's
    // with the slope of ψ, close to the true one.
    Broj x0 = u, f0 = F(x0);
    const Broj nagibPsi = u < 1000 ? SredinaRaspona(u, false).izvod : 1;
    Broj x1 = std::clamp(x0 - f0 / nagibPsi, x0 / 4, std::min(4 * x0, najveceU));
    if (std::fabs(x1 - x0) <= 4 * eps * x0)
        return x1; // the estimate from mid-span was the root
    Broj f1 = F(x1);
    Broj prethodniKorak = std::fabs(x1 - x0);
    for (int i = 0; i < 8 && std::isfinite(x1); ++i) {
        // A step below the last bits of u: the root (Newton's step from the start can be that
        // small when the mid-span estimate is already the root).
        if (f1 == 0 || std::fabs(x1 - x0) <= 4 * eps * x1)
            return x1;
        if (f1 == f0) // no division: a raised flag would end the calculation
            break;
        const Broj korak = -f1 * (x1 - x0) / (f1 - f0);
        if (!std::isfinite(korak) || std::fabs(korak) > prethodniKorak / 2 ||
            !(x1 + korak > 0 && x1 + korak < najveceU))
            break;
        if (std::fabs(korak) <= 4 * eps * x1)
            return x1 + korak;
        prethodniKorak = std::fabs(korak);
        x0 = x1;
        f0 = f1;
        x1 += korak;
        f1 = F(x1);
    }

    // Otherwise Brent's method, once the root is bracketed by steps that double.
    if (!std::isfinite(f1) || std::fabs(f0) < std::fabs(f1)) {
        x1 = x0;
        f1 = f0;
    }
    Broj korak = -f1 / (x1 < 1000 ? SredinaRaspona(x1, false).izvod : 1);
    Broj a = x1, fa = f1, b = a, fb = fa;
    for (int i = 0; i < 64 && (fa > 0) == (fb > 0) && fb != 0; ++i) {
        a = b;
        fa = fb;
        b = a + korak;
        if (!(b > a / 4))
            b = a / 4;
        b = std::min(b, najveceU);
        if (std::fabs(b - a) <= 4 * eps * a) {
            if (a >= najveceU)
                Greska(vanOpsega); // a sag beyond every u within the range
            return a;              // the root within the last bits of u
        }
        fb = F(b);
        korak *= 2;
    }
    if (fb == 0)
        return b;
    if ((fa > 0) == (fb > 0))
        Greska(vanOpsega);

    // Brent's zeroin.
    Broj c = a, fc = fa, d = b - a, e = d;
    for (int i = 0; i < 200; ++i) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const Broj tol = 2 * eps * std::fabs(b);
        const Broj m = (c - b) / 2;
        if (std::fabs(m) <= tol || fb == 0)
            return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const Broj s = fb / fa;
            Broj p = 0, q = 0;
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const Broj qa = fa / fc, r = fb / fc;
                p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            if (2 * p < std::min(3 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
                // An interpolation step this small lands on the root: the steps before it
                // shrank superlinearly, and evaluating there would not move it.
                if (std::fabs(d) <= 4 * eps * std::fabs(b))
                    return b + d;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0 ? tol : -tol);
        fb = F(b);
    }
    return b;
}

// The labels of the window's fields, by which every message names them.
constexpr std::string_view labelaQ0 = "q0[kN/m]";
constexpr std::string_view labelaRaspona = "Lraspon[m]";
constexpr std::string_view labelaVisine = "H[m]";

std::string_view LabelaZadatog(ZadataVelicina z)
{
    switch (z) {
    case ZadataVelicina::Duzina:
        return "Lu[m]";
    case ZadataVelicina::Strela:
        return "f[m]";
    case ZadataVelicina::Sila:
        return "So[kN]";
    case ZadataVelicina::C:
        break;
    }
    return "c[m]";
}

[[noreturn]] void NeispravanBroj(std::string_view labela)
{
    Greska("Neispravan broj u polju " + std::string(labela));
}

// An unreadable field; when it holds the other of point and comma, the message says which one
// separates the decimals.
[[noreturn]] void NeispravanBroj(std::string_view labela, std::string_view tekst, char separator)
{
    const char drugi = separator == ',' ? '.' : ',';
    if (tekst.find(drugi) == std::string_view::npos)
        NeispravanBroj(labela);
    const std::string ime = separator == '.'   ? std::string("tacka")
                            : separator == ',' ? std::string("zarez")
                                               : std::string("\"") + separator + '"';
    Greska("Neispravan broj u polju " + std::string(labela) + " (decimalni separator je " + ime +
           ")");
}

void ProveriUlaz(Broj q0, Broj L, Broj H, ZadataVelicina zadato, Broj vrednost)
{
    const std::pair<std::string_view, Broj> polja[] = {
        {labelaQ0, q0}, {labelaRaspona, L}, {labelaVisine, H}, {LabelaZadatog(zadato), vrednost}};
    for (const auto& [labela, v] : polja)
        if (!std::isfinite(v))
            NeispravanBroj(labela);
    if (!(q0 > 0))
        Greska("q0[kN/m] mora biti vece od nule");
    if (!(L > 0))
        Greska("Lraspon[m] mora biti veci od nule");
    switch (zadato) {
    case ZadataVelicina::Duzina:
        break; // compared with the chord by the solver
    case ZadataVelicina::Strela:
        if (!(vrednost > 0))
            Greska("Strela f[m] mora biti veca od nule");
        break;
    case ZadataVelicina::Sila:
        if (!(vrednost > 0))
            Greska("Sila So[kN] mora biti veca od nule");
        break;
    case ZadataVelicina::C:
        if (!(vrednost > 0))
            Greska("Parametar c[m] mora biti veci od nule");
        break;
    }
}

} // namespace

RezultatTacne ResiTacnu(Broj q0, Broj L, Broj H, ZadataVelicina zadato, Broj vrednost,
                        char separator)
{
    const RezimRacunanja rezim;
    ProveriUlaz(q0, L, H, zadato, vrednost);
    const ZastitaAritmetike zastita;
    RezultatTacne r;
    r.q0 = q0;
    r.L = L;
    r.H = H;
    r.tetiva = Hipotenuza(L, H);
    if (!std::isfinite(r.tetiva))
        Greska(vanOpsega);
    const Broj S = H / L;
    const Broj korenS = KorenJedanPlusKvadrat(S);

    Broj u = 0, c = 0;
    Oblik o;
    switch (zadato) {
    case ZadataVelicina::Duzina: {
        const Broj Lu = vrednost;
        // Scaled by a power of two to order one: the ratios are unchanged, the squares exact.
        const int k = std::ilogb(std::max(Lu, r.tetiva));
        const Broj Lus = std::ldexp(Lu, -k), Hs = std::ldexp(H, -k), Ls = std::ldexp(L, -k);
        if (!(Lu > 0) || !(RazlikaKvadrata(Lus, Hs, Ls) > 0))
            Greska("Uze mora biti duze od tetive (duzina=" + UpisiBroj(Lu, separator) +
                   " [m], tetiva=" + UpisiBroj(r.tetiva, separator) + " [m])");
        // rho = sqrt(Lu^2 - H^2)/L - 1, from the exact difference of squares when small.
        const Broj koren = std::sqrt((Lus - Hs) * (Lus + Hs));
        Broj rho = koren / Ls - 1;
        if (rho <= 1.5L)
            rho = RazlikaKvadrata(Lus, Hs, Ls) / (Ls * (koren + Ls));
        u = ResiZaDuzinu(rho);
        c = (L / 2) / u;
        break;
    }
    case ZadataVelicina::Strela:
        u = ResiZaStrelu(vrednost, L, S, korenS, o);
        c = (L / 2) / u;
        break;
    case ZadataVelicina::Sila:
        c = vrednost / q0;
        u = (L / 2) / c;
        break;
    case ZadataVelicina::C:
        c = vrednost;
        u = (L / 2) / c;
        break;
    }
    if (!(u > 0) || !(u < najveceU) || !std::isfinite(c) || !(c > 0))
        Greska(vanOpsega);

    if (o.u != u)
        o = IzracunajOblik(u, S, korenS);
    const Broj d = ArSh(o.shD);
    r.c = c;
    r.So = zadato == ZadataVelicina::Sila ? vrednost : q0 * c;
    r.duzina = zadato == ZadataVelicina::Duzina ? vrednost : Hipotenuza(H, L * (1 + o.g));
    r.xTemena = L / 2 - c * d;
    const Broj sT = ShTacno(r.xTemena / (2 * c));
    r.yTemena = -2 * c * (sT * sT);
    r.temeURasponu = r.xTemena >= 0 && r.xTemena <= L;
    r.strela = zadato == ZadataVelicina::Strela ? vrednost : c * o.deltaStrele;
    r.xStrele = L / 2 + c * o.xiStrele;
    const Broj sU = ShTacno(u / 2);
    r.strelaUSredini = c * (o.chD * (2 * sU * sU));
    // ξ of A and B measured from the vertex: d - u and d + u.
    const Broj shA = ShTacno(d - u), shB = ShTacno(d + u);
    r.SaH = r.So;
    r.SbH = r.So;
    r.Sa = r.So * KorenJedanPlusKvadrat(shA);
    r.Sb = r.So * KorenJedanPlusKvadrat(shB);
    r.SaV = -(r.So * shA);
    r.SbV = r.So * shB;
    r.nagibA = Arctg(shA) * stepeni;
    r.nagibB = Arctg(shB) * stepeni;
    r.Smax = std::max(r.Sa, r.Sb);

    Barijera(r);
    try {
        zastita.Proveri();
    } catch (const EAritmetickaGreska&) {
        Greska(vanOpsega);
    }
    // Beyond the range also when a result lost its digits below the smallest normal number, or
    // a force or length that cannot be zero came out zero.
    const Broj pozitivni[] = {r.c,      r.So,     r.duzina, r.tetiva,
                              r.strela, r.strelaUSredini, r.Sa, r.Sb};
    for (const Broj v : pozitivni)
        if (!std::isnormal(v))
            Greska(vanOpsega);
    const Broj ostali[] = {r.xTemena, r.yTemena, r.xStrele, r.SaV, r.SbV, r.nagibA, r.nagibB};
    for (const Broj v : ostali)
        if (!std::isfinite(v) || std::fpclassify(v) == FP_SUBNORMAL)
            Greska(vanOpsega);
    return r;
}

Ishod ProracunTacne(const TekstoviTacne& tekstovi, char separator, ListaRezultata& lista,
                    RezultatTacne* rezultat)
{
    try {
        const ZastitaAritmetike zastita;
        auto Procitaj = [separator](std::string_view tekst, std::string_view labela) {
            try {
                return ProcitajBroj(tekst, separator);
            } catch (const EGreskaKonverzije&) {
                NeispravanBroj(labela, tekst, separator);
            }
        };
        const Broj q0 = Procitaj(tekstovi.q0, labelaQ0);
        const Broj L = Procitaj(tekstovi.lRaspon, labelaRaspona);
        const Broj H = Procitaj(tekstovi.h, labelaVisine);
        const Broj v = Procitaj(tekstovi.vrednost, LabelaZadatog(tekstovi.zadato));
        const RezultatTacne r = ResiTacnu(q0, L, H, tekstovi.zadato, v, separator);

        auto N = [separator](Broj x) { return UpisiBroj(x, separator); };
        lista.insert(lista.end(), {
            "Rezultati proracuna",
            "",
            "Parametar lancanice c=" + N(r.c) + " [m]",
            "Sila u temenu (horizontalna) So=" + N(r.So) + " [kN]",
            "Duzina uzeta=" + N(r.duzina) + " [m]",
            "Tetiva=" + N(r.tetiva) + " [m]",
            "Teme: x=" + N(r.xTemena) + " [m], y=" + N(r.yTemena) + " [m] (" +
                (r.temeURasponu ? "u rasponu" : "van raspona") + ")",
            "Strela f=" + N(r.strela) + " [m] na x=" + N(r.xStrele) + " [m]",
            "Strela u sredini raspona=" + N(r.strelaUSredini) + " [m]",
            "",
            "Sile u oslonackim tackama (vertikalne: sila uzeta na oslonac, + nanize)",
            "Sa=" + N(r.Sa) + " [kN]",
            "SaH=" + N(r.SaH) + " [kN]",
            "SaV=" + N(r.SaV) + " [kN]",
            "Ugao uzeta u A=" + N(r.nagibA) + " [stepeni]",
            "Sb=" + N(r.Sb) + " [kN]",
            "SbH=" + N(r.SbH) + " [kN]",
            "SbV=" + N(r.SbV) + " [kN]",
            "Ugao uzeta u B=" + N(r.nagibB) + " [stepeni]",
            "Smax=" + N(r.Smax) + " [kN]",
        });
        if (rezultat != nullptr)
            *rezultat = r;
        return Ishod::Izvestaj;
    } catch (const EGreskaTacne& greska) {
        lista.clear();
        lista.emplace_back(greska.what());
    } catch (const std::exception&) {
        lista.clear();
        lista.emplace_back(GreskaUUlaznimPodacima);
    }
    return Ishod::Greska;
}

Broj VisinaKrive(const RezultatTacne& r, Broj x)
{
    const RezimRacunanja rezim;
    // c (cosh((x - xT)/c) - cosh(xT/c)) = 2c sinh((x - 2xT)/(2c)) sinh(x/(2c))
    return 2 * r.c * ShTacno((x - 2 * r.xTemena) / (2 * r.c)) * ShTacno(x / (2 * r.c));
}

Broj SilaUTacki(const RezultatTacne& r, Broj x)
{
    const RezimRacunanja rezim;
    return r.So * ChTacno((x - r.xTemena) / r.c);
}

std::optional<ZadataVelicina> ZadataVelicinaPoImenu(std::string_view ime)
{
    if (ime == "duzina")
        return ZadataVelicina::Duzina;
    if (ime == "strela")
        return ZadataVelicina::Strela;
    if (ime == "sila")
        return ZadataVelicina::Sila;
    if (ime == "c")
        return ZadataVelicina::C;
    return std::nullopt;
}

} // namespace lancanica
