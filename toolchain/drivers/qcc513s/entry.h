// The driver's run from start to end, and its stages for a host that runs
// them in its own process (ccrun builds the run-time library so, with
// the vectors of the translation).
#pragma once

#include <string>
#include <vector>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The start-up settings from the environment (the tool root, its
// folders, the temporary directory, the language and its files), the
// vectors emptied, -@nolcc looked for in args (args[0] the program).
void set_up(QccRun& run, std::vector<std::string> args);

// The options of run.args, the default option file's first; the handlers
// and the source call-back fill the run. Compile-only is then forced.
void analyse_options(QccRun& run);

// With -@v, the driver's own arguments; the pipeline over the sources;
// the clean-up. The exit code: the highest code of the run, but 0 for
// warnings alone without -cwno.
int run_pipeline(QccRun& run);

// The whole program: the "$$$" word of the abort event, the signals, the
// stages; every error ends here with its exit code.
int qcc513s_main(int argc, char** argv, ToolRunner& runner);

}  // namespace qcc
