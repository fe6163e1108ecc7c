// The command window's log in dbgrun: a file written with LF line ends,
// the echoed command lines under data bit 0 and the output lines under
// bit 1, while the log is enabled.
#pragma once

#include <string>

#include "debugger/engine/commands/core_operations.h"

namespace dbgrun {

// 0, or -1 with 515 and the path pushed (no log is kept then).
int log_open(const char* path, int32_t append);
void log_set_data(int32_t mask);
void log_enable();
void log_disable();
void log_close();
LogQuery log_query();

// A line the user's command echo shows, and a line of output.
void log_command_line(const std::string& line);
void log_output_line(const std::string& line);

}  // namespace dbgrun
