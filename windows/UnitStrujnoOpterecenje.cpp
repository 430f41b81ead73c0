// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitStrujnoOpterecenje.hpp"

#include "GrafikonTermicki.hpp"
#include "Kontrole.hpp"
#include "PanelProvodnika.hpp"
#include "PlatnoGrafikona.hpp"
#include "TabelaUnosa.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace lancanica {

namespace {

// The size the window opens at: the inputs and the report whole inside a frame maximised on a
// 1366 x 768 screen (the inputs scroll when the frame is smaller).
constexpr QSize pocetnaVelicina{1180, 640};
// The plots in a document, in pixels of the SVG (the page scales them to its width).
constexpr QSize velicinaCrtezaUDokumentu{900, 520};
// TB 601's explicit step [s]: one minute, as its printed transient table.
constexpr Broj eksplicitniKorak = 60;

// The names of the fields in messages, as the core names the same quantities.
constexpr char imeR25[] = "Otpornost R25 [Ohm/km]";
constexpr char imeR75[] = "Otpornost R75 [Ohm/km]";
constexpr char imeR20[] = "Otpornost R20 [Ohm/km]";
constexpr char imeZice[] = "Precnik zice spoljnog sloja d [mm]";
constexpr char imeEmisivnosti[] = "Emisivnost";
constexpr char imeApsorpcije[] = "Apsorpcija";
constexpr char imeOkoline[] = "Temperatura okoline [C]";
constexpr char imeBrzine[] = "Brzina vetra [m/s]";
constexpr char imeUgla[] = "Ugao vetra [stepeni]";
constexpr char imeVisine[] = "Nadmorska visina [m]";
constexpr char imeNagiba[] = "Nagib provodnika [stepeni]";
constexpr char imeSirine[] = "Geografska sirina [stepeni]";
constexpr char imeAzimuta[] = "Azimut voda [stepeni]";
constexpr char imeAlbeda[] = "Albedo";
constexpr char imeVedrine[] = "Vedrina";
constexpr char imeTemperature[] = "Temperatura provodnika [C]";
constexpr char imeStruje[] = "Struja [A]";
constexpr char imeAluminijuma[] = "Masa aluminijuma [kg/m]";
constexpr char imeCelika[] = "Masa celika [kg/m]";

// The columns of the transient's rows; empty weather cells take the window's weather.
enum KolonaPrelaza { Minuta, Struja, Ambijent, Brzina, Ugao };

} // namespace

TFormStrujnoOpterecenje::TFormStrujnoOpterecenje(vod::Katalog katalog, IzvorSeparatora separator,
                                                 QWidget* roditelj)
    : QWidget(roditelj), separator_(std::move(separator)), prelaz_(new TPrelazUPozadini(this))
{
    setObjectName(QStringLiteral("FormStrujnoOpterecenje"));
    setWindowTitle(UQString(NaslovStrujnogOpterecenja));
    PanelProvodnika = new TPanelProvodnika(std::move(katalog), separator_, this, false);
    connect(PanelProvodnika, &TPanelProvodnika::Promenjen, this,
            &TFormStrujnoOpterecenje::PoljeChange);
    connect(PanelProvodnika, &TPanelProvodnika::Potvrdjen, this,
            &TFormStrujnoOpterecenje::Preracunaj);
    connect(prelaz_, &TPrelazUPozadini::Zavrseno, this,
            &TFormStrujnoOpterecenje::PrelazZavrsen);
    createProvodnik();
    createUslovi();
    createPrelaz();
    createRaspored();

    // The catalogue's first conductor; the weather of IEEE 738's example, the sun of midsummer
    // noon at 45 degrees north; the resistances are the user's (the catalogue has none).
    punim_ = true;
    PanelProvodnika->PostaviPocetne();
    const char sep = separator_();
    const std::pair<QLineEdit*, Broj> pocetne[] = {
        {EditEmisivnost, 0.5L}, {EditApsorpcija, 0.5L}, {EditAmbijent, 40},
        {EditBrzinaVetra, 0.61L}, {EditUgaoVetra, 90}, {EditVisina, 0}, {EditNagib, 0},
        {EditSirina, 45}, {EditAzimut, 90}, {EditAlbedo, 0.15L}, {EditVedrina, 1},
        {EditZadato, 80}};
    for (const auto& [polje, v] : pocetne)
        polje->setText(TekstPolja(v, sep));
    EditDatum->setText(QStringLiteral("2026-06-21"));
    EditVreme->setText(QStringLiteral("12:00"));
    TabelaPrelaza->PostaviTekstove({{QStringLiteral("0"), QStringLiteral("400")},
                                    {QStringLiteral("60"), QStringLiteral("800")}});
    TabelaPrelaza->ZaboraviIzmene();
    punim_ = false;
    Preracunaj();
}

