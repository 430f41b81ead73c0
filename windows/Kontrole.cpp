// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kontrole.hpp"

#include "Konverzija.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace lancanica {

namespace {

template <class Kontrola>
Kontrola* Napravi(QWidget* forma, const char* ime, const QRect& mesto)
{
    auto* kontrola = new Kontrola(forma);
    kontrola->setObjectName(QLatin1String(ime));
    kontrola->setGeometry(mesto);
    return kontrola;
}

// Keeps the place but lets the control take the width its text needs in the current font.
void PrilagodiSirinu(QWidget* kontrola, int potrebno)
{
    if (potrebno > kontrola->width())
        kontrola->resize(potrebno, kontrola->height());
}

// Enter and keypad Enter on a focused button press it, as Space does.
class EnterPritiskaDugme : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override
    {
        if (dogadjaj->type() != QEvent::KeyPress)
            return false;
        const auto* taster = static_cast<QKeyEvent*>(dogadjaj);
        const bool enter = taster->key() == Qt::Key_Return || taster->key() == Qt::Key_Enter;
        if (!enter || (taster->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!taster->isAutoRepeat())
            static_cast<QPushButton*>(objekat)->click();
        return true;
    }
};

} // namespace

int SirinaVidljivogTeksta(const QLabel* labela)
{
    QString tekst = labela->text();
    while (tekst.endsWith(QLatin1Char(' ')))
        tekst.chop(1);
    return labela->fontMetrics().horizontalAdvance(tekst);
}

QLabel* NapraviLabelu(QWidget* forma, const char* ime, const QRect& mesto, const QString& tekst)
{
    auto* labela = Napravi<QLabel>(forma, ime, mesto);
    labela->setText(tekst);
    labela->setTextFormat(Qt::PlainText);
    labela->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PrilagodiSirinu(labela, SirinaVidljivogTeksta(labela));
    return labela;
}

QLineEdit* NapraviPolje(QWidget* forma, const char* ime, const QRect& mesto, std::string_view tekst)
{
    auto* polje = Napravi<QLineEdit>(forma, ime, mesto);
    polje->setText(UQString(tekst));
    return polje;
}

QPushButton* NapraviDugme(QWidget* forma, const char* ime, const QRect& mesto, const QString& tekst)
{
    auto* dugme = Napravi<QPushButton>(forma, ime, mesto);
    dugme->setText(tekst);
    dugme->installEventFilter(new EnterPritiskaDugme(dugme));
    return dugme;
}

QRadioButton* NapraviRadioDugme(QWidget* forma, const char* ime, const QRect& mesto,
                                const QString& tekst)
{
    auto* dugme = Napravi<QRadioButton>(forma, ime, mesto);
    dugme->setText(tekst);
    PrilagodiSirinu(dugme, dugme->sizeHint().width());
    return dugme;
}

QPlainTextEdit* NapraviMemo(QWidget* forma, const char* ime, const QRect& mesto)
{
    auto* memo = Napravi<QPlainTextEdit>(forma, ime, mesto);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    memo->setFocusPolicy(Qt::StrongFocus);
    return memo;
}

void PrikaziRezultat(QPlainTextEdit* memo, const ListaRezultata& lista, Ishod ishod)
{
    memo->setPlainText(SpojiLinije(lista));
    if (ishod == Ishod::Izvestaj) {
        QTextCursor kursor = memo->textCursor();
        kursor.movePosition(QTextCursor::Start);
        memo->setTextCursor(kursor);
        memo->ensureCursorVisible();
    }
}

void EnterRacuna(QWidget* forma, QPushButton* proracun)
{
    proracun->setDefault(true);
    for (QLineEdit* polje : forma->findChildren<QLineEdit*>())
        QObject::connect(polje, &QLineEdit::returnPressed, proracun, &QPushButton::click);
}

QLineEdit* PrvoPolje(QWidget* forma)
{
    for (QWidget* k = forma->nextInFocusChain(); k != nullptr && k != forma;
         k = k->nextInFocusChain()) {
        auto* polje = qobject_cast<QLineEdit*>(k);
        if (polje != nullptr && forma->isAncestorOf(polje) && polje->isVisibleTo(forma) &&
            polje->isEnabled())
            return polje;
    }
    return nullptr;
}

void FokusirajPrvoPolje(QWidget* forma)
{
    if (QLineEdit* polje = PrvoPolje(forma)) {
        polje->setFocus(Qt::OtherFocusReason);
        polje->selectAll();
    }
}

void PostaviRedosledTabulatora(std::initializer_list<QWidget*> redosled)
{
    QWidget* prethodna = nullptr;
    for (QWidget* kontrola : redosled) {
        if (prethodna != nullptr)
            QWidget::setTabOrder(prethodna, kontrola);
        prethodna = kontrola;
    }
}

void MinimizujUmestoZatvaranja(QWidget* forma, QCloseEvent* dogadjaj)
{
    dogadjaj->ignore();
    if (auto* podprozor = qobject_cast<QMdiSubWindow*>(forma->parentWidget()))
        podprozor->showMinimized();
    else
        forma->showMinimized();
}

void OslobodiProzor(QWidget* forma)
{
    if (auto* podprozor = qobject_cast<QMdiSubWindow*>(forma->parentWidget()))
        podprozor->deleteLater();
    else
        forma->deleteLater();
}

} // namespace lancanica
