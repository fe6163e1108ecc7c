// What every stand-in model reads of its simulator alike: the side
// opened with the whole 24-bit space as memory, a register field as the
// emulators send it, and the program counter.
#pragma once

#include <cstdint>
#include <string>

#include "tools/simdiff/side.h"

namespace fakedev {

inline bool open_whole_space(simdiff::Side& side, const std::string& simulator, int chip, std::string& error) {
  if (!side.load(simulator, "", 0, error)) return false;
  return side.open(chip, {{0x000000, 0xFFFFFF, 7}}, error);
}

// The fields from RW0 on are the low halves of the long registers; the
// high half is the next field.
inline uint32_t field_value(const simdiff::Registers& r, simdiff::Field f) {
  return f >= simdiff::kRw0 ? r.value[f] | r.value[f + 1] << 16 : r.value[f];
}

inline uint32_t program_counter(const simdiff::Registers& r) {
  return r.value[simdiff::kPcb] << 16 | r.value[simdiff::kPc];
}

}  // namespace fakedev
