/*
 * Derives a procedure's flow edges from its operations. FlowScan reads the blocks in order, passes
 * each edge to a sink and gathers label addresses, assigned gotos and the operations through which
 * control may leave or come back unexpectedly. BuildFlowGraph drops the old edges, scans with a
 * sink that links the blocks, and moves the gathered lists into the run's state. flow_graph_edges
 * makes the same scan for another sink, without setting flags or splitting blocks. Several smaller
 * functions load the lists from the state into a temporary FlowScan and, where they change them,
 * move them back.
 */
#include "toolchain/cc/mp/flow/flow_graph.h"

#include <algorithm>
#include <unordered_map>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/mp/flow/jwdjprfu.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kLbdNoReturn = 19;
constexpr uint16_t kSid = 176, kEfu = 177, kAsmst = 184;

// Null for a missing record or one of another kind; link ignores null, so operands can be passed
// on unchecked.
OudRec* as_block(IrRecord* r) { return r && r->kind == kKindOud ? reinterpret_cast<OudRec*>(r) : nullptr; }

// One walk over a procedure's operations: building (the flags, the label
// addresses and the escape lists are recorded and blocks split), or only
// reporting the edges to a sink.
struct FlowScan {
  CcRun& run;
  PudRec* p;
  OudRec* pseudo;
  bool building;
  EdgeSink sink;
  std::vector<EscapeEntry> lists[3];  // returns twice, may jump out, unknown flow
  // The entries of the three lists together, in the order of the scan; split_escapes depends on
  // that order.
  std::vector<EscapeEntry> all;
  std::vector<LabelAddress> labels;

  void link(OudRec* a, OudRec* b) {
    if (a && b) sink.link(sink.context, a, b);
  }

  void link_table(OudRec* from, IrRecord* r) {
    if (!r || r->kind != kKindBtl) return;
    auto* t = reinterpret_cast<BtlRec*>(r);
    // The count is the highest index, not the number of targets: with count 3 the targets 0 to 3
    // are linked, four in all.
    for (unsigned i = 0; i <= t->count; ++i) link(from, t->targets()[i]);
  }

  // Finds the variable's record or adds an empty one. The reference is good until the next record
  // is added, which may move the vector's contents.
  LabelAddress& label_record(IrRecord* var) {
    for (LabelAddress& l : labels)
      if (l.var == var) return l;
    labels.push_back(LabelAddress{var, {}, {}});
    return labels.back();
  }

  // Operand 0 is the variable that receives the address and operand 1 the block it names; each
  // block is noted once per variable.
  void note_label(OudRec* b, GenRec* addr) {
    OudRec* taken = as_block(gen_operand(addr, 1));
    if (!taken) return;
    LabelAddress& l = label_record(gen_operand(addr, 0));
    if (std::find(l.taken.begin(), l.taken.end(), taken) == l.taken.end()) l.taken.push_back(taken);
    if (building) taken->flags_a |= kBlockAddressTaken;
    (void)b;
  }

  // Remembers whether the goto has a target list of its own, which decides in assigned_gotos how
  // it is linked. A block is noted once per variable.
  void note_goto(IrRecord* var, IrRecord* list, OudRec* b) {
    LabelAddress& l = label_record(var);
    for (const LabelAddress::Goadr& g : l.gotos)
      if (g.block == b) return;
    l.gotos.push_back({b, list != nullptr});
  }

  // Puts an operation on one of the three lists, or on none while list stays -1. A procedure of
  // this unit with neither flag set gets no entry, whereas an external one lands on a list either
  // way. The remainder by kSecondCodeSet lets an asm code of either set match.
  void classify(OudRec* b, GenRec* op) {
    int list = -1;
    if (op->h.code % kSecondCodeSet == kAsmst) {
      list = kEscUnknown;
    } else {
      IrRecord* callee = gen_operand(op, 1);
      const unsigned kind = callee ? callee->kind : 0;
      if (kind == kKindPud) {
        const auto* q = reinterpret_cast<const PudRec*>(callee);
        // A procedure that returns twice is one whether or not its result
        // is kept: setjmp(b); alone returns twice too.
        if (q->flags_c & kPudCReturnsTwice) list = kEscReturnsTwice;
        else if (q->flags_a & kPudAHasPrologue) list = kEscMayJumpOut;
      } else if (kind == kKindErd) {
        list = (reinterpret_cast<const ErdRec*>(callee)->flags & kErdReturnsTwice) ? kEscReturnsTwice : kEscMayJumpOut;
      } else if (kind == kKindInd || kind == kKindLbd) {
        list = -1;
      } else {
        // Through a pointer; no option makes such a call an unknown flow.
        list = kEscMayJumpOut;
      }
    }
    if (list < 0) return;
    lists[list].push_back({b, op});
    all.push_back({b, op});
  }

