// The core's target-information block: what the session keeps of the
// target beside the set-up file, for the windows and commands that ask.
#pragma once

#include "targets/iface/records.h"

struct DebTargetInfo {
  deb_addr coverage_address{};   // where the coverage window showed, as it closed
  deb_addr coverage_address2{};  // its second pane's, when it was split
};
