// BE4a's global part in an optimised procedure: the candidate table, the
// per-block sets, the global gather over the blocks, the thresholds, the
// order and the choice of the registers; the cost parameters; the frame
// slots of the compiler variables left in memory; the entry code.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kControlSet = 4, kKeepIncoming = 33, kRestrictPrg = 31;
constexpr uint32_t kRegFree = kRegGlobal | kRegNo32;  // neither bit: blocked for the global part

bool bit(const CcRun& run, int n) { return run.be.control_bit(kControlSet, n); }

// These are the seven types with a row in the register class table, so va_span can answer for any
// variable that passes here instead of ending in an internal error.
bool value_type(unsigned t) {
  return t == kDkI1 || t == kDkI2 || t == kDkI4 || t == kDkU1 || t == kDkU2 || t == kDkU4 || t == kDkR4;
}

// The frame address of a variable as the lowering builds it: the frame
// register plus the variable's own displacement.
bool plain_frame_address(const Mdt* a, const IrRecord* v) {
  return a && a->op == kMdAdd && a->left && a->left->op == kMdBreg && a->left->reg == kFrameRegister && a->right &&
         a->right->op == kMdDisp && a->right->sym == v && a->right->value == 0;
}

const VarRec* as_var(const IrRecord* r) { return r && r->kind == kKindVar ? reinterpret_cast<const VarRec*>(r) : nullptr; }

// Automatic variables and parameters whose address the procedure never
// takes; a static keeps its memory copy, which a register would not
// write back.
bool candidate_var(const VarRec* v) {
  // The coordinate id doubles as the index into the candidate table, where entry 0 is unused, so
  // an id of zero or less cannot be a candidate.
  if (!value_type(v->h.data_kind) || v->cid <= 0) return false;
  if (v->var_kind != kVkAutomatic && v->var_kind != kVkDummy) return false;
  if (v->flag_word & kVarWAddressTaken) return false;
  if ((v->flags1 & kVar1NotPlain) || (v->vflags & kVarA)) return false;
  return !(v->vflags & kVarVolatile) && !v->volatile_mark;
}

bool aggregate_or_complex(unsigned t) {
  return t == kDkStruct || t == kDkUnion || t == kDkC8 || t == kDkC16 || t == kDkC32;
}

// A static whose own flag byte says it holds its initial value: the
// front end's literal objects (strings and aggregate initialisers), which
// no procedure writes, so a register may hold their content and never
// store it.
bool qualifying_static(const CcRun& run, const VarRec* v) {
  return va_is_static(&v->h) && !bit(run, kVaNoStaticValue) && (v->flags1 & kVar1Initial) &&
         !(v->flags1 & kVar1NotPlain) && !(v->flag_word & kVarWAggregate) && !aggregate_or_complex(v->h.data_kind);
}

// The id only has to be positive here. A static's candidate number comes from va.statics, because
// its own id belongs to the unit and may lie far beyond the procedure's table.
bool plain_static(const VarRec* v) {
  return v->cid > 0 && !(v->object_flags & (kVarObjIo | kVarObjDirect)) && !(v->vflags & kVarVolatile) &&
         !v->volatile_mark;
}

// The cont of a qualifying static read at its link address in its own
// type: the value a register may hold.
const VarRec* static_value_use(const CcRun& run, const Mdt* n) {
  if (n->op != kMdCont || !n->left || n->left->op != kMdRiraz || !n->left->sym || n->left->sym->kind != kKindVar)
    return nullptr;
  const auto* v = reinterpret_cast<const VarRec*>(n->left->sym);
  if (!qualifying_static(run, v) || !plain_static(v) || !value_type(v->h.data_kind) || n->type != v->h.data_kind)
    return nullptr;
  return v;
}

// The riraz of a static variable whose link address may live in a
// register (a pair for a 32-bit address), of a variable that is neither
// an aggregate record nor an I/O or direct-page object, whose id the
// optimiser tracks, and that is no value candidate.
const VarRec* static_address_use(const CcRun& run, const Mdt* n) {
  // A 16-bit link address passes without further conditions, while a 32-bit one also has to pass
  // the control bits below, since it costs a register pair. va_candidate_of repeats this test on
  // each node, so what counts as a use must depend on the node, the variable and the control bits
  // alone.
  if (n->op != kMdRiraz || !n->sym || n->sym->kind != kKindVar || bit(run, kVaNoStaticAddress)) return nullptr;
  const auto* v = reinterpret_cast<const VarRec*>(n->sym);
  if (!va_is_static(&v->h) || !plain_static(v) || aggregate_or_complex(v->h.data_kind) || qualifying_static(run, v))
    return nullptr;
  if (n->type == kDkU2 || n->type == kDkI2) return v;
  if (n->type != kDkU4 && n->type != kDkI4) return nullptr;
  // A 32-bit address is worth a pair only for an array's or a
  // structure's base, unless bit 27 says otherwise.
  const bool aggregate = (v->flag_word & kVarWAggregate) != 0;
  if (bit(run, kVaNoFarStatic) || (!bit(run, kVaFarScalarStatic) && !aggregate)) return nullptr;
  // The limit is exclusive: with the bit set, an aggregate of size 128 still qualifies and one of
  // 129 does not.
  if (bit(run, kVaNoLargeFarStatic) && aggregate && v->object_size > 128) return nullptr;
  if (bit(run, kVaNoFarLongStatic) && (v->h.data_kind == kDkI4 || v->h.data_kind == kDkU4 || (v->flags1 & kVar1Promoted)))
    return nullptr;
  return v;
}

int object_cid(const IrRecord* r) {
  if (r->kind == kKindVar) return reinterpret_cast<const VarRec*>(r)->cid;
  if (r->kind == kKindPrg) return reinterpret_cast<const PrgRec*>(r)->cid;
  return 0;
}

