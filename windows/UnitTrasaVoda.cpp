// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitTrasaVoda.hpp"

#include "DokumentTrase.hpp"
#include "PanelProvodnika.hpp"
#include "PlatnoTrase.hpp"
#include "RazlogGreske.hpp"
#include "TabelaUnosa.hpp"
#include "TabeleRezultata.hpp"
#include "Tastatura.hpp"
#include "TerenCsv.hpp"
#include "UpisDatoteke.hpp"
#include "UzduzniProfil.hpp"
#if defined(LANCANICA_DXF)
#include "Dxf.hpp"
#endif

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace lancanica {

namespace {

// The size the window opens at the first time: inside a frame maximised on a 1366 x 768 screen.
constexpr QSize pocetnaVelicina{1280, 640};
constexpr char kljucVelicine[] = "TrasaVoda/velicina";

// The names of the fields in messages.
constexpr char imeMontaze[] = "Temperatura montaze [C]";
constexpr char imeMontazneSile[] = "Montazna sila H [N]";
constexpr char imeMax[] = "Najveca temperatura [C]";
constexpr char imeSigurnosne[] = "Sigurnosna visina [m]";
constexpr char imeOpsega[] = "Opseg temperatura";
constexpr char imeIzvoraTerena[] = "Izvor terena"; // in the document's inputs

// The tables' names in messages and on their pages, and their columns.
constexpr char imeStubova[] = "Stubovi";
constexpr char imeTerena[] = "Teren";
constexpr char imeObjekata[] = "Objekti";

// The columns of the supports' and the objects' tables.
enum KolonaStuba : int {
    KolonaIme,
    KolonaStacionaze,
    KolonaKote,
    KolonaVisine,
    KolonaTipa,
    KolonaLanca,
    KolonaTezineLanca,
    KolonaUgla
};
enum KolonaObjekta : int { KolonaOpisa, KolonaStacionazeObjekta, KolonaKoteObjekta, KolonaPotrebne };

QList<KolonaUnosa> KoloneStubova()
{
    return {{QStringLiteral("Ime"), {QStringLiteral("ime"), QStringLiteral("naziv"),
                                     QStringLiteral("oznaka"), QStringLiteral("stub")},
             false},
            {QStringLiteral("Stacionaza [m]"), {QStringLiteral("stac"), QStringLiteral("x")}},
            {QStringLiteral("Kota [m]"), {QStringLiteral("kota"), QStringLiteral("z")}},
            {QStringLiteral("Visina [m]"), {QStringLiteral("visina"), QStringLiteral("h")}},
            {QStringLiteral("Tip"), {QStringLiteral("tip"), QStringLiteral("vrsta")}, false},
            {QStringLiteral("Lanac [m]"), {QStringLiteral("lanac"), QStringLiteral("duzina")}},
            {QStringLiteral("Tezina lanca [N]"), {QStringLiteral("tezina"), QStringLiteral("g")}},
            {QStringLiteral("Ugao [stepen]"), {QStringLiteral("ugao")}}};
}

QList<KolonaUnosa> KoloneTerena()
{
    return {{QStringLiteral("Stacionaza [m]"), {QStringLiteral("stac"), QStringLiteral("x")}},
            {QStringLiteral("Kota [m]"), {QStringLiteral("kota"), QStringLiteral("z"),
                                          QStringLiteral("visina")}}};
}

QList<KolonaUnosa> KoloneObjekata()
{
    return {{QStringLiteral("Opis"), {QStringLiteral("opis"), QStringLiteral("objekat"),
                                      QStringLiteral("naziv")},
             false},
            {QStringLiteral("Stacionaza [m]"), {QStringLiteral("stac"), QStringLiteral("x")}},
            {QStringLiteral("Kota vrha [m]"), {QStringLiteral("kota"), QStringLiteral("z")}},
            {QStringLiteral("Sigurnosna visina [m]"), {QStringLiteral("sig"),
                                                       QStringLiteral("potreb")}}};
}

// The first route of a new window: one span over level ground.
const QList<QStringList> pocetniStubovi{
    {QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("30"),
     QStringLiteral("zatezni"), QString(), QString(), QString()},
    {QStringLiteral("2"), QStringLiteral("300"), QString(), QStringLiteral("30"),
     QStringLiteral("zatezni"), QString(), QString(), QString()}};
const QList<QStringList> pocetniTeren{{QStringLiteral("0"), QStringLiteral("0")},
                                      {QStringLiteral("300"), QStringLiteral("0")}};

// Whether a row of a table holds nothing (added and not filled yet).
bool Prazan(const QStringList& red)
{
    return std::all_of(red.begin(), red.end(), [](const QString& c) { return c.isEmpty(); });
}

} // namespace

QString IzaberiTrasu(QWidget* roditelj, bool sacuvaj, const QString& predlog)
{
    return IzaberiDatotekuUlaza(roditelj,
                                sacuvaj ? QStringLiteral("Sacuvaj trasu")
                                        : QStringLiteral("Otvori trasu"),
                                {QStringLiteral("Trasa voda (*.lanc)")}, sacuvaj, predlog);
}

TFormTrasa::TFormTrasa(vod::Katalog katalog, IzvorSeparatora separator, QWidget* roditelj)
    : TProzorUlaza({QLatin1String(NaslovProzoraTrase), QStringLiteral("Trasa nije sacuvana"),
                    QStringLiteral("trasa.lanc"),
                    QStringLiteral("Trasa (%1) je izmenjena. Sacuvati izmene?"),
                    QStringLiteral("nova trasa")},
                   {kljucVelicine, pocetnaVelicina}, roditelj),
      separator_(std::move(separator))
{
    setObjectName(QStringLiteral("FormTrasa"));
    ZameniIzborDatoteke([this](const QString& predlog) { return IzaberiTrasu(this, true, predlog); });
    izborProfila_ = [this](const QString& predlog) {
        return IzaberiDatotekuUlaza(this, QStringLiteral("Sacuvaj profil"),
                                    {
#if defined(LANCANICA_DXF)
                                        QStringLiteral("DXF za CAD (*.dxf)"),
#endif
                                        QStringLiteral("SVG crtez (*.svg)")},
                                    true, predlog,
#if defined(LANCANICA_DXF)
                                    QStringLiteral("dxf"));
#else
                                    QStringLiteral("svg"));
#endif
    };
    izborTerena_ = [this](const QString& predlog) {
        return IzaberiDatotekuUlaza(this, QStringLiteral("Uvezi teren"),
                                    {QStringLiteral("Teren (*.csv *.txt)"),
                                     QStringLiteral("Sve datoteke (*)")},
                                    false, predlog);
    };
    PanelProvodnika = new TPanelProvodnika(std::move(katalog), separator_, this);
    connect(PanelProvodnika, &TPanelProvodnika::Promenjen, this, &TFormTrasa::PoljeChange);
    connect(PanelProvodnika, &TPanelProvodnika::Potvrdjen, this, &TFormTrasa::Preracunaj);
    createUslovi();
    createTabele();
    createRezultati();
    createRaspored();

    punim_ = true;
    PanelProvodnika->PostaviPocetne();
    EditTemperaturaMontaze->setText(QStringLiteral("15"));
    EditTemperaturaMax->setText(QStringLiteral("40"));
    EditSigurnosnaVisina->setText(QStringLiteral("7"));
    PostaviTabele(pocetniStubovi, pocetniTeren, {});
    punim_ = false;
    ZaboraviIzmenu();
    Preracunaj();
}

