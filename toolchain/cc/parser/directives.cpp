#include "toolchain/cc/parser/directives.h"

#include "toolchain/cc/parser/lexer.h"

namespace cc {

void directive_line(CcRun& run) {
  for (int c = next_char(run); c >= 0 && c != '\n'; c = next_char(run)) {
  }
}

void end_of_unit_checks(CcRun&) {}

uint32_t read_pragma_number(CcRun&, bool& valid) {
  valid = false;
  return 0;
}

}  // namespace cc
