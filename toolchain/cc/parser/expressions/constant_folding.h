// The front end's side of constant folding: the IR operation of a node
// kind, the arithmetic status turned into messages, constant comparisons
// and narrowing, constant nodes, the sizeof and alignof operators and the
// range checks of constants stored into or compared with a type.
#pragma once

#include <string>

#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;

struct FoldState {
  bool report = true;  // cleared while a distributed scaled product is re-folded
  CntRec* zero = nullptr;  // 0 and 1 of the 16-bit signed kind
  CntRec* one = nullptr;
};

// The constants 0 and 1, made once per compilation at the front end's
// start.
void folding_init(FrontRun& run);
// nullptr when the kind does not fold or the folding is refused (a shift
// whose count overflows).
CntRec* fold_constants(FrontRun& run, unsigned kind, const CntRec* a, const CntRec* b);
void report_fold_status(FrontRun& run, unsigned kind, const TypeRec* type);
CntRec* convert_constant(FrontRun& run, const TypeRec* type, CntRec* constant);
// 64-bit comparisons over the two words; the one word of a narrower
// signed kind is extended by its sign.
bool const_less(const CntRec* a, const CntRec* b);
bool const_less_unsigned(const CntRec* a, const CntRec* b);
bool const_equal(const CntRec* a, const CntRec* b);
bool const_greater(const CntRec* a, const CntRec* b);
bool const_greater_unsigned(const CntRec* a, const CntRec* b);
// A count or a dimension as a 32-bit constant.
CntRec* narrow_count(FrontRun& run, CntRec* constant);
TreeNode* constant_node(FrontRun& run, TypeRec* type, CntRec* constant);
// The text %X shows for a constant.
std::string constant_x_text(const CntRec* constant);
// expression or type, the other nullptr.
TreeNode* sizeof_expression(FrontRun& run, TreeNode* expression, TypeRec* type);
TreeNode* alignof_expression(FrontRun& run, TreeNode* expression, TypeRec* type);
// kind 62 for an initialization, else the operator or statement kind;
// member the bit-field stored into or compared with, or nullptr.
void check_constant_range(FrontRun& run, unsigned kind, TypeRec* target, const SymbolRec* member, TreeNode* constant);

}  // namespace cc
