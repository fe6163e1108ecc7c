/*
 * Takes a procedure from IR statements to trees: o_main marks the blocks to generate, runs the
 * local pass and hands the marked blocks to lower_block one at a time. The lowerings called from
 * there come back through o_emit, o_emit_chain and o_pending_setup, which work on the current
 * block and the lists in run.co.lower. A block is finished in a fixed order: statements are
 * appended, held temporaries become moves, and only then are argument set-ups spliced in. Maxima
 * over the blocks gather in the same state and end in the procedure record.
 */
#include "toolchain/cc/co/lowering/o_main.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/lowering/o_local.h"
#include "toolchain/cc/co/lowering/o_bittest.h"
#include "toolchain/cc/co/lowering/o_mulu.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_abort.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint32_t kTraceBits = 0x1000;
constexpr uint8_t kKindLabelTable = kKindBtl;
constexpr uint16_t kIrCallpe = 96;

// Operand 0 is the result slot, but an operator without operands has no such slot to read, hence
// the check in the table.
IrRecord* statement_result(const GenRec* g) {
  return kOperations[g->h.code].operands > 0 ? g->operands()[0] : nullptr;
}

bool optimised(const CcRun& run) { return run.opt.level != 0; }

// The blocks that produce code: through the region tree for a procedure
// the optimiser has one for, else the whole chain.
void mark_blocks(CcRun& run, PudRec* p) {
  // The marks are cleared on the whole chain first, so a block the region tree does not reach
  // stays unmarked and o_main passes it over.
  for (IrRecord* r = p->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    b->flags_b &= static_cast<uint16_t>(~kBlockGenerate);
    b->label_needed = 0;
  }
  auto* root = reinterpret_cast<ScrRec*>(p->loop_root);
  if (optimised(run) && root && root->h.kind == kKindScr) {
    // Every region and its blocks; the region tree is walked without a
    // stack through the parent links.
    ScrRec* s = root;
    while (s) {
      for (OudRec* b = s->first; b; b = b->region_next) b->flags_b |= kBlockGenerate;
      if (s->first_child) {
        s = s->first_child;
        continue;
      }
      while (s && s != root && !s->h.link) s = s->parent;
      // The climb stops at a region with a sibling or at the root; the root's own link is not
      // followed, so arriving there ends the walk.
      s = s && s != root ? reinterpret_cast<ScrRec*>(s->h.link) : nullptr;
    }
    return;
  }
  for (IrRecord* r = p->first_block; r; r = r->link) reinterpret_cast<OudRec*>(r)->flags_b |= kBlockGenerate;
}

// A jump's target label gets its referenced mark; a jump table marks
// every entry and its default.
void mark_target(CcRun& run, const Mdt* root) {
  const Mdt* target = root->left;
  IrRecord* label = target ? target->sym : nullptr;
  if (!label) return;
  if (label->kind == kKindOud) {
    reinterpret_cast<OudRec*>(label)->label_needed = 1;
    return;
  }
  if (label->kind == kKindLabelTable) {
    auto* table = reinterpret_cast<BtlRec*>(label);
    // The bound is inclusive: a count of 3 gives four slots, 0 to 3, the default being one of
    // them. Empty slots are skipped.
    for (unsigned i = 0; i <= table->count; ++i)
      if (OudRec* b = table->targets()[i]) b->label_needed = 1;
    return;
  }
  co_internal_error(run, kBe1, "o_main", "o_main", 852);
}

// Runs before the statement joins the block. Temporaries already taken into its tree count as
// substituted by then, so a store forces only those still waiting, whose operands it might change.
void check_statement(CcRun& run, Mdtc* s) {
  const Mdt* root = s->tree;
  if (!root) return;
  if (const Mdt* d = root->left)
    if (d->op == kMdCont || d->op == kMdBcont || d->op == kMdPrg) o_force_temps(run);
  if (root->op == kMdGoto) mark_target(run, root);
}

void append(OudRec* b, Mdtc* s) {
  s->prev = b->last_mdtc;
  s->next = nullptr;
  if (b->last_mdtc) b->last_mdtc->next = s; else b->first_mdtc = s;
  b->last_mdtc = s;
}

// The statement whose tree holds the node: up through the parents.
Mdtc* holding_statement(Mdt* node) {
  while (node && !(node->flags & kMdtRoot)) node = static_cast<Mdt*>(node->owner);
  // A root's owner is its statement and any other node's owner is its parent node, so the root
  // flag decides which cast is valid.
  return node ? static_cast<Mdtc*>(node->owner) : nullptr;
}

void splice_setups(CcRun& run, OudRec* b) {
  CoLowerState& lo = run.co.lower;
  // The list holds the newest first: the oldest set-up goes in first.
  PendingSetup* reversed = nullptr;
  while (PendingSetup* p = lo.pending) {
    lo.pending = p->next;
    p->next = reversed;
    reversed = p;
  }
  while (PendingSetup* p = reversed) {
    reversed = p->next;
    // Looked up only now, since materialising may have moved the call out of the tree of its first
    // use into a move of its own.
    Mdtc* at = holding_statement(p->call);
    if (!at) co_internal_error(run, kBe1, "o_main", "o_main", 905);
    if (p->first) {
      md_splice(p->first, p->last, at, true);
      if (b->first_mdtc == at) b->first_mdtc = p->first;
    }
    p->next = lo.free_pending;
    lo.free_pending = p;
  }
}

void dump_block(CcRun& run, const OudRec* b, int bit) {
  if (run.be.control_bit(1, bit)) md_dump_block(run, b, false);
}