void TFormStrujnoOpterecenje::createProvodnik()
{
    EditOtpor25 = NovoPolje(this, "EditOtpor25", "naizmenicna otpornost na 25 C [Ohm/km]");
    EditOtpor75 = NovoPolje(this, "EditOtpor75", "naizmenicna otpornost na 75 C [Ohm/km]");
    EditOtpor20 = NovoPolje(this, "EditOtpor20",
                            "jednosmerna otpornost na 20 C [Ohm/km]; samo CIGRE, umesto R25 i R75");
    EditPrecnikZice = NovoPolje(this, "EditPrecnikZice",
                                "precnik zice spoljnog sloja [mm] (CIGRE: hrapavost povrsine)");
    EditEmisivnost = NovoPolje(this, "EditEmisivnost", "emisivnost povrsine, 0 do 1");
    EditApsorpcija = NovoPolje(this, "EditApsorpcija", "apsorpcija suncevog zracenja, 0 do 1");
}

void TFormStrujnoOpterecenje::createUslovi()
{
    EditAmbijent = NovoPolje(this, "EditAmbijent", "temperatura vazduha [C]");
    EditBrzinaVetra = NovoPolje(this, "EditBrzinaVetra", "brzina vetra [m/s]");
    EditUgaoVetra = NovoPolje(this, "EditUgaoVetra", "ugao izmedju vetra i ose voda [stepeni]");
    EditVisina = NovoPolje(this, "EditVisina", "nadmorska visina [m]");
    EditNagib = NovoPolje(this, "EditNagib", "nagib provodnika prema horizontali [stepeni] (CIGRE)");
    EditSirina = NovoPolje(this, "EditSirina", "geografska sirina [stepeni], sever pozitivan");
    EditDatum = NovoPolje(this, "EditDatum", "dan za polozaj sunca, GGGG-MM-DD");
    EditVreme = NovoPolje(this, "EditVreme", "lokalno solarno vreme, SS:MM (podne 12:00)");
    EditAzimut = NovoPolje(this, "EditAzimut", "pravac ose voda od severa u smeru kazaljke [stepeni]");
    ComboBoxAtmosfera = new QComboBox(this);
    ComboBoxAtmosfera->setObjectName(QStringLiteral("ComboBoxAtmosfera"));
    ComboBoxAtmosfera->addItems({QStringLiteral("cista"), QStringLiteral("industrijska")});
    ComboBoxAtmosfera->setToolTip(QStringLiteral("IEEE: atmosfera za zracenje sunca"));
    EditAlbedo = NovoPolje(this, "EditAlbedo", "CIGRE: odbijanje tla, 0 do 1");
    EditVedrina = NovoPolje(this, "EditVedrina", "CIGRE: odnos vedrine direktnog zracenja");
    RadioIeee = new QRadioButton(QStringLiteral("IEEE 73&8-2012"), this);
    RadioIeee->setObjectName(QStringLiteral("RadioIeee"));
    RadioIeee->setChecked(true);
    RadioCigre = new QRadioButton(QStringLiteral("CIGRE TB &601"), this);
    RadioCigre->setObjectName(QStringLiteral("RadioCigre"));
    ComboBoxZadato = new QComboBox(this);
    ComboBoxZadato->setObjectName(QStringLiteral("ComboBoxZadato"));
    ComboBoxZadato->addItems(
        {QStringLiteral("temperatura provodnika T_c [C]"), QStringLiteral("struja I [A]")});
    ComboBoxZadato->setToolTip(QStringLiteral("sta je zadato: za temperaturu se trazi struja, "
                                              "za struju temperatura"));
    EditZadato = NovoPolje(this, "EditZadato", "zadata temperatura provodnika [C] ili struja [A]");

    for (QLineEdit* e : {EditOtpor25, EditOtpor75, EditOtpor20, EditPrecnikZice, EditEmisivnost,
                         EditApsorpcija, EditAmbijent, EditBrzinaVetra, EditUgaoVetra, EditVisina,
                         EditNagib, EditSirina, EditDatum, EditVreme, EditAzimut, EditAlbedo,
                         EditVedrina, EditZadato}) {
        connect(e, &QLineEdit::textChanged, this, &TFormStrujnoOpterecenje::PoljeChange);
        connect(e, &QLineEdit::returnPressed, this, &TFormStrujnoOpterecenje::Preracunaj);
    }
    for (QComboBox* c : {ComboBoxAtmosfera, ComboBoxZadato})
        connect(c, &QComboBox::currentIndexChanged, this, &TFormStrujnoOpterecenje::PoljeChange);
    connect(RadioCigre, &QRadioButton::toggled, this, &TFormStrujnoOpterecenje::PoljeChange);

    LabelGreska = new QLabel(this);
    LabelGreska->setObjectName(QStringLiteral("LabelGreska"));
    LabelGreska->setStyleSheet(QStringLiteral("color: #b00000"));
    LabelGreska->setWordWrap(true);
}

