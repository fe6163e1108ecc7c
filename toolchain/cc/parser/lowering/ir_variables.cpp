// Variable records: one per object, parameter, temporary and literal
// object, on the unit's or the procedure's list.
#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/messages/ir_record_ids.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

const TypeRec* element_of(const TypeRec* t) {
  while (t && t->kind == kTyArray) t = t->base;
  return t;
}

bool is_aggregate_object(const TypeRec* t) {
  return t && (t->kind == kTyArray || t->kind == kTyStruct || t->kind == kTyUnion || t->kind == kTyClass);
}

// The const and volatile that reach the object: its element type's, and
// those of any member of a structure or union.
uint16_t object_qualifiers(const TypeRec* t) {
  const TypeRec* e = element_of(t);
  if (!e) return 0;
  uint16_t q = e->quals;
  if ((e->kind == kTyStruct || e->kind == kTyUnion) && e->upper) {
    const auto* tag = static_cast<const SymbolRec*>(e->upper);
    if (tag->sflags & kSymConstMember) q |= kQualConst;
    if (tag->sflags & kSymVolatileMember) q |= kQualVolatile;
  }
  return q;
}

bool block_scope(const SymbolRec* sym) { return sym->decl_level > 0 && sym->scope_kind != kScopeFile; }

bool automatic_object(const SymbolRec* sym) {
  return block_scope(sym) && sym->scope_kind != kScopeParam &&
         (sym->sclass == kScNone || sym->sclass == kScAuto || sym->sclass == kScRegister);
}

const void* segments_in_force(FrontRun& run) {
  const SegmentList& list = run.pragmas.segments;
  if (!list) return nullptr;
  auto& held = run.records.segments;
  if (held.empty() || held.back() != list) held.push_back(list);
  return list.get();
}

// Steps 2 to 4: kind, area, flags, descriptor and size; a repeated
// declaration passes here again, as its type may have been completed or
// its definition met.
void fill_var(FrontRun& run, VarRec* v, const SymbolRec* sym) {
  const bool defines = (sym->sflags & kSymDefined) || sym->init;
  const bool parameter = sym->scope_kind == kScopeParam;
  unsigned policy = kPolicyStatic;
  switch (sym->sclass) {
    case kScStatic:
      v->var_kind = kVkStatic;
      v->area = kAreaStatic;
      break;
    case kScExtern:
      // A block's extern of an object the file defines shares its record:
      // it defines nothing, and the definition stays.
      if (!defines && (v->area == kAreaExternInitial || v->area == kAreaCommon)) break;
      v->var_kind = defines ? kVkExtrCom : kVkExtrRef;
      v->area = defines ? kAreaExternInitial : kAreaExternalReference;
      break;
    default:
      if (parameter) {
        v->var_kind = kVkDummy;
        v->area = kAreaDummyArgument;
        policy = kPolicyParameter;
      } else if (block_scope(sym)) {
        v->var_kind = kVkAutomatic;
        v->area = kAreaAutomatic;
        policy = 0;
      } else {
        v->var_kind = kVkExtrCom;
        v->area = defines ? kAreaExternInitial : kAreaCommon;
      }
      break;
  }
  const TypeRec* type = sym->type;
  const uint16_t quals = object_qualifiers(type);
  const bool io = quals & kQualIo;
  // An I/O object is laid out as an automatic one would be.
  if (policy == 0 || (io && policy == kPolicyStatic))
    policy = is_aggregate_object(type) ? kPolicyAggregate : kPolicyScalar;
  v->vflags &= static_cast<uint8_t>(~(kVarConst | kVarVolatile | kVarP | kVarFunctionPointer | kVarReg));
  if (sym->sclass == kScRegister) {
    v->vflags |= kVarReg;
    v->flag_word |= kVarWRegister;
  }
  if ((quals & kQualConst) && !run.opt.noconst) v->vflags |= kVarConst;
  if ((quals & kQualVolatile) || (io && run.sw[Named::kVolatileIo])) v->vflags |= kVarVolatile;
  if (io) v->object_flags |= kVarObjIo;
  if (quals & kQualDirect) v->object_flags |= kVarObjDirect;
  if (type && type->kind == kTyPointer) {
    v->vflags |= kVarP;
    if (type->base && type->base->kind == kTyFunction) v->vflags |= kVarFunctionPointer;
  }
  // Where the object lives: its own __far or __near (an array's stands on
  // its element type), else the model's data class. A pointer's target
  // decides the pointer's width, not its place: a function pointer of a
  // far-code model is a near object in model M.
  const uint16_t placed = static_cast<uint16_t>((type ? type->quals : 0) | quals);
  v->address_class = (placed & kQualFar) ? 2 : (placed & kQualNear) ? 1 : run.types.data_class;
  if (parameter) v->flag_word |= kVarWParameter;
  if (is_aggregate_object(type)) v->flag_word |= kVarWAggregate;
  TedRec* ted = ir_type(run, type, policy);
  v->ted = ted;
  v->h.data_kind = ted->h.data_kind;
  v->align = ted->align;
  v->c_type = type;
  if (!v->segments) v->segments = segments_in_force(run);
  const int64_t size = sym->size ? const_int_value(sym->size) : 0;
  v->object_size = size > 0 ? static_cast<uint32_t>(size) : 0;
  v->size = static_cast<uint16_t>(v->object_size > 0xffff ? 0xffff : v->object_size);
}

