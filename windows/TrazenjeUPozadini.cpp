// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrazenjeUPozadini.hpp"

#include "RezimRacunanja.hpp"

#include <QMetaObject>
#include <QTimer>

namespace lancanica {

TTrazenjeUPozadini::TTrazenjeUPozadini(int zadrskaMs, QObject* roditelj)
    : QObject(roditelj),
      trazenje_([](const TekstoviTrazenjaC& t, char z, ListaRezultata& l, std::stop_token p,
                   RezultatObicne* r) { return ProracunSaTrazenjemC(t, z, l, std::move(p), r); }),
      tajmer_(new QTimer(this))
{
    tajmer_->setSingleShot(true);
    tajmer_->setInterval(zadrskaMs);
    connect(tajmer_, &QTimer::timeout, this, &TTrazenjeUPozadini::Dugo);
}

TTrazenjeUPozadini::~TTrazenjeUPozadini()
{
    Zaustavi();
}

void TTrazenjeUPozadini::ZameniTrazenje(Trazenje trazenje)
{
    trazenje_ = std::move(trazenje);
}

bool TTrazenjeUPozadini::UToku() const
{
    return uToku_;
}

void TTrazenjeUPozadini::Pokreni(Tekstovi tekstovi, char separator)
{
    if (uToku_)
        return;
    Zaustavi(); // a finished search's thread, if it was not joined yet
    uToku_ = true;
    tajmer_->start();
    // This object outlives the worker (the destructor joins it), so the result is handed over by
    // a queued call that runs on this object's thread once the search has returned.
    radnik_ = std::jthread([this, tekstovi = std::move(tekstovi), separator,
                            trazenje = trazenje_](std::stop_token prekid) {
        const RezimRacunanja rezim; // a new thread: Windows starts it with a 53-bit x87
        const TekstoviTrazenjaC t{tekstovi[0], tekstovi[1], tekstovi[2], tekstovi[3],
                                  tekstovi[4], tekstovi[5], tekstovi[6], tekstovi[7]};
        ListaRezultata lista;
        RezultatObicne rezultat{};
        const Ishod ishod = trazenje(t, separator, lista, prekid, &rezultat);
        QMetaObject::invokeMethod(
            this,
            [this, lista = std::move(lista), ishod, rezultat] { Zavrsi(lista, ishod, rezultat); },
            Qt::QueuedConnection);
    });
}

void TTrazenjeUPozadini::Prekini()
{
    radnik_.request_stop();
}

void TTrazenjeUPozadini::Zavrsi(const ListaRezultata& lista, Ishod ishod,
                                const RezultatObicne& rezultat)
{
    Zaustavi(); // the search has returned: this only joins its thread
    tajmer_->stop();
    uToku_ = false;
    emit Zavrseno(lista, ishod, rezultat);
}

void TTrazenjeUPozadini::Zaustavi()
{
    if (radnik_.joinable()) {
        radnik_.request_stop();
        radnik_.join();
    }
}

} // namespace lancanica
