// What the sources of Wd513e3 share among themselves.
#pragma once

#include "targets/iface/records.h"

namespace emu::e3 {

// Whether an ordinary hardware break lies in the break map: its address
// in area 1 or 2 with the area's attribute its access, or in the fixed
// low or high range.
bool in_break_map(const DebBreakRecord& record);

}  // namespace emu::e3
