#include "toolchain/asm/fe/fe_pass.h"

#include <string>
#include <vector>

#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

class Pass : public test::FeFixture {
 protected:
  // Each label's line as the front end defined it and as a later walk
  // finds it at the label's record.
  struct Lines {
    std::vector<uint16_t> defined, walked;
    std::vector<std::string> files;
  };
  Lines labels_after(const std::string& text, Phase phase) {
    intermediate(text);
    FEmain(run);
    Lines l;
    run.phase = phase;
    MMreset(run);
    for (StatementRecord* r = run.fe.walk.current; r; r = next_record(run)) {
      if (r->kind != kStmtLabel) continue;
      l.defined.push_back(r->label->line);
      l.walked.push_back(statement_line(run));
      l.files.push_back(statement_file_name(run));
    }
    return l;
  }
};

class Walks : public Pass, public ::testing::WithParamInterface<Phase> {};

TEST_P(Walks, FindALabelAtTheLineTheFrontEndGaveIt) {
  const std::string text =
      "L1:\n"
      ";S>2\n"
      "L2: \\\n"
      "  \\\n"
      "  x\n"
      ";I>1,\"inc.h\"\n"
      "I1:\n"
      ";J>1\n"
      ";C>1\n"
      ";A>\"exp\"\n"
      "M1:\n"
      ";M>4\n"
      "M2:\n"
      ";B>\n"
      ";T>3\n"
      ";G>\"gen\"\n"
      "G1:\n"
      ";S>3\n"
      "G2:\n"
      ";H>\n"
      ";E>E,110,9,X\n"
      "L3:\n"
      ";N>1,40,other.asm\n"
      "L4:\n"
      "L5:\n";
  Lines l = labels_after(text, GetParam());
  // Inside an expansion a line shows the line of the statement that made it.
  EXPECT_EQ(l.defined, (std::vector<uint16_t>{1, 4, 1, 7, 7, 10, 13, 14, 40, 41}));
  EXPECT_EQ(l.walked, l.defined);
  EXPECT_EQ(l.files, (std::vector<std::string>{"t.asm", "t.asm", "inc.h", "t.asm", "t.asm", "t.asm", "t.asm", "t.asm",
                                               "other.asm", "other.asm"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, Walks, ::testing::Values(Phase::FECPU, Phase::BE, Phase::OBJ));

TEST_F(Pass, ALineDirectiveThatEndsAnIncludeFileLeavesTheIncluderAlone) {
  Lines l = labels_after("L1:\n;M>1\n;I>1,\"inc.h\"\nI1:\n;N>1,100,z.c\n;J>1\nL2:\nL3:\n", Phase::BE);
  EXPECT_EQ(l.defined, (std::vector<uint16_t>{1, 1, 3, 4}));
  EXPECT_EQ(l.walked, l.defined);
  EXPECT_EQ(l.files, (std::vector<std::string>{"t.asm", "inc.h", "t.asm", "t.asm"}));
}

TEST_F(Pass, APreprocessorDiagnosticAfterAnIncludeNamesTheIncludingFile) {
  intermediate(" x\n;M>1\n;I>1,\"inc.h\"\n;E>W,134,2,extra\n y\n");
  FEmain(run);
  const StatementDiagnostic* found = nullptr;
  for (StatementRecord* r = run.fe.statements.head; r; r = r->next)
    if (r->diagnostics) found = r->diagnostics;
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found->message.find("t.asm(2) W1134A"), std::string::npos) << found->message;
}

TEST_F(Pass, APreprocessorErrorMakesTheRunFail) {
  intermediate(" x\n;E>E,110,1,X\n");
  run.counters.pp_errors = 1;
  FEmain(run);
  EXPECT_EQ(run.counters.errors, 1);
  EXPECT_EQ(printed(), "");
}

TEST_F(Pass, DiagnosticsThePreprocessorCouldNotMarkStillCount) {
  intermediate(" x\n;E>W,124,1,\n");
  run.counters.pp_errors = 2;
  run.counters.pp_warnings = 3;
  FEmain(run);
  EXPECT_EQ(run.counters.errors, 2);
  EXPECT_EQ(run.counters.warnings, 3);
}

}  // namespace
}  // namespace qasm::fe
