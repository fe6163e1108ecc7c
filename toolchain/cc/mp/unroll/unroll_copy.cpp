// The body of a counted loop copied N times, its induction increments
// folded into one and the addresses of the copies moved by the steps
// they skip.
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/bct_lowering.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/mp/unroll/unroll_plan.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Displacements the machine's addressing holds.
constexpr int64_t kDispLow = -4096, kDispHigh = 4095;
constexpr uint16_t kStrpr = 3, kStrlpe = 4, kCmove = 64, kBle = 161, kBeq = 162, kBge = 163;
// blt ble beq bge bgt bne, each to its inverse.
constexpr uint16_t kInverse[6] = {3, 4, 5, 0, 1, 2};

// The operations in which an induction variable may stand inside a descriptor, since a change of
// displacement can then replace the skipped increment. Scan::uses gives up the variable anywhere
// else.
bool memory_code(unsigned c) {
  return c == kGoLoad || c == kGoStore || c == kStrpr || c == kStrlpe || c == kGoAddr || c == kCmove;
}
bool has_result(const GenRec* g) { return (kOperations[g->h.code].flags & kOpBitResult) && op_count(g) > 0; }

// Every slot an operation reads: its operands after the result, and the
// parts of its descriptors and argument lists.
template <typename F>
void each_read_slot(GenRec* g, F&& f) {
  // A descriptor is read even when it stands in slot 0, because forming the address needs its
  // parts. The callback gets the owning descriptor for such a part and null for any other slot.
  // Base, index and offset are passed without a null test, so a callback has to accept an empty
  // slot.
  for (unsigned i = 0; i < op_count(g); ++i) {
    IrRecord*& s = op_slot(g, i);
    if (!s) continue;
    if (is_memref(s)) {
      auto* m = reinterpret_cast<MemRefRec*>(s);
      for (IrRecord** p : {&m->base, &m->index, &m->offset}) f(*p, m);
      if (m->flags & kRefHasExtra) f(m->extra, m);
    } else if (s->kind == kKindAad) {
      for (AaeRec* e = reinterpret_cast<AadRec*>(s)->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
        if (e->value) f(e->value, nullptr);
        if (e->second) f(e->second, nullptr);
      }
    } else if (i > 0 || !has_result(g)) {
      f(s, nullptr);
    }
  }
}

int64_t const_value(const IrRecord* r) { return const_int_value(reinterpret_cast<const CntRec*>(r)); }
CntRec* make_const(CcRun& run, unsigned kind, int64_t v) {
  // The value is passed as two 32-bit halves, high half first, so a negative step keeps its sign:
  // -1 becomes 0xFFFFFFFF twice.
  const auto u = static_cast<uint64_t>(v);
  return int_const(run.ir, kind, static_cast<uint32_t>(u >> 32), static_cast<uint32_t>(u));
}

// One pass over the body that sorts the inductions. A variable in `ivs` stays trackable until a
// use or definition that folding cannot handle puts it into `invalid`; nothing takes it out again.
struct Scan {
  UnrollPlan& plan;
  std::unordered_set<const IrRecord*> ivs;
  std::unordered_set<const IrRecord*> invalid;

  // Null until the walk has met the variable's increment. uses() relies on this to tell whether an
  // address is formed before or after the step.
  IncrementEntry* increment_of(const IrRecord* v) {
    for (IncrementEntry& e : plan.increments)
      if (e.variable == v) return &e;
    return nullptr;
  }

  // Entries recorded earlier in the walk are marked as well, so a late bad use also undoes the
  // address uses before it. Variables that are not tracked are ignored.
  void invalidate(const IrRecord* v) {
    if (!ivs.count(v)) return;
    invalid.insert(v);
    for (IncrementEntry& e : plan.increments)
      if (e.variable == v) e.state = kIvInvalid;
    for (AddressUse& u : plan.address_uses)
      if (u.variable == v) u.state = kIvInvalid;
  }

  static IrRecord* step_operand(GenRec* g, const IrRecord* t) {
    const unsigned c = g->h.code;
    if ((c == kGoAdd || c == kGoSub) && op_at(g, 1) == t) return op_at(g, 2);
    if (c == kGoAdd && op_at(g, 2) == t) return op_at(g, 1);
    return nullptr;
  }
  static bool increment_form(GenRec* g, const IrRecord* t) {
    const IrRecord* other = step_operand(g, t);
    return is_kind(other, kKindCnt) && is_integer_kind(other->data_kind);
  }

