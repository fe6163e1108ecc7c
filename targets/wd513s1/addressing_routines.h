// The routines of the 32 addressing modes, one per mode in each of the
// four tables (read, read a code pointer, write, address only) that the
// handler table holds at entries 256-383. They take their arguments from
// and leave their answers in the target's EaState.
#pragma once

#include <cstdint>

#include "targets/wd513s1/core.h"

namespace wd513s1::ea {


inline uint32_t reg_word(Target& t, int i) { return rw_read(t, i); }

// The bank code of a memory mode.
constexpr int bank_code_of(uint32_t mode) {
  if (mode < 0x10) return static_cast<int>(mode & 3);
  if (mode < 0x18) return static_cast<int>(mode - 0x10);
  if (mode < 0x1C) return static_cast<int>(mode - 0x18);
  if (mode == 0x1C) return 0;
  if (mode == 0x1D) return 1;
  return static_cast<int>(mode);  // 30 @PC+disp16, 31 addr16
}

inline uint32_t disp16(const Target& t, int at) { return t.fetch[at] | uint32_t{t.fetch[at + 1]} << 8; }

// The offset of a memory mode other than the post-increments.
[[gnu::always_inline]] inline uint32_t plain_offset(Target& t, uint32_t mode, int at) {
  if (mode < 0x0C) return reg_word(t, static_cast<int>(mode - 8));
  if (mode < 0x18)
    return (reg_word(t, static_cast<int>(mode - 0x10)) + static_cast<uint32_t>(static_cast<int8_t>(t.fetch[at]))) &
           0xFFFF;
  if (mode < 0x1C) return (reg_word(t, static_cast<int>(mode - 0x18)) + disp16(t, at)) & 0xFFFF;
  if (mode == 0x1C) return (reg_word(t, 0) + reg_word(t, 7)) & 0xFFFF;
  if (mode == 0x1D) return (reg_word(t, 1) + reg_word(t, 7)) & 0xFFFF;
  if (mode == 0x1E) return (t.insn_address + disp16(t, at) + 4) & 0xFFFF;
  return disp16(t, at);
}

constexpr bool post_increment(uint32_t mode) { return mode >= 0x0C && mode < 0x10; }

// A register operand of the register modes, by size: its offset in the
// bank.
constexpr uint32_t register_operand_offset(uint32_t mode, int size) {
  if (size == 1) return 8 + mode;
  if (size == 2) return 2 * mode;
  return 4 * (mode >> 1);
}

// Each mode's operations with their arguments and answers passed
// directly; in line in the routines below and in the handlers made for
// one mode, where the mode's tests fold away.
template <uint32_t Mode>
[[gnu::always_inline]] inline uint32_t read_operand(Target& t, int size, bool for_modify) {
  if constexpr (Mode < 8) {
    const uint32_t a = register_operand_offset(Mode, size);
    return for_modify ? bank_read_masked(t, a, size) : bank_read(t, a, size);
  } else {
    uint32_t offset;
    if constexpr (post_increment(Mode)) {
      const int j = Mode - 12;
      offset = reg_word(t, j);
      if (!for_modify) rw_write(t, j, (offset + static_cast<uint32_t>(size)) & 0xFFFF);
    } else {
      offset = plain_offset(t, Mode, 2);
    }
    const uint32_t a = ea_bank_address(t, offset, bank_code_of(Mode));
    return for_modify ? read_mem_masked(t, a, size) : read_mem(t, a, size);
  }
}

template <uint32_t Mode>
[[gnu::always_inline]] inline uint32_t read_pointer_operand(Target& t) {
  if constexpr (Mode < 8) {
    return bank_read(t, 4 * (Mode >> 1), 4);
  } else {
    uint32_t offset;
    if constexpr (post_increment(Mode)) {
      const int j = Mode - 12;
      offset = reg_word(t, j);
      rw_write(t, j, (offset + 4) & 0xFFFF);
    } else {
      offset = plain_offset(t, Mode, 2);
    }
    const uint32_t a = ea_bank_address(t, offset, bank_code_of(Mode));
    const uint32_t word = read_mem(t, a, 2);
    const uint32_t bank = read_mem(t, bank_step(a, 2), 1);
    return word | bank << 16;
  }
}

template <uint32_t Mode>
[[gnu::always_inline]] inline void write_operand(Target& t, uint32_t value, int size) {
  if constexpr (Mode < 8) {
    bank_write(t, register_operand_offset(Mode, size), value, size);
  } else if constexpr (post_increment(Mode)) {
    const int j = Mode - 12;
    const uint32_t offset = reg_word(t, j);
    write_mem(t, ea_bank_address(t, offset, bank_code_of(Mode)), value, size);
    rw_write(t, j, (offset + static_cast<uint32_t>(size)) & 0xFFFF);
  } else {
    write_mem(t, ea_bank_address(t, plain_offset(t, Mode, 2), bank_code_of(Mode)), value, size);
  }
}

template <uint32_t Mode>
[[gnu::always_inline]] inline uint32_t address_operand(Target& t) {
  if constexpr (Mode < 8) {
    return (bank_base(t) + 2 * Mode) & 0xFFFF;
  } else if constexpr (Mode < 0x0C) {
    return reg_word(t, Mode - 8);
  } else if constexpr (post_increment(Mode)) {
    const int j = Mode - 12;
    const uint32_t offset = reg_word(t, j);
    // The byte form of the 0x6D block move steps its pointer by one.
    const uint32_t step = t.fetch[0] == 0x6D && !(t.fetch[1] & 0x40) ? 1 : 2;
    rw_write(t, j, (offset + step) & 0xFFFF);
    return offset;
  } else {
    return plain_offset(t, Mode, 2 + t.ea.operand_offset);
  }
}

template <uint32_t Mode>
void read_routine(Target& t) {
  t.ea.value = read_operand<Mode>(t, t.ea.size, t.ea.for_modify);
}

template <uint32_t Mode>
void read_pointer_routine(Target& t) {
  t.ea.value = read_pointer_operand<Mode>(t);
}

template <uint32_t Mode>
void write_routine(Target& t) {
  write_operand<Mode>(t, t.ea.value, t.ea.size);
}

template <uint32_t Mode>
void address_routine(Target& t) {
  t.ea.value = address_operand<Mode>(t);
}

}  // namespace wd513s1::ea
