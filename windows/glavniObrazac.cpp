// SPDX-License-Identifier: GPL-3.0-or-later
#include "glavniObrazac.hpp"

#include "DatotekaTrase.hpp"
#include "IzvorDokumenta.hpp"
#include "Kontrole.hpp"
#include "PisanjeDokumenta.hpp"
#include "Podesavanja.hpp"
#include "Prevod.hpp"
#include "RazlogGreske.hpp"
#include "StampanjeDokumenta.hpp"
#include "UnitMehanickiProracun.hpp"
#include "UnitObicnaLancanica.hpp"
#include "UnitParabolicnaLancanica.hpp"
#include "UnitTacnaLancanica.hpp"
#include "UnitStrujnoOpterecenje.hpp"
#include "UnitTrasaVoda.hpp"
#include "UpisDatoteke.hpp"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <variant>

namespace lancanica {

namespace {

// The file dialog of "Sacuvaj izvestaj...": the three formats, the extension of the chosen one
// added to a name given without any (the dialog asks before replacing the final name).
QString IzaberiDatoteku(QWidget* roditelj, const QString& predlog)
{
    // The extension between "*." and the closing bracket is read back out of these texts when the
    // filter changes, so a new filter must keep the shape "name (*.ext)" with a single pattern.
    const QStringList filteri{QStringLiteral("PDF dokument (*.pdf)"), QStringLiteral("Tekst (*.txt)"),
                              QStringLiteral("CSV tabela (*.csv)")};
    // Declared before the dialog, so it is destroyed after it: the dialog uses the icon provider
    // without owning it.
    TVrsteDatoteka vrste;
    QFileDialog dijalog(roditelj, QStringLiteral("Sacuvaj izvestaj"));
    dijalog.setOption(QFileDialog::DontUseNativeDialog); // the system's speaks its own language
    dijalog.setIconProvider(&vrste);
    dijalog.setAcceptMode(QFileDialog::AcceptSave);
    dijalog.setFileMode(QFileDialog::AnyFile);
    dijalog.setNameFilters(filteri);
    // Matches the first filter, the one selected at the start. The signal below comes only when
    // the filter changes, so this first value has to be set by hand.
    dijalog.setDefaultSuffix(QStringLiteral("pdf"));
    QObject::connect(&dijalog, &QFileDialog::filterSelected, &dijalog, [&](const QString& filter) {
        // For "CSV tabela (*.csv)" the part after "*." is "csv)", and dropping its last character
        // leaves "csv".
        dijalog.setDefaultSuffix(filter.section(QLatin1String("*."), 1).chopped(1));
    });
    dijalog.selectFile(predlog);
    // A cancelled dialog gives an empty string, which the caller takes as "save nothing".
    if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty())
        return QString();
    return dijalog.selectedFiles().constFirst();
}

// A file name proposed for the report of a window: its title in small letters, words joined by
// dashes, "obicna-lancanica.pdf".
QString PredlogImena(const Dokument& dokument)
{
    // The name ends in .pdf because PDF is the filter the dialog starts with; the two have to
    // change together.
    return UQString(dokument.naslov).toLower().replace(QLatin1Char(' '), QLatin1Char('-')) +
           QStringLiteral(".pdf");
}

// The recent tension-section files, newest first, in the user's settings of the program.
constexpr char kljucNedavnih[] = "MehanickiProracun/nedavneDatoteke";
// A limit below ten also keeps the numbers in the submenu to one digit, so each entry has its own
// access key, &1 to &8.
constexpr int najviseNedavnih = 8;

} // namespace

// Topic 0 is the text of "O programu", 1 and 2 are the help of the parabolic and the ordinary
// window. Another number gives an empty string, not an error.
QString TekstPoruke(int tema)
{
    switch (tema) {
    case 0:
        return QStringLiteral("Proracun sila u parabolicnoj i obicnoj lancanici.");
    case 1:
        return QStringLiteral(
            "Proracun sila u parabolicno lancanici -> meni Proracun -> Parabolicna lancanica.");
    case 2:
        return QStringLiteral(
            "Proracun sila u obicnoj lancanici -> meni Proracun -> Obicna lancanica.");
    default:
        return QString();
    }
}

// Only topic 0 has a supplement. Oprogramu2Click puts it after TekstPoruke(0) with an empty line
// between them.
QString DopunaPoruke(int tema)
{
    if (tema != 0)
        return QString();
    // The version is joined in as a string literal at compile time, so the build has to define
    // LANCANICA_VERZIJA as quoted text. A second % marker in this text would need its own arg().
    return QStringLiteral("Prozori (meni Proracun): Parabolicna lancanica, Obicna lancanica, "
                          "Tacna lancanica (lancanica resena po parametru c, sa crtezom u "
                          "razmeri), Mehanicki proracun provodnika (jednacina stanja zateznog "
                          "polja, montazna tablica, dijagram i profil), Trasa voda (stubovi, "
                          "teren i objekti, uzduzni profil sa sigurnosnim visinama i "
                          "opterecenja stubova) i Strujno opterecenje provodnika (struja za "
                          "temperaturu i temperatura za struju po IEEE 738 i CIGRE TB 601, "
                          "prelaz temperature).\nVerzija %1")
        .arg(QStringLiteral(LANCANICA_VERZIJA));
}

QString TekstPomociTacne()
{
    return QStringLiteral("Proracun sila u tacnoj lancanici -> meni Proracun -> Tacna lancanica.");
}

