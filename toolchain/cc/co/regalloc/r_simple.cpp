/*
 * Gives the pseudo registers of a block their machine word registers in one forward pass over the
 * statements, moving values to spill slots when no register is free. Before the pass, values that
 * live across calls may get a block-wide register or be split through a slot, after which the
 * occurrence table is built again. For each statement the added registers are reserved first, then
 * the operands in the tree are served, then the reservations end. Positions and use counts come
 * from r_build_table, while the block's state and owner arrays carry from statement to statement
 * which register is held, and by whom.
 */
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint32_t kRegScratch = 0x40;
constexpr int kStoreSearch = 512;
constexpr int32_t kRuleSpillStore = 13, kRuleSpillLoad = 7, kRuleFrameSlot = 7, kRuleDisplacement = 2;

uint32_t register_flags(const CcRun& run, int r) { return run.co.regs.desc[static_cast<size_t>(r)].flags; }
bool bit(const CcRun& run, int n) { return run.be.control_bit(4, n); }

// The word registers an operand names: [first, first + count); count 0
// for one the allocator does not track. A pseudo register names the
// register it holds, if it holds one.
struct Span {
  int first = 0;
  int count = 0;
  // Two half-open ranges overlap when each starts before the other ends. {4, 2} covers 4 and 5:
  // against d 5, w 1 both tests hold, against d 6, w 1 the second fails since 6 < 6 is false.
  bool overlaps(int d, int w) const { return count > 0 && first < d + w && d < first + count; }
};

Span operand_span(CcRun& run, const Mdt* n) {
  if (n->reg >= kFirstPseudo) {
    const RegNodeEntry* e = r_entry(run, n->reg);
    // A pseudo register that is not yet placed, or whose value sits in its slot, occupies nothing.
    // The width below comes from the entry and not from the node, so all operands of one pseudo
    // register count as the same range.
    if (!e || e->assigned < 0 || e->spilled) return {};
    return {e->assigned, r_get_xregister(run, e->type)};
  }
  const int32_t word = r_word_register(n->reg);
  if (word < 0) return {};
  // An operand whose type is no register type still blocks the one word it names.
  return {word, r_register_type(n->type) ? r_get_xregister(run, n->type) : 1};
}

bool register_operand(int op) { return op == kMdReg || op == kMdBreg || op == kMdArg || op == kMdResult; }

// Walks every node of the statement's tree (and its added registers)
// until `hit` is true for one.
template <typename Hit>
bool any_node(CcRun& run, const Mdtc* s, Hit hit) {
  // This stack is separate from a.walk because the search runs in the middle of allocate_tree, by
  // way of set_register and get_tmp_register, and must not disturb the walk in progress. It is
  // shared by all searches, so `hit` must not start another one.
  std::vector<Mdt*>& stack = run.co.alloc.scan;
  stack.clear();
  if (s->tree) stack.push_back(s->tree);
  while (!stack.empty()) {
    Mdt* n = stack.back();
    stack.pop_back();
    if (hit(n)) return true;
    if (n->left) stack.push_back(n->left);
    if (n->right) stack.push_back(n->right);
  }
  return false;
}

// Whether the statement names any of the registers d .. d + w - 1, the
// registers its pseudo registers hold included.
bool names_registers(CcRun& run, const Mdtc* s, int d, int w) {
  // reserve_allocation replaces pseudo numbers by word registers one entry at a time. Entries it
  // has already served count here; a number that is no machine register gives -1 and is passed
  // over.
  for (const Addreg* a = s->addreg; a; a = a->next) {
    const int32_t word = r_word_register(a->reg);
    if (word >= 0 && Span{word, r_register_type(a->type) ? r_get_xregister(run, a->type) : 1}.overlaps(d, w))
      return true;
  }
  return any_node(run, s, [&](const Mdt* n) { return register_operand(n->op) && operand_span(run, n).overlaps(d, w); });
}

bool writes_registers(CcRun& run, const Mdtc* s, int d, int w) {
  return any_node(run, s, [&](const Mdt* n) {
    return register_operand(n->op) && (n->flags & kMdtDest) && operand_span(run, n).overlaps(d, w);
  });
}

bool touches_slot(CcRun& run, const Mdtc* s, const SpillSlot* slot) {
  return any_node(run, s, [&](const Mdt* n) { return n->slot == slot; });
}

