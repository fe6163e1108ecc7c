// The command-line options: the 14-option table with its sub-tables, the
// tokeniser, prefix resolution, apply_option and finish_options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct FrontRun;

// Sets the defaults, reads every option and returns the operands.
std::vector<std::string> parse_command_options(FrontRun& run, const std::vector<std::string>& args);
// One option text; 0, or -1 when it (or a part of it) was refused with
// "invalid option".
int parse_one_option(FrontRun& run, std::string_view text);
// The same, with the text a message shows (-YM,x is read as -YM=x).
int parse_one_option(FrontRun& run, std::string_view option, std::string_view shown);
void finish_options(FrontRun& run);

}  // namespace cc
