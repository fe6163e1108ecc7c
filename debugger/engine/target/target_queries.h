// Questions about the bound target and registers as typed values: the
// three layout words of the target's architecture information, the
// interrupt and stack flags, and the check of a module's CPU name against
// the target's chip.
#pragma once

#include <cstdint>

#include "debugger/engine/records.h"

int32_t tgt_big_endian();
int32_t tgt_bit_lsb_first();
int32_t tgt_bitfield_lsb_first();

// A register as an integer (kind 0) or floating value (kind 1); error 6
// for any other kind. A floating value of 8 bytes spans the register and
// the next one.
int reg_read_value(uint32_t reg_id, typed_value* value);
int reg_write_value(uint32_t reg_id, const typed_value* value);
// 1 when the I flag is 0 (or cannot be read).
int reg_interrupts_off();
int reg_clear_interrupt_flag();
int reg_set_stack_flag();

// Bits 0-3: 0 the name matches the chip, 1 it names another chip, 2 it is
// not a name of the family; bit 4: the name ends with "_ABI2".
int cpu_name_check(const char* name);
