// SPDX-License-Identifier: GPL-3.0-or-later
// The profile of a route as a widget: the reading under the pointer, the zoom of the wheel and the
// keys about the pointer, the table band under its supports at any zoom and scroll, and the empty
// page.

#include "Pomocno.hpp"

#include "DatotekaTrase.hpp"
#include "Katalog.hpp"
#include "PlatnoTrase.hpp"

#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>
#include <optional>

using namespace lancanica;
using namespace lancanica::test;

namespace {

// The textbook route as the window opens it: 300 m between two 30 m towers on a 1:20 slope.
UzduzniProfil ProfilUdzbenika()
{
    const vod::Trasa t = vod::UcitajTrasu(LANCANICA_VOD "/udzbenik-trasa.lanc");
    return NacrtajUzduzniProfil(RacunajTrasu(vod::UlazTraseIzDatoteke(t, vod::UcitajKatalog())),
                                '.');
}

void Pomeri(QWidget* w, QPointF p)
{
    QMouseEvent dogadjaj(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(w, &dogadjaj);
}

void Tockic(QWidget* w, QPointF p, int ugao, Qt::KeyboardModifiers modifikatori)
{
    QWheelEvent dogadjaj(p, w->mapToGlobal(p), QPoint(), QPoint(0, ugao), Qt::NoButton,
                         modifikatori, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &dogadjaj);
}

// The view's column, within `rub` pixels of `x`, where the painted pixels between rows y0 and y1
// are darkest: a vertical line stands out of the horizontal ones crossing it.
int NajtamnijaKolona(const QImage& slika, double x, int y0, int y1, int rub = 6)
{
    int najbolja = -1;
    long long najvise = -1;
    for (int k = qRound(x) - rub; k <= qRound(x) + rub; ++k) {
        long long tama = 0;
        for (int y = y0; y <= y1; ++y)
            tama += 255 - qGray(slika.pixel(k, y));
        if (tama > najvise) {
            najvise = tama;
            najbolja = k;
        }
    }
    return najbolja;
}

// The largest difference of grey between two pictures of one size, pixel by pixel.
int NajvecaRazlika(const QImage& a, const QImage& b)
{
    int najvise = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            najvise = qMax(najvise, qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    return najvise;
}

} // namespace

class TestPlatnoTrase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    // Every case on a new empty canvas in sight.
    void init()
    {
        platno_ = std::make_unique<TPlatnoTrase>();
        platno_->resize(900, 600);
        platno_->show();
        QVERIFY(QTest::qWaitForWindowExposed(platno_.get()));
    }

    void cleanup() { platno_.reset(); }

    void OcitavanjeTrase_data()
    {
        QTest::addColumn<double>("uvecanje"); // 0: as fitted
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("opis");
        QTest::newRow("trasa sredina raspona")
            << 0.0 << 150.0 << "x = 150.00 m, visina iznad terena 22.51 m, rezerva 15.51 m";
        QTest::newRow("trasa sredina raspona uvecano")
            << 3.0 << 150.0 << "x = 150.00 m, visina iznad terena 22.51 m, rezerva 15.51 m";
        QTest::newRow("trasa cetvrtina raspona")
            << 0.0 << 75.0 << "x = 75.00 m, visina iznad terena 24.38 m, rezerva 17.38 m";
        QTest::newRow("trasa levo od prvog stuba") << 0.0 << -5.0 << QString();
    }

    void OcitavanjeTrase()
    {
        QFETCH(double, uvecanje);
        QFETCH(double, x);
        QFETCH(QString, opis);
        TPlatnoTrase& platno = *platno_;
        platno.Prikazi(ProfilUdzbenika());
        if (uvecanje > 0) {
            platno.PostaviUvecanje(uvecanje);
            QCOMPARE(platno.Uvecanje(), uvecanje);
        }
        QApplication::processEvents();
        // The point of the conductor brought into the view.
        const SlikaProfila& s = *platno.Raspored();
        QScrollBar* klizac = platno.horizontalScrollBar();
        klizac->setValue(klizac->value() + qRound(platno.UPogled(x, 30).x()) -
                         platno.viewport()->width() / 2);
        const QPointF tacka = platno.UPogled(x, 30);
        QVERIFY(tacka.x() > 0 && tacka.x() < platno.viewport()->width());
        QCOMPARE(platno.StacionazaUPogledu(tacka.x()) * s.pikselaPoMetruX,
                 x * s.pikselaPoMetruX);

        QSignalSpy javljeno(&platno, &TPlatnoTrase::TackaTrase);
        Pomeri(platno.viewport(), platno.UPogled(150, 30)); // first over the span, then to the point
        Pomeri(platno.viewport(), tacka);
        QVERIFY(!javljeno.isEmpty());
        QCOMPARE(javljeno.back().front().toString(), opis);
        if (!opis.isEmpty())
            QCOMPARE(QToolTip::text(), opis);
        // Leaving the view ends the reading.
        QEvent izlaz(QEvent::Leave);
        QApplication::sendEvent(platno.viewport(), &izlaz);
        QCOMPARE(javljeno.back().front().toString(), QString());
    }

    void UvecanjeTrase_data()
    {
        QTest::addColumn<int>("ugao");     // the wheel's turn, eighths of a degree
        QTest::addColumn<double>("cinilac");
        QTest::newRow("trasa jedan zubac napred") << 120 << 1.25;
        QTest::newRow("trasa tri zupca napred") << 360 << 1.25 * 1.25 * 1.25;
        QTest::newRow("trasa jedan zubac nazad") << -120 << 1 / 1.25;
        QTest::newRow("trasa pola zupca") << 60 << 1.0;
    }

    // Ctrl+wheel zooms about the pointer, by whole notches; the zoom by hand stays through a
    // resize until Ctrl+0.
    void UvecanjeTrase()
    {
        QFETCH(int, ugao);
        QFETCH(double, cinilac);
        TPlatnoTrase& platno = *platno_;
        platno.Prikazi(ProfilUdzbenika());
        QApplication::processEvents();
        const double uklopljeno = platno.Uvecanje();
        // The page's height in the view's, under the true scale: the route scrolls sideways.
        const SlikaProfila& s = *platno.Raspored();
        const auto uklopljenaVisina = [&] {
            const double visina = s.slika.visina * platno.Uvecanje();
            return platno.Uvecanje() <= 1 && visina <= platno.viewport()->height() &&
                   visina > platno.viewport()->height() - 30;
        };
        QVERIFY(uklopljeno < 1);
        QVERIFY(uklopljenaVisina());

        // From a zoom at which the page overflows the view both ways (a page narrower than the
        // view stays at its left edge, where no scrolling can keep a point).
        platno.PostaviUvecanje(2);
        QApplication::processEvents();
        const QPointF pokazivac = platno.UPogled(170, 25);
        QVERIFY(pokazivac.x() > 0 && pokazivac.x() < platno.viewport()->width());
        const double x = platno.StacionazaUPogledu(pokazivac.x());
        Tockic(platno.viewport(), pokazivac, ugao, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(platno.Uvecanje(), 2 * cinilac);
        const double pomak = (platno.StacionazaUPogledu(pokazivac.x()) - x) * s.pikselaPoMetruX *
                             platno.Uvecanje();
        QVERIFY2(qAbs(pomak) <= 1, qPrintable(QString::number(pomak)));

        platno.resize(700, 500);
        QApplication::processEvents();
        QCOMPARE(platno.Uvecanje(), 2 * cinilac);
        QTest::keyClick(&platno, Qt::Key_0, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(uklopljenaVisina()); // fitted to the lower view
        QVERIFY(platno.Uvecanje() < uklopljeno);
    }

    // After a zoom by the keys and a horizontal scroll by Shift+wheel, the band's line of the
    // last support stands in the same column as the support in the profile.
    void TrakaPodStubovimaTrase()
    {
        TPlatnoTrase& platno = *platno_;
        platno.Prikazi(ProfilUdzbenika());
        QApplication::processEvents();
        const double uklopljeno = platno.Uvecanje();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&platno, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&platno, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(platno.Uvecanje(), uklopljeno * 1.25 * 1.25 * 1.25);
        QApplication::processEvents();
        QScrollBar* vodoravni = platno.horizontalScrollBar();
        QVERIFY(vodoravni->maximum() > 0);
        for (int i = 0; i < 40 && vodoravni->value() < vodoravni->maximum(); ++i)
            Tockic(platno.viewport(), QPointF(400, 300), -120, Qt::ShiftModifier);
        QCOMPARE(vodoravni->value(), vodoravni->maximum());

        const UzduzniProfil& p = *platno.Profil();
        const StubProfila& b = p.stubovi.back();
        const SlikaProfila& s = *platno.Raspored();
        const double xB = platno.UPogled(b.x, b.kota).x();
        QVERIFY(xB > 10 && xB < platno.viewport()->width() - 10);
        QScrollBar* uspravni = platno.verticalScrollBar();
        // The support in the profile, its middle in the view.
        uspravni->setValue(uspravni->value() + qRound(platno.UPogled(b.x, (b.kota + b.vrh) / 2).y()) -
                           platno.viewport()->height() / 2);
        const int sredinaStuba = qRound(platno.UPogled(b.x, (b.kota + b.vrh) / 2).y());
        const int uProfilu = NajtamnijaKolona(platno.viewport()->grab().toImage(), xB,
                                              sredinaStuba - 10, sredinaStuba + 10);
        // The band's row of spans, whose columns are the supports' lines.
        uspravni->setValue(uspravni->maximum());
        const double redRaspona =
            s.trakaGore + (static_cast<double>(RedRaspona) + 0.5) * s.visinaReda;
        const int uTraci = qRound(platno.UPogled(Tacka{0, redRaspona}).y());
        QVERIFY(uTraci > 5 && uTraci < platno.viewport()->height() - 5);
        const int kolonaTrake =
            NajtamnijaKolona(platno.viewport()->grab().toImage(), xB, uTraci - 5, uTraci + 5);
        QVERIFY2(qAbs(uProfilu - xB) <= 1, qPrintable(QString::number(uProfilu - xB)));
        QCOMPARE(kolonaTrake, uProfilu);
    }

    // Scrolled along to the route's end, the page's left column (the elevation axis, the band's
    // titles) is in view as at the start, and the pointer over it reads nothing.
    void KolonaOstajeUVidu()
    {
        TPlatnoTrase& platno = *platno_;
        platno.Prikazi(ProfilUdzbenika());
        platno.PostaviUvecanje(1);
        QApplication::processEvents();
        QScrollBar* vodoravni = platno.horizontalScrollBar();
        vodoravni->setValue(0);
        QApplication::processEvents();
        const SlikaProfila& s = *platno.Raspored();
        // Left of the axis (a support's name at the profile's start may reach over it), from
        // the profile's top down to the view's foot: the header above scrolls away.
        const int stub = qFloor(s.levo * platno.Uvecanje()) - 12;
        const int gore = qCeil(platno.UPogled(Tacka{0, s.gore}).y());
        const QRect kolona(0, gore, stub, platno.viewport()->height() - gore);
        const QImage pocetak = platno.viewport()->grab().toImage().copy(kolona);
        QVERIFY(vodoravni->maximum() > 2 * stub);
        for (int i = 0; i < 40 && vodoravni->value() < vodoravni->maximum(); ++i)
            Tockic(platno.viewport(), QPointF(400, 300), -120, Qt::ShiftModifier);
        QCOMPARE(vodoravni->value(), vodoravni->maximum());
        QApplication::processEvents();
        const QImage kraj = platno.viewport()->grab().toImage().copy(kolona);
        QCOMPARE(kraj, pocetak);
        QSignalSpy javljeno(&platno, &TPlatnoTrase::TackaTrase);
        Pomeri(platno.viewport(), QPointF(stub / 2.0, platno.UPogled(0, 20).y()));
        QVERIFY(javljeno.isEmpty() || javljeno.back().front().toString().isEmpty());
    }

    void TrakeTrase_data()
    {
        QTest::addColumn<double>("uvecanje"); // 0: as fitted
        QTest::addColumn<bool>("snimljen");   // the terrain as a dense survey, cut to the strips
        QTest::newRow("trasa uklopljena") << 0.0 << false;
        QTest::newRow("trasa u razmeri") << 1.0 << false;
        QTest::newRow("trasa snimljena uklopljena") << 0.0 << true;
        QTest::newRow("trasa snimljena uvecana") << 3.0 << true;
    }

    // The view painted in narrow strips, each only with what reaches it (as a move of the pointer
    // or a scroll repaints), is the view painted whole.
    void TrakeTrase()
    {
        QFETCH(double, uvecanje);
        QFETCH(bool, snimljen);
        TPlatnoTrase& platno = *platno_;
        UzduzniProfil p = ProfilUdzbenika();
        if (snimljen) {
            // 601 points along the slope, a hand's breadth up and down.
            p.teren.clear();
            for (int k = 0; k <= 600; ++k)
                p.teren.push_back({k / 2.0, k / 40.0 + 0.2 * (k % 3)});
        }
        platno.Prikazi(p);
        if (uvecanje > 0)
            platno.PostaviUvecanje(uvecanje);
        QApplication::processEvents();
        QWidget* pogled = platno.viewport();
        const QImage celo = pogled->grab().toImage();
        QImage poTrakama(celo.size(), celo.format());
        poTrakama.setDevicePixelRatio(celo.devicePixelRatio());
        poTrakama.fill(Qt::black);
        constexpr int sirinaTrake = 37;
        for (int x = 0; x < pogled->width(); x += sirinaTrake) {
            const QRect traka(x, 0, sirinaTrake, pogled->height());
            pogled->render(&poTrakama, traka.topLeft(), QRegion(traka));
        }
        // A line cut to a strip may round a pixel of its edge a grey level apart; anything left
        // out of a strip is a whole line's darkness.
        const int razlika = NajvecaRazlika(celo, poTrakama);
        QVERIFY2(razlika <= 8, qPrintable(QString::number(razlika)));
    }

    void ObrisanaIZastarelaTrasa()
    {
        TPlatnoTrase& platno = *platno_;
        QVERIFY(platno.Prazno());
        QVERIFY(platno.Svg().empty());
        platno.Prikazi(ProfilUdzbenika());
        QVERIFY(!platno.Prazno());
        QVERIFY(platno.Svg().starts_with("<?xml"));
        QCOMPARE(platno.Profil()->stubovi.size(), std::size_t(2));

        // A stale profile reads nothing; the next Prikazi shows it as new again.
        QSignalSpy javljeno(&platno, &TPlatnoTrase::TackaTrase);
        platno.OznaciZastarelo(true);
        Pomeri(platno.viewport(), platno.UPogled(150, 30));
        QVERIFY(javljeno.isEmpty());
        platno.Prikazi(*platno.Profil());
        QVERIFY(!platno.Zastarelo());
        Pomeri(platno.viewport(), platno.UPogled(150, 30));
        QCOMPARE(javljeno.size(), 1);

        platno.Obrisi();
        QVERIFY(platno.Prazno());
        QVERIFY(platno.Profil() == nullptr);
        QVERIFY(platno.Raspored() == nullptr);
        QVERIFY(platno.Svg().empty());
        QCOMPARE(javljeno.back().front().toString(), QString());
        QCOMPARE(platno.horizontalScrollBar()->maximum(), 0);
        Pomeri(platno.viewport(), QPointF(450, 300));
        QCOMPARE(javljeno.size(), 2);
    }

    // The line of a stale profile sits over the drawing, within the profile's rows and never on
    // the band, whatever the zoom; it names no button (the window has none to press).
    void ZastareloNaCrtezu_data()
    {
        QTest::addColumn<double>("uvecanje");
        QTest::newRow("uklopljeno") << 0.0;
        QTest::newRow("uvecano") << 2.0;
    }

    void ZastareloNaCrtezu()
    {
        QFETCH(double, uvecanje);
        TPlatnoTrase& platno = *platno_;
        platno.Prikazi(ProfilUdzbenika());
        if (uvecanje > 0)
            platno.PostaviUvecanje(uvecanje);
        const QImage novo = platno.viewport()->grab().toImage();
        platno.OznaciZastarelo(true);
        const QImage staro = platno.viewport()->grab().toImage();
        // Under the veil of white a pixel of value c shows 170 + c / 3; where the stale view is
        // anything else, the line is painted.
        int prvi = -1, poslednji = -1;
        for (int y = 0; y < staro.height(); ++y)
            for (int x = 0; x < staro.width(); ++x) {
                const QRgb n = novo.pixel(x, y), s = staro.pixel(x, y);
                const auto pod = [](int c) { return 170 + c / 3; };
                const auto razlika = [&](int (*kanal)(QRgb)) {
                    return std::abs(kanal(s) - pod(kanal(n))) > 8;
                };
                if (razlika(qRed) || razlika(qGreen) || razlika(qBlue)) {
                    prvi = prvi < 0 ? y : prvi;
                    poslednji = y;
                }
            }
        const SlikaProfila& s = *platno.Raspored();
        const double gore = std::max(0.0, platno.UPogled(Tacka{0, s.gore}).y());
        const double traka = platno.UPogled(Tacka{0, s.trakaGore}).y();
        QVERIFY(prvi >= 0);
        QVERIFY2(prvi >= gore && poslednji < traka,
                 qPrintable(QStringLiteral("%1..%2 izvan %3..%4").arg(prvi).arg(poslednji)
                                .arg(gore).arg(traka)));
        QVERIFY(!QLatin1String(HintZastareleTrase).contains(QLatin1String("Proracun")));
    }

private:
    std::unique_ptr<TPlatnoTrase> platno_;
};

QTEST_MAIN(TestPlatnoTrase)
#include "test_platno_trase.moc"
