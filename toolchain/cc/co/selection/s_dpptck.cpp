/*
 * Decides whether a node that already fits a rule's pattern may take the rule, by its operand
 * types, its routine number or a control bit. sdp_MatchCompCheck walks the rule's path from the
 * node it is given and hands the node it reaches to the rule's check; the other public functions
 * are such checks, reached through the rule table.
 */
#include "toolchain/cc/co/selection/s_dpptck.h"

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/selection/s_dprules.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool register_type(unsigned t) { return (t >= kDkI1 && t <= kDkI4) || (t >= kDkU1 && t <= kDkU4); }

constexpr int kInlineMultiplyFirst = 5, kInlineModuloLast = 10;
constexpr int kRegisterRouteBit = 5;  // control set 5: byte stores go through a register

}  // namespace

bool check_register_operands(const CcRun&, const Mdt* node) {
  return node->left && node->right && register_type(node->left->type) && register_type(node->right->type);
}

bool check_byte_store(const CcRun& run, const Mdt* node) {
  return (node->type == kDkI1 || node->type == kDkU1) && !run.be.control_bit(5, kRegisterRouteBit);
}

bool check_r8(const CcRun&, const Mdt* node) { return node->type == kDkR8 || dk_is_long_long(node->type); }

bool check_inline_number(const CcRun&, const Mdt* node) {
  return node->value < kInlineMultiplyFirst || node->value > kInlineModuloLast;
}

bool sdp_MatchCompCheck(CcRun& run, const Mdt* node, const Rule& rule) {
  // The rule must carry a check, as rule_check is called without a null test.
  if (rule.rule_path)
    for (const char* step = rule.rule_path; *step; ++step) {
      // Any letter but R steps left. On rule 18, "R" leads from the move to its conv.
      if (*step == 'R') {
        if (!node->right) co_internal_error(run, kBe5a, "s_dpptck", "sdp_MatchCompCheck", 519);
        node = node->right;
      } else {
        if (!node->left) co_internal_error(run, kBe5a, "s_dpmach", "sdp_MatchCompCheck", 524);
        node = node->left;
      }
    }
  return rule.rule_check(run, node);
}

}  // namespace cc
