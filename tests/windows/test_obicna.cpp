// SPDX-License-Identifier: GPL-3.0-or-later
// The ordinary catenary window, opened through the menu of the main window: its two modes, the
// search for c off the interface thread, and its busy box with "Prekini".

#include "Pomocno.hpp"
#include "UnitObicnaLancanica.hpp"
#include "UnitParabolicnaLancanica.hpp"

#include <QProgressDialog>
#include <QRadioButton>
#include <QWindow>

#include <condition_variable>
#include <mutex>

using namespace lancanica;
using namespace lancanica::test;

namespace {

// Drives the window for the ordinary catenary as a user would: each test starts from a new main
// window, opens the form through the menu action, types into fields, clicks, and reads the result
// box. Tests share the two window pointers set before each one, and the helpers that check the
// visible mode and run a calculation to its end. Where a test needs a search that is surely still
// running, it swaps the search function in before clicking the button, then ends the run with the
// cancel button or by closing. Controls are looked up by object name, so renaming one breaks the
// lookups here.
const char* const poljaTrazenja[] = {"EditCpoc", "EditCkraj", "EditCkorak", "EditTacnost",
                                     "Label6",   "Label7",    "Label8",     "Label9"};
// The counterpart of the list above: exactly one of the two groups is expected to be visible at a
// time. A control that belongs to neither mode must stay out of both lists.
const char* const poljaPretpostavljenog[] = {"EditCpretpostavljeno", "Label4"};

// A search that ends only when asked to stop, however fast the real one becomes.
Ishod TrazenjeDoPrekida(const TekstoviTrazenjaC&, char, ListaRezultata& lista,
                        std::stop_token prekid, RezultatObicne*)
{
    // Both objects are local and nobody notifies them, so the stop request is the one thing that
    // can end the wait.
    std::mutex m;
    // The plain std::condition_variable has no wait that takes a stop token; the _any variant
    // does.
    std::condition_variable_any uslov;
    std::unique_lock zakljucano(m);
    // The predicate is constantly false, so a spurious wakeup goes back to waiting. The call
    // returns once a stop is requested, or at once if that happened before the wait began.
    uslov.wait(zakljucano, prekid, [] { return false; });
    // The list is emptied before the interrupted outcome is returned, so no partial result goes
    // back with it.
    lista.clear();
    return Ishod::Prekinuto;
}

// The literal scan, candidate by candidate: on the inputs of the long-search row it really runs
// for minutes, and stops only when asked.
Ishod TrazenjeDoslovno(const TekstoviTrazenjaC& t, char sep, ListaRezultata& lista,
                       std::stop_token prekid, RezultatObicne* rezultat)
{
    // The token is passed on to the scan, which is how a request from the window reaches the loop.
    // Without it the long rows could not be ended by closing.
    return ProracunSaDoslovnimTrazenjemC(t, sep, lista, std::move(prekid), rezultat);
}

} // namespace

// Holds the test slots that QtTest calls one by one, with init() before and cleanup() after every
// test and every data row. No state of the windows carries over from one row to the next, so rows
// may be reordered or added freely.
class TestObicna : public QObject {
    Q_OBJECT

private:
    // Deleted by cleanup(). A test in which the main window destroys itself must set this to null
    // first, or it would be deleted twice.
    TFormGlavnaForma* glavna = nullptr;
    // Obtained from the main window and never deleted here. It dangles once the form has been
    // closed, so tests that close it watch a QPointer or ask glavna->Obicna() instead.
    TFormObicnaLancanica* forma = nullptr;