void TFormTrasa::createUslovi()
{
    EditTemperaturaMontaze = NovoPolje(this, "EditTemperaturaMontaze",
                                       "temperatura na kojoj se provodnik razvlaci [C]");
    EditMontaznaSila = NovoPolje(this, "EditMontaznaSila",
                                 "horizontalna sila montaze H [N]; prazno: iz jednacine stanja "
                                 "idealnog raspona svakog zateznog polja");
    EditMontaznaSila->setPlaceholderText(QStringLiteral("idealni raspon"));
    EditTemperaturaMax = NovoPolje(this, "EditTemperaturaMax",
                                   "temperatura toplog stanja (najveca strela) [C]");
    EditSigurnosnaVisina = NovoPolje(this, "EditSigurnosnaVisina",
                                     "potrebna sigurnosna visina provodnika iznad terena [m]");
    EditOpseg = NovoPolje(this, "EditOpseg",
                          "jos stanja bez leda: od:do:korak [C] (npr. -20:40:10); prazno: bez");
    for (QLineEdit* e : {EditTemperaturaMontaze, EditMontaznaSila, EditTemperaturaMax,
                         EditSigurnosnaVisina, EditOpseg}) {
        connect(e, &QLineEdit::textChanged, this, &TFormTrasa::PoljeChange);
        connect(e, &QLineEdit::returnPressed, this, &TFormTrasa::Preracunaj);
    }
}

void TFormTrasa::createTabele()
{
    const auto tabela = [this](QList<KolonaUnosa> kolone, const char* ime) {
        auto* t = new TTabelaUnosa(std::move(kolone), this);
        t->setObjectName(QLatin1String(ime));
        t->setToolTip(QStringLiteral(
            "Insert dodaje red, Delete brise, Ctrl+V lepi kolone iz tabele (prvi red sa imenima "
            "kolona ih rasporedjuje), Ctrl+Z ponistava izmenu, Ctrl+Y je vraca; desni taster "
            "misa nudi isto"));
        t->PostaviIzvorSeparatora(separator_);
        connect(t, &TTabelaUnosa::Promenjeni, this, &TFormTrasa::PoljeChange);
        return t;
    };
    TabelaStubova = tabela(KoloneStubova(), "TabelaStubova");
    TabelaStubova->setToolTip(TabelaStubova->toolTip() + QStringLiteral(
        "\nKota prazna: kota terena na stacionazi stuba. Tip: zatezni ili nosni; nosni stub "
        "ima lanac (duzina [m], tezina [N])."));
    TabelaTerena = tabela(KoloneTerena(), "TabelaTerena");
    TabelaObjekata = tabela(KoloneObjekata(), "TabelaObjekata");

    TabUlazi = new QTabWidget(this);
    TabUlazi->setObjectName(QStringLiteral("TabUlazi"));
    TabUlazi->addTab(TabelaStubova, QStringLiteral("St&ubovi"));
    TabUlazi->addTab(TabelaTerena, QStringLiteral("&Teren"));
    TabUlazi->addTab(TabelaObjekata, QStringLiteral("Ob&jekti"));

    ButtonDodajRed = new QPushButton(QStringLiteral("Dod&aj red"), this);
    ButtonDodajRed->setObjectName(QStringLiteral("ButtonDodajRed"));
    ButtonUkloniRed = new QPushButton(QStringLiteral("U&kloni red"), this);
    ButtonUkloniRed->setObjectName(QStringLiteral("ButtonUkloniRed"));
    ButtonUveziTeren = new QPushButton(QStringLiteral("Uve&zi teren..."), this);
    ButtonUveziTeren->setObjectName(QStringLiteral("ButtonUveziTeren"));
    ButtonUveziTeren->setToolTip(QStringLiteral(
        "teren iz CSV datoteke: stacionaza i kota u svakom redu (zaglavlje se preskace, "
        "decimalna tacka ili zarez)"));
    connect(ButtonDodajRed, &QPushButton::clicked, this, &TFormTrasa::ButtonDodajRedClick);
    connect(ButtonUkloniRed, &QPushButton::clicked, this, &TFormTrasa::ButtonUkloniRedClick);
    connect(ButtonUveziTeren, &QPushButton::clicked, this, &TFormTrasa::ButtonUveziTerenClick);

    LabelGreska = new QLabel(this);
    LabelGreska->setObjectName(QStringLiteral("LabelGreska"));
    LabelGreska->setStyleSheet(QStringLiteral("color: #b00000"));
    LabelGreska->setWordWrap(true);
    LabelGreska->setTextInteractionFlags(Qt::TextSelectableByMouse);

    MemoRezultat = new QPlainTextEdit(this);
    MemoRezultat->setObjectName(QStringLiteral("MemoRezultat"));
    MemoRezultat->setReadOnly(true);
    MemoRezultat->hide();
}

