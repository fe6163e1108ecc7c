// One line of dbgrun: echoed, run (a directive, or a debugger command
// line, which the command language will run), then the pending errors
// shown oldest first and the error stack cleared.
#pragma once

#include <string>

namespace dbgrun {

// Shows and clears the pending errors; true when one of them is an error
// or a fatal error (a notice alone is no failure).
bool show_errors();

void run_line(const std::string& line);

}  // namespace dbgrun
