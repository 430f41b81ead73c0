// SPDX-License-Identifier: GPL-3.0-or-later
#include "SlikaSvg.hpp"

#include <QPainter>
#include <QSvgRenderer>

namespace lancanica {

SlikaSvg::SlikaSvg(const QString& putanja, QWidget* roditelj)
    : QWidget(roditelj), crtac_(new QSvgRenderer(putanja, this))
{
}

bool SlikaSvg::Ucitana() const
{
    return crtac_->isValid();
}

void SlikaSvg::paintEvent(QPaintEvent*)
{
    if (!crtac_->isValid())
        return;
    const QSize velicina = crtac_->defaultSize().scaled(size(), Qt::KeepAspectRatio);
    QPainter slikar(this);
    slikar.setRenderHint(QPainter::Antialiasing);
    crtac_->render(&slikar, QRectF(QPointF(0, 0), QSizeF(velicina)));
}

} // namespace lancanica