QString TekstPomociMehanickog()
{
    return QStringLiteral(
        "Mehanicki proracun provodnika -> meni Proracun -> Mehanicki proracun provodnika.\n\n"
        "Provodnik iz kataloga (ili njegove vrednosti), uslovi i rasponi zateznog polja daju "
        "stanja provodnika, montaznu tablicu, dijagram strele i naprezanja i profil zateznog "
        "polja. Upozorenja (UPOZORENJE) ispod ulaznih podataka kazu gde projekat nije siguran. "
        "Ulazni podaci se cuvaju i otvaraju kao datoteka .lanc (meni Datoteke).");
}

QString TekstPomociTrase()
{
    return QStringLiteral(
        "Trasa voda -> meni Proracun -> Trasa voda.\n\n"
        "Provodnik i uslovi kao u mehanickom proracunu, temperatura montaze, toplo stanje i "
        "sigurnosna visina; u tabelama stubovi (kota prazna: kota terena), tacke terena i "
        "objekti koje vod prelazi. Tabele primaju Insert, Delete, Ctrl+V iz tabele i desni "
        "taster misa; Uvezi teren... cita CSV sa stacionazom i kotom. Svaka izmena racuna "
        "ponovo: iznad kartica je ocena (ZADOVOLJAVA / NE ZADOVOLJAVA) sa najmanjim "
        "razmakom i mestom, a kartice su uzduzni profil u razmeri (Ctrl+tocak misa uvecava), "
        "rasponi, stubovi i objekti. Stampaj... i Sacuvaj izvestaj... daju profil na "
        "listovima A3 pa tabele. Trasa se cuva i otvara kao datoteka .lanc (meni Datoteke).");
}

