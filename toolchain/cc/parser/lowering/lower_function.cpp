// The per-function driver of the lowering: the entry record, then each
// statement with its marker records, its rewritings and the increments
// it deferred.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

// Subtypes of the source-information records.
constexpr uint8_t kSibLine = 0, kSibEntry = 222, kSibParameter = 89, kSibDeclaration = 230, kSibTerminate = 216,
                  kSibFuncdef = 215, kSibInc1 = 240, kSibInc2 = 241, kSibLexblk = 217, kSibLexblkEnd = 218;

enum : uint8_t { kKindDeclaration = 63, kKindTerminate = 98, kKindFuncdef = 104, kKindInc1 = 116, kKindInc2 = 117,
                 kKindLexblk = 118, kKindLexblkEnd = 119 };

// The record of a marker statement; 255 for none.
uint8_t marker_subtype(const TreeNode* s) {
  switch (s->node_kind) {
    case kKindDeclaration: {
      const SymbolRec* sym = sym_of(s);
      return sym && sym->scope_kind == kScopeParam ? kSibParameter : kSibDeclaration;
    }
    case kKindTerminate: return kSibTerminate;
    case kKindFuncdef: return kSibFuncdef;
    case kKindInc1: return kSibInc1;
    case kKindInc2: return kSibInc2;
    case kKindLexblk: return kSibLexblk;
    case kKindLexblkEnd: return kSibLexblkEnd;
    default: return 255;
  }
}

// What a declaration marker names: the declared entity's record, or a
// type-name record for a tag or typedef name of the block.
IrRecord* declared_record(FrontRun& run, SymbolRec* sym) {
  if (!sym) return nullptr;
  if (sym->sym_kind == kSymTag || sym->sym_kind == kSymTypeName) return type_name_record(run, sym);
  return symbol_operand(run, sym);
}

SibRec* sib_record(FrontRun& run, uint32_t line, uint8_t subtype, const char* file) {
  if (!run.low.proc) return nullptr;
  auto* sib = reinterpret_cast<SibRec*>(ir_new_record(run.ir, kKindSib, 0, sizeof(SibRec)));
  sib->line = line;
  sib->procedure_name = run.low.proc->name;
  sib->line_kind = subtype;
  sib->file = source_file_record(run, file);
  emit(run, kOpSidCode, 0, {&sib->h});
  return sib;
}

void statement_records(FrontRun& run, const TreeNode* s) {
  const uint8_t cls = kTreeKinds[s->node_kind].cls;
  if (s->node_kind == kNodeLine) {
    line_record(run, s, kSibLine);
    return;
  }
  if (!run.opt.debug && !ops::sw::front_end_optimise(run)) return;
  // Every real statement starts with its marker: a sid is where the
  // block lowering may split a function that grows too long.
  if (cls == kClassLabelLike || cls == kClassStatement || cls == kClassCallLike) {
    line_record(run, s, kSibLine);
  } else if (cls == kClassMarker) {
    const uint8_t subtype = marker_subtype(s);
    if (subtype != 255) line_record(run, s, subtype);
  }
}

}  // namespace

void line_record(FrontRun& run, const TreeNode* node, uint8_t subtype) {
  SibRec* sib = sib_record(run, static_cast<uint32_t>(stmt_line(node)), subtype, stmt_file(node));
  if (sib && subtype == kSibDeclaration && node->node_kind == kKindDeclaration)
    sib->symbol = declared_record(run, sym_of(node));
}

void lower_deferred(FrontRun& run) {
  // Lowering a deferred statement may defer more; they follow in order.
  std::vector<TreeNode*>& list = run.low.deferred;
  for (size_t i = 0; i < list.size(); ++i) lower(run, list[i], kLowerValue);
  list.clear();
}

}  // namespace lowx

using namespace lowx;

void lower_function(FrontRun& run, TreeNode* first) {
  SymbolRec* f = run.scopes.function;
  PudRec* proc = procedure_of(run, f);
  if (!proc) return;
  lowering_begin(run, proc);
  sib_record(run, f ? static_cast<uint32_t>(f->decl_line) : 0, kSibEntry, f ? f->decl_file : nullptr);
  for (TreeNode* s = first; s;) {
    TreeNode* next = s->next;
    if (kTreeKinds[s->node_kind].extra >= 2) run.low.statement_line = static_cast<uint32_t>(stmt_line(s));
    statement_records(run, s);
    TreeNode* stmt = rewrite_statement(run, s);
    if (!stmt) stmt = s;
    stmt_before_lowering(run.trees, run.out, stmt);
    for (AggregateTemp& a : run.low.aggregate_temps) a.in_use = false;
    lower(run, stmt, kLowerValue);
    lower_deferred(run);
    s = next;
  }
  run.low.counter = run.low.op_count;
  proc->size_word = static_cast<uint16_t>(run.low.counter > 0xFFFF ? 0xFFFF : run.low.counter);
  run.low.counter = 0;
  run.low.aggregate_temps.clear();
  function_blocks_finish(run);
  lowering_end(run);
}

}  // namespace cc
