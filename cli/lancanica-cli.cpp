// SPDX-License-Identifier: GPL-3.0-or-later
// lancanica-cli: the calculations of Lancanica from the command line, for scripts and batch
// work. Each argument is read like the text of an entry field; the report goes to standard output
// line by line, exactly as the result box of the program shows it, or with --json as one object.

#include "Dokument.hpp"
#include "Json.hpp"
#include "KomandnaSerija.hpp"
#include "PdfIzvoz.hpp"
#include "ProracunObicne.hpp"
#include "ProracunParabolicne.hpp"
#include "Crtez.hpp"
#include "ProracunTacne.hpp"
#include "ProracunTrazenjaC.hpp"

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace lancanica;

constexpr int kodIzvestaj = 0;
constexpr int kodNijeNadjeno = 1;
constexpr int kodGreska = 2;
constexpr int kodObustavljeno = 3;
constexpr int kodUpotreba = 64;
constexpr int kodNedostupno = 69; // EX_UNAVAILABLE: --pdf in a build without Qt
constexpr int kodPisanje = 74;    // EX_IOERR
constexpr int kodNeUpisujeCrtez = 73; // the drawing's file could not be written (EX_CANTCREAT)

// The page of the drawing written with --svg, in pixels.
constexpr int sirinaSvg = 800, visinaSvg = 500;

constexpr std::string_view tekstUpotrebe =
    "Upotreba:\n"
    "  lancanica-cli [--separator=Z] [--json] parabolicna Q0 LRASPON H SO\n"
    "  lancanica-cli [--separator=Z] [--json] obicna Q0 LRASPON LUZETA H C\n"
    "  lancanica-cli [--separator=Z] [--json] trazi-c Q0 LRASPON LUZETA H CPOC CKRAJ CKORAK TACNOST\n"
    "  lancanica-cli [--separator=Z] [--json] --doslovno trazi-c ...\n"
    "  lancanica-cli [--separator=Z] [--json] tacna Q0 LRASPON H ZADATO VREDNOST [--svg DATOTEKA]\n"
    "  lancanica-cli [--separator=Z] PRORACUN --csv DATOTEKA|- [--niti N]\n"
    "  (svaki proracun i sa --pdf DATOTEKA)\n"
    "  lancanica-cli --help | --version\n"
    "\n"
    "  parabolicna  parabolicna lancanica: opterecenje q0 [kN/m], raspon [m],\n"
    "               visinska razlika h [m], sila u temenu So [kN]\n"
    "  obicna       obicna lancanica za pretpostavljeno c: q0 [kN/m], raspon [m],\n"
    "               duzina uzeta [m], visinska razlika H [m], parametar c [m]\n"
    "  trazi-c      obicna lancanica, c se trazi od CPOC do CKRAJ sa korakom CKORAK\n"
    "               dok duzina uzeta ne odgovara zadatoj u granicama TACNOST [m]\n"
    "  tacna        tacna lancanica, c se resava: q0 [kN/m], raspon [m], visina B\n"
    "               iznad A H [m] (bilo kog znaka) i ZADATO, jedno od: duzina (uzeta,\n"
    "               [m]), strela [m], sila (horizontalna So, [kN]), c [m]; sa --svg\n"
    "               jos i crtez uzeta u razmeri (SVG, 800x500) u DATOTEKA\n"
    "\n"
    "  --separator=Z  decimalni separator ulaznih brojeva i izvestaja\n"
    "  --json         umesto izvestaja jedan JSON objekat sa brojevima izvestaja\n"
    "                 (17 cifara, tacka kao separator) ili {\"greska\": \"...\"}\n"
    "  --doslovno     trazi-c proverava kandidata po kandidata, bez preskakanja\n"
    "                 (sporo, za proveru rucno; ne obustavlja se)\n"
    "  --csv          serija: svaki red datoteke (- je standardni ulaz) nosi polja\n"
    "                 proracuna redom kao argumenti (tacna: Q0,LRASPON,H,ZADATO,\n"
    "                 VREDNOST); izlaz je zaglavlje pa po jedan red rezultata za svaki\n"
    "                 red ulaza, istim redom, a red koji ne moze da se izracuna nosi\n"
    "                 poruku u koloni greska. Polja se odvajaju zarezom, a tackom-\n"
    "                 zarezom kada je decimalni separator zarez. Prazni redovi, redovi\n"
    "                 koji pocinju sa # i prvi red sa imenima kolona ulaza se\n"
    "                 preskacu. Brojevi su najkraci zapisi koji se citaju tacno.\n"
    "  --niti N       broj niti serije (podrazumevano: broj jezgara)\n"
    "  --pdf DATOTEKA (ili --pdf=DATOTEKA) upisuje i dokument izvestaja (naslov,\n"
    "                 datum, ulazni podaci, izvestaj, slika) kao PDF, A4, isti kao\n"
    "                 \"Sacuvaj izvestaj...\" programa\n"
    "\n"
    "Svaki broj se cita kao tekst polja u prozoru programa. Decimalni separator je\n"
    "onaj iz regionalnih podesavanja (LC_NUMERIC), osim ako je zadat sa --separator.\n"
    "Izlazni kod: 0 izvestaj, 1 nije nadjeno c, 2 greska u ulaznim podacima\n"
    "(tacna: poruka koja imenuje gresku), 3 trazenje obustavljeno (duzine odredjuje\n"
    "samo zaokruzivanje), 64 pogresni argumenti, 69 PDF nije dostupan (preveden bez\n"
    "Qt), 73 crtez (--svg) nije upisan, 74 izlaz ili PDF se ne moze upisati,\n"
    "130/143 prekinuto signalom SIGINT/SIGTERM (nista se ne upisuje).\n"
    "Serija: 0 svi redovi izracunati, 2 neki red ima gresku, 66 ulazna datoteka\n"
    "ne moze da se otvori, 74 greska citanja ili pisanja.\n";

