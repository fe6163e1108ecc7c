// Temporaries: the tree that computes one is held back and handed to its
// single use; one used twice, or one a call, a store or the end of the
// block must not wait for, is computed into its pseudo register after
// the statement it was defined at.
#include <cstring>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kTempSlotClass = 1;

// Aligned addresses agree in their low bits, so the index comes from the upper half of the
// product. The mask works only for a table size that is a power of two, which put keeps by
// starting at 64 and doubling.
size_t slot_of(const void* key, size_t mask) {
  auto h = reinterpret_cast<uintptr_t>(key);
  h ^= h >> 17;
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(h >> 32) & mask;
}

TempRecord* find(CcRun& run, const StdRec* std) { return static_cast<TempRecord*>(run.co.lower.temp_index.find(std)); }

// Looks at the root operator alone. Such a tree must be evaluated once at its own place, even if
// nobody reads the result.
bool has_side_effect_root(const Mdt* tree) {
  return tree->op == kMdCall || tree->op == kMdInline || tree->op == kMdLib || tree->op == kMdRsc;
}

// A frame slot of the temporary's type, for the procedure.
SpillSlot* slot_for(CcRun& run, unsigned type) {
  // A type outside the table takes row 0, and an alignment of zero is raised to 1 for the slot
  // request.
  const DataKindRow& row = kDataKinds[type < sizeof kDataKinds / sizeof kDataKinds[0] ? type : 0];
  return spill_slot_request(run, kTempSlotClass, row.size, row.align ? row.align : 1);
}

Mdt* slot_node(CcRun& run, SpillSlot* slot, unsigned type, int def, int mode) {
  return md_slot_address(run, slot, def, mode, static_cast<int>(type));
}

// A temporary the front end uses in more than one block lives in a frame
// slot of its own: pseudo registers are numbered per block.
SpillSlot* shared_slot(CcRun& run, StdRec* std) {
  // Whichever block asks first, for a definition or a use, creates the slot; later requests find
  // the same one through the record's address.
  PointerIndex& index = run.co.lower.shared_slots;
  auto* slot = static_cast<SpillSlot*>(index.find(std));
  if (!slot) {
    slot = slot_for(run, std->h.data_kind);
    index.put(std, slot);
  }
  return slot;
}

int temp_type(const TempRecord* t) { return t->std->h.data_kind ? t->std->h.data_kind : t->tree ? t->tree->type : 0; }

// Puts the statement after `at` (none: at the block's head).
void insert_after(OudRec* block, Mdtc* at, Mdtc* s) {
  if (!at) {
    s->prev = nullptr;
    s->next = block->first_mdtc;
    if (block->first_mdtc) block->first_mdtc->prev = s; else block->last_mdtc = s;
    block->first_mdtc = s;
    return;
  }
  md_splice(s, s, at, false);
  if (block->last_mdtc == at) block->last_mdtc = s;
}

// Replaces `tree` where it hangs with `with`.
void replace_in_parent(Mdt* tree, Mdt* with) {
  // The owner of a root is a statement, so the new tree must take over the root flag with it;
  // below a root, the destination mark is carried over to the new node instead.
  if (tree->flags & kMdtRoot) {
    auto* s = static_cast<Mdtc*>(tree->owner);
    if (s) s->tree = with;
    with->owner = s;
    with->flags |= kMdtRoot;
    return;
  }
  auto* parent = static_cast<Mdt*>(tree->owner);
  with->owner = parent;
  if (!parent) return;
  if (parent->left == tree) parent->left = with;
  else if (parent->right == tree) parent->right = with;
  with->flags |= tree->flags & kMdtDest;
}

}  // namespace

void* PointerIndex::find(const void* key) const {
  if (entries.empty()) return nullptr;
  const size_t mask = entries.size() - 1;
  for (size_t i = slot_of(key, mask);; i = (i + 1) & mask) {
    const Entry& e = entries[i];
    // An entry of another generation counts as empty and ends the probe. Entries are not removed
    // singly, and put keeps the table at most half full, so the search comes to an end.
    if (e.generation != generation) return nullptr;
    if (e.key == key) return e.value;
  }
}

