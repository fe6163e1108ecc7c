/*
 * Keeps a stack of running stages, so that nested stages end in the reverse order of their start.
 */
#include "toolchain/cc/mp/driver/mp_timer.h"

#include <cstdio>
#include <ctime>

#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void mp_timer_start(CcRun& run, const char* label) {
  MpState& mp = run.mp;
  if (!mp.sw.mp_timer) return;
  std::fprintf(stderr, "MP:start %s \n", label);
  MpTimer& t = mp.timer;
  // The test leaves one slot unused: if kTimerDepth were 10, starting a tenth open stage would
  // stop the run.
  if (t.depth + 1 >= kTimerDepth) {
    std::fputs(" MP:timer routine stack over flow \n", stderr);
    mp_internal_error(run, kMpErrorTimer);
  }
  t.stack[t.depth++] = {label, static_cast<long>(std::clock()), 0};
}

void mp_timer_end(CcRun& run) {
  MpState& mp = run.mp;
  MpTimer& t = mp.timer;
  // With nothing open the call is ignored, which keeps the index from going below zero.
  if (!mp.sw.mp_timer || t.depth == 0) return;
  MpTimer::Entry& e = t.stack[--t.depth];
  std::fprintf(stderr, "MP:end   %s ", e.label);
  e.end = static_cast<long>(std::clock());
  // The clock counts microseconds.
  std::fprintf(stderr, "%f\n", static_cast<double>(e.end - e.start) * 0.000001);
}

}  // namespace cc
