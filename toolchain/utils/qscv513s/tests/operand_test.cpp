// The operand parser on its own: operands of the old syntax and the text
// each is rebuilt to, with the messages the analysis raises.
#include <gtest/gtest.h>

#include <string>

#include "toolchain/utils/qscv513s/operand.h"

namespace {

struct Case {
  const char* operand;
  const char* rebuilt;  // nullptr: the analysis fails (E4002 or E4004)
  bool dot = false;
  bool text = false;
};

// Works on a local copy of the operand, since the analysis may itself change the text, as it does
// with double quotes; rebuild must then get that same changed string. A failure comes back as the
// literal "<failed>", which the failing cases expect.
std::string convert(const Case& c, qscv::Run& run) {
  qscv::StatementFlags flags;
  flags.dot = c.dot;
  flags.text = c.text;
  std::string operand = c.operand;
  qscv::Analysis analysis;
  if (!qscv::analyse(run, operand, flags, analysis)) return "<failed>";
  return qscv::rebuild(operand, analysis);
}

// The expected texts pin the added parentheses: in A+B*C the inner product is wrapped and the
// outermost sum is not, while a sum after a comma is.
TEST(QscvOperand, RebuiltWithTheCurrentOperatorsAndItsGrouping) {
  const Case cases[] = {
      {"\tA+B*C\n", "\tA+(B*C)\n"},
      {" (A+B)*C", " ((A+B))*C"},
      {" A, B+1", " A, (B+1)"},
      {" X SHL 2 AND 0FFH", " (X << 2) & 0FFH"},
      {" NOT A", " ~ A"},
      {" !SYM", " BNKSYM SYM"},
      {" $SYM", " PAGE SYM"},
      {" SEGSIZE SEC", " SIZEOF  SEC"},
      {" A,@RW0-4", " A,@RW0+-4"},
      {" A,@RW0+", " A,@RW0+"},
      {" A,#0012", " A,#  12"},
      {" 012H", " 012H"},
      {" 0", " 0"},
      {" F'1.5S2", " F'1.5e2"},
      {" * + 2", " $ + 2"},
      {" A*2", " A*2"},
      {" (A) <LT> (B)", " (A) < (B)", true},
      {" (A) < LT > (B)", " (A)  <  (B)", true},
      {" A MOD 3 XOR B SHR 1", " (A % 3) ^( B >> 1)"},
      {" A OR B EQ C", " A |( B == C)"},
      {" -A+B", " -A+B"},
      {" ADB:X", " ADB:X"},
      {" A+(B)", " A+(B)"},
      {" 'A'", " 'A'"},
      {" A)", "<failed>"},
      {" A,", "<failed>"},
      {" .", "<failed>"},
      {" A <XY> B", "<failed>", true},
      {" A >", "<failed>", true},
      {" \"open", "<failed>"},
      {" A + * B", " (A + $) B"},
      {" A + / B", "<failed>"},
  };
  for (const Case& c : cases) {
    // A fresh Run for each case keeps the messages of a failing operand from affecting the next
    // one.
    qscv::Run run;
    EXPECT_EQ(convert(c, run), c.rebuilt) << c.operand;
  }
}

TEST(QscvOperand, DoubleQuotesOutsideTextStatementsBecomeSingleWithAWarning) {
  qscv::Run run;
  run.settings.warning_status = true;
  // The rebuilt text may be null here, because convert reads just the operand and the flags.
  EXPECT_EQ(convert({" A,\"X\"", nullptr}, run), " A,'X'");
  EXPECT_EQ(run.source.status, 1);
  qscv::Run text_run;
  text_run.settings.warning_status = true;
  EXPECT_EQ(convert({" \"AB\",0DH", nullptr, false, true}, text_run), " \"AB\",0DH");
  EXPECT_EQ(text_run.source.status, 0);
}

// Nesting this deep could exhaust the machine stack if the parser or rebuild made a call per
// level. The signs and the sum need only succeed; the parentheses must also come back unchanged.
TEST(QscvOperand, DeepOperandsNeedNoMachineStack) {
  qscv::Run run;
  const std::string minus = " " + std::string(100000, '-') + "A";
  std::string sum_text = " ";
  for (int i = 0; i < 50000; ++i) sum_text += "A+";
  sum_text += "B";
  const std::string sum = sum_text;
  for (const std::string* deep : {&minus, &sum}) EXPECT_NE(convert({deep->c_str(), nullptr}, run), "<failed>");
  std::string parens = " " + std::string(50000, '(') + "A" + std::string(50000, ')');
  EXPECT_EQ(convert({parens.c_str(), nullptr}, run), parens);
}

}  // namespace
