// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sidra.hpp"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace lancanica {

namespace {

// Start and length of a control along one axis of a parent `ukupno` long.
std::pair<int, int> Osa(bool pocetak, bool kraj, int odPocetka, int doKraja, int duzina, int ukupno)
{
    if (pocetak && kraj)
        return {odPocetka, std::max(0, ukupno - odPocetka - doKraja)};
    if (kraj)
        return {ukupno - doKraja - duzina, duzina};
    return {odPocetka, duzina};
}

} // namespace

Sidra::Sidra(QWidget* roditelj, QSize projektovana)
    : QObject(roditelj), roditelj_(roditelj), projektovana_(projektovana)
{
    roditelj_->installEventFilter(this);
}

void Sidra::Dodaj(QWidget* kontrola, Qt::Edges ivice)
{
    const QRect r = kontrola->geometry();
    stavke_.push_back({kontrola, ivice, r.left(), r.top(), projektovana_.width() - r.left() - r.width(),
                       projektovana_.height() - r.top() - r.height(), r.width(), r.height()});
}

void Sidra::Rasporedi()
{
    const QSize velicina = roditelj_->size();
    for (const Stavka& s : stavke_) {
        if (!s.kontrola)
            continue;
        const auto [x, sirina] = Osa(s.ivice.testFlag(Qt::LeftEdge), s.ivice.testFlag(Qt::RightEdge),
                                     s.levo, s.desno, s.sirina, velicina.width());
        const auto [y, visina] = Osa(s.ivice.testFlag(Qt::TopEdge), s.ivice.testFlag(Qt::BottomEdge),
                                     s.gore, s.dole, s.visina, velicina.height());
        s.kontrola->setGeometry(x, y, sirina, visina);
    }
}

bool Sidra::eventFilter(QObject* objekat, QEvent* dogadjaj)
{
    if (objekat == roditelj_ && dogadjaj->type() == QEvent::Resize)
        Rasporedi();
    return QObject::eventFilter(objekat, dogadjaj);
}

} // namespace lancanica
