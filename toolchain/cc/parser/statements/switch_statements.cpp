// Switches: the controlling value, the open-switch list with each
// switch's cases and default, and what the end of a switch leaves
// reachable. Duplicate case values are found through a set of the values
// registered, so that a switch of thousands of cases costs no scan.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"
#include "toolchain/cc/parser/statements/switch_cases.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace cc {

namespace {

using namespace stmt;

bool is_integral(const TypeRec* t) { return t && t->tclass == kTcIntegral; }

uint64_t value_key(const CntRec* c) { return (uint64_t{c->w[0]} << 32) | c->w[1]; }

OpenSwitch* innermost_switch(FrontRun& run) { return run.fn.switches.empty() ? nullptr : &run.fn.switches.back(); }

}  // namespace

void switch_head(FrontRun& run, TreeNode* value) {
  // A value in error still gives a switch, so that its cases are checked.
  if (!is_error(run, value)) value = prepare_operand(run, value);
  if (is_error(run, value)) value = int_constant_node(run, run.types.t_int, 0);
  value = as_value(run, value);
  if (is_error(run, value)) value = int_constant_node(run, run.types.t_int, 0);
  TypeRec* controlling = value->type;
  if (!is_integral(controlling)) {
    error(run, m::kSwitchNotIntegral, {type_text(run, controlling)});
    controlling = nullptr;
  } else {
    value = promote(run, value);
    if (is_error(run, value)) value = int_constant_node(run, run.types.t_int, 0);
  }
  check_condition(run, value, kNodeSwitch);
  TreeNode* sw = statement_node(run, kNodeSwitch, value->type, value);
  sw->set_third(controlling);
  check_use_before_set(run, value);
  append_statement(run, sw);
  OpenSwitch open;
  open.node = sw;
  open.promoted = value->type;
  open.controlling = controlling;
  run.fn.switches.push_back(std::move(open));
  run.fn.loops.push_back(LoopEntry{sw, nullptr, nullptr, nullptr});
}

void switch_case(FrontRun& run, TreeNode* value) {
  OpenSwitch* sw = innermost_switch(run);
  if (!sw) {
    error(run, m::kCaseOutsideSwitch);
    return;
  }
  if (is_error(run, value)) return;
  if (!is_integral(value->type)) {
    error(run, m::kCaseNotIntegral, {type_text(run, value->type)});
    return;
  }
  if (value->node_kind != kNodeIntConst || !value->first) {
    error(run, m::kCaseNotConstant);
    return;
  }
  if (!sw->controlling) return;
  check_constant_range(run, kNodeCase, sw->controlling, nullptr, value);
  const auto* written = static_cast<const CntRec*>(value->first);
  CntRec* converted = convert_const(run.ir, sw->promoted->ir_kind, written);
  if (!converted) return;
  TreeNode* c = statement_node(run, kNodeCase, sw->promoted, node_make1(run.trees, kNodeIntConst, sw->promoted, converted));
  // Against the promoted type too, where the promotion changed it: the
  // same check twice would say the same thing twice.
  if (case_range_at_registration(run) && sw->promoted->kind != sw->controlling->kind)
    check_constant_range(run, kNodeCase, sw->promoted, nullptr, value);
  if (const_int_value(converted) != const_int_value(written)) warn(run, m::kCaseValueTruncated);
  if (!sw->case_values.insert(value_key(converted)).second) {
    error(run, m::kDuplicateCase, {constant_x_text(converted)});
    return;
  }
  sw->cases.push_back(c);
  append_statement(run, c);
}

void switch_default(FrontRun& run) {
  OpenSwitch* sw = innermost_switch(run);
  if (!sw) {
    error(run, m::kDefaultOutsideSwitch);
    return;
  }
  if (sw->default_node) {
    error(run, m::kDuplicateDefault);
    return;
  }
  if (!sw->controlling) return;
  sw->default_node = statement_node(run, kNodeDefault, nullptr, nullptr);
  sw->node->nflags2 |= kFlag2HasDefault;
  append_statement(run, sw->default_node);
}

void end_switch(FrontRun& run) {
  if (run.fn.switches.empty()) return;
  line_marker(run);
  // The end's reachability reads the switch, still the innermost one.
  append_statement(run, statement_node(run, kNodeEndsw, nullptr, nullptr));
  if (!run.fn.loops.empty()) {
    const LoopEntry top = run.fn.loops.back();
    if (top.node == run.fn.switches.back().node) {
      run.fn.loops.pop_back();
      if (top.break_label) append_statement(run, top.break_label);
    }
  }
  if (missing_default_check(run) && !run.fn.switches.back().default_node) warn(run, m::kSwitchWithoutDefault);
  const OpenSwitch& done = run.fn.switches.back();
  switch_record_cases(done.node, done.cases, done.default_node);
  run.fn.switches.pop_back();
}

}  // namespace cc
