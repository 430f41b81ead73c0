// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kontrole.hpp"

#include "Konverzija.hpp"

#include <QCloseEvent>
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