// The last statement that names the pseudo register, read or written.
int32_t live_end(const RegNodeEntry& e) {
  // The definitions list begins with the newest, so its head is enough. With the last read at 4
  // and the newest definition at 9 the end is 9.
  return e.definitions && e.definitions->statement->seq > e.last_index ? e.definitions->statement->seq : e.last_index;
}

// A candidate clashes when one of its registers is named by an
// instruction while the pseudo register's value lives, or when it is a
// scratch register and the value lives across a call.
bool clashes(CcRun& run, const RegNodeEntry* e, int d, int w) {
  const AllocState& a = run.co.alloc;
  // A last occurrence marked as a destination may read the value too.
  const int32_t end = live_end(*e);
  for (int r = d; r < d + w; ++r) {
    if ((register_flags(run, r) & kRegScratch) && (e->flags & (kLiveAcrossCall | kWrittenAfterCall))) return true;
    // The two ranges differ at their ends because an instruction reads its operands before it
    // writes its result. For a value living from 3 to 7, a write of the register at 3 to 6 clashes
    // but one at 7 does not, and a read at 4 to 7 clashes but one at 3 does not. The binary
    // searches need the position lists in ascending order.
    const std::vector<int32_t>& defs = a.defined_at[static_cast<size_t>(r)];
    auto def = std::lower_bound(defs.begin(), defs.end(), e->first_index);
    if (def != defs.end() && *def < end) return true;
    const std::vector<int32_t>& refs = a.referenced_at[static_cast<size_t>(r)];
    auto ref = std::upper_bound(refs.begin(), refs.end(), e->first_index);
    if (ref != refs.end() && *ref <= end) return true;
  }
  return false;
}

void insert_statement(OudRec* block, Mdtc* s, Mdtc* at, bool before) {
  // The new statement shares the position number of its neighbour, so the positions already
  // recorded in the table keep their order and nothing has to be renumbered. The block's first and
  // last pointers must follow an insertion at either end.
  s->seq = at->seq;
  md_splice(s, s, at, before);
  if (before && block->first_mdtc == at) block->first_mdtc = s;
  if (!before && block->last_mdtc == at) block->last_mdtc = s;
}

// A store of the register into the slot (rule 13) or a load from it
// (rule 7): the fix-up expands them as moves.
Mdtc* spill_move(CcRun& run, SpillSlot* slot, int32_t reg, int type, bool store) {
  Mdt* memory = md_slot_address(run, slot, store ? 1 : 0, kModeContent, type);
  memory->rule = kRuleFrameSlot;
  if (memory->left && memory->left->right) memory->left->right->rule = kRuleDisplacement;
  Mdt* r = md_reg(run, reg, type);
  // The destination is the left operand in both directions: the slot for a store, the register for
  // a load. `reg` is a machine register when spilling, but a pseudo register when
  // split_live_across_calls asks.
  Mdt* root = store ? md_node(run, kMdMove, type, type, memory, r) : md_node(run, kMdMove, type, type, r, memory);
  root->rule = store ? kRuleSpillStore : kRuleSpillLoad;
  return md_statement(run, root);
}

void release_registers(CcRun& run, BlockAllocation& ba, int32_t pseudo, const RegNodeEntry* e) {
  if (e->assigned < 0) return;
  const int w = r_get_xregister(run, e->type);
  for (int r = e->assigned; r < e->assigned + w && r < kWordRegisters; ++r) {
    // A word that meanwhile belongs to another pseudo register is left alone. e->assigned itself
    // is not cleared, so after a spill only the spilled flag tells that the number no longer
    // holds.
    if (ba.owner[static_cast<size_t>(r)] != pseudo) continue;
    ba.state[static_cast<size_t>(r)] = kAssignSimple;
    ba.owner[static_cast<size_t>(r)] = -1;
  }
}

void take_registers(BlockAllocation& ba, int d, int w, int8_t kind, int32_t owner) {
  for (int r = d; r < d + w && r < kWordRegisters; ++r) {
    ba.state[static_cast<size_t>(r)] = kind;
    ba.owner[static_cast<size_t>(r)] = owner;
  }
}

// The newest definition before the statement.
Mdtc* definition_before(const RegNodeEntry* e, int32_t seq) {
  // The comparison is strict because a definition in the statement itself does not supply the
  // value that the statement reads. With definitions at 9, 6 and 2, seq 6 gives the one at 2.
  for (const Occurrence* o = e->definitions; o; o = o->next)
    if (o->statement->seq < seq) return o->statement;
  return nullptr;
}

