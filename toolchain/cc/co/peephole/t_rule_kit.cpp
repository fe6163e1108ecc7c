/*
 * Gives the peephole rules one vocabulary for matching and changing statements. A rule reads
 * operands through the predicates, follows a pseudo register to its definition or reference
 * through the register-node table, and then replaces operands or inserts and moves statements. The
 * list helpers share run.co.peep.block, which must be the block that holds the statements, because
 * its first and last pointers are updated through it. Operand changes do not update the table;
 * table_change does that separately.
 */
#include "toolchain/cc/co/peephole/t_rule_kit.h"

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_local.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc::tk {

bool any_of(int32_t c, std::initializer_list<int32_t> codes) {
  for (int32_t x : codes)
    if (x == c) return true;
  return false;
}

bool is_any(const Mdtc* s, std::initializer_list<int32_t> codes) { return any_of(code(s), codes); }

Mdtc* prev_skipping_sid(const Mdtc* s) {
  Mdtc* p = prev(s);
  while (p && is(p, kMdSid)) p = p->prev;
  return p;
}

Mdtc* next_skipping_sid(const Mdtc* s) {
  Mdtc* n = next(s);
  while (n && is(n, kMdSid)) n = n->next;
  return n;
}

// A negative result means the operand is no register; the predicates below rely on this.
int32_t reg(const Mdt* n) { return t_register_operand(n); }
bool is_a(const Mdt* n) { return reg(n) == kRegA; }
// Without the check on r, a negative r could match an operand that is no register.
bool is_reg(const Mdt* n, int32_t r) { return r >= 0 && reg(n) == r; }
// Numbers from kRegisterCount up are pseudo registers, those below are machine registers.
bool is_pseudo(const Mdt* n) { return reg(n) >= kRegisterCount; }
bool is_word_register(const Mdt* n) {
  const int32_t r = reg(n);
  return r >= kRW0 && r <= kRW7;
}
bool is_word_register_or_pseudo(const Mdt* n) { return is_word_register(n) || is_pseudo(n); }
bool is_wide(const Mdt* n) { return n && (n->type == kDkI4 || n->type == kDkU4); }

// An address with a displacement has an offset node under the indirect one, so it yields null and
// the rules leave it alone.
Mdt* indirect_register(const Mdt* n) {
  if (!n || n->op != kMdIndirect || reg(n->right) < 0) return nullptr;
  return n->right;
}

bool is_immediate(const Mdt* n) { return n && n->op == kMdImmediate; }

// An immediate can also hold a symbol's address; that gives false and leaves *value unwritten.
bool immediate_number(const Mdt* n, int32_t* value) {
  if (!is_immediate(n) || !n->right || (n->right->op != kMdNumber && n->right->op != kMdConst)) return false;
  *value = n->right->value;
  return true;
}

// Null for a machine register or a non-register, so callers can pass any operand without testing
// it first.
RegNodeEntry* entry(CcRun& run, const Mdt* pseudo) {
  if (!is_pseudo(pseudo)) return nullptr;
  return r_entry(run, pseudo->reg);
}

// Definitions count as well as reads: one definition and one read give 2, which is what used_once
// tests, and 1 is a value never read.
int32_t use_count(CcRun& run, const Mdt* pseudo) {
  const RegNodeEntry* e = entry(run, pseudo);
  return e ? e->use_count : 0;
}

Mdtc* definition(CcRun& run, const Mdt* pseudo) {
  const RegNodeEntry* e = entry(run, pseudo);
  if (!e || !e->definitions) return nullptr;
  // Newest first: the first definition ends the list.
  const Occurrence* o = e->definitions;
  while (o->next) o = o->next;
  return o->statement;
}

// Takes the head of the list, so it is the sole reader only when the register is used once.
Mdtc* reference(CcRun& run, const Mdt* pseudo) {
  const RegNodeEntry* e = entry(run, pseudo);
  return e && e->references ? e->references->statement : nullptr;
}

bool before(const Mdtc* earlier, const Mdtc* later) {
  if (!earlier || !later || earlier == later) return false;
  // The table's build numbered the statements; new and moved ones take
  // the number of the statement they stand by, so only equal numbers
  // need the walk.
  if (earlier->seq != later->seq) return earlier->seq < later->seq;
  // If statement 5 is followed by one inserted behind it, both carry 5 and the walk decides their
  // order. It stops at the first other number, so it stays short.
  for (const Mdtc* s = earlier->next; s && s->seq == earlier->seq; s = s->next)
    if (s == later) return true;
  return false;
}

bool on(const CcRun& run, int bit) { return !t_control_bit(run, bit); }

bool optimised(const CcRun& run) { return procedure_optimised(run, run.co.proc); }

Mdt* acc(CcRun& run) { return md_reg(run, kRegA, kDkU4); }
Mdt* machine_reg(CcRun& run, int32_t r, int type) { return md_reg(run, r, type); }
Mdt* imm(CcRun& run, int32_t v) { return md_node(run, kMdImmediate, kDkNone, kDkNone, nullptr, s_number(run, v)); }

Mdt* copy(CcRun& run, const Mdt* n) {
  if (!n) return nullptr;
  Mdt* c = md_copy_tree(run, n);
  // The copy may come from a destination and go to a source, so its position marks are cleared;
  // set_dest puts the destination mark back.
  c->flags &= ~(kMdtRoot | kMdtDest);
  return c;
}

namespace {

void adopt(Mdt* root, Mdt* n) {
  if (n) n->owner = root;
}

void release(CcRun& run, Mdt* n) {
  if (n) md_release_tree(run, n);
}

}  // namespace

// The old operand is released after the new one is linked, so n must not be the old operand or a
// part of it; pass a copy in that case.
void set_dest(CcRun& run, Mdtc* s, Mdt* n) {
  Mdt* root = s->tree;
  Mdt* old = root->left;
  root->left = n;
  if (n) {
    n->flags |= kMdtDest;
    adopt(root, n);
  }
  release(run, old);
}

void set_src(CcRun& run, Mdtc* s, Mdt* n) {
  Mdt* root = s->tree;
  Mdt* old = root->right;
  root->right = n;
  if (n) {
    // An operand that served as a destination before would otherwise still count as a definition.
    n->flags &= ~kMdtDest;
    adopt(root, n);
  }
  release(run, old);
}

// An operand passed back unchanged is left in place. Handing it to set_dest or set_src would
// release the very node just linked, as when a rule keeps dest(s) and changes only the source.
void rewrite(CcRun& run, Mdtc* s, int32_t c, Mdt* left, Mdt* right) {
  s->tree->op = c;
  if (left != s->tree->left) set_dest(run, s, left);
  if (right != s->tree->right) set_src(run, s, right);
}

namespace {

// The root takes its two types from the operands; a missing operand gives kDkNone.
Mdtc* new_statement(CcRun& run, int32_t c, Mdt* left, Mdt* right) {
  Mdt* root = md_node(run, c, left ? int{left->type} : int{kDkNone}, right ? int{right->type} : int{kDkNone}, left,
                      right);
  return md_statement(run, root);
}

void link_before(CcRun& run, Mdtc* s, Mdtc* at) {
  OudRec* block = run.co.peep.block;
  s->next = at;
  s->prev = at->prev;
  // With no statement in front, s becomes the block's first; with no current block only the
  // neighbours are linked.
  if (at->prev) at->prev->next = s; else if (block) block->first_mdtc = s;
  at->prev = s;
}

void link_after(CcRun& run, Mdtc* s, Mdtc* at) {
  OudRec* block = run.co.peep.block;
  s->prev = at;
  s->next = at->next;
  if (at->next) at->next->prev = s; else if (block) block->last_mdtc = s;
  at->next = s;
}

}  // namespace

Mdtc* insert_before(CcRun& run, Mdtc* at, int32_t c, Mdt* left, Mdt* right) {
  Mdtc* s = new_statement(run, c, left, right);
  // Sharing the number of `at` keeps before() correct without renumbering the block.
  s->seq = at->seq;
  link_before(run, s, at);
  return s;
}

Mdtc* insert_after(CcRun& run, Mdtc* at, int32_t c, Mdt* left, Mdt* right) {
  Mdtc* s = new_statement(run, c, left, right);
  s->seq = at->seq;
  link_after(run, s, at);
  return s;
}

void move_before(CcRun& run, Mdtc* s, Mdtc* at) {
  // Already in place: relinking s in front of itself would break the list.
  if (s == at || s->next == at) return;
  OudRec* block = run.co.peep.block;
  // The old neighbours are joined first, since link_before overwrites the links of s they are
  // found by.
  if (s->prev) s->prev->next = s->next; else if (block) block->first_mdtc = s->next;
  if (s->next) s->next->prev = s->prev; else if (block) block->last_mdtc = s->prev;
  s->seq = at->seq;
  link_before(run, s, at);
}

void move_after(CcRun& run, Mdtc* s, Mdtc* at) {
  // The mirror of move_before, with the same need to unlink before relinking.
  if (s == at || at->next == s) return;
  OudRec* block = run.co.peep.block;
  if (s->prev) s->prev->next = s->next; else if (block) block->first_mdtc = s->next;
  if (s->next) s->next->prev = s->prev; else if (block) block->last_mdtc = s->prev;
  s->seq = at->seq;
  link_after(run, s, at);
}

// For a pseudo source register the table must list a reference at `from`; if it does not, there is
// no record to move and nothing is done. Other sources go to t_table_change without this check.
void table_change(CcRun& run, Mdtc* from, Mdtc* to) {
  if (!to || !to->tree) return;
  const int32_t r = t_operand_register(to->tree->right);
  if (r >= kRegisterCount) {
    const RegNodeEntry* e = r_entry(run, r);
    bool found = false;
    for (const Occurrence* o = e ? e->references : nullptr; o && !found; o = o->next) found = o->statement == from;
    if (!found) return;
  }
  t_table_change(run, from, to);
}

}  // namespace cc::tk
