// Calls: the argument list record with one entry per argument, copies of
// arguments passed through memory, the result and the call operation.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

enum : uint8_t { kKindBuiltArg = 120 };

const TypeRec* function_type(const TypeRec* t) {
  if (t && t->kind == kTyPointer) t = t->base;
  return t && t->kind == kTyFunction ? t : nullptr;
}

bool variadic(const TypeRec* f) {
  for (const auto* p = f ? static_cast<const TreeNode*>(f->upper) : nullptr; p; p = p->next)
    if (p->node_kind == kNodeEllipsis) return true;
  return false;
}

// One argument as the callee receives it. A structure or union goes
// through a copy, whose object is also handed back in *copy_out: the
// code generator pushes the copy's contents, since the callee finds the
// argument itself on its stack.
IrRecord* argument_value(FrontRun& run, TreeNode* arg, IrRecord** copy_out) {
  IrRecord* v = lower(run, arg, kLowerTarget);
  if (arg->node_kind == kKindBuiltArg) return v;
  if (is_block(arg->type)) {
    // Passed through memory: a copy in a temporary object, and its address.
    VarRec* copy = object_temp(run, arg->type);
    *copy_out = &copy->h;
    MemRefRec* to = direct_reference(run, &copy->h, arg, arg->type);
    IrRecord* from = is_memref(v) ? v : &direct_reference(run, v, arg, arg->type)->h;
    emit(run, kOpCmove, repr_kind(arg->type), {&to->h, from, &int_const(run.ir, kDkI4, 0, to->size)->h});
    StdRec* t = new_temp(run, kDkU2);
    mark_address(&t->h, false);
    emit(run, kOpAddr, kDkU2, {&t->h, &copy->h});
    return &t->h;
  }
  v = load_value(run, v);
  if (v && v->kind == kKindVar) {
    StdRec* t = temp_for(run, v->data_kind, arg->type);
    emit(run, kOpMove, v->data_kind, {&t->h, v});
    v = &t->h;
  }
  return v;
}

AadRec* argument_list(FrontRun& run, TreeNode* call, const TypeRec* f) {
  TreeNode* args = call->second;
  if (!args) return nullptr;
  auto* aad = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, 0, sizeof(AadRec)));
  if (variadic(f)) aad->flags |= kAadVariadic;
  const bool reversed = run.sw[Named::kTurnArgumentOrder] != 0;
  AaeRec* last = nullptr;
  for (TreeNode* a = args; a; a = a->second) {
    auto* e = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, 0, sizeof(AaeRec)));
    e->value = argument_value(run, kid(a), &e->second);
    if (e->value) e->h.data_kind = e->value->data_kind;
    ++aad->count;
    if (reversed) {
      e->h.link = aad->entries ? &aad->entries->h : nullptr;
      aad->entries = e;
    } else {
      if (last)
        last->h.link = &e->h;
      else
        aad->entries = e;
      last = e;
    }
  }
  return aad;
}

}  // namespace
}  // namespace lowx

using namespace lowx;

IrRecord* lower_call(FrontRun& run, TreeNode* call, IrRecord* target) {
  TreeNode* callee = kid(call);
  const TypeRec* f = function_type(callee ? callee->type : nullptr);
  AadRec* aad = argument_list(run, call, f);
  IrRecord* object = load_value(run, lower(run, callee, kLowerValue));
  if (aad) aad->object = object;
  TypeRec* result_type = call->type;
  IrRecord* result = target;
  if (!result && result_type && result_type->kind != kTyVoid) {
    result = is_block(result_type) ? aggregate_temp(run, result_type) : &temp_for(run, repr_kind(result_type), result_type)->h;
  }
  GenRec* g = emit(run, kOpCallpe, result ? result->data_kind : unsigned{kDkNone}, {result, object, aad ? &aad->h : nullptr});
  if (result_type && (result_type->quals & kQualInterrupt)) g->flags2 |= kCallInterrupt;
  if (run.low.proc) {
    run.low.proc->co_flags |= kPudCoCall;
    ++run.low.proc->call_count;
  }
  loop_nest_flag(run, kIodCall);
  return result;
}

}  // namespace cc
