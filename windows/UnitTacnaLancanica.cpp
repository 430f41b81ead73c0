// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitTacnaLancanica.hpp"

#include "CrtezQt.hpp"
#include "Kontrole.hpp"
#include "Podesavanja.hpp"
#include "Sidra.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

namespace lancanica {

namespace {

// Serves three uses that must agree: the minimum size, the starting size, and the reference handed
// to Sidra. The pixel rectangles in the create methods are laid out inside it; ButtonZatvori, for
// one, ends at 652 + 100 = 752 and 467 + 25 = 492, leaving 8 pixels to the right and bottom edges.
constexpr QSize projektovanaVelicina{760, 500};

// Per quantity, in the order of ZadataVelicina: the caption of its radio button, the label of its
// field and the field's first text.
struct OpisZadatog {
    // The texts are read through QLatin1String from a bare pointer, so each must end in a null
    // character and stay within Latin-1.
    const char* dugme;
    const char* labela;
    const char* pocetno;
};
// The row order is a contract with Indeks and with createRezimi, which takes rows 0 to 3 by
// number. The first row borrows its text from PocetniTekstoviTacne, the source createPolja also
// uses for EditVrednost, so the field and its remembered text start equal.
constexpr std::array<OpisZadatog, 4> zadate{{
    {"duzina uzeta Lu[m]", "Lu[m] = ", PocetniTekstoviTacne.vrednost.data()},
    {"strela f[m]", "f[m] = ", "3"},
    {"horizontalna sila So[kN]", "So[kN] = ", "6.25"},
    {"parametar c[m]", "c[m] = ", "416.5"},
}};

// The result subscripts both zadate and tekstoviZadatog_ directly, so the enumerators must run
// from 0 to 3 without gaps; a new quantity needs a row and a slot as well.
std::size_t Indeks(ZadataVelicina z)
{
    return static_cast<std::size_t>(z);
}

// Between the drawing (with the line of the point under the pointer) and the report: their design
// heights and the handle's, so that each starts where it was placed before the splitter.
constexpr int visinaCrteza = 300, razmakTacke = 4, visinaTacke = 13, rucica = 5, visinaIzvestaja = 162;

// The remembered place of the splitter, in the user's settings of the program.
constexpr char kljucPodele[] = "TacnaLancanica/podela";

} // namespace

TFormTacnaLancanica::TFormTacnaLancanica(IzvorSeparatora separator, QWidget* roditelj)
    : QWidget(roditelj), separator_(std::move(separator))
{
    setObjectName(QStringLiteral("FormTacnaLancanica"));
    setWindowTitle(QStringLiteral("Tacna lancanica"));
    setMinimumSize(projektovanaVelicina);
    resize(projektovanaVelicina);
    // Filled before FormCreate runs, because the first switch of quantity already takes its text
    // from here.
    for (std::size_t i = 0; i < zadate.size(); ++i)
        tekstoviZadatog_[i] = QLatin1String(zadate[i].pocetno);

    // The order matters: createPolja puts the report into the splitter made by createCrtez, and
    // both the anchors and the tab order need every control to exist.
    createCrtez();
    createOznake();
    createPolja();
    createRezimi();
    createDugmad();
    createSidra();
    PostaviRedosledTabulatora({EditQo, EditLraspon, EditH, RadioButtonDuzina, RadioButtonStrela,
                               RadioButtonSila, RadioButtonC, EditVrednost, ButtonProracun,
                               ButtonZatvori, MemoRezultat});
    EnterRacuna(this, ButtonProracun);

    connect(ButtonProracun, &QPushButton::clicked, this, &TFormTacnaLancanica::ButtonProracunClick);
    connect(ButtonZatvori, &QPushButton::clicked, this, &TFormTacnaLancanica::ButtonZatvoriClick);
    // One switch emits toggled twice, from the button released and from the one chosen. The
    // handlers therefore ignore the signal's argument and let PrikaziZadato read the buttons; its
    // second run finds nothing changed.
    connect(RadioButtonDuzina, &QRadioButton::toggled, this,
            &TFormTacnaLancanica::RadioButtonDuzinaClick);
    connect(RadioButtonStrela, &QRadioButton::toggled, this,
            &TFormTacnaLancanica::RadioButtonStrelaClick);
    connect(RadioButtonSila, &QRadioButton::toggled, this,
            &TFormTacnaLancanica::RadioButtonSilaClick);
    connect(RadioButtonC, &QRadioButton::toggled, this, &TFormTacnaLancanica::RadioButtonCClick);
    connect(ImageTacna, &TPlatnoCrteza::TackaKrive, this,
            &TFormTacnaLancanica::ImageTacnaTackaKrive);
    connect(SplitterCrtez, &QSplitter::splitterMoved, this,
            &TFormTacnaLancanica::SplitterCrtezSplitterMoved);

    // Comes after the connections, so that checking the first button already passes through the
    // ordinary handler.
    FormCreate();
}

void TFormTacnaLancanica::createCrtez()
{
    SplitterCrtez = new QSplitter(Qt::Vertical, this);
    SplitterCrtez->setObjectName(QStringLiteral("SplitterCrtez"));
    // The heights add up to 300 + 4 + 13 + 5 + 162 = 484, so from y = 8 the splitter ends at 492,
    // level with the bottom of the buttons.
    SplitterCrtez->setGeometry(8, 8, 560, visinaCrteza + razmakTacke + visinaTacke + rucica +
                                             visinaIzvestaja);
    SplitterCrtez->setHandleWidth(rucica);
    // Dragging the handle stops at the minimum heights, 60 for the drawing and 40 for the report,
    // instead of hiding a pane.
    SplitterCrtez->setChildrenCollapsible(false);
    // The drawing and its point line share one pane, so the splitter sees two children and the
    // line stays attached under the drawing.
    auto* gore = new QWidget(SplitterCrtez);
    gore->setObjectName(QStringLiteral("PanelCrteza"));
    auto* raspored = new QVBoxLayout(gore);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(razmakTacke);
    ImageTacna = new TPlatnoCrteza(gore);
    ImageTacna->setObjectName(QStringLiteral("ImageTacna"));
    ImageTacna->setMinimumHeight(60);
    LabelTacka = NapraviLabelu(gore, "LabelTacka", {0, 0, 560, visinaTacke}, QString());
    // A fixed height keeps the line's place while its text is empty, so the drawing does not
    // change size as the pointer moves on and off the curve.
    LabelTacka->setFixedHeight(visinaTacke);
    raspored->addWidget(ImageTacna, 1);
    raspored->addWidget(LabelTacka);
    // Added first, hence pane 0, the upper one; the stretch factors, sizes and saved state in
    // createPolja go by this index.
    SplitterCrtez->addWidget(gore);
}

void TFormTacnaLancanica::createOznake()
{
    Label1 = NapraviLabelu(this, "Label1", {576, 8, 58, 13}, QStringLiteral("q0[kN/m] = "));
    Label2 = NapraviLabelu(this, "Label2", {576, 35, 68, 13}, QStringLiteral("Lraspon[m] = "));
    Label3 = NapraviLabelu(this, "Label3", {576, 62, 37, 13}, QStringLiteral("H[m] = "));
    Label4 = NapraviLabelu(this, "Label4", {576, 89, 100, 13}, QStringLiteral("Zadata velicina:"));
    LabelVrednost = NapraviLabelu(this, "LabelVrednost", {576, 203, 70, 13}, QString());
}

void TFormTacnaLancanica::createPolja()
{
    const TekstoviTacne& pocetni = PocetniTekstoviTacne;
    EditQo = NapraviPolje(this, "EditQo", {650, 5, 102, 21}, pocetni.q0);
    EditLraspon = NapraviPolje(this, "EditLraspon", {650, 32, 102, 21}, pocetni.lRaspon);
    EditH = NapraviPolje(this, "EditH", {650, 59, 102, 21}, pocetni.h);
    EditVrednost = NapraviPolje(this, "EditVrednost", {650, 200, 102, 21}, pocetni.vrednost);
    MemoRezultat = NapraviMemo(SplitterCrtez, "MemoRezultat", {0, 0, 560, visinaIzvestaja});
    MemoRezultat->setMinimumHeight(40);
    SplitterCrtez->addWidget(MemoRezultat);
    // Equal factors let both panes share the height gained when the window grows.
    SplitterCrtez->setStretchFactor(0, 1);
    SplitterCrtez->setStretchFactor(1, 1);
    // The design split: 317 for the upper pane and 162 for the report, which with the handle's 5
    // makes 484.
    SplitterCrtez->setSizes({visinaCrteza + razmakTacke + visinaTacke, visinaIzvestaja});
    // Restored last, with both panes present, so that a remembered split overrides the design
    // sizes. With nothing saved, or with data restoreState rejects, the design sizes stay.
    const QByteArray podela = Podesavanja().value(QLatin1String(kljucPodele)).toByteArray();
    if (!podela.isEmpty())
        SplitterCrtez->restoreState(podela);
}

void TFormTacnaLancanica::createRezimi()
{
    // Children of the window: one group.
    RadioButtonDuzina = NapraviRadioDugme(this, "RadioButtonDuzina", {576, 108, 40, 17},
                                          QLatin1String(zadate[0].dugme));
    RadioButtonStrela = NapraviRadioDugme(this, "RadioButtonStrela", {576, 131, 40, 17},
                                          QLatin1String(zadate[1].dugme));
    RadioButtonSila = NapraviRadioDugme(this, "RadioButtonSila", {576, 154, 40, 17},
                                        QLatin1String(zadate[2].dugme));
    RadioButtonC = NapraviRadioDugme(this, "RadioButtonC", {576, 177, 40, 17},
                                     QLatin1String(zadate[3].dugme));
}

void TFormTacnaLancanica::createDugmad()
{
    ButtonProracun = NapraviDugme(this, "ButtonProracun", {571, 467, 75, 25},
                                  QStringLiteral("Proracun"));
    ButtonZatvori = NapraviDugme(this, "ButtonZatvori", {652, 467, 100, 25},
                                 QStringLiteral("Zatvori obrazac"));
}

void TFormTacnaLancanica::createSidra()
{
    auto* sidra = new Sidra(this, projektovanaVelicina);
    // Held at all four edges, the splitter takes up the whole growth of the window; the input
    // column and the buttons keep their size and follow the right edge.
    sidra->Dodaj(SplitterCrtez, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // The element type is spelled out because labels, fields and radio buttons are different
    // pointer types, from which no common list type could be deduced.
    for (QWidget* kontrola : std::initializer_list<QWidget*>{
             Label1, Label2, Label3, Label4, LabelVrednost, EditQo, EditLraspon, EditH,
             EditVrednost, RadioButtonDuzina, RadioButtonStrela, RadioButtonSila, RadioButtonC})
        sidra->Dodaj(kontrola, Qt::TopEdge | Qt::RightEdge);
    sidra->Dodaj(ButtonProracun, Qt::RightEdge | Qt::BottomEdge);
    sidra->Dodaj(ButtonZatvori, Qt::RightEdge | Qt::BottomEdge);
}

void TFormTacnaLancanica::FormCreate()
{
    RadioButtonDuzina->setChecked(true);
    // Called directly too, since setChecked signals only on a change; the label is thus set
    // whatever state the button was in.
    PrikaziZadato();
}

ZadataVelicina TFormTacnaLancanica::Zadato() const
{
    return zadato_;
}

std::string TFormTacnaLancanica::SvgCrteza(int sirina, int visina) const
{
    // One unusable dimension discards both: 800 by 0 gives the widget's current width and height,
    // not 800 by its height.
    if (sirina <= 0 || visina <= 0) {
        sirina = ImageTacna->width();
        visina = ImageTacna->height();
    }
    return ImageTacna->Svg(sirina, visina);
}

void TFormTacnaLancanica::RadioButtonDuzinaClick()
{
    PrikaziZadato();
}

void TFormTacnaLancanica::RadioButtonStrelaClick()
{
    PrikaziZadato();
}

void TFormTacnaLancanica::RadioButtonSilaClick()
{
    PrikaziZadato();
}

void TFormTacnaLancanica::RadioButtonCClick()
{
    PrikaziZadato();
}

void TFormTacnaLancanica::PrikaziZadato()
{
    // Starts from the current quantity, so with no button checked the choice stays as it was.
    ZadataVelicina novo = zadato_;
    if (RadioButtonDuzina->isChecked())
        novo = ZadataVelicina::Duzina;
    if (RadioButtonStrela->isChecked())
        novo = ZadataVelicina::Strela;
    if (RadioButtonSila->isChecked())
        novo = ZadataVelicina::Sila;
    if (RadioButtonC->isChecked())
        novo = ZadataVelicina::C;
    // Swaps the field's text only on a real change; a repeated call would otherwise overwrite what
    // the user typed.
    if (novo != zadato_) {
        // The old text must be stored before the field is overwritten, and under the old index, so
        // zadato_ changes last. With "420" typed for the length, choosing the sag stores "420" in
        // slot 0 and shows "3"; going back shows "420" again.
        tekstoviZadatog_[Indeks(zadato_)] = EditVrednost->text();
        EditVrednost->setText(tekstoviZadatog_[Indeks(novo)]);
        zadato_ = novo;
        // An existing report belongs to the previous quantity, so it is greyed rather than erased;
        // before the first calculation there is nothing to grey.
        if (!MemoRezultat->toPlainText().isEmpty())
            OznaciZastarelo(true);
    }
    // Outside the condition, because the first call must set the label even when the quantity has
    // not changed.
    LabelVrednost->setText(QLatin1String(zadate[Indeks(zadato_)].labela));
}

void TFormTacnaLancanica::OznaciZastarelo(bool zastarelo)
{
    ImageTacna->OznaciZastarelo(zastarelo);
    QPalette paleta = MemoRezultat->palette();
    // Both colours come from the window's palette, not the memo's own, which this method alters;
    // that is how the normal colour can be brought back.
    paleta.setColor(QPalette::Text, zastarelo ? palette().color(QPalette::Disabled, QPalette::Text)
                                              : palette().color(QPalette::Active, QPalette::Text));
    MemoRezultat->setPalette(paleta);
}

void TFormTacnaLancanica::SplitterCrtezSplitterMoved()
{
    // Saved at each move of the handle, so the split does not depend on how the window is later
    // closed.
    Podesavanja().setValue(QLatin1String(kljucPodele), SplitterCrtez->saveState());
}

void TFormTacnaLancanica::ImageTacnaTackaKrive(const QString& opis)
{
    LabelTacka->setText(opis);
}

void TFormTacnaLancanica::closeEvent(QCloseEvent* dogadjaj)
{
    MinimizujUmestoZatvaranja(this, dogadjaj);
}

void TFormTacnaLancanica::ButtonProracunClick()
{
    MemoRezultat->clear();
    // Lifts the greying left by a change of quantity before the new result is shown.
    OznaciZastarelo(false);
    const std::string q0 = UStdString(EditQo->text());
    const std::string lRaspon = UStdString(EditLraspon->text());
    const std::string h = UStdString(EditH->text());
    const std::string vrednost = UStdString(EditVrednost->text());
    // Asked for once, so the calculation, the document and the drawing agree on the separator even
    // if the setting changes later.
    const char separator = separator_();
    ListaRezultata lista;
    RezultatTacne rezultat;
    const Ishod ishod =
        ProracunTacne({q0, lRaspon, h, zadato_, vrednost}, separator, lista, &rezultat);
    // Kept for every outcome, from the same texts the calculation received; the computed
    // quantities join it only when a report came out, as only then is rezultat used.
    proracunat_ = DokumentTacne({q0, lRaspon, h, zadato_, vrednost}, {}, separator, {});
    if (ishod == Ishod::Izvestaj)
        proracunat_.velicine = TekstoviVelicina(VelicineTacne(rezultat), separator);
    PrikaziRezultat(MemoRezultat, lista, ishod);
    if (ishod == Ishod::Izvestaj)
        ImageTacna->Prikazi(rezultat, separator);
    else
        ImageTacna->Obrisi();
}

Dokument TFormTacnaLancanica::NapraviDokument() const
{
    // Inputs and quantities come from the last calculation, not from the fields, so edits made
    // since do not get into a document whose report they did not produce.
    Dokument dokument = DokumentSaIzvestajem(proracunat_, MemoRezultat);
    dokument.slikaSvg = SvgCrteza();
    return dokument;
}

QPlainTextEdit* TFormTacnaLancanica::PoljeIzvestaja() const
{
    return MemoRezultat;
}

void TFormTacnaLancanica::ButtonZatvoriClick()
{
    OslobodiProzor(this);
}

} // namespace lancanica
