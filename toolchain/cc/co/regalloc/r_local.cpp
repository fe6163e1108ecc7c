// The block allocation of BE4a: the candidates without a global register
// get the word registers a block leaves free, and the global registers
// whose owners the block does not touch; the loads and stores at the
// block's edges keep their memory homes right between the blocks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool bit(const CcRun& run, int n) { return run.be.control_bit(4, n); }

bool control_transfer(const Mdtc* s) {
  const int op = s->tree ? s->tree->op : 0;
  return op == kMdGoto || op == kMdGotbl || op == kMdReturn;
}

template <typename Visit>
void each_node(CcRun& run, Mdt* root, Visit visit) {
  va_walk(run.co.vars.walk, root, visit);
}

int object_type(const IrRecord* r) { return r->data_kind; }

// The leading marker of a block: the source-position statement it starts
// with; the loads go after it.
Mdtc* leading_marker(OudRec* b) {
  Mdtc* s = b->first_mdtc;
  return s && s->tree && s->tree->op == kMdSid ? s : nullptr;
}

// Gives the memory side of a move, with def 0 for a load and 1 for a store. An address candidate
// yields its link address; a compiler variable missing from prg_slots raises error 8810.
Mdt* memory_of(CcRun& run, const Candidate& c, int def, const char* function, long line) {
  if (c.address) return md_link_address(run, c.object);
  if (va_is_prg(c.object)) {
    auto at = run.co.vars.prg_slots.find(reinterpret_cast<const PrgRec*>(c.object));
    if (at == run.co.vars.prg_slots.end()) r_error(run, 8810, "r_local", function, line);
    return md_slot_address(run, at->second, def, kModeContent, object_type(c.object));
  }
  return o_operand(run, c.object, def, kModeContent);
}

}  // namespace

