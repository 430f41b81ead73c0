// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitParabolicnaLancanica.hpp"

#include "Kontrole.hpp"
#include "ProracunParabolicne.hpp"
#include "Sidra.hpp"
#include "SlikaSvg.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lancanica {

namespace {
constexpr QSize projektovanaVelicina{769, 326};
} // namespace

TFormParabolicnaLancanica::TFormParabolicnaLancanica(IzvorSeparatora separator, QWidget* roditelj)
    : QWidget(roditelj), separator_(std::move(separator))
{
    setObjectName(QStringLiteral("FormParabolicnaLancanica"));
    setWindowTitle(QStringLiteral("Parabolicna lancanica"));
    setMinimumSize(projektovanaVelicina);
    resize(projektovanaVelicina);

    createDugmad();
    createSlika();
    createOznake();
    createPolja();
    createSidra();
    PostaviRedosledTabulatora(
        {ButtonZatvori, ButtonProracun, EditQo, EditH, EditLraspon, EditSo, MemoRezultat});
    EnterRacuna(this, ButtonProracun);

    connect(ButtonProracun, &QPushButton::clicked, this,
            &TFormParabolicnaLancanica::ButtonProracunClick);
    connect(ButtonZatvori, &QPushButton::clicked, this,
            &TFormParabolicnaLancanica::ButtonZatvoriClick);
}

void TFormParabolicnaLancanica::createDugmad()
{
    ButtonZatvori = NapraviDugme(this, "ButtonZatvori", {661, 293, 100, 25},
                                 QStringLiteral("zatvori obrazac"));
    ButtonProracun = NapraviDugme(this, "ButtonProracun", {580, 293, 75, 25},
                                  QStringLiteral("Proracun"));
}

void TFormParabolicnaLancanica::createSlika()
{
    ImageParabolicna = new SlikaSvg(QStringLiteral(":/slike/parabolicna.svg"), this);
    ImageParabolicna->setObjectName(QStringLiteral("ImageParabolicna"));
    ImageParabolicna->setGeometry(8, 8, 345, 278);
}

void TFormParabolicnaLancanica::createOznake()
{
    Label1 = NapraviLabelu(this, "Label1", {359, 8, 58, 13}, QStringLiteral("q0[kN/m] = "));
    Label5 = NapraviLabelu(this, "Label5", {571, 8, 187, 13},
                           QStringLiteral("visinsko rastojanje izmedju tacaka A i B"));
    Label2 = NapraviLabelu(this, "Label2", {361, 35, 68, 13}, QStringLiteral("Lraspon[m] = "));
    Label3 = NapraviLabelu(this, "Label3", {571, 35, 39, 13}, QStringLiteral("h [m] = "));
    Label6 = NapraviLabelu(this, "Label6", {356, 59, 206, 13},
                           QStringLiteral("vrednost sile zatezanja u temenu lancanice"));
    Label7 = NapraviLabelu(this, "Label7", {568, 59, 52, 13}, QStringLiteral(" So [kN] = "));
}

void TFormParabolicnaLancanica::createPolja()
{
    const TekstoviParabolicne& pocetni = PocetniTekstoviParabolicne;
    EditQo = NapraviPolje(this, "EditQo", {429, 5, 136, 21}, pocetni.q0);
    EditH = NapraviPolje(this, "EditH", {626, 32, 136, 21}, pocetni.h);
    EditLraspon = NapraviPolje(this, "EditLraspon", {429, 32, 136, 21}, pocetni.lRaspon);
    EditSo = NapraviPolje(this, "EditSo", {626, 56, 136, 21}, pocetni.so);
    MemoRezultat = NapraviMemo(this, "MemoRezultat", {361, 83, 400, 204});
}

void TFormParabolicnaLancanica::createSidra()
{
    auto* sidra = new Sidra(this, projektovanaVelicina);
    const Qt::Edges levoGore = Qt::LeftEdge | Qt::TopEdge;
    for (QWidget* kontrola : std::initializer_list<QWidget*>{
             ImageParabolicna, Label1, Label5, Label2, Label3, Label6, Label7, EditQo, EditH,
             EditLraspon, EditSo})
        sidra->Dodaj(kontrola, levoGore);
    sidra->Dodaj(ButtonZatvori, Qt::RightEdge | Qt::BottomEdge);
    sidra->Dodaj(ButtonProracun, Qt::RightEdge | Qt::BottomEdge);
    sidra->Dodaj(MemoRezultat, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

void TFormParabolicnaLancanica::closeEvent(QCloseEvent* dogadjaj)
{
    MinimizujUmestoZatvaranja(this, dogadjaj);
}

void TFormParabolicnaLancanica::ButtonProracunClick()
{
    MemoRezultat->clear();
    const std::string q0 = UStdString(EditQo->text());
    const std::string lRaspon = UStdString(EditLraspon->text());
    const std::string h = UStdString(EditH->text());
    const std::string so = UStdString(EditSo->text());
    const char separator = separator_();
    ListaRezultata lista;
    RezultatParabolicne rezultat{};
    const Ishod ishod = ProracunParabolicne({q0, lRaspon, h, so}, separator, lista, &rezultat);
    proracunat_ = DokumentParabolicne({q0, lRaspon, h, so}, {}, separator, {});
    if (ishod == Ishod::Izvestaj)
        proracunat_.velicine = TekstoviVelicina(VelicineParabolicne(rezultat), separator);
    PrikaziRezultat(MemoRezultat, lista, ishod);
}

Dokument TFormParabolicnaLancanica::NapraviDokument() const
{
    return DokumentSaIzvestajem(proracunat_, MemoRezultat);
}

QPlainTextEdit* TFormParabolicnaLancanica::PoljeIzvestaja() const
{
    return MemoRezultat;
}

void TFormParabolicnaLancanica::ButtonZatvoriClick()
{
    OslobodiProzor(this);
}

} // namespace lancanica
