// The flex table the debugger loads into the emulator's flash and reads
// back, in the byte layout the debugger passes it in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace emu {

inline constexpr int kFlexEntries = 255;
inline constexpr int kFlexNameBytes = 32;
inline constexpr int kFlexTextBytes = 255;

struct FlexInfoRecord {
  int32_t count;
  uint8_t identifiers[kFlexEntries];
  uint8_t reserved0;
  int32_t text_lengths[kFlexEntries];
  uint8_t names[kFlexEntries][kFlexNameBytes];
  uint8_t kinds[kFlexEntries];
  uint8_t texts[kFlexEntries][kFlexTextBytes];
  uint8_t flag;
  uint8_t reserved1[3];
  uint32_t value;
};
static_assert(offsetof(FlexInfoRecord, identifiers) == 4 && offsetof(FlexInfoRecord, text_lengths) == 260 &&
              offsetof(FlexInfoRecord, names) == 1280 && offsetof(FlexInfoRecord, kinds) == 9440 &&
              offsetof(FlexInfoRecord, texts) == 9695 && offsetof(FlexInfoRecord, flag) == 74720 &&
              offsetof(FlexInfoRecord, value) == 74724 && sizeof(FlexInfoRecord) == 74728);

}  // namespace emu
