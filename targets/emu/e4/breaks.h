// What the break, event and trigger areas of the EQ7098 model share:
// the pass-count and hit-count commands and the comparator slots.
#pragma once

#include <cstdint>

namespace emu::e4 {

inline constexpr int kComparatorSlots = 2;

struct Comparator {
  bool in_use = false;
  int32_t kind = 0;
  uint16_t number = 0;
  uint32_t address = 0;
};

// 0x52: the pass count of a break or event (class 0 code, 1 data).
int send_pass_count(uint32_t count, uint8_t klass, uint8_t number);
// 0x53: the emulator's hit count into out.
int read_hit_count(uint8_t klass, uint8_t number, uint32_t* out);

}  // namespace emu::e4
