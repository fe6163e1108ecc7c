// The local pass's arithmetic rules: multiplication, division and
// remainder by constants, comparisons with 0 and -1, comparison results
// of byte type and conversions that change nothing.
#include <array>

#include "toolchain/cc/co/lowering/o_local_internal.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The constant second operand of a register-type operation; false when
// there is none.
bool constant_operand(const GenRec* g, int64_t& value) {
  const IrRecord* c = g->operands()[2];
  if (!is_const(c) || !register_type(c->data_kind) || !register_type(g->h.data_kind)) return false;
  value = const_value(c);
  return true;
}

IrRecord* shift_count(CcRun& run, unsigned count) { return int_constant(run, kDkI2, count); }

// The statement becomes result = a op b of its own type.
void become(GenRec* g, unsigned code, IrRecord* a, IrRecord* b) {
  recode(g, code, g->h.data_kind);
  g->operands()[1] = a;
  if (b) g->operands()[2] = b;
}

// A value the sequences read more than once: a temporary or a plain
// variable as it is, anything else copied first.
IrRecord* readable_twice(LocalStatement& s, IrRecord* x) {
  if (x->kind == kKindStd || (x->kind == kKindVar && !volatile_operand(x))) return x;
  StdRec* t = new_temporary(s.run, s.op->h.data_kind);
  statement_before(s, is_memref(x) ? kLoLoad : kLoMove, s.op->h.data_kind, &t->h, x, nullptr);
  return &t->h;
}

bool signed_shift_allowed(const LocalStatement& s, unsigned type, int k) {
  return s.run.be.speed != 0 && k >= 1 && static_cast<unsigned>(k) < width_of(type) - 1;
}

// The conversions that change no bit, by result and source kind (none to
// r16): equal kinds, i4 with u4 and i8 with u8; i1/u1 and i2/u2 differ in how they
// widen.
constexpr unsigned kConvKinds = 12;
using ConvTable = std::array<std::array<bool, kConvKinds>, kConvKinds>;
constexpr ConvTable make_conv_identity() {
  ConvTable t{};
  for (unsigned k = 0; k < kConvKinds; ++k) t[k][k] = true;
  t[kDkI4][kDkU4] = t[kDkU4][kDkI4] = true;
  t[kDkI8][kDkU8] = t[kDkU8][kDkI8] = true;
  return t;
}
constexpr ConvTable kConvIdentity = make_conv_identity();
static_assert(kConvIdentity[kDkR8][kDkR8] && kConvIdentity[kDkU4][kDkI4]);
static_assert(!kConvIdentity[kDkU2][kDkI2] && !kConvIdentity[kDkI1][kDkU1] && !kConvIdentity[kDkI4][kDkI2]);

}  // namespace

// Rule 2.
bool rule_multiply(LocalStatement& s) {
  GenRec* g = s.op;
  int64_t v;
  if (!operand(g, 1) || !constant_operand(g, v)) return false;
  const unsigned type = g->h.data_kind;
  // A negative constant of a signed type is no power of two.
  if (dk_is_signed_int(type) && v < 0) return false;
  if (v == 1) {
    become(g, kLoMove, operand(g, 1), nullptr);
    return true;
  }
  if (v == 0) {
    if (volatile_operand(operand(g, 1))) return false;
    become(g, kLoMove, int_constant(s.run, type, 0), nullptr);
    return true;
  }
  const int k = power_of_two(v);
  if (k < 0 || static_cast<unsigned>(k) >= width_of(type)) return false;
  become(g, kLoShftll, operand(g, 1), shift_count(s.run, static_cast<unsigned>(k)));
  return true;
}

// Rule 3.
bool rule_divide(LocalStatement& s) {
  GenRec* g = s.op;
  int64_t v;
  IrRecord* x = operand(g, 1);
  if (!x || !constant_operand(g, v)) return false;
  const unsigned type = g->h.data_kind;
  if (dk_is_signed_int(type) && v < 0) return false;
  const int k = power_of_two(v);
  if (k < 0) return false;
  if (k == 0) {
    become(g, kLoMove, x, nullptr);
    return true;
  }
  if (dk_is_unsigned_int(type)) {
    become(g, kLoShftrl, x, shift_count(s.run, static_cast<unsigned>(k)));
    return true;
  }
  if (!signed_shift_allowed(s, type, k)) return false;
  // A negative dividend gets 2^k - 1 added before the shift, so that the
  // quotient rounds toward zero: the sign bits shifted down give it.
  const unsigned width = width_of(type);
  StdRec* t0 = new_temporary(s.run, type);
  statement_before(s, is_memref(x) ? kLoLoad : kLoMove, type, &t0->h, x, nullptr);
  IrRecord* t1 = &t0->h;
  if (k > 1) {
    StdRec* t = new_temporary(s.run, type);
    statement_before(s, kLoShftra, type, &t->h, &t0->h, shift_count(s.run, static_cast<unsigned>(k - 1)));
    t1 = &t->h;
  }
  StdRec* t2 = new_temporary(s.run, type);
  statement_before(s, kLoShftrl, type, &t2->h, t1, shift_count(s.run, width - static_cast<unsigned>(k)));
  StdRec* t3 = new_temporary(s.run, type);
  statement_before(s, kLoAdd, type, &t3->h, &t0->h, &t2->h);
  become(g, kLoShftra, &t3->h, shift_count(s.run, static_cast<unsigned>(k)));
  return true;
}

