// What the shared export layer asks of every emulator module alike: the
// emulator's own command kinds and its communication maxima.
#include "targets/emu/state.h"
#include "targets/iface/target_hooks.h"
#include "targets/transport/monitor_protocol.h"

namespace wvdi::hooks {

// Kinds 2 and 3 are the emulator's: kind 2 does nothing, kind 3 with the
// value 6 clears the event-change word of the execution status.
bool command(int32_t command, intptr_t value, int32_t* answer) {
  if (command != 2 && command != 3) return false;
  if (command == 3 && value == 6) emu::target().exec.cached.word[emu::status_word::kEventChange] = 0;
  if (answer) *answer = 0;
  return true;
}
bool status(int32_t, int32_t*, int32_t*) { return false; }

void com_maxima(int32_t* send, int32_t* receive) {
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  *send = s;
  *receive = r;
}

}  // namespace wvdi::hooks
