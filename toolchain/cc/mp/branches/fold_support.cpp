/*
 * Reads single branches for the folding passes and settles what their operands are known to hold.
 * A relational branch is turned into a relation, a variable and a constant, with the variable put
 * first, and constants are checked against the value range of the branch's type.
 * NarrowCompareConst goes further and replaces a compared variable by its one constant definition,
 * found by a search of the procedure's blocks that relies on their def sets. That search runs once
 * per variable, since its answers are kept in a map the caller owns.
 */
#include "toolchain/cc/mp/branches/fold_support.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint32_t kVarNotNarrowed = 0x4000 | 0x800;

bool small_signed(unsigned k) { return k == kDkI1 || k == kDkI2 || k == kDkI4; }
bool small_unsigned(unsigned k) { return k == kDkU1 || k == kDkU2 || k == kDkU4; }

// The only definition of the variable in the procedure when it is a
// move of a constant.
const CntRec* only_constant_definition(CcRun& run, const VarRec* v) {
  const int32_t id = v->cid;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  const CntRec* found = nullptr;
  int defs = 0;
  for (OudRec* b = first_block(run.mp.cur_pud); b; b = next_block(b)) {
    // The block's set decides whether its operations are looked at, so a missing or inexact set
    // ends the search with no answer.
    const BvdRec* bd = bvd(b->def);
    if (!bd || (bd->flags & kBvdNotExact)) return nullptr;
    if (!bv_test(bd, id)) continue;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (is_marker(g) || g->h.code == kGoEfu || !defines_id(run, g, id, d)) continue;
      // A second definition spoils the answer even when it moves the same constant.
      if (++defs > 1 || g->h.code != kGoMove || op_at(g, 0) != &v->h || !as_constant(op_at(g, 1))) return nullptr;
      found = as_constant(op_at(g, 1));
    }
  }
  return found;
}

}  // namespace

const CntRec* as_constant(const IrRecord* r) {
  return is_kind(r, kKindCnt) ? reinterpret_cast<const CntRec*>(r) : nullptr;
}

bool is_relational_branch(const GenRec* g) { return g->h.code >= kBranchLt && g->h.code <= kGoBne; }

bool is_control_transfer(const GenRec* g) {
  return (kOperations[g->h.code].flags & kOpBitControl) || (g->h.code == kGoCallpe && is_kind(op_at(g, 0), kKindBtl));
}

bool defines_id(CcRun& run, const GenRec* g, int32_t id, BvdRec* scratch) {
  bv_reset(run, scratch);
  // An operation with inexact sets counts as defining the id, which errs towards more definitions.
  const bool inexact = gen_sets(run, g, scratch, nullptr);
  return inexact || bv_test(scratch, id);
}

// v = v + c, v = c + v or v = v - c.
bool is_increment_of(const GenRec* g, const IrRecord* v) {
  if (op_at(g, 0) != v) return false;
  const IrRecord* a = op_at(g, 1);
  const IrRecord* b = op_at(g, 2);
  if (g->h.code == kGoAdd) return (a == v && as_constant(b)) || (b == v && as_constant(a));
  if (g->h.code == kGoSub) return a == v && as_constant(b);
  return false;
}

int closing_relation(const GenRec* g, const OudRec* header) {
  if (!is_relational_branch(g)) return -1;
  // The subtraction works because the branch codes run from kBranchLt in the order of Relation.
  const int rel = g->h.code - kBranchLt;
  if (op_at(g, 0) == &header->h) return rel;
  // The front end's latch leaves on the test and jumps back after it.
  for (GenRec* x = next_op(g); x; x = next_op(x)) {
    // The first transfer after the branch decides. With a kRelLt branch out of the loop and then a
    // jump to the header, the loop goes on under kRelGe.
    if (!is_control_transfer(x)) continue;
    return x->h.code == kGoGoto && op_at(x, 0) == &header->h ? kNegated[rel] : -1;
  }
  return -1;
}

Relation branch_relation(const GenRec* g) { return static_cast<Relation>(g->h.code - kBranchLt); }

bool var_const_compare(const GenRec* g, VarConst& out) {
  if (!is_relational_branch(g)) return false;
  IrRecord* a = op_at(g, 1);
  IrRecord* b = op_at(g, 2);
  auto variable = [](const IrRecord* r) { return is_var_or_prg(r) && operand_cid(r) > 0; };
  if (variable(a) && as_constant(b)) {
    out = {a, as_constant(b), branch_relation(g)};
    return true;
  }
  if (variable(b) && as_constant(a)) {
    // For 5 < x the result is x with 5 and the relation mirrored to greater.
    out = {b, as_constant(a), kMirrored[branch_relation(g)]};
    return true;
  }
  return false;
}

TypeRange type_range(unsigned k) {
  switch (k) {
    case kDkI1: return {-128, 127};
    case kDkI2: return {-32768, 32767};
    case kDkI4: return {INT32_MIN, INT32_MAX};
    case kDkU1: return {0, 255};
    case kDkU2: return {0, 65535};
    case kDkU4: return {0, UINT32_MAX};
    default: return {1, 0};
  }
}

bool const_in_type(const CntRec* c, unsigned k, int64_t& value) {
  if (!c || !is_integer_kind(c->h.data_kind)) return false;
  const TypeRange r = type_range(k);
  if (r.min > r.max || c->h.data_kind == kDkI8 || c->h.data_kind == kDkU8) return false;
  // The value is written before the range test, so it counts only when the result is true: 300
  // against kDkU1 leaves 300 in it and returns false.
  value = const_int_value(c);
  return value >= r.min && value <= r.max;
}

void NarrowCompareConst(CcRun& run, GenRec* g, OnlyDefinitions& known) {
  for (unsigned i = 1; i <= 2; ++i) {
    IrRecord* o = op_at(g, i);
    const CntRec* other = as_constant(op_at(g, 3 - i));
    if (!is_kind(o, kKindVar) || !other) continue;
    const auto* v = reinterpret_cast<const VarRec*>(o);
    if (!var_is_class5(v) || (v->flag_word & kVarNotNarrowed) || v->cid <= 0) continue;
    const unsigned a = o->data_kind, b = other->h.data_kind;
    if (!(small_signed(a) && small_signed(b)) && !(small_unsigned(a) && small_unsigned(b))) continue;
    auto it = known.find(v->cid);
    // A null answer is stored too, so a variable without a single constant definition is not
    // searched for again.
    if (it == known.end()) it = known.emplace(v->cid, only_constant_definition(run, v)).first;
    if (it->second) SetOperandSlot(op_slot(g, i), const_cast<IrRecord*>(&it->second->h));
    return;
  }
}

}  // namespace cc