VarPlace place_of(const SymbolRec* sym) {
  if (sym->sclass == kScStatic) return block_scope(sym) ? kPlaceLocalStatic : kPlaceFileStatic;
  if (block_scope(sym) && sym->sclass != kScExtern) return kPlaceLocal;
  return kPlaceFile;
}

// Foverlap-variable: an automatic object of a closed inner block of the
// same storage class and type lends its record.
VarRec* overlapped(FrontRun& run, const SymbolRec* sym) {
  if (!run.scopes.overlap_variables || !automatic_object(sym) || sym->decl_level <= 2) return nullptr;
  for (SymbolRec** link = &run.scopes.reusable_vars; *link; link = &(*link)->local_next) {
    SymbolRec* old = *link;
    if (old->sclass != sym->sclass || !old->back_sym || old->type != sym->type) continue;
    *link = old->local_next;
    old->local_next = nullptr;
    return static_cast<VarRec*>(old->back_sym);
  }
  return nullptr;
}

// More levels than the records hold stop the declaration.
constexpr unsigned kMaxDimensions = 8000;

bool dimensions_fit(FrontRun& run, SymbolRec* sym) {
  unsigned n = 0;
  for (const TypeRec* t = sym->type; t && t->kind == kTyArray; t = t->base)
    if (++n > kMaxDimensions) {
      const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
      decl_error(run, m::kArrayDimensionsExceed, {int64_t{kMaxDimensions}});
      sym->type = run.types.t_error;
      return false;
    }
  return true;
}

}  // namespace

void ir_records_init(FrontRun& run) {
  run.records = IrRecordState{};
  // Statements outside any function (top-level asm) go to the file-scope
  // procedure as they are met.
  run.trees.file_level = [](void* context, TreeNode* node) {
    file_scope_statement(*static_cast<FrontRun*>(context), node);
  };
  run.trees.file_level_context = &run;
}

VarRec* new_var(FrontRun& run, const char* name, uint32_t length) {
  CntRec* named = name ? char_const_new(run.ir, name, length) : nullptr;
  VarRec* v = make_variable(run.ir, kDkNone, named, 0, 0);
  if (!named) {
    v->number = ++run.records.temp_counter;
    v->flag_word |= kVarWGenerated;
  } else {
    v->flag_word |= kVarWNamed;
  }
  v->cid = -1;
  v->reg = -1;
  v->arg_reg = kVarArgNone;
  return v;
}

void link_var(FrontRun& run, VarRec* v, VarPlace where) {
  IrRecordState& r = run.records;
  if (where == kPlaceLocal) {
    PudRec* p = r.procedure;
    if (!p) return;  // a body whose head failed lowers nothing
    // Others may have pushed onto the list: its end is found once.
    if (!r.procedure_vars_tail)
      for (IrRecord* e = p->vars; e; e = e->link) r.procedure_vars_tail = reinterpret_cast<VarRec*>(e);
    if (r.procedure_vars_tail)
      r.procedure_vars_tail->h.link = &v->h;
    else
      p->vars = &v->h;
    r.procedure_vars_tail = v;
    v->owner = p->owner;
    return;
  }
  if (where != kPlaceLocalStatic) v->object_flags |= kVarObjGlobal;
  CudRec* unit = run.unit;
  if (!run.sw[Named::kVariableOrder]) {
    v->h.link = unit->vars;
    unit->vars = &v->h;
    return;
  }
  if (!r.vars_tail)
    for (IrRecord* e = unit->vars; e; e = e->link) r.vars_tail = reinterpret_cast<VarRec*>(e);
  if (r.vars_tail)
    r.vars_tail->h.link = &v->h;
  else
    unit->vars = &v->h;
  r.vars_tail = v;
}

