#include "toolchain/asm/driver.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "common/cpuinfo/core.h"
#include "common/msg/banner.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "toolchain/asm/be/osy.h"
#include "toolchain/asm/cpu_select.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/init.h"
#include "toolchain/asm/page_supply.h"
#include "toolchain/asm/phases.h"
#include "toolchain/asm/run_state.h"
#include "toolchain/asm/time_text.h"

namespace qasm {
namespace {

constexpr const char* kTestModeVersion = "//TestMode//";

void timing_start(PhaseTiming& t, const char* name) {
  t.phase = name;
  t.start_ms = plat::monotonic_ms();
}

void timing_end(PhaseTiming& t) {
  int64_t elapsed = plat::monotonic_ms() - t.start_ms;
  if (!t.shown) return;
  std::printf("  ==%s-phase== : time=%ld[ms]\n", t.phase, static_cast<long>(elapsed));
  t.total_ms += elapsed;
}

// The test arguments that may stand first: "#" test mode with fixed
// times, "@" heap statistics, "#@" both.
void take_test_arguments(AsmRun& run, std::vector<std::string>& words) {
  if (words.size() < 2) return;
  const std::string& first = words[1];
  if (first == "#") {
    run.test_mode = run.fixed_time = true;
  } else if (first == "@") {
    run.heap_stats = true;
  } else if (first == "#@") {
    run.test_mode = run.fixed_time = run.heap_stats = true;
  } else {
    return;
  }
  words.erase(words.begin() + 1);
}

void set_dates(AsmRun& run, bool fixed) {
  run.time_stamp = current_time_text(fixed);
  run.date_text = date_form(run.time_stamp);
}

bool second_convention(const AsmRun& run) {
  if (run.is_set(kOpt_abi)) {
    if (run.value(kOpt_abi) == 2) return true;
    if (run.value(kOpt_abi) == 1) return false;
  }
  return run.is_set(kOpt_rp);
}

}  // namespace

void print_section_summary(be::BeRun& run) {
  const char* source = run.sources.empty() ? "" : run.sources.front().c_str();
  bool printed = false;
  for (const fe::SectionRecord* s = run.fe.sections.first; s; s = s->next) {
    if (s->type != fe::kSecCode) continue;
    const char* name = s->name ? s->name->name.c_str() : "";
    // Branches decided by distance, and forced decisions.
    const std::pair<int, int> decided = be::branch_statistics(run, s->number).value_or(std::pair<int, int>{0, 0});
    if (printed) std::printf(",%s,%d,%d,%d\n", name, decided.first, decided.second, static_cast<int>(s->size));
    else std::printf("%s,%s,%d,%d,%d\n", source, name, decided.first, decided.second, static_cast<int>(s->size));
    printed = true;
  }
  if (!printed) std::printf("%s,Not exist CODE section\n", source);
}

int run_qasm513s(int argc, char** argv, msg::Teardown teardown) {
  // What items an earlier run of this process left in the pools is theirs
  // no more.
  fe::start_item_pool();
  pages::start_run();
  RunState* run = new RunState;
  int code = 3;
  try {
    // Services that know their routine name report running out of memory
    // themselves; anything else that escapes still ends as a fatal message
    // with the work files removed, never as an abort.
    try {
      run_assembler(*run, argc, argv);
    } catch (const std::bad_alloc&) {
      report_fatal(*run, Msg::kNoMemory, "main");
    } catch (const std::exception&) {
      report_fatal(*run, Msg::kInternalError, "main");
    }
  } catch (const msg::RunEnd& end) {
    code = end.code;
  }
  // The run's records live until the process ends when it is about to:
  // taking a large source's records apart one by one at the exit would
  // cost a sixth of the run. (Held here, where a leak checker sees them
  // still reachable.)
  [[maybe_unused]] static RunState* left_to_the_exit = nullptr;
  if (teardown == msg::Teardown::kProcessEnds) {
    left_to_the_exit = run;
    return code;
  }
  delete run;
  fe::start_item_pool();
  return code;
}

void run_assembler(RunState& run, int argc, char** argv) {
  std::vector<std::string> words(argv, argv + argc);
  if (words.empty()) words.emplace_back("qasm513s");
  plat::set_argv0(words[0].c_str());

  // 1. The abort event named by a "$$$" first argument.
  frame::begin_run();
  if (words.size() > 1 && frame::watch_abort_event(words[1])) words.erase(words.begin() + 1);

  // 2.-4. Clock, language variable, test arguments.
  timing_start(run.timing, "IN");
  take_language_variable(run);
  take_test_arguments(run, words);

  // 5.-8. Banner texts, heaps, paths.
  run.version = run.test_mode ? kTestModeVersion : msg::version_from_ident(kIdentification);
  run.heap.print_blocks = run.heap_stats;
  if (run.heap.const_init() != 0) report_fatal(run, Msg::kNoMemory, "HMmalloc_init");
  run.program_path = words[0];
  run.program_dir = plat::program_dir();
  run.root = plat::tool_root();
  run.lib_dir = plat::lib_dir();
  abort_check(run);
  set_dates(run, run.fixed_time);

  // 9.-12. Options and set-up.
  run.phase = Phase::Init;
  set_up_run(run, words);
  abort_check(run);
  run.family_text = cpui::family_text(static_cast<int>(run.cpu.core_kind & 0xFF), second_convention(run));
  if (run.is_set(kOpt_tt)) {
    set_dates(run, true);
    run.version = kTestModeVersion;
  }

  // 13.-14. The phases.
  run.timing.shown = run.value(kOpt_snap_QASM) != 0;
  timing_end(run.timing);
  for (const PhaseDef& phase : kPhases) {
    if (phase.code == Phase::PP && run.is_set(kOpt_p)) continue;
    abort_check(run);
    timing_start(run.timing, phase.name);
    run.phase = phase.code;
    // The front end's records end far below the peak the back end's
    // passes reach, so its arenas can have their next pages made early.
    pages::ask_early(phase.code < Phase::BE);
    // From the back end on the thread helps no more: there the next page
    // can only be asked for late, near the peak, and on a large program
    // its zeroing beside the fill cost more than the fill's own faults
    // (a heavy 1.5 M-line run 1.64 s with it against 1.30 s without,
    // medians of eight; other sets of runs found the two level).
    if (phase.code == Phase::BE) pages::stop();
    phase.work(run);
    pages::settle();
    timing_end(run.timing);
    if (phase.code == Phase::PP && (run.is_set(kOpt_P) || run.is_set(kOpt_Pf))) {
      run.phase = Phase::Finish;
      finish_run(run);
    }
  }

  // 15.-17. Totals and the end of the run.
  if (run.timing.shown) std::printf("----- Total time = %ld[ms]\n", static_cast<long>(run.timing.total_ms));
  run.phase = Phase::Finish;
  if (run.is_set(kOpt_b_b)) print_section_summary(run);
  finish_run(run);
}

}  // namespace qasm
