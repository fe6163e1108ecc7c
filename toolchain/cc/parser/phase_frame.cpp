/*
 * Sets up a run and brackets its phases. start_front_run comes first, then each phase runs between
 * enter_phase and end_phase, which share the clock and phase code kept in run.phase, and
 * print_run_times closes a timed run.
 */
#include "toolchain/cc/parser/phase_frame.h"

#include <cerrno>
#include <ctime>

#include <sys/stat.h>

#include "toolchain/cc/common/ir/ir_dump.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/switches.h"

namespace cc {

void start_front_run(FrontRun& run, const std::vector<std::string>& argv, const PoolSizes& pools) {
  if (!argv.empty()) run.program = argv[0];
  fpe_install();
  pools_init(run.pools, pools);
  run.phase.start_clock = compile_clock();
  run.argv = argv;
  // The IR is bound to the pools, so they must exist by now, and the unit's record is made from
  // the bound IR.
  ir_state_bind(run.ir, run.pools, run.phase, run.program);
  run.unit = make_unit(run.ir);  // the first record of the permanent pool
  set_settings_defaults(run);
}

bool open_front_source(const std::vector<std::string>& operands, FrontSource& source) {
  if (operands.empty() || operands[0] == "-") {
    // The stream's Closer leaves stdin open, so holding it here is harmless.
    source.stream.reset(stdin);
    return true;
  }
  source.name = operands[0];
  std::FILE* f = std::fopen(source.name.c_str(), "r");
  struct stat st;
  // A directory opens for reading too.
  if (f && ::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    // fopen succeeded, so the reason must be set by hand, and after fclose, which may change
    // errno.
    errno = EISDIR;
    f = nullptr;
  }
  source.stream.reset(f);
  return f != nullptr;
}

void enter_phase(FrontRun& run, const PhaseRow& phase) {
  end_run_if_aborted(run);
  run.phase.name = phase.name;
  run.phase.code = phase.code;
  if (run.phase.timing) {
    std::fprintf(run.out, ">%s\n", phase.name);
    run.phase.last_clock = compile_clock();
  }
}

void end_phase(FrontRun& run, long* elapsed) {
  // The dump and the statistics come before pools_reset_phase empties the phase's pools. An
  // untimed phase leaves *elapsed untouched.
  if (run.phase.dump_code != 0 && run.phase.dump_code == run.phase.code) dump_compiler(run);
  if (run.phase.timing) {
    *elapsed = compile_clock() - run.phase.last_clock;
    std::fprintf(run.out, "<%s\n", run.phase.name);
    pools_print_stats(run.pools, run.out);
  }
  pools_reset_phase(run.pools);
  fpe_check();
}

void print_phase_time(std::FILE* out, const char* name, long ticks) {
  // Widened before multiplying to avoid overflowing long: at 1000000 ticks a second, 1500000 ticks
  // print as 1.500000.
  const long long us = static_cast<long long>(ticks) * 1000000 / CLOCKS_PER_SEC;
  std::fprintf(out, "time %s: %d.%.6d\n", name, static_cast<int>(us / 1000000), static_cast<int>(us % 1000000));
}

void print_run_times(FrontRun& run) {
  if (!run.phase.timing) return;
  print_phase_time(run.out, "total", compile_clock() - run.phase.start_clock);
  print_phase_time(run.out, "parser", run.phase.elapsed_parser);
  print_phase_time(run.out, "mp", run.phase.elapsed_mp);
  print_phase_time(run.out, "co", run.phase.elapsed_co);
  pools_print_stats(run.pools, run.out);
}

}  // namespace cc
