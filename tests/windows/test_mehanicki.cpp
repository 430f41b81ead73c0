// SPDX-License-Identifier: GPL-3.0-or-later
// The mechanical design window, opened through the menu of the main window: a conductor picked
// from the catalogue, a section typed, pasted and edited, the tables read as the user sees them,
// the methods switched, errors in the line under the inputs; the input saved and opened as a
// .lanc file (round trip, bad files, a failed write) and the report as PDF, text and CSV.

#include "DokumentStanja.hpp"
#include "PisanjeDokumenta.hpp"
#include "Pomocno.hpp"
#include "StampanjeDokumenta.hpp"
#include "TabelaRaspona.hpp"
#include "PlatnoDijagrama.hpp"
#include "PlatnoProfila.hpp"
#include "UnitMehanickiProracun.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

using namespace lancanica;
using namespace lancanica::test;

namespace {

QString Celija(const QTableWidget* t, int red, int kolona)
{
    return t->item(red, kolona) == nullptr ? QString() : t->item(red, kolona)->text();
}

QStringList ZaglavljeRedova(const QTableWidget* t)
{
    QStringList z;
    for (int r = 0; r < t->rowCount(); ++r)
        z.append(t->verticalHeaderItem(r)->text());
    return z;
}

QString Sadrzaj(const QString& putanja)
{
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<nema>");
}

} // namespace

class TestMehanicki : public QObject {
    Q_OBJECT

    TFormGlavnaForma* glavna = nullptr;
    TFormMehanickiProracun* forma = nullptr;
    QStringList poruke; // the boxes the window and the frame would show

    QTableWidget* Stanja() const { return Kontrola<QTableWidget>(forma, "TabelaStanja"); }
    QTableWidget* Montazna() const { return Kontrola<QTableWidget>(forma, "TabelaMontazne"); }
    TTabelaRaspona* Rasponi() const { return Kontrola<TTabelaRaspona>(forma, "TabelaRaspona"); }
    QString GreskaUlaza() const { return Kontrola<QLabel>(forma, "LabelGreska")->text(); }

