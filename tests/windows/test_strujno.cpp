// SPDX-License-Identifier: GPL-3.0-or-later
// The thermal rating window: opened through the menu, the inputs typed into the real fields and
// the result box compared line by line with what lancanica-cli termicki prints for the same
// texts (both methods, both directions, both separators), the errors named in the line under
// the inputs with the last result greyed, the keyboard, the transient computed off the
// interface thread and compared with the command line's, and the report as a document.

#include "GrafikonTermicki.hpp"
#include "PisanjeDokumenta.hpp"
#include "PlatnoGrafikona.hpp"
#include "Pomocno.hpp"
#include "TabelaUnosa.hpp"
#include "UnitStrujnoOpterecenje.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>

using namespace lancanica;
using namespace lancanica::test;

namespace {

// Fields of the window and the texts typed into them, in order.
using Polja = QList<QPair<QByteArray, QString>>;

// The IEEE 738-2012 example: Drake at 100 C in 40 C air, 0.61 m/s across an east-west line,
// 30 degrees north on 10 June at 11:00 solar time.
const Polja drake = {
    {"EditPrecnik", "28.14"},   {"EditOtpor25", "0.07283"}, {"EditOtpor75", "0.08688"},
    {"EditEmisivnost", "0.8"},  {"EditApsorpcija", "0.8"},  {"EditAmbijent", "40"},
    {"EditBrzinaVetra", "0.61"}, {"EditSirina", "30"},      {"EditDatum", "2026-06-10"},
    {"EditVreme", "11:00"}};

// The command line's option of each field of the window.
const QList<QPair<const char*, const char*>> opcijePolja = {
    {"EditPrecnik", "--precnik"},         {"EditOtpor25", "--otpor25"},
    {"EditOtpor75", "--otpor75"},         {"EditOtpor20", "--otpor20"},
    {"EditPrecnikZice", "--precnikZice"}, {"EditEmisivnost", "--emisivnost"},
    {"EditApsorpcija", "--apsorpcija"},   {"EditAmbijent", "--ambijent"},
    {"EditBrzinaVetra", "--brzinaVetra"}, {"EditUgaoVetra", "--ugaoVetra"},
    {"EditVisina", "--nadmorskaVisina"},  {"EditNagib", "--nagib"},
    {"EditSirina", "--sirina"},           {"EditDatum", "--datum"},
    {"EditVreme", "--vreme"},             {"EditAzimut", "--azimutVoda"},
    {"EditAlbedo", "--albedo"},           {"EditVedrina", "--vedrina"}};

// What lancanica-cli prints for `argumenti`, its lines; fails the test when it does not succeed.
QStringList Komanda(const QStringList& argumenti)
{
    QProcess p;
    p.start(QStringLiteral(LANCANICA_CLI), argumenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("lancanica-cli %s: %s", qPrintable(argumenti.join(QLatin1Char(' '))),
               p.readAllStandardError().constData());
    QString izlaz = QString::fromUtf8(p.readAllStandardOutput());
    if (izlaz.endsWith(QLatin1Char('\n')))
        izlaz.chop(1);
    return izlaz.split(QLatin1Char('\n'));
}

} // namespace

class TestStrujno : public QObject {
    Q_OBJECT

    TFormStrujnoOpterecenje* forma = nullptr;
    char separator = '.';

    QString GreskaUlaza() const { return Kontrola<QLabel>(forma, "LabelGreska")->text(); }
    const Grafikon* Kriva() const
    {
        return Kontrola<TPlatnoGrafikona>(forma, "PlatnoStruje")->TrenutniGrafikon();
    }

    void UpisiSve(const Polja& polja)
    {
        for (const auto& [ime, tekst] : polja)
            Upisi(forma, ime.constData(), tekst);
    }