void TFormTrasa::createRezultati()
{
    LabelOcena = new QLabel(this);
    LabelOcena->setObjectName(QStringLiteral("LabelOcena"));
    LabelOcena->setWordWrap(true);
    LabelOcena->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ButtonUpozorenja = new QPushButton(this);
    ButtonUpozorenja->setObjectName(QStringLiteral("ButtonUpozorenja"));
    ButtonUpozorenja->setToolTip(QStringLiteral("provere koje trasa ne zadovoljava"));
    ButtonUpozorenja->setStyleSheet(QStringLiteral("color: #b00000"));
    ButtonUpozorenja->hide();
    connect(ButtonUpozorenja, &QPushButton::clicked, this, &TFormTrasa::ButtonUpozorenjaClick);
    ButtonStampaj = new QPushButton(QStringLiteral("&Stampaj..."), this);
    ButtonStampaj->setObjectName(QStringLiteral("ButtonStampaj"));
    ButtonStampaj->setToolTip(QStringLiteral(
        "profil na listovima A3 u razmeri, pa tabele i izvestaj (isto kao PDF)"));
    connect(ButtonStampaj, &QPushButton::clicked, this, &TFormTrasa::Stampanje);

    TabRezultati = new QTabWidget(this);
    TabRezultati->setObjectName(QStringLiteral("TabRezultati"));

    auto* profil = new QWidget;
    profil->setObjectName(QStringLiteral("StranaProfila"));
    PlatnoTrase = new TPlatnoTrase(profil);
    PlatnoTrase->setObjectName(QStringLiteral("PlatnoTrase"));
    LabelTacka = new QLabel(profil);
    LabelTacka->setObjectName(QStringLiteral("LabelTacka"));
    LabelTacka->setText(QStringLiteral(" "));
    connect(PlatnoTrase, &TPlatnoTrase::TackaTrase, LabelTacka, [this](const QString& opis) {
        LabelTacka->setText(opis.isEmpty() ? QStringLiteral(" ") : opis);
    });
    ButtonSacuvajProfil = new QPushButton(QStringLiteral("Sacuvaj profil kao DXF/SVG..."), profil);
    ButtonSacuvajProfil->setObjectName(QStringLiteral("ButtonSacuvajProfil"));
    ButtonSacuvajProfil->setToolTip(QStringLiteral(
        "uzduzni profil za CAD (DXF, u metrima) ili kao SVG crtez u razmeri"));
    connect(ButtonSacuvajProfil, &QPushButton::clicked, this,
            &TFormTrasa::ButtonSacuvajProfilClick);
    auto* p = new QVBoxLayout(profil);
    p->addWidget(PlatnoTrase, 1);
    auto* ispod = new QHBoxLayout;
    ispod->addWidget(LabelTacka, 1);
    ispod->addWidget(ButtonSacuvajProfil);
    p->addLayout(ispod);
    profil->setFocusProxy(PlatnoTrase);
    TabRezultati->addTab(profil, QStringLiteral("Pro&fil"));

    const auto strana = [this](QTableWidget*& tabela, const char* ime, const char* naslov) {
        auto* s = new QWidget;
        tabela = TabelaRezultata(s, ime);
        IzlazIzTabeleCtrlTab(tabela);
        KopiranjeCelija(tabela);
        (new QVBoxLayout(s))->addWidget(tabela);
        s->setFocusProxy(tabela);
        TabRezultati->addTab(s, QLatin1String(naslov));
    };
    strana(TabelaRasponaTrase, "TabelaRasponaTrase", "Rasponi");
    strana(TabelaStubovaTrase, "TabelaStubovaTrase", "Stu&bovi");
    strana(TabelaObjekataTrase, "TabelaObjekataTrase", "Obj&ekti");
}

