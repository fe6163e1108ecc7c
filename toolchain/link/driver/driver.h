// The linker's spine: the start, the phases in their order, the end of a
// run and its exit code, the abort on Ctrl-C.
#pragma once

#include "toolchain/link/driver/link_run.h"
#include "toolchain/link/driver/run_stop.h"

namespace lnk {

// Whether the entry frees the run's state at its end, or leaves that to
// the end of the process (which costs nothing).
enum class Teardown : bool { kFree, kProcessEnds };

// One run of the linker with these arguments (argv[0] the program), in a
// state of its own; its exit code. Every end of the run comes back here.
int run_qlnk513s(int argc, char** argv, Teardown teardown = Teardown::kFree);

// The whole run; it ends in finish(), or with a RunStop the entry ends
// with finish() or abort_link().
[[noreturn]] void run_linker(LinkRun& run, int argc, char** argv);

// The finishing step: the load module takes the output's name when the
// run ends below error level 2, the work files go (-fdi keeps them and
// prints the dump), the running time and the completion line; then the
// end of the run with the error level (msg::RunEnd, to the entry).
[[noreturn]] void finish(LinkContext& run);
// The finishing step as the entry takes it (a message of its own that
// stops the run comes back to it); the exit code.
int finish_with_code(LinkContext& run);

// The abort clean-up (Ctrl-C): the lists and work files closed and
// removed (the output never touched), the end of the run with 3.
[[noreturn]] void abort_link(LinkContext& run);

// The banner lines: the title (the test mode's short one), the notices,
// and with -@V the CPU-information reader's version.
std::string banner_lines(const LinkContext& run);

// The -fdi dump.
std::string internal_dump(const LinkContext& run);

}  // namespace lnk