// Visits the blocks marked for generation in chain order. The flags may be read only once the kind
// has shown the record to be a block, as the chain can hold other records.
template <typename Visit>
void each_generated(CcRun& run, Visit visit) {
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    if (r->kind == kKindOud && (b->flags_b & kBlockGenerate)) visit(b);
  }
}

// All walks share the one stack in run.co.vars and va_walk clears it on entry, so a visitor must
// not start another walk: it would throw away the nodes still waiting in the outer one.
template <typename Visit>
void walk_tree(CcRun& run, Mdt* root, Visit visit) {
  va_walk(run.co.vars.walk, root, visit);
}

bool is_call(const Mdt* n) { return n->op == kMdCall || n->op == kMdLib; }

// Reads one number per line from the current directory and stops at the first line that is
// missing, empty or followed by anything but blanks. Values read before that stay in force and the
// rest keep what the caller set. With the lines "4", "2" and "x", nest_weight becomes 4,
// auto_threshold 2, and param_threshold is unchanged.
void read_cost_parameters(CostParameters& c) {
  std::ifstream in("r_gain.dat");
  if (!in) return;
  long* fields[kCostLinesRead] = {&c.nest_weight,      &c.auto_threshold,         &c.param_threshold,
                                  &c.static_threshold, &c.static_bit3_threshold,  &c.edge_penalty,
                                  &c.local_auto_threshold, &c.local_static_threshold, &c.local_static_bit3_threshold};
  std::string line;
  for (long* f : fields) {
    if (!std::getline(in, line)) return;
    const char* s = line.c_str();
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s) return;
    while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
    if (*end) return;
    *f = v;
  }
}

}  // namespace

const char* va_type_name(unsigned t) {
  return t < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[t].name : "?";
}

std::string va_label(const IrRecord* r) {
  if (!r) return "";
  const VarRec* named = nullptr;
  std::string s = r->kind == kKindPrg ? "prg" : "var";
  if (r->kind == kKindVar) named = reinterpret_cast<const VarRec*>(r);
  else if (const auto* g = reinterpret_cast<const PrgRec*>(r); (g->flags & kPrgFromVar) && g->from) named = g->from;
  if (!named) return s;
  if (named->name) {
    // Trailing zero bytes are cut because the dumps print the label with %s, which would stop at
    // the first one and lose the closing parenthesis.
    std::string_view text = named->name->text();
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    return s + "(" + std::string(text) + ")";
  }
  return s + "(" + std::to_string(named->number) + ")";
}

// For a push the type of the pushed operand decides, not that of the push node itself. A type that
// r_register_type refuses is taken as one that is copied, except kDkNone, which has no value to
// copy.
bool va_counts_in_rw0(const Mdt* n) {
  if (n->op == kMdInline) return true;
  if (n->op != kMdMove && n->op != kMdPush) return false;
  const unsigned t = n->op == kMdPush && n->right ? n->right->type : n->type;
  return t != kDkNone && !r_register_type(static_cast<int>(t));
}

bool va_is_prg(const IrRecord* r) { return r && r->kind == kKindPrg; }
bool va_is_static(const IrRecord* r) {
  const VarRec* v = as_var(r);
  return v && (v->var_kind == kVkStatic || v->var_kind == kVkExtrCom || v->var_kind == kVkExtrRef);
}
bool va_is_parameter(const IrRecord* r) {
  const VarRec* v = as_var(r);
  return v && v->var_kind == kVkDummy;
}

int va_span(CcRun& run, int type) { return r_get_xregister(run, type); }

// The busy sets, the gather and the rewriting need one answer to which candidate a node stands
// for, and the first two get it here. It relies on va_prepare having filled count, table and
// statics. The prg branch does not look at the excluded mark; such a candidate is kept from a
// global register by thresholds, which sets its gain to 0.
int va_candidate_of(const CcRun& run, const Mdt* n) {
  const VariableAllocation& va = run.co.vars;
  if (n->op == kMdPrg && n->sym && n->sym->kind == kKindPrg) {
    const int c = reinterpret_cast<const PrgRec*>(n->sym)->cid;
    return c > 0 && c <= va.count ? c : 0;
  }
  if (n->op == kMdRiraz && n->sym && !va.statics.empty()) {
    auto at = va.statics.find(n->sym);
    if (at == va.statics.end() || !static_address_use(run, n)) return 0;
    return va.table[static_cast<size_t>(at->second)].excluded ? 0 : at->second;
  }
  // The value of a static is tried before the plain variable case below, as both have a cont at
  // the root but the static is numbered through the map and not by its own id.
  if (n->op == kMdCont && !va.statics.empty())
    if (const VarRec* v = static_value_use(run, n)) {
      auto at = va.statics.find(&v->h);
      return at == va.statics.end() || va.table[static_cast<size_t>(at->second)].excluded ? 0 : at->second;
    }
  if (n->op == kMdCont && n->sym && n->sym->kind == kKindVar) {
    const auto* v = reinterpret_cast<const VarRec*>(n->sym);
    // The range test has to come before the table is indexed. The object comparison further down
    // then rejects a variable whose id is in range but whose entry belongs to another object.
    if (v->cid <= 0 || v->cid > va.count || !candidate_var(v)) return 0;
    const Candidate& c = va.table[static_cast<size_t>(v->cid)];
    return c.object == n->sym && !c.excluded ? v->cid : 0;
  }
  return 0;
}

