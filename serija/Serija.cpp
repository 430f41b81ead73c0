// SPDX-License-Identifier: GPL-3.0-or-later
#include "Serija.hpp"

#include "Aritmetika.hpp"
#include "JednacinaStanja.hpp"
#include "KratkiZapis.hpp"
#include "PoljaCsv.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

namespace lancanica {
namespace {

// What one worker thread keeps between rows.
struct Radnik {
    char decimalni = '.';      // of the numbers
    char separatorPolja = ','; // between the fields
    std::stop_token prekid;
    ListaRezultata lista;
    std::vector<std::string_view> delovi;
    std::string rezerva;
    std::string greska;

    // Each number with a field separator in front; the texts of up to 16 numbers gathered in
    // one buffer and appended at once.
    void DodajBrojeve(std::string& izlaz, std::span<const Broj> v) const
    {
        constexpr std::size_t uGrupi = 16;
        char tekst[uGrupi * (NajduziKratkiZapis + 1)];
        while (!v.empty()) {
            const std::span<const Broj> grupa = v.first(std::min(uGrupi, v.size()));
            char* kraj = tekst;
            for (const Broj x : grupa) {
                *kraj++ = separatorPolja;
                kraj = UpisiKratko(x, decimalni, kraj);
            }
            izlaz.append(tekst, kraj);
            v = v.subspan(grupa.size());
        }
    }
    // The message of a calculation that gave no report: the single line it left.
    bool Neuspeh()
    {
        greska = lista.empty() ? std::string(GreskaUUlaznimPodacima) : lista.front();
        return false;
    }
};

// Computes one row from its fields (as many as the calculation's inputs): appends a separator
// and each result to `izlaz` and returns true, or returns false with the message in r.greska.
using IzracunajRed = bool (*)(const std::string_view* p, Radnik& r, std::string& izlaz);

struct OpisProracuna {
    KoloneProracuna kolone;
    IzracunajRed izracunaj;
};

const OpisProracuna parabolicna{
    Kolone(VrstaProracuna::Parabolicna),
    [](const std::string_view* p, Radnik& r, std::string& izlaz) {
        RezultatParabolicne x{};
        r.lista.clear();
        if (ProracunParabolicne({p[0], p[1], p[2], p[3]}, r.decimalni, r.lista, &x) !=
            Ishod::Izvestaj)
            return r.Neuspeh();
        r.DodajBrojeve(izlaz, VelicineParabolicne(x));
        return true;
    },
};

const OpisProracuna obicna{
    Kolone(VrstaProracuna::Obicna),
    [](const std::string_view* p, Radnik& r, std::string& izlaz) {
        RezultatObicne x{};
        r.lista.clear();
        if (ProracunZaPretpostavljenoC({p[0], p[1], p[2], p[3], p[4]}, r.decimalni, r.lista, &x) !=
            Ishod::Izvestaj)
            return r.Neuspeh();
        r.DodajBrojeve(izlaz, VelicineObicne(x));
        return true;
    },
};

const OpisProracuna traziC{
    Kolone(VrstaProracuna::TraziC),
    [](const std::string_view* p, Radnik& r, std::string& izlaz) {
        RezultatObicne x{};
        r.lista.clear();
        // The fields in the order of the window and the command line: ... CPOC CKRAJ CKORAK.
        if (ProracunSaTrazenjemC({.q0 = p[0],
                                  .lRaspon = p[1],
                                  .luzeta = p[2],
                                  .h = p[3],
                                  .korak = p[6],
                                  .cpoc = p[4],
                                  .ckraj = p[5],
                                  .tacnost = p[7]},
                                 r.decimalni, r.lista, r.prekid, &x) != Ishod::Izvestaj)
            return r.Neuspeh();
        r.DodajBrojeve(izlaz, VelicineTrazenjaC(x));
        return true;
    },
};

std::optional<ZadataVelicina> Zadato(std::string_view tekst)
{
    const std::size_t p = tekst.find_first_not_of(' ');
    if (p == std::string_view::npos)
        return std::nullopt;
    return ZadataVelicinaPoImenu(tekst.substr(p, tekst.find_last_not_of(' ') + 1 - p));
}

const OpisProracuna tacna{
    Kolone(VrstaProracuna::Tacna),
    [](const std::string_view* p, Radnik& r, std::string& izlaz) {
        const auto zadato = Zadato(p[3]);
        if (!zadato) {
            r.greska = "ZADATO mora biti duzina, strela, sila ili c";
            return false;
        }
        RezultatTacne x;
        try {
            // The numbers straight from the solver, without the report's lines.
            const ZastitaAritmetike punaPreciznost; // the reading accumulates in x87 too
            const Broj q0 = ProcitajBroj(p[0], r.decimalni);
            const Broj L = ProcitajBroj(p[1], r.decimalni);
            const Broj H = ProcitajBroj(p[2], r.decimalni);
            const Broj v = ProcitajBroj(p[4], r.decimalni);
            x = ResiTacnu(q0, L, H, *zadato, v, r.decimalni);
        } catch (const std::exception&) {
            // The calculation itself names the failure, exactly as a single run does.
            r.lista.clear();
            ProracunTacne({p[0], p[1], p[2], *zadato, p[4]}, r.decimalni, r.lista);
            return r.Neuspeh();
        }
        r.DodajBrojeve(izlaz, VelicineTacne(x));
        return true;
    },
};

// One change of state of a single span: from the governing state at sigma_m to the temperature T,
// by the method the row names (tacna or parabolicna).
const OpisProracuna stanje{
    Kolone(VrstaProracuna::Stanje),
    [](const std::string_view* p, Radnik& r, std::string& izlaz) {
        static constexpr std::string_view imena[] = {"PRESEK", "PRECNIK",    "MASA", "MODUL",
                                                     "ALFA",   "RASPON",     "VISINA",
                                                     "NAPREZANJE", "LED"};
        UlazStanja u;
        Broj v[9];
        Broj t = 0;
        try {
            const ZastitaAritmetike punaPreciznost;
            for (std::size_t i = 0; i < 9; ++i) {
                try {
                    v[i] = ProcitajBroj(p[i], r.decimalni);
                } catch (const std::exception&) {
                    r.greska = "Neispravan broj u polju " + std::string(imena[i]);
                    return false;
                }
            }
            try {
                t = ProcitajBroj(p[10], r.decimalni);
            } catch (const std::exception&) {
                r.greska = "Neispravan broj u polju T";
                return false;
            }
        } catch (const std::exception&) {
            r.greska = std::string(GreskaUUlaznimPodacima);
            return false;
        }
        std::string_view metoda = p[9];
        while (!metoda.empty() && metoda.front() == ' ')
            metoda.remove_prefix(1);
        while (!metoda.empty() && metoda.back() == ' ')
            metoda.remove_suffix(1);
        if (metoda == "tacna")
            u.metoda = MetodaStanja::Tacna;
        else if (metoda == "parabolicna")
            u.metoda = MetodaStanja::Parabolicna;
        else {
            r.greska = "METODA mora biti tacna ili parabolicna";
            return false;
        }
        u.provodnik.S = v[0];
        u.provodnik.d = v[1];
        u.provodnik.masa = v[2];
        u.provodnik.E = v[3];
        u.provodnik.alfa = v[4];
        u.rasponi = {{v[5], v[6]}};
        u.sigmaM = v[7];
        u.k = v[8];
        u.tOd = u.tDo = t;
        try {
            const RezultatStanja x = RacunajStanja(u, r.decimalni);
            const RezultatMetode& m = x.tacna ? *x.tacna : *x.parabolicna;
            const Stanje& s = m.stanja.back();
            izlaz += r.separatorPolja;
            izlaz += ImeMerodavnog(m.merodavno);
            r.DodajBrojeve(izlaz, std::array<Broj, 5>{s.sigma, s.H, s.strela, s.xStrele, s.Tmax});
            return true;
        } catch (const std::exception& e) {
            r.greska = e.what();
            return false;
        }
    },
};

const OpisProracuna& Opis(VrstaProracuna v)
{
    switch (v) {
    case VrstaProracuna::Stanje:
        return stanje;
    case VrstaProracuna::Tacna:
        return tacna;
    case VrstaProracuna::Obicna:
        return obicna;
    case VrstaProracuna::TraziC:
        return traziC;
    default:
        return parabolicna;
    }
}

// One input row: its line number and text, or a line too long to keep.
struct Red {
    std::uint64_t broj = 0;
    std::size_t pocetak = 0, duzina = 0;
    bool predug = false;
};

struct Blok {
    std::string ulaz;
    std::vector<Red> redovi;
    std::string izlaz;
    std::uint64_t gresaka = 0;
    bool gotov = false;
};

constexpr std::size_t redovaUBloku = 1024;
constexpr std::string_view oznakaUtf8 = "\xEF\xBB\xBF"; // the byte order mark
constexpr std::size_t bajtovaUBloku = std::size_t{1} << 16;

void DodajGresku(std::string_view poruka, Radnik& r, std::size_t izlaza, std::string& izlaz)
{
    izlaz.append(izlaza, r.separatorPolja);
    izlaz += r.separatorPolja;
    DodajPolje(poruka, r.separatorPolja, izlaz);
}

// Appends the output row of one input row.
bool ObradiRed(const OpisProracuna& opis, const Blok& blok, const Red& red, Radnik& r,
               std::string& izlaz)
{
    const std::size_t ulaza = opis.kolone.ulazi.size();
    const std::size_t izlaza = opis.kolone.izlazi.size();
    std::string poruka;
    bool deljiv = false;
    if (!red.predug) {
        const std::string_view tekst(blok.ulaz.data() + red.pocetak, red.duzina);
        // A NUL byte is no part of any field: the row is an error, its text not copied.
        if (tekst.find('\0') != std::string_view::npos)
            poruka = "red sadrzi znak NUL (red " + std::to_string(red.broj) + ")";
        else if (deljiv = PodeliRed(tekst, r.separatorPolja, r.delovi, r.rezerva); !deljiv)
            poruka = "neispravni navodnici (red " + std::to_string(red.broj) + ")";
        else if (r.delovi.size() != ulaza)
            poruka = "pogresan broj polja: " + std::to_string(r.delovi.size()) + " umesto " +
                     std::to_string(ulaza) + " (red " + std::to_string(red.broj) + ")";
    } else {
        poruka = "red duzi od " + std::to_string(NajduziRed) + " znakova (red " +
                 std::to_string(red.broj) + ")";
    }
    // The row's fields, as many as there are input columns.
    for (std::size_t i = 0; i < ulaza; ++i) {
        if (i > 0)
            izlaz += r.separatorPolja;
        if (deljiv && i < r.delovi.size())
            DodajPolje(r.delovi[i], r.separatorPolja, izlaz);
    }
    if (poruka.empty()) {
        const std::size_t pre = izlaz.size();
        if (opis.izracunaj(r.delovi.data(), r, izlaz)) {
            izlaz += r.separatorPolja; // an empty "greska"
            izlaz += '\n';
            return true;
        }
        izlaz.resize(pre);
        poruka = r.greska;
    }
    DodajGresku(poruka, r, izlaza, izlaz);
    izlaz += '\n';
    return false;
}

// Lines of the input, cut from the Citac's bytes.
class CitacRedova {
public:
    explicit CitacRedova(const Citac& citac) : citac_(citac), bafer_(NajduziRed + 2) {}

