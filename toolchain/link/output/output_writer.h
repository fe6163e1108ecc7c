// The output module: the absolute, relocatable or incremental-link
// module written to the temporary load module, which the driver renames
// into place when the link ends well.
#pragma once

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// The last step of the link: the load module written to its work file,
// with the fill and check-sum sections when an image is in force.
void write_output_module(LinkRun& run);

}  // namespace lnk
