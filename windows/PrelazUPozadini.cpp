// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrelazUPozadini.hpp"

#include "Konverzija.hpp"
#include "RezimRacunanja.hpp"

#include <QMetaObject>

#include <exception>

namespace lancanica {

TPrelazUPozadini::TPrelazUPozadini(QObject* roditelj) : QObject(roditelj) {}

TPrelazUPozadini::~TPrelazUPozadini()
{
    Zaustavi();
}

bool TPrelazUPozadini::UToku() const
{
    return uToku_;
}

void TPrelazUPozadini::Pokreni(ZadatakPrelaza zadatak)
{
    if (uToku_) {
        // The running one stops at its next minute; Zavrsi starts this one.
        sledeci_ = std::move(zadatak);
        radnik_.request_stop();
        return;
    }
    Zaustavi(); // a finished transient's thread, if it was not joined yet
    uToku_ = true;
    // This object outlives the worker (the destructor joins it), so the result is handed over by
    // a queued call that runs on this object's thread once the transient has returned.
    radnik_ = std::jthread([this, z = std::move(zadatak)](std::stop_token prekid) mutable {
        const RezimRacunanja rezim; // a new thread: Windows starts it with a 53-bit x87
        z.opcije.prekid = prekid;
        std::vector<TackaPrelaza> tacke;
        QString greska;
        try {
            tacke = PrelazTemperature(z.ulaz, z.uslovi, z.mase, z.opcije, z.separator);
        } catch (const std::exception& e) {
            greska = UQString(e.what());
        }
        const bool prekinut = prekid.stop_requested();
        QMetaObject::invokeMethod(
            this,
            [this, tacke = std::move(tacke), greska, prekinut]() mutable {
                Zavrsi(std::move(tacke), greska, prekinut);
            },
            Qt::QueuedConnection);
    });
}

void TPrelazUPozadini::Zavrsi(std::vector<TackaPrelaza> tacke, QString greska, bool prekinut)
{
    Zaustavi(); // the transient has returned: this only joins its thread
    uToku_ = false;
    if (sledeci_) {
        ZadatakPrelaza z = std::move(*sledeci_);
        sledeci_.reset();
        Pokreni(std::move(z));
        return;
    }
    if (!prekinut)
        emit Zavrseno(tacke, greska);
}

void TPrelazUPozadini::Zaustavi()
{
    if (radnik_.joinable()) {
        radnik_.request_stop();
        radnik_.join();
    }
}

} // namespace lancanica