// The value of the pseudo register goes to a spill slot: stored right
// after its definition while nothing in between changes the register or
// the slot, else right before the statement that needs the register.
void spill_out(CcRun& run, OudRec* block, Mdtc* at, int32_t pseudo) {
  RegNodeEntry* e = r_entry(run, pseudo);
  if (!e || e->assigned < 0) return;
  const int w = r_get_xregister(run, e->type);
  if (bit(run, kAllocSpillTrace))
    std::fprintf(run.out, "\tSpill(out) vr:%ld type:%s rr:%ld\n", static_cast<long>(pseudo), data_kind_name(e->type),
                 static_cast<long>(e->assigned));
  const int type = r_spill_type(e->type);
  SpillSlot* slot = n_GetSpill(run, pseudo, e->type);
  Mdtc* definition = bit(run, kAllocStoreBeforeUse) ? nullptr : definition_before(e, at->seq);
  if (definition) {
    // Beyond a long stretch the store goes before the statement, which is
    // always right, so that spilling stays linear in long blocks.
    int budget = kStoreSearch;
    for (Mdtc* t = definition->next; t != at; t = t->next) {
      // A store placed early is correct only if the register still holds the same value up to `at`
      // and no statement in between uses the slot for something else. Running off the end of the
      // list without meeting `at` also falls back to the store before `at`.
      if (!t || --budget < 0 || writes_registers(run, t, e->assigned, w) || touches_slot(run, t, slot)) {
        definition = nullptr;
        break;
      }
    }
  }
  Mdtc* store = spill_move(run, slot, e->assigned, type, true);
  if (definition) insert_statement(block, store, definition, false);
  else insert_statement(block, store, at, true);
  release_registers(run, r_block_allocation(run, block), pseudo, e);
  // From here on operand_span ignores the old register, and the next set_register for this pseudo
  // register loads the value back first.
  e->spilled = true;
}

bool all_free(const BlockAllocation& ba, int d, int w) {
  for (int r = d; r < d + w; ++r)
    if (ba.state[static_cast<size_t>(r)] != kAssignSimple || ba.owner[static_cast<size_t>(r)] != -1) return false;
  return true;
}

// Owners are ignored here: a register held by a pseudo register can be emptied by a spill, whereas
// one that is reserved, carries an argument or result, or is kept block-wide cannot.
bool all_simple(const BlockAllocation& ba, int d, int w) {
  for (int r = d; r < d + w; ++r)
    if (ba.state[static_cast<size_t>(r)] != kAssignSimple) return false;
  return true;
}

// Gives back all registers of the kind, not just those of one operand, and returns them to the
// state they had when the table was built.
void restore_kind(CcRun& run, BlockAllocation& ba, int8_t kind) {
  for (size_t r = 0; r < kWordRegisters; ++r)
    if (ba.state[r] == kind) ba.state[r] = run.co.alloc.saved_state[r];
}

void mark_operand(CcRun& run, BlockAllocation& ba, const Mdt* n, int8_t kind) {
  const int32_t word = r_word_register(n->reg);
  if (word < 0 || !r_register_type(n->type)) return;
  const int w = r_get_xregister(run, n->type);
  for (int r = word; r < word + w && r < kWordRegisters; ++r) ba.state[static_cast<size_t>(r)] = kind;
}

// The statement's instructions get their registers: node, right subtree,
// left subtree.
void allocate_tree(CcRun& run, OudRec* block, Mdtc* s) {
  AllocState& a = run.co.alloc;
  BlockAllocation& ba = r_block_allocation(run, block);
  a.walk.clear();
  a.walk.emplace_back(s->tree, false);
  while (!a.walk.empty()) {
    Mdt* n = a.walk.back().first;
    a.walk.pop_back();
    switch (n->op) {
      case kMdSid: s_source_line(run, n); break;
      case kMdReg:
        if (n->reg >= kFirstPseudo) set_register(run, block, s, n);
        break;
      case kMdArg: mark_operand(run, ba, n, kAssignArg); break;
      case kMdResult:
        // A result register is closed to other values from the node that writes it until the first
        // node that reads a result. Argument registers likewise stay closed until a call node is
        // met.
        if (n->flags & kMdtDest) mark_operand(run, ba, n, kAssignResult);
        else restore_kind(run, ba, kAssignResult);
        break;
      default:
        if (r_is_call(n)) restore_kind(run, ba, kAssignArg);
        break;
    }
    // The left child is pushed first and so visited last. In a move the source on the right can
    // thus give up its register at its last use before the destination on the left asks for one,
    // and both may share it.
    if (n->left) a.walk.emplace_back(n->left, false);
    if (n->right) a.walk.emplace_back(n->right, false);
  }
}

