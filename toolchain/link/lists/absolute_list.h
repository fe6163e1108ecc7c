// The absolute assembly lists (.ALS): the assembler's listings of the
// linked modules rewritten with the final locations, the bytes the load
// module holds and the final symbol values.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/lists/link_results.h"

namespace lnk {

// The list phase 20 ("MEAL start"): selects the modules, makes one list
// for each, and books the phase's highest level for the run.
void write_absolute_lists(LinkContext& run, const LinkResults& link);

}  // namespace lnk
