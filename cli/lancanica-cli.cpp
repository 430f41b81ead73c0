// SPDX-License-Identifier: GPL-3.0-or-later
// lancanica-cli: the calculations of Lancanica from the command line, for scripts and batch
// work. Each argument is read like the text of an entry field; the report goes to standard output
// line by line, exactly as the result box of the program shows it, or with --json as one object.
// The calculations are the rows of the table in Komande.cpp; here are only the options that every
// calculation shares, the run on a stoppable thread and the writing of the results.

#include "Brojevi.hpp"
#include "Json.hpp"
#include "KomandnaSerija.hpp"
#include "Komande.hpp"
#include "PdfIzvoz.hpp"
#include "RazlogGreske.hpp"
#include "RezimRacunanja.hpp"
#include "UpisDatoteke.hpp"

#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <new>
#include <cstring>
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
constexpr int kodNemaMemorije = 71; // EX_OSERR: the memory ran out
constexpr int kodPisanje = 74;    // EX_IOERR
constexpr int kodNeUpisujeCrtez = 73; // a file of the calculation could not be written (EX_CANTCREAT)

// --help: the usage lines and descriptions of the table's rows between the shared texts.
constexpr std::string_view pomocOpcije =
    "  --separator=Z  decimalni separator ulaznih brojeva i izvestaja\n"
    "  --json         umesto izvestaja jedan JSON objekat sa brojevima izvestaja\n"
    "                 (17 cifara, tacka kao separator) ili {\"greska\": \"...\"}\n";
constexpr std::string_view pomocSerija =
    "  --csv          serija: svaki red datoteke (- je standardni ulaz) nosi polja\n"
    "                 proracuna redom kao argumenti (tacna: Q0,LRASPON,H,ZADATO,\n"
    "                 VREDNOST); izlaz je zaglavlje pa po jedan red rezultata za svaki\n"
    "                 red ulaza, istim redom, a red koji ne moze da se izracuna nosi\n"
    "                 poruku u koloni greska. Polja se odvajaju zarezom, a tackom-\n"
    "                 zarezom kada je decimalni separator zarez. Prazni redovi, redovi\n"
    "                 koji pocinju sa # i prvi red sa imenima kolona ulaza se\n"
    "                 preskacu. Red ima najvise 262144 znaka (bez kraja reda); duzi red\n"
    "                 i red sa znakom NUL su redovi sa greskom. Brojevi su najkraci\n"
    "                 zapisi koji se citaju tacno.\n"
    "  --niti N       broj niti serije (podrazumevano: broj jezgara)\n"
    "  --pdf DATOTEKA (ili --pdf=DATOTEKA) upisuje i dokument izvestaja (naslov,\n"
    "                 datum, ulazni podaci, izvestaj, slika) kao PDF, A4, isti kao\n"
    "                 \"Sacuvaj izvestaj...\" programa\n"
    "  --help, -h     ovo uputstvo\n"
    "\n"
    "Opcije mogu da stoje i pre i posle imena proracuna i njegovih brojeva; posle\n"
    "-- sve su brojevi (broj koji pocinje sa - nikad nije opcija). Svaka opcija se\n"
    "zadaje najvise jednom.\n"
    "Svaki broj se cita kao tekst polja u prozoru programa. Decimalni separator je\n"
    "onaj iz regionalnih podesavanja (LC_NUMERIC), osim ako je zadat sa --separator.\n"
    "Datoteka koja se upisuje zamenjuje se tek cela; simbolicka veza vodi do svog\n"
    "cilja, a uredjaj i FIFO se pisu na mestu.\n"
    "Izlazni kod: 0 izvestaj, 1 nije nadjeno c, 2 greska u ulaznim podacima\n"
    "(tacna: poruka koja imenuje gresku), 3 trazenje obustavljeno (duzine odredjuje\n"
    "samo zaokruzivanje), 64 pogresni argumenti, 69 PDF nije dostupan (preveden bez\n"
    "Qt), 71 nema dovoljno memorije, 73 crtez (--svg) nije upisan, 74 izlaz ili PDF\n"
    "se ne moze upisati, 130/143 prekinuto signalom SIGINT/SIGTERM (proracun ne\n"
    "upisuje nista).\n"
    "Stanje: 1 stanje ne postoji (bez resenja ili pritisnuto uze), 2 greska u\n"
    "ulaznim podacima, nepoznat provodnik, datoteka .lanc koja se ne moze\n"
    "procitati, nije nasa, nije ispravan JSON ili je iz novije verzije (poruka\n"
    "imenuje datoteku, red i kolonu). Stanje i provodnici pisu poruku o gresci na\n"
    "standardnu gresku.\n"
    "Trasa: kao stanje, i poruku pise na standardnu gresku; 2 i los teren (--teren)\n"
    "ili los stub, tacka ili objekat.\n"
    "Serija: 0 svi redovi izracunati, 2 neki red ima gresku, 66 ulazna datoteka\n"
    "ne moze da se otvori, 74 greska citanja ili pisanja, 130/143 prekinuta\n"
    "signalom: redovi koji su vec upisani ostaju, svaki ceo.\n";

