// Operand preparation, promotions and conversions: what every operand of
// an operator, a call, a return or a condition passes through before the
// operator's own check.
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

// Conversion classes (`tclass`).
inline constexpr uint8_t kTcVoid = 0, kTcIntegral = 1, kTcFloating = 2, kTcPointer = 3,
                         kTcAggregate = 4;

// Node kinds the conversions and the assignment checks build or look at.
inline constexpr uint8_t kNodeFunction = 5, kNodeArray = 6, kNodeAssign = 9, kNodeShlAssign = 10,
                         kNodeShrAssign = 11, kNodeSubAssign = 19, kNodeShl = 28, kNodeShr = 29, kNodeDiv = 30,
                         kNodeMod = 31, kNodeMul = 32, kNodeOr = 33, kNodeXor = 34, kNodeBitAnd = 35,
                         kNodeAdd = 36, kNodeSub = 37, kNodePreInc = 38, kNodePreDec = 39, kNodePostInc = 40,
                         kNodePostDec = 41, kNodeAddressOf = 43, kNodeUnaryPlus = 45, kNodeUnaryMinus = 46,
                         kNodeComplement = 47, kNodeSubscript = 49, kNodeCall = 50, kNodeArrow = 52,
                         kNodeComma = 53, kNodeDeb = 58, kNodeInitializer = 62, kNodeReg = 72, kNodeLhs = 73,
                         kNodeFunctionBegin = 96, kNodeFuncdef = 104,
                         kNodeFloatConst = 75, kNodeAddressConst = 77, kNodeBitfield = 78, kNodeScale = 79, kNodeReturn = 90,
                         kNodeShrSigned = 111, kNodeShrUnsigned = 112, kNodeTypeconv = 129, kNodeTruncate = 130,
                         kNodeZeroExtend = 131, kNodeSignExtend = 132, kNodeSequence = 137;

inline bool is_conversion_kind(unsigned kind) { return kind >= kNodeTypeconv && kind <= kNodeSignExtend; }

// The operand under any conversion nodes.
inline TreeNode* strip_conversions(TreeNode* n) {
  while (n && is_conversion_kind(n->node_kind) && n->first) n = static_cast<TreeNode*>(n->first);
  return n;
}

// The symbol a symbol, function or array node names, or nullptr.
inline SymbolRec* node_symbol(const TreeNode* n) {
  if (n->node_kind != kNodeSymbol && n->node_kind != kNodeFunction && n->node_kind != kNodeArray) return nullptr;
  auto* s = static_cast<SymbolRec*>(n->first);
  return s && s->rec_tag == kTagSymbol ? s : nullptr;
}

// Flag bits of `nflags2`.
inline constexpr uint8_t kFlag2RvalueAggregate = 0x08, kFlag2ValueOnly = 0x10, kFlag2SignedConstant = 0x20,
                         kFlag2ImplicitAddress = 0x40, kFlag2UnsignedPromotion = 0x80;
// Flag bits of `nflags`.
inline constexpr uint8_t kFlagScaled = 0x02, kFlagStructAccess = 0x08, kFlagUnionAccess = 0x10,
                         kFlagCompoundValue = 0x80;
// The byte after `nflags2` lives in the low byte of `aux`.
inline constexpr uint32_t kAuxRegisterObject = 0x02;

// Has-const-member and has-volatile-member flags of a struct or union tag.
inline constexpr uint32_t kTagConstMember = 0x40000, kTagVolatileMember = 0x80000;

// The context codes of %Z.
enum ContextCode : uint8_t {
  kCtxNone, kCtxDeclaration, kCtxExpression, kCtxScaling, kCtxDereferencing, kCtxVariable, kCtxParameter,
  kCtxMember, kCtxFunctionReturn, kCtxSizeof, kCtxInitializer, kCtxAllocation, kCtxArrayDeclaration,
  kCtxString, kCtxStdarg, kCtxInvalidLvalue, kCtxAssignment, kCtxIncDec, kCtxAlignof, kCtxArgument,
  kCtxInitialization, kCtxReturn, kContextCodes
};
// The text of a context code; a code outside the table is an internal
// error and ends the run.
std::string context_text(FrontRun& run, unsigned code);

