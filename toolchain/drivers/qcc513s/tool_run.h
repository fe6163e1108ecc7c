// One run of a phase program: its arguments in a response file, the
// program started as its path, "-f" and the file's name, its exit code
// raising the run's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The response file's text: every entry from slot 1 on, each followed by
// a blank and a line end, then an empty line. Entries stand as they are:
// file names carry their quotes already.
std::string response_text(const std::vector<std::string>& vector);

// Runs program (the vector's slot 0 unless a variant's path is given)
// with the vector's arguments; the code it ended with (a program ended by
// a signal counts as 3), which has raised the run's exit code. An
// interrupt ends the run before the program starts (exit 3); a program
// that cannot be started is E4017D.
int run_tool(QccRun& run, Tool tool, const std::vector<std::string>& vector, const std::string* program = nullptr);

// The runner that starts a program from its path (searched on PATH when
// it has no folder) and waits for it.
ToolRunner& program_runner();

}  // namespace qcc
