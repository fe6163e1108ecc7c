// An asm statement becomes one `asmst` operation: its text, and its
// operands in the order they stand in the text, each with the variable,
// the access and the offset of the reference in the text.
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/statements/asm_statements.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_internal.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr uint8_t kTagTree = 181, kTagSymbol = 178;

// The access the code generator gives an operand.
constexpr uint8_t kAsmRead = 1, kAsmWrite = 2, kAsmAddress = 5;

// The text: a string-constant node or the character constant itself. A
// tree node and an IR record both keep their tag byte after one pointer.
CntRec* asm_text(void* first) {
  if (!first) return nullptr;
  const uint8_t tag = reinterpret_cast<const uint8_t*>(first)[sizeof(void*)];
  if (tag == kKindCnt) return static_cast<CntRec*>(first);
  if (tag != kTagTree) return nullptr;
  auto* n = static_cast<TreeNode*>(first);
  return n->node_kind == kNodeStringConst ? static_cast<CntRec*>(n->first) : nullptr;
}

// The operand's variable: its first is a symbol record or a node that
// names one. A symbol keeps its tag byte first, where a node keeps an
// aligned pointer.
SymbolRec* operand_symbol(void* first) {
  if (!first) return nullptr;
  if (*static_cast<const uint8_t*>(first) == kTagSymbol) return static_cast<SymbolRec*>(first);
  auto* n = static_cast<TreeNode*>(first);
  if (n->rec_tag != kTagTree) return nullptr;
  return static_cast<SymbolRec*>(n->first);
}

uint8_t access_of(uint8_t kind) {
  switch (kind) {
    case kNodeAsmLoad: return kAsmRead;
    case kNodeAsmStore: return kAsmWrite;
    case kNodeAsmAddr: return kAsmAddress;
    default: return 0;
  }
}

}  // namespace

void lower_asm(FrontRun& run, TreeNode* s) {
  LowerState& low = run.low;
  // The operand nodes are chained newest first.
  std::vector<TreeNode*> operands;
  for (auto* o = s->second; o; o = static_cast<TreeNode*>(o->third())) {
    if (!access_of(o->node_kind)) ir_internal_error(run.ir, kLowerBadOperand);
    operands.push_back(o);
  }
  AadRec* list = nullptr;
  if (!operands.empty()) {
    list = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, 0, sizeof(AadRec)));
    AaeRec* tail = nullptr;
    for (auto it = operands.rbegin(); it != operands.rend(); ++it) {
      TreeNode* o = *it;
      auto* e = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, 0, sizeof(AaeRec)));
      IrRecord* var = symbol_operand(run, operand_symbol(o->first));
      e->value = var;
      e->second = reinterpret_cast<IrRecord*>(o->second);  // the offset, an int constant
      e->mode = access_of(o->node_kind);
      if (e->mode == kAsmAddress && var && var->kind == kKindVar)
        reinterpret_cast<VarRec*>(var)->flag_word |= kVarWAddressTaken;
      if (tail)
        tail->h.link = &e->h;
      else
        list->entries = e;
      tail = e;
      ++list->count;
    }
  }
  CntRec* text = asm_text(s->first);
  // The operation's text is the characters without the literal's
  // terminating zero.
  if (text && text->w[0] && text->chars()[text->w[0] - 1] == '\0')
    text = char_const(run.ir, reinterpret_cast<const char*>(text->chars()), text->w[0] - 1);
  emit(run, kOpAsmst, 0, {list ? &list->h : nullptr, text ? &text->h : nullptr});
  low.has_asm = true;
  ++low.proc->asm_count;
  if (list && run.unit) {
    run.unit->flags |= kCudAsmRegisters;
    ++run.unit->asm_register_count;
  }
}

}  // namespace cc