// Takes the first installed family of the list, so the order in the loop is the order of
// preference. It asks the font database and therefore needs the application object to exist
// already.
QFont FontAplikacije()
{
    // Liberation Sans has Arial's widths, the nearest to Tahoma's of the free families; the
    // condensed DejaVu is next.
    for (const char* porodica : {"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans Condensed"}) {
        if (QFontDatabase::hasFamily(QLatin1String(porodica)))
            return QFont(QLatin1String(porodica), 8);
    }
    // With none of the families installed, the default font is taken with a hint towards sans
    // serif. The size stays 8 points, as in the named families, so that the windows keep similar
    // proportions.
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

// Sets the replaceable dialogs first, then builds the frame, then the menu. The order matters at
// the end: OsveziStavkeIzvestaja asks the frame for its current window and switches menu actions,
// so both must exist by then.
TFormGlavnaForma::TFormGlavnaForma(QWidget* roditelj)
    : QMainWindow(roditelj), separator_(SeparatorIzLokala(QLocale()))
{
    setObjectName(QStringLiteral("FormGlavnaForma"));
    // Closing the window deletes it, so it has to be created with new and must not be used after
    // an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(NaslovAplikacije));
    resize(563, 391);
    // The questions and file dialogs are kept as function objects so that a caller can replace
    // them through the Zameni... methods. The built-in question is modal, and closing it with
    // Escape counts as No, its only button with a rejecting role.
    pitanje_ = [this](const QString& tekst) {
        QMessageBox pitanje(QMessageBox::Question, QLatin1String(NaslovAplikacije), tekst,
                            QMessageBox::Yes | QMessageBox::No, this);
        return static_cast<QMessageBox::StandardButton>(pitanje.exec());
    };
    izborDatoteke_ = [this](const QString& predlog) { return IzaberiDatoteku(this, predlog); };
    // The second argument, false, asks for the dialog in its opening form rather than its saving
    // form.
    izborOtvaranja_ = [this](const QString& predlog) {
        return IzaberiZateznoPolje(this, false, predlog);
    };
    porukaOtvaranja_ = [this](const QString& tekst) {
        QMessageBox poruka(QMessageBox::Warning, QLatin1String(NaslovAplikacije), tekst,
                           QMessageBox::Ok, this);
        poruka.exec();
    };
    createOkvir();
    createMeni();
    // No calculation window is open yet, so this greys the report and input actions from the
    // start.
    OsveziStavkeIzvestaja();
}

TFormGlavnaForma::~TFormGlavnaForma()
{
    // The frame's windows go in QWidget's destructor, when this is no TFormGlavnaForma any more:
    // their activation and their result boxes must not reach its slots then.
    disconnect(okvir_, nullptr, this, nullptr);
    // The followed report box is a sender of its own, which the disconnect from the frame above
    // does not cover.
    disconnect(pracenjeIzvestaja_);
}

void TFormGlavnaForma::createOkvir()
{
    okvir_ = new QMdiArea(this);
    okvir_->setObjectName(QStringLiteral("Okvir"));
    okvir_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    okvir_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(okvir_);
    // The frame also sends this signal with a null window, for example when the last one closes.
    // AktiviranProzor takes no argument and asks for the current window itself, so that case greys
    // the actions too.
    connect(okvir_, &QMdiArea::subWindowActivated, this, &TFormGlavnaForma::AktiviranProzor);
}

void TFormGlavnaForma::createMeni()
{
    MainMenuGlavni = menuBar();
    MainMenuGlavni->setObjectName(QStringLiteral("MainMenuGlavni"));

    // The object names given here and in the next helper let code find a menu or an action without
    // relying on its visible title.
    const auto meni = [this](const char* ime, const char* naslov) {
        QMenu* m = MainMenuGlavni->addMenu(QLatin1String(naslov));
        m->setObjectName(QLatin1String(ime));
        return m;
    };
    // The menu owns the action it creates; the pointer returned is needed only where the action is
    // switched on and off or given a shortcut later. The handler must be a member without
    // parameters.
    const auto stavka = [this](QMenu* m, const char* ime, const char* naslov,
                               void (TFormGlavnaForma::*obrada)()) {
        QAction* a = m->addAction(QLatin1String(naslov));
        a->setObjectName(QLatin1String(ime));
        connect(a, &QAction::triggered, this, obrada);
        return a;
    };

    // Alt and the underlined letter open a menu: Alt+D, Alt+P, Alt+R, Alt+O.
    Datoteke1 = meni("Datoteke1", "&Datoteke");
    Proracun1 = meni("Proracun1", "&Proracun");
    Prozori1 = meni("Prozori1", "P&rozori");
    Oprogramu1 = meni("Oprogramu1", "&O programu");

    // The report of the active calculation window leaves the program; the standard keys.
    Sacuvajizvestaj1 = stavka(Datoteke1, "Sacuvajizvestaj1", "Sacuvaj izvestaj...",
                              &TFormGlavnaForma::Sacuvajizvestaj1Click);
    // The standard save key, Ctrl+S on most systems, belongs to the report. The two commands that
    // save the input have no shortcut of their own.
    Sacuvajizvestaj1->setShortcut(QKeySequence::Save);
    Stampaj1 = stavka(Datoteke1, "Stampaj1", "Stampaj...", &TFormGlavnaForma::Stampaj1Click);
    Stampaj1->setShortcut(QKeySequence::Print);
    Kopirajizvestaj1 = stavka(Datoteke1, "Kopirajizvestaj1", "Kopiraj izvestaj",
                              &TFormGlavnaForma::Kopirajizvestaj1Click);
    // With Shift added, plain Ctrl+C stays with the text fields for copying their selection.
    Kopirajizvestaj1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // The input of the mechanical design as a file.
    Otvori1 = stavka(Datoteke1, "Otvori1", "Otvori...", &TFormGlavnaForma::Otvori1Click);
    Otvori1->setShortcut(QKeySequence::Open);
    Sacuvajulaz1 = stavka(Datoteke1, "Sacuvajulaz1", "Sacuvaj ulazne podatke...",
                          &TFormGlavnaForma::Sacuvajulaz1Click);
    Sacuvajulazkao1 = stavka(Datoteke1, "Sacuvajulazkao1", "Sacuvaj ulazne podatke kao...",
                             &TFormGlavnaForma::Sacuvajulazkao1Click);
    Nedavnedatoteke1 = Datoteke1->addMenu(QStringLiteral("Nedavne datoteke"));
    Nedavnedatoteke1->setObjectName(QStringLiteral("Nedavnedatoteke1"));
    // A submenu and the action that shows it in the parent menu are two objects, so the name is
    // given to both.
    Nedavnedatoteke1->menuAction()->setObjectName(QStringLiteral("Nedavnedatoteke1"));
    // The entries are built when the submenu is about to open, so files remembered since the last
    // time appear without any other update.
    connect(Nedavnedatoteke1, &QMenu::aboutToShow, this, &TFormGlavnaForma::Nedavnedatoteke1Show);
    Izlaz1 = stavka(Datoteke1, "Izlaz1", "Izlaz", &TFormGlavnaForma::Izlaz1Click);
    Parabolicnalancanica1 = stavka(Proracun1, "Parabolicnalancanica1", "Parabolicna lancanica",
                                   &TFormGlavnaForma::Parabolicnalancanica1Click);
    Obicnalancanica1 = stavka(Proracun1, "Obicnalancanica1", "Obicna lancanica",
                              &TFormGlavnaForma::Obicnalancanica1Click);
    Tacnalancanica1 = stavka(Proracun1, "Tacnalancanica1", "Tacna lancanica",
                             &TFormGlavnaForma::Tacnalancanica1Click);
    Mehanickiproracun1 = stavka(Proracun1, "Mehanickiproracun1", "Mehanicki proracun provodnika",
                                &TFormGlavnaForma::Mehanickiproracun1Click);
    Trasavoda1 = stavka(Proracun1, "Trasavoda1", "Trasa voda", &TFormGlavnaForma::Trasavoda1Click);
    // The returned action is not kept, since nothing changes it later; the menu owns it.
    stavka(Proracun1, "Strujnoopterecenje1", "Strujno opterecenje provodnika",
           &TFormGlavnaForma::Strujnoopterecenje1Click);
    Standardniraspored1 = stavka(Prozori1, "Standardniraspored1", "Standardni raspored",
                                 &TFormGlavnaForma::Standardniraspored1Click);
    Oprogramu2 = stavka(Oprogramu1, "Oprogramu2", "O programu", &TFormGlavnaForma::Oprogramu2Click);
    Pomoc1 = stavka(Oprogramu1, "Pomoc1", "Pomoc - Parabolicna lancanica",
                    &TFormGlavnaForma::Pomoc1Click);
    PomocObicnalancanica1 = stavka(Oprogramu1, "PomocObicnalancanica1", "Pomoc - Obicna lancanica",
                                   &TFormGlavnaForma::PomocObicnalancanica1Click);
    PomocTacnalancanica1 = stavka(Oprogramu1, "PomocTacnalancanica1", "Pomoc - Tacna lancanica",
                                  &TFormGlavnaForma::PomocTacnalancanica1Click);
    PomocMehanickiproracun1 =
        stavka(Oprogramu1, "PomocMehanickiproracun1", "Pomoc - Mehanicki proracun provodnika",
               &TFormGlavnaForma::PomocMehanickiproracun1Click);
    PomocTrasavoda1 = stavka(Oprogramu1, "PomocTrasavoda1", "Pomoc - Trasa voda",
                             &TFormGlavnaForma::PomocTrasavoda1Click);

    // F10 opens the menu bar at its first menu, as in any desktop program.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("PrecicaF10"));
    connect(f10, &QShortcut::activated, this, &TFormGlavnaForma::OtvoriMeni);
}

void TFormGlavnaForma::OtvoriMeni()
{
    MainMenuGlavni->setActiveAction(Datoteke1->menuAction());
}

// The replacement is called without a check for emptiness, and calling an empty std::function
// throws, so it must hold a function. The same goes for the other Zameni... methods here.
void TFormGlavnaForma::ZameniPitanje(Pitanje pitanje)
{
    pitanje_ = std::move(pitanje);
}

void TFormGlavnaForma::ZameniIzborDatoteke(IzborDatoteke izbor)
{
    izborDatoteke_ = std::move(izbor);
}

// Each menu command opens a further window and overwrites this member, so with several open this
// is the one opened last, not necessarily the active one. The same holds for Obicna, Tacna,
// Mehanicki and Trasa.
TFormParabolicnaLancanica* TFormGlavnaForma::Parabolicna() const
{
    return parabolicna;
}

TFormObicnaLancanica* TFormGlavnaForma::Obicna() const
{
    return obicna;
}

TFormTacnaLancanica* TFormGlavnaForma::Tacna() const
{
    return tacna;
}

TFormMehanickiProracun* TFormGlavnaForma::Mehanicki() const
{
    return mehanicki;
}

TFormTrasa* TFormGlavnaForma::Trasa() const
{
    return trasa;
}

// The replacement receives the folder of the newest recent file, or an empty string when there is
// none, and returns an empty string for a cancelled choice.
void TFormGlavnaForma::ZameniIzborOtvaranja(IzborDatoteke izbor)
{
    izborOtvaranja_ = std::move(izbor);
}

// This message serves both a route or section file that cannot be opened and a user catalogue that
// cannot be read, so a replacement receives either text.
void TFormGlavnaForma::ZameniPorukuOtvaranja(std::function<void(const QString& tekst)> poruka)
{
    porukaOtvaranja_ = std::move(poruka);
}

// Returns a function that reads separator_ at every call instead of a copy of its value. After
// changeEvent has stored a new separator, windows already open get it the next time they ask.
IzvorSeparatora TFormGlavnaForma::IzvorSeparatoraOkvira()
{
    // The calculation windows live inside the frame, so the frame outlives every call.
    return [this] { return separator_; };
}

// The common last step for every calculation window: wrap it for the frame, size it, place it,
// show it, activate it and focus its first field. Callers create the form without a parent, and
// the frame takes it over here.
void TFormGlavnaForma::DodajProzor(QWidget* forma, bool promenljiva)
{
    // A fixed border unless asked otherwise: the user cannot drag the size, but the window can
    // still be maximised.
    Qt::WindowFlags zastavice = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    // Standardniraspored1Click later reads this same flag from the window to tell whether it may
    // change the size.
    if (!promenljiva)
        zastavice |= Qt::MSWindowsFixedSizeDialogHint;
    QMdiSubWindow* podprozor = okvir_->addSubWindow(forma, zastavice);
    // The size has to be settled before the next line, because the place depends on whether a
    // window of that size still fits the frame.
    podprozor->adjustSize();
    podprozor->move(MestoNovogProzora(podprozor->size()));
    // Restored from maximised after the frame changed its size, a window may keep a place partly
    // outside the frame: bring it back in.
    connect(podprozor, &QMdiSubWindow::windowStateChanged, podprozor,
            [this, podprozor](Qt::WindowStates, Qt::WindowStates novo) {
                // Only the return to the normal state needs a correction; a minimised or maximised
                // window is laid out by the frame.
                if (novo & (Qt::WindowMinimized | Qt::WindowMaximized))
                    return;
                // Put off to the next pass of the event loop, so that the geometry is read after
                // the change of state has finished. With the window as context, the call is
                // dropped if the window is destroyed before then.
                QTimer::singleShot(0, podprozor, [this, podprozor] {
                    const QRect prostor = okvir_->viewport()->rect();
                    QRect mesto = podprozor->geometry();
                    // Right and bottom first, left and top last, so the top-left corner wins when
                    // the window does not fit. In a frame 800 wide, a window 300 wide at 600 moves
                    // to 500; one 900 wide is first pushed to -100 and then brought back to 0.
                    mesto.moveRight(std::min(mesto.right(), prostor.right()));
                    mesto.moveBottom(std::min(mesto.bottom(), prostor.bottom()));
                    mesto.moveLeft(std::max(mesto.left(), 0));
                    mesto.moveTop(std::max(mesto.top(), 0));
                    if (mesto != podprozor->geometry())
                        podprozor->move(mesto.topLeft());
                });
            });
    podprozor->show();
    // The new window is the active one, ready for typing into its first field. Left to itself,
    // the frame's activation would give focus to the first control of the window's tab chain,
    // "Zatvori obrazac" in two windows (where Return or Space closes it), or to none at all when
    // the frame was not the active window at that instant (a menu still closing).
    okvir_->setActiveSubWindow(podprozor);
    FokusirajPrvoPolje(forma);
}

// Called once per new window: nizProzora_ counts the cascades started and uNizu_ the windows in
// the current one, and both persist between calls. Closing a window does not turn them back.
QPoint TFormGlavnaForma::MestoNovogProzora(QSize velicina)
{
    // A cascade: each new window a title bar's height right of and below the last one. When a
    // window would reach past the bottom of the frame a new cascade starts at the top, one step
    // further right; no new window lands exactly on an open one.
    const int korak = std::max(16, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                        okvir_) + 4);
    const QSize prostor = okvir_->viewport()->size();
    // A lambda, because the place has to be worked out again after the counters change below. With
    // a step of 24, second cascade (1) and third window (2), it gives x = 72 and y = 48.
    const auto mesto = [&] { return QPoint((nizProzora_ + uNizu_) * korak, uNizu_ * korak); };
    // With a step of 24, a frame 600 high and windows 500 high, the fifth window at y = 96 still
    // fits (596). The sixth would reach 620, so it starts a new cascade at x = 24, y = 0. The test
    // for uNizu_ > 0 keeps a window taller than the frame from starting a new cascade when it is
    // already at the top.
    if (uNizu_ > 0 && mesto().y() + velicina.height() > prostor.height()) {
        ++nizProzora_;
        uNizu_ = 0;
    }
    // When the cascades have moved so far right that the window would cross the edge, they begin
    // again at the left. The first cascade is left alone, as there is nothing further left to try.
    if (nizProzora_ > 0 && mesto().x() + velicina.width() > prostor.width())
        nizProzora_ = 0;
    QPoint novo = mesto();
    const QList<QMdiSubWindow*> otvoreni = okvir_->subWindowList();
    // As many tries as there are windows are enough: each place found taken is held by a different
    // window, so after that many steps the next place must be free.
    for (int pokusaj = 0; pokusaj < otvoreni.size(); ++pokusaj) {
        const bool zauzeto = std::any_of(otvoreni.begin(), otvoreni.end(), [&](QMdiSubWindow* p) {
            // The window being placed is already in the frame's list, but it is not shown yet, so
            // the test for visibility leaves it out.
            return p->isVisible() && p->pos() == novo;
        });
        if (!zauzeto)
            break;
        // Half a step sideways keeps the row, so the height checked above still holds.
        novo += QPoint(korak / 2, 0);
    }
    // Counts the place in the cascade even when the window was shifted sideways, so the next one
    // still goes a step lower.
    ++uNizu_;
    return novo;
}

