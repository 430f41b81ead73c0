// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelaUnosa.hpp"

#include "Brojevi.hpp"
#include "Konverzija.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <set>
#include <utility>

namespace lancanica {

namespace {
// The changes Ponisti can take back.
constexpr qsizetype najviseKoraka = 200;

void ZameniSeparator(QList<QStringList>& redovi, char separator,
                     const std::function<bool(qsizetype kolona)>& brojevna);
} // namespace

TTabelaUnosa::TTabelaUnosa(QList<KolonaUnosa> kolone, QWidget* roditelj)
    : QTableWidget(0, static_cast<int>(kolone.size()), roditelj), kolone_(std::move(kolone))
{
    QStringList naslovi;
    for (const KolonaUnosa& k : kolone_)
        naslovi.append(k.naslov);
    setHorizontalHeaderLabels(naslovi);
    horizontalHeader()->setSectionResizeMode(kolone_.size() > 3 ? QHeaderView::Interactive
                                                                : QHeaderView::Stretch);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false); // Tab goes on to the next control; arrows move in the table
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celija) {
        if (menjam_)
            return;
        // A number typed with the other separator is taken as a paste takes it.
        const int kolona = celija->column();
        if (kolona >= 0 && kolona < kolone_.size() && kolone_[kolona].broj) {
            QList<QStringList> tekst{{celija->text().trimmed()}};
            ZameniSeparator(tekst, separator_ ? separator_() : '.',
                            [](qsizetype) { return true; });
            if (tekst.front().front() != celija->text().trimmed()) {
                menjam_ = true;
                celija->setText(tekst.front().front());
                menjam_ = false;
            }
        }
        Promenjeno();
    });
}

QList<QStringList> TTabelaUnosa::Tekstovi() const
{
    QList<QStringList> redovi;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList red;
        for (int k = 0; k < columnCount(); ++k)
            red.append(item(r, k) == nullptr ? QString() : item(r, k)->text().trimmed());
        redovi.append(red);
    }
    return redovi;
}

void TTabelaUnosa::NoviRed(int red)
{
    insertRow(red);
    for (int k = 0; k < columnCount(); ++k)
        setItem(red, k, new QTableWidgetItem);
}

void TTabelaUnosa::PostaviTekstove(const QList<QStringList>& redovi)
{
    UpisiRedove(redovi);
    Promenjeno();
}

void TTabelaUnosa::UpisiRedove(const QList<QStringList>& redovi)
{
    menjam_ = true;
    setRowCount(0);
    for (const QStringList& red : redovi) {
        NoviRed(rowCount());
        for (int k = 0; k < columnCount() && k < red.size(); ++k)
            item(rowCount() - 1, k)->setText(red[k]);
    }
    menjam_ = false;
}

void TTabelaUnosa::DodajRed()
{
    const int red = currentRow() < 0 ? rowCount() : currentRow() + 1;
    menjam_ = true;
    NoviRed(red);
    menjam_ = false;
    setCurrentCell(red, 0);
    Promenjeno();
}

void TTabelaUnosa::UkloniRedove()
{
    std::set<int> redovi;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        redovi.insert(i.row());
    if (redovi.empty() && currentRow() >= 0)
        redovi.insert(currentRow());
    if (redovi.empty())
        return;
    menjam_ = true;
    for (auto r = redovi.rbegin(); r != redovi.rend(); ++r)
        removeRow(*r);
    if (rowCount() == 0)
        NoviRed(0);
    menjam_ = false;
    setCurrentCell(std::min(*redovi.begin(), rowCount() - 1), 0);
    Promenjeno();
}

