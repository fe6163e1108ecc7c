// The local symbol list (.mps): the symbols of each module's debug
// information in the load module, with their kind, scope and value, and
// in the typed form (-@sl) their C types.
#pragma once

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"

namespace lnk {

// Phase 40: the list's maximum.
int write_local_symbol_list(LinkContext& run, const InputState& input);

}  // namespace lnk