void TFormGlavnaForma::Parabolicnalancanica1Click()
{
    auto* forma = new TFormParabolicnaLancanica(IzvorSeparatoraOkvira());
    parabolicna = forma;
    DodajProzor(forma);
}

void TFormGlavnaForma::Obicnalancanica1Click()
{
    auto* forma = new TFormObicnaLancanica(IzvorSeparatoraOkvira());
    obicna = forma;
    DodajProzor(forma);
}

void TFormGlavnaForma::Tacnalancanica1Click()
{
    // The drawing is worth a larger window: its border can be dragged.
    auto* forma = new TFormTacnaLancanica(IzvorSeparatoraOkvira());
    tacna = forma;
    DodajProzor(forma, true);
}

vod::Katalog TFormGlavnaForma::KatalogZaProzor()
{
    // The user's catalogue file is read again for each window, so that a change shows at once;
    // a file that cannot be read leaves the shipped catalogue, with a word why.
    try {
        // The catch below covers exceptions derived from std::exception. The fallback is returned
        // in the same way as a good catalogue, so the window opens in either case.
        return vod::UcitajKatalog();
    } catch (const std::exception& e) {
        porukaOtvaranja_(QStringLiteral("Katalog korisnika nije ucitan: %1").arg(UQString(e.what())));
        return vod::UgradjeniKatalog();
    }
}

