// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampanjeDokumenta.hpp"

#include "Konverzija.hpp"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <QColor>
#include <QPen>

#include <algorithm>
#include <vector>

namespace lancanica {

namespace {

constexpr double milimetaraUPalcu = 25.4;
constexpr double sirinaSlikeMm = 110;  // the picture's width on the page, at most
constexpr double razmakMm = 5;         // between the blocks of the page
constexpr double najmanjiFontIzvestaja = 6.5; // points; a longer line is broken
constexpr double fontIzvestaja = 10;
constexpr double fontTabele = 8;             // points, the cells of a table
constexpr double najmanjiFontTabele = 6;     // a wider table is split into column groups
constexpr double razmakCelijeMm = 1.2;       // padding left and right of a cell's text

QFont Font(const char* porodica, QFont::StyleHint vrsta, double tacaka, bool podebljano = false)
{
    QFont font{QString::fromLatin1(porodica)};
    font.setStyleHint(vrsta);
    font.setPointSizeF(tacaka);
    font.setBold(podebljano);
    return font;
}

// Places blocks of text and the picture down the page, starting a new page when one would not fit.
class Strana {
public:
    Strana(QPainter& slikar, QPagedPaintDevice& uredjaj)
        : slikar_(slikar), uredjaj_(uredjaj), sirina_(uredjaj.width()), visina_(uredjaj.height()),
          tackaPoMm_(uredjaj.logicalDpiY() / milimetaraUPalcu)
    {
    }

    double Sirina() const { return sirina_; }
    double Mm(double mm) const { return mm * tackaPoMm_; }

    void Razmak(double mm) { y_ += Mm(mm); }
    // What follows begins a new page (unless the page is still empty).
    void NovaStrana()
    {
        if (y_ > 0) {
            uredjaj_.newPage();
            y_ = 0;
        }
    }

    void Red(const QString& tekst, const QFont& font)
    {
        slikar_.setFont(font);
        const QFontMetricsF mere(font, &uredjaj_);
        Mesto(mere.lineSpacing());
        slikar_.drawText(QPointF(0, y_ + mere.ascent()), tekst);
        y_ += mere.lineSpacing();
    }

    void Slika(QSvgRenderer& crtac)
    {
        const QSizeF prirodna = crtac.defaultSize();
        if (prirodna.isEmpty())
            return;
        const QSizeF velicina =
            prirodna.scaled(QSizeF(std::min(sirina_, Mm(sirinaSlikeMm)), visina_ * 0.6),
                            Qt::KeepAspectRatio);
        Mesto(velicina.height());
        crtac.render(&slikar_, QRectF(QPointF(0, y_), velicina));
        y_ += velicina.height();
    }

    // A table in a grid: the header row on a grey ground, repeated at the top of every page the
    // table runs onto. Columns narrower than the page at `font` as they are; otherwise the font
    // shrinks to najmanjiFontTabele, and what still does not fit goes on in further groups of
    // columns below, each led by the first column (the row headers).
    void Tabela(const TabelaDokumenta& t, const QFont& naslov, QFont font)
    {
        std::vector<double> sirine = SirineKolona(t, font);
        double ukupno = 0;
        for (double s : sirine)
            ukupno += s;
        if (ukupno > sirina_) {
            font.setPointSizeF(std::max(najmanjiFontTabele,
                                        font.pointSizeF() * sirina_ / ukupno * 0.99));
            sirine = SirineKolona(t, font);
        }
        std::size_t prva = 1;
        bool nastavak = false;
        do {
            std::vector<std::size_t> kolone{0};
            double zauzeto = sirine.empty() ? 0 : sirine[0];
            while (prva < sirine.size() &&
                   (kolone.size() == 1 || zauzeto + sirine[prva] <= sirina_)) {
                zauzeto += sirine[prva];
                kolone.push_back(prva++);
            }
            // The title never alone at a page's foot: with room for the header and two rows.
            const QFontMetricsF mereNaslova(naslov, &uredjaj_), mere(font, &uredjaj_);
            Mesto(mereNaslova.lineSpacing() + 3 * (mere.lineSpacing() + Mm(2 * razmakCelijeMm)));
            Red(UQString(t.naslov) + (nastavak ? QStringLiteral(" (nastavak)") : QString()),
                naslov);
            GrupaKolona(t, kolone, sirine, font);
            nastavak = true;
            if (prva < sirine.size())
                Razmak(razmakMm / 2);
        } while (prva < sirine.size());
    }

private:
    std::vector<double> SirineKolona(const TabelaDokumenta& t, const QFont& font) const
    {
        QFont podebljan = font;
        podebljan.setBold(true);
        const QFontMetricsF mere(font, &uredjaj_), mereZaglavlja(podebljan, &uredjaj_);
        std::vector<double> sirine(t.zaglavlje.size(), 0);
        for (std::size_t i = 0; i < t.zaglavlje.size(); ++i)
            sirine[i] = mereZaglavlja.horizontalAdvance(UQString(t.zaglavlje[i]));
        for (const std::vector<std::string>& red : t.redovi)
            for (std::size_t i = 0; i < red.size() && i < sirine.size(); ++i)
                sirine[i] = std::max(sirine[i], mere.horizontalAdvance(UQString(red[i])));
        for (double& s : sirine)
            s += 2 * Mm(razmakCelijeMm);
        return sirine;
    }

