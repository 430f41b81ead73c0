// SPDX-License-Identifier: GPL-3.0-or-later
// The exact catenary window, opened through the menu of the main window: its fields and the choice
// of the given quantity, the report, the drawing to scale as painted, the point under the pointer,
// resizing, errors and the regional separator.

#include "CrtezQt.hpp"
#include "Pomocno.hpp"
#include "UnitTacnaLancanica.hpp"

#include <QImage>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>

#include <cmath>

using namespace lancanica;
using namespace lancanica::test;

namespace {

const char* const radioDugmad[] = {"RadioButtonDuzina", "RadioButtonStrela", "RadioButtonSila",
                                   "RadioButtonC"};

// The lines the core gives for these texts, as the result box should show them.
QStringList OcekivaneLinije(const char* q0, const char* l, const char* h, ZadataVelicina z,
                            const char* v, char separator = '.')
{
    ListaRezultata lista;
    ProracunTacne({q0, l, h, z, v}, separator, lista);
    return SpojiLinije(lista).split(QLatin1Char('\n'));
}

// The centre of the dark pixels (the support mark) within `poluprecnik` of `oko`.
QPointF TamnoTeziste(const QImage& slika, QPointF oko, int poluprecnik)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = int(oko.y()) - poluprecnik; y <= int(oko.y()) + poluprecnik; ++y)
        for (int x = int(oko.x()) - poluprecnik; x <= int(oko.x()) + poluprecnik; ++x) {
            if (!slika.rect().contains(x, y))
                continue;
            const QColor c = slika.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF(-1e9, -1e9);
}

// Some pixel within `poluprecnik` of `oko` has the colour of the curve.
bool BojaKriveBlizu(const QImage& slika, QPointF oko, int poluprecnik)
{
    const QColor kriva = QColor::fromRgb(IzgledVrste(Vrsta::Kriva).boja);
    for (int y = int(oko.y()) - poluprecnik; y <= int(oko.y()) + poluprecnik; ++y)
        for (int x = int(oko.x()) - poluprecnik; x <= int(oko.x()) + poluprecnik; ++x) {
            if (!slika.rect().contains(x, y))
                continue;
            const QColor c = slika.pixelColor(x, y);
            if (std::abs(c.red() - kriva.red()) < 40 && std::abs(c.green() - kriva.green()) < 40 &&
                std::abs(c.blue() - kriva.blue()) < 40)
                return true;
        }
    return false;
}

// Some pixel within `poluprecnik` of `oko` is clearly darker than white (a text's ink).
bool TamnijiOdBelog(const QImage& slika, QPoint oko, int poluprecnik)
{
    for (int y = oko.y() - 8; y <= oko.y() + 8; ++y)
        for (int x = oko.x() - poluprecnik; x <= oko.x() + poluprecnik; ++x)
            if (slika.rect().contains(x, y) && qGray(slika.pixel(x, y)) < 200)
                return true;
    return false;
}

} // namespace

class TestTacna : public QObject {
    Q_OBJECT

private:
    TFormGlavnaForma* glavna = nullptr;
    TFormTacnaLancanica* forma = nullptr;

    TPlatnoCrteza* Platno() const { return Kontrola<TPlatnoCrteza>(forma, "ImageTacna"); }

    void Upisi5(const char* q0, const char* l, const char* h, const char* zadato, const char* v)
    {
        QTest::mouseClick(Kontrola(forma, zadato), Qt::LeftButton);
        Upisi(forma, "EditQo", QLatin1String(q0));
        Upisi(forma, "EditLraspon", QLatin1String(l));
        Upisi(forma, "EditH", QLatin1String(h));
        Upisi(forma, "EditVrednost", QLatin1String(v));
    }

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init()
    {
        glavna = NovaGlavna();
        Akcija(glavna, "Tacnalancanica1")->trigger();
        forma = glavna->Tacna();
        QVERIFY(forma != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(forma));
    }

