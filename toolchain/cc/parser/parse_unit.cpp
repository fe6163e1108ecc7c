/*
 * Connects the lexer to the table-driven parser through two small functions, checking for an abort
 * before each token so that a long parse can be interrupted.
 */
#include "toolchain/cc/parser/lexer.h"
#include "toolchain/cc/parser/parse_driver.h"
#include "toolchain/cc/run_abort.h"
#include "toolchain/cc/run_state.h"

namespace cc {
namespace {

int lexer_next(CcRun& run) {
  end_run_if_aborted(run);
  return next_token(run);
}
const std::string& lexer_text(const CcRun& run) { return token_text(run); }

}  // namespace

int parse_translation_unit(CcRun& run) { return parse_tokens(run, TokenSource{lexer_next, lexer_text}); }

}  // namespace cc