void release_added_registers(CcRun& run, BlockAllocation& ba, const Mdtc* s) {
  for (const Addreg* e = s->addreg; e; e = e->next) {
    const int32_t word = r_word_register(e->reg);
    if (word < 0 || !r_register_type(e->type)) continue;
    const int w = r_get_xregister(run, e->type);
    for (int r = word; r < word + w && r < kWordRegisters; ++r) {
      int8_t& state = ba.state[static_cast<size_t>(r)];
      int32_t& owner = ba.owner[static_cast<size_t>(r)];
      // A register still holding a value of the tree stays taken.
      const RegNodeEntry* holder = owner >= 0 ? r_entry(run, owner) : nullptr;
      // The simple state can mean that set_register took the register over from the reservation,
      // because the tree names the same pseudo register. It is then freed only when no counted use
      // remains.
      if (state == kAssignReserve || (state == kAssignSimple && (!holder || holder->use_count <= 0))) {
        state = kAssignSimple;
        owner = -1;
      }
    }
  }
}

// Block-wide registers for the values that live across calls, in
// optimised procedures: a callee-saved register that keeps its value.
bool assign_block_wide(CcRun& run, OudRec* block) {
  AllocState& a = run.co.alloc;
  BlockAllocation& ba = r_block_allocation(run, block);
  bool failed = false;
  for (int32_t p : a.live_across_call) {
    RegNodeEntry* e = r_entry(run, p);
    // A value of the wrong class or width is passed over while the others are still tried. The
    // false result then leads to split_live_across_calls, which skips the values that were placed
    // here.
    if (!e || r_second_class(e->type) || r_get_xregister(run, e->type) > 1) {
      failed = true;
      continue;
    }
    int chosen = -1;
    for (int r = 0; r < kWordRegisters && chosen < 0; ++r) {
      const uint32_t f = register_flags(run, r);
      // The call to clashes also refuses scratch registers for these values, so a register that
      // passes keeps its contents over the calls.
      if (ba.state[static_cast<size_t>(r)] == kAssignSimple && (f & kRegBlock) &&
          ((f & kRegGlobal) || ((f & kRegNo32) && !a.uses_32bit)) && !clashes(run, e, r, 1))
        chosen = r;
    }
    if (chosen < 0) return false;
    e->assigned = chosen;
    // The pseudo number disappears from operands and added registers alike, so the rebuilt table
    // sees only uses of the machine register. Occurrences that come from added registers have no
    // operand node, hence the null test.
    for (Occurrence* lists : {e->definitions, e->references})
      for (Occurrence* o = lists; o; o = o->next) {
        if (o->operand) o->operand->reg = chosen;
        for (Addreg* x = o->statement->addreg; x; x = x->next)
          if (x->reg == p) x->reg = chosen;
      }
    // r_build_table resets the owner but keeps this state, and neither all_free nor all_simple
    // accepts it, so the main pass leaves the register alone.
    ba.state[static_cast<size_t>(chosen)] = kAssignGlobal;
    ba.owner[static_cast<size_t>(chosen)] = p;
  }
  return !failed;
}

// The values that live across calls and have no register go through a
// spill slot: stored after each definition, and reloaded into a new
// pseudo register before each reference that a call separates from its
// definition.
void split_live_across_calls(CcRun& run, OudRec* block) {
  AllocState& a = run.co.alloc;
  for (int32_t p : a.live_across_call) {
    RegNodeEntry* e = r_entry(run, p);
    if (!e || e->assigned >= 0) continue;
    const int type = r_spill_type(e->type);
    SpillSlot* slot = n_GetSpill(run, p, e->type);
    // The store reads p itself, right beside the definition. Once the reads behind a call are
    // redirected to new pseudo registers, p no longer has to survive that call.
    for (Occurrence* d = e->definitions; d; d = d->next)
      insert_statement(block, spill_move(run, slot, p, type, true), d->statement, false);
    const Mdtc* last_statement = nullptr;
    int32_t last_pseudo = -1;
    for (Occurrence* r = e->references; r; r = r->next) {
      if (!r->operand) continue;
      const Mdtc* definition = definition_before(e, r->statement->seq);
      if (!definition) continue;
      // Looks for the first call after the definition. With a definition at 2 and a call at 5, a
      // read at 8 is reloaded, a read at 4 is not, and a read at 5 is not either, since the call's
      // operands are read before it takes effect.
      auto call = std::upper_bound(a.call_indexes.begin(), a.call_indexes.end(), definition->seq);
      if (call == a.call_indexes.end() || *call >= r->statement->seq) continue;
      // References of one statement are neighbours in the list, so they share one reload and one
      // new pseudo register.
      if (r->statement != last_statement) {
        last_statement = r->statement;
        last_pseudo = ++run.co.pseudo_counter;
        insert_statement(block, spill_move(run, slot, last_pseudo, type, false), r->statement, true);
      }
      r->operand->reg = last_pseudo;
    }
  }
}

