// The output module: the absolute, relocatable or incremental-link
// module written to the temporary load module, which the driver renames
// into place when the link ends well.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/output/output_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

// The last step of the link: the load module written to its work file,
// with the fill and check-sum sections when an image is in force. The
// body pass leaves in each module set where its debug information starts.
void write_output_module(LinkContext& run, const InputState& input, const ResolutionState& resolution,
                         const LayoutState& layout, OutputState& output);

}  // namespace lnk
