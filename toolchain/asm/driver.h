// The assembler's driver: start of a run, the fixed phase sequence with
// its abort checks and timing, and the end of the run.
#pragma once

#include "common/frame/abort.h"
#include "common/msg/run_end.h"
#include "toolchain/asm/run_context.h"

namespace qasm {

namespace be {
struct BeRun;
}
struct RunState;

inline constexpr const char* kBannerTitle = "Z4QN-16 Family MERIDAX Assembler";
inline constexpr const char* kIdentification = "Z4QN-16 Family MERIDAX Assembler V30L14";

// One run of the assembler with these arguments (argv[0] the program), in
// a state of its own; its exit code. Every end of the run comes back here.
int run_qasm513s(int argc, char** argv, msg::Teardown teardown = msg::Teardown::kFree);

// The run itself; it ends only through finish_run or fatal_exit.
[[noreturn]] void run_assembler(RunState& run, int argc, char** argv);

[[noreturn]] void fatal_exit(AsmRun& run);

// Ends the run with exit code 3 when an abort was requested. Inline: every
// walk asks it for every statement.
inline void abort_check(AsmRun& run) {
  if (frame::aborted()) [[unlikely]] fatal_exit(run);
}

// The section-size summary of -@b_b.
void print_section_summary(be::BeRun& run);

}  // namespace qasm
