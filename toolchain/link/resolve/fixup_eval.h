// The fixup items that follow a text record: each item's expression
// evaluated against the placed link model and its value patched into the
// saved text record. The model is reached through FixupModel only, so the
// evaluator stays a unit of its own: it never issues a message itself.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/omf/fixup.h"

namespace lnk {

// One evaluation-stack entry: a 32-bit value, its bit part (0-7) and
// whether it is signed. The shared evaluator's entry, so that no value is
// converted on the way.
using StackEntry = omf::StackValue;

// What the operands ask of the link model about a piece of the module
// whose text is being patched.
struct PieceFacts {
  bool exists = false;          // the index lies within the module's pieces (else 999 "ILLSECNO")
  uint32_t address = 0;         // address A, bank * 65536 + offset
  uint32_t size = 0;
  std::string_view name;        // for 4368
  bool in_section = false;      // some merged section holds the piece (operands 0x04/0x05)
  uint32_t section_address = 0;
  uint32_t section_size = 0;
};
struct GroupFacts {
  bool exists = false;
  uint32_t size = 0;
  uint32_t first_member_address = 0;
};

class FixupModel {
 public:
  virtual ~FixupModel() = default;
  // The n-th piece of the current module.
  virtual PieceFacts piece(uint16_t index) = 0;
  // Operands 0x06/0x07, and the bank noted before the first item.
  virtual PieceFacts current_piece() = 0;
  // Operands 0x08/0x09: the group one of whose members has the current
  // piece as its first piece.
  virtual GroupFacts current_group() = 0;
  // Operand 0x02: the value of external reference n of the current module,
  // following -df chains, with every message that entails (999
  // ILLSYMNO/ILLSECNO, 105, 210, the _ROM_/_RAM_ rule), and, when
  // bank_check is set and the value's bank differs from `bank`, message
  // 4368 with the symbol's name and a zero entry.
  virtual StackEntry external(uint16_t index, bool bank_check, uint8_t bank) = 0;
  // Every message the evaluator raises (122 with the value as the number,
  // 138, 214, 250, 4368 with the piece's name, 999 with its text): the
  // model issues it at the item's position.
  virtual void report(uint16_t number, std::string_view text, uint32_t value) = 0;
  // The item's source line, set before its expression is evaluated.
  virtual void set_line(uint16_t line) = 0;
};

inline constexpr std::string_view kIllegalSection = "ILLSECNO";
inline constexpr std::string_view kIllegalLocation = "ILLRLADR";

// Evaluates every item of one fixup record part (its body, without the
// 3-byte header and the check byte) and patches the saved text record's
// body (u16 start offset, count byte, data) in place. The mode of each
// item comes from its flag byte. False when the part ran out inside an
// item (138 reported; the rest of the part skipped). An item whose
// expression is malformed (an operand cut off, no end byte) reports 138
// and patches nothing; the items after it are still evaluated.
//
// The item and its elements are read into `scratch`, which a caller that
// relocates record after record keeps, so that their vectors are made
// once: made afresh for every record they cost 1.3% of the instructions
// of the link benchmark.
struct FixupScratch {
  omf::FixupItemView item;
  omf::FixupExpression elements;
};
bool apply_relocation_record(FixupModel& model, std::span<const uint8_t> fixup_body, std::span<uint8_t> text_body,
                             FixupScratch& scratch);
inline bool apply_relocation_record(FixupModel& model, std::span<const uint8_t> fixup_body,
                                    std::span<uint8_t> text_body) {
  FixupScratch scratch;
  return apply_relocation_record(model, fixup_body, text_body, scratch);
}

// Patches one field of a little-endian target: the ranges' current bits
// as an addend, the range check of their total width W, the byte swap of
// a single range, the write. W above 32, or a touched byte outside the
// text record's data, reports 999 "ILLRLADR" and patches nothing (false).
using BitRange = omf::BitRange;
bool patch_field(FixupModel& model, std::span<uint8_t> text_body, uint16_t location, std::span<const BitRange> ranges,
                 StackEntry value);

}  // namespace lnk
