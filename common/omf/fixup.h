// Fixup items and their expressions: the layout of an item in a fixup
// record, the postfix expression as elements with its encoder and decoder,
// and the evaluation the linker gives it. The assembler writes them, the
// linker evaluates them, the dump and the readers decode them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "common/omf/record_reader.h"

namespace omf {

// ---- Fixup items ------------------------------------------------------------

// Flag byte: bits 4-7 the number of bit ranges minus 1, bit 3 the
// same-bank check, bits 0-1 the signed mode.
constexpr uint8_t kFixupSameBank = 0x08;
constexpr uint8_t kFixupModeMask = 0x03;
constexpr size_t kMaxBitRanges = 16;

constexpr uint8_t fixup_flag(size_t ranges, bool same_bank, bool is_signed) {
  return static_cast<uint8_t>(((ranges - 1) & 0x0F) << 4 | (same_bank ? kFixupSameBank : 0) | (is_signed ? 1 : 0));
}
constexpr size_t fixup_range_count(uint8_t flag) { return (flag >> 4) + 1u; }
constexpr bool fixup_same_bank(uint8_t flag) { return (flag & kFixupSameBank) != 0; }
constexpr uint8_t fixup_mode(uint8_t flag) { return flag & kFixupModeMask; }

// Bits of the field: position 0 is the most significant bit of the
// field's first byte, 8 that of the second.
struct BitRange {
  uint8_t position = 0;
  uint8_t width = 0;
  bool operator==(const BitRange&) const = default;
};

struct FixupItem {
  uint8_t flag = 0;
  uint32_t offset = 0;            // of the field's first byte in its section
  std::vector<BitRange> ranges;   // as many as the flag byte says
  uint16_t line = 0;              // source line of the statement
  std::vector<uint8_t> expression;  // with its end byte
};

// An item read where it lies: the expression is the record's own bytes,
// valid while the record is; the ranges (at most the 16 a flag byte can
// count) are kept in place. For the linker, which reads hundreds of
// thousands of items and keeps none.
struct FixupItemView {
  uint8_t flag = 0;
  uint32_t offset = 0;
  std::array<BitRange, 16> range_room{};
  uint8_t range_count = 0;
  uint16_t line = 0;
  std::span<const uint8_t> expression;  // with its end byte
  std::span<const BitRange> ranges() const { return {range_room.data(), range_count}; }
};

// Appends the item; the expression is at most kMaxExpression bytes and
// its end byte.
void put_fixup_item(PartBuffer& out, const FixupItem& item, int address_width = 2);
// Reads one item; false (and cursor.failed) when the body ends inside it.
bool read_fixup_item(BodyCursor& in, FixupItem& item, int address_width = 2);
bool read_fixup_item(BodyCursor& in, FixupItemView& item, int address_width = 2);

// ---- Expressions as elements ------------------------------------------------

// The width of a sized number that the value's rule gives.
constexpr uint8_t kWidthByRule = 0xFF;

// One term or operator. Terms carry their numbers; the widths of sized
// numbers are kept as written (else kWidthByRule), so that decoding and
// encoding again gives the same bytes.
struct ExprElement {
  uint8_t code = 0;        // a TermCode, an OperatorCode or another code
  uint16_t number = 0;     // section or external number
  uint8_t sign = 0;        // kTermConstant: the sign flag byte
  uint32_t value = 0;      // kTermConstant: the number; kTermBitAddress: the byte address
  uint32_t bit = 0;        // kTermBitAddress: the bit position
  uint8_t width = kWidthByRule;      // of `value`
  uint8_t bit_width = kWidthByRule;  // of `bit`
  uint8_t param = 0;       // kOpHi, kOpLo: the bit count

  static ExprElement section(uint16_t n) { return {.code = kTermSection, .number = n}; }
  static ExprElement external(uint16_t n) { return {.code = kTermExternal, .number = n}; }
  static ExprElement size_of(uint16_t n) { return {.code = kTermSizeof, .number = n}; }
  static ExprElement section_name(uint16_t n) { return {.code = kTermSectionName, .number = n}; }
  static ExprElement constant(uint32_t v, bool is_signed) {
    return {.code = kTermConstant, .sign = static_cast<uint8_t>(is_signed ? 1 : 0), .value = v};
  }
  static ExprElement bit_address(uint32_t byte, uint32_t bit) {
    return {.code = kTermBitAddress, .value = byte, .bit = bit};
  }
  static ExprElement op(uint8_t code) { return {.code = code}; }
  static ExprElement op(uint8_t code, uint8_t bits) { return {.code = code, .param = bits}; }
};
using FixupExpression = std::vector<ExprElement>;

// Codes below 0x20 are terms; kOpHi and kOpLo are followed by their bit
// count; any other code is an operator.
constexpr bool is_term(uint8_t code) { return code < 0x20; }
// The operands an operator takes: 1, 2, or 0 for a code the format does
// not define.
int operator_arity(uint8_t code);

// The bytes of one element.
size_t encoded_size(const ExprElement& e);
void put_element(std::vector<uint8_t>& out, const ExprElement& e);
// The expression's bytes and its end byte.
std::vector<uint8_t> encode_expression(std::span<const ExprElement> elements);
// The same in place of what `out` held, in its room (a writer with an
// expression for most fields allocates nothing then).
void encode_expression(std::span<const ExprElement> elements, std::vector<uint8_t>& out);

enum class DecodeFault : uint8_t {
  kNone,
  kTruncated,       // the bytes end inside an element
  kNoEnd,           // no end byte
  kBytesAfterEnd,   // bytes follow the end byte
};
// The elements of an expression's bytes (its end byte included); a code
// the format does not define is an element of its own without arguments,
// as the linker reads it.
DecodeFault decode_expression(std::span<const uint8_t> bytes, FixupExpression& out);

// ---- Evaluation -------------------------------------------------------------

// One entry of the linker's evaluation stack.
struct StackValue {
  uint32_t value = 0;
  uint8_t bit = 0;          // 0-7
  bool is_signed = false;
  bool operator==(const StackValue&) const = default;
};

enum class EvalFault : uint8_t {
  kStackEmpty,       // an operator found too few values (the linker's 138)
  kUndefinedCode,    // a term or operator the format does not define (214)
  kDivisionByZero,   // (250)
};

// What the terms stand for when the linker places the module, and where
// the faults of an evaluation go.
class TermValues {
 public:
  virtual ~TermValues() = default;
  virtual StackValue section_start(uint16_t section) = 0;       // 0x00
  virtual StackValue location() = 0;                            // 0x01: the item's field
  virtual StackValue external(uint16_t number) = 0;             // 0x02
  virtual StackValue section_size(uint16_t section) = 0;        // 0x04
  virtual StackValue merged_section_start(uint16_t section) = 0;  // 0x05
  virtual StackValue piece_size() = 0;                          // 0x06
  virtual StackValue piece_start() = 0;                         // 0x07
  virtual StackValue group_size() = 0;                          // 0x08
  virtual StackValue group_start() = 0;                         // 0x09
  virtual void fault(EvalFault fault) = 0;
};

// At most this many values are on the stack; a further push is dropped.
constexpr size_t kMaxStack = 100;

// The value of the expression (the top of the stack at its end; zeros when
// it left none). `mode_signed` is the item's signed mode.
StackValue evaluate(std::span<const ExprElement> elements, bool mode_signed, TermValues& terms);

}  // namespace omf