    // Checks both radio buttons and both groups of fields against one flag: true means the search
    // mode, false the mode with a given c. isVisible() also depends on the parents being shown, so
    // the form must be on screen. The control's name is the failure message, since the loops would
    // not otherwise tell which one was wrong.
    void ProveriRezim(bool trazenje)
    {
        QCOMPARE(Kontrola<QRadioButton>(forma, "RadioButtonSamTraziC")->isChecked(), trazenje);
        QCOMPARE(Kontrola<QRadioButton>(forma, "RadioButtonRacunajSamoZaPretpostavljenoC")
                     ->isChecked(),
                 !trazenje);
        for (const char* ime : poljaTrazenja)
            QVERIFY2(Kontrola(forma, ime)->isVisible() == trazenje, ime);
        for (const char* ime : poljaPretpostavljenog)
            QVERIFY2(Kontrola(forma, ime)->isVisible() == !trazenje, ime);
    }

    // Clicks the button and keeps the event loop turning until the form reports that no
    // calculation is running, for at most 60 seconds. Don't use it after TrazenjeDoPrekida has
    // been installed: that search doesn't end by itself, so the wait would run out.
    void Proracunaj()
    {
        Klikni(forma, "ButtonProracun");
        QTRY_VERIFY_WITH_TIMEOUT(!forma->ProracunUToku(), 60000);
    }

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init()
    {
        glavna = NovaGlavna();
        Akcija(glavna, "Obicnalancanica1")->trigger();
        forma = glavna->Obicna();
        QVERIFY(forma != nullptr);
        // Later checks read visibility and send mouse events, which need the window to be really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(forma));
    }

    // Deleting a null pointer does nothing, which the test of leaving the program relies on.
    void cleanup() { delete glavna; }

    // The row tag is the object name that kontrole() looks up, so it must match exactly.
    // Rectangles are x, y, width, height inside a form of 594 by 323: ButtonZatvori ends at 486 +
    // 100 = 586 and 290 + 25 = 315, which leaves 8 pixels to the right and bottom edges. The texts
    // of the edit fields are also the starting inputs that the calculation tests below count on.
    void kontrole_data()
    {
        QTest::addColumn<QString>("vrsta");
        QTest::addColumn<QRect>("mesto");
        QTest::addColumn<QString>("tekst");
        const QString labela = QStringLiteral("QLabel");
        const QString polje = QStringLiteral("QLineEdit");
        const QString dugme = QStringLiteral("QPushButton");
        const QString radio = QStringLiteral("QRadioButton");
        QTest::newRow("ImageObicna") << "lancanica::SlikaSvg" << QRect(8, 8, 297, 169) << "";
        QTest::newRow("Label1") << labela << QRect(311, 8, 58, 13) << "q0[kN/m] = ";
        QTest::newRow("Label2") << labela << QRect(311, 35, 68, 13) << "Lraspon[m] = ";
        QTest::newRow("Label3") << labela << QRect(311, 62, 62, 13) << "Luzeta[m] = ";
        QTest::newRow("Label5") << labela << QRect(311, 89, 37, 13) << "H[m] = ";
        QTest::newRow("Label4") << labela << QRect(311, 159, 149, 13)
                                << "pretpostavite vrednost c[m] = ";
        QTest::newRow("Label6") << labela << QRect(405, 186, 77, 13) << "c pocetno[m] = ";
        QTest::newRow("Label7") << labela << QRect(405, 213, 71, 13) << "c krajnje[m] = ";
        QTest::newRow("Label8") << labela << QRect(405, 240, 64, 13) << "c korak[m] = ";
        QTest::newRow("Label9") << labela << QRect(405, 267, 50, 13) << "tacnost = ";
        QTest::newRow("ButtonZatvori") << dugme << QRect(486, 290, 100, 25) << "Zatvori obrazac";
        QTest::newRow("ButtonProracun") << dugme << QRect(405, 290, 75, 25) << "Proracun";
        QTest::newRow("EditQo") << polje << QRect(385, 5, 201, 21) << "17.678";
        QTest::newRow("MemoRezultat") << "QPlainTextEdit" << QRect(8, 183, 391, 132) << "";
        QTest::newRow("EditLraspon") << polje << QRect(385, 32, 201, 21) << "4.0";
        QTest::newRow("EditLuzeta") << polje << QRect(385, 59, 201, 21) << "5.657";
        QTest::newRow("EditH") << polje << QRect(385, 86, 201, 21) << "0.866";
        QTest::newRow("EditCpretpostavljeno") << polje << QRect(466, 156, 120, 21) << "1.366";
        QTest::newRow("RadioButtonSamTraziC") << radio << QRect(311, 113, 113, 17) << "Sam trazi c";
        QTest::newRow("RadioButtonRacunajSamoZaPretpostavljenoC")
            << radio << QRect(311, 136, 194, 17) << "Racunaj samo za pretpostavljeno c";
        QTest::newRow("EditCpoc") << polje << QRect(488, 183, 98, 21) << "0.0";
        QTest::newRow("EditCkraj") << polje << QRect(488, 210, 98, 21) << "2.0";
        QTest::newRow("EditCkorak") << polje << QRect(488, 237, 98, 21) << "0.01";
        QTest::newRow("EditTacnost") << polje << QRect(488, 264, 98, 21) << "0.02";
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
        QCOMPARE(forma->windowTitle(), QStringLiteral("Obicna lancanica"));
        QCOMPARE(forma->size(), QSize(594, 323));
        QCOMPARE(RedosledTabulatora(forma, "ButtonZatvori"),
                 QStringList({"ButtonZatvori", "ButtonProracun", "EditQo", "MemoRezultat",
                              "EditLraspon", "EditLuzeta", "EditH", "EditCpretpostavljeno",
                              "RadioButtonSamTraziC", "RadioButtonRacunajSamoZaPretpostavljenoC",
                              "EditCpoc", "EditCkraj", "EditCkorak", "EditTacnost"}));
        // The layout is checked once per mode, because each mode shows a different group of
        // fields.
        ProveriRaspored(forma);
        QTest::mouseClick(Kontrola(forma, "RadioButtonRacunajSamoZaPretpostavljenoC"),
                          Qt::LeftButton);
        ProveriRaspored(forma);
    }

