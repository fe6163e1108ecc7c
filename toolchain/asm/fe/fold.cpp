#include "toolchain/asm/fe/fold.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace qasm::fe {

namespace {

int32_t as_signed(uint32_t v) { return static_cast<int32_t>(v); }

FoldResult failed(int code, std::string text) {
  FoldResult r;
  r.code = code;
  r.text = std::move(text);
  return r;
}

FoldResult plain(uint32_t value, bool is_signed) {
  FoldResult r;
  r.result.value = value;
  r.result.is_signed = is_signed;
  return r;
}

FoldResult truth(bool b) { return plain(b ? 1 : 0, false); }

// A byte address with a bit offset in 0-7; the bits beyond the byte carry
// into the address (a negative count borrows from it).
Constant with_bits(uint32_t value, int64_t bits, bool is_signed) {
  Constant c;
  c.value = value + static_cast<uint32_t>(bits >> 3);
  c.bit_offset = static_cast<uint32_t>(bits & 7);
  c.is_signed = is_signed;
  c.is_bit = true;
  return c;
}

bool bit_value(const Constant& c) { return c.bit_offset != 0 || c.is_bit; }

// + and - on bit values. Two bit values add byte to byte and bit to bit,
// the bits carrying into the byte; a plain number beside one bit value
// counts bits, so a bit symbol plus 1 is the bit after it.
Constant add_bit_values(bool subtract, const Constant& left, const Constant& right, bool is_signed) {
  const int64_t sign = subtract ? -1 : 1;
  if (bit_value(left) && !bit_value(right)) {
    const int64_t count = right.is_signed ? int64_t{as_signed(right.value)} : int64_t{right.value};
    return with_bits(left.value, int64_t{left.bit_offset} + sign * count, is_signed);
  }
  if (!bit_value(left) && bit_value(right)) {
    const int64_t count = left.is_signed ? int64_t{as_signed(left.value)} : int64_t{left.value};
    // n - B: n bits less the bit address of B, which is -(B - n).
    return with_bits(subtract ? 0u - right.value : right.value,
                     count + sign * int64_t{right.bit_offset}, is_signed);
  }
  const uint32_t bytes = subtract ? left.value - right.value : left.value + right.value;
  return with_bits(bytes, int64_t{left.bit_offset} + sign * int64_t{right.bit_offset}, is_signed);
}

bool carries_bits(int op_class) {
  return op_class == kOpAdd || op_class == kOpSub || op_class == kOpDot ||
         op_class == kOpBitOffset || op_class == kOpBitNumber;
}

bool is_operator_word(int op_class) { return op_class >= kOpSizeofW && op_class <= kOpBnksymW; }

}  // namespace

FoldResult fold_binary(int op_class, const Constant& left, const Constant& right) {
  // The commonest fold, by far: two byte values added or subtracted, where
  // the bit arithmetic below has nothing to carry.
  if ((op_class == kOpAdd || op_class == kOpSub) && !bit_value(left) && !bit_value(right)) {
    FoldResult s;
    s.result.value = op_class == kOpSub ? left.value - right.value : left.value + right.value;
    s.result.is_signed = left.is_signed || right.is_signed;
    return s;
  }
  if (!carries_bits(op_class) && (left.bit_offset != 0 || right.bit_offset != 0))
    return failed(kExprSyntax, operator_name(op_class));

  const bool is_signed = left.is_signed || right.is_signed;
  const uint32_t l = left.value;
  const uint32_t r = right.value;
  switch (op_class) {
    case kOpMul:
      return plain(l * r, is_signed);
    case kOpDiv:
    case kOpMod: {
      if (r == 0) {
        FoldResult z = plain(0, is_signed);
        z.code = kExprDivZero;
        z.text = operator_name(op_class);
        return z;
      }
      uint32_t v;
      if (is_signed) {
        // INT_MIN / -1 overflows in C++; the 32-bit result wraps to INT_MIN
        // with remainder 0.
        if (as_signed(l) == std::numeric_limits<int32_t>::min() && as_signed(r) == -1)
          v = op_class == kOpDiv ? l : 0;
        else
          v = static_cast<uint32_t>(op_class == kOpDiv ? as_signed(l) / as_signed(r)
                                                       : as_signed(l) % as_signed(r));
      } else {
        v = op_class == kOpDiv ? l / r : l % r;
      }
      return plain(v, is_signed);
    }
    case kOpAdd:
    case kOpSub: {
      FoldResult s;
      s.result = add_bit_values(op_class == kOpSub, left, right, is_signed);
      return s;
    }
    case kOpDot: {
      FoldResult s;
      s.result = left;
      return s;
    }
    case kOpShl:
      return plain(r >= 32 ? 0 : l << r, is_signed);
    case kOpShr:
      if (r >= 32) return plain(0, is_signed);
      return plain(is_signed ? static_cast<uint32_t>(as_signed(l) >> r) : l >> r, is_signed);
    case kOpLt:
      return truth(is_signed ? as_signed(l) < as_signed(r) : l < r);
    case kOpLe:
      return truth(is_signed ? as_signed(l) <= as_signed(r) : l <= r);
    case kOpGt:
      return truth(is_signed ? as_signed(l) > as_signed(r) : l > r);
    case kOpGe:
      return truth(is_signed ? as_signed(l) >= as_signed(r) : l >= r);
    case kOpEq:
      return truth(l == r);
    case kOpNe:
      return truth(l != r);
    case kOpAnd:
      return plain(l & r, is_signed);
    case kOpXor:
      return plain(l ^ r, is_signed);
    case kOpOr:
      return plain(l | r, is_signed);
    case kOpLogAnd:
      return truth(l != 0 && r != 0);
    case kOpLogOr:
      return truth(l != 0 || r != 0);
    case kOpBitOffset: {
      if (right.is_signed && as_signed(r) < 0) return failed(kExprSyntax, "bit position value");
      FoldResult s;
      s.result = with_bits(l, int64_t{left.bit_offset} + r, is_signed);
      return s;
    }
    default:
      return failed(kExprSyntax, operator_name(op_class));
  }
}

FoldResult fold_unary(int op_class, const Constant& operand) {
  // The operator words take symbols and bit expressions; a constant has
  // none of the properties they ask about.
  if (is_operator_word(op_class))
    return failed(op_class == kOpSizeofW ? kExprSizeofOperand : kExprSyntax, "absolute value");
  if (!carries_bits(op_class) && operand.bit_offset != 0)
    return failed(kExprSyntax, operator_name(op_class));

  const uint32_t v = operand.value;
  switch (op_class) {
    case kOpNot:
      return truth(v == 0);
    case kOpCompl:
      return plain(~v, operand.is_signed);
    case kOpPlus:
      return plain(v, operand.is_signed);
    case kOpMinus:
      return plain(0u - v, true);
    case kOpBitNumber: {
      // A bit number counts bits from address 0: byte v / 8, bit v % 8
      // (rounded down for a negative number).
      const int64_t bit_number = operand.is_signed ? int64_t{as_signed(v)} : int64_t{v};
      FoldResult s;
      s.result = with_bits(0, bit_number + operand.bit_offset, operand.is_signed);
      return s;
    }
    default:
      return failed(kExprSyntax, operator_name(op_class));
  }
}

}  // namespace qasm::fe