void TFormStrujnoOpterecenje::createPrelaz()
{
    EditMasaAluminijuma = NovoPolje(this, "EditMasaAluminijuma",
                                    "masa aluminijuma po metru [kg/m]; prazno: bez prelaza");
    EditMasaCelika = NovoPolje(this, "EditMasaCelika", "masa celika po metru [kg/m]");
    CheckBoxEksplicitno = new QCheckBox(QStringLiteral("eksplicitni koraci od 60 s (TB 601)"), this);
    CheckBoxEksplicitno->setObjectName(QStringLiteral("CheckBoxEksplicitno"));
    CheckBoxEksplicitno->setToolTip(QStringLiteral(
        "Ojlerovi koraci od jednog minuta, kao tabela prelaza u TB 601; inace tacna integracija"));
    TabelaPrelaza = new TTabelaUnosa(
        {{QStringLiteral("minuta"), {QStringLiteral("min")}},
         {QStringLiteral("I [A]"), {QStringLiteral("struja"), QStringLiteral("i")}},
         {QStringLiteral("T_a [C]"), {QStringLiteral("ambijent"), QStringLiteral("t")}},
         {QStringLiteral("V [m/s]"), {QStringLiteral("brzina"), QStringLiteral("v")}},
         {QStringLiteral("ugao [st]"), {QStringLiteral("ugao")}}},
        this);
    TabelaPrelaza->setObjectName(QStringLiteral("TabelaPrelaza"));
    TabelaPrelaza->setToolTip(QStringLiteral(
        "prvi red je pocetno stacionarno stanje; svaki sledeci vazi zadati broj minuta; prazni "
        "T_a, V i ugao su vreme iz prozora. Insert dodaje red, Delete brise, Ctrl+V lepi"));
    TabelaPrelaza->PostaviIzvorSeparatora(separator_);
    ButtonDodajRed = new QPushButton(QStringLiteral("Dodaj red"), this);
    ButtonDodajRed->setObjectName(QStringLiteral("ButtonDodajRed"));
    ButtonUkloniRed = new QPushButton(QStringLiteral("Ukloni red"), this);
    ButtonUkloniRed->setObjectName(QStringLiteral("ButtonUkloniRed"));
    LabelPrelaz = new QLabel(this);
    LabelPrelaz->setObjectName(QStringLiteral("LabelPrelaz"));
    LabelPrelaz->setWordWrap(true);

    for (QLineEdit* e : {EditMasaAluminijuma, EditMasaCelika}) {
        connect(e, &QLineEdit::textChanged, this, &TFormStrujnoOpterecenje::PoljeChange);
        connect(e, &QLineEdit::returnPressed, this, &TFormStrujnoOpterecenje::Preracunaj);
    }
    connect(CheckBoxEksplicitno, &QCheckBox::toggled, this, &TFormStrujnoOpterecenje::PoljeChange);
    connect(TabelaPrelaza, &TTabelaUnosa::Promenjeni, this, &TFormStrujnoOpterecenje::PoljeChange);
    connect(ButtonDodajRed, &QPushButton::clicked, this,
            &TFormStrujnoOpterecenje::ButtonDodajRedClick);
    connect(ButtonUkloniRed, &QPushButton::clicked, this,
            &TFormStrujnoOpterecenje::ButtonUkloniRedClick);
}

