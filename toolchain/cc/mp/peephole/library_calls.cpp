/*
 * Replaces calls to a few known routines by single operations or by their result.
 * RewriteRoutineCall picks the rule from the routine's number and the switch bits; each rule
 * checks its arguments first and hands back the unchanged call when something does not fit. A rule
 * that applies inserts its operation before the call, moves the use counts over, points a result
 * temporary's def at its new definer and deletes the call. The square root rule instead alters the
 * exponential already in the block and answers null, as its own operation is gone.
 */
#include "toolchain/cc/mp/peephole/library_calls.h"

#include <optional>
#include <string_view>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/peephole/peephole_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool wide_pointer(const IrRecord* r) { return r && (r->data_kind == kDkI4 || r->data_kind == kDkU4); }

// The operation an argument temporary is the address of: an addr.
GenRec* address_of(IrRecord* arg) {
  GenRec* d = std_definer(arg);
  return d && d->h.code == kGoAddr ? d : nullptr;
}

// The characters of a variable initialised with one character array.
std::optional<std::string_view> literal_chars(const IrRecord* r) {
  if (!is_kind(r, kKindVar)) return std::nullopt;
  const IrRecord* i = reinterpret_cast<const VarRec*>(r)->inits;
  // Exactly one initialiser, used once and holding characters, is accepted; a list or a repeated
  // one answers nothing.
  if (!i || i->kind != kKindIcd || i->link) return std::nullopt;
  const auto* icd = reinterpret_cast<const IcdRec*>(i);
  const IrRecord* v = icd->value;
  if (icd->count != 1 || !is_kind(v, kKindCnt) || v->data_kind != kDkChar) return std::nullopt;
  return reinterpret_cast<const CntRec*>(v)->text();
}

// The characters up to the first zero of the literal an argument is the
// address of; none without a zero.
std::optional<std::string_view> literal_string(IrRecord* arg) {
  GenRec* a = address_of(arg);
  if (!a) return std::nullopt;
  const std::optional<std::string_view> chars = literal_chars(op_at(a, 1));
  if (!chars) return std::nullopt;
  // An array holding a, b, zero, c gives ab; without a zero the string's end lies outside the
  // known characters.
  const size_t zero = chars->find('\0');
  if (zero == std::string_view::npos) return std::nullopt;
  return chars->substr(0, zero);
}

MemRefRec* new_memref(CcRun& run, uint8_t kind, uint8_t data_kind) {
  return reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kind, data_kind, sizeof(MemRefRec)));
}

// The block a pointer argument addresses, length bytes long: the
// variable it is the address of, a copy of the descriptor it is the
// address of, or the bytes the pointer itself points to.
MemRefRec* length_descriptor(CcRun& run, IrRecord* pointer, IrRecord* length, uint8_t data_kind) {
  MemRefRec* m = nullptr;
  GenRec* a = address_of(pointer);
  IrRecord* object = a ? op_at(a, 1) : nullptr;
  if (is_kind(object, kKindVar)) {
    const auto* v = reinterpret_cast<const VarRec*>(object);
    m = new_memref(run, kKindBxd, data_kind);
    m->base = object;
    m->align = v->align ? v->align : 1;
  } else if (is_memref(object)) {
    m = new_memref(run, object->kind, data_kind);
    // Copying the object's descriptor brings its base, index and displacement along, while the new
    // record keeps its own header and with it data_kind.
    const IrRecord h = m->h;
    *m = *reinterpret_cast<const MemRefRec*>(object);
    m->h = h;
  } else {
    m = new_memref(run, kKindAxd, kDkI1);
    m->base = pointer;
    m->align = 1;
  }
  m->misalign = 0;
  // The length travels in extra; the address rules of this stage leave descriptors with the flag
  // alone.
  m->extra = length;
  m->flags |= kRefHasExtra;
  // A length known only at run time leaves size 0; extra is then the one place that tells it.
  m->size = is_kind(length, kKindCnt) ? static_cast<uint32_t>(const_int_value(reinterpret_cast<CntRec*>(length))) : 0;
  return m;
}

// The call replaced by the operation: counts of the call's temporaries
// given back, the new operation's taken; then, when the call's value is
// read, the value the routine answers moved into its result.
GenRec* replace_call(CcRun& run, OudRec* b, GenRec* call, GenRec* made, IrRecord* answer) {
  // The counts are moved by hand here, so the deletion at the end is told not to give them back
  // again.
  AdjustUseCounts(call, -1);
  AdjustUseCounts(made, 1);
  IrRecord* result = op_at(call, 0);
  GenRec* last = made;
  if (answer && result_used(call)) {
    last = gen_insert(run, b, made, false, kGoMove);
    last->h.data_kind = result->data_kind;
    op_slot(last, 0) = result;
    op_slot(last, 1) = answer;
    // The temporary's definer must be the new move, since ForwardCopy and DeleteDeadAssignments
    // compare def with the operation at hand.
    if (StdRec* s = as_std(result)) s->def = &last->h;
    AdjustUseCounts(last, 1);
  }
  DeleteOperation(run, b, call, false);
  return last;
}

