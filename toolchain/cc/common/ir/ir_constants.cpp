/*
 * Makes the compiler's constant records and folds operations on them. A numeric value is brought
 * to its kind's stored form and looked up by words, table and kind; only a miss makes a record, so
 * equal values share one. Folds and conversions read their operands, compute, and return through
 * the same lookup. Faults are reported in the shared arith_status, which fold_const and
 * convert_const clear first, so it has to be read before the next such call. consts_init must run
 * before the cached zeros and ones are used.
 */
#include "toolchain/cc/common/ir/ir_constants.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

#include "toolchain/cc/common/phases.h"

namespace cc {

namespace {

constexpr uint32_t kErrIntKind = 0xF10000;
constexpr uint32_t kErrRealOp = 0xF10001;
constexpr uint32_t kErrConvert = 0xF1000A;

bool is_int_kind(unsigned k) {
  return (k >= kDkI1 && k <= kDkU8) || k == kDkL1 || k == kDkL4 || k == kDkCc;
}

ConstTableId table_of(unsigned k) {
  switch (k) {
    case kDkI1: case kDkU1: case kDkL1: case kDkCc: return kCt1;
    case kDkI2: case kDkU2: return kCt2;
    case kDkI8: case kDkU8: return kCt8;
    default: return kCt4;
  }
}

// Lookup compares whole words, so a value needs one fixed pattern per kind: signed kinds are
// sign-extended, unsigned ones zero-extended. 200 becomes 0xFFFFFFC8 (-56) as i1 and 0xC8 as u1.
uint32_t normalise(unsigned k, uint32_t v) {
  switch (k) {
    case kDkI1: return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(v)));
    case kDkI2: return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(v)));
    case kDkU1: case kDkL1: case kDkCc: return v & 0xFF;
    case kDkU2: return v & 0xFFFF;
    default: return v;
  }
}

unsigned bits_of(unsigned k) { return 8u * kDataKinds[k].size; }

uint8_t align_of(unsigned k) { return k == kDkChar ? 1 : kDataKinds[k].align; }

CntRec* new_const(IrState& ir, unsigned k, size_t extra = 0) {
  auto* c = reinterpret_cast<CntRec*>(ir_new_record(ir, kKindCnt, static_cast<uint8_t>(k), sizeof(CntRec) + extra));
  c->align = align_of(k);
  return c;
}

// Links a new record into its bucket's window of the table's list.
void insert(ConstTable& t, unsigned b, CntRec* c) {
  // The records of a bucket stay adjacent in the table's single list. A bucket's first record goes
  // in front of the whole list, a later one right behind the bucket's last, so first[b] to last[b]
  // spans that bucket alone.
  CntRec* last = t.last[b];
  if (!last) {
    c->h.link = reinterpret_cast<IrRecord*>(t.head);
    t.head = c;
    if (!t.tail) t.tail = c;
    t.first[b] = c;
  } else {
    c->h.link = last->h.link;
    last->h.link = reinterpret_cast<IrRecord*>(c);
    if (t.tail == last) t.tail = c;
  }
  t.last[b] = c;
}

// The record of a value, from the index that stands beside the windows
// (a window holds the same record: the values are unique).
CntRec* find_numeric(const IrState& ir, const ConstKey& key) {
  const auto it = ir.const_index.find(key);
  return it == ir.const_index.end() ? nullptr : it->second;
}

// Keyed by bit pattern, not by numeric value: 0.0 and -0.0 get separate records, and a NaN finds
// its own record again. An r4 fills only the first word; the second stays zero so that equal
// values have equal keys.
CntRec* real_const(IrState& ir, ConstTableId id, unsigned k, const void* bytes, size_t n) {
  uint32_t w[2] = {0, 0};
  std::memcpy(w, bytes, n);
  ConstTable& t = ir.consts[id];
  const unsigned b = (k + w[0]) % kConstBuckets;
  ++ir.const_lookups;
  const ConstKey key{w[0], w[1], id, static_cast<uint8_t>(k)};
  if (CntRec* c = find_numeric(ir, key)) return c;
  CntRec* c = new_const(ir, k);
  std::memcpy(c->w, w, sizeof w);
  insert(t, b, c);
  ir.const_index.emplace(key, c);
  return c;
}

CntRec* make_real(IrState& ir, unsigned k, long double v) {
  if (k == kDkR4) {
    const float f = static_cast<float>(v);
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return real_const_r4(ir, bits);
  }
  const double d = static_cast<double>(v);
  return k == kDkR8 ? real_const_r8(ir, d) : real_const_r16(ir, d);
}