  void definition(GenRec* g, IrRecord* t) {
    const unsigned c = g->h.code;
    IrRecord* other = step_operand(g, t);
    const bool constant = increment_form(g, t);
    // Only one constant increment for each variable can be folded. A second one, or any other
    // definition, gives the variable up.
    if (!constant || increment_of(t)) {
      invalidate(t);
      if (other && ivs.count(other)) invalidate(other);
      return;
    }
    IncrementEntry e;
    e.variable = t;
    // The step is signed: i = i - 4 is recorded as -4, i = i + 4 as 4.
    e.step = c == kGoSub ? -const_value(other) : const_value(other);
    e.operation = g;
    plan.increments.push_back(e);
  }

  void uses(GenRec* g) {
    const bool memory = memory_code(g->h.code);
    each_read_slot(g, [&](IrRecord*& s, MemRefRec* m) {
      if (!ivs.count(s) || invalid.count(s)) return;
      // The slot's address is compared, not its content, because the same variable may be both the
      // index and the extra operand of one descriptor. Only the base, index and offset can be made
      // up for by the displacement.
      if (!memory || !m || &s == &m->extra) {
        invalidate(s);
        return;
      }
      AddressUse u;
      u.variable = s;
      u.ref = m;
      u.operation = g;
      IncrementEntry* inc = increment_of(s);
      // An increment already met means that this address includes the step of its own round, which
      // displacements_fit and adjust count as one step more.
      u.state = inc ? kIvAfterUse : kIvBeforeUse;
      if (inc) inc->state = kIvAfterUse;
      plan.address_uses.push_back(u);
    });
  }
};

}  // namespace

// Refills the plan's increments and address uses, which ReplicateLoop reads for the counted kinds.
// The blocks are walked in the order of plan.body, and that order decides whether a use lies
// before or after its increment.
bool ScanInductions(CcRun& run, UnrollPlan& plan) {
  (void)run;
  plan.increments.clear();
  plan.address_uses.clear();
  Scan s{plan, {}, {}};
  bool calls = false;
  for (OudRec* b : plan.body)
    for (GenRec* g = first_op(b); g; g = next_op(g)) calls |= (kOperations[g->h.code].flags & kOpBitCall) != 0;
  for (InvRec* v = first_inv(plan.loop); v; v = next_inv(v)) {
    const IrRecord* r = v->variable;
    if (!is_var_or_prg(r) || operand_cid(r) < 1) continue;
    // A call may change a variable behind the scan's back.
    if (r->kind == kKindVar && (calls || (reinterpret_cast<const VarRec*>(r)->flag_word & kVarWAddressTaken))) continue;
    s.ivs.insert(r);
  }
  for (OudRec* b : plan.body)
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      // The closing branch is passed over, since its read of the counter would otherwise count as
      // a use outside an address. The replicator rewrites that branch separately.
      if (!is_real(g) || g == plan.closing_branch) continue;
      IrRecord* t = has_result(g) ? op_at(g, 0) : nullptr;
      // Taken before uses() runs, so an operation that both reads and redefines a variable still
      // reaches definition(). In t = load [t] the address use is recorded first and then
      // invalidated with t.
      const bool tracked = t && s.ivs.count(t) && !s.invalid.count(t);
      // An increment reads its own variable: that is no use.
      if (!(tracked && s.increment_form(g, t))) s.uses(g);
      if (tracked) s.definition(g, t);
    }
  // Uses linked to their increment; the rest stay as they are.
  for (AddressUse& u : plan.address_uses) {
    IncrementEntry* inc = s.increment_of(u.variable);
    // A variable with no increment in the body keeps its value from copy to copy, so its addresses
    // need no adjustment and the use is marked invalid.
    if (!inc || inc->state == kIvInvalid) u.state = kIvInvalid;
    else if (u.state == kIvBeforeUse && inc->state == kIvSeen) inc->state = kIvBeforeUse;
  }
  for (IncrementEntry& e : plan.increments) {
    bool used = false;
    for (const AddressUse& u : plan.address_uses) used |= u.variable == e.variable && u.state != kIvInvalid;
    // An increment that no address depends on returns to the plain state. It is then not folded,
    // and each copy carries its own.
    if (!used && e.state != kIvInvalid) e.state = kIvSeen;
  }
  return true;
}