    // The command line of the window's inputs as its fields show them now.
    QStringList ArgumentiKomande() const
    {
        QStringList a{QStringLiteral("--separator=") + QLatin1Char(separator),
                      QStringLiteral("termicki"), QStringLiteral("--metoda"),
                      Kontrola<QRadioButton>(forma, "RadioCigre")->isChecked()
                          ? QStringLiteral("cigre")
                          : QStringLiteral("ieee")};
        for (const auto& [polje, opcija] : opcijePolja) {
            const QString tekst = Kontrola<QLineEdit>(forma, polje)->text();
            if (!tekst.isEmpty())
                a << QLatin1String(opcija) << tekst;
        }
        a << QStringLiteral("--atmosfera")
          << Kontrola<QComboBox>(forma, "ComboBoxAtmosfera")->currentText();
        a << (Kontrola<QComboBox>(forma, "ComboBoxZadato")->currentIndex() == 1
                  ? QStringLiteral("--struja")
                  : QStringLiteral("--temperatura"))
          << Kontrola<QLineEdit>(forma, "EditZadato")->text();
        return a;
    }

    // A window of the frame whose decimal separator is `sep`.
    void NapraviProzor(char sep)
    {
        delete forma;
        separator = sep;
        forma = new TFormStrujnoOpterecenje(vod::UgradjeniKatalog(), [this] { return separator; });
        forma->show();
        QVERIFY(QTest::qWaitForWindowExposed(forma));
    }

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init() { NapraviProzor('.'); }

    void cleanup()
    {
        delete forma;
        forma = nullptr;
    }

    // The sixth item of Proracun opens the window in the frame; it opens asking for the
    // resistances (the catalogue has none), with nothing computed yet.
    void otvaranje()
    {
        TFormGlavnaForma* glavna = NovaGlavna();
        const QAction* stavka = Akcija(glavna, "Strujnoopterecenje1");
        QCOMPARE(stavka->text(), QStringLiteral("Strujno opterecenje provodnika"));
        QCOMPARE(Kontrola<QMenu>(glavna, "Proracun1")->actions().indexOf(stavka), 5);
        Akcija(glavna, "Strujnoopterecenje1")->trigger();
        auto* prozor = glavna->findChild<TFormStrujnoOpterecenje*>();
        QVERIFY(prozor != nullptr && Podprozor(prozor) != nullptr);
        QCOMPARE(prozor->windowTitle(), QStringLiteral("Strujno opterecenje provodnika"));
        const QSize velicina = Podprozor(prozor)->size();
        QVERIFY2(velicina.width() <= 1366 && velicina.height() <= 680,
                 qPrintable(QStringLiteral("%1 x %2").arg(velicina.width()).arg(velicina.height())));
        QCOMPARE(prozor->Greska(),
                 QStringLiteral("Nedostaje otpornost provodnika (R25 i R75, ili za CIGRE R20)"));
        QVERIFY(!prozor->Rezultat().has_value());
        QVERIFY(Kontrola<QPlainTextEdit>(prozor, "MemoRezultat")->toPlainText().isEmpty());
        QCOMPARE(Kontrola<QComboBox>(prozor, "ComboBoxProvodnik")->currentText(),
                 QStringLiteral("Al/C 240/40"));

        // With the resistances it computes, and "Datoteke" takes its report out as PDF and text.
        Upisi(prozor, "EditOtpor25", QStringLiteral("0.1219"));
        Upisi(prozor, "EditOtpor75", QStringLiteral("0.1452"));
        QCOMPARE(prozor->Greska(), QString());
        QVERIFY(Akcija(glavna, "Sacuvajizvestaj1")->isEnabled());
        QTemporaryDir dir;
        for (const char* ime : {"izvestaj.pdf", "izvestaj.txt"}) {
            const QString putanja = dir.filePath(QLatin1String(ime));
            QVERIFY(glavna->SacuvajDokument(prozor->NapraviDokument(), putanja));
            QFile f(putanja);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray sadrzaj = f.readAll();
            QVERIFY2(QByteArray(ime).endsWith(".pdf")
                         ? sadrzaj.startsWith("%PDF")
                         : sadrzaj.contains("Temperatura provodnika T_c=80 [C]"),
                     ime);
        }
        delete glavna;
    }