    void rezimi()
    {
        // The first check covers the state on opening: the search mode is chosen before anything
        // is clicked.
        ProveriRezim(true);
        QTest::mouseClick(Kontrola(forma, "RadioButtonRacunajSamoZaPretpostavljenoC"),
                          Qt::LeftButton);
        ProveriRezim(false);
        QTest::mouseClick(Kontrola(forma, "RadioButtonSamTraziC"), Qt::LeftButton);
        ProveriRezim(true);
    }

    // The column red counts lines from 1. The expected numbers follow from the starting inputs: in
    // the given mode So = 17.678 * 1.366 = 24.148148. In the search mode c = 1.36 gives a length
    // of 5.67279, which is about 0.0158 from the entered 5.657 and so within the tolerance of
    // 0.02.
    void izvestaj_data()
    {
        QTest::addColumn<bool>("pretpostavljeno");
        QTest::addColumn<int>("red");
        QTest::addColumn<QString>("linija");
        QTest::newRow("trazenje Luzetarac")
            << false << 5
            << "Racunska duzina uzeta za pretpostavljeno c Luzetarac = 5.67279017938286 [m]";
        QTest::newRow("trazenje c") << false << 11 << "Parametar lancanice c=1.36 [m]";
        QTest::newRow("trazenje SbV") << false << 25 << "SbV=58.6735569974579 [kN]";
        QTest::newRow("pretpostavljeno Luzetarac")
            << true << 5
            << "Racunska duzina uzeta za pretpostavljeno c Luzetarac = 5.6570278533791 [m]";
        QTest::newRow("pretpostavljeno oblik")
            << true << 7 << "Oblik lancanice u ravnoteznom stanju: y=c*cosh(x/c)=1.366*cosh(x/1.366)[m]";
        QTest::newRow("pretpostavljeno So") << true << 9 << "Sila u temenu lancanice: So=  24.148148 [kN]";
        QTest::newRow("pretpostavljeno c") << true << 11 << "Parametar lancanice c=1.366 [m]";
    }