    void GrupaKolona(const TabelaDokumenta& t, const std::vector<std::size_t>& kolone,
                     const std::vector<double>& sirine, const QFont& font)
    {
        QFont podebljan = font;
        podebljan.setBold(true);
        const double visinaReda = QFontMetricsF(font, &uredjaj_).lineSpacing() * 1.35;
        const auto red = [&](const std::vector<std::string>& celije, bool zaglavlje) {
            slikar_.setFont(zaglavlje ? podebljan : font);
            double x = 0;
            for (std::size_t k : kolone) {
                const QRectF celija(x, y_, sirine[k], visinaReda);
                if (zaglavlje)
                    slikar_.fillRect(celija, QColor(225, 225, 225));
                slikar_.drawRect(celija);
                const QString tekst = k < celije.size() ? UQString(celije[k]) : QString();
                // Row headers and column headers to the left, numbers to the right.
                const Qt::Alignment poravnanje =
                    (zaglavlje || k == 0) ? Qt::AlignLeft : Qt::AlignRight;
                slikar_.drawText(celija.adjusted(Mm(razmakCelijeMm), 0, -Mm(razmakCelijeMm), 0),
                                 static_cast<int>(poravnanje | Qt::AlignVCenter), tekst);
                x += sirine[k];
            }
            y_ += visinaReda;
        };
        const QPen pero(Qt::black, Mm(0.15));
        slikar_.setPen(pero);
        Mesto(2 * visinaReda);
        red(t.zaglavlje, true);
        for (const std::vector<std::string>& celije : t.redovi) {
            if (Mesto(visinaReda))
                red(t.zaglavlje, true);
            red(celije, false);
        }
    }

    // Starts a new page when `visina` no longer fits under the current position; true when it
    // did.
    bool Mesto(double visina)
    {
        if (y_ > 0 && y_ + visina > visina_) {
            uredjaj_.newPage();
            y_ = 0;
            return true;
        }
        return false;
    }