void TFormStrujnoOpterecenje::createRaspored()
{
    // Each Alt key leads to one control, none to a letter of the frame's menu bar (D, P, R, O)
    // nor to the conductor panel's "Ime".
    const auto grupa = [this](const char* naslov,
                              std::initializer_list<std::pair<const char*, QWidget*>> polja) {
        auto* g = new QGroupBox(QLatin1String(naslov), this);
        auto* m = new QGridLayout(g);
        m->setContentsMargins(6, 4, 6, 4);
        m->setVerticalSpacing(3);
        int i = 0;
        for (const auto& [labela, polje] : polja) {
            auto* l = new QLabel(QLatin1String(labela), g);
            l->setBuddy(polje);
            m->addWidget(l, i / 2, (i % 2) * 2);
            m->addWidget(polje, i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        return g;
    };
    QGroupBox* toplota = grupa("Provodnik: otpornost i povrsina",
                               {{"R2&5 [Ohm/km]:", EditOtpor25},
                                {"R&75 [Ohm/km]:", EditOtpor75},
                                {"R&20 [Ohm/km]:", EditOtpor20},
                                {"d zi&ce [mm]:", EditPrecnikZice},
                                {"&emisivnost:", EditEmisivnost},
                                {"apsorpci&ja:", EditApsorpcija}});
    QGroupBox* vreme = grupa("Vazduh i vetar", {{"&T_a [C]:", EditAmbijent},
                                       {"&brzina vetra [m/s]:", EditBrzinaVetra},
                                       {"&ugao vetra [st]:", EditUgaoVetra},
                                       {"visina &H [m]:", EditVisina},
                                       {"na&gib [st]:", EditNagib}});
    QGroupBox* sunce = grupa("Sunce", {{"geografs&ka sirina [st]:", EditSirina},
                                       {"datu&m:", EditDatum},
                                       {"so&larno vreme:", EditVreme},
                                       {"&azimut voda [st]:", EditAzimut},
                                       {"atmo&sfera:", ComboBoxAtmosfera},
                                       {"albedo &F:", EditAlbedo},
                                       {"vedri&na:", EditVedrina}});
    QGroupBox* proracun = grupa("Proracun", {{"&zadato:", ComboBoxZadato},
                                             {"&vrednost:", EditZadato}});
    auto* metode = new QHBoxLayout;
    metode->addWidget(RadioIeee);
    metode->addWidget(RadioCigre);
    metode->addStretch(1);
    static_cast<QGridLayout*>(proracun->layout())->addLayout(metode, 1, 0, 1, 4);

    auto* ulazi = new QWidget;
    auto* levo = new QVBoxLayout(ulazi);
    levo->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(PanelProvodnika), static_cast<QWidget*>(toplota),
                       static_cast<QWidget*>(vreme), static_cast<QWidget*>(sunce),
                       static_cast<QWidget*>(proracun), static_cast<QWidget*>(LabelGreska)})
        levo->addWidget(w);
    levo->addStretch(1);
    auto* skrol = new QScrollArea(this);
    skrol->setObjectName(QStringLiteral("PanelUlaza"));
    skrol->setWidget(ulazi);
    skrol->setWidgetResizable(true);
    skrol->setFrameShape(QFrame::NoFrame);
    skrol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    skrol->setFocusPolicy(Qt::NoFocus);
    skrol->setMinimumWidth(400);
    skrol->setMaximumWidth(470);

    TabRezultati = new QTabWidget(this);
    TabRezultati->setObjectName(QStringLiteral("TabRezultati"));
    MemoRezultat = new QPlainTextEdit;
    MemoRezultat->setObjectName(QStringLiteral("MemoRezultat"));
    // As the result box of the other windows: read-only, unwrapped, Tab leaves it.
    MemoRezultat->setReadOnly(true);
    MemoRezultat->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoRezultat->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRezultat->setTabChangesFocus(true);
    TabRezultati->addTab(MemoRezultat, QStringLiteral("Izvestaj"));
    PlatnoStruje = new TPlatnoGrafikona;
    PlatnoStruje->setObjectName(QStringLiteral("PlatnoStruje"));
    TabRezultati->addTab(PlatnoStruje, QStringLiteral("T_c(I)"));

    auto* strana = new QWidget;
    strana->setObjectName(QStringLiteral("StranaPrelaza"));
    for (QWidget* w : std::initializer_list<QWidget*>{EditMasaAluminijuma, EditMasaCelika,
                                                      CheckBoxEksplicitno, TabelaPrelaza,
                                                      ButtonDodajRed, ButtonUkloniRed, LabelPrelaz})
        w->setParent(strana);
    PlatnoPrelaza = new TPlatnoGrafikona(strana);
    PlatnoPrelaza->setObjectName(QStringLiteral("PlatnoPrelaza"));
    auto* mase = new QGridLayout;
    const auto labela = [strana](const char* tekst, QWidget* polje) {
        auto* l = new QLabel(QLatin1String(tekst), strana);
        l->setBuddy(polje);
        return l;
    };
    mase->addWidget(labela("masa aluminijuma [kg/m]:", EditMasaAluminijuma), 0, 0);
    mase->addWidget(EditMasaAluminijuma, 0, 1);
    mase->addWidget(labela("masa celika [kg/m]:", EditMasaCelika), 1, 0);
    mase->addWidget(EditMasaCelika, 1, 1);
    auto* unos = new QVBoxLayout;
    unos->addLayout(mase);
    unos->addWidget(CheckBoxEksplicitno);
    unos->addWidget(TabelaPrelaza, 1);
    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(ButtonDodajRed);
    dugmad->addWidget(ButtonUkloniRed);
    unos->addLayout(dugmad);
    unos->addWidget(LabelPrelaz);
    auto* unosIPlatno = new QHBoxLayout(strana);
    unosIPlatno->addLayout(unos);
    unosIPlatno->addWidget(PlatnoPrelaza, 1);
    // The five columns share the table's width, each as wide as its caption at least.
    TabelaPrelaza->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TabelaPrelaza->setMinimumWidth(320);
    TabelaPrelaza->setMaximumWidth(420);
    TabRezultati->addTab(strana, QStringLiteral("Prelaz"));

    auto* glavni = new QHBoxLayout(this);
    glavni->addWidget(skrol);
    glavni->addWidget(TabRezultati, 1);

    QWidget* prethodni = PanelProvodnika->PoslednjaKontrola();
    for (QWidget* w : std::initializer_list<QWidget*>{
             EditOtpor25, EditOtpor75, EditOtpor20, EditPrecnikZice, EditEmisivnost,
             EditApsorpcija, EditAmbijent, EditBrzinaVetra, EditUgaoVetra, EditVisina, EditNagib,
             EditSirina, EditDatum, EditVreme, EditAzimut, ComboBoxAtmosfera, EditAlbedo,
             EditVedrina, ComboBoxZadato, EditZadato, RadioIeee, RadioCigre, TabRezultati,
             MemoRezultat, EditMasaAluminijuma, EditMasaCelika, CheckBoxEksplicitno,
             TabelaPrelaza, ButtonDodajRed, ButtonUkloniRed}) {
        setTabOrder(prethodni, w);
        prethodni = w;
    }
}

