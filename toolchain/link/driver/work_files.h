// The run's work files: the message copy, the option record, the error
// stack and the load module that becomes the output only when the link
// ends well.
#pragma once

#include <optional>
#include <string>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Step 4 of the start: the three work files of the messages and options;
// 60000 for one that cannot be made.
void make_work_files(LinkContext& run);

// Closes the work files' streams.
void close_work_files(LinkContext& run);

// Removes every work file that still exists.
void remove_work_files(LinkContext& run);

}  // namespace lnk
