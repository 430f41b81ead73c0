// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs and menus speak Serbian like the program: the file dialog of "Sacuvaj
// izvestaj...", the print preview of "Stampaj...", the print dialog and the page setup it opens,
// the message boxes, the context menus of the fields and the frame's window menu. Each is opened
// as the program opens it; every text a user can see (captions, titles, tooltips, column
// headers, list entries, menu items) is read and none may be an English word.

#include "Pomocno.hpp"
#include "UnitParabolicnaLancanica.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <QTreeView>
#include <QWidgetAction>

#include <functional>
#include <memory>

using namespace lancanica;
using namespace lancanica::test;

namespace {

// Words of Qt's English texts in its dialogs and menus, none of them Serbian.
const QStringList engleskeReci{
    "Save", "Open", "Cancel", "Print", "Printer", "Preview", "Properties", "Options", "Name",
    "Size", "Type", "Kind", "Date", "Modified", "Computer", "Close", "Zoom", "Page", "Pages",
    "Setup", "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select", "All", "Yes", "No", "OK",
    "Look", "File", "Files", "Directory", "Directories", "Back", "Forward", "Parent",
    "Detail", "View", "List", "Show", "Hidden", "New", "Recent", "Places", "Fit", "Width",
    "Height", "First", "Last", "Next", "Previous", "Single", "Facing", "Overview", "Landscape",
    "Portrait", "Paper", "Margins", "Margin", "Orientation", "Layout", "Copies", "Collate",
    "Reverse", "Color", "Grayscale", "Output", "Settings", "Range", "Current", "Selection",
    "Location", "Advanced", "Job", "Help", "Restore", "Minimize", "Maximize", "Move", "Stay",
    "Menu", "Shade", "Insert", "Control", "Character", "Scroll", "Step", "Custom", "Sidebar",
    "Bookmarks", "Drive", "Unknown", "Local", "Write", "Rename", "Remove", "Form", "Double",
    "Sided", "Duplex", "Binding", "Side", "Source", "Order", "Sheet", "Apply", "Reset",
    "Discard", "Abort", "Retry", "Ignore", "Details", "Export", "Envelope", "the", "of", "and",
    "Mark", "Space", "Link", "Top", "Bottom", "Left", "Right", "Edge", "Here", "Up", "Down"};

// Every text of `koren` and its children a user can see, each with where it was found.
QStringList Tekstovi(const QWidget* koren)
{
    // Visibility is not tested anywhere in this function, so hidden pages, folded parts and
    // unopened menus are read as well.
    QStringList t;
    // Empty texts are dropped, so a widget without a tooltip leaves no entry. What stays is
    // written as place, colon, space, text, for example "dugme: &Otvori". Engleski cuts that
    // prefix off again and the tests look for whole entries, so a change of this format must be
    // made in all of them.
    const auto dodaj = [&t](const QString& tekst, const QString& gde) {
        if (!tekst.isEmpty())
            t.append(gde + QStringLiteral(": ") + tekst);
    };
    const auto akcije = [&](const QList<QAction*>& lista) {
        for (const QAction* a : lista) {
            dodaj(a->text(), QStringLiteral("akcija"));
            // An action without a tooltip of its own answers toolTip() with its text minus the
            // ampersand. Such an echo is passed on as an empty string and dropped: "&Novi folder"
            // gives one "akcija" entry and no second "savet akcije: Novi folder".
            dodaj(a->toolTip() == QString(a->text()).remove(QLatin1Char('&')) ? QString()
                                                                               : a->toolTip(),
                  QStringLiteral("savet akcije"));
            if (a->menu() != nullptr)
                dodaj(a->menu()->title(), QStringLiteral("podmeni"));
        }
    };
    // findChildren returns descendants only, so the root is put in by hand; without it the
    // dialog's own title and a menu's own items would be missed.
    QList<const QWidget*> vidzeti{koren};
    for (const QWidget* w : koren->findChildren<QWidget*>())
        vidzeti.append(w);
    for (const QWidget* w : vidzeti) {
        // Only a window shows its title in a caption, so the title of an embedded child widget is
        // left out.
        if (w->isWindow())
            dodaj(w->windowTitle(), QStringLiteral("naslov"));
        dodaj(w->toolTip(), QStringLiteral("savet"));
        dodaj(w->whatsThis(), QStringLiteral("objasnjenje"));
        dodaj(w->accessibleName(), QStringLiteral("ime za citac"));
        akcije(w->actions());
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            dodaj(b->text(), QStringLiteral("dugme"));
        if (auto* l = qobject_cast<const QLabel*>(w))
            dodaj(l->text(), QStringLiteral("natpis"));
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            dodaj(g->title(), QStringLiteral("grupa"));
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            dodaj(e->placeholderText(), QStringLiteral("polje"));
        if (auto* m = qobject_cast<const QMenu*>(w))
            dodaj(m->title(), QStringLiteral("meni"));
        if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
            dodaj(s->specialValueText(), QStringLiteral("brojac"));
        // The entries are read from the combo box itself, so the list does not have to be dropped
        // down first.
        if (auto* k = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < k->count(); ++i)
                dodaj(k->itemText(i), QStringLiteral("spisak"));
        if (auto* tab = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tab->count(); ++i) {
                dodaj(tab->tabText(i), QStringLiteral("kartica"));
                dodaj(tab->tabToolTip(i), QStringLiteral("savet kartice"));
            }
        // A header view has no model until its table or tree gives it one, hence the null check
        // before headerData is asked.
        if (auto* z = qobject_cast<const QHeaderView*>(w); z != nullptr && z->model() != nullptr)
            for (int i = 0; i < z->count(); ++i)
                dodaj(z->model()->headerData(i, z->orientation()).toString(),
                      QStringLiteral("zaglavlje"));
        // The entries of a list (the file dialog's places), not the files of the folder shown.
        if (auto* v = qobject_cast<const QAbstractItemView*>(w);
            v != nullptr && v->model() != nullptr && qobject_cast<const QHeaderView*>(v) == nullptr &&
            qobject_cast<const QFileSystemModel*>(v->model()) == nullptr)
            for (int i = 0; i < v->model()->rowCount(); ++i)
                dodaj(v->model()->index(i, 0).data().toString(), QStringLiteral("stavka"));
    }
    // Picks up actions that belong to an object in the tree but were added to no widget, which the
    // loop above cannot reach. An action found both ways is listed twice; that does no harm,
    // because the callers only ask whether an entry is present or whether one is English.
    for (const QAction* a : koren->findChildren<QAction*>())
        akcije({const_cast<QAction*>(a)});
    return t;
}

// The texts of `tekstovi` in which an English word stands.
QStringList Engleski(const QStringList& tekstovi)
{
    // The word boundaries on both sides keep Serbian words that merely contain an English one from
    // matching: "Novi" begins with "No" and "Uspravno" ends with it, yet neither is reported.
    QString obrazac = QStringLiteral("\\b(") + engleskeReci.join(QLatin1Char('|')) +
                      QStringLiteral(")\\b");
    const QRegularExpression rec(obrazac, QRegularExpression::CaseInsensitiveOption);
    QStringList nadjeno;
    for (const QString& t : tekstovi) {
        // The place names hold no colon, so the first ": " ends the prefix and a colon inside the
        // text survives: "natpis: &Ime datoteke:" becomes "Ime datoteke:". The ampersand has to go
        // before matching, since in "Cu&t" it would split the word and hide it from the pattern.
        const QString vidljiv = t.mid(t.indexOf(QLatin1String(": ")) + 2).remove(QLatin1Char('&'));
        if (rec.match(vidljiv).hasMatch())
            nadjeno.append(t);
    }
    // The entries are returned with their prefix, so a failure message also tells where the word
    // was seen.
    return nadjeno;
}

// A macro and not a function, because QVERIFY2 reports the line it stands on and returns from the
// enclosing function. Used inside a lambda it leaves only that lambda. The argument is expanded
// once, so a call such as Tekstovi(dijalog) runs once.
#define BEZ_ENGLESKOG(tekstovi)                                                                  \
    do {                                                                                         \
        const QStringList engleski_ = Engleski(tekstovi);                                        \
        QVERIFY2(engleski_.isEmpty(), qPrintable(engleski_.join(QLatin1Char('\n'))));            \
    } while (false)

} // namespace