void PointerIndex::put(const void* key, void* value) {
  // With 64 entries the 32nd key still fits, and the 33rd gives 66 > 64 and doubles the table. An
  // empty table starts at 64.
  if ((count + 1) * 2 > entries.size()) {
    std::vector<Entry> old;
    old.swap(entries);
    entries.assign(old.empty() ? 64 : old.size() * 2, Entry{nullptr, nullptr, 0});
    // The old generation is remembered because numbering restarts at 1; only entries that carry it
    // are live and get rehashed. Fresh entries have generation 0, which is never current.
    const uint32_t was = generation;
    generation = 1;
    count = 0;
    for (const Entry& e : old)
      if (e.generation == was) put(e.key, e.value);
  }
  const size_t mask = entries.size() - 1;
  for (size_t i = slot_of(key, mask);; i = (i + 1) & mask) {
    Entry& e = entries[i];
    if (e.generation != generation) {
      e = {key, value, generation};
      ++count;
      return;
    }
    if (e.key == key) {
      e.value = value;
      return;
    }
  }
}

void PointerIndex::clear() {
  count = 0;
  // When the counter wraps to 0, the entries are wiped, or leftovers from an early generation
  // would look current again.
  if (++generation == 0) {
    for (Entry& e : entries) e = {nullptr, nullptr, 0};
    generation = 1;
  }
}

void o_temps_begin_block(CcRun& run) {
  CoLowerState& lo = run.co.lower;
  lo.temps = lo.temps_tail = lo.open = nullptr;
  lo.pending = nullptr;
  lo.temp_index.clear();
}

void o_hold_temp(CcRun& run, StdRec* std, Mdt* tree) {
  CoLowerState& lo = run.co.lower;
  // A shared temporary is stored in its frame slot at once and gets no record, so other blocks can
  // read it. Without a tree nothing is emitted.
  if (std->flags & kStdShared) {
    if (tree) {
      Mdt* to = slot_node(run, shared_slot(run, std), std->h.data_kind, 1, kModeContent);
      o_emit(run, md_node(run, kMdMove, std->h.data_kind, tree->type, to, tree));
    }
    return;
  }
  TempRecord* t = lo.free_temps;
  if (t) {
    lo.free_temps = t->next;
    std::memset(t, 0, sizeof *t);
  } else {
    t = static_cast<TempRecord*>(perm_zalloc_host(run.pools, sizeof *t));
  }
  t->std = std;
  t->tree = tree;
  // Remembers the last statement at the time of definition, so that a later move computes the
  // value there and not at its use.
  t->after = lo.block ? lo.block->last_mdtc : nullptr;
  t->pseudo = o_new_pseudo(run);
  // A volatile tree or one with a call at its root may not drift to its use, so it is split from
  // the start; a compare node without operands is treated alike.
  t->split = tree && ((tree->flags & kMdtVolatile) || has_side_effect_root(tree) ||
                      (tree->op == kMdCmp && !tree->left && !tree->right));
  const unsigned type = std->h.data_kind;
  if (dk_is_eight_byte(type) || !tree) t->slot = slot_for(run, type);
  // Kept in definition order, which o_materialise_temps relies on; the open chain below runs
  // newest first.
  if (lo.temps_tail) lo.temps_tail->next = t; else lo.temps = t;
  lo.temps_tail = t;
  if (!t->split) {
    t->next_open = lo.open;
    lo.open = t;
  }
  lo.temp_index.put(std, t);
}

bool o_is_held(CcRun& run, const StdRec* std) { return find(run, std) != nullptr; }

