// SPDX-License-Identifier: GPL-3.0-or-later
// The report leaves the program: the Datoteke menu's "Sacuvaj izvestaj...", "Stampaj..." and
// "Kopiraj izvestaj" for the active calculation window, the files they write read back, and the
// keyboard at the calculation windows (focus after "Proracun", Enter on a button).

#include "Pomocno.hpp"
#include "StampanjeDokumenta.hpp"
#include "UnitObicnaLancanica.hpp"
#include "UnitParabolicnaLancanica.hpp"
#include "UnitTacnaLancanica.hpp"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace lancanica;
using namespace lancanica::test;

namespace {

// A stored report (tests/izvestaji) as text.
QString SacuvaniIzvestaj(const QString& ime)
{
    // LANCANICA_IZVESTAJI is a string literal from the build, joined to the slash at compile time.
    // The file is opened without the Text flag, so its line ends reach the comparison as they are
    // stored.
    QFile datoteka(QStringLiteral(LANCANICA_IZVESTAJI "/") + ime);
    // qFatal ends the whole run: QVERIFY expands to a bare return, which does not compile in a
    // helper that returns a value.
    if (!datoteka.open(QIODevice::ReadOnly))
        qFatal("nema izvestaja %s", qPrintable(ime));
    return QString::fromUtf8(datoteka.readAll());
}

// An unreadable file gives an empty string, so the caller's comparison fails and the run goes on.
// Bytes are read without line-end translation, which the CSV checks need because they split on
// "\r\n".
QString Procitaj(const QString& putanja)
{
    QFile datoteka(putanja);
    return datoteka.open(QIODevice::ReadOnly) ? QString::fromUtf8(datoteka.readAll()) : QString();
}

// A program of poppler-utils on a file: its standard output.
QString Poppler(const char* program, const QStringList& argumenti)
{
    const QString putanja = QStandardPaths::findExecutable(QLatin1String(program));
    if (putanja.isEmpty())
        qFatal("%s nije instaliran (poppler-utils)", program);
    // waitForFinished is false both when the program could not start and when it runs past 60
    // seconds; only after it succeeds is the exit code looked at.
    QProcess proces;
    proces.start(putanja, argumenti);
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        qFatal("%s nije uspeo", program);
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// Trims the ends and turns each inner run of blanks into one space, so "a    b " becomes "a b". A
// form feed counts as a blank too, so the first line of a later PDF page still matches.
QString BezVisakaRazmaka(const QString& tekst)
{
    return tekst.simplified();
}

// Each non-empty line of `ocekivano` is a line of the text of the PDF (blanks collapsed).
void ProveriTekstPdf(const QString& pdf, const QString& ocekivano)
{
    // The "-" makes pdftotext write to standard output, and -layout keeps text that stands on one
    // line together, padded with blanks. Only presence is checked, not order or repetition. A
    // failed QVERIFY2 leaves just this helper: the failure is recorded, but the calling test goes
    // on.
    QStringList redovi;
    for (const QString& red : Poppler("pdftotext", {QStringLiteral("-layout"), pdf,
                                                    QStringLiteral("-")})
                                  .split(QLatin1Char('\n')))
        redovi.append(BezVisakaRazmaka(red));
    for (const QString& red : ocekivano.split(QLatin1Char('\n')))
        if (!red.trimmed().isEmpty())
            QVERIFY2(redovi.contains(BezVisakaRazmaka(red)), qPrintable(red));
}

QString Danas()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy."));
}

// The text document of each window with its initial texts, as the user expects to read it.
QString OcekivaniTekst(const QByteArray& prozor)
{
    // The text has blocks parted by blank lines: title and date, inputs, then the stored report;
    // fokusOstajeNaDugmetu cuts it at those blank lines. The date is put in before the stored
    // report is appended, so a percent sign in the report is never taken for a place marker.
    if (prozor == "parabolicna")
        return QStringLiteral("Parabolicna lancanica\nDatum: %1\n\nUlazni podaci\n"
                              "q0 = 20.0 [kN/m]\nLraspon = 10.0 [m]\nh = 1.0 [m]\nSo = 50.0 [kN]\n\n")
                   .arg(Danas()) +
               SacuvaniIzvestaj(QStringLiteral("parabolicna.txt"));
    const QString ulazi = QStringLiteral("q0 = 17.678 [kN/m]\nLraspon = 4.0 [m]\nLuzeta = 5.657 [m]\n"
                                         "H = 0.866 [m]\n");
    if (prozor == "pretpostavljeno")
        return QStringLiteral("Obicna lancanica\nRezim: Racunaj samo za pretpostavljeno c\n"
                              "Datum: %1\n\nUlazni podaci\n%2pretpostavljeno c = 1.366 [m]\n\n")
                   .arg(Danas(), ulazi) +
               SacuvaniIzvestaj(QStringLiteral("pretpostavljeno-c.txt"));
    // Any name other than the two handled above ends here, "tacna" included, so that window has to
    // be checked without this function. The two-argument arg() fills %1 and %2 in one pass and
    // does not look for markers inside the inserted inputs.
    return QStringLiteral("Obicna lancanica\nRezim: Sam trazi c\nDatum: %1\n\nUlazni podaci\n%2"
                          "c pocetno = 0.0 [m]\nc krajnje = 2.0 [m]\nc korak = 0.01 [m]\n"
                          "tacnost = 0.02 [m]\n\n")
               .arg(Danas(), ulazi) +
           SacuvaniIzvestaj(QStringLiteral("trazenje-c.txt"));
}

// Has the signature of the search and takes its place, to hold a calculation in the running state
// for as long as a test needs. It leaves the result list and the result untouched.
Ishod TrazenjeDoPrekida(const TekstoviTrazenjaC&, char, ListaRezultata&, std::stop_token prekid,
                        RezultatObicne*)
{
    std::mutex m;
    std::condition_variable_any uslov;
    std::unique_lock zakljucano(m);
    // The predicate is always false and nothing notifies the condition, so a spurious wakeup does
    // not end the wait; only a stop request on the token does. Without that request the thread
    // would stay here for good.
    uslov.wait(zakljucano, prekid, [] { return false; });
    return Ishod::Prekinuto;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with
// "_data" fills a table. init and cleanup run around every row, so rows share only the folder, not
// a main window.
class TestIzvestaji : public QObject {
    Q_OBJECT

private:
    // Made by init and deleted by cleanup; the calculation windows that the tests get from it must
    // not be used after the row ends.
    TFormGlavnaForma* glavna = nullptr;
    // One folder for the whole run, removed with the test object. Files of earlier rows remain in
    // it, so tests delete their target before saving; otherwise an old file could pass for a new
    // one.
    QTemporaryDir folder;

    // Opens a window of the kind ("parabolicna", "pretpostavljeno" or "trazenje") in its mode.
    QWidget* Otvori(const QByteArray& prozor)
    {
        // Also knows "tacna". Every other name opens the window of the ordinary catenary, and only
        // "pretpostavljeno" switches its mode; "trazenje" relies on the search being the mode it
        // opens in.
        if (prozor == "parabolicna") {
            Akcija(glavna, "Parabolicnalancanica1")->trigger();
            return glavna->Parabolicna();
        }
        if (prozor == "tacna") {
            Akcija(glavna, "Tacnalancanica1")->trigger();
            return glavna->Tacna();
        }
        Akcija(glavna, "Obicnalancanica1")->trigger();
        QWidget* forma = glavna->Obicna();
        if (prozor == "pretpostavljeno")
            QTest::mouseClick(Kontrola(forma, "RadioButtonRacunajSamoZaPretpostavljenoC"),
                              Qt::LeftButton);
        return forma;
    }

    // Only the ordinary catenary's window calculates in the background; for the others the cast
    // gives null and this returns at once. QTRY keeps the event loop running, which lets the
    // finished result reach the window.
    static void SacekajProracun(QWidget* forma)
    {
        if (auto* obicna = qobject_cast<TFormObicnaLancanica*>(forma))
            QTRY_VERIFY_WITH_TIMEOUT(!obicna->ProracunUToku(), 60000);
    }

    // When this returns the calculation is over, so callers can read the box or use the report
    // actions without waiting themselves.
    QWidget* OtvoriIProracunaj(const QByteArray& prozor)
    {
        QWidget* forma = Otvori(prozor);
        Klikni(forma, "ButtonProracun");
        SacekajProracun(forma);
        return forma;
    }

    // The three actions have to be enabled or disabled together, so one answer stands for all.
    // Comparing the first with the other two is enough to find any that differs.
    bool Omoguceno() const
    {
        const bool s = Akcija(glavna, "Sacuvajizvestaj1")->isEnabled();
        const bool p = Akcija(glavna, "Stampaj1")->isEnabled();
        const bool k = Akcija(glavna, "Kopirajizvestaj1")->isEnabled();
        if (s != p || s != k)
            qFatal("stavke izvestaja nisu u istom stanju");
        return s;
    }

    // The path is captured by value because the function outlives this call: the main window keeps
    // it until another replaces it. The suggested name is ignored.
    void Izaberi(const QString& putanja)
    {
        glavna->ZameniIzborDatoteke([putanja](const QString&) { return putanja; });
    }

    // Shortcuts and focus need an active top-level window, and the report actions work on the
    // active MDI subwindow, so both are set. Activation may arrive later through the event loop,
    // hence the retrying check.
    static void Aktiviraj(QWidget* forma)
    {
        QApplication::setActiveWindow(forma->window());
        Podprozor(forma)->mdiArea()->setActiveSubWindow(Podprozor(forma));
        QTRY_VERIFY(QApplication::activeWindow() == forma->window());
    }

private slots:
    // A failure here makes Qt Test skip all the tests, so none runs without a folder to write to.
    void initTestCase()
    {
        PripremiAplikaciju();
        QVERIFY(folder.isValid());
    }

    // A save that a test did not prepare for stops the run with a message instead of hanging on a
    // modal file dialog nobody answers. The return after qFatal is there to give the lambda its
    // QString return type.
    void init()
    {
        glavna = NovaGlavna();
        glavna->ZameniIzborDatoteke([](const QString&) {
            qFatal("dijalog za cuvanje otvoren bez zamene");
            return QString();
        });
    }

    // Runs after a failed row as well, so a window left open by an early return does not reach the
    // next row.
    void cleanup() { delete glavna; }

    void stavkeSamoZaProzorSaIzvestajem()
    {
        QVERIFY(!Omoguceno()); // no window
        QWidget* parabolicna = Otvori("parabolicna");
        QVERIFY(!Omoguceno()); // its box is empty
        Klikni(parabolicna, "ButtonProracun");
        QVERIFY(Omoguceno());

        // "trazenje" makes Otvori return the main window's ordinary catenary form, which is what
        // the static_cast relies on.
        auto* obicna = static_cast<TFormObicnaLancanica*>(Otvori("trazenje"));
        QVERIFY(!Omoguceno()); // the active window has an empty box
        Podprozor(parabolicna)->mdiArea()->setActiveSubWindow(Podprozor(parabolicna));
        QVERIFY(Omoguceno());

        // While the search runs its box is empty.
        Podprozor(obicna)->mdiArea()->setActiveSubWindow(Podprozor(obicna));
        // A real search fills the box first. Only then does the disabled state after the second
        // click show that starting a search empties it, rather than that it was never filled.
        Klikni(obicna, "ButtonProracun");
        SacekajProracun(obicna);
        QVERIFY(Omoguceno());
        obicna->ZameniTrazenje(TrazenjeDoPrekida);
        // The state is checked straight after click(), before the event loop runs again, so the
        // box must be emptied at the start of the calculation and not when its result arrives.
        Kontrola<QPushButton>(obicna, "ButtonProracun")->click();
        QVERIFY(!Omoguceno());
        // The progress dialog appears only after events have been processed. Pressing its button
        // requests the stop that TrazenjeDoPrekida waits for; without it the calculation would not
        // end.
        QTRY_VERIFY(obicna->findChild<QProgressDialog*>() != nullptr);
        QTest::mouseClick(obicna->findChild<QProgressDialog*>()->findChild<QPushButton*>(),
                          Qt::LeftButton);
        QTRY_VERIFY(!obicna->ProracunUToku());
        QVERIFY(Omoguceno()); // stopped: the box says so, and that line can leave too

        // An error line is a report too; closing the window leaves none active.
        Upisi(parabolicna, "EditSo", QStringLiteral("0"));
        Klikni(parabolicna, "ButtonProracun");
        Podprozor(parabolicna)->mdiArea()->setActiveSubWindow(Podprozor(parabolicna));
        QVERIFY(Omoguceno());
        Klikni(parabolicna, "ButtonZatvori");
        Klikni(obicna, "ButtonZatvori");
        // Closed subwindows are deleted through the event loop, so the list may become empty only
        // after some retries.
        QTRY_COMPARE(glavna->findChild<QMdiArea*>()->subWindowList().size(), 0);
        QVERIFY(!Omoguceno());
    }

    // Three windows by three extensions give nine rows. The window name is wrapped in QByteArray
    // because the type has to match its column exactly; Qt Test itself turns the plain literal
    // into a QString for the other column.
    void cuvanje_data()
    {
        QTest::addColumn<QByteArray>("prozor");
        QTest::addColumn<QString>("nastavak");
        for (const char* prozor : {"parabolicna", "pretpostavljeno", "trazenje"})
            for (const char* nastavak : {"txt", "csv", "pdf"})
                QTest::addRow("%s %s", prozor, nastavak) << QByteArray(prozor) << nastavak;
    }

    void cuvanje()
    {
        QFETCH(QByteArray, prozor);
        QFETCH(QString, nastavak);
        QWidget* forma = OtvoriIProracunaj(prozor);
        const QString putanja = folder.filePath(QString::fromLatin1(prozor) + QLatin1Char('.') +
                                                nastavak);
        QFile::remove(putanja);
        QString predlozeno;
        // The function answers with the test's path but notes what the program suggested. Its
        // references to local variables end with this test; the next row gets a new main window
        // and a new function from init.
        glavna->ZameniIzborDatoteke([&](const QString& predlog) {
            predlozeno = predlog;
            return putanja;
        });
        Aktiviraj(forma);
        QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_S, Qt::ControlModifier);
        // The suggestion ends in .pdf in every row, while the file checks below follow the
        // extension of the returned path: that path alone decides the format.
        QCOMPARE(predlozeno, prozor == "parabolicna" ? QStringLiteral("parabolicna-lancanica.pdf")
                                                     : QStringLiteral("obicna-lancanica.pdf"));
        QVERIFY(QFile::exists(putanja));

        const QString tekst = OcekivaniTekst(prozor);
        if (nastavak == QLatin1String("txt")) {
            QCOMPARE(Procitaj(putanja), tekst);
        } else if (nastavak == QLatin1String("csv")) {
            // Each line, the last one too, ends in "\r\n": "header\r\nrow\r\n" splits into three
            // parts, the third empty. A bare "\n" would leave a single part and fail the count.
            const QStringList redovi = Procitaj(putanja).split(QStringLiteral("\r\n"));
            QCOMPARE(redovi.size(), 3); // header, row, nothing after the last line end
            QVERIFY(redovi.at(2).isEmpty());
            const QStringList zaglavlje = redovi.at(0).split(QLatin1Char(','));
            // A plain split is enough as long as no value contains a comma; the equal counts below
            // would show one that does.
            const QStringList red = redovi.at(1).split(QLatin1Char(','));
            QCOMPARE(red.size(), zaglavlje.size());
            // The batch's columns: the report's quantities, then an empty "greska".
            QCOMPARE(zaglavlje.constFirst(), QStringLiteral("Q0"));
            QCOMPARE(zaglavlje.constLast(), QStringLiteral("greska"));
            QCOMPARE(red.constLast(), QString());
            if (prozor == "parabolicna") {
                // The row ends in a comma because the last column, "greska", is empty. The first
                // four values are the window's inputs, written with the same decimals as in the
                // text report.
                QCOMPARE(redovi.at(1), QStringLiteral("20.0,10.0,1.0,50.0,100,0.1,5,"
                                                      "23.2339188121647,116.29703349613,50,105,"
                                                      "107.354552767919,50,95,"));
            } else {
                // The last quantity of the report, SbV, ends the quantities.
                QCOMPARE(zaglavlje.at(zaglavlje.size() - 2), QStringLiteral("SbV"));
                // size() - 2 is the column just before "greska". Name, value and unit are put
                // together again and must equal the last line of the text report, so CSV and text
                // cannot round differently.
                QCOMPARE(QStringLiteral("SbV=") + red.at(red.size() - 2) + QStringLiteral(" [kN]"),
                         tekst.trimmed().section(QLatin1Char('\n'), -1));
            }
        } else {
            // The signature is plain ASCII, so it survives reading a binary file as UTF-8 text.
            QVERIFY(Procitaj(putanja).startsWith(QStringLiteral("%PDF-")));
            const QString podaci = Poppler("pdfinfo", {putanja});
            QVERIFY2(podaci.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))),
                     qPrintable(podaci));
            // The line end in the pattern makes the count exactly 1; without it "Pages: 12" would
            // match as well.
            QVERIFY2(podaci.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))),
                     qPrintable(podaci));
            ProveriTekstPdf(putanja, tekst);
        }
    }

    // The exact catenary's report leaves the program too, with its drawing to scale as picture.
    void tacnaSaCrtezom()
    {
        Akcija(glavna, "Tacnalancanica1")->trigger();
        TFormTacnaLancanica* forma = glavna->Tacna();
        QVERIFY(!Omoguceno());
        Klikni(forma, "ButtonProracun");
        Aktiviraj(forma);
        QVERIFY(Omoguceno());
        const QString red = QStringLiteral("Parametar lancanice c=416.489639293992 [m]");

        // The document is taken straight from the form, since a text file cannot show whether a
        // picture came with it.
        const Dokument dokument = forma->NapraviDokument();
        QVERIFY(dokument.slikaSvg.find("<svg") != std::string::npos);
        QVERIFY(dokument.izvestaj.size() > 3);

        for (const char* nastavak : {"txt", "pdf"}) {
            const QString putanja = folder.filePath(QStringLiteral("tacna.") +
                                                    QLatin1String(nastavak));
            QFile::remove(putanja);
            Izaberi(putanja);
            QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(QFile::exists(putanja));
            // The PDF is read without -layout here, because single values are looked for and not
            // whole lines; 100.365 is the length given as input.
            const QString tekst = QLatin1String(nastavak) == QLatin1String("txt")
                                      ? Procitaj(putanja)
                                      : Poppler("pdftotext", {putanja, QStringLiteral("-")});
            QVERIFY2(tekst.contains(red), qPrintable(tekst));
            QVERIFY2(tekst.contains(QStringLiteral("100.365")), qPrintable(tekst));
        }

        // Its CSV has the batch's columns: the sag, where it is, the vertex and whether it lies
        // in the span among them, as the report prints them.
        const QString csv = folder.filePath(QStringLiteral("tacna.csv"));
        QFile::remove(csv);
        Izaberi(csv);
        QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_S, Qt::ControlModifier);
        const QStringList redovi = Procitaj(csv).split(QStringLiteral("\r\n"));
        QCOMPARE(redovi.size(), 3);
        QCOMPARE(redovi.at(0), QStringLiteral("Q0,LRASPON,H,ZADATO,VREDNOST,c,So,duzina,tetiva,"
                                              "xTemena,yTemena,temeURasponu,strela,xStrele,"
                                              "strelaUSredini,Sa,SaH,SaV,Sb,SbH,SbV,nagibA,nagibB,"
                                              "Smax,greska"));
        // The inputs come first: load 0.015, span 100, height 5, then which quantity is given
        // ("duzina") and its value. The parameter c follows with the same digits as in the text
        // report.
        QVERIFY2(redovi.at(1).startsWith(QStringLiteral("0.015,100,5,duzina,100.365,"
                                                        "416.489639293992,")),
                 qPrintable(redovi.at(1)));
        // These are xTemena to xStrele. The vertex at 29.23 lies between 0 and the span of 100, so
        // temeURasponu is 1; the sag of 3.0086 is at 50.05, near the middle but not in it. The
        // commas on both sides make the cells match whole.
        QVERIFY2(redovi.at(1).contains(QStringLiteral(",29.2340602728095,-1.02641355714132,1,"
                                                      "3.00862024031069,50.0498751169984,")),
                 qPrintable(redovi.at(1)));
    }

    // Each row fails for a different cause. "folder.txt" and "obicna.txt" are made by the test,
    // and the first has a known extension so that the failure comes from the folder and not from
    // the file type.
    void neuspesnoCuvanje_data()
    {
        QTest::addColumn<QString>("ime");
        QTest::addColumn<QString>("razlog");
        QTest::newRow("nepostojeci folder") << "nema/izvestaj.pdf"
                                             << "nema takve datoteke ili foldera";
        QTest::newRow("folder umesto datoteke") << "folder.txt" << "na tom mestu je folder";
        QTest::newRow("pod obicnom datotekom") << "obicna.txt/izvestaj.pdf" << "deo putanje nije folder";
        QTest::newRow("nepoznata vrsta") << "izvestaj.doc" << "nepoznata vrsta datoteke";
        QTest::newRow("bez nastavka") << "izvestaj" << "nepoznata vrsta datoteke";
    }

    void neuspesnoCuvanje()
    {
        QFETCH(QString, ime);
        QFETCH(QString, razlog);
        // A folder of its own, so that the listings before and after can be compared whole and
        // even a leftover temporary file would show.
        QTemporaryDir prazan;
        QVERIFY(QDir(prazan.path()).mkdir(QStringLiteral("folder.txt")));
        QFile obicna(prazan.filePath(QStringLiteral("obicna.txt")));
        QVERIFY(obicna.open(QIODevice::WriteOnly));
        obicna.close();
        const QString putanja = prazan.filePath(ime);
        const QStringList pre = QDir(prazan.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QWidget* forma = OtvoriIProracunaj("parabolicna");
        const QStringList linije = Linije(forma);
        Izaberi(putanja);
        // The trigger does not return while the message box is open, so the checks run in the
        // second function, on the modal window. A QVERIFY failing there leaves only that function,
        // yet still fails the test.
        SaModalnim([&] { Akcija(glavna, "Sacuvajizvestaj1")->trigger(); },
                   [&](QWidget* modalni) {
                       auto* poruka = qobject_cast<QMessageBox*>(modalni);
                       QVERIFY(poruka != nullptr);
                       QCOMPARE(poruka->icon(), QMessageBox::Warning);
                       QCOMPARE(poruka->button(QMessageBox::Ok)->text(), QStringLiteral("U redu"));
                       const QStringList redovi = poruka->text().split(QLatin1Char('\n'));
                       QCOMPARE(redovi.value(0), QStringLiteral("Izvestaj nije sacuvan u datoteku"));
                       QCOMPARE(redovi.value(1), putanja);
                       QVERIFY2(redovi.value(3).startsWith(QStringLiteral("Razlog: ") + razlog) &&
                                    redovi.value(3).size() > 12,
                                qPrintable(poruka->text()));
                   });
        // Nothing written, nothing else changed.
        QCOMPARE(QDir(prazan.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), pre);
        QVERIFY(QFileInfo(prazan.filePath(QStringLiteral("folder.txt"))).isDir());
        QCOMPARE(Linije(forma), linije);
        // The report is still in the box after the failure, so the user can try again with another
        // path.
        QVERIFY(Omoguceno());
    }

#ifdef Q_OS_UNIX
    // A symbolic link is followed and stays a link; a FIFO gets the report in place.
    void cuvanjeKrozVezuIUFifo()
    {
        QTemporaryDir radni;
        const QString cilj = radni.filePath(QStringLiteral("cilj.txt"));
        const QString veza = radni.filePath(QStringLiteral("veza.txt"));
        const QString cev = radni.filePath(QStringLiteral("cev.txt"));
        // The link's target is relative, so it is resolved from the link's own folder, and it does
        // not exist yet: the save has to create cilj.txt through the link.
        QVERIFY(QFile::link(QStringLiteral("cilj.txt"), veza));
        QVERIFY(::mkfifo(QFile::encodeName(cev).constData(), 0600) == 0);
        QWidget* forma = OtvoriIProracunaj("parabolicna");
        const QString tekst = OcekivaniTekst("parabolicna");

        Izaberi(veza);
        Aktiviraj(forma);
        QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo(veza).isSymLink());
        QCOMPARE(Procitaj(cilj), tekst);

        QString procitano;
        // Opening a FIFO blocks until the other end is opened too. The reader therefore needs its
        // own thread; on the main thread, reader and save would wait for each other forever. It
        // reads until the writer closes.
        std::thread citac([&] {
            std::ifstream ulaz(QFile::encodeName(cev).toStdString(), std::ios::binary);
            procitano = QString::fromStdString(
                std::string(std::istreambuf_iterator<char>(ulaz), std::istreambuf_iterator<char>()));
        });
        Izaberi(cev);
        QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_S, Qt::ControlModifier);
        // procitano belongs to the reader until join() returns; reading it earlier would be a data
        // race.
        citac.join();
        QCOMPARE(procitano, tekst);
        struct stat podaci {};
        QVERIFY(::stat(QFile::encodeName(cev).constData(), &podaci) == 0 && S_ISFIFO(podaci.st_mode));
        // QDir::System is needed for the FIFO to be listed at all. Entries come sorted by name,
        // and exactly three means that no temporary file stayed beside them.
        QCOMPARE(QDir(radni.path()).entryList(QDir::AllEntries | QDir::System |
                                              QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("cev.txt"), QStringLiteral("cilj.txt"),
                              QStringLiteral("veza.txt")}));
    }