    void cleanup()
    {
        delete glavna;
        QLocale::setDefault(QLocale::c());
    }

    void kontrole_data()
    {
        QTest::addColumn<QString>("vrsta");
        QTest::addColumn<QRect>("mesto");
        QTest::addColumn<QString>("tekst");
        const QString labela = QStringLiteral("QLabel");
        const QString polje = QStringLiteral("QLineEdit");
        const QString dugme = QStringLiteral("QPushButton");
        const QString radio = QStringLiteral("QRadioButton");
        QTest::newRow("SplitterCrtez") << "QSplitter" << QRect(8, 8, 560, 484) << "";
        QTest::newRow("Label1") << labela << QRect(576, 8, 58, 13) << "q0[kN/m] = ";
        QTest::newRow("Label2") << labela << QRect(576, 35, 68, 13) << "Lraspon[m] = ";
        QTest::newRow("Label3") << labela << QRect(576, 62, 37, 13) << "H[m] = ";
        QTest::newRow("Label4") << labela << QRect(576, 89, 100, 13) << "Zadata velicina:";
        QTest::newRow("LabelVrednost") << labela << QRect(576, 203, 70, 13) << "Lu[m] = ";
        QTest::newRow("EditQo") << polje << QRect(650, 5, 102, 21) << "0.015";
        QTest::newRow("EditLraspon") << polje << QRect(650, 32, 102, 21) << "100";
        QTest::newRow("EditH") << polje << QRect(650, 59, 102, 21) << "5";
        QTest::newRow("EditVrednost") << polje << QRect(650, 200, 102, 21) << "100.365";
        QTest::newRow("RadioButtonDuzina") << radio << QRect(576, 108, 40, 17) << "duzina uzeta Lu[m]";
        QTest::newRow("RadioButtonStrela") << radio << QRect(576, 131, 40, 17) << "strela f[m]";
        QTest::newRow("RadioButtonSila") << radio << QRect(576, 154, 40, 17)
                                         << "horizontalna sila So[kN]";
        QTest::newRow("RadioButtonC") << radio << QRect(576, 177, 40, 17) << "parametar c[m]";
        QTest::newRow("ButtonProracun") << dugme << QRect(571, 467, 75, 25) << "Proracun";
        QTest::newRow("ButtonZatvori") << dugme << QRect(652, 467, 100, 25) << "Zatvori obrazac";
    }

    void kontrole()
    {
        QFETCH(QString, vrsta);
        QFETCH(QRect, mesto);
        QFETCH(QString, tekst);
        ProveriKontrolu(forma, QString::fromLatin1(QTest::currentDataTag()), vrsta, mesto, tekst);
    }

