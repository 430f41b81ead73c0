// SPDX-License-Identifier: GPL-3.0-or-later
// The elastic catenary of the change of state: its end coordinates in closed form, and Newton on the
// two end conditions. With s the unstretched arc from A, V(s) = V0 + q s and T = sqrt(H^2 + V^2):
//   x(s) = H s / ES + (H / q) (arsh(V(s) / H) - arsh(V0 / H))
//   y(s) = s (V0 + V(s)) / (2 ES) + (T(s) - T0) / q
// Both differences are taken in forms without cancellation: T1 - T0 = q s (V0 + V1) / (T0 + T1), and
// for V0, V1 of one sign arsh(u1) - arsh(u0) = arsh((u1^2 - u0^2) / (u1 sqrt(1 + u0^2) +
// u0 sqrt(1 + u1^2))). The Jacobian is symmetric and positive definite (the end coordinates are the
// gradient of a convex complementary energy), so the Newton direction always lowers the residual.
#include "JednacinaStanja.hpp"

#include "Aritmetika.hpp"
#include "StanjaUnutra.hpp"
#include "UnitIzuzetak.hpp"

#include <algorithm>
#include <cmath>

namespace lancanica {
namespace {

// The iteration limits: Newton steps, and halvings of one step.
constexpr int NajviseKoraka = 200;
constexpr int NajvisePolovljenja = 60;
// Below this relative step Newton is in its quadratic phase: one more step ends it.
constexpr Broj PragKvadratneFaze = 1e-10L;
// Below this relative step the residual is not asked to fall (it is rounding noise there).
constexpr Broj PragBezProvere = 1e-8L;
// The largest z = a q / (2 H) of the rigid catenary that a start may take (sinh stays in range).
constexpr Broj NajveciZ = 11000;

[[noreturn]] void BezResenja(const char* sta)
{
    throw EGreskaStanja(KodGreskeStanja::StanjeBezResenja,
                        std::string("Stanje bez resenja: ") + sta);
}

// arsh(V1 / H) - arsh(V0 / H), with T0, T1 the tensions at the two ends and dV = V1 - V0.
Broj RazlikaArSh(Broj H, Broj V0, Broj V1, Broj T0, Broj T1, Broj dV)
{
    if (dV == 0)
        return 0;
    if ((V0 >= 0 && V1 >= 0) || (V0 <= 0 && V1 <= 0))
        return ArSh(dV * (V0 + V1) / (V1 * T0 + V0 * T1));
    return ArSh(V1 / H) - ArSh(V0 / H);
}

struct Kraj {
    Broj x, y;             // the point at s
    Broj V1, T0, T1, dArSh; // what the Jacobian needs
};

Kraj KrajLuka(Broj H, Broj V0, Broj q, Broj ES, Broj s)
{
    const Broj dV = q * s;
    const Broj V1 = V0 + dV;
    const Broj T0 = Koren(H * H + V0 * V0);
    const Broj T1 = Koren(H * H + V1 * V1);
    const Broj dArSh = RazlikaArSh(H, V0, V1, T0, T1, dV);
    Kraj k{};
    k.x = H * s / ES + H / q * dArSh;
    k.y = s * (V0 + V1) / (2 * ES) + dV * (V0 + V1) / ((T0 + T1) * q);
    k.V1 = V1;
    k.T0 = T0;
    k.T1 = T1;
    k.dArSh = dArSh;
    return k;
}

// One Newton solve of two unknowns (p1 > 0, p2) for the residual r(p1, p2) = (x - a, y - h) with its
// Jacobian. `skala2` is the scale of p2 for the relative step.
struct Ocena {
    Broj rx, ry, j11, j12, j21, j22;
};

template <class Sistem>
void Njutn(Broj& p1, Broj& p2, Broj skala2, Sistem&& sistem)
{
    Ocena o = sistem(p1, p2);
    bool kraj = false;
    for (int korak = 0; korak < NajviseKoraka; ++korak) {
        if (!std::isfinite(o.rx) || !std::isfinite(o.ry))
            BezResenja("lancanica je van opsega brojeva");
        const Broj det = o.j11 * o.j22 - o.j12 * o.j21;
        if (!(det != 0) || !std::isfinite(det))
            BezResenja("jednacine lancanice su singularne");
        const Broj d1 = -(o.rx * o.j22 - o.ry * o.j12) / det;
        const Broj d2 = -(o.ry * o.j11 - o.rx * o.j21) / det;
        const Broj relativno = std::fmax(std::fabs(d1) / p1, std::fabs(d2) / (std::fabs(p2) + skala2));
        if (kraj || relativno == 0) {
            p1 += d1;
            p2 += d2;
            return;
        }
        const Broj norma = o.rx * o.rx + o.ry * o.ry;
        Broj t = 1;
        bool prihvacen = false;
        for (int pola = 0; pola <= NajvisePolovljenja; ++pola, t /= 2) {
            const Broj n1 = p1 + t * d1;
            const Broj n2 = p2 + t * d2;
            if (!(n1 > 0))
                continue;
            const Ocena nova = sistem(n1, n2);
            if (!std::isfinite(nova.rx) || !std::isfinite(nova.ry))
                continue;
            if (relativno * t < PragBezProvere || nova.rx * nova.rx + nova.ry * nova.ry < norma) {
                p1 = n1;
                p2 = n2;
                o = nova;
                prihvacen = true;
                break;
            }
        }
        if (!prihvacen)
            BezResenja("iteracija lancanice ne napreduje");
        if (t == 1 && relativno < PragKvadratneFaze)
            kraj = true;
    }
    BezResenja("iteracija lancanice ne konvergira");
}

// The length of a rigid catenary of parameter H / q through a chord of span a and height h, with its
// derivative by H; `z` = a q / (2 H) must not exceed NajveciZ.
struct KrutaDuzina {
    Broj L, dL;
};

KrutaDuzina DuzinaKrute(Broj a, Broj h, Broj H, Broj q)
{
    const Broj z = a * q / (2 * H);
    const Broj shz = Sh(z);
    const Broj P = z == 0 ? a : a * shz / z; // the horizontal projection's 2 c sinh(z)
    const Broj L = Koren(h * h + P * P);
    // dP/dz = a (z ch z - sh z) / z^2, dz/dH = -z / H
    const Broj dPdz = z < 1e-4L ? a * z / 3 : a * (z * Ch(z) - shz) / (z * z);
    return {L, -P / L * dPdz * z / H};
}

// A start for the given unstretched length: the rigid catenary stretched by its horizontal tension,
// L0 (1 + H / ES) = its length, solved for H by Newton kept inside a bracket; V0 from its shape.
void PocetakZaDuzinu(Broj a, Broj h, Broj L0, Broj W, Broj ES, Broj& H, Broj& V0)
{
    const Broj q = W / L0;
    const Broj l = Koren(a * a + h * h);
    const Broj najmanjeH = a * q / (2 * NajveciZ);
    Broj lo = najmanjeH, hi = 0;
    // The parabola's slack a^4 q^2 / (24 H^2 l) for a first guess of H.
    const Broj K = a * a * a * a * q * q / (24 * l);
    H = L0 > l ? Koren(K / (L0 - l)) : ES * (l - L0) / L0 + Eksp(Ln(K * ES / L0) / 3);
    if (H < najmanjeH)
        H = 2 * najmanjeH;
    for (int korak = 0; korak < NajviseKoraka; ++korak) {
        const KrutaDuzina k = DuzinaKrute(a, h, H, q);
        const Broj g = L0 * (1 + H / ES) - k.L;
        const Broj dg = L0 / ES - k.dL;
        if (g > 0)
            hi = H;
        else
            lo = H;
        Broj novo = H - g / dg;
        if (!(novo > lo) || (hi > 0 && !(novo < hi)))
            novo = hi > 0 ? (lo + hi) / 2 : 2 * H;
        const bool gotovo = std::fabs(novo - H) < 1e-12L * H;
        H = novo;
        if (gotovo)
            break;
    }
    const Broj z = a * q / (2 * H);
    const Broj P = z == 0 ? a : a * Sh(z) / z;
    // The vertex at xm: h = P sinh((a/2 - xm)/c); the slope at A is sinh(-xm/c).
    const Broj beta = ArSh(h / P);
    V0 = H * Sh(beta - z);
}

} // namespace

KrajElasticne TackaElasticne(Broj H, Broj V0, Broj q, Broj ES, Broj s)
{
    const Kraj k = KrajLuka(H, V0, q, ES, s);
    return {k.x, k.y, k.V1, k.T0, k.T1, k.dArSh};
}

JakobijanElasticne JakobijanKraja(const KrajElasticne& k, Broj H, Broj V0, Broj q, Broj ES,
                                  Broj L0)
{
    const Broj dNagib = k.V1 / k.T1 - V0 / k.T0;
    const Broj j12 = (H / k.T1 - H / k.T0) / q;
    return {L0 / ES + (k.dArSh - dNagib) / q, j12, L0 / ES + dNagib / q};
}

Broj XElasticne(const ElasticnaLancanica& l, Broj s)
{
    return KrajLuka(l.H, l.V0, l.q, l.ES, s).x;
}

Broj YElasticne(const ElasticnaLancanica& l, Broj s)
{
    return KrajLuka(l.H, l.V0, l.q, l.ES, s).y;
}

ElasticnaLancanica ResiElasticnuZaDuzinu(Broj a, Broj h, Broj L0, Broj W, Broj ES,
                                         const ElasticnaLancanica* pocetak)
{
    const Broj q = W / L0;
    ElasticnaLancanica r{a, h, q, ES, L0, 0, 0};
    try {
        if (pocetak != nullptr && pocetak->H > 0 && std::isfinite(pocetak->H) &&
            pocetak->q * pocetak->L0 > 0) {
            r.H = pocetak->H;
            // The same shape at A, scaled to the new load.
            r.V0 = pocetak->V0 * (W / (pocetak->q * pocetak->L0));
        } else {
            PocetakZaDuzinu(a, h, L0, W, ES, r.H, r.V0);
        }
        // Unknowns H and V0 at fixed L0 and q.
        Njutn(r.H, r.V0, W, [&](Broj H, Broj V0) {
            const KrajElasticne k = TackaElasticne(H, V0, q, ES, L0);
            const JakobijanElasticne j = JakobijanKraja(k, H, V0, q, ES, L0);
            return Ocena{k.x - a, k.y - h, j.j11, j.j12, j.j12, j.j22};
        });
    } catch (const EAritmetickaGreska&) {
        BezResenja("lancanica je van opsega brojeva");
    }
    return r;
}

ElasticnaLancanica ResiElasticnuZaH(Broj a, Broj h, Broj H, Broj q, Broj ES,
                                    const ElasticnaLancanica* pocetak)
{
    ElasticnaLancanica r{a, h, q, ES, 0, H, 0};
    try {
        if (pocetak != nullptr && pocetak->L0 > 0 && std::isfinite(pocetak->L0) &&
            pocetak->H > 0) {
            r.L0 = pocetak->L0;
            r.V0 = pocetak->V0 * (H / pocetak->H);
        } else {
            // The rigid catenary of parameter H / q, shortened by its stretch under H.
            const Broj z = a * q / (2 * H);
            if (!(z <= NajveciZ))
                BezResenja("lancanica je van opsega brojeva (premala sila H)");
            const KrutaDuzina k = DuzinaKrute(a, h, H, q);
            r.L0 = k.L / (1 + H / ES);
            const Broj P = z == 0 ? a : a * Sh(z) / z;
            r.V0 = H * Sh(ArSh(h / P) - z);
        }
        // Unknowns L0 and V0 at fixed H and q.
        Njutn(r.L0, r.V0, H, [&](Broj L0, Broj V0) {
            const Kraj k = KrajLuka(H, V0, q, ES, L0);
            const Broj jlv = (H / k.T1 - H / k.T0) / q;
            return Ocena{k.x - a, k.y - h, H / ES + H / k.T1, jlv,
                         k.V1 / ES + k.V1 / k.T1, L0 / ES + (k.V1 / k.T1 - V0 / k.T0) / q};
        });
    } catch (const EAritmetickaGreska&) {
        BezResenja("lancanica je van opsega brojeva");
    }
    return r;
}

} // namespace lancanica

