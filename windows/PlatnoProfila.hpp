// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile of a tension section on screen (crtez/Profil), painted by CrtezQt for the widget's
// size. Greyed while disabled (results of a previous input).

#include "Profil.hpp"

#include <QWidget>

#include <optional>
#include <string>

namespace lancanica {

class TPlatnoProfila : public QWidget {
    Q_OBJECT

public:
    explicit TPlatnoProfila(QWidget* roditelj = nullptr);

    // Shows the profile of `metoda` of `rezultat` (Obe: the exact method), numbers with
    // `separator`; a method not computed shows the empty page.
    void Prikazi(const RezultatStanja& rezultat, MetodaStanja metoda, char separator);
    void Obrisi();
    bool Prazno() const;

    // The profile as laid out for the current size; null when empty.
    const SlikaGrafikona* TrenutnaSlika() const;
    // The profile as SVG text of the given size in pixels; empty when there is none.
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
