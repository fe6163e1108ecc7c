// The library list of -m: a header, a line per module and, as -dt asks,
// each module's sections and symbols and the library-wide symbol lists.
#pragma once

#include <string>

#include "platform/output_file.h"
#include "toolchain/lib/run_state.h"

namespace qlib {

inline constexpr const char* kLibrarianName = "Z4QN-16 Family MERIDAX Librarian";

// "YYYY-MM-DD HH:MM:SS" of a 14-digit date.
std::string shown_date(const std::string& date);

// Writes the list of the library the run leaves, read from `library` (the
// new library's work file, or the library itself), into `file` (closed
// whole under its work name, for the caller to name with the library) or
// onto standard output. False when the list cannot be made or written
// whole (a message says why, unless standard output failed).
bool write_list(LibRun& run, const std::string& library, plat::OutputFile& file);

}  // namespace qlib