  void scan_block(OudRec* b) {
    // work is set once the block does more than jump, stop once control cannot run on into the
    // next block.
    bool work = false, stop = false;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      switch (control_class(g->h.code)) {
        case kCcGoto:
          link(b, as_block(gen_operand(g, 0)));
          // This holds just for a block with nothing but markers before its goto; a single
          // assignment ahead of it sets work and the flag stays off.
          if (!work && building) b->flags_b |= kBlockJumpOnly;
          stop = true;
          break;
        case kCcAddr:
          if (as_block(gen_operand(g, 1))) note_label(b, g);
          work = true;
          break;
        case kCcWork:
        case kCcBarrier: work = true; break;
        case kCcGoadr:
          link_table(b, gen_operand(g, 1));
          note_goto(gen_operand(g, 0), gen_operand(g, 1), b);
          work = stop = true;
          break;
        case kCcTable:
          link_table(b, gen_operand(g, 0));
          work = stop = true;
          break;
        case kCcGoext:
          link(b, as_block(p->end_block));
          work = stop = true;
          break;
        case kCcLeave:
          link(b, pseudo);
          work = stop = true;
          break;
        case kCcBranch:
          // stop stays unset, so the block also gets the edge to the block after it.
          link(b, as_block(gen_operand(g, 0)));
          work = true;
          break;
        case kCcBct:
        case kCcBnpr:
          link(b, as_block(gen_operand(g, 2)));
          work = true;
          break;
        case kCcCallpe: {
          IrRecord* callee = gen_operand(g, 1);
          if (callee && callee->kind == kKindLbd) {
            IrRecord* result = gen_operand(g, 0);
            if (!result && reinterpret_cast<LbdRec*>(callee)->number == kLbdNoReturn) {
              // This call does not come back, so the block leads to the pseudo block and gets no
              // edge to the one after it.
              link(b, pseudo);
              stop = true;
            } else if (result && result->kind == kKindBtl) {
              link_table(b, result);  // alternate returns
            }
          }
          // The call goes through classify as well, which puts a callee of kind kKindLbd on no
          // list.
          [[fallthrough]];
        }
        case kCcCall:
          if (!run.mp.sw.mp_opt_aJ) classify(b, g);
          work = true;
          break;
        case kCcAsm:
          if (!run.mp.sw.mp_opt_aJ) classify(b, g);
          work = true;
          break;
        case kCcSid:
        case kCcMarker: break;
      }
    }
    // Control that is not stopped runs into the next block; from the last block it leaves the
    // procedure, which the pseudo block stands for.
    if (!stop) link(b, next_block(b) ? next_block(b) : pseudo);
  }

  void assigned_gotos() {
    // A goto without its own list may reach any block whose address was stored in its variable.
    // This runs after all blocks are scanned, since the address may be taken in a later block than
    // the goto.
    for (LabelAddress& l : labels) {
      for (const LabelAddress::Goadr& g : l.gotos)
        if (!g.own_list)
          for (OudRec* t : l.taken) link(g.block, t);
      // While building, a block that still has no predecessor gets an edge from every goto on the
      // variable, even one with its own list, so that it does not look unreachable.
      for (OudRec* t : l.taken)
        if (t->predecessor_count == 0 || !building)
          for (const LabelAddress::Goadr& g : l.gotos) link(g.block, t);
    }
  }

  // Chooses which pairs of lists need edges; 1 means none. Calls that may jump out need somewhere
  // to land, so alone they give 1, but together with a call that returns twice they give 5. One
  // asm statement alone gives 1, as link_lists pairs no entry with itself, while two give 2.
  int case_number() const {
    const bool rt = !lists[kEscReturnsTwice].empty(), mj = !lists[kEscMayJumpOut].empty();
    const size_t un = lists[kEscUnknown].size();
    if (rt && mj && un) return 6;
    if (rt && mj) return 5;
    if (mj && un) return 4;
    if (rt && un) return 3;
    if (!rt && !mj && un >= 2) return 2;
    return 1;
  }

  // Every escape entry ends its block: the part after it is a block of
  // its own that the returning flow can reach.
  void split_escapes() {
    MpsGeneral& m = run.mp.mps.general;
    for (size_t i = 0; i < all.size(); ++i) {
      EscapeEntry& e = all[i];
      // The marks belong to this one split and are cleared after it; left in place they would
      // carry over to the next entry's split.
      MarkTempsBefore(run, e.block, e.op);
      m.cur_block = e.block;
      m.cur_op = e.op;
      m.last_sid = FindFirstSid(e.op);
      m.cur_child_iod = nullptr;
      m.result = nullptr;
      OudRec* n = SplitCallBlock(run, true);
      m.defined_here.clear();
      if (!n) continue;
      SetBlockCallFlag(n);
      // The old successors follow the part after the entry: A -> C becomes A -> n -> C. They must
      // move before A is linked to n, or the new edge would be moved as well and lead from n to
      // itself.
      MovePredecessors(run, e.block, n);
      // Just later entries are moved, as earlier ones stay in the part before the cut. With two
      // calls in A, splitting at the first puts the second in n, and its own split then starts
      // from n.
      oud_link(run, e.block, n);
      // The entries after this one in the same block now lie in n.
      for (size_t j = i + 1; j < all.size(); ++j)
        if (all[j].block == e.block) all[j].block = n;
    }
    // The three lists name the same operations; their blocks follow from
    // the list of all once every split is made (after a split the
    // operations of the old block no longer lead to the later ones).
    std::unordered_map<const GenRec*, OudRec*> block_of;
    for (const EscapeEntry& e : all) block_of[e.op] = e.block;
    for (auto& list : lists)
      for (EscapeEntry& x : list)
        if (auto it = block_of.find(x.op); it != block_of.end()) x.block = it->second;
  }

  // The block control reaches again after an entry: the one after a call,
  // the asm statement's own.
  OudRec* continuation(const EscapeEntry& e) const {
    if (e.op->h.code % kSecondCodeSet == kAsmst) return e.block;
    // The block after the call's block is its continuation because split_escapes has ended the
    // block at the call.
    return next_block(e.block);
  }

  // Links every block of one list to the point where control resumes after each entry of the
  // other. If a call in block 5 may jump out and a returns-twice call ends block 1, the edge is 5
  // -> 2.
  void link_lists(int from, int to) {
    for (const EscapeEntry& a : lists[from])
      for (const EscapeEntry& b : lists[to])
        if (a.op != b.op) link(a.block, continuation(b));
  }

  void link_escapes() {
    const int c = case_number();
    // Splitting comes before linking, because the edges need the final blocks. A scan that just
    // reports leaves the blocks as they are.
    if (c >= 2 && building) split_escapes();
    switch (c) {
      case 2: link_lists(kEscUnknown, kEscUnknown); break;
      case 3:
        link_lists(kEscUnknown, kEscUnknown);
        link_lists(kEscUnknown, kEscReturnsTwice);
        break;
      case 4:
        link_lists(kEscUnknown, kEscUnknown);
        link_lists(kEscMayJumpOut, kEscUnknown);
        break;
      case 5: link_lists(kEscMayJumpOut, kEscReturnsTwice); break;
      case 6:
        link_lists(kEscUnknown, kEscUnknown);
        link_lists(kEscUnknown, kEscReturnsTwice);
        link_lists(kEscMayJumpOut, kEscUnknown);
        link_lists(kEscMayJumpOut, kEscReturnsTwice);
        break;
      default: break;
    }
  }

  // The escape links come last: they may split blocks, and MovePredecessors then carries the edges
  // made so far over to the new part.
  void run_all() {
    link(pseudo, first_block(p));
    for (OudRec* b = first_block(p); b; b = next_block(b)) scan_block(b);
    assigned_gotos();
    if (!run.mp.sw.mp_opt_aJ) link_escapes();
  }
};

