// The debug session of a run, opened as the IDE opens one: the module's
// start-up entries, then the session start on the project's set-up file;
// at the end the session ended and the module's exit.
#pragma once

#include <string>

namespace dbgrun {

// False, with what failed, when the module or the session cannot open.
bool open_core_session(std::string& error);
void end_core_session();

}  // namespace dbgrun
