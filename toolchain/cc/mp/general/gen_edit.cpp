/*
 * Edits operation lists while keeping each temporary's use count in step, and judges from those
 * counts whether an operation can go. One walk over the slots fixes what counts as a use, and
 * replacing and deleting agree with it, so a slot changed by plain assignment leaves the counts
 * wrong. The dead-result test takes a temporary's count at its word; for a variable it reads the
 * block's ref and box vectors and scans forward. The cascade joins these: each deletion lowers
 * counts, which may free further producers. It relies on counts taken beforehand with compound
 * set.
 */
#include "toolchain/cc/mp/general/gen_edit.h"

#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/dataflow/gen_operands.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Both ends are allowed; together they are the range of a signed 13-bit number.
constexpr int32_t kDispLow = -4096, kDispHigh = 4095;

void count_temp(IrRecord* r, int delta) {
  if (!is_temp(r)) return;
  auto bump = [delta](StdRec* s) {
    if (!s) return;
    const int n = static_cast<int>(s->uses) + delta;
    // A count of 0 lowered by 1 stays 0; stored unclamped in uint16_t it would become 65535 and
    // the temporary would look used.
    s->uses = static_cast<uint16_t>(n < 0 ? 0 : n);
  };
  // A pair is read through StdRec for its own count, so both record types must hold that field at
  // the same place.
  bump(reinterpret_cast<StdRec*>(r));
  if (r->kind == kKindCtd) {
    auto* c = reinterpret_cast<CtdRec*>(r);
    bump(c->first_std);
    bump(c->second_std);
  }
}

// The slots inside a compound operand, each given to f.
template <typename F>
void each_inner_slot(IrRecord* o, F&& f) {
  // Slots go to f by reference and may be null, so f can rewrite them but has to test them first.
  // Argument lists nested in an entry are walked too; a descriptor held as an entry's value is
  // handed over whole, not opened.
  if (!o) return;
  if (is_memref(o)) {
    auto* m = reinterpret_cast<MemRefRec*>(o);
    f(m->base);
    f(m->index);
    f(m->offset);
    if (m->flags & kRefHasExtra) f(m->extra);
  } else if (o->kind == kKindAad) {
    auto* a = reinterpret_cast<AadRec*>(o);
    for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
      f(e->value);
      if (e->nested) each_inner_slot(e->nested, f);
    }
  }
}

// A temporary's def points back at the operation that makes it. A temporary in operand 1 whose def
// is another operation is therefore a use, not a result.
bool defines_result(const GenRec* g, const IrRecord* r) {
  return is_temp(r) && reinterpret_cast<const StdRec*>(r)->def == &g->h;
}

// A descriptor in operand 1 still yields its base, index and other parts, because they are read to
// form the address even when the operation writes through it.
template <typename F>
void each_use_slot(GenRec* g, F&& f) {
  const unsigned n = op_count(g);
  for (unsigned i = 0; i < n; ++i) {
    IrRecord*& s = op_slot(g, i);
    if (!s) continue;
    if (is_memref(s) || s->kind == kKindAad) {
      each_inner_slot(s, [&](IrRecord*& inner) {
        if (is_temp(inner)) f(inner);
      });
    } else if (is_temp(s) && !(i == 0 && defines_result(g, s))) {
      f(s);
    }
  }
}

// In these operations ReplaceOperand counts occurrences past operand 1 but leaves them standing,
// so found can exceed replaced.
bool codes_without_replacement(unsigned code) { return code == kGoAddr || code == kGoAddrb || code == kGoNoopt; }

// A constant base folded into the descriptor's displacement, when it
// stays within the displacement's range.
bool fold_base(MemRefRec* m, const CntRec* c) {
  if (!is_integer_kind(c->h.data_kind)) return false;
  // The sum is made in 64 bits so that it cannot wrap in 32 before the range test. With a
  // displacement of 4000, a constant of 95 gives 4095 and folds; 96 gives 4096 and the base stays.
  const int64_t v = static_cast<int64_t>(m->displacement) + const_int_value(c);
  if (v < kDispLow || v > kDispHigh) return false;
  m->displacement = static_cast<int32_t>(v);
  m->base = nullptr;
  return true;
}

