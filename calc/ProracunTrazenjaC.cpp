// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProracunTrazenjaC.hpp"

#include "Aritmetika.hpp"
#include "ProracunObicne.hpp"
#include "RezimRacunanja.hpp"
#include "UnitIzuzetak.hpp"

#include <cmath>
#include <utility>

namespace lancanica {

// Finds the catenary parameter c by trying growing candidates until the rope length computed for
// one matches the given length, then reports the catenary for that c. Both public entry points go
// through Proracunaj, which reads and checks the texts, runs the literal or the fast scan, and
// turns the scan's outcome into list lines and an Ishod. The matching candidate's c and length
// pass straight into the geometry, so the report shows the very length that was accepted.
Broj ShKandidata(Broj L, Broj c)
{
    return Sh((L * 0.5L) / c);
}

Broj DuzinaIzSh(Broj chT, Broj sh, Broj c)
{
    // Floating-point products depend on grouping: sh * c comes first, then chT, then 2. Regrouping
    // may change the last bits and so which candidate matches.
    const Broj m = sh * c;
    return chT * m * 2;
}

std::string ObustavljenoTrazenje(Broj c, char separator)
{
    return "Trazenje c obustavljeno kod c = " + UpisiBroj(c, separator) +
           ": duzine kandidata ovde odredjuje samo zaokruzivanje, a pregled bi trajao predugo.";
}

RezultatSkeniranja SkenirajDoslovno(const PodaciSkeniranja& p, std::stop_token prekid)
{
    const RezimRacunanja rezim;
    using Vrsta = RezultatSkeniranja::Vrsta;
    RezultatSkeniranja r;
    // Starting one step past cpoc keeps c above zero when cpoc is 0, so the division by c is
    // defined; with step 0.01 the first candidate is 0.01.
    Broj c = p.cpoc + p.korak;
    Broj chT = 0;
    for (std::uint64_t prolaz = 1;; ++prolaz) {
        // Must precede the range test, where an infinite c would end the loop as an ordinary
        // NijeNadjeno.
        if (std::isinf(c) && !std::isinf(p.cpoc)) { // c + korak overflowed: a fault
            r = {Vrsta::Greska, c, 0, prolaz};
            return r;
        }
        if (!(c < p.ckraj))
            break;
        r.c = c;
        r.prolaz = prolaz;
        // The stop request is polled once per 1,048,576 candidates, so a shorter scan runs to its
        // end regardless.
        if ((prolaz & 0xFFFFF) == 0 && prekid.stop_requested()) {
            r.vrsta = Vrsta::Prekinuto;
            return r;
        }
        try {
            const ZastitaAritmetike zastita;
            // Computed once, inside the try, so that a fault here is reported as Greska at
            // candidate 1.
            if (prolaz == 1)
                chT = Ch(p.t);
            r.luzetarac = DuzinaKandidata(p.L, chT, c);
            Barijera(r);
            zastita.Proveri();
        } catch (const EAritmetickaGreska&) {
            r.vrsta = Vrsta::Greska;
            return r;
        }
        // The bounds are inclusive: with Lu 5.657 and tolerance 0.02, lengths from about 5.637 to
        // 5.677 match.
        if (p.tacnost >= std::fabs(p.Lu - r.luzetarac)) {
            r.vrsta = Vrsta::Nadjeno;
            return r;
        }
        const Broj sledeci = c + p.korak;
        // When korak is too small to change c, the loop would never end. Testing after the match
        // still gives this candidate its chance.
        if (sledeci == c) {
            r.vrsta = Vrsta::Zastoj;
            return r;
        }
        c = sledeci;
    }
    r.vrsta = Vrsta::NijeNadjeno;
    return r;
}

namespace {

Ishod Proracunaj(const TekstoviTrazenjaC& tekstovi, char separator, ListaRezultata& lista,
                 std::stop_token prekid, RezultatObicne* rezultat, bool doslovno)
{
    return IzvrsiZasticeno(lista, [&] {
        const ZastitaAritmetike zastita;
        struct {
            Broj q0, L, Lu, H, korak, cpoc, ckraj, tacnost;
        } u{};
        u.q0 = ProcitajBroj(tekstovi.q0, separator);
        u.L = ProcitajBroj(tekstovi.lRaspon, separator);
        u.Lu = ProcitajBroj(tekstovi.luzeta, separator);
        u.H = ProcitajBroj(tekstovi.h, separator);
        u.korak = ProcitajBroj(tekstovi.korak, separator);
        u.cpoc = ProcitajBroj(tekstovi.cpoc, separator);
        u.ckraj = ProcitajBroj(tekstovi.ckraj, separator);
        u.tacnost = ProcitajBroj(tekstovi.tacnost, separator);

        Barijera(u);
        // The negated comparisons also reject NaN. A cpoc slightly above ckraj passes: 2.005
        // against 2.0 with step 0.01 gives no candidates, hence NijeNadjeno.
        if (!(u.cpoc >= 0) || !(u.ckraj > 0) || !(u.korak > 0) || u.cpoc > u.ckraj + u.korak ||
            !(u.tacnost > 0) || !(u.q0 > 0) || !(u.L > 0) || !(u.Lu > 0) || u.L > u.Lu ||
            !(u.H >= 0))
            throw EMojIzuzetak();
        PodaciSkeniranja podaci{u.L, u.Lu, ArTh(u.H / u.Lu), u.korak, u.cpoc, u.ckraj, u.tacnost};
        Barijera(podaci);
        zastita.Proveri();

        if (prekid.stop_requested()) {
            lista.clear();
            return Ishod::Prekinuto;
        }
        const RezultatSkeniranja r =
            doslovno ? SkenirajDoslovno(podaci, prekid) : Skeniraj(podaci, prekid);
        switch (r.vrsta) {
        case RezultatSkeniranja::Vrsta::Nadjeno:
            break;
        case RezultatSkeniranja::Vrsta::NijeNadjeno:
            lista.clear();
            lista.emplace_back(NijeNadjenoC);
            return Ishod::NijeNadjeno;
        case RezultatSkeniranja::Vrsta::Prekinuto:
            lista.clear();
            return Ishod::Prekinuto;
        case RezultatSkeniranja::Vrsta::Greska:
            throw EAritmetickaGreska();
        case RezultatSkeniranja::Vrsta::Zastoj:
            throw EMojIzuzetak(); // the step no longer moves c: refused as an input
        case RezultatSkeniranja::Vrsta::Obustavljeno:
            lista.clear();
            lista.push_back(ObustavljenoTrazenje(r.c, separator));
            return Ishod::Obustavljeno;
        }

        const ZastitaAritmetike zastitaIzvestaja;
        GeometrijaLancanice g{};
        g.t = podaci.t;
        g.x0 = r.c * g.t;
        g.m = 0; // not computed again: the last pass of the scan gave the length
        g.Luzetarac = r.luzetarac;
        DovrsiGeometriju(g, u.q0, u.L, u.H, r.c);
        Barijera(g);
        zastitaIzvestaja.Proveri();

        IzvestajLancanice(u.Lu, r.c, u.q0, g, separator, lista);
        // Written only once the report is complete; on every other outcome the caller's object
        // stays untouched.
        if (rezultat != nullptr)
            *rezultat = {u.q0, u.L, u.Lu, u.H, r.c, g};
        return Ishod::Izvestaj;
    });
}

} // namespace

Ishod ProracunSaTrazenjemC(const TekstoviTrazenjaC& tekstovi, char separator, ListaRezultata& lista,
                           std::stop_token prekid, RezultatObicne* rezultat)
{
    return Proracunaj(tekstovi, separator, lista, std::move(prekid), rezultat, false);
}

Ishod ProracunSaDoslovnimTrazenjemC(const TekstoviTrazenjaC& tekstovi, char separator,
                                    ListaRezultata& lista, std::stop_token prekid,
                                    RezultatObicne* rezultat)
{
    // The literal scan has no budget, so Obustavljeno cannot come from this path.
    return Proracunaj(tekstovi, separator, lista, std::move(prekid), rezultat, true);
}

} // namespace lancanica