int real_index(unsigned k) { return k - kDkR4; }

bool is_unsigned_value(unsigned k) { return dk_is_unsigned_int(k) || k == kDkL4 || k == kDkL1 || k == kDkCc; }

// The floating faults of one fold, as the trap handler records them.
void note_fp_faults() {
  // Invalid outranks overflow, and overflow outranks underflow. With none raised, arith_status
  // keeps its value; an inexact result is not reported.
  const int raised = std::fetestexcept(FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW);
  if (raised & FE_INVALID) arith_status = 4;
  else if (raised & FE_OVERFLOW) arith_status = 6;
  else if (raised & FE_UNDERFLOW) arith_status = 7;
}

// Folds that change nothing hand back the shared operand record itself, so the result must not be
// written to.
CntRec* mutable_of(const CntRec* c) { return const_cast<CntRec*>(c); }

// Computes in 64 bits and lets int_const cut the result to the kind, so sums wrap without a
// status: i1 100 + 100 is 200, stored as -56. A missing right operand counts as 0.
CntRec* fold_int(IrState& ir, unsigned op, const CntRec* l, const CntRec* r) {
  const unsigned k = l->h.data_kind;
  const bool is_signed = dk_is_signed_int(k);
  const unsigned bits = bits_of(k);
  const int64_t a = const_int_value(l);
  const int64_t b = r ? const_int_value(r) : 0;
  const auto make = [&](int64_t v) { return int_const(ir, k, 0, static_cast<uint32_t>(v)); };
  const unsigned cmp_kind = k == kDkI4 ? kDkI4 : kDkI2;
  const auto truth = [&](bool t) { return int_const(ir, cmp_kind, 0, t ? 1 : 0); };
  const uint64_t mask = bits == 32 ? 0xFFFFFFFFull : (1ull << bits) - 1;
  switch (op) {
    case kFoldIdentity: return mutable_of(l);
    case kFoldNeg:
      // The 64-bit result 2147483648 is cut back to INT32_MIN, so only the status shows the
      // overflow.
      if (k == kDkI4 && a == INT32_MIN) arith_status = 2;
      return make(-a);
    case kFoldLogNot: return make(a == 0);
    case kFoldBitNot: return make(~a);
    case kFoldAdd: return make(a + b);
    case kFoldSub: return make(a - b);
    // Two u4 operands can exceed INT64_MAX, as 4294967295 squared does, so the product is taken
    // unsigned, where wrapping is defined.
    case kFoldMul: return make(static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)));
    case kFoldDiv:
    case kFoldRem:
      if (b == 0) {
        arith_status = 1;
        return mutable_of(l);
      }
      // The true quotient 2147483648 does not fit i4 and is held at INT32_MAX, with remainder 0.
      // Shorter signed kinds wrap instead: i1 -128 / -1 gives -128 and no status.
      if (k == kDkI4 && a == INT32_MIN && b == -1) {
        arith_status = 2;
        return make(op == kFoldDiv ? INT32_MAX : 0);
      }
      return make(op == kFoldDiv ? a / b : a % b);
    case kFoldOr: return make(a | b);
    case kFoldAnd: return make(a & b);
    case kFoldXor: return make(a ^ b);
    case kFoldEq: return truth(a == b);
    case kFoldNe: return truth(a != b);
    case kFoldLt: return truth(a < b);
    case kFoldLe: return truth(a <= b);
    case kFoldGt: return truth(a > b);
    case kFoldGe: return truth(a >= b);
    case kFoldShr:
    case kFoldShl:
    case kFoldShrLogical: {
      // A count outside the kind's width sets the status, yet the shift is still done with the low
      // five bits of the count: an i4 shifted by 33 moves by 1.
      if (b < 0 || b > static_cast<int64_t>(bits) - 1) arith_status = 2;
      const unsigned n = static_cast<unsigned>(b) & 31;
      if (op == kFoldShl) return make(static_cast<int64_t>(static_cast<uint64_t>(a) << n));
      if (op == kFoldShr && is_signed) return make(a >> n);
      // The mask drops the sign extension above the kind's width, which would otherwise move into
      // the result: i1 -2 shifted right by 1 is 0xFE >> 1 = 127.
      return make(static_cast<int64_t>((static_cast<uint64_t>(a) & mask) >> n));
    }
    case kFoldNothing:
      arith_status = 2;
      return make(0);
    default:
      if (k == kDkI4) ir_internal_error(ir, kErrIntKind);
      return make(0);
  }
}