std::string TekstUpotrebe()
{
    std::string tekst = "Upotreba:\n";
    for (const Komanda& k : Komande()) {
        tekst += "  lancanica-cli [--separator=Z] [--json] ";
        tekst += k.ime;
        if (!k.polja.empty()) {
            tekst += ' ';
            tekst += k.polja;
        }
        for (const OpcijaKomande& o : k.opcije) {
            tekst += " [";
            tekst += o.ime;
            if (!o.vrednost.empty())
                tekst += ' ' + std::string(o.vrednost);
            tekst += ']';
        }
        tekst += '\n';
    }
    tekst += "  lancanica-cli [--separator=Z] PRORACUN --csv DATOTEKA|- [--niti N]\n"
             "  (svaki proracun i sa --pdf DATOTEKA)\n"
             "  lancanica-cli --help | --version\n"
             "\n";
    for (const Komanda& k : Komande())
        tekst += k.opis;
    tekst += '\n';
    tekst += pomocOpcije;
    for (const Komanda& k : Komande())
        for (const OpcijaKomande& o : k.opcije)
            tekst += o.opis;
    tekst += pomocSerija;
    return tekst;
}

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
IzlazKomande IzvrsiPrekidivo(const std::function<IzlazKomande(std::stop_token)>& proracun)
{
    std::signal(SIGINT, PrimiSignal);
    std::signal(SIGTERM, PrimiSignal);
    std::stop_source zaustavi;
    std::packaged_task<IzlazKomande()> zadatak([&] {
        const RezimRacunanja rezim; // a new thread: Windows starts it with a 53-bit x87
        return proracun(zaustavi.get_token());
    });
    std::future<IzlazKomande> izlaz = zadatak.get_future();
    std::jthread racun(std::move(zadatak));
    while (izlaz.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        if (primljenSignal.load() != 0)
            zaustavi.request_stop();
    return izlaz.get();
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
    std::cerr << "lancanica-cli: " << greska << "\n\n" << TekstUpotrebe();
    return kodUpotreba;
}

// The options that every calculation shares; the table's rows add their own.
enum class Zajednicka { Separator, Json, Pdf, Csv, Niti, Pomoc, Verzija };
struct OpisZajednicke {
    std::string_view ime;
    Zajednicka vrsta;
    std::string_view vrednost; // what it takes, for the message when it is missing
};
constexpr OpisZajednicke zajednicke[] = {
    {"--separator", Zajednicka::Separator, "jedan znak (--separator=Z)"},
    {"--json", Zajednicka::Json, ""},
    {"--pdf", Zajednicka::Pdf, "ime datoteke"},
    {"--csv", Zajednicka::Csv, "datoteku ili - (standardni ulaz)"},
    {"--niti", Zajednicka::Niti, "ceo broj od 1 do 256"},
    {"--help", Zajednicka::Pomoc, ""},
    {"-h", Zajednicka::Pomoc, ""},
    {"--version", Zajednicka::Verzija, ""},
};
static_assert(NajviseNiti == 256);

// The command line sorted: the shared options, the calculations' own, and the other words (the
// calculation's name, then its fields).
struct Linija {
    std::optional<char> separator;
    bool json = false;
    std::optional<std::string> pdf;
    std::optional<std::string> csv;
    std::optional<std::string_view> niti;
    std::vector<std::pair<std::string_view, std::string_view>> opcijeProracuna;
    std::vector<std::string_view> reci;
};

// An own option of some calculation in the table, the first that declares `ime`.
const OpcijaKomande* OpcijaProracuna(std::string_view ime)
{
    for (const Komanda& k : Komande())
        for (const OpcijaKomande& o : k.opcije)
            if (o.ime == ime)
                return &o;
    return nullptr;
}

// A word that is an option: "--..." or "-h". Any other word that starts with '-' is a number.
bool JeOpcija(std::string_view a)
{
    return (a.starts_with("--") && a.size() > 2) || a == "-h";
}

// Reads the options anywhere on the line. Returns an exit status when the program is done
// (--help, --version, a usage error), else nullopt with `linija` filled.
std::optional<int> ProcitajLiniju(const std::vector<std::string_view>& argumenti, Linija& linija)
{
    bool krajOpcija = false;
    std::vector<std::string_view> zadate; // the options given so far, by name
    for (std::size_t i = 0; i < argumenti.size(); ++i) {
        const std::string_view a = argumenti[i];
        if (!krajOpcija && a == "--") {
            krajOpcija = true;
            continue;
        }
        if (krajOpcija || !JeOpcija(a)) {
            linija.reci.push_back(a);
            continue;
        }
        const std::size_t jednako = a.find('=');
        const std::string_view ime = a.substr(0, jednako);
        const OpisZajednicke* zajednicka = nullptr;
        for (const OpisZajednicke& z : zajednicke)
            if (z.ime == ime)
                zajednicka = &z;
        const OpcijaKomande* sopstvena = zajednicka ? nullptr : OpcijaProracuna(ime);
        if (zajednicka == nullptr && sopstvena == nullptr)
            return Upotreba("nepoznata opcija " + std::string(a));
        const std::string_view trazi = zajednicka ? zajednicka->vrednost
                                       : sopstvena->vrednost == "DATOTEKA" ? "ime datoteke"
                                                                           : sopstvena->vrednost;
        std::string_view vrednost;
        if (trazi.empty()) {
            if (jednako != std::string_view::npos)
                return Upotreba("opcija " + std::string(ime) + " ne prima vrednost (" +
                                std::string(a) + ")");
        } else {
            if (jednako != std::string_view::npos)
                vrednost = a.substr(jednako + 1);
            else if (i + 1 < argumenti.size())
                vrednost = argumenti[++i];
            if (vrednost.empty())
                return Upotreba(std::string(ime) + " trazi " + std::string(trazi));
        }
        // No option means anything twice: a repeated one would silently take the place of the
        // first (--help and --version end the line where they stand).
        if (zajednicka == nullptr || (zajednicka->vrsta != Zajednicka::Pomoc &&
                                      zajednicka->vrsta != Zajednicka::Verzija)) {
            for (const std::string_view ranija : zadate)
                if (ranija == ime)
                    return Upotreba(std::string(ime) + " je zadato dvaput");
            zadate.push_back(ime);
        }
        if (sopstvena != nullptr) {
            linija.opcijeProracuna.emplace_back(ime, vrednost);
            continue;
        }
        switch (zajednicka->vrsta) {
        case Zajednicka::Pomoc:
            return IspisiIliJavi(TekstUpotrebe(), 0);
        case Zajednicka::Verzija:
            return IspisiIliJavi(std::string("lancanica-cli ") + LANCANICA_VERZIJA + '\n', 0);
        case Zajednicka::Json:
            linija.json = true;
            break;
        case Zajednicka::Separator:
            if (vrednost.size() != 1 || !MozeBitiSeparator(vrednost[0]))
                return Upotreba("separator mora biti jedan znak (ne cifra, znak, E ni razmak)");
            linija.separator = vrednost[0];
            break;
        case Zajednicka::Pdf:
            linija.pdf = std::string(vrednost);
            if (!PdfDostupan()) {
                std::cerr << "lancanica-cli: " << SacuvajPdf({}, *linija.pdf) << '\n';
                return kodNedostupno;
            }
            break;
        case Zajednicka::Csv:
            linija.csv = std::string(vrednost);
            break;
        case Zajednicka::Niti:
            linija.niti = vrednost;
            break;
        }
    }
    return std::nullopt;
}

// The batch of `komanda` over --csv: the options that go with it, then the run.
int Serija(const Komanda& komanda, const Linija& linija, char separator)
{
    if (!komanda.serija)
        return Upotreba(std::string(komanda.ime) + " nema seriju (--csv)");
    const std::string_view uzCsv =
        linija.json ? "--json" : linija.pdf ? "--pdf"
        : !linija.opcijeProracuna.empty()   ? linija.opcijeProracuna.front().first
                                            : "";
    if (!uzCsv.empty())
        return Upotreba("uz --csv ne ide " + std::string(uzCsv) +
                        " (--json, --pdf, --svg i --doslovno ne idu uz --csv)");
    if (linija.reci.size() > 1)
        return Upotreba("uz --csv brojevi dolaze iz redova datoteke, ne iz argumenata (" +
                        std::string(linija.reci[1]) + ")");
    ZahtevSerije zahtev{*linija.csv, PodrazumevanoNiti()};
    if (linija.niti) {
        const auto n = BrojNitiSerije(*linija.niti);
        if (!n)
            return Upotreba("--niti trazi ceo broj od 1 do " + std::to_string(NajviseNiti));
        zahtev.niti = *n;
    }
    return PokreniSeriju(*komanda.serija, zahtev, separator);
}

int KodIshoda(Ishod ishod)
{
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
}

// The program itself; main() adds only the answer to running out of memory.
int Pokreni(int argc, char* argv[])
{
#ifdef _WIN32
    // The report is the same bytes on every system: lines end in LF, not in the CR LF the text
    // mode of the C runtime would write.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string_view> argumenti(argv + 1, argv + argc);
    Linija linija;
    if (const std::optional<int> kraj = ProcitajLiniju(argumenti, linija))
        return *kraj;
    if (linija.reci.empty())
        return Upotreba("nedostaje proracun");
    const Komanda* komanda = KomandaPoImenu(linija.reci.front());
    if (komanda == nullptr)
        return Upotreba("nepoznat proracun " + std::string(linija.reci.front()));
    for (const auto& [ime, vrednost] : linija.opcijeProracuna) {
        bool svoja = false;
        for (const OpcijaKomande& o : komanda->opcije)
            svoja = svoja || o.ime == ime;
        if (!svoja)
            return Upotreba("opcija " + std::string(ime) + " ne vazi za " +
                            std::string(komanda->ime));
    }
    if (linija.niti && !linija.csv)
        return Upotreba("--niti vazi samo uz --csv");
    const char separator = linija.separator ? *linija.separator : SeparatorIzPodesavanja();
    if (linija.csv)
        return Serija(*komanda, linija, separator);

    // No two outputs into one file: the later would silently replace the earlier.
    std::vector<std::pair<std::string_view, std::string_view>> izlazi;
    if (linija.pdf)
        izlazi.emplace_back("--pdf", *linija.pdf);
    for (const auto& [ime, vrednost] : linija.opcijeProracuna)
        for (const OpcijaKomande& o : komanda->opcije)
            if (o.ime == ime && o.pise)
                izlazi.emplace_back(ime, vrednost);
    for (std::size_t a = 0; a < izlazi.size(); ++a)
        for (std::size_t b = a + 1; b < izlazi.size(); ++b)
            if (IstaDatoteka(std::string(izlazi[a].second), std::string(izlazi[b].second)))
                return Upotreba(std::string(izlazi[a].first) + " i " +
                                std::string(izlazi[b].first) + " imenuju istu datoteku (" +
                                std::string(izlazi[b].second) + ")");

    Poziv poziv{.polja = {linija.reci.begin() + 1, linija.reci.end()},
                .opcije = linija.opcijeProracuna,
                .separator = separator,
                .prekid = {},
                .json = linija.json,
                .pdf = linija.pdf.has_value()};
    if (const std::string greska = komanda->proveri(poziv); !greska.empty())
        return Upotreba(greska);
    const IzlazKomande izlaz = IzvrsiPrekidivo([&](std::stop_token prekid) {
        Poziv p = poziv;
        p.prekid = std::move(prekid);
        return komanda->izvrsi(p);
    });

    if (const int signal = primljenSignal.load(); signal != 0)
        return 128 + signal; // stopped: nothing is written
    std::string tekst;
    if (izlaz.ishod != Ishod::Izvestaj && izlaz.porukaNaGresku && !linija.json) {
        // A calculation of its own messages: standard output stays for results.
        for (const std::string& red : izlaz.lista)
            std::cerr << "lancanica-cli: " << red << '\n';
    } else if (linija.json) {
        // A report's numbers, or the single line that took its place.
        tekst = (izlaz.ishod == Ishod::Izvestaj
                     ? izlaz.json
                     : json::Greska(izlaz.lista.empty() ? "" : izlaz.lista.front())) +
                '\n';
    } else {
        for (const std::string& red : izlaz.lista)
            tekst += red + '\n';
    }
    const int kod = KodIshoda(izlaz.ishod);
    if (const int ispisano = IspisiIliJavi(tekst, kod); ispisano != kod)
        return ispisano;
    for (const IzlaznaDatoteka& d : izlaz.datoteke)
        if (const std::error_code greska = UpisiDatoteku(d.putanja, d.sadrzaj)) {
            std::cerr << "lancanica-cli: nije moguce upisati " << d.sta << " u " << d.putanja
                      << ": " << RazlogGreske(greska) << '\n';
            return kodNeUpisujeCrtez;
        }
    if (!linija.pdf)
        return kod;
    if (const std::string razlog = SacuvajPdf(izlaz.dokument, *linija.pdf); !razlog.empty()) {
        std::cerr << "lancanica-cli: izvestaj nije sacuvan u datoteku " << *linija.pdf << ": "
                  << razlog << '\n';
        return kodPisanje;
    }
    return kod;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return Pokreni(argc, argv);
    } catch (const std::bad_alloc&) {
        // Out of memory, whether reading, computing or writing: said as such, never as an input
        // error (the calculations let bad_alloc through).
        std::fputs("lancanica-cli: nema dovoljno memorije\n", stderr);
        return kodNemaMemorije;
    }
}
