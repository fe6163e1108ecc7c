// The tool's virtual prototype coupled with the simulator through the
// access library: the tool's notices (the registered message "ZIPC-VIP
// INTERFACE") mirror ports, an external interrupt, timers, the cycle count
// and memory blocks between the two sides.
#pragma once

#include <cstdint>

#include "ide/addins/zipc/model/link.h"

namespace zipc {

// A port limit of 0 from the debugger counts as this many.
inline constexpr int kDefaultPortLimit = 16;
// Widths the debugger's port lists take; a tool port of width 8 is not one.
inline constexpr uint16_t kUnusableWidth = 8;
// A prototype announcing more ports than this is not believed: the table
// is kept as it was and the notice answered 0.
inline constexpr intptr_t kPortCountLimit = intptr_t{1} << 20;

// The link up: the tool told of the IDE's class and the support bits,
// then reset and its items read. The VIP flag says whether it came up.
void StartVip(Link& link);
// The value the registered message returns to the tool.
intptr_t OnVipNotify(Link& link, uintptr_t code, intptr_t argument);

}  // namespace zipc