// Qt Test runs the private slots: initTestCase once, then for every test, or every row of its
// _data function, init, the test and cleanup. Each row therefore works on a fresh main window,
// while the working folder is shared by all of them.
class TestPrevod : public QObject {
    Q_OBJECT

private:
    // Made by init and deleted by cleanup, so it may be used only while a test runs.
    TFormGlavnaForma* glavna = nullptr;
    // The common working folder, deleted with this object. A test that changes the working folder
    // has to come back here.
    QTemporaryDir folder;

    // Needs the frame made by init. The menu item is triggered before the frame is asked for its
    // window, and the compute button is pressed before the form is returned, so callers start from
    // a computed window.
    QWidget* ParabolicnaSaIzvestajem()
    {
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        QWidget* forma = glavna->Parabolicna();
        Klikni(forma, "ButtonProracun");
        return forma;
    }

private slots:
    void initTestCase()
    {
        PripremiAplikaciju();
        // A failed check in initTestCase keeps Qt Test from running the tests at all, so none of
        // them runs without a usable folder.
        QVERIFY(folder.isValid());
        // The dialogs open in the working folder: one whose path has no words of its own.
        QVERIFY(QDir::setCurrent(folder.path()));
    }

    void init() { glavna = NovaGlavna(); }

    void cleanup() { delete glavna; }

