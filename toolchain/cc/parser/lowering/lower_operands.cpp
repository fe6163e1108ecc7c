// The operands the lowering takes from declarations: the variables of
// objects, the records of functions, string literals' data objects and
// the temporary objects of copies and aggregate results.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

void give_shape(FrontRun& run, VarRec* v, TypeRec* type) {
  const uint32_t size = type_size(run, type);
  v->ted = ir_type(run, type, kPolicyAggregate);
  v->align = v->ted ? v->ted->align : type_align(run, type);
  v->object_size = size;
  v->size = static_cast<uint16_t>(size);
}

}  // namespace

IrRecord* object_operand(FrontRun& run, SymbolRec* sym) { return sym ? symbol_operand(run, sym) : nullptr; }

bool in_memory(const SymbolRec* sym) {
  if (!sym) return false;
  if (sym->scope_kind == kScopeFile || sym->sclass == kScStatic || sym->sclass == kScExtern) return true;
  const TypeRec* t = sym->type;
  if (!t || is_block(t) || t->kind == kTyArray || (t->quals & kQualVolatile) || is_io(t)) return true;
  return (sym->sflags & kSymOtherUse) != 0;
}

IrRecord* string_object(FrontRun& run, TreeNode* node) {
  // The node keeps its data object once made.
  if (!node->second) node->second = reinterpret_cast<TreeNode*>(string_var(run, static_cast<CntRec*>(node->first), node->type));
  return reinterpret_cast<IrRecord*>(node->second);
}

VarRec* object_temp(FrontRun& run, TypeRec* type) {
  const unsigned k = repr_kind(type);
  // The basic descriptors end before the union kind: a union's temporary
  // starts as a structure's and takes its own descriptor and kind below.
  VarRec* v = temp_var(run, k == kDkUnion ? unsigned{kDkStruct} : k);
  v->h.data_kind = static_cast<uint8_t>(k);
  give_shape(run, v, type);
  return v;
}

IrRecord* aggregate_temp(FrontRun& run, TypeRec* type) {
  for (AggregateTemp& a : run.low.aggregate_temps)
    if (!a.in_use && a.type == type) {
      a.in_use = true;
      return a.temp;
    }
  IrRecord* t = &object_temp(run, type)->h;
  run.low.aggregate_temps.push_back({t, type, true});
  return t;
}

}  // namespace lowx
}  // namespace cc