QSize TFormStrujnoOpterecenje::sizeHint() const
{
    return pocetnaVelicina;
}

bool TFormStrujnoOpterecenje::PrelazUToku() const
{
    return prelaz_->UToku();
}

void TFormStrujnoOpterecenje::PoljeChange()
{
    if (!punim_)
        Preracunaj();
}

std::optional<UlazTermicki> TFormStrujnoOpterecenje::Ulaz(Broj& zadato, QString& g) const
{
    const char sep = separator_();
    UlazTermicki u;
    Provodnik p;
    UsloviProvodnika uslovi;
    PanelProvodnika->Citaj(p, uslovi, g);
    u.D = p.d;
    u.metoda = RadioCigre->isChecked() ? MetodaTermicka::Cigre : MetodaTermicka::Ieee;
    const auto broj = [&](const QLineEdit* e, const char* naziv, bool opciono = false) {
        return ProcitajPolje(e->text(), QLatin1String(naziv), sep, g, opciono);
    };
    u.R25 = broj(EditOtpor25, imeR25, true);
    u.R75 = broj(EditOtpor75, imeR75, true);
    u.R20 = broj(EditOtpor20, imeR20, true);
    u.d = broj(EditPrecnikZice, imeZice, true);
    u.emisivnost = broj(EditEmisivnost, imeEmisivnosti).value_or(0);
    u.apsorpcija = broj(EditApsorpcija, imeApsorpcije).value_or(0);
    u.Ta = broj(EditAmbijent, imeOkoline).value_or(0);
    u.V = broj(EditBrzinaVetra, imeBrzine).value_or(0);
    u.ugaoVetra = broj(EditUgaoVetra, imeUgla).value_or(0);
    u.visina = broj(EditVisina, imeVisine).value_or(0);
    u.nagib = broj(EditNagib, imeNagiba).value_or(0);
    u.sirina = broj(EditSirina, imeSirine).value_or(0);
    const QString datum = EditDatum->text().trimmed();
    if (const std::optional<int> dan = DanDatuma(UStdString(datum)))
        u.dan = *dan;
    else if (g.isEmpty())
        g = QStringLiteral("Datum mora biti postojeci datum GGGG-MM-DD (zadato: \"%1\")").arg(datum);
    const QString vreme = EditVreme->text().trimmed();
    if (const std::optional<Broj> sati = SatiVremena(UStdString(vreme)))
        u.vreme = *sati;
    else if (g.isEmpty())
        g = QStringLiteral("Solarno vreme mora biti SS:MM od 00:00 do 24:00 (zadato: \"%1\")")
                .arg(vreme);
    u.azimutVoda = broj(EditAzimut, imeAzimuta).value_or(0);
    u.atmosfera = ComboBoxAtmosfera->currentIndex() == 1 ? Atmosfera::Industrijska : Atmosfera::Cista;
    u.albedo = broj(EditAlbedo, imeAlbeda).value_or(0);
    u.vedrina = broj(EditVedrina, imeVedrine).value_or(0);
    zadato = broj(EditZadato, ComboBoxZadato->currentIndex() == 1 ? imeStruje : imeTemperature)
                 .value_or(0);
    if (!g.isEmpty())
        return std::nullopt;
    return u;
}

