// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the same start as the program, and reading the controls the way a
// user sees them.

#include "Prevod.hpp"
#include "glavniObrazac.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace lancanica::test {

// The font and the Serbian texts of Qt's own dialogs as in the program, the point as separator whatever the machine's settings, and the test
// process kept alive when a main window closes.
inline void PripremiAplikaciju()
{
    QApplication::setFont(FontAplikacije());
    PostaviSrpskePrevode(*QCoreApplication::instance());
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale::c());
}

template <class T = QWidget>
T* Kontrola(const QWidget* forma, const char* ime)
{
    T* kontrola = forma->findChild<T*>(QLatin1String(ime));
    if (kontrola == nullptr)
        qFatal("nema kontrole %s", ime);
    return kontrola;
}

inline QAction* Akcija(const QWidget* glavna, const char* ime)
{
    return Kontrola<QAction>(glavna, ime);
}

// A shown main window; the caller deletes it.
inline TFormGlavnaForma* NovaGlavna()
{
    auto* glavna = new TFormGlavnaForma;
    glavna->resize(1100, 700);
    glavna->show();
    if (!QTest::qWaitForWindowExposed(glavna))
        qFatal("glavni prozor nije prikazan");
    return glavna;
}

inline QMdiSubWindow* Podprozor(const QWidget* forma)
{
    return qobject_cast<QMdiSubWindow*>(forma->parentWidget());
}

// Replaces the whole text of a field by typing, as the user would.
inline void Upisi(const QWidget* forma, const char* polje, const QString& tekst)
{
    auto* edit = Kontrola<QLineEdit>(forma, polje);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, tekst);
}

inline void Klikni(const QWidget* forma, const char* dugme)
{
    QTest::mouseClick(Kontrola<QPushButton>(forma, dugme), Qt::LeftButton);
}

// The lines of the result box; none when it is empty.
inline QStringList Linije(const QWidget* forma)
{
    const QString tekst = Kontrola<QPlainTextEdit>(forma, "MemoRezultat")->toPlainText();
    return tekst.isEmpty() ? QStringList() : tekst.split(QLatin1Char('\n'));
}

// Distances of a control to the four edges of its parent.
struct Rastojanja {
    int levo, gore, desno, dole;
};

inline Rastojanja RastojanjaDoIvica(const QWidget* kontrola)
{
    const QRect r = kontrola->geometry();
    const QSize roditelj = kontrola->parentWidget()->size();
    return {r.left(), r.top(), roditelj.width() - r.left() - r.width(),
            roditelj.height() - r.top() - r.height()};
}

} // namespace lancanica::test

#include "SlikaSvg.hpp"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

namespace lancanica::test {

// The text a control shows: caption, field text or result box; none for the picture.
inline QString TekstKontrole(const QWidget* kontrola)
{
    if (auto* labela = qobject_cast<const QLabel*>(kontrola))
        return labela->text();
    if (auto* polje = qobject_cast<const QLineEdit*>(kontrola))
        return polje->text();
    if (auto* dugme = qobject_cast<const QAbstractButton*>(kontrola))
        return dugme->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(kontrola))
        return memo->toPlainText();
    return QString();
}

// The width of a label's text up to its last visible character.
inline int SirinaDoPoslednjegZnaka(const QLabel* labela)
{
    return labela->fontMetrics().horizontalAdvance(labela->text().remove(QRegularExpression(" +$")));
}

// Where a control paints: for a label, only the span of its visible characters (a label has no
// background, so a neighbour may cover its leading or trailing spaces).
inline QRect VidljiviDeo(const QWidget* kontrola)
{
    const auto* labela = qobject_cast<const QLabel*>(kontrola);
    if (labela == nullptr)
        return kontrola->geometry();
    const QString tekst = labela->text();
    qsizetype vodeci = 0;
    while (vodeci < tekst.size() && tekst.at(vodeci) == QLatin1Char(' '))
        ++vodeci;
    const int razmak = labela->fontMetrics().horizontalAdvance(tekst.left(vodeci));
    const int kraj = SirinaDoPoslednjegZnaka(labela);
    return QRect(kontrola->x() + razmak, kontrola->y(), kraj - razmak, kontrola->height());
}

