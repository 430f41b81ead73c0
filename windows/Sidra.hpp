// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Anchors: each control keeps its distances to the anchored edges of its parent as they were at
// the design size. A control anchored left and right stretches with the parent, one anchored only
// right moves with the right edge, one anchored only left stays; the same for top and bottom.

#include <QObject>
#include <QPointer>
#include <QSize>

#include <vector>

class QWidget;

namespace lancanica {

class Sidra : public QObject {
public:
    // Lays out the controls of `roditelj` again whenever it is resized; `projektovana` is the
    // client size the positions of the controls were given for.
    Sidra(QWidget* roditelj, QSize projektovana);

    // Remembers the distances of `kontrola` (already at its design place) to the edges in `ivice`.
    void Dodaj(QWidget* kontrola, Qt::Edges ivice);

    // Places every control for the parent's current size.
    void Rasporedi();

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override;

private:
    struct Stavka {
        QPointer<QWidget> kontrola;
        Qt::Edges ivice;
        int levo, gore, desno, dole, sirina, visina;
    };

    QWidget* roditelj_;
    QSize projektovana_;
    std::vector<Stavka> stavke_;
};

} // namespace lancanica
