// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a system call failed, in the program's language: the reason that follows "Razlog: " in the
// windows and the file name in lancanica-cli's messages, in place of the system's English text
// ("No such file or directory"). No Qt.

#include <string>
#include <system_error>

namespace lancanica {

// The reason for the error number `kod` (errno), in Serbian (Latin letters, no diacritics),
// starting with a small letter: the common failures of opening, reading and writing a file by
// their meaning ("nema takve datoteke ili foldera" for ENOENT, "na disku nema mesta" for
// ENOSPC, ...), any other number as "greska broj N".
std::string RazlogGreske(int kod);

// The same for an error code: the generic category and the system's error numbers as above, on
// Windows its common system errors too; a code of any other category as "greska broj N".
std::string RazlogGreske(std::error_code kod);

} // namespace lancanica
