// The table-driven parser over the tables generated from grammar.y.
#pragma once

#include <cstddef>
#include <string>

namespace cc {

struct FrontRun;

// 0 when the end of input was reached, 1 after an unrecoverable error or
// a stack overflow.
int parse_translation_unit(FrontRun& run);

// Where the parser takes its tokens from: the lexer, or a scripted list
// in the driver's own tests. next() leaves the token's value in
// run.lex.value; text() is the current token's text for the syntax-error
// report.
struct TokenSource {
  int (*next)(FrontRun& run);
  const std::string& (*text)(const FrontRun& run);
};
// As parse_translation_unit over another token source; a stack_limit
// other than 0 caps the stacks' capacity, as a failed allocation would.
int parse_tokens(FrontRun& run, const TokenSource& source, size_t stack_limit = 0);

}  // namespace cc
