// One line of dbgrun on the debugger module: a host directive runs on the
// process's engine (refused while the target runs, which the execution
// thread alone may touch), any other line through the module's
// interpreter.
#pragma once

#include <string>

namespace dbgrun {

void run_core_line(const std::string& line);

}  // namespace dbgrun
