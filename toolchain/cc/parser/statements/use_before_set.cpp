// Whether a local variable may be read before anything set it: a walk of
// each statement's expressions in evaluation order, marking variables set
// where they are assigned and used where they are read. The walk keeps
// its own stack, so an expression nested thousands deep costs no depth of
// the compiler's.
#include <unordered_set>
#include <vector>

#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

namespace {

using namespace stmt;

enum class Step : uint8_t { kVisit, kNode, kMarkSet };

struct Task {
  Step step;
  TreeNode* node;
};

bool is_tree(const TreeNode* n) { return n && n->rec_tag == kTagTree && n->node_kind < kTreeKindCount; }

// The operand at position p (0 first, 1 second) when it is an expression.
TreeNode* tree_operand(const TreeNode* n, unsigned p) {
  const char* letters = kTreeKinds[n->node_kind].operands;
  if (!letters[0] || (p == 1 && !letters[1])) return nullptr;
  if (letters[p] != 'e') return nullptr;
  auto* o = static_cast<TreeNode*>(p == 0 ? n->first : n->second);
  return is_tree(o) ? o : nullptr;
}

// The variable a store goes to; a compound assignment's target stands
// under its `lhs` mark.
SymbolRec* variable_of(TreeNode* n) {
  n = strip_conversions(n);
  while (n && n->node_kind == kNodeLhs && is_tree(static_cast<TreeNode*>(n->first)))
    n = strip_conversions(static_cast<TreeNode*>(n->first));
  return n && n->node_kind == kNodeSymbol ? node_symbol(n) : nullptr;
}

// A local variable of automatic storage whose value only assignments give.
bool watched(const SymbolRec* sym) {
  if (sym->decl_level < 2 || sym->sym_kind != kSymObject) return false;
  if (sym->sclass != kScNone && sym->sclass != kScAuto && sym->sclass != kScRegister) return false;
  // A struct or union is set member by member: the walk cannot tell when
  // it is whole.
  return sym->type && sym->type->kind != kTyStruct && sym->type->kind != kTyUnion;
}

void read_variable(FrontRun& run, SymbolRec* sym) {
  if (watched(sym) && !(sym->sflags & (kSymSet | kSymOtherUse))) {
    if (!check_expr(run, {.site = ExprSite::kUsedBeforeSet, .symbol = sym})) warn(run, m::kUsedBeforeSet, {name_of(run, sym)});
    sym->sflags |= kSymSet;  // one warning a variable
  }
  sym->sflags |= kSymUsed;
}

void at_node(FrontRun& run, TreeNode* n) {
  switch (n->node_kind) {
    case kNodeSymbol:
      if (SymbolRec* sym = node_symbol(n)) read_variable(run, sym);
      break;
    case kNodeFunction:
    case kNodeArray:
      if (SymbolRec* sym = node_symbol(n)) sym->sflags |= kSymUsed | kSymSet;
      break;
    case kNodePreInc:
    case kNodePreDec:
    case kNodePostInc:
    case kNodePostDec:
      if (SymbolRec* sym = variable_of(static_cast<TreeNode*>(n->first))) sym->sflags |= kSymSet;
      break;
    default: break;
  }
}

}  // namespace

void check_use_before_set(FrontRun& run, TreeNode* expression) {
  if (!use_before_set_check(run) || !is_tree(expression) || expression == run.trees.error) return;
  std::vector<Task> tasks{{Step::kVisit, expression}};
  // The stores of compound assignments and increments share their target
  // between two operands: a subtree is walked once, or nested ones would
  // cost twice per level. Its marks only add, so a second walk finds
  // nothing new.
  std::unordered_set<const TreeNode*> walked;
  while (!tasks.empty()) {
    const Task t = tasks.back();
    tasks.pop_back();
    TreeNode* n = t.node;
    switch (t.step) {
      case Step::kMarkSet:
        if (SymbolRec* sym = variable_of(n)) sym->sflags |= kSymSet;
        break;
      case Step::kNode: at_node(run, n); break;
      case Step::kVisit: {
        if (n == run.trees.error || !walked.insert(n).second) break;
        TreeNode* first = tree_operand(n, 0);
        TreeNode* second = tree_operand(n, 1);
        // Pushed in reverse: the last pushed runs first.
        tasks.push_back({Step::kNode, n});
        if (n->node_kind == kNodeAssign) {
          // The value is computed before the target is stored.
          if (first) {
            tasks.push_back({Step::kMarkSet, first});
            tasks.push_back({Step::kVisit, first});
            tasks.push_back({Step::kMarkSet, first});
          }
          if (second) tasks.push_back({Step::kVisit, second});
        } else {
          if (second) tasks.push_back({Step::kVisit, second});
          if (first) tasks.push_back({Step::kVisit, first});
        }
        break;
      }
    }
  }
}

bool mark_address_taken(FrontRun& run, TreeNode* expression) {
  if (!use_before_set_check(run)) return false;
  TreeNode* n = expression;
  // Bounded by the tree itself: each step goes one operand down.
  while (is_tree(n) && n != run.trees.error) {
    switch (n->node_kind) {
      case kNodeSymbol:
      case kNodeArray:
      case kNodeFunction:
        if (SymbolRec* sym = node_symbol(n)) {
          sym->sflags |= kSymUsed | kSymOtherUse;
          return true;
        }
        return false;
      case kNodeIntConst:
      case kNodeFloatConst:
      case kNodeStringConst: return false;
      case kNodeComma: n = n->second; break;
      default: n = tree_operand(n, 0); break;
    }
  }
  return false;
}

}  // namespace cc
