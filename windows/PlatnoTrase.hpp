// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longitudinal profile of a route on screen: crtez/UzduzniProfil laid out once at its true
// scale (the page of SlikaProfila, table band included), painted by CrtezQt magnified by the
// zoom factor and scrolled in both directions. The whole page moves as one, so the band's columns
// stay under their supports at every zoom; scrolled along, the page's left column (the elevation
// axis and the band's titles) stays in view at the left while it takes at most a quarter of it. The pointer reads the clearance at its chainage
// (crtez/PokazivacProfila).

#include "PokazivacProfila.hpp"
#include "UzduzniProfil.hpp"

#include <QAbstractScrollArea>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace lancanica {

// The line over a stale profile: it is what the last good input gave; the input is fixed in the
// fields, not by a button.
inline constexpr char HintZastareleTrase[] =
    "Zastarelo: profil je za poslednji ispravan unos; ispravite gresku u ulaznim podacima";

// The zoom's bounds and its step per notch of the wheel or press of Ctrl++ / Ctrl+-.
inline constexpr double NajmanjeUvecanje = 0.05, NajveceUvecanje = 8, KorakUvecanja = 1.25;

class TPlatnoTrase : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TPlatnoTrase(QWidget* roditelj = nullptr);

    // Shows `profil`, laid out once. The zoom fits the page's height to the view, or the whole
    // page when it fits at a larger zoom (never above the true scale), until the user zooms by
    // hand; a zoom set by hand and the place scrolled to are
    // kept when the route is shown again (recalculated), until Obrisi.
    void Prikazi(UzduzniProfil profil);
    // Shows the white page with the hint of what to do (HintPraznog).
    void Obrisi();
    bool Prazno() const;
    // Greys what is shown, with a line over the profile saying it belongs to the last good input
    // (HintZastareleTrase), until the next Prikazi or Obrisi; or shows it as new again.
    void OznaciZastarelo(bool zastarelo);
    bool Zastarelo() const;

    // Null when empty.
    const UzduzniProfil* Profil() const;
    const SlikaProfila* Raspored() const;

    // Page pixels to view pixels; 1 is the true scale.
    double Uvecanje() const;
    // Sets the zoom (bounded by NajmanjeUvecanje..NajveceUvecanje) as the user would, keeping the
    // point in the middle of the view in place.
    void PostaviUvecanje(double uvecanje);
    // Back to the zoom that fits the page's height, or the whole page (Ctrl+0).
    void Uklopi();
    // Zooms by `koraka` steps of KorakUvecanja (negative: out) about the middle of the view, as
    // Ctrl++ and Ctrl+- do.
    void UvecajKorakom(int koraka);

    // The point of the page (pixels of SlikaProfila) and of the profile (chainage, elevation [m])
    // in the view's pixels, and the chainage at a view column, at the current zoom and scroll.
    QPointF UPogled(Tacka piksel) const;
    QPointF UPogled(double x, double z) const;
    double StacionazaUPogledu(double px) const;

    // The profile as SVG text (UpisiSvgProfila); empty when there is none.
    std::string Svg() const;

signals:
    // The reading under the pointer (TackaNaProfilu's opis), or an empty text when the pointer
    // leaves the spans or the view.
    void TackaTrase(const QString& opis);

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* dogadjaj) override;
    void keyPressEvent(QKeyEvent* dogadjaj) override;
    void mouseMoveEvent(QMouseEvent* dogadjaj) override;
    bool viewportEvent(QEvent* dogadjaj) override;

private:
    double UklopljenoUvecanje() const;
    void Uvecaj(double uvecanje, QPointF tackaPogleda);
    void PodesiKlizace();
    QRectF OkvirOznake() const;
    // Whether the page's left column is kept at the view's left (scrolled along, the column
    // narrow enough at this zoom).
    bool KolonaUVidu() const;
    void Oznaci(std::optional<TackaProfila> tacka);
    void JaviTacku(const QString& opis);

    std::optional<UzduzniProfil> profil_;
    SlikaProfila slika_;
    Slika kolona_; // LevaKolonaProfila: kept at the view's left while scrolled along
    std::vector<QRectF> okviriPoteza_, okviriTekstova_; // page pixels, for the exposed rect
    std::optional<TackaProfila> tacka_; // the reading under the pointer, marked
    double uvecanje_ = 1;
    bool rucno_ = false;      // zoomed by hand: no fitting on resize
    int tockic_ = 0;          // the wheel's turn not yet a whole notch (eighths of a degree)
    bool zastarelo_ = false;
    QString opis_;
};

} // namespace lancanica