    void izvestaj()
    {
        QFETCH(bool, pretpostavljeno);
        QFETCH(int, red);
        QFETCH(QString, linija);
        if (pretpostavljeno)
            QTest::mouseClick(Kontrola(forma, "RadioButtonRacunajSamoZaPretpostavljenoC"),
                              Qt::LeftButton);
        Proracunaj();
        Proracunaj(); // the box is cleared first: the report is there once
        const QStringList linije = Linije(forma);
        // The exact count is what catches a report appended twice, and it also guards the index in
        // the line lookup below.
        QCOMPARE(linije.size(), 25);
        QCOMPARE(linije.at(0), QStringLiteral("Rezultati proracuna"));
        QCOMPARE(linije.at(red - 1), linija);
        // The cursor must be at the start, so that the box shows the beginning of the report and
        // not its end.
        QCOMPARE(Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->textCursor().position(), 0);
        QVERIFY(Kontrola(forma, "ButtonProracun")->isEnabled());
        ProveriRezim(!pretpostavljeno);
    }

    void ceoIzvestaj_data()
    {
        QTest::addColumn<bool>("pretpostavljeno");
        QTest::addColumn<QString>("izvestaj");
        QTest::newRow("trazenje") << false << "trazenje-c.txt";
        QTest::newRow("pretpostavljeno") << true << "pretpostavljeno-c.txt";
    }

    void ceoIzvestaj()
    {
        // The whole box against the stored report of the mode.
        QFETCH(bool, pretpostavljeno);
        QFETCH(QString, izvestaj);
        // The stored files are compared digit for digit, and the last digits depend on the
        // floating-point format. Elsewhere this test is skipped, while izvestaj() still checks its
        // chosen lines.
        if (!osamdesetBita)
            QSKIP("the stored reports are those of the 80-bit format");
        if (pretpostavljeno)
            QTest::mouseClick(Kontrola(forma, "RadioButtonRacunajSamoZaPretpostavljenoC"),
                              Qt::LeftButton);
        Proracunaj();
        QCOMPARE(Linije(forma), SacuvaniIzvestaj(qPrintable(izvestaj)));
    }

    void neuspehCuvaRezimIPolja_data()
    {
        QTest::addColumn<bool>("pretpostavljeno");
        // A bare literal put into a row becomes a QString, so the names are wrapped in QByteArray
        // to match the type of the column.
        QTest::addColumn<QByteArray>("polje");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("linija");
        const QString greska = QStringLiteral("Greska u ulaznim podacima!!!");
        QTest::newRow("korak nije broj") << false << QByteArray("EditCkorak") << "x" << greska;
        // The candidate 1.36 misses the entered length by about 0.0158. That passes the usual
        // tolerance of 0.02 but not 0.001, so the inputs are valid and the search simply finds
        // nothing; hence a different line from the other rows.
        QTest::newRow("tacnost premala")
            << false << QByteArray("EditTacnost") << "0.001" << "Nije nadjeno c!!!";
        // The limit is the end plus one step, 2.0 + 0.01 = 2.01, so 2.02 is the first value with
        // two decimals that is refused.
        QTest::newRow("pocetak iza kraja") << false << QByteArray("EditCpoc") << "2.02" << greska;
        QTest::newRow("H vece od Luzeta") << false << QByteArray("EditH") << "6" << greska;
        QTest::newRow("c nula") << true << QByteArray("EditCpretpostavljeno") << "0" << greska;
        QTest::newRow("raspon veci od uzeta") << true << QByteArray("EditLraspon") << "6" << greska;
    }

    void neuspehCuvaRezimIPolja()
    {
        QFETCH(bool, pretpostavljeno);
        QFETCH(QByteArray, polje);
        QFETCH(QString, tekst);
        QFETCH(QString, linija);
        if (pretpostavljeno)
            QTest::mouseClick(Kontrola(forma, "RadioButtonRacunajSamoZaPretpostavljenoC"),
                              Qt::LeftButton);
        Upisi(forma, polje.constData(), tekst);
        Proracunaj();
        // Comparing the whole list proves that the message is the only line in the box, with no
        // part of a report around it.
        QCOMPARE(Linije(forma), QStringList{linija});
        // The rejected text must remain in the field, so the user can correct it instead of typing
        // it again.
        QCOMPARE(Kontrola<QLineEdit>(forma, polje.constData())->text(), tekst);
        ProveriRezim(!pretpostavljeno);
    }