namespace {

// Whether a cell copied from a spreadsheet reads as a number with `separator`.
bool JeBroj(const QString& celija, char separator)
{
    try {
        (void)ProcitajBroj(UStdString(celija), separator);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The cells of a paste with the other separator (the point for a comma, the comma for a point)
// turned into `separator`, when every number uses it and none could be read otherwise: a number
// that reads with `separator` already, or a lone "1,250" that a spreadsheet may have grouped in
// thousands, leaves the text as it is. Only the cells `brojevna` says land in a column of numbers
// are looked at.
void ZameniSeparator(QList<QStringList>& redovi, char separator,
                     const std::function<bool(qsizetype kolona)>& brojevna)
{
    if (separator != '.' && separator != ',')
        return;
    const QChar drugi = QLatin1Char(separator == '.' ? ',' : '.');
    bool ima = false, nedvosmisleno = false;
    for (const QStringList& red : redovi)
        for (qsizetype k = 0; k < red.size(); ++k) {
            const QString& c = red[k];
            if (c.isEmpty() || !brojevna(k) || JeBroj(c, separator))
                continue;
            const qsizetype i = c.indexOf(drugi);
            if (i < 0 || c.count(drugi) != 1)
                return;
            QString zamenjeno = c;
            zamenjeno[i] = QLatin1Char(separator);
            if (!JeBroj(zamenjeno, separator))
                return;
            ima = true;
            qsizetype cifara = 0;
            while (i + 1 + cifara < c.size() && c[i + 1 + cifara].isDigit())
                ++cifara;
            if (cifara != 3)
                nedvosmisleno = true;
        }
    if (!ima || !nedvosmisleno)
        return;
    for (QStringList& red : redovi)
        for (qsizetype k = 0; k < red.size(); ++k)
            if (!red[k].isEmpty() && brojevna(k) && !JeBroj(red[k], separator))
                red[k].replace(drugi, QLatin1Char(separator));
}

} // namespace

void TTabelaUnosa::Nalepi(const QString& tekst)
{
    QStringList linije = tekst.split(QLatin1Char('\n'));
    // A spreadsheet ends its copy with a line break (CR LF on Windows).
    for (QString& l : linije)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    while (!linije.isEmpty() && linije.constLast().trimmed().isEmpty())
        linije.removeLast();
    if (linije.isEmpty())
        return;
    const char separator = separator_ ? separator_() : '.';
    QList<QStringList> redovi;
    for (const QString& l : linije) {
        QStringList celije = l.split(QLatin1Char('\t'));
        for (QString& c : celije)
            c = c.trimmed();
        redovi.append(celije);
    }
    // A header: a first row with a cell that is no number in either notation where the row,
    // put in its order, would place it in a column of numbers. The names of its cells place the
    // columns; without any known name the columns go in their order.
    int prvaKolona = std::max(currentColumn(), 0);
    QList<int> kolone; // the column of the table for each pasted column, -1 for none
    const auto brojevnaRedom = [&](qsizetype k) {
        const qsizetype kolona = prvaKolona + k;
        return kolona >= kolone_.size() || kolone_[kolona].broj;
    };
    const QStringList& prvi = redovi.constFirst();
    bool zaglavlje = false;
    for (qsizetype k = 0; k < prvi.size(); ++k)
        if (!prvi[k].isEmpty() && brojevnaRedom(k) && !JeBroj(prvi[k], '.') &&
            !JeBroj(prvi[k], ','))
            zaglavlje = true;
    if (zaglavlje) {
        for (const QString& c : prvi) {
            const QString ime = c.toLower();
            int kolona = -1;
            for (int i = 0; i < kolone_.size() && kolona < 0; ++i)
                for (const QString& pocetak : kolone_[i].imena)
                    if (ime.startsWith(pocetak)) {
                        kolona = i;
                        break;
                    }
            kolone.append(kolona);
        }
        if (std::all_of(kolone.begin(), kolone.end(), [](int k) { return k < 0; }))
            kolone.clear();
        else
            prvaKolona = 0;
        redovi.removeFirst();
        if (redovi.isEmpty())
            return;
    }
    const auto kolonaTabele = [&](qsizetype k) {
        return kolone.isEmpty() ? prvaKolona + static_cast<int>(k)
                                : (k < kolone.size() ? kolone[k] : -1);
    };
    ZameniSeparator(redovi, separator, [&](qsizetype k) {
        const int kolona = kolonaTabele(k);
        return kolona >= 0 && kolona < kolone_.size() && kolone_[kolona].broj;
    });
    const int prviRed = std::max(currentRow(), 0);
    menjam_ = true;
    for (int i = 0; i < redovi.size(); ++i) {
        const int red = prviRed + i;
        if (red >= rowCount())
            NoviRed(red);
        const QStringList& celije = redovi[i];
        for (int k = 0; k < celije.size(); ++k) {
            const int kolona = kolonaTabele(k);
            if (kolona >= 0 && kolona < columnCount())
                item(red, kolona)->setText(celije[k]);
        }
    }
    menjam_ = false;
    Promenjeno();
}

void TTabelaUnosa::Promenjeno()
{
    QList<QStringList> redovi = Tekstovi();
    if (redovi != stanje_) {
        ponistavanja_.append(std::exchange(stanje_, std::move(redovi)));
        if (ponistavanja_.size() > najviseKoraka)
            ponistavanja_.removeFirst();
        ponavljanja_.clear();
    }
    emit Promenjeni();
}

void TTabelaUnosa::Vrati(const QList<QStringList>& redovi)
{
    const int red = currentRow(), kolona = currentColumn();
    UpisiRedove(redovi);
    stanje_ = Tekstovi();
    if (rowCount() > 0)
        setCurrentCell(std::clamp(red, 0, rowCount() - 1), std::max(kolona, 0));
    emit Promenjeni();
}

bool TTabelaUnosa::Ponisti()
{
    if (ponistavanja_.isEmpty())
        return false;
    ponavljanja_.append(stanje_);
    Vrati(ponistavanja_.takeLast());
    return true;
}

bool TTabelaUnosa::Ponovi()
{
    if (ponavljanja_.isEmpty())
        return false;
    ponistavanja_.append(stanje_);
    Vrati(ponavljanja_.takeLast());
    return true;
}

void TTabelaUnosa::ZaboraviIzmene()
{
    stanje_ = Tekstovi();
    ponistavanja_.clear();
    ponavljanja_.clear();
}

void TTabelaUnosa::keyPressEvent(QKeyEvent* dogadjaj)
{
    if (state() != QAbstractItemView::EditingState) {
        if (dogadjaj->matches(QKeySequence::Undo)) {
            Ponisti();
            return;
        }
        if (dogadjaj->matches(QKeySequence::Redo) ||
            (dogadjaj->key() == Qt::Key_Y && dogadjaj->modifiers() == Qt::ControlModifier)) {
            Ponovi();
            return;
        }
        if (dogadjaj->key() == Qt::Key_Insert && dogadjaj->modifiers() == Qt::NoModifier) {
            DodajRed();
            return;
        }
        if (dogadjaj->key() == Qt::Key_Delete && dogadjaj->modifiers() == Qt::NoModifier) {
            UkloniRedove();
            return;
        }
        if (dogadjaj->matches(QKeySequence::Paste)) {
            Nalepi(QApplication::clipboard()->text());
            return;
        }
    }
    QTableWidget::keyPressEvent(dogadjaj);
}

void TTabelaUnosa::contextMenuEvent(QContextMenuEvent* dogadjaj)
{
    QMenu meni(this);
    meni.setObjectName(QStringLiteral("MeniTabele"));
    const auto stavka = [&](const QString& tekst, const QKeySequence& precica, auto&& radnja) {
        QAction* a = meni.addAction(tekst);
        a->setShortcut(precica);
        connect(a, &QAction::triggered, this, radnja);
        return a;
    };
    stavka(QStringLiteral("Dodaj red"), QKeySequence(Qt::Key_Insert), [this] { DodajRed(); });
    stavka(QStringLiteral("Ukloni redove"), QKeySequence(Qt::Key_Delete), [this] { UkloniRedove(); });
    meni.addSeparator();
    stavka(QStringLiteral("Nalepi"), QKeySequence(QKeySequence::Paste),
           [this] { Nalepi(QApplication::clipboard()->text()); })
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    meni.addSeparator();
    stavka(QStringLiteral("Ponisti"), QKeySequence(QKeySequence::Undo), [this] { Ponisti(); })
        ->setEnabled(!ponistavanja_.isEmpty());
    stavka(QStringLiteral("Ponovi"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Ponovi(); })
        ->setEnabled(!ponavljanja_.isEmpty());
    meni.exec(dogadjaj->globalPos());
}

} // namespace lancanica
