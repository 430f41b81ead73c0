// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastatura.hpp"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>

namespace lancanica {

namespace {

// Ctrl+Tab or Ctrl+Shift+Tab, without Alt.
bool CtrlTab(const QKeyEvent* taster)
{
    const Qt::KeyboardModifiers m = taster->modifiers() & ~Qt::ShiftModifier;
    return m == Qt::ControlModifier &&
           (taster->key() == Qt::Key_Tab || taster->key() == Qt::Key_Backtab);
}

// Watches the whole application: the frame's MDI area takes Ctrl+Tab before any widget sees it
// (to switch its windows), and a filter installed later runs before it.
class TIzlazCtrlTab : public QObject {
public:
    explicit TIzlazCtrlTab(QAbstractItemView* tabela) : QObject(tabela), tabela_(tabela)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override
    {
        if (dogadjaj->type() != QEvent::KeyPress || !CtrlTab(static_cast<QKeyEvent*>(dogadjaj)))
            return false;
        auto* w = qobject_cast<QWidget*>(objekat);
        if (w == nullptr || (w != tabela_ && !tabela_->isAncestorOf(w)))
            return false;
        // The table lets Tab go on to the next control (no Tab navigation inside it): the same
        // key without Ctrl.
        const auto* taster = static_cast<QKeyEvent*>(dogadjaj);
        const bool nazad = taster->key() == Qt::Key_Backtab ||
                           taster->modifiers().testFlag(Qt::ShiftModifier);
        QKeyEvent tab(QEvent::KeyPress, nazad ? Qt::Key_Backtab : Qt::Key_Tab,
                      nazad ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(tabela_, &tab);
        return true;
    }

private:
    QAbstractItemView* tabela_;
};

// Ctrl+F4 reaching the window (from whatever control has the focus) closes it, before the
// frame's own Ctrl+F4 of every window, which is ambiguous as soon as two are open.
class TZatvaranjeCtrlF4 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override
    {
        const QEvent::Type tip = dogadjaj->type();
        if (tip != QEvent::KeyPress && tip != QEvent::ShortcutOverride)
            return false;
        auto* taster = static_cast<QKeyEvent*>(dogadjaj);
        if (taster->key() != Qt::Key_F4 || taster->modifiers() != Qt::ControlModifier)
            return false;
        taster->accept();
        if (tip == QEvent::KeyPress) {
            auto* prozor = static_cast<QWidget*>(objekat);
            if (auto* okvir = qobject_cast<QMdiSubWindow*>(prozor->parentWidget()))
                okvir->close();
            else
                prozor->close();
        }
        return true;
    }
};

class TFokusUStranu : public QObject {
public:
    explicit TFokusUStranu(QTabWidget* tabovi) : QObject(tabovi), tabovi_(tabovi) {}

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override
    {
        if (dogadjaj->type() != QEvent::Shortcut)
            return false;
        objekat->event(dogadjaj); // the bar shows the tab of the key
        if (QWidget* strana = tabovi_->currentWidget())
            strana->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QTabWidget* tabovi_;
};

} // namespace

void IzlazIzTabeleCtrlTab(QAbstractItemView* tabela)
{
    tabela->setTabKeyNavigation(false);
    new TIzlazCtrlTab(tabela);
}

void ZatvaranjeCtrlF4(QWidget* prozor)
{
    prozor->installEventFilter(new TZatvaranjeCtrlF4(prozor));
}

void FokusUStranuTaba(QTabWidget* tabovi)
{
    tabovi->tabBar()->installEventFilter(new TFokusUStranu(tabovi));
}

QWidget* SledeciURedosledu(const std::vector<QWidget*>& redosled, const QWidget* fokus,
                           bool napred, const QWidget* prozor)
{
    const auto n = static_cast<std::ptrdiff_t>(redosled.size());
    std::ptrdiff_t i = 0;
    while (i < n && redosled[static_cast<std::size_t>(i)] != fokus &&
           !redosled[static_cast<std::size_t>(i)]->isAncestorOf(fokus))
        ++i;
    if (fokus == nullptr || i == n)
        return nullptr;
    for (std::ptrdiff_t k = 1; k < n; ++k) {
        QWidget* w = redosled[static_cast<std::size_t>(((napred ? i + k : i - k) % n + n) % n)];
        if (w->isVisibleTo(prozor) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

} // namespace lancanica