std::optional<ZadatakPrelaza> TFormStrujnoOpterecenje::Prelaz(const UlazTermicki& u, char sep,
                                                              QString& g) const
{
    if (EditMasaAluminijuma->text().trimmed().isEmpty() &&
        EditMasaCelika->text().trimmed().isEmpty())
        return std::nullopt;
    ZadatakPrelaza z;
    z.ulaz = u;
    z.separator = sep;
    z.mase.aluminijum =
        ProcitajPolje(EditMasaAluminijuma->text(), QLatin1String(imeAluminijuma), sep, g).value_or(0);
    z.mase.celik = ProcitajPolje(EditMasaCelika->text(), QLatin1String(imeCelika), sep, g).value_or(0);
    if (CheckBoxEksplicitno->isChecked())
        z.opcije.eksplicitniKorak = eksplicitniKorak;
    const QList<QStringList> redovi = TabelaPrelaza->Tekstovi();
    for (int i = 0; i < redovi.size(); ++i) {
        const QStringList& red = redovi[i];
        if (red.join(QString()).isEmpty())
            continue; // a row added and not filled yet
        const QString redni = QStringLiteral("Red %1 prelaza: ").arg(z.uslovi.size() + 1);
        const auto celija = [&](int kolona, const char* ime, bool opciono, Broj inace) {
            return ProcitajPolje(red[kolona], redni + QLatin1String(ime), sep, g, opciono)
                .value_or(inace);
        };
        // The first row's minutes are not used: it is the steady state the transient starts from.
        z.uslovi.push_back({celija(Minuta, "minuta", z.uslovi.empty(), 0),
                            celija(Struja, "struja [A]", false, 0),
                            celija(Ambijent, "T_a [C]", true, u.Ta),
                            celija(Brzina, "V [m/s]", true, u.V),
                            celija(Ugao, "ugao [st]", true, u.ugaoVetra)});
    }
    if (!g.isEmpty())
        return std::nullopt;
    return z;
}