void live_across_calls(CcRun& run, OudRec* block) {
  AllocState& a = run.co.alloc;
  if (bit(run, kAllocPrintLiveAcrossCall))
    for (int32_t p : a.live_across_call) {
      const RegNodeEntry* e = r_entry(run, p);
      std::fprintf(run.out, "XCALL vr:%ld type:%s\n", static_cast<long>(p), data_kind_name(e ? e->type : 0));
    }
  // Without this option the operands stay as they are, and clashes alone keeps such values out of
  // scratch registers.
  if (!bit(run, kAllocLiveAcrossCall)) return;
  const bool always_split = bit(run, kAllocAlwaysSplit);
  bool placed = false;
  if (!always_split && a.global_allocation) placed = assign_block_wide(run, block);
  if (always_split || !a.global_allocation || !placed) split_live_across_calls(run, block);
  // Rewritten operands, inserted statements and pseudo registers above the old limit are unknown
  // to the table, so it must be rebuilt before the main pass reads positions and use counts.
  r_free_table(run);
  r_build_table(run, block);
}

void print_result(CcRun& run, OudRec* block) {
  AllocState& a = run.co.alloc;
  std::fprintf(run.out, "********** simple result (oud:%8lX) **********\n", static_cast<unsigned long>(block->h.serial));
  if (bit(run, kAllocPrintStates)) {
    const BlockAllocation& ba = r_block_allocation(run, block);
    for (size_t r = 0; r < kWordRegisters; ++r)
      std::fprintf(run.out, "regno:%2ld(%s) kind:%s user:%ld\n", static_cast<long>(r),
                   register_name(run, static_cast<int32_t>(r)), assign_kind_name(ba.state[r]),
                   static_cast<long>(ba.owner[r]));
  }
  // Sorts a copy by number, because `touched` is in order of first appearance. Machine registers
  // that occur in the block are listed as well.
  std::vector<int32_t> numbers = a.touched;
  std::sort(numbers.begin(), numbers.end());
  for (int32_t r : numbers) {
    const RegNodeEntry* e = a.table[static_cast<size_t>(r)];
    std::fprintf(run.out, "tmp:%-3ld regno:%-3ld type:%s\n", static_cast<long>(r), static_cast<long>(e->assigned),
                 data_kind_name(e->type));
  }
  std::fputs("\n", run.out);
}

}  // namespace

int32_t get_tmp_register(CcRun& run, OudRec* block, Mdtc* s, int32_t pseudo, int type) {
  RegNodeEntry* e = r_entry(run, pseudo);
  if (!e) r_error(run, 8801, "r_simple", "get_tmp_register", 1136);
  BlockAllocation& ba = r_block_allocation(run, block);
  const int w = r_get_xregister(run, type);
  const int boundary = r_get_xboundary(run, type);
  // A spilled value is loaded before the statement, so its register must not be one the statement
  // names, even one that is free again: an operand served earlier may have released it at its last
  // use, and the load would overwrite the value that operand still reads. A plain destination has
  // no such load and may reuse that register. The life tested by clashes stays the whole span of
  // the pseudo register, also after a reload.
  auto fits = [&](int d) {
    return d + w - 1 <= kLastAllocatable && d % boundary == 0 && !clashes(run, e, d, w) &&
           !(e->spilled && names_registers(run, s, d, w));
  };
  // The second register class has no registers on this target.
  if (!r_second_class(type))
    for (int32_t d : kAllocationOrder)
      if (d + w - 1 <= kLastAllocatable && all_free(ba, d, w) && fits(d)) return d;
  // No suitable register is free, so the first usable run in ascending order is emptied, whatever
  // the distance to the next use of its holders.
  if (!r_second_class(type)) {
    // A register the statement itself reads cannot be emptied for it.
    for (int d = 0; d + w - 1 <= kLastAllocatable; d += boundary) {
      if (!all_simple(ba, d, w) || !fits(d) || names_registers(run, s, d, w)) continue;
      if (bit(run, kAllocSpillTrace))
        std::fprintf(run.out, "Spill(get) vr:%ld type:%s rr:%ld\n", static_cast<long>(pseudo), data_kind_name(type),
                     static_cast<long>(d));
      // Spilling an owner of two words releases both, so the next round finds -1 there and does
      // not store the value a second time.
      for (int r = d; r < d + w; ++r)
        if (const int32_t owner = ba.owner[static_cast<size_t>(r)]; owner >= 0) spill_out(run, block, s, owner);
      return d;
    }
  }
  // Reached when each run is closed, clashes or is named by the statement, and at once for a type
  // of the second class.
  r_error(run, 8802, "r_simple", "get_tmp_register", 1136);
}

