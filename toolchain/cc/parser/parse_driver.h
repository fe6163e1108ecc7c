// The table-driven parser over the tables generated from grammar.y.
#pragma once

namespace cc {

struct CcRun;

// 0 when the end of input was reached, 1 after an unrecoverable error or
// a stack overflow.
int parse_translation_unit(CcRun& run);

}  // namespace cc
