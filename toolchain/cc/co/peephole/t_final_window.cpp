// The window rules of the final stage's sweeps A and B, and the removal
// of bank prefixes in front of direct-page symbols: rewrites of a few
// neighbouring instructions on machine registers.
#include "toolchain/cc/co/peephole/t_final_window.h"

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rule_kit.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

namespace {

// Rewrites short runs of neighbouring instructions once operands are machine registers: swaps that
// cancel, reloads of a value A still holds, constants with shorter encodings, and far accesses
// that take a MOVP form instead of loading ADB first. The rules share one count, the value field
// on the destination of MOV ADB,.., which says how many accesses rely on that load; it may be
// deleted only when its last user goes. The direct-page sweep drops prefixes and keeps the same
// count up to date. Rules test everything before changing a tree, so a refused match leaves the
// code as it was.
bool is_qualifier_of(const Mdt* n, int32_t bank) { return n && n->op == kMdQualifier && is_reg(n->left, bank); }

// An ADB-qualified operand whose address a MOVP form can take: MOVP has
// the 24-bit address alone, neither an indirect operand nor the I: and
// S: spaces (an __io or __direct object reached far keeps its ADB:).
bool movp_address(const Mdt* q) {
  if (!is_qualifier_of(q, kRegADB) || !q->right || q->right->op == kMdIndirect) return false;
  return (q->right->flags & (kMdtIoPrefix | kMdtDirectPage)) == 0;
}

// The nearest earlier MOV ADB,.. of the block.
Mdtc* bank_load_before(Mdtc* s) {
  for (Mdtc* p = s ? s->prev : nullptr; p; p = p->prev)
    if (is(p, Ins::kMov) && is_reg(dest(p), kRegADB)) return p;
  return nullptr;
}

// Gives -1 for an operation without a MOVP counterpart, which callers take as a refusal.
int movp_code(int32_t code) {
  switch (code) {
    case Ins::kMov: return Ins::kMovp;
    case Ins::kMovl: return Ins::kMovpl;
    case Ins::kMovw: return Ins::kMovpw;
    case Ins::kMovx: return Ins::kMovpx;
    default: return -1;
  }
}

// The qualified operand gives way to its address.
void drop_qualifier(CcRun& run, Mdtc* s, bool destination) {
  Mdt* root = s->tree;
  Mdt* q = destination ? root->left : root->right;
  Mdt* address = q->right;
  // The address is detached from the qualifier first, so that it has a single parent when it goes
  // back in as the operand.
  q->right = nullptr;
  // The destination mark must agree with the side the address now stands on.
  address->flags = (address->flags & ~kMdtDest) | (destination ? kMdtDest : 0u);
  if (destination) set_dest(run, s, address); else set_src(run, s, address);
}

bool load_movp(CcRun& run, Mdtc* bank) {
  Mdt* d = dest(bank);
  // A count other than 1 means further accesses depend on this bank load, so it could not be
  // deleted.
  if (!is_immediate(src(bank)) || !d || d->value != 1) return false;
  // MOV ADB,#1; MOV A,ADB:x becomes MOVP A,x. The load must directly follow the bank load.
  Mdtc* load = next(bank);
  if (!load || !is_a(dest(load)) || movp_code(code(load)) < 0) return false;
  if (!movp_address(src(load))) return false;
  t_rule_fired(run, "t_opt_LoadMOVP");
  drop_qualifier(run, load, false);
  load->tree->op = movp_code(load->tree->op);
  t_delete_instruction(run, bank);
  return true;
}

}  // namespace

void t_opt_DoubleXCHW(CcRun& run, Mdtc* s) {
  if (!on(run, 100)) return;
  Mdtc* n = next_skipping_sid(s);
  if (!is(n, Ins::kXchw)) return;
  const int32_t a = reg(dest(s)), b = reg(src(s)), c = reg(dest(n)), d = reg(src(n));
  // Two swaps of the same pair cancel whichever way round the operands are written. Operands that
  // are not registers give a negative number and are refused.
  if (a < 0 || b < 0 || !((a == c && b == d) || (a == d && b == c))) return;
  t_rule_fired(run, "t_opt_DoubleXCHW");
  t_delete_instruction(run, n);
  t_delete_instruction(run, s);
}

