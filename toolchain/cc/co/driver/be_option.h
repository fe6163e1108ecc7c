// The code generator's settings and their reader: one word of -zbe= a
// call, whole words first, then rows that test a few characters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cc {

struct BeSettings {
  uint32_t code_flags = 0x8C0;
  uint32_t target_flags = 0xF4;
  uint32_t chip_flags = 0;
  uint32_t bit_operation_flags = 0;
  int32_t ilm = -1;
  int32_t register_bank = -1;
  uint32_t u2mult = 1;
  uint32_t chip_series = 2;
  uint32_t speed = 0;
  uint32_t frame_argument = 1;
  uint32_t source_line_mode = 0;
  uint32_t allocation_mode = 1;
  std::optional<std::string> stack_listing;
  std::optional<std::string> library;
  std::optional<std::string> second_library;
  // Six sets of 128 bits: bit n of set k is byte n / 8, mask 0x80 >> n % 8.
  std::array<std::array<uint8_t, 16>, 6> control{};

  bool control_bit(int set, int n) const { return (control[set - 1][n / 8] & (0x80 >> (n % 8))) != 0; }
};

// Code flags.
inline constexpr uint32_t kCodeVantos = 0x01, kCodeSac = 0x02, kCodeSad = 0x04, kCodePic = 0x08, kCodePid = 0x10,
                          kCodeBigEndianBits = 0x20, kCodeSectionAttrs = 0x40, kCodeShrinkFields = 0x80,
                          kCodeDebugConfig = 0x100, kCodeDropReturnMarks = 0x200, kCodeVarname = 0x400,
                          kCodeCostnode = 0x800, kCodeSignedChar = 0x1000;
// Target flags.
inline constexpr uint32_t kTargetBit0Constants = 0x01, kTargetDirsecAlign1 = 0x02, kTargetIvtsecLocatable = 0x04,
                          kTargetNewabi = 0x08, kTargetEnh0017 = 0x10, kTargetEnh0013 = 0x20,
                          kTargetEnh0006 = 0x40, kTargetEnh0032 = 0x80, kTargetEnh0033 = 0x100,
                          kTargetOutputRegpass = 0x200, kTargetNop16fx = 0x400;
// Chip flags.
inline constexpr uint32_t kChipNoAlign = 0x01, kChipFlash = 0x02, kChipEiios = 0x04, kChipDtb0 = 0x08,
                          kChipSsb = 0x10, kChipExcept = 0x20, kChipRamconst = 0x40, kChipChipbug = 0x80,
                          kChipAddsp = 0x100, kChipInit = 0x200;

void be_option(BeSettings& be, std::string_view word);

}  // namespace cc
