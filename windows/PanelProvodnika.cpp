// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelProvodnika.hpp"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace lancanica {

namespace {

// The first conductor of a new window.
constexpr char pocetniProvodnik[] = "Al/C 240/40";

// The names of the fields in messages, as the core names the same quantities.
constexpr char imePreseka[] = "Presek S [mm2]";
constexpr char imePrecnika[] = "Precnik d [mm]";
constexpr char imeMase[] = "Masa provodnika [kg/km]";
constexpr char imeTezine[] = "Tezina provodnika w [N/m]";
constexpr char imeModula[] = "Modul elasticnosti E [N/mm2]";
constexpr char imeAlfe[] = "Koeficijent toplotnog sirenja alfa [1/C]";
constexpr char imePrekidne[] = "Prekidna sila Fp [kN]";
constexpr char imeNaprezanja[] = "Dozvoljeno naprezanje sigma_m [N/mm2]";
constexpr char imeLeda[] = "Koeficijent leda k";
constexpr char imeVetra[] = "Pritisak vetra p [N/m2]";

// The number of a weight typed into the mass field with its unit ("9.68 N/m"); nullopt for any
// other text.
std::optional<QString> TekstTezine(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (!t.endsWith(QStringLiteral("N/m"), Qt::CaseInsensitive))
        return std::nullopt;
    return t.chopped(3).trimmed();
}

} // namespace

std::optional<Broj> ProcitajPolje(const QString& tekst, const QString& ime, char separator,
                                  QString& greska, bool opciono)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty()) {
        if (!opciono && greska.isEmpty())
            greska = ime + QStringLiteral(" nije zadat");
        return std::nullopt;
    }
    try {
        return ProcitajBroj(UStdString(t), separator);
    } catch (const std::exception&) {
        if (greska.isEmpty())
            greska = ime + QStringLiteral(" nije broj (zadato: \"%1\")").arg(t);
        return std::nullopt;
    }
}

QString TekstPolja(Broj v, char separator)
{
    return UQString(UpisiBrojTacno(v, separator));
}

QLineEdit* NovoPolje(QWidget* roditelj, const char* ime, const char* savet)
{
    auto* polje = new QLineEdit(roditelj);
    polje->setObjectName(QLatin1String(ime));
    polje->setToolTip(QLatin1String(savet));
    return polje;
}

TPanelProvodnika::TPanelProvodnika(vod::Katalog katalog, IzvorSeparatora separator,
                                   QWidget* roditelj, bool saUslovima)
    : QWidget(roditelj), katalog_(std::move(katalog)), separator_(std::move(separator))
{
    setObjectName(QStringLiteral("PanelProvodnika"));
    ComboBoxProvodnik = new QComboBox(this);
    ComboBoxProvodnik->setObjectName(QStringLiteral("ComboBoxProvodnik"));
    ComboBoxProvodnik->setEditable(true);
    ComboBoxProvodnik->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxProvodnik->setMaxVisibleItems(20);
    for (const vod::StavkaKataloga& s : katalog_.stavke)
        ComboBoxProvodnik->addItem(UQString(s.provodnik.ime));
    // Typing filters the names that hold the text anywhere ("240" finds "Al/C 240/40").
    auto* dopuna = new QCompleter(ComboBoxProvodnik->model(), ComboBoxProvodnik);
    dopuna->setCaseSensitivity(Qt::CaseInsensitive);
    dopuna->setFilterMode(Qt::MatchContains);
    dopuna->setCompletionMode(QCompleter::PopupCompletion);
    ComboBoxProvodnik->setCompleter(dopuna);
    connect(ComboBoxProvodnik, &QComboBox::currentTextChanged, this,
            &TPanelProvodnika::ComboBoxProvodnikChange);

    LabelIzmenjen = new QLabel(this);
    LabelIzmenjen->setObjectName(QStringLiteral("LabelIzmenjen"));

    EditPresek = NovoPolje(this, "EditPresek", "ukupni presek S [mm2]");
    EditPrecnik = NovoPolje(this, "EditPrecnik", "precnik d [mm]");
    EditMasa = NovoPolje(this, "EditMasa",
                         "masa [kg/km]; ili tezina sa jedinicom N/m (npr. \"9.68 N/m\")");
    EditModul = NovoPolje(this, "EditModul", "modul elasticnosti E [N/mm2]");
    EditAlfa = NovoPolje(this, "EditAlfa", "koeficijent toplotnog sirenja alfa [1/C]");
    EditPrekidna = NovoPolje(this, "EditPrekidna", "prekidna sila Fp [kN]; prazno: bez sigurnosti");
    for (QLineEdit* e : {EditPresek, EditPrecnik, EditMasa, EditModul, EditAlfa, EditPrekidna}) {
        connect(e, &QLineEdit::textChanged, this, &TPanelProvodnika::PoljeChange);
        connect(e, &QLineEdit::returnPressed, this, &TPanelProvodnika::Potvrdjen);
    }

    auto* provodnik = new QGroupBox(QStringLiteral("Provodnik"), this);
    auto* p = new QGridLayout(provodnik);
    p->addWidget(Labela("&Ime (katalog):", ComboBoxProvodnik), 0, 0);
    p->addWidget(ComboBoxProvodnik, 0, 1, 1, 2);
    p->addWidget(LabelIzmenjen, 0, 3);
    p->addWidget(Labela("S [mm2]:", EditPresek), 1, 0);
    p->addWidget(EditPresek, 1, 1);
    p->addWidget(Labela("d [mm]:", EditPrecnik), 1, 2);
    p->addWidget(EditPrecnik, 1, 3);
    p->addWidget(Labela("masa [kg/km]:", EditMasa), 2, 0);
    p->addWidget(EditMasa, 2, 1);
    p->addWidget(Labela("E [N/mm2]:", EditModul), 2, 2);
    p->addWidget(EditModul, 2, 3);
    p->addWidget(Labela("alfa [1/C]:", EditAlfa), 3, 0);
    p->addWidget(EditAlfa, 3, 1);
    p->addWidget(Labela("Fp [kN]:", EditPrekidna), 3, 2);
    p->addWidget(EditPrekidna, 3, 3);

    auto* raspored = new QVBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->addWidget(provodnik);

    setTabOrder(ComboBoxProvodnik, EditPresek);
    setTabOrder(EditPresek, EditPrecnik);
    setTabOrder(EditPrecnik, EditMasa);
    setTabOrder(EditMasa, EditModul);
    setTabOrder(EditModul, EditAlfa);
    setTabOrder(EditAlfa, EditPrekidna);
    if (saUslovima)
        createUslovi(raspored);
}

