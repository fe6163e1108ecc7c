// The pass over every procedure after the whole unit is lowered: the
// marks the optimiser and the code generator read off operations and
// operands, and the binding of known library calls.
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Operations whose first operand is read, not written, although they
// form values.
bool first_is_read(unsigned code) {
  switch (code) {
    case 45:   // unpad
    case 136:  // putdav
    case 137:  // putdfv
    case 140:  // putdfp
    case 142:  // setrc
    case 143:  // putstr
      return true;
    default: return false;
  }
}

bool defines_first(unsigned code) {
  const uint8_t flags = kOperations[code].flags;
  if (flags & kOpBitControl) return false;
  if (code == kOpCallpe) return true;
  return (flags & kOpBitResult) && !first_is_read(code);
}

void mark_use(IrRecord* r);

void mark_reference_parts(MemRefRec* m) {
  m->flags &= static_cast<uint8_t>(~kRefPassVisited);
  mark_use(m->index);
  mark_use(m->offset);
  if (m->flags & kRefHasExtra) mark_use(m->extra);
}

void mark_use(IrRecord* r) {
  if (!r) return;
  switch (r->kind) {
    case kKindVar: reinterpret_cast<VarRec*>(r)->flags1 |= kVar1Referenced; return;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      auto* m = reinterpret_cast<MemRefRec*>(r);
      mark_use(m->base);
      mark_reference_parts(m);
      return;
    }
    default: return;
  }
}

void mark_definition(IrRecord* r) {
  if (!r) return;
  switch (r->kind) {
    case kKindVar: reinterpret_cast<VarRec*>(r)->flag_word |= kVarWAssigned; return;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      // A store through a reference writes its base object and reads the
      // parts that locate it.
      auto* m = reinterpret_cast<MemRefRec*>(r);
      if (m->base && m->base->kind == kKindVar)
        reinterpret_cast<VarRec*>(m->base)->flag_word |= kVarWAssigned;
      else
        mark_use(m->base);
      mark_reference_parts(m);
      return;
    }
    default: return;
  }
}

void mark_call(PudRec* p, OudRec* b, const GenRec* call) {
  b->flags_a |= kBlockCall;
  p->co_flags |= kPudCoCall;
  const IrRecord* callee = call->operands()[1];
  if (!callee) return;
  // What the callee is known to do carries over to its caller.
  if (callee->kind == kKindPud) {
    p->flags_c |= reinterpret_cast<const PudRec*>(callee)->flags_c & kPudCReturnsTwice;
  } else if (callee->kind == kKindErd) {
    const auto* e = reinterpret_cast<const ErdRec*>(callee);
    if (e->flags & kErdReturnsTwice) p->flags_c |= kPudCReturnsTwice;
    if (e->pud) p->flags_c |= e->pud->flags_c & kPudCReturnsTwice;
  }
}

void cleanup_procedure(FrontRun& run, PudRec* p) {
  const GenRec* last_marker = nullptr;
  for (IrRecord* br = p->first_block; br; br = br->link) {
    auto* b = reinterpret_cast<OudRec*>(br);
    for (IrRecord* o = b->first_op; o; o = o->link) {
      if (o->kind != kKindLgh || o->code >= kOperationCodes) continue;
      auto* op = reinterpret_cast<GenRec*>(o);
      IrRecord** operands = op->operands();
      switch (o->code) {
        case kOpAddr:
          if (operands[1] && operands[1]->kind == kKindStd)
            reinterpret_cast<StdRec*>(operands[1])->flags |= kStdAddressTaken;
          break;
        case kOpCallpe: mark_call(p, b, op); break;
        case kOpGotbl:
          for (unsigned k = 0; k < 2; ++k) {
            if (!operands[k] || operands[k]->kind != kKindBtl) continue;
            auto* t = reinterpret_cast<BtlRec*>(operands[k]);
            for (unsigned i = 0; i <= t->count; ++i)
              if (OudRec* target = t->targets()[i]) target->flags_a |= kBlockNeedsLabel;
          }
          break;
        case kOpSid:
          if (operands[0])
            last_marker = op;
          else if (SibRec* copy = last_marker ? sib_copy(run.ir, &last_marker->h) : nullptr)
            operands[0] = &copy->h;
          break;
        default: break;
      }
      const unsigned n = kOperations[o->code].operands;
      for (unsigned i = 0; i < n; ++i) {
        if (i == 0 && defines_first(o->code))
          mark_definition(operands[0]);
        else
          mark_use(operands[i]);
      }
    }
  }
}

std::string_view record_text(const IrRecord* name) {
  return name && name->kind == kKindCnt ? reinterpret_cast<const CntRec*>(name)->text() : std::string_view();
}

// A call of a function declared and not defined, when the function is a
// library function the compiler knows and the declaration fits it, calls
// the compiler's own record of it: the optimiser and the code generator
// know what that one does.
void bind_known_library_call(FrontRun& run, GenRec* call) {
  IrRecord** operands = call->operands();
  if (!operands[1] || operands[1]->kind != kKindErd) return;
  const auto* e = reinterpret_cast<const ErdRec*>(operands[1]);
  if (e->pud) return;
  SymbolRec* known = known_library_function(run, record_text(e->name), static_cast<const TypeRec*>(e->c_type));
  IrRecord* record = known ? known_library_record(run, known) : nullptr;
  if (!record || record == operands[1]) return;
  // The argument list names the called object too.
  auto* list = reinterpret_cast<AadRec*>(operands[2]);
  if (list && list->h.kind == kKindAad && list->object == operands[1]) list->object = record;
  operands[1] = record;
}

void bind_known_library_calls(FrontRun& run) {
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p))
    for (IrRecord* b = p->first_block; b; b = b->link)
      for (IrRecord* o = reinterpret_cast<OudRec*>(b)->first_op; o; o = o->link)
        if (o->kind == kKindLgh && o->code == kOpCallpe) bind_known_library_call(run, reinterpret_cast<GenRec*>(o));
}

}  // namespace

void procedures_cleanup(FrontRun& run) {
  if (!run.unit || run.opt.level == 0) return;
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p))
    cleanup_procedure(run, p);
  // Under the optimisation flag byte that selects the library groups. A
  // unit whose calls are recorded (the source analyser's) keeps the calls
  // as written: the binding is for the optimiser and the code generator.
  if (builtin_library_groups(run) && !run.recorder) bind_known_library_calls(run);
}

}  // namespace cc
