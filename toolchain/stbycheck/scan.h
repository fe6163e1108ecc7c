// Transition instructions (writes of the standby control register 0xA0)
// and what must follow them: the pattern table, the mode-bit test, the
// transition kinds, and the two scans of a section image.
#pragma once

#include <cstdint>
#include <iterator>

#include "toolchain/stbycheck/image.h"

namespace stby {

inline constexpr uint8_t kStandbyControl = 0xA0;
inline constexpr int kNoSecond = -1;

// How the register is named after the opcode bytes.
enum class AddressForm : uint8_t {
  kByte,   // A0
  kWord,   // A0 00, low byte first
};

struct TransitionPattern {
  uint8_t opcode;
  int second;              // second opcode byte, or kNoSecond
  AddressForm address;
  bool immediate;          // an immediate byte follows that must pass the mode-bit test
  const char* name;
  uint8_t length;          // how far the byte check moves past a match
};

// clang-format off
inline constexpr TransitionPattern kTransitionPatterns[] = {
  // Moves of A and of immediates.
  {0x51, kNoSecond, AddressForm::kByte, false, "mov  io,A",           2},
  {0x59, kNoSecond, AddressForm::kByte, false, "movw  io,A",          2},
  {0x41, kNoSecond, AddressForm::kByte, false, "mov  dir,A",          2},
  {0x49, kNoSecond, AddressForm::kByte, false, "movw  dir,A",         2},
  {0x53, kNoSecond, AddressForm::kWord, false, "mov  addr16,A",       3},
  {0x5B, kNoSecond, AddressForm::kWord, false, "movw  addr16,A",      3},
  {0x54, kNoSecond, AddressForm::kByte, true,  "mov  io, #imm8",      3},
  {0x44, kNoSecond, AddressForm::kByte, true,  "mov  dir,#imm8",      3},
  {0x56, kNoSecond, AddressForm::kByte, true,  "movw  io,#imm16",     4},
  {0x71, 0xDF,      AddressForm::kWord, true,  "mov  addr16,#imm8",   5},
  {0x73, 0xDF,      AddressForm::kWord, true,  "movw  addr16,#imm16", 6},
  // Logic on the register.
  {0x75, 0xBF,      AddressForm::kWord, false, "or  0xA0,A",          4},
  {0x75, 0x9F,      AddressForm::kWord, false, "and  0xA0,A",         4},
  {0x77, 0xBF,      AddressForm::kWord, false, "orw  0xA0,A",         4},
  {0x77, 0x9F,      AddressForm::kWord, false, "andw  0xA0,A",        4},
  // Bit moves.
  {0x6C, 0x23,      AddressForm::kByte, false, "movb  io,A",          3},
  {0x6C, 0x26,      AddressForm::kByte, false, "movb  io,A",          3},
  {0x6C, 0x27,      AddressForm::kByte, false, "movb  io,A",          3},
  {0x6C, 0x2B,      AddressForm::kByte, false, "movb  dir,A",         3},
  {0x6C, 0x2E,      AddressForm::kByte, false, "movb  dir,A",         3},
  {0x6C, 0x2F,      AddressForm::kByte, false, "movb  dir,A",         3},
  {0x6C, 0x3B,      AddressForm::kWord, false, "movb  addr16,A",      4},
  {0x6C, 0x3E,      AddressForm::kWord, false, "movb  addr16,A",      4},
  {0x6C, 0x3F,      AddressForm::kWord, false, "movb  addr16,A",      4},
  // Bit clears and sets.
  {0x6C, 0x43,      AddressForm::kByte, false, "clrb  io:bp",         3},
  {0x6C, 0x4B,      AddressForm::kByte, false, "clrb  dir:bp",        3},
  {0x6C, 0x5B,      AddressForm::kWord, false, "clrb  addr16:bp",     4},
  {0x6C, 0x66,      AddressForm::kByte, false, "setb  io:bp",         3},
  {0x6C, 0x67,      AddressForm::kByte, false, "setb  io:bp",         3},
  {0x6C, 0x6E,      AddressForm::kByte, false, "setb  dir:bp",        3},
  {0x6C, 0x6F,      AddressForm::kByte, false, "setb  dir:bp",        3},
  {0x6C, 0x7E,      AddressForm::kWord, false, "setb  addr16:bp",     4},
  {0x6C, 0x7F,      AddressForm::kWord, false, "setb  addr16:bp",     4},
};
// clang-format on
static_assert(std::size(kTransitionPatterns) == 33);

namespace pattern_check {
constexpr bool lengths_match_forms() {
  for (const TransitionPattern& p : kTransitionPatterns) {
    const int opcode = p.second == kNoSecond ? 1 : 2;
    const int address = p.address == AddressForm::kByte ? 1 : 2;
    // The 16-bit immediates carry a second byte the test does not read.
    const int immediate = !p.immediate ? 0 : (p.opcode == 0x56 || p.opcode == 0x73) ? 2 : 1;
    if (p.length != opcode + address + immediate) return false;
  }
  return true;
}
static_assert(lengths_match_forms(), "a pattern's length is its opcode, address and immediate bytes");
}  // namespace pattern_check

// An immediate selects a standby mode when bit 4 is set and bit 7 or bit 6
// is set or bit 3 clear.
constexpr bool passes_mode_bits(uint8_t v) {
  return (v & 0x10) && ((v & 0x80) || (v & 0x40) || !(v & 0x08));
}
static_assert(passes_mode_bits(0x10) && passes_mode_bits(0x50) && passes_mode_bits(0x58) &&
              passes_mode_bits(0x90) && passes_mode_bits(0xD8));
static_assert(!passes_mode_bits(0x00) && !passes_mode_bits(0x08) && !passes_mode_bits(0x18) &&
              !passes_mode_bits(0x80));

enum class TransitionKind : uint8_t { kNone, kWrite, kBit };

// The kind of the instruction at `offset` by its opcode bytes alone.
TransitionKind stby_is_transition_kind(const SectionImage& image, uint32_t offset);

// The pattern the bytes at `offset` match, or nullptr.
const TransitionPattern* match_transition(const SectionImage& image, uint32_t offset);

// A warning for the transition instruction at the offset, unless its
// address has one already.
void stby_add_warning(const SectionImage& image, const TransitionPattern& pattern, uint32_t offset, ScanMode mode,
                      WarningList& warnings);

// One walk over the image from offset 0 to its length; warnings appended.
void stby_scan_image(const SectionImage& image, ScanMode mode, WarningList& warnings);

}  // namespace stby