void sink_link(void* context, OudRec* a, OudRec* b) { oud_link(*static_cast<CcRun*>(context), a, b); }

// Frees both lists of a block without touching the records its neighbours hold for the same edges,
// so it suits just a pass that releases the edges of all blocks, as BuildFlowGraph does.
void release_edges(CcRun& run, OudRec* b) {
  while (IsdRec* s = b->successors) {
    b->successors = next_isd(s);
    oud_release(run, s, nullptr);
  }
  while (IpdRec* q = b->predecessors) {
    b->predecessors = next_ipd(q);
    oud_release(run, nullptr, q);
  }
  b->successor_count = b->predecessor_count = 0;
}

}  // namespace

void NormaliseBlockRegions(CcRun& run) {
  PudRec* p = run.mp.cur_pud;
  OudRec* first = first_block(p);
  // A first block without a region is taken to mean that no block has one.
  if (!first || !first->region) return;
  // Each block keeps its loop nest (iod) beside its region: the regions
  // of the last run are dropped.
  for (OudRec* b = first; b; b = next_block(b)) {
    b->region = nullptr;
    b->region_next = nullptr;
  }
}

void NoteLabelAddress(CcRun& run, OudRec* block, GenRec* addr) {
  // The scan works on a copy of the state's list, which then replaces the original; nothing else
  // in the state is changed.
  FlowScan s{run, run.mp.cur_pud, run.mp.mps.general.pseudo, true, {sink_link, &run}, {}, {}, run.mp.mps.general.label_addresses};
  s.note_label(block, addr);
  run.mp.mps.general.label_addresses = std::move(s.labels);
}

