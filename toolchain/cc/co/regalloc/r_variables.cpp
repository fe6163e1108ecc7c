#include "toolchain/cc/co/regalloc/r_variables.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Control set 4: the procedure before and after, the starting
// information; bit 33 keeps a parameter in the register it comes in.
constexpr int kControlSet = 4, kDumpBefore = 16, kDumpAfter = 17, kDumpStarting = 22, kKeepIncoming = 33;

bool word_type(unsigned t) { return t == kDkI1 || t == kDkI2 || t == kDkU1 || t == kDkU2; }
bool long_type(unsigned t) { return t == kDkI4 || t == kDkU4 || t == kDkR4; }
bool shift(int op) { return op == kMdShftll || op == kMdShftrl || op == kMdShftra; }

// A tree node that makes the procedure wide: RW6 is then not free.
bool wide_node(const CcRun& run, const Mdt* n) {
  if (shift(n->op))
    return (n->type == kDkI4 || n->type == kDkU4) && (run.be.chip_series == 1 || run.be.chip_series == 2);
  if (n->op == kMdCont || n->op == kMdPrg || n->op == kMdReg) return long_type(n->type);
  if (n->op == kMdRiraz || n->op == kMdLindah)
    return n->sym && n->sym->kind == kKindVar && long_type(n->sym->data_kind);
  return false;
}

template <typename Visit>
void walk_trees(CcRun& run, std::vector<const Mdt*>& stack, Visit visit) {
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    if (!(b->flags_b & kBlockGenerate)) continue;
    for (const Mdtc* s = b->first_mdtc; s; s = s->next) {
      if (!s->tree) continue;
      stack.clear();
      stack.push_back(s->tree);
      while (!stack.empty()) {
        const Mdt* n = stack.back();
        stack.pop_back();
        visit(n);
        // The left operand is visited first.
        if (n->right) stack.push_back(n->right);
        if (n->left) stack.push_back(n->left);
      }
    }
  }
}

// The parameter entries in declaration order.
AdeRec* first_parameter(const PudRec* p) { return p->params ? reinterpret_cast<AdeRec*>(p->params->link) : nullptr; }
AdeRec* next_parameter(const AdeRec* e) { return reinterpret_cast<AdeRec*>(e->h.link); }

int incoming_register_count(const CcRun& run) {
  int count = 0;
  for (const RegisterDesc& d : run.co.regs.desc)
    if ((d.flags & kRegIncoming) && !(d.flags & kRegNever)) ++count;
  return count;
}

void use_register(PudRec* p, int32_t reg) {
  if (reg >= 0 && reg < 32) p->reg_usage[0] |= 1u << (31 - reg);
  else if (reg >= 32 && reg < 64) p->reg_usage[1] |= 1u << (63 - reg);
}

bool has_register(const VarRec* v) { return v->reg >= 0 && v->reg < kRegisterCount; }

// Under the register-argument convention the leading parameters come in
// the incoming argument registers: each is kept there or stored to its
// frame home by the prologue. A parameter with a register of the global
// allocation, and in an optimised procedure without inline assembly one
// the trees never name, needs no home.
void parameter_marks(CcRun& run, PudRec* p, bool optimised, const std::unordered_set<const VarRec*>& named) {
  for (AdeRec* e = first_parameter(p); e; e = next_parameter(e))
    if (e->var) e->var->arg_reg = kVarArgNone;
  if (!(run.be.target_flags & kTargetNewabi) || p->variadic) return;
  const int count = incoming_register_count(run);
  int next = 0;
  for (AdeRec* e = first_parameter(p); e && next < count; e = next_parameter(e)) {
    VarRec* v = e->var;
    if (!v) break;
    const unsigned t = v->h.data_kind;
    if (!word_type(t) && !long_type(t)) break;  // doubles, aggregates and anything wider end the walk
    const int span = long_type(t) ? 2 : 1;
    if (next + span > count) break;
    const int32_t incoming = n_GetINRegNo(run, next);
    const bool unused = optimised && p->asm_count == 0 && !named.count(v);
    const bool kept = (has_register(v) && (!run.be.control_bit(kControlSet, kKeepIncoming) || v->reg == incoming)) ||
                      (unused && !has_register(v));
    if (kept) {
      v->arg_reg = static_cast<uint8_t>(incoming | kVarArgInRegister);
    } else {
      v->arg_reg = static_cast<uint8_t>(incoming | kVarArgToFrame);
      for (int k = 0; k < span; ++k) use_register(p, n_GetINRegNo(run, next + k));
    }
    next += span;
  }
}

