// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its menu, the windows it opens, its messages, the exit question on both exit
// paths, and the regional decimal separator.

#include "Pomocno.hpp"
#include "UnitObicnaLancanica.hpp"
#include "UnitParabolicnaLancanica.hpp"
#include "UnitTacnaLancanica.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <functional>

using namespace lancanica;
using namespace lancanica::test;

namespace {

// A copy by value, so it can still be compared after the box is closed and gone. If no message box
// was read, the texts and button sets stay empty, and a caller comparing a non-empty text fails.
struct VidjenaPoruka {
    QString naslov, tekst;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons dugmad;
    QStringList natpisi; // the buttons' texts, in the order of the standard buttons
};

// Runs `radnja`, which opens a modal message box, reads the box and answers it with `odgovor`.
VidjenaPoruka OdgovoriNaPoruku(const std::function<void()>& radnja, QMessageBox::StandardButton odgovor)
{
    VidjenaPoruka vidjeno;
    // Set up before `radnja` runs, because `radnja` blocks inside the box's own event loop. That
    // loop fires the zero timer, which is the one chance to read and answer the box.
    QTimer::singleShot(0, qApp, [&] {
        auto* poruka = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // qobject_cast passes null through, so no modal widget and a modal widget of another kind
        // both leave here, with `vidjeno` still empty.
        if (poruka == nullptr)
            return;
        // The values follow the order in which the fields of VidjenaPoruka are declared; a field
        // added or moved there must be moved here too. The captions start empty and are filled by
        // the loop below.
        vidjeno = {poruka->windowTitle(), poruka->text(), poruka->icon(), poruka->standardButtons(),
                   {}};
        // The fixed order of this list, not the layout the platform gives the buttons, decides the
        // order of the captions: a Yes/No box always gives Yes first, then No. A button of another
        // kind would show in `dugmad` but not in `natpisi`.
        for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No})
            if (poruka->button(b) != nullptr)
                vidjeno.natpisi.append(poruka->button(b)->text());
        // Everything is read before this click, which closes the box and lets `radnja` return.
        // `odgovor` must be a button the box has.
        QTest::mouseClick(poruka->button(odgovor), Qt::LeftButton);
    });
    radnja();
    return vidjeno;
}

} // namespace

// Each test, and each data row of a test, gets its own main window from init() and loses it in
// cleanup(), so counts of open windows start at zero. The private helpers above the slots are not
// run as tests; only the private slots are.
class TestGlavniObrazac : public QObject {
    Q_OBJECT

private:
    // May point to a destroyed window once a test has let the main window close, so checks after a
    // possible exit go through `pracena` first.
    TFormGlavnaForma* glavna = nullptr;
    // Follows the same window as `glavna` but turns null by itself when the window is destroyed.
    // It is how the tests see that the program has exited, and what cleanup() deletes through.
    QPointer<TFormGlavnaForma> pracena;
    int brojPitanja = 0;

    QMdiArea* Okvir() const { return glavna->findChild<QMdiArea*>(); }

    // Chooses a menu item with the mouse, through the menu bar.
    void IzaberiMeni(const char* meni, const char* stavka)
    {
        auto* traka = glavna->menuBar();
        auto* padajuci = Kontrola<QMenu>(glavna, meni);
        // The click needs a point in the menu bar's own coordinates, so it is taken from the
        // centre of the area the bar gives to this menu's title.
        QTest::mouseClick(traka, Qt::LeftButton, {},
                          traka->actionGeometry(padajuci->menuAction()).center());
        // The item is clicked only when the menu is up. A failure in this helper returns from the
        // helper alone, not from the test that called it, so the test goes on to its own checks.
        QTRY_VERIFY(padajuci->isVisible());
        QTest::mouseClick(padajuci, Qt::LeftButton, {},
                          padajuci->actionGeometry(Akcija(glavna, stavka)).center());
        QTRY_VERIFY(!padajuci->isVisible());
    }

    // Puts a counting answer in place of the exit question, so no modal box opens and the test is
    // not blocked.
    void ZameniPitanje(QMessageBox::StandardButton odgovor)
    {
        brojPitanja = 0;
        // `odgovor` is captured by value because the function is kept and called after this method
        // has returned. `this` stays valid because the test object outlives each window.
        glavna->ZameniPitanje([this, odgovor](const QString& tekst) {
            ++brojPitanja;
            // Only the exact exit text gets the wanted answer. Any other question gets NoButton
            // but is still counted, so it would show in `brojPitanja`.
            return tekst == QLatin1String("Zatvori aplikaciju?") ? odgovor : QMessageBox::NoButton;
        });
    }

private slots:
    void initTestCase() { PripremiAplikaciju(); }