// Used by the menu command for an empty window and by OtvoriZateznoPolje, which fills the returned
// form afterwards.
TFormMehanickiProracun* TFormGlavnaForma::NoviMehanicki()
{
    auto* forma = new TFormMehanickiProracun(KatalogZaProzor(), IzvorSeparatoraOkvira());
    forma->setAttribute(Qt::WA_DeleteOnClose);
    mehanicki = forma;
    // A file saved from the window enters the recent files in the same way as an opened one.
    connect(forma, &TProzorUlaza::SacuvanaDatoteka, this, &TFormGlavnaForma::ZapamtiDatoteku);
    DodajProzor(forma, true);
    return forma;
}

void TFormGlavnaForma::Mehanickiproracun1Click()
{
    NoviMehanicki();
}

// The counterpart of NoviMehanicki for routes. The window is already shown and active when it is
// returned, so the caller fills it in place.
TFormTrasa* TFormGlavnaForma::NovaTrasa()
{
    auto* forma = new TFormTrasa(KatalogZaProzor(), IzvorSeparatoraOkvira());
    forma->setAttribute(Qt::WA_DeleteOnClose);
    trasa = forma;
    connect(forma, &TProzorUlaza::SacuvanaDatoteka, this, &TFormGlavnaForma::ZapamtiDatoteku);
    // The window's own print button runs the menu's command. That command prints the active window
    // and not the sender, so it relies on the window whose button was pressed being the active
    // one.
    connect(forma, &TFormTrasa::Stampanje, this, &TFormGlavnaForma::Stampaj1Click);
    DodajProzor(forma, true);
    return forma;
}

void TFormGlavnaForma::Trasavoda1Click()
{
    NovaTrasa();
}

void TFormGlavnaForma::Strujnoopterecenje1Click()
{
    // No pointer to this window is kept and no saving signal is connected, so nothing from it
    // reaches the recent files here.
    auto* forma = new TFormStrujnoOpterecenje(KatalogZaProzor(), IzvorSeparatoraOkvira());
    forma->setAttribute(Qt::WA_DeleteOnClose);
    DodajProzor(forma, true);
}

// Null when no window is open or when the current one is not an input window; callers use that to
// do nothing or to grey an action.
TProzorUlaza* TFormGlavnaForma::AktivniUlaz() const
{
    // The current window, not the active one: the frame reports no active window while another
    // top-level window has the focus, but it still remembers the current one.
    QMdiSubWindow* podprozor = okvir_->currentSubWindow();
    return podprozor == nullptr ? nullptr : qobject_cast<TProzorUlaza*>(podprozor->widget());
}

