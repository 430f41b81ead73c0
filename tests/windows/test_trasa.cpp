// SPDX-License-Identifier: GPL-3.0-or-later
// The line window, opened through the menu of the main window and from a .lanc file: the textbook
// route and its verdict, the profile and the tables; the tables typed, pasted and imported into,
// errors naming the table, the row and the column; the route saved and opened again to the last
// digit and the last empty field, the unsaved-changes question, the document with the sheets.

#include "DatotekaTrase.hpp"
#include "PisanjeDokumenta.hpp"
#include "PlatnoTrase.hpp"
#include "Pomocno.hpp"
#include "TabelaUnosa.hpp"
#include "UnitTrasaVoda.hpp"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace lancanica;
using namespace lancanica::test;

namespace {

const QString udzbenik = QStringLiteral(LANCANICA_VOD "/udzbenik-trasa.lanc");
const QString trasaSaLancima = QStringLiteral(LANCANICA_VOD "/trasa.lanc");

bool Upisano(const QString& putanja, const QByteArray& sadrzaj)
{
    QFile f(putanja);
    return f.open(QIODevice::WriteOnly) && f.write(sadrzaj) == sadrzaj.size();
}

} // namespace

class TestTrasa : public QObject {
    Q_OBJECT

    TFormGlavnaForma* glavna = nullptr;
    TFormTrasa* forma = nullptr;
    QStringList poruke; // the boxes the window and the frame would show
    QStringList pitanja;

    TTabelaUnosa* Tabela(const char* ime) const { return Kontrola<TTabelaUnosa>(forma, ime); }
    QString GreskaUlaza() const { return Kontrola<QLabel>(forma, "LabelGreska")->text(); }
    QString Ocena() const { return Kontrola<QLabel>(forma, "LabelOcena")->text(); }

    void Prati(TFormTrasa* f)
    {
        forma = f;
        forma->ZameniPoruku([this](const QString& t) { poruke.append(t); });
        forma->ZameniPitanje([this](const QString& t) {
            pitanja.append(t);
            return QMessageBox::No;
        });
    }

