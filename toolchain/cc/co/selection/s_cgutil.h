// What the generators of operations, branches, calls and inline routines
// share: the operand nodes they build and the instruction emission that
// takes those nodes over (in front of the position the code walk gives).
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"

namespace cc {

struct CcRun;
struct OudRec;
struct PudRec;

namespace cg {

// A statement whose generator runs for a `reg` rule: the destination
// register of its move (none when the move has no destination) and the
// matched operation.
struct Matched {
  Mdt* dest;
  Mdt* op;
};
Matched matched(Mdt* root);

// 16-bit values are types 1, 2, 5 and 6; every other type is handled in
// 32 bits.
bool wide(int type);
bool is_unsigned(int type);
bool is_byte(int type);
// A register operand (reg, prg, arg, result or breg) of the trees.
bool is_register(const Mdt* n);
bool is_a(const Mdt* n);
// Two register operands naming the same register.
bool same_register(const Mdt* a, const Mdt* b);

// Fresh operand nodes; emit takes them over.
Mdt* reg(CcRun& run, int32_t number, int type);
Mdt* a(CcRun& run, int type = 7);
// A register operand of the tree: whole (0), low (1) or high word (2).
Mdt* operand(CcRun& run, const Mdt* n, int part = 0);
// The low word of a register operand of a 32-bit type, else the operand.
Mdt* low_word(CcRun& run, const Mdt* n);
Mdt* number(CcRun& run, int32_t v);
Mdt* imm(CcRun& run, int32_t v);
Mdt* imm_of(CcRun& run, Mdt* value);
Mdt* name(CcRun& run, const std::string& text);
Mdt* indirect(CcRun& run, Mdt* address);
Mdt* offset(CcRun& run, Mdt* base, int32_t d);
// bank:operand, or address:bit.
Mdt* qualified(CcRun& run, Mdt* left, Mdt* right);
Mdt* block_ref(CcRun& run, IrRecord* block);

// Adds the instruction in front of the current position; the operand
// nodes become its own. Returns the instruction.
Mdt* emit(CcRun& run, int code, Mdt* first = nullptr, Mdt* second = nullptr);
// The definition line of a local label.
void label(CcRun& run, long n);
// The next emitted instruction carries the volatile mark.
void volatile_next(CcRun& run);

// MOVW A, x or MOVL A, x (nothing when x is A); x is a tree operand.
void load(CcRun& run, const Mdt* x, bool is_wide);
// MOVW d, A or MOVL d, A; nothing when d is A or absent.
void store(CcRun& run, const Mdt* d, bool is_wide);
// imm op: MOVN A, #n and the operation on A alone for 0-15, else the
// operation with A, #n.
void imm_op(CcRun& run, int code, int32_t n);

// The instruction before the current position, skipping source-line
// marks; none at the block's start.
Mdtc* previous_instruction(CcRun& run);

// Raises the temporary push depth of the procedure to at least n bytes.
void push_depth_at_least(CcRun& run, uint32_t n);

// The operand text of a local label as a branch target.
Mdt* local_label(CcRun& run, long n);

}  // namespace cg
}  // namespace cc
