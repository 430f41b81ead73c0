// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelaRaspona.hpp"

#include "Brojevi.hpp"
#include "Konverzija.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <set>
#include <utility>

namespace lancanica {

namespace {
// The changes Ponisti can take back.
constexpr qsizetype najviseKoraka = 200;
} // namespace

TTabelaRaspona::TTabelaRaspona(QWidget* roditelj) : QTableWidget(0, 2, roditelj)
{
    setHorizontalHeaderLabels({QStringLiteral("a [m]"), QStringLiteral("h [m]")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false); // Tab goes on to the next control; arrows move in the table
    connect(this, &QTableWidget::itemChanged, this, [this] {
        if (!menjam_)
            Promenjeno();
    });
}

QList<QStringList> TTabelaRaspona::Tekstovi() const
{
    QList<QStringList> redovi;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList red;
        for (int k = 0; k < 2; ++k)
            red.append(item(r, k) == nullptr ? QString() : item(r, k)->text().trimmed());
        redovi.append(red);
    }
    return redovi;
}

void TTabelaRaspona::NoviRed(int red)
{
    insertRow(red);
    for (int k = 0; k < 2; ++k)
        setItem(red, k, new QTableWidgetItem);
}

void TTabelaRaspona::PostaviTekstove(const QList<QStringList>& redovi)
{
    menjam_ = true;
    setRowCount(0);
    for (const QStringList& red : redovi) {
        NoviRed(rowCount());
        for (int k = 0; k < 2 && k < red.size(); ++k)
            item(rowCount() - 1, k)->setText(red[k]);
    }
    menjam_ = false;
    Promenjeno();
}

void TTabelaRaspona::DodajRed()
{
    const int red = currentRow() < 0 ? rowCount() : currentRow() + 1;
    menjam_ = true;
    NoviRed(red);
    menjam_ = false;
    setCurrentCell(red, 0);
    Promenjeno();
}

void TTabelaRaspona::UkloniRedove()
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
// thousands, leaves the text as it is.
void ZameniSeparator(QList<QStringList>& redovi, char separator)
{
    if (separator != '.' && separator != ',')
        return;
    const QChar drugi = QLatin1Char(separator == '.' ? ',' : '.');
    bool ima = false, nedvosmisleno = false;
    for (const QStringList& red : redovi)
        for (const QString& c : red) {
            if (c.isEmpty() || JeBroj(c, separator))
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
        for (QString& c : red)
            if (!c.isEmpty() && !JeBroj(c, separator))
                c.replace(drugi, QLatin1Char(separator));
}

} // namespace

void TTabelaRaspona::Nalepi(const QString& tekst)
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
    // A header: a first row with a cell that is no number in either notation. Its "a" and "h"
    // place the columns; without them the columns go in their order.
    int prvaKolona = std::max(currentColumn(), 0);
    QList<int> kolone; // the column of the table for each pasted column, -1 for none
    const QStringList& prvi = redovi.constFirst();
    if (std::any_of(prvi.begin(), prvi.end(), [](const QString& c) {
            return !c.isEmpty() && !JeBroj(c, '.') && !JeBroj(c, ',');
        })) {
        for (const QString& c : prvi) {
            const QString ime = c.toLower();
            kolone.append(ime.startsWith(QLatin1Char('a')) ? 0
                          : ime.startsWith(QLatin1Char('h')) ? 1
                                                              : -1);
        }
        if (std::all_of(kolone.begin(), kolone.end(), [](int k) { return k < 0; }))
            kolone.clear();
        else
            prvaKolona = 0;
        redovi.removeFirst();
        if (redovi.isEmpty())
            return;
    }
    ZameniSeparator(redovi, separator);
    const int prviRed = std::max(currentRow(), 0);
    menjam_ = true;
    for (int i = 0; i < redovi.size(); ++i) {
        const int red = prviRed + i;
        if (red >= rowCount())
            NoviRed(red);
        const QStringList& celije = redovi[i];
        for (int k = 0; k < celije.size(); ++k) {
            const int kolona = kolone.isEmpty() ? prvaKolona + k : (k < kolone.size() ? kolone[k] : -1);
            if (kolona >= 0 && kolona < 2)
                item(red, kolona)->setText(celije[k]);
        }
    }
    menjam_ = false;
    Promenjeno();
}

void TTabelaRaspona::Promenjeno()
{
    QList<QStringList> redovi = Tekstovi();
    if (redovi != stanje_) {
        ponistavanja_.append(std::exchange(stanje_, std::move(redovi)));
        if (ponistavanja_.size() > najviseKoraka)
            ponistavanja_.removeFirst();
        ponavljanja_.clear();
    }
    emit PromenjeniRasponi();
}

void TTabelaRaspona::Vrati(const QList<QStringList>& redovi)
{
    const int red = currentRow(), kolona = currentColumn();
    menjam_ = true;
    setRowCount(0);
    for (const QStringList& r : redovi) {
        NoviRed(rowCount());
        for (int k = 0; k < 2 && k < r.size(); ++k)
            item(rowCount() - 1, k)->setText(r[k]);
    }
    menjam_ = false;
    stanje_ = Tekstovi();
    if (rowCount() > 0)
        setCurrentCell(std::clamp(red, 0, rowCount() - 1), std::max(kolona, 0));
    emit PromenjeniRasponi();
}

bool TTabelaRaspona::Ponisti()
{
    if (ponistavanja_.isEmpty())
        return false;
    ponavljanja_.append(stanje_);
    Vrati(ponistavanja_.takeLast());
    return true;
}

bool TTabelaRaspona::Ponovi()
{
    if (ponavljanja_.isEmpty())
        return false;
    ponistavanja_.append(stanje_);
    Vrati(ponavljanja_.takeLast());
    return true;
}

void TTabelaRaspona::ZaboraviIzmene()
{
    stanje_ = Tekstovi();
    ponistavanja_.clear();
    ponavljanja_.clear();
}

void TTabelaRaspona::keyPressEvent(QKeyEvent* dogadjaj)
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

} // namespace lancanica