namespace {

// Only these two states are folded into displacements; increments in any other state are copied
// like ordinary operations.
bool usable(IvState s) { return s == kIvBeforeUse || s == kIvAfterUse; }

// Builds the unrolled loop. The original body stays in place as copy 0 and the clones follow its
// latch. Each clone is made from that body, not from the clone before it, so the body has to
// remain unchanged until the last one exists. Afterwards relink rebuilds the successors and the
// loop's marks.
struct Replicator {
  CcRun& run;
  PudRec* pud;
  UnrollPlan& plan;
  ScrRec* loop;
  // Increments in `folded` are replaced by one multiplied increment at the tail.
  std::unordered_set<const GenRec*> folded;  // increments the copies skip
  // Keyed by the body's own descriptors. The values point into plan.address_uses, which must not
  // grow while they are in use.
  std::unordered_map<const MemRefRec*, std::vector<const AddressUse*>> uses_of;
  // `block_map` and `renames` describe the latest clone only. remainder_loop reads the block map
  // after its clone to find the new header.
  std::unordered_map<const OudRec*, OudRec*> block_map;
  std::unordered_map<const IrRecord*, IrRecord*> renames;
  std::vector<OudRec*> made;

  // A temporary used outside the body, or before the body defines it,
  // would need its value carried between the copies.
  bool temporaries_local() {
    std::unordered_map<const IrRecord*, int> defined, used_inside;
    for (OudRec* b : plan.body)
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (has_result(g) && is_temp(op_at(g, 0))) {
          // A result of this kind is refused at once, since own_operands makes new temporaries
          // only for the other kind.
          if (op_at(g, 0)->kind == kKindCtd) return false;
          defined[op_at(g, 0)] = 0;
        }
    std::unordered_set<const IrRecord*> seen;
    for (OudRec* b : plan.body)
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        bool early = false;
        each_read_slot(g, [&](IrRecord*& s, MemRefRec*) {
          if (!defined.count(s)) return;
          // The result is entered after the operation's reads, so a temporary that reads its own
          // earlier value also counts as read too early.
          if (!seen.count(s)) early = true;
          ++used_inside[s];
        });
        if (early) return false;
        if (has_result(g) && is_temp(op_at(g, 0))) seen.insert(op_at(g, 0));
      }
    for (const auto& [t, n] : defined) {
      const auto* s = reinterpret_cast<const StdRec*>(t);
      auto it = used_inside.find(t);
      // More recorded uses than the body accounts for means a reader outside. With three uses
      // recorded and two found here, the third would see copy 0's value instead of the last
      // copy's.
      if (s->uses > (it == used_inside.end() ? 0 : it->second)) return false;
    }
    return true;
  }

  bool displacements_fit() {
    for (const AddressUse& u : plan.address_uses) {
      if (!usable(u.state)) continue;
      int64_t step = 0;
      for (const IncrementEntry& e : plan.increments)
        if (e.variable == u.variable) step = e.step;
      for (int i = 0; i < plan.times; ++i) {
        // Tries the displacement each copy would need. With step 4, displacement 4088 and four
        // copies, a use before the increment needs 4088, 4092 and then 4096, which is out of
        // range, so the loop is not unrolled.
        const int64_t d = u.ref->displacement + step * (u.state == kIvAfterUse ? i + 1 : i);
        if (d < kDispLow || d > kDispHigh) return false;
      }
    }
    return true;
  }

