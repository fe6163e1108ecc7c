// A reserve of memory taken when a tool starts and given back the moment
// memory runs out: the failed allocation then throws std::bad_alloc with
// room for the exception itself and for the tool's message and clean-up,
// where without it even the exception could not be made (the process
// would end in std::terminate, its work files left behind).
#pragma once

#include <cstddef>

namespace plat {

// Takes the reserve (once) and installs the new-handler that gives it
// back; false when not even the reserve could be had.
bool reserve_memory(size_t bytes = size_t{256} << 10);

}  // namespace plat