    void init()
    {
        glavna = NovaGlavna();
        pracena = glavna;
    }

    void cleanup()
    {
        // Deletes through the QPointer: when a test has already made the window close and destroy
        // itself, this is a delete of null, which does nothing, and not a second delete.
        delete pracena.data();
        // Some rows of decimalniSeparator end with the Serbian locale set, and a failed check may
        // leave a test early, so the point as separator is restored here and not in the tests.
        QLocale::setDefault(QLocale::c());
    }

    // Each menu is written out as one string, "name=title: item=text (shortcut), ...", so a single
    // comparison covers names, captions, shortcuts and their order. A submenu appears only as its
    // own item; its entries are not listed.
    void prozorIMeni()
    {
        QCOMPARE(glavna->windowTitle(), QStringLiteral("Lancanica"));
        QVERIFY(qobject_cast<QMdiArea*>(glavna->centralWidget()) != nullptr);
        QCOMPARE(glavna->menuBar()->objectName(), QStringLiteral("MainMenuGlavni"));
        QStringList meni;
        for (QAction* naslov : glavna->menuBar()->actions()) {
            QStringList stavke;
            for (QAction* stavka : naslov->menu()->actions()) {
                QVERIFY(!stavka->isSeparator());
                QString opis = stavka->objectName() + QLatin1Char('=') + stavka->text();
                // The portable form keeps "Ctrl+S" the same on every platform and in every
                // language; the native form may be translated.
                if (!stavka->shortcut().isEmpty())
                    opis += QLatin1String(" (") +
                            stavka->shortcut().toString(QKeySequence::PortableText) +
                            QLatin1Char(')');
                // An item's text is kept as it is, while the '&' is removed only from the titles
                // of the menus. An '&' added to an item would therefore have to appear in the
                // expected list as well.
                stavke.append(opis);
            }
            // The captions as shown: the '&' only marks the underlined letter of Alt.
            meni.append(naslov->menu()->objectName() + QLatin1Char('=') +
                        QString(naslov->text()).remove(QLatin1Char('&')) +
                        QLatin1String(": ") + stavke.join(QLatin1String(", ")));
        }
        QCOMPARE(meni, QStringList({
                           "Datoteke1=Datoteke: Sacuvajizvestaj1=Sacuvaj izvestaj... (Ctrl+S), "
                           "Stampaj1=Stampaj... (Ctrl+P), "
                           "Kopirajizvestaj1=Kopiraj izvestaj (Ctrl+Shift+C), "
                           "Otvori1=Otvori... (Ctrl+O), "
                           "Sacuvajulaz1=Sacuvaj ulazne podatke..., "
                           "Sacuvajulazkao1=Sacuvaj ulazne podatke kao..., "
                           "Nedavnedatoteke1=Nedavne datoteke, Izlaz1=Izlaz",
                           "Proracun1=Proracun: Parabolicnalancanica1=Parabolicna lancanica, "
                           "Obicnalancanica1=Obicna lancanica, Tacnalancanica1=Tacna lancanica, "
                           "Mehanickiproracun1=Mehanicki proracun provodnika, "
                           "Trasavoda1=Trasa voda, "
                           "Strujnoopterecenje1=Strujno opterecenje provodnika",
                           "Prozori1=Prozori: Standardniraspored1=Standardni raspored",
                           "Oprogramu1=O programu: Oprogramu2=O programu, "
                           "Pomoc1=Pomoc - Parabolicna lancanica, "
                           "PomocObicnalancanica1=Pomoc - Obicna lancanica, "
                           "PomocTacnalancanica1=Pomoc - Tacna lancanica, "
                           "PomocMehanickiproracun1=Pomoc - Mehanicki proracun provodnika, "
                           "PomocTrasavoda1=Pomoc - Trasa voda",
                       }));
        QCOMPARE(FontAplikacije().pointSize(), 8);
    }

    // Qt Test finds the rows by the name with "_data" added. The type of each column must be the
    // one QFETCH names in the test, or the fetch aborts.
    void otvaranjeKrozMeni_data()
    {
        QTest::addColumn<QByteArray>("stavka");
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<QSize>("velicina");
        // The sizes are those of the calculation window itself, without the frame and title bar
        // that the sub-window adds around it.
        QTest::newRow("parabolicna") << QByteArray("Parabolicnalancanica1")
                                     << "Parabolicna lancanica" << QSize(769, 326);
        QTest::newRow("obicna") << QByteArray("Obicnalancanica1") << "Obicna lancanica"
                                << QSize(594, 323);
        QTest::newRow("tacna") << QByteArray("Tacnalancanica1") << "Tacna lancanica"
                               << QSize(760, 500);
    }

