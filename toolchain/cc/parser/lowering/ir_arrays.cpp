// Array descriptors: the bounds of each dimension, with the size and
// stride entries the later phases fill.
#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

bool array_descriptor(FrontRun& run, VarRec* v, const SymbolRec* sym) {
  uint32_t n = 0;
  bool known = true;
  for (const TypeRec* t = sym->type; t && t->kind == kTyArray; t = t->base) {
    ++n;
    if (!array_dimension(t)) known = false;
  }
  if (n == 0) return true;
  // A block's declaration of an array of unknown bound (an extern one)
  // stands for its element.
  if (!known && sym->decl_level > 0 && sym->scope_kind != kScopeFile && !run.profile.array_descriptors_everywhere)
    return true;
  IrState& ir = run.ir;
  auto* ard = reinterpret_cast<ArdRec*>(ir_new_record(ir, kKindArd, v->h.data_kind, sizeof(ArdRec)));
  ard->dimensions = n;
  auto* uld = reinterpret_cast<UldRec*>(ir_new_record(ir, kKindUld, 0, sizeof(UldRec) + n * sizeof(UldRec::Pair)));
  uld->count = n;
  auto* szd = reinterpret_cast<SzdRec*>(ir_new_record(ir, kKindSzd, 0, sizeof(SzdRec) + n * sizeof(CntRec*)));
  szd->count = static_cast<uint16_t>(n > 0xffff ? 0xffff : n);
  auto* sfd = reinterpret_cast<SfdRec*>(ir_new_record(ir, kKindSfd, 0, sizeof(SfdRec) + n * sizeof(CntRec*)));
  sfd->count = n;
  CntRec* zero = zero_const(ir, run.types.t_int->ir_kind);
  uint32_t i = 0;
  for (const TypeRec* t = sym->type; t && t->kind == kTyArray; t = t->base, ++i) {
    uld->pairs()[i].lower = zero;
    uld->pairs()[i].upper = const_cast<CntRec*>(array_dimension(t));  // none: the unknown bound
    szd->entries()[i] = zero;
    sfd->entries()[i] = zero;
  }
  ard->bounds = uld;
  ard->sizes = szd;
  ard->strides = sfd;
  ard->element = v->ted;
  ard->size = sym->size;
  v->ard = &ard->h;
  v->vflags |= kVarA;
  return true;
}

}  // namespace cc
