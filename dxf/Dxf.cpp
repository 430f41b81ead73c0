// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dxf.hpp"

#include "RezimRacunanja.hpp"

#include <dxflib/dl_dxf.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <system_error>

namespace lancanica {

namespace {

namespace fs = std::filesystem;

// AutoCAD colour indices.
constexpr int bojaTerena = 34, bojaNajvece = 5, bojaMinus20 = 30, bojaSigurnosne = 3,
              bojaCrvena = 1, bojaStubova = 7, bojaObjekata = 6, bojaTeksta = 7, bojaOsa = 8,
              bojaTrake = 7, poSloju = 256;
// $INSUNITS of metres.
constexpr int jedinicaMetri = 6;
// The band's row and the tick of an axis on paper [mm], at the drawing's horizontal scale.
constexpr double redTrakeMm = 8, crticaMm = 1.5;

// A folder of the temporary folder made for this writing alone (create_directory refuses a name
// that exists), removed with what is in it when it goes.
class PrivremeniFolder {
public:
    PrivremeniFolder()
    {
        std::random_device izvor;
        const fs::path osnova = fs::temp_directory_path();
        for (int pokusaj = 0; pokusaj < 16; ++pokusaj) {
            const fs::path p = osnova / ("lancanica-dxf-" + std::to_string(izvor()) + "-" +
                                         std::to_string(izvor()));
            std::error_code greska;
            if (fs::create_directory(p, greska)) {
                putanja_ = p;
                return;
            }
        }
        throw std::runtime_error("nije moguce napraviti privremeni folder za DXF");
    }
    ~PrivremeniFolder()
    {
        std::error_code greska;
        fs::remove_all(putanja_, greska);
    }
    PrivremeniFolder(const PrivremeniFolder&) = delete;
    PrivremeniFolder& operator=(const PrivremeniFolder&) = delete;
    const fs::path& Putanja() const { return putanja_; }

private:
    fs::path putanja_;
};

class Pisac {
public:
    Pisac(DL_Dxf& dxf, DL_WriterA& dw) : dxf_(dxf), dw_(dw) {}

