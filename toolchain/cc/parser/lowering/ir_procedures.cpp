// Procedure records of function definitions and external records of
// declarations, and the parameters' place on the procedure.
#include <algorithm>
#include <string>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Keeps one record behind a function symbol, reached through back_sym: an external record while
// the function is merely declared, a procedure record once its body is met. proc_for_definition
// chooses between them, and a definition takes over the symbol while the earlier external stays on
// the unit's list and points to the procedure through pud. make_definition also makes the new
// procedure the current one in run.records, so parameters must be added after it. Later passes
// over the symbol or the unit adjust the kind and the inline marks in place.
CntRec* name_const(FrontRun& run, const SymbolRec* sym) {
  if (!sym->ident || !sym->ident->name) return nullptr;
  return char_const_new(run.ir, sym->ident->name->text(), sym->ident->name->length);
}

// The function attributes stand on the return type.
uint16_t function_quals(const TypeRec* function) {
  // A missing type gives no qualifiers, so code_class then falls through to the model's class.
  if (!function) return 0;
  return static_cast<uint16_t>(function->quals | (function->base ? function->base->quals : 0));
}

// `__far` and `__near` written with a function stand on its return
// level, as for a pointer to it; else the code model decides.
uint8_t code_class(const FrontRun& run, const TypeRec* function) {
  const uint16_t q = function_quals(function);
  // Far is tested first, so a type carrying both bits gets 2.
  if (q & kQualFar) return 2;
  if (q & kQualNear) return 1;
  return run.types.code_class;
}

// A prototype ending in an ellipsis: the frame places such a function's
// parameters all on the stack.
bool has_ellipsis(const TypeRec* function) {
  for (const auto* p = function ? static_cast<const TreeNode*>(function->upper) : nullptr; p; p = p->next)
    if (p->node_kind == kNodeEllipsis) return true;
  return false;
}

uint8_t proc_kind_of(const SymbolRec* sym) {
  // Linkage is asked besides the storage class: a function declared without static that still has
  // internal linkage gets 3 as well.
  return sym->sclass == kScStatic || sym->linkage == kLinkInternal ? 3 : 6;
}

bool in_inline_list(const FrontRun& run, const CntRec* name) {
  if (!name) return false;
  // The length comes from w[0], so the match is on the whole name, case included, and needs no
  // terminator.
  const std::string_view text(reinterpret_cast<const char*>(name->chars()), name->w[0]);
  return std::any_of(run.opt.inline_names.begin(), run.opt.inline_names.end(),
                     [&](const std::string& n) { return n == text; });
}

bool optimising(const FrontRun& run) { return run.opt.optimise || run.opt.level > 0; }

// A prototype's parameter list carries the marker node after its last
// entry; only such a declaration gets the parameter-list record.
bool has_prototype_marker(const TypeRec* function) {
  const auto* list = function ? static_cast<const TreeNode*>(function->upper) : nullptr;
  // upper is untyped, so the tag of the head is checked before the list is walked as tree nodes.
  if (!list || list->rec_tag != kTagTree) return false;
  for (const TreeNode* p = list; p; p = p->next)
    if (p->node_kind == kNodeEllipsis) return true;
  return false;
}

void make_definition(FrontRun& run, SymbolRec* sym) {
  const TypeRec* function = sym->type;
  PudRec* p = make_procedure(run.ir, run.unit, nullptr, name_const(run, sym), proc_kind_of(sym));
  p->unit = run.unit;
  p->opt = run.unit->opt;
  p->sclass = sym->sclass == kScStatic ? 3 : 0;
  p->flags_a |= kPudAHasPrologue;
  if (run.opt.jmp) p->fe_flags |= kProcJmp;
  // The inline switch given without names means every function; with names, the list is matched
  // further down.
  if (run.opt.inline_names_given && run.opt.inline_names.empty()) p->fe_flags |= kProcInlineAll;
  const TypeRec* returned = function ? function->base : nullptr;
  if (returned && returned->kind != kTyVoid && returned->kind != kTyVoid2) p->fe_flags |= kProcReturnsValue;
  const uint16_t quals = function_quals(function);
  if (quals & kQualInterrupt) {
    p->fe_flags |= kProcInterrupt;
    p->co_flags2 |= kPudCoInterrupt;
  }
  if (quals & kQualSubinterrupt) p->fe_flags |= kProcSubinterrupt;
  p->call_kind = code_class(run, function);
  p->variadic = has_ellipsis(function);
  const FunctionAttributes a = take_function_attributes(run.pragmas);
  if (a.bank_active) {
    p->attrs |= kPudAttrBank;
    p->bank = a.bank;
  }
  if (a.no_save || (quals & kQualNosavereg)) p->attrs |= kPudAttrNoSave;
  if (a.level_active) {
    p->attrs |= kPudAttrLevel;
    p->int_level = a.level;
  }
  if (a.except) p->attrs |= kPudAttrExcept;
  if (a.ssb) p->attrs |= kPudAttrSsb;
  if (run.pragmas.segments) {
    auto& held = run.records.segments;
    // The procedure keeps a bare pointer, so the handle is held here to keep the list alive.
    // Comparing with the last entry drops repeats in a row: lists A, A, B, A are held as A, B, A.
    if (held.empty() || held.back() != run.pragmas.segments) held.push_back(run.pragmas.segments);
    p->segments = run.pragmas.segments.get();
  }
  // A void or missing return type gets int's descriptor here, so kProcReturnsValue is what tells
  // the two apart.
  p->result_type = &ir_type(run, returned, kPolicyScalar)->h;
  p->c_type = function;
  if (optimising(run) && in_inline_list(run, p->name)) {
    p->flags_a |= kPudAInline;
    p->fe_flags |= kProcInline;
  }
  // Must come before back_sym is overwritten, which is the way to the external. Operands lowered
  // before the definition refer to that record and find the procedure through pud.
  if (auto* e = static_cast<ErdRec*>(sym->back_sym); e && e->h.kind == kKindErd) {
    e->pud = p;
    p->erd = e;
  }
  sym->back_sym = p;
  IrRecordState& r = run.records;
  r.procedure = p;
  // link_var searches for the end of the list when the tail is null; a tail left from the previous
  // function would chain this one's variables onto that function's list.
  r.procedure_vars_tail = nullptr;
  r.params_tail = nullptr;
  // Closed blocks of an earlier function lend nothing to this one.
  run.scopes.reusable_vars = nullptr;
}