void TFormStrujnoOpterecenje::Preracunaj()
{
    PanelProvodnika->OsveziOznaku();
    const char sep = separator_();
    QString greska;
    Broj zadato = 0;
    const std::optional<UlazTermicki> u = Ulaz(zadato, greska);
    if (!u) {
        PrikaziGresku(greska);
        return;
    }
    try {
        RezultatTermicki r = ComboBoxZadato->currentIndex() == 1
                                 ? TemperaturaZaStruju(*u, zadato, sep)
                                 : StrujaZaTemperaturu(*u, zadato, sep);
        separatorRezultata_ = sep;
        PrikaziRezultat(r, *u);
        rezultat_ = std::move(r);
    } catch (const std::exception& e) {
        PrikaziGresku(UQString(e.what()));
    }
}

void TFormStrujnoOpterecenje::PrikaziGresku(const QString& poruka)
{
    greska_ = poruka;
    LabelGreska->setText(poruka);
    // A transient still running belongs to the input before: its result will not be shown.
    zadatakPrelaza_.reset();
    if (!rezultat_) {
        // No good result of this window yet: nothing to grey.
        MemoRezultat->clear();
        PlatnoStruje->Obrisi();
        PlatnoPrelaza->Obrisi();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{MemoRezultat, PlatnoStruje, PlatnoPrelaza})
        w->setEnabled(false);
}

void TFormStrujnoOpterecenje::PrikaziRezultat(const RezultatTermicki& r, const UlazTermicki& u)
{
    const char sep = separatorRezultata_;
    greska_.clear();
    LabelGreska->clear();
    MemoRezultat->setEnabled(true);
    PlatnoStruje->setEnabled(true);
    izvestaj_.clear();
    IzvestajTermicki(r, sep, izvestaj_);
    PlatnoStruje->Prikazi(GrafikonStruje(u, r, sep));

    // The transient of the same conductor and weather, off this thread.
    izvestajPrelaza_.clear();
    QString greskaPrelaza;
    zadatakPrelaza_ = Prelaz(u, sep, greskaPrelaza);
    if (zadatakPrelaza_) {
        LabelPrelaz->setText(QStringLiteral("Prelaz se racuna..."));
        PlatnoPrelaza->setEnabled(false);
        prelaz_->Pokreni(*zadatakPrelaza_);
    } else {
        LabelPrelaz->setText(greskaPrelaza.isEmpty()
                                 ? QStringLiteral("Za prelaz unesite masu aluminijuma i celika.")
                                 : greskaPrelaza);
        PlatnoPrelaza->Obrisi();
    }
    PrikaziIzvestaj();

    // The inputs of the document as the fields show them now.
    ulaziRezultata_.clear();
    PanelProvodnika->DodajUlaze(ulaziRezultata_);
    const auto ulaz = [this](const char* labela, const QString& tekst, const char* jedinica) {
        if (!tekst.trimmed().isEmpty())
            ulaziRezultata_.push_back({labela, UStdString(tekst.trimmed()), jedinica});
    };
    ulaz("Metoda", UQString(NaslovMetodeTermicke(r.metoda)), "");
    ulaz("Otpornost R25", EditOtpor25->text(), "Ohm/km");
    ulaz("Otpornost R75", EditOtpor75->text(), "Ohm/km");
    ulaz("Otpornost R20", EditOtpor20->text(), "Ohm/km");
    ulaz("Precnik zice spoljnog sloja", EditPrecnikZice->text(), "mm");
    ulaz("Emisivnost", EditEmisivnost->text(), "");
    ulaz("Apsorpcija", EditApsorpcija->text(), "");
    ulaz("Temperatura okoline", EditAmbijent->text(), "C");
    ulaz("Brzina vetra", EditBrzinaVetra->text(), "m/s");
    ulaz("Ugao vetra prema osi voda", EditUgaoVetra->text(), "stepeni");
    ulaz("Nadmorska visina", EditVisina->text(), "m");
    ulaz("Nagib provodnika", EditNagib->text(), "stepeni");
    ulaz("Geografska sirina", EditSirina->text(), "stepeni");
    ulaz("Datum", EditDatum->text(), "");
    ulaz("Solarno vreme", EditVreme->text(), "");
    ulaz("Azimut voda", EditAzimut->text(), "stepeni");
    ulaz("Atmosfera", ComboBoxAtmosfera->currentText(), "");
    ulaz("Albedo", EditAlbedo->text(), "");
    ulaz("Vedrina", EditVedrina->text(), "");
    ulaz(ComboBoxZadato->currentIndex() == 1 ? "Zadata struja" : "Zadata temperatura provodnika",
         EditZadato->text(), ComboBoxZadato->currentIndex() == 1 ? "A" : "C");
    if (zadatakPrelaza_) {
        ulaz("Masa aluminijuma", EditMasaAluminijuma->text(), "kg/m");
        ulaz("Masa celika", EditMasaCelika->text(), "kg/m");
    }
}