// The action of a conversion for (target class, source class).
enum class ConvAction : uint8_t { kKeep, kSize, kFunctionPointer, kPointerToFloat, kFloatToPointer, kVoid,
                                  kVoidToVoid, kAggregate };
struct ConvRow {
  uint8_t target_class;
  ConvAction from[5];  // by source class: void, integral, floating, pointer, aggregate
};
// clang-format off
inline constexpr ConvRow kConversionTable[] = {
    {kTcVoid,      {ConvAction::kVoidToVoid, ConvAction::kKeep, ConvAction::kKeep, ConvAction::kKeep, ConvAction::kAggregate}},
    {kTcIntegral,  {ConvAction::kVoid, ConvAction::kSize, ConvAction::kKeep, ConvAction::kSize, ConvAction::kAggregate}},
    {kTcFloating,  {ConvAction::kVoid, ConvAction::kKeep, ConvAction::kKeep, ConvAction::kPointerToFloat, ConvAction::kAggregate}},
    {kTcPointer,   {ConvAction::kVoid, ConvAction::kSize, ConvAction::kFloatToPointer, ConvAction::kFunctionPointer, ConvAction::kAggregate}},
    {kTcAggregate, {ConvAction::kVoid, ConvAction::kAggregate, ConvAction::kAggregate, ConvAction::kAggregate, ConvAction::kAggregate}},
};
// clang-format on
constexpr bool conversion_rows_in_order() {
  for (uint8_t i = 0; i < 5; ++i)
    if (kConversionTable[i].target_class != i) return false;
  return true;
}
static_assert(conversion_rows_in_order());

// Operand preparation: incomplete types, decay, volatile loads, the value
// of a bit-field store.
TreeNode* prepare_operand(FrontRun& run, TreeNode* node);
// A condition value (`__boolean`) as an integer value.
TreeNode* as_value(FrontRun& run, TreeNode* node);

// The promotions of a type. They are silent: the promotion warnings go
// out where a value is promoted (`promote`).
TypeRec* integral_promotion(FrontRun& run, TypeRec* type);
TypeRec* operand_promotion(FrontRun& run, TypeRec* type);
// The type an argument takes under the default argument promotions.
TypeRec* argument_promotion(FrontRun& run, TypeRec* type);
TreeNode* promote(FrontRun& run, TreeNode* node);
TreeNode* promote_argument(FrontRun& run, TreeNode* node);

// Both operands converted to their common type; false (both the error
// node) on a void or an invalid operand. `op` is the operator's kind.
bool usual_arithmetic_conversion(FrontRun& run, TreeNode*& left, TreeNode*& right, unsigned op);

TreeNode* make_conversion(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node);
// The node itself when its type record is the target already.
TreeNode* convert_to(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node);
TreeNode* convert_operand(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node);
TreeNode* implicit_conversion(FrontRun& run, TypeRec* type, TreeNode* node);
TreeNode* cast_expression(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node);

bool is_null_pointer_constant(const FrontRun& run, const TreeNode* node);
bool is_complete(const TypeRec* type);
bool require_complete(FrontRun& run, unsigned context, const TypeRec* type);
// A tag is complete once its body has been read (or its layout gave it
// a size).
bool tag_complete(const TypeRec* type);

enum class Severity : uint8_t { kWarning, kError };
// Variants 0, 1, 3, 4, 5: plain, integral, arithmetic, void, compatible
// types required.
void report_type_combination(FrontRun& run, const TypeRec* left, const TypeRec* right, unsigned op,
                             Severity severity, unsigned variant);

// The spelling of an operator kind for %O ("+" for binary+ and unary+).
const char* operator_spelling(unsigned kind);
// The implicit address of an array or a function (decay).
TreeNode* implicit_address(FrontRun& run, TreeNode* node);
// The integer type of a pointer's size: `unsigned long' far, `unsigned
// short' near.
TypeRec* pointer_integer_type(FrontRun& run, const TypeRec* pointer);
// The same pointer type, pointing to far.
TypeRec* far_pointer_of(FrontRun& run, TypeRec* pointer);
TreeNode* int_constant_node(FrontRun& run, TypeRec* type, int64_t value);

}  // namespace cc
