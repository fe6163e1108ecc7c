#include "common/omf/fixup.h"

#include <algorithm>
#include <array>
#include <climits>

namespace omf {

namespace {

int effective_width(uint8_t written, uint32_t v, bool signed_rule) {
  return written != kWidthByRule ? written : sized_width(v, signed_rule);
}

void put_be(std::vector<uint8_t>& out, uint32_t v, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void put_sized(std::vector<uint8_t>& out, uint32_t v, uint8_t written, bool signed_rule) {
  const int width = effective_width(written, v, signed_rule);
  out.push_back(static_cast<uint8_t>(width));
  put_be(out, v, width);
}

// A width byte and that many bytes, kept as they stand.
bool read_sized(BodyCursor& in, uint32_t& v, uint8_t& width, bool& bad_width) {
  width = static_cast<uint8_t>(in.get1());
  if (width > 4) {
    bad_width = true;
    return false;
  }
  v = width == 0 ? 0 : in.get(width);
  return !in.failed;
}

// The value of a sized number: sign-extended from its width when signed.
uint32_t extended(uint32_t raw, int width, bool is_signed) {
  if (!is_signed || width <= 0 || width >= 4) return raw;
  const uint32_t top = uint32_t{1} << (8 * width - 1);
  const uint32_t mask = (top << 1) - 1;
  raw &= mask;
  return (raw & top) ? raw | ~mask : raw;
}

uint32_t low_bits(uint32_t v, unsigned n) { return n == 0 ? 0 : n >= 32 ? v : v & ((uint32_t{1} << n) - 1); }

}  // namespace

void put_fixup_item(PartBuffer& out, const FixupItem& item, int address_width) {
  out.put1(item.flag);
  out.put_number(item.offset, address_width);
  for (const BitRange& r : item.ranges) {
    out.put1(r.position);
    out.put1(r.width);
  }
  out.put2(item.line);
  out.put1(static_cast<uint32_t>(item.expression.size()));
  out.put_bytes(item.expression.data(), item.expression.size());
}

bool read_fixup_item(BodyCursor& in, FixupItem& item, int address_width) {
  item.flag = static_cast<uint8_t>(in.get1());
  item.offset = in.get(address_width);
  item.ranges.clear();
  for (size_t i = 0; i < fixup_range_count(item.flag) && !in.failed; ++i) {
    BitRange r;
    r.position = static_cast<uint8_t>(in.get1());
    r.width = static_cast<uint8_t>(in.get1());
    item.ranges.push_back(r);
  }
  item.line = static_cast<uint16_t>(in.get2());
  const size_t length = in.get1();
  std::span<const uint8_t> bytes = in.bytes(length);
  item.expression.assign(bytes.begin(), bytes.end());
  return !in.failed;
}

bool read_fixup_item(BodyCursor& in, FixupItemView& item, int address_width) {
  item.flag = static_cast<uint8_t>(in.get1());
  item.offset = in.get(address_width);
  item.range_count = 0;
  for (size_t i = 0; i < fixup_range_count(item.flag) && !in.failed; ++i) {
    BitRange& r = item.range_room[item.range_count++];
    r.position = static_cast<uint8_t>(in.get1());
    r.width = static_cast<uint8_t>(in.get1());
  }
  item.line = static_cast<uint16_t>(in.get2());
  const size_t length = in.get1();
  item.expression = in.bytes(length);
  return !in.failed;
}

int operator_arity(uint8_t code) {
  switch (code) {
    case kOpNeg: case kOpNot: case kOpCompl: case kOpHi: case kOpLo:
    case kOpBitadr: case kOpBitpos: case kOpPage: case kOpBnksec: case kOpBnksym:
      return 1;
    case kOpAdd: case kOpSub: case kOpMul: case kOpDiv: case kOpMod: case kOpShl: case kOpShr:
    case kOpEq: case kOpNe: case kOpAnd: case kOpOr: case kOpXor: case kOpLogAnd: case kOpLogOr:
    case kOpLt: case kOpLe: case kOpGt: case kOpGe:
      return 2;
    default:
      return 0;
  }
}

size_t encoded_size(const ExprElement& e) {
  switch (e.code) {
    case kTermSection: case kTermExternal: case kTermSizeof: case kTermSectionName: return 3;
    case kTermConstant: return 3 + static_cast<size_t>(effective_width(e.width, e.value, e.sign == 1));
    case kTermBitAddress:
      return 3 + static_cast<size_t>(effective_width(e.width, e.value, false)) +
             static_cast<size_t>(effective_width(e.bit_width, e.bit, false));
    case kOpHi: case kOpLo: return 2;
    default: return 1;
  }
}

void put_element(std::vector<uint8_t>& out, const ExprElement& e) {
  out.push_back(e.code);
  switch (e.code) {
    case kTermSection: case kTermExternal: case kTermSizeof: case kTermSectionName:
      put_be(out, e.number, 2);
      break;
    case kTermConstant:
      out.push_back(e.sign);
      put_sized(out, e.value, e.width, e.sign == 1);
      break;
    case kTermBitAddress:
      put_sized(out, e.value, e.width, false);
      put_sized(out, e.bit, e.bit_width, false);
      break;
    case kOpHi: case kOpLo:
      out.push_back(e.param);
      break;
    default:
      break;
  }
}

std::vector<uint8_t> encode_expression(std::span<const ExprElement> elements) {
  std::vector<uint8_t> out;
  encode_expression(elements, out);
  return out;
}

void encode_expression(std::span<const ExprElement> elements, std::vector<uint8_t>& out) {
  out.clear();
  for (const ExprElement& e : elements) put_element(out, e);
  out.push_back(kExprEnd);
}

DecodeFault decode_expression(std::span<const uint8_t> bytes, FixupExpression& out) {
  out.clear();
  BodyCursor in(bytes);
  bool bad_width = false;
  while (!in.done()) {
    ExprElement e;
    e.code = static_cast<uint8_t>(in.get1());
    if (e.code == kExprEnd) return in.done() ? DecodeFault::kNone : DecodeFault::kBytesAfterEnd;
    switch (e.code) {
      case kTermSection: case kTermExternal: case kTermSizeof: case kTermSectionName:
        e.number = static_cast<uint16_t>(in.get2());
        break;
      case kTermConstant:
        e.sign = static_cast<uint8_t>(in.get1());
        read_sized(in, e.value, e.width, bad_width);
        break;
      case kTermBitAddress:
        if (read_sized(in, e.value, e.width, bad_width)) read_sized(in, e.bit, e.bit_width, bad_width);
        break;
      case kOpHi: case kOpLo:
        e.param = static_cast<uint8_t>(in.get1());
        break;
      default:
        break;
    }
    if (in.failed || bad_width) return DecodeFault::kTruncated;
    out.push_back(e);
  }
  return DecodeFault::kNoEnd;
}

namespace {

// A fixed array: a stack is made for every fixup item, and a link
// evaluates hundreds of thousands of them.
class Stack {
 public:
  explicit Stack(TermValues& terms) : terms_(terms) {}