    enum class Stanje { Red, Kraj, Greska };

    // The next line without its end (CR dropped), valid until the next call; `predug` for a
    // line longer than the buffer, whose text is skipped.
    Stanje Sledeci(std::string_view& red, bool& predug)
    {
        predug = false;
        for (;;) {
            const char* p = bafer_.data();
            if (const void* nl = std::memchr(p + poc_, '\n', kraj_ - poc_)) {
                const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - p);
                red = Iseci(poc_, n);
                poc_ = n + 1;
                return Duzina(red, predug);
            }
            if (kraj_ == bafer_.size() && poc_ == 0) {
                // A line longer than the buffer: skip to its end.
                predug = true;
                if (!Preskoci())
                    return Stanje::Greska;
                red = {};
                return Stanje::Red;
            }
            if (eof_) {
                if (poc_ == kraj_)
                    return Stanje::Kraj;
                red = Iseci(poc_, kraj_);
                poc_ = kraj_;
                return Duzina(red, predug);
            }
            if (Dopuni() < 0)
                return Stanje::Greska;
        }
    }

    // True when the next line needs a read.
    bool MoraCekati() const
    {
        return !eof_ && std::memchr(bafer_.data() + poc_, '\n', kraj_ - poc_) == nullptr;
    }

private:
    // A line longer than NajduziRed (which the buffer, with room for its CR LF, may still hold)
    // is too long all the same.
    static Stanje Duzina(std::string_view& red, bool& predug)
    {
        if (red.size() > NajduziRed) {
            predug = true;
            red = {};
        }
        return Stanje::Red;
    }

