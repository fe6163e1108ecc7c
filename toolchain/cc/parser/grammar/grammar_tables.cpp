/*
 * Pulls the generated parser arrays into an unnamed namespace, which keeps their names private to
 * this unit, and serves them as spans through one shared table object.
 */
#include "toolchain/cc/parser/grammar/grammar_tables.h"

#include <type_traits>

#include "toolchain/cc/parser/grammar/grammar_limits.h"

namespace cc {
namespace {
namespace generated {
#include "toolchain/cc/parser/grammar/grammar.tab.c"
}  // namespace generated
}  // namespace

// The spans view const int, which arrays of another element type could not bind to.
static_assert(std::is_same_v<generated::YYINT, int>, "byacc chose another table element type");

const GrammarTables& grammar_tables() {
  using namespace generated;
  static const GrammarTables tables{
      yylhs,  yylen,         yydefred,     yydgoto, yysindex, yyrindex, yygindex,
      {yytable, static_cast<size_t>(kGrammarTableSize) + 1},
      {yycheck, static_cast<size_t>(kGrammarTableSize) + 1},
      kGrammarFinalState, kGrammarErrorToken, kGrammarMaxToken, yyname, yyrule};
  return tables;
}

}  // namespace cc
