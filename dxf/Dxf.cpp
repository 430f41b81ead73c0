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
              bojaCrvena = 1, bojaStubova = 7, bojaObjekata = 6, bojaTeksta = 7, poSloju = 256;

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
    // A text whose bottom left (hPoravnanje 0) or bottom middle (1) is at `t`.
    void Tekst(Tacka t, double visina, const std::string& tekst, int hPoravnanje, int boja)
    {
        dxf_.writeText(dw_,
                       DL_TextData(t.x, t.y, 0, t.x, t.y, 0, visina, 1, 0, hPoravnanje, 0, tekst,
                                   "standard", 0),
                       DL_Attributes("TEKST", boja, 0, "BYLAYER", 1.0));
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& dw_;
};

void Zaglavlje(DL_Dxf& dxf, DL_WriterA& dw)
{
    dxf.writeHeader(dw);
    dw.sectionEnd();
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    const int boje[] = {bojaTerena, bojaNajvece, bojaSigurnosne, bojaStubova, bojaObjekata,
                        bojaTeksta};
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