void lower_block(CcRun& run, OudRec* b) {
  end_run_if_aborted(run);
  CoLowerState& lo = run.co.lower;
  const bool trace = (run.be.bit_operation_flags & kTraceBits) != 0;
  // One below the first number, because o_new_pseudo increments before it returns. Numbering
  // starts again in each block.
  run.co.pseudo_counter = kFirstPseudo - 1;
  o_temps_begin_block(run);
  lo.block = b;
  lo.call_result = nullptr;
  b->first_mdtc = b->last_mdtc = nullptr;
  if (trace) std::fprintf(run.out, "********** INPUT (OUD:%x) **********\n", b->label);
  // The recognisers of optimised procedures, statement by statement; the
  // trace shows each statement they pass.
  if (optimised(run))
    for (IrRecord* r = b->first_op; r; r = r->link) {
      if (r->kind != kKindLgh) continue;
      auto* g = reinterpret_cast<GenRec*>(r);
      // In the flags' order 0x08, 0x04, 0x01, 0x02; the first that applies wins.
      if (!o_recognise_bit_test(run, b, g) && !o_recognise_bit_compare(run, b, g) &&
          !o_recognise_bit_load(run, b, g) && !o_recognise_bit_set(run, b, g))
        o_recognise_mulu(run, b, g);
      if (trace) std::fprintf(run.out, "\n---------- OUTPUT (OUD:%x) ----------\n", b->label);
    }
  // This second walk waits until the recognisers have passed the whole block: o_recognise_mulu
  // also rewrites conversions standing before the product, which must not have been lowered yet.
  for (IrRecord* r = b->first_op; r; r = r->link) {
    if (r->kind != kKindLgh) continue;
    auto* g = reinterpret_cast<GenRec*>(r);
    lo.out_args = 0;
    const int lib = o_library_number(run, g);
    if (lib >= 0) {
      if (lib < kLibraryCount) run.co.lib_used[static_cast<size_t>(lib)] = 1;
      o_lib(run, lib, g);
    } else {
      o_lower_statement(run, g);
    }
    // Set after the lowering, so a statement being lowered sees the result of the one before it; a
    // statement that is no call resets it to none.
    lo.call_result = lib >= 0 || g->h.code == kIrCallpe ? statement_result(g) : nullptr;
    // The largest need counts, not the sum: calls taking 8 and then 12 bytes give 12.
    lo.max_out_args = std::max(lo.max_out_args, lo.out_args);
  }
  if (trace) std::fprintf(run.out, "\n********** OUTPUT (OUD:%x) **********\n\n", b->label);
  dump_block(run, b, 3);
  o_materialise_temps(run);
  dump_block(run, b, 4);
  splice_setups(run, b);
  dump_block(run, b, 5);
  lo.max_pseudo = std::max(lo.max_pseudo, run.co.pseudo_counter);
  lo.block = nullptr;
}

}  // namespace

int32_t o_new_pseudo(CcRun& run) { return ++run.co.pseudo_counter; }

Mdtc* o_emit(CcRun& run, Mdt* root) {
  Mdtc* s = md_statement(run, root);
  check_statement(run, s);
  // Without a current block the statement is still made and checked, but linked nowhere; the
  // caller holds the only result.
  if (OudRec* b = run.co.lower.block) append(b, s);
  return s;
}

void o_emit_chain(CcRun& run, Mdtc* first, Mdtc* last) {
  for (Mdtc* s = first; s;) {
    // The successor is read first because append clears s->next. The chain ends at last even when
    // that links further.
    Mdtc* next = s == last ? nullptr : s->next;
    check_statement(run, s);
    if (OudRec* b = run.co.lower.block) append(b, s);
    s = next;
  }
}

void o_pending_setup(CcRun& run, Mdt* call, Mdtc* first, Mdtc* last) {
  CoLowerState& lo = run.co.lower;
  PendingSetup* p = lo.free_pending;
  if (p) {
    lo.free_pending = p->next;
    std::memset(p, 0, sizeof *p);
  } else {
    p = static_cast<PendingSetup*>(perm_zalloc_host(run.pools, sizeof *p));
  }
  p->call = call;
  p->first = first;
  p->last = last;
  p->next = lo.pending;
  lo.pending = p;
}

void o_main(CcRun& run) {
  PudRec* p = run.co.proc;
  CoLowerState& lo = run.co.lower;
  if (!p) return;
  mark_blocks(run, p);
  o_local_pass(run);
  lo.out_args = lo.max_out_args = lo.max_refs = 0;
  lo.max_pseudo = kFirstPseudo - 1;
  // Shared slots serve the whole procedure, so they are emptied once here, while
  // o_temps_begin_block clears the temporary index for each block.
  lo.shared_slots.clear();
  for (IrRecord* r = p->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    if (b->flags_b & kBlockGenerate) lower_block(run, b);
  }
  const auto out = static_cast<uint32_t>(lo.max_out_args);
  // With frame_argument 1 the size goes to push_depth and out_args[0]; otherwise it goes to
  // frame_extra and out_args[1], and push_depth keeps its value.
  if (run.be.frame_argument == 1) {
    p->push_depth = out;
    p->frame_extra = 0;
  } else {
    p->frame_extra = out;
  }
  p->out_args[run.be.frame_argument == 1 ? 0 : 1] = out;
  p->max_refs = static_cast<uint32_t>(lo.max_refs);
  if (run.be.control_bit(1, 1)) md_dump_procedure(run, p, false);
  if (run.be.control_bit(1, 2)) md_dump_procedure(run, p, true);
}

// The inline table's names by inline number (1-17): the dumps name the
// copies and fills the lowering makes itself.
const char* inline_routine_name(int number) {
  // Numbers are one-based: 1 reads row 0, while 0 or a number above kInlineCount gives null
  // instead of reading outside the table.
  return number >= 1 && number <= kInlineCount ? kInlineRoutines[number - 1].name : nullptr;
}

}  // namespace cc
