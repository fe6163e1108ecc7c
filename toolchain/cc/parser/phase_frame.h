// The frame of each phase of a run: its name and code, the time lines and
// pool statistics of -zcom=s, the dump of -zdump= and the pools emptied
// after it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/frame/abort.h"
#include "common/msg/run_end.h"
#include "toolchain/cc/common/heap.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"

namespace cc {

struct FrontRun;

// The start of a run, before its options: the program's name (argv[0]),
// the floating-point handler, the pools, the clock, the IR with the
// unit's record and the front end's defaults.
void start_front_run(FrontRun& run, const std::vector<std::string>& argv, const PoolSizes& pools = kCompilerPoolSizes);

// A program built on the front end: the abort watch, its run state, the
// end of the run a fatal report throws, and the exit code checked
// against a standard output that could not be written.
template <class Run>
int run_front_program(int argc, char** argv, int (*body)(Run& run, const std::vector<std::string>& argv)) {
  heap_exhausted_on_new();
  frame::begin_run();
  frame::start_abort_watch();
  const std::vector<std::string> args(argv, argv + argc);
  auto run = std::make_unique<Run>();
  int code;
  try {
    code = body(*run, args);
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  return msg::checked_exit_code(code);
}

// The source of a front end's run: the first operand, standard input
// (named "(stdin)") for "-" or none. False, with errno, when the named
// one cannot be opened for reading or is a directory.
struct FrontSource {
  struct Closer {
    void operator()(std::FILE* f) const {
      if (f && f != stdin) std::fclose(f);
    }
  };
  std::unique_ptr<std::FILE, Closer> stream;
  std::string name = "(stdin)";
};
bool open_front_source(const std::vector<std::string>& operands, FrontSource& source);

// Ends the run at Ctrl-C first.
void enter_phase(FrontRun& run, const PhaseRow& phase);
// The phase's time goes to *elapsed when it is timed.
void end_phase(FrontRun& run, long* elapsed);
// "time <name>: <seconds>.<microseconds>".
void print_phase_time(std::FILE* out, const char* name, long ticks);
// The time lines of every phase and the pools, at the end of a timed run.
void print_run_times(FrontRun& run);

}  // namespace cc
