// Directive lines after the preprocessor: line markers, #ident and the
// pragmas, with the requests they leave for the later phases (sections,
// vectors, function attributes, segments, asm text) and the checks at the
// end of the unit.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;

// The directive handler's state: what the pragmas asked for. Filled in
// with the handler; kept in the run for the lowering and the code
// generator.
struct PragmaState {};

// Called by next_char() after a `#` at a line's start; reads the rest of
// the line through next_char().
void directive_line(CcRun& run);
// After the parse.
void end_of_unit_checks(CcRun& run);
// Decimal, octal (leading 0) or hexadecimal (0x) digits; valid is false
// for 0x without a digit.
uint32_t read_pragma_number(CcRun& run, bool& valid);

}  // namespace cc
