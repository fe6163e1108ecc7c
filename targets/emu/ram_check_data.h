// The RAM checker's sample block as every member reads it (command
// 0xA2 with the member's selector).
#pragma once

#include <cstdint>

namespace emu {

// The block into out (when given) and its length into *length, which
// stays 0 when the reply is refused, names too many records or breaks
// off; 0 or -1.
int read_ram_check_data(uint8_t selector, uint8_t* out, int32_t* length);

}  // namespace emu
