// The four named flag rules of the executors, at widths 8, 16 and 32.
// Each takes the operands and the result reduced to the width and answers
// the flag words the rule writes, 0 or 1 each; the executor then stores
// them, or not after NCC (executor_frame.h).
#pragma once

#include <cstdint>
#include <type_traits>

namespace wv513f3 {

template <int Width>
struct WidthBits {
  static_assert(Width == 8 || Width == 16 || Width == 32);
  static constexpr uint32_t mask = Width == 32 ? 0xFFFFFFFFu : (uint32_t{1} << Width) - 1;
  static constexpr bool sign(uint32_t v) { return (v >> (Width - 1) & 1) != 0; }
};

// The flags an arithmetic rule writes.
struct ArithmeticFlags {
  uint32_t c, v, z, n;
  constexpr bool operator==(const ArithmeticFlags&) const = default;
};

// The flags the logic and move rules write (the logic rule clears V too).
struct SignFlags {
  uint32_t z, n;
  constexpr bool operator==(const SignFlags&) const = default;
};

// r = a + b (+ C): C is the carry out of the top bit, an incoming carry
// included.
// The rules work on the top bits of whole words, so that they compile to
// a few logic operations and no branch.
template <int Width>
constexpr uint32_t top_bit(uint32_t v) {
  return v >> (Width - 1) & 1;
}

template <int Width>
constexpr ArithmeticFlags add_rule(uint32_t a, uint32_t b, uint32_t r) {
  using W = WidthBits<Width>;
  return {top_bit<Width>((a & b) | ((a | b) & ~r)), top_bit<Width>((a ^ r) & (b ^ r)), (r & W::mask) == 0,
          top_bit<Width>(r)};
}

// r = a - b (- C): C is the borrow out of the top bit, an incoming borrow
// included. Compares and negations (0 - a) take it too.
template <int Width>
constexpr ArithmeticFlags subtract_rule(uint32_t a, uint32_t b, uint32_t r) {
  using W = WidthBits<Width>;
  return {top_bit<Width>((~a & b) | (~a & r) | (b & r)), top_bit<Width>((a ^ b) & (a ^ r)), (r & W::mask) == 0,
          top_bit<Width>(r)};
}

// The same two rules from the whole sum or difference, worked out in a
// type wider than the operands and before it is reduced to the width: the
// carry or borrow is then the bit above the width, a shift in place of
// the logic form.
template <int Width>
using WholeOf = std::conditional_t<Width == 32, uint64_t, uint32_t>;

template <int Width>
constexpr ArithmeticFlags add_rule_of_whole(uint32_t a, uint32_t b, WholeOf<Width> whole) {
  using W = WidthBits<Width>;
  const auto r = static_cast<uint32_t>(whole) & W::mask;
  return {static_cast<uint32_t>(whole >> Width) & 1, top_bit<Width>((a ^ r) & (b ^ r)), r == 0, top_bit<Width>(r)};
}

template <int Width>
constexpr ArithmeticFlags subtract_rule_of_whole(uint32_t a, uint32_t b, WholeOf<Width> whole) {
  using W = WidthBits<Width>;
  const auto r = static_cast<uint32_t>(whole) & W::mask;
  return {static_cast<uint32_t>(whole >> Width) & 1, top_bit<Width>((a ^ b) & (a ^ r)), r == 0, top_bit<Width>(r)};
}

// The logic rule (V cleared, C kept) and the move rule (V and C kept)
// write the same two flags from the value.
template <int Width>
constexpr SignFlags sign_rule(uint32_t r) {
  using W = WidthBits<Width>;
  return {(r & W::mask) == 0, top_bit<Width>(r)};
}

}  // namespace wv513f3