bool va_register_allowed(CcRun& run, const Candidate& c, int reg) {
  // The restriction concerns single registers RW2 and RW6 alone; a pair that covers one of them
  // passes at once. A link address gets them only under bit 32, a static's value gets them freely,
  // and other candidates are refused them only under bit 31 when the variable behind them has the
  // aggregate mark.
  if (va_span(run, c.type) != 1 || (reg != kRW2 && reg != kRW6)) return true;
  if (c.address) return bit(run, kVaStaticAnyRegister);
  if (c.value) return true;
  if (!bit(run, kRestrictPrg)) return true;
  // PRG records made from a variable keep the variable's marks.
  const VarRec* v = as_var(c.object);
  if (!v && va_is_prg(c.object)) v = reinterpret_cast<const PrgRec*>(c.object)->from;
  return !(v && (v->flag_word & kVarWAggregate));
}

void va_insert(OudRec* block, Mdtc* s, Mdtc* at, bool before) {
  // Without an anchor the statement is appended, which also covers an empty block: last_mdtc is
  // null there, so the statement becomes both first and last.
  if (!at) {
    s->prev = block->last_mdtc;
    s->next = nullptr;
    if (block->last_mdtc) block->last_mdtc->next = s;
    else block->first_mdtc = s;
    block->last_mdtc = s;
    return;
  }
  // The splice links the neighbours, but the block's own end pointers have to follow by hand
  // whenever the anchor was the first or the last statement.
  md_splice(s, s, at, before);
  if (before && block->first_mdtc == at) block->first_mdtc = s;
  if (!before && block->last_mdtc == at) block->last_mdtc = s;
}

// Works in three passes over the generated blocks: find the highest number, record each
// candidate's object and exclusions, then make the per-block records. The count must be final
// before the second pass, because the table and all sets are sized from it. Everything left from
// the previous procedure is cleared first, except debug_homes, which belongs to the unit.
void va_prepare(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  PudRec* p = run.co.proc;
  va.table.clear();
  va.blocks.clear();
  va.block_index.clear();
  va.prg_slots.clear();
  va.statics.clear();
  for (std::vector<int>& h : va.holders) h.clear();
  va.global_table = false;
  va.cost = CostParameters{};
  // The default is set before the file is read so that a third line in r_gain.dat can still
  // override it.
  va.cost.param_threshold = (run.be.target_flags & kTargetNewabi) ? 1 : 3;
  if (bit(run, kVaReadGains)) read_cost_parameters(va.cost);

  // The numbers: the largest coordinate id the trees and the parameters
  // carry.
  int count = 0;
  std::vector<const IrRecord*> statics;
  std::vector<uint8_t> static_types;  // the type of each one's first use
  // Statics are collected only from statements whose root rule is not -1, as the later gathering
  // skips the others too. Ids of prg and candidate variables are counted in all statements,
  // because the second pass indexes the table with them without looking at the rule.
  each_generated(run, [&](OudRec* b) {
    for (Mdtc* s = b->first_mdtc; s; s = s->next)
      if (s->tree)
        walk_tree(run, s->tree, [&](Mdt* n) {
          if (s->tree->rule != -1) {
            const VarRec* sv = static_value_use(run, n);
            if (!sv) sv = static_address_use(run, n);
            // The 0 is a placeholder that reserves the key, so a static used many times is listed
            // once and its type is taken from the first use. The real number follows when the
            // procedure's own ids are known.
            if (sv && va.statics.emplace(&sv->h, 0).second) {
              statics.push_back(&sv->h);
              static_types.push_back(n->type);
            }
          }
          // Only compiler variables and candidate variables are numbered:
          // the unit's statics may carry ids far above the procedure's.
          if (n->sym && n->op == kMdPrg) count = std::max(count, object_cid(n->sym));
          if (n->sym && (n->op == kMdCont || n->op == kMdDisp) && n->sym->kind == kKindVar &&
              candidate_var(reinterpret_cast<const VarRec*>(n->sym)))
            count = std::max(count, object_cid(n->sym));
          return false;
        });
  });
  // Parameters are counted even when no tree names them, so that their ids stay inside the table.
  // The walk starts at the second record of the list.
  for (IrRecord* e = p->params ? p->params->link : nullptr; e; e = e->link)
    if (const VarRec* v = reinterpret_cast<AdeRec*>(e)->var) count = std::max<int>(count, v->cid);
  const int own = count;
  // Statics follow the procedure's own numbers. With a highest own id of 5 and two statics, the
  // statics become 6 and 7 and the table gets 8 entries, entry 0 being unused.
  for (const IrRecord* v : statics) va.statics[v] = ++count;
  va.count = count;
  va.table.resize(static_cast<size_t>(count) + 1);
  for (size_t i = 0; i < statics.size(); ++i) {
    const IrRecord* v = statics[i];
    Candidate& e = va.table[static_cast<size_t>(va.statics[v])];
    e.object = const_cast<IrRecord*>(v);
    e.value = qualifying_static(run, reinterpret_cast<const VarRec*>(v));
    e.address = !e.value;
    // An address is stored under an unsigned type whatever the first use said, so a signed 32-bit
    // use gives kDkU4 and a pair, and a 16-bit one gives kDkU2 and a single register.
    const bool wide = static_types[i] == kDkU4 || static_types[i] == kDkI4;
    e.type = e.value ? v->data_kind : static_cast<uint8_t>(wide ? kDkU4 : kDkU2);
  }

  // The objects; a variable the trees name otherwise than by its plain
  // content (its address, a part of it, another width) stays in memory.
  each_generated(run, [&](OudRec* b) {
    for (Mdtc* s = b->first_mdtc; s; s = s->next) {
      if (!s->tree) continue;
      walk_tree(run, s->tree, [&](Mdt* n) {
        if (n->op == kMdPrg && n->sym && n->sym->kind == kKindPrg) {
          const int c = object_cid(n->sym);
          if (c > 0) {
            Candidate& e = va.table[static_cast<size_t>(c)];
            e.object = n->sym;
            e.type = n->sym->data_kind;
            // A single use in a type that has no register form rules the prg out for the whole
            // procedure, since the mark is not taken back by later uses.
            if (!r_register_type(n->type)) e.excluded = true;
          }
          return true;
        }
        const VarRec* v = as_var(n->sym);
        // The statics are numbered apart: an address candidate's riraz is
        // its one use, a value candidate's the cont that reads it, and the
        // procedure never writes it.
        if (const VarRec* sv = static_value_use(run, n)) {
          // The value candidate rests on the content staying constant, so a write through the node
          // ends it.
          if (n->flags & kMdtDest) va.table[static_cast<size_t>(va.statics[&sv->h])].excluded = true;
          return true;
        }
        if (v && va_is_static(&v->h)) {
          // Its address taken otherwise: what is written through it is
          // not seen, unless the object is constant.
          if (n->op == kMdRiraz && qualifying_static(run, v) && !(v->flag_word & kVarWConstant))
            if (auto at = va.statics.find(&v->h); at != va.statics.end())
              va.table[static_cast<size_t>(at->second)].excluded = true;
          return static_address_use(run, n) != nullptr;
        }
        if (!v || v->cid <= 0 || v->cid > own) return false;
        Candidate& e = va.table[static_cast<size_t>(v->cid)];
        // One table entry cannot describe two variables. The later object replaces the earlier one
        // in the entry, but the mark stays, so neither gets a register.
        if (e.object && e.object != n->sym) e.excluded = true;  // two objects, one id
        e.object = n->sym;
        e.type = n->sym->data_kind;
        // This is the one harmless form: the whole variable, in its own type, at its plain frame
        // address. Returning true matters, because the walk would otherwise go on to the kMdDisp
        // node inside that address and the next test would exclude the variable.
        if (n->op == kMdCont && candidate_var(v) && n->type == v->h.data_kind && plain_frame_address(n->left, n->sym))
          return true;
        // Any other naming needs the memory copy. A two-byte variable read through a one-byte cont
        // is such a case, as is a displacement that stands outside a plain cont.
        if (n->op == kMdDisp || n->op == kMdCont || n->op == kMdBcont || n->op == kMdRiraz) e.excluded = true;
        return false;
      });
    }
  });
  // The interference sets of the candidates alone: only they are ever
  // live.
  for (Candidate& c : va.table) {
    if (c.object && c.object->kind == kKindVar && !c.address && !c.value &&
        !candidate_var(reinterpret_cast<const VarRec*>(c.object)))
      c.excluded = true;
    // A set needs count + 1 bits because the numbers start at 1. With a count of 70 that is 71
    // bits, or two 64-bit words; numbers without an object get no set at all.
    if (c.object) c.graph.resize(static_cast<size_t>(count) + 1);
  }

  each_generated(run, [&](OudRec* b) {
    // The size before the append is the index the new record will get, so this line has to stay
    // ahead of emplace_back.
    va.block_index.emplace(b, va.blocks.size());
    BlockCandidates& k = va.blocks.emplace_back();
    k.block = b;
    k.nest = b->nest && b->nest->kind == kKindScr ? reinterpret_cast<const ScrRec*>(b->nest)->level : 0;
    for (CandidateSet* set : {&k.ref, &k.def, &k.enter, &k.exit}) set->resize(static_cast<size_t>(count) + 1);
  });
}