const char* type_name(unsigned t) {
  return t < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[t].name : "?";
}

bool static_var(const VarRec* v) {
  return v->var_kind == kVkStatic || v->var_kind == kVkExtrCom || v->var_kind == kVkExtrRef;
}

struct Counted {
  int32_t value;
  uint8_t type;
  long refs;
};

void starting_information(CcRun& run, PudRec* p, std::vector<const Mdt*>& stack) {
  std::FILE* out = run.out;
  std::string_view name = p->name ? p->name->text() : std::string_view{};
  while (!name.empty() && name.back() == '\0') name.remove_suffix(1);
  std::fprintf(out, "***** STARTING INFORMATION (%.*s) *****\n", static_cast<int>(name.size()), name.data());
  std::fprintf(out, "pud:%8lX\n", static_cast<unsigned long>(p->h.serial));
  for (IrRecord* r = p->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    const int generate = (b->flags_b & kBlockGenerate) ? 1 : 0;
    if (b->nest) {
      const long nest = b->nest->kind == kKindScr ? reinterpret_cast<const ScrRec*>(b->nest)->level : 0;
      std::fprintf(out, "  oud(%d):%8lX scrnest:%ld\n", generate, static_cast<unsigned long>(b->h.serial), nest);
    } else {
      std::fprintf(out, "  oud(%d):%8lX\n", generate, static_cast<unsigned long>(b->h.serial));
    }
    for (IsdRec* s = b->successors; s; s = reinterpret_cast<IsdRec*>(s->h.link)) {
      if (!s->block) continue;
      const int flag = (s->block->flags_b & kBlockGenerate) ? 1 : 0;
      std::fprintf(out, "    suc_oud(%d):%8lX\n", flag, static_cast<unsigned long>(s->block->h.serial));
    }
  }
  std::fprintf(out, "\n");
  std::fprintf(out, "***** PRG INFORMATION *****\n");
  for (IrRecord* r = p->prgs; r; r = r->link)
    if (r->kind == kKindPrg)
      std::fprintf(out, "c:%-3ld   %-20s type:%s\n", static_cast<long>(reinterpret_cast<PrgRec*>(r)->cid),
                   va_label(r).c_str(), type_name(r->data_kind));
  // The variables, constants and pseudo registers the trees name, in the
  // order they are first met.
  std::vector<const VarRec*> vars;
  std::vector<Counted> constants, pseudos;
  std::unordered_map<const void*, bool> seen;
  std::unordered_map<uint64_t, size_t> constant_index, pseudo_index;
  auto count = [](std::vector<Counted>& list, std::unordered_map<uint64_t, size_t>& index, int32_t v, uint8_t t) {
    const uint64_t key = (uint64_t{t} << 32) | static_cast<uint32_t>(v);
    auto [it, fresh] = index.try_emplace(key, list.size());
    if (fresh) list.push_back({v, t, 0});
    ++list[it->second].refs;
  };
  walk_trees(run, stack, [&](const Mdt* n) {
    if (n->sym && n->sym->kind == kKindVar && (n->op == kMdDisp || n->op == kMdRiraz || n->op == kMdCont) &&
        seen.try_emplace(n->sym, true).second)
      vars.push_back(reinterpret_cast<const VarRec*>(n->sym));
    if (n->op == kMdConst) count(constants, constant_index, n->value, n->type);
    if (n->op == kMdReg && n->reg >= kFirstPseudo) count(pseudos, pseudo_index, n->reg, n->type);
  });
  std::fprintf(out, "***** VAR INFORMATION *****\n");
  for (const VarRec* v : vars)
    std::fprintf(out, static_var(v) ? "c:%-3ld * %-20s type:%s\n" : "c:%-3ld   %-20s type:%s\n",
                 static_cast<long>(v->cid), va_label(&v->h).c_str(), type_name(v->h.data_kind));
  std::fprintf(out, "***** CNT INFORMATION *****\n");
  for (const Counted& c : constants)
    std::fprintf(out, "v:%-10ld type:%s ref:%ld\n", static_cast<long>(c.value), type_name(c.type), c.refs);
  std::fprintf(out, "***** STD INFORMATION *****\n");
  for (const Counted& c : pseudos)
    std::fprintf(out, "v:%-10ld type:%s ref:%ld\n", static_cast<long>(c.value), type_name(c.type), c.refs);
}

