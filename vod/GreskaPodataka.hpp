// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one failure of the line-design data: a catalogue or a tension-section file that cannot be
// read, is not ours, is malformed or comes from a newer program, and a conductor that no catalogue
// names. The message is Serbian and names the file (and where in it) and the problem.

#include <stdexcept>
#include <string>

namespace lancanica::vod {

enum class KodGreskePodataka {
    NeOtvara,          // the file cannot be opened or read
    NeispravanJson,    // the text is not JSON: the message gives the line and column
    NijeNasa,          // JSON, but not a file of this kind
    NovijaVerzija,     // written by a newer version of the program
    NeispravanSadrzaj, // a field is missing or of the wrong kind
    NepoznatProvodnik, // a conductor name that the catalogue does not have
    NedostajeVrednost, // a conductor without one of its values and without a catalogue name
};

class EGreskaPodataka : public std::runtime_error {
public:
    EGreskaPodataka(KodGreskePodataka kod, const std::string& poruka)
        : std::runtime_error(poruka), kod_(kod)
    {
    }
    KodGreskePodataka Kod() const noexcept { return kod_; }

private:
    KodGreskePodataka kod_;
};

} // namespace lancanica::vod
