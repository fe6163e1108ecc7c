// The front end's handling of an instruction statement: its label, the
// operand list checked against the instruction row, and the machine
// record it leaves (or the dropped statement after an error).
#include <tuple>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::fe {
namespace {

// The operand parser's mark before the current token: an operand that
// turns out to be an expression is parsed again from there.
constexpr int kMarkToken = 4;

const Token& advance(FeRun& run) {
  mark(run, kMarkToken);
  return next_token(run);
}

bool statement_over(const FeRun& run) {
  const Scanner& s = run.fe.scanner;
  return s.token.kind == kTokEnd || s.eof;
}

// Warning 535 for each token up to the end of the statement. Not the
// scanner's skip with warning: its high-water test would keep quiet about
// tokens an operand's look-ahead had already passed over and given back.
void extra_text(FeRun& run) {
  for (; !statement_over(run); next_token(run)) {
    const Token& t = run.fe.scanner.token;
    if (t.kind != kTokBad && t.kind != kTokBlank) report_here(run, Msg::kExtraText, msg::kWarning, std::string(t.text));
  }
}

// Whether marking a newly parsed expression can change anything: the
// marks come from its symbol and $ items (which the parser counted when it
// made the record) and from a forward reference, so without either
// marking leaves the record as it is.
bool may_mark(const Expression& e) { return e.relative != 0 || (e.flags & kExprForward); }

void mark_elements(FeRun& run, const OperandElement* e) {
  for (; e; e = e->next) {
    if (e->type == kElemExpression && e->expr && may_mark(*e->expr)) mark_operand_expression(run, *e->expr);
    if (e->type == kElemGroup) mark_elements(run, e->inner);
  }
}

}  // namespace

static_assert(std::tuple_size_v<decltype(InsnRow::pattern)> == kMaxOperands,
              "a machine record holds an operand for each position of a row");

int parse_operand_list(FeRun& run, const InsnRow& row, InstructionWork& work) {
  run.fe.scanner.skip_blanks = true;
  const int n = row.operand_count;
  const int most = n == kOneOrTwo ? 2 : n;
  work.count = 0;
  if (advance(run).kind == kTokEnd) {
    if (n == 0) return 0;
    report_here(run, Msg::kTooFewOperands, msg::kError);
    return -1;
  }
  if (n == 0) {
    extra_text(run);
    return 0;
  }
  for (int i = 0;; ++i) {
    if (parse_operand(run, i, row.pattern[i], work.operands[i]) < 0) return -1;
    work.count = i + 1;
    const Token& t = run.fe.scanner.token;
    if (t.kind == kTokEnd) {
      if (n != kOneOrTwo && work.count < n) {
        report_here(run, Msg::kTooFewOperands, msg::kError);
        return -1;
      }
      return 0;
    }
    const bool last = work.count >= most;
    if (t.kind == ',') {
      const bool room = work.count < kMaxOperands && work.count < static_cast<int>(row.pattern.size()) &&
                        row.pattern[work.count] != 0;
      advance(run);
      if (!last && room) continue;
      report_in_operand(run, Msg::kTooManyOperands, msg::kWarning, work.count + 1);
      skip_statement(run);
      return 0;
    }
    if (last) {
      extra_text(run);
      return 0;
    }
    report_in_operand(run, Msg::kInvalidOperand, msg::kError, work.count);
    return -1;
  }
}

void instruction_statement(FeRun& run, uint32_t code) {
  const InsnRow* row = insn_row(code);
  if (!row) report_fatal(run, Msg::kInternalError, "instruction_statement");
  define_statement_label(run, true);
  need_section(run);

  OperandState& st = run.fe.operands;
  InstructionWork& work = st.work;
  // Each operand is cleared where its parse begins, and no operand past
  // the count is read, so only the machine record and the count start
  // afresh here.
  work.machine = MachineRecord{};
  work.count = 0;
  work.machine.mnemonic = static_cast<uint16_t>(code);

  // This family has no mnemonic suffixes: the word must end the field.
  Scanner& s = run.fe.scanner;
  s.skip_blanks = false;
  // A blank here is passed on the way to the operands (read from the next
  // token on), so it needs no place of its own.
  if (const Token& t = next_token_blank_unplaced(run); t.kind != kTokBlank && t.kind != kTokEnd) {
    report_here(run, Msg::kTextAfterOperationWord, msg::kError);
    while (!statement_over(run) && s.token.kind != kTokBlank) next_token(run);
  }

  if (parse_operand_list(run, *row, work) == 0) {
    work.machine.counts = static_cast<uint8_t>((work.count & 7) << 3);
    for (int i = 0; i < work.count; ++i) work.machine.operands[i] = &work.operands[i];
    set_machine(run, work.machine);
    for (int i = 0; i < work.count; ++i) {
      const OperandItem& op = work.operands[i];
      if (op.expr && may_mark(*op.expr)) mark_operand_expression(run, *op.expr);
      mark_elements(run, op.elements);
    }
  } else {
    if (StatementRecord* record = run.fe.statements.current) {
      record->size_pending = 0;
      record->operand_marks = 0;
    }
    drop_statement(run, true);
  }
  skip_statement(run);
  st.operand_number = 0;
}

}  // namespace qasm::fe