// Counts the candidates' uses, turns the counts into gains, hands out free registers, then borrows
// from global owners. The enter, exit, ref and def sets in k must be filled beforehand. The result
// goes into k.local_owner and each entry's reg for r_add_load_and_store to act on.
void r_local(CcRun& run, BlockCandidates& k) {
  VariableAllocation& va = run.co.vars;
  BlockAllocation& ba = r_block_allocation(run, k.block);
  k.local.clear();
  k.local_owner.fill(-1);
  std::unordered_map<int, size_t> index;
  bool rw0 = false;
  for (Mdtc* s = k.block->first_mdtc; s; s = s->next) {
    if (!s->tree || s->tree->rule == -1) continue;
    each_node(run, s->tree, [&](Mdt* n) {
      // One such node anywhere in the block bars RW0 from both passes below.
      if (va_counts_in_rw0(n)) rw0 = true;
      const int c = va_candidate_of(run, n);
      if (!c) return false;
      auto [it, fresh] = index.try_emplace(c, k.local.size());
      if (fresh) k.local.push_back(LocalCandidate{c});
      ++((n->flags & kMdtDest) ? k.local[it->second].def : k.local[it->second].ref);
      return true;
    });
  }
  std::vector<size_t> words;
  for (size_t i = 0; i < k.local.size(); ++i) {
    LocalCandidate& l = k.local[i];
    const Candidate& c = va.table[static_cast<size_t>(l.number)];
    l.gain = l.ref + l.def;
    // A zero gain keeps the candidate out of the contest for registers, but it stays in k.local
    // and still counts in blocks_used.
    if (c.excluded || c.pseudo >= 0 || !r_register_type(c.type) || va_span(run, c.type) != 1) {
      l.gain = 0;
      continue;
    }
    if (c.address || c.value) {
      const long t = (reinterpret_cast<const VarRec*>(c.object)->flag_word & kVarWAggregate)
                         ? va.cost.local_static_bit3_threshold
                     : c.value ? va.cost.local_qualifying_threshold
                               : va.cost.local_static_threshold;
      // An address or value must be read at least t times to earn a register. With t at 3, two
      // reads give 0, and three reads without a write give 3 + 1 - 3 = 1.
      l.gain = l.ref < t ? 0 : l.gain + 1 - t;
    } else {
      // Each edge that needs a move lowers the gain: with a penalty of 1, two reads and one write
      // of a candidate in both sets leave 3 - 1 - 1 = 1. The exit side needs a write, because only
      // defined candidates are stored.
      if (k.enter.test(static_cast<size_t>(l.number))) l.gain -= va.cost.edge_penalty;
      if (l.def && k.exit.test(static_cast<size_t>(l.number))) l.gain -= va.cost.edge_penalty;
      if (l.gain < va.cost.local_auto_threshold) l.gain = 0;
    }
    if (l.gain > 0 && c.regno < 0 && !c.excluded && !r_second_class(c.type)) words.push_back(i);
  }
  // Highest gain first; the stable sort keeps equal gains in order of first appearance.
  std::stable_sort(words.begin(), words.end(), [&](size_t a, size_t b) { return k.local[a].gain > k.local[b].gain; });

  // Without a global table the states start here. A register with neither kRegGlobal nor kRegNo32
  // is barred, and so is a kRegNo32 register once the procedure is wide.
  if (!va.global_table) {
    for (int r = 0; r < kWordRegisters; ++r) {
      const uint32_t f = run.co.regs.desc[static_cast<size_t>(r)].flags;
      ba.state[static_cast<size_t>(r)] =
          (!(f & (kRegGlobal | kRegNo32)) || ((f & kRegNo32) && run.co.alloc.wide)) ? kAssignProhibit : kAssignNone;
    }
  }
  // Gives r to the best remaining candidate that may live in it and removes that candidate, so it
  // cannot get a second register. If none fits, r keeps its state.
  auto take_first = [&](int r, int8_t kind) {
    for (auto it = words.begin(); it != words.end(); ++it) {
      LocalCandidate& l = k.local[*it];
      if (!va_register_allowed(run, va.table[static_cast<size_t>(l.number)], r)) continue;
      l.reg = r;
      k.local_owner[static_cast<size_t>(r)] = l.number;
      ba.state[static_cast<size_t>(r)] = kind;
      words.erase(it);
      return;
    }
  };
  for (int r = 0; r < kWordRegisters && !words.empty(); ++r) {
    if (rw0 && r == kRW0) continue;
    const uint32_t f = run.co.regs.desc[static_cast<size_t>(r)].flags;
    if (ba.state[static_cast<size_t>(r)] == kAssignNone && (f & kRegBlock)) take_first(r, kAssignLocal);
  }
  // Candidates still waiting may borrow a global register. Nothing saves and restores the holder's
  // value around the block, so a register whose holder still needs it must be left alone.
  for (int r = 0; r < kWordRegisters && !words.empty(); ++r) {
    if (rw0 && r == kRW0) continue;
    const uint32_t f = run.co.regs.desc[static_cast<size_t>(r)].flags;
    if (ba.state[static_cast<size_t>(r)] != kAssignGlobal || !(f & kRegBlock)) continue;
    // Every holder of the register counts, not only the owner recorded.
    bool touched = false;
    // The exit set counts too: a value that merely passes through the block would be lost if the
    // borrower overwrote it.
    for (int holder : va.holders[static_cast<size_t>(r)]) {
      const size_t h = static_cast<size_t>(holder);
      touched = touched || k.ref.test(h) || k.def.test(h) || k.exit.test(h);
    }
    if (!touched) take_first(r, kAssignComplex);
  }
  // Each block overwrites block_reg, so it describes the candidate fully only while blocks_used is
  // 1, which va_note_debug_homes checks.
  for (const LocalCandidate& l : k.local) {
    Candidate& c = va.table[static_cast<size_t>(l.number)];
    ++c.blocks_used;
    c.block_reg = l.reg;
  }
  if (bit(run, kVaLocalDump)) {
    std::fprintf(run.out, "********** local result (oud:%8lX) **********\n", static_cast<unsigned long>(k.block->h.serial));
    if (bit(run, kVaLocalBlockDump)) md_dump_block(run, k.block, false);
    for (const LocalCandidate& l : k.local) {
      const Candidate& c = va.table[static_cast<size_t>(l.number)];
      const bool is_static = c.object && c.object->kind == kKindVar &&
                             reinterpret_cast<const VarRec*>(c.object)->var_kind != kVkAutomatic &&
                             reinterpret_cast<const VarRec*>(c.object)->var_kind != kVkDummy;
      std::fprintf(run.out,
                   is_static ? "c:%-3ld * %-20s regno:%ld type:%s ref:%ld def:%ld gain:%ld\n"
                             : "c:%-3ld   %-20s regno:%ld type:%s ref:%ld def:%ld gain:%ld\n",
                   static_cast<long>(l.number), va_label(c.object).c_str(), static_cast<long>(l.reg),
                   va_type_name(c.type), l.ref, l.def, static_cast<long>(l.gain));
    }
    std::fputs("\n", run.out);
  }
}

