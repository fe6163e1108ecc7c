// The four named flag rules of the executors, at widths 8, 16 and 32.
// Each takes the operands and the result reduced to the width and answers
// the flag words the rule writes, 0 or 1 each; the executor then stores
// them, or not after NCC (executor_frame.h).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace wv513f3 {

template <int Width>
struct WidthBits {
  static_assert(Width == 8 || Width == 16 || Width == 32);
  static constexpr uint32_t mask = Width == 32 ? 0xFFFFFFFFu : (uint32_t{1} << Width) - 1;
  static constexpr bool sign(uint32_t v) { return (v >> (Width - 1) & 1) != 0; }
};

// N and Z in one word, the form that costs a result the least: bit 63
// is N, and Z is set when the low 32 bits are 0. A result sign-extended
// to 64 bits is its own word, so that an executor stores the two flags
// with one sign extension and one store; a branch tests either with one
// instruction, and the processor state composes them only when read.
// N and Z both set (from CCR, never from a result) is bit 63 alone.
struct SignWord {
  uint64_t word;

  static constexpr SignWord of(uint32_t z, uint32_t n) {
    return {uint64_t{n & 1} << 63 | (z & 1 ? 0u : 1u)};
  }
  template <int Width>
  static constexpr SignWord of_result(uint32_t r) {
    if constexpr (Width == 8) return {static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(r)))};
    else if constexpr (Width == 16) return {static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(r)))};
    else return {static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(r)))};
  }
  constexpr uint32_t z() const { return static_cast<uint32_t>(word) == 0 ? 1 : 0; }
  constexpr uint32_t n() const { return static_cast<uint32_t>(word >> 63); }
  constexpr bool operator==(const SignWord& o) const { return z() == o.z() && n() == o.n(); }
};

// C and V are each 0 or 1 in a word of their own (Cpu), whose upper
// bytes are so always 0: a rule's flag is stored as the low byte alone,
// which x86-64 sets straight from the host's flags (a set instruction
// into memory, in place of a set, an extension and a store), and a
// branch reads that byte back, so that its load is the size of the
// store before it.
static_assert(std::endian::native == std::endian::little, "a flag word's low byte is its first");
[[gnu::always_inline]] inline void store_flag_byte(uint32_t& word, uint32_t bit) {
  const auto b = static_cast<uint8_t>(bit);
  std::memcpy(&word, &b, 1);
}
[[gnu::always_inline]] inline uint32_t flag_byte(const uint32_t& word) {
  uint8_t b;
  std::memcpy(&b, &word, 1);
  return b;
}

// The flags an arithmetic rule writes.
struct ArithmeticFlags {
  uint32_t c, v;
  SignWord nz;
  constexpr ArithmeticFlags() : c(0), v(0), nz{1} {}
  constexpr ArithmeticFlags(uint32_t c_, uint32_t v_, SignWord nz_) : c(c_), v(v_), nz(nz_) {}
  constexpr ArithmeticFlags(uint32_t c_, uint32_t v_, uint32_t z, uint32_t n) : c(c_), v(v_), nz(SignWord::of(z, n)) {}
  constexpr uint32_t z() const { return nz.z(); }
  constexpr uint32_t n() const { return nz.n(); }
  constexpr bool operator==(const ArithmeticFlags&) const = default;
};

// The flags the logic and move rules write (the logic rule clears V too).
struct SignFlags {
  SignWord nz;
  constexpr SignFlags(SignWord nz_) : nz(nz_) {}
  constexpr SignFlags(uint32_t z, uint32_t n) : nz(SignWord::of(z, n)) {}
  constexpr uint32_t z() const { return nz.z(); }
  constexpr uint32_t n() const { return nz.n(); }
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
  return {top_bit<Width>((a & b) | ((a | b) & ~r)), top_bit<Width>((a ^ r) & (b ^ r)),
          SignWord::of_result<Width>(r & W::mask)};
}

// r = a - b (- C): C is the borrow out of the top bit, an incoming borrow
// included. Compares and negations (0 - a) take it too.
template <int Width>
constexpr ArithmeticFlags subtract_rule(uint32_t a, uint32_t b, uint32_t r) {
  using W = WidthBits<Width>;
  return {top_bit<Width>((~a & b) | (~a & r) | (b & r)), top_bit<Width>((a ^ b) & (a ^ r)),
          SignWord::of_result<Width>(r & W::mask)};
}

