// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The failures of a calculation. Every one of them derives from std::exception and is caught in
// one place, the error path of the calculation (see Rezultati.hpp), which turns it into the single
// error line; none travels further.

#include <exception>

namespace lancanica {

// Inputs that fail validation. No members, no message.
class EMojIzuzetak : public std::exception {};

// A field text that is not a number.
class EGreskaKonverzije : public std::exception {
public:
    const char* what() const noexcept override { return "neispravan broj"; }
};

// An invalid operation, a division by zero or an overflow during a calculation.
class EAritmetickaGreska : public std::exception {
public:
    const char* what() const noexcept override { return "aritmeticka greska"; }
};

} // namespace lancanica
