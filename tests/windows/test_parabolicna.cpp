// SPDX-License-Identifier: GPL-3.0-or-later
// The parabolic catenary window, opened through the menu of the main window.

#include "Pomocno.hpp"
#include "UnitParabolicnaLancanica.hpp"

using namespace lancanica;
using namespace lancanica::test;

class TestParabolicna : public QObject {
    Q_OBJECT

private:
    TFormGlavnaForma* glavna = nullptr;
    TFormParabolicnaLancanica* forma = nullptr;

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init()
    {
        glavna = NovaGlavna();
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        forma = glavna->Parabolicna();
        QVERIFY(forma != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(forma));
    }

    void cleanup() { delete glavna; }

    void kontrole_data()
    {
        QTest::addColumn<QString>("vrsta");
        QTest::addColumn<QRect>("mesto");
        QTest::addColumn<QString>("tekst");
        const QString labela = QStringLiteral("QLabel");
        const QString polje = QStringLiteral("QLineEdit");
        const QString dugme = QStringLiteral("QPushButton");
        QTest::newRow("ImageParabolicna") << "lancanica::SlikaSvg" << QRect(8, 8, 345, 278) << "";
        QTest::newRow("Label1") << labela << QRect(359, 8, 58, 13) << "q0[kN/m] = ";
        QTest::newRow("Label5") << labela << QRect(571, 8, 187, 13)
                                << "visinsko rastojanje izmedju tacaka A i B";
        QTest::newRow("Label2") << labela << QRect(361, 35, 68, 13) << "Lraspon[m] = ";
        QTest::newRow("Label3") << labela << QRect(571, 35, 39, 13) << "h [m] = ";
        QTest::newRow("Label6") << labela << QRect(356, 59, 206, 13)
                                << "vrednost sile zatezanja u temenu lancanice";
        QTest::newRow("Label7") << labela << QRect(568, 59, 52, 13) << " So [kN] = ";
        QTest::newRow("ButtonZatvori") << dugme << QRect(661, 293, 100, 25) << "zatvori obrazac";
        QTest::newRow("ButtonProracun") << dugme << QRect(580, 293, 75, 25) << "Proracun";
        QTest::newRow("EditQo") << polje << QRect(429, 5, 136, 21) << "20.0";
        QTest::newRow("EditH") << polje << QRect(626, 32, 136, 21) << "1.0";
        QTest::newRow("EditLraspon") << polje << QRect(429, 32, 136, 21) << "10.0";
        QTest::newRow("EditSo") << polje << QRect(626, 56, 136, 21) << "50.0";
        QTest::newRow("MemoRezultat") << "QPlainTextEdit" << QRect(361, 83, 400, 204) << "";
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
        QCOMPARE(forma->windowTitle(), QStringLiteral("Parabolicna lancanica"));
        QCOMPARE(forma->size(), QSize(769, 326));
        ProveriRaspored(forma);
        QCOMPARE(RedosledTabulatora(forma, "ButtonZatvori"),
                 QStringList({"ButtonZatvori", "ButtonProracun", "EditQo", "EditH", "EditLraspon",
                              "EditSo", "MemoRezultat"}));
        auto* memo = Kontrola<QPlainTextEdit>(forma, "MemoRezultat");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void izvestajSaPocetnimTekstovima_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<QString>("linija");
        QTest::newRow("naslov") << 1 << "Rezultati proracuna";
        QTest::newRow("oblik") << 3
                               << "Oblik u ravnoteznom stanju lancanice y=px/(2So)(L-x)+(H/L)*x="
                                  "20x/(100)(10-x) + 0.1x [m]";
        QTest::newRow("strela") << 6 << "f=5 [m]";
        QTest::newRow("duzina") << 8 << "Luzeta=23.2339188121647 [m]";
        QTest::newRow("Sa") << 11 << "Sa=116.29703349613 [kN]";
        QTest::newRow("Ya") << 13 << "Ya=105 [kN]";
        QTest::newRow("Sb") << 14 << "Sb=107.354552767919 [kN]";
        QTest::newRow("Yb") << 16 << "Yb=95 [kN]";
    }

    void izvestajSaPocetnimTekstovima()
    {
        QFETCH(int, red);
        QFETCH(QString, linija);
        Klikni(forma, "ButtonProracun");
        const QStringList linije = Linije(forma);
        QCOMPARE(linije.size(), 16);
        QCOMPARE(linije.at(red - 1), linija);
        QCOMPARE(Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->textCursor().position(), 0);
    }

    void ceoIzvestaj_data()
    {
        QTest::addColumn<bool>("zarez");
        QTest::addColumn<QStringList>("tekstovi");
        QTest::addColumn<QString>("izvestaj");
        QTest::newRow("pocetni tekstovi") << false << QStringList{"20.0", "10.0", "1.0", "50.0"}
                                          << "parabolicna.txt";
        QTest::newRow("zarez") << true << QStringList{"20", "10", "1,0E0", "50"}
                               << "parabolicna-zarez.txt";
    }

