// What this target tells the export layer every module shares: the
// commands and status kinds of the go budget and the plug-in host, its
// memory for the instruction-group query and its transfer limits. The
// transport numbers, which matter only to targets with a transport, have
// fixed replies that the build generates.
#include "targets/iface/settings.h"
#include "targets/iface/target_hooks.h"
#include "targets/wv513f3/engine.h"

namespace {

inline constexpr int32_t kGoBudgetCommand = 0;
inline constexpr int32_t kPluginSwitchCommand = 1;
inline constexpr int32_t kPluginReadyCommand = 3;
inline constexpr int32_t kGoBudgetStatus = 0;
inline constexpr int32_t kPeripheralStatus = 1;

}  // namespace

namespace wvdi::hooks {

bool command(int32_t command, intptr_t value, int32_t* answer) {
  switch (command) {
    case kGoBudgetCommand:
      wv513f3::run::set_go_budget(static_cast<uint32_t>(value));
      *answer = 0;
      return true;
    case kPluginSwitchCommand:
    case kPluginReadyCommand: *answer = wv513f3::plugin::command(command, value); return true;
    default: return false;
  }
}

bool status(int32_t kind, int32_t* out, int32_t*) {
  switch (kind) {
    case kGoBudgetStatus:
      if (out) *out = static_cast<int32_t>(wv513f3::run::go_budget());
      return true;
    case kPeripheralStatus:
      if (out) *out = wv513f3::plugin::peripheral_status();
      return true;
    default: return false;
  }
}

bool read_memory(uint32_t address, uint8_t* out, int count) { return wv513f3::access::read(address, out, count); }

void com_maxima(int32_t* send, int32_t* receive) {
  *send = kSendLimit;
  *receive = kReceiveLimit;
}

}  // namespace wvdi::hooks
