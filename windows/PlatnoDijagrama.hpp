// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram of a tension section on screen: sag and sigma against temperature (crtez/Dijagram),
// painted by CrtezQt for the widget's size. A chooser above it picks the ideal span or one span of
// the section; the pointer over the plot reads the nearest state off, marks it and says it in the
// line beside the chooser. Greyed while disabled (results of a previous input).

#include "Dijagram.hpp"

#include <QWidget>

#include <optional>
#include <string>

class QComboBox;
class QLabel;

namespace lancanica {

class TPlatnoDijagrama : public QWidget {
    Q_OBJECT

public:
    explicit TPlatnoDijagrama(QWidget* roditelj = nullptr);

    // Shows the diagram of `metoda` of `rezultat` (Obe: the exact method), numbers with
    // `separator`. The chooser lists "Idealni raspon" and every span; the span chosen stays when
    // the section keeps its number of spans. A method not computed shows the empty page.
    void Prikazi(const RezultatStanja& rezultat, MetodaStanja metoda, char separator);
    // The empty page, the chooser emptied.
    void Obrisi();
    bool Prazno() const;

    // The span shown (empty: the ideal span), and choosing it as the chooser does.
    std::optional<std::size_t> IzabraniRaspon() const;
    void IzaberiRaspon(std::optional<std::size_t> raspon);

    // The plot as laid out for the current size; null when empty.
    const SlikaGrafikona* TrenutnaSlika() const;
    // Where the plot lies in the widget (below the chooser), in the widget's pixels.
    QRect PodrucjeCrteza() const;
    // The state read under the pointer, marked on the plot.
    std::optional<TackaDijagrama> OcitanoStanje() const;
    // The plot as SVG text of the given size in pixels; empty when there is no plot.
    std::string Svg(int sirina, int visina) const;

signals:
    // The state under the pointer (OpisTackeDijagrama), or an empty text when it leaves the plot.
    void Ocitano(const QString& opis);

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;
    void mouseMoveEvent(QMouseEvent* dogadjaj) override;
    void leaveEvent(QEvent* dogadjaj) override;
    void changeEvent(QEvent* dogadjaj) override;

private slots:
    void ComboRasponChange(int indeks);

private:
    void Nacrtaj();
    void Rasporedi();
    void Javi(const QString& opis);

    QComboBox* comboRaspon_ = nullptr;
    QLabel* labelOcitavanje_ = nullptr;
    std::optional<RezultatStanja> rezultat_;
    MetodaStanja metoda_ = MetodaStanja::Tacna;
    char separator_ = '.';
    Dijagram dijagram_;
    SlikaGrafikona slika_;
    std::optional<OcitanaTacka> ocitana_;
    QString opis_;
};

} // namespace lancanica