// The same two rules from the whole sum or difference, worked out in a
// type wider than the operands and before it is reduced to the width: the
// carry or borrow is then the bit above the width, a shift in place of
// the logic form.
template <int Width>
using WholeOf = std::conditional_t<Width == 32, uint64_t, uint32_t>;

// a and b are reduced to the width, so that every bit is known: the sum
// (carry in included) has nothing above the carry, a difference is below
// 0, its top bit set, exactly when it borrows, and the overflow term has
// nothing above its top bit. Each flag is then one shift.
template <int Width>
constexpr ArithmeticFlags add_rule_of_whole(uint32_t a, uint32_t b, WholeOf<Width> whole) {
  using W = WidthBits<Width>;
  const auto r = static_cast<uint32_t>(whole) & W::mask;
  return {static_cast<uint32_t>(whole >> Width), ((a ^ r) & (b ^ r)) >> (Width - 1), SignWord::of_result<Width>(r)};
}

template <int Width>
constexpr ArithmeticFlags subtract_rule_of_whole(uint32_t a, uint32_t b, WholeOf<Width> whole) {
  using W = WidthBits<Width>;
  const auto r = static_cast<uint32_t>(whole) & W::mask;
  return {static_cast<uint32_t>(whole >> (sizeof(whole) * 8 - 1)), ((a ^ b) & (a ^ r)) >> (Width - 1),
          SignWord::of_result<Width>(r)};
}

// The sum or difference of two operands without a carry in, and its
// flags as the host's own add or subtract at the width leaves them: the
// carry or borrow and the overflow are each read by one set instruction,
// in place of the shifts and logic of the forms above (four host
// instructions fewer a CMPW A,#imm16 on the mixed benchmark, five an ADDW
// A,#imm16).
template <int Width>
using UnsignedOf = std::conditional_t<Width == 8, uint8_t, std::conditional_t<Width == 16, uint16_t, uint32_t>>;

template <int Width>
struct Arithmetic {
  uint32_t r;  // reduced to the width
  ArithmeticFlags f;
};

// g++ makes the unsigned and the signed view of one add two adds, one
// for each flag; on x86-64 one add at the width gives the carry and the
// overflow together (two host instructions fewer an ADDW A,@RW0+, three
// a CMPW A,#imm16). Elsewhere, and in a constant expression, the two
// views. The host's flags reach C++ through GCC's flag outputs of inline
// asm, tested once here for every rule below that uses them.
#if defined(__x86_64__) && defined(__GCC_ASM_FLAG_OUTPUTS__)
#define WV513F3_HOST_FLAG_OUTPUTS 1
#else
#define WV513F3_HOST_FLAG_OUTPUTS 0
#endif
inline constexpr bool kHostAddFlags = WV513F3_HOST_FLAG_OUTPUTS;

template <class U>
[[gnu::always_inline]] inline U host_add(U a, U b, bool& carry, bool& overflow) {
#if WV513F3_HOST_FLAG_OUTPUTS
  asm("add %[b], %[r]" : [r] "+r"(a), "=@ccc"(carry), "=@cco"(overflow) : [b] "rmi"(b));
#else
  static_cast<void>(b), static_cast<void>(carry), static_cast<void>(overflow);
#endif
  return a;
}

template <class U>
[[gnu::always_inline]] inline U host_subtract(U a, U b, bool& borrow, bool& overflow) {
#if WV513F3_HOST_FLAG_OUTPUTS
  asm("sub %[b], %[r]" : [r] "+r"(a), "=@ccc"(borrow), "=@cco"(overflow) : [b] "rmi"(b));
#else
  static_cast<void>(b), static_cast<void>(borrow), static_cast<void>(overflow);
#endif
  return a;
}

