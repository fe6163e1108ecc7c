// The block moves of core kind 66: MOVM between two bank:addr16 operands
// (0x6E 0x40-0x5F) and MOVM with one operand named by an addressing mode
// (first byte 0x6D). Both move their whole count within the step.
#include "targets/wd513s1/handlers.h"

namespace wd513s1::op {
namespace {

// Byte 1 of 0x6D: bit 7 the mode's operand is the destination, bit 6
// words, bit 5 the other operand is an addr16 (else @A).
inline constexpr uint8_t kEaIsDestination = 0x80, kWords = 0x40, kWithAddress = 0x20;

struct BlockOperands {
  uint8_t b1;
  int x;            // the mode's bytes
  uint32_t length;  // the count is the last byte
};

// The address of one operand of 0x6D: the mode's operand when bit 7 of
// byte 1 equals the selector (0x80 the destination, 0 the source), else
// the other one in DTB.
uint32_t operand_address(Target& t, const BlockOperands& o, uint8_t selector) {
  const uint8_t mode = o.b1 & 31;
  if ((o.b1 & kEaIsDestination) == selector) {
    // The register modes name the 24-bit pointer in RL((byte 1 AND 6) / 2).
    if (mode < 8) return read_mem(t, bank_base(t) + 2 * (o.b1 & 6u), 4) & 0xFFFFFF;
    // In the addr16,ea form the mode's displacement follows the address.
    const bool address_first = (o.b1 & (kEaIsDestination | kWithAddress)) == kWithAddress;
    t.ea.operand_offset = address_first ? 2 : 0;
    const uint32_t offset = ea_address(t);
    t.ea.operand_offset = 0;
    return ea_bank_address(t, offset, mode >= 30 ? mode : mode & 7);
  }
  if (!(o.b1 & kWithAddress)) return t.r[kDTB] << 16 | t.r[kAL];
  const int at = o.b1 & kEaIsDestination ? 2 + o.x : 2;
  return t.r[kDTB] << 16 | imm16_at(t, at);
}

}  // namespace

void movm_banks(Target& t) {
  if (t.core_kind != cpui::kChipCodeF) return undefined(t);
  refuse_if(t, bank_prefix_active(t));
  fetch_operands(t, 5);
  const uint8_t b1 = t.fetch[1];
  const uint32_t dst = bank_by_selector(t, b1 >> 2 & 3) << 16 | imm16_at(t, 2);
  const uint32_t src = bank_by_selector(t, b1 & 3) << 16 | imm16_at(t, 4);
  move_block(t, dst, src, t.fetch[6], b1 & 0x10 ? 2 : 1);
  advance(t, 7);
}

void movm_ea(Target& t) {
  if (t.core_kind != cpui::kChipCodeF) return undefined(t);
  // The mode's operand takes its default bank: the prefix is refused and
  // dropped for this instruction.
  if (bank_prefix_active(t)) {
    set_stop(t, kStopRefusedPrefix);
    t.prefix.bank = kOff;
  }
  BlockOperands o{t.fetch[1], 0, 0};
  const uint8_t mode = o.b1 & 31;
  o.x = mode < 8 ? 0 : kEaLength[mode];
  const int address_bytes = o.b1 & kWithAddress ? 2 : 0;
  fetch_operands(t, o.x + address_bytes + 1);
  o.length = static_cast<uint32_t>(3 + o.x + address_bytes);
  const uint32_t dst = operand_address(t, o, kEaIsDestination);
  const uint32_t src = operand_address(t, o, 0);
  move_block(t, dst, src, t.fetch[o.length - 1], o.b1 & kWords ? 2 : 1);
  advance(t, o.length);
}

}  // namespace wd513s1::op
