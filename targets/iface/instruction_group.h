// The start of the instruction group that holds an address, for the
// debugger's disassembly of targets that issue several slots at once. An
// instruction group of this family is one 7-byte slot.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

namespace wvdi {

inline constexpr uint32_t kSlotSize = 7;

// Reads count bytes of target memory at address; false when it cannot.
using MemoryReader = bool (*)(uint32_t address, uint8_t* out, int count);

// The answer of WvdiEnvGetVLIWTop. bytes holds the count bytes of code
// that precede the address (the last of them just below it); when they
// cover the slot before the address its first word is taken from them,
// else from memory through read.
int32_t instruction_group_top(deb_addr* address, const uint8_t* bytes, int32_t count, MemoryReader read);

}  // namespace wvdi
