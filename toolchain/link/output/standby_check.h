// The standby-cancel check that an absolute link ends with: the check
// program of the tool root reads the load module before it takes the
// output's name, and a module it could not pass never takes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Whether this run ends with the check: an absolute module written below
// error level 2, and -check_SCF, or the chip asking for it unless
// -Xcheck_SCF.
bool standby_check_wanted(const LinkContext& run);

// The program and its argument vector (argv[0] the program's path).
std::string standby_check_program(const LinkContext& run);
std::vector<std::string> standby_check_arguments(const LinkContext& run);

// The warning lines of the check's output.
int standby_warning_lines(std::string_view output);

// Runs the check and passes on what it prints; any end but status 0, a
// program that could not be started too, is 9077 with an empty text,
// under the link phase, so that the error level, and so the exit code, show it;
// warnings it printed raise the level to a warning.
void run_standby_check(LinkContext& run);

}  // namespace lnk
