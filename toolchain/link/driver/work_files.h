// The run's work files: the message copy, the option record, the error
// stack and the load module that becomes the output only when the link
// ends well.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Step 4 of the start: the three work files of the messages and options;
// 60000 for one that cannot be made.
void make_work_files(LinkContext& run);

// The message copy and the option record hold every line written to them
// (flushed now); false when a write failed, as on a full disk.
bool records_whole(LinkContext& run);

// Closes the work files' streams.
void close_work_files(LinkContext& run);

// Removes every work file that still exists, the lists that waited for
// the end of the run among them.
void remove_work_files(LinkContext& run);

// A list written whole and closed: it waits under its work name for the
// end of the run.
void keep_list(LinkContext& run, std::unique_ptr<plat::OutputFile> list);

// The lists that waited take their names; the names of those whose
// rename failed (their work files gone).
std::vector<std::string> name_lists(LinkContext& run);

}  // namespace lnk
