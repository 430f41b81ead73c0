// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitObicnaLancanica.hpp"

#include "Kontrole.hpp"
#include "ProracunObicne.hpp"
#include "Sidra.hpp"
#include "SlikaSvg.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

namespace lancanica {

namespace {

constexpr QSize projektovanaVelicina{594, 323};

// The busy box appears only for a search that has not ended by then.
constexpr int zadrskaZauzetostiMs = 150;

} // namespace

TFormObicnaLancanica::TFormObicnaLancanica(IzvorSeparatora separator, QWidget* roditelj)
    : QWidget(roditelj), separator_(std::move(separator)),
      trazenje_(new TTrazenjeUPozadini(zadrskaZauzetostiMs, this))
{
    setObjectName(QStringLiteral("FormObicnaLancanica"));
    setWindowTitle(QStringLiteral("Obicna lancanica"));
    setMinimumSize(projektovanaVelicina);
    resize(projektovanaVelicina);

    createDugmad();
    createSlika();
    createOznake();
    createPolja();
    createRezimi();
    createSidra();
    PostaviRedosledTabulatora({ButtonZatvori, ButtonProracun, EditQo, MemoRezultat, EditLraspon,
                               EditLuzeta, EditH, EditCpretpostavljeno, RadioButtonSamTraziC,
                               RadioButtonRacunajSamoZaPretpostavljenoC, EditCpoc, EditCkraj,
                               EditCkorak, EditTacnost});
    EnterRacuna(this, ButtonProracun);

    connect(ButtonProracun, &QPushButton::clicked, this, &TFormObicnaLancanica::ButtonProracunClick);
    connect(ButtonZatvori, &QPushButton::clicked, this, &TFormObicnaLancanica::ButtonZatvoriClick);
    connect(RadioButtonSamTraziC, &QRadioButton::toggled, this,
            &TFormObicnaLancanica::RadioButtonSamTraziCClick);
    connect(RadioButtonRacunajSamoZaPretpostavljenoC, &QRadioButton::toggled, this,
            &TFormObicnaLancanica::RadioButtonRacunajSamoZaPretpostavljenoCClick);
    connect(trazenje_, &TTrazenjeUPozadini::Dugo, this, &TFormObicnaLancanica::PrikaziZauzetost);
    connect(trazenje_, &TTrazenjeUPozadini::Zavrseno, this,
            &TFormObicnaLancanica::TrazenjeZavrseno);

    FormCreate();
}

void TFormObicnaLancanica::createDugmad()
{
    ButtonZatvori = NapraviDugme(this, "ButtonZatvori", {486, 290, 100, 25},
                                 QStringLiteral("Zatvori obrazac"));
    ButtonProracun = NapraviDugme(this, "ButtonProracun", {405, 290, 75, 25},
                                  QStringLiteral("Proracun"));
}

void TFormObicnaLancanica::createSlika()
{
    ImageObicna = new SlikaSvg(QStringLiteral(":/slike/obicna.svg"), this);
    ImageObicna->setObjectName(QStringLiteral("ImageObicna"));
    ImageObicna->setGeometry(8, 8, 297, 169);
}

void TFormObicnaLancanica::createOznake()
{
    Label1 = NapraviLabelu(this, "Label1", {311, 8, 58, 13}, QStringLiteral("q0[kN/m] = "));
    Label2 = NapraviLabelu(this, "Label2", {311, 35, 68, 13}, QStringLiteral("Lraspon[m] = "));
    Label3 = NapraviLabelu(this, "Label3", {311, 62, 62, 13}, QStringLiteral("Luzeta[m] = "));
    Label5 = NapraviLabelu(this, "Label5", {311, 89, 37, 13}, QStringLiteral("H[m] = "));
    Label4 = NapraviLabelu(this, "Label4", {311, 159, 149, 13},
                           QStringLiteral("pretpostavite vrednost c[m] = "));
    Label6 = NapraviLabelu(this, "Label6", {405, 186, 77, 13}, QStringLiteral("c pocetno[m] = "));
    Label7 = NapraviLabelu(this, "Label7", {405, 213, 71, 13}, QStringLiteral("c krajnje[m] = "));
    Label8 = NapraviLabelu(this, "Label8", {405, 240, 64, 13}, QStringLiteral("c korak[m] = "));
    Label9 = NapraviLabelu(this, "Label9", {405, 267, 50, 13}, QStringLiteral("tacnost = "));
}

void TFormObicnaLancanica::createPolja()
{
    const TekstoviTrazenjaC& pocetni = PocetniTekstoviTrazenjaC;
    EditQo = NapraviPolje(this, "EditQo", {385, 5, 201, 21}, pocetni.q0);
    MemoRezultat = NapraviMemo(this, "MemoRezultat", {8, 183, 391, 132});
    EditLraspon = NapraviPolje(this, "EditLraspon", {385, 32, 201, 21}, pocetni.lRaspon);
    EditLuzeta = NapraviPolje(this, "EditLuzeta", {385, 59, 201, 21}, pocetni.luzeta);
    EditH = NapraviPolje(this, "EditH", {385, 86, 201, 21}, pocetni.h);
    EditCpretpostavljeno = NapraviPolje(this, "EditCpretpostavljeno", {466, 156, 120, 21},
                                        PocetniTekstoviPretpostavljenoC.c);
    EditCpoc = NapraviPolje(this, "EditCpoc", {488, 183, 98, 21}, pocetni.cpoc);
    EditCkraj = NapraviPolje(this, "EditCkraj", {488, 210, 98, 21}, pocetni.ckraj);
    EditCkorak = NapraviPolje(this, "EditCkorak", {488, 237, 98, 21}, pocetni.korak);
    EditTacnost = NapraviPolje(this, "EditTacnost", {488, 264, 98, 21}, pocetni.tacnost);
}

void TFormObicnaLancanica::createRezimi()
{
    // Both are children of the window, which makes them one group.
    RadioButtonSamTraziC = NapraviRadioDugme(this, "RadioButtonSamTraziC", {311, 113, 113, 17},
                                             QStringLiteral("Sam trazi c"));
    RadioButtonRacunajSamoZaPretpostavljenoC =
        NapraviRadioDugme(this, "RadioButtonRacunajSamoZaPretpostavljenoC", {311, 136, 194, 17},
                          QStringLiteral("Racunaj samo za pretpostavljeno c"));
}

void TFormObicnaLancanica::createSidra()
{
    auto* sidra = new Sidra(this, projektovanaVelicina);
    for (QWidget* kontrola : std::initializer_list<QWidget*>{
             ImageObicna, Label1, Label2, Label3, Label5, Label4, EditQo, EditLraspon, EditLuzeta,
             EditH, EditCpretpostavljeno, RadioButtonSamTraziC,
             RadioButtonRacunajSamoZaPretpostavljenoC})
        sidra->Dodaj(kontrola, Qt::LeftEdge | Qt::TopEdge);
    for (QWidget* kontrola : std::initializer_list<QWidget*>{
             Label6, Label7, Label8, Label9, EditCpoc, EditCkraj, EditCkorak, EditTacnost})
        sidra->Dodaj(kontrola, Qt::TopEdge | Qt::RightEdge);
    sidra->Dodaj(ButtonZatvori, Qt::RightEdge | Qt::BottomEdge);
    sidra->Dodaj(ButtonProracun, Qt::RightEdge | Qt::BottomEdge);
    sidra->Dodaj(MemoRezultat, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

bool TFormObicnaLancanica::ProracunUToku() const
{
    return trazenje_->UToku();
}

void TFormObicnaLancanica::ZameniTrazenje(Trazenje trazenje)
{
    trazenje_->ZameniTrazenje(std::move(trazenje));
}

Dokument TFormObicnaLancanica::NapraviDokument() const
{
    return DokumentSaIzvestajem(proracunat_, MemoRezultat);
}

QPlainTextEdit* TFormObicnaLancanica::PoljeIzvestaja() const
{
    return MemoRezultat;
}

void TFormObicnaLancanica::FormCreate()
{
    RadioButtonSamTraziC->setChecked(true);
    PrikaziPoljaZaRezim();
}

void TFormObicnaLancanica::RadioButtonSamTraziCClick()
{
    PrikaziPoljaZaRezim();
}

void TFormObicnaLancanica::RadioButtonRacunajSamoZaPretpostavljenoCClick()
{
    PrikaziPoljaZaRezim();
}

void TFormObicnaLancanica::PrikaziPoljaZaRezim()
{
    const std::initializer_list<QWidget*> poljaTrazenja{EditCpoc, EditCkraj, EditCkorak, EditTacnost,
                                                        Label6,   Label7,    Label8,     Label9};
    if (RadioButtonSamTraziC->isChecked()) {
        EditCpretpostavljeno->hide();
        Label4->hide();
        for (QWidget* kontrola : poljaTrazenja)
            kontrola->show();
    }
    if (RadioButtonRacunajSamoZaPretpostavljenoC->isChecked()) {
        EditCpretpostavljeno->show();
        Label4->show();
        for (QWidget* kontrola : poljaTrazenja)
            kontrola->hide();
    }
}

void TFormObicnaLancanica::closeEvent(QCloseEvent* dogadjaj)
{
    MinimizujUmestoZatvaranja(this, dogadjaj);
}

void TFormObicnaLancanica::ButtonProracunClick()
{
    if (trazenje_->UToku())
        return;
    MemoRezultat->clear();
    MemoRezultat->setToolTip(QString());
    const char separator = separator_();
    if (RadioButtonRacunajSamoZaPretpostavljenoC->isChecked())
        ProracunajZaPretpostavljenoC(separator);
    if (RadioButtonSamTraziC->isChecked())
        PokreniTrazenje(separator);
}

void TFormObicnaLancanica::ButtonZatvoriClick()
{
    trazenje_->Prekini(); // its destructor waits for the thread
    OslobodiProzor(this);
}

void TFormObicnaLancanica::ProracunajZaPretpostavljenoC(char separator)
{
    const std::string q0 = UStdString(EditQo->text());
    const std::string lRaspon = UStdString(EditLraspon->text());
    const std::string luzeta = UStdString(EditLuzeta->text());
    const std::string h = UStdString(EditH->text());
    const std::string c = UStdString(EditCpretpostavljeno->text());
    ListaRezultata lista;
    RezultatObicne rezultat{};
    const Ishod ishod =
        ProracunZaPretpostavljenoC({q0, lRaspon, luzeta, h, c}, separator, lista, &rezultat);
    proracunat_ = DokumentPretpostavljenogC({q0, lRaspon, luzeta, h, c}, {}, separator, {});
    if (ishod == Ishod::Izvestaj)
        proracunat_.velicine = TekstoviVelicina(VelicineObicne(rezultat), separator);
    PrikaziRezultat(MemoRezultat, lista, ishod);
}

void TFormObicnaLancanica::PokreniTrazenje(char separator)
{
    TTrazenjeUPozadini::Tekstovi tekstovi{
        UStdString(EditQo->text()),     UStdString(EditLraspon->text()),
        UStdString(EditLuzeta->text()), UStdString(EditH->text()),
        UStdString(EditCkorak->text()), UStdString(EditCpoc->text()),
        UStdString(EditCkraj->text()),  UStdString(EditTacnost->text())};
    proracunat_ = DokumentTrazenjaC({tekstovi[0], tekstovi[1], tekstovi[2], tekstovi[3],
                                     tekstovi[4], tekstovi[5], tekstovi[6], tekstovi[7]},
                                    {}, separator, {});
    CekajTrazenje(true);
    tekstoviTrazenja_ = tekstovi;
    separatorTrazenja_ = separator;
    trazenje_->Pokreni(std::move(tekstovi), separator);
}

void TFormObicnaLancanica::CekajTrazenje(bool ceka)
{
    const std::initializer_list<QWidget*> kontrole{
        ButtonProracun, EditQo, EditLraspon, EditLuzeta, EditH, EditCpretpostavljeno,
        RadioButtonSamTraziC, RadioButtonRacunajSamoZaPretpostavljenoC, EditCpoc, EditCkraj,
        EditCkorak, EditTacnost};
    if (ceka) {
        fokusPreTrazenja_ = window()->focusWidget();
        for (QWidget* k : kontrole)
            k->setEnabled(false);
        fokusTokomTrazenja_ = window()->focusWidget();
        return;
    }
    for (QWidget* k : kontrole)
        k->setEnabled(true);
    // A disabled control loses focus to the next one in the chain: give it back, unless the user
    // has put it elsewhere meanwhile.
    if (fokusPreTrazenja_ && fokusPreTrazenja_ != fokusTokomTrazenja_ &&
        window()->focusWidget() == fokusTokomTrazenja_)
        fokusPreTrazenja_->setFocus(Qt::OtherFocusReason);
}

void TFormObicnaLancanica::PrikaziZauzetost()
{
    if (!trazenje_->UToku() || dijalogTrazenja_)
        return;
    // Not modal: only this window waits (its controls are disabled); the frame, the menu and the
    // other calculation windows keep working.
    dijalogTrazenja_ = new QProgressDialog(QStringLiteral("Trazenje parametra c..."),
                                           QStringLiteral("Prekini"), 0, 0, this);
    dijalogTrazenja_->setWindowTitle(windowTitle());
    dijalogTrazenja_->setWindowModality(Qt::NonModal);
    dijalogTrazenja_->setAutoClose(false);
    dijalogTrazenja_->setAutoReset(false);
    dijalogTrazenja_->setMinimumDuration(0);
    connect(dijalogTrazenja_, &QProgressDialog::canceled, trazenje_, &TTrazenjeUPozadini::Prekini);
    // Over this window, not over the middle of the frame.
    dijalogTrazenja_->adjustSize();
    dijalogTrazenja_->move(mapToGlobal(rect().center()) - dijalogTrazenja_->rect().center());
    dijalogTrazenja_->show();
}

void TFormObicnaLancanica::TrazenjeZavrseno(const ListaRezultata& lista, Ishod ishod,
                                            const RezultatObicne& rezultat)
{
    if (dijalogTrazenja_) {
        dijalogTrazenja_->hide();
        dijalogTrazenja_->deleteLater();
    }
    if (ishod == Ishod::Izvestaj)
        proracunat_.velicine = TekstoviVelicina(VelicineTrazenjaC(rezultat), proracunat_.separator);
    if (ishod == Ishod::Prekinuto)
        PrikaziRezultat(MemoRezultat, {std::string(PrekinutoTrazenjeC)}, ishod);
    else
        PrikaziRezultat(MemoRezultat, lista, ishod);
    if (ishod == Ishod::Greska) {
        const TTrazenjeUPozadini::Tekstovi& t = tekstoviTrazenja_;
        MemoRezultat->setToolTip(UQString(RazlogGreskeTrazenjaC(
            {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}, separatorTrazenja_)));
    }
    CekajTrazenje(false);
}

} // namespace lancanica
