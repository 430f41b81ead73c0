// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing of a solved cable on screen: QPainter paints the shapes that crtez/ lays out for the
// widget's size; the widget lays the drawing out again on every resize and tells where the pointer
// touches the curve.

#include "Crtez.hpp"

#include <QWidget>

#include <optional>
#include <string>

class QPainter;
class QPalette;
class QRect;

namespace lancanica {

// Paints every shape and text of `slika` (pixels of the painter's device).
void NacrtajSliku(QPainter& slikar, const Slika& slika);

// The line on an empty drawing, and on one that belongs to the previous input.
inline constexpr char HintPraznog[] = "Unesite podatke i pritisnite Proracun";
inline constexpr char HintZastarelog[] =
    "Prikaz je za prethodni unos: pritisnite Proracun za novi";

// Over what a canvas painted in `mesto`: a stale drawing greyed under a veil of white with
// HintZastarelog at its foot, or HintPraznog in the middle of an empty page (`prazno`).
void NacrtajNapomenu(QPainter& slikar, const QRect& mesto, bool prazno, bool zastarelo,
                     const QPalette& paleta);
// A stale drawing's veil over `veo` with the line `hint` in the middle of `mesto`.
void NacrtajVeo(QPainter& slikar, const QRect& veo, const QRect& mesto, QLatin1String hint,
                const QPalette& paleta);

class TPlatnoCrteza : public QWidget {
    Q_OBJECT

public:
    explicit TPlatnoCrteza(QWidget* roditelj = nullptr);

    // Shows the drawing of a solved cable, numbers with `separator`.
    void Prikazi(const RezultatTacne& rezultat, char separator);
    // Shows the white page with the hint of what to do (HintPraznog).
    void Obrisi();
    bool Prazno() const;
    // Greys what is shown, with a line saying it belongs to the previous input (HintZastarelog),
    // until the next Prikazi or Obrisi; or shows it as new again.
    void OznaciZastarelo(bool zastarelo);
    bool Zastarelo() const;

    // The drawing as laid out for the current size; null when empty.
    const Slika* TrenutnaSlika() const;
    // x (metres from A) of the point of the curve marked under the pointer.
    std::optional<double> OznacenaTacka() const;
    // The drawing as SVG text of the given size in pixels; empty when there is no drawing.
    std::string Svg(int sirina, int visina) const;

signals:
    // The point of the curve under the pointer ("x = .. m, y = .. m, S = .. kN"), or an empty text
    // when the pointer leaves the curve.
    void TackaKrive(const QString& opis);

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;
    void mouseMoveEvent(QMouseEvent* dogadjaj) override;
    void leaveEvent(QEvent* dogadjaj) override;

private:
    void Rasporedi();
    void JaviTacku(const QString& opis);

    std::optional<RezultatTacne> rezultat_;
    std::optional<double> xTacke_; // the point of the curve under the pointer, marked
    Crtez crtez_;
    Slika slika_;
    char separator_ = '.';
    QString opis_;
    bool zastarelo_ = false;
};

} // namespace lancanica