    void prozor()
    {
        QCOMPARE(forma->windowTitle(), QStringLiteral("Tacna lancanica"));
        QCOMPARE(forma->size(), QSize(760, 500));
        QVERIFY(Platno()->Prazno());
        QVERIFY(forma->SvgCrteza().empty());
        // The line of the point under the pointer: empty until the pointer rests on the curve.
        auto* tacka = Kontrola<QLabel>(forma, "LabelTacka");
        QVERIFY(tacka->text().isEmpty());
        // The drawing, its point line and the report in the splitter, where they were placed.
        const auto uFormi = [&](const char* ime) {
            const QWidget* k = Kontrola(forma, ime);
            return QRect(k->mapTo(forma, QPoint(0, 0)), k->size());
        };
        QCOMPARE(uFormi("ImageTacna"), QRect(8, 8, 560, 300));
        QCOMPARE(uFormi("LabelTacka"), QRect(8, 312, 560, 13));
        QCOMPARE(uFormi("MemoRezultat"), QRect(8, 330, 560, 162));
        QCOMPARE(RedosledTabulatora(forma, "EditQo"),
                 QStringList({"EditQo", "EditLraspon", "EditH", "RadioButtonDuzina",
                              "RadioButtonStrela", "RadioButtonSila", "RadioButtonC",
                              "EditVrednost", "ButtonProracun", "ButtonZatvori", "MemoRezultat"}));
        ProveriRaspored(forma);
        auto* memo = Kontrola<QPlainTextEdit>(forma, "MemoRezultat");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void rezimi()
    {
        struct Rezim {
            const char* dugme;
            ZadataVelicina zadato;
            const char* labela;
            const char* pocetno;
        };
        const Rezim rezimi[] = {{"RadioButtonStrela", ZadataVelicina::Strela, "f[m] = ", "3"},
                                {"RadioButtonSila", ZadataVelicina::Sila, "So[kN] = ", "6.25"},
                                {"RadioButtonC", ZadataVelicina::C, "c[m] = ", "416.5"},
                                {"RadioButtonDuzina", ZadataVelicina::Duzina, "Lu[m] = ", "100.365"}};
        QCOMPARE(forma->Zadato(), ZadataVelicina::Duzina);
        for (const Rezim& r : rezimi) {
            QTest::mouseClick(Kontrola(forma, r.dugme), Qt::LeftButton);
            QCOMPARE(forma->Zadato(), r.zadato);
            for (const char* ime : radioDugmad)
                QCOMPARE(Kontrola<QRadioButton>(forma, ime)->isChecked(),
                         qstrcmp(ime, r.dugme) == 0);
            QCOMPARE(Kontrola<QLabel>(forma, "LabelVrednost")->text(), QLatin1String(r.labela));
            QCOMPARE(Kontrola<QLineEdit>(forma, "EditVrednost")->text(), QLatin1String(r.pocetno));
            ProveriRaspored(forma);
        }
        // Each quantity keeps the text last typed for it.
        QTest::mouseClick(Kontrola(forma, "RadioButtonStrela"), Qt::LeftButton);
        Upisi(forma, "EditVrednost", QStringLiteral("2.5"));
        QTest::mouseClick(Kontrola(forma, "RadioButtonC"), Qt::LeftButton);
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditVrednost")->text(), QStringLiteral("416.5"));
        QTest::mouseClick(Kontrola(forma, "RadioButtonStrela"), Qt::LeftButton);
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditVrednost")->text(), QStringLiteral("2.5"));
    }

    void izvestaj_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<int>("zadato");
        QTest::addColumn<QString>("vrednost");
        QTest::addColumn<QString>("linijaC");
        QTest::newRow("duzina") << "RadioButtonDuzina" << int(ZadataVelicina::Duzina) << "100.365"
                                << "Parametar lancanice c=416.489639293992 [m]";
        QTest::newRow("c") << "RadioButtonC" << int(ZadataVelicina::C) << "416.5"
                           << "Parametar lancanice c=416.5 [m]";
        QTest::newRow("strela") << "RadioButtonStrela" << int(ZadataVelicina::Strela) << "3" << "";
        QTest::newRow("sila") << "RadioButtonSila" << int(ZadataVelicina::Sila) << "6.25"
                              << "Parametar lancanice c=416.666666666667 [m]";
    }

    void izvestaj()
    {
        QFETCH(QString, dugme);
        QFETCH(int, zadato);
        QFETCH(QString, vrednost);
        QFETCH(QString, linijaC);
        QTest::mouseClick(Kontrola(forma, dugme.toLatin1().constData()), Qt::LeftButton);
        Klikni(forma, "ButtonProracun");
        Klikni(forma, "ButtonProracun"); // the box is cleared first: the report is there once
        const QStringList linije = Linije(forma);
        const std::string v = vrednost.toStdString();
        QCOMPARE(linije, OcekivaneLinije("0.015", "100", "5", ZadataVelicina(zadato), v.c_str()));
        QCOMPARE(linije.value(0), QStringLiteral("Rezultati proracuna"));
        if (!linijaC.isEmpty())
            QCOMPARE(linije.value(2), linijaC);
        QVERIFY(!Platno()->Prazno());
        const std::string svg = forma->SvgCrteza(640, 360);
        QVERIFY(svg.starts_with("<?xml"));
        QVERIFY(svg.find("width=\"640\" height=\"360\"") != std::string::npos);
        QVERIFY(!forma->SvgCrteza().empty());
    }

