// The debug session of a dbgwin run, opened as the IDE opens one: the
// module's start-up entries, then the session on the project's set-up
// file (the kept one --setup names, else a work file for TARGET); the
// windows the set-up lists the session itself opens again.
#pragma once

#include <string>

#include "tools/dbgwin/options.h"

namespace dbgwin {

bool open_session(const Options& options, std::string& error);
void end_session();
// Whether the session's set-up file kept windows to open again (its
// window list names one): a start without them is a first start.
bool setup_kept_windows();

}  // namespace dbgwin