// Rule 4.
bool rule_remainder(LocalStatement& s) {
  GenRec* g = s.op;
  int64_t v;
  IrRecord* x = operand(g, 1);
  if (!x || !constant_operand(g, v)) return false;
  const unsigned type = g->h.data_kind;
  if (dk_is_signed_int(type) && v < 0) return false;
  const int k = power_of_two(v);
  if (k < 0) return false;
  if (dk_is_unsigned_int(type)) {
    become(g, kLoAnd, x, int_constant(s.run, type, v - 1));
    return true;
  }
  if (k == 0 || !signed_shift_allowed(s, type, k)) return false;
  // The remainder of |x|, with x's sign put back: s is 0 or -1, u 0 or 1.
  const unsigned width = width_of(type);
  x = readable_twice(s, x);
  StdRec* sign = new_temporary(s.run, type);
  statement_before(s, kLoShftra, type, &sign->h, x, shift_count(s.run, width - 1));
  StdRec* one = new_temporary(s.run, type);
  statement_before(s, kLoShftrl, type, &one->h, x, shift_count(s.run, width - 1));
  StdRec* a1 = new_temporary(s.run, type);
  statement_before(s, kLoExor, type, &a1->h, x, &sign->h);
  StdRec* a2 = new_temporary(s.run, type);
  statement_before(s, kLoAdd, type, &a2->h, &a1->h, &one->h);
  StdRec* a3 = new_temporary(s.run, type);
  statement_before(s, kLoAnd, type, &a3->h, &a2->h, int_constant(s.run, type, v - 1));
  StdRec* a4 = new_temporary(s.run, type);
  statement_before(s, kLoExor, type, &a4->h, &a3->h, &sign->h);
  become(g, kLoAdd, &a4->h, &one->h);
  return true;
}

// Rule 5.
bool rule_compare_constant(LocalStatement& s) {
  GenRec* g = s.op;
  IrRecord* x = operand(g, 1);
  IrRecord* result = operand(g, 0);
  int64_t v;
  if (!x || !result || !constant_operand(g, v)) return false;
  const unsigned type = g->h.data_kind;
  const unsigned width = width_of(type);
  const bool is_signed = dk_is_signed_int(type);
  const int64_t all_ones = is_signed ? -1 : static_cast<int64_t>((uint64_t{1} << width) - 1);
  const unsigned code = g->h.code;
  if (v != 0 && v != all_ones) return false;
  const bool zero = v == 0;
  // x < 0 and x <= -1 ask for the sign bit, x >= 0 and x > -1 for its
  // complement; other pairs are no such tests.
  bool negative;
  if ((code == kLoLt && zero) || (code == kLoLe && !zero))
    negative = true;
  else if ((code == kLoGe && zero) || (code == kLoGt && !zero))
    negative = false;
  else
    return false;
  // The value comes out in the comparison's type: a result of another
  // type takes it only through the conversion that follows.
  GenRec* next = next_statement(g);
  const bool converted = next && next->h.code == kLoConv && operand(next, 1) == result;
  if (result->data_kind != type) {
    if (!converted || result->kind != kKindStd) return false;
    result->data_kind = static_cast<uint8_t>(type);
  }
  if (converted) next->h.data_kind = static_cast<uint8_t>(type);
  if (!is_signed) {
    // Unsigned: x < 0 and x > all ones never hold, x >= 0 and
    // x <= all ones always.
    const bool always = zero ? code == kLoGe : code == kLoLe;
    recode(g, kLoMove, type);
    operand(g, 1) = int_constant(s.run, type, always ? 1 : 0);
    return true;
  }
  IrRecord* shifted = x;
  if (!negative) {
    StdRec* t = new_temporary(s.run, type);
    statement_before(s, kLoNot, type, &t->h, x, nullptr);
    shifted = &t->h;
  }
  recode(g, kLoShftrl, type);
  operand(g, 1) = shifted;
  operand(g, 2) = shift_count(s.run, width - 1);
  return true;
}

// Rule 6.
bool rule_compare_byte_result(LocalStatement& s) {
  GenRec* g = s.op;
  if (!(s.run.be.target_flags & kTargetEnh0006) || !s.optimised) return false;
  IrRecord* result = operand(g, 0);
  if (!result || result->kind != kKindStd || dk_is_real(g->h.data_kind)) return false;
  GenRec* next = next_statement(g);
  if (!next || next->h.code != kLoConv || operand(next, 1) != result || !operand(next, 0)) return false;
  const unsigned target = operand(next, 0)->data_kind;
  if (target != kDkI1 && target != kDkU1) return false;
  result->data_kind = static_cast<uint8_t>(target);
  recode(next, kLoMove, target);
  return true;
}

// Rule 10.
bool rule_identity_conv(LocalStatement& s) {
  GenRec* g = s.op;
  const IrRecord* result = operand(g, 0);
  const unsigned source = g->h.data_kind;
  unsigned target;
  if (g->extra && g->extra->kind == kKindTed)
    target = g->extra->data_kind;
  else if (result)
    target = result->data_kind;
  else
    return false;
  if (source >= kConvKinds || target >= kConvKinds || !kConvIdentity[target][source]) return false;
  recode(g, kLoMove, source);
  g->extra = nullptr;
  return true;
}

}  // namespace cc
