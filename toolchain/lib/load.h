// Reading what a run works on: the old library and the object files to
// add or replace, each checked before anything is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_file.h"
#include "toolchain/lib/run_state.h"

namespace qlib {

// How the read of an input ended.
enum class InputRead : uint8_t { kRead, kMissing, kFailed };

// A whole input, read from the one descriptor it was opened on and
// recorded as one of the run's inputs; anything but a regular file is
// refused. kMissing when nothing is under the name (no message); kFailed
// with message 130 (cannot open, a directory or a device named so) or 131
// (read error). An abort ends the run; a file past the bound is memory
// the run will not hold (std::bad_alloc).
InputRead read_input(LibRun& run, const std::string& path, plat::InputFile& file);
// The same, a missing file being message 130 too; false after the message.
bool read_whole_file(LibRun& run, const std::string& path, plat::InputFile& file);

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