void t_opt_DelSameMOV(CcRun& run, Mdtc* s) {
  if (!on(run, 92) || !optimised(run) || !is_a(src(s)) || !dest(s)) return;
  Mdtc* n = next_skipping_sid(s);
  // A volatile reload stays, since the read itself is part of the program's behaviour.
  if (!n || is_volatile(n) || !is_a(dest(n)) || !t_same_operand(src(n), dest(s))) return;
  const int32_t c = code(s), reload = code(n);
  // The reload must have the store's width; MOVX after a byte store is the one mixed pair
  // accepted.
  if (!(reload == c || (c == Ins::kMov && reload == Ins::kMovx))) return;
  if (is(next(n), Ins::kCallp)) return;
  t_rule_fired(run, "t_opt_DelSameMOV");
  // A byte reload also fills the upper part of A, which the store left as it was. It therefore
  // shrinks to ZEXT or EXT, while word and long reloads bring back exactly what A holds and can
  // go.
  if (reload == Ins::kMov) rewrite(run, n, Ins::kZext, nullptr, nullptr);
  else if (reload == Ins::kMovx) rewrite(run, n, Ins::kExt, nullptr, nullptr);
  else t_delete_instruction(run, n);
}

void t_opt_ChangeReg(CcRun& run, Mdtc* s) {
  if (!on(run, 94) || !is_a(dest(s))) return;
  Mdt* r = src(s);
  if (reg(r) < 0 || reg(r) >= kRegisterCount || is_a(r)) return;
  Mdtc* p = optimised(run) ? prev_skipping_sid(s) : prev(s);
  // MOVW RW1,y; MOVW A,RW1 becomes MOVW A,y; MOVW RW1,A. Both registers end with the same value,
  // and y is read into A directly.
  if (!is(p, Ins::kMovw) || reg(dest(p)) != reg(r) || !src(p) || is_a(src(p))) return;
  t_rule_fired(run, "t_opt_ChangeReg");
  // Copied before the rewrite, because the original hangs in the tree that is about to be
  // replaced.
  Mdt* y = copy(run, src(p));
  rewrite(run, p, Ins::kMovw, machine_reg(run, kRegA, kDkU2), y);
  Mdt* target = copy(run, r);
  rewrite(run, s, Ins::kMovw, target, machine_reg(run, kRegA, kDkU2));
}

void t_opt_ANDWtoAND(CcRun& run, Mdtc* s) {
  int32_t n = 0;
  if (!on(run, 93) || !is_a(dest(s)) || !immediate_number(src(s), &n)) return;
  Mdtc* p = prev(s);
  // The byte load before it leaves the upper byte of the word zero, so only the low mask byte
  // matters: 0x1F0 acts like 0xF0.
  if (!(is(p, Ins::kMov) || is(p, Ins::kMovp)) || !is_a(dest(p))) return;
  // With bit 7 in the mask the sign flag may change: 0x80 is positive as a word but negative as a
  // byte. A signed branch before the next compare therefore keeps ANDW.
  if (n & 0x80) {
    for (Mdtc* q = next(s); q; q = q->next) {
      const int32_t c = t_short_branch(code(q));
      if (any_of(code(q), {Ins::kCmp, Ins::kCmpl, Ins::kCmpw})) break;
      if (any_of(c, {Ins::kBge, Ins::kBgt, Ins::kBle, Ins::kBlt, Ins::kBn, Ins::kBp})) return;
    }
  }
  t_rule_fired(run, "t_opt_ANDWtoAND");
  rewrite(run, s, Ins::kAnd, dest(s), imm(run, n & 0xFF));
}

namespace {

// MOVL A,Y ; opL A,#n becomes a short load of n, its extension to 32
// bits, and opL A,Y.
bool long_constant(CcRun& run, Mdtc* s, const char* rule) {
  int32_t n = 0;
  // The constant must fit in 16 bits, signed or unsigned, or the extension could not restore it.
  if (!is_a(dest(s)) || !immediate_number(src(s), &n) || n < -32768 || n > 65535) return false;
  Mdtc* load = prev(s);
  if (!is(load, Ins::kMovl) || !is_a(dest(load)) || !src(load)) return false;
  t_rule_fired(run, rule);
  Mdt* y = copy(run, src(load));
  // Picks the shortest load: 10 takes MOVN, 100 MOV, -5 MOVX, and 300 or -200 MOVW.
  const int32_t short_load = n >= 0 && n <= 15   ? Ins::kMovn
                             : n >= 16 && n <= 127 ? Ins::kMov
                             : n >= -128 && n < 0  ? Ins::kMovx
                                                   : Ins::kMovw;
  rewrite(run, load, short_load, machine_reg(run, kRegA, kDkU2), imm(run, n));
  // The sign of n chooses the extension: 40000 needs ZEXTW, since sign extension would make it
  // negative, and -5 needs EXTW.
  insert_after(run, load, n >= 0 ? Ins::kZextw : Ins::kExtw, nullptr, nullptr);
  set_src(run, s, y);
  return true;
}

}  // namespace

void t_opt_ADDLconst(CcRun& run, Mdtc* s) {
  if (!on(run, 95)) return;
  long_constant(run, s, "t_opt_ADDLconst");
}