void TFormStrujnoOpterecenje::PrelazZavrsen(const std::vector<TackaPrelaza>& tacke,
                                            const QString& greska)
{
    if (!zadatakPrelaza_ || !greska_.isEmpty())
        return; // the input changed since: its own calculation follows or failed
    if (!greska.isEmpty()) {
        LabelPrelaz->setText(greska);
        PlatnoPrelaza->Obrisi();
        return;
    }
    const ZadatakPrelaza& z = *zadatakPrelaza_;
    IzvestajPrelaza(tacke, z.ulaz.metoda, z.opcije, z.separator, izvestajPrelaza_);
    const std::string naslov =
        "Prelaz temperature provodnika, " + std::string(NaslovMetodeTermicke(z.ulaz.metoda)) +
        (z.opcije.eksplicitniKorak ? ", eksplicitni koraci od 60 s" : ", tacna integracija");
    PlatnoPrelaza->Prikazi(GrafikonPrelaza(tacke, z.uslovi, naslov, z.separator));
    PlatnoPrelaza->setEnabled(true);
    LabelPrelaz->clear();
    PrikaziIzvestaj();
}

void TFormStrujnoOpterecenje::PrikaziIzvestaj()
{
    ListaRezultata lista = izvestaj_;
    if (!izvestajPrelaza_.empty()) {
        lista.push_back("");
        lista.insert(lista.end(), izvestajPrelaza_.begin(), izvestajPrelaza_.end());
    }
    lancanica::PrikaziRezultat(MemoRezultat, lista, Ishod::Izvestaj);
}

void TFormStrujnoOpterecenje::ButtonDodajRedClick()
{
    TabelaPrelaza->DodajRed();
    TabelaPrelaza->setFocus();
}

void TFormStrujnoOpterecenje::ButtonUkloniRedClick()
{
    TabelaPrelaza->UkloniRedove();
    TabelaPrelaza->setFocus();
}

Dokument TFormStrujnoOpterecenje::NapraviDokument() const
{
    Dokument d;
    d.naslov = NaslovStrujnogOpterecenja;
    d.datum = DanasnjiDatum();
    if (!rezultat_)
        return d;
    d.ulazi = ulaziRezultata_;
    d.separator = separatorRezultata_;
    // The transient's plot only beside its minutes in the report (not while it is computed).
    for (const TPlatnoGrafikona* p : {PlatnoStruje, PlatnoPrelaza})
        if (std::string svg = p->Svg(velicinaCrtezaUDokumentu.width(),
                                     velicinaCrtezaUDokumentu.height());
            !svg.empty() && (p == PlatnoStruje || !izvestajPrelaza_.empty()))
            d.crteziSvg.push_back(std::move(svg));
    return DokumentSaIzvestajem(std::move(d), MemoRezultat);
}

QPlainTextEdit* TFormStrujnoOpterecenje::PoljeIzvestaja() const
{
    return MemoRezultat;
}

} // namespace lancanica
