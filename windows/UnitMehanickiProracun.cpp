// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitMehanickiProracun.hpp"

#include "DokumentStanja.hpp"
#include "PanelProvodnika.hpp"
#include "PlatnoDijagrama.hpp"
#include "PlatnoProfila.hpp"
#include "TabelaRaspona.hpp"
#include "TabeleRezultata.hpp"
#include "UpozorenjaStanja.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace lancanica {

namespace {

// The size the window opens at the first time: the inputs and the first tab whole inside a frame
// maximised on a 1366 x 768 screen.
constexpr QSize pocetnaVelicina{1180, 600};
constexpr char kljucVelicine[] = "MehanickiProracun/velicina";
// The drawings in a document, in pixels of the SVG (the page scales them to its width).
constexpr QSize velicinaCrtezaUDokumentu{900, 520};

// The first span of a new window.
constexpr char pocetniRaspon[] = "300";

// The names of the fields in messages, as the core names the same quantities.
constexpr char imeOd[] = "Pocetna temperatura [C]";
constexpr char imeDo[] = "Krajnja temperatura [C]";
constexpr char imeKoraka[] = "Korak temperature [C]";
constexpr char imeSigurnosti[] = "Potrebna sigurnost Fp/Tmax";

} // namespace

QString IzaberiZateznoPolje(QWidget* roditelj, bool sacuvaj, const QString& predlog)
{
    return IzaberiDatotekuUlaza(roditelj,
                                sacuvaj ? QStringLiteral("Sacuvaj ulazne podatke")
                                        : QStringLiteral("Otvori zatezno polje"),
                                {QStringLiteral("Zatezno polje (*.lanc)")}, sacuvaj, predlog);
}

TFormMehanickiProracun::TFormMehanickiProracun(vod::Katalog katalog, IzvorSeparatora separator,
                                               QWidget* roditelj)
    : TProzorUlaza({UQString(NaslovMehanickogProracuna),
                    QStringLiteral("Ulazni podaci nisu sacuvani"),
                    QStringLiteral("zatezno-polje.lanc"),
                    QStringLiteral("Ulazni podaci (%1) su izmenjeni. Sacuvati izmene?"),
                    QStringLiteral("novo zatezno polje")},
                   {kljucVelicine, pocetnaVelicina}, roditelj),
      separator_(std::move(separator))
{
    setObjectName(QStringLiteral("FormMehanickiProracun"));
    ZameniIzborDatoteke(
        [this](const QString& predlog) { return IzaberiZateznoPolje(this, true, predlog); });
    PanelProvodnika = new TPanelProvodnika(std::move(katalog), separator_, this);
    connect(PanelProvodnika, &TPanelProvodnika::Promenjen, this,
            &TFormMehanickiProracun::PoljeChange);
    connect(PanelProvodnika, &TPanelProvodnika::Potvrdjen, this,
            &TFormMehanickiProracun::Preracunaj);
    createParametri();
    createRasponi();
    createRezultati();
    createRaspored();

    // The first conductor, the usual section of a 110 kV line, one span.
    punim_ = true;
    PanelProvodnika->PostaviPocetne();
    EditTemperaturaOd->setText(QStringLiteral("-20"));
    EditTemperaturaDo->setText(QStringLiteral("40"));
    EditTemperaturaKorak->setText(QStringLiteral("5"));
    TabelaRaspona->PostaviTekstove({{QLatin1String(pocetniRaspon), QStringLiteral("0")}});
    TabelaRaspona->ZaboraviIzmene();
    punim_ = false;
    OsveziNaslov();
    Preracunaj();
}

