// The operand helpers the directive handlers share: an expression operand
// with its error and extra-text rules, a keyword from a directive's table,
// and the test for a directive that may be given only once.
#include <string>

#include "platform/ascii.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/expr_parser.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/scanner.h"
#include "toolchain/asm/fe/statement_reader.h"
#include "toolchain/asm/fe/statements.h"

namespace qasm::fe {
namespace {

bool at_statement_end(const Token& t) { return t.kind == kTokEnd; }

}  // namespace

int expression_operand(FeRun& run, int operand, uint32_t flags, Expression** out) {
  ExprParser& p = run.fe.expr;
  const int rc = parse_expression(run, 0, out);
  if (!expr_parsed(rc)) {
    report_in_operand(run, p.message, msg::kError, operand);
    if (flags & kExprSkipToEndOnError) skip_statement(run);
    else skip_to_comma(run);
    return rc;
  }
  // A folded division by zero still gives the expression; it is only told.
  if (rc == kExprDivZero) report_in_operand(run, Msg::kDivisionByZero, msg::kError, operand);
  if (flags & kExprEndAfter) skip_statement_with_warning(run);
  else skip_to_comma_with_warning(run);
  return rc;
}

int check_keyword(FeRun& run, std::span<const Keyword> table, uint32_t& used, int operand) {
  const Token& t = next_token(run);
  if (at_statement_end(t) || t.kind == ',') {
    report_in_operand(run, Msg::kKeywordMissing, msg::kError, operand);
    return -1;
  }
  int found = -1;
  if (t.kind == kTokName || t.kind == kTokRegister || t.kind == kTokOpWord) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (plat::ascii_iequal(t.text, table[i].word)) {
        found = static_cast<int>(i);
        break;
      }
    }
  }
  if (found < 0) {
    report_here(run, Msg::kBadKeyword, msg::kError, message_text(t.text));
    return -1;
  }
  const Keyword& k = table[static_cast<size_t>(found)];
  const uint32_t group = k.bits & 0xFF;
  if (used & group) {
    report_here(run, Msg::kSpecifiedTwice, msg::kError, message_text(t.text));
    return -1;
  }
  used |= group;
  if (k.needs_value) {
    const std::string word(t.text);
    if (next_token(run).kind != '=') {
      report_here(run, Msg::kValueRequired, msg::kError, message_text(word));
      return -1;
    }
  }
  return found;
}

void drop_directive(FeRun& run) {
  drop_statement(run, false);
  skip_statement(run);
}

bool already_given(FeRun& run, DirId entry) {
  if (!run.dir(entry).set) return false;
  report_here(run, Msg::kDirectiveTwice, msg::kError, message_text(run.fe.reader.operation.text));
  drop_directive(run);
  return true;
}

}  // namespace qasm::fe
