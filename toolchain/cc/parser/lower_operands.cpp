// The operands the lowering takes from declarations: the variables of
// objects, the records of functions, string literals' data objects and
// the temporary objects of copies and aggregate results.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lower_support.h"
#include "toolchain/cc/parser/lvalues.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace lowx {
namespace {

constexpr uint8_t kAreaAutomatic = 4, kAreaStatic = 7, kVarKindStatic = 3, kVarKindAutomatic = 5;

// Sets the type descriptor, sizes and alignment together from one type, so that they agree. The
// descriptor is built from v's data kind, which must already be set.
void give_shape(CcRun& run, VarRec* v, TypeRec* type) {
  const uint32_t size = type_size(run, type);
  const uint8_t align = type_align(run, type);
  v->ted = ted_for(run.ir, v->h.data_kind, int_const(run.ir, kDkI4, 0, size), align);
  v->object_size = size;
  v->align = align;
  // Only the low 16 bits fit here: an object of 70000 bytes gets 4464, while object_size keeps the
  // full count.
  v->size = static_cast<uint16_t>(size);
}

}  // namespace

// FALLBACK until the declarations' records land: a variable per symbol.
IrRecord* object_operand(CcRun& run, SymbolRec* sym) {
  if (!sym) return nullptr;
  if (IrRecord* r = symbol_operand(run, sym)) return r;
  // Block-scope statics and externs share the static area with file-scope objects; everything else
  // is automatic.
  const bool file = sym->scope_kind == kScopeFile || sym->sclass == kScStatic || sym->sclass == kScExtern;
  const char* name = sym->ident && sym->ident->name ? sym->ident->name->text() : "";
  const uint32_t length = sym->ident && sym->ident->name ? sym->ident->name->length : 0;
  VarRec* v = make_variable(run.ir, repr_kind(sym->type), char_const(run.ir, name, length),
                            file ? kAreaStatic : kAreaAutomatic, file ? kVarKindStatic : kVarKindAutomatic);
  // A function's variable stands for code, so it gets no object size or alignment.
  if (sym->sym_kind != kSymFunction) give_shape(run, v, sym->type);
  sym->back_sym = v;
  return &v->h;
}

// False only for a null symbol or a non-static local whose type passes every test below and whose
// kSymOtherUse flag is clear. A symbol without a type counts as in memory.
bool in_memory(const SymbolRec* sym) {
  if (!sym) return false;
  if (sym->scope_kind == kScopeFile || sym->sclass == kScStatic || sym->sclass == kScExtern) return true;
  const TypeRec* t = sym->type;
  if (!t || is_block(t) || t->kind == kTyArray || (t->quals & kQualVolatile) || is_io(t)) return true;
  return (sym->sflags & kSymOtherUse) != 0;
}

IrRecord* string_object(CcRun& run, TreeNode* node) {
  // The node keeps its data object once made.
  if (node->second) return reinterpret_cast<IrRecord*>(node->second);
  auto* icd = reinterpret_cast<IcdRec*>(ir_new_record(run.ir, kKindIcd, kDkChar, sizeof(IcdRec)));
  icd->count = 1;
  icd->value = static_cast<IrRecord*>(node->first);
  VarRec* v = literal_var(run, icd, node->type, run.sw[Named::kWritableString] != 0);
  if (!v) {  // FALLBACK until literal objects land
    v = make_variable(run.ir, kDkChar, nullptr, kAreaStatic, kVarKindStatic);
    give_shape(run, v, node->type);
    // The initial value is attached only to a variable made here, not to one that literal_var
    // returned.
    v->inits = &icd->h;
  }
  // The field is typed as a tree node but now holds a variable, so readers must cast it back as
  // the early return above does.
  node->second = reinterpret_cast<TreeNode*>(v);
  return &v->h;
}

VarRec* object_temp(CcRun& run, TypeRec* type) {
  const unsigned k = repr_kind(type);
  VarRec* v = temp_var(run, k);
  if (!v) v = make_variable(run.ir, k, nullptr, kAreaAutomatic, kVarKindAutomatic);
  give_shape(run, v, type);
  return v;
}

// Reuses a free temporary of the same type record, compared by pointer. Two requests for one type
// while the first is still in use give two objects. The list lives in run.low, so lowering_begin
// and lowering_end empty it and no temporary passes from one procedure to the next.
IrRecord* aggregate_temp(CcRun& run, TypeRec* type) {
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