void TFormMehanickiProracun::createParametri()
{
    ComboBoxMetoda = new QComboBox(this);
    ComboBoxMetoda->setObjectName(QStringLiteral("ComboBoxMetoda"));
    ComboBoxMetoda->addItems({QStringLiteral("tacna"), QStringLiteral("parabolicna"),
                              QStringLiteral("obe")});
    connect(ComboBoxMetoda, &QComboBox::currentIndexChanged, this,
            &TFormMehanickiProracun::PoljeChange);
    EditTemperaturaOd = NovoPolje(this, "EditTemperaturaOd", "prva temperatura montazne tablice [C]");
    EditTemperaturaDo = NovoPolje(this, "EditTemperaturaDo", "poslednja temperatura [C]");
    EditTemperaturaKorak = NovoPolje(this, "EditTemperaturaKorak", "korak temperature [C]");
    EditSigurnost = NovoPolje(this, "EditSigurnost",
                              "potrebna sigurnost Fp/Tmax u svakom stanju; manja daje upozorenje "
                              "(prazno: 2.5)");
    EditSigurnost->setPlaceholderText(UQString(UpisiBroj(PodrazumevanaSigurnost, '.')));
    for (QLineEdit* e :
         {EditTemperaturaOd, EditTemperaturaDo, EditTemperaturaKorak, EditSigurnost}) {
        connect(e, &QLineEdit::textChanged, this, &TFormMehanickiProracun::PoljeChange);
        connect(e, &QLineEdit::returnPressed, this, &TFormMehanickiProracun::Preracunaj);
    }
}

void TFormMehanickiProracun::createRasponi()
{
    TabelaRaspona = new TTabelaRaspona(this);
    TabelaRaspona->setObjectName(QStringLiteral("TabelaRaspona"));
    TabelaRaspona->setToolTip(QStringLiteral(
        "jedan red je jedan raspon; Insert dodaje red, Delete brise, Ctrl+V lepi kolone iz tabele, "
        "Ctrl+Z ponistava izmenu, Ctrl+Y je vraca"));
    TabelaRaspona->PostaviIzvorSeparatora(separator_);
    connect(TabelaRaspona, &TTabelaUnosa::Promenjeni, this,
            &TFormMehanickiProracun::PoljeChange);
    ButtonDodajRaspon = new QPushButton(QStringLiteral("Dod&aj raspon"), this);
    ButtonDodajRaspon->setObjectName(QStringLiteral("ButtonDodajRaspon"));
    ButtonUkloniRaspon = new QPushButton(QStringLiteral("&Ukloni raspon"), this);
    ButtonUkloniRaspon->setObjectName(QStringLiteral("ButtonUkloniRaspon"));
    connect(ButtonDodajRaspon, &QPushButton::clicked, this,
            &TFormMehanickiProracun::ButtonDodajRasponClick);
    connect(ButtonUkloniRaspon, &QPushButton::clicked, this,
            &TFormMehanickiProracun::ButtonUkloniRasponClick);

    LabelGreska = new QLabel(this);
    LabelGreska->setObjectName(QStringLiteral("LabelGreska"));
    LabelGreska->setStyleSheet(QStringLiteral("color: #b00000"));
    LabelGreska->setWordWrap(true);

    LabelUpozorenja = new QLabel(this);
    LabelUpozorenja->setObjectName(QStringLiteral("LabelUpozorenja"));
    LabelUpozorenja->setStyleSheet(QStringLiteral("color: #a05000"));
    LabelUpozorenja->setWordWrap(true);
    LabelUpozorenja->setTextInteractionFlags(Qt::TextSelectableByMouse);

    MemoRezultat = new QPlainTextEdit(this);
    MemoRezultat->setObjectName(QStringLiteral("MemoRezultat"));
    MemoRezultat->setReadOnly(true);
    MemoRezultat->hide();
}

