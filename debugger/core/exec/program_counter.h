// The program counter as the core keeps it: the bank and the offset
// registers read as one 24-bit address.
#pragma once

#include <cstdint>

// 0, or -1 with the read's errors pushed.
int read_program_counter(uint32_t* out);
