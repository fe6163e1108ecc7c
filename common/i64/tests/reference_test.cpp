// Every arithmetic function against exact 128-bit arithmetic, status words
// included, over boundary operands and a fixed-seed random sample. The
// operands carry stray status words, which no operation may read.
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <random>

#include "common/i64/i64.h"
#include "common/i64/tests/support.h"

namespace {

using namespace i64_test;
using Int128 = __int128;
using UInt128 = unsigned __int128;

enum class Op { kAdd, kSub, kMul, kDiv, kMod };

// The model's answer in plain form; check() turns it into an i64_value before comparing, so status
// and bits are judged together.
struct Want {
  int32_t status;
  uint64_t bits;
};

// The low 64 bits of the exact result; status 2 when the exact result lies
// outside the family's range, 1 for a zero divisor.
Want exact(Op op, bool is_signed, uint64_t a, uint64_t b) {
  // This has to come before either branch, since dividing a 128-bit integer by zero is undefined
  // too.
  if ((op == Op::kDiv || op == Op::kMod) && b == 0) return {1, 0};
  if (is_signed) {
    // Sign extension to 128 bits leaves room for every result: even min * min is 2^126. The model
    // therefore cannot overflow itself.
    const Int128 x = static_cast<int64_t>(a), y = static_cast<int64_t>(b);
    Int128 r = 0;
    switch (op) {
      case Op::kAdd: r = x + y; break;
      case Op::kSub: r = x - y; break;
      case Op::kMul: r = x * y; break;
      case Op::kDiv: r = x / y; break;
      case Op::kMod: r = x % y; break;
    }
    // min / -1 is 2^63 here, just past INT64_MAX, so the status is 2 and the cast keeps the low
    // bits 0x8000000000000000. The remainder of the same pair is 0 and in range.
    const bool in_range = r >= INT64_MIN && r <= INT64_MAX;
    return {in_range ? 0 : 2, static_cast<uint64_t>(r)};
  }
  // An unsigned type cannot hold a negative exact difference, so the borrow is read from the
  // comparison: 0 - 1 gives all ones with status 2.
  if (op == Op::kSub) return {a < b ? 2 : 0, a - b};
  const UInt128 x = a, y = b;
  UInt128 r = 0;
  switch (op) {
    case Op::kAdd: r = x + y; break;
    case Op::kMul: r = x * y; break;
    case Op::kDiv: r = x / y; break;
    case Op::kMod: r = x % y; break;
    // Already answered above; the case is there so that the switch names each enumerator.
    case Op::kSub: break;
  }
  // Anything above bit 63 is a carry or an overflow. Quotients and remainders cannot reach it.
  return {(r >> 64) != 0 ? 2 : 0, static_cast<uint64_t>(r)};
}

using ValueValue = i64_value (*)(i64_value, i64_value);
using ValueWord = i64_value (*)(i64_value, uint32_t);
using WordValue = i64_value (*)(uint32_t, i64_value);

// One operation in its three operand forms. All three are judged by the same exact() call with op
// and is_signed, so a wrong flag here would make the model disagree with correct code.
struct Family {
  const char* name;
  Op op;
  bool is_signed;
  ValueValue vv;
  ValueWord vw;
  WordValue wv;
};

// Reads the same 32 bits as two's complement: 0xFFFFFFF9 becomes -7.
constexpr int32_t as_int(uint32_t w) { return static_cast<int32_t>(w); }

// The signed functions take int32_t, which does not match the uint32_t pointer types, so lambdas
// adapt them. The lambdas must stay without captures, or they no longer convert to function
// pointers.
const Family kFamilies[] = {
    {"uadd", Op::kAdd, false, i64_uadd, i64_uadd_u, i64_u_uadd},
    {"sadd", Op::kAdd, true, i64_sadd, [](i64_value v, uint32_t w) { return i64_sadd_i(v, as_int(w)); },
     [](uint32_t w, i64_value v) { return i64_i_sadd(as_int(w), v); }},
    {"usub", Op::kSub, false, i64_usub, i64_usub_u, i64_u_usub},
    {"ssub", Op::kSub, true, i64_ssub, [](i64_value v, uint32_t w) { return i64_ssub_i(v, as_int(w)); },
     [](uint32_t w, i64_value v) { return i64_i_ssub(as_int(w), v); }},
    {"umul", Op::kMul, false, i64_umul, i64_umul_u, i64_u_umul},
    {"smul", Op::kMul, true, i64_smul, [](i64_value v, uint32_t w) { return i64_smul_i(v, as_int(w)); },
     [](uint32_t w, i64_value v) { return i64_i_smul(as_int(w), v); }},
    {"udiv", Op::kDiv, false, i64_udiv, i64_udiv_u, i64_u_udiv},
    {"sdiv", Op::kDiv, true, i64_sdiv, [](i64_value v, uint32_t w) { return i64_sdiv_i(v, as_int(w)); },
     [](uint32_t w, i64_value v) { return i64_i_sdiv(as_int(w), v); }},
    {"umod", Op::kMod, false, i64_umod, i64_umod_u, i64_u_umod},
    {"smod", Op::kMod, true, i64_smod, [](i64_value v, uint32_t w) { return i64_smod_i(v, as_int(w)); },
     [](uint32_t w, i64_value v) { return i64_i_smod(as_int(w), v); }},
};

// Extends a word the way the family reads it: 0xFFFFFFFF becomes all 64 ones for a signed family
// and 0x00000000FFFFFFFF for an unsigned one.
uint64_t widen(const Family& f, uint32_t w) {
  return f.is_signed ? static_cast<uint64_t>(int64_t{as_int(w)}) : uint64_t{w};
}

// i must lie in 0-63; the models test the range before calling.
uint64_t bit(uint64_t v, int64_t i) { return (v >> i) & 1; }

// Shifts bit by bit, so the model shares no shift operator with the code:
// result bit i is source bit i - n, zero where that falls outside.
uint64_t model_shl(uint64_t a, int64_t n) {
  // A negative n moves bits down: with n = -4, result bit 0 comes from source bit 4. That makes
  // this the model for logical right shifts as well.
  uint64_t r = 0;
  for (int64_t i = 0; i < 64; ++i)
    if (i - n >= 0 && i - n < 64) r |= bit(a, i - n) << i;
  return r;
}

uint64_t model_sar(uint64_t a, int64_t n) {
  // A negative count is a plain left shift. Otherwise positions past bit 63 repeat the sign bit,
  // so a count of 64 or more gives all ones or all zeros.
  if (n < 0) return model_shl(a, -n);
  uint64_t r = 0;
  for (int64_t i = 0; i < 64; ++i) r |= (i + n < 64 ? bit(a, i + n) : bit(a, 63)) << i;
  return r;
}

int model_scan(uint64_t a, int start) {
  // Starts above 63 are clamped to keep bit() in range, and a negative start skips the loop and
  // yields -1.
  for (int i = start > 63 ? 63 : start; i >= 0; --i)
    if (bit(a, i)) return i;
  return -1;
}

// Both arguments need the same signedness, or the usual conversions would make -1 compare greater
// than 0u. Callers cast before passing.
int three_way(auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Values crowd the places where a carry or sign changes, such as 0x7FFFFFFF beside 0x80000000 and
// kMax beside kMin. They are paired with each other, so both operands meet the limits at once.
constexpr uint64_t kBoundary[] = {
    0, 1, 2, 3, 7, 10, 0x7FFF, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xB504F333,
    0xB504F334, 0xFFFFFFFE, 0xFFFFFFFF, 0x100000000, 0x100000001, 0x1FFFFFFFF, 0x00000000FFFF0000,
    0xB504F333F9DE6484, 0xAAAAAAAAAAAAAAAA, 0x5555555555555555, kMax - 1, kMax, kMin, kMin + 1,
    0xFFFFFFFF00000000, 0xFFFFFFFF00000001, 0xFFFFFFFF7FFFFFFF, 0xFFFFFFFF80000000,
    0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFD, kOnes - 1, kOnes};

// Signed families read these same words as negative from 0x80000000 up, so one table serves both
// readings.
constexpr uint32_t kBoundary32[] = {0, 1, 2, 7, 10, 0x7FFF, 0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000,
                                    0x80000001, 0xB504F333, 0xB504F334, 0xFFFFFFF9, 0xFFFFFFFE, 0xFFFFFFFF};

// Shift counts on both sides of 0, 32 and 64, with the two extremes of int32_t. The boundary test
// also passes them as scan starts, and single_value() reduces them to bit numbers.
constexpr int32_t kCounts[] = {INT32_MIN, INT32_MIN + 1, -200, -65, -64, -63, -33, -32, -31, -1,
                               0, 1, 31, 32, 33, 63, 64, 65, 200, INT32_MAX};

// Draws operands, runs the library and the models on them, and counts mismatches. The generator is
// shared by the random operands and the stray status words, so adding or moving a draw changes the
// values that follow it.
class Comparison {
 public:
  explicit Comparison(uint64_t seed) : rng_(seed) {}

  // Runs when the test's Comparison goes out of scope and gives the full total, including
  // mismatches that were not printed.
  ~Comparison() { EXPECT_EQ(failures_, 0) << "mismatches in all (only the first 20 are shown)"; }

  // Uniform 64-bit numbers are seldom small or near a limit, so three of the four cases steer
  // there: values of 0 to 64 random bits, the negatives of such values, and boundary values moved
  // by -3 to +3, wrapping where needed.
  uint64_t random_value() {
    switch (rng_() % 4) {
      case 0: return rng_();
      case 1: return bits_below(rng_() % 65);
      case 2: return uint64_t{0} - bits_below(rng_() % 65);
      default: return kBoundary[rng_() % std::size(kBoundary)] + (rng_() % 7) - 3;
    }
  }

  uint32_t random_word() {
    switch (rng_() % 3) {
      case 0: return static_cast<uint32_t>(rng_());
      case 1: return static_cast<uint32_t>(bits_below(rng_() % 33));
      default: return kBoundary32[rng_() % std::size(kBoundary32)];
    }
  }

  // Besides the table and arbitrary words, one case spreads evenly over -70 to 70, where shifts
  // pass through the word and value widths.
  int32_t random_count() {
    switch (rng_() % 3) {
      case 0: return kCounts[rng_() % std::size(kCounts)];
      case 1: return static_cast<int32_t>(rng_() % 141) - 70;
      default: return static_cast<int32_t>(rng_());
    }
  }

  // A stray status word on an operand: 0-2 mostly, now and then anything.
  i64_value operand(uint64_t a) {
    // One draw does both jobs: its low three bits decide, one time in eight, that the upper half
    // becomes the status word.
    const uint64_t r = rng_();
    return v64(a, r % 8 == 7 ? static_cast<int32_t>(r >> 32) : static_cast<int32_t>(r % 3));
  }

  // The 32-bit operand is widened for the model but passed raw to the library, so the library's
  // own extension is under test. On failure the raw word is printed.
  void families(uint64_t a, uint64_t b, uint32_t w) {
    const i64_value va = operand(a), vb = operand(b);
    for (const Family& f : kFamilies) {
      check(f.name, f.vv(va, vb), exact(f.op, f.is_signed, a, b), a, b);
      check(f.name, f.vw(va, w), exact(f.op, f.is_signed, a, widen(f, w)), a, w);
      check(f.name, f.wv(w, vb), exact(f.op, f.is_signed, widen(f, w), b), w, b);
    }
  }

  void division_routines(uint64_t a, uint64_t b) {
    const i64_value va = operand(a), vb = operand(b);
    for (bool is_signed : {false, true}) {
      const Want q = exact(Op::kDiv, is_signed, a, b);
      Want r = exact(Op::kMod, is_signed, a, b);
      // The remainder shares the quotient's status, but an out-of-range
      // quotient leaves the remainder's at 0.
      r.status = q.status == 2 ? 0 : q.status;
      // Filled beforehand with values that differ from most expected results, so an output left
      // unwritten is likely to be noticed.
      i64_value got_q = operand(1), got_r = operand(2);
      const int32_t status = is_signed ? i64_sdivmod(va, vb, &got_q, &got_r) : i64_udivmod(va, vb, &got_q, &got_r);
      check(is_signed ? "sdivmod quotient" : "udivmod quotient", got_q, q, a, b);
      check(is_signed ? "sdivmod remainder" : "udivmod remainder", got_r, r, a, b);
      // The returned status is the quotient's, also when the quotient overflows and the remainder
      // does not.
      check_int(is_signed ? "sdivmod result" : "udivmod result", status, q.status, a, b);
    }
  }

  void single_value(uint64_t a, uint32_t w, int32_t n, int start) {
    const i64_value va = operand(a);
    const int64_t s = static_cast<int64_t>(a);
    // Only kMin has no positive counterpart; its negation wraps to itself with status 2.
    check("neg", i64_neg(va), {a == kMin ? 2 : 0, uint64_t{0} - a}, a, 0);
    check("not", i64_not(va), {0, ~a}, a, 0);
    check("and_u", i64_and_u(va, w), {0, a & w}, a, w);
    check("or_u", i64_or_u(va, w), {0, a | w}, a, w);
    check("xor_u", i64_xor_u(va, w), {0, a ^ w}, a, w);
    check("shl", i64_shl(va, n), {va.status, model_shl(a, n)}, a, static_cast<uint64_t>(n));
    // n is widened before it is negated, because -INT32_MIN does not fit in 32 bits. As int64_t it
    // is 2^31, which shifts everything out.
    check("shr", i64_shr(va, n), {va.status, model_shl(a, -int64_t{n})}, a, static_cast<uint64_t>(n));
    check("sar", i64_sar(va, n), {va.status, model_sar(a, n)}, a, static_cast<uint64_t>(n));
    check("make", i64_make(va.high, va.low), {0, a}, a, 0);
    check("set low", i64_set_status_hl(va, w), {va.status, (a & 0xFFFFFFFF00000000) | w}, a, w);
    check("set high", i64_set_status_lh(va, as_int(w)), {va.status, (uint64_t{w} << 32) | (a & 0xFFFFFFFF)}, a, w);
    check_int("ucmp_u", i64_ucmp_u(va, w), three_way(a, uint64_t{w}), a, w);
    check_int("scmp_i", i64_scmp_i(va, as_int(w)), three_way(s, int64_t{as_int(w)}), a, w);
    // The bool becomes 0 or 1 for the comparison, so these tests must return exactly those values.
    check_int("is_zero", i64_is_zero(va), a == 0, a, 0);
    check_int("fits_u32", i64_fits_u32(va), a <= UINT32_MAX, a, 0);
    check_int("fits_i32", i64_fits_i32(va), s >= INT32_MIN && s <= INT32_MAX, a, 0);
    check_int("top_bit", i64_top_bit(va), model_scan(a, 63), a, 0);
    check_int("bitscan32", i64_bitscan32(va, start), model_scan(a, start), a, static_cast<uint64_t>(start));
    i64_value with_bit = va;
    // Masking keeps the bit number in 0-63, as the model's own shift requires: a count of -1 sets
    // bit 63.
    i64_set_bit(&with_bit, n & 63);
    check("set_bit", with_bit, {va.status, a | (uint64_t{1} << (n & 63))}, a, static_cast<uint64_t>(n & 63));
  }

  void pair(uint64_t a, uint64_t b) {
    const i64_value va = operand(a), vb = operand(b);
    const int64_t sa = static_cast<int64_t>(a), sb = static_cast<int64_t>(b);
    check("and", i64_and(va, vb), {0, a & b}, a, b);
    check("or", i64_or(va, vb), {0, a | b}, a, b);
    check("xor", i64_xor(va, vb), {0, a ^ b}, a, b);
    check_int("ucmp", i64_ucmp(va, vb), three_way(a, b), a, b);
    check_int("scmp", i64_scmp(va, vb), three_way(sa, sb), a, b);

    // With sign extensions as counter and extension word the counter ends
    // as bits 64-95 of the exact sum; with zeros, as the carry.
    const int carry_start = static_cast<int>(rng_() % 5) - 2;
    for (bool is_signed : {false, true}) {
      i64_value acc = va;
      // In the signed round the counter and the extension are the upper words of the two operands.
      // In the unsigned round the counter starts between -2 and 2 and must move by the carry
      // alone.
      int counter = is_signed ? (sa < 0 ? -1 : 0) : carry_start;
      const int extension = is_signed ? (sb < 0 ? -1 : 0) : 0;
      i64_add_carry(&counter, &acc, extension, vb);
      // The start value is weighted by 2^64, so the upper half of the sum is start plus carry:
      // from -2, all ones + 1 leaves 0 in the accumulator and -1 in the counter. Multiplying, not
      // shifting, handles the negative starts.
      const Int128 sum = is_signed ? Int128{sa} + sb
                                   : Int128{carry_start} * (Int128{1} << 64) + static_cast<Int128>(UInt128{a} + b);
      // The accumulator keeps its own status word; a carry appears in the counter and not as
      // status 2.
      check(is_signed ? "add_carry signed" : "add_carry", acc, {va.status, a + b}, a, b);
      check_int(is_signed ? "add_carry signed counter" : "add_carry counter", counter,
                static_cast<int>(static_cast<int64_t>(sum >> 64)), a, b);
    }
  }

  void words(uint32_t u1, uint32_t u2) {
    // Held in 64 bits, so the sums, differences and products below are exact.
    const int64_t i1 = as_int(u1), i2 = as_int(u2);
    check("uadd32", i64_uadd32(u1, u2), {0, uint64_t{u1} + u2}, u1, u2);
    check("usub32", i64_usub32(u1, u2), {u1 < u2 ? 2 : 0, uint64_t{u1} - u2}, u1, u2);
    check("umul32", i64_umul32(u1, u2), {0, uint64_t{u1} * u2}, u1, u2);
    check("smul32", i64_smul32(as_int(u1), as_int(u2)), {0, static_cast<uint64_t>(i1 * i2)}, u1, u2);
    // The 32-bit signed sum and difference are always exact; their status
    // marks a negative result reached by adding a negative operand.
    const int64_t sum = i1 + i2;
    check("sadd32", i64_sadd32(as_int(u1), as_int(u2)), {i2 < 0 && sum < 0 ? 2 : 0, static_cast<uint64_t>(sum)}, u1, u2);
    const int64_t difference = i1 - i2;
    // Subtracting i2 adds -i2, which is negative just when i2 is positive. 5 - 7 is therefore
    // marked, and -5 - -3 is not.
    const bool added_negative = i2 != INT32_MIN && -i2 < 0;
    check("ssub32", i64_ssub32(as_int(u1), as_int(u2)),
          {added_negative && difference < 0 ? 2 : 0, static_cast<uint64_t>(difference)}, u1, u2);
  }

  void everything(uint64_t a, uint64_t b, uint32_t w, int32_t n, int start) {
    families(a, b, w);
    division_routines(a, b);
    single_value(a, w, n, start);
    pair(a, b);
    // The 32-bit functions get the low halves of a and b, so no further operands are needed.
    words(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
  }

  // From -8 to 71, so that scans also start outside the value at both ends.
  int random_start() { return static_cast<int>(rng_() % 80) - 8; }

 private:
  // Length 0 gives 0. Length 64 needs its own branch, because shifting a 64-bit one by 64 is
  // undefined.
  uint64_t bits_below(uint64_t length) { return length >= 64 ? rng_() : rng_() & ((uint64_t{1} << length) - 1); }

  // Mismatches are counted before the limit is tested, so the total stays right after printing
  // stops at 20. check_int() shares the count and the limit.
  void check(const char* what, i64_value got, Want want, uint64_t a, uint64_t b) {
    if (got == v64(want.bits, want.status)) return;
    if (++failures_ <= 20)
      ADD_FAILURE() << what << " of " << std::hex << a << ", " << b << ": got " << testing::PrintToString(got)
                    << ", want " << testing::PrintToString(v64(want.bits, want.status));
  }

  void check_int(const char* what, int64_t got, int64_t want, uint64_t a, uint64_t b) {
    if (got == want) return;
    // The operands print in hex and the results in decimal, since counters and comparison results
    // may be negative.
    if (++failures_ <= 20)
      ADD_FAILURE() << what << " of " << std::hex << a << ", " << b << std::dec << ": got " << got << ", want " << want;
  }

  std::mt19937_64 rng_;
  int failures_ = 0;
};

TEST(I64Reference, BoundaryOperands) {
  Comparison c(0x513F3);
  // Moves through the words and counts as the pairs go by, without crossing them; the loops below
  // do cross each word with each value and count.
  size_t k = 0;
  for (uint64_t a : kBoundary)
    for (uint64_t b : kBoundary) {
      ++k;
      c.everything(a, b, kBoundary32[k % std::size(kBoundary32)], kCounts[k % std::size(kCounts)], c.random_start());
    }
  for (uint64_t a : kBoundary)
    for (uint32_t w : kBoundary32) {
      // The word also serves as a full 64-bit operand, first on the right and then on the left,
      // since subtraction and division depend on the side.
      c.families(a, w, w);
      c.families(w, a, w);
      // The count doubles as the scan start, which brings in starts such as INT32_MIN and 200.
      for (int32_t n : kCounts) c.single_value(a, w, n, n);
    }
  for (uint32_t u1 : kBoundary32)
    for (uint32_t u2 : kBoundary32) c.words(u1, u2);
}

TEST(I64Reference, RandomOperands) {
  // One object serves all the rounds, so the limit of 20 printed mismatches applies to the whole
  // test.
  Comparison c(0x11101);
  for (int i = 0; i < 20000; ++i)
    c.everything(c.random_value(), c.random_value(), c.random_word(), c.random_count(), c.random_start());
}

}  // namespace