// First finds what each block reads before writing it and what it writes, then spreads that over
// the flow graph. A candidate is busy at a block's entry if the block reads it first, or if it is
// busy at the exit and the block does not define it.
void va_block_sets(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  for (BlockCandidates& k : va.blocks)
    for (Mdtc* s = k.block->first_mdtc; s; s = s->next) {
      if (!s->tree || s->tree->rule == -1) continue;
      walk_tree(run, s->tree, [&](Mdt* n) {
        const int c = va_candidate_of(run, n);
        if (!c) return false;
        // A read counts as a reference only while no definition has been seen in the block. The
        // walk visits the source before the destination, so a statement that adds 1 to candidate 3
        // and stores it back enters 3 in both sets; the other order would hide the read from the
        // blocks before.
        if (n->flags & kMdtDest) k.def.set(static_cast<size_t>(c));
        else if (!k.def.test(static_cast<size_t>(c))) k.ref.set(static_cast<size_t>(c));
        return true;
      });
    }
  // The busy sets, backward over the blocks until nothing changes.
  bool changed = true;
  // The sets only gain members, so the loop ends. Going from the last block to the first lets most
  // news travel far in one round. If block B reads 3 and its predecessor A defines it, B.enter
  // holds 3, A.exit takes it over, and A.enter stays without it.
  while (changed) {
    changed = false;
    for (size_t i = va.blocks.size(); i-- > 0;) {
      BlockCandidates& k = va.blocks[i];
      for (IsdRec* s = k.block->successors; s; s = reinterpret_cast<IsdRec*>(s->h.link)) {
        // Successors that are absent or not generated have no record here and add nothing to the
        // exit set.
        auto at = s->block ? va.block_index.find(s->block) : va.block_index.end();
        if (at != va.block_index.end()) k.exit.unite(va.blocks[at->second].enter);
      }
      changed |= k.enter.assign_flow(k.ref, k.exit, k.def);
    }
  }
  if (bit(run, kVaLocalDump))
    for (const BlockCandidates& k : va.blocks) {
      std::fprintf(run.out, "***** local gather result (oud:%8lX) *****\n", static_cast<unsigned long>(k.block->h.serial));
      const std::pair<const char*, const CandidateSet*> rows[] = {
          {"reference :", &k.ref}, {"definition:", &k.def}, {"enter busy:", &k.enter}, {"exit busy :", &k.exit}};
      for (const auto& [head, set] : rows) {
        std::fputs(head, run.out);
        set->each([&](size_t c) { std::fprintf(run.out, " %ld", static_cast<long>(c)); });
        std::fputs("\n", run.out);
      }
    }
}