    // The error line of the search stays the single specified line; the tooltip of the result
    // box says which field and why. A search that computes leaves no tooltip.
    void razlogGreske_data()
    {
        QTest::addColumn<QByteArray>("polje");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("razlog");
        QTest::newRow("korak nije broj")
            << QByteArray("EditCkorak") << "x" << "c korak[m] nije broj (zadato: \"x\")";
        QTest::newRow("korak nula")
            << QByteArray("EditCkorak") << "0" << "c korak[m] mora biti vece od 0 (zadato: 0)";
        QTest::newRow("pocetak iza kraja")
            << QByteArray("EditCpoc") << "2.02"
            << "c pocetno[m] ne sme biti vece od c krajnje[m] + c korak[m] (zadato: 2.02)";
        QTest::newRow("H vece od Luzeta")
            << QByteArray("EditH") << "6" << "H[m] mora biti manje od Luzeta[m] (zadato: 6)";
        // The first candidate is the start plus one step, 0.0 + 0.0001. Half the span divided by
        // it is 2 / 0.0001 = 20000, and the exponential of that is beyond even the 80-bit format.
        QTest::newRow("prvo c premalo")
            << QByteArray("EditCkorak") << "0.0001"
            << "za prvo c = 0.0001 [m] (c pocetno + c korak) duzina uzeta je van opsega brojeva: "
               "c je premalo za Lraspon; povecajte c pocetno ili c korak";
        // The row without an error: an empty reason makes the test skip the check of the error
        // line and expect an empty tooltip.
        QTest::newRow("izracunato") << QByteArray("EditCkorak") << "0.01" << QString();
    }

    void razlogGreske()
    {
        QFETCH(QByteArray, polje);
        QFETCH(QString, tekst);
        QFETCH(QString, razlog);
        Upisi(forma, polje.constData(), tekst);
        Proracunaj();
        if (!razlog.isEmpty())
            QCOMPARE(Linije(forma), QStringList{QStringLiteral("Greska u ulaznim podacima!!!")});
        QCOMPARE(Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->toolTip(), razlog);
        // The next calculation starts without it.
        Upisi(forma, polje.constData(), QStringLiteral("0.01"));
        Proracunaj();
        QCOMPARE(Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->toolTip(), QString());
    }

    void prekidTrazenja()
    {
        Proracunaj(); // a report in the box, to see that a new run clears it
        // Swapped in only after the first calculation, which needs the real search in order to
        // finish.
        forma->ZameniTrazenje(TrazenjeDoPrekida);
        // Clicked directly and not through Proracunaj(), because the checks that follow are about
        // the state while the search is still running.
        Klikni(forma, "ButtonProracun");
        QVERIFY(forma->ProracunUToku());
        QVERIFY(!Kontrola(forma, "ButtonProracun")->isEnabled());
        QVERIFY(Linije(forma).isEmpty());

        // The window keeps working while the search runs; the busy box comes up after a moment.
        QTRY_VERIFY(forma->findChild<QProgressDialog*>() != nullptr);
        auto* dijalog = forma->findChild<QProgressDialog*>();
        QTRY_VERIFY(dijalog->isVisible());
        QCOMPARE(dijalog->labelText(), QStringLiteral("Trazenje parametra c..."));
        QCOMPARE(dijalog->windowModality(), Qt::NonModal);
        // A minimum and maximum both at 0 turn the bar of a QProgressDialog into a busy indicator
        // without a percentage.
        QCOMPARE(dijalog->minimum(), 0);
        QCOMPARE(dijalog->maximum(), 0);
        auto* prekini = dijalog->findChild<QPushButton*>();
        QVERIFY(prekini != nullptr);
        QCOMPARE(prekini->text(), QStringLiteral("Prekini"));
        QTest::mouseClick(prekini, Qt::LeftButton);

        // Cancelling only asks the search to stop; its end reaches the form later through the
        // event loop, so the result is waited for.
        QTRY_VERIFY(!forma->ProracunUToku());
        QCOMPARE(Linije(forma), QStringList{QStringLiteral("Trazenje c je prekinuto.")});
        QVERIFY(Kontrola(forma, "ButtonProracun")->isEnabled());
        // Hiding the box is not enough: it must be gone from the form's children, or the next
        // search would find an old one.
        QTRY_VERIFY(forma->findChild<QProgressDialog*>() == nullptr);
        ProveriRezim(true);
    }

