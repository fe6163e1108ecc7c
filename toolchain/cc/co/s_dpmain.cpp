/*
 * Resets the rule index to no rules at all; the two selection passes leave the run as it is.
 */
#include "toolchain/cc/co/s_dpmain.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void build_rule_index(CcRun& run) {
  // The arrays start as zeros, and 0 is a valid rule index, so -1 must be written.
  run.co.select.rule_first.fill(-1);
  run.co.select.rule_next.fill(-1);
}
void s_dpmain(CcRun&) {}
void s_code_mdt(CcRun&) {}

}  // namespace cc
