// The terminal window's feed: each call opens the window when it is
// closed (the output of a session without one still shows) and hands it
// one character or one number.
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"

namespace {

inline constexpr int32_t kTerminalCharacter = 4, kTerminalValue = 5;

int to_terminal(DebWindowRequest& request) {
  CDebCore* core = DebGetCore();
  if (!core) return 0;
  CDebWindowKind* kind = core->window_list().Kind(kKindTerminal);
  if (!kind) return 0;
  kind->Open({}, nullptr);
  kind->Request(request);
  return 0;
}

}  // namespace

int UxDebPutTerminalAscii(int character) {
  return DebEntry(0, [&] {
    DebWindowRequest r;
    r.kind = kTerminalCharacter;
    r.value = character & 0xFF;
    return to_terminal(r);
  });
}

int UxDebPutTerminalBinary(int format, int value) {
  return DebEntry(0, [&] {
    DebWindowRequest r;
    r.kind = kTerminalValue;
    r.value = value;
    r.mode = format;
    return to_terminal(r);
  });
}