void TFormMehanickiProracun::createRezultati()
{
    TabRezultati = new QTabWidget(this);
    TabRezultati->setObjectName(QStringLiteral("TabRezultati"));

    auto* stanja = new QWidget;
    stanja->setObjectName(QStringLiteral("StranaStanja"));
    LabelOpis = new QLabel(stanja);
    LabelOpis->setObjectName(QStringLiteral("LabelOpis"));
    LabelOpis->setWordWrap(true);
    LabelOpis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TabelaStanja = TabelaRezultata(stanja, "TabelaStanja");
    auto* s = new QVBoxLayout(stanja);
    s->addWidget(LabelOpis);
    s->addWidget(TabelaStanja, 1);
    TabRezultati->addTab(stanja, QStringLiteral("&Stanja"));

    auto* montazna = new QWidget;
    montazna->setObjectName(QStringLiteral("StranaMontazne"));
    TabelaMontazne = TabelaRezultata(montazna, "TabelaMontazne");
    TabelaMontazne->installEventFilter(this);
    ComboBoxPrikaz = new QComboBox(montazna);
    ComboBoxPrikaz->setObjectName(QStringLiteral("ComboBoxPrikaz"));
    ComboBoxPrikaz->addItems({QStringLiteral("15 cifara"), QStringLiteral("f [cm], H [kN]")});
    ComboBoxPrikaz->setToolTip(QStringLiteral(
        "kako tablica pise brojeve (i u dokumentu); podaci ostaju isti"));
    connect(ComboBoxPrikaz, &QComboBox::currentIndexChanged, this,
            &TFormMehanickiProracun::ComboBoxPrikazChange);
    auto* labelPrikaz = new QLabel(QStringLiteral("Prika&z:"), montazna);
    labelPrikaz->setBuddy(ComboBoxPrikaz);
    ButtonKopirajTablicu = new QPushButton(QStringLiteral("Kopiraj ta&blicu"), montazna);
    ButtonKopirajTablicu->setObjectName(QStringLiteral("ButtonKopirajTablicu"));
    ButtonKopirajTablicu->setToolTip(
        QStringLiteral("montazna tablica u clipboard, kolone odvojene tabulatorom (Ctrl+C)"));
    connect(ButtonKopirajTablicu, &QPushButton::clicked, this,
            &TFormMehanickiProracun::ButtonKopirajTablicuClick);
    auto* m = new QVBoxLayout(montazna);
    m->addWidget(TabelaMontazne, 1);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(labelPrikaz);
    dugmad->addWidget(ComboBoxPrikaz);
    dugmad->addStretch(1);
    dugmad->addWidget(ButtonKopirajTablicu);
    m->addLayout(dugmad);
    TabRezultati->addTab(montazna, QStringLiteral("&Montazna tablica"));

    // The two drawings, each in a page of its own.
    PanelDijagram = new QWidget;
    PanelDijagram->setObjectName(QStringLiteral("PanelDijagram"));
    PlatnoDijagrama = new TPlatnoDijagrama(PanelDijagram);
    PlatnoDijagrama->setObjectName(QStringLiteral("PlatnoDijagrama"));
    (new QVBoxLayout(PanelDijagram))->addWidget(PlatnoDijagrama);
    TabRezultati->addTab(PanelDijagram, QStringLiteral("Di&jagram"));
    PanelProfil = new QWidget;
    PanelProfil->setObjectName(QStringLiteral("PanelProfil"));
    PlatnoProfila = new TPlatnoProfila(PanelProfil);
    PlatnoProfila->setObjectName(QStringLiteral("PlatnoProfila"));
    (new QVBoxLayout(PanelProfil))->addWidget(PlatnoProfila);
    TabRezultati->addTab(PanelProfil, QStringLiteral("Pro&fil"));
}