namespace {

// A statement's candidate nodes, in walk order.
struct Use {
  int number;
  Mdt* node;
};

// Runs through the block backward with the set of live candidates, starting from the exit set. On
// the way it adds up uses and gain, notes which candidates live through calls, argument loads or
// string copies, and enters pairs that are live together in both graphs. It needs the finished
// exit sets from va_block_sets.
void gather_block(CcRun& run, BlockCandidates& k, std::vector<Use>& uses, CandidateSet& live) {
  VariableAllocation& va = run.co.vars;
  const long weight = bit(run, kVaNoNestWeight) ? 0 : va.cost.nest_weight;
  live.assign(k.exit);
  // Everything live at the exit interferes.
  live.each([&](size_t c) { va.table[c].graph.unite(live); });
  auto touch = [&](size_t c) {
    Candidate& e = va.table[c];
    ++e.oudn;
    e.last_block = k.block;
  };
  k.ref.each(touch);
  // A candidate that is both read and defined was already counted by its reference, so oudn grows
  // by one per block and not by two.
  k.def.each([&](size_t c) {
    if (!k.ref.test(c)) touch(c);
  });
  std::vector<Mdtc*> statements;
  for (Mdtc* s = k.block->first_mdtc; s; s = s->next)
    if (s->tree && s->tree->rule != -1) statements.push_back(s);
  for (size_t i = statements.size(); i-- > 0;) {
    Mdtc* s = statements[i];
    uses.clear();
    bool call = false, rw0 = false;
    int arg = -1;
    // Root, destination, source: the reverse of the forward walk's order
    // for the operands of one node.
    std::vector<std::pair<Mdt**, Mdt*>>& stack = va.walk;
    // The right operand is pushed first so that the left one, the destination, is handled first.
    // Taken backward, a definition ends a live range before the sources begin theirs. For 1 = 2 +
    // 3 with 1 and 4 live afterwards, 1 is dropped, then 2 and 3 join 4; 1 does not clash with 2
    // here and both may use one register.
    stack.clear();
    stack.emplace_back(nullptr, s->tree);
    while (!stack.empty()) {
      Mdt* n = stack.back().second;
      stack.pop_back();
      if (is_call(n)) call = true;
      if (va_counts_in_rw0(n)) rw0 = true;
      // The last register of the argument counts: a pair that starts at word register 4 gives 5.
      if (n->op == kMdArg) arg = std::max(arg, r_word_register(n->reg) + va_span(run, n->type) - 1);
      if (const int c = va_candidate_of(run, n)) {
        uses.push_back({c, n});
        continue;
      }
      if (n->right) stack.emplace_back(&n->right, n->right);
      if (n->left) stack.emplace_back(&n->left, n->left);
    }
    auto mark_live = [&](uint8_t flag) {
      live.each([&](size_t c) {
        Candidate& e = va.table[c];
        e.flag |= flag;
        if (flag == kCandWhileArguments) e.arg = std::max(e.arg, arg);
      });
    };
    // At this point the set still describes what is live after the statement. An operand whose
    // last use is the call itself is therefore not marked and may sit in a register that the call
    // destroys.
    if (call) mark_live(kCandAcrossCall);
    if (arg >= 0) mark_live(kCandWhileArguments);
    for (const Use& u : uses) {
      Candidate& e = va.table[static_cast<size_t>(u.number)];
      // Each use weighs more the deeper the block is nested: with a weight of 3, a use at level 2
      // adds 7 and one at level 0 adds 1. Under bit 34 the weight is 0 and all uses count 1.
      e.gain += k.nest * weight + 1;
      const bool definition = (u.node->flags & kMdtDest) != 0;
      ++(definition ? e.def : e.ref);
      e.type = u.node->type;
      // A candidate entering the live set clashes with everything already in it, and both graphs
      // are updated to keep the relation symmetric. This also covers a definition that nothing
      // reads: its write would still destroy a live neighbour in the same register.
      if (!live.test(static_cast<size_t>(u.number))) {
        e.graph.unite(live);
        live.each([&](size_t c) { va.table[c].graph.set(static_cast<size_t>(u.number)); });
      }
      if (definition) live.reset(static_cast<size_t>(u.number));
      else live.set(static_cast<size_t>(u.number));
    }
    if (rw0) {
      // The statement's own operands too: the count goes into RW0 before
      // the addresses are read.
      mark_live(kCandThroughRw0);
      for (const Use& u : uses) va.table[static_cast<size_t>(u.number)].flag |= kCandThroughRw0;
    }
  }
}

void gather_dump(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  std::fprintf(run.out, "***** global gather result (pud:%8lX) *****\n", static_cast<unsigned long>(run.co.proc->h.serial));
  for (size_t i = 1; i < va.table.size(); ++i) {
    const Candidate& c = va.table[i];
    if (!c.ref && !c.def) continue;
    const VarRec* v = as_var(c.object);
    const bool is_static = v && v->var_kind != kVkAutomatic && v->var_kind != kVkDummy;
    const std::string name = va_label(c.object);
    std::fprintf(run.out, is_static ? "c:%-3ld * %-20s regno:%-3ld type:%s ref:%-2ld def:%-2ld gain:%-3ld flag:%ld"
                                    : "c:%-3ld   %-20s regno:%-3ld type:%s ref:%-2ld def:%-2ld gain:%-3ld flag:%ld",
                 static_cast<long>(i), name.c_str(), static_cast<long>(c.regno), va_type_name(c.type), c.ref, c.def,
                 static_cast<long>(c.gain), static_cast<long>(c.flag & (kCandAcrossCall | kCandWhileArguments)));
    if (c.object) std::fprintf(run.out, " arg:%ld oudn:%ld\n", static_cast<long>(c.arg), c.oudn);
    else std::fprintf(run.out, " oudn:%ld\n", c.oudn);
    std::fputs("        graph:", run.out);
    bool any = false;
    c.graph.each([&](size_t g) {
      // The exit set is united into the graphs of its own members, so a candidate can find itself
      // in its graph; that entry says nothing and is not printed.
      if (g == i) return;
      std::fprintf(run.out, "%ld ", static_cast<long>(g));
      any = true;
    });
    std::fputs(any ? "\n" : "NULL\n", run.out);
  }
}

// Printed after the choice, so regno and gain are final here. The gather dump comes before the
// thresholds and the choice and shows the raw gain.
void result_dump(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  std::fprintf(run.out, "********** global result (pud:%8lX) **********\n",
               static_cast<unsigned long>(run.co.proc->h.serial));
  for (size_t i = 1; i < va.table.size(); ++i) {
    const Candidate& c = va.table[i];
    if (!c.ref && !c.def) continue;
    std::fprintf(run.out, "c:%-3ld   %-20s regno:%-3ld type:%s ref:%-2ld def:%-2ld gain:%-3ld\n", static_cast<long>(i),
                 va_label(c.object).c_str(), static_cast<long>(c.regno), va_type_name(c.type), c.ref, c.def,
                 static_cast<long>(c.gain));
  }
}

bool register_declared(const IrRecord* r) {
  const VarRec* v = as_var(r);
  if (!v && va_is_prg(r)) {
    const auto* g = reinterpret_cast<const PrgRec*>(r);
    v = (g->flags & kPrgFromVar) ? g->from : nullptr;
  }
  return v && (v->vflags & kVarReg);
}

// Turns the raw gain into the rank used for sorting; 0 takes the candidate out of the global
// choice. A parameter with threshold 3 and two uses at nest 0 gets 0, with three uses it gets 3 +
// 1 - 3 = 1.
void thresholds(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  for (Candidate& c : va.table) {
    if (!c.object || c.excluded) {
      c.gain = 0;
      continue;
    }
    if (c.address || c.value) {
      // Only its references count, and more of them than for a local.
      const VarRec* v = as_var(c.object);
      // The aggregate case concerns link addresses alone, because qualifying_static refuses
      // aggregates as value candidates.
      const long t = (v->flag_word & kVarWAggregate) ? va.cost.static_bit3_threshold
                     : c.value                       ? va.cost.qualifying_threshold
                                                     : va.cost.static_threshold;
      c.gain = c.ref < t ? 0 : c.gain + 1 - t;
    } else if (!bit(run, kVaNoRegisterMark) && register_declared(c.object)) {
      // The large constant lifts a variable declared register above ordinary gains. One without
      // any use keeps its 0 and takes no register.
      if (c.gain) c.gain += 0x40000000;
    } else {
      const long t = va_is_parameter(c.object) ? va.cost.param_threshold : va.cost.auto_threshold;
      c.gain = c.ref + c.def < t ? 0 : c.gain + 1 - t;
    }
    // The upper bound spares the lifted gains. The division is whole: a pair with gain 5 falls to
    // 3, and one with gain 1 falls to 0 and so leaves the choice.
    if (bit(run, kVaTwoThirds) && va_span(run, c.type) == 2 && c.gain > 0 && c.gain < 0x3FFFFFFF) c.gain = 2 * c.gain / 3;
  }
}

// Incoming argument registers of the parameters, in order.
void incoming_registers(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  PudRec* p = run.co.proc;
  // Without the new ABI, in a variadic procedure or under the procedure flag, incoming stays -1
  // and va_entry_code loads the parameters from memory.
  if (!(run.be.target_flags & kTargetNewabi) || p->variadic || (p->co_flags2 & kPudCoNoGlobalRegs)) return;
  int count = 0;
  for (const RegisterDesc& d : run.co.regs.desc)
    if ((d.flags & kRegIncoming) && !(d.flags & kRegNever)) ++count;
  int next = 0;
  for (IrRecord* e = p->params ? p->params->link : nullptr; e && next < count; e = e->link) {
    const VarRec* v = reinterpret_cast<AdeRec*>(e)->var;
    if (!v) break;
    const unsigned t = v->h.data_kind;
    // The first parameter that does not travel in registers ends the assignment for all that
    // follow it, and so does one that no longer fits completely.
    if (dk_is_eight_byte(t) || t == kDkStruct || t == kDkUnion || !r_register_type(static_cast<int>(t))) break;
    const int span = va_span(run, static_cast<int>(t));
    if (next + span > count) break;
    if (v->cid > 0 && v->cid <= va.count && va.table[static_cast<size_t>(v->cid)].object == &v->h)
      va.table[static_cast<size_t>(v->cid)].incoming = n_GetINRegNo(run, next);
    // The position advances even when the parameter is no candidate, since the caller has used the
    // register anyway. With four registers, parameters of one, two and one words take positions 0,
    // 1 and 3.
    next += span;
  }
}

// Records the choice in the candidate, in the register state and in the variable's or prg's own
// record, where later steps such as va_prg_slots look for it.
void give(CcRun& run, Candidate& c, int reg, std::array<int8_t, kWordRegisters>& state) {
  c.regno = reg;
  for (int r = reg; r < reg + va_span(run, c.type) && r < kWordRegisters; ++r) state[static_cast<size_t>(r)] = kAssignGlobal;
  // A static's record keeps its memory: the register holds its address
  // or a copy of its value.
  if (c.address || c.value) return;
  if (auto* v = const_cast<VarRec*>(as_var(c.object))) v->reg = static_cast<int16_t>(reg);
  else if (va_is_prg(c.object)) reinterpret_cast<PrgRec*>(c.object)->reg = static_cast<int16_t>(reg);
}

}  // namespace