#endif

    void odustanakNistaNePise()
    {
        OtvoriIProracunaj("parabolicna");
        bool pitano = false;
        // An empty path is how the chooser says that the user gave up. The flag proves it was
        // asked, since a menu action that did nothing would also write no file.
        glavna->ZameniIzborDatoteke([&](const QString&) {
            pitano = true;
            return QString();
        });
        Akcija(glavna, "Sacuvajizvestaj1")->trigger();
        QVERIFY(pitano);
        // Files of other tests, such as parabolicna.txt, do not match the pattern, but both
        // suggested names contain "lancanica": a file saved under a suggestion in spite of the
        // refusal would be found.
        QCOMPARE(QDir(folder.path()).entryList(QStringList{QStringLiteral("*lancanica*")},
                                               QDir::Files),
                 QStringList());
    }

    void kopiranje()
    {
        QWidget* forma = OtvoriIProracunaj("trazenje");
        // Cleared first, so that text left from before cannot pass for the copied report.
        QGuiApplication::clipboard()->clear();
        Aktiviraj(forma);
        QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), OcekivaniTekst("trazenje"));
    }

    // Takes the same three window rows as the focus test, so a row added there is printed here
    // too.
    void stampanjeKrozPregled_data() { fokusOstajeNaDugmetu_data(); }

    void stampanjeKrozPregled()
    {
        // "Stampaj..." shows the preview; printed from it to a PDF printer, the pages hold the
        // document.
        QFETCH(QByteArray, prozor);
        QWidget* forma = OtvoriIProracunaj(prozor);
        const QString putanja = folder.filePath(QStringLiteral("stampano.pdf"));
        QFile::remove(putanja);
        Aktiviraj(forma);
        SaModalnim([&] {
            QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key_P, Qt::ControlModifier);
        },
                   [&](QWidget* modalni) {
                       auto* pregled = qobject_cast<QPrintPreviewDialog*>(modalni);
                       QVERIFY(pregled != nullptr);
                       QCOMPARE(pregled->printer()->pageLayout().pageSize().id(), QPageSize::A4);
                       // The dialog's own printer is switched to a PDF file before print(), so the
                       // pages go to the file and not to a device. print() paints through the same
                       // path as the user's button in the preview.
                       pregled->printer()->setOutputFormat(QPrinter::PdfFormat);
                       pregled->printer()->setOutputFileName(putanja);
                       pregled->findChild<QPrintPreviewWidget*>()->print();
                   });
        QVERIFY(QFile::exists(putanja));
        ProveriTekstPdf(putanja, OcekivaniTekst(prozor));
    }

    void fokusOstajeNaDugmetu_data()
    {
        QTest::addColumn<QByteArray>("prozor");
        QTest::newRow("parabolicna") << QByteArray("parabolicna");
        QTest::newRow("pretpostavljeno") << QByteArray("pretpostavljeno");
        QTest::newRow("trazenje") << QByteArray("trazenje");
    }

    void fokusOstajeNaDugmetu()
    {
        // Space twice on "Proracun": two calculations, the fields untouched, focus on the button.
        QFETCH(QByteArray, prozor);
        QWidget* forma = Otvori(prozor);
        Aktiviraj(forma);
        auto* dugme = Kontrola<QPushButton>(forma, "ButtonProracun");
        dugme->setFocus();
        QTRY_VERIFY(dugme->hasFocus());
        const QString q0 = Kontrola<QLineEdit>(forma, "EditQo")->text();
        for (int i = 0; i < 2; ++i) {
            // The key goes to whatever has the focus, as a real key press would. The second round
            // therefore works only if focus came back to the button after the first.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            SacekajProracun(forma);
            QTRY_COMPARE(QApplication::focusWidget(), dugme);
        }
        QCOMPARE(Kontrola<QLineEdit>(forma, "EditQo")->text(), q0);
        // Section 2 onward, counted from 0 and split at blank lines, skips the title and the
        // inputs and leaves the report. Equality with one report also shows that the second
        // calculation replaced the first in the box and did not add to it.
        QCOMPARE(Linije(forma).join(QLatin1Char('\n')) + QLatin1Char('\n'),
                 OcekivaniTekst(prozor).section(QStringLiteral("\n\n"), 2));
    }

    // Key and modifiers travel as int, which a test table takes without registering a type, and
    // are converted back in the test. The Enter of the number pad is a different key and carries
    // KeypadModifier.
    void enterPritiskaDugme_data()
    {
        QTest::addColumn<QByteArray>("prozor");
        QTest::addColumn<int>("taster");
        QTest::addColumn<int>("modifikatori");
        QTest::newRow("parabolicna, Enter") << QByteArray("parabolicna") << int(Qt::Key_Return)
                                            << int(Qt::NoModifier);
        QTest::newRow("trazenje, Enter na tastaturi brojeva")
            << QByteArray("trazenje") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("pretpostavljeno, Enter")
            << QByteArray("pretpostavljeno") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }

    void enterPritiskaDugme()
    {
        QFETCH(QByteArray, prozor);
        QFETCH(int, taster);
        QFETCH(int, modifikatori);
        QWidget* forma = Otvori(prozor);
        Aktiviraj(forma);
        QTest::keyClick(Kontrola(forma, "ButtonProracun"), Qt::Key(taster),
                        Qt::KeyboardModifiers(modifikatori));
        SacekajProracun(forma);
        QVERIFY(!Linije(forma).isEmpty());
        QCOMPARE(Linije(forma).constFirst(), QStringLiteral("Rezultati proracuna"));

        // Enter on "Zatvori obrazac" closes the window.
        QPointer<QWidget> pracena = forma;
        // The QPointer becomes null only when the widget is destroyed, so a window that merely hid
        // itself would fail here. Deletion comes through the event loop, hence the retrying check.
        QTest::keyClick(Kontrola(forma, "ButtonZatvori"), Qt::Key(taster),
                        Qt::KeyboardModifiers(modifikatori));
        QTRY_VERIFY(pracena.isNull());
    }

    void enterUPoljuRacuna_data()
    {
        QTest::addColumn<QByteArray>("prozor");
        QTest::addColumn<QByteArray>("polje");
        QTest::addColumn<int>("taster");
        QTest::addColumn<int>("modifikatori");
        // Builds the row name and the matching pair of key and modifier from one flag, so that
        // Key_Enter never goes without KeypadModifier.
        const auto red = [](const char* prozor, const char* polje, bool tastaturaBrojeva) {
            QTest::addRow("%s, %s, %s", prozor, polje,
                          tastaturaBrojeva ? "Enter na tastaturi brojeva" : "Enter")
                << QByteArray(prozor) << QByteArray(polje)
                << int(tastaturaBrojeva ? Qt::Key_Enter : Qt::Key_Return)
                << int(tastaturaBrojeva ? Qt::KeypadModifier : Qt::NoModifier);
        };
        red("parabolicna", "EditQo", false);
        red("parabolicna", "EditSo", true);
        red("pretpostavljeno", "EditCpretpostavljeno", false);
        red("trazenje", "EditTacnost", true);
        red("trazenje", "EditLraspon", false);
        red("tacna", "EditH", false);
        red("tacna", "EditVrednost", true);
    }

    void enterUPoljuRacuna()
    {
        // Enter in a field computes: "Proracun" is the window's default button.
        QFETCH(QByteArray, prozor);
        QFETCH(QByteArray, polje);
        QFETCH(int, taster);
        QFETCH(int, modifikatori);
        QWidget* forma = Otvori(prozor);
        Aktiviraj(forma);
        auto* dugme = Kontrola<QPushButton>(forma, "ButtonProracun");
        QVERIFY(dugme->isDefault());
        auto* kontrola = Kontrola<QLineEdit>(forma, polje.constData());
        kontrola->setFocus();
        QTRY_VERIFY(kontrola->hasFocus());
        // The box must be empty beforehand; otherwise the heading found after the key press could
        // come from an earlier calculation.
        QVERIFY(Linije(forma).isEmpty());
        QTest::keyClick(kontrola, Qt::Key(taster), Qt::KeyboardModifiers(modifikatori));
        SacekajProracun(forma);
        QCOMPARE(Linije(forma).value(0), QStringLiteral("Rezultati proracuna"));
        // The calculation must not take the user out of the field. In the search window a progress
        // dialog can hold the focus for a while, so its return is waited for.
        QTRY_COMPARE(QApplication::focusWidget(), kontrola);
    }

    void pdfZaStampacIPdfPisac()
    {
        // The same painting on a PDF printer of a smaller page: more pages, every line whole.
        QWidget* forma = OtvoriIProracunaj("trazenje");
        // A cast across from QWidget to an unrelated base of the same object, which static_cast
        // cannot do; a form that is not an IzvorDokumenta would give null.
        const Dokument dokument = dynamic_cast<IzvorDokumenta*>(forma)->NapraviDokument();
        const QString putanja = folder.filePath(QStringLiteral("mala-strana.pdf"));
        QPrinter stampac(QPrinter::HighResolution);
        stampac.setOutputFormat(QPrinter::PdfFormat);
        stampac.setOutputFileName(putanja);
        // A5 is half of A4. The same report fits one A4 page in cuvanje, so here the pattern asks
        // for two to nine pages, and the text check then shows that no line was lost or cut at a
        // page break.
        stampac.setPageSize(QPageSize(QPageSize::A5));
        QVERIFY(NacrtajDokument(dokument, stampac));
        QVERIFY(Poppler("pdfinfo", {putanja}).contains(QRegularExpression(
            QStringLiteral("Pages: +[2-9]\\n"))));
        ProveriTekstPdf(putanja, OcekivaniTekst("trazenje"));
    }
};

// Supplies main() with the application object and runs the class. The .moc include is needed
// because a class with Q_OBJECT is defined in a .cpp file, and it has to come after the class.
QTEST_MAIN(TestIzvestaji)
#include "test_izvestaji.moc"