void TFormMehanickiProracun::createRaspored()
{
    // Each Alt key leads to one control, none to a letter of the frame's menu bar (D, P, R, O).
    const auto labela = [this](const char* tekst, QWidget* polje) {
        auto* l = new QLabel(QLatin1String(tekst), this);
        l->setBuddy(polje);
        return l;
    };

    // The conductor's "Uslovi" box takes the method, the temperatures and the safety factor.
    QGridLayout* u = PanelProvodnika->MrezaUslova();
    u->addWidget(labela("m&etoda:", ComboBoxMetoda), 1, 2);
    u->addWidget(ComboBoxMetoda, 1, 3);
    u->addWidget(labela("&t od [C]:", EditTemperaturaOd), 2, 0);
    u->addWidget(EditTemperaturaOd, 2, 1);
    u->addWidget(labela("t do [&C]:", EditTemperaturaDo), 2, 2);
    u->addWidget(EditTemperaturaDo, 2, 3);
    u->addWidget(labela("&korak [C]:", EditTemperaturaKorak), 3, 0);
    u->addWidget(EditTemperaturaKorak, 3, 1);
    u->addWidget(labela("sigurnost >=:", EditSigurnost), 3, 2);
    u->addWidget(EditSigurnost, 3, 3);

    auto* polje = new QGroupBox(QStringLiteral("Zatezno polje"), this);
    auto* z = new QVBoxLayout(polje);
    z->addWidget(TabelaRaspona, 1);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(ButtonDodajRaspon);
    dugmad->addWidget(ButtonUkloniRaspon);
    z->addLayout(dugmad);

    auto* ulazi = new QWidget(this);
    auto* levo = new QVBoxLayout(ulazi);
    levo->setContentsMargins(0, 0, 0, 0);
    levo->addWidget(PanelProvodnika);
    levo->addWidget(polje, 1);
    levo->addWidget(LabelGreska);
    levo->addWidget(LabelUpozorenja);
    ulazi->setMinimumWidth(360);
    ulazi->setMaximumWidth(440);

    auto* glavni = new QHBoxLayout(this);
    glavni->addWidget(ulazi);
    glavni->addWidget(TabRezultati, 1);

    setTabOrder(PanelProvodnika->PoslednjaKontrola(), ComboBoxMetoda);
    setTabOrder(ComboBoxMetoda, EditTemperaturaOd);
    setTabOrder(EditTemperaturaOd, EditTemperaturaDo);
    setTabOrder(EditTemperaturaDo, EditTemperaturaKorak);
    setTabOrder(EditTemperaturaKorak, EditSigurnost);
    setTabOrder(EditSigurnost, TabelaRaspona);
    setTabOrder(TabelaRaspona, ButtonDodajRaspon);
    setTabOrder(ButtonDodajRaspon, ButtonUkloniRaspon);
    setTabOrder(ButtonUkloniRaspon, TabRezultati);
    setTabOrder(TabRezultati, TabelaStanja);
    setTabOrder(TabelaStanja, TabelaMontazne);
    setTabOrder(TabelaMontazne, ComboBoxPrikaz);
    setTabOrder(ComboBoxPrikaz, ButtonKopirajTablicu);
}

void TFormMehanickiProracun::PoljeChange()
{
    if (punim_)
        return;
    OznaciIzmenu();
    Preracunaj();
}

std::optional<UlazStanja> TFormMehanickiProracun::Ulaz(QString* greska) const
{
    const char sep = separator_();
    QString g;
    UlazStanja u;
    UsloviProvodnika uslovi;
    PanelProvodnika->Citaj(u.provodnik, uslovi, g);
    u.sigmaM = uslovi.sigmaM;
    u.k = uslovi.k;
    u.p = uslovi.p;
    const auto broj = [&](const QLineEdit* e, const char* naziv, bool opciono = false) {
        return ProcitajPolje(e->text(), QLatin1String(naziv), sep, g, opciono);
    };
    u.metoda = static_cast<MetodaStanja>(ComboBoxMetoda->currentIndex());
    u.tOd = broj(EditTemperaturaOd, imeOd).value_or(0);
    u.tDo = broj(EditTemperaturaDo, imeDo).value_or(0);
    u.tKorak = broj(EditTemperaturaKorak, imeKoraka).value_or(0);
    u.sigurnost = broj(EditSigurnost, imeSigurnosti, true).value_or(PodrazumevanaSigurnost);
    const QList<QStringList> redovi = TabelaRaspona->Tekstovi();
    for (int i = 0; i < redovi.size(); ++i) {
        if (redovi[i].join(QString()).isEmpty())
            continue; // a row added and not filled yet
        const QString redni = QString::number(i + 1);
        Raspon r;
        r.a = ProcitajPolje(redovi[i][0], QStringLiteral("Raspon %1 a [m]").arg(redni), sep, g)
                  .value_or(0);
        r.h = ProcitajPolje(redovi[i][1], QStringLiteral("Raspon %1 h [m]").arg(redni), sep, g, true)
                  .value_or(0);
        u.rasponi.push_back(r);
    }
    if (!g.isEmpty()) {
        if (greska != nullptr)
            *greska = g;
        return std::nullopt;
    }
    return u;
}

void TFormMehanickiProracun::Preracunaj()
{
    PanelProvodnika->OsveziOznaku();
    const char sep = separator_();
    QString greska;
    const std::optional<UlazStanja> ulaz = Ulaz(&greska);
    if (!ulaz) {
        PrikaziGresku(greska);
        return;
    }
    try {
        RezultatStanja r = RacunajStanja(*ulaz, sep);
        separatorRezultata_ = sep;
        PrikaziRezultat(r);
        rezultat_ = std::move(r);
    } catch (const std::exception& e) {
        PrikaziGresku(UQString(e.what()));
    }
}

