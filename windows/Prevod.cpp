// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prevod.hpp"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace lancanica {

namespace {

struct Prevod {
    const char* kontekst;
    const char* izvorni;
    const char* srpski;
};

// The contexts and source texts as Qt 6 writes them (QPlatformTheme for the standard buttons,
// QGnomeTheme where the GTK theme is in force, QMdiSubWindow for the child windows, QFileDialog
// for the main texts of Qt's own file dialog, used where the system offers none).
constexpr Prevod prevodi[] = {
    {"QPlatformTheme", "OK", "U redu"},
    {"QPlatformTheme", "&Yes", "&Da"},
    {"QPlatformTheme", "&No", "&Ne"},
    {"QPlatformTheme", "Yes to &All", "Da za &sve"},
    {"QPlatformTheme", "N&o to All", "N&e za sve"},
    {"QPlatformTheme", "Cancel", "Otkazi"},
    {"QPlatformTheme", "Save", "Sacuvaj"},
    {"QPlatformTheme", "Save All", "Sacuvaj sve"},
    {"QPlatformTheme", "Open", "Otvori"},
    {"QPlatformTheme", "Close", "Zatvori"},
    {"QPlatformTheme", "Abort", "Prekini"},
    {"QPlatformTheme", "Retry", "Pokusaj ponovo"},
    {"QPlatformTheme", "Ignore", "Zanemari"},
    {"QPlatformTheme", "Discard", "Odbaci"},
    {"QPlatformTheme", "Help", "Pomoc"},
    {"QPlatformTheme", "Apply", "Primeni"},
    {"QPlatformTheme", "Reset", "Ponisti"},
    {"QPlatformTheme", "Restore Defaults", "Podrazumevane vrednosti"},
    {"QGnomeTheme", "&OK", "&U redu"},
    {"QGnomeTheme", "&Save", "&Sacuvaj"},
    {"QGnomeTheme", "&Cancel", "&Otkazi"},
    {"QGnomeTheme", "&Close", "&Zatvori"},
    {"QGnomeTheme", "Close without Saving", "Zatvori bez cuvanja"},
    {"QMdiSubWindow", "&Restore", "&Vrati"},
    {"QMdiSubWindow", "&Move", "&Pomeri"},
    {"QMdiSubWindow", "&Size", "&Velicina"},
    {"QMdiSubWindow", "Mi&nimize", "Mi&nimizuj"},
    {"QMdiSubWindow", "Ma&ximize", "Ma&ksimizuj"},
    {"QMdiSubWindow", "Stay on &Top", "Uvek na vr&hu"},
    {"QMdiSubWindow", "&Close", "&Zatvori"},
    {"QMdiSubWindow", "Minimize", "Minimizuj"},
    {"QMdiSubWindow", "Maximize", "Maksimizuj"},
    {"QMdiSubWindow", "Restore Down", "Vrati"},
    {"QMdiSubWindow", "Restore", "Vrati"},
    {"QMdiSubWindow", "Close", "Zatvori"},
    {"QMdiSubWindow", "Help", "Pomoc"},
    {"QMdiSubWindow", "Menu", "Meni"},
    {"QMdiSubWindow", "Shade", "Skupi"},
    {"QMdiSubWindow", "Unshade", "Rasiri"},
    {"QFileDialog", "Look in:", "Trazi u:"},
    {"QFileDialog", "File &name:", "&Ime datoteke:"},
    {"QFileDialog", "Files of type:", "Vrsta datoteke:"},
    {"QFileDialog", "Back", "Nazad"},
    {"QFileDialog", "Forward", "Napred"},
    {"QFileDialog", "Parent Directory", "Nadredjeni folder"},
    {"QFileDialog", "Create New Folder", "Novi folder"},
    {"QFileDialog", "List View", "Spisak"},
    {"QFileDialog", "Detail View", "Detalji"},
    {"QFileDialog", "&New Folder", "&Novi folder"},
    {"QFileDialog", "New Folder", "Novi folder"},
    {"QFileDialog", "Show &hidden files", "Prikazi &skrivene datoteke"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "%1 vec postoji.\nDa li zelite da je zamenite?"},
};

class SrpskiPrevodilac : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* kontekst, const char* izvorni, const char* /*razlika*/,
                      int /*n*/) const override
    {
        if (kontekst == nullptr || izvorni == nullptr)
            return QString();
        for (const Prevod& p : prevodi)
            if (std::strcmp(p.kontekst, kontekst) == 0 && std::strcmp(p.izvorni, izvorni) == 0)
                return QString::fromLatin1(p.srpski);
        return QString();
    }
};

} // namespace

void PostaviSrpskePrevode(QCoreApplication& aplikacija)
{
    QCoreApplication::installTranslator(new SrpskiPrevodilac(&aplikacija));
}

} // namespace lancanica