    QPainter& slikar_;
    QPagedPaintDevice& uredjaj_;
    double sirina_, visina_, tackaPoMm_;
    double y_ = 0;
};

// The lines of a report in a fixed-width font, as large as the longest line allows, or sentences
// set as the body text `obican`, broken between words.
// An SVG drawing of the program (crtez/Svg) drawn into `mesto`, its texts as text a reader can
// select and search: Qt's SVG renderer turns text into outlines, so the drawing goes to it without
// its <text> elements, and each text is set by the painter at its baseline and anchor, in its
// colour and size (the font-size of its group, in the drawing's pixels). Nested groups, tspans
// and transforms are not used by the program's drawings.
void SlikaSaTekstom(QPainter& slikar, const std::string& svg, const QRectF& mesto)
{
    constexpr double velicinaSvg = 16; // SVG's font-size where none is given ("medium")
    struct TekstSlike {
        double x = 0, y = 0, velicina = velicinaSvg;
        QString poravnanje, boja, tekst;
    };
    QByteArray oblici;
    std::vector<TekstSlike> tekstovi;
    QXmlStreamReader citac(QByteArray::fromStdString(svg));
    QXmlStreamWriter pisac(&oblici);
    double velicinaGrupe = velicinaSvg;
    while (!citac.atEnd()) {
        citac.readNext();
        if (citac.isStartElement() && citac.name() == QLatin1String("text")) {
            const QXmlStreamAttributes a = citac.attributes();
            TekstSlike t;
            t.x = a.value(QLatin1String("x")).toDouble();
            t.y = a.value(QLatin1String("y")).toDouble();
            t.velicina = velicinaGrupe;
            t.poravnanje = a.value(QLatin1String("text-anchor")).toString();
            t.boja = a.value(QLatin1String("fill")).toString();
            t.tekst = citac.readElementText();
            tekstovi.push_back(std::move(t));
            continue;
        }
        if (citac.isStartElement() && citac.name() == QLatin1String("g")) {
            QString velicina = citac.attributes().value(QLatin1String("font-size")).toString();
            velicina.remove(QLatin1String("px"));
            if (bool broj = false; velicina.toDouble(&broj), broj)
                velicinaGrupe = velicina.toDouble();
        }
        pisac.writeCurrentToken(citac);
    }
    QSvgRenderer crtac(oblici);
    if (!crtac.isValid())
        return;
    crtac.render(&slikar, mesto);
    const QSizeF prirodna = crtac.defaultSize();
    if (prirodna.isEmpty())
        return;
    const double sx = mesto.width() / prirodna.width(), sy = mesto.height() / prirodna.height();
    slikar.save();
    for (const TekstSlike& t : tekstovi) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(std::max(1, qRound(t.velicina * sy)));
        slikar.setFont(font);
        slikar.setPen(QColor(t.boja));
        const double sirina = QFontMetricsF(font, slikar.device()).horizontalAdvance(t.tekst);
        double x = mesto.left() + t.x * sx;
        if (t.poravnanje == QLatin1String("middle"))
            x -= sirina / 2;
        else if (t.poravnanje == QLatin1String("end"))
            x -= sirina;
        slikar.drawText(QPointF(x, mesto.top() + t.y * sy), t.tekst);
    }
    slikar.restore();
}

void Izvestaj(Strana& strana, const ListaRezultata& redovi, bool recenice, const QFont& obican,
              QPagedPaintDevice& uredjaj)
{
    QStringList linije;
    for (const std::string& red : redovi)
        linije.append(UQString(red));
    QFont izvestaj = recenice ? obican : Font("Liberation Mono", QFont::Monospace, fontIzvestaja);
    izvestaj.setFixedPitch(!recenice);
    double najsira = 0;
    for (const QString& red : linije)
        najsira = std::max(najsira, QFontMetricsF(izvestaj, &uredjaj).horizontalAdvance(red));
    if (!recenice && najsira > strana.Sirina())
        izvestaj.setPointSizeF(std::max(najmanjiFontIzvestaja,
                                        fontIzvestaja * strana.Sirina() / najsira * 0.99));
    strana.Razmak(razmakMm);
    const QFontMetricsF mere(izvestaj, &uredjaj);
    for (QString red : linije) {
        // Even at the smallest size a line may be wider than a narrow page: it goes on in the next
        // line (broken after a blank where there is one) rather than off the paper.
        while (mere.horizontalAdvance(red) > strana.Sirina() && red.size() > 1) {
            qsizetype staje = red.size() - 1;
            while (staje > 1 && mere.horizontalAdvance(red.left(staje)) > strana.Sirina())
                --staje;
            const qsizetype razmak = red.lastIndexOf(QLatin1Char(' '), staje - 1);
            const qsizetype prelom = razmak > 0 ? razmak + 1 : staje;
            strana.Red(red.left(prelom), izvestaj);
            red = red.mid(prelom);
        }
        strana.Red(red, izvestaj);
    }
}

} // namespace

