// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for c off the interface thread: a QObject that owns the worker thread and reports
// back by signal, on the thread that started it. The window only starts, stops and listens.

#include "ProracunTrazenjaC.hpp"

#include <QObject>

#include <array>
#include <functional>
#include <stop_token>
#include <string>
#include <thread>

class QTimer;

namespace lancanica {

class TTrazenjeUPozadini : public QObject {
    Q_OBJECT

public:
    // The search run; ProracunSaTrazenjemC unless replaced. It fills the RezultatObicne when it
    // gives a report.
    using Trazenje = std::function<Ishod(const TekstoviTrazenjaC&, char, ListaRezultata&,
                                         std::stop_token, RezultatObicne*)>;
    // The eight texts in the order of TekstoviTrazenjaC.
    using Tekstovi = std::array<std::string, 8>;

    // `zadrskaMs`: how long a search may run before Dugo is signalled.
    TTrazenjeUPozadini(int zadrskaMs, QObject* roditelj);
    // Stops a search still running and waits for its thread.
    ~TTrazenjeUPozadini() override;

    void ZameniTrazenje(Trazenje trazenje);

    // Starts a search on its own thread with copies of the texts; nothing when one runs.
    void Pokreni(Tekstovi tekstovi, char separator);
    // Asks the running search to stop; Zavrseno follows with Ishod::Prekinuto.
    void Prekini();
    // From Pokreni until Zavrseno has been signalled.
    bool UToku() const;

signals:
    // The search still runs after the delay given to the constructor.
    void Dugo();
    // The search has ended and its thread is joined; after a stop request the outcome is
    // Prekinuto and the list empty. `rezultat` holds the numbers of a report (Izvestaj).
    void Zavrseno(const ListaRezultata& lista, Ishod ishod, const RezultatObicne& rezultat);

private:
    void Zavrsi(const ListaRezultata& lista, Ishod ishod, const RezultatObicne& rezultat);
    void Zaustavi();

    Trazenje trazenje_;
    QTimer* tajmer_ = nullptr;
    bool uToku_ = false;
    std::jthread radnik_; // last member: joined before the rest goes
};

} // namespace lancanica