// old replaced in a descriptor's parts or an argument list's entries.
// A part becomes a constant only as a temporary base, the address value
// (a variable base names the object itself); argument entries are counted
// and left.
void replace_inner(IrRecord* o, IrRecord* old, IrRecord* nw, ReplaceCounts& n) {
  if (is_memref(o)) {
    auto* m = reinterpret_cast<MemRefRec*>(o);
    auto part = [&](IrRecord*& slot, bool is_base) {
      if (slot != old) return;
      // Counted before the decision, so that found minus replaced tells the caller how many
      // occurrences still name old.
      ++n.found;
      if (is_kind(nw, kKindCnt)) {
        if (is_base && is_temp(old) && fold_base(m, reinterpret_cast<const CntRec*>(nw))) {
          // fold_base has already nulled the slot, so the lost use is taken off by hand;
          // SetOperandSlot would find nothing to lower.
          count_temp(old, -1);
          ++n.replaced;
        }
        return;
      }
      SetOperandSlot(slot, nw);
      ++n.replaced;
    };
    part(m->base, true);
    part(m->index, false);
    part(m->offset, false);
    if (m->flags & kRefHasExtra) part(m->extra, false);
  } else if (o->kind == kKindAad) {
    auto* a = reinterpret_cast<AadRec*>(o);
    for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
      if (e->value == old) ++n.found;
      if (e->nested) replace_inner(e->nested, old, nw, n);
    }
  }
}

}  // namespace

bool gen_sets(CcRun& run, const GenRec* g, BvdRec* def, BvdRec* ref) {
  // The vectors are not reset here; a caller that wants the sets of one operation alone resets
  // them before each call.
  dflow_ge(run, g, def, ref, nullptr);
  return (def && (def->flags & kBvdNotExact)) || (ref && (ref->flags & kBvdNotExact));
}

void AdjustUseCounts(GenRec* g, int delta) {
  // The count moves once per slot, so an operation that names a temporary in two operands changes
  // it by two.
  each_use_slot(g, [delta](IrRecord* t) { count_temp(t, delta); });
}

void SetOperandSlot(IrRecord*& slot, IrRecord* operand) {
  // Null on either side is harmless, since count_temp passes over it. Not for a result slot: the
  // result is no use, and its count would drift.
  count_temp(slot, -1);
  slot = operand;
  count_temp(operand, 1);
}

void RecountTempUses(PudRec* pud, bool compound) {
  auto each_slot = [compound](GenRec* g, auto&& f) {
    if (compound) {
      each_use_slot(g, f);
      return;
    }
    for (unsigned i = 0; i < op_count(g); ++i) {
      IrRecord* s = op_slot(g, i);
      // In this form pairs and temporaries inside descriptors add nothing, so these counts must
      // not be given to temp_unused.
      if (s && s->kind == kKindStd && !defines_result(g, s)) f(s);
    }
  };
  auto clear = [](IrRecord* t) {
    reinterpret_cast<StdRec*>(t)->uses = 0;
    if (t->kind == kKindCtd) {
      auto* c = reinterpret_cast<CtdRec*>(t);
      if (c->first_std) c->first_std->uses = 0;
      if (c->second_std) c->second_std->uses = 0;
    }
  };
  // Clearing is a full pass of its own, because a temporary may be used in several blocks and
  // clearing while counting would wipe uses already found.
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      each_slot(g, clear);
      // Results are cleared as well; otherwise a temporary that is set but no longer used would
      // keep its old count.
      if (IrRecord* r = op_at(g, 0); is_temp(r)) clear(r);
    }
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    for (GenRec* g = first_op(b); g; g = next_op(g))
      each_slot(g, [compound](IrRecord* t) {
        if (compound) count_temp(t, 1);
        else ++reinterpret_cast<StdRec*>(t)->uses;
      });
}

