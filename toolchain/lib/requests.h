// The module-changing requests, applied in command-line order to the
// library's module and symbol trees.
#pragma once

#include "toolchain/lib/run_state.h"

namespace qlib {

void apply_requests(LibRun& run);

// The module name of -x as a file name: only a plain name is taken.
bool plain_file_name(const std::string& name);

}  // namespace qlib
