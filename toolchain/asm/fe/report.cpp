// The reports of the directive handlers and the operand parser, at the
// token the scanner stands at.
#include <string>

#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/statements.h"

namespace qasm::fe {

void report_here(FeRun& run, Msg number, msg::Severity severity, const std::optional<std::string>& text) {
  report_at_statement(run, number, severity, text, run.fe.scanner.token.line);
}

void report_in_operand(FeRun& run, Msg number, msg::Severity severity, int operand) {
  const ExprParser& p = run.fe.expr;
  const bool own_text = number == Msg::kRegisterInExpression || number == Msg::kExprSyntax ||
                        number == Msg::kRegListInExpression || number == Msg::kSizeofOperand ||
                        number == Msg::kSizeofNotSection;
  if (own_text && !p.error_text.empty()) {
    report_here(run, number, severity, p.error_text);
    return;
  }
  report_here(run, number, severity, "in operand " + std::to_string(operand));
}

}  // namespace qasm::fe
