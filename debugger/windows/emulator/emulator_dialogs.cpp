/*
 * Shared steps of the emulator dialogs: errors go onto the engine's stack and are shown from
 * there, and window refreshes go through the core when there is one.
 */
#include "debugger/windows/emulator/emulator_dialogs.h"

#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/values.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"

void EmuShowMessages() { DebShowPendingMessages(); }

void EmuShowError(int number) {
  err_push(static_cast<uint32_t>(number));
  DebShowPendingMessages();
}

void EmuRefreshWindows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

// Parse leaves a message behind on failure, so the stack is cleared; otherwise a mere test of the
// text would show up later as an error.
bool EmuEvaluates(const std::string& text) {
  DebValue v = DebValue::InitInt(0, 0);
  v.radix = 10;
  if (v.Parse(text) == 0) return true;
  err_clear();
  return false;
}
