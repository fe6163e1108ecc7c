#include <string>

#include "debugger/engine/commands/stack_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/timer/timer_texts.h"

namespace {

using TimerText = int (*)(int which, const WvdiTimerRecord* record, char* buf, size_t size);

struct TimerLines {
  const char* label;  // before the total since initialisation
  TimerText text;
};
inline constexpr TimerLines kMeasurements[] = {
    {"<timer>", timer_time_text},
    {"<cycle>", timer_cycle_text},
    {"<step> ", timer_step_text},
};
// Under the label, before the count of the last execution.
inline constexpr const char* kLastIndent = "       ";

// A measurement the target does not keep, or cannot write, prints nothing.
void print_line(const char* lead, TimerText text, int which, const WvdiTimerRecord& record) {
  char buf[128];
  const int written = text(which, &record, buf, sizeof buf);
  if (written < 0) err_clear();
  if (written <= 0) return;
  DebPrintText((std::string(lead) + buf).c_str());
}

}  // namespace

int cmd_clear_timer(const cmd_args*) { return timer_clear(); }

int cmd_show_timer(const cmd_args*) {
  WvdiTimerRecord record{};
  if (int r = timer_read(&record); r != 0) return r;
  for (const TimerLines& m : kMeasurements) {
    print_line(m.label, m.text, kTimerFromInitialize, record);
    print_line(kLastIndent, m.text, kTimerLastExecuted, record);
  }
  return kCmdDone;
}