void var_for_declaration(FrontRun& run, SymbolRec* sym) {
  // The records hang on the unit: without one (the parser alone) none.
  if (!sym || !run.unit || sym->sym_kind != kSymObject || stmt::is_error_type(sym->type)) return;
  if (sym->init && !automatic_object(sym) && sym->scope_kind != kScopeParam) run.records.initialized.push_back(sym);
  if (auto* v = static_cast<VarRec*>(sym->back_sym)) {
    if (v->h.kind == kKindVar) fill_var(run, v, sym);
    return;
  }
  if (VarRec* shared = overlapped(run, sym)) {
    sym->back_sym = shared;
    return;
  }
  if (!dimensions_fit(run, sym)) return;
  VarRec* v = sym->ident && sym->ident->name ? new_var(run, sym->ident->name->text(), sym->ident->name->length)
                                             : new_var(run, nullptr, 0);
  fill_var(run, v, sym);
  if (sym->type->kind == kTyArray) array_descriptor(run, v, sym);
  sym->back_sym = v;
  if (sym->scope_kind == kScopeParam)
    parameter_var(run, sym);
  else
    link_var(run, v, place_of(sym));
}

VarRec* temp_var(FrontRun& run, unsigned data_kind) {
  VarRec* v = new_var(run, nullptr, 0);
  v->ted = var_by_id(run.ir, data_kind);
  v->h.data_kind = static_cast<uint8_t>(data_kind);
  v->align = v->ted->align;
  v->area = kAreaAutomatic;
  v->var_kind = kVkAutomatic;
  v->object_size = v->size = kDataKinds[data_kind].size;
  link_var(run, v, kPlaceLocal);
  return v;
}

VarRec* literal_var(FrontRun& run, IcdRec* values, TypeRec* type, bool writable) {
  VarRec* v = new_var(run, nullptr, 0);
  TedRec* ted = ir_type(run, type, kPolicyLiteral);
  v->ted = ted;
  v->h.data_kind = ted->h.data_kind;
  v->align = ted->align;
  v->c_type = type;
  v->var_kind = kVkStatic;
  v->area = writable ? kAreaStaticInitial : kAreaStaticConst;
  if (!writable) {
    v->vflags |= kVarConst;
    v->flag_word |= kVarWConstant;
  }
  v->flags1 |= kVar1Initial;
  v->flag_word |= kVarWLiteral | kVarWInitialised;
  v->inits = values ? &values->h : nullptr;
  // The object's size is the type's: a string's array, or an aggregate.
  if (type) {
    CntRec* size = size_of(run, type, nullptr, kDeclContextVariable, 0);
    const int64_t n = size ? const_int_value(size) : 0;
    v->object_size = n > 0 ? static_cast<uint32_t>(n) : 0;
    v->size = static_cast<uint16_t>(v->object_size > 0xffff ? 0xffff : v->object_size);
  }
  v->segments = segments_in_force(run);
  link_var(run, v, kPlaceLocalStatic);
  return v;
}

VarRec* string_var(FrontRun& run, CntRec* chars, TypeRec* type) {
  auto* icd = reinterpret_cast<IcdRec*>(ir_new_record(run.ir, kKindIcd, kDkChar, sizeof(IcdRec)));
  icd->count = 1;
  icd->value = &chars->h;
  return literal_var(run, icd, type, run.sw[Named::kWritableString] != 0);
}

IrRecord* symbol_operand(FrontRun& run, SymbolRec* sym) {
  if (!sym) return nullptr;
  if (!sym->back_sym && !stmt::is_error_type(sym->type)) {
    // A function known only by its built-in declaration, or named before
    // any declaration made its record, gets its external record now.
    if (sym->sym_kind == kSymFunction)
      proc_for_definition(run, sym, false);
    else if (sym->sym_kind == kSymObject)
      var_for_declaration(run, sym);
  }
  return static_cast<IrRecord*>(sym->back_sym);
}

}  // namespace cc
