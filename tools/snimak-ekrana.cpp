// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshot of the program for the documentation: the main window with one calculation window of
// each kind, after "Proracun" in each. Run under a real display (see snimak-ekrana.sh).
//
//   lancanica_snimak_ekrana IZLAZ.png
//       [oba|pretpostavljeno|parabolicna-max|obicna-max|meni|trazenje|tacna|tacna-malo|mehanicki|
//        trasa]
//
// "oba" (the default) is the documentation picture; the others are for checking the layout: the
// ordinary window in the assumed-c mode, one window maximised, the open "O programu" menu, or the
// busy box of a long search for c (whole screen). "tacna" is the exact catenary window alone with
// a zip-line drawn and the pointer over the curve (the second documentation picture),
// "tacna-malo" the same window at its smallest size with its first texts. "mehanicki" is the
// frame with the mechanical design of Al/C 240/40 on a three-span section (the third picture).
// "trasa" is the frame with the line window maximised on docs/primer-trasa.lanc, the pointer over
// the conductor of the first span (the fourth picture).

#include "glavniObrazac.hpp"
#include "TabelaRaspona.hpp"
#include "UnitMehanickiProracun.hpp"
#include "UnitObicnaLancanica.hpp"
#include "UnitParabolicnaLancanica.hpp"
#include "UnitTacnaLancanica.hpp"
#include "PlatnoTrase.hpp"
#include "UnitStrujnoOpterecenje.hpp"
#include "UnitTrasaVoda.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include <cstdio>

