// Diagnostics of the back end. They go to the statement being handled so
// that the listing shows them under its line; a statement encoded dry is
// encoded again later, and only that encoding may speak.
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/statements.h"

namespace qasm::be {

namespace {

// The operand positions a message names: those of an instruction and the
// operand words of a directive record.
constexpr int kNamedOperands = 4;

std::optional<std::string> insert_for(int operand, const std::optional<std::string>& text) {
  if (operand >= 0 && operand < kNamedOperands) return in_operand(operand);
  if (text && text->empty()) return std::nullopt;
  return text;
}

}  // namespace

std::string in_operand(int operand) { return "in operand " + std::to_string(operand + 1); }

void be_report(BeRun& run, Msg number, msg::Severity severity, int operand, const std::optional<std::string>& text) {
  if (severity == msg::kWarning) return be_warning(run, number, 1, operand, text);
  if (run.be.dry || severity != msg::kError) return;
  fe::report_at_statement(run, number, msg::kError, insert_for(operand, text));
}

void be_warning(BeRun& run, Msg number, int level, int operand, const std::optional<std::string>& text) {
  if (run.be.dry) return;
  fe::report_warning_at_statement(run, number, level, insert_for(operand, text));
}

}  // namespace qasm::be
