// What this target tells the export layer every module shares, and the
// transport numbers, which matter only to targets with a transport.
#include "targets/iface/exports.h"
#include "targets/iface/fixed_reply.h"
#include "targets/iface/settings.h"
#include "targets/iface/target_hooks.h"
#include "targets/wd513s1/core.h"

using wvdi::export_index;
using wvdi::fixed_reply;

namespace {

// Commands a target answers itself; this one has nothing to do for them.
inline constexpr int32_t kTargetCommandA = 2;
inline constexpr int32_t kTargetCommandB = 3;

}  // namespace

namespace wvdi::hooks {

bool command(int32_t command, intptr_t, int32_t* answer) {
  if (command != kTargetCommandA && command != kTargetCommandB) return false;
  *answer = 0;
  return true;
}

bool status(int32_t, int32_t*, int32_t*) { return false; }

bool read_memory(uint32_t address, uint8_t* out, int count) {
  if (count < 0 || count > 0xFFFF) return false;
  uint16_t n = static_cast<uint16_t>(count);
  return wd513s1::block_read(wd513s1::target(), address, 0, &n, out) == 0 && n == count;
}

void com_maxima(int32_t* send, int32_t* receive) {
  *send = kSendLimit;
  *receive = kReceiveLimit;
}

}  // namespace wvdi::hooks

extern "C" int32_t WvdiEnvSetComNumber(int32_t a0, int32_t a1) {
  return fixed_reply<export_index("WvdiEnvSetComNumber")>(a0, a1);
}
extern "C" int32_t WvdiEnvInitComNumber(int32_t a0) {
  return fixed_reply<export_index("WvdiEnvInitComNumber")>(a0);
}
