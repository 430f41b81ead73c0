// SPDX-License-Identifier: GPL-3.0-or-later
#include "glavniObrazac.hpp"

#include "UnitObicnaLancanica.hpp"
#include "UnitParabolicnaLancanica.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace lancanica {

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

QFont FontAplikacije()
{
    // Liberation Sans has Arial's widths, the nearest to Tahoma's of the free families; the
    // condensed DejaVu is next.
    for (const char* porodica : {"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans Condensed"}) {
        if (QFontDatabase::hasFamily(QLatin1String(porodica)))
            return QFont(QLatin1String(porodica), 8);
    }
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

TFormGlavnaForma::TFormGlavnaForma(QWidget* roditelj)
    : QMainWindow(roditelj), separator_(SeparatorIzLokala(QLocale()))
{
    setObjectName(QStringLiteral("FormGlavnaForma"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(NaslovAplikacije));
    resize(563, 391);
    pitanje_ = [this](const QString& tekst) {
        QMessageBox pitanje(QMessageBox::Question, QLatin1String(NaslovAplikacije), tekst,
                            QMessageBox::Yes | QMessageBox::No, this);
        return static_cast<QMessageBox::StandardButton>(pitanje.exec());
    };
    createOkvir();
    createMeni();
}

void TFormGlavnaForma::createOkvir()
{
    okvir_ = new QMdiArea(this);
    okvir_->setObjectName(QStringLiteral("Okvir"));
    okvir_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    okvir_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(okvir_);
}

void TFormGlavnaForma::createMeni()
{
    MainMenuGlavni = menuBar();
    MainMenuGlavni->setObjectName(QStringLiteral("MainMenuGlavni"));

    const auto meni = [this](const char* ime, const char* naslov) {
        QMenu* m = MainMenuGlavni->addMenu(QLatin1String(naslov));
        m->setObjectName(QLatin1String(ime));
        return m;
    };
    const auto stavka = [this](QMenu* m, const char* ime, const char* naslov,
                               void (TFormGlavnaForma::*obrada)()) {
        QAction* a = m->addAction(QLatin1String(naslov));
        a->setObjectName(QLatin1String(ime));
        connect(a, &QAction::triggered, this, obrada);
        return a;
    };

    Datoteke1 = meni("Datoteke1", "Datoteke");
    Proracun1 = meni("Proracun1", "Proracun");
    Prozori1 = meni("Prozori1", "Prozori");
    Oprogramu1 = meni("Oprogramu1", "O programu");

    Izlaz1 = stavka(Datoteke1, "Izlaz1", "Izlaz", &TFormGlavnaForma::Izlaz1Click);
    Parabolicnalancanica1 = stavka(Proracun1, "Parabolicnalancanica1", "Parabolicna lancanica",
                                   &TFormGlavnaForma::Parabolicnalancanica1Click);
    Obicnalancanica1 = stavka(Proracun1, "Obicnalancanica1", "Obicna lancanica",
                              &TFormGlavnaForma::Obicnalancanica1Click);
    Standardniraspored1 = stavka(Prozori1, "Standardniraspored1", "Standardni raspored",
                                 &TFormGlavnaForma::Standardniraspored1Click);
    Oprogramu2 = stavka(Oprogramu1, "Oprogramu2", "O programu", &TFormGlavnaForma::Oprogramu2Click);
    Pomoc1 = stavka(Oprogramu1, "Pomoc1", "Pomoc - Parabolicna lancanica",
                    &TFormGlavnaForma::Pomoc1Click);
    PomocObicnalancanica1 = stavka(Oprogramu1, "PomocObicnalancanica1", "Pomoc - Obicna lancanica",
                                   &TFormGlavnaForma::PomocObicnalancanica1Click);
}

void TFormGlavnaForma::ZameniPitanje(Pitanje pitanje)
{
    pitanje_ = std::move(pitanje);
}

TFormParabolicnaLancanica* TFormGlavnaForma::Parabolicna() const
{
    return parabolicna;
}

TFormObicnaLancanica* TFormGlavnaForma::Obicna() const
{
    return obicna;
}

IzvorSeparatora TFormGlavnaForma::IzvorSeparatoraOkvira()
{
    // The calculation windows live inside the frame, so the frame outlives every call.
    return [this] { return separator_; };
}

void TFormGlavnaForma::DodajProzor(QWidget* forma)
{
    // A fixed border: the user cannot drag the size, but the window can still be maximised.
    QMdiSubWindow* podprozor = okvir_->addSubWindow(
        forma, Qt::SubWindow | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    podprozor->adjustSize();
    podprozor->show();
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

void TFormGlavnaForma::Standardniraspored1Click()
{
    okvir_->cascadeSubWindows();
}

void TFormGlavnaForma::PrikaziPoruku(int tema)
{
    QMessageBox poruka(QMessageBox::NoIcon, QLatin1String(NaslovAplikacije), TekstPoruke(tema),
                       QMessageBox::Ok, this);
    poruka.exec();
}

void TFormGlavnaForma::Oprogramu2Click()
{
    PrikaziPoruku(0);
}

void TFormGlavnaForma::Pomoc1Click()
{
    PrikaziPoruku(1);
}

void TFormGlavnaForma::PomocObicnalancanica1Click()
{
    PrikaziPoruku(2);
}

bool TFormGlavnaForma::ZatvaranjePrograma()
{
    return pitanje_(QStringLiteral("Zatvori aplikaciju?")) != QMessageBox::No;
}

void TFormGlavnaForma::Izlaz1Click()
{
    if (pitanje_(QStringLiteral("Zatvori aplikaciju?")) != QMessageBox::Yes)
        return;
    izlazPotvrdjen_ = true;
    close();
}

void TFormGlavnaForma::closeEvent(QCloseEvent* dogadjaj)
{
    if (izlazPotvrdjen_ || ZatvaranjePrograma())
        dogadjaj->accept();
    else
        dogadjaj->ignore();
}

void TFormGlavnaForma::changeEvent(QEvent* dogadjaj)
{
    if (dogadjaj->type() == QEvent::LocaleChange)
        separator_ = SeparatorIzLokala(QLocale());
    QMainWindow::changeEvent(dogadjaj);
}

} // namespace lancanica
