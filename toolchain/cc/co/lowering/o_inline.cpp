// Calls of the routines the code generator expands in line: their
// recognition by name and their inline nodes.
#include "toolchain/cc/co/driver/library_routines.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/co/selection/s_cgop.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kIrCallpe = 96;
constexpr int kInlineMul = 5, kInlineDiv = 7, kInlineMod = 9, kInlineCopy = 14, kInlineFill = 16;
constexpr int8_t kAlignByte = 1, kAlignWord = 2;

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

// The routines the front end knows by name reach us as its built-in
// external references, or as intrinsic and library routine records.
bool routine_record(const IrRecord* callee) {
  if (!callee) return false;
  if (callee->kind == kKindErd) {
    const auto* e = reinterpret_cast<const ErdRec*>(callee);
    return !e->pud && (e->flags & kErdBuiltin);
  }
  return callee->kind == kKindInd || callee->kind == kKindLbd;
}

unsigned alignment_of(const IrRecord* r) {
  if (!r) return 1;
  switch (r->kind) {
    case kKindVar: return reinterpret_cast<const VarRec*>(r)->align;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      const auto* m = reinterpret_cast<const MemRefRec*>(r);
      return m->misalign ? 1 : m->align;
    }
    default: return 1;
  }
}

// The stack pointer or the frame register, or the link address of an
// object aligned to 2.
bool aligned_base(const Mdt* a) {
  if (!a) return false;
  if (a->op == kMdBreg) return a->reg == kStackRegister || a->reg == kFrameRegister;
  if (a->op == kMdRiraz) return alignment_of(a->sym) >= 2;
  return false;
}

// Such a base, or such a base plus an even displacement whose object (if
// any) is aligned to 2.
bool word_aligned(const Mdt* a) {
  if (!a) return false;
  if (aligned_base(a)) return true;
  if (a->op != kMdAdd || !a->right || a->right->op != kMdDisp) return false;
  const Mdt* disp = a->right;
  return aligned_base(a->left) && disp->value % 2 == 0 && (!disp->sym || alignment_of(disp->sym) >= 2);
}

Mdt* ilarg(CcRun& run, Mdt* left, Mdt* right) {
  const int type = left ? left->type : int{kDkU2};
  return md_node(run, kMdIlarg, type, type, left, right);
}

}  // namespace

int o_inline_number(CcRun& run, const GenRec* g) {
  if (g->h.code != kIrCallpe) return 0;
  IrRecord* callee = opnd(g, 1);
  if (!routine_record(callee)) return 0;
  const std::string_view name = o_callee_name(callee);
  if (name.empty()) return 0;
  for (const InlineRoutine& r : kInlineRoutines) {
    if (r.builtin_only && !run.opt.inf_lib) continue;
    if (name != r.name) continue;
    // A routine the inline code has no sequence for stays a call.
    if (!s_inline_expands(r.number)) return 0;
    // Chip series 2 has no word multiply and divide of this form.
    if (run.be.chip_series == 2 && (r.number == kInlineMul || r.number == kInlineDiv || r.number == kInlineMod))
      return 0;
    return r.number;
  }
  return 0;
}

void o_inline(CcRun& run, GenRec* g, int number) {
  IrRecord* callee = opnd(g, 1);
  // No external declaration is written for it.
  if (callee && callee->kind == kKindErd)
    reinterpret_cast<ErdRec*>(callee)->flags &= static_cast<uint16_t>(~kErdReferenced);
  else if (callee && (callee->kind == kKindInd || callee->kind == kKindLbd))
    reinterpret_cast<RoutineRec*>(callee)->flags &= static_cast<uint16_t>(~kErdReferenced);
  const int kept_position = number >= 1 && number <= kInlineCount ? kInlineRoutines[number - 1].kept_argument : 0;
  auto* list = reinterpret_cast<AadRec*>(opnd(g, 2));
  if (list && list->h.kind != kKindAad) list = nullptr;
  // ilarg(a1, a2), then ilarg(chain, a) for every further argument.
  Mdt* chain = nullptr;
  Mdt* kept = nullptr;
  Mdt* first = nullptr;
  int position = 0;
  for (AaeRec* e = list ? list->entries : nullptr; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
    if (!e->value) continue;
    Mdt* v = o_operand(run, e->value, 0, kModeContent);
    if (++position == kept_position) {
      kept = v;
    } else if (!first && !chain) {
      first = v;
    } else if (first) {
      chain = ilarg(run, first, v);
      first = nullptr;
    } else {
      chain = ilarg(run, chain, v);
    }
  }
  if (first) chain = ilarg(run, first, nullptr);
  o_force_temps(run);
  const int t = g->h.data_kind;
  Mdt* n = md_node(run, kMdInline, t, t, chain, kept);
  n->value = number;
  n->attr = kAlignByte;
  const Mdt* destination = chain ? chain->left : nullptr;
  if (number == kInlineCopy && word_aligned(destination) && word_aligned(chain ? chain->right : nullptr))
    n->attr = kAlignWord;
  else if (number == kInlineFill && word_aligned(destination))
    n->attr = kAlignWord;
  o_assign(run, opnd(g, 0), n, t);
}

}  // namespace cc
