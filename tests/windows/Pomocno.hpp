// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the same start as the program, and reading the controls the way a
// user sees them.

#include "Prevod.hpp"
#include "glavniObrazac.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <limits>

namespace lancanica::test {

// The stored reports (tests/izvestaji) hold the figures of the 80-bit format.
inline constexpr bool osamdesetBita = std::numeric_limits<long double>::digits == 64;

// The lines of a stored report, as the result box must show them.
inline QStringList SacuvaniIzvestaj(const char* ime)
{
    QFile datoteka(QStringLiteral(LANCANICA_IZVESTAJI "/") + QLatin1String(ime));
    if (!datoteka.open(QIODevice::ReadOnly))
        qFatal("nema izvestaja %s", ime);
    QString tekst = QString::fromUtf8(datoteka.readAll());
    if (tekst.endsWith(QLatin1Char('\n')))
        tekst.chop(1);
    return tekst.split(QLatin1Char('\n'));
}

// The font and the Serbian texts of Qt's own dialogs as in the program, the point as separator whatever the machine's settings, and the test
// process kept alive when a main window closes. The settings a window remembers go to a folder of
// the test's own, never to the user's.
inline void PripremiAplikaciju()
{
    static QTemporaryDir podesavanja;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, podesavanja.path());
    QApplication::setFont(FontAplikacije());
    PostaviSrpskePrevode(*QCoreApplication::instance());
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale::c());
}

// Runs `radnja`, which opens a modal dialog; `citaj` sees it, and it is then closed: a message box
// by its "No" button where it has one, else by "OK"; any other dialog is rejected.
inline void SaModalnim(const std::function<void()>& radnja, const std::function<void(QWidget*)>& citaj)
{
    bool vidjen = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* modalni = QApplication::activeModalWidget();
        if (modalni == nullptr)
            return;
        vidjen = true;
        citaj(modalni);
        if (auto* poruka = qobject_cast<QMessageBox*>(modalni))
            poruka->button(poruka->button(QMessageBox::No) != nullptr ? QMessageBox::No
                                                                      : QMessageBox::Ok)
                ->click();
        else if (auto* dijalog = qobject_cast<QDialog*>(modalni))
            dijalog->reject();
    });
    radnja();
    QVERIFY(vidjen);
}

template <class T = QWidget>
T* Kontrola(const QWidget* forma, const char* ime)
{
    T* kontrola = forma->findChild<T*>(QLatin1String(ime));
    if (kontrola == nullptr)
        qFatal("nema kontrole %s", ime);
    return kontrola;
}

// The Alt keys of a window: of its labels that lead to a control, its buttons and the tabs of
// the tab widgets named in `tabovi`, each key with its text. Two texts of one key go into
// `greska` ("text i text").
inline QMap<QString, QString> PreciceProzora(const QWidget* forma,
                                             std::initializer_list<const char*> tabovi,
                                             QString& greska)
{
    QStringList tekstovi;
    for (const QLabel* l : forma->findChildren<QLabel*>())
        if (l->buddy() != nullptr)
            tekstovi.append(l->text());
    for (const QAbstractButton* b : forma->findChildren<QAbstractButton*>())
        tekstovi.append(b->text());
    for (const char* ime : tabovi) {
        const auto* t = forma->findChild<QTabWidget*>(QLatin1String(ime));
        for (int i = 0; t != nullptr && i < t->count(); ++i)
            tekstovi.append(t->tabText(i));
    }
    QMap<QString, QString> precice;
    for (const QString& t : tekstovi) {
        const QString p = QKeySequence::mnemonic(t).toString();
        if (p.isEmpty())
            continue;
        if (precice.contains(p) && greska.isEmpty())
            greska = t + QStringLiteral(" i ") + precice.value(p);
        precice.insert(p, t);
    }
    return precice;
}

// The names of the first `koliko` controls Tab reaches from the control `prvi` on (the visible,
// named ones that take focus).
inline QStringList RedosledFokusa(const QWidget* forma, const char* prvi, int koliko)
{
    QStringList redosled;
    QWidget* w = forma->findChild<QWidget*>(QLatin1String(prvi));
    for (int i = 0; w != nullptr && i < koliko; ++i) {
        redosled.append(w->objectName());
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
               !w->isVisibleTo(forma))
            w = w->nextInFocusChain();
    }
    return redosled;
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

#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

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

// Where a label's text really paints, measured in pixels, not by the program's own width formula:
// the first and one past the last column with ink, in the label's coordinates. A copy of the
// label, wide enough for any text, is rendered without its background.
struct Tinta {
    int levo, desno;
};

inline Tinta TintaLabele(const QLabel* labela)
{
    QLabel kopija;
    kopija.setFont(labela->font());
    kopija.setTextFormat(labela->textFormat());
    kopija.setAlignment(labela->alignment());
    kopija.setText(labela->text());
    kopija.resize(4 * labela->width() + 200, labela->height());
    QImage slika(kopija.size(), QImage::Format_ARGB32_Premultiplied);
    slika.fill(Qt::transparent);
    kopija.render(&slika, QPoint(), QRegion(), QWidget::DrawChildren);
    Tinta t{slika.width(), 0};
    for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x)
            if (qAlpha(slika.pixel(x, y)) > 0) {
                t.levo = std::min(t.levo, x);
                t.desno = std::max(t.desno, x + 1);
            }
    return t;
}

// Where a control paints: for a label, only the span of its ink (a label has no background, so a
// neighbour may cover its leading or trailing spaces).
inline QRect VidljiviDeo(const QWidget* kontrola)
{
    const auto* labela = qobject_cast<const QLabel*>(kontrola);
    if (labela == nullptr)
        return kontrola->geometry();
    const Tinta t = TintaLabele(labela);
    return QRect(kontrola->x() + t.levo, kontrola->y(), t.desno - t.levo, kontrola->height());
}

// Name, kind, place, size and text of one control of a calculation window. Labels and radio
// buttons may be wider than designed, as wide as their text needs in the current font: a wider
// label ends within a pixel or two of its ink.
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
        const Tinta t = TintaLabele(labela);
        QVERIFY2(t.desno > t.levo && t.desno <= labela->width(), qPrintable(ime));
        if (labela->width() > mesto.width())
            QVERIFY2(labela->width() <= t.desno + 2,
                     qPrintable(QStringLiteral("%1: sirina %2, tinta do %3")
                                    .arg(ime).arg(labela->width()).arg(t.desno)));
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
            QVERIFY2(TintaLabele(labela).desno <= k->width(), ime.constData());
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
        if (forma->isAncestorOf(k) && !k->objectName().isEmpty() && (k->focusPolicy() & Qt::TabFocus))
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