// Adds the moves for the owners r_local chose, so it must follow r_local on the same k. Owners in
// the enter set are loaded; owners written here and in the exit set are stored. An owner in
// neither set gets no move.
void r_add_load_and_store(CcRun& run, BlockCandidates& k) {
  VariableAllocation& va = run.co.vars;
  OudRec* b = k.block;
  Mdtc* marker = leading_marker(b);
  Mdtc* exit = nullptr;
  // A store behind a goto, table jump or return would not be reached, so stores go in front of the
  // first one.
  for (Mdtc* s = b->first_mdtc; s && !exit; s = s->next)
    if (control_transfer(s)) exit = s;
  if (!exit) exit = b->last_mdtc;
  for (int r = 0; r < kWordRegisters; ++r) {
    const int number = k.local_owner[static_cast<size_t>(r)];
    if (number <= 0) continue;
    const Candidate& c = va.table[static_cast<size_t>(number)];
    const int type = c.address || c.value ? c.type : object_type(c.object);
    const size_t n = static_cast<size_t>(number);
    if (k.enter.test(n)) {
      Mdt* to = md_reg(run, r, type);
      to->sym = c.object;
      Mdtc* load = md_statement(run, md_node(run, kMdMove, type, type, to, memory_of(run, c, 0, "r_add_load_and_store", 705)));
      if (marker) va_insert(b, load, marker, false);
      else va_insert(b, load, b->first_mdtc, true);
    }
    // A candidate that was only read still matches its memory home and needs no store, even when
    // it is in the exit set.
    bool defined = false;
    for (const LocalCandidate& l : k.local)
      if (l.number == number) defined = l.def > 0;
    // A static's address or value is never stored.
    if (defined && k.exit.test(n) && !c.address && !c.value) {
      Mdt* from = md_reg(run, r, type);
      from->sym = c.object;
      Mdtc* store = md_statement(run, md_node(run, kMdMove, type, type, memory_of(run, c, 1, "r_add_load_and_store", 742), from));
      va_insert(b, store, exit, true);
    }
  }
  k.local.clear();
}

// Records homes for objects that got neither a global register nor a pseudo. A block register is
// recorded only if a single block used the object; a compiler variable's slot is recorded either
// way.
void va_note_debug_homes(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  for (const Candidate& c : va.table) {
    if (!c.object || c.regno >= 0 || c.pseudo >= 0 || c.address || c.value) continue;
    DebugHome home;
    if (c.blocks_used == 1) home.reg = c.block_reg;
    if (va_is_prg(c.object)) {
      auto at = va.prg_slots.find(reinterpret_cast<const PrgRec*>(c.object));
      if (at != va.prg_slots.end()) home.slot = at->second;
    }
    if (home.reg >= 0 || home.slot) va.debug_homes[c.object] = home;
  }
}

// Returns null without a recorded home; otherwise the pointer leads into the table and lasts no
// longer than the entry.
const DebugHome* va_debug_home(const CcRun& run, const IrRecord* object) {
  auto at = run.co.vars.debug_homes.find(object);
  return at == run.co.vars.debug_homes.end() ? nullptr : &at->second;
}

// Keeps the homes in step with rename_registers. The map is indexed by old word register, 0 to 7;
// homes without a register are left alone, and slots do not change.
void va_rename_debug_homes(CcRun& run, const PudRec* proc, const std::array<int32_t, 8>& map) {
  auto& homes = run.co.vars.debug_homes;
  if (homes.empty()) return;
  for (IrRecord* list : {proc->prgs, proc->vars})
    for (IrRecord* r = list; r; r = r->link) {
      auto at = homes.find(r);
      if (at != homes.end() && at->second.reg >= 0 && at->second.reg < 8)
        at->second.reg = map[static_cast<size_t>(at->second.reg)];
    }
}

}  // namespace cc
