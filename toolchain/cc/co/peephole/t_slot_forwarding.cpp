// A store into a temporary slot followed by its only reader: the stored
// tree takes the reader's operand and the store goes; a value popped into
// a slot only to be moved or pushed again is popped to its end at once.
// A slot that the front end shares across blocks may be read in a block
// that follows (or, round a loop, in its own block before the store): a
// store whose value outlives its block stays when any block reads the
// slot before it stores into it.
//
// Only whole values travel: a store or a pop that fills a part of the slot
// (a half of a double) leaves the rest of it to be read later. And nothing
// whose meaning hangs on the stack pointer is taken to a point of another
// stack depth: past argument pushes, or into the pop that runs while the
// popped value is still on the stack (the one pop the code generators
// place for that depth is a double's into the caller's return area).
//
// Each block's pass works from an index of the statements that name each
// slot, so that counting a store's readers looks at those statements only.
#include "toolchain/cc/co/peephole/t_slot_forwarding.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_spill_cleanup.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kTempSlotClass = 1, kTempSlotClass2 = 4;

// The displacement node of the slot whose content a node is (any part of
// the slot).
const Mdt* slot_displacement(const Mdt* n) {
  if (!n || n->op != kMdCont || !n->left) return nullptr;
  const Mdt* a = n->left;
  const Mdt* d = a->op == kMdDisp ? a : a->op == kMdAdd ? (a->right && a->right->op == kMdDisp ? a->right : a->left) : nullptr;
  return d && d->op == kMdDisp && d->slot ? d : nullptr;
}

SpillSlot* content_slot(const Mdt* n) {
  const Mdt* d = slot_displacement(n);
  return d ? d->slot : nullptr;
}

// The slot whose whole value a content node is: offset 0 and the slot's
// own size.
SpillSlot* whole_slot(const Mdt* n) {
  const Mdt* d = slot_displacement(n);
  if (!d || d->value != 0 || n->type >= sizeof kDataKinds / sizeof kDataKinds[0]) return nullptr;
  return kDataKinds[n->type].size == d->slot->size ? d->slot : nullptr;
}

bool has_call(const Mdt* tree) {
  return md_any_node(tree, [](const Mdt* n) {
    return n->op == kMdCall || n->op == kMdLib || n->op == kMdRsc || n->op == kMdInline || n->op == kMdAsmst;
  });
}

// The return area's address is read from the stack top; the stack
// pointer itself, too.
bool depends_on_sp(const Mdt* tree) {
  return md_any_node(tree, [](const Mdt* n) {
    return n->op == kMdHparam || ((n->op == kMdBreg || n->op == kMdReg) && n->reg == kStackRegister);
  });
}

// A double popped into the caller's return area: its generator finds the
// area's address above the popped value.
bool return_area_pop(const Mdt* pop, const Mdt* destination) {
  return (pop->type == kDkR8 || dk_is_long_long(pop->type)) && destination && destination->op == kMdCont &&
         destination->type == pop->type &&
         destination->left && destination->left->op == kMdHparam;
}

// Destination and source of a statement: a move's and a pop's left is
// written; every other operand is read.
const Mdt* destination(const Mdt* t) { return t && (t->op == kMdMove || t->op == kMdPop) ? t->left : nullptr; }

bool reads(const Mdt* t, const SpillSlot* s) {
  if (!t) return false;
  if (t->op == kMdMove || t->op == kMdPop) {
    if (t->op == kMdMove && md_names_slot(t->right, s)) return true;
    // The slot inside the destination's address is read, not written.
    const Mdt* d = t->left;
    return d && content_slot(d) != s && md_names_slot(d, s);
  }
  return md_names_slot(t, s);
}

// A destination in the slot, whole or a part of it.
bool writes(const Mdt* t, const SpillSlot* s) { return content_slot(destination(t)) == s; }

struct Use {
  Mdtc* at;
  bool read, write;
};

struct Store {
  Mdtc* at;
  SpillSlot* slot;
  size_t use;  // its place among the slot's uses
};

struct Readers {
  int count = 0;
  bool outlives_block = false;  // no store ended the walk
};

Mdtc* next_statement(Mdtc* s) {
  for (s = s->next; s && (!s->tree || s->tree->op == kMdSid); s = s->next) {}
  return s;
}

const Mdt* through_umin(const Mdt* n) { return n && n->op == kMdUmin ? n->left : n; }

struct Forwarding {
  CcRun& run;
  // Slots that some block reads before it stores into them: a value
  // left in one at a block's end may be read there.
  std::unordered_set<const SpillSlot*> read_on_entry;

  // The block's index, built again for each sweep.
  std::unordered_map<const SpillSlot*, std::vector<Use>> uses;
  std::vector<Store> stores;
  // Slots whose uses a change of this sweep has moved: their stores wait
  // for the next sweep's index.
  std::unordered_set<const SpillSlot*> moved;
  std::vector<SpillSlot*> named;

  void temp_slots_of(const Mdt* tree) {
    named.clear();
    md_any_node(tree, [this](const Mdt* n) {
      if (n->op == kMdDisp && n->slot && n->slot->slot_class == kTempSlotClass &&
          std::find(named.begin(), named.end(), n->slot) == named.end())
        named.push_back(n->slot);
      return false;
    });
  }