bool NacrtajDokument(const Dokument& d, QPagedPaintDevice& uredjaj)
{
    QPainter slikar;
    if (!slikar.begin(&uredjaj))
        return false;
    slikar.setRenderHint(QPainter::Antialiasing);
    slikar.setPen(Qt::black);
    if (!d.listoviA3.empty()) {
        // The sheets to scale, each on an A3 landscape page without margins; then the pages of
        // the document as they were set.
        const QPageLayout strane = uredjaj.pageLayout();
        const QPageLayout list(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(),
                               QPageLayout::Millimeter);
        const double tackaPoMm = uredjaj.logicalDpiX() / milimetaraUPalcu;
        for (std::size_t i = 0; i < d.listoviA3.size(); ++i) {
            if (i == 0) {
                slikar.end();
                uredjaj.setPageLayout(list);
                if (!slikar.begin(&uredjaj))
                    return false;
            } else {
                uredjaj.setPageLayout(list);
                uredjaj.newPage();
            }
            const std::string& svg = d.listoviA3[i];
            QSvgRenderer crtac(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
            if (crtac.isValid()) {
                const QSizeF px = crtac.defaultSize();
                SlikaSaTekstom(slikar, svg,
                               QRectF(0, 0, px.width() * milimetaraUPalcu / 96 * tackaPoMm,
                                      px.height() * milimetaraUPalcu / 96 * tackaPoMm));
            }
        }
        uredjaj.setPageLayout(strane);
        uredjaj.newPage();
    }
    Strana strana(slikar, uredjaj);

    const QFont naslov = Font("Liberation Sans", QFont::SansSerif, 16, true);
    const QFont podnaslov = Font("Liberation Sans", QFont::SansSerif, 11, true);
    const QFont obican = Font("Liberation Sans", QFont::SansSerif, 10);

    strana.Red(UQString(d.naslov), naslov);
    if (!d.rezim.empty())
        strana.Red(QStringLiteral("Rezim: ") + UQString(d.rezim), obican);
    strana.Red(QStringLiteral("Datum: ") + UQString(d.datum), obican);

    if (!d.slikaSvg.empty()) {
        QSvgRenderer crtac(QByteArray(d.slikaSvg.data(), static_cast<qsizetype>(d.slikaSvg.size())));
        if (crtac.isValid()) {
            strana.Razmak(razmakMm);
            strana.Slika(crtac);
        }
    }

    strana.Razmak(razmakMm);
    strana.Red(QStringLiteral("Ulazni podaci"), podnaslov);
    for (const UlazDokumenta& u : d.ulazi) {
        QString red = UQString(u.labela) + QStringLiteral(" = ") + UQString(u.tekst);
        if (!u.jedinica.empty())
            red += QStringLiteral(" [") + UQString(u.jedinica) + QLatin1Char(']');
        strana.Red(red, obican);
    }
    const QFont tabela = Font("Liberation Sans", QFont::SansSerif, fontTabele);
    for (const TabelaDokumenta& t : d.tabeleUlaza) {
        strana.Razmak(razmakMm);
        strana.Tabela(t, podnaslov, tabela);
    }

    Izvestaj(strana, d.izvestaj, d.izvestajRecenice, obican, uredjaj);

    for (const TabelaDokumenta& t : d.tabele) {
        strana.Razmak(razmakMm);
        strana.Tabela(t, podnaslov, tabela);
    }
    for (const TabelaDokumenta& t : d.tabeleNaStrani) {
        strana.NovaStrana();
        strana.Tabela(t, podnaslov, tabela);
    }
    for (const std::string& svg : d.crteziSvg) {
        QSvgRenderer crtac(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        if (crtac.isValid()) {
            strana.Razmak(razmakMm);
            strana.Slika(crtac);
        }
    }
    if (!d.izvestajPosleTabela.empty())
        Izvestaj(strana, d.izvestajPosleTabela, false, obican, uredjaj);
    return slikar.end();
}

void UsmeriStrane(const Dokument& d, QPagedPaintDevice& uredjaj)
{
    QPageLayout raspored = uredjaj.pageLayout();
    raspored.setOrientation(QPageLayout::Portrait);
    uredjaj.setPageLayout(raspored);
    const QFont font = Font("Liberation Sans", QFont::SansSerif, fontTabele);
    QFont podebljan = font;
    podebljan.setBold(true);
    const QFontMetricsF mere(font, &uredjaj), mereZaglavlja(podebljan, &uredjaj);
    const double razmak = 2 * razmakCelijeMm * uredjaj.logicalDpiX() / milimetaraUPalcu;
    std::vector<const TabelaDokumenta*> tabele;
    for (const auto* grupa : {&d.tabeleUlaza, &d.tabele, &d.tabeleNaStrani})
        for (const TabelaDokumenta& t : *grupa)
            tabele.push_back(&t);
    for (const TabelaDokumenta* tt : tabele) {
        const TabelaDokumenta& t = *tt;
        double ukupno = 0;
        for (std::size_t i = 0; i < t.zaglavlje.size(); ++i) {
            double sirina = mereZaglavlja.horizontalAdvance(UQString(t.zaglavlje[i]));
            for (const std::vector<std::string>& red : t.redovi)
                if (i < red.size())
                    sirina = std::max(sirina, mere.horizontalAdvance(UQString(red[i])));
            ukupno += sirina + razmak;
        }
        if (ukupno > uredjaj.width()) {
            raspored.setOrientation(QPageLayout::Landscape);
            uredjaj.setPageLayout(raspored);
            return;
        }
    }
}

bool UpisiPdf(const Dokument& d, QIODevice& izlaz)
{
    QPdfWriter pisac(&izlaz);
    pisac.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter));
    pisac.setResolution(600);
    if (!d.tabele.empty() || !d.tabeleUlaza.empty())
        UsmeriStrane(d, pisac);
    pisac.setTitle(UQString(d.naslov));
    pisac.setCreator(QStringLiteral("Lancanica"));
    return NacrtajDokument(d, pisac);
}

QByteArray PdfDokumenta(const Dokument& dokument)
{
    QByteArray bajtovi;
    QBuffer izlaz(&bajtovi);
    if (!izlaz.open(QIODevice::WriteOnly) || !UpisiPdf(dokument, izlaz))
        return {};
    izlaz.close();
    return bajtovi;
}

} // namespace lancanica
