// Marking the branch points of branch profiling, after the unit has been
// lowered: a block that ends in a conditional branch is split so that the
// branch stands in a block of its own behind a marker, and the way the
// branch falls through gets a block with a marker too. The two counts
// tell how often the branch was reached and how often it was not taken.
#include "toolchain/cc/parser/expressions/branch_points.h"

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/ir_records.h"

namespace cc {

namespace {

constexpr uint16_t kOpEfu = 177;

GenRec* as_gen(IrRecord* r) { return reinterpret_cast<GenRec*>(r); }

bool is_op(const IrRecord* r, uint16_t code) { return r && r->kind == kKindLgh && r->code == code; }

uint8_t op_flags(const IrRecord* r) {
  return r && r->kind == kKindLgh && r->code < kOperationCodes ? kOperations[r->code].flags : 0;
}
bool is_control(const IrRecord* r) { return (op_flags(r) & kOpBitControl) != 0; }
// A jump that may fall through: compare-and-branch and the bit tests; a
// goto, a return or a table jump never does.
bool is_conditional(const IrRecord* r) { return is_control(r) && !(op_flags(r) & kOpBitBarrier); }

struct Walk {
  FrontRun& run;
  BranchProfile& profile;
  IrRecord* position = nullptr;  // the sid of the last statement position met
  uint32_t branches = 0;         // the file's conditional-branch blocks so far
  bool full = false;             // a branch point found no room: none after it is marked
};

// A block of its own, chained after `after`: a head sid and an end marker.
// When optimising, every sid names a position by now (the pass over the
// procedures copied the one before): the new head gets the last one.
OudRec* block_after(Walk& w, PudRec* p, OudRec* after) {
  FrontRun& run = w.run;
  auto* b = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  b->label = ++run.ir.block_number;
  GenRec* head = make_operation(run.ir, b, kOpSid, 0);
  if (run.opt.level > 0)
    if (SibRec* copy = sib_copy(run.ir, w.position)) head->operands()[0] = &copy->h;
  make_operation(run.ir, b, kOpEfu, 0);
  b->iod = after->iod;
  IrRecord* next = after->h.link;
  b->h.link = next;
  b->prev = after;
  after->h.link = &b->h;
  if (next)
    reinterpret_cast<OudRec*>(next)->prev = b;
  else
    p->last_block = &b->h;
  return b;
}

// A marker sid before `before`, owning the next slot.
void place_marker(Walk& w, GenRec* before, uint32_t role, uint32_t line) {
  auto* m = reinterpret_cast<BranchMarkerRec*>(ir_new_record(w.run.ir, kKindBranchMarker, 0, sizeof(BranchMarkerRec)));
  m->slot = static_cast<uint32_t>(w.profile.slots.size());
  m->position = w.position;
  w.profile.slots.push_back({line, w.branches << 8 | role, 0});
  const unsigned slots = kOperations[kOpSid].operands;
  auto* sid = reinterpret_cast<GenRec*>(
      ir_new_record(w.run.ir, kKindLgh, 0, sizeof(GenRec) + slots * sizeof(IrRecord*)));
  sid->h.code = kOpSid;
  sid->operands()[0] = &m->h;
  auto* after = as_gen(before->prev);
  sid->prev = &after->h;
  sid->h.link = &before->h;
  after->h.link = &sid->h;
  before->prev = &sid->h;
}

// The first operation of the jumps that end the block (statement marks
// may stand between them), when one of them is conditional; `falls`
// tells whether the last of them may fall through.
GenRec* branch_tail(OudRec* b, bool& falls) {
  falls = false;
  if (!is_op(b->last_op, kOpEfu)) return nullptr;
  GenRec* start = nullptr;
  bool conditional = false, last_seen = false;
  for (IrRecord* o = as_gen(b->last_op)->prev; o && o != b->first_op; o = as_gen(o)->prev) {
    if (is_control(o)) {
      start = as_gen(o);
      conditional = conditional || is_conditional(o);
      if (!last_seen) falls = is_conditional(o);
      last_seen = true;
    } else if (!is_op(o, kOpSid)) {
      break;
    }
  }
  return conditional ? start : nullptr;
}

// A temporary read by a moved jump was made in the block it left: it now
// lives across blocks, as one the lowering finds used in a later block.
void share(IrRecord* r) {
  if (!r) return;
  if (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd) {
    share(reinterpret_cast<MemRefRec*>(r)->base);
    share(reinterpret_cast<MemRefRec*>(r)->index);
  } else if (r->kind == kKindStd) {
    reinterpret_cast<StdRec*>(r)->flags |= kStdShared;
  }
}

// Moves the operations from `start` up to the end marker into `to`,
// before its end marker.
void move_tail(OudRec* from, GenRec* start, OudRec* to) {
  for (IrRecord* o = &start->h; o != from->last_op; o = o->link)
    for (unsigned i = 0; i < kOperations[o->code].operands; ++i) share(as_gen(o)->operands()[i]);
  auto* end = as_gen(from->last_op);
  auto* last = as_gen(end->prev);
  auto* before = as_gen(start->prev);
  before->h.link = &end->h;
  end->prev = &before->h;
  auto* to_end = as_gen(to->last_op);
  auto* to_before = as_gen(to_end->prev);
  to_before->h.link = &start->h;
  start->prev = &to_before->h;
  last->h.link = &to_end->h;
  to_end->prev = &last->h;
}

void note_positions(Walk& w, const OudRec* b, const IrRecord* stop) {
  for (const IrRecord* o = b->first_op; o && o != stop; o = o->link)
    if (is_op(o, kOpSid)) {
      IrRecord* r = reinterpret_cast<const GenRec*>(o)->operands()[0];
      if (r && r->kind == kKindSib) w.position = const_cast<IrRecord*>(o);
    }
}

void mark_procedure(Walk& w, PudRec* p) {
  w.position = nullptr;
  for (IrRecord* r = p->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    bool falls = false;
    GenRec* start = branch_tail(b, falls);
    note_positions(w, b, start ? &start->h : nullptr);
    if (!start) continue;
    const bool falls_through = falls && b->h.link;
    if (w.profile.slots.size() + (falls_through ? 2 : 1) > BranchProfile::kMaxSlots) {
      w.full = true;
      return;
    }
    ++w.branches;
    // The first block keeps the place before its first jump for the
    // profile's start; elsewhere a block holding nothing but the jumps
    // is the branch's own already.
    OudRec* own = b;
    if (r == p->first_block || start->prev != b->first_op) {
      own = block_after(w, p, b);
      move_tail(b, start, own);
      // A loop's closing test now ends the loop in the new block.
      if (b->iod && b->iod->last == b) {
        b->iod->last = own;
        own->flags_a |= b->flags_a & kBlockLoopLast;
        b->flags_a &= ~kBlockLoopLast;
      }
    }
    // The line of the statement the branch was lowered for; the last
    // position met for a branch made after the lowering.
    uint32_t line = w.position ? reinterpret_cast<const SibRec*>(as_gen(w.position)->operands()[0])->line : 0;
    for (IrRecord* o = &start->h; o != own->last_op; o = o->link)
      if (auto it = w.profile.branch_lines.find(o); is_conditional(o) && it != w.profile.branch_lines.end()) {
        line = it->second;
        break;
      }
    place_marker(w, as_gen(own->first_op->link), kProfileReached, line);
    // The way through: taken only when every jump of the tail fell
    // through; jumps elsewhere to the next block go on reaching it.
    if (falls_through) {
      auto* next = reinterpret_cast<OudRec*>(own->h.link);
      OudRec* through = block_after(w, p, own);
      through->iod = next->iod;
      place_marker(w, as_gen(through->last_op), kProfileFellThrough, line);
    }
    r = own->h.link && falls_through ? own->h.link : &own->h;
  }
}

}  // namespace

BranchMarkerRec* branch_marker_of(IrRecord* op) {
  if (!is_op(op, kOpSid)) return nullptr;
  IrRecord* r = as_gen(op)->operands()[0];
  return r && r->kind == kKindBranchMarker ? reinterpret_cast<BranchMarkerRec*>(r) : nullptr;
}

void branch_points_mark(FrontRun& run) {
  Walk w{run, run.calls.builtins.profile};
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p)) {
    if (w.full) return;
    if (p->fe_flags & kProcFileScope) continue;
    mark_procedure(w, p);
  }
}

}  // namespace cc
