// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spans of a tension section as a table: a row a span, its a and h as the user typed them.
// Insert adds a row under the current one, Delete removes the selected rows (or, while a cell is
// being edited, acts in the cell), Ctrl+V puts text copied from a spreadsheet (cells split by tabs,
// rows by line breaks) from the current cell on, adding rows as needed; a first row of names is
// a header (its "a" and "h" say which column is which), and numbers written with the other of the
// point and the comma are taken with the window's separator when that cannot be a misreading. Ctrl+Z takes back the last
// change of the rows (a typed cell, an added, removed or pasted row), Ctrl+Y (Ctrl+Shift+Z) puts
// it back.

#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace lancanica {

class TTabelaRaspona : public QTableWidget {
    Q_OBJECT

public:
    explicit TTabelaRaspona(QWidget* roditelj = nullptr);

    // The texts of the rows: a, then h (empty when not typed).
    QList<QStringList> Tekstovi() const;
    // Replaces all rows.
    void PostaviTekstove(const QList<QStringList>& redovi);

    // Adds an empty row under the current one (at the end when none) and moves there.
    void DodajRed();
    // Removes the rows of the selection, or the current row; keeps at least one row.
    void UkloniRedove();
    // Puts tab- and line-separated text in from the current cell on (see above).
    void Nalepi(const QString& tekst);
    // The decimal separator of the window, for pasting (the point when none is given).
    void PostaviIzvorSeparatora(std::function<char()> separator) { separator_ = std::move(separator); }

    // Takes back the last change (false when there is none) and puts it back again.
    bool Ponisti();
    bool Ponovi();
    // Forgets the changes: the rows now are where Ponisti stops (a section just opened).
    void ZaboraviIzmene();

signals:
    // Any change of a row or of a cell's text.
    void PromenjeniRasponi();

protected:
    void keyPressEvent(QKeyEvent* dogadjaj) override;

private:
    void NoviRed(int red);
    // The end of a change: remembered for Ponisti, then PromenjeniRasponi.
    void Promenjeno();
    void Vrati(const QList<QStringList>& redovi);

    bool menjam_ = false; // a whole change under way: one signal at its end
    std::function<char()> separator_;
    QList<QStringList> stanje_;             // the rows after the last change
    QList<QList<QStringList>> ponistavanja_; // the rows before each change, the last at the end
    QList<QList<QStringList>> ponavljanja_;  // the changes taken back, the last at the end
};

} // namespace lancanica
