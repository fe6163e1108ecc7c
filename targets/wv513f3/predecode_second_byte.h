// The pre-decoders of the second-byte maps 1-3 (after 0x6C, 0x6E and
// 0x6F), as rows of the one-byte map's form table (predecode_one_byte.h):
// the same template, given the second byte where map 0 is given the
// opcode. The bit instructions take their bit from its low three bits, the
// pointer forms of map 3 their register from bits 2-1; the string and
// block instructions of map 2 fetch nothing and time themselves.
#pragma once

#include <array>
#include <utility>

#include "targets/wv513f3/predecode_one_byte.h"

namespace wv513f3 {

constexpr bool has_second_byte_form(PreForm f) {
  using enum PreForm;
  switch (f) {
    case kBitReadIo: case kBitReadDirect: case kBitReadAddr16: case kBitRmwIo: case kBitRmwDirect:
    case kBitRmwAddr16: case kBitClearIo: case kBitClearDirect: case kBitClearAddr16: case kBitBranchIo:
    case kBitBranchDirect: case kBitBranchAddr16: case kBitWaitIo: case kBitSetBranchAddr16: case kString:
    case kReadByteAccumulator: case kWriteByteAccumulator: case kWriteWordAccumulator: case kReadByteLongPointer:
    case kReadWordLongPointer: case kWriteByteLongPointer: case kWriteWordLongPointer:
      return true;
    default:
      return false;
  }
}

namespace second_byte_forms {

using namespace one_byte_forms;
using O = EaOp;

// A bit read at a column: the bit, then the address bytes.
constexpr OneByteForm bit_read(int8_t column, S then = S::kNone) {
  OneByteForm f = reading(O::kReadByte, column, then);
  f.bit = BitOfOpcode::kBit;
  if (column == kIo) f.clears_group = true;
  return f;
}
// A bit read-modify-write: both routines at the column, rmw_flag first.
constexpr OneByteForm bit_rmw(int8_t column, BitOfOpcode bit = BitOfOpcode::kBit, S then = S::kNone) {
  OneByteForm f = bit_read(column, then);
  f.write = static_cast<int8_t>(O::kWriteByte);
  f.bit = bit;
  f.rmw_flag = true;
  return f;
}
constexpr OneByteForm long_pointer(OneByteForm f) {
  f.column = kColumnLongPointer;
  return f;
}

}  // namespace second_byte_forms

constexpr OneByteForm second_byte_form(PreForm f) {
  using namespace second_byte_forms;
  using enum PreForm;
  switch (f) {
    case kBitReadIo: return bit_read(kIo);
    case kBitReadDirect: return bit_read(kDirect);
    case kBitReadAddr16: return bit_read(kAddress16);
    case kBitRmwIo: return bit_rmw(kIo);
    case kBitRmwDirect: return bit_rmw(kDirect);
    case kBitRmwAddr16: return bit_rmw(kAddress16);
    case kBitClearIo: return bit_rmw(kIo, BitOfOpcode::kComplement);
    case kBitClearDirect: return bit_rmw(kDirect, BitOfOpcode::kComplement);
    case kBitClearAddr16: return bit_rmw(kAddress16, BitOfOpcode::kComplement);
    case kBitBranchIo: return conditional(bit_read(kIo, S::kRelative));
    case kBitBranchDirect: return conditional(bit_read(kDirect, S::kRelative));
    case kBitBranchAddr16: return conditional(bit_read(kAddress16, S::kRelative));
    case kBitWaitIo: return bit_read(kIo);
    case kBitSetBranchAddr16: return conditional(bit_rmw(kAddress16, BitOfOpcode::kBit, S::kRelative));
    case kString: return {};
    // @A and @AL: the address comes from AL when the routine runs.
    case kReadByteAccumulator: return reading(O::kReadByte, kAccumulator);
    case kWriteByteAccumulator: return writing(O::kWriteByte, kAccumulator);
    case kWriteWordAccumulator: return writing(O::kWriteWord, kAccumulator);
    case kReadByteLongPointer: return long_pointer(reading(O::kReadByte, 4));
    case kReadWordLongPointer: return long_pointer(reading(O::kReadWord, 4));
    case kWriteByteLongPointer: return long_pointer(writing(O::kWriteByte, 4));
    case kWriteWordLongPointer: return long_pointer(writing(O::kWriteWord, 4));
    default: return {};
  }
}

namespace detail {
template <int... F>
constexpr std::array<SimPreDecoder, sizeof...(F)> second_byte_instances(std::integer_sequence<int, F...>) {
  return {(has_second_byte_form(static_cast<PreForm>(F))
               ? &predecode_one_byte<second_byte_form(static_cast<PreForm>(F))>
               : nullptr)...};
}
}  // namespace detail

// The instance of every form of maps 1-3, null for the others.
inline constexpr std::array<SimPreDecoder, kPreFormCount> kSecondBytePreDecoders =
    detail::second_byte_instances(std::make_integer_sequence<int, kPreFormCount>{});

}  // namespace wv513f3