    // The window active in the frame, as the user has it, so that keys reach its controls.
    void AktivirajProzor()
    {
        glavna->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(glavna));
        Podprozor(forma)->setFocus();
    }

    // The name of the control with the focus; a tab widget's bar by its tab widget's name.
    static QString ImeFokusa()
    {
        const QWidget* w = QApplication::focusWidget();
        if (w == nullptr)
            return QString();
        if (qobject_cast<const QTabBar*>(w) != nullptr)
            w = w->parentWidget();
        return w->objectName();
    }

    // The controls Tab (or Shift+Tab, `nazad`) reaches from the focused one on, `koliko` of them.
    static QStringList Tabom(int koliko, bool nazad = false)
    {
        QStringList redosled;
        for (int i = 0; i < koliko; ++i) {
            QTest::keyClick(QApplication::focusWidget(), nazad ? Qt::Key_Backtab : Qt::Key_Tab,
                            nazad ? Qt::ShiftModifier : Qt::NoModifier);
            redosled.append(ImeFokusa());
        }
        return redosled;
    }

    void Otvori(const QString& putanja)
    {
        QVERIFY(glavna->OtvoriZateznoPolje(putanja));
        QVERIFY(glavna->Trasa() != nullptr);
        Prati(glavna->Trasa());
    }

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init()
    {
        poruke.clear();
        pitanja.clear();
        glavna = NovaGlavna();
        glavna->ZameniPorukuOtvaranja([this](const QString& t) { poruke.append(t); });
        Akcija(glavna, "Trasavoda1")->trigger();
        QVERIFY(glavna->Trasa() != nullptr);
        Prati(glavna->Trasa());
    }

    void cleanup()
    {
        delete glavna;
        glavna = nullptr;
    }

    // The fifth item of Proracun opens a window with a route that computes at once.
    void trasaOtvaranje()
    {
        QCOMPARE(forma->windowTitle(), QStringLiteral("Trasa voda[*]"));
        QVERIFY(forma->isVisible());
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        QVERIFY(forma->Rezultat().has_value());
        QVERIFY2(Ocena().startsWith(QStringLiteral("ZADOVOLJAVA")), qPrintable(Ocena()));
        auto* tabovi = Kontrola<QTabWidget>(forma, "TabRezultati");
        QStringList naslovi;
        for (int i = 0; i < tabovi->count(); ++i)
            naslovi.append(tabovi->tabText(i).remove(QLatin1Char('&')));
        QCOMPARE(naslovi, QStringList({"Profil", "Rasponi", "Stubovi", "Objekti"}));
        QVERIFY(!Kontrola<TPlatnoTrase>(forma, "PlatnoTrase")->Prazno());
        QVERIFY(!forma->Izmenjen());
    }

    // Every Alt key of the window leads to one control and none to a menu of the frame (D, P,
    // R, O), and each lands in its field, or in the page of its tab; Tab walks the inputs top
    // to bottom.
    void trasaTastatura()
    {
        QString greska;
        const QMap<QString, QString> precice =
            PreciceProzora(forma, {"TabUlazi", "TabRezultati"}, greska);
        QVERIFY2(greska.isEmpty(), qPrintable(greska));
        for (const char* meni : {"Alt+D", "Alt+P", "Alt+R", "Alt+O"})
            QVERIFY2(!precice.contains(QLatin1String(meni)), qPrintable(precice.value(meni)));
        // Every field of the window's own and every input tab has its key.
        const QMap<QString, const char*> cilj{
            {"Alt+M", "EditTemperaturaMontaze"}, {"Alt+N", "EditMontaznaSila"},
            {"Alt+X", "EditTemperaturaMax"},     {"Alt+H", "EditSigurnosnaVisina"},
            {"Alt+C", "EditOpseg"},              {"Alt+U", "TabelaStubova"},
            {"Alt+T", "TabelaTerena"},           {"Alt+J", "TabelaObjekata"},
            {"Alt+F", "PlatnoTrase"},            {"Alt+B", "TabelaStubovaTrase"},
            {"Alt+E", "TabelaObjekataTrase"},    {"Alt+I", "ComboBoxProvodnik"},
            {"Alt+G", "EditNaprezanje"},         {"Alt+L", "EditLed"},
            {"Alt+V", "EditVetar"}};
        AktivirajProzor();
        for (auto i = cilj.begin(); i != cilj.end(); ++i) {
            Kontrola(forma, "EditTemperaturaMontaze")->setFocus();
            const QKeySequence taster(i.key());
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taster[0].key()),
                            taster[0].keyboardModifiers());
            QCOMPARE(ImeFokusa(), QString::fromLatin1(i.value()));
        }

        const QStringList redosled = RedosledFokusa(forma, "ComboBoxProvodnik", 16);
        QCOMPARE(redosled,
                 QStringList({"ComboBoxProvodnik", "EditPresek", "EditPrecnik", "EditMasa",
                              "EditModul", "EditAlfa", "EditPrekidna", "EditNaprezanje", "EditLed",
                              "EditVetar", "EditTemperaturaMontaze", "EditMontaznaSila",
                              "EditTemperaturaMax", "EditSigurnosnaVisina", "EditOpseg",
                              "TabUlazi"}));


        // Tab reaches every control and the table of each side shown, round to the first;
        // Shift+Tab comes back the same way.
        Kontrola(forma, "EditOpseg")->setFocus();
        QVERIFY(Kontrola(forma, "ButtonUpozorenja")->isVisible());
        const QStringList napred{
            "TabUlazi",         "TabelaStubova", "ButtonDodajRed", "ButtonUkloniRed",
            "ButtonUveziTeren", "ButtonUpozorenja", "ButtonStampaj", "TabRezultati",
            "PlatnoTrase",      "ButtonSacuvajProfil", "ComboBoxProvodnik"};
        QCOMPARE(Tabom(static_cast<int>(napred.size())), napred);
        QStringList nazad(napred.rbegin() + 1, napred.rend());
        nazad.append(QStringLiteral("EditOpseg"));
        QCOMPARE(Tabom(static_cast<int>(nazad.size()), true), nazad);

        // A table is left with Ctrl+Tab and Ctrl+Shift+Tab as well, not switching the tabs.
        const auto ctrlTab = [](bool unazad) {
            QTest::keyClick(QApplication::focusWidget(), unazad ? Qt::Key_Backtab : Qt::Key_Tab,
                            unazad ? Qt::ControlModifier | Qt::ShiftModifier
                                   : Qt::ControlModifier);
            return ImeFokusa();
        };
        Kontrola(forma, "EditOpseg")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(ctrlTab(false), QStringLiteral("ButtonDodajRed"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(ImeFokusa(), QStringLiteral("TabelaTerena"));
        QCOMPARE(ctrlTab(true), QStringLiteral("TabUlazi"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(ctrlTab(false), QStringLiteral("ComboBoxProvodnik"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(ImeFokusa(), QStringLiteral("TabelaStubovaTrase"));
        QCOMPARE(ctrlTab(true), QStringLiteral("TabRezultati"));
        QCOMPARE(Kontrola<QTabWidget>(forma, "TabUlazi")->currentWidget(), Tabela("TabelaTerena"));
        QCOMPARE(Kontrola<QTabWidget>(forma, "TabRezultati")->currentIndex(), 2);
    }

    // Ctrl++, Ctrl+- and Ctrl+0 zoom the profile from anywhere in the results, showing it;
    // Ctrl+F4 closes the window.
    void trasaPreciceRezultata()
    {
        AktivirajProzor();
        auto* platno = Kontrola<TPlatnoTrase>(forma, "PlatnoTrase");
        auto* tabovi = Kontrola<QTabWidget>(forma, "TabRezultati");
        const double uklopljeno = platno->Uvecanje();
        Kontrola(forma, "TabelaStubovaTrase")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(ImeFokusa(), QStringLiteral("TabelaStubovaTrase"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(tabovi->currentIndex(), 0);
        QCOMPARE(platno->Uvecanje(), uklopljeno * KorakUvecanja);
        Kontrola(forma, "ButtonStampaj")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(platno->Uvecanje(), uklopljeno / KorakUvecanja);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(platno->Uvecanje(), uklopljeno);

        // With another window open in the frame, too.
        TFormTrasa* prvi = forma;
        Akcija(glavna, "Trasavoda1")->trigger();
        QVERIFY(glavna->Trasa() != prvi);
        const QPointer<QMdiSubWindow> drugi = Podprozor(glavna->Trasa());
        const QPointer<QMdiSubWindow> okvir = Podprozor(prvi);
        okvir->setFocus();
        Kontrola(prvi, "EditOpseg")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(okvir.isNull() || !okvir->isVisible());
        QVERIFY(!drugi.isNull() && drugi->isVisible());
        QVERIFY(pitanja.isEmpty());
    }

    // The textbook route: a 300 m span, towers 30 m high on a 1:20 slope, strung at 15 C. The
    // conductor at stringing clears the ground by 24.00 m near mid-span; the iced state hangs
    // lower and gives the least clearance of all.
    void trasaUdzbenik()
    {
        Otvori(udzbenik);
        QCOMPARE(forma->windowTitle(), QStringLiteral("Trasa voda - udzbenik-trasa.lanc[*]"));
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        QVERIFY2(Ocena().startsWith(QStringLiteral("ZADOVOLJAVA")), qPrintable(Ocena()));
        QVERIFY2(Ocena().contains(QStringLiteral("24.00 m na stacionazi 150.10 m")),
                 qPrintable(Ocena()));
        QVERIFY2(Ocena().contains(QStringLiteral("22.51 m na stacionazi 150.12 m")),
                 qPrintable(Ocena()));
        // A row a span and state in the spans' table, a row a support and state in the other.
        const RezultatTrase& r = *forma->Rezultat();
        std::size_t stanja = 0;
        for (const PoljeTrase& p : r.polja)
            stanja += p.stanja.size();
        QCOMPARE(Kontrola<QTableWidget>(forma, "TabelaRasponaTrase")->rowCount(),
                 static_cast<int>(stanja));
        QCOMPARE(Kontrola<QTableWidget>(forma, "TabelaStubovaTrase")->rowCount(),
                 static_cast<int>(2 * stanja));
        // The document: the profile's A3 sheets first, then the tables and the report.
        const Dokument d = forma->NapraviDokument();
        QVERIFY(!d.listoviA3.empty());
        QVERIFY(!d.tabele.empty());
        QCOMPARE(d.izvestajPosleTabela, LinijeIzvestaja(forma->PoljeIzvestaja()));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("udzbenik.pdf"));
        QVERIFY(glavna->SacuvajDokument(d, pdf));
        // After the sheets: the inputs, the verdict, the tables.
        const QString posleListova = QString::number(d.listoviA3.size() + 1);
        QProcess tekst;
        tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), posleListova, pdf,
                                                 QStringLiteral("-")});
        QVERIFY(tekst.waitForFinished(30000));
        const QString strana = QString::fromUtf8(tekst.readAllStandardOutput()).simplified();
        QVERIFY2(strana.contains(QStringLiteral("24.00 m na stacionazi 150.10 m")),
                 qPrintable(strana));
        // The inputs a checker needs: the terrain's source and the supports' table; the checks
        // that fail after the verdict.
        for (const QString& deo :
             {QStringLiteral("Izvor terena = udzbenik-trasa.lanc"),
              QStringLiteral("Tacaka terena = 2"), QStringLiteral("Stubovi (ulaz)"),
              QStringLiteral("B 300 15 30 zatezni"), QStringLiteral("UPOZORENJE: Raspon A - B"),
              QStringLiteral("Montazna tablica, zatezno polje 1: A - B")})
            QVERIFY2(strana.contains(deo), qPrintable(deo + QStringLiteral(" u: ") + strana));
    }

    // The result tables as an engineer reads them: forces to 1 N, lengths to 1 cm, each number in
    // full in its cell's tooltip and in a copy of the cells; the row headers' title fits.
    void trasaTabeleZaokruzene()
    {
        Otvori(udzbenik);
        AktivirajProzor();
        auto* stubovi = Kontrola<QTableWidget>(forma, "TabelaStubovaTrase");
        QStringList zaglavlje;
        for (int k = 0; k < stubovi->columnCount(); ++k)
            zaglavlje.append(stubovi->horizontalHeaderItem(k)->text());
        QCOMPARE(zaglavlje, QStringList({"Stanje", "V [N]", "L [N]", "T [N]",
                                         "tezinski raspon [m]", "vetrovni raspon [m]",
                                         "ugao lanca [stepeni]", "ugao poprecno [stepeni]"}));
        QStringList red;
        for (int k = 0; k < stubovi->columnCount(); ++k)
            red.append(stubovi->item(3, k)->text());
        QCOMPARE(stubovi->verticalHeaderItem(3)->text(), QStringLiteral("B"));
        QCOMPARE(red, QStringList({"-20 C", "2044", "-17313", "0", "260.55", "150.00", "-", "-"}));
        if (osamdesetBita) {
            QCOMPARE(stubovi->item(3, 1)->toolTip(), QStringLiteral("2044.12308298758"));
            QCOMPARE(stubovi->item(3, 4)->toolTip(), QStringLiteral("260.553181130608"));
        }
        QCOMPARE(stubovi->item(3, 3)->toolTip(), QString()); // 0 is 0 in full
        QCOMPARE(stubovi->item(3, 0)->toolTip(), QString());

        stubovi->setFocus();
        stubovi->clearSelection();
        stubovi->setRangeSelected(QTableWidgetSelectionRange(3, 0, 3, 2), true);
        QTest::keyClick(stubovi, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("-20 C\t%1\t%2").arg(stubovi->item(3, 1)->toolTip(),
                                                     stubovi->item(3, 2)->toolTip()));

        const QFontMetrics mera(stubovi->verticalHeader()->font());
        QVERIFY(stubovi->verticalHeader()->width() >
                mera.horizontalAdvance(QStringLiteral("Stub")));
    }

    // A suspension support pulled up by its neighbours: its rows red in Stubovi, the message in
    // the row's tooltip; the rows of the other supports as they were.
    void trasaPodizanje()
    {
        Otvori(udzbenik);
        Tabela("TabelaStubova")->PostaviTekstove({{"A", "0", "", "30", "zatezni"},
                                                  {"N", "150", "", "5", "nosni", "1.5", "300"},
                                                  {"B", "300", "", "30", "zatezni"}});
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        const RezultatTrase& r = *forma->Rezultat();
        auto* stubovi = Kontrola<QTableWidget>(forma, "TabelaStubovaTrase");
        int crvenih = 0;
        for (int red = 0; red < stubovi->rowCount(); ++red) {
            const bool nosni = stubovi->verticalHeaderItem(red)->text() == QStringLiteral("N");
            const bool crven = stubovi->item(red, 1)->foreground().color() == QColor(0xb0, 0, 0);
            const QString zasto = stubovi->verticalHeaderItem(red)->toolTip();
            const bool vuce = nosni && stubovi->item(red, 1)->text().startsWith(QLatin1Char('-'));
            QCOMPARE(crven, vuce);
            QCOMPARE(!zasto.isEmpty(), vuce);
            crvenih += crven;
        }
        QVERIFY(crvenih > 0);
        QVERIFY(std::any_of(r.upozorenja.begin(), r.upozorenja.end(), [](const UpozorenjeTrase& u) {
            return u.vrsta == VrstaUpozorenja::Podizanje;
        }));
        // On the verdict's line, their number; pressed, it lists them as the report ends.
        auto* dugme = Kontrola<QPushButton>(forma, "ButtonUpozorenja");
        QVERIFY(dugme->isVisible());
        QCOMPARE(dugme->text(), QStringLiteral("%1 upozorenja...").arg(r.upozorenja.size()));
        QStringList linije;
        for (const UpozorenjeTrase& u : r.upozorenja)
            linije.append(QStringLiteral("UPOZORENJE: ") + UQString(u.poruka));
        Klikni(forma, "ButtonUpozorenja");
        QCOMPARE(poruke, QStringList{linije.join(QLatin1Char('\n'))});
        // The profile marks the support pulled up.
        const UzduzniProfil* profil = Kontrola<TPlatnoTrase>(forma, "PlatnoTrase")->Profil();
        QVERIFY(profil->stubovi[1].podignut);
        // Back to the textbook span, and a stress it allows: no check fails, no button.
        QVERIFY(Tabela("TabelaStubova")->Ponisti());
        Upisi(forma, "EditNaprezanje", QStringLiteral("300"));
        QVERIFY(forma->Rezultat()->upozorenja.empty());
        QVERIFY(!dugme->isVisible());
    }

    // A crossing the conductor clears by less than it must shows in red, and the verdict says so.
    void trasaObjekatNeZadovoljava()
    {
        Otvori(udzbenik);
        Tabela("TabelaObjekata")->PostaviTekstove({{"dalekovod", "150", "25", "7"}});
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        QVERIFY2(Ocena().startsWith(QStringLiteral("NE ZADOVOLJAVA")), qPrintable(Ocena()));
        auto* objekti = Kontrola<QTableWidget>(forma, "TabelaObjekataTrase");
        QCOMPARE(objekti->rowCount(), 1);
        QCOMPARE(objekti->item(0, 0)->foreground().color(), QColor(0xb0, 0, 0));
        QVERIFY(forma->Izmenjen());
    }

    // Pasting from a spreadsheet: a header row places the columns by their names, the decimal
    // comma is read, names and types stay text.
    void trasaLepljenje_data()
    {
        QTest::addColumn<QByteArray>("tabela");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QList<QStringList>>("redovi");
        QTest::newRow("stubovi sa zaglavljem")
            << QByteArray("TabelaStubova")
            << QStringLiteral("Ime\tStacionaza\tVisina\tTip\r\nA\t0\t30\tzatezni\r\n"
                              "B\t312,5\t28,5\tzatezni\r\n")
            << QList<QStringList>{{"A", "0", "", "30", "zatezni", "", "", ""},
                                  {"B", "312.5", "", "28.5", "zatezni", "", "", ""}};
        QTest::newRow("stubovi redom")
            << QByteArray("TabelaStubova")
            << QStringLiteral("S1\t0\t100\t25\tzatezni\nS2\t250\t\t25\tzatezni\n")
            << QList<QStringList>{{"S1", "0", "100", "25", "zatezni", "", "", ""},
                                  {"S2", "250", "", "25", "zatezni", "", "", ""}};
        QTest::newRow("teren obrnutih kolona")
            << QByteArray("TabelaTerena") << QStringLiteral("kota\tstacionaza\n100\t0\n95,5\t400\n")
            << QList<QStringList>{{"0", "100"}, {"400", "95.5"}};
    }

    void trasaLepljenje()
    {
        QFETCH(QByteArray, tabela);
        QFETCH(QString, tekst);
        QFETCH(QList<QStringList>, redovi);
        TTabelaUnosa* t = Tabela(tabela.constData());
        t->PostaviTekstove({{}});
        t->setCurrentCell(0, 0);
        t->Nalepi(tekst);
        QCOMPARE(t->Tekstovi(), redovi);
        QVERIFY(forma->Izmenjen());
        // One paste, one step back.
        QVERIFY(t->Ponisti());
        QCOMPARE(t->Tekstovi(), QList<QStringList>{QStringList(t->columnCount())});
    }

    // A number typed into a cell with the decimal comma is taken as a paste takes it; a name
    // keeps its comma, and a number that may be grouped in thousands stays as typed.
    void trasaUpisanZarez_data()
    {
        QTest::addColumn<int>("kolona");
        QTest::addColumn<QString>("upisano");
        QTest::addColumn<QString>("procitano");
        QTest::newRow("visina") << 3 << QStringLiteral("18,5") << QStringLiteral("18.5");
        QTest::newRow("ime") << 0 << QStringLiteral("A,1") << QStringLiteral("A,1");
        QTest::newRow("hiljade") << 3 << QStringLiteral("1,250") << QStringLiteral("1,250");
    }

    void trasaUpisanZarez()
    {
        QFETCH(int, kolona);
        QFETCH(QString, upisano);
        QFETCH(QString, procitano);
        Otvori(udzbenik);
        AktivirajProzor();
        TTabelaUnosa* t = Tabela("TabelaStubova");
        t->setFocus();
        t->setCurrentCell(1, kolona);
        t->editItem(t->item(1, kolona));
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), upisano);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits the editor queued
        QCOMPARE(t->Tekstovi()[1][kolona], procitano);
    }

    // Undoing back to what the file holds takes the "*" away; so does typing a field back.
    void trasaPonistenaIzmena()
    {
        Otvori(udzbenik);
        TTabelaUnosa* t = Tabela("TabelaStubova");
        auto stubovi = t->Tekstovi();
        stubovi[1][3] = QStringLiteral("28");
        t->PostaviTekstove(stubovi);
        QVERIFY(forma->Izmenjen());
        QVERIFY(forma->isWindowModified());
        QVERIFY(t->Ponisti());
        QVERIFY(!forma->Izmenjen());
        QVERIFY(!forma->isWindowModified());
        QVERIFY(t->Ponovi());
        QVERIFY(forma->Izmenjen());
        QVERIFY(t->Ponisti());

        const QString bilo = Kontrola<QLineEdit>(forma, "EditSigurnosnaVisina")->text();
        Upisi(forma, "EditSigurnosnaVisina", QStringLiteral("x"));
        QVERIFY(forma->Izmenjen());
        Upisi(forma, "EditSigurnosnaVisina", bilo);
        QVERIFY(!forma->Izmenjen());
    }

    // Every problem of a table names the table, the row as numbered on screen and the column.
    void trasaGreske_data()
    {
        QTest::addColumn<QByteArray>("tabela");
        QTest::addColumn<QList<QStringList>>("redovi");
        QTest::addColumn<QString>("poruka");
        QTest::newRow("visina nije broj")
            << QByteArray("TabelaStubova")
            << QList<QStringList>{{"A", "0", "", "30", "zatezni"}, {"B", "300", "", "x", "zatezni"}}
            << QStringLiteral("Stubovi, red 2, Visina [m] nije broj (zadato: \"x\")");
        QTest::newRow("tip")
            << QByteArray("TabelaStubova")
            << QList<QStringList>{{"A", "0", "", "30", "ugaoni"}, {"B", "300", "", "30", "zatezni"}}
            << QStringLiteral("Stubovi, red 1, Tip: zatezni ili nosni (zadato: \"ugaoni\")");
        QTest::newRow("nosni bez lanca")
            << QByteArray("TabelaStubova")
            << QList<QStringList>{{"A", "0", "", "30", "zatezni"},
                                  {"N", "150", "", "30", "nosni"},
                                  {"B", "300", "", "30", "zatezni"}}
            << QStringLiteral("Stubovi, red 2, Lanac [m] nije zadat");
        QTest::newRow("lanac zateznog")
            << QByteArray("TabelaStubova")
            << QList<QStringList>{{"A", "0", "", "30", "zatezni", "1.5", "300"},
                                  {"B", "300", "", "30", "zatezni"}}
            << QStringLiteral("Stubovi, red 1, Lanac [m]: zatezni stub nema lanac");
        QTest::newRow("kota terena")
            << QByteArray("TabelaTerena") << QList<QStringList>{{"0", "0"}, {}, {"300", ""}}
            << QStringLiteral("Teren, red 3, Kota [m] nije zadat");
        QTest::newRow("objekat")
            << QByteArray("TabelaObjekata") << QList<QStringList>{{"put", "100", "1,5,0", "7"}}
            << QStringLiteral("Objekti, red 1, Kota vrha [m] nije broj (zadato: \"1,5,0\")");
    }

    void trasaGreske()
    {
        QFETCH(QByteArray, tabela);
        QFETCH(QList<QStringList>, redovi);
        QFETCH(QString, poruka);
        Otvori(udzbenik);
        const QString dobraOcena = Ocena();
        Tabela(tabela.constData())->PostaviTekstove(redovi);
        QCOMPARE(GreskaUlaza(), poruka);
        QCOMPARE(forma->Greska(), poruka);
        // The last good result stays, greyed; the verdict says it is stale and why.
        QVERIFY(forma->Rezultat().has_value());
        auto* ocena = Kontrola<QLabel>(forma, "LabelOcena");
        QVERIFY(!ocena->isEnabled());
        QCOMPARE(Ocena(), QStringLiteral("zastarelo (%1): %2").arg(poruka, dobraOcena));
        QCOMPARE(ocena->styleSheet(), QStringLiteral("color: #808080"));
        QVERIFY(Kontrola<TPlatnoTrase>(forma, "PlatnoTrase")->Zastarelo());
    }

    // A support left without kota stands on the terrain; the core names one off the terrain.
    void trasaKotaSaTerena()
    {
        Otvori(udzbenik);
        auto stubovi = Tabela("TabelaStubova")->Tekstovi();
        stubovi[1][2].clear();
        Tabela("TabelaStubova")->PostaviTekstove(stubovi);
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        QCOMPARE(forma->Rezultat()->ulaz.stubovi[1].kota, 15);
        Tabela("TabelaTerena")->PostaviTekstove({{"0", "0"}, {"200", "10"}});
        QCOMPARE(GreskaUlaza(),
                 QStringLiteral("Stub 2 (B): kota nije zadata, a teren ne pokriva njegovu "
                                "stacionazu"));
    }

    // "Uvezi teren..." reads a user's CSV: a header row skipped, either decimal separator, the
    // fields split by ';', a tab or ','. One import, one step back.
    void trasaUvozTerena_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QList<QStringList>>("redovi");
        const QList<QStringList> teren{{"0", "0"}, {"150.5", "5.25"}, {"300", "15"}};
        QTest::newRow("tacka-zarez, decimalni zarez")
            << QByteArray("Stacionaza;Kota\r\n0;0\r\n150,5;5,25\r\n300;15\r\n") << teren;
        QTest::newRow("tabulator")
            << QByteArray("stacionaza\tkota\n0\t0\n150.5\t5.25\n300\t15\n") << teren;
        QTest::newRow("zarez, bez zaglavlja") << QByteArray("0,0\n150.5,5.25\n300,15\n") << teren;
    }

    void trasaUvozTerena()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QList<QStringList>, redovi);
        Otvori(udzbenik);
        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("teren.csv"));
        QVERIFY(Upisano(putanja, csv));
        const QList<QStringList> pre = Tabela("TabelaTerena")->Tekstovi();
        forma->ZameniIzborTerena([&](const QString&) { return putanja; });
        Klikni(forma, "ButtonUveziTeren");
        QVERIFY2(poruke.isEmpty(), qPrintable(poruke.join('\n')));
        QCOMPARE(Tabela("TabelaTerena")->Tekstovi(), redovi);
        QCOMPARE(Kontrola<QTabWidget>(forma, "TabUlazi")->currentWidget(), Tabela("TabelaTerena"));
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        QCOMPARE(forma->Rezultat()->ulaz.teren.size(), std::size_t{3});
        // The document names the survey the terrain came from.
        const std::vector<UlazDokumenta> ulazi = forma->NapraviDokument().ulazi;
        QVERIFY(std::find(ulazi.begin(), ulazi.end(),
                          UlazDokumenta{"Izvor terena", "teren.csv (uvezen)", ""}) != ulazi.end());
        QVERIFY(Tabela("TabelaTerena")->Ponisti());
        QCOMPARE(Tabela("TabelaTerena")->Tekstovi(), pre);
    }

    // A file that is no terrain leaves the table as it was and says where it fails.
    void trasaUvozLoseDatoteke()
    {
        Otvori(udzbenik);
        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("los.csv"));
        QVERIFY(Upisano(putanja, "stacionaza;kota\n0;0\n150;x\n"));
        const QList<QStringList> pre = Tabela("TabelaTerena")->Tekstovi();
        QVERIFY(!forma->UveziTeren(putanja));
        QCOMPARE(Tabela("TabelaTerena")->Tekstovi(), pre);
        QCOMPARE(poruke.size(), 1);
        QVERIFY2(poruke.front().startsWith(QStringLiteral("Teren nije uvezen.\n\n")) &&
                     poruke.front().contains(QStringLiteral("los.csv")) &&
                     poruke.front().contains(QStringLiteral("red 3")),
                 qPrintable(poruke.front()));
    }

    // Saved and opened again: the same route to the last digit and the last empty field, in a
    // window of its own, first in the recent files.
    void trasaCuvanjeIOtvaranje()
    {
        Otvori(trasaSaLancima);
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        auto stubovi = Tabela("TabelaStubova")->Tekstovi();
        stubovi[1][2].clear();                         // on the terrain
        stubovi[1][7] = QStringLiteral("0.1");          // an angle whose text is long in binary
        Tabela("TabelaStubova")->PostaviTekstove(stubovi);
        Upisi(forma, "EditOpseg", QStringLiteral("-10:30:20"));
        Upisi(forma, "EditMontaznaSila", QString());
        Upisi(forma, "EditSigurnosnaVisina", QStringLiteral("6.35"));
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        QVERIFY(forma->Izmenjen());

        QTemporaryDir folder;
        const QString putanja = folder.filePath(QStringLiteral("moja-trasa.lanc"));
        forma->ZameniIzborDatoteke([&](const QString&) { return folder.filePath("moja-trasa"); });
        Akcija(glavna, "Sacuvajulazkao1")->trigger();
        QVERIFY2(poruke.isEmpty(), qPrintable(poruke.join('\n')));
        QCOMPARE(forma->Putanja(), putanja);
        QVERIFY(!forma->Izmenjen());
        QCOMPARE(forma->windowTitle(), QStringLiteral("Trasa voda - moja-trasa.lanc[*]"));
        const std::optional<vod::Trasa> sacuvana = forma->Trasa();
        QVERIFY(sacuvana.has_value());
        QCOMPARE(sacuvana->kotaSaTerena, std::vector<std::size_t>{1});

        TFormTrasa* prvi = forma;
        Otvori(putanja);
        QVERIFY(forma != prvi);
        QVERIFY(!forma->Izmenjen());
        QVERIFY(*forma->Trasa() == *sacuvana);
        for (const char* ime : {"TabelaStubova", "TabelaTerena", "TabelaObjekata"})
            QCOMPARE(Tabela(ime)->Tekstovi(), Kontrola<TTabelaUnosa>(prvi, ime)->Tekstovi());
        for (const char* ime : {"EditPresek", "EditTemperaturaMontaze", "EditMontaznaSila",
                                "EditTemperaturaMax", "EditSigurnosnaVisina", "EditOpseg"})
            QCOMPARE(Kontrola<QLineEdit>(forma, ime)->text(), Kontrola<QLineEdit>(prvi, ime)->text());
        QCOMPARE(Ocena(), Kontrola<QLabel>(prvi, "LabelOcena")->text());

        auto* nedavne = Kontrola<QMenu>(glavna, "Nedavnedatoteke1");
        emit nedavne->aboutToShow();
        QCOMPARE(nedavne->actions().front()->text(), QStringLiteral("&1 moja-trasa.lanc"));
    }

    // "Sacuvaj profil kao DXF/SVG..." writes the profile shown: a DXF in metres with the band and
    // the axes on their layers, or the SVG the command line writes; a name of neither is refused.
    void trasaProfilKaoDxfISvg()
    {
        Otvori(udzbenik);
        QTemporaryDir folder;
        const QString dxf = folder.filePath(QStringLiteral("profil.dxf"));
        QString predlozeno;
        forma->ZameniIzborProfila([&](const QString& predlog) {
            predlozeno = predlog;
            return dxf;
        });
        Klikni(forma, "ButtonSacuvajProfil");
        QCOMPARE(QFileInfo(predlozeno).fileName(), QStringLiteral("udzbenik-trasa"));
        QVERIFY2(poruke.isEmpty(), qPrintable(poruke.join('\n')));
        QFile f(dxf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r'));
        QVERIFY(tekst.contains(QStringLiteral("$INSUNITS\n 70\n6\n")));
        for (const char* sloj : {"TRAKA", "OSE"})
            QVERIFY2(tekst.contains(QStringLiteral("\n  8\n%1\n").arg(QLatin1String(sloj))), sloj);

        const QString svg = folder.filePath(QStringLiteral("profil.svg"));
        QVERIFY(forma->SacuvajProfil(svg));
        QFile s(svg);
        QVERIFY(s.open(QIODevice::ReadOnly));
        QCOMPARE(s.readAll().toStdString(), Kontrola<TPlatnoTrase>(forma, "PlatnoTrase")->Svg());

        QVERIFY(!forma->SacuvajProfil(folder.filePath(QStringLiteral("profil.png"))));
        QCOMPARE(poruke.size(), 1);
        QVERIFY2(poruke.front().contains(QStringLiteral("nepoznat format")),
                 qPrintable(poruke.front()));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("profil.png"))));
    }

    // Closing a changed route asks first; "Otkazi" keeps the window.
    void trasaNesacuvaneIzmene()
    {
        Upisi(forma, "EditSigurnosnaVisina", QStringLiteral("8"));
        QVERIFY(forma->Izmenjen());
        forma->ZameniPitanje([this](const QString& t) {
            pitanja.append(t);
            return QMessageBox::Cancel;
        });
        QVERIFY(!Podprozor(forma)->close());
        QCOMPARE(pitanja, QStringList{"Trasa (nova trasa) je izmenjena. Sacuvati izmene?"});
        QVERIFY(forma->isVisible());
    }
};

QTEST_MAIN(TestTrasa)
#include "test_trasa.moc"