void TFormTrasa::createRaspored()
{
    QGridLayout* u = PanelProvodnika->MrezaUslova();
    u->addWidget(PanelProvodnika->Labela("t &montaze [C]:", EditTemperaturaMontaze), 1, 2);
    u->addWidget(EditTemperaturaMontaze, 1, 3);
    u->addWidget(PanelProvodnika->Labela("H montaze [&N]:", EditMontaznaSila), 2, 0);
    u->addWidget(EditMontaznaSila, 2, 1);
    u->addWidget(PanelProvodnika->Labela("t ma&x [C]:", EditTemperaturaMax), 2, 2);
    u->addWidget(EditTemperaturaMax, 2, 3);
    u->addWidget(PanelProvodnika->Labela("sigurnosna &h [m]:", EditSigurnosnaVisina), 3, 0);
    u->addWidget(EditSigurnosnaVisina, 3, 1);
    u->addWidget(PanelProvodnika->Labela("opseg t [&C]:", EditOpseg), 3, 2);
    u->addWidget(EditOpseg, 3, 3);

    auto* ulazi = new QWidget(this);
    auto* levo = new QVBoxLayout(ulazi);
    levo->setContentsMargins(0, 0, 0, 0);
    levo->addWidget(PanelProvodnika);
    levo->addWidget(TabUlazi, 1);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(ButtonDodajRed);
    dugmad->addWidget(ButtonUkloniRed);
    dugmad->addStretch(1);
    dugmad->addWidget(ButtonUveziTeren);
    levo->addLayout(dugmad);
    levo->addWidget(LabelGreska);
    ulazi->setMinimumWidth(380);

    auto* rezultati = new QWidget(this);
    auto* desno = new QVBoxLayout(rezultati);
    desno->setContentsMargins(0, 0, 0, 0);
    auto* ocena = new QHBoxLayout;
    ocena->addWidget(LabelOcena, 1);
    ocena->addWidget(ButtonUpozorenja);
    ocena->addWidget(ButtonStampaj);
    desno->addLayout(ocena);
    desno->addWidget(TabRezultati, 1);

    // The inputs and the results side by side; the user drags the border for a wider table.
    auto* podela = new QSplitter(Qt::Horizontal, this);
    podela->setObjectName(QStringLiteral("PodelaTrase"));
    podela->addWidget(ulazi);
    podela->addWidget(rezultati);
    podela->setChildrenCollapsible(false);
    podela->setStretchFactor(1, 1);
    podela->setSizes({480, 800});
    (new QHBoxLayout(this))->addWidget(podela);

    setTabOrder(PanelProvodnika->PoslednjaKontrola(), EditTemperaturaMontaze);
    setTabOrder(EditTemperaturaMontaze, EditMontaznaSila);
    setTabOrder(EditMontaznaSila, EditTemperaturaMax);
    setTabOrder(EditTemperaturaMax, EditSigurnosnaVisina);
    setTabOrder(EditSigurnosnaVisina, EditOpseg);
    setTabOrder(EditOpseg, TabUlazi);
    setTabOrder(TabUlazi, TabelaStubova);
    setTabOrder(TabelaStubova, TabelaTerena);
    setTabOrder(TabelaTerena, TabelaObjekata);
    setTabOrder(TabelaObjekata, ButtonDodajRed);
    setTabOrder(ButtonDodajRed, ButtonUkloniRed);
    setTabOrder(ButtonUkloniRed, ButtonUveziTeren);
    setTabOrder(ButtonUveziTeren, ButtonStampaj);
    setTabOrder(ButtonStampaj, TabRezultati);

    // What Tab walks, top to bottom and left to right: the panel's controls in their order, the
    // fields, the inputs' tab bar and the table shown, the buttons, the results' tab bar and the
    // page shown (focusNextPrevChild).
    for (QWidget* w = PanelProvodnika->PrvaKontrola(); w != nullptr; w = w->nextInFocusChain()) {
        if (PanelProvodnika->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            w->focusProxy() == nullptr)
            redosledFokusa_.push_back(w);
        if (w == PanelProvodnika->PoslednjaKontrola())
            break;
    }
    redosledFokusa_.insert(
        redosledFokusa_.end(),
        {EditTemperaturaMontaze, EditMontaznaSila, EditTemperaturaMax, EditSigurnosnaVisina,
         EditOpseg, TabUlazi->tabBar(), TabelaStubova, TabelaTerena, TabelaObjekata,
         ButtonDodajRed, ButtonUkloniRed, ButtonUveziTeren, ButtonUpozorenja, ButtonStampaj,
         TabRezultati->tabBar(), PlatnoTrase, ButtonSacuvajProfil, TabelaRasponaTrase,
         TabelaStubovaTrase, TabelaObjekataTrase});
    for (TTabelaUnosa* t : {TabelaStubova, TabelaTerena, TabelaObjekata})
        IzlazIzTabeleCtrlTab(t);
    FokusUStranuTaba(TabUlazi);
    FokusUStranuTaba(TabRezultati);

    // The zoom of the profile from anywhere in the results, the profile shown.
    const auto precica = [](QWidget* gde, QKeySequence taster, auto radnja) {
        auto* s = new QShortcut(taster, gde);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, gde, radnja);
    };
    const auto uvecaj = [this](int koraka) {
        return [this, koraka] {
            TabRezultati->setCurrentWidget(PlatnoTrase->parentWidget());
            PlatnoTrase->UvecajKorakom(koraka);
        };
    };
    precica(rezultati, QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
        TabRezultati->setCurrentWidget(PlatnoTrase->parentWidget());
        PlatnoTrase->Uklopi();
    });
    precica(rezultati, QKeySequence(Qt::CTRL | Qt::Key_Plus), uvecaj(1));
    precica(rezultati, QKeySequence(Qt::CTRL | Qt::Key_Equal), uvecaj(1));
    precica(rezultati, QKeySequence(Qt::CTRL | Qt::Key_Minus), uvecaj(-1));
    ZatvaranjeCtrlF4(this);
}