void set_register(CcRun& run, OudRec* block, Mdtc* s, Mdt* n) {
  if (!r_register_type(n->type)) r_error(run, 8806, "r_simple", "set_register", 1001);
  const int32_t p = n->reg;
  RegNodeEntry* e = r_entry(run, p);
  if (!e) r_error(run, 8801, "r_simple", "set_register", 1001);
  BlockAllocation& ba = r_block_allocation(run, block);
  if (e->assigned < 0 || e->spilled) {
    const int32_t d = get_tmp_register(run, block, s, p, e->type);
    // get_tmp_register has to run while the spilled flag is still set, since its test for
    // registers named by the statement depends on it. The slot is given back only after the load
    // that addresses it has been built.
    if (e->spilled) {
      insert_statement(block, spill_move(run, e->spill_slot, d, r_spill_type(e->type), false), s, true);
      e->spilled = false;
      n_FreeSpill(run, p);
    }
    e->assigned = d;
  }
  // Done for each operand, not just the first, which also turns a reservation made for the same
  // pseudo register into an ordinary holding.
  take_registers(ba, e->assigned, r_get_xregister(run, e->type), kAssignSimple, p);
  if (n->sym && n->sym->kind == kKindVar) {
    auto* var = reinterpret_cast<VarRec*>(n->sym);
    if (var->vflags & kVarReg) var->reg = static_cast<int16_t>(e->assigned);
  }
  n->reg = e->assigned;
  // record_operand counted each tree node once, so zero means that no later operand needs the
  // value. With three nodes, the third visit frees the register. Both walks must therefore see the
  // same operands.
  if (--e->use_count == 0) release_registers(run, ba, p, e);
}

// Must run before the tree is served, so that no operand is given a register the instruction needs
// besides its operands. A pseudo register that already holds a register keeps it.
void reserve_allocation(CcRun& run, OudRec* block, Mdtc* s) {
  BlockAllocation& ba = r_block_allocation(run, block);
  for (Addreg* x = s->addreg; x; x = x->next) {
    if (!r_register_type(x->type)) r_error(run, 8806, "r_simple", "reserve_allocation", 751);
    const int w = r_get_xregister(run, x->type);
    if (x->reg >= kFirstPseudo) {
      const int32_t p = x->reg;
      RegNodeEntry* e = r_entry(run, p);
      if (!e) r_error(run, 8801, "r_simple", "reserve_allocation", 751);
      const int32_t d = e->assigned >= 0 && !e->spilled ? e->assigned : get_tmp_register(run, block, s, p, x->type);
      take_registers(ba, d, w, kAssignReserve, p);
      e->assigned = d;
      x->reg = d;
    } else if (const int32_t word = r_word_register(x->reg); word >= 0) {
      // Nothing is spilled here: the table lists these registers as referenced at this position,
      // so clashes has kept values that live on from earlier statements out of them.
      for (int r = word; r < word + w && r < kWordRegisters; ++r) ba.state[static_cast<size_t>(r)] = kAssignReserve;
    }
  }
}

void r_simple_block(CcRun& run, OudRec* block) {
  AllocState& a = run.co.alloc;
  r_build_table(run, block);
  if (!a.live_across_call.empty()) live_across_calls(run, block);
  BlockAllocation& ba = r_block_allocation(run, block);
  // Spill stores and reloads are linked in before the current statement, so this loop does not
  // meet them; they already carry machine registers.
  for (Mdtc* s = block->first_mdtc; s; s = s->next) {
    if (!s->tree || s->tree->rule == -1) continue;
    reserve_allocation(run, block, s);
    allocate_tree(run, block, s);
    release_added_registers(run, ba, s);
  }
  if (bit(run, kAllocPrintResult)) print_result(run, block);
  r_free_table(run);
}

}  // namespace cc
