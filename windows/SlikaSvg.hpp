// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control that shows an SVG illustration scaled to fit the control, proportions kept,
// from its top-left corner.

#include <QWidget>

class QSvgRenderer;

namespace lancanica {

class SlikaSvg : public QWidget {
    Q_OBJECT

public:
    SlikaSvg(const QString& putanja, QWidget* roditelj);

    // False when the illustration could not be read.
    bool Ucitana() const;

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;

private:
    QSvgRenderer* crtac_;
};

} // namespace lancanica