  void push(const StackValue& v) {
    if (size_ < kMaxStack) values_[size_++] = v;
  }
  StackValue pop() {
    if (size_ == 0) {
      terms_.fault(EvalFault::kStackEmpty);
      return {};
    }
    return values_[--size_];
  }

 private:
  TermValues& terms_;
  std::array<StackValue, kMaxStack> values_;
  size_t size_ = 0;
};

int32_t as_signed(uint32_t v) { return static_cast<int32_t>(v); }

// The sum or difference of two bit addresses, in bits.
StackValue bit_sum(const StackValue& l, const StackValue& r, bool subtract, bool mode) {
  const bool either = l.is_signed || r.is_signed;
  int64_t t;
  if (either) {
    const int64_t a = as_signed(l.value), b = as_signed(r.value);
    t = subtract ? (a - b) * 8 - r.bit + l.bit : (a + b) * 8 + l.bit + r.bit;
  } else {
    const uint64_t a = l.value, b = r.value;
    const uint64_t sum = subtract ? (a - b) & 0x1FFFFFFFFull : a + b;   // 33 bits
    t = static_cast<int64_t>(sum * 8) + (subtract ? l.bit - r.bit : l.bit + r.bit);
  }
  StackValue v;
  v.value = static_cast<uint32_t>(t >> 3);
  v.bit = static_cast<uint8_t>(t & 7);
  v.is_signed = either || mode;
  return v;
}

uint32_t shift_left(uint32_t v, uint32_t n) { return n >= 32 ? 0 : v << n; }

// By 0 the value stays; signed, the shift is arithmetic; otherwise it is
// logical below 16 and gives 0 from 16 on.
uint32_t shift_right(uint32_t v, uint32_t n, bool arithmetic) {
  if (n == 0) return v;
  if (arithmetic) return static_cast<uint32_t>(as_signed(v) >> (n >= 32 ? 31 : n));
  return n < 16 ? v >> n : 0;
}

StackValue shift(const StackValue& l, const StackValue& r, bool left, bool mode) {
  StackValue v;
  v.is_signed = mode || l.is_signed;
  uint32_t n = r.value;
  // A signed negative count shifts the other way.
  if (r.is_signed && as_signed(r.value) < 0) {
    left = !left;
    n = 0u - r.value;
  }
  v.value = left ? shift_left(l.value, n) : shift_right(l.value, n, v.is_signed);
  return v;
}

StackValue number(uint32_t v) { return StackValue{v, 0, false}; }

}  // namespace

StackValue evaluate(std::span<const ExprElement> elements, bool mode_signed, TermValues& terms) {
  Stack stack(terms);
  for (const ExprElement& e : elements) {
    if (is_term(e.code)) {
      switch (e.code) {
        case kTermSection: stack.push(terms.section_start(e.number)); break;
        case 0x01: stack.push(terms.location()); break;
        case kTermExternal: stack.push(terms.external(e.number)); break;
        case kTermConstant: {
          const int width = effective_width(e.width, e.value, e.sign == 1);
          stack.push(StackValue{extended(e.value, width, e.sign != 0), 0, e.sign != 0});
          break;
        }
        case kTermSizeof: stack.push(terms.section_size(e.number)); break;
        case kTermSectionName: stack.push(terms.merged_section_start(e.number)); break;
        case 0x06: stack.push(terms.piece_size()); break;
        case 0x07: stack.push(terms.piece_start()); break;
        case 0x08: stack.push(terms.group_size()); break;
        case 0x09: stack.push(terms.group_start()); break;
        case kTermBitAddress:
          stack.push(StackValue{e.value + e.bit / 8, static_cast<uint8_t>(e.bit % 8), false});
          break;
        default:
          terms.fault(EvalFault::kUndefinedCode);
          stack.push({});
          break;
      }
      continue;
    }
    const int arity = operator_arity(e.code);
    if (arity == 0) {
      terms.fault(EvalFault::kUndefinedCode);
      continue;
    }
    const StackValue r = stack.pop();
    const StackValue l = arity == 2 ? stack.pop() : StackValue{};
    const bool either = l.is_signed || r.is_signed;
    StackValue v;
    switch (e.code) {
      case kOpAdd: v = bit_sum(l, r, false, mode_signed); break;
      case kOpSub: v = bit_sum(l, r, true, mode_signed); break;
      case kOpMul:
        v.value = l.value * r.value;
        v.is_signed = either || mode_signed;
        break;
      case kOpDiv:
        if (r.value == 0) {
          terms.fault(EvalFault::kDivisionByZero);
          break;
        }
        if (either) {
          // The one quotient that does not fit wraps, as the target's would.
          v.value = as_signed(l.value) == INT32_MIN && as_signed(r.value) == -1
                        ? l.value
                        : static_cast<uint32_t>(as_signed(l.value) / as_signed(r.value));
          v.is_signed = true;
        } else {
          v.value = l.value / r.value;
          v.is_signed = mode_signed;
        }
        break;
      case kOpMod:
        if (r.value == 0) {
          terms.fault(EvalFault::kDivisionByZero);
          break;
        }
        v.value = l.value % r.value;
        v.is_signed = l.is_signed || mode_signed ? true : r.is_signed;
        break;
      case kOpNeg:
        v.value = 0u - r.value;
        v.is_signed = true;
        break;
      case kOpNot: v.value = r.value == 0 ? 1 : 0; break;
      case kOpCompl:
        v.value = ~r.value;
        v.bit = static_cast<uint8_t>(~r.bit & 7);
        break;
      case kOpShl: v = shift(l, r, true, mode_signed); break;
      case kOpShr: v = shift(l, r, false, mode_signed); break;
      case kOpEq: v = number(l.value == r.value); break;
      case kOpNe: v = number(l.value != r.value); break;
      case kOpAnd:
        v.value = l.value & r.value;
        v.bit = static_cast<uint8_t>((l.bit & r.bit) & 7);
        break;
      case kOpOr:
        v.value = l.value | r.value;
        v.bit = static_cast<uint8_t>((l.bit | r.bit) & 7);
        break;
      case kOpXor:
        v.value = l.value ^ r.value;
        v.bit = static_cast<uint8_t>((l.bit ^ r.bit) & 7);
        break;
      case kOpLogAnd: v = number(l.value != 0 && r.value != 0); break;
      case kOpLogOr: v = number(l.value != 0 || r.value != 0); break;
      case kOpLt: v = number(l.value < r.value); break;
      case kOpLe: v = number(l.value <= r.value); break;
      case kOpGt: v = number(l.value > r.value); break;
      case kOpGe: v = number(l.value >= r.value); break;
      case kOpHi: {
        // Only the low word has upper bits to keep: more than 16 are 16.
        const unsigned n = std::min<unsigned>(e.param, 16);
        v = number(low_bits(r.value >> (16 - n), n));
        break;
      }
      case kOpLo: v = number(low_bits(r.value, e.param)); break;
      case kOpBitadr: v = number(r.value); break;
      case kOpBitpos: v = number(r.bit); break;
      case kOpPage: v = number((r.value >> 8) & 0xFF); break;
      case kOpBnksec:
      case kOpBnksym: v = number((r.value >> 16) & 0xFF); break;
      default: break;
    }
    stack.push(v);
  }
  // The field takes the value off the stack: an expression that left
  // none is as short of values as an operator that found too few.
  return stack.pop();
}

}  // namespace omf
