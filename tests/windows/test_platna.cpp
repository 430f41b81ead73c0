// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram and the profile of a tension section as widgets: the span chooser, the reading under
// the pointer, the QPainter renderer, and the SVG text they give.

#include "Pomocno.hpp"

#include "PlatnoDijagrama.hpp"
#include "PlatnoProfila.hpp"
#include "../calc/PrimerStanja.hpp"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QXmlStreamReader>

using namespace lancanica;
using namespace lancanica::test;

namespace {

// The exercise on a section of three inclined spans.
UlazStanja Sekcija(MetodaStanja metoda)
{
    return PrimerStanja({{300, 20}, {250, -35}, {420, 10}}, metoda);
}

// The SVG parses as XML and Qt's renderer takes it.
void ProveriSvg(const std::string& svg)
{
    QVERIFY(!svg.empty());
    QXmlStreamReader citac(QByteArray::fromStdString(svg));
    while (!citac.atEnd())
        citac.readNext();
    QVERIFY2(!citac.hasError(), qPrintable(citac.errorString()));
    QSvgRenderer crtac(QByteArray::fromStdString(svg));
    QVERIFY(crtac.isValid());
}

// Pixels of the colour of one kind of element in the widget as painted.
int Piksela(QWidget& w, Vrsta vrsta)
{
    const QImage slika = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb boja = IzgledVrste(vrsta).boja | 0xff000000u;
    int n = 0;
    for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x)
            n += slika.pixel(x, y) == boja ? 1 : 0;
    return n;
}

bool ImaTekst(const TPlatnoDijagrama& platno, const std::string& tekst)
{
    for (const Tekst2D& t : platno.TrenutnaSlika()->slika.tekstovi)
        if (t.tekst == tekst)
            return true;
    return false;
}

void Pomeri(QWidget& w, QPointF p)
{
    QMouseEvent dogadjaj(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(&w, &dogadjaj);
}

} // namespace

class TestPlatna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void BiracRasponaIOcitavanje()
    {
        TPlatnoDijagrama platno;
        platno.resize(820, 540);
        platno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&platno));
        QVERIFY(platno.Prazno());
        const RezultatStanja r = RacunajStanja(Sekcija(MetodaStanja::Tacna));
        platno.Prikazi(r, MetodaStanja::Tacna, ',');
        auto* combo = Kontrola<QComboBox>(&platno, "comboRaspon");
        QStringList stavke;
        for (int i = 0; i < combo->count(); ++i)
            stavke << combo->itemText(i);
        QCOMPARE(stavke, QStringList({"Idealni raspon", "Raspon 1: a = 300 m", "Raspon 2: a = 250 m",
                                      "Raspon 3: a = 420 m"}));
        QVERIFY(ImaTekst(platno, "Strela i naprezanje, idealni raspon a = 346,9 m (tacna metoda)"));

        // The user picks the second span from the list.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(platno.IzabraniRaspon(), std::optional<std::size_t>(1));
        QVERIFY(ImaTekst(platno, "Strela i naprezanje, raspon 2: a = 250 m, h = -35 m (tacna metoda)"));
        // The same section again keeps the span chosen.
        platno.Prikazi(r, MetodaStanja::Tacna, ',');
        QCOMPARE(platno.IzabraniRaspon(), std::optional<std::size_t>(1));

        // The pointer over +20 C reads that state, in the line beside the chooser.
        QSignalSpy javljeno(&platno, &TPlatnoDijagrama::Ocitano);
        const SlikaGrafikona& s = *platno.TrenutnaSlika();
        const QPoint vrh = platno.PodrucjeCrteza().topLeft();
        Pomeri(platno, QPointF(vrh.x() + s.x.UPiksel(20) + 2, vrh.y() + (s.polje.gore + s.polje.dole) / 2));
        QVERIFY(platno.OcitanoStanje());
        QCOMPARE(double(platno.OcitanoStanje()->t), 20.0);
        const QString opis = UQString(OpisTackeDijagrama(*platno.OcitanoStanje(), ','));
        QVERIFY(opis.startsWith("t = 20 [C]: f = "));
        QCOMPARE(Kontrola<QLabel>(&platno, "labelOcitavanje")->text(), opis);
        QCOMPARE(javljeno.size(), 1);
        QCOMPARE(javljeno.front().front().toString(), opis);
        // Off the plot the reading ends.
        Pomeri(platno, QPointF(vrh.x() + 1, vrh.y() + 1));
        QVERIFY(!platno.OcitanoStanje());
        QCOMPARE(Kontrola<QLabel>(&platno, "labelOcitavanje")->text(), QString());

        QVERIFY(Piksela(platno, Vrsta::Kriva) > 100);
        QVERIFY(Piksela(platno, Vrsta::DrugaKriva) > 100);
        ProveriSvg(platno.Svg(640, 400));
    }

    void MetodaKojaNijeIzracunataDajePraznuStranu()
    {
        const RezultatStanja r = RacunajStanja(Sekcija(MetodaStanja::Tacna));
        TPlatnoDijagrama dijagram;
        TPlatnoProfila profil;
        dijagram.Prikazi(r, MetodaStanja::Parabolicna, '.');
        profil.Prikazi(r, MetodaStanja::Parabolicna, '.');
        QVERIFY(dijagram.Prazno());
        QVERIFY(profil.Prazno());
        QVERIFY(dijagram.Svg(400, 300).empty());
        QVERIFY(profil.Svg(400, 300).empty());
        QVERIFY(!Kontrola<QComboBox>(&dijagram, "comboRaspon")->isEnabled());
    }

    void ProfilIzQPainteraISvg()
    {
        TPlatnoProfila platno;
        platno.resize(900, 420);
        platno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&platno));
        platno.Prikazi(RacunajStanja(Sekcija(MetodaStanja::Tacna)), MetodaStanja::Obe, '.');
        QVERIFY(!platno.Prazno());
        std::vector<std::string> imena;
        for (const Tekst2D& t : platno.TrenutnaSlika()->slika.tekstovi)
            if (t.vrsta == Vrsta::Oslonac)
                imena.push_back(t.tekst);
        QCOMPARE(imena, std::vector<std::string>({"1", "2", "3", "4"}));
        const int boje = Piksela(platno, Vrsta::Kriva);
        QVERIFY(boje > 200);
        // Greyed while disabled: the curve's full colour is gone.
        platno.setEnabled(false);
        QCOMPARE(Piksela(platno, Vrsta::Kriva), 0);
        ProveriSvg(platno.Svg(900, 420));
    }
};

QTEST_MAIN(TestPlatna)
#include "test_platna.moc"