    void dijaloziZaDatoteke_data()
    {
        // The column types must be those named in QFETCH. Qt Test stores a bare string literal as
        // a QString, which is why the rows wrap this value in QByteArray and leave the others
        // plain. The "dugme" column holds a whole entry as Tekstovi writes it, prefix and
        // ampersand included.
        QTest::addColumn<QByteArray>("stavka");
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("datoteka");
        QTest::addColumn<QString>("vrsta");
        QTest::newRow("Sacuvaj izvestaj...") << QByteArray("Sacuvajizvestaj1") << "Sacuvaj izvestaj"
                                             << "dugme: &Sacuvaj" << "izvestaj.pdf"
                                             << "PDF dokument";
        QTest::newRow("Otvori...") << QByteArray("Otvori1") << "Otvori zatezno polje"
                                   << "dugme: &Otvori" << "polje.lanc" << "Zatezno polje";
    }

    void dijaloziZaDatoteke()
    {
        // Qt's own file dialog as the program opens it, with a file of its kind and a folder in
        // the folder it shows.
        QFETCH(QByteArray, stavka);
        QFETCH(QString, naslov);
        QFETCH(QString, dugme);
        QFETCH(QString, datoteka);
        QFETCH(QString, vrsta);
        QTemporaryDir radni;
        // A one-letter name cannot match the list of English words when the dialog's texts are
        // read.
        QVERIFY(QDir(radni.path()).mkdir(QStringLiteral("f")));
        // The file is left empty, so the kind shown for it can only come from its name.
        QFile prazna(radni.filePath(datoteka));
        QVERIFY(prazna.open(QIODevice::WriteOnly));
        prazna.close();
        QVERIFY(QDir::setCurrent(radni.path()));
        ParabolicnaSaIzvestajem();
        // The first callback opens the dialog and the second receives it. A failed QVERIFY in the
        // second returns from that lambda only, so the working folder is still restored after the
        // call.
        SaModalnim([&] { Akcija(glavna, stavka.constData())->trigger(); },
                   [&](QWidget* modalni) {
                       auto* dijalog = qobject_cast<QFileDialog*>(modalni);
                       QVERIFY(dijalog != nullptr);
                       // A native dialog of the system has no Qt child widgets, so Tekstovi would
                       // find next to nothing in it.
                       QVERIFY(dijalog->testOption(QFileDialog::DontUseNativeDialog));
                       QCOMPARE(dijalog->windowTitle(), naslov);
                       dijalog->setDirectory(radni.path());
                       auto* detalji = dijalog->findChild<QTreeView*>();
                       QVERIFY(detalji != nullptr);
                       QStringList zaglavlje;
                       for (int i = 0; i < detalji->header()->count(); ++i)
                           zaglavlje.append(
                               detalji->model()->headerData(i, Qt::Horizontal).toString());
                       QCOMPARE(zaglavlje, QStringList({"Ime", "Velicina", "Vrsta", "Izmenjeno"}));
                       // The kinds of what the folder holds.
                       auto* model = qobject_cast<QFileSystemModel*>(detalji->model());
                       // The cast holds only while the view shows the file system model directly;
                       // with a proxy model between them it would give null.
                       QVERIFY(model != nullptr);
                       // index(path) points at the name column, so the kind is fetched from the
                       // same row in column 2, "Vrsta" in the header order checked above. For a
                       // path not yet known the index is invalid and the result an empty string.
                       const auto vrstaU = [&](const QString& ime) {
                           const QModelIndex i = model->index(radni.filePath(ime));
                           return model->index(i.row(), 2, i.parent()).data().toString();
                       };
                       // QFileSystemModel reads the folder in the background, so the kind may
                       // arrive late; the comparison is repeated until it holds or times out.
                       QTRY_COMPARE(vrstaU(datoteka), vrsta);
                       QCOMPARE(vrstaU(QStringLiteral("f")), QStringLiteral("Folder"));
                       const QStringList tekstovi = Tekstovi(dijalog);
                       QVERIFY2(tekstovi.contains(dugme), qPrintable(dugme));
                       // The word list can only say what must not appear and would pass on an
                       // empty dialog. These exact entries show that the texts were really read
                       // and carry the expected wording.
                       for (const char* t : {"natpis: Trazi u:", "natpis: &Ime datoteke:",
                                             "natpis: Vrsta datoteke:", "dugme: Otkazi",
                                             "stavka: Racunar", "savet: Nazad",
                                             "savet: Nadredjeni folder", "akcija: &Novi folder",
                                             "akcija: Kolona Velicina"})
                           QVERIFY2(tekstovi.contains(QLatin1String(t)), t);
                       BEZ_ENGLESKOG(tekstovi);
                   });
        // Leaves radni before its destructor deletes it: Windows does not delete a folder that is
        // a process's working folder.
        QVERIFY(QDir::setCurrent(folder.path()));
    }

