// The matcher and the cutting. Both walk trees with explicit stacks: a
// deeply nested expression reaches the selection as one tree as deep as
// the nesting.
#include <climits>

#include "toolchain/cc/co/driver/be_option.h"
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/selection/s_dpptck.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int64_t kNoMatch = INT32_MAX;
constexpr int kFirstMemoryRule = 7, kLastMemoryRule = 11;  // cont subtrees: the emp operands

bool memory_operand(const Mdt* node) { return node->rule >= kFirstMemoryRule && node->rule <= kLastMemoryRule; }

// A reg leaf of a pattern takes any register-like leaf.
bool same_kind(const Mdt* node, const PatternNode& p) {
  if (node->op == p.op) return true;
  return p.op == kMdReg && (node->op == kMdPrg || node->op == kMdArg || node->op == kMdResult);
}

int64_t pattern_cost(const Mdt* node, const PatternNode& p);

int64_t operand_cost(const Mdt* node, int16_t p) {
  if (!node && p < 0) return 0;
  if (!node || p < 0) return kNoMatch;
  return pattern_cost(node, pattern_node(p));
}

// Recurses over the pattern only, a few levels at most.
int64_t pattern_cost(const Mdt* node, const PatternNode& p) {
  if (p.op == kMdRule) return node->rule == p.value ? node->cost - rule_by_number(p.value).rule_cost : kNoMatch;
  if (p.op == kMdEmp) return memory_operand(node) ? 0 : kNoMatch;
  if (!same_kind(node, p)) return p.op == node->nonterm ? node->cost : kNoMatch;
  const int64_t left = operand_cost(node->left, p.left);
  if (left >= kNoMatch) return kNoMatch;
  const int64_t right = operand_cost(node->right, p.right);
  if (right >= kNoMatch) return kNoMatch;
  return left + right;
}

void match_node(CcRun& run, Mdt* node) {
  const SelectState& sel = run.co.select;
  if (node->op < 0 || node->op >= kMdKinds) return;  // no rule has such a root
  for (int16_t r = sel.rule_first[static_cast<size_t>(node->op)]; r >= 0; r = sel.rule_next[static_cast<size_t>(r)]) {
    const Rule& rule = kRules[static_cast<size_t>(r)];
    const int64_t cost = pattern_cost(node, pattern_node(rule.rule_pattern));
    if (cost >= kNoMatch) continue;
    if (rule.rule_check && !sdp_MatchCompCheck(run, node, rule)) continue;
    const int64_t total = cost + rule.rule_cost;
    // Ties keep the earlier rule.
    if (total < node->cost) {
      node->cost = static_cast<int32_t>(total);
      node->nonterm = rule.rule_result;
      node->rule = r + 1;
    }
  }
}

Addreg* copy_addregs(CcRun& run, const Addreg* from) {
  Addreg* first = nullptr;
  Addreg** tail = &first;
  for (; from; from = from->next) {
    *tail = md_addreg(run, from->reg, from->type);
    tail = &(*tail)->next;
  }
  return first;
}

// The subtree at the step's slot becomes move(reg p, subtree), a new
// statement before the one being cut, and p stands in its place.
Mdtc* cut_out(CcRun& run, OudRec* block, const SelectState::CutStep& at) {
  Mdt* subtree = *at.slot;
  if (subtree->rule <= 0) co_internal_error(run, kBe5a, "s_dpmain", "s_dpmain", 206);
  Mdt* reg = md_reg(run, ++run.co.pseudo_counter, subtree->type);
  reg->optype = subtree->optype;
  reg->nonterm = subtree->nonterm;
  Mdt* use = md_copy(run, reg);
  use->owner = at.parent;
  *at.slot = use;
  // The move takes the subtree's rule: its generator later runs with the
  // move as root and the new register as destination.
  Mdt* move = md_node(run, kMdMove, subtree->type, subtree->type, reg, subtree);
  move->rule = subtree->rule;
  move->cost = subtree->cost;
  move->nonterm = subtree->nonterm;
  Mdtc* s = md_statement(run, move);
  s->addreg = copy_addregs(run, at.statement->addreg);
  md_splice(s, s, at.statement, true);
  if (block && block->first_mdtc == at.statement) block->first_mdtc = s;
  return s;
}

}  // namespace

void s_match_tree(CcRun& run, Mdt* root) {
  if (!root) return;
  auto& stack = run.co.select.match_stack;
  stack.clear();
  stack.push_back({root, false});
  while (!stack.empty()) {
    SelectState::MatchStep& top = stack.back();
    Mdt* node = top.node;
    if (top.operands_done) {
      stack.pop_back();
      match_node(run, node);
      continue;
    }
    top.operands_done = true;
    // The left operand is matched before the right.
    if (node->right) stack.push_back({node->right, false});
    if (node->left) stack.push_back({node->left, false});
  }
}

void s_reduce_statement(CcRun& run, OudRec* block, Mdtc* statement) {
  Mdt* root = statement->tree;
  if (!root || root->rule <= 0) co_internal_error(run, kBe5a, "s_dpmain", "s_dpmain", 206);
  const bool costnode = (run.be.code_flags & kCodeCostnode) != 0;
  auto& stack = run.co.select.cut_stack;
  stack.clear();
  stack.push_back({statement, nullptr, &statement->tree, rule_by_number(root->rule).rule_pattern});
  // Each step is taken off the stack before the steps it makes are put
  // on, in the reverse of their order, so the walk is the one a
  // recursive descent would make: the pseudo registers are numbered in
  // that order.
  while (!stack.empty()) {
    SelectState::CutStep at = stack.back();
    stack.pop_back();
    Mdt* node = *at.slot;
    const PatternNode* p = &pattern_node(at.pattern);
    for (;;) {
      if (p->op == kMdRule) {
        at.pattern = rule_by_number(p->value).rule_pattern;
      } else if (p->op == kMdEmp && memory_operand(node)) {
        at.pattern = rule_by_number(node->rule).rule_pattern;
      } else {
        break;
      }
      p = &pattern_node(at.pattern);
    }
    if (!same_kind(node, *p)) {
      Mdtc* cut = cut_out(run, block, at);
      Mdt* move = cut->tree;
      stack.push_back({cut, move, &move->right, rule_by_number(move->rule).rule_pattern});
      continue;
    }
    const bool left = node->left && p->left >= 0, right = node->right && p->right >= 0;
    const SelectState::CutStep left_step{at.statement, node, &node->left, p->left};
    const SelectState::CutStep right_step{at.statement, node, &node->right, p->right};
    // With costnode the dearer operand goes first, so that its cut
    // statements come first.
    if (costnode && left && right && node->left->cost < node->right->cost) {
      stack.push_back(left_step);
      stack.push_back(right_step);
    } else {
      if (right) stack.push_back(right_step);
      if (left) stack.push_back(left_step);
    }
  }
}

}  // namespace cc