    void Linija(const std::vector<Tacka>& tacke, const char* sloj, int boja)
    {
        if (tacke.size() < 2)
            return;
        dxf_.writePolyline(dw_, DL_PolylineData(static_cast<int>(tacke.size()), 0, 0, 0),
                           DL_Attributes(sloj, boja, 0, "BYLAYER", 1.0));
        for (Tacka t : tacke)
            dxf_.writeVertex(dw_, DL_VertexData(t.x, t.y, 0, 0));
        dxf_.writePolylineEnd(dw_);
    }
    void Duz(Tacka a, Tacka b, const char* sloj, int boja)
    {
        dxf_.writeLine(dw_, DL_LineData(a.x, a.y, 0, b.x, b.y, 0),
                       DL_Attributes(sloj, boja, 0, "BYLAYER", 1.0));
    }
    // A text on `sloj` whose bottom left (hPoravnanje 0), bottom middle (1) or bottom right (2) is
    // at `t`.
    void Tekst(Tacka t, double visina, const std::string& tekst, int hPoravnanje, int boja,
               const char* sloj = "TEKST")
    {
        dxf_.writeText(dw_,
                       DL_TextData(t.x, t.y, 0, t.x, t.y, 0, visina, 1, 0, hPoravnanje, 0, tekst,
                                   "standard", 0),
                       DL_Attributes(sloj, boja, 0, "BYLAYER", 1.0));
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& dw_;
};

void Zaglavlje(DL_Dxf& dxf, DL_WriterA& dw)
{
    dxf.writeHeader(dw);
    // The drawing's unit: metres (6), so that a CAD program inserts it at its size.
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, jedinicaMetri);
    dw.sectionEnd();
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    const int boje[] = {bojaTerena,   bojaNajvece, bojaSigurnosne, bojaStubova,
                        bojaObjekata, bojaTeksta,  bojaOsa,        bojaTrake};
    static_assert(std::size(boje) == std::size(SlojeviDxf));
    dw.tableLayers(static_cast<int>(std::size(SlojeviDxf)) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (std::size_t i = 0; i < std::size(SlojeviDxf); ++i)
        dxf.writeLayer(dw, DL_LayerData(SlojeviDxf[i], 0),
                       DL_Attributes("", boje[i], 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    for (const char* blok : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(blok, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, blok);
    }
    dw.sectionEnd();
}

// The step of an axis's ticks: the round 1, 2 or 5 times a power of ten that gives at most
// `najvise` steps over `raspon`.
double KorakOse(double raspon, int najvise)
{
    double korak = 0.01;
    for (int i = 0; raspon / korak > najvise && i < 60; ++i)
        korak *= (i % 3 == 1) ? 2.5 : 2; // 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, ...
    return korak;
}

// The axes on OSE: the chainage along the profile's foot with a tick and its number at each
// support, the elevation up its left side with round ticks; and under them the band on TRAKA,
// as on the drawing's page (RedoviTrake): the supports' chainages, ground elevations and names in
// their columns, the spans in the middle, the conductor's elevation at the supports and at the
// terrain's points, each span's least clearance at its chainage; the rows' titles at the left.
void OseITraka(Pisac& pisac, const UzduzniProfil& p, double h)
{
    const double mm = static_cast<double>(p.razmeraX) / 1000; // metres of drawing a paper mm
    const double crtica = crticaMm * mm, red = redTrakeMm * mm;
    const double levo = p.xOd - 2 * red;
    pisac.Duz({p.xOd, p.zOd}, {p.xDo, p.zOd}, "OSE", poSloju);
    pisac.Duz({levo, p.zOd}, {levo, p.zDo}, "OSE", poSloju);
    const double korak = KorakOse(p.zDo - p.zOd, 10);
    for (auto i = static_cast<long long>(p.zOd / korak) - 1;
         static_cast<double>(i) * korak <= p.zDo; ++i) {
        const double z = static_cast<double>(i) * korak;
        if (z < p.zOd)
            continue;
        pisac.Duz({levo - crtica, z}, {levo, z}, "OSE", poSloju);
        pisac.Tekst({levo - 1.5 * crtica, z - h / 2}, h, BrojCm(z, p.separator), 2, poSloju, "OSE");
    }
    for (const StubProfila& s : p.stubovi)
        pisac.Duz({s.x, p.zOd - crtica}, {s.x, p.zOd}, "OSE", poSloju);

    const std::size_t redova = std::size(RedoviTrake);
    const double vrh = p.zOd - red;               // the band's top
    const double naslov = levo - 14 * h;          // where the rows' titles begin
    for (std::size_t i = 0; i <= redova; ++i) {
        const double y = vrh - red * static_cast<double>(i);
        pisac.Duz({naslov, y}, {p.xDo, y}, "TRAKA", poSloju);
    }
    const double dno = vrh - red * static_cast<double>(redova);
    pisac.Duz({naslov, vrh}, {naslov, dno}, "TRAKA", poSloju);
    pisac.Duz({levo, vrh}, {levo, dno}, "TRAKA", poSloju);
    const auto sredinaReda = [&](std::size_t i) {
        return vrh - red * (static_cast<double>(i) + 0.5) - h / 2;
    };
    for (std::size_t i = 0; i < redova; ++i)
        pisac.Tekst({naslov + h / 2, sredinaReda(i)}, h, RedoviTrake[i], 0, poSloju, "TRAKA");
    const auto tekst = [&](double x, std::size_t uRedu, const std::string& t) {
        pisac.Tekst({x, sredinaReda(uRedu)}, h, t, 1, poSloju, "TRAKA");
    };
    for (std::size_t k = 0; k < p.stubovi.size(); ++k) {
        const StubProfila& s = p.stubovi[k];
        pisac.Duz({s.x, vrh}, {s.x, dno}, "TRAKA", poSloju);
        tekst(s.x, RedStacionaze, BrojCm(s.x, p.separator));
        tekst(s.x, RedKoteTerena, BrojCm(s.kota, p.separator));
        tekst(s.x, RedStuba, s.ime);
        if (k + 1 < p.stubovi.size())
            tekst((s.x + p.stubovi[k + 1].x) / 2, RedRaspona,
                  BrojCm(p.stubovi[k + 1].x - s.x, p.separator));
    }
    for (const VrednostTrake& v : p.koteProvodnika)
        tekst(v.x, RedKoteProvodnika, BrojCm(v.vrednost, p.separator));
    for (const VrednostTrake& v : p.razmaciRaspona)
        tekst(v.x, RedRazmaka, BrojCm(v.vrednost, p.separator));
}

void Entiteti(Pisac& pisac, const UzduzniProfil& p)
{
    // Texts 2.5 mm high once the CAD user plots at 1:razmeraX.
    const double h = 2.5 * static_cast<double>(p.razmeraX) / 1000;
    pisac.Linija(p.teren, "TEREN", poSloju);
    pisac.Linija(p.sigurnosna, "SIGURNOSNA", poSloju);
    for (const std::vector<Tacka>& deo : p.ispod)
        pisac.Linija(deo, "SIGURNOSNA", bojaCrvena);
    for (const ProvodnikProfila& pr : p.provodnici)
        pisac.Linija(pr.tacke, "PROVODNIK", pr.najvecaStrela ? bojaNajvece : bojaMinus20);
    for (const StubProfila& s : p.stubovi) {
        pisac.Duz({s.x, s.kota}, {s.x, s.vrh}, "STUBOVI", poSloju);
        if (s.nosni)
            pisac.Duz({s.x, s.vrh}, s.stezaljka, "STUBOVI", poSloju);
        pisac.Tekst({s.x, s.vrh + h / 2}, h, s.ime, 1, poSloju);
    }
    for (const StrelaProfila& f : p.strele)
        pisac.Tekst({f.x + h / 2, f.tetiva - f.strela / 2}, h, f.tekst, 0, poSloju);
    for (const ObjekatProfila& o : p.objekti) {
        const int boja = o.zadovoljava ? poSloju : bojaCrvena;
        pisac.Duz({o.x, o.kota}, {o.x, o.potrebno}, "OBJEKTI", boja);
        pisac.Duz({o.x - h, o.potrebno}, {o.x + h, o.potrebno}, "OBJEKTI", boja);
        pisac.Tekst({o.x + h / 2, o.potrebno + h / 2}, h, o.opis, 0, boja);
    }
    OseITraka(pisac, p, h);
    const double gore = p.zDo + 4 * h;
    pisac.Tekst({p.xOd, gore + 3.2 * h}, h, p.razmakMontaze, 0, poSloju);
    pisac.Tekst({p.xOd, gore + 1.6 * h}, h, p.najmanjiRazmak, 0,
                p.zadovoljava ? poSloju : bojaCrvena);
    pisac.Tekst({p.xOd, gore}, h,
                p.naslov + ", razmera 1:" + std::to_string(p.razmeraX) +
                    " (bez uvecanja visina)",
                0, poSloju);
}

} // namespace

std::string UpisiDxf(const UzduzniProfil& p)
{
    const RezimRacunanja rezim;
    const PrivremeniFolder folder;
    const fs::path putanja = folder.Putanja() / "profil.dxf";
    {
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> dw(dxf.out(putanja.string().c_str(), DL_Codes::AC1015));
        if (!dw)
            throw std::runtime_error("DXF se ne moze upisati u privremeni folder");
        Zaglavlje(dxf, *dw);
        dw->sectionEntities();
        Pisac pisac(dxf, *dw);
        Entiteti(pisac, p);
        dw->sectionEnd();
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }
    std::ifstream ulaz(putanja, std::ios::binary);
    std::ostringstream sadrzaj;
    sadrzaj << ulaz.rdbuf();
    if (!ulaz || sadrzaj.str().empty())
        throw std::runtime_error("DXF se ne moze procitati iz privremenog foldera");
    return sadrzaj.str();
}

} // namespace lancanica
