/*
 * Feeds the lexer's tokens to the table-driven parser through two small adapters.
 */
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/grammar/parse_driver.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace {

int lexer_next(FrontRun& run) {
  // Checked ahead of each token, so an abort takes effect between tokens.
  end_run_if_aborted(run);
  return next_token(run);
}
const std::string& lexer_text(const FrontRun& run) { return token_text(run); }

}  // namespace

int parse_translation_unit(FrontRun& run) { return parse_tokens(run, TokenSource{lexer_next, lexer_text}); }

}  // namespace cc
