// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatnoTrase.hpp"

#include "CrtezQt.hpp"
#include "Konverzija.hpp"
#include "Raspored.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace lancanica {

namespace {

constexpr int korakTockica = 120;        // eighths of a degree in a notch of the wheel
constexpr int korakKlizaca = 20;         // view pixels an arrow key or a wheel line scrolls
constexpr double poluprecnikOznake = 4;  // the mark of the reading, view pixels
// What a line's pen and a text's glyphs may reach beyond their points and estimated box (page
// pixels): the widest pen, and Qt's font wider than OkvirTeksta's estimate by up to a quarter.
constexpr double rubPoteza = 3, rubTeksta = 0.25;
constexpr std::size_t dugaLinija = 64; // points of a line worth cutting to the exposed rect

QRectF OkvirPoteza(const Potez2D& potez)
{
    if (potez.tacke.empty())
        return {};
    double levo = potez.tacke.front().x, desno = levo;
    double gore = potez.tacke.front().y, dole = gore;
    for (Tacka t : potez.tacke) {
        levo = std::min(levo, t.x);
        desno = std::max(desno, t.x);
        gore = std::min(gore, t.y);
        dole = std::max(dole, t.y);
    }
    return QRectF(QPointF(levo, gore), QPointF(desno, dole))
        .adjusted(-rubPoteza, -rubPoteza, rubPoteza, rubPoteza);
}

QRectF OkvirTekstaSaRubom(const Tekst2D& tekst)
{
    const Pravougaonik o = OkvirTeksta(tekst);
    const double rub = (o.desno - o.levo) * rubTeksta + VisinaTeksta;
    return QRectF(QPointF(o.levo, o.gore), QPointF(o.desno, o.dole))
        .adjusted(-rub, -VisinaTeksta, rub, VisinaTeksta);
}

// Adds `potez`, or of a long solid line (the terrain of a survey) only its runs of segments that
// reach `izlozeno`: a strip of the view does not stroke the whole route. Dashed and dotted lines
// go whole, so that their dashes keep their places from one strip to the next.
void DodajVidljivo(std::vector<Potez2D>& potezi, const Potez2D& potez, const QRectF& izlozeno)
{
    if (potez.potez != Potez::Puna || potez.zatvoren || potez.tacke.size() <= dugaLinija) {
        potezi.push_back(potez);
        return;
    }
    Potez2D deo{{}, potez.potez, potez.vrsta, false};
    for (std::size_t k = 1; k < potez.tacke.size(); ++k) {
        const Tacka a = potez.tacke[k - 1], b = potez.tacke[k];
        const QRectF duz = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y))
                               .normalized()
                               .adjusted(-rubPoteza, -rubPoteza, rubPoteza, rubPoteza);
        if (duz.intersects(izlozeno)) {
            if (deo.tacke.empty())
                deo.tacke.push_back(a);
            deo.tacke.push_back(b);
        } else if (!deo.tacke.empty()) {
            potezi.push_back(deo);
            deo.tacke.clear();
        }
    }
    if (!deo.tacke.empty())
        potezi.push_back(std::move(deo));
}

} // namespace

TPlatnoTrase::TPlatnoTrase(QWidget* roditelj) : QAbstractScrollArea(roditelj)
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(korakKlizaca);
    verticalScrollBar()->setSingleStep(korakKlizaca);
}

void TPlatnoTrase::Prikazi(UzduzniProfil profil)
{
    profil_ = std::move(profil);
    slika_ = RasporediUzduzniProfil(*profil_);
    kolona_ = LevaKolonaProfila(slika_, false);
    okviriPoteza_.clear();
    okviriTekstova_.clear();
    for (const Potez2D& p : slika_.slika.potezi)
        okviriPoteza_.push_back(OkvirPoteza(p));
    for (const Tekst2D& t : slika_.slika.tekstovi)
        okviriTekstova_.push_back(OkvirTekstaSaRubom(t));
    zastarelo_ = false;
    tacka_.reset();
    if (!rucno_)
        uvecanje_ = UklopljenoUvecanje();
    PodesiKlizace();
    viewport()->update();
    JaviTacku(QString());
}

void TPlatnoTrase::Obrisi()
{
    profil_.reset();
    slika_ = SlikaProfila{};
    kolona_ = Slika{};
    okviriPoteza_.clear();
    okviriTekstova_.clear();
    tacka_.reset();
    uvecanje_ = 1;
    rucno_ = false;
    tockic_ = 0;
    zastarelo_ = false;
    PodesiKlizace();
    viewport()->update();
    JaviTacku(QString());
}

