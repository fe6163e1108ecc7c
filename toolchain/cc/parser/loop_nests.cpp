/*
 * Answers every loop-nest request without reading or changing the run: opening a nest gives null,
 * a loop's kind is 0, and the other calls return at once.
 */
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void loop_nest_begin_procedure(CcRun&, PudRec*) {}
IodRec* loop_nest_open(CcRun&, uint8_t) { return nullptr; }
void loop_nest_close(CcRun&) {}
void loop_nest_clear(CcRun&) {}
uint8_t loop_kind_of(unsigned) { return 0; }
void loop_nest_pattern(CcRun&, IodRec*, TreeNode*, TreeNode*) {}
void loop_nest_flag(CcRun&, uint8_t) {}

}  // namespace cc
