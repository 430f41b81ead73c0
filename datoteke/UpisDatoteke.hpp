// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file: the one way every writer of the program (the PDF, the SVG drawing, the
// windows' "Sacuvaj izvestaj...") puts its bytes on disk.
//
//   path -> symbolic links followed to the name they end in
//        -> a regular file, or none yet: written beside it, flushed to disk, renamed over it
//        -> anything else (a device, a FIFO): opened for writing and written in place
// A failure leaves an existing regular file as it was and no temporary file behind. No Qt.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace lancanica {

// Makes `sadrzaj` the whole content of the file `putanja`.
// - A symbolic link (a chain of them too, a dangling one included) is followed: the file it ends
//   in is written and the link stays a link.
// - A regular file, or a name that does not exist yet, is replaced atomically: the bytes go into a
//   new file in the same folder, are flushed to disk and the new file is renamed over the old
//   one. An existing file keeps its permissions (and its owner where the system allows it); a
//   new one gets 0666 less the umask. An existing file that is not writable is not replaced.
// - A device or a FIFO is opened for writing as it is and written in place (a FIFO waits for its
//   reader). So is a file of a folder that takes no new names (/proc, /sys).
// - A directory is refused (EISDIR).
// Returns an empty code on success, else the error of the step that failed (EACCES, ENOSPC,
// EFBIG, EPIPE, EIO, ENOTDIR, ...; on Windows a system error). A reader of a FIFO that goes away
// gives EPIPE, never the SIGPIPE signal.
std::error_code UpisiDatoteku(const std::filesystem::path& putanja, std::string_view sadrzaj);

// True when the two paths name the same file once symbolic links are followed, whether it exists
// yet or not (the same folder and name, or for existing files the same file, hard links too).
bool IstaDatoteka(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace lancanica