// i8 and u8, exactly in 64 bits.
CntRec* fold_int64(IrState& ir, unsigned op, const CntRec* l, const CntRec* r) {
  const unsigned k = l->h.data_kind;
  const bool is_signed = k == kDkI8;
  const auto word = [](const CntRec* c) { return c ? (uint64_t{c->w[0]} << 32) | c->w[1] : 0; };
  // Sums, products and left shifts use the unsigned words, where wrapping is defined; the signed
  // views serve signed division, ordering and arithmetic right shifts.
  const uint64_t ua = word(l), ub = word(r);
  const int64_t a = static_cast<int64_t>(ua), b = static_cast<int64_t>(ub);
  const auto make = [&](uint64_t v) {
    return int_const(ir, k, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v));
  };
  const auto truth = [&](bool t) { return int_const(ir, kDkI2, 0, t ? 1 : 0); };
  const auto less = [&](bool strict) {
    if (is_signed) return strict ? a < b : a <= b;
    return strict ? ua < ub : ua <= ub;
  };
  switch (op) {
    case kFoldIdentity: return mutable_of(l);
    case kFoldNeg:
      if (is_signed && a == INT64_MIN) arith_status = 2;
      return make(0 - ua);
    case kFoldLogNot: return make(ua == 0);
    case kFoldBitNot: return make(~ua);
    case kFoldAdd: return make(ua + ub);
    case kFoldSub: return make(ua - ub);
    case kFoldMul: return make(ua * ub);
    case kFoldDiv:
    case kFoldRem:
      if (ub == 0) {
        arith_status = 1;
        return mutable_of(l);
      }
      if (!is_signed) return make(op == kFoldDiv ? ua / ub : ua % ub);
      // This quotient does not fit in 64 bits and is undefined in C++, so it must be caught ahead
      // of the division below.
      if (a == INT64_MIN && b == -1) {
        arith_status = 2;
        return make(op == kFoldDiv ? static_cast<uint64_t>(INT64_MAX) : 0);
      }
      return make(static_cast<uint64_t>(op == kFoldDiv ? a / b : a % b));
    case kFoldOr: return make(ua | ub);
    case kFoldAnd: return make(ua & ub);
    case kFoldXor: return make(ua ^ ub);
    case kFoldEq: return truth(ua == ub);
    case kFoldNe: return truth(ua != ub);
    case kFoldLt: return truth(less(true));
    case kFoldLe: return truth(less(false));
    case kFoldGt: return truth(!less(false));
    case kFoldGe: return truth(!less(true));
    case kFoldShr:
    case kFoldShl:
    case kFoldShrLogical: {
      if (b < 0 || b > 63) arith_status = 2;
      const unsigned n = static_cast<unsigned>(ub) & 63;
      if (op == kFoldShl) return make(ua << n);
      if (op == kFoldShr && is_signed) return make(static_cast<uint64_t>(a >> n));
      return make(ua >> n);
    }
    case kFoldNothing:
      arith_status = 2;
      return make(0);
    default: return make(0);
  }
}

CntRec* fold_real(IrState& ir, unsigned op, const CntRec* l, const CntRec* r) {
  const unsigned k = l->h.data_kind;
  const long double a = const_real_value(l);
  const long double b = r ? const_real_value(r) : 0.0L;
  const auto truth = [&](bool t) { return int_const(ir, kDkI2, 0, t ? 1 : 0); };
  // The flags are sticky: those left by earlier arithmetic would otherwise be reported as faults
  // of this fold.
  std::feclearexcept(FE_ALL_EXCEPT);
  CntRec* result = nullptr;
  switch (op) {
    case kFoldIdentity: return mutable_of(l);
    case kFoldNeg: result = make_real(ir, k, -a); break;
    case kFoldLogNot: result = make_real(ir, k, a == 0 ? 1.0L : 0.0L); break;
    case kFoldAdd: result = make_real(ir, k, a + b); break;
    case kFoldSub: result = make_real(ir, k, a - b); break;
    case kFoldMul: result = make_real(ir, k, a * b); break;
    case kFoldDiv:
      result = make_real(ir, k, a / b);
      // A status set here keeps note_fp_faults from running below, so 0 / 0 reports 5 although it
      // also raises the invalid flag.
      if (b == 0) arith_status = 5;
      break;
    // Nothing is computed for these: r4 keeps the left operand, the
    // wider kinds the right one.
    case 10:
    case 20: return mutable_of(k == kDkR4 || !r ? l : r);
    case kFoldNothing:
      arith_status = 2;
      return zero_const(ir, k);
    case kFoldEq: return truth(a == b);
    case kFoldNe: return truth(a != b);
    // Computed as not-greater-or-equal and not-greater, so unordered
    // operands count as less.
    case kFoldLt: return truth(!(a >= b));
    case kFoldLe: return truth(!(a > b));
    case kFoldGt: return truth(a > b);
    case kFoldGe: return truth(a >= b);
    default: ir_internal_error(ir, kErrRealOp);
  }
  if (arith_status == 0) note_fp_faults();
  return result;
}

}  // namespace

