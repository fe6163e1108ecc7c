/*
 * Passes port and interrupt requests to the target and chooses which of several due interrupts to
 * raise. intr_raise_best carries one best level through successive intr_pick calls, then has the
 * mask checked for the winner alone before raising it.
 */
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/ports/port_services.h"

int port_set_addr(const deb_addr* port, int direction, int size) {
  return CallWvdiEnvSetPortAddr(port, direction, size) != 0 ? -1 : 0;
}
int port_clear_addr(const deb_addr* port, int direction, int size) {
  return CallWvdiEnvClrPortAddr(port, direction, size);
}
int port_init() { return CallWvdiEnvInitPort(); }

int intr_raise(int request) { return CallWvdiEnvSetHitInterrupt(request); }
int intr_read_ilm_max() { return CallWvdiEnvReadILMax(); }
int intr_read_ilm_shift() { return CallWvdiEnvReadILMSft(); }

bool intr_pick(int request, int* best_level) {
  const int max = intr_read_ilm_max();
  if (*best_level == -1) *best_level = max;
  int32_t info = 0;
  CallWvdiEnvGetInterrupt(request, &info);
  const int level = (info & 0xFF) & max;
  // With a maximum of 7, levels 7, 3, 3 give false, true, false: the starting best is 7 itself,
  // and a tie does not replace.
  if (level >= *best_level) return false;
  *best_level = level;
  return true;
}

int intr_level_accepted(uint16_t level) { return CallWvdiEnvCheckILM(level & intr_read_ilm_max()); }

int intr_raise_best(const int* requests, int count) {
  int best_level = -1, candidate = -1;
  for (int i = 0; i < count; ++i)
    if (intr_pick(requests[i], &best_level)) candidate = requests[i];
  if (candidate < 0 || !intr_level_accepted(static_cast<uint16_t>(best_level))) return -1;
  intr_raise(candidate);
  return candidate;
}
