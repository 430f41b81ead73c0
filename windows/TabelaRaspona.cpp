// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabelaRaspona.hpp"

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
    const int prviRed = std::max(currentRow(), 0);
    const int prvaKolona = std::max(currentColumn(), 0);
    menjam_ = true;
    for (int i = 0; i < linije.size(); ++i) {
        const int red = prviRed + i;
        if (red >= rowCount())
            NoviRed(red);
        const QStringList celije = linije[i].split(QLatin1Char('\t'));
        for (int k = 0; k < celije.size() && prvaKolona + k < 2; ++k)
            item(red, prvaKolona + k)->setText(celije[k].trimmed());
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