bool TPlatnoTrase::Prazno() const
{
    return !profil_.has_value();
}

void TPlatnoTrase::OznaciZastarelo(bool zastarelo)
{
    if (zastarelo == zastarelo_)
        return;
    zastarelo_ = zastarelo;
    if (zastarelo_) {
        Oznaci(std::nullopt);
        JaviTacku(QString());
    }
    viewport()->update();
}

bool TPlatnoTrase::Zastarelo() const
{
    return zastarelo_;
}

const UzduzniProfil* TPlatnoTrase::Profil() const
{
    return profil_ ? &*profil_ : nullptr;
}

const SlikaProfila* TPlatnoTrase::Raspored() const
{
    return profil_ ? &slika_ : nullptr;
}

double TPlatnoTrase::Uvecanje() const
{
    return uvecanje_;
}

void TPlatnoTrase::PostaviUvecanje(double uvecanje)
{
    rucno_ = true;
    Uvecaj(uvecanje, QRectF(viewport()->rect()).center());
}

void TPlatnoTrase::Uklopi()
{
    rucno_ = false;
    tockic_ = 0;
    Uvecaj(UklopljenoUvecanje(), QPointF(0, 0));
}

void TPlatnoTrase::UvecajKorakom(int koraka)
{
    double z = uvecanje_;
    for (; koraka > 0; --koraka)
        z *= KorakUvecanja;
    for (; koraka < 0; ++koraka)
        z /= KorakUvecanja;
    rucno_ = true;
    Uvecaj(z, QRectF(viewport()->rect()).center());
}

QPointF TPlatnoTrase::UPogled(Tacka piksel) const
{
    return {piksel.x * uvecanje_ - horizontalScrollBar()->value(),
            piksel.y * uvecanje_ - verticalScrollBar()->value()};
}

QPointF TPlatnoTrase::UPogled(double x, double z) const
{
    return UPogled(Tacka{slika_.PikselX(x), slika_.PikselY(z)});
}

double TPlatnoTrase::StacionazaUPogledu(double px) const
{
    return StacionazaPiksela(slika_, (px + horizontalScrollBar()->value()) / uvecanje_);
}

std::string TPlatnoTrase::Svg() const
{
    return profil_ ? UpisiSvgProfila(*profil_) : std::string();
}

// The zoom at which the page's width fills the view, leaving room for the vertical scroll bar
// when the page's height needs it; never above the true scale (a short route is not blown up to
// large letters).
double TPlatnoTrase::UklopljenoUvecanje() const
{
    if (!profil_ || slika_.slika.sirina <= 0 || slika_.slika.visina <= 0)
        return 1;
    // A profile is read along its length: its page's height fills the view (the room of the
    // horizontal bar left), and the route scrolls sideways; a page that fits whole at a larger
    // zoom is shown whole. Never above the true scale.
    const QSize najvise = maximumViewportSize();
    const double sirina = slika_.slika.sirina, visina = slika_.slika.visina;
    const double cela = std::min((najvise.width() - 1) / sirina, (najvise.height() - 1) / visina);
    const double poVisini =
        (najvise.height() - 1 - horizontalScrollBar()->sizeHint().height()) / visina;
    return std::clamp(std::min(1.0, std::max(cela, poVisini)), NajmanjeUvecanje, NajveceUvecanje);
}

// The zoom `uvecanje` (bounded), the page's point under the view's point `tacka` kept there as
// far as the scroll bars reach.
void TPlatnoTrase::Uvecaj(double uvecanje, QPointF tacka)
{
    const QPointF naStrani((tacka.x() + horizontalScrollBar()->value()) / uvecanje_,
                           (tacka.y() + verticalScrollBar()->value()) / uvecanje_);
    uvecanje_ = std::clamp(uvecanje, NajmanjeUvecanje, NajveceUvecanje);
    PodesiKlizace();
    horizontalScrollBar()->setValue(qRound(naStrani.x() * uvecanje_ - tacka.x()));
    verticalScrollBar()->setValue(qRound(naStrani.y() * uvecanje_ - tacka.y()));
    viewport()->update();
}

