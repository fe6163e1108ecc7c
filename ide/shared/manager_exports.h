// The signatures of the manager module's exports that another module
// calls through a pointer it looked up by name. Declared once here: the
// manager checks its definitions against them and a caller takes its
// pointer type from them, so the two cannot drift apart.
#pragma once

#include <cstdint>

namespace ide {

// Item `item` of the active project's chip information into buffer, whose
// size the caller does not give (it must hold the longest value):
// non-zero when written, 0 (the buffer emptied) when there is no project
// or the item is missing or empty.
using ManGetChipInfoFn = int32_t (*)(int32_t item, char* buffer);

}  // namespace ide