// The allocation driver: the global part, the frame slots of the
// compiler variables, each block's own registers, the rewritten trees and
// the edge code, then the entry code. Inline assembly may name any
// variable in its frame home, so its procedures keep them there.
void allocate_variables(CcRun& run, PudRec* p) {
  const bool free_hand = p->asm_count == 0;
  va_prepare(run);
  va_block_sets(run);
  const bool global = free_hand && !run.be.control_bit(kControlSet, kVaNoGlobal) && !(p->co_flags2 & kPudCoNoGlobalRegs);
  if (global) va_global(run);
  va_prg_slots(run);
  const bool local = free_hand && !run.be.control_bit(kControlSet, kVaNoLocal);
  for (BlockCandidates& k : run.co.vars.blocks) {
    if (local) r_local(run, k);
    r_refl(run, k);
    if (local) r_add_load_and_store(run, k);
  }
  if (global) va_entry_code(run);
  if (run.opt.debug) va_note_debug_homes(run);
  run.co.alloc.global_allocation = global;
}

}  // namespace

void r_be4a(CcRun& run) {
  PudRec* p = run.co.proc;
  if (!p) return;
  if (run.be.control_bit(kControlSet, kDumpBefore)) md_dump_procedure(run, p, false);
  AllocState& alloc = run.co.alloc;
  alloc.used.fill(0);
  const bool optimised = run.opt.level != 0;
  std::vector<const Mdt*> stack;
  stack.reserve(64);
  bool wide = false;
  walk_trees(run, stack, [&](const Mdt* n) {
    if (!wide && wide_node(run, n)) wide = true;
    if (optimised && n->op == kMdPrg && n->sym && n->sym->kind == kKindPrg)
      reinterpret_cast<PrgRec*>(n->sym)->flags |= kPrgReferenced;
  });
  // The wide flag keeps RW6 from the block-wide registers of BE4b.
  alloc.wide = alloc.uses_32bit = wide;
  alloc.global_allocation = false;
  for (IrRecord* r = p->first_block; r; r = r->link) {
    auto* b = reinterpret_cast<OudRec*>(r);
    if (!(b->flags_b & kBlockGenerate)) continue;
    BlockAllocation& record = r_block_allocation(run, b);
    record.state.fill(0);
    record.owner.fill(-1);
  }
  if (run.be.control_bit(kControlSet, kDumpStarting)) starting_information(run, p, stack);
  // The parameters the trees name, for the entry stores.
  std::unordered_set<const VarRec*> named;
  walk_trees(run, stack, [&](const Mdt* n) {
    if (n->sym && n->sym->kind == kKindVar && reinterpret_cast<const VarRec*>(n->sym)->var_kind == kVkDummy)
      named.insert(reinterpret_cast<const VarRec*>(n->sym));
  });
  if (optimised) allocate_variables(run, p);
  parameter_marks(run, p, optimised, named);
  if (run.be.control_bit(kControlSet, kDumpAfter)) md_dump_procedure(run, p, false);
}

}  // namespace cc