// The signal that asked the program to stop, 0 while none did.
std::atomic<int> primljenSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void PrimiSignal(int signal)
{
    primljenSignal.store(signal);
}

// Writes the text to standard output; on failure a message and kodPisanje instead of `kod`.
int IspisiIliJavi(std::string_view tekst, int kod)
{
    if (std::fwrite(tekst.data(), 1, tekst.size(), stdout) == tekst.size() &&
        std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return kod;
    std::cerr << "lancanica-cli: izlaz se ne moze upisati\n";
    return kodPisanje;
}

// Runs the calculation in a thread of its own, so that SIGINT and SIGTERM can stop it: the
// handler only records the signal, this thread passes it on as a stop request.
Ishod IzvrsiPrekidivo(const std::function<Ishod(std::stop_token)>& proracun)
{
    std::signal(SIGINT, PrimiSignal);
    std::signal(SIGTERM, PrimiSignal);
    std::stop_source zaustavi;
    std::packaged_task<Ishod()> zadatak([&] { return proracun(zaustavi.get_token()); });
    std::future<Ishod> ishod = zadatak.get_future();
    std::jthread racun(std::move(zadatak));
    while (ishod.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (primljenSignal.load() != 0)
            zaustavi.request_stop();
    return ishod.get();
}

// Writes the SVG text to the file; false when it cannot be written completely.
bool UpisiDatoteku(const std::string& ime, const std::string& tekst)
{
    std::ofstream izlaz(ime, std::ios::binary | std::ios::trunc);
    izlaz << tekst;
    izlaz.close();
    return !izlaz.fail();
}

// The decimal separator of the user's regional settings; the point where the locale's is not a
// single character.
char SeparatorIzPodesavanja()
{
    if (std::setlocale(LC_NUMERIC, "") == nullptr)
        return '.';
    const char* tacka = std::localeconv()->decimal_point;
    const char separator = std::strlen(tacka) == 1 ? SeparatorIliTacka(tacka[0]) : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

int Upotreba(std::string_view greska)
{
    std::cerr << "lancanica-cli: " << greska << "\n\n" << tekstUpotrebe;
    return kodUpotreba;
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // The report is the same bytes on every system: lines end in LF, not in the CR LF the text
    // mode of the C runtime would write.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::vector<std::string_view> argumenti(argv + 1, argv + argc);
    std::optional<char> separator;
    bool json = false;
    bool doslovno = false;
    std::optional<std::string> pdf;
    std::size_t i = 0;
    for (; i < argumenti.size() && argumenti[i].starts_with("--"); ++i) {
        const std::string_view a = argumenti[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--help")
            return IspisiIliJavi(tekstUpotrebe, 0);
        if (a == "--version")
            return IspisiIliJavi(std::string("lancanica-cli ") + LANCANICA_VERZIJA + '\n', 0);
        if (a == "--doslovno") {
            doslovno = true;
            continue;
        }
        if (a == "--json") {
            json = true;
            continue;
        }
        if (a.starts_with("--separator=")) {
            const std::string_view z = a.substr(std::strlen("--separator="));
            if (z.size() != 1 || !MozeBitiSeparator(z[0]))
                return Upotreba("separator mora biti jedan znak (ne cifra, znak, E ni razmak)");
            separator = z[0];
            continue;
        }
        if (a == "--pdf" || a.starts_with("--pdf=")) {
            if (a == "--pdf") {
                if (++i >= argumenti.size())
                    return Upotreba("--pdf trazi ime datoteke");
                pdf = std::string(argumenti[i]);
            } else {
                pdf = std::string(a.substr(std::strlen("--pdf=")));
            }
            if (pdf->empty())
                return Upotreba("--pdf trazi ime datoteke");
            if (!PdfDostupan()) {
                std::cerr << "lancanica-cli: " << SacuvajPdf({}, pdf->c_str()) << '\n';
                return kodNedostupno;
            }
            continue;
        }
        return Upotreba("nepoznata opcija " + std::string(a));
    }
    if (i >= argumenti.size())
        return Upotreba("nedostaje proracun");
    const std::string_view proracun = argumenti[i++];
    const std::vector<std::string_view> t(argumenti.begin() + static_cast<std::ptrdiff_t>(i),
                                          argumenti.end());
    auto brojArgumenata = [&](std::size_t potrebno) {
        return t.size() == potrebno;
    };
    const char sep = separator ? *separator : SeparatorIzPodesavanja();
    if (const auto serija = ProcitajZahtevSerije(t)) {
        const auto vrsta = ProracunPoImenu(proracun);
        if (!vrsta)
            return Upotreba("nepoznat proracun " + std::string(proracun));
        if (!serija->greska.empty())
            return Upotreba(serija->greska);
        if (json || doslovno)
            return Upotreba("--json i --doslovno ne idu uz --csv");
        return PokreniSeriju(*vrsta, *serija, sep);
    }

    ListaRezultata lista;
    Ishod ishod{};
    std::string objekat; // the JSON of a report
    std::optional<std::string> svg; // where the drawing goes
    std::string crtez;
    Dokument dokument;   // for --pdf: the same document as the window's
    if (proracun == "parabolicna") {
        if (!brojArgumenata(4))
            return Upotreba("parabolicna trazi 4 broja");
        const TekstoviParabolicne tekstovi{t[0], t[1], t[2], t[3]};
        RezultatParabolicne r{};
        ishod = IzvrsiPrekidivo([&](std::stop_token) {
            return ProracunParabolicne(tekstovi, sep, lista, &r);
        });
        if (ishod == Ishod::Izvestaj)
            objekat = json::Parabolicna(r);
        dokument = DokumentParabolicne(tekstovi, lista, sep, DanasnjiDatum());
    } else if (proracun == "obicna") {
        if (!brojArgumenata(5))
            return Upotreba("obicna trazi 5 brojeva");
        const TekstoviPretpostavljenoC tekstovi{t[0], t[1], t[2], t[3], t[4]};
        RezultatObicne r{};
        ishod = IzvrsiPrekidivo([&](std::stop_token) {
            return ProracunZaPretpostavljenoC(tekstovi, sep, lista, &r);
        });
        if (ishod == Ishod::Izvestaj)
            objekat = json::Obicna(r);
        dokument = DokumentPretpostavljenogC(tekstovi, lista, sep, DanasnjiDatum());
    } else if (proracun == "trazi-c") {
        if (!brojArgumenata(8))
            return Upotreba("trazi-c trazi 8 brojeva");
        // Fields in the order of the window: ... CPOC CKRAJ CKORAK TACNOST.
        RezultatObicne r{};
        const TekstoviTrazenjaC tekstovi{.q0 = t[0], .lRaspon = t[1], .luzeta = t[2], .h = t[3],
                                         .korak = t[6], .cpoc = t[4], .ckraj = t[5], .tacnost = t[7]};
        ishod = IzvrsiPrekidivo([&](std::stop_token prekid) {
            return doslovno ? ProracunSaDoslovnimTrazenjemC(tekstovi, sep, lista, prekid, &r)
                            : ProracunSaTrazenjemC(tekstovi, sep, lista, prekid, &r);
        });
        if (ishod == Ishod::Izvestaj)
            objekat = json::Obicna(r);
        dokument = DokumentTrazenjaC(tekstovi, lista, sep, DanasnjiDatum());
    } else if (proracun == "tacna") {
        const bool saCrtezom = t.size() == 7 && t[5] == "--svg";
        if (saCrtezom)
            svg = std::string(t[6]);
        if (!brojArgumenata(5) && !saCrtezom)
            return Upotreba("tacna trazi Q0 LRASPON H ZADATO VREDNOST [--svg DATOTEKA]");
        const std::optional<ZadataVelicina> zadato = ZadataVelicinaPoImenu(t[3]);
        if (!zadato)
            return Upotreba("ZADATO mora biti duzina, strela, sila ili c, ne " + std::string(t[3]));
        const TekstoviTacne tekstovi{t[0], t[1], t[2], *zadato, t[4]};
        RezultatTacne r;
        ishod = IzvrsiPrekidivo([&](std::stop_token) {
            return ProracunTacne(tekstovi, sep, lista, &r);
        });
        if (ishod == Ishod::Izvestaj)
            objekat = json::Tacna(r);
        if (ishod == Ishod::Izvestaj && svg)
            crtez = UpisiSvg(NacrtajTacnu(r, sep), sirinaSvg, visinaSvg);
        dokument = DokumentTacne(tekstovi, lista, sep, DanasnjiDatum());
    } else {
        return Upotreba("nepoznat proracun " + std::string(proracun));
    }

    if (const int signal = primljenSignal.load(); signal != 0)
        return 128 + signal; // stopped: nothing is written
    std::string izlaz;
    if (json) {
        // A report's numbers, or the single line that took its place.
        izlaz = (ishod == Ishod::Izvestaj ? objekat
                                          : json::Greska(lista.empty() ? "" : lista.front())) +
                '\n';
    } else {
        for (const std::string& red : lista)
            izlaz += red + '\n';
    }
    const int kod = [&] {
        switch (ishod) {
        case Ishod::Izvestaj:
            return kodIzvestaj;
        case Ishod::NijeNadjeno:
            return kodNijeNadjeno;
        case Ishod::Obustavljeno:
            return kodObustavljeno;
        default:
            return kodGreska;
        }
    }();
    if (const int ispisano = IspisiIliJavi(izlaz, kod); ispisano != kod)
        return ispisano;
    if (!crtez.empty() && !UpisiDatoteku(*svg, crtez)) {
        std::cerr << "lancanica-cli: nije moguce upisati crtez u " << *svg << '\n';
        return kodNeUpisujeCrtez;
    }
    if (!pdf)
        return kod;
    if (const std::string razlog = SacuvajPdf(dokument, pdf->c_str()); !razlog.empty()) {
        std::cerr << "lancanica-cli: izvestaj nije sacuvan u datoteku " << *pdf << ": " << razlog
                  << '\n';
        return kodPisanje;
    }
    return kod;
}