namespace {

using namespace lancanica;

void Sacekaj(int ms)
{
    QElapsedTimer sat;
    sat.start();
    while (sat.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

QMdiSubWindow* Podprozor(QWidget* forma)
{
    return qobject_cast<QMdiSubWindow*>(forma->parentWidget());
}

void Proracunaj(QWidget* forma)
{
    forma->findChild<QPushButton*>(QStringLiteral("ButtonProracun"))->click();
}

// The exact catenary window alone, after "Proracun", the pointer resting on the curve.
QPixmap SnimakTacne(TFormGlavnaForma* glavna, bool malo)
{
    glavna->findChild<QAction*>(QStringLiteral("Tacnalancanica1"))->trigger();
    TFormTacnaLancanica* tacna = glavna->Tacna();
    QMdiSubWindow* podprozor = Podprozor(tacna);
    podprozor->move(0, 0);
    if (!malo) {
        // A 300 m zip-line with B 80 m higher and 9.3 m of sag: the lowest point lies before A,
        // and the cable lifts A.
        tacna->findChild<QRadioButton*>(QStringLiteral("RadioButtonStrela"))->click();
        const std::pair<const char*, const char*> polja[] = {
            {"EditQo", "0.05"}, {"EditLraspon", "300"}, {"EditH", "80"}, {"EditVrednost", "9.3"}};
        for (const auto& [ime, tekst] : polja)
            tacna->findChild<QLineEdit*>(QLatin1String(ime))->setText(QLatin1String(tekst));
        podprozor->resize(960, 600);
    }
    Sacekaj(200);
    Proracunaj(tacna);
    Sacekaj(200);
    // The pointer over the curve, 60 % across the drawing.
    auto* platno = tacna->findChild<QWidget*>(QStringLiteral("ImageTacna"));
    for (int x = platno->width() * 6 / 10, y = 0; y < platno->height(); ++y) {
        QMouseEvent pomeraj(QEvent::MouseMove, QPointF(x, y), platno->mapToGlobal(QPointF(x, y)),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(platno, &pomeraj);
        if (!tacna->findChild<QLabel*>(QStringLiteral("LabelTacka"))->text().isEmpty())
            break;
    }
    Sacekaj(500);
    return podprozor->grab();
}

// The mechanical design window at its opening size in the frame: Al/C 240/40 on three spans, two
// of them inclined, the exact method.
QPixmap SnimakMehanickog(TFormGlavnaForma* glavna)
{
    glavna->findChild<QAction*>(QStringLiteral("Mehanickiproracun1"))->trigger();
    TFormMehanickiProracun* forma = glavna->Mehanicki();
    Podprozor(forma)->move(0, 0);
    forma->findChild<QComboBox*>(QStringLiteral("ComboBoxProvodnik"))
        ->setCurrentText(QStringLiteral("Al/C 240/40"));
    forma->findChild<QLineEdit*>(QStringLiteral("EditNaprezanje"))->setText(QStringLiteral("90"));
    forma->findChild<QLineEdit*>(QStringLiteral("EditLed"))->setText(QStringLiteral("1.6"));
    forma->findChild<TTabelaRaspona*>(QStringLiteral("TabelaRaspona"))
        ->PostaviTekstove({{QStringLiteral("320"), QStringLiteral("0")},
                           {QStringLiteral("365"), QStringLiteral("12")},
                           {QStringLiteral("290"), QStringLiteral("-8")}});
    Sacekaj(500);
    QPixmap slika = QGuiApplication::primaryScreen()->grabWindow(glavna->winId());
    return slika.isNull() ? glavna->grab() : slika;
}

// The line window maximised in the frame on the example route, the pointer resting over the
// conductor of the span Z1 - N1.
QPixmap SnimakTrase(TFormGlavnaForma* glavna)
{
    if (!glavna->OtvoriZateznoPolje(QStringLiteral(LANCANICA_IZVOR "/docs/primer-trasa.lanc")))
        return {};
    TFormTrasa* forma = glavna->Trasa();
    Podprozor(forma)->showMaximized();
    Sacekaj(500);
    // Zoomed out from the true scale so that most of the route is in sight.
    auto* platno = forma->findChild<TPlatnoTrase*>(QStringLiteral("PlatnoTrase"));
    platno->PostaviUvecanje(0.62);
    platno->horizontalScrollBar()->setValue(0);
    platno->verticalScrollBar()->setValue(0);
    Sacekaj(200);
    QWidget* pogled = platno->viewport();
    const int x = pogled->width() * 47 / 100, y = pogled->height() * 35 / 100;
    QMouseEvent pomeraj(QEvent::MouseMove, QPointF(x, y), pogled->mapToGlobal(QPointF(x, y)),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pogled, &pomeraj);
    Sacekaj(500);
    QPixmap slika = QGuiApplication::primaryScreen()->grabWindow(glavna->winId());
    return slika.isNull() ? glavna->grab() : slika;
}

// The thermal rating window at its opening size in the frame on IEEE 738's example (Drake at
// 100 C), the plot of the temperature against the current in front.
QPixmap SnimakStrujnog(TFormGlavnaForma* glavna)
{
    glavna->findChild<QAction*>(QStringLiteral("Strujnoopterecenje1"))->trigger();
    auto* forma = glavna->findChild<TFormStrujnoOpterecenje*>();
    Podprozor(forma)->move(0, 0);
    const std::pair<const char*, const char*> polja[] = {
        {"EditPrecnik", "28.14"},   {"EditOtpor25", "0.07283"}, {"EditOtpor75", "0.08688"},
        {"EditEmisivnost", "0.8"},  {"EditApsorpcija", "0.8"},  {"EditAmbijent", "40"},
        {"EditBrzinaVetra", "0.61"}, {"EditSirina", "30"},      {"EditDatum", "2026-06-10"},
        {"EditVreme", "11:00"},     {"EditZadato", "100"}};
    for (const auto& [ime, tekst] : polja)
        forma->findChild<QLineEdit*>(QLatin1String(ime))->setText(QLatin1String(tekst));
    forma->findChild<QTabWidget*>(QStringLiteral("TabRezultati"))->setCurrentIndex(1);
    Sacekaj(500);
    QPixmap slika = QGuiApplication::primaryScreen()->grabWindow(glavna->winId());
    return slika.isNull() ? glavna->grab() : slika;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacija(argc, argv);
    QApplication::setApplicationName(QLatin1String(NaslovAplikacije));
    QApplication::setFont(FontAplikacije());
    if (argc < 2) {
        std::fprintf(stderr, "upotreba: %s IZLAZ.png "
                             "[oba|pretpostavljeno|parabolicna-max|obicna-max|meni|trazenje|"
                             "tacna|tacna-malo|mehanicki|trasa|strujno]\n",
                     argv[0]);
        return 64;
    }
    const QString izlaz = QString::fromLocal8Bit(argv[1]);
    const QString varijanta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("oba");

    auto* glavna = new TFormGlavnaForma;
    QScreen* ekran = QGuiApplication::primaryScreen();
    glavna->setGeometry(ekran->availableGeometry()); // no window manager to maximise it
    glavna->showMaximized();
    Sacekaj(200);

    if (varijanta == QLatin1String("mehanicki")) {
        const bool sacuvano = SnimakMehanickog(glavna).save(izlaz, "PNG");
        glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
        glavna->Mehanicki()->ZameniPitanje([](const QString&) { return QMessageBox::No; });
        delete glavna;
        return sacuvano ? 0 : 1;
    }
    if (varijanta == QLatin1String("strujno")) {
        const bool sacuvano = SnimakStrujnog(glavna).save(izlaz, "PNG");
        glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
        delete glavna;
        return sacuvano ? 0 : 1;
    }
    if (varijanta == QLatin1String("trasa")) {
        const bool sacuvano = SnimakTrase(glavna).save(izlaz, "PNG");
        glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
        delete glavna;
        return sacuvano ? 0 : 1;
    }
    if (varijanta.startsWith(QLatin1String("tacna"))) {
        const QPixmap slika = SnimakTacne(glavna, varijanta == QLatin1String("tacna-malo"));
        const bool sacuvano = slika.save(izlaz, "PNG");
        glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
        delete glavna;
        return sacuvano ? 0 : 1;
    }

    glavna->findChild<QAction*>(QStringLiteral("Parabolicnalancanica1"))->trigger();
    TFormParabolicnaLancanica* parabolicna = glavna->Parabolicna();
    Podprozor(parabolicna)->move(0, 0);
    glavna->findChild<QAction*>(QStringLiteral("Obicnalancanica1"))->trigger();
    TFormObicnaLancanica* obicna = glavna->Obicna();
    Podprozor(obicna)->move(0, Podprozor(parabolicna)->height() + 4);

    if (varijanta == QLatin1String("pretpostavljeno"))
        obicna->findChild<QRadioButton*>(QStringLiteral("RadioButtonRacunajSamoZaPretpostavljenoC"))
            ->click();
    Proracunaj(parabolicna);
    if (varijanta == QLatin1String("trazenje")) {
        // A search that lasts until it is stopped, to show the busy box.
        obicna->ZameniTrazenje([](const TekstoviTrazenjaC&, char, ListaRezultata&,
                                  std::stop_token prekid, RezultatObicne*) {
            while (!prekid.stop_requested())
                QThread::msleep(10);
            return Ishod::Prekinuto;
        });
    }
    Proracunaj(obicna);
    QElapsedTimer sat;
    sat.start();
    while (varijanta != QLatin1String("trazenje") && obicna->ProracunUToku() && sat.elapsed() < 60000)
        Sacekaj(20);
    bool ceoEkran = varijanta == QLatin1String("trazenje");
    if (varijanta == QLatin1String("meni")) {
        QMenu* meni = glavna->findChild<QMenu*>(QStringLiteral("Oprogramu1"));
        glavna->menuBar()->setActiveAction(meni->menuAction());
        ceoEkran = true;
    }

    if (varijanta == QLatin1String("parabolicna-max"))
        Podprozor(parabolicna)->showMaximized();
    else if (varijanta == QLatin1String("obicna-max"))
        Podprozor(obicna)->showMaximized();
    Sacekaj(500);

    QPixmap slika = ekran->grabWindow(ceoEkran ? 0 : glavna->winId());
    if (slika.isNull())
        slika = glavna->grab();
    const bool sacuvano = slika.save(izlaz, "PNG");
    glavna->ZameniPitanje([](const QString&) { return QMessageBox::Yes; });
    delete glavna;
    if (!sacuvano) {
        std::fprintf(stderr, "nije sacuvano: %s\n", argv[1]);
        return 1;
    }
    return 0;
}
