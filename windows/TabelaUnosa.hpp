// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table the user types rows of numbers (and names) into, as the user typed them. Insert adds a
// row under the current one, Delete removes the selected rows (or, while a cell is being edited,
// acts in the cell), Ctrl+V puts text copied from a spreadsheet (cells split by tabs, rows by line
// breaks) from the current cell on, adding rows as needed; a first row of names is a header (a
// name that begins as a column's name says which column it is), and numbers written with the
// other of the point and the comma are taken with the window's separator when that cannot be a
// misreading, pasted or typed into a cell of numbers. Ctrl+Z takes back the last change of the rows (a typed cell, an added, removed or
// pasted row), Ctrl+Y (Ctrl+Shift+Z) puts it back. The right mouse button offers the same.

#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace lancanica {

// A column of the table: its caption, the beginnings of the names a pasted header may give it
// (lower case), and whether it holds numbers.
struct KolonaUnosa {
    QString naslov;
    QStringList imena;
    bool broj = true;
};

class TTabelaUnosa : public QTableWidget {
    Q_OBJECT

public:
    explicit TTabelaUnosa(QList<KolonaUnosa> kolone, QWidget* roditelj = nullptr);

    // The texts of the rows, a text per column (empty when not typed), trimmed.
    QList<QStringList> Tekstovi() const;
    // Replaces all rows.
    void PostaviTekstove(const QList<QStringList>& redovi);

    // Adds an empty row under the current one (at the end when none) and moves there.
    void DodajRed();
    // Removes the rows of the selection, or the current row; keeps at least one row.
    void UkloniRedove();
    // Puts tab- and line-separated text in from the current cell on (see above).
    void Nalepi(const QString& tekst);
    // The decimal separator of the window, for pasting and typing (the point when none is given).
    void PostaviIzvorSeparatora(std::function<char()> separator) { separator_ = std::move(separator); }

    // Takes back the last change (false when there is none) and puts it back again.
    bool Ponisti();
    bool Ponovi();
    // Forgets the changes: the rows now are where Ponisti stops (a file just opened).
    void ZaboraviIzmene();

signals:
    // Any change of a row or of a cell's text.
    void Promenjeni();

protected:
    void keyPressEvent(QKeyEvent* dogadjaj) override;
    void contextMenuEvent(QContextMenuEvent* dogadjaj) override;

private:
    void NoviRed(int red);
    // The end of a change: remembered for Ponisti, then Promenjeni.
    void Promenjeno();
    void Vrati(const QList<QStringList>& redovi);
    void UpisiRedove(const QList<QStringList>& redovi);

    QList<KolonaUnosa> kolone_;
    bool menjam_ = false; // a whole change under way: one signal at its end
    std::function<char()> separator_;
    QList<QStringList> stanje_;             // the rows after the last change
    QList<QList<QStringList>> ponistavanja_; // the rows before each change, the last at the end
    QList<QList<QStringList>> ponavljanja_;  // the changes taken back, the last at the end
};

} // namespace lancanica
