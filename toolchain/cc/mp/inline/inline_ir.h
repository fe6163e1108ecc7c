// What the tail-recursion and inline stages share: the operation codes
// they name, the callee a call names, the parameters of a procedure and
// new temporaries.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/run_state.h"

namespace cc {

inline constexpr uint16_t kGenLoad = 1, kGenStore = 2, kGenMove = 8, kGenAdd = 9, kGenConv = 43, kGenCmove = 64,
                          kGenCallpe = 96, kGenPutdfv = 137, kGenReturn = 138, kGenSetrc = 142, kGenPutstr = 143,
                          kGenGoto = 152, kGenSid = 176, kGenEfu = 177, kGenCont = 181, kGenVcallpe = 352;
// An operation the optimiser made (an assignment of a copied return
// value, say), not one the source wrote.
inline constexpr uint32_t kGenCompilerMade = 1u << 31;

inline bool is_marker_code(unsigned code) { return code == kGenSid || code == kGenEfu || code == kGenCont; }

// The procedure of the unit a call's operand 2 names: a procedure record
// or a reference to one; none for anything else.
inline PudRec* callee_pud(const IrRecord* callee) {
  if (!callee) return nullptr;
  if (callee->kind == kKindPud) return reinterpret_cast<PudRec*>(const_cast<IrRecord*>(callee));
  if (callee->kind == kKindErd) return reinterpret_cast<const ErdRec*>(callee)->pud;
  return nullptr;
}

template <typename F>
void for_each_parameter(const PudRec* p, F f) {
  if (!p->params) return;
  for (IrRecord* e = p->params->link; e; e = e->link)
    if (VarRec* v = reinterpret_cast<AdeRec*>(e)->var; v && v->h.kind == kKindVar) f(v);
}

inline int name_length(const PudRec* p) { return p->name ? static_cast<int>(p->name->w[0]) : 0; }
inline const char* name_text(const PudRec* p) {
  return p->name ? reinterpret_cast<const char*>(p->name->chars()) : "";
}

inline StdRec* new_std(CcRun& run, unsigned type) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(type), sizeof(StdRec)));
}

}  // namespace cc
