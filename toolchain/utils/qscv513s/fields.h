// The split of an old-syntax assembler line into its label, operation,
// operand and comment fields.
#pragma once

#include "run_state.h"

namespace qscv {

// Fills the fields of line from its raw text; an operand that goes on in
// the next line is kept in the source's continuation state.
void tokenise(Run& run, SourceLine& line);

bool is_space(char c);
char upper_ascii(char c);
std::string upper_copy(std::string_view text);

}  // namespace qscv
