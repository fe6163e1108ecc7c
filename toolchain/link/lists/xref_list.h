// The external symbol cross-reference list (.mpx): every symbol that a
// module defines publicly or refers to, in name order, with its kind, its
// value and the modules that refer to it and define it.
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/input/input_state.h"
#include "toolchain/link/resolve/resolution_state.h"

namespace lnk {

// The value text of an absolute number: its bytes' digits, padded on the
// left to 8 digits, with "F" for a negative signed number, else "0".
std::string number_digits(const Symbol& s);

// Phase 30: the list's maximum.
int write_xref_list(LinkContext& run, const InputState& input, const ResolutionState& resolution);

}  // namespace lnk
