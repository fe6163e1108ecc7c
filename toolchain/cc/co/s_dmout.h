// The function text: prologue, instruction and operand lines, source-line
// comments and epilogue of each procedure.
#pragma once

#include <string>

namespace cc {

struct CcRun;

struct TextState {
  bool tail_jump = false;  // the last instruction was a jump out: no return follows
  long stack_count = 0;
  long last_commented_line = -1;
};

void s_function_text(CcRun& run);

}  // namespace cc
