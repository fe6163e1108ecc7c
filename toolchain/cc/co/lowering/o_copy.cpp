// Block copies and fills: structure copies, structure returns and the
// set of a block to one value, as inline copy nodes.
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kInlineCopy = 14, kInlineFill = 16;
constexpr int8_t kAlignByte = 1, kAlignWord = 2;

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

uint32_t object_size(const IrRecord* r) {
  if (!r) return 0;
  switch (r->kind) {
    case kKindBxd: case kKindAxd: case kKindExd: return reinterpret_cast<const MemRefRec*>(r)->size;
    case kKindVar: return reinterpret_cast<const VarRec*>(r)->object_size;
    default: return 0;
  }
}

unsigned object_align(const IrRecord* r) {
  if (!r) return 1;
  switch (r->kind) {
    case kKindBxd: case kKindAxd: case kKindExd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(r);
      return m->misalign ? 1 : m->align;
    }
    case kKindVar: return reinterpret_cast<const VarRec*>(r)->align;
    default: return 1;
  }
}

Mdt* address(CcRun& run, IrRecord* r) { return o_operand(run, r, 0, kModeAddress); }

// move(none, inline(ilarg(first, second), size)).
void inline_copy(CcRun& run, int number, int8_t align, Mdt* first, Mdt* second, Mdt* size, int type) {
  Mdt* args = md_node(run, kMdIlarg, first ? first->type : int{kDkU2}, first ? first->type : int{kDkU2}, first, second);
  Mdt* n = md_node(run, kMdInline, type, type, args, size);
  n->value = number;
  n->attr = align;
  o_force_temps(run);
  o_emit(run, md_node(run, kMdMove, type, type, nullptr, n));
}

Mdt* size_node(CcRun& run, IrRecord* given, uint32_t size) {
  if (given && given->kind == kKindCnt) return o_operand(run, given, 0, kModeContent);
  return md_const(run, static_cast<int32_t>(size), kDkU2);
}

}  // namespace

void o_cmove(CcRun& run, GenRec* g) {
  IrRecord* to = opnd(g, 0);
  IrRecord* from = opnd(g, 1);
  const uint32_t size = object_size(to);
  if (run.opt.level != 0 && (run.be.target_flags & kTargetEnh0033) && size == object_size(from) &&
      (size == 1 || size == 2 || size == 4)) {
    const int t = size == 1 ? kDkU1 : size == 2 ? kDkU2 : kDkU4;
    // Read and written as the unsigned type of the size rather than the
    // aggregate.
    Mdt* v = o_operand(run, from, 0, kModeContent);
    Mdt* d = o_operand(run, to, 1, kModeContent);
    v->type = v->optype = d->type = d->optype = static_cast<uint8_t>(t);
    o_force_temps(run);
    o_emit(run, md_node(run, kMdMove, t, t, d, v));
    return;
  }
  const int8_t align = object_align(to) >= 2 && object_align(from) >= 2 ? kAlignWord : kAlignByte;
  Mdt* d = address(run, to);
  Mdt* s = address(run, from);
  inline_copy(run, kInlineCopy, align, d, s, size_node(run, opnd(g, 2), size), g->h.data_kind);
}

void o_cset(CcRun& run, GenRec* g) {
  IrRecord* to = opnd(g, 0);
  const int8_t align = object_align(to) >= 2 ? kAlignWord : kAlignByte;
  Mdt* d = address(run, to);
  Mdt* v = o_operand(run, opnd(g, 1), 0, kModeContent);
  inline_copy(run, kInlineFill, align, d, v, md_const(run, static_cast<int32_t>(object_size(to)), kDkU2),
              g->h.data_kind);
}

void o_putstr(CcRun& run, GenRec* g) {
  IrRecord* from = opnd(g, 1) ? opnd(g, 1) : opnd(g, 0);
  Mdt* hidden = md_node(run, kMdHparam, kDkU2, kDkU2, nullptr, nullptr);
  Mdt* s = address(run, from);
  inline_copy(run, kInlineCopy, kAlignByte, hidden, s, md_const(run, static_cast<int32_t>(object_size(from)), kDkU2),
              g->h.data_kind);
}

}  // namespace cc
