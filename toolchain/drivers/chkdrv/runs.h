// chkdrv's run after its options: the environment, the tool runs through
// the picker, the result file and the removal of the temporary files.
#pragma once

#include <string>

#include "toolchain/drivers/chkdrv/options.h"

namespace chkdrv {

// Puts the --env entries into the environment (the tools inherit it) and
// reads LUMTRA, LUMLANG and TMP, deriving the tool root from argv0 when
// LUMTRA is unset.
void environment_step(ChkdrvSettings& s, const std::string& argv0);

// The help file, or the usage line; exit 0.
int print_help(const ChkdrvSettings& s);

// The interrupt signals raise the run's abort flag from here on; a crash
// ends with message 16 in the language set.
void catch_signals();

// The tool runs and the removal; the exit code.
int run_checks(ChkdrvSettings& s, const std::string& shown_command);

}  // namespace chkdrv
