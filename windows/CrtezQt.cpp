// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrtezQt.hpp"

#include "Konverzija.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace lancanica {

namespace {

// How near the curve, in pixels, the pointer counts as on it.
constexpr double pragPokazivaca = 6;

QColor Boja(Vrsta vrsta)
{
    return QColor::fromRgb(IzgledVrste(vrsta).boja);
}

QPointF UTacku(Tacka t)
{
    return {t.x, t.y};
}

} // namespace

void NacrtajSliku(QPainter& slikar, const Slika& slika)
{
    slikar.save();
    slikar.setRenderHint(QPainter::Antialiasing);
    for (const Potez2D& potez : slika.potezi) {
        QPolygonF tacke;
        tacke.reserve(static_cast<qsizetype>(potez.tacke.size()));
        for (Tacka t : potez.tacke)
            tacke.append(UTacku(t));
        if (potez.zatvoren) {
            slikar.setPen(Qt::NoPen);
            slikar.setBrush(Boja(potez.vrsta));
            slikar.drawPolygon(tacke);
            continue;
        }
        const double debljina = IzgledVrste(potez.vrsta).debljina;
        QPen olovka(Boja(potez.vrsta), debljina);
        olovka.setJoinStyle(Qt::RoundJoin);
        const std::vector<double> crtice = Crtice(potez.potez);
        if (!crtice.empty()) {
            // QPen counts dashes in line widths.
            QList<qreal> uzorak;
            for (double c : crtice)
                uzorak.append(c / debljina);
            olovka.setCapStyle(Qt::FlatCap);
            olovka.setDashPattern(uzorak);
        }
        slikar.setPen(olovka);
        slikar.setBrush(Qt::NoBrush);
        slikar.drawPolyline(tacke);
    }

    QFont font = slikar.font();
    font.setPixelSize(static_cast<int>(VisinaTeksta));
    slikar.setFont(font);
    const QFontMetricsF mere(font);
    for (const Tekst2D& t : slika.tekstovi) {
        const QString tekst = UQString(t.tekst);
        const double w = mere.horizontalAdvance(tekst), h = mere.height();
        const int i = static_cast<int>(t.sidro);
        const QRectF mesto(t.mesto.x - w * (i % 3) / 2.0, t.mesto.y - h * (i / 3) / 2.0, w, h);
        slikar.setPen(Boja(t.vrsta));
        slikar.drawText(mesto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, tekst);
    }
    slikar.restore();
}

namespace {

void NacrtajHint(QPainter& slikar, const QRect& mesto, int poravnanje, QLatin1String hint,
                 const QPalette& paleta)
{
    slikar.save();
    QFont font = slikar.font();
    font.setPixelSize(static_cast<int>(VisinaTeksta));
    slikar.setFont(font);
    slikar.setPen(paleta.color(QPalette::Disabled, QPalette::WindowText));
    slikar.drawText(mesto, poravnanje | Qt::AlignHCenter, hint);
    slikar.restore();
}

constexpr QColor veo(255, 255, 255, 170); // a stale drawing greyed under a veil of white

} // namespace

void NacrtajNapomenu(QPainter& slikar, const QRect& mesto, bool prazno, bool zastarelo,
                     const QPalette& paleta)
{
    if (zastarelo)
        slikar.fillRect(mesto, veo);
    if (!prazno && !zastarelo)
        return;
    // The hint of an empty page in its middle; the line of an old drawing at its foot.
    NacrtajHint(slikar, prazno ? mesto : mesto.adjusted(6, 0, -6, -6),
                prazno ? Qt::AlignVCenter : Qt::AlignBottom,
                QLatin1String(zastarelo ? HintZastarelog : HintPraznog), paleta);
}

void NacrtajVeo(QPainter& slikar, const QRect& veoPreko, const QRect& mesto, QLatin1String hint,
                const QPalette& paleta)
{
    slikar.fillRect(veoPreko, veo);
    NacrtajHint(slikar, mesto.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::TextWordWrap, hint,
                paleta);
}