void NoteAssignedGoto(CcRun& run, IrRecord* var, IrRecord* list, OudRec* block) {
  FlowScan s{run, run.mp.cur_pud, run.mp.mps.general.pseudo, true, {sink_link, &run}, {}, {}, run.mp.mps.general.label_addresses};
  s.note_goto(var, list, block);
  run.mp.mps.general.label_addresses = std::move(s.labels);
}

void ClassifyEscapeCall(CcRun& run, PudRec* pud, OudRec* block, GenRec* op) {
  MpsGeneral& m = run.mp.mps.general;
  FlowScan s{run, pud, m.pseudo, true, {sink_link, &run}, {m.returns_twice, m.may_jump_out, m.unknown_flow}, m.escapes, {}};
  s.classify(block, op);
  m.returns_twice = std::move(s.lists[0]);
  m.may_jump_out = std::move(s.lists[1]);
  m.unknown_flow = std::move(s.lists[2]);
  m.escapes = std::move(s.all);
}

// Hands the successors of old_block to new_block, so that in each target's predecessor list
// new_block takes the place of old_block.
void MovePredecessors(CcRun& run, OudRec* old_block, OudRec* new_block) {
  while (IsdRec* s = old_block->successors) {
    OudRec* t = s->block;
    IpdRec* q = nullptr;
    // The matching predecessor record is looked up while it is still on the target's list; after
    // oud_unlink it could not be found there for release.
    for (IpdRec* e = t->predecessors; e; e = next_ipd(e))
      if (e->block == old_block) q = e;
    oud_unlink(old_block, t);
    oud_release(run, s, q);
    oud_link(run, new_block, t);
  }
}

void SetBlockCallFlag(OudRec* b) {
  bool call = false;
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    const unsigned low = g->h.code % kSecondCodeSet;
    if (low == 96 || low == 352) call = true;
  }
  // The flag is also taken away, since a split may have moved a block's last call elsewhere.
  if (call) b->flags_a |= kBlockCall;
  else b->flags_a &= ~kBlockCall;
}

// Searches backwards from op, so the result is the nearest kSid operation at or before it, or null
// when there is none.
GenRec* FindFirstSid(GenRec* op) {
  for (GenRec* g = op; g; g = prev_op(g))
    if (g->h.code == kSid) return g;
  return nullptr;
}

void MarkTempsBefore(CcRun& run, OudRec* b, GenRec* op) {
  (void)b;
  auto& marks = run.mp.mps.general.defined_here;
  // The temporaries defined up to the operation: marked defined here.
  for (GenRec* g = op; g; g = prev_op(g)) {
    IrRecord* r = gen_operand(g, 0);
    if (!r || g->h.code == kEfu) continue;
    if (r->kind == kKindStd) {
      auto* t = reinterpret_cast<StdRec*>(r);
      // One the front end shares across blocks stays as it is: its other
      // blocks name it too.
      if (!(t->flags & kStdShared)) marks.insert(t);
    } else if (r->kind == kKindCtd) {
      auto* c = reinterpret_cast<CtdRec*>(r);
      // The record has an STD part of its own and may name two more; each is marked or left out by
      // its own shared flag.
      for (StdRec* t : {&c->s, c->first_std, c->second_std})
        if (t && !(t->flags & kStdShared)) marks.insert(t);
    }
  }
}