void TPlatnoTrase::PodesiKlizace()
{
    QSize pogled = viewport()->size();
    const int sirina = profil_ ? qCeil(slika_.slika.sirina * uvecanje_) : 0;
    const int visina = profil_ ? qCeil(slika_.slika.visina * uvecanje_) : 0;
    // A page that fits the view without scroll bars needs none, even while the bars shown for
    // a larger zoom still take their room.
    if (const QSize bezKlizaca = maximumViewportSize();
        sirina <= bezKlizaca.width() && visina <= bezKlizaca.height())
        pogled = bezKlizaca;
    horizontalScrollBar()->setRange(0, std::max(0, sirina - pogled.width()));
    horizontalScrollBar()->setPageStep(pogled.width());
    verticalScrollBar()->setRange(0, std::max(0, visina - pogled.height()));
    verticalScrollBar()->setPageStep(pogled.height());
}

void TPlatnoTrase::paintEvent(QPaintEvent* dogadjaj)
{
    QPainter slikar(viewport());
    slikar.fillRect(dogadjaj->rect(), Qt::white);
    if (profil_) {
        // Only the shapes and texts that reach the exposed rect: a hover repaints a thin strip.
        const double h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
        const QRectF r(dogadjaj->rect());
        const QRectF izlozeno((r.left() + h) / uvecanje_, (r.top() + v) / uvecanje_,
                              r.width() / uvecanje_, r.height() / uvecanje_);
        Slika vidljivo;
        vidljivo.sirina = slika_.slika.sirina;
        vidljivo.visina = slika_.slika.visina;
        for (std::size_t i = 0; i < okviriPoteza_.size(); ++i)
            if (okviriPoteza_[i].intersects(izlozeno))
                DodajVidljivo(vidljivo.potezi, slika_.slika.potezi[i], izlozeno);
        for (std::size_t i = 0; i < okviriTekstova_.size(); ++i)
            if (okviriTekstova_[i].intersects(izlozeno))
                vidljivo.tekstovi.push_back(slika_.slika.tekstovi[i]);
        slikar.save();
        slikar.translate(-h, -v);
        slikar.scale(uvecanje_, uvecanje_);
        NacrtajSliku(slikar, vidljivo);
        slikar.restore();
        // Scrolled along, the page's left column (the elevation axis, the band's titles) stays
        // in view over what passes under it, while it takes no more than a quarter of the view.
        if (KolonaUVidu()) {
            const QRectF stub(0, 0, slika_.levo * uvecanje_, viewport()->height());
            slikar.fillRect(stub, Qt::white);
            slikar.save();
            slikar.translate(0, -v);
            slikar.scale(uvecanje_, uvecanje_);
            NacrtajSliku(slikar, kolona_);
            slikar.restore();
        }
        if (tacka_) {
            const QPointF provodnik = UPogled(tacka_->x, tacka_->provodnik);
            const QPointF teren = UPogled(tacka_->x, tacka_->teren);
            slikar.setRenderHint(QPainter::Antialiasing);
            slikar.setPen(QPen(QColor::fromRgb(IzgledVrste(Vrsta::Kota).boja), 1, Qt::DashLine));
            slikar.drawLine(provodnik, teren);
            slikar.setPen(QPen(QColor::fromRgb(IzgledVrste(Vrsta::Kriva).boja), 1.5));
            slikar.setBrush(Qt::white);
            slikar.drawEllipse(provodnik, poluprecnikOznake, poluprecnikOznake);
        }
    }
    // In the view, not on the page: the hint stays in sight wherever the page is scrolled. A
    // stale profile's line sits over the drawing, in the middle of what the view shows of the
    // profile's area, never on the band.
    if (!zastarelo_) {
        NacrtajNapomenu(slikar, viewport()->rect(), !profil_, false, palette());
        return;
    }
    const QRect pogled = viewport()->rect();
    const double gore = std::max<double>(pogled.top(), UPogled(Tacka{0, slika_.gore}).y());
    const double dole = std::min<double>(pogled.bottom(), UPogled(Tacka{0, slika_.dole}).y());
    const QRect mesto = dole > gore ? QRect(pogled.left(), qRound(gore), pogled.width(),
                                            qRound(dole - gore))
                                    : pogled;
    NacrtajVeo(slikar, pogled, mesto, QLatin1String(HintZastareleTrase), palette());
}

void TPlatnoTrase::resizeEvent(QResizeEvent* dogadjaj)
{
    QAbstractScrollArea::resizeEvent(dogadjaj);
    if (profil_ && !rucno_)
        uvecanje_ = UklopljenoUvecanje();
    PodesiKlizace();
    viewport()->update();
}

void TPlatnoTrase::scrollContentsBy(int dx, int dy)
{
    // What stays in sight moves; only the strip scrolled in is painted. The line of a stale
    // profile belongs to the view, not to the page: all of it then; so does the column kept at
    // the left while scrolled along: its strip.
    if (zastarelo_) {
        viewport()->update();
        return;
    }
    viewport()->scroll(dx, dy);
    if (dx != 0 || KolonaUVidu())
        viewport()->update(QRect(0, 0, qCeil(slika_.levo * uvecanje_) + std::abs(dx) + 1,
                                 viewport()->height()));
}

