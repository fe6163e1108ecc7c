// The pass over a finished function's operands: temporaries counted as
// used, temporaries wrapped in a plain reference unwrapped, and no memory
// reference shared by two operands, so that the later phases may rewrite
// one operand's reference in place.
#include <cstring>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_memory_reference(const IrRecord* r) {
  return r && (r->kind == kKindBxd || r->kind == kKindAxd || r->kind == kKindExd);
}

// A reference that only names a temporary: based on it, no index, no
// displacement, no marks.
IrRecord* unwrapped(IrRecord* r) {
  if (!r || r->kind != kKindBxd) return r;
  const auto* m = reinterpret_cast<const MemRefRec*>(r);
  if (!m->base || m->base->kind != kKindStd) return r;
  if (m->index || m->offset || (m->flags & kRefHasExtra) || m->displacement || m->marks || m->length) return r;
  return m->base;
}

MemRefRec* copy_of(FrontRun& run, const MemRefRec* m) {
  auto* c = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, m->h.kind, m->h.data_kind, sizeof(MemRefRec)));
  const IrRecord head = c->h;
  std::memcpy(static_cast<void*>(c), m, sizeof(MemRefRec));
  c->h = head;
  c->h.code = m->h.code;
  return c;
}

}  // namespace

void operand_pass(FrontRun& run) {
  for (IrRecord* b = run.low.proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    for (IrRecord* o = block->first_op; o; o = o->link) {
      if (o->kind != kKindLgh || o->code >= kOperationCodes) continue;
      auto* op = reinterpret_cast<GenRec*>(o);
      const unsigned n = kOperations[o->code].operands;
      for (unsigned i = 0; i < n; ++i) {
        IrRecord*& slot = op->operands()[i];
        slot = unwrapped(slot);
        if (!slot) continue;
        if (slot->kind == kKindStd) {
          auto* t = reinterpret_cast<StdRec*>(slot);
          if (t->def != o) ++t->uses;
          continue;
        }
        if (!is_memory_reference(slot)) continue;
        auto* m = reinterpret_cast<MemRefRec*>(slot);
        if (m->flags & kRefPassVisited) {
          m = copy_of(run, m);
          slot = &m->h;
        }
        m->flags |= kRefPassVisited;
        m->base = unwrapped(m->base);
        m->index = unwrapped(m->index);
      }
    }
  }
}

}  // namespace cc