    // Types the spans into the table as a user would: a cell, Enter, the next.
    void UpisiRaspone(const QList<QStringList>& redovi)
    {
        TTabelaRaspona* t = Rasponi();
        t->PostaviTekstove({{}});
        for (int r = 0; r < redovi.size(); ++r) {
            if (r > 0) {
                t->setFocus();
                QTest::keyClick(t, Qt::Key_Insert);
            }
            for (int k = 0; k < redovi[r].size(); ++k) {
                t->setCurrentCell(r, k);
                t->editItem(t->item(r, k));
                QLineEdit* editor = nullptr;
                for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible())
                        editor = e;
                QVERIFY(editor != nullptr);
                QTest::keyClicks(editor, redovi[r][k]);
                QTest::keyClick(editor, Qt::Key_Return);
                // The closed editor goes before the next one opens.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        // Off screen the window is not active: the last editor is closed by leaving its cell.
        t->setCurrentCell(0, 0);
    }

    void Izaberi(const QString& provodnik)
    {
        auto* combo = Kontrola<QComboBox>(forma, "ComboBoxProvodnik");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), provodnik);
    }

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init()
    {
        poruke.clear();
        glavna = NovaGlavna();
        glavna->ZameniPorukuOtvaranja([this](const QString& t) { poruke.append(t); });
        Akcija(glavna, "Mehanickiproracun1")->trigger();
        forma = glavna->Mehanicki();
        QVERIFY(forma != nullptr);
        forma->ZameniPoruku([this](const QString& t) { poruke.append(t); });
        forma->ZameniPitanje([](const QString&) { return QMessageBox::No; });
    }

    void cleanup()
    {
        delete glavna;
        glavna = nullptr;
    }

    // The fourth item of Proracun opens the window in the frame, at a size that leaves the inputs
    // and the first tab whole in a frame maximised on 1366 x 768, with the four tabs.
    void otvaranje()
    {
        QCOMPARE(Akcija(glavna, "Mehanickiproracun1")->text(),
                 QStringLiteral("Mehanicki proracun provodnika"));
        QCOMPARE(Kontrola<QMenu>(glavna, "Proracun1")->actions().indexOf(
                     Akcija(glavna, "Mehanickiproracun1")),
                 3);
        QVERIFY(Podprozor(forma) != nullptr);
        QCOMPARE(forma->windowTitle(), QStringLiteral("Mehanicki proracun provodnika[*]"));
        const QSize velicina = Podprozor(forma)->size();
        QVERIFY2(velicina.width() <= 1366 && velicina.height() <= 640,
                 qPrintable(QStringLiteral("%1 x %2").arg(velicina.width()).arg(velicina.height())));
        QVERIFY(forma->minimumSizeHint().height() <= velicina.height());
        auto* tabovi = Kontrola<QTabWidget>(forma, "TabRezultati");
        QStringList naslovi;
        for (int i = 0; i < tabovi->count(); ++i)
            naslovi.append(tabovi->tabText(i));
        QCOMPARE(naslovi, QStringList({"&Stanja", "&Montazna tablica", "Di&jagram", "Pro&fil"}));
        QVERIFY(GreskaUlaza().isEmpty());
        QVERIFY(forma->Rezultat().has_value());
        QVERIFY(!forma->Izmenjen());
    }

    // Every Alt key of the window leads to one control, and Tab walks the inputs top to bottom.
    void tastatura()
    {
        QString greska;
        const QMap<QString, QString> precice = PreciceProzora(forma, {"TabRezultati"}, greska);
        QVERIFY2(greska.isEmpty(), qPrintable(greska));
        QVERIFY(precice.size() >= 14);

        const QStringList redosled = RedosledFokusa(forma, "ComboBoxProvodnik", 20);
        QCOMPARE(redosled.mid(0, 19),
                 QStringList({"ComboBoxProvodnik", "EditPresek", "EditPrecnik", "EditMasa",
                              "EditModul", "EditAlfa", "EditPrekidna", "EditNaprezanje", "EditLed",
                              "EditVetar", "ComboBoxMetoda", "EditTemperaturaOd",
                              "EditTemperaturaDo", "EditTemperaturaKorak", "EditSigurnost",
                              "TabelaRaspona",
                              "ButtonDodajRaspon", "ButtonUkloniRaspon", "TabRezultati"}));

        // Enter in a field computes (the same input: the same result, no error).
        QTest::keyClick(Kontrola<QLineEdit>(forma, "EditNaprezanje"), Qt::Key_Return);
        QCOMPARE(GreskaUlaza(), QString());
    }

    // A catalogue conductor by typing its name: its six values in the fields; a changed value
    // marks it, choosing it again restores it.
    void provodnikIzKataloga()
    {
        auto* combo = Kontrola<QComboBox>(forma, "ComboBoxProvodnik");
        QCOMPARE(combo->itemText(combo->currentIndex()), QStringLiteral("Al/C 240/40"));
        Izaberi(QStringLiteral("Al/C 150/25"));
        QCOMPARE(combo->itemText(combo->currentIndex()), QStringLiteral("Al/C 150/25"));
        Izaberi(QStringLiteral("Al/C 240/40"));
        QCOMPARE(combo->itemText(combo->currentIndex()), QStringLiteral("Al/C 240/40"));
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditPresek")->text(), QStringLiteral("282.5"));
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditPrecnik")->text(), QStringLiteral("21.9"));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(), QString());
        Upisi(forma, "EditModul", QStringLiteral("75000"));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(), QStringLiteral("(izmenjen)"));
        QVERIFY(forma->Izmenjen());
        QVERIFY(forma->windowTitle().endsWith(QStringLiteral("[*]")) && forma->isWindowModified());
        Izaberi(QStringLiteral("Al/C 150/25"));
        Izaberi(QStringLiteral("Al/C 240/40"));
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditModul")->text(), QStringLiteral("77000"));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(), QString());
    }

    // A three-span section typed in, in each method: the tables show the core's numbers for the
    // same input, with the rows and columns named.
    void triRaspona_data()
    {
        QTest::addColumn<int>("metoda");
        QTest::addColumn<QStringList>("redoviStanja");
        const QStringList stanja{"-20 [C]", "-5 [C] + led", "+40 [C]", "-15 [C]", "-10 [C]",
                                 "-5 [C]", "0 [C]", "+5 [C]", "+10 [C]", "+15 [C]", "+20 [C]",
                                 "+25 [C]", "+30 [C]", "+35 [C]"};
        QStringList obe;
        for (const QString& s : stanja)
            obe.append(QStringLiteral("tacna: ") + s);
        for (const QString& s : stanja)
            obe.append(QStringLiteral("parabolicna: ") + s);
        QTest::newRow("tacna") << 0 << stanja;
        QTest::newRow("parabolicna") << 1 << stanja;
        QTest::newRow("obe") << 2 << obe;
    }

    void triRaspona()
    {
        QFETCH(int, metoda);
        QFETCH(QStringList, redoviStanja);
        Izaberi(QStringLiteral("Al/C 240/40"));
        Upisi(forma, "EditNaprezanje", QStringLiteral("90"));
        Upisi(forma, "EditLed", QStringLiteral("1.6"));
        Kontrola<QComboBox>(forma, "ComboBoxMetoda")->setCurrentIndex(metoda);
        UpisiRaspone({{"300", "0"}, {"350", "0"}, {"280", "0"}});
        QCOMPARE(GreskaUlaza(), QString());

        UlazStanja u;
        u.provodnik = vod::UgradjeniKatalog().Nadji("Al/C 240/40")->provodnik;
        u.rasponi = {{300, 0}, {350, 0}, {280, 0}};
        u.sigmaM = 90;
        u.k = 1.6L;
        u.metoda = static_cast<MetodaStanja>(metoda);
        const RezultatStanja r = RacunajStanja(u);
        const RezultatMetode& m = r.tacna ? *r.tacna : *r.parabolicna;

        QCOMPARE(ZaglavljeRedova(Stanja()), redoviStanja);
        QCOMPARE(Stanja()->horizontalHeaderItem(1)->text(), QStringLiteral("sigma [N/mm2]"));
        QCOMPARE(Celija(Stanja(), 0, 1), UQString(UpisiBroj(m.minusDvadeset.sigma, '.')));
        QCOMPARE(Celija(Stanja(), 2, 3), UQString(UpisiBroj(m.plusCetrdeset.strela, '.')));
        QCOMPARE(Celija(Stanja(), 1, 5), UQString(UpisiBroj(*m.led.sigurnost, '.')));

        QCOMPARE(Montazna()->columnCount(), 5);
        QCOMPARE(Montazna()->horizontalHeaderItem(3)->text(), QStringLiteral("f2 [m] (a=350)"));
        QCOMPARE(Montazna()->verticalHeaderItem(0)->text().endsWith(QStringLiteral("-20")), true);
        QCOMPARE(Celija(Montazna(), 12, 4), UQString(UpisiBroj(m.montazna[12].celije[2].strela, '.')));

        const QString opis = Kontrola<QLabel>(forma, "LabelOpis")->text();
        QVERIFY2(opis.startsWith(QStringLiteral("Idealni raspon zateznog polja od 3 raspona: a_id = ") +
                                 UQString(UpisiBroj(r.idealniRaspon, '.')) + QStringLiteral(" m.")),
                 qPrintable(opis));
        QVERIFY(opis.contains(QStringLiteral("Kriticni raspon a_kr = ") +
                              UQString(UpisiBroj(r.kriticniRaspon, '.'))));

        // The stringing table leaves as tab-separated text, by the button and by Ctrl+C.
        QGuiApplication::clipboard()->clear();
        Klikni(forma, "ButtonKopirajTablicu");
        const QStringList linije = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(linije.front(), QStringLiteral("t [C]\tsigma [N/mm2]\tH [N]\tf1 [m] (a=300)\t"
                                                "f2 [m] (a=350)\tf3 [m] (a=280)"));
        QCOMPARE(linije.size(), Montazna()->rowCount() + 2); // and the last line break
        QGuiApplication::clipboard()->clear();
        Montazna()->setFocus();
        QTest::keyClick(Montazna(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')), linije);
    }

    // The worked exercise from its file: the parabolic figures of the textbook.
    void primerIzDatoteke()
    {
        QVERIFY(glavna->OtvoriZateznoPolje(QStringLiteral(LANCANICA_VOD "/primer.lanc")));
        forma = glavna->Mehanicki();
        QCOMPARE(forma->windowTitle(),
                 QStringLiteral("Mehanicki proracun provodnika - primer.lanc[*]"));
        QVERIFY(!forma->Izmenjen());
        QCOMPARE(Kontrola<QComboBox>(forma, "ComboBoxMetoda")->currentText(),
                 QStringLiteral("parabolicna"));
        QCOMPARE(Celija(Stanja(), 0, 1), QStringLiteral("28.2852078330545"));
        QCOMPARE(Celija(Stanja(), 0, 3), QStringLiteral("18.9476246087079"));
        QCOMPARE(Celija(Stanja(), 2, 1), QStringLiteral("26.4669448981363"));
        QCOMPARE(Celija(Stanja(), 2, 3), QStringLiteral("20.2493148363995"));
        QVERIFY(Kontrola<QLabel>(forma, "LabelOpis")->text().contains(
            QStringLiteral("a_kr = 63.4378951161594 m")));
    }

    // Rows by the keys and by pasting a column copied from a spreadsheet.
    void rasponiTastaturom()
    {
        TTabelaRaspona* t = Rasponi();
        t->PostaviTekstove({{"300", "0"}});
        t->setFocus();
        t->setCurrentCell(0, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("250\t5\r\n310\t-4\r\n275\t0\r\n"));
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t->Tekstovi(), QList<QStringList>({{"250", "5"}, {"310", "-4"}, {"275", "0"}}));
        t->setCurrentCell(1, 0);
        QTest::keyClick(t, Qt::Key_Insert);
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(t->currentRow(), 2);
        QCOMPARE(GreskaUlaza(), QString()); // an empty row is no span yet
        QTest::keyClick(t, Qt::Key_Delete);
        t->setCurrentCell(0, 0);
        Klikni(forma, "ButtonUkloniRaspon");
        QCOMPARE(t->Tekstovi(), QList<QStringList>({{"310", "-4"}, {"275", "0"}}));
        QVERIFY(forma->Rezultat().has_value());
        QCOMPARE(forma->Rezultat()->ulaz.rasponi.size(), std::size_t{2});
    }

    // A problem shows in the line under the inputs, naming the field; the last good results
    // stay, greyed, until the input is good again.
    void greske_data()
    {
        QTest::addColumn<QByteArray>("polje");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("poruka");
        QTest::newRow("presek nije broj")
            << QByteArray("EditPresek") << "abc" << "Presek S [mm2] nije broj (zadato: \"abc\")";
        QTest::newRow("prazno naprezanje")
            << QByteArray("EditNaprezanje") << ""
            << "Dozvoljeno naprezanje sigma_m [N/mm2] nije zadat";
        QTest::newRow("led manji od 1")
            << QByteArray("EditLed") << "0.5"
            << QString::fromStdString([] {
                   try {
                       UlazStanja u;
                       u.provodnik = vod::UgradjeniKatalog().Nadji("Al/C 240/40")->provodnik;
                       u.rasponi = {{300, 0}};
                       u.sigmaM = 90;
                       u.k = 0.5L;
                       ProveriUlazStanja(u);
                   } catch (const std::exception& e) {
                       return std::string(e.what());
                   }
                   return std::string();
               }());
    }

    void greske()
    {
        QFETCH(QByteArray, polje);
        QFETCH(QString, tekst);
        QFETCH(QString, poruka);
        QVERIFY(!poruka.isEmpty());
        const RezultatStanja pre = *forma->Rezultat();
        const QString sigma = Celija(Stanja(), 0, 1);
        Upisi(forma, polje.constData(), tekst);
        QCOMPARE(GreskaUlaza(), poruka);
        QCOMPARE(Celija(Stanja(), 0, 1), sigma);
        QVERIFY(!Kontrola<QWidget>(forma, "StranaStanja")->isEnabled());
        QVERIFY(!Kontrola<QWidget>(forma, "StranaMontazne")->isEnabled());
        QVERIFY(Kontrola<QTabWidget>(forma, "TabRezultati")->isEnabled());
        QCOMPARE(forma->Rezultat()->idealniRaspon, pre.idealniRaspon);
        QTest::keyClick(Kontrola<QLineEdit>(forma, polje.constData()), Qt::Key_Z,
                        Qt::ControlModifier); // undo: the good text again
        QCOMPARE(GreskaUlaza(), QString());
        QVERIFY(Kontrola<QWidget>(forma, "StranaStanja")->isEnabled());
    }

    // An inclined span is the exact method's: the parabolic one says so, the exact one computes.
    void kosiRaspon()
    {
        UpisiRaspone({{"300", "20"}});
        QCOMPARE(Rasponi()->Tekstovi(), QList<QStringList>({{"300", "20"}}));
        QCOMPARE(GreskaUlaza(), QString());
        Kontrola<QComboBox>(forma, "ComboBoxMetoda")->setCurrentIndex(1);
        QCOMPARE(GreskaUlaza(), QStringLiteral("Parabolicna metoda racuna samo raspone bez visinske "
                                               "razlike (raspon 1 ima h=20 [m]); kose raspone "
                                               "racuna tacna metoda"));
        Kontrola<QComboBox>(forma, "ComboBoxMetoda")->setCurrentIndex(0);
        QCOMPARE(GreskaUlaza(), QString());
    }

    // Saved and opened again: the same input, field for field; Ctrl+O and the recent list lead
    // to the same file.
    void cuvanjeIOtvaranje()
    {
        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("polje.lanc"));
        Izaberi(QStringLiteral("Al/C 150/25"));
        Upisi(forma, "EditAlfa", QStringLiteral("1.85E-5"));
        Upisi(forma, "EditVetar", QStringLiteral("750"));
        Upisi(forma, "EditTemperaturaKorak", QStringLiteral("10"));
        Kontrola<QComboBox>(forma, "ComboBoxMetoda")->setCurrentIndex(2);
        Rasponi()->PostaviTekstove({{"250", "0"}, {"312.5", "0"}, {"198", "0"}});
        forma->ZameniIzborDatoteke([&](const QString&) { return folder.filePath("polje"); });
        Akcija(glavna, "Sacuvajulazkao1")->trigger();
        QVERIFY2(poruke.isEmpty(), qPrintable(poruke.join('\n')));
        QCOMPARE(forma->Putanja(), putanja);
        QVERIFY(!forma->Izmenjen());
        const std::optional<vod::ZateznoPolje> sacuvano = forma->Polje();
        QVERIFY(sacuvano.has_value());
        QVERIFY(sacuvano->provodnik.izmenjen);

        glavna->ZameniIzborOtvaranja([&](const QString&) { return putanja; });
        TFormMehanickiProracun* prvi = forma;
        QTest::keyClick(glavna, Qt::Key_O, Qt::ControlModifier);
        forma = glavna->Mehanicki();
        QVERIFY(forma != prvi);
        QVERIFY(!forma->Izmenjen());
        QCOMPARE(UQString(vod::UpisiZateznoPolje(*forma->Polje())),
                 UQString(vod::UpisiZateznoPolje(*sacuvano)));
        for (const char* ime : {"EditPresek", "EditAlfa", "EditVetar", "EditTemperaturaKorak"})
            QCOMPARE(Kontrola<QLineEdit>(forma, ime)->text(), Kontrola<QLineEdit>(prvi, ime)->text());
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(), QStringLiteral("(izmenjen)"));
        QCOMPARE(Rasponi()->Tekstovi(), Kontrola<TTabelaRaspona>(prvi, "TabelaRaspona")->Tekstovi());
        QCOMPARE(ZaglavljeRedova(Stanja()),
                 ZaglavljeRedova(Kontrola<QTableWidget>(prvi, "TabelaStanja")));

        auto* nedavne = Kontrola<QMenu>(glavna, "Nedavnedatoteke1");
        emit nedavne->aboutToShow();
        QCOMPARE(nedavne->actions().front()->text(), QStringLiteral("&1 polje.lanc"));
        nedavne->actions().front()->trigger();
        QVERIFY(glavna->Mehanicki() != forma);
        QCOMPARE(glavna->Mehanicki()->Putanja(), putanja);
    }

    // A file that is not ours, is malformed or is newer opens nothing and says why.
    void losaDatoteka_data()
    {
        QTest::addColumn<QString>("datoteka");
        QTest::addColumn<QString>("razlog");
        QTest::newRow("tudja") << "tudja.lanc"
                               << "tudja.lanc nije datoteka zateznog polja Lancanice (nema \"format\": "
                                  "\"lancanica-zatezno-polje\")";
        QTest::newRow("neispravna") << "neispravan.lanc"
                                    << "neispravan.lanc: neispravan JSON u redu 5, kolona 26";
        QTest::newRow("novija") << "novija.lanc"
                                << "novija.lanc je iz novije verzije Lancanice (verzija 2, a ova "
                                   "cita do verzije 1)";
        QTest::newRow("nema je") << "nema.lanc" << "ne mogu da otvorim";
    }

    void losaDatoteka()
    {
        QFETCH(QString, datoteka);
        QFETCH(QString, razlog);
        const qsizetype prozora = glavna->findChild<QMdiArea*>()->subWindowList().size();
        const QString putanja = QStringLiteral(LANCANICA_VOD "/") + datoteka;
        QVERIFY(!glavna->OtvoriZateznoPolje(putanja));
        QCOMPARE(glavna->findChild<QMdiArea*>()->subWindowList().size(), prozora);
        QCOMPARE(poruke.size(), 1);
        QVERIFY2(poruke.front().startsWith(QStringLiteral("Datoteka nije otvorena.\n\n")),
                 qPrintable(poruke.front()));
        QVERIFY2(poruke.front().contains(razlog), qPrintable(poruke.front()));
    }

    // Saved, opened and saved again: the file is the same, every value to its last digit; an
    // emptied Fp stays empty (no safety, no catalogue value in its place).
    void cuvanjeDoPoslednjeCifre()
    {
        QTemporaryDir folder;
        const QString prva = folder.filePath(QStringLiteral("prva.lanc"));
        const QString druga = folder.filePath(QStringLiteral("druga.lanc"));
        Izaberi(QStringLiteral("Al/C 240/40"));
        Upisi(forma, "EditMasa", QStringLiteral("535.3510118134123"));
        Upisi(forma, "EditPrekidna", QString());
        Upisi(forma, "EditNaprezanje", QStringLiteral("90.12345678901234567"));
        Rasponi()->PostaviTekstove({{"312.4567890123456789", "0"}});
        QVERIFY(forma->Sacuvaj(prva));
        const QString tekst = Sadrzaj(prva);
        QVERIFY2(tekst.contains(QStringLiteral("\"masa\": 535.3510118134123")), qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("\"prekidna\": null")), qPrintable(tekst));

        QVERIFY(glavna->OtvoriZateznoPolje(prva));
        forma = glavna->Mehanicki();
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditMasa")->text(),
                 QStringLiteral("535.3510118134123"));
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditPrekidna")->text(), QString());
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(), QStringLiteral("(izmenjen)"));
        QVERIFY(forma->Rezultat().has_value());
        QVERIFY(!forma->Rezultat()->ulaz.provodnik.Fp.has_value());
        QCOMPARE(Celija(Stanja(), 0, 5), QStringLiteral("-")); // no safety column figures
        forma->ZameniIzborDatoteke([&](const QString&) { return druga; });
        QVERIFY(forma->SacuvajKao());
        QCOMPARE(Sadrzaj(druga), tekst);
    }

    // A weight in N/m typed in place of the mass: the calculation takes it as the weight, the
    // file keeps it as one.
    void tezinaUmestoMase()
    {
        Izaberi(QStringLiteral("Al/C 240/40"));
        Upisi(forma, "EditMasa", QStringLiteral("9.68 N/m"));
        QCOMPARE(GreskaUlaza(), QString());
        const Provodnik& p = forma->Rezultat()->ulaz.provodnik;
        QVERIFY(!p.masa.has_value());
        QCOMPARE(*p.tezina, ProcitajBroj("9.68", '.'));
        QCOMPARE(forma->Rezultat()->opterecenja.w, ProcitajBroj("9.68", '.'));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(), QStringLiteral("(izmenjen)"));
        const std::optional<vod::ZateznoPolje> z = forma->Polje();
        QVERIFY(z && z->provodnik.tezina && !z->provodnik.masa);
        Upisi(forma, "EditMasa", QStringLiteral("x N/m"));
        QCOMPARE(GreskaUlaza(), QStringLiteral("Tezina provodnika w [N/m] nije broj (zadato: \"x\")"));
    }

    // A conductor of the user's own keeps the name typed for it, through a file and back.
    void svojProvodnikSaImenom()
    {
        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("svoj.lanc"));
        Izaberi(QStringLiteral("Moj provodnik"));
        Upisi(forma, "EditPresek", QStringLiteral("290"));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(),
                 QStringLiteral("(nije u katalogu)"));
        QCOMPARE(GreskaUlaza(), QString());
        QVERIFY(forma->Sacuvaj(putanja));
        QVERIFY(Sadrzaj(putanja).contains(QStringLiteral("\"ime\": \"Moj provodnik\"")));
        QVERIFY(glavna->OtvoriZateznoPolje(putanja));
        forma = glavna->Mehanicki();
        QCOMPARE(Kontrola<QComboBox>(forma, "ComboBoxProvodnik")->currentText(),
                 QStringLiteral("Moj provodnik"));
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditPresek")->text(), QStringLiteral("290"));
        QCOMPARE(GreskaUlaza(), QString());
        QCOMPARE(forma->Rezultat()->ulaz.provodnik.ime, std::string("Moj provodnik"));
    }

    // A conductor the catalogue does not know: the window says so, as the command line does, keeps
    // the values the file gives and shows no results of earlier input.
    void nepoznatProvodnik_data()
    {
        QTest::addColumn<QString>("provodnik");
        QTest::addColumn<QStringList>("polja");
        QTest::addColumn<QString>("greska");
        QTest::newRow("samo ime") << QStringLiteral(R"("ime": "Al/C 999/99")")
                                  << QStringList{"", "", "", "", "", ""}
                                  << "nepoznat provodnik Al/C 999/99 (nema ga u katalogu); "
                                     "Presek S [mm2] nije zadat";
        QTest::newRow("deo vrednosti")
            << QStringLiteral(R"("ime": "Al/C 999/99", "presek": 123.4567890123456, "precnik": 15,
                                 "modul": 70000, "alfa": 1.9e-5, "prekidna": 40)")
            << QStringList{"123.4567890123456", "15", "", "70000", "1.9E-5", "40"}
            << "nepoznat provodnik Al/C 999/99 (nema ga u katalogu); "
               "Masa provodnika [kg/km] nije zadat";
    }

    void nepoznatProvodnik()
    {
        QFETCH(QString, provodnik);
        QFETCH(QStringList, polja);
        QFETCH(QString, greska);
        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("nepoznat.lanc"));
        QFile f(putanja);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"({"format": "lancanica-zatezno-polje", "verzija": 1,
            "provodnik": {%1}, "rasponi": [{"a": 300}], "naprezanje": 90})")
                    .arg(provodnik)
                    .toUtf8());
        f.close();
        QVERIFY(glavna->OtvoriZateznoPolje(putanja));
        forma = glavna->Mehanicki();
        QCOMPARE(Kontrola<QComboBox>(forma, "ComboBoxProvodnik")->currentText(),
                 QStringLiteral("Al/C 999/99"));
        QStringList tekstovi;
        for (const char* ime : {"EditPresek", "EditPrecnik", "EditMasa", "EditModul", "EditAlfa",
                                "EditPrekidna"})
            tekstovi.append(Kontrola<QLineEdit>(forma, ime)->text());
        QCOMPARE(tekstovi, polja);
        QCOMPARE(GreskaUlaza(), greska);
        QCOMPARE(Kontrola<QLabel>(forma, "LabelIzmenjen")->text(),
                 QStringLiteral("(nije u katalogu)"));
        // Nothing from the window's first input, greyed or not.
        QVERIFY(!forma->Rezultat().has_value());
        QCOMPARE(Stanja()->rowCount(), 0);
        QCOMPARE(Montazna()->rowCount(), 0);
        QCOMPARE(Kontrola<QLabel>(forma, "LabelOpis")->text(), QString());
        QVERIFY(Kontrola<TPlatnoDijagrama>(forma, "PlatnoDijagrama")->Prazno());
        QVERIFY(Kontrola<TPlatnoProfila>(forma, "PlatnoProfila")->Prazno());

        // The rest typed in: it computes with the file's values.
        Upisi(forma, "EditPresek", QStringLiteral("150"));
        Upisi(forma, "EditPrecnik", QStringLiteral("15"));
        Upisi(forma, "EditMasa", QStringLiteral("600"));
        Upisi(forma, "EditModul", QStringLiteral("70000"));
        Upisi(forma, "EditAlfa", QStringLiteral("1.9E-5"));
        QCOMPARE(GreskaUlaza(), QString());
        QVERIFY(forma->Rezultat().has_value());
        QVERIFY(Stanja()->rowCount() > 0);
    }

    // Every change of the spans can be taken back with Ctrl+Z and put back with Ctrl+Y: Ctrl+A and
    // Delete, a typed cell, a paste.
    void ponistavanjeURasponima()
    {
        UpisiRaspone({{"300", "0"}, {"320", "5"}, {"280", ""}});
        const QList<QStringList> tri = Rasponi()->Tekstovi();
        QCOMPARE(tri.size(), 3);
        TTabelaRaspona* t = Rasponi();
        t->setFocus();
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->Tekstovi(), QList<QStringList>({{"", ""}}));
        QVERIFY(!GreskaUlaza().isEmpty());
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t->Tekstovi(), tri);
        QCOMPARE(GreskaUlaza(), QString());
        QCOMPARE(forma->Rezultat()->ulaz.rasponi.size(), std::size_t{3});
        QTest::keyClick(t, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(t->Tekstovi(), QList<QStringList>({{"", ""}}));
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t->Tekstovi(), tri);
        // Back through the typing, cell by cell, to the first row alone.
        t->setCurrentCell(0, 0);
        t->Nalepi(QStringLiteral("111\n222\n"));
        QCOMPARE(t->Tekstovi().constFirst().constFirst(), QStringLiteral("111"));
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t->Tekstovi(), tri);
        while (t->Ponisti()) {
        }
        QCOMPARE(t->Tekstovi(), QList<QStringList>({{"300", "0"}})); // as the window opened
    }

    // Pasting from a spreadsheet: a header row names the columns, and numbers with a decimal
    // comma are taken when nothing else can be meant.
    void lepljenje_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QList<QStringList>>("redovi");
        QTest::newRow("zaglavlje") << QStringLiteral("a [m]\th [m]\r\n300\t0\r\n320\t5\r\n")
                                   << QList<QStringList>{{"300", "0"}, {"320", "5"}};
        QTest::newRow("zaglavlje obrnuto") << QStringLiteral("h\ta\n5\t300\n-2\t280\n")
                                           << QList<QStringList>{{"300", "5"}, {"280", "-2"}};
        QTest::newRow("zaglavlje bez imena") << QStringLiteral("Raspon\tVisina\n300\t4\n")
                                             << QList<QStringList>{{"300", "4"}};
        QTest::newRow("zarez") << QStringLiteral("312,5\t0\n298,25\t-3,5\n")
                               << QList<QStringList>{{"312.5", "0"}, {"298.25", "-3.5"}};
        QTest::newRow("zaglavlje i zarez") << QStringLiteral("a\th\n312,5\t1,75\n")
                                           << QList<QStringList>{{"312.5", "1.75"}};
        // "1,250" may be a thousand two hundred and fifty: left for the user to see.
        QTest::newRow("hiljade ostaju") << QStringLiteral("1,250\t0\n")
                                        << QList<QStringList>{{"1,250", "0"}};
        QTest::newRow("tacka ostaje") << QStringLiteral("312.5\t0\n")
                                      << QList<QStringList>{{"312.5", "0"}};
    }

    void lepljenje()
    {
        QFETCH(QString, tekst);
        QFETCH(QList<QStringList>, redovi);
        TTabelaRaspona* t = Rasponi();
        t->PostaviTekstove({{}});
        t->setCurrentCell(0, 0);
        QGuiApplication::clipboard()->setText(tekst);
        t->setFocus();
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t->Tekstovi(), redovi);
    }

    // An unsafe design computes and says so under the inputs, one line a warning; the required
    // safety is a field of its own.
    void upozorenja()
    {
        Izaberi(QStringLiteral("Al/C 240/40"));
        Upisi(forma, "EditNaprezanje", QStringLiteral("320"));
        Rasponi()->PostaviTekstove({{"400", "0"}});
        QCOMPARE(GreskaUlaza(), QString());
        const QStringList linije =
            Kontrola<QLabel>(forma, "LabelUpozorenja")->text().split(QLatin1Char('\n'));
        QVERIFY2(linije.size() == 3, qPrintable(linije.join('\n')));
        for (const QString& l : linije)
            QVERIFY2(l.startsWith(QStringLiteral("UPOZORENJE: ")), qPrintable(l));
        QVERIFY(linije[1].startsWith(QStringLiteral("UPOZORENJE: tacna metoda: sigurnost 0.955")));
        QVERIFY(linije[1].contains(QStringLiteral("manja od potrebne 2.5; najveca sila")));
        // Not twice in the window: the words of the first tab leave them out.
        QVERIFY(!Kontrola<QLabel>(forma, "LabelOpis")->text().contains(QStringLiteral("UPOZORENJE")));
        // In the document they are lines of the report.
        const Dokument d = forma->NapraviDokument();
        QCOMPARE(std::count_if(d.izvestaj.begin(), d.izvestaj.end(),
                               [](const std::string& l) { return l.starts_with("UPOZORENJE"); }),
                 3);
        Upisi(forma, "EditSigurnost", QStringLiteral("0.9"));
        QVERIFY(!Kontrola<QLabel>(forma, "LabelUpozorenja")->text().contains(
            QStringLiteral("sigurnost 0.955")));
        Upisi(forma, "EditNaprezanje", QStringLiteral("x"));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelUpozorenja")->text(), QString());
    }

    // Both methods with an inclined span: the exact one computes, the parabolic one says why not.
    void obeSaKosimRasponom()
    {
        Kontrola<QComboBox>(forma, "ComboBoxMetoda")->setCurrentIndex(2);
        Rasponi()->PostaviTekstove({{"300", "0"}, {"320", "30"}});
        QCOMPARE(GreskaUlaza(), QString());
        QVERIFY(forma->Rezultat()->tacna.has_value());
        QVERIFY(!forma->Rezultat()->parabolicna.has_value());
        QVERIFY(Kontrola<QLabel>(forma, "LabelOpis")->text().contains(
            QStringLiteral("Parabolicna metoda nije izracunata: Parabolicna metoda racuna samo "
                           "raspone bez visinske razlike (raspon 2 ima h=30 [m])")));
        for (const QString& z : ZaglavljeRedova(Stanja()))
            QVERIFY2(!z.startsWith(QStringLiteral("parabolicna")), qPrintable(z));
    }

    // The stringing table: its corner names the rows, the range's end is always a row, and the
    // numbers can be read in cm and kN with the data unchanged.
    void montaznaTablica()
    {
        Upisi(forma, "EditTemperaturaKorak", QStringLiteral("0.061"));
        QCOMPARE(GreskaUlaza(), QString());
        const QStringList redovi = ZaglavljeRedova(Montazna());
        QCOMPARE(redovi.size(), 985);
        QCOMPARE(redovi.constLast(), QStringLiteral("40"));
        QCOMPARE(redovi.at(983), QStringLiteral("39.963"));
        QCOMPARE(Kontrola<QAbstractButton>(forma, "TabelaMontazneUgao")->text(),
                 QStringLiteral("t [C]"));
        QCOMPARE(Kontrola<QAbstractButton>(forma, "TabelaStanjaUgao")->text(),
                 QStringLiteral("Stanje"));

        Upisi(forma, "EditTemperaturaKorak", QStringLiteral("5"));
        const RezultatStanja pre = *forma->Rezultat();
        const RedMontazne& prvi = pre.tacna->montazna.front();
        auto* prikaz = Kontrola<QComboBox>(forma, "ComboBoxPrikaz");
        prikaz->setCurrentIndex(1);
        QCOMPARE(Montazna()->horizontalHeaderItem(1)->text(), QStringLiteral("H [kN]"));
        QCOMPARE(Montazna()->horizontalHeaderItem(2)->text(), QStringLiteral("f1 [cm] (a=300)"));
        const QString f = Celija(Montazna(), 0, 2);
        QVERIFY2(f.contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d$"))), qPrintable(f));
        QCOMPARE(f.toDouble(), std::round(double(prvi.celije[0].strela) * 1000) / 10);
        QVERIFY(Celija(Montazna(), 0, 0).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$"))));
        QVERIFY(Celija(Montazna(), 0, 1).contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d\\d$"))));
        QCOMPARE(forma->Rezultat()->tacna->montazna.front().celije[0].strela, prvi.celije[0].strela);
        const Dokument d = forma->NapraviDokument();
        QCOMPARE(d.tabele.back().zaglavlje.back(), std::string("f1 [cm] (a=300)"));
        prikaz->setCurrentIndex(0);
        QCOMPARE(Celija(Montazna(), 0, 2), UQString(UpisiBroj(prvi.celije[0].strela, '.')));
    }

    // A write that fails half way (the file size limit, which binds root too) leaves the old file
    // as it was and no temporary file beside it.
    void neuspeloCuvanje()
    {
        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("staro.lanc"));
        QVERIFY(forma->Sacuvaj(putanja));
        const QString staro = Sadrzaj(putanja);
        Rasponi()->PostaviTekstove({{"250", "0"}, {"312.5", "0"}, {"198", "0"}, {"401", "0"}});

        const auto staroPonasanje = std::signal(SIGXFSZ, SIG_IGN);
        rlimit staraGranica{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &staraGranica), 0);
        rlimit mala = staraGranica;
        mala.rlim_cur = 64;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &mala), 0);
        const bool sacuvano = forma->Sacuvaj(putanja);
        ::setrlimit(RLIMIT_FSIZE, &staraGranica);
        std::signal(SIGXFSZ, staroPonasanje);

        QVERIFY(!sacuvano);
        QCOMPARE(Sadrzaj(putanja), staro);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"staro.lanc"}));
        QVERIFY(forma->Izmenjen());
        QCOMPARE(poruke.size(), 1);
        QCOMPARE(poruke.front(), QStringLiteral("Ulazni podaci nisu sacuvani u datoteku\n") +
                                     putanja + QStringLiteral("\n\nRazlog: datoteka je prevelika"));
    }

    // Unsaved input asks before the window closes: Otkazi keeps it, Ne lets it go.
    void pitanjePriZatvaranju()
    {
        Upisi(forma, "EditNaprezanje", QStringLiteral("95"));
        QStringList pitanja;
        QMessageBox::StandardButton odgovor = QMessageBox::Cancel;
        forma->ZameniPitanje([&](const QString& t) {
            pitanja.append(t);
            return odgovor;
        });
        QPointer<QWidget> prozor = forma;
        QVERIFY(!Podprozor(forma)->close());
        QCOMPARE(pitanja, QStringList({"Ulazni podaci (novo zatezno polje) su izmenjeni. "
                                       "Sacuvati izmene?"}));
        odgovor = QMessageBox::No;
        QVERIFY(Podprozor(forma)->close());
        QTRY_VERIFY(prozor.isNull());
    }

    // Quitting with changed input in two windows, a third in front: each question is asked with
    // the window it names in front.
    void pitanjePriIzlazu()
    {
        TFormMehanickiProracun* prvi = forma;
        Upisi(prvi, "EditNaprezanje", QStringLiteral("95"));
        Akcija(glavna, "Mehanickiproracun1")->trigger();
        TFormMehanickiProracun* drugi = glavna->Mehanicki();
        QVERIFY(drugi != prvi);
        Upisi(drugi, "EditNaprezanje", QStringLiteral("96"));
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        auto* okvir = glavna->findChild<QMdiArea*>();
        QList<QWidget*> uPrvomPlanu;
        for (TFormMehanickiProracun* f : {prvi, drugi})
            f->ZameniPitanje([&, f](const QString&) {
                uPrvomPlanu.append(okvir->activeSubWindow()->widget());
                return f == drugi ? QMessageBox::Cancel : QMessageBox::No;
            });
        glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
        QVERIFY(!glavna->close());
        QCOMPARE(uPrvomPlanu, QList<QWidget*>({prvi, drugi}));
    }

    // The report: its tables as text and CSV, the PDF read back by pdftotext and rendered.
    void izvestaj()
    {
        Izaberi(QStringLiteral("Al/C 240/40"));
        QList<QStringList> rasponi;
        for (int i = 0; i < 12; ++i)
            rasponi.append({QString::number(250 + 10 * i), QStringLiteral("0")});
        Rasponi()->PostaviTekstove(rasponi);
        Upisi(forma, "EditTemperaturaKorak", QStringLiteral("1"));
        QVERIFY(Akcija(glavna, "Sacuvajizvestaj1")->isEnabled());
        const Dokument d = forma->NapraviDokument();
        QCOMPARE(d.naslov, std::string("Mehanicki proracun provodnika"));
        QCOMPARE(d.tabele.size(), std::size_t{2});
        QCOMPARE(d.tabele[1].redovi.size(), std::size_t{61});
        QCOMPARE(d.crteziSvg.size(), std::size_t{2}); // the diagram and the profile

        const std::string tekst = TekstDokumenta(d);
        QVERIFY(tekst.find("Provodnik = Al/C 240/40\n") != std::string::npos);
        QVERIFY(tekst.find("\nMontazna tablica - Tacna metoda (strele f [m])\nt [C]  ") !=
                std::string::npos);
        const std::string csv = CsvDokumenta(d);
        QVERIFY(csv.find("\r\nStanja - Tacna metoda\r\nStanje,q [N/m],sigma [N/mm2],H [N],f [m],"
                         "sigma_osl [N/mm2],sigurnost\r\n-20 [C],") != std::string::npos);

        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("izvestaj.pdf"));
        QVERIFY(glavna->SacuvajDokument(d, pdf));
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(p.waitForFinished());
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595"))),
                 qPrintable(info)); // landscape A4: 12 spans do not fit across a portrait page
        const int strana = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(info).captured(1).toInt();
        QVERIFY(strana >= 3);
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString sadrzaj = QString::fromUtf8(p.readAllStandardOutput());
        const QStringList strane = sadrzaj.split(QLatin1Char('\f')); // each page ends in one
        QCOMPARE(strane.size(), strana + 1);
        QVERIFY(sadrzaj.contains(QStringLiteral("Mehanicki proracun provodnika")));
        QVERIFY(sadrzaj.contains(QStringLiteral("Kriticni raspon a_kr")));
        // The sentences of the report are body text: no fixed-width font in the document.
        QVERIFY(d.izvestajRecenice);
        p.start(QStringLiteral("pdffonts"), {pdf});
        QVERIFY(p.waitForFinished());
        const QString fontovi = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(fontovi.contains(QStringLiteral("Sans")), qPrintable(fontovi));
        QVERIFY2(!fontovi.contains(QStringLiteral("Mono")), qPrintable(fontovi));
        // The stringing table runs over pages: each page it reaches starts with its header.
        int saZaglavljem = 0;
        for (const QString& s : strane)
            if (s.contains(QStringLiteral("f12 [m] (a=360)")))
                ++saZaglavljem;
        QVERIFY2(saZaglavljem >= 2, qPrintable(sadrzaj.left(3000)));
        // Rendered: the first page has ink, the table's grid among it.
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                 QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                 pdf, folder.filePath(QStringLiteral("strana"))});
        QVERIFY(p.waitForFinished());
        const QStringList slike = QDir(folder.path()).entryList({QStringLiteral("strana*.png")});
        QCOMPARE(slike.size(), 1);
        const QImage slika(folder.filePath(slike.front()));
        QVERIFY(slika.width() > slika.height());
        int tamnih = 0;
        for (int y = 0; y < slika.height(); ++y)
            for (int x = 0; x < slika.width(); ++x)
                tamnih += qGray(slika.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY2(tamnih > slika.width() * slika.height() / 50, qPrintable(QString::number(tamnih)));
    }
};

QTEST_MAIN(TestMehanicki)
#include "test_mehanicki.moc"
