// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot made elsewhere (a Grafikon of crtez/) on screen, painted by CrtezQt for the widget's
// size and laid out again on every resize. Greyed while disabled (results of a previous input).

#include "Grafikon.hpp"

#include <QWidget>

#include <optional>
#include <string>

namespace lancanica {

class TPlatnoGrafikona : public QWidget {
    Q_OBJECT

public:
    explicit TPlatnoGrafikona(QWidget* roditelj = nullptr);

    void Prikazi(Grafikon grafikon);
    // The empty page.
    void Obrisi();
    bool Prazno() const;

    // The plot shown; null when empty.
    const Grafikon* TrenutniGrafikon() const;
    // The plot as laid out for the current size; null when empty.
    const SlikaGrafikona* TrenutnaSlika() const;
    // The plot as SVG text of the given size in pixels; empty when there is none.
    std::string Svg(int sirina, int visina) const;

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;
    void changeEvent(QEvent* dogadjaj) override;

private:
    std::optional<Grafikon> grafikon_;
    SlikaGrafikona slika_;
};

} // namespace lancanica