    // Crosses two searches with two ways of closing. The waiting search shows that a stop request
    // gets through, and the literal scan shows that a busy loop notices it too.
    void zatvaranjeTokomTrazenja_data()
    {
        QTest::addColumn<bool>("dugoTrazenje");
        QTest::addColumn<bool>("izlaz");
        QTest::newRow("zatvori obrazac") << false << false;
        QTest::newRow("izlaz iz programa") << false << true;
        // The literal scan over 1e9 candidates: minutes of real work, stopped by the closing.
        QTest::newRow("zatvori obrazac, dugo trazenje") << true << false;
        QTest::newRow("izlaz iz programa, dugo trazenje") << true << true;
    }

    void zatvaranjeTokomTrazenja()
    {
        QFETCH(bool, dugoTrazenje);
        QFETCH(bool, izlaz);
        if (dugoTrazenje) {
            // Steps of 0.000000001 from 1.0 to 2.0 give (2.0 - 1.0) / 1e-9 = 1e9 candidates.
            Upisi(forma, "EditCkorak", QStringLiteral("0.000000001"));
            Upisi(forma, "EditCpoc", QStringLiteral("1.0"));
            forma->ZameniTrazenje(TrazenjeDoslovno);
        } else {
            forma->ZameniTrazenje(TrazenjeDoPrekida);
        }
        // Becomes null when the form is destroyed, which the plain pointer can't show.
        QPointer<TFormObicnaLancanica> pracena = forma;
        Klikni(forma, "ButtonProracun");
        QTRY_VERIFY(forma->findChild<QProgressDialog*>() != nullptr); // still running
        QVERIFY(forma->ProracunUToku());
        if (izlaz) {
            // Answers the question about leaving with Yes, so that no message box waits for a
            // user.
            glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
            Akcija(glavna, "Izlaz1")->trigger();
            QPointer<TFormGlavnaForma> pracenaGlavna = glavna;
            QTRY_VERIFY(pracenaGlavna.isNull());
            // The main window has already destroyed itself, so cleanup() must have nothing left to
            // delete.
            glavna = nullptr;
        } else {
            // A real click through the frame's window: the busy box blocks nothing.
            auto* zatvori = Kontrola<QPushButton>(forma, "ButtonZatvori");
            QTest::mouseClick(glavna->windowHandle(), Qt::LeftButton, {},
                              zatvori->mapTo(glavna, zatvori->rect().center()));
            QTRY_VERIFY(glavna->Obicna() == nullptr);
        }
        // Whichever way was taken, the form itself must be destroyed, even though its search was
        // running when the closing began.
        QVERIFY(pracena.isNull());
    }