// Name, kind, place, size and text of one control of a calculation window. Labels and radio
// buttons may be wider than designed, exactly as wide as their text needs in the current font.
inline void ProveriKontrolu(const QWidget* forma, const QString& ime, const QString& vrsta,
                            const QRect& mesto, const QString& tekst)
{
    const auto* kontrola = forma->findChild<const QWidget*>(ime);
    QVERIFY2(kontrola != nullptr, qPrintable(ime));
    QCOMPARE(kontrola->parentWidget(), forma);
    QCOMPARE(QString::fromLatin1(kontrola->metaObject()->className()), vrsta);
    QCOMPARE(kontrola->pos(), mesto.topLeft());
    QCOMPARE(kontrola->height(), mesto.height());
    if (auto* labela = qobject_cast<const QLabel*>(kontrola)) {
        QVERIFY(labela->width() >= mesto.width());
        if (labela->width() > mesto.width())
            QCOMPARE(labela->width(), SirinaDoPoslednjegZnaka(labela));
    } else if (qobject_cast<const QRadioButton*>(kontrola)) {
        QVERIFY(kontrola->width() >= mesto.width());
        if (kontrola->width() > mesto.width())
            QCOMPARE(kontrola->width(), kontrola->sizeHint().width());
    } else {
        QCOMPARE(kontrola->width(), mesto.width());
    }
    QCOMPARE(TekstKontrole(kontrola), tekst);
    if (auto* slika = qobject_cast<const SlikaSvg*>(kontrola))
        QVERIFY(slika->Ucitana());
}

// Every shown control lies inside the window, shows its whole caption, and covers no other
// control's visible part.
inline void ProveriRaspored(const QWidget* forma)
{
    QList<const QWidget*> kontrole;
    for (const QWidget* k : forma->findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!k->objectName().isEmpty() && k->isVisibleTo(forma))
            kontrole.append(k);
    QVERIFY(kontrole.size() > 10);
    for (const QWidget* k : kontrole) {
        const QByteArray ime = k->objectName().toLatin1();
        QVERIFY2(forma->rect().contains(k->geometry()), ime.constData());
        if (auto* labela = qobject_cast<const QLabel*>(k))
            QVERIFY2(SirinaDoPoslednjegZnaka(labela) <= k->width(), ime.constData());
        if (qobject_cast<const QRadioButton*>(k))
            QVERIFY2(k->sizeHint().width() <= k->width(), ime.constData());
        if (auto* dugme = qobject_cast<const QPushButton*>(k))
            QVERIFY2(dugme->fontMetrics().horizontalAdvance(dugme->text()) + 8 <= dugme->width(),
                     ime.constData());
        if (qobject_cast<const QLabel*>(k))
            QVERIFY2(k->fontMetrics().height() <= k->height(), ime.constData());
        for (const QWidget* drugi : kontrole)
            if (drugi != k)
                QVERIFY2(!VidljiviDeo(k).intersects(VidljiviDeo(drugi)),
                         qPrintable(k->objectName() + QLatin1String(" / ") + drugi->objectName()));
    }
}

// The names of the window's controls in the order the Tab key visits them, from `prva` on.
inline QStringList RedosledTabulatora(const QWidget* forma, const char* prva)
{
    QWidget* pocetak = Kontrola(forma, prva);
    QStringList imena;
    QWidget* k = pocetak;
    do {
        if (k->parentWidget() == forma && (k->focusPolicy() & Qt::TabFocus))
            imena.append(k->objectName());
        k = k->nextInFocusChain();
    } while (k != pocetak && imena.size() < 100);
    return imena;
}

// After a resize of the window: the control kept its distance to each anchored edge, and its size
// along an axis anchored on one side only.
inline void ProveriSidro(const QWidget* kontrola, Rastojanja pre, QSize velicinaPre, Qt::Edges ivice)
{
    const Rastojanja posle = RastojanjaDoIvica(kontrola);
    if (ivice & Qt::LeftEdge)
        QCOMPARE(posle.levo, pre.levo);
    if (ivice & Qt::TopEdge)
        QCOMPARE(posle.gore, pre.gore);
    if (ivice & Qt::RightEdge)
        QCOMPARE(posle.desno, pre.desno);
    if (ivice & Qt::BottomEdge)
        QCOMPARE(posle.dole, pre.dole);
    if (bool(ivice & Qt::LeftEdge) != bool(ivice & Qt::RightEdge))
        QCOMPARE(kontrola->width(), velicinaPre.width());
    if (bool(ivice & Qt::TopEdge) != bool(ivice & Qt::BottomEdge))
        QCOMPARE(kontrola->height(), velicinaPre.height());
}

} // namespace lancanica::test