template <int Width>
constexpr Arithmetic<Width> add_of(uint32_t a, uint32_t b) {
  using U = UnsignedOf<Width>;
  using S = std::make_signed_t<U>;
  U r{};
  bool carry = false, overflow = false;
  if (kHostAddFlags && !std::is_constant_evaluated()) {
    r = host_add<U>(static_cast<U>(a), static_cast<U>(b), carry, overflow);
  } else {
    S s{};
    carry = __builtin_add_overflow(static_cast<U>(a), static_cast<U>(b), &r);
    overflow = __builtin_add_overflow(static_cast<S>(a), static_cast<S>(b), &s);
  }
  return {r, {carry, overflow, SignWord::of_result<Width>(r)}};
}

template <int Width>
constexpr Arithmetic<Width> subtract_of(uint32_t a, uint32_t b) {
  using U = UnsignedOf<Width>;
  using S = std::make_signed_t<U>;
  U r{};
  bool borrow = false, overflow = false;
  if (kHostAddFlags && !std::is_constant_evaluated()) {
    r = host_subtract<U>(static_cast<U>(a), static_cast<U>(b), borrow, overflow);
  } else {
    S s{};
    borrow = __builtin_sub_overflow(static_cast<U>(a), static_cast<U>(b), &r);
    overflow = __builtin_sub_overflow(static_cast<S>(a), static_cast<S>(b), &s);
  }
  return {r, {borrow, overflow, SignWord::of_result<Width>(r)}};
}

// The same sum or difference of a word in the low half of a long whose
// high half stays, as a word result goes into AL beside AH: the host's
// add at the width in A's own register, so that the result needs no
// merge (two host instructions fewer an ADDW A,@RW0+).
inline Arithmetic<16> add_in_low_word(uint32_t& whole, uint32_t b) {
#if WV513F3_HOST_FLAG_OUTPUTS
  bool carry, overflow;
  asm("add %w[b], %w[r]"
      : [r] "+r"(whole), "=@ccc"(carry), "=@cco"(overflow)
      : [b] "rmi"(static_cast<uint16_t>(b)));
  const uint32_t r = whole & 0xFFFF;
  return {r, {carry, overflow, SignWord::of_result<16>(r)}};
#else
  const Arithmetic<16> sum = add_of<16>(whole, b);
  whole = (whole & 0xFFFF0000u) | sum.r;
  return sum;
#endif
}

inline Arithmetic<16> subtract_in_low_word(uint32_t& whole, uint32_t b) {
#if WV513F3_HOST_FLAG_OUTPUTS
  bool borrow, overflow;
  asm("sub %w[b], %w[r]"
      : [r] "+r"(whole), "=@ccc"(borrow), "=@cco"(overflow)
      : [b] "rmi"(static_cast<uint16_t>(b)));
  const uint32_t r = whole & 0xFFFF;
  return {r, {borrow, overflow, SignWord::of_result<16>(r)}};
#else
  const Arithmetic<16> difference = subtract_of<16>(whole, b);
  whole = (whole & 0xFFFF0000u) | difference.r;
  return difference;
#endif
}

// A decrement at the width, as DBNZ and DWBNZ make it: the result, and
// whether it is 0 and whether it overflowed (the smallest negative value
// alone does), which the host's subtract of 1 gives with the result, so
// that the loop's test is that subtract's own flag. The two come back
// through references: in a returned whole g++ packs them into one
// register and out again.
template <int Width>
[[gnu::always_inline]] inline uint32_t decrement_of(uint32_t old, bool& zero, bool& overflow) {
  using U = UnsignedOf<Width>;
  static_assert(Width == 8 || Width == 16);
#if WV513F3_HOST_FLAG_OUTPUTS
  U r = static_cast<U>(old);
  asm("sub $1, %[r]" : [r] "+r"(r), "=@ccz"(zero), "=@cco"(overflow));
  return r;
#else
  const auto r = static_cast<U>(old - 1);
  zero = r == 0;
  overflow = static_cast<U>(old) == (WidthBits<Width>::mask >> 1) + 1;
  return r;
#endif
}

// The logic rule (V cleared, C kept) and the move rule (V and C kept)
// write the same two flags from the value.
template <int Width>
constexpr SignFlags sign_rule(uint32_t r) {
  return SignFlags{SignWord::of_result<Width>(r)};
}

}  // namespace wv513f3