    // Every Alt key of the window leads to one control, and Tab walks every input top to bottom,
    // then the results and the transient's inputs.
    void tastatura()
    {
        QString greska;
        const QMap<QString, QString> precice = PreciceProzora(forma, {"TabRezultati"}, greska);
        QVERIFY2(greska.isEmpty(), qPrintable(greska));
        for (const char* menija : {"D", "P", "R", "O"})
            QVERIFY2(!precice.contains(QStringLiteral("Alt+") + QLatin1String(menija)),
                     menija);
        QCOMPARE(precice.size(), 23);

        QCOMPARE(RedosledFokusa(forma, "ComboBoxProvodnik", 32),
                 QStringList({"ComboBoxProvodnik", "EditPresek", "EditPrecnik", "EditMasa",
                              "EditModul", "EditAlfa", "EditPrekidna", "EditOtpor25",
                              "EditOtpor75", "EditOtpor20", "EditPrecnikZice", "EditEmisivnost",
                              "EditApsorpcija", "EditAmbijent", "EditBrzinaVetra",
                              "EditUgaoVetra", "EditVisina", "EditNagib", "EditSirina",
                              "EditDatum", "EditVreme", "EditAzimut", "ComboBoxAtmosfera",
                              "EditAlbedo", "EditVedrina", "ComboBoxZadato", "EditZadato",
                              "RadioIeee", "RadioCigre", "TabRezultati", "qt_tabwidget_tabbar",
                              "MemoRezultat"}));
        // The transient's page: its inputs after the tabs.
        Kontrola<QTabWidget>(forma, "TabRezultati")->setCurrentIndex(2);
        QCOMPARE(RedosledFokusa(forma, "TabRezultati", 8),
                 QStringList({"TabRezultati", "qt_tabwidget_tabbar", "EditMasaAluminijuma", "EditMasaCelika",
                              "CheckBoxEksplicitno", "TabelaPrelaza", "ButtonDodajRed",
                              "ButtonUkloniRed"}));
    }

    // The result box shows, line for line, what the command line prints for the texts of the
    // fields: IEEE's example gives 1025.36014271423 A at 100 C, and the way back its 100 C.
    void kaoKomanda_data()
    {
        QTest::addColumn<Polja>("polja");
        QTest::addColumn<bool>("cigre");
        QTest::addColumn<int>("zadato"); // 0 temperature, 1 current
        QTest::addColumn<char>("sep");
        QTest::addColumn<QString>("red"); // a line the box must hold

        const Polja sto{{"EditZadato", "100"}};
        QTest::newRow("IEEE Drake: struja za 100 C")
            << drake + sto << false << 0 << '.' << QStringLiteral("Struja I=1025.36014271423 [A]");
        QTest::newRow("IEEE Drake: temperatura za 1025,36014271423 A, zarez")
            << (Polja{{"EditPrecnik", "28,14"},
                                                  {"EditOtpor25", "0,07283"},
                                                  {"EditOtpor75", "0,08688"},
                                                  {"EditEmisivnost", "0,8"},
                                                  {"EditApsorpcija", "0,8"},
                                                  {"EditBrzinaVetra", "0,61"},
                                                  {"EditSirina", "30"},
                                                  {"EditDatum", "2026-06-10"},
                                                  {"EditVreme", "11:00"},
                                                  {"EditZadato", "1025,36014271423"}})
            << false << 1 << ','
            << QStringLiteral("Temperatura provodnika T_c=99,9999999999996 [C]");
        QTest::newRow("CIGRE Drake: struja za 100 C")
            << (drake + sto + Polja{{"EditPrecnikZice", "4.44"}}) << true
            << 0 << '.' << QStringLiteral("Termicki proracun provodnika: CIGRE TB 601 (2014)");
        QTest::newRow("CIGRE iz R20, nagib, visina, industrijski dan: temperatura za 600 A")
            << (Polja{{"EditOtpor20", "0.1188"},
                                                  {"EditPrecnikZice", "3.45"},
                                                  {"EditAmbijent", "25"},
                                                  {"EditBrzinaVetra", "1.5"},
                                                  {"EditUgaoVetra", "30"},
                                                  {"EditVisina", "800"},
                                                  {"EditNagib", "12"},
                                                  {"EditSirina", "44.8"},
                                                  {"EditDatum", "2026-08-01"},
                                                  {"EditVreme", "14:30"},
                                                  {"EditAzimut", "135"},
                                                  {"EditAlbedo", "0.2"},
                                                  {"EditVedrina", "0.8"},
                                                  {"EditZadato", "600"}})
            << true << 1 << '.' << QStringLiteral("Temperatura okoline T_a=25 [C]");
    }

