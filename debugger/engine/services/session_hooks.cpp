/*
 * Remembers whether the target offers high-speed access, so that asking for the flag does not call
 * the target again.
 */
#include "debugger/engine/services/session_hooks.h"

#include "debugger/core/bindings/call_wvdi.h"

namespace {

struct SessionHooksState {
  int highspeed = 0;
};
SessionHooksState g_hooks;

}  // namespace

int highspeed_flag_reread() {
  // A refusal (-1) is no offer.
  g_hooks.highspeed = CallWvdiMemCheckHighSpeedAccess() > 0;
  return 0;
}
int highspeed_flag() { return g_hooks.highspeed; }