namespace lancanica {

CelijaMontazne StrelaElasticne(const ElasticnaLancanica& l)
{
    const Broj nagib = l.h / l.a;
    const Broj s = std::clamp((l.H * nagib - l.V0) / l.q, Broj(0), l.L0);
    const Kraj k = KrajLuka(l.H, l.V0, l.q, l.ES, s);
    return {nagib * k.x - k.y, k.x};
}

void PopuniIzElasticne(Stanje& st, const ElasticnaLancanica& l, Broj S)
{
    st.H = l.H;
    st.sigma = l.H / S;
    const CelijaMontazne c = StrelaElasticne(l);
    st.strela = c.strela;
    st.xStrele = c.xStrele;
    const Kraj k = KrajLuka(l.H, l.V0, l.q, l.ES, l.L0);
    st.TA = k.T0;
    st.TB = k.T1;
    st.sigmaA = k.T0 / S;
    st.sigmaB = k.T1 / S;
    st.Tmax = std::fmax(k.T0, k.T1);
    st.sigmaMax = st.Tmax / S;
    // The stretch (1 / ES) * integral of T ds = (V1 T1 - V0 T0 + H^2 (arsh u1 - arsh u0)) / (2 ES q).
    st.duzina = l.L0 + (k.V1 * k.T1 - l.V0 * k.T0 + l.H * l.H * k.dArSh) / (2 * l.ES * l.q);
    st.duzinaNeistegnuta = l.L0;
    const Broj sTemena = -l.V0 / l.q;
    const Kraj t = KrajLuka(l.H, l.V0, l.q, l.ES, sTemena);
    st.xTemena = t.x;
    st.yTemena = t.y;
    st.temeURasponu = sTemena >= 0 && sTemena <= l.L0;
}

} // namespace lancanica
