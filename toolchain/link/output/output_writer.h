// The output module: the absolute, relocatable or incremental-link
// module written to the temporary load module, which the driver renames
// into place when the link ends well.
#pragma once

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Link step 15.
void write_output_module(LinkRun& run);

}  // namespace lnk
