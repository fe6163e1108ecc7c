// One run of the linker as the driver holds it: the context and the state
// each phase produces, which the driver hands to the phases after it.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/lists/link_results.h"
#include "toolchain/link/output/output_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

struct LinkRun : LinkContext {
  InputState input;
  ResolutionState resolution;
  LayoutState layout;
  OutputState output;

  LinkResults results() const { return {input, resolution, layout, output}; }
};

}  // namespace lnk
