// The host's lines that open a debug window by its kind, as the IDE's
// View menu does, and run a command of the window's own menu on it:
//   .window KIND [COMMAND]...   (KIND in hexadecimal, "1002")
#pragma once

#include <string>

namespace dbgwin {

// False for a line that is not one of these.
bool run_window_line(const std::string& line);

}  // namespace dbgwin
