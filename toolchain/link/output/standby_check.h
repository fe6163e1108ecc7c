// The standby-cancel check that an absolute link ends with: the check
// program of the tool root reads the load module before it takes the
// output's name, and a module it could not pass never takes it.
#pragma once

#include <string>
#include <vector>

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Whether this run ends with the check: an absolute module written below
// error level 2, and -check_SCF, or the chip asking for it unless
// -Xcheck_SCF.
bool standby_check_wanted(const LinkRun& run);

// The program and its argument vector (argv[0] the program's path).
std::string standby_check_program(const LinkRun& run);
std::vector<std::string> standby_check_arguments(const LinkRun& run);

// Runs the check; anything but a normal end with status 0 is 9077 under
// the link phase, so that the error level, and so the exit code, show it.
void run_standby_check(LinkRun& run);

}  // namespace lnk