void TPanelProvodnika::createUslovi(QVBoxLayout* raspored)
{
    EditNaprezanje = NovoPolje(this, "EditNaprezanje", "normalno dozvoljeno naprezanje [N/mm2]");
    EditLed = NovoPolje(this, "EditLed", "koeficijent dodatnog opterecenja od leda, k >= 1");
    EditVetar = NovoPolje(this, "EditVetar", "pritisak vetra [N/m2]; prazno: bez vetra");
    for (QLineEdit* e : {EditNaprezanje, EditLed, EditVetar}) {
        connect(e, &QLineEdit::textChanged, this, &TPanelProvodnika::PoljeChange);
        connect(e, &QLineEdit::returnPressed, this, &TPanelProvodnika::Potvrdjen);
    }

    auto* uslovi = new QGroupBox(QStringLiteral("Uslovi"), this);
    mrezaUslova_ = new QGridLayout(uslovi);
    mrezaUslova_->addWidget(Labela("si&gma_m [N/mm2]:", EditNaprezanje), 0, 0);
    mrezaUslova_->addWidget(EditNaprezanje, 0, 1);
    mrezaUslova_->addWidget(Labela("&led k:", EditLed), 0, 2);
    mrezaUslova_->addWidget(EditLed, 0, 3);
    mrezaUslova_->addWidget(Labela("&vetar p [N/m2]:", EditVetar), 1, 0);
    mrezaUslova_->addWidget(EditVetar, 1, 1);
    raspored->addWidget(uslovi);

    setTabOrder(EditPrekidna, EditNaprezanje);
    setTabOrder(EditNaprezanje, EditLed);
    setTabOrder(EditLed, EditVetar);
}

QLabel* TPanelProvodnika::Labela(const char* tekst, QWidget* polje)
{
    auto* l = new QLabel(QLatin1String(tekst), this);
    l->setBuddy(polje);
    return l;
}

QWidget* TPanelProvodnika::PrvaKontrola() const
{
    return ComboBoxProvodnik;
}

QWidget* TPanelProvodnika::PoslednjaKontrola() const
{
    return EditVetar != nullptr ? static_cast<QWidget*>(EditVetar) : EditPrekidna;
}

void TPanelProvodnika::PostaviPocetne()
{
    punim_ = true;
    const vod::StavkaKataloga* prvi = katalog_.Nadji(pocetniProvodnik);
    if (prvi == nullptr && !katalog_.stavke.empty())
        prvi = &katalog_.stavke.front();
    if (prvi != nullptr) {
        ComboBoxProvodnik->setCurrentText(UQString(prvi->provodnik.ime));
        PrikaziProvodnik(prvi->provodnik);
    }
    if (mrezaUslova_ != nullptr) {
        EditNaprezanje->setText(QStringLiteral("90"));
        EditLed->setText(QStringLiteral("1.6"));
    }
    punim_ = false;
}