// For u8 the result carries only the bits: 2^64 - 1 reads as -1, and convert_const casts it back
// to uint64_t before using its value.
int64_t const_int_value(const CntRec* c) {
  const unsigned k = c->h.data_kind;
  if (k == kDkI8) return static_cast<int64_t>((uint64_t{c->w[0]} << 32) | c->w[1]);
  if (k == kDkU8) return static_cast<int64_t>((uint64_t{c->w[0]} << 32) | c->w[1]);
  if (is_unsigned_value(k)) return c->w[0];
  return static_cast<int32_t>(c->w[0]);
}

double const_real_value(const CntRec* c) {
  if (c->h.data_kind == kDkR4) {
    float f;
    std::memcpy(&f, c->w, 4);
    return f;
  }
  double d;
  std::memcpy(&d, c->w, 8);
  return d;
}

// The order matters. Tables, indexes and small-value slots are emptied before the first int_const,
// which fills them, and real_one is converted from i4_cached[1], so the i4 constants must exist by
// then.
void consts_init(IrState& ir) {
  std::memset(ir.consts, 0, sizeof ir.consts);
  ir.const_index.clear();
  ir.char_const_index.clear();
  std::memset(ir.small_i4, 0, sizeof ir.small_i4);
  std::memset(ir.small_u4, 0, sizeof ir.small_u4);
  ir.const_lookups = 0;
  ir.i2_one = int_const(ir, kDkI2, 0, 1);
  const uint32_t cached[7] = {0, 1, 2, 4, 8, 16, 32};
  for (int i = 0; i < 7; ++i) ir.i4_cached[i] = int_const(ir, kDkI4, 0, cached[i]);
  ir.real_zero[0] = real_const_r4(ir, 0);
  ir.real_zero[1] = real_const_r8(ir, 0.0);
  ir.real_zero[2] = real_const_r16(ir, 0.0);
  for (unsigned k = kDkR4; k <= kDkR16; ++k) ir.real_one[real_index(k)] = convert_const(ir, k, ir.i4_cached[1]);
}

// The small-value slots and cached constants keep their pointers here, so consts_init has to run
// before constants are requested again.
void release_const_tables(IrState& ir) {
  std::memset(ir.consts, 0, sizeof ir.consts);
  ir.const_index = {};
  ir.char_const_index = {};
}

// The words must already have the kind's stored form, as int_const passes them. The bucket only
// decides the place in the list; the index decides whether the value exists. With create false, a
// miss gives null and adds nothing.
CntRec* int_const_lookup(IrState& ir, ConstTableId id, unsigned k, uint32_t w0, uint32_t w1, bool create) {
  ConstTable& t = ir.consts[id];
  const unsigned b = (k + w0 + w1) % kConstBuckets;
  ++ir.const_lookups;
  const ConstKey key{w0, w1, id, static_cast<uint8_t>(k)};
  if (CntRec* c = find_numeric(ir, key)) return c;
  if (!create) return nullptr;
  CntRec* c = new_const(ir, k);
  c->w[0] = w0;
  c->w[1] = w1;
  insert(t, b, c);
  ir.const_index.emplace(key, c);
  return c;
}

CntRec* int_const(IrState& ir, unsigned k, uint32_t high, uint32_t low) {
  if (!is_int_kind(k)) ir_internal_error(ir, kErrIntKind);
  if (k == kDkI8 || k == kDkU8) return int_const_lookup(ir, kCt8, k, high, low, true);
  const uint32_t v = normalise(k, low);
  // i4 and u4 values from 0 to 16 have direct slots, filled on first use, so later calls skip the
  // index. A negative i4 is a large unsigned word here and fails the test.
  if ((k == kDkI4 || k == kDkU4) && v <= 16) {
    CntRec*& slot = (k == kDkI4 ? ir.small_i4 : ir.small_u4)[v];
    if (!slot) slot = int_const_lookup(ir, kCt4, k, v, 0, true);
    return slot;
  }
  return int_const_lookup(ir, table_of(k), k, v, 0, true);
}