    void pregledStampanjaIPodesavanje()
    {
        // "Stampaj..." shows the preview; its toolbar, the print dialog behind its print button
        // (the options page too, folded or not) with its printer properties, and its page setup.
        ParabolicnaSaIzvestajem();
        SaModalnim([&] { Akcija(glavna, "Stampaj1")->trigger(); }, [&](QWidget* modalni) {
            auto* pregled = qobject_cast<QPrintPreviewDialog*>(modalni);
            QVERIFY(pregled != nullptr);
            auto* traka = pregled->findChild<QToolBar*>();
            QVERIFY(traka != nullptr);
            // Separators and embedded widgets, such as the zoom box, are skipped, so the list
            // holds just the plain buttons. It is compared in toolbar order.
            QStringList saveti;
            for (const QAction* a : traka->actions())
                if (!a->isSeparator() && !a->toolTip().isEmpty() &&
                    qobject_cast<const QWidgetAction*>(a) == nullptr)
                    saveti.append(a->toolTip());
            QCOMPARE(saveti, QStringList({"Po sirini", "Cela strana", "Umanji", "Uvecaj",
                                          "Uspravno", "Polozeno", "Prva strana",
                                          "Prethodna strana", "Sledeca strana",
                                          "Poslednja strana", "Prikazi jednu stranu",
                                          "Prikazi dve susedne strane", "Prikazi sve strane",
                                          "Podesavanje strane", "Stampaj"}));
            BEZ_ENGLESKOG(Tekstovi(pregled));

            QAction* stampaj = nullptr;
            QAction* podesavanje = nullptr;
            for (QAction* a : traka->actions()) {
                if (a->toolTip() == QStringLiteral("Stampaj"))
                    stampaj = a;
                if (a->toolTip() == QStringLiteral("Podesavanje strane"))
                    podesavanje = a;
            }
            QVERIFY(stampaj != nullptr && podesavanje != nullptr);
            SaModalnim([&] { stampaj->trigger(); }, [&](QWidget* d) {
                QVERIFY(qobject_cast<QPrintDialog*>(d) != nullptr);
                QCOMPARE(d->windowTitle(), QStringLiteral("Stampanje"));
                const QStringList tekstovi = Tekstovi(d);
                for (const char* t : {"dugme: &Stampaj", "dugme: &Opcije >>", "dugme: &Osobine",
                                      "grupa: Stampac", "spisak: Stampaj u datoteku (PDF)",
                                      "kartica: Primerci", "kartica: Opcije",
                                      "grupa: Opseg stampe", "dugme: Slozi po primercima"})
                    QVERIFY2(tekstovi.contains(QLatin1String(t)), t);
                BEZ_ENGLESKOG(tekstovi);
                // Found by its object name in Qt's print dialog, which does not change with the
                // language as its caption does.
                auto* osobine = d->findChild<QPushButton*>(QStringLiteral("properties"));
                QVERIFY(osobine != nullptr);
                SaModalnim([&] { osobine->click(); }, [&](QWidget* o) {
                    QCOMPARE(o->windowTitle(), QStringLiteral("Osobine stampaca"));
                    const QStringList t = Tekstovi(o);
                    for (const char* k : {"kartica: Strana", "kartica: Opcije posla",
                                          "natpis: Zakazana stampa:", "spisak: Stampaj odmah"})
                        QVERIFY2(t.contains(QLatin1String(k)), k);
                    BEZ_ENGLESKOG(t);
                });
            });
            SaModalnim([&] { podesavanje->trigger(); }, [&](QWidget* d) {
                QVERIFY(qobject_cast<QPageSetupDialog*>(d) != nullptr);
                QCOMPARE(d->windowTitle(), QStringLiteral("Podesavanje strane"));
                const QStringList tekstovi = Tekstovi(d);
                for (const char* t : {"grupa: Papir", "natpis: Velicina strane:",
                                      "grupa: Polozaj", "dugme: Uspravno", "grupa: Margine",
                                      "spisak: Milimetri (mm)", "dugme: U redu"})
                    QVERIFY2(tekstovi.contains(QLatin1String(t)), t);
                BEZ_ENGLESKOG(tekstovi);
            });
        });
    }

