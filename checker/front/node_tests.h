// What the checks ask of the front end's expression nodes.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/trees.h"

namespace chk {

// A node that reads an object (under its conversions and the forced
// load of a volatile one). An operator's result carries its operands'
// qualifiers in this front end but reads nothing itself.
inline bool reads_object(const cc::TreeNode* n) {
  while (n && (n->node_kind == cc::kNodeForceLoad || cc::is_conversion_kind(n->node_kind)) && n->first)
    n = static_cast<const cc::TreeNode*>(n->first);
  if (!n) return false;
  switch (n->node_kind) {
    case cc::kNodeSymbol:
    case cc::kNodeUnaryStar:
    case cc::kNodeSubscript:
    case cc::kNodeArrow:
    case cc::kNodeBitfield: return true;
    default: return false;
  }
}

inline bool is_constant(const cc::TreeNode* n) { return n && cc::ops::is_int_constant(n); }

// A constant's value in the signed order of its stored word.
inline int64_t signed_value(const cc::TreeNode* n) {
  const int64_t v = cc::const_int_value(cc::ops::constant_of(n));
  return n->type->bits > 32 ? v : int64_t{static_cast<int32_t>(static_cast<uint32_t>(v))};
}

}  // namespace chk