    void otvaranjeKrozMeni()
    {
        QFETCH(QByteArray, stavka);
        QFETCH(QString, naslov);
        QFETCH(QSize, velicina);
        // Asks the main window anew at each call, because the answer changes with each window
        // opened. A `stavka` that is neither of the first two falls through to Tacna().
        const auto poslednja = [&]() -> QWidget* {
            if (stavka == "Parabolicnalancanica1")
                return glavna->Parabolicna();
            if (stavka == "Obicnalancanica1")
                return glavna->Obicna();
            return glavna->Tacna();
        };

        IzaberiMeni("Proracun1", stavka.constData());
        QCOMPARE(Okvir()->subWindowList().size(), 1);
        QWidget* prva = poslednja();
        QVERIFY(prva != nullptr);
        // subWindowList() gives the windows in order of creation by default, so the first entry is
        // the oldest window and the last the newest. The check of the second window below relies
        // on the same order.
        QCOMPARE(Okvir()->subWindowList().constFirst()->widget(), prva);
        QCOMPARE(prva->windowTitle(), naslov);
        QCOMPARE(prva->size(), velicina);
        QVERIFY(prva->isVisible());

        // Every use opens one more window; the frame remembers the latest.
        IzaberiMeni("Proracun1", stavka.constData());
        QCOMPARE(Okvir()->subWindowList().size(), 2);
        QVERIFY(poslednja() != prva);
        QVERIFY(prva->isVisible());
        QCOMPARE(Okvir()->subWindowList().constLast()->widget(), poslednja());
    }

    void nepromenljivaVelicina_data()
    {
        QTest::addColumn<QByteArray>("stavka");
        QTest::newRow("parabolicna") << QByteArray("Parabolicnalancanica1");
        QTest::newRow("obicna") << QByteArray("Obicnalancanica1");
    }