bool TFormTrasa::focusNextPrevChild(bool napred)
{
    QWidget* sledeci = SledeciURedosledu(redosledFokusa_, focusWidget(), napred, this);
    if (sledeci == nullptr)
        return TProzorUlaza::focusNextPrevChild(napred);
    sledeci->setFocus(napred ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TFormTrasa::PoljeChange()
{
    if (punim_)
        return;
    OznaciIzmenu();
    Preracunaj();
}

std::optional<vod::Trasa> TFormTrasa::Trasa(QString* greska) const
{
    const char sep = separator_();
    QString g;
    vod::Trasa t;
    Provodnik p;
    UsloviProvodnika uslovi;
    PanelProvodnika->Citaj(p, uslovi, g);
    t.provodnik = PanelProvodnika->Opis(p);
    t.sigmaM = uslovi.sigmaM;
    t.k = uslovi.k;
    t.p = uslovi.p;
    const auto broj = [&](const QLineEdit* e, const char* naziv, bool opciono = false) {
        return ProcitajPolje(e->text(), QLatin1String(naziv), sep, g, opciono);
    };
    t.tMontaze = broj(EditTemperaturaMontaze, imeMontaze).value_or(0);
    t.montaznaSila = broj(EditMontaznaSila, imeMontazneSile, true);
    t.tMax = broj(EditTemperaturaMax, imeMax).value_or(0);
    t.sigurnosnaVisina = broj(EditSigurnosnaVisina, imeSigurnosne).value_or(0);
    if (const QString opseg = EditOpseg->text().trimmed(); !opseg.isEmpty()) {
        const QStringList delovi = opseg.split(QLatin1Char(':'));
        if (delovi.size() != 3) {
            if (g.isEmpty())
                g = QStringLiteral("%1 nije oblika od:do:korak (zadato: \"%2\")")
                        .arg(QLatin1String(imeOpsega), opseg);
        } else {
            const QString ime = QLatin1String(imeOpsega);
            OpsegTemperatura o;
            o.od = ProcitajPolje(delovi[0], ime + QStringLiteral(" od"), sep, g).value_or(0);
            o.doT = ProcitajPolje(delovi[1], ime + QStringLiteral(" do"), sep, g).value_or(0);
            o.korak = ProcitajPolje(delovi[2], ime + QStringLiteral(" korak"), sep, g).value_or(0);
            t.opseg = o;
        }
    }

    // A cell of a table: its message names the table, the row as numbered on screen and the
    // column.
    const auto imeCelije = [](const TTabelaUnosa* tabela, const char* imeTabele, int red,
                              int kolona) {
        return QStringLiteral("%1, red %2, %3")
            .arg(QLatin1String(imeTabele))
            .arg(red + 1)
            .arg(tabela->horizontalHeaderItem(kolona)->text());
    };
    const auto celija = [&](const TTabelaUnosa* tabela, const char* imeTabele, int red,
                            const QStringList& tekstovi, int kolona, bool opciono = false) {
        return ProcitajPolje(tekstovi[kolona], imeCelije(tabela, imeTabele, red, kolona), sep, g,
                             opciono);
    };
    const auto greskaCelije = [&](const TTabelaUnosa* tabela, const char* imeTabele, int red,
                                  int kolona, const QString& poruka) {
        if (g.isEmpty())
            g = imeCelije(tabela, imeTabele, red, kolona) + QStringLiteral(": ") + poruka;
    };

    const QList<QStringList> stubovi = TabelaStubova->Tekstovi();
    for (int i = 0; i < stubovi.size(); ++i) {
        const QStringList& r = stubovi[i];
        if (Prazan(r))
            continue;
        const auto c = [&](int kolona, bool opciono = false) {
            return celija(TabelaStubova, imeStubova, i, r, kolona, opciono);
        };
        Stub s;
        s.ime = UStdString(r[KolonaIme]);
        s.stacionaza = c(KolonaStacionaze).value_or(0);
        if (const std::optional<Broj> kota = c(KolonaKote, true))
            s.kota = *kota;
        else
            t.kotaSaTerena.push_back(t.stubovi.size());
        s.visina = c(KolonaVisine).value_or(0);
        const std::optional<TipStuba> tip = vod::TipStubaPoImenu(UStdString(r[KolonaTipa].toLower()));
        if (r[KolonaTipa].isEmpty())
            greskaCelije(TabelaStubova, imeStubova, i, KolonaTipa,
                         QStringLiteral("nije zadat (zatezni ili nosni)"));
        else if (!tip)
            greskaCelije(TabelaStubova, imeStubova, i, KolonaTipa,
                         QStringLiteral("zatezni ili nosni (zadato: \"%1\")").arg(r[KolonaTipa]));
        s.tip = tip.value_or(TipStuba::Zatezni);
        if (s.tip == TipStuba::Nosni) {
            s.lanac.duzina = c(KolonaLanca).value_or(0);
            s.lanac.tezina = c(KolonaTezineLanca).value_or(0);
        } else {
            for (const int k : {KolonaLanca, KolonaTezineLanca})
                if (!r[k].isEmpty())
                    greskaCelije(TabelaStubova, imeStubova, i, k,
                                 QStringLiteral("zatezni stub nema lanac"));
        }
        s.ugao = c(KolonaUgla, true);
        t.stubovi.push_back(std::move(s));
    }
    const QList<QStringList> teren = TabelaTerena->Tekstovi();
    for (int i = 0; i < teren.size(); ++i) {
        if (Prazan(teren[i]))
            continue;
        TackaTerena tacka;
        tacka.stacionaza = celija(TabelaTerena, imeTerena, i, teren[i], 0).value_or(0);
        tacka.kota = celija(TabelaTerena, imeTerena, i, teren[i], 1).value_or(0);
        t.teren.push_back(tacka);
    }
    const QList<QStringList> objekti = TabelaObjekata->Tekstovi();
    for (int i = 0; i < objekti.size(); ++i) {
        const QStringList& r = objekti[i];
        if (Prazan(r))
            continue;
        ObjekatTrase o;
        o.opis = UStdString(r[KolonaOpisa]);
        o.stacionaza = celija(TabelaObjekata, imeObjekata, i, r, KolonaStacionazeObjekta).value_or(0);
        o.kota = celija(TabelaObjekata, imeObjekata, i, r, KolonaKoteObjekta).value_or(0);
        o.sigurnosnaVisina = celija(TabelaObjekata, imeObjekata, i, r, KolonaPotrebne).value_or(0);
        t.objekti.push_back(std::move(o));
    }
    if (t.stubovi.empty() && g.isEmpty())
        g = QStringLiteral("Stubovi: nije zadat nijedan stub");
    if (!g.isEmpty()) {
        if (greska != nullptr)
            *greska = g;
        return std::nullopt;
    }
    return t;
}

void TFormTrasa::PostaviTrasu(const vod::Trasa& t)
{
    const char sep = separator_();
    punim_ = true;
    // The results of the window before belong to other input: nothing shows until this computes.
    rezultat_.reset();
    izvorTerena_.clear();
    OcistiRezultat();
    PanelProvodnika->Postavi(t.provodnik, {t.sigmaM, t.k, t.p});
    const auto tekst = [sep](Broj v) { return TekstPolja(v, sep); };
    EditTemperaturaMontaze->setText(tekst(t.tMontaze));
    EditMontaznaSila->setText(t.montaznaSila ? tekst(*t.montaznaSila) : QString());
    EditTemperaturaMax->setText(tekst(t.tMax));
    EditSigurnosnaVisina->setText(tekst(t.sigurnosnaVisina));
    EditOpseg->setText(t.opseg ? tekst(t.opseg->od) + QLatin1Char(':') + tekst(t.opseg->doT) +
                                     QLatin1Char(':') + tekst(t.opseg->korak)
                               : QString());
    QList<QStringList> stubovi;
    for (std::size_t i = 0; i < t.stubovi.size(); ++i) {
        const Stub& s = t.stubovi[i];
        const bool saTerena =
            std::find(t.kotaSaTerena.begin(), t.kotaSaTerena.end(), i) != t.kotaSaTerena.end();
        const bool nosni = s.tip == TipStuba::Nosni;
        stubovi.append({UQString(s.ime), tekst(s.stacionaza), saTerena ? QString() : tekst(s.kota),
                        tekst(s.visina), UQString(std::string(vod::ImeTipaStuba(s.tip))),
                        nosni ? tekst(s.lanac.duzina) : QString(),
                        nosni ? tekst(s.lanac.tezina) : QString(),
                        s.ugao ? tekst(*s.ugao) : QString()});
    }
    QList<QStringList> teren;
    for (const TackaTerena& p : t.teren)
        teren.append({tekst(p.stacionaza), tekst(p.kota)});
    QList<QStringList> objekti;
    for (const ObjekatTrase& o : t.objekti)
        objekti.append({UQString(o.opis), tekst(o.stacionaza), tekst(o.kota),
                        tekst(o.sigurnosnaVisina)});
    PostaviTabele(stubovi, teren, objekti);
    punim_ = false;
    ZaboraviIzmenu();
    Preracunaj();
}

void TFormTrasa::PostaviTabele(const QList<QStringList>& stubovi,
                               const QList<QStringList>& teren, const QList<QStringList>& objekti)
{
    const std::pair<TTabelaUnosa*, const QList<QStringList>*> tabele[] = {
        {TabelaStubova, &stubovi}, {TabelaTerena, &teren}, {TabelaObjekata, &objekti}};
    for (const auto& [tabela, redovi] : tabele) {
        // Each table keeps one row to type into.
        tabela->PostaviTekstove(redovi->isEmpty() ? QList<QStringList>{QStringList()} : *redovi);
        tabela->ZaboraviIzmene();
    }
}

void TFormTrasa::Preracunaj()
{
    PanelProvodnika->OsveziOznaku();
    const char sep = separator_();
    QString greska;
    const std::optional<vod::Trasa> t = Trasa(&greska);
    if (!t) {
        PrikaziGresku(greska);
        return;
    }
    try {
        const UlazTrase ulaz = vod::UlazTraseIzDatoteke(*t, PanelProvodnika->Katalog());
        RezultatTrase r = RacunajTrasu(ulaz, sep);
        separatorRezultata_ = sep;
        PrikaziRezultat(r);
        rezultat_ = std::move(r);
    } catch (const std::exception& e) {
        PrikaziGresku(UQString(e.what()));
    }
}

void TFormTrasa::PrikaziGresku(const QString& poruka)
{
    greska_ = poruka;
    LabelGreska->setText(poruka);
    if (!rezultat_)
        OcistiRezultat(); // no good result of this input yet: nothing to grey
    // The verdict of the last good input stays, grey, saying it is stale and why.
    LabelOcena->setEnabled(false);
    ButtonUpozorenja->setEnabled(false);
    if (rezultat_) {
        LabelOcena->setText(QStringLiteral("zastarelo (%1): %2").arg(poruka, ocena_));
        LabelOcena->setStyleSheet(QStringLiteral("color: #808080"));
    }
    PlatnoTrase->OznaciZastarelo(rezultat_.has_value());
    for (int i = 1; i < TabRezultati->count(); ++i)
        TabRezultati->widget(i)->setEnabled(false);
}

void TFormTrasa::OcistiRezultat()
{
    LabelOcena->clear();
    ButtonUpozorenja->hide();
    for (QTableWidget* t : {TabelaRasponaTrase, TabelaStubovaTrase, TabelaObjekataTrase}) {
        t->clear();
        t->setRowCount(0);
        t->setColumnCount(0);
    }
    PlatnoTrase->Obrisi();
    LabelTacka->setText(QStringLiteral(" "));
    MemoRezultat->clear();
    ulaziRezultata_.clear();
}

void TFormTrasa::PrikaziRezultat(const RezultatTrase& r)
{
    const char sep = separatorRezultata_;
    greska_.clear();
    LabelGreska->clear();
    LabelOcena->setEnabled(true);
    ocena_ = UQString(OcenaTrase(r, sep));
    LabelOcena->setText(ocena_);
    LabelOcena->setStyleSheet(r.zadovoljava ? QStringLiteral("color: #006000; font-weight: bold")
                                            : QStringLiteral("color: #b00000; font-weight: bold"));
    ButtonUpozorenja->setEnabled(true);
    ButtonUpozorenja->setVisible(!r.upozorenja.empty());
    ButtonUpozorenja->setText(UQString(BrojUpozorenja(r.upozorenja.size())) +
                              QStringLiteral("..."));
    for (int i = 0; i < TabRezultati->count(); ++i)
        TabRezultati->widget(i)->setEnabled(true);

    PlatnoTrase->Prikazi(NacrtajUzduzniProfil(r, sep));
    for (QTableWidget* t : {TabelaRasponaTrase, TabelaStubovaTrase, TabelaObjekataTrase}) {
        t->clear();
        t->setRowCount(0);
    }
    // The tables rounded as an engineer reads them, each number in full in its tooltip and in a
    // copy.
    const auto tabela = [sep](QTableWidget* w, auto napravi) {
        const TabelaDokumenta puna = napravi(ZapisTabele::Pun);
        DodajTabelu(w, napravi(ZapisTabele::Zaokruzen), QString(), &puna);
    };
    tabela(TabelaRasponaTrase,
           [&](ZapisTabele z) { return lancanica::TabelaRasponaTrase(r, sep, z); });
    tabela(TabelaStubovaTrase,
           [&](ZapisTabele z) { return lancanica::TabelaStubovaTrase(r, sep, z); });
    tabela(TabelaObjekataTrase,
           [&](ZapisTabele z) { return lancanica::TabelaObjekataTrase(r, sep, z); });
    // A row where a check fails, in red: a crossing without its clearance, a support pulled up
    // or its string turned over (the message in the row header's tooltip).
    const auto crven = [](QTableWidget* t, int red, const QString& zasto) {
        t->verticalHeaderItem(red)->setForeground(QColor(0xb0, 0, 0));
        t->verticalHeaderItem(red)->setToolTip(zasto);
        for (int k = 0; k < t->columnCount(); ++k)
            if (QTableWidgetItem* c = t->item(red, k))
                c->setForeground(QColor(0xb0, 0, 0));
    };
    for (int red = 0; red < TabelaObjekataTrase->rowCount(); ++red) {
        const auto i = static_cast<std::size_t>(red);
        if (i < r.objekti.size() && !r.objekti[i].zadovoljava)
            crven(TabelaObjekataTrase, red, QString());
    }
    const std::vector<std::string> upozorenjaStubova = UpozorenjaStubovaTrase(r);
    for (int red = 0; red < TabelaStubovaTrase->rowCount(); ++red) {
        const auto i = static_cast<std::size_t>(red);
        if (i < upozorenjaStubova.size() && !upozorenjaStubova[i].empty())
            crven(TabelaStubovaTrase, red, UQString(upozorenjaStubova[i]));
    }

    ListaRezultata izvestaj;
    IzvestajTrase(r, sep, izvestaj);
    MemoRezultat->setPlainText(SpojiLinije(izvestaj));

    // The inputs of the document as the fields show them now.
    ulaziRezultata_.clear();
    PanelProvodnika->DodajUlaze(ulaziRezultata_);
    const auto ulaz = [this](const char* labela, const QString& tekst, const char* jedinica) {
        ulaziRezultata_.push_back({labela, UStdString(tekst), jedinica});
    };
    ulaz("Temperatura montaze", EditTemperaturaMontaze->text(), "C");
    if (!EditMontaznaSila->text().trimmed().isEmpty())
        ulaz("Montazna sila H", EditMontaznaSila->text(), "N");
    ulaz("Najveca temperatura", EditTemperaturaMax->text(), "C");
    ulaz("Sigurnosna visina", EditSigurnosnaVisina->text(), "m");
    if (!EditOpseg->text().trimmed().isEmpty())
        ulaz("Opseg temperatura", EditOpseg->text(), "C");
    ulaz("Stubova", QString::number(r.ulaz.stubovi.size()), "");
    ulaz(imeIzvoraTerena, QString(), ""); // named when the document is made (IzvorTerena)
    ulaz("Tacaka terena", QString::number(r.ulaz.teren.size()), "");
    ulaz("Objekata", QString::number(r.ulaz.objekti.size()), "");
}

TTabelaUnosa* TFormTrasa::TekucaTabela() const
{
    return qobject_cast<TTabelaUnosa*>(TabUlazi->currentWidget());
}

void TFormTrasa::ButtonDodajRedClick()
{
    if (TTabelaUnosa* t = TekucaTabela()) {
        t->DodajRed();
        t->setFocus();
    }
}

void TFormTrasa::ButtonUkloniRedClick()
{
    if (TTabelaUnosa* t = TekucaTabela()) {
        t->UkloniRedove();
        t->setFocus();
    }
}

void TFormTrasa::ButtonUpozorenjaClick()
{
    if (!rezultat_)
        return;
    QStringList linije;
    for (const std::string& l : LinijeUpozorenja(*rezultat_))
        linije.append(UQString(l));
    Poruci(linije.join(QLatin1Char('\n')));
}

void TFormTrasa::ButtonSacuvajProfilClick()
{
    const QString predlog = Putanja().isEmpty()
                                ? QStringLiteral("profil")
                                : QFileInfo(Putanja()).path() + QLatin1Char('/') +
                                      QFileInfo(Putanja()).completeBaseName();
    const QString putanja = izborProfila_(predlog);
    if (!putanja.isEmpty())
        SacuvajProfil(putanja);
}

bool TFormTrasa::SacuvajProfil(const QString& putanja)
{
    const UzduzniProfil* profil = PlatnoTrase->Profil();
    const QString vrsta = QFileInfo(putanja).suffix().toLower();
    std::string tekst;
    QString greska;
    if (profil == nullptr || !greska_.isEmpty())
        greska = QStringLiteral("nema izracunatog profila za ovaj unos");
    else if (vrsta == QLatin1String("svg"))
        tekst = UpisiSvgProfila(*profil);
#if defined(LANCANICA_DXF)
    else if (vrsta == QLatin1String("dxf")) {
        try {
            tekst = UpisiDxf(*profil);
        } catch (const std::exception& e) {
            greska = UQString(e.what());
        }
    }
#endif
    else
        greska = QStringLiteral("nepoznat format (.dxf ili .svg)");
    if (greska.isEmpty())
        if (const std::error_code g = UpisiDatoteku(UPutanju(putanja), tekst))
            greska = UQString(RazlogGreske(g));
    if (!greska.isEmpty()) {
        Poruci(QStringLiteral("Profil nije sacuvan u datoteku\n%1\n\nRazlog: %2")
                   .arg(putanja, greska));
        return false;
    }
    return true;
}

void TFormTrasa::ButtonUveziTerenClick()
{
    const QString putanja =
        izborTerena_(Putanja().isEmpty() ? QString() : QFileInfo(Putanja()).path());
    if (!putanja.isEmpty())
        UveziTeren(putanja);
}

bool TFormTrasa::UveziTeren(const QString& putanja)
{
    std::vector<TackaTerena> teren;
    try {
        teren = vod::UcitajTerenCsv(UPutanju(putanja));
    } catch (const std::exception& e) {
        Poruci(QStringLiteral("Teren nije uvezen.\n\n%1").arg(UQString(e.what())));
        return false;
    }
    const char sep = separator_();
    QList<QStringList> redovi;
    for (const TackaTerena& p : teren)
        redovi.append({TekstPolja(p.stacionaza, sep), TekstPolja(p.kota, sep)});
    if (redovi.isEmpty())
        redovi.append(QStringList());
    TabUlazi->setCurrentWidget(TabelaTerena);
    izvorTerena_ = QFileInfo(putanja).fileName();
    TabelaTerena->PostaviTekstove(redovi); // one change: Ctrl+Z takes the whole import back
    return true;
}

std::optional<std::string> TFormTrasa::TekstDatoteke(QString& greska) const
{
    const std::optional<vod::Trasa> t = Trasa(&greska);
    return t ? std::optional<std::string>(vod::UpisiTrasu(*t)) : std::nullopt;
}

Dokument TFormTrasa::NapraviDokument() const
{
    if (!rezultat_) {
        Dokument d;
        d.naslov = NaslovProzoraTrase;
        d.datum = DanasnjiDatum();
        return d;
    }
    const std::string projekat = Putanja().isEmpty()
                                     ? std::string(NaslovProzoraTrase)
                                     : UStdString(QFileInfo(Putanja()).completeBaseName());
    std::vector<UlazDokumenta> ulazi = ulaziRezultata_;
    for (UlazDokumenta& u : ulazi)
        if (u.labela == imeIzvoraTerena)
            u.tekst = UStdString(IzvorTerena());
    return DokumentTrase(std::move(ulazi), *rezultat_, separatorRezultata_, DanasnjiDatum(),
                         projekat);
}

QString TFormTrasa::IzvorTerena() const
{
    if (!izvorTerena_.isEmpty())
        return izvorTerena_ + QStringLiteral(" (uvezen)");
    return Putanja().isEmpty() ? QStringLiteral("uneto u tabelu") : QFileInfo(Putanja()).fileName();
}

QPlainTextEdit* TFormTrasa::PoljeIzvestaja() const
{
    return MemoRezultat;
}

} // namespace lancanica
