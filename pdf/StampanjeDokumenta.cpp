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

#include <algorithm>

namespace lancanica {

namespace {

constexpr double milimetaraUPalcu = 25.4;
constexpr double sirinaSlikeMm = 110;  // the picture's width on the page, at most
constexpr double razmakMm = 5;         // between the blocks of the page
constexpr double najmanjiFontIzvestaja = 6.5; // points; a longer line is broken
constexpr double fontIzvestaja = 10;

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

private:
    // Starts a new page when `visina` no longer fits under the current position.
    void Mesto(double visina)
    {
        if (y_ > 0 && y_ + visina > visina_) {
            uredjaj_.newPage();
            y_ = 0;
        }
    }

    QPainter& slikar_;
    QPagedPaintDevice& uredjaj_;
    double sirina_, visina_, tackaPoMm_;
    double y_ = 0;
};

} // namespace

bool NacrtajDokument(const Dokument& d, QPagedPaintDevice& uredjaj)
{
    QPainter slikar;
    if (!slikar.begin(&uredjaj))
        return false;
    slikar.setRenderHint(QPainter::Antialiasing);
    slikar.setPen(Qt::black);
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

    // The report in a fixed-width font, as large as the longest line allows.
    QStringList linije;
    for (const std::string& red : d.izvestaj)
        linije.append(UQString(red));
    QFont izvestaj = Font("Liberation Mono", QFont::Monospace, fontIzvestaja);
    izvestaj.setFixedPitch(true);
    double najsira = 0;
    for (const QString& red : linije)
        najsira = std::max(najsira, QFontMetricsF(izvestaj, &uredjaj).horizontalAdvance(red));
    if (najsira > strana.Sirina())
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
    return slikar.end();
}

bool UpisiPdf(const Dokument& d, QIODevice& izlaz)
{
    QPdfWriter pisac(&izlaz);
    pisac.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter));
    pisac.setResolution(600);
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
