// The map list (.mp1): the Control List, the Mapping List, with -mmi the
// ROM/RAM Used Info List, and the Symbol List, written after every link
// unless -Xm is given.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/lists/link_results.h"

namespace lnk {

// Writes the list to the run's map name; problems are messages (114 when
// it cannot be opened or written).
void write_map_file(LinkContext& run, const LinkResults& link);

}  // namespace lnk
