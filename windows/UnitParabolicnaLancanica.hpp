// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parabolic catenary window: four inputs, the illustration, and the report of
// ProracunParabolicne in the result box.

#include "IzvorDokumenta.hpp"
#include "Konverzija.hpp"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lancanica {

class SlikaSvg;

class TFormParabolicnaLancanica : public QWidget, public IzvorDokumenta {
    Q_OBJECT

public:
    // `separator` gives the decimal separator in force when "Proracun" is pressed.
    explicit TFormParabolicnaLancanica(IzvorSeparatora separator, QWidget* roditelj = nullptr);

    Dokument NapraviDokument() const override;
    QPlainTextEdit* PoljeIzvestaja() const override;

protected:
    void closeEvent(QCloseEvent* dogadjaj) override;

private slots:
    void ButtonProracunClick();
    void ButtonZatvoriClick();

private:
    void createDugmad();
    void createSlika();
    void createOznake();
    void createPolja();
    void createSidra();

    QPushButton* ButtonZatvori = nullptr;
    SlikaSvg* ImageParabolicna = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* ButtonProracun = nullptr;
    QLineEdit* EditQo = nullptr;
    QLineEdit* EditH = nullptr;
    QLineEdit* EditLraspon = nullptr;
    QLineEdit* EditSo = nullptr;
    QPlainTextEdit* MemoRezultat = nullptr;

    IzvorSeparatora separator_;
    Dokument proracunat_; // the inputs and separator of the last "Proracun"
};

} // namespace lancanica
