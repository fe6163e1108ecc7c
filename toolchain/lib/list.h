// The library list of -m: a header, a line per module and, as -dt asks,
// each module's sections and symbols and the library-wide symbol lists.
#pragma once

#include <string>

#include "toolchain/lib/run_state.h"

namespace qlib {

inline constexpr const char* kLibrarianName = "Z4QN-16 Family MERIDAX Librarian";

// "YYYY-MM-DD HH:MM:SS" of a 14-digit date.
std::string shown_date(const std::string& date);

// Writes the list of the library file as it now is.
void write_list(LibRun& run);

}  // namespace qlib