    void trazenjeNeBlokiraOstaleProzore()
    {
        // While this window searches, another calculation window takes a real mouse click (sent
        // to the frame's window, where a modal box would block it), and so does the menu.
        forma->ZameniTrazenje(TrazenjeDoPrekida);
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        TFormParabolicnaLancanica* druga = glavna->Parabolicna();
        QVERIFY(QTest::qWaitForWindowExposed(druga));
        // click() acts on the button directly, without screen coordinates, so it works although
        // the other window was opened later and may cover this one.
        Kontrola<QPushButton>(forma, "ButtonProracun")->click();
        QTRY_VERIFY(forma->findChild<QProgressDialog*>() != nullptr &&
                    forma->findChild<QProgressDialog*>()->isVisible());
        for (const char* ime : {"EditQo", "EditCkorak", "RadioButtonSamTraziC", "ButtonProracun"})
            QVERIFY2(!Kontrola(forma, ime)->isEnabled(), ime); // this window waits

        auto* dugme = Kontrola<QPushButton>(druga, "ButtonProracun");
        // The position is translated into the coordinates of the main window, because the event is
        // sent to that window and has to find its way to the button below.
        QTest::mouseClick(glavna->windowHandle(), Qt::LeftButton, {},
                          dugme->mapTo(glavna, dugme->rect().center()));
        QTRY_COMPARE(Linije(druga).size(), 16);
        // The other window has finished its report while this search is still going, so the two
        // really overlapped.
        QVERIFY(forma->ProracunUToku());

        // The installed search ends only on request, so it is cancelled here before checking that
        // the controls come back.
        QTest::mouseClick(forma->findChild<QProgressDialog*>()->findChild<QPushButton*>(),
                          Qt::LeftButton);
        QTRY_VERIFY(!forma->ProracunUToku());
        for (const char* ime : {"EditQo", "EditCkorak", "RadioButtonSamTraziC", "ButtonProracun"})
            QVERIFY2(Kontrola(forma, ime)->isEnabled(), ime);
    }

    // Gives the edges to which each control must keep its distance. The search fields follow the
    // right edge because the result box beside them stretches: it ends at 8 + 391 = 399 and Label6
    // starts at 405, so a field that stayed put would be covered. The edges are stored as int and
    // turned back into Qt::Edges in sidra().
    void sidra_data()
    {
        QTest::addColumn<int>("ivice");
        for (const char* ime : {"ImageObicna", "Label1", "Label2", "Label3", "Label5", "Label4",
                                "EditQo", "EditLraspon", "EditLuzeta", "EditH",
                                "EditCpretpostavljeno", "RadioButtonSamTraziC",
                                "RadioButtonRacunajSamoZaPretpostavljenoC"})
            QTest::newRow(ime) << int(Qt::LeftEdge | Qt::TopEdge);
        for (const char* ime : poljaTrazenja)
            QTest::newRow(ime) << int(Qt::TopEdge | Qt::RightEdge);
        QTest::newRow("ButtonZatvori") << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("ButtonProracun") << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("MemoRezultat")
            << int(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    }

    void sidra()
    {
        QFETCH(int, ivice);
        const QWidget* kontrola = Kontrola(forma, QTest::currentDataTag());
        // Distances and size have to be taken before maximizing, as they are what the new geometry
        // is compared with.
        const Rastojanja pre = RastojanjaDoIvica(kontrola);
        const QSize velicinaPre = kontrola->size();
        Podprozor(forma)->showMaximized();
        // The resize may arrive later, and both dimensions must have grown past the original 594
        // by 323; otherwise an anchor to the right or bottom would pass without being tested.
        QTRY_VERIFY(forma->width() > 594 && forma->height() > 323);
        ProveriSidro(kontrola, pre, velicinaPre, Qt::Edges(ivice));
    }

    // Closing from the title bar is refused: close() returns false, the subwindow is minimized and
    // the same form lives on. Only the form's own button removes it, after which the MDI area must
    // hold no empty subwindow.
    void naslovnaTrakaMinimizujeZatvoriObrazacUnistava()
    {
        QMdiSubWindow* podprozor = Podprozor(forma);
        QVERIFY(podprozor->close() == false);
        QTRY_VERIFY(podprozor->isMinimized());
        QCOMPARE(glavna->Obicna(), forma);
        Klikni(forma, "ButtonZatvori");
        QTRY_VERIFY(glavna->Obicna() == nullptr);
        QCOMPARE(glavna->findChild<QMdiArea*>()->subWindowList().size(), 0);
    }
};

QTEST_MAIN(TestObicna)
#include "test_obicna.moc"