CntRec* real_const_r4(IrState& ir, uint32_t bits) { return real_const(ir, kCtR4, kDkR4, &bits, 4); }
CntRec* real_const_r8(IrState& ir, double value) { return real_const(ir, kCtR8, kDkR8, &value, 8); }
CntRec* real_const_r16(IrState& ir, double value) { return real_const(ir, kCtR16, kDkR16, &value, 8); }

// Enters the record in no table or index, so equal texts made here stay separate. With length 0
// the bytes pointer is not read.
CntRec* char_const_new(IrState& ir, const void* bytes, uint32_t length) {
  CntRec* c = new_const(ir, kDkChar, length);
  c->w[0] = length;
  if (length) std::memcpy(c->chars(), bytes, length);
  return c;
}

CntRec* char_const(IrState& ir, const void* bytes, uint32_t length) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  uint32_t hash = length;
  // The sum stops at the first zero byte, so the texts A, 0, B and A, 0, C both give 3 + 65 = 68
  // and share a bucket. The index compares the full length and keeps them apart.
  for (uint32_t i = 0; i < length && p[i]; ++i) hash += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(p[i])));
  ConstTable& t = ir.consts[kCtChar];
  const unsigned b = hash % kConstBuckets;
  ++ir.const_lookups;
  const auto found = ir.char_const_index.find(std::string_view(reinterpret_cast<const char*>(p), length));
  if (found != ir.char_const_index.end()) return found->second;
  CntRec* c = char_const_new(ir, bytes, length);
  insert(t, b, c);
  ir.char_const_index.emplace(c->text(), c);
  return c;
}

CntRec* zero_const(IrState& ir, unsigned k) {
  if (dk_is_real(k)) return ir.real_zero[real_index(k)];
  return int_const(ir, k, 0, 0);
}

CntRec* one_const(IrState& ir, unsigned k) {
  if (dk_is_real(k)) return ir.real_one[real_index(k)];
  return int_const(ir, k, 0, 1);
}

bool const_is_zero(const CntRec* c) {
  const unsigned k = c->h.data_kind;
  if (k == kDkI8 || k == kDkU8) return c->w[0] == 0 && c->w[1] == 0;
  return c->w[0] == 0;
}

bool const_is_one(const IrState& ir, const CntRec* c) {
  const unsigned k = c->h.data_kind;
  if (k == kDkI8 || k == kDkU8) return c->w[0] == 0 && c->w[1] == 1;
  if ((k >= kDkI1 && k <= kDkI4) || (k >= kDkU1 && k <= kDkU4) || k == kDkL1 || k == kDkL4) return c->w[0] == 1;
  ir_internal_error(ir, kErrIntKind);
}

// The left operand's kind alone picks the fold. With a 64-bit left operand the right one must be
// 64-bit too, shift counts included, because fold_int64 reads both words: an i4 3 is stored as {3,
// 0} and would read as 3 * 2^32.
CntRec* fold_const(IrState& ir, unsigned op, const CntRec* left, const CntRec* right) {
  arith_status = 0;
  const unsigned k = left->h.data_kind;
  if ((k >= kDkI1 && k <= kDkI4) || (k >= kDkU1 && k <= kDkU4)) return fold_int(ir, op, left, right);
  if (k == kDkI8 || k == kDkU8) return fold_int64(ir, op, left, right);
  if (dk_is_real(k)) return fold_real(ir, op, left, right);
  ir_internal_error(ir, kErrIntKind);
}