    void greska_data()
    {
        QTest::addColumn<QString>("polje");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("neispravno q0") << "EditQo" << "0.01x";
        QTest::newRow("prekratko uze") << "EditVrednost" << "100";
        QTest::newRow("nula raspon") << "EditLraspon" << "0";
    }

    void greska()
    {
        QFETCH(QString, polje);
        QFETCH(QString, tekst);
        Klikni(forma, "ButtonProracun");
        QVERIFY(!Platno()->Prazno());
        Upisi(forma, polje.toLatin1().constData(), tekst);
        Klikni(forma, "ButtonProracun");
        const QStringList linije = Linije(forma);
        QCOMPARE(linije.size(), 1);
        ListaRezultata lista;
        const std::string q0 = UStdString(Kontrola<QLineEdit>(forma, "EditQo")->text());
        const std::string l = UStdString(Kontrola<QLineEdit>(forma, "EditLraspon")->text());
        const std::string v = UStdString(Kontrola<QLineEdit>(forma, "EditVrednost")->text());
        QCOMPARE(ProracunTacne({q0, l, "5", ZadataVelicina::Duzina, v}, '.', lista), Ishod::Greska);
        QCOMPARE(linije.value(0), UQString(lista.at(0)));
        QVERIFY(linije.value(0) != UQString(GreskaUUlaznimPodacima));
        QVERIFY(Platno()->Prazno());
        QVERIFY(forma->SvgCrteza().empty());
    }

