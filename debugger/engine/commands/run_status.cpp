/*
 * Prints one status line: a fixed lead, then the running state or, when stopped, the cause text.
 */
#include <cstring>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/run_handlers.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr size_t kLineRoom = 2048;
inline constexpr char kLead[] = "MCU status : ";

}  // namespace

int cmd_show_status(const cmd_args*) {
  char line[kLineRoom + 1] = {};
  std::memcpy(line, kLead, sizeof kLead);
  // Text starts on the lead's terminating null and overwrites it. The lead has 13 characters, so
  // 2049 - 13 = 2036 bytes remain.
  char* text = line + sizeof kLead - 1;
  const size_t room = sizeof line - (sizeof kLead - 1);
  if (run_target_running()) {
    exec_state_text(text, room);
  } else if (const int r = exec_cause_text(text, room, 0); r != 0) {
    return r;
  }
  DebPrintText(line);
  return kCmdDone;
}
