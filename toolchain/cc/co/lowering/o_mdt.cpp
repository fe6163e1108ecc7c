// The trees of IR operands: variables, constants, pseudo registers,
// temporaries and address expressions.
#include <algorithm>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr unsigned kKindAdc = 114;
// Aliases of aliases are followed this far; the front end makes none
// deeper than one.
constexpr int kAliasLimit = 64;

void note_refs(CcRun& run, const IrRecord* object) {
  int32_t refs = 0;
  switch (object->kind) {
    case kKindVar: refs = reinterpret_cast<const VarRec*>(object)->cid; break;
    case kKindPrg: refs = reinterpret_cast<const PrgRec*>(object)->cid; break;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: refs = reinterpret_cast<const MemRefRec*>(object)->cid; break;
    case kKindStd:
    case kKindCtd:
    case kKindAdc:
    default: return;  // no id of their own
  }
  run.co.lower.max_refs = std::max(run.co.lower.max_refs, refs);
}

// The address when an expression has none of its parts.
Mdt* empty_address(CcRun& run) {
  if (kZeroRegister >= 0) return md_reg(run, kZeroRegister, kDkU2);
  return md_disp(run, 0, kDkU2);
}

Mdt* join(CcRun& run, Mdt* sum, Mdt* part) {
  if (!sum) return part;
  return md_node(run, kMdAdd, sum->type, sum->type, sum, part);
}

// An address held in a register or a variable: the base's and the
// index's values and the displacement, added left to right.
Mdt* based_address(CcRun& run, MemRefRec* m) {
  Mdt* a = nullptr;
  if (m->base && m->base->kind != kKindTed) a = o_operand(run, m->base, 0, kModeContent);
  if (m->index) a = join(run, a, o_operand(run, m->index, 0, kModeContent));
  if (m->displacement) a = join(run, a, md_disp(run, m->displacement, a ? a->type : int{kDkU2}));
  return a ? a : empty_address(run);
}

// A reference to a variable: the base object's own address; its
// displacement goes into the frame or symbol offset the base already
// adds, where there is one.
Mdt* object_address(CcRun& run, MemRefRec* m) {
  Mdt* a = nullptr;
  if (m->base && m->base->kind != kKindTed) {
    if (m->base->kind == kKindVar) reinterpret_cast<VarRec*>(m->base)->flag_word |= kVarWAddressTaken;
    a = o_operand(run, m->base, 0, kModeAddress);
  }
  Mdt* base = a;
  if (m->index) a = join(run, a, o_operand(run, m->index, 0, kModeContent));
  if (m->displacement) {
    if (base && base->op == kMdAdd && base->right && base->right->op == kMdDisp)
      base->right->value += m->displacement;
    else
      a = join(run, a, md_disp(run, m->displacement, a ? a->type : int{kDkU2}));
  }
  return a ? a : empty_address(run);
}

// A parameter (the front end's kind dummy) lives in the frame as an
// automatic variable does; the node builder knows only the latter.
Mdt* parameter_node(CcRun& run, VarRec* v, int def, int mode) {
  const int cls = (v->vflags & kVarP) ? run.types.data_class : v->address_class;
  const int type = cls == 2 ? kDkU4 : kDkU2;
  Mdt* disp = md_disp(run, 0, type);
  disp->sym = &v->h;
  return n_ModeProc(run, md_node(run, kMdAdd, type, type, md_breg(run, kFrameRegister), disp), &v->h, def, mode);
}

}  // namespace

Mdt* o_operand(CcRun& run, IrRecord* object, int def, int mode) {
  for (int alias = 0; object && object->kind == kKindLen; ++alias) {
    if (alias == kAliasLimit) co_internal_error(run, kBe1, "o_mdt", "o_GetMdtNode", 120);
    object = reinterpret_cast<MemRefRec*>(object)->base;
  }
  if (!object) co_internal_error(run, kBe1, "o_mdt", "o_GetMdtNode", 110);
  note_refs(run, object);
  switch (object->kind) {
    case kKindVar: {
      auto* v = reinterpret_cast<VarRec*>(object);
      if (v->var_kind == kVkDummy) return parameter_node(run, v, def, mode);
      return n_MakeVarNode(run, v, def, mode);
    }
    case kKindCnt: return md_const_operand(run, reinterpret_cast<CntRec*>(object));
    case kKindPrg: return n_MakePrgNode(run, reinterpret_cast<PrgRec*>(object), def);
    case kKindStd: return o_GetTempNode(run, reinterpret_cast<StdRec*>(object), def, mode);
    // The front end's bxd names the variable itself, its axd an address
    // in a register.
    case kKindBxd: {
      auto* m = reinterpret_cast<MemRefRec*>(object);
      return n_ModeProc(run, object_address(run, m), object, def, mode);
    }
    case kKindAxd:
    case kKindExd: {
      auto* m = reinterpret_cast<MemRefRec*>(object);
      return n_ModeProc(run, based_address(run, m), object, def, mode);
    }
    default: return md_link_address(run, object);
  }
}

}  // namespace cc
