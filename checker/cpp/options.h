// The command line: the first pass (the mode letter, missing values), the
// left-to-right pass over the option table, the second pass of -U, and
// the file arguments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/cpp/run_state.h"

namespace cpp {

// The options of args (the program's name left out). The exit code when
// the run ends here (a missing option value: 2), else nullopt. The file
// arguments go to the run's input and output names.
std::optional<int> analyse_options(CppRun& run, const std::vector<std::string>& args);

// The mode a -X letter selects (the last -X wins), with its language
// macros.
void set_mode(CppRun& run, char letter);

// The check letters of -h.
void set_check_letters(CppRun& run, std::string_view letters);

// The lines -usage writes after the title.
const std::vector<const char*>& usage_lines();

}  // namespace cpp