void make_external(FrontRun& run, SymbolRec* sym) {
  auto* e = reinterpret_cast<ErdRec*>(ir_new_record(run.ir, kKindErd, 0, sizeof(ErdRec)));
  CntRec* name = name_const(run, sym);
  e->name = name ? &name->h : nullptr;
  e->proc_kind = proc_kind_of(sym);
  if (sym->sflags & kSymBuiltin) e->flags |= kErdBuiltin;
  if (run.opt.jmp) e->fe_flags |= kProcJmp;
  if (function_quals(sym->type) & kQualInterrupt) e->fe_flags |= kProcInterrupt;
  e->call_kind = code_class(run, sym->type);
  if (has_prototype_marker(sym->type)) e->params = ir_new_record(run.ir, kKindAdd, 0, sizeof(IrCount16));
  e->c_type = sym->type;
  // Pushed at the head, so externals made for f, g, h stand on the list as h, g, f.
  e->h.link = run.unit->erds;
  run.unit->erds = &e->h;
  sym->back_sym = e;
}

}  // namespace

void proc_for_definition(FrontRun& run, SymbolRec* sym, bool defining) {
  if (!sym || !run.unit || sym->sym_kind != kSymFunction || stmt::is_error_type(sym->type)) return;
  auto* record = static_cast<IrRecord*>(sym->back_sym);
  // A procedure record is final: neither a later declaration nor a second definition replaces it.
  if (record && record->kind == kKindPud) return;  // defined already
  if (defining)
    make_definition(run, sym);
  else if (!record)
    make_external(run, sym);
  else if (record->kind == kKindErd)
    // A declaration again: its type, merged with the earlier ones, is the
    // one the external's calls are checked against at the end of the unit.
    reinterpret_cast<ErdRec*>(record)->c_type = sym->type;
}

IrRecord* library_routine(FrontRun& run, const SymbolRec* sym, uint16_t number) {
  RoutineRec* r = unit_numbered_node(run.ir, run.unit, number, kKindLbd);
  // Name and call class are filled once per number; a node that already has a name keeps both.
  if (!r->name && sym->ident && sym->ident->name) {
    std::string name(kLibraryRoutineMark);
    name.append(sym->ident->name->text(), sym->ident->name->length);
    r->name = &char_const_new(run.ir, name.data(), static_cast<uint32_t>(name.size()))->h;
    r->call_kind = code_class(run, sym->type);
  }
  return &r->h;
}

// Works out the kind again from the symbol's present storage class and linkage, for a record made
// before these changed. Records other than procedures and externals are left alone.
void set_proc_kind(FrontRun&, SymbolRec* sym) {
  auto* record = sym ? static_cast<IrRecord*>(sym->back_sym) : nullptr;
  if (!record) return;
  const uint8_t kind = proc_kind_of(sym);
  if (record->kind == kKindPud) {
    auto* p = reinterpret_cast<PudRec*>(record);
    p->proc_kind = kind;
    p->sclass = kind == 3 ? 3 : 0;
  } else if (record->kind == kKindErd) {
    reinterpret_cast<ErdRec*>(record)->proc_kind = kind;
  }
}

// Marks the listed procedures already on the unit. Unlike make_definition it does not ask whether
// optimisation is on, and marking one twice changes nothing.
void mark_inline_procedures(FrontRun& run) {
  if (run.opt.inline_names.empty()) return;
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p))
    if (in_inline_list(run, p->name)) {
      p->flags_a |= kPudAInline;
      p->fe_flags |= kProcInline;
    }
}

// back_sym must already hold the variable's record, as var_for_declaration sees to just before the
// call. Without a current procedure the variable stays unlinked and uncounted.
void parameter_var(FrontRun& run, SymbolRec* param) {
  auto* v = static_cast<VarRec*>(param->back_sym);
  PudRec* p = run.records.procedure;
  if (!v || !p) return;
  add_parameter(run.ir, p, v, run.records.params_tail);
  ++p->param_count;
  v->owner = p->owner;
}

PudRec* procedure_of(FrontRun&, SymbolRec* sym) {
  auto* record = sym ? static_cast<IrRecord*>(sym->back_sym) : nullptr;
  // Null for as long as the external has no definition.
  if (record && record->kind == kKindErd) return reinterpret_cast<ErdRec*>(record)->pud;
  return record && record->kind == kKindPud ? reinterpret_cast<PudRec*>(record) : nullptr;
}

}  // namespace cc