ReplaceCounts ReplaceOperand(CcRun&, IrRecord* old, IrRecord* nw, GenRec* from, GenRec* to, bool targets) {
  ReplaceCounts n;
  // Replacing a value by itself reports zero found, even where it occurs.
  if (!old || old == nw) return n;
  for (GenRec* g = from; g; g = next_op(g)) {
    const unsigned count = op_count(g);
    if (!is_marker(g) && count) {
      const bool keep = codes_without_replacement(g->h.code);
      for (unsigned i = 0; i < count; ++i) {
        IrRecord*& s = op_slot(g, i);
        if (!s) continue;
        if (s == old) {
          ++n.found;
          // Operand 1 depends on targets, the rest on the code. For kGoAddr with targets set,
          // operand 1 is replaced while the later operands are only counted.
          const bool may = i == 0 ? targets && g->h.code != kGoNoopt : !keep;
          if (may) {
            if (i == 0) {
              s = nw;  // a result slot holds no counted use
            } else {
              SetOperandSlot(s, nw);
            }
            ++n.replaced;
          }
        } else if (is_memref(s) || s->kind == kKindAad) {
          if (keep) {
            ReplaceCounts dummy;
            // With old as its own replacement each slot loses a use and gets it back, so the
            // operands stay as they were.
            replace_inner(s, old, old, dummy);  // counts only
            n.found += dummy.found;
          } else {
            // Parts of a descriptor in operand 1 are replaced even without targets, being reads
            // rather than the result.
            replace_inner(s, old, nw, n);
          }
        }
      }
    }
    // Tested after the edit, so that `to` is included. If `to` is null or does not follow `from`,
    // the walk runs to the end of the list.
    if (g == to) break;
  }
  return n;
}

GenRec* DeleteOperation(CcRun&, OudRec* block, GenRec* g, bool adjust) {
  if (adjust) AdjustUseCounts(g, -1);
  if (g->h.code == kGoCallpe || g->h.code == kGoCallpe + kSecondCodeSet)
    if (IrRecord* a = op_at(g, 2); a && a->kind == kKindAad) MarkAadUsed(a);
  return gen_unlink(block, g);
}

namespace {

// The codes whose result may be dropped when nothing uses it.
constexpr uint16_t kRemovableCodes[] = {1,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22,
                                        23, 24, 30, 32, 33, 34, 35, 36, 43, 44, 46, 48, 49, 50, 51, 56, 57, 58,
                                        59, 60, 61, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76, 96, 218};
// Stores (code 2) are not in the table; MP_reda decides those. Calls (96) are, but MP_reds narrows
// them to intrinsics.
bool removable_code(unsigned code) {
  for (uint16_t c : kRemovableCodes)
    if (c == code) return true;
  return false;
}

// The mask drops the higher bits, so 96 and 608 (96 + 512) both count as calls.
bool is_call(const GenRec* g) { return (g->h.code & 511) == kGoCallpe; }
bool calls_intrinsic(const GenRec* g) { return is_kind(op_at(g, 1), kKindInd); }

bool temp_unused(const IrRecord* t) {
  const auto* s = reinterpret_cast<const StdRec*>(t);
  // Needs exact counts. A pair whose own count is 0 is still in use while either part is named
  // alone somewhere.
  if (s->uses > 0) return false;
  if (t->kind == kKindCtd) {
    const auto* c = reinterpret_cast<const CtdRec*>(t);
    if ((c->first_std && c->first_std->uses) || (c->second_std && c->second_std->uses)) return false;
  }
  return true;
}

// Whether a value defined at g (its ids in def) is read after g in the
// block before g's operand 1 is set again, or busy at the block's end.
bool used_after(CcRun& run, GenRec* g, OudRec* b, const BvdRec* def) {
  const IrRecord* target = op_at(g, 0);
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  BvdRec* r = scratch.take();
  for (GenRec* p = next_op(g); p; p = next_op(p)) {
    if (is_marker(p)) continue;
    bv_reset(run, d);
    bv_reset(run, r);
    gen_sets(run, p, d, r);
    BvdRec* meet = scratch.take();
    bv_and3(meet, r, def);
    // An operation whose references are not exact is taken to read the value, which keeps g.
    const bool read = !bv_empty(meet) || (r->flags & kBvdNotExact);
    if (read) return true;
    // Reads were tested first, so x = x + 1 counts as a use of x, not as its end. The table index
    // is in range: op_at gives null for codes beyond the table, and MP_reds passes no null target.
    if (op_at(p, 0) == target && (kOperations[p->h.code].flags & kOpBitResult)) {
      bv_and3(meet, d, def);
      if (!bv_empty(meet)) return false;
    }
  }
  BvdRec* meet = scratch.take();
  // No read and no new setting was found, so the value matters only if it is busy on leaving the
  // block.
  bv_and3(meet, bvd(b->box), def);
  return !bv_empty(meet);
}

}  // namespace

