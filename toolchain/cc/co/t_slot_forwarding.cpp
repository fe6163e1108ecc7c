// A store into a temporary slot followed by its only reader: the stored
// tree takes the reader's operand and the store goes; a value popped into
// a slot only to be moved or pushed again is popped to its end at once.
// A slot that the front end shares across blocks may be read in a block
// that follows, so a store whose value outlives its block stays.
#include "toolchain/cc/co/t_slot_forwarding.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/co/co_state.h"
#include "toolchain/cc/co/n_mdt.h"
#include "toolchain/cc/co/p_frame.h"
#include "toolchain/cc/co/t_main.h"
#include "toolchain/cc/co/t_spill_cleanup.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kTempSlotClass = 1, kTempSlotClass2 = 4;

// The whole slot read or written by a content node (offset 0 only: a
// part of the slot is not its value).
SpillSlot* content_slot(const Mdt* n) {
  if (!n || n->op != kMdCont) return nullptr;
  const Mdt* a = n->left;
  if (!a) return nullptr;
  const Mdt* d = a->op == kMdDisp ? a : a->op == kMdAdd ? (a->right && a->right->op == kMdDisp ? a->right : a->left) : nullptr;
  if (!d || d->op != kMdDisp || !d->slot || d->value != 0) return nullptr;
  return d->slot;
}

bool names_slot(const Mdt* tree, const SpillSlot* s) {
  std::vector<const Mdt*> work{tree};
  while (!work.empty()) {
    const Mdt* n = work.back();
    work.pop_back();
    if (!n) continue;
    if (n->op == kMdDisp && n->slot == s) return true;
    work.push_back(n->left);
    work.push_back(n->right);
  }
  return false;
}

bool has_call(const Mdt* tree) {
  std::vector<const Mdt*> work{tree};
  while (!work.empty()) {
    const Mdt* n = work.back();
    work.pop_back();
    if (!n) continue;
    if (n->op == kMdCall || n->op == kMdLib || n->op == kMdRsc || n->op == kMdInline || n->op == kMdAsmst) return true;
    work.push_back(n->left);
    work.push_back(n->right);
  }
  return false;
}

// Destination and source of a statement: a move's and a pop's left is
// written; every other operand is read.
const Mdt* destination(const Mdt* t) { return t && (t->op == kMdMove || t->op == kMdPop) ? t->left : nullptr; }

bool reads(const Mdt* t, const SpillSlot* s) {
  if (!t) return false;
  if (t->op == kMdMove || t->op == kMdPop) {
    if (t->op == kMdMove && names_slot(t->right, s)) return true;
    // The slot inside the destination's address is read, not written.
    const Mdt* d = t->left;
    return d && content_slot(d) != s && names_slot(d, s);
  }
  return names_slot(t, s);
}

bool writes(const Mdt* t, const SpillSlot* s) { return content_slot(destination(t)) == s; }

struct Readers {
  int count = 0;
  bool outlives_block = false;  // no store ended the walk
};

Readers readers_after(const Mdtc* store, const SpillSlot* s) {
  Readers r;
  for (const Mdtc* q = store->next; q; q = q->next) {
    if (!q->tree) continue;
    if (reads(q->tree, s)) ++r.count;
    if (writes(q->tree, s)) return r;
  }
  r.outlives_block = true;
  return r;
}

Mdtc* next_statement(Mdtc* s) {
  for (s = s->next; s && (!s->tree || s->tree->op == kMdSid); s = s->next) {}
  return s;
}

const Mdt* through_umin(const Mdt* n) { return n && n->op == kMdUmin ? n->left : n; }

struct Forwarding {
  CcRun& run;
  std::unordered_map<const SpillSlot*, int> blocks_naming;  // blocks whose statements name the slot

  bool read_elsewhere(const Readers& r, const SpillSlot* s) const {
    if (!r.outlives_block) return false;
    auto it = blocks_naming.find(s);
    return it != blocks_naming.end() && it->second > 1;
  }

  // The operand `*at` (a content of the slot) takes the stored tree.
  void forward(Mdtc* store, Mdt** at, Mdt* owner) {
    Mdt* source = store->tree->right;
    store->tree->right = nullptr;
    md_release_tree(run, *at);
    source->owner = owner;
    source->flags &= ~(kMdtRoot | kMdtDest);
    *at = source;
    t_delete_instruction(run, store);
  }