    void nepromenljivaVelicina()
    {
        QFETCH(QByteArray, stavka);
        // Triggers the action directly; the path through the mouse and the menu is covered by
        // otvaranjeKrozMeni.
        Akcija(glavna, stavka.constData())->trigger();
        QMdiSubWindow* podprozor = Okvir()->subWindowList().constFirst();
        QTRY_VERIFY(podprozor->isVisible());
        // The fixed size must not cost the window its title bar buttons: both hints have to stay
        // set.
        const Qt::WindowFlags zastavice = podprozor->windowFlags();
        QVERIFY(zastavice.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(zastavice.testFlag(Qt::WindowMaximizeButtonHint));

        // Dragging the bottom-right corner leaves the size as it was.
        const QSize velicina = podprozor->size();
        // bottomRight() is the last pixel inside the rectangle, and one more pixel in from there
        // is still on the resize border. For a sub-window of 600 x 350 it is (599, 349), so the
        // drag starts at (598, 348).
        const QPoint ugao = podprozor->rect().bottomRight() - QPoint(1, 1);
        // The move without a button comes first because a sub-window picks the resize handle from
        // where the mouse hovers, before the press. Without it the drag would not be a resize at
        // all and the test would prove nothing.
        QTest::mouseMove(podprozor, ugao);
        QTest::mousePress(podprozor, Qt::LeftButton, {}, ugao);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(podprozor, ugao + QPoint(5 * i, 5 * i));
        QTest::mouseRelease(podprozor, Qt::LeftButton, {}, ugao + QPoint(50, 50));
        QCOMPARE(podprozor->size(), velicina);
    }

    void standardniRaspored()
    {
        IzaberiMeni("Prozori1", "Standardniraspored1"); // no window: nothing happens
        QCOMPARE(Okvir()->subWindowList().size(), 0);

        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        Akcija(glavna, "Obicnalancanica1")->trigger();
        const QList<QMdiSubWindow*> prozori = Okvir()->subWindowList();
        // Both windows are put on the same spot, away from the corner, so the checks below can
        // pass only if the arrangement really moved them.
        prozori.at(0)->move(300, 200);
        prozori.at(1)->move(300, 200);
        IzaberiMeni("Prozori1", "Standardniraspored1");
        QCOMPARE(prozori.at(0)->pos(), QPoint(0, 0));
        // The second window must be offset from the first in both directions, but by less than 100
        // pixels, so the title bar of the first stays in reach. The exact step is left open.
        QVERIFY(prozori.at(1)->x() > 0 && prozori.at(1)->y() > 0);
        QVERIFY(prozori.at(1)->x() < 100 && prozori.at(1)->y() < 100);
    }

    // In a frame smaller than the conductor window, the arrangement leaves every window inside
    // the frame, its close button in sight.
    void standardniRasporedUMalomOkviru()
    {
        glavna->resize(900, 560);
        glavna->show();
        QVERIFY(QTest::qWaitForWindowExposed(glavna));
        for (const char* stavka : {"Parabolicnalancanica1", "Mehanickiproracun1", "Tacnalancanica1"})
            Akcija(glavna, stavka)->trigger();
        IzaberiMeni("Prozori1", "Standardniraspored1");
        // Sub-windows are children of the viewport, so their geometry and this rectangle are in
        // the same coordinates and can be compared directly.
        const QRect prostor = Okvir()->viewport()->rect();
        for (QMdiSubWindow* p : Okvir()->subWindowList()) {
            // The smallest size the window can be given, taken separately for width and height: a
            // hint of 500 x 300 with a set minimum of 600 x 200 gives 600 x 300.
            const QSize najmanja = p->minimumSizeHint().expandedTo(p->minimumSize());
            if (najmanja.width() > prostor.width() || najmanja.height() > prostor.height())
                continue; // cannot fit at all: placed at the corner
            QVERIFY2(prostor.contains(p->geometry()),
                     qPrintable(p->widget()->objectName() +
                                QStringLiteral(" %1,%2 %3x%4")
                                    .arg(p->x())
                                    .arg(p->y())
                                    .arg(p->width())
                                    .arg(p->height())));
        }
    }

    void poruke_data()
    {
        QTest::addColumn<QByteArray>("stavka");
        QTest::addColumn<QString>("tekst");
        // The box of "O programu" names every window and gives the version after its line.
        QTest::newRow("O programu")
            << QByteArray("Oprogramu2")
            << "Proracun sila u parabolicnoj i obicnoj lancanici.\n\n"
               "Prozori (meni Proracun): Parabolicna lancanica, Obicna lancanica, Tacna "
               "lancanica (lancanica resena po parametru c, sa crtezom u razmeri), Mehanicki "
               "proracun provodnika (jednacina stanja zateznog polja, montazna tablica, dijagram "
               "i profil), Trasa voda (stubovi, teren i objekti, uzduzni profil sa sigurnosnim "
               "visinama i opterecenja stubova) i Strujno opterecenje provodnika (struja za "
               "temperaturu i temperatura za struju po IEEE 738 i CIGRE TB 601, prelaz "
               "temperature).\nVerzija " +
                   QStringLiteral(LANCANICA_VERZIJA_TESTA);
        QTest::newRow("Pomoc - Parabolicna lancanica")
            << QByteArray("Pomoc1")
            << "Proracun sila u parabolicno lancanici -> meni Proracun -> Parabolicna lancanica.";
        QTest::newRow("Pomoc - Obicna lancanica")
            << QByteArray("PomocObicnalancanica1")
            << "Proracun sila u obicnoj lancanici -> meni Proracun -> Obicna lancanica.";
        QTest::newRow("Pomoc - Tacna lancanica")
            << QByteArray("PomocTacnalancanica1")
            << "Proracun sila u tacnoj lancanici -> meni Proracun -> Tacna lancanica.";
        // The expected text comes from the program's own function, so this row checks that the
        // menu item shows that text, not what the text says.
        QTest::newRow("Pomoc - Mehanicki proracun provodnika")
            << QByteArray("PomocMehanickiproracun1") << TekstPomociMehanickog();
    }

    void poruke()
    {
        QFETCH(QByteArray, stavka);
        QFETCH(QString, tekst);
        // The whole way through the menu is the `radnja`: the click on the item returns only after
        // the box has been answered.
        const VidjenaPoruka poruka = OdgovoriNaPoruku(
            [&] { IzaberiMeni("Oprogramu1", stavka.constData()); }, QMessageBox::Ok);
        QCOMPARE(poruka.tekst, tekst);
        QCOMPARE(poruka.naslov, QStringLiteral("Lancanica"));
        QCOMPARE(poruka.ikona, QMessageBox::NoIcon);
        QCOMPARE(poruka.dugmad, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The caption belongs to a standard button of Qt, so it also shows that the Serbian
        // translation is in force.
        QCOMPARE(poruka.natpisi, QStringList{"U redu"});
        QVERIFY(!pracena.isNull());
    }

    void tekstPorukeVanTema()
    {
        // A number that has no message, negative ones included, must give an empty text. A null
        // and an empty QString compare equal, so either passes.
        QCOMPARE(TekstPoruke(-1), QString());
        QCOMPARE(TekstPoruke(3), QString());
    }

    // ZameniPitanje is not called here, so the question the user gets is the one tested; izlaz
    // covers the answers with the replaced one.
    void pitanjeZaIzlaz()
    {
        // The real box: its text, icon and buttons; No keeps the program running.
        const VidjenaPoruka pitanje = OdgovoriNaPoruku(
            [&] { IzaberiMeni("Datoteke1", "Izlaz1"); }, QMessageBox::No);
        QCOMPARE(pitanje.tekst, QStringLiteral("Zatvori aplikaciju?"));
        QCOMPARE(pitanje.ikona, QMessageBox::Question);
        QCOMPARE(pitanje.dugmad, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(pitanje.natpisi, QStringList({"&Da", "&Ne"}));
        QCOMPARE(pitanje.naslov, QStringLiteral("Lancanica"));
        QVERIFY(!pracena.isNull());
        QVERIFY(glavna->isVisible());
    }

    // Both ways out are crossed with both answers, since each way must respect No and must ask
    // just once.
    void izlaz_data()
    {
        QTest::addColumn<bool>("krozMeni");
        QTest::addColumn<QMessageBox::StandardButton>("odgovor");
        QTest::newRow("Izlaz, ne") << true << QMessageBox::No;
        QTest::newRow("Izlaz, da") << true << QMessageBox::Yes;
        QTest::newRow("naslovna traka, ne") << false << QMessageBox::No;
        QTest::newRow("naslovna traka, da") << false << QMessageBox::Yes;
    }

    void izlaz()
    {
        QFETCH(bool, krozMeni);
        QFETCH(QMessageBox::StandardButton, odgovor);
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        Akcija(glavna, "Obicnalancanica1")->trigger();
        // Guarded pointers, so the test can see whether the calculation windows went away together
        // with the main window without touching freed memory.
        QPointer<QWidget> parabolicna = glavna->Parabolicna();
        QPointer<QWidget> obicna = glavna->Obicna();
        ZameniPitanje(odgovor);

        if (krozMeni)
            IzaberiMeni("Datoteke1", "Izlaz1");
        else
            glavna->close();

        if (odgovor == QMessageBox::Yes) {
            // The window may be destroyed only later, from the event loop, so this waits. Its
            // child windows go in the same destruction and need no wait of their own.
            QTRY_VERIFY(pracena.isNull());
            QVERIFY(parabolicna.isNull());
            QVERIFY(obicna.isNull());
        } else {
            // Lets the pending events run, deferred deletions among them, so a close that went
            // ahead despite No would be caught by the checks below.
            QTest::qWait(0);
            QVERIFY(!pracena.isNull());
            QVERIFY(glavna->isVisible());
            QVERIFY(parabolicna && parabolicna->isVisible());
            QVERIFY(obicna && obicna->isVisible());
        }
        // The counter lives in the test object, so it can be read even when the window is gone. If
        // the menu item and the close that follows it both asked, it would be 2.
        QCOMPARE(brojPitanja, 1);
    }

    void sistemskiMeniPodprozora()
    {
        Akcija(glavna, "Obicnalancanica1")->trigger();
        QMdiSubWindow* podprozor = Okvir()->subWindowList().constFirst();
        QStringList stavke;
        for (QAction* a : podprozor->systemMenu()->actions())
            if (!a->isSeparator())
                stavke.append(a->text());
        QCOMPARE(stavke, QStringList({"&Vrati", "&Pomeri", "&Velicina", "Mi&nimizuj", "Ma&ksimizuj",
                                      "Uvek na vr&hu", "&Zatvori"}));
    }

    void f10OtvaraMeni()
    {
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        // The key goes to the field that has the focus inside the calculation window, so the test
        // covers F10 pressed while typing. With no such field it goes to the main window.
        QTest::keyClick(glavna->Parabolicna()->focusWidget() ? glavna->Parabolicna()->focusWidget()
                                                             : static_cast<QWidget*>(glavna),
                        Qt::Key_F10);
        QTRY_COMPARE(glavna->menuBar()->activeAction(),
                     Kontrola<QMenu>(glavna, "Datoteke1")->menuAction());
        QTRY_VERIFY(Kontrola<QMenu>(glavna, "Datoteke1")->isVisible());
        // The first Escape closes the open menu, the second takes the menu bar out of its active
        // state.
        QTest::keyClick(Kontrola<QMenu>(glavna, "Datoteke1"), Qt::Key_Escape);
        QTest::keyClick(glavna->menuBar(), Qt::Key_Escape);
    }

    // In every window, the frame alone included, each Alt key has one target: a menu of the menu
    // bar or one control of the window (a labelled field, a button, a tab, a group), never two;
    // and in each menu each underlined letter leads to one item. Alt and a menu's letter still
    // open that menu from the window's first field.
    void altJedanCilj_data()
    {
        QTest::addColumn<QByteArray>("stavka");
        QTest::newRow("bez prozora") << QByteArray();
        QTest::newRow("parabolicna") << QByteArray("Parabolicnalancanica1");
        QTest::newRow("obicna") << QByteArray("Obicnalancanica1");
        QTest::newRow("tacna") << QByteArray("Tacnalancanica1");
        QTest::newRow("mehanicki") << QByteArray("Mehanickiproracun1");
    }

    void altJedanCilj()
    {
        QFETCH(QByteArray, stavka);
        QWidget* forma = nullptr;
        if (!stavka.isEmpty()) {
            Akcija(glavna, stavka.constData())->trigger();
            forma = Okvir()->activeSubWindow()->widget();
        }
        QMap<QString, QString> ciljevi; // the letter and what it leads to
        // A text like "&Datoteke" gives "Alt+D"; a text without '&' gives an empty string and is
        // skipped. If a button had "&Dodaj", its "Alt+D" would already be in the map, and the
        // message would name both targets.
        const auto dodaj = [&](const QString& tekst, const QString& cilj) {
            const QString slovo = QKeySequence::mnemonic(tekst).toString();
            if (slovo.isEmpty())
                return;
            QVERIFY2(!ciljevi.contains(slovo),
                     qPrintable(slovo + QStringLiteral(": ") + ciljevi.value(slovo) +
                                QStringLiteral(" i ") + cilj));
            ciljevi.insert(slovo, cilj);
        };
        for (QAction* naslov : glavna->menuBar()->actions()) {
            dodaj(naslov->text(), QStringLiteral("meni ") + naslov->text());
            // A new set for each menu: letters of items work only while their menu is open, so two
            // menus may use the same one.
            QSet<QString> slova;
            for (QAction* a : naslov->menu()->actions()) {
                const QString slovo = QKeySequence::mnemonic(a->text()).toString();
                QVERIFY2(slovo.isEmpty() || !slova.contains(slovo), qPrintable(a->text()));
                slova.insert(slovo);
            }
        }
        if (forma != nullptr) {
            // A label's letter moves the focus only when the label has a buddy; other labels take
            // no key and are left out.
            for (const QLabel* l : forma->findChildren<QLabel*>())
                if (l->buddy() != nullptr)
                    dodaj(l->text(), l->text());
            for (const QAbstractButton* b : forma->findChildren<QAbstractButton*>())
                dodaj(b->text(), b->text());
            for (const QGroupBox* g : forma->findChildren<QGroupBox*>())
                dodaj(g->title(), g->title());
            for (const QTabWidget* t : forma->findChildren<QTabWidget*>())
                for (int i = 0; i < t->count(); ++i)
                    dodaj(t->tabText(i), t->tabText(i));
        }
        // A failed check inside `dodaj` leaves only that lambda, so the loops above go on and
        // report every clash. The test itself has to be stopped here.
        if (QTest::currentTestFailed())
            return;

        // Each menu's letter opens that menu, whatever control has the focus.
        for (QAction* naslov : glavna->menuBar()->actions()) {
            // Taken from the title itself, so a changed letter needs no change here; altOtvaraMeni
            // is the test that fixes the letters. It relies on each title having one.
            const QKeySequence slovo = QKeySequence::mnemonic(naslov->text());
            QWidget* fokus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                      : glavna;
            QTest::keyClick(fokus, Qt::Key(slovo[0].key()), Qt::AltModifier);
            QTRY_VERIFY2(naslov->menu()->isVisible(), qPrintable(naslov->text()));
            QTest::keyClick(naslov->menu(), Qt::Key_Escape);
            QTest::keyClick(glavna->menuBar(), Qt::Key_Escape);
            // The next Alt key must find no menu open, or it would go to that menu instead of to
            // the menu bar.
            QTRY_VERIFY(!naslov->menu()->isVisible());
        }
    }

    void altOtvaraMeni_data()
    {
        QTest::addColumn<int>("slovo");
        QTest::addColumn<QByteArray>("meni");
        QTest::newRow("Alt+D Datoteke") << int(Qt::Key_D) << QByteArray("Datoteke1");
        QTest::newRow("Alt+P Proracun") << int(Qt::Key_P) << QByteArray("Proracun1");
        QTest::newRow("Alt+R Prozori") << int(Qt::Key_R) << QByteArray("Prozori1");
        QTest::newRow("Alt+O O programu") << int(Qt::Key_O) << QByteArray("Oprogramu1");
    }

    void altOtvaraMeni()
    {
        // From a field of a calculation window too: Alt and the letter open the menu.
        QFETCH(int, slovo);
        QFETCH(QByteArray, meni);
        Akcija(glavna, "Tacnalancanica1")->trigger();
        // A new window may get its focus only from the event loop, and the key below needs a
        // widget to go to.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        auto* padajuci = Kontrola<QMenu>(glavna, meni.constData());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(slovo), Qt::AltModifier);
        QTRY_VERIFY(padajuci->isVisible());
        QCOMPARE(glavna->menuBar()->activeAction(), padajuci->menuAction());
        QTest::keyClick(padajuci, Qt::Key_Escape);
        QTest::keyClick(glavna->menuBar(), Qt::Key_Escape);
    }

    void fokusNovogProzora_data()
    {
        QTest::addColumn<QByteArray>("stavka");
        QTest::addColumn<bool>("okvirAktivan");
        for (const char* stavka : {"Parabolicnalancanica1", "Obicnalancanica1", "Tacnalancanica1"}) {
            QTest::addRow("%s", stavka) << QByteArray(stavka) << true;
            // The frame not active when the window opens (as while a menu closes), and
            // activated after.
            QTest::addRow("%s, okvir neaktivan", stavka) << QByteArray(stavka) << false;
        }
    }

    void fokusNovogProzora()
    {
        // Every new window: focus on q0 with its text selected, so typing replaces it; Return
        // computes and does not close the window.
        QFETCH(QByteArray, stavka);
        QFETCH(bool, okvirAktivan);
        // A window opened before: the new one takes the focus from it.
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        // A second top-level window that takes the activation away, so the calculation window is
        // opened while the main window is inactive.
        QWidget drugi;
        if (!okvirAktivan) {
            drugi.show();
            drugi.activateWindow();
            // Activation is granted by the window system and comes later; without the wait the new
            // window could still open in an active frame and the row would test the ordinary case.
            QVERIFY(QTest::qWaitForWindowActive(&drugi));
        }
        Akcija(glavna, stavka.constData())->trigger();
        if (!okvirAktivan) {
            drugi.hide();
            glavna->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(glavna));
        }
        QWidget* forma = Okvir()->activeSubWindow()->widget();
        // In the parabolic row two windows of the same kind are open. The active one must be the
        // one the main window remembers, that is, the newer.
        QCOMPARE(forma, stavka == "Parabolicnalancanica1"
                            ? static_cast<QWidget*>(glavna->Parabolicna())
                            : stavka == "Obicnalancanica1" ? static_cast<QWidget*>(glavna->Obicna())
                                                           : glavna->Tacna());
        auto* q0 = Kontrola<QLineEdit>(forma, "EditQo");
        QTRY_COMPARE(QApplication::focusWidget(), q0);
        QCOMPARE(q0->selectedText(), q0->text());
        // Typed without clearing the field first: it reads exactly "17" only if the old text was
        // fully selected, otherwise the digits would be added to it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17"));
        QCOMPARE(q0->text(), QStringLiteral("17"));
        QPointer<QWidget> prozor = forma;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto* memo = Kontrola<QPlainTextEdit>(forma, "MemoRezultat");
        // Any text will do, a result or the error line; what matters is that Return started the
        // calculation.
        QTRY_VERIFY(!memo->toPlainText().isEmpty());
        QVERIFY(!prozor.isNull());
        QCOMPARE(QApplication::focusWidget(), q0);
    }

    void noviProzoriKaoKaskada()
    {
        // Each new window a step right of and below the last; none on top of another.
        QList<QPoint> mesta;
        // Twelve windows of two sizes, more than one run of steps may hold, so that the return to
        // the top edge can come up too.
        for (int i = 0; i < 12; ++i) {
            Akcija(glavna, i % 2 == 0 ? "Obicnalancanica1" : "Parabolicnalancanica1")->trigger();
            mesta.append(Okvir()->subWindowList().constLast()->pos());
        }
        QCOMPARE(mesta.constFirst(), QPoint(0, 0));
        const QPoint korak = mesta.at(1) - mesta.at(0);
        QVERIFY(korak.x() >= 16 && korak.x() == korak.y());
        const QRect prostor = Okvir()->viewport()->rect();
        for (int i = 0; i < mesta.size(); ++i) {
            QVERIFY2(mesta.count(mesta.at(i)) == 1, qPrintable(QString::number(i)));
            // A window taller than the frame cannot lie inside it and is excused; all others must.
            QVERIFY2(prostor.contains(Okvir()->subWindowList().at(i)->geometry()) ||
                         Okvir()->subWindowList().at(i)->height() > prostor.height(),
                     qPrintable(QString::number(i)));
            // The step is compared only below the top edge. A window at y = 0 starts a new run
            // there, and its distance from the last one is not the usual step.
            if (i > 0 && mesta.at(i).y() > 0)
                QCOMPARE(mesta.at(i) - mesta.at(i - 1), korak);
        }
    }

    void vracenProzorUOkviru()
    {
        // Near the corner of a large frame, maximised; the frame made small, large and small
        // again; the window restored: it lies inside the frame, not partly beyond its edge.
        Akcija(glavna, "Parabolicnalancanica1")->trigger();
        QMdiSubWindow* podprozor = Okvir()->subWindowList().constFirst();
        // The bottom right corner of the window meets that of the frame: in a viewport 1100 wide,
        // a window 780 wide goes to x = 320. That place lies outside the smaller frames used
        // below.
        podprozor->move(Okvir()->viewport()->width() - podprozor->width(),
                        Okvir()->viewport()->height() - podprozor->height());
        podprozor->showMaximized();
        for (const QSize velicina : {QSize(800, 450), QSize(1100, 700), QSize(800, 450)}) {
            glavna->resize(velicina);
            QTRY_COMPARE(glavna->size(), velicina);
            QTest::qWait(20); // the frame lays out its windows
        }
        podprozor->showNormal();
        const QRect prostor = Okvir()->viewport()->rect();
        // A window too large for the small frame cannot lie inside it, so being at the top left
        // corner, where its title bar can be reached, passes as well.
        QTRY_VERIFY2(prostor.contains(podprozor->geometry()) ||
                         (podprozor->x() == 0 && podprozor->y() == 0),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 u %5x%6")
                                    .arg(podprozor->x()).arg(podprozor->y())
                                    .arg(podprozor->width()).arg(podprozor->height())
                                    .arg(prostor.width()).arg(prostor.height())));
    }

    // Both separators are crossed with both ways of writing: the regional one gives the result,
    // written with the same separator, and the other one gives the error line.
    void decimalniSeparator_data()
    {
        QTest::addColumn<bool>("zarez");
        QTest::addColumn<QStringList>("tekstovi");
        QTest::addColumn<QString>("linija");
        const QStringList saTackom{"20.0", "10.0", "1.0", "50.0"};
        const QStringList saZarezom{"20,0", "10,0", "1,0", "50,0"};
        const QString greska = QStringLiteral("Greska u ulaznim podacima!!!");
        QTest::newRow("tacka, tekstovi sa tackom") << false << saTackom << "Luzeta=23.2339188121647 [m]";
        QTest::newRow("tacka, tekstovi sa zarezom") << false << saZarezom << greska;
        QTest::newRow("zarez, tekstovi sa zarezom") << true << saZarezom << "Luzeta=23,2339188121647 [m]";
        QTest::newRow("zarez, tekstovi sa tackom") << true << saTackom << greska;
    }

    void decimalniSeparator()
    {
        QFETCH(bool, zarez);
        QFETCH(QStringList, tekstovi);
        QFETCH(QString, linija);
        Akcija(glavna, "Parabolicnalancanica1")->trigger(); // opened before the change
        TFormParabolicnaLancanica* forma = glavna->Parabolicna();

        QLocale::setDefault(zarez ? QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
                                  : QLocale::c());
        // QLocale::setDefault tells no widget about the change, so the event the system would send
        // is sent by hand. sendEvent delivers it at once, before the typing starts.
        QEvent promena(QEvent::LocaleChange);
        QApplication::sendEvent(glavna, &promena);

        Upisi(forma, "EditQo", tekstovi.at(0));
        Upisi(forma, "EditLraspon", tekstovi.at(1));
        Upisi(forma, "EditH", tekstovi.at(2));
        Upisi(forma, "EditSo", tekstovi.at(3));
        Klikni(forma, "ButtonProracun");
        const QStringList linije = Linije(forma);
        // A full report has 16 lines and the compared figure is in the eighth, index 7. Any other
        // length is taken as an error, whose text is in the first line; value() gives an empty
        // string when there is no line.
        QCOMPARE(linije.value(linije.size() == 16 ? 7 : 0), linija);

        // A report already written keeps its separator when the settings change again.
        QLocale::setDefault(zarez ? QLocale::c() : QLocale(QLocale::Serbian, QLocale::LatinScript,
                                                           QLocale::Serbia));
        QApplication::sendEvent(glavna, &promena);
        // `linije` was read before the second change, so this compares the report before and after
        // it. The second change goes to the opposite separator, so a rewritten report would differ
        // in the rows that have figures.
        QCOMPARE(Linije(forma), linije);
    }
};

// Makes a main() that creates the QApplication and runs the slots. The class is declared in this
// .cpp file, so the code moc generates for it has to be included below.
QTEST_MAIN(TestGlavniObrazac)
#include "test_glavniObrazac.moc"