void TFormMehanickiProracun::PrikaziGresku(const QString& poruka)
{
    greska_ = poruka;
    LabelGreska->setText(poruka);
    LabelUpozorenja->clear();
    if (!rezultat_)
        OcistiRezultat(); // no good result of this input yet: nothing to grey
    for (int i = 0; i < TabRezultati->count(); ++i)
        TabRezultati->widget(i)->setEnabled(false);
}

void TFormMehanickiProracun::OcistiRezultat()
{
    LabelOpis->clear();
    for (QTableWidget* t : {TabelaStanja, TabelaMontazne}) {
        t->clear();
        t->setRowCount(0);
        t->setColumnCount(0);
    }
    PlatnoDijagrama->Obrisi();
    PlatnoProfila->Obrisi();
    MemoRezultat->clear();
    ulaziRezultata_.clear();
}

QString TFormMehanickiProracun::Greska() const
{
    return greska_;
}

void TFormMehanickiProracun::PrikaziRezultat(const RezultatStanja& r)
{
    const char sep = separatorRezultata_;
    greska_.clear();
    LabelGreska->clear();
    QStringList upozorenja;
    for (const std::string& u : UpozorenjaStanja(r, sep))
        upozorenja.append(UQString(u));
    LabelUpozorenja->setText(upozorenja.join(QLatin1Char('\n')));
    for (int i = 0; i < TabRezultati->count(); ++i)
        TabRezultati->widget(i)->setEnabled(true);

    QStringList opis;
    for (const std::string& red : OpisStanja(r, sep))
        if (!red.starts_with("UPOZORENJE")) // they show under the inputs
            opis.append(UQString(red));
    LabelOpis->setText(opis.join(QLatin1Char('\n')));

    const std::vector<IzracunataMetoda> metode = IzracunateMetode(r);
    const bool obe = metode.size() > 1;
    for (QTableWidget* t : {TabelaStanja, TabelaMontazne}) {
        t->clear();
        t->setRowCount(0);
    }
    for (const IzracunataMetoda& m : metode) {
        // Two methods: each row header names its method.
        const QString prefiks =
            obe ? UQString(m.ime).section(QLatin1Char(' '), 0, 0).toLower() + QStringLiteral(": ")
                : QString();
        DodajTabelu(TabelaStanja, lancanica::TabelaStanja(m, sep), prefiks);
        DodajTabelu(TabelaMontazne, lancanica::TabelaMontazne(r, m, sep, Prikaz()), prefiks);
    }

    PlatnoDijagrama->Prikazi(r, r.ulaz.metoda, sep);
    PlatnoProfila->Prikazi(r, r.ulaz.metoda, sep);

    ListaRezultata izvestaj;
    IzvestajStanja(r, sep, izvestaj);
    MemoRezultat->setPlainText(SpojiLinije(izvestaj));

    // The inputs of the document as the fields show them now.
    ulaziRezultata_.clear();
    PanelProvodnika->DodajUlaze(ulaziRezultata_);
    const auto ulaz = [this](const char* labela, const QString& tekst, const char* jedinica) {
        ulaziRezultata_.push_back({labela, UStdString(tekst), jedinica});
    };
    ulaz("Metoda", ComboBoxMetoda->currentText(), "");
    ulaz("Temperature od", EditTemperaturaOd->text(), "C");
    ulaz("Temperature do", EditTemperaturaDo->text(), "C");
    ulaz("Korak temperature", EditTemperaturaKorak->text(), "C");
    QStringList a, h;
    for (const QStringList& red : TabelaRaspona->Tekstovi()) {
        if (red.join(QString()).isEmpty())
            continue;
        a.append(red[0]);
        h.append(red[1].isEmpty() ? QStringLiteral("0") : red[1]);
    }
    ulaz("Rasponi a", a.join(QStringLiteral("; ")), "m");
    ulaz("Visinske razlike h", h.join(QStringLiteral("; ")), "m");
}

void TFormMehanickiProracun::ButtonDodajRasponClick()
{
    TabelaRaspona->DodajRed();
    TabelaRaspona->setFocus();
}

void TFormMehanickiProracun::ButtonUkloniRasponClick()
{
    TabelaRaspona->UkloniRedove();
    TabelaRaspona->setFocus();
}

