// One line of dbgrun: echoed, run (a directive, or a debugger command
// line, which the command language will run), then the pending errors
// shown oldest first and the error stack cleared. The lines of a control
// block are collected first and run as it selects them (blocks.h).
#pragma once

#include <string>

namespace dbgrun {

// Shows and clears the pending errors; true when one of them is an error
// or a fatal error (a notice alone is no failure).
bool show_errors();

// A typed line: it may open, go on or close a control block.
void run_line(const std::string& line);
// A line a control block selected: run as typed, not echoed again; true
// when it neither failed nor left an error.
bool run_selected_line(const std::string& line);
// A line of a procedure file, a macro or one of their blocks, echoed
// after the prefix: the command's result (-2 QUIT, -3 EXIT).
int run_source_line(const std::string& line, const char* echo_prefix);
// Shows a line as the command echo shows it, and logs it.
void echo_line(const std::string& line, const char* prefix);

// A line on the debugger module: a host directive runs on the process's
// engine (refused while the target runs, which the execution thread
// alone may touch), any other line through the module's interpreter.
void run_core_line(const std::string& line);

}  // namespace dbgrun