void TPanelProvodnika::PrikaziProvodnik(const Provodnik& p)
{
    const char sep = separator_();
    const bool punim = punim_;
    punim_ = true;
    EditPresek->setText(TekstPolja(p.S, sep));
    EditPrecnik->setText(TekstPolja(p.d, sep));
    EditMasa->setText(p.masa ? TekstPolja(*p.masa, sep) : QString());
    tezina_ = p.masa ? std::nullopt : p.tezina;
    EditMasa->setPlaceholderText(
        tezina_ ? QStringLiteral("w = %1 N/m").arg(TekstPolja(*tezina_, sep)) : QString());
    EditModul->setText(TekstPolja(p.E, sep));
    EditAlfa->setText(TekstPolja(p.alfa, sep));
    EditPrekidna->setText(p.Fp ? TekstPolja(*p.Fp, sep) : QString());
    punim_ = punim;
}

bool TPanelProvodnika::Izmenjen() const
{
    const vod::StavkaKataloga* s = katalog_.Nadji(UStdString(ComboBoxProvodnik->currentText()));
    if (s == nullptr)
        return false;
    const char sep = separator_();
    QString greska;
    const auto isto = [&](const QLineEdit* e, const std::optional<Broj>& v) {
        const std::optional<Broj> u = ProcitajPolje(e->text(), QString(), sep, greska, true);
        return u == v;
    };
    const Provodnik& p = s->provodnik;
    const bool masaIsta = tezina_ ? (EditMasa->text().trimmed().isEmpty() && tezina_ == p.tezina)
                                  : isto(EditMasa, p.masa);
    return !(isto(EditPresek, p.S) && isto(EditPrecnik, p.d) && masaIsta &&
             isto(EditModul, p.E) && isto(EditAlfa, p.alfa) && isto(EditPrekidna, p.Fp));
}

void TPanelProvodnika::OsveziOznaku()
{
    const QString ime = ComboBoxProvodnik->currentText().trimmed();
    LabelIzmenjen->setText(Izmenjen() ? QStringLiteral("(izmenjen)")
                           : !ime.isEmpty() && katalog_.Nadji(UStdString(ime)) == nullptr
                               ? QStringLiteral("(nije u katalogu)")
                               : QString());
}

void TPanelProvodnika::ComboBoxProvodnikChange()
{
    // The list opens at the conductor named (an editable box keeps its index otherwise).
    if (const int i = ComboBoxProvodnik->findText(ComboBoxProvodnik->currentText().trimmed());
        i >= 0 && i != ComboBoxProvodnik->currentIndex()) {
        const QSignalBlocker tiho(ComboBoxProvodnik);
        const int kursor = ComboBoxProvodnik->lineEdit()->cursorPosition();
        ComboBoxProvodnik->setCurrentIndex(i);
        ComboBoxProvodnik->lineEdit()->setCursorPosition(kursor);
    }
    if (!punim_) {
        if (const vod::StavkaKataloga* s =
                katalog_.Nadji(UStdString(ComboBoxProvodnik->currentText())))
            PrikaziProvodnik(s->provodnik);
    }
    PoljeChange();
}

void TPanelProvodnika::PoljeChange()
{
    if (!punim_)
        emit Promenjen();
}

void TPanelProvodnika::Citaj(Provodnik& p, UsloviProvodnika& u, QString& g) const
{
    const char sep = separator_();
    const QString ime = ComboBoxProvodnik->currentText().trimmed();
    if (const vod::StavkaKataloga* s = katalog_.Nadji(UStdString(ime)))
        p.ime = s->provodnik.ime;
    else
        p.ime = UStdString(ime);
    const auto broj = [&](const QLineEdit* e, const char* naziv, bool opciono = false) {
        return ProcitajPolje(e->text(), QLatin1String(naziv), sep, g, opciono);
    };
    p.S = broj(EditPresek, imePreseka).value_or(0);
    p.d = broj(EditPrecnik, imePrecnika).value_or(0);
    if (const std::optional<QString> w = TekstTezine(EditMasa->text())) {
        // A weight typed with its unit, in place of the mass.
        p.tezina = ProcitajPolje(*w, QLatin1String(imeTezine), sep, g);
    } else {
        p.masa = broj(EditMasa, imeMase, tezina_.has_value());
        if (!p.masa && tezina_)
            p.tezina = tezina_;
    }
    p.E = broj(EditModul, imeModula).value_or(0);
    p.alfa = broj(EditAlfa, imeAlfe).value_or(0);
    p.Fp = broj(EditPrekidna, imePrekidne, true);
    if (!g.isEmpty() && !ime.isEmpty() && katalog_.Nadji(UStdString(ime)) == nullptr)
        g = QStringLiteral("nepoznat provodnik %1 (nema ga u katalogu); %2").arg(ime, g);
    if (mrezaUslova_ == nullptr)
        return;
    u.sigmaM = broj(EditNaprezanje, imeNaprezanja).value_or(0);
    u.k = broj(EditLed, imeLeda).value_or(0);
    u.p = broj(EditVetar, imeVetra, true).value_or(0);
}