  bool try_move(Mdtc* store, SpillSlot* s) {
    Mdt* source = store->tree->right;
    if (!source) return false;
    Mdtc* q = next_statement(store);
    bool skipped = false;
    while (q && q->tree->op == kMdPush && content_slot(through_umin(q->tree->right)) != s) {
      q = next_statement(q);
      skipped = true;
    }
    if (!q) return false;
    // A call taken past argument pushes would land among them.
    if (skipped && has_call(source)) return false;
    Mdt* t = q->tree;
    if (t->op == kMdPush) {
      if (content_slot(t->right) == s) {
        forward(store, &t->right, t);
        return true;
      }
      // Through a unary minus.
      if (t->right && t->right->op == kMdUmin && content_slot(t->right->left) == s) {
        forward(store, &t->right->left, t->right);
        return true;
      }
      return false;
    }
    if (t->op == kMdMove && content_slot(t->right) == s && !names_slot(t->left, s)) {
      forward(store, &t->right, t);
      return true;
    }
    return false;
  }

  bool try_pop(Mdtc* pop, SpillSlot* s) {
    Mdtc* q = next_statement(pop);
    if (!q) return false;
    Mdt* t = q->tree;
    if (t->op == kMdMove && content_slot(t->right) == s && !names_slot(t->left, s)) {
      Mdt* d = t->left;
      t->left = nullptr;
      md_release_tree(run, pop->tree->left);
      d->owner = pop->tree;
      pop->tree->left = d;
      t_delete_instruction(run, q);
      return true;
    }
    if (t->op == kMdPush && content_slot(t->right) == s) {
      Mdtc* after = next_statement(q);
      if (!after) return false;
      // The pop and the push cancel: the value stays on the stack.
      md_release_tree(run, pop->tree);
      pop->tree = after->tree;
      pop->tree->owner = pop;
      after->tree = nullptr;
      t_delete_instruction(run, q);
      t_delete_instruction(run, after);
      return true;
    }
    return false;
  }

  void block(OudRec* b) {
    run.co.peep.block = b;
    for (bool changed = true; changed;) {
      changed = false;
      for (Mdtc* st = b->first_mdtc; st; st = st->next) {
        Mdt* t = st->tree;
        if (!t || (t->op != kMdMove && t->op != kMdPop)) continue;
        SpillSlot* s = content_slot(t->left);
        if (!s || s->slot_class != kTempSlotClass) continue;
        if (t->op == kMdMove && names_slot(t->right, s)) continue;
        const Readers r = readers_after(st, s);
        if (r.count != 1 || read_elsewhere(r, s)) continue;
        if (t->op == kMdMove ? try_move(st, s) : try_pop(st, s)) changed = true;
      }
    }
    run.co.peep.block = nullptr;
  }
};

bool generated(const IrRecord* r) {
  return r->kind == kKindOud && (reinterpret_cast<const OudRec*>(r)->flags_b & kBlockGenerate);
}

}  // namespace

void t_slot_forwarding(CcRun& run) {
  if (!run.co.proc || t_control_bit(run, kPeepNoSpillCleanup)) return;
  Forwarding f{run, {}};
  std::vector<const Mdt*> work;
  std::vector<const SpillSlot*> seen;
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    if (r->kind != kKindOud) continue;
    seen.clear();
    for (const Mdtc* s = reinterpret_cast<OudRec*>(r)->first_mdtc; s; s = s->next) {
      work.assign({s->tree});
      while (!work.empty()) {
        const Mdt* n = work.back();
        work.pop_back();
        if (!n) continue;
        if (n->op == kMdDisp && n->slot && n->slot->slot_class == kTempSlotClass) seen.push_back(n->slot);
        work.push_back(n->left);
        work.push_back(n->right);
      }
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    for (const SpillSlot* s : seen) ++f.blocks_naming[s];
  }
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link)
    if (generated(r)) f.block(reinterpret_cast<OudRec*>(r));
  t_release_deleted(run);
  t_refresh_slot_marks(run, kTempSlotClass);
  t_refresh_slot_marks(run, kTempSlotClass2);
}

}  // namespace cc