    void ceoIzvestaj()
    {
        // The whole box against the stored report: every line and the wiring of the fields.
        QFETCH(bool, zarez);
        QFETCH(QStringList, tekstovi);
        QFETCH(QString, izvestaj);
        if (!osamdesetBita)
            QSKIP("the stored reports are those of the 80-bit format");
        if (zarez) {
            QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
            QEvent promena(QEvent::LocaleChange);
            QApplication::sendEvent(glavna, &promena);
            QLocale::setDefault(QLocale::c());
        }
        const char* polja[] = {"EditQo", "EditLraspon", "EditH", "EditSo"};
        for (int i = 0; i < 4; ++i)
            Upisi(forma, polja[i], tekstovi.at(i));
        Klikni(forma, "ButtonProracun");
        QCOMPARE(Linije(forma), SacuvaniIzvestaj(qPrintable(izvestaj)));
    }

    void dvaPutaProracunDajeIzvestajJednom()
    {
        Klikni(forma, "ButtonProracun");
        const QStringList prvi = Linije(forma);
        Klikni(forma, "ButtonProracun");
        QCOMPARE(Linije(forma), prvi);
        QCOMPARE(prvi.size(), 16);
    }

    void upisaniTekstovi()
    {
        Upisi(forma, "EditQo", QStringLiteral("20"));
        Upisi(forma, "EditLraspon", QStringLiteral(" 1e1 "));
        Upisi(forma, "EditH", QStringLiteral("0"));
        Upisi(forma, "EditSo", QStringLiteral("5e1"));
        Klikni(forma, "ButtonProracun");
        const QStringList linije = Linije(forma);
        QCOMPARE(linije.size(), 16);
        QCOMPARE(linije.at(12), QStringLiteral("Ya=100 [kN]"));
        QCOMPARE(linije.at(15), QStringLiteral("Yb=100 [kN]"));
    }

    void greskaUUlaznimPodacima_data()
    {
        QTest::addColumn<QByteArray>("polje");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("prazno") << QByteArray("EditQo") << "";
        QTest::newRow("zarez") << QByteArray("EditSo") << "50,0";
        QTest::newRow("slova") << QByteArray("EditLraspon") << "deset";
        QTest::newRow("negativno h") << QByteArray("EditH") << "-1";
        QTest::newRow("So nula") << QByteArray("EditSo") << "0";
    }

    void greskaUUlaznimPodacima()
    {
        QFETCH(QByteArray, polje);
        QFETCH(QString, tekst);
        Klikni(forma, "ButtonProracun");
        Upisi(forma, polje.constData(), tekst);
        Klikni(forma, "ButtonProracun");
        QCOMPARE(Linije(forma), QStringList{QStringLiteral("Greska u ulaznim podacima!!!")});
        QCOMPARE(Kontrola<QLineEdit>(forma, polje.constData())->text(), tekst);
    }

    void sidra_data()
    {
        QTest::addColumn<int>("ivice");
        const int levoGore = Qt::LeftEdge | Qt::TopEdge;
        for (const char* ime : {"ImageParabolicna", "Label1", "Label5", "Label2", "Label3", "Label6",
                                "Label7", "EditQo", "EditH", "EditLraspon", "EditSo"})
            QTest::newRow(ime) << levoGore;
        QTest::newRow("ButtonZatvori") << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("ButtonProracun") << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("MemoRezultat")
            << int(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    }

    void sidra()
    {
        QFETCH(int, ivice);
        const QWidget* kontrola = Kontrola(forma, QTest::currentDataTag());
        const Rastojanja pre = RastojanjaDoIvica(kontrola);
        const QSize velicinaPre = kontrola->size();
        Podprozor(forma)->showMaximized();
        QTRY_VERIFY(forma->width() > 769 && forma->height() > 326);
        ProveriSidro(kontrola, pre, velicinaPre, Qt::Edges(ivice));
        Podprozor(forma)->showNormal();
        QTRY_COMPARE(forma->size(), QSize(769, 326));
        QCOMPARE(RastojanjaDoIvica(kontrola).levo, pre.levo);
        QCOMPARE(RastojanjaDoIvica(kontrola).dole, pre.dole);
    }

    void naslovnaTrakaMinimizuje()
    {
        QMdiSubWindow* podprozor = Podprozor(forma);
        QVERIFY(podprozor->close() == false);
        QTRY_VERIFY(podprozor->isMinimized());
        QCOMPARE(glavna->Parabolicna(), forma);
        QCOMPARE(glavna->findChild<QMdiArea*>()->subWindowList().size(), 1);
    }

    void zatvoriObrazacUnistava()
    {
        Klikni(forma, "ButtonZatvori");
        QTRY_VERIFY(glavna->Parabolicna() == nullptr);
        QCOMPARE(glavna->findChild<QMdiArea*>()->subWindowList().size(), 0);
    }
};

QTEST_MAIN(TestParabolicna)
#include "test_parabolicna.moc"