    void kaoKomanda()
    {
        QFETCH(Polja, polja);
        QFETCH(bool, cigre);
        QFETCH(int, zadato);
        QFETCH(char, sep);
        QFETCH(QString, red);
        if (sep != separator)
            NapraviProzor(sep); // opened while the frame's separator is the comma
        if (cigre)
            QTest::mouseClick(Kontrola<QRadioButton>(forma, "RadioCigre"), Qt::LeftButton);
        Kontrola<QComboBox>(forma, "ComboBoxZadato")->setCurrentIndex(zadato);
        UpisiSve(polja);
        QVERIFY2(GreskaUlaza().isEmpty(), qPrintable(GreskaUlaza()));
        const QStringList linije = Linije(forma);
        QCOMPARE(linije, Komanda(ArgumentiKomande()));
        QVERIFY(linije.contains(red));

        // The plot holds the state computed, marked, on a curve from the ambient temperature.
        const RezultatTermicki& r = *forma->Rezultat();
        const Grafikon* g = Kriva();
        QVERIFY(g != nullptr && g->poruka.empty());
        QCOMPARE(g->oznake.size(), std::size_t(1));
        QCOMPARE(g->oznake[0].mesto.x, double(r.I));
        QCOMPARE(g->oznake[0].mesto.y, double(r.Tc));
        // A point for each even temperature above the ambient one that the sun alone does not
        // hold the conductor above: the current grows with the temperature.
        const std::vector<Tacka>& kriva = g->serije[0].tacke;
        QVERIFY(kriva.size() >= 2 && kriva.size() <= std::size_t(KoraciKriveStruje + 1));
        QVERIFY(kriva.front().y >= double(r.Ta));
        for (std::size_t i = 1; i < kriva.size(); ++i)
            QVERIFY(kriva[i].x > kriva[i - 1].x && kriva[i].y > kriva[i - 1].y);
        QVERIFY(kriva.front().y <= double(r.Tc) && double(r.Tc) <= kriva.back().y);
    }

    // A field that cannot be read, or a value the core refuses, is named in the line under the
    // inputs; the last result stays, greyed, and comes back with a good input.
    void greske_data()
    {
        QTest::addColumn<QByteArray>("polje");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("poruka");
        QTest::newRow("R25 nije broj") << QByteArray("EditOtpor25") << "0.07x"
                                       << "Otpornost R25 [Ohm/km] nije broj (zadato: \"0.07x\")";
        QTest::newRow("precnik provodnika prazan") << QByteArray("EditPrecnik") << ""
                                                   << "Precnik d [mm] nije zadat";
        QTest::newRow("datum koji ne postoji")
            << QByteArray("EditDatum") << "2026-02-30"
            << "Datum mora biti postojeci datum GGGG-MM-DD (zadato: \"2026-02-30\")";
        QTest::newRow("vreme van dana")
            << QByteArray("EditVreme") << "24:30"
            << "Solarno vreme mora biti SS:MM od 00:00 do 24:00 (zadato: \"24:30\")";
        QTest::newRow("emisivnost van opsega") << QByteArray("EditEmisivnost") << "1.5"
                                               << "Emisivnost mora biti od 0 do 1 (zadato: 1.5)";
        QTest::newRow("temperatura ispod okoline")
            << QByteArray("EditZadato") << "30"
            << "Temperatura provodnika [C] mora biti od 40 do 660 (zadato: 30)";
    }

