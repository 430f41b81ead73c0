// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A conductor's transient off the interface thread: a QObject that owns the worker thread and
// reports back by signal, on the thread that started it. A week of minutes at the accurate step
// takes seconds, so the window only starts, replaces and listens: a new transient asked for
// while one runs stops that one at its next minute and starts once it has returned.

#include "Termicki.hpp"

#include <QObject>
#include <QString>

#include <optional>
#include <thread>
#include <vector>

namespace lancanica {

// What a transient needs, copied to its thread.
struct ZadatakPrelaza {
    UlazTermicki ulaz;
    std::vector<UslovPrelaza> uslovi;
    MaseProvodnika mase;
    OpcijePrelaza opcije;
    char separator = '.';
};

class TPrelazUPozadini : public QObject {
    Q_OBJECT

public:
    explicit TPrelazUPozadini(QObject* roditelj);
    // Stops a transient still running and waits for its thread.
    ~TPrelazUPozadini() override;

    // Computes `zadatak` on a thread of its own; one still running is stopped and this one
    // follows it. Each Pokreni is answered by one Zavrseno, except those replaced before they
    // began or while they ran.
    void Pokreni(ZadatakPrelaza zadatak);
    // From Pokreni until the last Zavrseno.
    bool UToku() const;

signals:
    // The transient of the last Pokreni: its points, or the core's message (and no points).
    void Zavrseno(const std::vector<TackaPrelaza>& tacke, const QString& greska);

private:
    void Zavrsi(std::vector<TackaPrelaza> tacke, QString greska, bool prekinut);
    void Zaustavi();

    std::optional<ZadatakPrelaza> sledeci_; // asked for while another ran
    bool uToku_ = false;
    std::jthread radnik_; // last member: joined before the rest goes
};

} // namespace lancanica