int SplitEscapeBlocks(CcRun& run) {
  MpsGeneral& m = run.mp.mps.general;
  FlowScan s{run, run.mp.cur_pud, m.pseudo, true, {sink_link, &run},
             {m.returns_twice, m.may_jump_out, m.unknown_flow}, m.escapes, {}};
  // The case depends on how many entries the lists hold, not on their blocks, so it stays true
  // after the split and the caller can use it.
  const int c = s.case_number();
  if (c >= 2) s.split_escapes();
  m.returns_twice = std::move(s.lists[0]);
  m.may_jump_out = std::move(s.lists[1]);
  m.unknown_flow = std::move(s.lists[2]);
  m.escapes = std::move(s.all);
  return c;
}

void LinkEscapeLists(CcRun& run, int from, int to) {
  MpsGeneral& m = run.mp.mps.general;
  FlowScan s{run, run.mp.cur_pud, m.pseudo, true, {sink_link, &run},
             {m.returns_twice, m.may_jump_out, m.unknown_flow}, m.escapes, {}};
  // Linking reads the lists without changing them, so the copies are not moved back.
  s.link_lists(from, to);
}

void LinkEscapes(CcRun& run) {
  MpsGeneral& m = run.mp.mps.general;
  FlowScan s{run, run.mp.cur_pud, m.pseudo, true, {sink_link, &run},
             {m.returns_twice, m.may_jump_out, m.unknown_flow}, m.escapes, {}};
  // This may split blocks first and so change the block of an entry, which is why all four lists
  // go back to the state.
  s.link_escapes();
  m.returns_twice = std::move(s.lists[0]);
  m.may_jump_out = std::move(s.lists[1]);
  m.unknown_flow = std::move(s.lists[2]);
  m.escapes = std::move(s.all);
}

void BuildFlowGraph(CcRun& run) {
  MpState& mp = run.mp;
  MpsGeneral& m = mp.mps.general;
  PudRec* p = mp.cur_pud;
  m.label_addresses.clear();
  m.breadth_first.clear();
  NormaliseBlockRegions(run);
  if (!mp.sw.mp_opt_aJ) {
    m.returns_twice.clear();
    m.may_jump_out.clear();
    m.unknown_flow.clear();
    m.escapes.clear();
  }
  for (OudRec* b = first_block(p); b; b = next_block(b)) {
    // The scan sets this flag and the address-taken flag but does not clear them, so what an
    // earlier build left must go first.
    b->flags_b &= static_cast<uint16_t>(~kBlockJumpOnly);
    release_edges(run, b);
    b->work = nullptr;
    b->flags_a &= ~kBlockAddressTaken;
  }
  // The exit block, the target of returns, stays where it is: the code
  // generator ends the procedure's text with it.
  if (OudRec* exit = as_block(p->end_block)) exit->flags_a |= kBlockJoin;
  // Each build makes a new pseudo block, which therefore starts without edges; the scan uses it
  // both as the source of the entry edge and as the target of leaving the procedure.
  auto* pseudo = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  pseudo->flags_b = kBlockPseudo;
  m.pseudo = pseudo;
  FlowScan s{run, p, pseudo, true, {sink_link, &run}, {}, {}, {}};
  s.run_all();
  m.label_addresses = std::move(s.labels);
  m.returns_twice = std::move(s.lists[0]);
  m.may_jump_out = std::move(s.lists[1]);
  m.unknown_flow = std::move(s.lists[2]);
  m.escapes = std::move(s.all);
}

void flow_graph_edges(CcRun& run, PudRec* pud, OudRec* pseudo, EdgeSink sink) {
  // With building off, pseudo comes from the caller and the gathered lists are dropped with the
  // scan, so the run's own lists stay as they were.
  FlowScan s{run, pud, pseudo, false, sink, {}, {}, {}};
  s.run_all();
}

}  // namespace cc
