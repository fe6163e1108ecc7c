// anadrv's run after the abort event: its own place and defaults, the
// arguments, the checks before the work, the phases of every source, the
// final check and the clean-up.
#pragma once

#include <string>
#include <vector>

#include "toolchain/drivers/anadrv/settings.h"

namespace anadrv {

// The banner of -V.
inline constexpr const char* kBannerTitle = "KELVORA Z4QN-16 Family ANADRV V30L15.";

// The folder of the running driver, ending with '/': argv0's own when it
// names one, else the first of PATH that holds it as an executable file,
// else "./" when it stands there; empty when none does.
std::string driver_directory_of(const std::string& argv0);

// The whole run; the exit code. args leaves out the program and a "$$$"
// word.
int run_driver(AnadrvSettings& s, const std::string& argv0, const std::vector<std::string>& args);

}  // namespace anadrv
