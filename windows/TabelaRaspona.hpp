// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spans of a tension section as a table: a row a span, its a and h as the user typed them.
// Insert adds a row under the current one, Delete removes the selected rows (or, while a cell is
// being edited, acts in the cell), Ctrl+V puts text copied from a spreadsheet (cells split by tabs,
// rows by line breaks) from the current cell on, adding rows as needed.

#include <QStringList>
#include <QTableWidget>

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
    // Puts tab- and line-separated text in from the current cell on.
    void Nalepi(const QString& tekst);

signals:
    // Any change of a row or of a cell's text.
    void PromenjeniRasponi();

protected:
    void keyPressEvent(QKeyEvent* dogadjaj) override;

private:
    void NoviRed(int red);
    bool menjam_ = false; // a whole change under way: one signal at its end
};

} // namespace lancanica