// Opens both kinds of .lanc file, a tension section or a route; the content decides which window
// appears. Returns false, after a message, when the file cannot be read.
bool TFormGlavnaForma::OtvoriZateznoPolje(const QString& putanja)
{
    std::variant<vod::ZateznoPolje, vod::Trasa> sadrzaj;
    try {
        // The file is read in full before any window is created, so a bad file leaves no empty
        // window behind.
        sadrzaj = vod::UcitajLanc(UPutanju(putanja));
    } catch (const std::exception& e) {
        // The message names the file and the problem.
        porukaOtvaranja_(QStringLiteral("Datoteka nije otvorena.\n\n%1").arg(UQString(e.what())));
        return false;
    }
    TProzorUlaza* forma = nullptr;
    // The variant holds one of two types, so whatever is not a tension section must be a route,
    // and std::get in the other branch cannot throw. A third type in the variant would need a
    // branch of its own.
    if (const auto* polje = std::get_if<vod::ZateznoPolje>(&sadrzaj)) {
        TFormMehanickiProracun* proracun = NoviMehanicki();
        proracun->PostaviPolje(*polje);
        forma = proracun;
    } else {
        TFormTrasa* linija = NovaTrasa();
        linija->PostaviTrasu(std::get<vod::Trasa>(sadrzaj));
        forma = linija;
    }
    // Set after the form has been filled, and as an absolute path, so that it still names the same
    // file if the working directory changes.
    forma->PostaviPutanju(QFileInfo(putanja).absoluteFilePath());
    ZapamtiDatoteku(forma->Putanja());
    return true;
}

void TFormGlavnaForma::Otvori1Click()
{
    const QStringList nedavne = Podesavanja().value(QLatin1String(kljucNedavnih)).toStringList();
    // The dialog starts in the folder of the file used last; with no recent files it gets an empty
    // proposal.
    const QString putanja =
        izborOtvaranja_(nedavne.isEmpty() ? QString() : QFileInfo(nedavne.front()).path());
    if (!putanja.isEmpty())
        OtvoriZateznoPolje(putanja);
}

void TFormGlavnaForma::Sacuvajulaz1Click()
{
    // The action is greyed when no input window is current, but the slot checks again because it
    // can also be called directly.
    if (TProzorUlaza* forma = AktivniUlaz())
        forma->Sacuvaj();
}

void TFormGlavnaForma::Sacuvajulazkao1Click()
{
    if (TProzorUlaza* forma = AktivniUlaz())
        forma->SacuvajKao();
}

// Keeps the list free of duplicates, newest first. With eight files stored, opening the fifth
// moves it to the front and the list stays at eight; a file not in the list makes nine, and the
// oldest is dropped.
void TFormGlavnaForma::ZapamtiDatoteku(const QString& putanja)
{
    QSettings podesavanja = Podesavanja();
    QStringList nedavne = podesavanja.value(QLatin1String(kljucNedavnih)).toStringList();
    // Entries are compared as text, so a relative and an absolute name of one file would otherwise
    // stand in the list twice.
    const QString puna = QFileInfo(putanja).absoluteFilePath();
    nedavne.removeAll(puna);
    nedavne.prepend(puna);
    // A loop rather than a single removal, so a stored list that is longer than the limit is cut
    // down as well.
    while (nedavne.size() > najviseNedavnih)
        nedavne.removeLast();
    podesavanja.setValue(QLatin1String(kljucNedavnih), nedavne);
}

void TFormGlavnaForma::Nedavnedatoteke1Show()
{
    // Also deletes the actions of the previous showing, which the menu owns, together with their
    // connections.
    Nedavnedatoteke1->clear();
    const QStringList nedavne = Podesavanja().value(QLatin1String(kljucNedavnih)).toStringList();
    for (int i = 0; i < nedavne.size(); ++i) {
        // A copy for the lambda below, which runs after this method has ended and its list is
        // gone.
        const QString putanja = nedavne[i];
        QAction* a = Nedavnedatoteke1->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(putanja).fileName()));
        a->setToolTip(putanja);
        a->setStatusTip(putanja);
        // A file that can no longer be read gives the usual message from OtvoriZateznoPolje and
        // keeps its place in the list.
        connect(a, &QAction::triggered, this, [this, putanja] { OtvoriZateznoPolje(putanja); });
    }
    // A menu without entries would not open at all, so a greyed line says that there are none.
    if (nedavne.isEmpty())
        Nedavnedatoteke1->addAction(QStringLiteral("(nema)"))->setEnabled(false);
}

void TFormGlavnaForma::Standardniraspored1Click()
{
    okvir_->cascadeSubWindows();
    // The cascade keeps each window's size: one larger than the frame would reach under its
    // scroll bars with its close button. A window the user may resize is made smaller, down to
    // its own minimum; then each is moved back into the frame, its top-left corner first.
    const QRect prostor = okvir_->viewport()->rect();
    for (QMdiSubWindow* podprozor : okvir_->subWindowList()) {
        // Setting the geometry of such a window would disturb its state; it is brought back into
        // the frame when it is restored, by the handler set in DodajProzor.
        if (podprozor->isMinimized() || podprozor->isMaximized())
            continue;
        QRect mesto = podprozor->geometry();
        if (!podprozor->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) {
            const QSize najmanja = podprozor->minimumSizeHint().expandedTo(podprozor->minimumSize());
            // The minimum wins over the space left. In a frame 800 wide, a window at 50 with width
            // 900 is cut to 750, but if its minimum is 780 it gets 780, and the move below then
            // shifts it left to 20.
            mesto.setWidth(std::max(std::min(mesto.width(), prostor.width() - mesto.left()),
                                    najmanja.width()));
            mesto.setHeight(std::max(std::min(mesto.height(), prostor.height() - mesto.top()),
                                     najmanja.height()));
        }
        // The + 1 is there because QRect::right() is left + width - 1: a frame 800 wide has
        // right() = 799, and a window 300 wide may start at 500 at most. For a window wider than
        // the frame the result is negative, and the outer max puts it at 0.
        mesto.moveLeft(std::max(0, std::min(mesto.left(), prostor.right() - mesto.width() + 1)));
        mesto.moveTop(std::max(0, std::min(mesto.top(), prostor.bottom() - mesto.height() + 1)));
        if (mesto != podprozor->geometry())
            podprozor->setGeometry(mesto);
    }
}

