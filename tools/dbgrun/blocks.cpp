/*
 * Collects the lines of a control block one call at a time, then runs those its conditions select.
 * block_line keeps the open block in shared state between calls, and run_block takes it over once
 * its last level closes. The caller passes each input line to block_line first and calls
 * blocks_end after the last.
 */
#include "tools/dbgrun/blocks.h"

#include <cstdio>
#include <string>

#include "debugger/engine/control/control_block.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/lines.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

struct BlockState {
  ctl_block* open = nullptr;
};
BlockState& blocks() {
  static BlockState s;
  return s;
}

// A condition is an expression of the engine's evaluator, non-zero true.
int expression_condition(const char* text, int32_t* truth) {
  i64_value v{};
  if (int r = eval_to_i64(text, &v); r != 0) return r;
  *truth = v.low != 0 || v.high != 0;
  return 0;
}

void run_block(ctl_block* b) {
  char line[kCtlLineRoom];
  int r;
  while ((r = ctl_block_next(b, line, expression_condition)) == 0) {
    if (run_state().options.echo) say(std::string(">> ") + line);
    // A failing line leaves the loop early, yet the block is still freed and pending errors are
    // shown below.
    if (!run_selected_line(line)) break;
  }
  ctl_block_free(b);
  if (show_errors()) run_state().failed = true;
}

}  // namespace

bool block_line(const std::string& line) {
  BlockState& s = blocks();
  if (!s.open) {
    s.open = ctl_block_begin(line.c_str());
    // No block and no error means an ordinary line for the caller; with an error pending, the line
    // was a refused opener and counts as handled.
    if (!s.open && err_count() == 0) return false;
    if (run_state().options.echo) say("> " + line);
    if (show_errors()) run_state().failed = true;
    return true;
  }
  if (run_state().options.echo) say("> " + line);
  const int r = ctl_block_add(s.open, line.c_str());
  if (r == 0) return true;
  ctl_block* complete = r == 1 ? s.open : nullptr;
  // Forgotten before the run, because run_block frees the block; a failing add has already freed
  // it.
  s.open = nullptr;
  if (complete) run_block(complete);
  else if (show_errors()) run_state().failed = true;
  return true;
}

void blocks_end() {
  BlockState& s = blocks();
  if (!s.open) return;
  ctl_block_free(s.open);
  s.open = nullptr;
  say("? the block is not closed");
  run_state().failed = true;
}

}  // namespace dbgrun
