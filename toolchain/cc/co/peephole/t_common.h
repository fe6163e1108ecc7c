// What the rules of both peephole stages ask of instructions and their
// operands: registers and their overlap, what an instruction reads, sets
// and kills, operand equality, and the branch rewrites of the compare
// rules.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct Mdt;
struct Mdtc;

// The first 24 machine registers share storage as the words, bytes, long
// pairs and accumulator halves they are: RL0 is RW0:RW1, R0 is the low
// byte of RW4, A is AH:AL. Symmetric and reflexive; false beyond 24.
bool t_registers_overlap(int32_t a, int32_t b);

// The register of a register operand; for an indirect form, alone or
// under a bank qualifier, the first register found under it; else -1.
int32_t t_operand_register(const Mdt* operand);
// The register a register operand names (not under an indirect form);
// -1 for any other operand.
int32_t t_register_operand(const Mdt* operand);

// The destination operand of a statement's instruction (its first
// operand): none for the instructions that only read theirs (branches,
// jumps, calls, pushes, returns) and for the roots without one.
const Mdt* t_destination(const Mdt* root);

// `source unchanged`: nothing from `first` up to (not including) `second`
// can change what `operand` reads.
bool t_source_unchanged(const Mdt* operand, const Mdtc* first, const Mdtc* second);
// `A changed between` and `A touched between`: a statement strictly
// between the two changes (or reads) the accumulator.
bool t_a_changed_between(const Mdtc* first, const Mdtc* second);
bool t_a_touched_between(const Mdtc* first, const Mdtc* second);

bool t_is_move(int32_t code);
// BC ... BP (without BNT, BNV, BT, BV and BRA) and their long forms.
bool t_is_short_list_branch(int32_t code);
// An indirect form through a 32-bit register with displacement 0.
bool t_indirect_long_register(const Mdt* operand);
bool t_indirect_through_a(const Mdt* operand);
// A symbol in the direct page, in a model and on a chip that address it
// so.
bool t_direct_page_symbol(const CcRun& run, const Mdt* operand);
bool t_same_operand(const Mdt* a, const Mdt* b);

bool t_sets_a(const Mdtc* statement);
bool t_loads_a(const Mdtc* statement);
bool t_reads_a_implicitly(const Mdtc* statement);
bool t_kills_register(const Mdtc* statement, int32_t reg);
bool t_uses_register(const CcRun& run, const Mdtc* statement, int32_t reg);

// The branch that tests the same relation with the compared operands
// exchanged; -1 for a branch that has none.
int32_t t_condition_swap(int32_t code);

// The classes of the instruction that set the flags a removed compare
// with 0 would have set.
inline constexpr int kFlagsWordArith = 0, kFlagsWordLogic = 1, kFlagsUnsignedLoad = 2, kFlagsOther = 3;
// The branch that replaces `code` (short or long) once a compare with 0
// before it is removed, in the same form; NOP: the branch goes too; -1:
// the compare must stay.
int32_t t_ChangeBcc_for_Del0CMP(CcRun& run, int32_t code, int flags_class);

}  // namespace cc