void TPlatnoTrase::wheelEvent(QWheelEvent* dogadjaj)
{
    const QPoint ugao = dogadjaj->angleDelta();
    if (dogadjaj->modifiers() & Qt::ControlModifier) {
        // Whole notches zoom; a fine wheel's small turns add up to one.
        tockic_ += ugao.y() != 0 ? ugao.y() : ugao.x();
        double z = uvecanje_;
        for (; tockic_ >= korakTockica; tockic_ -= korakTockica)
            z *= KorakUvecanja;
        for (; tockic_ <= -korakTockica; tockic_ += korakTockica)
            z /= KorakUvecanja;
        if (z != uvecanje_) {
            rucno_ = true;
            Uvecaj(z, dogadjaj->position());
        }
        dogadjaj->accept();
        return;
    }
    if (dogadjaj->modifiers() & Qt::ShiftModifier) {
        const int d = ugao.y() != 0 ? ugao.y() : ugao.x();
        QScrollBar* klizac = horizontalScrollBar();
        klizac->setValue(klizac->value() -
                         d * klizac->singleStep() * QApplication::wheelScrollLines() / korakTockica);
        dogadjaj->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(dogadjaj);
}

void TPlatnoTrase::keyPressEvent(QKeyEvent* dogadjaj)
{
    if (dogadjaj->modifiers() & Qt::ControlModifier) {
        switch (dogadjaj->key()) {
        case Qt::Key_0:
            Uklopi();
            return;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            UvecajKorakom(1);
            return;
        case Qt::Key_Minus:
            UvecajKorakom(-1);
            return;
        default:
            break;
        }
    }
    QAbstractScrollArea::keyPressEvent(dogadjaj);
}

void TPlatnoTrase::mouseMoveEvent(QMouseEvent* dogadjaj)
{
    QAbstractScrollArea::mouseMoveEvent(dogadjaj);
    if (!profil_ || zastarelo_)
        return;
    // Anywhere over the spans' columns of the page reads: the band's rows too, no aiming at the
    // conductor needed.
    const QPointF p = dogadjaj->position();
    const double yNaStrani = (p.y() + verticalScrollBar()->value()) / uvecanje_;
    // Over the column kept at the left the pointer reads nothing.
    const bool uKoloni = KolonaUVidu() && p.x() < slika_.levo * uvecanje_;
    std::optional<TackaProfila> tacka;
    if (!uKoloni && yNaStrani >= 0 && yNaStrani <= slika_.slika.visina)
        tacka = TackaNaProfilu(*profil_, StacionazaUPogledu(p.x()));
    const QString opis = tacka ? UQString(tacka->opis) : QString();
    Oznaci(std::move(tacka));
    JaviTacku(opis);
    if (!opis_.isEmpty())
        QToolTip::showText(dogadjaj->globalPosition().toPoint(), opis_, viewport());
    else
        QToolTip::hideText();
}

bool TPlatnoTrase::viewportEvent(QEvent* dogadjaj)
{
    if (dogadjaj->type() == QEvent::Leave) {
        Oznaci(std::nullopt);
        JaviTacku(QString());
    }
    return QAbstractScrollArea::viewportEvent(dogadjaj);
}

bool TPlatnoTrase::KolonaUVidu() const
{
    return profil_ && horizontalScrollBar()->value() > 0 &&
           slika_.levo * uvecanje_ * 4 <= viewport()->width();
}

// The view's rect the mark of the reading covers.
QRectF TPlatnoTrase::OkvirOznake() const
{
    if (!tacka_)
        return {};
    const QPointF a = UPogled(tacka_->x, tacka_->provodnik), b = UPogled(tacka_->x, tacka_->teren);
    const double rub = poluprecnikOznake + 2;
    return QRectF(a, b).normalized().adjusted(-rub, -rub, rub, rub);
}

void TPlatnoTrase::Oznaci(std::optional<TackaProfila> tacka)
{
    viewport()->update(OkvirOznake().toAlignedRect());
    tacka_ = std::move(tacka);
    viewport()->update(OkvirOznake().toAlignedRect());
}

void TPlatnoTrase::JaviTacku(const QString& opis)
{
    if (opis == opis_)
        return;
    opis_ = opis;
    emit TackaTrase(opis_);
}

} // namespace lancanica