CntRec* convert_const(IrState& ir, unsigned target, const CntRec* c, bool* lossy) {
  arith_status = 0;
  const unsigned k = c->h.data_kind;
  const bool from_real = dk_is_real(k);
  long double source;
  if (from_real) source = const_real_value(c);
  else if (k == kDkU8) source = static_cast<long double>(static_cast<uint64_t>(const_int_value(c)));
  else source = static_cast<long double>(const_int_value(c));
  CntRec* result;
  switch (target) {
    case kDkI1: case kDkI2: case kDkU1: case kDkU2: case kDkI4: case kDkU4: {
      uint32_t word;
      if (!from_real) {
        // A 64-bit constant has its low half in w[1]. int_const then cuts the word to the target:
        // i4 300 becomes 44 as u1.
        word = (k == kDkI8 || k == kDkU8) ? c->w[1] : c->w[0];
      } else {
        // Within the 64-bit range the low 32 bits are kept, so 4294967297.0 becomes i4 1. The
        // negated range test also catches a NaN. For one- and two-byte targets int_const cuts the
        // indefinite value to 0.
        const long double t = std::trunc(source);
        // Out of range, the machine's conversion gives the integer
        // indefinite value.
        if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L)) word = 0x80000000u;
        else word = static_cast<uint32_t>(static_cast<int64_t>(t));
      }
      result = int_const(ir, target, 0, word);
      break;
    }
    case kDkI8: case kDkU8: {
      // The 64-bit kinds: an integer keeps its value (its bits from the
      // other 64-bit kind), a real is truncated, out of range the
      // indefinite value.
      uint64_t v;
      if (!from_real) {
        v = static_cast<uint64_t>(const_int_value(c));
      } else {
        const long double t = std::trunc(source);
        // The unsigned range is tried first, since 1e19 fits u8 but not int64_t. A negative value
        // takes the signed path and keeps its bits: -1.0 becomes 2^64 - 1.
        if (target == kDkU8 && t >= 0 && t < 18446744073709551616.0L) v = static_cast<uint64_t>(t);
        else if (t >= -9223372036854775808.0L && t < 9223372036854775808.0L) v = static_cast<uint64_t>(static_cast<int64_t>(t));
        else v = uint64_t{1} << 63;
      }
      result = int_const(ir, target, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v));
      break;
    }
    case kDkR4: case kDkR8: case kDkR16:
      std::feclearexcept(FE_ALL_EXCEPT);
      result = make_real(ir, target, source);
      note_fp_faults();
      break;
    default: ir_internal_error(ir, kErrConvert);
  }
  // Lossy means the result, read back, differs from the source. i8 -1 to u8 keeps every bit but
  // reads back as 2^64 - 1, so it counts as lossy.
  if (lossy && dk_is_long_long(target)) {
    const long double back = target == kDkU8 ? static_cast<long double>(static_cast<uint64_t>(const_int_value(result)))
                                             : static_cast<long double>(const_int_value(result));
    *lossy = !(back == source);
  } else if (lossy) {
    const long double back = dk_is_real(target) ? static_cast<long double>(const_real_value(result))
                             : target == kDkU4 || target == kDkU2 || target == kDkU1
                                 ? static_cast<long double>(static_cast<uint32_t>(const_int_value(result)))
                                 : static_cast<long double>(const_int_value(result));
    *lossy = !(back == source);
  }
  return result;
}

// Does not clear arith_status, unlike fold_const, so a caller that tests it has to clear it
// beforehand.
CntRec* real_quotient_r4(IrState& ir, int32_t a, int32_t b) {
  if (b == 0) arith_status = 5;
  const double q = static_cast<double>(a) / static_cast<double>(b);
  // The infinity or NaN of a zero divisor must not reach frexp, which leaves the exponent
  // unspecified for them.
  if (q == 0 || !std::isfinite(q)) return make_real(ir, kDkR4, q);
  // To single precision with the dropped bits rounded half up (away from
  // zero on a tie), not to the nearest even.
  int e;
  const double m = std::frexp(std::fabs(q), &e);
  // Scaling by 2^24 puts the 24 significand bits of an r4 before the point. 16777217 / 1 gives
  // 8388608.5, which becomes 8388609 and, times 2, 16777218; rounding to even would give 16777216.
  const double kept = std::floor(std::ldexp(m, 24) + 0.5);
  const float f = static_cast<float>(std::copysign(std::ldexp(kept, e - 24), q));
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return real_const_r4(ir, bits);
}

CntRec* real_quotient_r8(IrState& ir, int32_t a, int32_t b) {
  if (b == 0) arith_status = 5;
  return make_real(ir, kDkR8, static_cast<double>(a) / static_cast<double>(b));
}

// The limit comes from the shifted kind, not the count's: 0 to 31 for a 4-byte kind. A u8 count of
// 2^63 or more reads as negative and is refused.
bool shift_in_range(const CntRec* count, unsigned data_kind) {
  const int64_t n = const_int_value(count);
  return n >= 0 && n <= static_cast<int64_t>(8 * kDataKinds[data_kind].size) - 1;
}

}  // namespace cc
