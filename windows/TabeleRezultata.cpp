// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabeleRezultata.hpp"

#include "Konverzija.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableWidget>

#include <map>

namespace lancanica {

namespace {

// Paints the corner button of a table with its text, which the button itself leaves out.
class TUgaoTabele : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override
    {
        auto* ugao = qobject_cast<QAbstractButton*>(objekat);
        if (ugao == nullptr || dogadjaj->type() != QEvent::Paint)
            return false;
        QStyleOptionHeader opcija;
        opcija.initFrom(ugao);
        opcija.rect = ugao->rect();
        opcija.text = ugao->text();
        opcija.textAlignment = Qt::AlignCenter;
        opcija.position = QStyleOptionHeader::OnlyOneSection;
        opcija.orientation = Qt::Horizontal;
        QStylePainter slikar(ugao);
        slikar.drawControl(QStyle::CE_Header, opcija);
        return true;
    }
};

} // namespace

// A table of texts into a table widget: its first column as the fixed row headers, the rest as
// cells (numbers to the right). `prefiks` goes before each row header (the method, when two are
// shown in one table); rows are appended.
namespace {

// Where a cell keeps its full text.
constexpr int ulogaPunog = Qt::UserRole + 1;

class TKopiranjeCelija : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override
    {
        if (dogadjaj->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(dogadjaj)->matches(QKeySequence::Copy))
            return false;
        auto* tabela = static_cast<QTableWidget*>(objekat);
        std::map<int, std::map<int, QString>> celije;
        for (const QTableWidgetItem* c : tabela->selectedItems())
            celije[c->row()][c->column()] = TekstCelije(c);
        QStringList linije;
        for (const auto& [red, kolone] : celije) {
            QStringList l;
            for (const auto& [kolona, tekst] : kolone)
                l.append(tekst);
            linije.append(l.join(QLatin1Char('\t')));
        }
        QApplication::clipboard()->setText(linije.join(QLatin1Char('\n')));
        return true;
    }
};

} // namespace

QString TekstCelije(const QTableWidgetItem* celija)
{
    const QVariant pun = celija->data(ulogaPunog);
    return pun.isValid() ? pun.toString() : celija->text();
}

void KopiranjeCelija(QTableWidget* tabela)
{
    tabela->installEventFilter(new TKopiranjeCelija(tabela));
}

void DodajTabelu(QTableWidget* tabela, const TabelaDokumenta& t, const QString& prefiks,
                 const TabelaDokumenta* puna)
{
    tabela->setColumnCount(static_cast<int>(t.zaglavlje.size()) - 1);
    QStringList zaglavlje;
    for (std::size_t i = 1; i < t.zaglavlje.size(); ++i)
        zaglavlje.append(UQString(t.zaglavlje[i]));
    tabela->setHorizontalHeaderLabels(zaglavlje);
    QStringList redovi;
    for (int r = 0; r < tabela->rowCount(); ++r)
        redovi.append(tabela->verticalHeaderItem(r)->text());
    const int prvi = tabela->rowCount();
    tabela->setRowCount(prvi + static_cast<int>(t.redovi.size()));
    for (std::size_t r = 0; r < t.redovi.size(); ++r) {
        const int red = prvi + static_cast<int>(r);
        const std::vector<std::string>& celije = t.redovi[r];
        redovi.append(prefiks + UQString(celije.front()));
        for (std::size_t k = 1; k < celije.size(); ++k) {
            auto* celija = new QTableWidgetItem(UQString(celije[k]));
            celija->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            celija->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (puna != nullptr && r < puna->redovi.size() && k < puna->redovi[r].size() &&
                puna->redovi[r][k] != celije[k]) {
                const QString tekst = UQString(puna->redovi[r][k]);
                celija->setData(ulogaPunog, tekst);
                celija->setToolTip(tekst);
            }
            tabela->setItem(red, static_cast<int>(k) - 1, celija);
        }
    }
    tabela->setVerticalHeaderLabels(redovi);
    // The title of the row headers in the corner above them ("t [C]", "Stanje"), the column
    // wide enough for it.
    if (auto* ugao = tabela->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        ugao->setText(UQString(t.zaglavlje.front()));
        QStyleOptionHeader opcija;
        opcija.initFrom(ugao);
        opcija.text = ugao->text();
        const QSize tekst(ugao->fontMetrics().horizontalAdvance(ugao->text()), 0);
        const QSize mera =
            tabela->style()->sizeFromContents(QStyle::CT_HeaderSection, &opcija, tekst, ugao);
        tabela->verticalHeader()->setMinimumWidth(mera.width());
    }
    tabela->resizeColumnsToContents();
}

QTableWidget* TabelaRezultata(QWidget* roditelj, const char* ime)
{
    auto* tabela = new QTableWidget(roditelj);
    if (auto* ugao = tabela->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        ugao->setObjectName(QLatin1String(ime) + QStringLiteral("Ugao"));
        ugao->installEventFilter(new TUgaoTabele(tabela));
    }
    tabela->setObjectName(QLatin1String(ime));
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->verticalHeader()->setDefaultSectionSize(tabela->fontMetrics().height() + 6);
    tabela->setTabKeyNavigation(false);
    return tabela;
}

// A table widget as tab-separated text: the header row (with the row headers' title first), then
// each row with its header.
QString TekstTabele(const QTableWidget* tabela, const QString& ugao)
{
    QStringList linije;
    QStringList zaglavlje{ugao};
    for (int k = 0; k < tabela->columnCount(); ++k)
        zaglavlje.append(tabela->horizontalHeaderItem(k)->text());
    linije.append(zaglavlje.join(QLatin1Char('\t')));
    for (int r = 0; r < tabela->rowCount(); ++r) {
        QStringList red{tabela->verticalHeaderItem(r)->text()};
        for (int k = 0; k < tabela->columnCount(); ++k)
            red.append(tabela->item(r, k) == nullptr ? QString() : TekstCelije(tabela->item(r, k)));
        linije.append(red.join(QLatin1Char('\t')));
    }
    return linije.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace lancanica