// The order is fixed: gathering fills gains, flags and graphs, the thresholds rank them, and
// registers are then given in three rounds. Parameters try their arrival register, short-lived
// compiler variables become pseudo registers, and the rest choose by gain. The result is finally
// copied into each block's allocation record.
void va_global(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  va.global_table = true;
  std::vector<Use> uses;
  CandidateSet live;
  live.resize(static_cast<size_t>(va.count) + 1);
  for (BlockCandidates& k : va.blocks) gather_block(run, k, uses, live);
  incoming_registers(run);
  if (bit(run, kVaGlobalDump)) gather_dump(run);
  thresholds(run);

  std::vector<int> words;
  for (int i = 1; i <= va.count; ++i) {
    const Candidate& c = va.table[static_cast<size_t>(i)];
    if (c.gain > 0 && c.object && !r_second_class(c.type)) words.push_back(i);
  }
  // The sort is stable, so candidates with equal gain keep the order of their numbers and the
  // choice is repeatable.
  std::stable_sort(words.begin(), words.end(), [&](int a, int b) {
    return va.table[static_cast<size_t>(a)].gain > va.table[static_cast<size_t>(b)].gain;
  });
  // This looks at the first two entries alone: if the second has the higher data kind number it
  // chooses first, whatever the gains say.
  if (words.size() >= 2 && va.table[static_cast<size_t>(words[0])].type < va.table[static_cast<size_t>(words[1])].type)
    std::swap(words[0], words[1]);

  std::array<int8_t, kWordRegisters> state{};
  for (int r = 0; r < kWordRegisters; ++r) {
    const uint32_t f = run.co.regs.desc[static_cast<size_t>(r)].flags;
    // A register with neither flag is closed to global use, and one marked kRegNo32 is closed as
    // well when the wide flag is set.
    if (!(f & kRegFree) || ((f & kRegNo32) && run.co.alloc.wide)) state[static_cast<size_t>(r)] = kAssignProhibit;
  }
  // Parameters stay where they come in when nothing there needs it.
  for (int i : words) {
    Candidate& c = va.table[static_cast<size_t>(i)];
    if (c.incoming < 0 || !va_is_parameter(c.object)) continue;
    // The arrival register is lost when a call or a string copy happens during the parameter's
    // life, or when arguments are loaded up to or beyond it. For a parameter arriving in register
    // 5, a highest argument register of 4 is no clash, while 5 is.
    const bool clash = (c.flag & (kCandAcrossCall | kCandThroughRw0)) ||
                       ((c.flag & kCandWhileArguments) && c.arg >= c.incoming);
    bool taken = false;
    for (int r = c.incoming; r < c.incoming + va_span(run, c.type); ++r)
      if (state[static_cast<size_t>(r)] != kAssignNone) taken = true;
    if (clash || taken) continue;
    give(run, c, c.incoming, state);
    // va_entry_code reads this mark and emits no move for the parameter.
    c.kept = true;
  }

  // A compiler variable set and then read once inside one block, with no
  // call between, is a temporary like the lowering's own: it becomes a
  // fresh pseudo register (numbered after every one of the procedure).
  if (!bit(run, kVaNoFreshPseudo))
    for (int i : words) {
      Candidate& c = va.table[static_cast<size_t>(i)];
      if (c.regno >= 0 || !va_is_prg(c.object) || c.oudn != 1 || c.ref != 1 || c.def != 1 ||
          (c.flag & kCandAcrossCall) || !c.last_block)
        continue;
      auto at = va.block_index.find(c.last_block);
      // The reference set holds reads that come before any definition in the block. Such a value
      // arrives from an earlier pass through the block, which a temporary confined to one run of
      // statements cannot carry.
      if (at == va.block_index.end() || va.blocks[at->second].ref.test(static_cast<size_t>(i))) continue;
      int32_t& counter = run.co.pseudo_counter;
      // The counter is first raised to the lowering's highest number: with 12 in the counter and
      // 20 in max_pseudo, the new register is 21.
      counter = std::max(counter, run.co.lower.max_pseudo);
      c.pseudo = ++counter;
    }

  for (int i : words) {
    Candidate& c = va.table[static_cast<size_t>(i)];
    if (c.regno >= 0 || c.pseudo >= 0) continue;
    std::array<bool, kWordRegisters> blocked{};
    for (int r = 0; r < kWordRegisters; ++r) {
      const uint32_t f = run.co.regs.desc[static_cast<size_t>(r)].flags;
      // kAssignGlobal does not block by itself, so candidates that are never live together can
      // share a register. Registers that calls destroy are ruled out for candidates that live
      // across a call or while arguments are loaded.
      blocked[static_cast<size_t>(r)] = state[static_cast<size_t>(r)] == kAssignProhibit ||
                                        ((c.flag & (kCandAcrossCall | kCandWhileArguments)) && (f & kRegClobbered));
    }
    if (c.flag & kCandThroughRw0) blocked[kRW0] = true;
    // A neighbour blocks its whole span, so a pair starting at 4 closes both 4 and 5. Neighbours
    // without a register, including those turned into pseudo registers, block nothing.
    c.graph.each([&](size_t g) {
      const Candidate& o = va.table[g];
      if (g == static_cast<size_t>(i) || o.regno < 0) return;
      for (int r = o.regno; r < o.regno + va_span(run, o.type) && r < kWordRegisters; ++r) blocked[static_cast<size_t>(r)] = true;
    });
    const int span = va_span(run, c.type), boundary = r_get_xboundary(run, c.type);
    for (int32_t d : kAllocationOrder) {
      // For a pair, register 3 fails because 3 % 2 is not 0, and the last allocatable register
      // fails because the second half would lie beyond it. A candidate that fits nowhere keeps
      // regno -1.
      if (d + span - 1 > kLastAllocatable || d % boundary) continue;
      bool free = true;
      for (int r = d; r < d + span; ++r) free = free && !blocked[static_cast<size_t>(r)];
      if (!free || !va_register_allowed(run, c, d)) continue;
      give(run, c, d, state);
      break;
    }
  }
  // Built from the final numbers, so each list is in ascending order and a pair appears under both
  // of its registers.
  for (int i = 1; i <= va.count; ++i) {
    const Candidate& c = va.table[static_cast<size_t>(i)];
    if (c.regno >= 0)
      for (int r = c.regno; r < c.regno + va_span(run, c.type) && r < kWordRegisters; ++r)
        va.holders[static_cast<size_t>(r)].push_back(i);
  }
  // All blocks start from the same register state. The owner field has room for one number, so a
  // shared register names its highest-numbered holder, and va.holders keeps the full list.
  for (BlockCandidates& k : va.blocks) {
    BlockAllocation& ba = r_block_allocation(run, k.block);
    ba.state = state;
    for (int r = 0; r < kWordRegisters; ++r)
      if (!va.holders[static_cast<size_t>(r)].empty())
        ba.owner[static_cast<size_t>(r)] = va.holders[static_cast<size_t>(r)].back();
  }
  if (bit(run, kVaGlobalDump)) result_dump(run);
}