// The source of the report for saving, printing and copying; null when no window is open or the
// current one offers no document.
IzvorDokumenta* TFormGlavnaForma::AktivniIzvor() const
{
    QMdiSubWindow* podprozor = okvir_->currentSubWindow();
    // A window form inherits IzvorDokumenta beside its widget class, as TFormTrasa does. The step
    // from the widget to that second base needs dynamic_cast, since qobject_cast follows only the
    // QObject line.
    return podprozor == nullptr ? nullptr : dynamic_cast<IzvorDokumenta*>(podprozor->widget());
}

// Follows one report box at a time, that of the current window. Every change of its text then
// refreshes the menu, so the actions turn on or off as a calculation succeeds or is cleared.
void TFormGlavnaForma::AktiviranProzor()
{
    // Without this the windows left behind would stay connected, and returning to one would
    // connect it a second time. Disconnecting an empty or already broken connection does no harm.
    disconnect(pracenjeIzvestaja_);
    if (IzvorDokumenta* izvor = AktivniIzvor())
        pracenjeIzvestaja_ = connect(izvor->PoljeIzvestaja(), &QPlainTextEdit::textChanged, this,
                                     &TFormGlavnaForma::OsveziStavkeIzvestaja);
    // Needed even when a report is followed: the signal comes only with the next change of text,
    // and the menu has to match the window now.
    OsveziStavkeIzvestaja();
}

void TFormGlavnaForma::OsveziStavkeIzvestaja()
{
    const IzvorDokumenta* izvor = AktivniIzvor();
    // An empty report box stands for "no result", so a window has to clear it when it has nothing
    // to save or print.
    const bool imaIzvestaj = izvor != nullptr && !izvor->PoljeIzvestaja()->document()->isEmpty();
    // A disabled action does not answer its shortcut either, so Ctrl+S and Ctrl+P do nothing
    // without a report.
    for (QAction* a : {Sacuvajizvestaj1, Stampaj1, Kopirajizvestaj1})
        a->setEnabled(imaIzvestaj);
    // Unlike the report, the input can be saved whether or not it computes; an input window being
    // current is enough.
    const bool imaUlaz = AktivniUlaz() != nullptr;
    Sacuvajulaz1->setEnabled(imaUlaz);
    Sacuvajulazkao1->setEnabled(imaUlaz);
}

void TFormGlavnaForma::Sacuvajizvestaj1Click()
{
    const IzvorDokumenta* izvor = AktivniIzvor();
    if (izvor == nullptr || izvor->PoljeIzvestaja()->document()->isEmpty())
        return;
    // Built before the dialog opens, so the file holds the result as it was when the command was
    // given, and the title for the proposed name comes from the same document.
    const Dokument dokument = izvor->NapraviDokument();
    const QString putanja = izborDatoteke_(PredlogImena(dokument));
    if (!putanja.isEmpty())
        SacuvajDokument(dokument, putanja);
}

// Returns true only when the file has been written. Each failure shows its reason first, so the
// caller has nothing left to report.
bool TFormGlavnaForma::SacuvajDokument(const Dokument& dokument, const QString& putanja)
{
    // The extension in the final name decides the format, not the filter chosen in the dialog, so
    // the function also works with a path that did not come from the dialog.
    const std::optional<FormatDokumenta> format = FormatPoImenu(UStdString(putanja));
    if (!format) {
        PrikaziGreskuCuvanja(putanja, QStringLiteral(
                                          "nepoznata vrsta datoteke (izvestaj se cuva kao .pdf, "
                                          ".txt ili .csv)"));
        return false;
    }
    // A regular file is written beside and renamed over the old one only when complete, so a
    // failure leaves the old file, or none, as it was; a link is followed, a device written in
    // place (UpisiDatoteku).
    std::string bajtovi;
    switch (*format) {
    case FormatDokumenta::Pdf: {
        const QByteArray pdf = PdfDokumenta(dokument);
        // An empty result is how a failed drawing shows itself. It is stopped here, before the
        // writer could replace a good older file with an empty one.
        if (pdf.isEmpty()) {
            PrikaziGreskuCuvanja(putanja, QStringLiteral("PDF se ne moze nacrtati"));
            return false;
        }
        // Copied with its length, since a PDF may contain zero bytes at which a plain C string
        // would end.
        bajtovi.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
        break;
    }
    case FormatDokumenta::Tekst:
        bajtovi = TekstDokumenta(dokument);
        break;
    case FormatDokumenta::Csv:
        bajtovi = CsvDokumenta(dokument);
        break;
    }
    // An error_code counts as true when it holds an error, so the body runs on failure only.
    if (const std::error_code greska = UpisiDatoteku(UPutanju(putanja), bajtovi)) {
        PrikaziGreskuCuvanja(putanja, UQString(RazlogGreske(greska)));
        return false;
    }
    return true;
}