  void index(OudRec* b) {
    for (auto& [slot, list] : uses) list.clear();
    stores.clear();
    moved.clear();
    for (Mdtc* st = b->first_mdtc; st; st = st->next) {
      const Mdt* t = st->tree;
      if (!t) continue;
      temp_slots_of(t);
      for (SpillSlot* s : named) {
        std::vector<Use>& list = uses[s];
        list.push_back({st, reads(t, s), writes(t, s)});
        if ((t->op == kMdMove || t->op == kMdPop) && whole_slot(t->left) == s)
          stores.push_back({st, s, list.size() - 1});
      }
    }
  }

  // Walking forward from the store, up to the next store into the slot;
  // a second reader ends the count.
  Readers readers_after(const Store& store) const {
    Readers r;
    const std::vector<Use>& list = uses.at(store.slot);
    for (size_t i = store.use + 1; i < list.size(); ++i) {
      if (list[i].read && ++r.count > 1) return r;
      if (list[i].write) return r;
    }
    r.outlives_block = true;
    return r;
  }

  bool read_elsewhere(const Readers& r, const SpillSlot* s) const {
    if (!r.outlives_block) return false;
    return read_on_entry.count(s) != 0;
  }

  void note_moved(const SpillSlot* s, const Mdt* travelling) {
    moved.insert(s);
    temp_slots_of(travelling);
    moved.insert(named.begin(), named.end());
  }

  // The operand `*at` (the slot's whole content) takes the stored tree.
  void forward(Mdtc* store, SpillSlot* s, Mdt** at, Mdt* owner) {
    Mdt* source = store->tree->right;
    note_moved(s, source);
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
    const int type = store->tree->left->type;
    Mdtc* q = next_statement(store);
    bool skipped = false;
    while (q && q->tree->op == kMdPush && content_slot(through_umin(q->tree->right)) != s) {
      q = next_statement(q);
      skipped = true;
    }
    if (!q) return false;
    // A call taken past argument pushes would land among them; a value
    // read relative to the stack pointer would be read at another depth.
    if (skipped && (has_call(source) || depends_on_sp(source))) return false;
    Mdt* t = q->tree;
    auto takes = [s, type](const Mdt* operand) { return whole_slot(operand) == s && operand->type == type; };
    if (t->op == kMdPush) {
      if (takes(t->right)) {
        forward(store, s, &t->right, t);
        return true;
      }
      // Through a unary minus.
      if (t->right && t->right->op == kMdUmin && takes(t->right->left)) {
        forward(store, s, &t->right->left, t->right);
        return true;
      }
      return false;
    }
    if (t->op == kMdMove && takes(t->right) && !md_names_slot(t->left, s)) {
      forward(store, s, &t->right, t);
      return true;
    }
    return false;
  }

  bool try_pop(Mdtc* pop, SpillSlot* s) {
    Mdtc* q = next_statement(pop);
    if (!q) return false;
    Mdt* t = q->tree;
    const int type = pop->tree->left->type;
    auto takes = [s, type](const Mdt* operand) { return whole_slot(operand) == s && operand->type == type; };
    if (t->op == kMdMove && takes(t->right) && !md_names_slot(t->left, s)) {
      Mdt* d = t->left;
      // The pop runs while the value is still on the stack.
      if (depends_on_sp(d) && !return_area_pop(pop->tree, d)) return false;
      note_moved(s, d);
      t->left = nullptr;
      md_release_tree(run, pop->tree->left);
      d->owner = pop->tree;
      pop->tree->left = d;
      t_delete_instruction(run, q);
      return true;
    }
    if (t->op == kMdPush && takes(t->right)) {
      Mdtc* after = next_statement(q);
      if (!after) return false;
      // The pop and the push cancel: the value stays on the stack.
      note_moved(s, after->tree);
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
      index(b);
      for (const Store& store : stores) {
        if (moved.count(store.slot)) continue;
        Mdt* t = store.at->tree;
        // Deleted by a change of this sweep, or no longer a store.
        if (!t || (t->op != kMdMove && t->op != kMdPop) || whole_slot(t->left) != store.slot) continue;
        if (t->op == kMdMove && md_names_slot(t->right, store.slot)) continue;
        const Readers r = readers_after(store);
        if (r.count != 1 || read_elsewhere(r, store.slot)) continue;
        if (t->op == kMdMove ? try_move(store.at, store.slot) : try_pop(store.at, store.slot)) changed = true;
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
  Forwarding f{run, {}, {}, {}, {}, {}};
  std::unordered_set<const SpillSlot*> decided;  // read or stored so far in the block
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    if (!generated(r)) continue;
    decided.clear();
    for (const Mdtc* st = reinterpret_cast<OudRec*>(r)->first_mdtc; st; st = st->next) {
      if (!st->tree) continue;
      f.temp_slots_of(st->tree);
      for (const SpillSlot* s : f.named) {
        if (decided.count(s)) continue;
        if (reads(st->tree, s)) {
          f.read_on_entry.insert(s);
          decided.insert(s);
        } else if (whole_slot(destination(st->tree)) == s) {
          decided.insert(s);
        }
      }
    }
  }
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link)
    if (generated(r)) f.block(reinterpret_cast<OudRec*>(r));
  t_release_deleted(run);
  t_refresh_slot_marks(run, kTempSlotClass);
  t_refresh_slot_marks(run, kTempSlotClass2);
}

}  // namespace cc
