// What the rules of t_main's passes share beyond the predicates of
// t_common: reading a statement's instruction and operands, the pseudo
// registers' records in the block's register-node table, fresh operands,
// and moving statements around in the block being walked.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "toolchain/cc/co/nodes/n_mdt.h"

namespace cc {

struct CcRun;
struct RegNodeEntry;

namespace tk {

// The statement's root code; -1 for none (no statement, no tree).
inline int32_t code(const Mdtc* s) { return s && s->tree ? s->tree->op : -1; }
inline bool is(const Mdtc* s, int32_t c) { return code(s) == c; }
bool is_any(const Mdtc* s, std::initializer_list<int32_t> codes);
bool any_of(int32_t c, std::initializer_list<int32_t> codes);
inline Mdt* dest(const Mdtc* s) { return s && s->tree ? s->tree->left : nullptr; }
inline Mdt* src(const Mdtc* s) { return s && s->tree ? s->tree->right : nullptr; }
inline bool is_volatile(const Mdtc* s) { return s && s->tree && (s->tree->flags & kMdtVolatile); }
// The statements around, as the list holds them (source marks included).
inline Mdtc* prev(const Mdtc* s) { return s ? s->prev : nullptr; }
inline Mdtc* next(const Mdtc* s) { return s ? s->next : nullptr; }
// The same, stepping over source marks.
Mdtc* prev_skipping_sid(const Mdtc* s);
Mdtc* next_skipping_sid(const Mdtc* s);

// Register operands (not under an indirect form).
int32_t reg(const Mdt* n);
bool is_a(const Mdt* n);
bool is_reg(const Mdt* n, int32_t r);
bool is_pseudo(const Mdt* n);
// RW0-RW7.
bool is_word_register(const Mdt* n);
bool is_word_register_or_pseudo(const Mdt* n);
bool is_wide(const Mdt* n);
// @T: an indirect form whose address is just the register operand; the
// register operand inside it.
Mdt* indirect_register(const Mdt* n);
bool is_immediate(const Mdt* n);
// An immediate whose value is a plain number; the number.
bool immediate_number(const Mdt* n, int32_t* value);
inline bool is_immediate_value(const Mdt* n, int32_t v) {
  int32_t k;
  return immediate_number(n, &k) && k == v;
}

// The block's register-node records of a pseudo register operand.
RegNodeEntry* entry(CcRun& run, const Mdt* pseudo);
int32_t use_count(CcRun& run, const Mdt* pseudo);
inline bool used_once(CcRun& run, const Mdt* pseudo) { return is_pseudo(pseudo) && use_count(run, pseudo) == 2; }
// The first definition and the newest reference statement; none when the
// register has none.
Mdtc* definition(CcRun& run, const Mdt* pseudo);
Mdtc* reference(CcRun& run, const Mdt* pseudo);
// Whether `later` comes after `earlier` in the block (statement numbers
// of the table's build).
bool before(const Mdtc* earlier, const Mdtc* later);

// The rule's bit is clear: it may run.
bool on(const CcRun& run, int bit);
// The procedure is optimised (rules for optimised procedures only).
bool optimised(const CcRun& run);

// Fresh operands: the accumulator (u4) and its halves, a register, an
// immediate number, a copy of a tree.
Mdt* acc(CcRun& run);
Mdt* machine_reg(CcRun& run, int32_t r, int type);
Mdt* imm(CcRun& run, int32_t v);
Mdt* copy(CcRun& run, const Mdt* n);
// The operand becomes the instruction's destination or source; the one it
// replaces is released. A destination carries the definition mark.
void set_dest(CcRun& run, Mdtc* s, Mdt* n);
void set_src(CcRun& run, Mdtc* s, Mdt* n);
// The instruction takes a new code and operands (released the old ones).
void rewrite(CcRun& run, Mdtc* s, int32_t code, Mdt* left, Mdt* right);

// A new instruction statement in the block, in front of or behind `at`.
Mdtc* insert_before(CcRun& run, Mdtc* at, int32_t code, Mdt* left, Mdt* right);
Mdtc* insert_after(CcRun& run, Mdtc* at, int32_t code, Mdt* left, Mdt* right);
// The statement taken out of its place and put in front of `at`.
void move_before(CcRun& run, Mdtc* s, Mdtc* at);
void move_after(CcRun& run, Mdtc* s, Mdtc* at);

// t_table_change after an operand moved from `from` into `to`, where the
// table holds a record to move: the target's source register is read at
// `from`. Without one the records stay as they are until the next
// sweep's table.
void table_change(CcRun& run, Mdtc* from, Mdtc* to);

}  // namespace tk
}  // namespace cc
