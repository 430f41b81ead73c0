// SPDX-License-Identifier: GPL-3.0-or-later
#include "IzvorDokumenta.hpp"

#include "Konverzija.hpp"

#include <QPlainTextEdit>

namespace lancanica {

ListaRezultata LinijeIzvestaja(const QPlainTextEdit* memo)
{
    ListaRezultata linije;
    const QString tekst = memo->toPlainText();
    if (tekst.isEmpty())
        return linije;
    for (const QString& red : tekst.split(QLatin1Char('\n')))
        linije.push_back(UStdString(red));
    return linije;
}

Dokument DokumentSaIzvestajem(Dokument proracunat, const QPlainTextEdit* memo)
{
    proracunat.izvestaj = LinijeIzvestaja(memo);
    proracunat.datum = DanasnjiDatum();
    return proracunat;
}

} // namespace lancanica
