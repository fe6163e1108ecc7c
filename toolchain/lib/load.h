// Reading what a run works on: the old library and the object files to
// add or replace, each checked before anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolchain/lib/run_state.h"

namespace qlib {

// A whole file; false with message 130 (cannot open) or 131 (read error)
// given for name. An abort stops the read.
bool read_whole_file(LibRun& run, const std::string& path, std::vector<uint8_t>& out);

// The old library's header, indexes and modules into the run; false (the
// run stops) with the message given.
bool load_library(LibRun& run);

// An object file for -a or -r checked as the library takes it; false with
// the message given when it is refused.
bool load_object(LibRun& run, const std::string& path, Module& out);

// A digest of bytes, to see at the copy that an object file is still what
// was checked.
uint64_t digest_of(std::span<const uint8_t> bytes);

}  // namespace qlib
