// The load of a program's absolute module as the .load directive makes it,
// on the engine beside the debugger module.
#pragma once

#include <cstdint>

namespace dbgrun {

// The loader gave up without saying why.
inline constexpr int kLoadGivenUp = 1;

// The path with ".abs" added when it has none; mode as the loader takes
// it. 0; -1 after the errors were pushed (a name too long for a path
// cannot be opened), or kLoadGivenUp (nothing is loaded then).
int load_program(const char* path, uint32_t mode);
// The loaded module's path, "" when none.
const char* loaded_program_path();

}  // namespace dbgrun