    void greske()
    {
        QFETCH(QByteArray, polje);
        QFETCH(QString, tekst);
        QFETCH(QString, poruka);
        UpisiSve(drake);
        Upisi(forma, "EditZadato", QStringLiteral("100"));
        const QStringList pocetni = Linije(forma);
        QVERIFY(pocetni.contains(QStringLiteral("Struja I=1025.36014271423 [A]")));
        const QString staro = Kontrola<QLineEdit>(forma, polje.constData())->text();

        // Every key computes: the last good result is that of the text before the last key.
        auto* edit = Kontrola<QLineEdit>(forma, polje.constData());
        if (tekst.size() > 1)
            Upisi(forma, polje.constData(), tekst.chopped(1));
        const QStringList dobar = Linije(forma);
        if (tekst.isEmpty())
            Upisi(forma, polje.constData(), tekst);
        else
            QTest::keyClicks(edit, tekst.right(1));
        QCOMPARE(GreskaUlaza(), poruka);
        QCOMPARE(forma->Greska(), poruka);
        QCOMPARE(Linije(forma), dobar);
        QVERIFY(!Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->isEnabled());
        QVERIFY(!Kontrola<TPlatnoGrafikona>(forma, "PlatnoStruje")->isEnabled());

        Upisi(forma, polje.constData(), staro);
        QCOMPARE(GreskaUlaza(), QString());
        QVERIFY(Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->isEnabled());
        QCOMPARE(Linije(forma), pocetni);
    }

    // The transient of TB 601 typed into the table runs off the interface thread; the box then
    // ends with the command line's minutes for the same rows, accurate or in explicit minutes,
    // and the plot holds every minute with the last one marked.
    void prelaz_data()
    {
        QTest::addColumn<bool>("eksplicitno");
        QTest::newRow("tacna integracija") << false;
        QTest::newRow("eksplicitni koraci od 60 s") << true;
    }

