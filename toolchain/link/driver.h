// The linker's spine: the start, the phases in their order, the end of a
// run and its exit code, the abort on Ctrl-C.
#pragma once

#include "toolchain/link/run_state.h"

namespace lnk {

// The whole run; it never returns (the process ends with the error level).
[[noreturn]] void run_linker(LinkRun& run, int argc, char** argv);

// The finishing step: the load module takes the output's name when the
// run ends below error level 2, the work files go (-fdi keeps them and
// prints the dump), the running time and the completion line; then the
// exit with the error level.
[[noreturn]] void finish(LinkRun& run);

// The abort clean-up when the abort flag is set (Ctrl-C): the lists and
// work files closed and removed (the output never touched), exit 3.
void check_abort(LinkRun& run);
[[noreturn]] void abort_link(LinkRun& run);

// The banner lines: the title (the test mode's short one), the notices,
// and with -@V the CPU-information reader's version.
std::string banner_lines(const LinkRun& run);

// The -fdi dump.
std::string internal_dump(const LinkRun& run);

}  // namespace lnk