bool MP_reds(CcRun& run, GenRec* g, OudRec* b) {
  if (run.mp.sw.mp_uflags & 0x80) return false;
  // The mask lets the table be searched, but codes of the second set are then refused all the
  // same.
  if (!removable_code(g->h.code & 511) || g->h.code >= kSecondCodeSet) return false;
  if (is_call(g) && !calls_intrinsic(g)) return false;
  IrRecord* target = op_at(g, 0);
  if (!target) return false;
  BvScratchScope scratch(run);
  BvdRec* def = scratch.take();
  BvdRec* ref = scratch.take();
  // Without exact sets it cannot be shown that the target is all g changes, so g stays.
  if (gen_sets(run, g, def, ref)) return false;
  if (is_call(g)) {
    // An intrinsic call is dead only when its result variable is all it
    // defines.
    if (!is_var_or_prg(target) || operand_cid(target) < 1) return false;
    BvdRec* only = scratch.take();
    bv_set(only, operand_cid(target));
    BvdRec* rest = scratch.take();
    bv_assign(rest, def);
    bv_clear(rest, operand_cid(target));
    if (!bv_empty(rest) || bv_test(def, 0)) return false;
  }
  if (is_var_or_prg(target)) {
    BvdRec* meet = scratch.take();
    // When neither the block's references nor its busy set meets the definition, no scan is
    // needed. Otherwise x may be read only before g, or set again before the next read, and
    // used_after settles it.
    bv_and3(meet, bvd(b->ref), def);
    BvdRec* meet2 = scratch.take();
    bv_and3(meet2, bvd(b->box), def);
    if (bv_empty(meet) && bv_empty(meet2)) return true;
    return !used_after(run, g, b, def);
  }
  if (is_temp(target)) return temp_unused(target);
  return false;
}