TPlatnoCrteza::TPlatnoCrteza(QWidget* roditelj) : QWidget(roditelj)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlatnoCrteza::Prikazi(const RezultatTacne& rezultat, char separator)
{
    rezultat_ = rezultat;
    separator_ = separator;
    crtez_ = NacrtajTacnu(rezultat, separator);
    xTacke_.reset();
    zastarelo_ = false;
    Rasporedi();
    JaviTacku(QString());
    update();
}

void TPlatnoCrteza::Obrisi()
{
    rezultat_.reset();
    xTacke_.reset();
    zastarelo_ = false;
    crtez_ = Crtez{};
    slika_ = Slika{};
    JaviTacku(QString());
    update();
}

void TPlatnoCrteza::OznaciZastarelo(bool zastarelo)
{
    if (zastarelo == zastarelo_)
        return;
    zastarelo_ = zastarelo;
    update();
}

bool TPlatnoCrteza::Zastarelo() const
{
    return zastarelo_;
}

bool TPlatnoCrteza::Prazno() const
{
    return !rezultat_.has_value();
}

std::optional<double> TPlatnoCrteza::OznacenaTacka() const
{
    return xTacke_;
}

const Slika* TPlatnoCrteza::TrenutnaSlika() const
{
    return rezultat_ ? &slika_ : nullptr;
}

std::string TPlatnoCrteza::Svg(int sirina, int visina) const
{
    return rezultat_ ? UpisiSvg(crtez_, sirina, visina) : std::string();
}

void TPlatnoCrteza::Rasporedi()
{
    if (rezultat_)
        slika_ = lancanica::Rasporedi(crtez_, width(), height());
}

void TPlatnoCrteza::paintEvent(QPaintEvent*)
{
    QPainter slikar(this);
    slikar.fillRect(rect(), Qt::white);
    if (rezultat_)
        NacrtajSliku(slikar, slika_);
    if (rezultat_ && xTacke_) {
        const Tacka t = slika_.pogled.UPiksele({*xTacke_, double(VisinaKrive(*rezultat_, *xTacke_))});
        slikar.setRenderHint(QPainter::Antialiasing);
        slikar.setPen(QPen(Boja(Vrsta::Kriva), 1.5));
        slikar.setBrush(Qt::white);
        slikar.drawEllipse(QPointF(t.x, t.y), 4, 4);
    }
    NacrtajNapomenu(slikar, rect(), !rezultat_, zastarelo_, palette());
    slikar.setPen(palette().color(QPalette::Mid));
    slikar.setBrush(Qt::NoBrush);
    slikar.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPlatnoCrteza::resizeEvent(QResizeEvent* dogadjaj)
{
    QWidget::resizeEvent(dogadjaj);
    Rasporedi();
}

void TPlatnoCrteza::mouseMoveEvent(QMouseEvent* dogadjaj)
{
    QWidget::mouseMoveEvent(dogadjaj);
    if (!rezultat_)
        return;
    const QPointF p = dogadjaj->position();
    const std::optional<double> x = XNaKrivoj(slika_, {p.x(), p.y()}, pragPokazivaca);
    if (x != xTacke_) {
        xTacke_ = x;
        update();
    }
    JaviTacku(x ? UQString(OpisTacke(*rezultat_, *x, separator_)) : QString());
    if (x)
        QToolTip::showText(dogadjaj->globalPosition().toPoint(), opis_, this);
    else
        QToolTip::hideText();
}

void TPlatnoCrteza::leaveEvent(QEvent* dogadjaj)
{
    QWidget::leaveEvent(dogadjaj);
    if (xTacke_) {
        xTacke_.reset();
        update();
    }
    JaviTacku(QString());
}

void TPlatnoCrteza::JaviTacku(const QString& opis)
{
    if (opis == opis_)
        return;
    opis_ = opis;
    emit TackaKrive(opis_);
}

} // namespace lancanica