void t_opt_CMPLconst(CcRun& run, Mdtc* s) {
  if (!on(run, 96)) return;
  // The compare must be followed directly by a branch with a swappable condition: the constant
  // moves into A, so y < n has to be tested as n > y.
  Mdtc* branch = next(s);
  if (!branch || !t_is_short_list_branch(code(branch))) return;
  const int32_t swapped = t_condition_swap(code(branch));
  if (swapped < 0) return;
  if (long_constant(run, s, "t_opt_CMPLconst") && !is_immediate(src(s))) branch->tree->op = swapped;
}

void t_opt_LoadMOVP(CcRun& run, Mdtc* s) {
  if (!on(run, 97) || run.be.chip_series != 0 || !is_reg(dest(s), kRegADB)) return;
  load_movp(run, s);
}

void t_opt_StoreMOVP(CcRun& run, Mdtc* s) {
  if (!on(run, 98) || run.be.chip_series != 0 || !is_a(src(s))) return;
  if (!movp_address(dest(s))) return;
  Mdtc* bank = bank_load_before(s);
  if (!bank || !is_immediate(src(bank))) return;
  Mdt* count = dest(bank);
  if (count->value == 2) {
    count->value = 1;
    if (!load_movp(run, bank)) count->value = 2;
    return;
  }
  if (count->value != 1) return;
  const int c = movp_code(code(s));
  // MOVPX is the sign-extending load and has no store form.
  if (c < 0 || c == Ins::kMovpx) return;
  t_rule_fired(run, "t_opt_StoreMOVP");
  drop_qualifier(run, s, true);
  s->tree->op = c;
  t_delete_instruction(run, bank);
}

namespace {

bool direct_page_address(const Mdt* q) {
  if (!q || q->op != kMdQualifier) return false;
  const Mdt* n = q->right;
  while (n && n->op == kMdOffset) n = n->left;
  return n && n->op == kMdName && (n->flags & kMdtDirectPage);
}

// One access fewer relies on the bank load: the load goes at its last.
void release_bank_use(CcRun& run, Mdtc* s) {
  Mdtc* bank = bank_load_before(s);
  if (!bank || !(is_immediate(src(bank)) || is_a(src(bank)))) return;
  Mdt* count = dest(bank);
  // With a count of 3 this access lowers it to 2 and the bank load stays; at 1 the load itself
  // goes.
  if (count->value > 1) {
    --count->value;
    return;
  }
  if (is_a(src(bank))) {
    // Both neighbours are fetched before anything is deleted. A bank value passed through A has
    // its own load in front and possibly a SWAPW behind, which go with it.
    Mdtc* load = prev(bank);
    Mdtc* swap = next(bank);
    if (load && is_a(dest(load))) t_delete_instruction(run, load);
    if (is(swap, Ins::kSwapw)) t_delete_instruction(run, swap);
  }
  t_delete_instruction(run, bank);
}

void direct_page_statement(CcRun& run, Mdtc* s) {
  const int32_t c = code(s);
  Mdt* root = s->tree;
  bool destination = false;
  if (any_of(c, {Ins::kBbc, Ins::kBbs, Ins::kBbc16, Ins::kBbs16, Ins::kClrb, Ins::kSetb, Ins::kMovb})) {
    destination = direct_page_address(root->left);
    if (!destination && !direct_page_address(root->right)) return;
  } else if (c == Ins::kMov || c == Ins::kMovw) {
    // A prefixed destination is taken only with A or an immediate as source, and a prefixed source
    // only with A as destination; other operand pairs keep the prefix.
    if (direct_page_address(root->left) && (is_a(root->right) || is_immediate(root->right))) destination = true;
    else if (!(direct_page_address(root->right) && is_a(root->left))) return;
  } else if (c == Ins::kMovx) {
    if (!direct_page_address(root->right)) return;
  } else {
    return;
  }
  // Must be read before drop_qualifier takes the qualifier off. Only an ADB prefix counts as a use
  // of a bank load.
  const bool adb = is_qualifier_of(destination ? root->left : root->right, kRegADB);
  drop_qualifier(run, s, destination);
  run.co.peep.changed = 1;
  if (adb) release_bank_use(run, s);
}

}  // namespace

void t_remove_direct_page_prefixes(CcRun& run) {
  if (!on(run, 101)) return;
  PeepholeState& peep = run.co.peep;
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    if (r->kind != kKindOud) continue;
    auto* b = reinterpret_cast<OudRec*>(r);
    if (!(b->flags_b & kBlockGenerate)) continue;
    peep.block = b;
    for (Mdtc* s = b->first_mdtc; s; s = s->next)
      if (s->tree && s->tree->op >= kMdFirstInstruction) direct_page_statement(run, s);
    peep.block = nullptr;
  }
  // Deleted instructions are released once after the walk over all blocks.
  t_release_deleted(run);
}

}  // namespace cc
