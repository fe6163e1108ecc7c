// The statement list of the function being defined: every statement node
// passes the reachability rules on its way in, and the body's end adds
// the return checks, the label checks and the closing nodes.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

namespace {

using namespace stmt;

void not_reached(FrontRun& run, uint16_t number) {
  FunctionContext& fn = run.fn;
  if (fn.unreached_reported && run.profile.unreached_once) return;
  fn.unreached_reported = true;
  warn(run, number);
}

// A switch may be left at its end when its end is reached, when no
// `default` catches the values no case names, or when a `break` left it.
bool switch_end_reachable(const FrontRun& run) {
  if (run.trees.stmts.reachable) return true;
  if (run.fn.switches.empty()) return true;
  const TreeNode* sw = run.fn.switches.back().node;
  if (!sw || sw == run.trees.error) return true;
  return !(sw->nflags2 & kFlag2HasDefault) || (sw->nflags & kFlagHasBreak);
}

void reachability(FrontRun& run, const TreeNode* node) {
  const bool reachable = run.trees.stmts.reachable;
  switch (node->node_kind) {
    case kNodeLine:
    case kNodeEnd:
    case kNodeSwitchBreak: return;
    case kNodeSwitch:
    case kNodeGoto:
    case kNodeReturn:
    case kNodeXbreak:
    case kNodeXcontinue:
      if (!reachable) not_reached(run, m::kStatementNotReached);
      run.trees.stmts.reachable = false;
      return;
    case kNodeWhile:
    case kNodeFor:
    case kNodeDo:
      if (!reachable) not_reached(run, m::kLoopNotEntered);
      set_reachable(run, true);
      return;
    case kNodeLabel:
    case kNodeCase:
    case kNodeDefault:
    case kNodeElse:
    case kNodeFuncdef:
    case kNodeBreakLabel:
    case kNodeContinueLabel: set_reachable(run, true); return;
    case kNodeDoWhile:
    case kNodeEndite:
      if (!reachable) not_reached(run, m::kEndOfLoopNotReached);
      return;
    case kNodeEndsw: set_reachable(run, switch_end_reachable(run)); return;
    default:
      if (node->node_kind >= kTreeKindCount || kTreeKinds[node->node_kind].cls == kClassMarker) return;
      if (!reachable) not_reached(run, m::kStatementNotReached);
      set_reachable(run, true);
      return;
  }
}

}  // namespace

void set_reachable(FrontRun& run, bool reachable) {
  run.trees.stmts.reachable = reachable;
  if (reachable) run.fn.unreached_reported = false;
}

void append_statement(FrontRun& run, TreeNode* node) {
  if (!node || node == run.trees.error) return;
  if (run.trees.stmts.in_function) reachability(run, node);
  stmt_append(run.trees, node);
}

TreeNode* statement_node(FrontRun& run, unsigned kind, TypeRec* type, void* first) {
  TreeNode* n = node_make1(run.trees, kind, type, first);
  stmt_set_position(n, stable_file_name(run), run.diag.state().line);
  return n;
}

void line_marker(FrontRun& run) {
  if (run.fn.line_markers) append_statement(run, statement_node(run, kNodeLine, nullptr, nullptr));
}

void statements_function_begin(FrontRun& run) {
  FunctionContext& fn = run.fn;
  fn.labels.clear();
  fn.label_index.clear();
  fn.loops.clear();
  fn.switches.clear();
  fn.elses.clear();
  fn.unreached_reported = false;
  fn.statements = 0;
  fn.errors_before = static_cast<uint32_t>(run.diag.state().errors);
  stmt_function_begin(run.trees);
}

void statements_function_end(FrontRun& run) {
  FunctionContext& fn = run.fn;
  if (!run.trees.stmts.in_function) return;
  function_end_checks(run);
  labels_check(run);
  SymbolRec* f = run.scopes.function;
  TreeNode* function = f ? node_make1(run.trees, kNodeFunction, f->type, f) : nullptr;
  append_statement(run, statement_node(run, stmt::kNodeFunctionEnd, nullptr, function));
  append_statement(run, statement_node(run, stmt::kNodeTerminate, nullptr, nullptr));
  const bool had_errors = static_cast<uint32_t>(run.diag.state().errors) != fn.errors_before;
  TreeNode* first = stmt_function_take(run.trees);
  const bool clean = !had_errors && run.diag.state().errors == 0;
  // The recorder takes the body as written: the calls the analysis walk
  // inserts are no calls of the source. The d dump comes after the walk,
  // so that it shows the body the lowering gets.
  if (clean && run.recorder) run.recorder->function_body(run, first);
  if (clean && run.sw.letter('o')) analysis_walk(run, first);
  stmt_function_dump(run.trees, run.out, first, had_errors);
  if (clean) lower_function(run, first);
  fn.loops.clear();
  fn.switches.clear();
  fn.elses.clear();
}

bool loop_condition_always_true(const FrontRun& run, const TreeNode* condition) {
  if (!condition) return true;
  if (condition == run.trees.error) return false;
  // A condition value wrapped for the loop record counts as its operand.
  while (condition && condition->node_kind == kNodeCond) condition = static_cast<const TreeNode*>(condition->first);
  if (!condition) return true;
  if (condition->node_kind != kNodeIntConst || !condition->first) return false;
  return !const_is_zero(static_cast<const CntRec*>(condition->first));
}

}  // namespace cc