    void poruke_data()
    {
        QTest::addColumn<QByteArray>("stavka");
        QTest::addColumn<QStringList>("dugmad");
        QTest::newRow("O programu: U redu") << QByteArray("Oprogramu2") << QStringList{"U redu"};
        QTest::newRow("Izlaz: Da i Ne") << QByteArray("Izlaz1") << QStringList{"&Da", "&Ne"};
    }

    void poruke()
    {
        QFETCH(QByteArray, stavka);
        QFETCH(QStringList, dugmad);
        SaModalnim([&] { Akcija(glavna, stavka.constData())->trigger(); }, [&](QWidget* modalni) {
            auto* poruka = qobject_cast<QMessageBox*>(modalni);
            QVERIFY(poruka != nullptr);
            QStringList natpisi;
            // The fixed order Ok, Yes, No makes the result independent of how the box lays its
            // buttons out. For "Izlaz1" there is no Ok, so the list is "&Da", "&Ne".
            for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No})
                if (poruka->button(b) != nullptr)
                    natpisi.append(poruka->button(b)->text());
            QCOMPARE(natpisi, dugmad);
            BEZ_ENGLESKOG(Tekstovi(poruka));
        });
    }

    void prirucniMeniji_data()
    {
        QTest::addColumn<QByteArray>("kontrola");
        QTest::addColumn<QStringList>("stavke");
        // An empty string stands for a separator, whose action has no text.
        const QStringList polje{"&Opozovi", "&Ponovi", "", "Ise&ci", "&Kopiraj", "&Nalepi",
                                "Obrisi", "", "Izaberi sve"};
        QTest::newRow("polje za unos") << QByteArray("EditSo") << polje;
        // Shorter than the list for an input field: Qt offers undo, cut and paste only where the
        // text can be edited.
        QTest::newRow("polje rezultata")
            << QByteArray("MemoRezultat") << QStringList{"&Kopiraj", "", "Izaberi sve"};
        // The empty control name selects the subwindow's system menu, and the empty list means
        // that its items are not compared, only searched for English words.
        QTest::newRow("meni podprozora") << QByteArray() << QStringList();
    }

    void prirucniMeniji()
    {
        // What a right click on a field or on a window's icon offers.
        QFETCH(QByteArray, kontrola);
        QFETCH(QStringList, stavke);
        QWidget* forma = ParabolicnaSaIzvestajem();
        // createStandardContextMenu leaves the menu to its caller, so it is held here for
        // deletion. The system menu belongs to the subwindow and must not be put in this pointer;
        // meni only points at whichever of them is examined.
        std::unique_ptr<QMenu> napravljen;
        QMenu* meni = nullptr;
        if (kontrola.isEmpty()) {
            meni = Podprozor(forma)->systemMenu();
        } else if (auto* polje = forma->findChild<QLineEdit*>(QLatin1String(kontrola))) {
            napravljen.reset(polje->createStandardContextMenu());
            meni = napravljen.get();
        } else {
            auto* memo = Kontrola<QPlainTextEdit>(forma, kontrola.constData());
            napravljen.reset(memo->createStandardContextMenu());
            meni = napravljen.get();
        }
        QVERIFY(meni != nullptr);
        if (!stavke.isEmpty()) {
            QStringList vidjeno;
            // Hidden items and submenus are left out of the comparison, separators stay as empty
            // strings. The shortcut follows a tab in the item's text, so "&Kopiraj" and a tab with
            // its keys is cut to "&Kopiraj".
            for (const QAction* a : meni->actions())
                if (a->isVisible() && a->menu() == nullptr)
                    vidjeno.append(a->text().section(QLatin1Char('\t'), 0, 0)); // no shortcut
            QCOMPARE(vidjeno, stavke);
        }
        BEZ_ENGLESKOG(Tekstovi(meni));
    }
};

// Supplies main with the application object. The .moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPrevod)
#include "test_prevod.moc"
