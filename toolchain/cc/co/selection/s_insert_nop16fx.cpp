// The 16FX core needs a few instructions between one that enables
// interrupts or raises the interrupt level and one that undoes it: the
// output writes NOP lines after such a trigger when the undoing
// instruction follows too closely.
#include "toolchain/cc/co/selection/s_insert_nop16fx.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/co/selection/s_output.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kNoTrigger = 0, kInterruptEnable = 1, kLevelRaise = 2;

bool register_is(const Mdt* n, int32_t reg) { return n && n->op == kMdReg && n->reg == reg; }

bool immediate_value(const Mdt* n, int32_t& value) {
  if (!n || n->op != kMdImmediate || !n->right || n->right->op != kMdNumber) return false;
  value = n->right->value;
  return true;
}

int trigger_kind(const Mdt* root) {
  if (root->op == Insn::kOr && register_is(root->left, kRegCCR)) return kInterruptEnable;
  if (root->op == Insn::kMov && register_is(root->left, kRegILM)) return kLevelRaise;
  return kNoTrigger;
}

bool conflicts(int kind, const Mdt* trigger, const Mdt* root) {
  int32_t v = 0;
  if (kind == kInterruptEnable)
    return root->op == Insn::kAnd && register_is(root->left, kRegCCR) && immediate_value(root->right, v) && v == 191;
  int32_t level = 0;
  return root->op == Insn::kMov && register_is(root->left, kRegILM) && immediate_value(trigger->right, level) &&
         immediate_value(root->right, v) && v < level;
}

OudRec* next_block(const OudRec* block) {
  for (IrRecord* b = block->h.link; b; b = b->link)
    if (b->kind == kKindOud) return reinterpret_cast<OudRec*>(b);
  return nullptr;
}

}  // namespace

int s_analysis_for_insert_nop(CcRun& run, const Mdtc* trigger, const OudRec* block) {
  const int kind = trigger_kind(trigger->tree);
  if (kind == kNoTrigger) return 0;
  int budget = 3;
  const Mdtc* s = trigger->next;
  while (s) {
    const Mdt* root = s->tree;
    const int op = root ? root->op : 0;
    if (op == Insn::kPopw && register_is(root->left, kRegPS))
      co_internal_error(run, kBe5b, "s_InsertNop16fx", "s_analysis_for_insert_nop", 268);
    if (op == kMdSid || op == kMdInlineText || op == 0) {
      s = s->next;
      continue;
    }
    if (op == kMdEfu) {
      block = next_block(block);
      if (!block || !block->first_mdtc) return 0;
      s = block->first_mdtc->next;
      continue;
    }
    switch (op) {
      case Insn::kBra: case Insn::kBra16: case Insn::kCall: case Insn::kCallp: case Insn::kJmp: case Insn::kJmpp:
      case Insn::kRet: case Insn::kRetp:
        return 0;
      default:
        break;
    }
    if (conflicts(kind, trigger->tree, root)) return budget;
    if (--budget == 0) return 0;
    s = s->next;
  }
  return 0;
}

void s_insert_nop(CcRun& run, const Mdtc* written, const OudRec* block) {
  if (!(run.be.target_flags & kTargetNop16fx) || !written->tree) return;
  for (int n = s_analysis_for_insert_nop(run, written, block); n > 0; --n) s_put(run, "NOP");
}

}  // namespace cc