    // Results far beyond a page's reach: the window stays responsive, the report is whole, and the
    // drawing area says why the cable is not drawn to scale.
    void prevelikiRezultat_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("vrednost");
        QTest::addColumn<QString>("mera");
        QTest::newRow("duzina 1E4000") << "RadioButtonDuzina" << "1E4000" << "5E3999";
        QTest::newRow("strela 1E309") << "RadioButtonStrela" << "1E309" << "1E309";
    }

    void prevelikiRezultat()
    {
        QFETCH(QString, dugme);
        QFETCH(QString, vrednost);
        QFETCH(QString, mera);
        const std::string v = vrednost.toStdString();
        Upisi5("1", "100", "5", dugme.toLatin1().constData(), v.c_str());
        Klikni(forma, "ButtonProracun");
        QCOMPARE(Linije(forma).value(0), QStringLiteral("Rezultati proracuna"));
        const Slika* s = Platno()->TrenutnaSlika();
        QVERIFY(s != nullptr);
        QVERIFY(s->potezi.size() < 50);
        QString tekst;
        for (const Tekst2D& t : s->tekstovi)
            tekst += UQString(t.tekst) + QLatin1Char('\n');
        QVERIFY2(tekst.contains(QStringLiteral("ne moze nacrtati u razmeri")), qPrintable(tekst));
        QVERIFY2(tekst.contains(mera), qPrintable(tekst));
        QVERIFY2(!tekst.contains(QStringLiteral("INF"), Qt::CaseInsensitive), qPrintable(tekst));
        QVERIFY(!Platno()->grab().toImage().isNull());
        QVERIFY(forma->SvgCrteza(640, 360).starts_with("<?xml"));
    }

    // The painted image: the supports where A and B are, one scale on both axes, the curve between.
    void crtezUSlici()
    {
        Upisi5("0.02", "100", "40", "RadioButtonC", "60");
        Klikni(forma, "ButtonProracun");
        const Slika* s = Platno()->TrenutnaSlika();
        QVERIFY(s != nullptr);
        const QImage slika = Platno()->grab().toImage();
        QCOMPARE(slika.size(), Platno()->size());
        const Pogled& p = s->pogled;
        const Tacka a = p.UPiksele({0, 0}), b = p.UPiksele({100, 40});
        const QPointF marA = TamnoTeziste(slika, {a.x, a.y}, 5);
        const QPointF marB = TamnoTeziste(slika, {b.x, b.y}, 5);
        QVERIFY2(std::hypot(marA.x() - a.x, marA.y() - a.y) < 1.5, "A");
        QVERIFY2(std::hypot(marB.x() - b.x, marB.y() - b.y) < 1.5, "B");
        // Pixels per metre measured between the marks, across and up.
        const double poX = (marB.x() - marA.x()) / 100, poY = (marA.y() - marB.y()) / 40;
        QVERIFY2(std::abs(poX - poY) < 0.03 * poX, qPrintable(QString::number(poX) + " " +
                                                              QString::number(poY)));
        // The drawing uses the room it has along one axis at least, beside the arrows of the forces
        // and their texts outside the span.
        QVERIFY(100 * poX > 0.3 * slika.width() || 40 * poY > 0.3 * slika.height());
        // The curve between, where y(x) puts it.
        const RezultatTacne r = ResiTacnu(0.02L, 100, 40, ZadataVelicina::C, 60);
        for (double x : {10.0, 25.0, 50.0, 75.0, 90.0}) {
            const QPointF t(a.x + x * poX, a.y - double(VisinaKrive(r, x)) * poX);
            QVERIFY2(BojaKriveBlizu(slika, t, 2), qPrintable(QString::number(x)));
        }
        // Nothing drawn after an error.
        Upisi(forma, "EditQo", QStringLiteral("-1"));
        Klikni(forma, "ButtonProracun");
        QVERIFY(!BojaKriveBlizu(Platno()->grab().toImage(), QPointF(a.x + 50 * poX,
                                                                    a.y - double(VisinaKrive(r, 50)) * poX),
                                3));
    }

    void pokazivac()
    {
        Klikni(forma, "ButtonProracun");
        const Slika* s = Platno()->TrenutnaSlika();
        QVERIFY(s != nullptr);
        const RezultatTacne r = ResiTacnu(0.015L, 100, 5, ZadataVelicina::Duzina, 100.365L);
        const Tacka t = s->pogled.UPiksele({50, double(VisinaKrive(r, 50))});
        auto* labela = Kontrola<QLabel>(forma, "LabelTacka");
        QTest::mouseMove(Platno(), QPoint(int(std::lround(t.x)), int(std::lround(t.y)) + 2));
        QTRY_VERIFY(!labela->text().isEmpty());
        const QRegularExpression oblik(QStringLiteral(
            "^x = (-?[0-9.]+) m, y = (-?[0-9.]+) m, S = ([0-9.]+) kN$"));
        const QRegularExpressionMatch m = oblik.match(labela->text());
        QVERIFY2(m.hasMatch(), qPrintable(labela->text()));
        const double x = m.captured(1).toDouble();
        QVERIFY(std::abs(x - 50) < 1);
        QVERIFY(std::abs(m.captured(2).toDouble() - double(VisinaKrive(r, x))) < 0.01);
        QVERIFY(std::abs(m.captured(3).toDouble() - double(SilaUTacki(r, x))) < 0.01);
        // The point is marked: a white dot ringed in the curve's colour.
        QVERIFY(Platno()->OznacenaTacka().has_value());
        QVERIFY(std::abs(*Platno()->OznacenaTacka() - x) < 0.05);
        const QImage slika = Platno()->grab().toImage();
        const Tacka oznaka = s->pogled.UPiksele({*Platno()->OznacenaTacka(),
                                                 double(VisinaKrive(r, *Platno()->OznacenaTacka()))});
        QCOMPARE(slika.pixelColor(int(oznaka.x), int(oznaka.y)), QColor(Qt::white));
        // Away from the curve: nothing.
        QTest::mouseMove(Platno(), QPoint(int(std::lround(t.x)), int(std::lround(t.y)) - 40));
        QTRY_VERIFY(labela->text().isEmpty());
        QVERIFY(!Platno()->OznacenaTacka().has_value());
    }

    void velicina()
    {
        Klikni(forma, "ButtonProracun");
        const double razmeraPre = Platno()->TrenutnaSlika()->pogled.razmera;
        const QSize pre = forma->size();
        QMap<QString, Rastojanja> rastojanja;
        QMap<QString, QSize> velicine;
        const char* imena[] = {"SplitterCrtez", "EditQo", "EditVrednost", "RadioButtonC",
                               "LabelVrednost", "ButtonProracun", "ButtonZatvori"};
        const int visinaCrteza = Platno()->height();
        const int visinaIzvestaja = Kontrola(forma, "MemoRezultat")->height();
        for (const char* ime : imena) {
            rastojanja[QLatin1String(ime)] = RastojanjaDoIvica(Kontrola(forma, ime));
            velicine[QLatin1String(ime)] = Kontrola(forma, ime)->size();
        }
        Podprozor(forma)->resize(Podprozor(forma)->size() + QSize(300, 200));
        QTRY_COMPARE(forma->size(), pre + QSize(300, 200));
        const Qt::Edges sve = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
        const Qt::Edges desnoGore = Qt::TopEdge | Qt::RightEdge;
        const Qt::Edges desnoDole = Qt::RightEdge | Qt::BottomEdge;
        const QList<QPair<const char*, Qt::Edges>> sidra = {
            {"SplitterCrtez", sve},     {"EditVrednost", desnoGore},  {"RadioButtonC", desnoGore},
            {"EditQo", desnoGore},      {"LabelVrednost", desnoGore}, {"ButtonProracun", desnoDole},
            {"ButtonZatvori", desnoDole}};
        for (const auto& [ime, ivice] : sidra)
            ProveriSidro(Kontrola(forma, ime), rastojanja[QLatin1String(ime)],
                         velicine[QLatin1String(ime)], ivice);
        // The extra height goes to the drawing and to the report, each by its share; the point line stays
        // under the drawing.
        QCOMPARE(Platno()->height() + Kontrola(forma, "MemoRezultat")->height(),
                 visinaCrteza + visinaIzvestaja + 200);
        QVERIFY(Platno()->height() >= visinaCrteza + 80);
        QVERIFY(Kontrola(forma, "MemoRezultat")->height() >= visinaIzvestaja + 50);
        QCOMPARE(Kontrola(forma, "LabelTacka")->y(), Platno()->y() + Platno()->height() + 4);
        // Laid out again for the larger drawing.
        QVERIFY(Platno()->TrenutnaSlika()->pogled.razmera > razmeraPre * 1.2);
        QCOMPARE(Platno()->TrenutnaSlika()->sirina, double(Platno()->width()));
        ProveriRaspored(forma);
        // The window may be enlarged by its border, unlike the fixed ones.
        QVERIFY(!Podprozor(forma)->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    }

    void separator()
    {
        QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
        QEvent promena(QEvent::LocaleChange);
        QApplication::sendEvent(glavna, &promena);
        Upisi(forma, "EditQo", QStringLiteral("0,015"));
        Upisi(forma, "EditVrednost", QStringLiteral("100,365"));
        Klikni(forma, "ButtonProracun");
        QCOMPARE(Linije(forma).value(2), QStringLiteral("Parametar lancanice c=416,489639293992 [m]"));
        QStringList tekstovi;
        for (const Tekst2D& t : Platno()->TrenutnaSlika()->tekstovi)
            tekstovi.append(UQString(t.tekst));
        QVERIFY2(tekstovi.contains(QStringLiteral("c = 416,5 m, So = 6,247 kN")),
                 qPrintable(tekstovi.join(QLatin1String(" | "))));
        QVERIFY(forma->SvgCrteza().find(">H = 5 m</text>") != std::string::npos);
    }

    // A new window's drawing says what to do; the grey of its text in the middle of the page.
    void hint()
    {
        QCOMPARE(QLatin1String(HintPraznog), QLatin1String("Unesite podatke i pritisnite Proracun"));
        const QImage slika = Platno()->grab().toImage();
        QVERIFY(TamnijiOdBelog(slika, slika.rect().center(), 60));
        Klikni(forma, "ButtonProracun");
        QVERIFY(!Platno()->Zastarelo());
    }

    // Another given quantity: the report and the drawing belong to the previous input until the
    // next "Proracun".
    void zastarelo()
    {
        auto* memo = Kontrola<QPlainTextEdit>(forma, "MemoRezultat");
        const QColor boja = memo->palette().color(QPalette::Text);
        QTest::mouseClick(Kontrola(forma, "RadioButtonC"), Qt::LeftButton);
        QVERIFY(!Platno()->Zastarelo()); // nothing shown yet
        QTest::mouseClick(Kontrola(forma, "RadioButtonDuzina"), Qt::LeftButton);
        Klikni(forma, "ButtonProracun");
        const QStringList izvestaj = Linije(forma);
        QTest::mouseClick(Kontrola(forma, "RadioButtonStrela"), Qt::LeftButton);
        QVERIFY(Platno()->Zastarelo());
        QVERIFY(!Platno()->Prazno());
        QVERIFY(memo->palette().color(QPalette::Text) != boja);
        QCOMPARE(Linije(forma), izvestaj); // still there to read
        // The line at the foot of the drawing.
        const QImage slika = Platno()->grab().toImage();
        QVERIFY(TamnijiOdBelog(slika, QPoint(slika.width() / 2, slika.height() - 12), 100));
        QCOMPARE(QLatin1String(HintZastarelog),
                 QLatin1String("Prikaz je za prethodni unos: pritisnite Proracun za novi"));
        Klikni(forma, "ButtonProracun");
        QVERIFY(!Platno()->Zastarelo());
        QCOMPARE(memo->palette().color(QPalette::Text), boja);
        // After an error too.
        Upisi(forma, "EditVrednost", QStringLiteral("x"));
        Klikni(forma, "ButtonProracun");
        QTest::mouseClick(Kontrola(forma, "RadioButtonSila"), Qt::LeftButton);
        QVERIFY(Platno()->Zastarelo());
        QVERIFY(memo->palette().color(QPalette::Text) != boja);
    }

    // The splitter moved by the user is where the next window opens it.
    void podela()
    {
        auto* podela = Kontrola<QSplitter>(forma, "SplitterCrtez");
        QSplitterHandle* rucica = podela->handle(1);
        const QPoint sredina = rucica->rect().center();
        QTest::mousePress(rucica, Qt::LeftButton, {}, sredina);
        QTest::mouseMove(rucica, sredina + QPoint(0, -90));
        QTest::mouseRelease(rucica, Qt::LeftButton, {}, sredina + QPoint(0, -90));
        const QList<int> posle = podela->sizes();
        QVERIFY2(posle.value(1) >= 162 + 80, qPrintable(QString::number(posle.value(1))));
        delete glavna;
        glavna = NovaGlavna();
        Akcija(glavna, "Tacnalancanica1")->trigger();
        forma = glavna->Tacna();
        QVERIFY(QTest::qWaitForWindowExposed(forma));
        QCOMPARE(Kontrola<QSplitter>(forma, "SplitterCrtez")->sizes(), posle);
        // Back to the design for the tests that follow.
        QSettings(QStringLiteral("Lancanica"), QStringLiteral("Lancanica")).clear();
    }

    void zatvori()
    {
        QPointer<TFormTacnaLancanica> pracena = forma;
        Klikni(forma, "ButtonZatvori");
        QTRY_VERIFY(pracena.isNull());
        QVERIFY(glavna->Tacna() == nullptr);
    }
};

QTEST_MAIN(TestTacna)
#include "test_tacna.moc"
