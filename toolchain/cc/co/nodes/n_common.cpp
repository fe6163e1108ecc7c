#include "toolchain/cc/co/nodes/n_common.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {

uint32_t n_GetTypeSize(CcRun& run, int type) {
  switch (type) {
    case kDkI1: case kDkU1: return 1;
    case kDkI2: case kDkU2: return 2;
    case kDkI4: case kDkU4: case kDkR4: return 4;
    case kDkR8: case kDkR16: case kDkI8: case kDkU8: return 8;
    default: co_internal_error(run, kBe, "n_common", "n_GetTypeSize", 320, "type miss match");
  }
}

int32_t n_GetValue(CcRun& run, const CntRec* constant) {
  if (constant && constant->h.kind == kKindCnt) {
    switch (constant->h.data_kind) {
      case kDkI1: case kDkI2: case kDkI4: case kDkU1: case kDkU2: case kDkU4:
        return static_cast<int32_t>(const_int_value(constant));
      default: break;
    }
  }
  co_internal_error(run, kBe, "n_common", "n_GetValue", 166, "type miss match.");
}

uint32_t n_GetDataSize(CcRun& run, const IrRecord* object) {
  if (!object) co_internal_error(run, kBe, "n_common", "n_GetDataSize", 226, "no object");
  switch (object->kind) {
    case kKindVar: return reinterpret_cast<const VarRec*>(object)->object_size;
    case kKindBxd: case kKindAxd: case kKindExd: case kKindLen: {
      const auto* m = reinterpret_cast<const MemRefRec*>(object);
      if (m->marks & kRefBitField) co_internal_error(run, kBe, "n_common", "n_GetDataSize", 226, "bit field");
      // A member of an aggregate type carries its size; a scalar member
      // has the size of its kind.
      if (m->size) return m->size;
      return n_GetTypeSize(run, m->h.data_kind);
    }
    default: return n_GetTypeSize(run, object->data_kind);
  }
}

int n_GetAlign(CcRun&, const IrRecord* object) {
  int align = 0;
  if (object) {
    switch (object->kind) {
      case kKindVar: align = reinterpret_cast<const VarRec*>(object)->align; break;
      case kKindBxd: case kKindAxd: case kKindExd: case kKindLen:
        align = reinterpret_cast<const MemRefRec*>(object)->align;
        break;
      case kKindCnt: align = reinterpret_cast<const CntRec*>(object)->align; break;
      default: break;
    }
  }
  return align ? align : 1;
}

}  // namespace cc