    void prelaz()
    {
        QFETCH(bool, eksplicitno);
        QTest::mouseClick(Kontrola<QRadioButton>(forma, "RadioCigre"), Qt::LeftButton);
        UpisiSve(drake + Polja{{"EditPrecnikZice", "4.44"},
                                                           {"EditZadato", "100"}});
        const QList<QStringList> redovi = {{"0", "800", "40", "0.61", "90"},
                                           {"10", "1200", "", "", ""},
                                           {"5", "1200", "30", "2", "45"}};
        auto* tabela = Kontrola<TTabelaUnosa>(forma, "TabelaPrelaza");
        tabela->PostaviTekstove(redovi);
        if (eksplicitno)
            Kontrola<QCheckBox>(forma, "CheckBoxEksplicitno")->setChecked(true);
        const QStringList stacionarno = Linije(forma);
        QCOMPARE(Kontrola<QLabel>(forma, "LabelPrelaz")->text(),
                 QStringLiteral("Za prelaz unesite masu aluminijuma i celika."));
        Upisi(forma, "EditMasaAluminijuma", QStringLiteral("1.116"));
        Upisi(forma, "EditMasaCelika", QStringLiteral("0.512"));
        QTRY_VERIFY_WITH_TIMEOUT(!forma->PrelazUToku(), 60000);
        QCOMPARE(Kontrola<QLabel>(forma, "LabelPrelaz")->text(), QString());

        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("prelaz.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("0,800,40,0.61,90\n10,1200,40,0.61,90\n5,1200,30,2,45\n");
        f.close();
        QStringList a = ArgumentiKomande();
        a.resize(a.size() - 2); // the transient in place of --temperatura
        a << QStringLiteral("--prelaz") << csv << QStringLiteral("--masaAluminijuma")
          << QStringLiteral("1.116") << QStringLiteral("--masaCelika") << QStringLiteral("0.512");
        if (eksplicitno)
            a << QStringLiteral("--eksplicitniKorak") << QStringLiteral("60");
        QCOMPARE(Linije(forma), stacionarno + QStringList{QString()} + Komanda(a));

        const Grafikon* g = Kontrola<TPlatnoGrafikona>(forma, "PlatnoPrelaza")->TrenutniGrafikon();
        QVERIFY(g != nullptr && g->poruka.empty());
        QCOMPARE(g->serije[0].tacke.size(), std::size_t(16)); // minute 0 and 15 more
        QCOMPARE(g->oznake.size(), std::size_t(1));
        QCOMPARE(g->oznake[0].mesto.x, 15.0);
    }

    // A bad cell of the transient is said on its page; the steady state is still computed.
    void greskaPrelaza()
    {
        UpisiSve(drake);
        Kontrola<TTabelaUnosa>(forma, "TabelaPrelaza")
            ->PostaviTekstove({{"", "800"}, {"10.5", "1200"}});
        Upisi(forma, "EditMasaAluminijuma", QStringLiteral("1.116"));
        Upisi(forma, "EditMasaCelika", QStringLiteral("0.512"));
        QTRY_VERIFY_WITH_TIMEOUT(!forma->PrelazUToku(), 60000);
        QCOMPARE(Kontrola<QLabel>(forma, "LabelPrelaz")->text(),
                 QStringLiteral("Red 2: minuta mora biti ceo broj od 1 do 10080 (zadato: 10.5)"));
        QCOMPARE(GreskaUlaza(), QString());
        QVERIFY(Kontrola<TPlatnoGrafikona>(forma, "PlatnoPrelaza")->Prazno());
        Upisi(forma, "EditMasaCelika", QStringLiteral("0.5x"));
        QCOMPARE(Kontrola<QLabel>(forma, "LabelPrelaz")->text(),
                 QStringLiteral("Masa celika [kg/m] nije broj (zadato: \"0.5x\")"));
    }

    // The document: the inputs as typed, the box's lines and both plots; saved as text it reads
    // as the box.
    void dokument()
    {
        UpisiSve(drake);
        Upisi(forma, "EditZadato", QStringLiteral("100"));
        Upisi(forma, "EditMasaAluminijuma", QStringLiteral("1.116"));
        Upisi(forma, "EditMasaCelika", QStringLiteral("0.512"));
        QTRY_VERIFY_WITH_TIMEOUT(!forma->PrelazUToku(), 60000);
        const Dokument d = forma->NapraviDokument();
        QCOMPARE(d.naslov, std::string("Strujno opterecenje provodnika"));
        QCOMPARE(d.crteziSvg.size(), std::size_t(2));
        QStringList izvestaj;
        for (const std::string& red : d.izvestaj)
            izvestaj.append(QString::fromStdString(red));
        QCOMPARE(izvestaj, Linije(forma));
        const auto ima = [&](const char* labela, const char* tekst, const char* jedinica) {
            return std::find(d.ulazi.begin(), d.ulazi.end(),
                             UlazDokumenta{labela, tekst, jedinica}) != d.ulazi.end();
        };
        QVERIFY(ima("Precnik d", "28.14", "mm"));
        QVERIFY(ima("Otpornost R25", "0.07283", "Ohm/km"));
        QVERIFY(ima("Metoda", "IEEE Std 738-2012", ""));
        QVERIFY(ima("Zadata temperatura provodnika", "100", "C"));
        QVERIFY(ima("Masa celika", "0.512", "kg/m"));
        const std::string tekst = TekstDokumenta(d);
        QVERIFY(tekst.find("Struja I=1025.36014271423 [A]") != std::string::npos);
        QVERIFY(tekst.find("Prelaz temperature provodnika: IEEE Std 738-2012") != std::string::npos);

        // While the transient of a new input is computed, its old plot stays out of the document
        // as its minutes stay out of the box.
        Upisi(forma, "EditAmbijent", QStringLiteral("35"));
        QVERIFY(forma->PrelazUToku());
        const Dokument tokom = forma->NapraviDokument();
        QCOMPARE(tokom.crteziSvg.size(), std::size_t(1));
        QVERIFY(std::find(tokom.izvestaj.begin(), tokom.izvestaj.end(), "minuta  T_c [C]") ==
                tokom.izvestaj.end());
        QTRY_VERIFY_WITH_TIMEOUT(!forma->PrelazUToku(), 60000);
        QCOMPARE(forma->NapraviDokument().crteziSvg.size(), std::size_t(2));
    }
};

QTEST_MAIN(TestStrujno)
#include "test_strujno.moc"
