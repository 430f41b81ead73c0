// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProzorUlaza.hpp"

#include "Konverzija.hpp"
#include "Prevod.hpp"
#include "Podesavanja.hpp"
#include "RazlogGreske.hpp"
#include "UpisDatoteke.hpp"
#include "ZateznoPolje.hpp"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>

namespace lancanica {

TProzorUlaza::TProzorUlaza(TekstoviUlaza tekstovi, VelicinaProzora velicina, QWidget* roditelj)
    : QWidget(roditelj), tekstovi_(std::move(tekstovi)), velicina_(velicina)
{
    pitanje_ = [this](const QString& tekst) {
        QMessageBox pitanje(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                            tekst, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        pitanje.setDefaultButton(QMessageBox::Yes);
        return static_cast<QMessageBox::StandardButton>(pitanje.exec());
    };
    izbor_ = [](const QString&) { return QString(); };
    poruka_ = [this](const QString& tekst) {
        QMessageBox poruka(QMessageBox::Warning, windowTitle().remove(QStringLiteral("[*]")),
                           tekst, QMessageBox::Ok, this);
        poruka.exec();
    };
}

QSize TProzorUlaza::sizeHint() const
{
    const QSize zapamcena = Podesavanja().value(QLatin1String(velicina_.kljuc)).toSize();
    return zapamcena.isValid() && !zapamcena.isEmpty() ? zapamcena : velicina_.pocetna;
}

void TProzorUlaza::resizeEvent(QResizeEvent* dogadjaj)
{
    QWidget::resizeEvent(dogadjaj);
    if (isVisible())
        Podesavanja().setValue(QLatin1String(velicina_.kljuc), size());
}

void TProzorUlaza::OznaciIzmenu()
{
    // A change that brings the input back to what the file holds (undone, or typed again) is
    // none: the file's text decides, so that every field and table counts, empty ones too.
    QString greska;
    const bool izmenjen = !sacuvano_ || TekstDatoteke(greska) != sacuvano_;
    if (izmenjen != izmenjen_) {
        izmenjen_ = izmenjen;
        OsveziNaslov();
    }
}

void TProzorUlaza::ZaboraviIzmenu()
{
    QString greska;
    sacuvano_ = TekstDatoteke(greska);
    izmenjen_ = false;
    OsveziNaslov();
}

void TProzorUlaza::OsveziNaslov()
{
    QString naslov = tekstovi_.naslov;
    if (!putanja_.isEmpty())
        naslov += QStringLiteral(" - ") + QFileInfo(putanja_).fileName();
    setWindowTitle(naslov + QStringLiteral("[*]"));
    setWindowModified(izmenjen_);
}

void TProzorUlaza::PostaviPutanju(const QString& putanja)
{
    putanja_ = putanja;
    OsveziNaslov();
}

bool TProzorUlaza::Sacuvaj(const QString& putanja)
{
    QString greska;
    const std::optional<std::string> tekst = TekstDatoteke(greska);
    if (!tekst) {
        poruka_(QStringLiteral("%1: %2").arg(tekstovi_.nijeSacuvan, greska));
        return false;
    }
    if (const std::error_code g = UpisiDatoteku(UPutanju(putanja), *tekst)) {
        poruka_(QStringLiteral("%1 u datoteku\n%2\n\nRazlog: %3")
                    .arg(tekstovi_.nijeSacuvan, putanja, UQString(RazlogGreske(g))));
        return false;
    }
    putanja_ = putanja;
    ZaboraviIzmenu();
    emit SacuvanaDatoteka(putanja);
    return true;
}

bool TProzorUlaza::Sacuvaj()
{
    return putanja_.isEmpty() ? SacuvajKao() : Sacuvaj(putanja_);
}

bool TProzorUlaza::SacuvajKao()
{
    QString putanja = izbor_(putanja_.isEmpty() ? tekstovi_.predlog : putanja_);
    if (putanja.isEmpty())
        return false;
    if (QFileInfo(putanja).suffix().isEmpty())
        putanja += UQString(vod::EkstenzijaZateznogPolja);
    return Sacuvaj(putanja);
}

bool TProzorUlaza::SmeDaSeZatvori()
{
    if (!izmenjen_)
        return true;
    const QString ime = putanja_.isEmpty() ? tekstovi_.novi : QFileInfo(putanja_).fileName();
    switch (pitanje_(tekstovi_.pitanje.arg(ime))) {
    case QMessageBox::Yes:
        return Sacuvaj();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TProzorUlaza::closeEvent(QCloseEvent* dogadjaj)
{
    if (!SmeDaSeZatvori()) {
        dogadjaj->ignore();
        return;
    }
    izmenjen_ = false; // asked once: the frame's closing does not ask again
    dogadjaj->accept();
}

QString IzaberiDatotekuUlaza(QWidget* roditelj, const QString& naslov, const QStringList& filteri,
                             bool sacuvaj, const QString& predlog, const QString& nastavak)
{
    TVrsteDatoteka vrste;
    QFileDialog dijalog(roditelj, naslov);
    dijalog.setOption(QFileDialog::DontUseNativeDialog); // the system's speaks its own language
    dijalog.setIconProvider(&vrste);
    dijalog.setNameFilters(filteri);
    if (sacuvaj) {
        dijalog.setAcceptMode(QFileDialog::AcceptSave);
        dijalog.setDefaultSuffix(nastavak);
        dijalog.selectFile(predlog);
    } else {
        dijalog.setFileMode(QFileDialog::ExistingFile);
        if (!predlog.isEmpty())
            dijalog.setDirectory(predlog); // the folder of the file opened last
    }
    if (dijalog.exec() != QDialog::Accepted || dijalog.selectedFiles().isEmpty())
        return QString();
    return dijalog.selectedFiles().constFirst();
}

} // namespace lancanica
