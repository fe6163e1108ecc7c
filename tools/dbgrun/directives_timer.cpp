// The execution timer's lines and its scale.
#include <string>

#include "debugger/engine/errors.h"
#include "debugger/engine/timer/timer_texts.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kTimerLineSize = 96;
using TimerText = int (*)(int, const WvdiTimerRecord*, char*, size_t);

// A kind the target does not measure writes no line and leaves no
// error: the report stays whole and the run's status follows it.
void say_timer_line(TimerText text, int which, const WvdiTimerRecord& t, const char* label = "") {
  char line[kTimerLineSize];
  const int32_t before = err_count();
  const int written = text(which, &t, line, sizeof line);
  if (written < 0)
    while (err_count() > before) err_remove(err_count() - 1);
  if (written > 0) say(std::string(label) + line);
}

}  // namespace

// Time, cycle and step lines since initialisation and of the last
// execution, then the cycle range of each, for the kinds the target
// measures.
Outcome timer_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  WvdiTimerRecord t{};
  if (timer_read(&t) != 0) return done();
  for (int which : {kTimerFromInitialize, kTimerLastExecuted}) {
    say_timer_line(timer_time_text, which, t);
    say_timer_line(timer_cycle_text, which, t);
    say_timer_line(timer_step_text, which, t);
  }
  for (int which : {kTimerFromInitialize, kTimerLastExecuted})
    say_timer_line(timer_cycle_range_text, which, t, "Cycle range: ");
  return done();
}

Outcome scale_directive(const Words& w) {
  uint32_t scale = 0;
  if (w.size() != 2 || !count_word(w[1], scale)) return usage_of(w);
  if (timer_scale_set(static_cast<int32_t>(scale)) != 0) return done();
  char text[8];
  timer_scale_text(static_cast<int32_t>(scale), text, sizeof text);
  say("scale " + std::string(text));
  return done();
}

}  // namespace dbgrun
