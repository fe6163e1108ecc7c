// The target module's instruction decoder, as the engine reaches it.
#pragma once

#include <cstddef>
#include <cstdint>

int disasm_open();
int disasm_close();
// One instruction's text; non-zero when the bytes do not hold it.
int dasm_decode(uint32_t address, const uint8_t* bytes, int count, char* out, int size, int32_t* length);
// The instruction's length from its bytes; 0 or less when none.
int dasm_insn_length(const uint8_t* bytes, int count);
