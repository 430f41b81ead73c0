// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatnoDijagrama.hpp"

#include "CrtezQt.hpp"
#include "Konverzija.hpp"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <stdexcept>

namespace lancanica {

namespace {

// How near a point of the ice state, in pixels, the pointer reads that state.
constexpr double pragPokazivaca = 8;
// How light a greyed plot is painted.
constexpr double prozirnostZastarelog = 0.35;

} // namespace

TPlatnoDijagrama::TPlatnoDijagrama(QWidget* roditelj) : QWidget(roditelj)
{
    setMouseTracking(true);
    auto* red = new QHBoxLayout;
    auto* labelRaspon = new QLabel(QStringLiteral("Raspo&n:"), this);
    comboRaspon_ = new QComboBox(this);
    comboRaspon_->setObjectName(QStringLiteral("comboRaspon"));
    comboRaspon_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labelRaspon->setBuddy(comboRaspon_);
    labelOcitavanje_ = new QLabel(this);
    labelOcitavanje_->setObjectName(QStringLiteral("labelOcitavanje"));
    red->addWidget(labelRaspon);
    red->addWidget(comboRaspon_);
    red->addSpacing(12);
    red->addWidget(labelOcitavanje_, 1);
    auto* raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(4, 4, 4, 4);
    raspored->addLayout(red);
    raspored->addStretch(1);
    connect(comboRaspon_, &QComboBox::currentIndexChanged, this,
            &TPlatnoDijagrama::ComboRasponChange);
}

void TPlatnoDijagrama::Prikazi(const RezultatStanja& rezultat, MetodaStanja metoda, char separator)
{
    const std::optional<std::size_t> izabran = IzabraniRaspon();
    const bool istiRasponi = rezultat_ && rezultat_->ulaz.rasponi.size() == rezultat.ulaz.rasponi.size();
    rezultat_ = rezultat;
    metoda_ = metoda; // both: the exact one, the parabolic curves beside it
    separator_ = separator;
    {
        const QSignalBlocker blokada(comboRaspon_);
        comboRaspon_->clear();
        comboRaspon_->addItem(QStringLiteral("Idealni raspon"));
        const std::vector<Raspon>& rasponi = rezultat.ulaz.rasponi;
        if (rasponi.size() > 1)
            for (std::size_t i = 0; i < rasponi.size(); ++i)
                comboRaspon_->addItem(UQString("Raspon " + std::to_string(i + 1) + ": a = " +
                                               BrojNaCrtezu(rasponi[i].a, separator) + " m"));
        if (istiRasponi && izabran && static_cast<int>(*izabran) + 1 < comboRaspon_->count())
            comboRaspon_->setCurrentIndex(static_cast<int>(*izabran) + 1);
    }
    comboRaspon_->setEnabled(comboRaspon_->count() > 1);
    Nacrtaj();
}

void TPlatnoDijagrama::Obrisi()
{
    rezultat_.reset();
    dijagram_ = Dijagram{};
    slika_ = SlikaGrafikona{};
    ocitana_.reset();
    {
        const QSignalBlocker blokada(comboRaspon_);
        comboRaspon_->clear();
    }
    comboRaspon_->setEnabled(false);
    Javi(QString());
    update();
}

bool TPlatnoDijagrama::Prazno() const
{
    return !rezultat_.has_value();
}

std::optional<std::size_t> TPlatnoDijagrama::IzabraniRaspon() const
{
    const int i = comboRaspon_->currentIndex();
    if (i <= 0)
        return std::nullopt;
    return static_cast<std::size_t>(i - 1);
}

void TPlatnoDijagrama::IzaberiRaspon(std::optional<std::size_t> raspon)
{
    comboRaspon_->setCurrentIndex(raspon ? static_cast<int>(*raspon) + 1 : 0);
}

const SlikaGrafikona* TPlatnoDijagrama::TrenutnaSlika() const
{
    return rezultat_ ? &slika_ : nullptr;
}

QRect TPlatnoDijagrama::PodrucjeCrteza() const
{
    const int vrh = comboRaspon_->geometry().bottom() + 4;
    return QRect(0, vrh, width(), std::max(1, height() - vrh));
}

std::optional<TackaDijagrama> TPlatnoDijagrama::OcitanoStanje() const
{
    if (!ocitana_)
        return std::nullopt;
    return ocitana_->tacka;
}

std::string TPlatnoDijagrama::Svg(int sirina, int visina) const
{
    return rezultat_ ? UpisiSvgGrafikona(dijagram_.grafikon, sirina, visina) : std::string();
}

void TPlatnoDijagrama::ComboRasponChange(int)
{
    if (rezultat_)
        Nacrtaj();
}

void TPlatnoDijagrama::Nacrtaj()
{
    try {
        dijagram_ = NacrtajDijagram(*rezultat_, metoda_, IzabraniRaspon(), separator_);
    } catch (const std::invalid_argument&) {
        Obrisi();
        return;
    }
    ocitana_.reset();
    Javi(QString());
    Rasporedi();
    update();
}

void TPlatnoDijagrama::Rasporedi()
{
    if (!rezultat_)
        return;
    const QRect r = PodrucjeCrteza();
    slika_ = RasporediGrafikon(dijagram_.grafikon, r.width(), r.height());
}

void TPlatnoDijagrama::paintEvent(QPaintEvent*)
{
    QPainter slikar(this);
    const QRect r = PodrucjeCrteza();
    slikar.fillRect(r, Qt::white);
    if (rezultat_) {
        slikar.save();
        slikar.translate(r.topLeft());
        if (!isEnabled())
            slikar.setOpacity(prozirnostZastarelog);
        NacrtajSliku(slikar, slika_.slika);
        if (ocitana_) {
            slikar.setRenderHint(QPainter::Antialiasing);
            const double x = ocitana_->naStreli.x;
            slikar.setPen(QPen(QColor::fromRgb(IzgledVrste(Vrsta::Pomocna).boja), 1, Qt::DashLine));
            slikar.drawLine(QPointF(x, slika_.polje.gore), QPointF(x, slika_.polje.dole));
            for (const auto& [tacka, vrsta] : {std::pair{ocitana_->naStreli, Vrsta::Kriva},
                                                std::pair{ocitana_->naNaprezanju, Vrsta::DrugaKriva}}) {
                slikar.setPen(QPen(QColor::fromRgb(IzgledVrste(vrsta).boja), 1.5));
                slikar.setBrush(Qt::white);
                slikar.drawEllipse(QPointF(tacka.x, tacka.y), 4.5, 4.5);
            }
        }
        slikar.restore();
    }
    slikar.setPen(palette().color(QPalette::Mid));
    slikar.setBrush(Qt::NoBrush);
    slikar.drawRect(r.adjusted(0, 0, -1, -1));
}

void TPlatnoDijagrama::resizeEvent(QResizeEvent* dogadjaj)
{
    QWidget::resizeEvent(dogadjaj);
    Rasporedi();
}

void TPlatnoDijagrama::changeEvent(QEvent* dogadjaj)
{
    QWidget::changeEvent(dogadjaj);
    if (dogadjaj->type() == QEvent::EnabledChange)
        update();
}

void TPlatnoDijagrama::mouseMoveEvent(QMouseEvent* dogadjaj)
{
    QWidget::mouseMoveEvent(dogadjaj);
    if (!rezultat_)
        return;
    const QPointF p = dogadjaj->position() - PodrucjeCrteza().topLeft();
    std::optional<OcitanaTacka> o = OcitajDijagram(dijagram_, slika_, {p.x(), p.y()}, pragPokazivaca);
    const bool promena = o.has_value() != ocitana_.has_value() ||
                         (o && (o->tacka.t != ocitana_->tacka.t || o->tacka.led != ocitana_->tacka.led));
    ocitana_ = std::move(o);
    if (promena)
        update();
    Javi(ocitana_ ? UQString(OpisTackeDijagrama(ocitana_->tacka, separator_)) : QString());
}

void TPlatnoDijagrama::leaveEvent(QEvent* dogadjaj)
{
    QWidget::leaveEvent(dogadjaj);
    if (ocitana_) {
        ocitana_.reset();
        update();
    }
    Javi(QString());
}

void TPlatnoDijagrama::Javi(const QString& opis)
{
    if (opis == opis_)
        return;
    opis_ = opis;
    labelOcitavanje_->setText(opis_);
    emit Ocitano(opis_);
}

} // namespace lancanica