Mdt* o_GetTempNode(CcRun& run, StdRec* std, int def, int mode) {
  TempRecord* t = find(run, std);
  // A temporary with no record in this block is legal only when shared; any other was used before
  // its definition was lowered.
  if (!t && (std->flags & kStdShared)) return slot_node(run, shared_slot(run, std), std->h.data_kind, def, mode);
  if (!t) co_internal_error(run, kBe1, "o_tempm", "o_GetTempNode", 270);
  ++t->uses;
  if (t->slot) {
    Mdt* n = slot_node(run, t->slot, std->h.data_kind, def, mode);
    // The use may sit in a tree still held back: a slot taken again within
    // the block could be written before that tree reads it.
    if (!def && std->uses > 0 && --std->uses == 0) t->release = true;
    return n;
  }
  // The first use takes the tree itself. A second use splits the temporary and reads the pseudo
  // register; o_materialise_temps then swaps the tree in the first use for the same register, so a
  // sum used twice is computed once.
  if (!t->tree || t->split || t->substituted) {
    t->split = true;
    return md_reg(run, t->pseudo, temp_type(t));
  }
  t->substituted = t->tree;
  return t->tree;
}

void o_split_temp(CcRun& run, StdRec* std, const char* function, long line) {
  TempRecord* t = find(run, std);
  // A shared temporary already lives in a frame slot, so there is nothing to split and no error.
  if (t) t->split = true;
  else if (!(std->flags & kStdShared)) co_internal_error(run, kBe1, "o_tempm", function, line);
}

void o_force_temps(CcRun& run) {
  CoLowerState& lo = run.co.lower;
  for (TempRecord* t = lo.open; t; t = t->next_open)
    if (!t->substituted) t->split = true;
  // Each entry is now either substituted or split, so the chain can be dropped and later stores
  // need not walk it again.
  lo.open = nullptr;
}

void o_materialise_temps(CcRun& run) {
  CoLowerState& lo = run.co.lower;
  OudRec* block = lo.block;
  // Moves of temporaries defined at the same statement keep their order.
  bool anchored = false;
  Mdtc* anchor = nullptr;
  Mdtc* last_move = nullptr;
  // A temporary with neither slot nor split gets no statement: its tree already hangs in its
  // single use, or it was never used and disappears.
  for (TempRecord* t = lo.temps; t; t = t->next) {
    Mdt* root = nullptr;
    if (!t->tree) {
    } else if (t->slot) {
      root = md_node(run, kMdMove, temp_type(t), t->tree->type, slot_node(run, t->slot, temp_type(t), 1, kModeContent),
                     t->tree);
    } else if (t->split) {
      const int type = temp_type(t);
      // Done before the tree goes into its own move, because the replacement finds the place
      // through the tree's owner link.
      if (t->substituted) replace_in_parent(t->substituted, md_reg(run, t->pseudo, type));
      // An unused call result gets a move without a target, which keeps the call and drops the
      // value.
      Mdt* to = t->uses == 0 && has_side_effect_root(t->tree) ? nullptr : md_reg(run, t->pseudo, type);
      root = md_node(run, kMdMove, type, t->tree->type, to, t->tree);
    }
    // The slots of this block have all been requested by now, so a released one can only be taken
    // again by a later block.
    if (t->slot && t->release) spill_slot_release(run, t->slot);
    if (!root || !block) continue;
    Mdtc* s = md_statement(run, root);
    // Two temporaries defined after statement S must give S, m1, m2, as m2 may read m1's register;
    // anchoring both at S would reverse them. The anchored flag is needed because a null anchor is
    // itself valid and means the block's head.
    Mdtc* at = anchored && anchor == t->after ? last_move : t->after;
    insert_after(block, at, s);
    anchored = true;
    anchor = t->after;
    last_move = s;
  }
  if (lo.temps_tail) {
    // The whole list joins the free list in one step, and o_hold_temp clears a record when it
    // takes it again.
    lo.temps_tail->next = lo.free_temps;
    lo.free_temps = lo.temps;
  }
  lo.temps = lo.temps_tail = lo.open = nullptr;
}

}  // namespace cc