void TFormGlavnaForma::PrikaziGreskuCuvanja(const QString& putanja, const QString& razlog)
{
    QMessageBox poruka(QMessageBox::Warning, QLatin1String(NaslovAplikacije),
                       QStringLiteral("Izvestaj nije sacuvan u datoteku\n%1\n\nRazlog: %2")
                           .arg(putanja, razlog),
                       QMessageBox::Ok, this);
    poruka.exec();
}

void TFormGlavnaForma::Stampaj1Click()
{
    const IzvorDokumenta* izvor = AktivniIzvor();
    // This check is needed beside the greyed menu action, because the print button of the route
    // window reaches this slot directly through its signal.
    if (izvor == nullptr || izvor->PoljeIzvestaja()->document()->isEmpty())
        return;
    const Dokument dokument = izvor->NapraviDokument();
    // The preview first; its print button goes through the system's print dialog.
    QPrinter stampac(QPrinter::HighResolution);
    stampac.setPageSize(QPageSize(QPageSize::A4));
    stampac.setDocName(UQString(dokument.naslov));
    if (!dokument.tabele.empty())
        UsmeriStrane(dokument, stampac);
    QPrintPreviewDialog pregled(&stampac, this);
    pregled.setWindowTitle(QStringLiteral("Stampanje izvestaja"));
    // The preview asks for the drawing again whenever its settings change and once more for the
    // real print, so the document is drawn anew each time on the printer passed in. Capturing it
    // by reference works because exec() does not return before the dialog closes.
    connect(&pregled, &QPrintPreviewDialog::paintRequested, this,
            [&dokument](QPrinter* s) { NacrtajDokument(dokument, *s); });
    pregled.exec();
}

void TFormGlavnaForma::Kopirajizvestaj1Click()
{
    const IzvorDokumenta* izvor = AktivniIzvor();
    if (izvor == nullptr || izvor->PoljeIzvestaja()->document()->isEmpty())
        return;
    // The same text that a saved .txt report holds, since both come from TekstDokumenta.
    QGuiApplication::clipboard()->setText(UQString(TekstDokumenta(izvor->NapraviDokument())));
}

void TFormGlavnaForma::PrikaziPoruku(const QString& tekst)
{
    QMessageBox poruka(QMessageBox::NoIcon, QLatin1String(NaslovAplikacije), tekst, QMessageBox::Ok,
                       this);
    poruka.exec();
}

void TFormGlavnaForma::Oprogramu2Click()
{
    PrikaziPoruku(TekstPoruke(0) + QStringLiteral("\n\n") + DopunaPoruke(0));
}

void TFormGlavnaForma::Pomoc1Click()
{
    PrikaziPoruku(TekstPoruke(1));
}

void TFormGlavnaForma::PomocObicnalancanica1Click()
{
    PrikaziPoruku(TekstPoruke(2));
}

void TFormGlavnaForma::PomocTacnalancanica1Click()
{
    PrikaziPoruku(TekstPomociTacne());
}

void TFormGlavnaForma::PomocMehanickiproracun1Click()
{
    PrikaziPoruku(TekstPomociMehanickog());
}

void TFormGlavnaForma::PomocTrasavoda1Click()
{
    PrikaziPoruku(TekstPomociTrase());
}

// Asked when the window is closed by other means than the menu. Every answer except No lets the
// closing go on to the windows with unsaved input.
bool TFormGlavnaForma::ZatvaranjePrograma()
{
    return pitanje_(QStringLiteral("Zatvori aplikaciju?")) != QMessageBox::No;
}

void TFormGlavnaForma::Izlaz1Click()
{
    if (pitanje_(QStringLiteral("Zatvori aplikaciju?")) != QMessageBox::Yes)
        return;
    // Set before close(), which runs closeEvent at once; without it the user would be asked the
    // same question twice.
    izlazPotvrdjen_ = true;
    close();
}

// Two rounds: first the question for the whole program, unless "Izlaz" has already asked it, then
// one for each window with unsaved input. Ignoring the event at either point keeps the program
// open.
void TFormGlavnaForma::closeEvent(QCloseEvent* dogadjaj)
{
    if (!(izlazPotvrdjen_ || ZatvaranjePrograma())) {
        dogadjaj->ignore();
        return;
    }
    // Windows with unsaved input ask each; "Otkazi" in one keeps the program open.
    for (QMdiSubWindow* podprozor : okvir_->subWindowList()) {
        auto* forma = qobject_cast<TProzorUlaza*>(podprozor->widget());
        // Forms without saved input, and those with nothing changed, raise no question.
        if (forma == nullptr || !forma->Izmenjen())
            continue;
        // The window the question names is the one in front while it is asked.
        okvir_->setActiveSubWindow(podprozor);
        if (!forma->SmeDaSeZatvori()) {
            // Takes back the confirmation given through "Izlaz"; otherwise the next attempt to
            // close would skip the question.
            izlazPotvrdjen_ = false;
            dogadjaj->ignore();
            return;
        }
    }
    dogadjaj->accept();
}

void TFormGlavnaForma::changeEvent(QEvent* dogadjaj)
{
    // Qt sends this event when the locale changes. The new separator is only stored here; open
    // windows fetch it through the function from IzvorSeparatoraOkvira.
    if (dogadjaj->type() == QEvent::LocaleChange)
        separator_ = SeparatorIzLokala(QLocale());
    // Passed on for every type of event, the handled one included, since the base class has its
    // own work to do with them.
    QMainWindow::changeEvent(dogadjaj);
}

} // namespace lancanica
