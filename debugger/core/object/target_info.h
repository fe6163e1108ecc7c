// The core's target-information block: what the session keeps of the
// target beside the set-up file, for the windows and commands that ask.
#pragma once

#include "targets/iface/records.h"

struct DebTargetInfo {
  deb_addr coverage_address{};   // where the coverage window showed, as it closed
  deb_addr coverage_address2{};  // its second pane's, when it was split
  // Not 0 while the target monitors memory itself (the emulator's
  // real-time monitoring): the memory and object windows then neither
  // follow the monitoring tick nor offer their own monitoring.
  int32_t monitoring_blocked = 0;
  // The target's external-interrupt entries, as the session opened.
  int32_t ext_int_count = 0;
  int32_t GetExtIntCount() const { return ext_int_count; }
};