GenRec* block_copy(CcRun& run, OudRec* b, GenRec* call, IrRecord* d, IrRecord* s, IrRecord* n) {
  GenRec* c = gen_insert(run, b, call, true, kPhCmove);
  c->h.data_kind = kDkChar;
  op_slot(c, 0) = &length_descriptor(run, d, n, kDkChar)->h;
  op_slot(c, 1) = &length_descriptor(run, s, n, kDkChar)->h;
  op_slot(c, 2) = n;
  // Both strcpy and memcpy return their destination, so d is the answer if the result is read.
  return replace_call(run, b, call, c, d);
}

GenRec* strcpy_call(CcRun& run, OudRec* b, GenRec* call, const std::vector<IrRecord*>& args) {
  if (args.size() != 2 || !wide_pointer(args[0])) return call;
  const std::optional<std::string_view> text = literal_string(args[1]);
  if (!text) return call;
  // The terminating zero is copied too: abc takes 4 bytes, an empty literal 1.
  IrRecord* n = &int_const(run.ir, kDkU2, 0, static_cast<uint32_t>(text->size() + 1))->h;
  return block_copy(run, b, call, args[0], args[1], n);
}

GenRec* memcpy_call(CcRun& run, OudRec* b, GenRec* call, const std::vector<IrRecord*>& args) {
  // The length need not be a constant: length_descriptor takes either.
  if (args.size() != 3 || !wide_pointer(args[0]) || !wide_pointer(args[1]) || !args[2]) return call;
  return block_copy(run, b, call, args[0], args[1], args[2]);
}

GenRec* memset_call(CcRun& run, OudRec* b, GenRec* call, const std::vector<IrRecord*>& args) {
  if (args.size() != 3 || !wide_pointer(args[0]) || !args[1] || !args[2]) return call;
  GenRec* c = gen_insert(run, b, call, true, kPhCset);
  c->h.data_kind = kDkU1;
  op_slot(c, 0) = &length_descriptor(run, args[0], args[2], kDkU1)->h;
  // The fill value is operand 1 and the length sits in the target's descriptor alone; memset also
  // returns its destination.
  op_slot(c, 1) = args[1];
  return replace_call(run, b, call, c, args[0]);
}

GenRec* strcmp_call(CcRun& run, OudRec* b, GenRec* call, const std::vector<IrRecord*>& args) {
  if (args.size() != 2 || !result_used(call)) return call;
  const std::optional<std::string_view> x = literal_string(args[0]);
  const std::optional<std::string_view> y = literal_string(args[1]);
  if (!x || !y) return call;
  int order = 0;
  // The index may reach each string's size, where the ending zero is compared as 0: ab against abc
  // differs at index 2, 0 against c, and gives -1. Bytes compare as unsigned, as strcmp requires.
  for (size_t i = 0; order == 0 && i <= x->size() && i <= y->size(); ++i) {
    const unsigned cx = i < x->size() ? static_cast<unsigned char>((*x)[i]) : 0u;
    const unsigned cy = i < y->size() ? static_cast<unsigned char>((*y)[i]) : 0u;
    if (cx != cy) order = cx < cy ? -1 : 1;
    if (cx == 0 || cy == 0) break;
  }
  // The answer in the result's own type: int is 16 bits wide here.
  IrRecord* result = op_at(call, 0);
  const unsigned kind = result->data_kind ? unsigned{result->data_kind} : unsigned{kDkI4};
  // A negative answer needs its sign in the high word as well: -1 is ffffffff in both halves.
  const uint32_t low = static_cast<uint32_t>(order);
  const uint32_t high = order < 0 ? 0xffffffffu : 0u;
  AdjustUseCounts(call, -1);
  GenRec* m = gen_insert(run, b, call, true, kGoMove);
  m->h.data_kind = static_cast<uint8_t>(kind);
  op_slot(m, 0) = result;
  op_slot(m, 1) = &int_const(run.ir, kind, high, low)->h;
  if (StdRec* s = as_std(result)) s->def = &m->h;
  AdjustUseCounts(m, 1);
  DeleteOperation(run, b, call, false);
  return m;
}

bool plain_value(const IrRecord* r) {
  return r && (r->kind == kKindVar || r->kind == kKindCnt || r->kind == kKindPrg || r->kind == kKindStd);
}