    std::string_view Iseci(std::size_t od, std::size_t doKraja) const
    {
        std::size_t n = doKraja;
        if (n > od && bafer_[n - 1] == '\r')
            --n;
        return {bafer_.data() + od, n - od};
    }

    std::ptrdiff_t Dopuni()
    {
        if (poc_ > 0) {
            std::memmove(bafer_.data(), bafer_.data() + poc_, kraj_ - poc_);
            kraj_ -= poc_;
            poc_ = 0;
        }
        const std::ptrdiff_t n = citac_(bafer_.data() + kraj_, bafer_.size() - kraj_);
        if (n < 0)
            return n;
        if (n == 0)
            eof_ = true;
        kraj_ += static_cast<std::size_t>(n);
        return n;
    }

    // Drops bytes up to and including the next line end.
    bool Preskoci()
    {
        for (;;) {
            const char* p = bafer_.data();
            if (const void* nl = std::memchr(p + poc_, '\n', kraj_ - poc_)) {
                poc_ = static_cast<std::size_t>(static_cast<const char*>(nl) - p) + 1;
                return true;
            }
            poc_ = kraj_ = 0;
            const std::ptrdiff_t n = citac_(bafer_.data(), bafer_.size());
            if (n < 0)
                return false;
            if (n == 0) {
                eof_ = true;
                return true;
            }
            kraj_ = static_cast<std::size_t>(n);
        }
    }