vod::OpisProvodnika TPanelProvodnika::Opis(const Provodnik& p) const
{
    vod::OpisProvodnika o;
    // A name the catalogue does not know names the user's own conductor: its values describe it.
    o.ime = p.ime;
    o.izmenjen = Izmenjen();
    o.S = p.S;
    o.d = p.d;
    o.masa = p.masa;
    o.tezina = p.tezina;
    o.E = p.E;
    o.alfa = p.alfa;
    o.Fp = p.Fp;
    // An emptied Fp of a named conductor stays empty when the file is opened again.
    o.bezPrekidne = !p.Fp && katalog_.Nadji(p.ime) != nullptr;
    return o;
}

void TPanelProvodnika::Postavi(const vod::OpisProvodnika& o, const UsloviProvodnika& u)
{
    const char sep = separator_();
    const bool punim = punim_;
    punim_ = true;
    try {
        const Provodnik p = vod::SastaviProvodnik(o, katalog_);
        ComboBoxProvodnik->setCurrentText(UQString(p.ime));
        PrikaziProvodnik(p);
    } catch (const std::exception&) {
        // A name this catalogue lacks, or values missing: the fields show what the file gives
        // and stay empty for the rest; the window's error line says what is missing.
        ComboBoxProvodnik->setCurrentText(UQString(o.ime));
        const auto postavi = [sep](QLineEdit* e, const std::optional<Broj>& v) {
            e->setText(v ? TekstPolja(*v, sep) : QString());
        };
        postavi(EditPresek, o.S);
        postavi(EditPrecnik, o.d);
        postavi(EditMasa, o.masa);
        tezina_ = o.masa ? std::nullopt : o.tezina;
        EditMasa->setPlaceholderText(
            tezina_ ? QStringLiteral("w = %1 N/m").arg(TekstPolja(*tezina_, sep)) : QString());
        postavi(EditModul, o.E);
        postavi(EditAlfa, o.alfa);
        postavi(EditPrekidna, o.Fp);
    }
    if (mrezaUslova_ != nullptr) {
        EditNaprezanje->setText(TekstPolja(u.sigmaM, sep));
        EditLed->setText(TekstPolja(u.k, sep));
        EditVetar->setText(u.p > 0 ? TekstPolja(u.p, sep) : QString());
    }
    punim_ = punim;
}

void TPanelProvodnika::DodajUlaze(std::vector<UlazDokumenta>& ulazi) const
{
    const auto ulaz = [&ulazi](const char* labela, const QString& tekst, const char* jedinica) {
        ulazi.push_back({labela, UStdString(tekst), jedinica});
    };
    ulaz("Provodnik", ComboBoxProvodnik->currentText() + (LabelIzmenjen->text().isEmpty()
                                                              ? QString()
                                                              : QStringLiteral(" (izmenjen)")),
         "");
    ulaz("Presek S", EditPresek->text(), "mm2");
    ulaz("Precnik d", EditPrecnik->text(), "mm");
    if (const std::optional<QString> w = TekstTezine(EditMasa->text()))
        ulaz("Tezina w", *w, "N/m");
    else if (tezina_ && EditMasa->text().trimmed().isEmpty())
        ulaz("Tezina w", TekstPolja(*tezina_, separator_()), "N/m");
    else
        ulaz("Masa", EditMasa->text(), "kg/km");
    ulaz("Modul elasticnosti E", EditModul->text(), "N/mm2");
    ulaz("Koeficijent sirenja alfa", EditAlfa->text(), "1/C");
    if (!EditPrekidna->text().trimmed().isEmpty())
        ulaz("Prekidna sila Fp", EditPrekidna->text(), "kN");
    if (mrezaUslova_ == nullptr)
        return;
    ulaz("Dozvoljeno naprezanje sigma_m", EditNaprezanje->text(), "N/mm2");
    ulaz("Koeficijent leda k", EditLed->text(), "");
    if (!EditVetar->text().trimmed().isEmpty())
        ulaz("Pritisak vetra p", EditVetar->text(), "N/m2");
}

} // namespace lancanica
