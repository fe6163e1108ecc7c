/*
 * Gives callers interrupt names, system-information lines and the time commands as plain C-style
 * calls. The text getters copy into the caller's buffer and always terminate it, while the time
 * calls pass a fixed word to the CMD TIME handler and return its result.
 */
#include "debugger/core/object/service_texts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "debugger/core/object/about_lines.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/commands/cmd_subcommands.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr char kReserved[] = "System reserved";
inline constexpr size_t kLineMost = 2048;

// The CMD TIME forms each function is.
int time_command(const char* form) { return cmd_sub_time(kCmdModeSet, form); }

}  // namespace

int DebGetItemName(int number, char* buffer, size_t length) {
  if (!buffer) return 0;
  CDebCore* core = DebGetCore();
  const char* name = core ? core->mcu_info().VectorFactorName(number) : nullptr;
  // A missing core and a source without a name both end in the reserved text. With length 6 that
  // text is cut to "System" and 6 is returned.
  const char* text = name ? name : kReserved;
  const size_t n = std::min(std::strlen(text), length);
  std::memcpy(buffer, text, n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

int DebGetSystemLineCount() { return DebAboutLineCount(); }

int DebGetSystemLine(int n, char* buffer) {
  if (!buffer) return -1;
  buffer[0] = 0;
  if (n < 0 || n >= DebAboutLineCount()) return -1;
  std::string line = DebAboutLine(n);
  // 2048 characters plus the terminator just fill the 2049 bytes the caller provides.
  if (line.size() > kLineMost) line.resize(kLineMost);
  std::memcpy(buffer, line.c_str(), line.size() + 1);
  return 0;
}

int DebTimeSave() { return time_command("SAVE"); }
int DebTimeElapsed() { return time_command("ELAPSE"); }
int DebTimeShow(int date) { return time_command(date ? "DATE" : "SHOW"); }

// The engine's local time, as the time stamps and the built-in read it.
const char* DebTimeText() { return deb_time_texts().now; }