GenRec* abs_call(CcRun& run, OudRec* b, GenRec* call, const std::vector<IrRecord*>& args) {
  IrRecord* result = op_at(call, 0);
  // An argument of another kind than the call would need a conversion first, so such a call stays.
  if (args.size() != 1 || !result || !plain_value(args[0]) || args[0]->data_kind != call->h.data_kind) return call;
  AdjustUseCounts(call, -1);
  GenRec* a = gen_insert(run, b, call, true, kPhAbs);
  a->h.data_kind = call->h.data_kind;
  op_slot(a, 0) = result;
  op_slot(a, 1) = args[0];
  if (StdRec* s = as_std(result)) s->def = &a->h;
  AdjustUseCounts(a, 1);
  DeleteOperation(run, b, call, false);
  return a;
}

AaeRec* single_argument(const GenRec* call) {
  const IrRecord* a = op_at(call, 2);
  if (!is_kind(a, kKindAad)) return nullptr;
  AaeRec* e = reinterpret_cast<const AadRec*>(a)->entries;
  // A second entry on the link means more than one argument, which answers null like none at all.
  return e && !e->h.link ? e : nullptr;
}

// sqrt(exp(x)) as exp(x * 0.5): the product goes into the temporary that
// carried exp's value, exp reads it and delivers into sqrt's result.
GenRec* sqrt_of_exp(CcRun& run, OudRec* b, GenRec* outer) {
  AaeRec* oa = single_argument(outer);
  StdRec* t = oa ? as_std(oa->value) : nullptr;
  // The temporary is about to take the product, so the square root must be its sole reader.
  if (!t || t->h.data_kind != outer->h.data_kind || t->uses != 1) return outer;
  GenRec* inner = std_definer(&t->h);
  if (!inner || routine_number(inner, kKindInd) < kIndExpFirst || routine_number(inner, kKindInd) > kIndExpLast)
    return outer;
  AaeRec* ia = single_argument(inner);
  IrRecord* x = ia ? ia->value : nullptr;
  if (!x || x->data_kind != inner->h.data_kind) return outer;
  // Only inside the block: the exponential must be one of its operations.
  bool here = false;
  for (GenRec* p = first_op(b); p && !here; p = next_op(p)) here = p == inner;
  if (!here) return outer;
  const bool single = outer->h.data_kind == kDkR4;
  // Both constants are one half, in the width of the operation: sqrt(exp(6)) becomes exp(3).
  IrRecord* half = single ? &real_const_r4(run.ir, 0x3f000000u)->h : &real_const_r8(run.ir, 0.5)->h;
  GenRec* m = gen_insert(run, b, inner, true, kGoMult);
  m->h.data_kind = single ? kDkR4 : kDkR8;
  op_slot(m, 0) = &t->h;
  op_slot(m, 1) = x;
  op_slot(m, 2) = half;
  t->def = &m->h;
  ia->value = &t->h;
  IrRecord* result = op_at(outer, 0);
  op_slot(inner, 0) = result;
  if (StdRec* s = as_std(result)) s->def = &inner->h;
  // The uses move with their operands: x from exp to the product, t from
  // sqrt to exp.
  GenRec* before = DeleteOperation(run, b, outer, false);
  (void)before;
  // Null tells FirstPeephole that the operation is gone; it resumes at the one before it.
  return nullptr;
}

}  // namespace

GenRec* RewriteRoutineCall(CcRun& run, OudRec* block, GenRec* call) {
  if (!is_call(call)) return call;
  const MpSwitches& sw = run.mp.sw;
  const int32_t x = sw.mp_xflags;
  // A number below 0 means the callee is not a library routine, and the intrinsics are tried
  // instead.
  const int lib = routine_number(call, kKindLbd);
  if (lib >= 0) {
    const std::vector<IrRecord*> args = call_arguments(call);
    if (lib == kLibStrcpy && !(x & kXNoStrcpy)) return strcpy_call(run, block, call, args);
    if (lib == kLibMemcpy && !(x & kXNoMemcpy)) return memcpy_call(run, block, call, args);
    if (lib == kLibMemset && !(x & kXNoMemset)) return memset_call(run, block, call, args);
    if (lib == kLibStrcmp && !(x & kXNoStrcmp)) return strcmp_call(run, block, call, args);
    return call;
  }
  const int ind = routine_number(call, kKindInd);
  if (ind >= kIndAbsFirst && ind <= kIndAbsLast && !(x & kXNoAbs))
    return abs_call(run, block, call, call_arguments(call));
  // This rule needs mp_eopt_b set as well as its own switch bit left clear.
  if (ind >= kIndSqrtFirst && ind <= kIndSqrtLast && sw.mp_eopt_b && !(x & kXNoSqrtExp))
    return sqrt_of_exp(run, block, call);
  return call;
}

}  // namespace cc
