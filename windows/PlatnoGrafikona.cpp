// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatnoGrafikona.hpp"

#include "CrtezQt.hpp"

#include <QEvent>
#include <QPainter>

namespace lancanica {

namespace {

// How light a greyed plot is painted.
constexpr double prozirnostZastarelog = 0.35;

} // namespace

TPlatnoGrafikona::TPlatnoGrafikona(QWidget* roditelj) : QWidget(roditelj)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void TPlatnoGrafikona::Prikazi(Grafikon grafikon)
{
    grafikon_ = std::move(grafikon);
    slika_ = RasporediGrafikon(*grafikon_, width(), height());
    update();
}

void TPlatnoGrafikona::Obrisi()
{
    grafikon_.reset();
    slika_ = SlikaGrafikona{};
    update();
}

bool TPlatnoGrafikona::Prazno() const
{
    return !grafikon_.has_value();
}

const Grafikon* TPlatnoGrafikona::TrenutniGrafikon() const
{
    return grafikon_ ? &*grafikon_ : nullptr;
}

const SlikaGrafikona* TPlatnoGrafikona::TrenutnaSlika() const
{
    return grafikon_ ? &slika_ : nullptr;
}

std::string TPlatnoGrafikona::Svg(int sirina, int visina) const
{
    return grafikon_ ? UpisiSvgGrafikona(*grafikon_, sirina, visina) : std::string();
}

void TPlatnoGrafikona::paintEvent(QPaintEvent*)
{
    QPainter slikar(this);
    slikar.fillRect(rect(), Qt::white);
    if (grafikon_) {
        if (!isEnabled())
            slikar.setOpacity(prozirnostZastarelog);
        NacrtajSliku(slikar, slika_.slika);
        slikar.setOpacity(1);
    }
    slikar.setPen(palette().color(QPalette::Mid));
    slikar.setBrush(Qt::NoBrush);
    slikar.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPlatnoGrafikona::resizeEvent(QResizeEvent* dogadjaj)
{
    QWidget::resizeEvent(dogadjaj);
    if (grafikon_)
        slika_ = RasporediGrafikon(*grafikon_, width(), height());
}

void TPlatnoGrafikona::changeEvent(QEvent* dogadjaj)
{
    QWidget::changeEvent(dogadjaj);
    if (dogadjaj->type() == QEvent::EnabledChange)
        update();
}

} // namespace lancanica
