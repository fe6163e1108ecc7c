// What the list phases read: the state of each phase of the link, as the
// link left it.
#pragma once

#include "toolchain/link/input/input_state.h"
#include "toolchain/link/layout/layout_state.h"
#include "toolchain/link/output/output_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

struct LinkResults {
  const InputState& input;
  const ResolutionState& resolution;
  const LayoutState& layout;
  const OutputState& output;
};

}  // namespace lnk