void va_prg_slots(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  for (IrRecord* r = run.co.proc->prgs; r; r = r->link) {
    if (r->kind != kKindPrg) continue;
    auto* g = reinterpret_cast<PrgRec*>(r);
    // Has to run after the choice, because a prg that received a register or a pseudo register
    // needs no slot, and neither does one that is not referenced.
    if (!(g->flags & kPrgReferenced) || (g->reg >= 0 && g->reg < kRegisterCount)) continue;
    if (g->cid > 0 && g->cid <= va.count && va.table[static_cast<size_t>(g->cid)].object == r &&
        va.table[static_cast<size_t>(g->cid)].pseudo >= 0)
      continue;
    const unsigned t = g->h.data_kind;
    // A data kind beyond the table falls back to the kDkNone row, and an alignment of 0 is
    // requested as 1.
    const DataKindRow& row = kDataKinds[t < kDkCc + 1 ? t : unsigned{kDkNone}];
    va.prg_slots[g] = spill_slot_request(run, kPrgSlotClass, row.size, row.align ? row.align : 1);
  }
}

// Fills the global registers at the start of the first generated block: parameters from their
// arrival register or from memory, statics with their address or value. It needs the registers
// from va_global and the busy sets from va_block_sets.
void va_entry_code(CcRun& run) {
  VariableAllocation& va = run.co.vars;
  if (va.blocks.empty()) return;
  BlockCandidates& first = va.blocks.front();
  OudRec* b = first.block;
  // If the block opens with a kMdSid statement, that one stays first and the new code goes behind
  // it.
  Mdtc* marker = b->first_mdtc && b->first_mdtc->tree && b->first_mdtc->tree->op == kMdSid ? b->first_mdtc : nullptr;
  // Moves out of the argument registers first: a parameter loaded from
  // the stack may take one of them.
  std::vector<Mdtc*> moves, loads;
  for (IrRecord* e = run.co.proc->params ? run.co.proc->params->link : nullptr; e; e = e->link) {
    VarRec* v = reinterpret_cast<AdeRec*>(e)->var;
    if (!v || v->cid <= 0 || v->cid > va.count) continue;
    const Candidate& c = va.table[static_cast<size_t>(v->cid)];
    // A parameter that is not busy at the entry is written before it is read, or not read at all,
    // so loading it would be wasted.
    if (c.object != &v->h || c.regno < 0 || !first.enter.test(static_cast<size_t>(v->cid))) continue;
    const int type = v->h.data_kind;
    if (c.kept) continue;  // already there
    const int32_t arrives = c.incoming;
    Mdt* to = md_reg(run, c.regno, type);
    to->flags |= kMdtDest;
    to->sym = &v->h;
    // Under bit 33 even a parameter that arrives in a register is read from its memory home.
    if (arrives >= 0 && !bit(run, kKeepIncoming)) {
      moves.push_back(md_statement(run, md_node(run, kMdMove, type, type, to, md_reg(run, arrives, type))));
    } else {
      Mdt* from = o_operand(run, &v->h, 0, kModeContent);
      loads.push_back(md_statement(run, md_node(run, kMdMove, type, type, to, from)));
    }
  }
  // The statics' link addresses or values, which no block writes.
  for (int i = 1; i <= va.count; ++i) {
    const Candidate& c = va.table[static_cast<size_t>(i)];
    if (!(c.address || c.value) || c.regno < 0 || !first.enter.test(static_cast<size_t>(i))) continue;
    const int type = c.type;
    Mdt* to = md_reg(run, c.regno, type);
    to->flags |= kMdtDest;
    to->sym = c.object;
    Mdt* from = c.value ? o_operand(run, c.object, 0, kModeContent) : md_link_address(run, c.object);
    loads.push_back(md_statement(run, md_node(run, kMdMove, type, type, to, from)));
  }
  Mdtc* at = marker;
  for (Mdtc* s : moves) {
    // Each statement is placed behind the one before, which keeps the order of the list. Without a
    // marker the first goes ahead of the block's first statement; in an empty block that anchor is
    // null and va_insert appends.
    if (at) va_insert(b, s, at, false);
    else va_insert(b, s, b->first_mdtc, true);
    at = s;
  }
  for (Mdtc* s : loads) {
    if (at) va_insert(b, s, at, false);
    else va_insert(b, s, b->first_mdtc, true);
    at = s;
  }
}

}  // namespace cc
