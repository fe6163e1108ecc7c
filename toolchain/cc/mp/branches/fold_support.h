// What the branch folding reads off one branch: its relation, the
// variable and constant it compares, constants as values of its type; a
// variable's only constant definition; and the range of a loop's
// induction variable.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "toolchain/cc/mp/branches/branch_relations.h"

namespace cc {

struct CcRun;
struct CntRec;
struct GenRec;
struct IrRecord;
struct InvRec;
struct OudRec;
struct ScrRec;

struct BvdRec;

// mp_uflags bit: nothing decided from what a variable holds.
inline constexpr int32_t kUflagNoVariableFold = 0x800000;

const CntRec* as_constant(const IrRecord* r);
bool is_relational_branch(const GenRec* g);
// A jump, branch or table jump, or a call that may come back elsewhere.
bool is_control_transfer(const GenRec* g);
// Whether g may define the id (scratch is overwritten).
bool defines_id(CcRun& run, const GenRec* g, int32_t id, BvdRec* scratch);
// v = v + c, v = c + v or v = v - c.
bool is_increment_of(const GenRec* g, const IrRecord* v);

Relation branch_relation(const GenRec* g);
// The relation under which g, in a loop's latch, goes back to the
// header: its own when it branches there, its negation when a jump
// there follows it; -1 for neither.
int closing_relation(const GenRec* g, const OudRec* header);

// A VAR or PRG (with an id above 0) compared with a constant, the
// relation read with the variable first.
struct VarConst {
  IrRecord* var = nullptr;
  const CntRec* cnt = nullptr;
  Relation rel = kRelEq;
};
bool var_const_compare(const GenRec* g, VarConst& out);

struct TypeRange {
  int64_t min;
  int64_t max;
};
// The values of an integer type of at most four bytes; an empty range
// (min > max) for any other.
TypeRange type_range(unsigned data_kind);
// The constant's value when the type holds it.
bool const_in_type(const CntRec* c, unsigned data_kind, int64_t& value);

// A compared local whose only definition in the procedure is a move of
// a constant is replaced by that constant.
// The answers are kept per coordinate id for one run of the folding.
using OnlyDefinitions = std::unordered_map<int32_t, const CntRec*>;
void NarrowCompareConst(CcRun& run, GenRec* g, OnlyDefinitions& known);

}  // namespace cc