  OudRec* new_block(OudRec* like, OudRec* after, ScrRec* region) {
    auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
    n->label = ++run.ir.block_number;
    n->iod = like->iod;
    // The marks that give a block its role in the loop are not inherited; remainder_loop and
    // relink set them where they apply.
    n->flags_a = like->flags_a & ~(kBlockLoopTop | kBlockLoopLast | kBlockBackTarget | kBlockEntry | kBlockAddressTaken);
    n->flags_b = like->flags_b & static_cast<uint16_t>(~(kBlockPreHeader | kBlockExitTarget | kBlockRegionExit));
    n->region = region;
    n->nest = like->nest;
    auto* efu = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec)));
    efu->h.code = kGoEfu;
    n->first_op = n->last_op = &efu->h;
    // A leading line marker, as every block has: what is added "after the
    // first operation" then lands inside the block.
    gen_insert(run, n, efu, true, kGoSid);
    LinkBlockAfter(pud, after, n);
    if (region) {
      // Appended at the end of the region's list, so a walk over the loop meets the original body
      // first and then the copies in order.
      if (region->last) region->last->region_next = n;
      else region->first = n;
      region->last = n;
    }
    made.push_back(n);
    return n;
  }

  MemRefRec* copy_ref(const MemRefRec* m) {
    auto* n = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, m->h.kind, m->h.data_kind, sizeof(MemRefRec)));
    // The new record keeps its own header; the structure copy would otherwise overwrite it with
    // the original's.
    const IrRecord h = n->h;
    *n = *m;
    n->h = h;
    return n;
  }

  AadRec* copy_arguments(const AadRec* a) {
    auto* n = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, a->h.data_kind, sizeof(AadRec)));
    const IrRecord h = n->h;
    *n = *a;
    n->h = h;
    // The copied head still points at the original entries, so the list is rebuilt link by link.
    // Sharing them would let a rename in the copy change the body's argument list.
    AaeRec** tail = &n->entries;
    for (const AaeRec* e = a->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link)) {
      auto* c = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, e->h.data_kind, sizeof(AaeRec)));
      const IrRecord ch = c->h;
      *c = *e;
      c->h = ch;
      c->h.link = nullptr;
      *tail = c;
      tail = reinterpret_cast<AaeRec**>(&c->h.link);
    }
    return n;
  }

  // Copy i's displacement of a descriptor the body's address uses name.
  void adjust(MemRefRec* fresh, const MemRefRec* original, int copy) {
    auto it = uses_of.find(original);
    if (it == uses_of.end()) return;
    // With step 8 and displacement 16, copy 2 of a use before the increment gets 32, and a use
    // after it gets 40. Even copy 0 of a use after the increment moves by one step, because the
    // increment now comes at the tail.
    for (const AddressUse* u : it->second)
      for (const IncrementEntry& e : plan.increments)
        if (e.variable == u->variable) fresh->displacement += static_cast<int32_t>(e.step * (u->state == kIvAfterUse ? copy + 1 : copy));
  }

  // Descriptors, argument lists and labels made the copy's own; the
  // copy's temporaries renamed.
  void own_operands(GenRec* c, int copy, bool fold) {
    // The descriptors and argument lists are copied before any slot is renamed, or the renaming
    // would write into the body's records. The result gets its new temporary last, so the reads
    // still resolve to earlier definitions.
    for (unsigned i = 0; i < op_count(c); ++i) {
      IrRecord*& s = op_slot(c, i);
      if (!s) continue;
      if (is_memref(s)) {
        const auto* m = reinterpret_cast<const MemRefRec*>(s);
        MemRefRec* n = copy_ref(m);
        if (fold) adjust(n, m, copy);
        s = &n->h;
      } else if (s->kind == kKindAad) {
        s = &copy_arguments(reinterpret_cast<AadRec*>(s))->h;
      } else if (s->kind == kKindOud) {
        // A branch within the body goes to the matching block of this clone, while a label outside
        // the body stays as it is.
        if (auto it = block_map.find(reinterpret_cast<OudRec*>(s)); it != block_map.end()) s = &it->second->h;
      }
    }
    each_read_slot(c, [&](IrRecord*& s, MemRefRec*) {
      if (auto it = renames.find(s); it != renames.end()) SetOperandSlot(s, it->second);
    });
    if (has_result(c) && is_kind(op_at(c, 0), kKindStd)) {
      auto* old = reinterpret_cast<StdRec*>(op_at(c, 0));
      auto* t = reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, old->h.data_kind, sizeof(StdRec)));
      t->flags = old->flags;
      t->def = &c->h;
      op_slot(c, 0) = &t->h;
      renames[&old->h] = &t->h;
    }
  }

  // Expects `sid` to hold a line record, which clone_body has checked before the call.
  bool same_line_before(const GenRec* efu, const GenRec* sid) const {
    const GenRec* p = prev_op(efu);
    if (!p || p->h.code != kGoSid || !is_kind(op_at(p, 0), kKindSib)) return false;
    return reinterpret_cast<const SibRec*>(op_at(p, 0))->line == reinterpret_cast<const SibRec*>(op_at(sid, 0))->line;
  }

  // One clone of the body after `after`; returns its last block.
  enum class Close { kDrop, kKeep, kMarker };
  // The closing branch is left out, copied, or replaced by a marker that only holds its place. In
  // the last two cases plan.tail_operation is set to the new operation. With `fold` the increments
  // are skipped and the displacements moved; without it the clone is a plain iteration that steps
  // its own variables.
  OudRec* clone_body(OudRec* after, int copy, bool fold, Close close, ScrRec* region) {
    block_map.clear();
    renames.clear();
    std::vector<OudRec*> fresh;
    // All blocks are made before any operation is copied, so that a forward branch already finds
    // its target in the map.
    for (OudRec* b : plan.body) {
      after = new_block(b, after, region);
      block_map[b] = after;
      fresh.push_back(after);
    }
    for (size_t k = 0; k < plan.body.size(); ++k) {
      OudRec* nb = fresh[k];
      GenRec* efu = last_op(nb);
      for (GenRec* g = first_op(plan.body[k]); g; g = next_op(g)) {
        if (g == plan.closing_branch) {
          if (close == Close::kMarker) {
            plan.tail_operation = gen_insert(run, nb, efu, true, kGoSid);
          } else if (close == Close::kKeep) {
            GenRec* c = gen_copy(run, g, nb, efu, true, true);
            own_operands(c, copy, false);
            plan.tail_operation = c;
          }
          continue;
        }
        if (!is_real(g)) {
          if (g->h.code != kGoSid || !is_kind(op_at(g, 0), kKindSib)) continue;
          GenRec* p = prev_op(efu);
          // The first line marker fills the empty one that new_block put in; later ones are copied
          // only when the line changes.
          if (p && p->h.code == kGoSid && !op_at(p, 0) && p == first_op(nb)) op_slot(p, 0) = op_at(g, 0);
          else if (!same_line_before(efu, g)) gen_copy(run, g, nb, efu, true, false);
          continue;
        }
        if (fold && folded.count(g)) continue;
        GenRec* c = gen_copy(run, g, nb, efu, true, true);
        own_operands(c, copy, fold);
      }
    }
    return after;
  }

  // Multiplies the constant itself, so the operation keeps its direction: with four copies i - 4
  // becomes i - 16. It has to run before close_counted_loop, which inserts before the same tail
  // operation, so that the steps precede the branch back.
  void place_folded_increments() {
    GenRec* tail = plan.tail_operation;
    OudRec* in = tail_block();
    for (const IncrementEntry& e : plan.increments) {
      if (!usable(e.state)) continue;
      GenRec* c = gen_copy(run, e.operation, in, tail, true, true);
      // An addition may have its constant as either operand.
      const unsigned slot = op_at(c, 2) && op_at(c, 2)->kind == kKindCnt ? 2 : 1;
      const IrRecord* k = op_at(c, slot);
      op_slot(c, slot) = &make_const(run, k->data_kind, const_value(k) * plan.times)->h;
    }
  }

  OudRec* tail_owner = nullptr;
  OudRec* tail_block() const { return tail_owner; }

  // Also used for subtractions: it inserts any operation with three operands. For a branch, the
  // first is the target and the other two are compared.
  GenRec* branch(OudRec* in, GenRec* before, unsigned code, unsigned type, IrRecord* a, IrRecord* b, IrRecord* c) {
    GenRec* g = gen_insert(run, in, before, true, code);
    g->h.data_kind = static_cast<uint8_t>(type);
    op_slot(g, 0) = a;
    op_slot(g, 1) = b;
    op_slot(g, 2) = c;
    return g;
  }

  // The unrolled loop counts down by N: kinds 2 and 3 from T / N by
  // one, the others from the count itself by N, leaving the rest to the
  // remainder loop.
  void close_counted_loop() {
    IrRecord* c = op_at(plan.closing_branch, 0);
    const unsigned type = plan.closing_branch->h.data_kind;
    GenRec* tail = plan.tail_operation;
    OudRec* in = tail_block();
    if (plan.kind == kUnrollDivisible || plan.kind == kUnrollPlusOne) {
      // A trip count of 12 or 13 with four copies starts the counter at 3, and it then runs 3, 2,
      // 1 and leaves at 0. The thirteenth iteration is the extra clone that run_all adds.
      const uint32_t start = plan.trip_count / static_cast<uint32_t>(plan.times);
      SetOperandSlot(op_slot(plan.counter_def, 1), &make_const(run, op_at(plan.counter_def, 1)->data_kind, start)->h);
      IrRecord* one = &one_const(run.ir, type)->h;
      branch(in, tail, kGoSub, type, c, c, one);
      branch(in, tail, kBge, type, &plan.header->h, c, one);
      return;
    }
    IrRecord* n = &make_const(run, type, plan.times)->h;
    // From a count of 14 with four copies the counter goes 14, 10, 6, 2 and leaves, since 2 is
    // below 4; the remainder loop runs the last two. The once-only kind gets no branch back and
    // falls through after one round.
    branch(in, tail, kGoSub, type, c, c, n);
    if (plan.kind != kUnrollOnceWithRemainder) branch(in, tail, kBge, type, &plan.header->h, c, n);
  }

  // The remainder loop runs what the unrolled one leaves with the same
  // counter; a count from a variable too small for two rounds goes to
  // it at once.
  OudRec* remainder_loop(OudRec* last) {
    // Resulting order: b0, b1, the unrolled loop, b2, b3, b4, the remainder's body, b5. b1 becomes
    // the unrolled loop's pre-header and b4 the remainder's.
    ScrRec* outer = loop->parent;
    OudRec* b0 = new_block(plan.header, plan.header->prev, outer);
    OudRec* b1 = new_block(plan.header, b0, outer);
    OudRec* b2 = new_block(plan.header, last, outer);
    OudRec* b3 = new_block(plan.header, b2, outer);
    OudRec* b4 = new_block(plan.header, b3, outer);
    OudRec* b5 = new_block(plan.header, b4, outer);
    if (loop->bt) loop->bt->flags_b &= static_cast<uint16_t>(~kBlockPreHeader);
    loop->bt = b1;
    b1->flags_b |= kBlockPreHeader;
    b4->flags_b |= kBlockPreHeader;
    b2->flags_b |= kBlockExitTarget;
    b5->flags_b |= kBlockExitTarget;
    IrRecord* c = op_at(plan.closing_branch, 0);
    const unsigned type = plan.closing_branch->h.data_kind;
    if (plan.kind == kUnrollUnknownCount) {
      // With four copies, a count of 7 jumps to b3 and runs wholly in the remainder. A count of 8
      // takes two unrolled rounds and reaches b3 with 0, which must go to the exit because the
      // remainder tests its counter only at the bottom.
      branch(b0, last_op(b0), kGoBlt, type, &b3->h, c, &make_const(run, type, 2 * plan.times)->h);
      branch(b3, last_op(b3), kBeq, type, &plan.exit->h, c, &zero_const(run.ir, type)->h);
    }
    // Cloned without folding, since each iteration here has to step the variables itself. The
    // closing branch stays, and its label is mapped to the clone's own header.
    OudRec* rest_last = clone_body(b4, 0, false, Close::kKeep, outer);
    rest_header = block_map[plan.header];
    rest_latch = rest_last;
    for (OudRec* b = rest_header;; b = next_block(b)) {
      LowerCountDownBranchesIn(run, b);
      if (b == rest_last) break;
    }
    first_rebuilt = b0;
    return b5;
  }

  // The copy's closing branch becomes its exit: the loop goes on into
  // the next copy. The inverse of a floating compare is its complement
  // because the run-time library answers an unordered pair "greater".
  void turn_into_exit(OudRec* b, GenRec* close) {
    const unsigned c = close->h.code;
    if (c == kGoGoto) {
      // The copies lie one after another, so without the jump control falls into the next copy.
      DeleteOperation(run, b, close, true);
    } else if (c == kGoBct) {
      IrRecord* v = op_at(close, 0);
      const unsigned type = close->h.data_kind;
      // The counter still drops by one in each copy; the exit is taken when it reaches zero.
      branch(b, close, kGoSub, type, v, v, &one_const(run.ir, type)->h);
      branch(b, close, kBle, type, &plan.exit->h, v, &zero_const(run.ir, type)->h);
      DeleteOperation(run, b, close, true);
    } else {
      // The table is indexed by the distance from kGoBlt: offset 0, blt, becomes offset 3, bge.
      // Anything but these six conditional branches must have been handled above.
      close->h.code = static_cast<uint16_t>(kGoBlt + kInverse[c - kGoBlt]);
      op_slot(close, 0) = &plan.exit->h;
    }
  }

  bool run_uncounted() {
    if (!temporaries_local()) return false;
    OudRec* last = plan.latch;
    const int n = plan.times;
    for (int i = 1; i < n; ++i) {
      // Nothing is folded here: any copy may leave the loop, and the variables must then hold the
      // values of exactly the iterations that ran.
      last = clone_body(last, i, false, Close::kKeep, loop);
      if (i < n - 1) turn_into_exit(last, plan.tail_operation);
      else op_slot(plan.tail_operation, plan.tail_operation->h.code == kGoBct ? 2 : 0) = &plan.header->h;
    }
    // Copy 0's branch is changed last, because clone_body finds the closing branch by its identity
    // and copies it for every clone.
    turn_into_exit(plan.latch, plan.closing_branch);
    relink(last, last);
    return true;
  }

  // Each return of false comes before the first edit, so a refused loop is left as it was. After
  // that point the rewriting runs to its end.
  bool run_all() {
    const UnrollKind kind = plan.kind;
    if (kind == kUnrollUncounted) return plan.times >= 2 && run_uncounted();
    if (kind < kUnrollFull || kind > kUnrollOnceWithRemainder) mp_internal_error(run, kMpErrorGeneral);
    if (!plan.closing_branch || plan.closing_branch->h.code != kGoBct) return false;
    if ((kind == kUnrollDivisible || kind == kUnrollPlusOne) && !plan.counter_def) return false;
    if (remainder() && !entered_from_pre_header()) return false;
    if (!temporaries_local() || !displacements_fit()) return false;
    for (const IncrementEntry& e : plan.increments)
      if (usable(e.state)) folded.insert(e.operation);
    for (const AddressUse& u : plan.address_uses)
      if (usable(u.state)) uses_of[u.ref].push_back(&u);
    OudRec* last = plan.latch;
    const int n = plan.times;
    for (int i = 1; i < n; ++i) {
      const bool final_copy = i == n - 1;
      // The middle copies simply fall through. The last one keeps something at its end to insert
      // before: the branch, or a marker when no loop remains.
      const Close close = !final_copy ? Close::kDrop : kind == kUnrollFull ? Close::kMarker : Close::kKeep;
      last = clone_body(last, i, true, close, loop);
    }
    // With a single copy there is no clone to set the tail, so the body's own closing branch
    // serves as the insertion point.
    if (n == 1) plan.tail_operation = plan.closing_branch;
    tail_owner = n == 1 ? plan.latch : last;
    if (!plan.tail_operation) mp_internal_error(run, kMpErrorGeneral);
    place_folded_increments();
    if (kind != kUnrollFull) close_counted_loop();
    DeleteOperation(run, tail_owner, plan.tail_operation, true);
    OudRec* unrolled_latch = last;
    // The extra iteration comes after the folded increments, so the variables already hold the
    // values it starts from and its displacements are not moved. Its blocks belong to the
    // enclosing region, not to the loop.
    if (kind == kUnrollPlusOne) last = clone_body(last, 0, false, Close::kDrop, loop->parent);
    if (remainder()) last = remainder_loop(last);
    // The body itself is copy 0.
    if (plan.tail_operation != plan.closing_branch) DeleteOperation(run, plan.latch, plan.closing_branch, true);
    // The body is edited after all the cloning, since the plus-one clone and the remainder loop
    // need its increments and original displacements.
    for (OudRec* b : plan.body)
      for (GenRec* g = first_op(b); g;) {
        // The successor is fetched first because the operation may be deleted.
        GenRec* next = next_op(g);
        if (folded.count(g)) {
          DeleteOperation(run, b, g, true);
        } else {
          for (unsigned i = 0; i < op_count(g); ++i)
            if (IrRecord*& s = op_slot(g, i); is_memref(s) && uses_of.count(reinterpret_cast<MemRefRec*>(s))) {
              const auto* m = reinterpret_cast<const MemRefRec*>(s);
              MemRefRec* c = copy_ref(m);
              adjust(c, m, 0);
              s = &c->h;
            }
        }
        g = next;
      }
    relink(unrolled_latch, last);
    return true;
  }

  // Relies on the remainder kinds being neighbours in the enumeration.
  bool remainder() const { return plan.kind >= kUnrollUnknownCount && plan.kind <= kUnrollOnceWithRemainder; }

  // The blocks put before the header must be reached: the pre-header
  // falls into the header and nothing else enters it from outside.
  bool entered_from_pre_header() const {
    OudRec* pre = loop->bt;
    if (!pre || plan.header->prev != pre || !falls_through(pre)) return false;
    // A branch to the header from the pre-header would jump past the count test and the new
    // pre-header placed in between.
    for (GenRec* g = first_op(pre); g; g = next_op(g))
      for (unsigned i = 0; i < op_count(g); ++i)
        if (g->operands()[i] == &plan.header->h) return false;
    for (IpdRec* q = plan.header->predecessors; q; q = next_ipd(q))
      if (q->block != pre && q->block != plan.latch) return false;
    return true;
  }

  // These three stay null unless remainder_loop has run, and relink tests them to see whether
  // there are extra blocks.
  OudRec* first_rebuilt = nullptr;
  OudRec* rest_header = nullptr;
  OudRec* rest_latch = nullptr;

  // Runs after all edits, since the successors are derived anew from the finished blocks. The
  // range from the header to `last` includes the remainder loop, so the old top and last marks are
  // cleared before the new ones are set.
  void relink(OudRec* unrolled_latch, OudRec* last) {
    if (first_rebuilt) {
      if (first_rebuilt->prev) RebuildSuccessors(run, pud, first_rebuilt->prev);
      for (OudRec* b = first_rebuilt; b != plan.header; b = next_block(b)) RebuildSuccessors(run, pud, b);
    }
    for (OudRec* b = plan.header; b; b = next_block(b)) {
      b->flags_a &= ~(kBlockLoopTop | kBlockLoopLast);
      RebuildSuccessors(run, pud, b);
      if (b == last) break;
    }
    if (OudRec* pre = loop->bt) pre->flags_b &= static_cast<uint16_t>(~kBlockPreHeader);
    if (rest_header) {
      rest_header->flags_a |= kBlockLoopTop;
      rest_latch->flags_a |= kBlockLoopLast;
    }
    plan.exit->flags_b &= static_cast<uint16_t>(~kBlockExitTarget);
    // These two kinds no longer branch back to the header, so it gets no loop marks, and the
    // pre-header mark cleared above stays off.
    if (plan.kind == kUnrollFull || plan.kind == kUnrollOnceWithRemainder) return;
    plan.header->flags_a |= kBlockLoopTop;
    unrolled_latch->flags_a |= kBlockLoopLast;
    if (OudRec* pre = loop->bt) pre->flags_b |= kBlockPreHeader;
    // One exit entry for each block that leaves the loop.
    loop->exits = nullptr;
    EolRec* tail = nullptr;
    // The clones are on this list too, so an uncounted loop gets an entry for each copy that can
    // leave early.
    for (OudRec* b = loop->first; b; b = b->region_next) {
      bool leaves = false;
      for (IsdRec* x = b->successors; x; x = next_isd(x)) leaves |= x->block->region != loop;
      if (!leaves) continue;
      auto* e = reinterpret_cast<EolRec*>(ir_new_record(run.ir, kKindEol, 0, sizeof(EolRec)));
      e->block = b;
      if (tail) tail->h.link = &e->h;
      else loop->exits = e;
      tail = e;
    }
    // The exit mark moves from the old exit to whatever now follows the unrolled latch, which is
    // b2 when there is a remainder loop.
    if (OudRec* x = next_block(unrolled_latch)) x->flags_b |= kBlockExitTarget;
  }
};

}  // namespace

// For the counted kinds ScanInductions has to have filled the plan first. On success the plan's
// closing branch is no longer the loop's branch back, so the plan cannot be applied a second time.
bool ReplicateLoop(CcRun& run, PudRec* pud, UnrollPlan& plan) {
  Replicator r{run, pud, plan, plan.loop, {}, {}, {}, {}, {}};
  return r.run_all();
}

}  // namespace cc
