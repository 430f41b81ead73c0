// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatnoProfila.hpp"

#include "CrtezQt.hpp"

#include <QEvent>
#include <QPainter>

#include <stdexcept>

namespace lancanica {

namespace {

constexpr double prozirnostZastarelog = 0.35;

} // namespace

TPlatnoProfila::TPlatnoProfila(QWidget* roditelj) : QWidget(roditelj)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlatnoProfila::Prikazi(const RezultatStanja& rezultat, MetodaStanja metoda, char separator)
{
    try {
        grafikon_ = NacrtajProfil(rezultat, metoda, separator);
    } catch (const std::invalid_argument&) {
        Obrisi();
        return;
    }
    slika_ = RasporediGrafikon(*grafikon_, width(), height());
    update();
}

void TPlatnoProfila::Obrisi()
{
    grafikon_.reset();
    slika_ = SlikaGrafikona{};
    update();
}

bool TPlatnoProfila::Prazno() const
{
    return !grafikon_.has_value();
}

const SlikaGrafikona* TPlatnoProfila::TrenutnaSlika() const
{
    return grafikon_ ? &slika_ : nullptr;
}

std::string TPlatnoProfila::Svg(int sirina, int visina) const
{
    return grafikon_ ? UpisiSvgGrafikona(*grafikon_, sirina, visina) : std::string();
}

void TPlatnoProfila::paintEvent(QPaintEvent*)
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

void TPlatnoProfila::resizeEvent(QResizeEvent* dogadjaj)
{
    QWidget::resizeEvent(dogadjaj);
    if (grafikon_)
        slika_ = RasporediGrafikon(*grafikon_, width(), height());
}

void TPlatnoProfila::changeEvent(QEvent* dogadjaj)
{
    QWidget::changeEvent(dogadjaj);
    if (dogadjaj->type() == QEvent::EnabledChange)
        update();
}

} // namespace lancanica