    const Citac& citac_;
    std::vector<char> bafer_;
    std::size_t poc_ = 0, kraj_ = 0;
    bool eof_ = false;
};

bool PreskaceSe(std::string_view red)
{
    const std::size_t i = red.find_first_not_of(" \t");
    return i == std::string_view::npos || red[i] == '#';
}

// A first line that names the input columns (as a spreadsheet writes them), in any case.
bool JeZaglavlje(std::string_view red, const OpisProracuna& opis, char separator)
{
    std::vector<std::string_view> polja;
    std::string rezerva;
    if (!PodeliRed(red, separator, polja, rezerva) || polja.size() != opis.kolone.ulazi.size())
        return false;
    auto ime = opis.kolone.ulazi.begin();
    for (std::string_view polje : polja) {
        const std::size_t p = polje.find_first_not_of(' ');
        polje = p == std::string_view::npos ? std::string_view{}
                                            : polje.substr(p, polje.find_last_not_of(' ') + 1 - p);
        if (polje.size() != ime->size() ||
            !std::equal(polje.begin(), polje.end(), ime->begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            return false;
        ++ime;
    }
    return true;
}

// The shared state of a batch. Blocks are numbered in input order; block b lives in slot
// b % blokovi.size(). [napisano, procitano) are in flight, [uzeto, procitano) wait for a worker.
struct Tok {
    std::vector<Blok> blokovi;
    std::mutex mx;
    std::condition_variable imaPosla, imaGotovih, imaMesta;
    std::uint64_t procitano = 0, uzeto = 0, napisano = 0;
    bool krajUlaza = false;
    bool stani = false;
    std::exception_ptr izuzetak;
};

void Radi(std::stop_token prekid, Tok& tok, const OpisProracuna& opis, const OpcijeSerije& o)
{
    const ZastitaAritmetike punaPreciznost; // the core's floating-point state on this thread
    Radnik r;
    r.decimalni = o.decimalniSeparator;
    r.separatorPolja = SeparatorPolja(o.decimalniSeparator);
    r.prekid = prekid;
    for (;;) {
        std::uint64_t b = 0;
        {
            std::unique_lock zakljucano(tok.mx);
            tok.imaPosla.wait(zakljucano, [&] {
                return tok.stani || tok.uzeto < tok.procitano || tok.krajUlaza;
            });
            if (tok.stani || tok.uzeto == tok.procitano)
                return;
            b = tok.uzeto++;
        }
        Blok& blok = tok.blokovi[b % tok.blokovi.size()];
        try {
            blok.izlaz.clear();
            blok.gresaka = 0;
            for (const Red& red : blok.redovi) {
                if (prekid.stop_requested())
                    break;
                if (!ObradiRed(opis, blok, red, r, blok.izlaz))
                    ++blok.gresaka;
            }
        } catch (...) {
            std::lock_guard zakljucano(tok.mx);
            tok.izuzetak = std::current_exception();
            tok.stani = true;
            tok.imaGotovih.notify_all();
            tok.imaMesta.notify_all();
            tok.imaPosla.notify_all();
            return;
        }
        std::lock_guard zakljucano(tok.mx);
        blok.gotov = true;
        tok.imaGotovih.notify_all();
    }
}

} // namespace

std::string ZaglavljeSerije(VrstaProracuna proracun, char decimalniSeparator)
{
    const OpisProracuna& opis = Opis(proracun);
    const char s = SeparatorPolja(decimalniSeparator);
    std::string z;
    for (const std::string_view ime : opis.kolone.ulazi) {
        z += ime;
        z += s;
    }
    for (const std::string_view ime : opis.kolone.izlazi) {
        z += ime;
        z += s;
    }
    z += KolonaGreske;
    return z;
}

IshodSerije IzvrsiSeriju(const OpcijeSerije& opcije, const Citac& citac, const Pisac& pisac)
{
    const OpisProracuna& opis = Opis(opcije.proracun);
    IshodSerije ishod;
    if (!pisac(ZaglavljeSerije(opcije.proracun, opcije.decimalniSeparator) + '\n')) {
        ishod.vrsta = IshodSerije::Vrsta::GreskaPisanja;
        return ishod;
    }

    const unsigned niti = std::max(1u, opcije.niti);
    Tok tok;
    tok.blokovi.resize(2 * static_cast<std::size_t>(niti) + 2);
    bool greskaPisanja = false;
    bool greskaCitanja = false;
    {
        std::vector<std::jthread> radnici;
        radnici.reserve(niti);
        for (unsigned i = 0; i < niti; ++i)
            radnici.emplace_back(Radi, std::ref(tok), std::cref(opis), std::cref(opcije));

        // The writer: finished blocks in order, as soon as each is done.
        std::jthread pisar([&] {
            for (;;) {
                Blok* blok = nullptr;
                {
                    std::unique_lock zakljucano(tok.mx);
                    tok.imaGotovih.wait(zakljucano, [&] {
                        return tok.stani ||
                               (tok.napisano < tok.procitano &&
                                tok.blokovi[tok.napisano % tok.blokovi.size()].gotov) ||
                               (tok.krajUlaza && tok.napisano == tok.procitano);
                    });
                    if (tok.stani || tok.napisano == tok.procitano)
                        return;
                    blok = &tok.blokovi[tok.napisano % tok.blokovi.size()];
                }
                if (!pisac(blok->izlaz)) {
                    std::lock_guard zakljucano(tok.mx);
                    greskaPisanja = true;
                    tok.stani = true;
                    tok.imaPosla.notify_all();
                    tok.imaMesta.notify_all();
                    for (std::jthread& r : radnici)
                        r.request_stop();
                    return;
                }
                std::lock_guard zakljucano(tok.mx);
                ishod.redova += blok->redovi.size();
                ishod.redovaSaGreskom += blok->gresaka;
                blok->gotov = false;
                ++tok.napisano;
                tok.imaMesta.notify_one();
            }
        });

        // This thread reads: a block goes to the workers when it is full, or as soon as the
        // next line would have to wait for input (so that a slow producer sees its rows).
        CitacRedova ulaz(citac);
        std::uint64_t brojReda = 0;
        bool prviRed = true;
        bool kraj = false;
        while (!kraj) {
            std::uint64_t b = 0;
            {
                std::unique_lock zakljucano(tok.mx);
                tok.imaMesta.wait(zakljucano, [&] {
                    return tok.stani || tok.procitano - tok.napisano < tok.blokovi.size();
                });
                if (tok.stani)
                    break;
                b = tok.procitano;
            }
            Blok& blok = tok.blokovi[b % tok.blokovi.size()];
            blok.ulaz.clear();
            blok.redovi.clear();
            while (blok.redovi.size() < redovaUBloku && blok.ulaz.size() < bajtovaUBloku) {
                if (!blok.redovi.empty() && ulaz.MoraCekati())
                    break;
                std::string_view red;
                bool predug = false;
                const CitacRedova::Stanje s = ulaz.Sledeci(red, predug);
                if (s != CitacRedova::Stanje::Red) {
                    greskaCitanja = s == CitacRedova::Stanje::Greska;
                    kraj = true;
                    break;
                }
                ++brojReda;
                if (brojReda == 1 && red.starts_with(oznakaUtf8))
                    red.remove_prefix(oznakaUtf8.size()); // as spreadsheets save CSV
                if (!predug && PreskaceSe(red))
                    continue;
                if (std::exchange(prviRed, false) && !predug &&
                    JeZaglavlje(red, opis, SeparatorPolja(opcije.decimalniSeparator)))
                    continue;
                blok.redovi.push_back({brojReda, blok.ulaz.size(), red.size(), predug});
                blok.ulaz += red;
            }
            if (!blok.redovi.empty()) {
                std::lock_guard zakljucano(tok.mx);
                ++tok.procitano;
                tok.imaPosla.notify_one();
            }
        }
        std::lock_guard zakljucano(tok.mx);
        tok.krajUlaza = true;
        tok.imaPosla.notify_all();
        tok.imaGotovih.notify_all();
    } // the writer and the workers are joined here
    if (tok.izuzetak)
        std::rethrow_exception(tok.izuzetak);
    if (greskaPisanja)
        ishod.vrsta = IshodSerije::Vrsta::GreskaPisanja;
    else if (greskaCitanja)
        ishod.vrsta = IshodSerije::Vrsta::GreskaCitanja;
    return ishod;
}

} // namespace lancanica