namespace {

// The value picks the test: a use count for a temporary, MP_reds for a variable. A null gen marks
// an entry that is done with.
struct Producer {
  GenRec* gen;
  IrRecord* value;
};

// A variable whose producer the cascade may look for.
bool traceable(const IrRecord* o) {
  if (!is_var_or_prg(o) || operand_cid(o) <= 0) return false;
  if (o->kind == kKindVar) {
    const auto* v = reinterpret_cast<const VarRec*>(o);
    if ((v->flag_word & kVarWMemory) || v->aliasbvd) return false;
    if (v->var_kind == kVkExtrCom || v->var_kind == kVkExtrRef) return false;
  }
  return true;
}

// The nearest operation before g in the block that sets v as its operand
// 1, unless one that reads v comes first.
GenRec* variable_producer(CcRun& run, GenRec* g, IrRecord* v) {
  const int32_t id = operand_cid(v);
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  BvdRec* r = scratch.take();
  for (GenRec* p = prev_op(g); p; p = prev_op(p)) {
    if (is_marker(p)) continue;
    bv_reset(run, d);
    bv_reset(run, r);
    gen_sets(run, p, d, r);
    // The nearest setter counts only if it names v as operand 1 and does not read it; one that
    // sets v as a side effect ends the search with nothing.
    if (bv_test(d, id)) return op_at(p, 0) == v && !bv_test(r, id) ? p : nullptr;
    if (bv_test(r, id)) return nullptr;
  }
  return nullptr;
}

void note_producers(CcRun& run, GenRec* g, OudRec* b, bool operand1, std::vector<Producer>& work) {
  auto note = [&](IrRecord* o) {
    if (!o) return;
    GenRec* p = nullptr;
    if (is_temp(o)) {
      IrRecord* d = reinterpret_cast<StdRec*>(o)->def;
      if (d && d->kind == kKindLgh && d != &g->h) p = reinterpret_cast<GenRec*>(d);
    } else if (traceable(o) && bv_test(bvd(b->def), operand_cid(o))) {
      p = variable_producer(run, g, o);
    }
    if (!p) return;
    for (const Producer& e : work)
      if (e.gen == p) return;
    work.push_back({p, o});
  };
  const unsigned n = op_count(g);
  // With operand1 the walk includes slot 0, but only for the parts of a descriptor or argument
  // list there; the target itself is never noted.
  for (unsigned i = operand1 ? 0 : 1; i < n; ++i) {
    IrRecord* s = op_slot(g, i);
    if (!s) continue;
    if (is_memref(s) || s->kind == kKindAad) each_inner_slot(s, [&](IrRecord*& inner) { note(inner); });
    else if (i > 0) note(s);
  }
}

bool in_block(const OudRec* b, const GenRec* g) {
  for (GenRec* p = first_op(b); p; p = next_op(p))
    if (p == g) return true;
  return false;
}

}  // namespace

GenRec* DeleteGenCascade(CcRun& run, GenRec* g, OudRec* b, bool operand1) {
  std::vector<Producer> work;
  // Must come before g is unlinked, since variable_producer walks back from g's place in the
  // block.
  note_producers(run, g, b, operand1, work);
  GenRec* before = prev_op(g);
  const bool keep_call = is_call(g) && [&] {
    IrRecord* callee = op_at(g, 1);
    return callee && (callee->kind == kKindPud || callee->kind == kKindErd || is_var_or_prg(callee) ||
                      callee->kind == kKindStd);
  }();
  if (!keep_call) before = DeleteOperation(run, b, g, true);
  // Passes repeat until one deletes nothing. With t1 = a + b, t2 = t1 * c and a store of t2,
  // deleting the store frees t2, and deleting t2's producer notes and frees t1's.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < work.size(); ++i) {
      // A copy, not a reference: note_producers below may grow the vector and move its elements.
      Producer e = work[i];
      if (!e.gen) continue;
      // No call is deleted as a producer; intrinsic ones merely stay on the list.
      if (is_call(e.gen)) {
        if (!calls_intrinsic(e.gen)) work[i].gen = nullptr;
        continue;
      }
      // A temporary's producer may lie in another block; a variable's is
      // always in b.
      bool dead = false;
      OudRec* home = b;
      if (is_temp(e.value)) {
        dead = temp_unused(e.value);
      } else {
        dead = in_block(b, e.gen) && MP_reds(run, e.gen, b);
      }
      if (!dead) continue;
      // DeleteOperation would unlink from b, so a producer standing in another block is left there
      // even when dead.
      if (is_temp(e.value) && !in_block(b, e.gen)) continue;
      {
        BvScratchScope scratch(run);
        if (gen_sets(run, e.gen, scratch.take(), scratch.take())) continue;
      }
      note_producers(run, e.gen, home, false, work);
      // The operation to be returned must not be one just deleted, so it steps back.
      if (before == e.gen) before = prev_op(e.gen);
      DeleteOperation(run, home, e.gen, true);
      work[i].gen = nullptr;
      again = true;
    }
  }
  return before;
}

}  // namespace cc