PrikazMontazne TFormMehanickiProracun::Prikaz() const
{
    return ComboBoxPrikaz->currentIndex() == 1 ? PrikazMontazne::Centimetri
                                               : PrikazMontazne::PetnaestCifara;
}

void TFormMehanickiProracun::ComboBoxPrikazChange()
{
    // The same result written again: nothing is computed.
    if (rezultat_ && greska_.isEmpty())
        PrikaziRezultat(*rezultat_);
}

void TFormMehanickiProracun::ButtonKopirajTablicuClick()
{
    QApplication::clipboard()->setText(TekstTabele(TabelaMontazne, QStringLiteral("t [C]")));
}

bool TFormMehanickiProracun::eventFilter(QObject* objekat, QEvent* dogadjaj)
{
    if (objekat == TabelaMontazne && dogadjaj->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(dogadjaj)->matches(QKeySequence::Copy)) {
        ButtonKopirajTablicuClick();
        return true;
    }
    return QWidget::eventFilter(objekat, dogadjaj);
}

std::optional<vod::ZateznoPolje> TFormMehanickiProracun::Polje(QString* greska) const
{
    const std::optional<UlazStanja> u = Ulaz(greska);
    if (!u)
        return std::nullopt;
    vod::ZateznoPolje z;
    z.provodnik = PanelProvodnika->Opis(u->provodnik);
    z.rasponi = u->rasponi;
    z.sigmaM = u->sigmaM;
    z.k = u->k;
    z.p = u->p;
    z.metoda = u->metoda;
    z.tOd = u->tOd;
    z.tDo = u->tDo;
    z.tKorak = u->tKorak;
    z.sigurnost = u->sigurnost;
    return z;
}

void TFormMehanickiProracun::PostaviPolje(const vod::ZateznoPolje& z)
{
    const char sep = separator_();
    punim_ = true;
    // The results of the window before belong to other input: nothing shows until this computes.
    rezultat_.reset();
    OcistiRezultat();
    PanelProvodnika->Postavi(z.provodnik, {z.sigmaM, z.k, z.p});
    ComboBoxMetoda->setCurrentIndex(static_cast<int>(z.metoda));
    EditTemperaturaOd->setText(TekstPolja(z.tOd, sep));
    EditTemperaturaDo->setText(TekstPolja(z.tDo, sep));
    EditTemperaturaKorak->setText(TekstPolja(z.tKorak, sep));
    EditSigurnost->setText(z.sigurnost == PodrazumevanaSigurnost ? QString()
                                                                 : TekstPolja(z.sigurnost, sep));
    QList<QStringList> redovi;
    for (const Raspon& r : z.rasponi)
        redovi.append({TekstPolja(r.a, sep), TekstPolja(r.h, sep)});
    TabelaRaspona->PostaviTekstove(redovi);
    TabelaRaspona->ZaboraviIzmene();
    punim_ = false;
    ZaboraviIzmenu();
    Preracunaj();
}

std::optional<std::string> TFormMehanickiProracun::TekstDatoteke(QString& greska) const
{
    const std::optional<vod::ZateznoPolje> z = Polje(&greska);
    return z ? std::optional<std::string>(vod::UpisiZateznoPolje(*z)) : std::nullopt;
}

Dokument TFormMehanickiProracun::NapraviDokument() const
{
    if (!rezultat_) {
        Dokument d;
        d.naslov = NaslovMehanickogProracuna;
        d.datum = DanasnjiDatum();
        return d;
    }
    // The drawings as pictures of the page's proportions, as they show for the span chosen now.
    std::vector<std::string> crtezi;
    for (std::string svg : {PlatnoDijagrama->Svg(velicinaCrtezaUDokumentu.width(),
                                                  velicinaCrtezaUDokumentu.height()),
                            PlatnoProfila->Svg(velicinaCrtezaUDokumentu.width(),
                                               velicinaCrtezaUDokumentu.height())})
        if (!svg.empty())
            crtezi.push_back(std::move(svg));
    return DokumentStanja(ulaziRezultata_, *rezultat_, separatorRezultata_, DanasnjiDatum(),
                          std::move(crtezi), Prikaz());
}

QPlainTextEdit* TFormMehanickiProracun::PoljeIzvestaja() const
{
    return MemoRezultat;
}

} // namespace lancanica
