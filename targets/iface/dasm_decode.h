// Decoding one instruction into its record, and its length from the first
// two bytes alone.
#pragma once

#include <cstdint>

#include "targets/iface/dasm_record.h"

namespace dasm {

// Decodes the instruction at address from bytes. Reads no byte beyond the
// instruction's length, so the caller needs to supply only that many (at
// most 7).
Insn decode(int32_t chip, uint32_t address, const uint8_t* bytes);

// The length the full decode gives, from byte 0 and, where byte 0 is a
// prefix or an instruction with an ea form, byte 1 (read only then).
uint8_t instruction_length(int32_t chip, const uint8_t* bytes);

// True when the length depends on byte 1.
bool length_needs_second_byte(int32_t chip, uint8_t b0);

}  // namespace dasm
