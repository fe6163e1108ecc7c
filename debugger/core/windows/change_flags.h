// The engine's and the target's flags of what changed since the last
// refresh, gathered into a refresh mask and cleared after it.
#pragma once

#include <cstdint>

uint32_t DebGatherChangeFlags();
void DebClearChangeFlags();
