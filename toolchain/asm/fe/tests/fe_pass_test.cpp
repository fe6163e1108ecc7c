/*
 * Runs the whole front end over short intermediate texts and checks the records, labels, messages
 * and counters it leaves in the shared run. A case sets its options, sources or preprocessor
 * counts first, since the pass depends on them, and then hands its text over through the fixture's
 * intermediate(). Lines such as ";S>2" in those texts are preprocessor markers, some of which move
 * the line and file position. The first cases walk the finished records again under a later phase;
 * the others look at dispatch, .END and the checks that end the pass. The last case calls the
 * reader and dispatcher by hand.
 */
#include "toolchain/asm/fe/fe_pass.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm {
// A phase parameter prints as its code.
static void PrintTo(Phase p, std::ostream* os) { *os << "phase 0x" << std::hex << static_cast<int>(p) << std::dec; }
}  // namespace qasm

namespace qasm::fe {
namespace {

class Pass : public test::FeFixture {
 protected:
  // Each label's line as the front end defined it and as a later walk
  // finds it at the label's record.
  struct Lines {
    // The three vectors run in parallel: index i in each belongs to the i-th label record, so a
    // test can compare whole vectors.
    std::vector<uint16_t> defined, walked;
    std::vector<std::string> files;
  };
  // Runs the pass in the fixture's FE phase and changes to the given phase only for the walk.
  // Records other than labels are stepped over with next_record. The line and file are asked for
  // while the walk stands on the label, as both calls take their position from the run and not
  // from the record.
  Lines labels_after(const std::string& text, Phase phase) {
    intermediate(text);
    run_front_end(run);
    Lines l;
    run.phase = phase;
    rewind_walk(run);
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
  // The walk has to work the lines out again from the records, so any marker the pass applies but
  // the walk misses shows up here as a difference.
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
  intermediate("\n;M>1\n;I>1,\"inc.h\"\n;E>W,134,2,extra\n\n");
  run_front_end(run);
  const StatementDiagnostic* found = nullptr;
  // Keeps the last record that has a diagnostic; a null result means that the marker was attached
  // to no record.
  for (StatementRecord* r = run.fe.statements.head; r; r = r->next)
    if (record_diagnostics(run.fe.statements, *r)) found = record_diagnostics(run.fe.statements, *r);
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found->message.find("t.asm(2) W1134A"), std::string::npos) << found->message;
}

TEST_F(Pass, APreprocessorErrorMakesTheRunFail) {
  intermediate("\n;E>E,110,1,X\n");
  // The marker and this count describe the same error, so the total must be 1 and not 2. Nothing
  // is printed by the front end for it; the marker only attaches the diagnostic.
  run.pp_counts.errors = 1;
  run_front_end(run);
  EXPECT_EQ(run.diag.counters().errors, 1);
  EXPECT_EQ(printed(), "");
}

TEST_F(Pass, DiagnosticsThePreprocessorCouldNotMarkStillCount) {
  intermediate("\n;E>W,124,1,\n");
  // One warning has a marker and the counts say three, so the marked one is part of the three. The
  // two errors have no marker at all and reach the totals through pp_counts alone.
  run.pp_counts.errors = 2;
  run.pp_counts.warnings = 3;
  run_front_end(run);
  EXPECT_EQ(run.diag.counters().errors, 2);
  EXPECT_EQ(run.diag.counters().warnings, 3);
}


// --- Dispatch, .END and the checks at the end of the pass ---

class FePass : public test::FeFixture {
 protected:
  // Options must be set before this call. It can be called again in the same test: the text file
  // is rewritten, but the diagnostic stream keeps what was printed earlier.
  void pass(const std::string& text) {
    intermediate(text);
    run_front_end(run);
  }
  // Diagnostics hang off a record as a linked list, with null for a record that has none.
  int diagnostics_of(const StatementRecord& r) {
    int n = 0;
    for (const StatementDiagnostic* d = record_diagnostics(run.fe.statements, r); d; d = d->next) ++n;
    return n;
  }
};

TEST_F(FePass, AnUnknownInstructionStillTakesAnInstructionRecord) {
  pass("L1: FOO 1, 2\n .FOO 3\n");
  const std::string p = printed();
  EXPECT_NE(p.find("t.asm(1) E4502A"), std::string::npos) << p;
  EXPECT_NE(p.find("t.asm(1) E4600A: Unknown instruction : FOO"), std::string::npos) << p;
  EXPECT_NE(p.find("t.asm(2) E4503A: Unknown directive : .FOO"), std::string::npos) << p;
  EXPECT_EQ(run.diag.counters().errors, 3);
  std::vector<const StatementRecord*> r = records();
  ASSERT_EQ(r.size(), 4u);   // section selection, label, FOO, .FOO
  EXPECT_EQ(r[1]->kind, kStmtLabel);
  EXPECT_EQ(r[2]->kind, kStmtInstruction);
  // The unknown word is stored as a NOP, so it still counts as an instruction of the section,
  // while the unknown directive leaves just a dropped listing record.
  EXPECT_EQ(r[2]->machine->mnemonic, kMnemonicNop);
  EXPECT_EQ(run.fe.sections.current->instruction_count, 1);
  EXPECT_EQ(r[3]->kind, kStmtListing);
  EXPECT_EQ(r[3]->marks, kListDropped);
  // The operands were passed over, not read as the next statement.
  EXPECT_EQ(count(530) + count(600), 1);
}

TEST_F(FePass, StatementsAfterEndGiveOneWarningOnTheEndLine) {
  run.options[kOpt_w].value = 3;
  pass(" .SECTION C, CODE\n .END\n\n;M>1\n   \nL9:\n FOO\n .BAR\n");
  EXPECT_EQ(count(710), 1) << printed();
  EXPECT_NE(printed().find("t.asm(2) W1710A"), std::string::npos) << printed();
  EXPECT_EQ(count(600) + count(503), 0) << printed();
  EXPECT_EQ(count(551), 0) << printed();
  EXPECT_EQ(look_up(run, "L9"), nullptr);
  EXPECT_EQ(run.diag.counters().warnings, 1);
  const StatementRecord* end = nullptr;
  for (const StatementRecord* r : records())
    if (r->kind == kStmtDirective && r->directive->kind == kDirKEnd) end = r;
  ASSERT_NE(end, nullptr);
  ASSERT_EQ(diagnostics_of(*end), 1);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *end)->line, 2);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *end)->severity, msg::kWarning);
  // The warning must hang on the .END record alone, or it would be tied to the wrong statement.
  for (const StatementRecord* r : records()) {
    if (r != end) {
      EXPECT_EQ(record_diagnostics(run.fe.statements, *r), nullptr);
    }
  }
}

TEST_F(FePass, StatementsAfterEndAreToldOnlyAtWarningLevelThree) {
  pass(" .END\n NOP\n");
  EXPECT_EQ(printed(), "");
  // A warning held back by its level is not stored on a record either, so it cannot turn up later
  // through the records.
  for (const StatementRecord* r : records()) EXPECT_EQ(record_diagnostics(run.fe.statements, *r), nullptr);
}

TEST_F(FePass, OnlyEmptyLinesAndMarkersAfterEndAreQuiet) {
  run.options[kOpt_w].value = 3;
  pass(" .END\n\n;S>2\n");
  EXPECT_EQ(printed(), "");
}

TEST_F(FePass, AMissingEndIsAWarningOfLevelThree) {
  pass(" .SECTION C, CODE\n");
  EXPECT_EQ(count(551), 0);
  run.options[kOpt_w].value = 3;
  // This pass uses the same run and stream as the one above. The first gave no 551, so the count
  // of 1 below belongs to the second.
  pass(" .SECTION C, CODE\n");
  EXPECT_EQ(count(551), 1) << printed();
  EXPECT_EQ(run.diag.counters().warnings, 1);
}

TEST_F(FePass, EndStopsThePass) {
  pass(" .END\n .SECTION C, CODE\n");
  // The .SECTION after .END opens nothing, and .END by itself does not make a default section.
  EXPECT_EQ(run.fe.sections.first, nullptr);
}

TEST_F(FePass, DebugDirectivesAreCommentsWithoutDebugInformation) {
  // The label in front of the directive is still defined, although the directive itself becomes a
  // comment record.
  pass(" .SECTION C, CODE\nL1: ._LINE,5\n .END\n");
  EXPECT_EQ(printed(), "");
  ASSERT_NE(look_up(run, "L1"), nullptr);
  std::vector<const StatementRecord*> r = records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[1]->kind, kStmtLabel);
  EXPECT_EQ(r[2]->kind, kStmtListing);
  EXPECT_EQ(r[2]->marks, kListComment);
}

TEST_F(FePass, WithDebugInformationADebugDirectiveNeedsABlankAfterItsWord) {
  run.options[kOpt_g].set = true;
  run.options[kOpt_g].value = 1;
  pass(" ._LANGUAGE C, N, S, N\n ._LINE,5\n ._LINE 1, 5\n .END\n");
  // The handler still runs and finds no operand: a second 629.
  EXPECT_EQ(count(629), 2) << printed();
  EXPECT_NE(printed().find("t.asm(2) E4629A: Invalid operand (-- meaningless describe --)"), std::string::npos)
      << printed();
  std::vector<const StatementRecord*> r = records();
  const auto dropped = std::count_if(r.begin(), r.end(), [](const StatementRecord* s) {
    return s->kind == kStmtListing && s->marks == kListDropped;
  });
  // Only "._LINE,5" is dropped; the well-formed "._LINE 1, 5" after it is not.
  EXPECT_EQ(dropped, 1);
}

struct RegPassCase {
  bool rp;
  bool directive;
  int abi;   // -1: not given
  bool error;
};

void PrintTo(const RegPassCase& c, std::ostream* os) {
  *os << (c.rp ? "-rp" : "no -rp") << (c.directive ? ", .REG_PASS" : "");
  if (c.abi >= 0) *os << ", -@abi " << c.abi;
}

class RegPass : public FePass, public ::testing::WithParamInterface<RegPassCase> {};

// Error 718 is expected when exactly one of -rp and .REG_PASS is given. A nonzero -@abi lifts the
// check, but 0 does not: .REG_PASS without -rp still fails with 0 and passes with 2.
TEST_P(RegPass, MustMatchTheOptionUnlessTheAbiIsForced) {
  const RegPassCase& c = GetParam();
  run.options[kOpt_rp].set = c.rp;
  if (c.abi >= 0) {
    run.options[kOpt_abi].set = true;
    run.options[kOpt_abi].value = c.abi;
  }
  pass(std::string(c.directive ? " .REG_PASS\n" : "") + " .END\n");
  EXPECT_EQ(count(718), c.error ? 1 : 0) << printed();
}

INSTANTIATE_TEST_SUITE_P(Cases, RegPass,
                         ::testing::Values(RegPassCase{false, false, -1, false}, RegPassCase{true, true, -1, false},
                                           RegPassCase{true, false, -1, true}, RegPassCase{false, true, -1, true},
                                           RegPassCase{false, true, 0, true}, RegPassCase{false, true, 2, false},
                                           RegPassCase{true, false, 1, false}));

struct ModuleCase {
  std::string source;
  std::string option;    // empty: not given
  std::string program;   // the .PROGRAM operand; empty: none
  std::string name;
  int warning;           // 0: none
};

// Long names print as their start and length.
void PrintTo(const ModuleCase& c, std::ostream* os) {
  // A source of 300 letters plus ".asm" prints as "aaaaaaaa... (304 bytes)", which keeps failure
  // output readable.
  auto shown = [](const std::string& s) {
    return s.size() <= 24 ? s : s.substr(0, 8) + "... (" + std::to_string(s.size()) + " bytes)";
  };
  *os << shown(c.source);
  if (!c.option.empty()) *os << ", -name " << c.option;
  if (!c.program.empty()) *os << ", .PROGRAM " << c.program;
}

class ModuleName : public FePass, public ::testing::WithParamInterface<ModuleCase> {};

// The option wins over .PROGRAM, and .PROGRAM wins over the source file. The result is stored in
// the .PROGRAM entry and marked as set even when the text has no such directive.
TEST_P(ModuleName, ComesFromTheOptionTheDirectiveOrTheSourceFile) {
  const ModuleCase& c = GetParam();
  run.sources.push_back(c.source);
  if (!c.option.empty()) {
    run.options[kOpt_name].set = true;
    run.options[kOpt_name].str = c.option;
  }
  pass((c.program.empty() ? std::string() : " .PROGRAM " + c.program + "\n") + " .END\n");
  EXPECT_EQ(run.dir(kDirProgram).str.value_or("(none)"), c.name);
  EXPECT_TRUE(run.dir(kDirProgram).set);
  EXPECT_EQ(count(555), c.warning == 555 ? 1 : 0) << printed();
  EXPECT_EQ(count(568), c.warning == 568 ? 1 : 0) << printed();
}

// Joined with append: GCC 12 warns falsely (-Wrestrict) on a literal plus
// a string here.
std::string joined(std::initializer_list<std::string> parts) {
  std::string s;
  for (const std::string& p : parts) s.append(p);
  return s;
}

// A name made from the source loses its folder and last extension, and characters a name may not
// hold become "_", so "src/prog.1.asm" gives "prog_1" with 568. Names over 255 bytes are cut with
// 555. The cut never splits a two-byte character: 254 letters before a pair leave 254 bytes, not
// 255.
std::vector<ModuleCase> module_cases() {
  const std::string a300(300, 'a');
  // Shift-JIS: the 255th byte is the first of a pair.
  const std::string kanji = joined({std::string(254, 'b'), "\x82\xA0", std::string(10, 'c')});
  return {
      {"9abc.asm", "", "", "_abc", 568},
      {"src/prog.1.asm", "", "", "prog_1", 568},
      {"/w/ok.asm", "", "", "ok", 0},
      {"ok.asm", "Given", "", "Given", 0},
      {"ok.asm", "Given", "Other", "Given", 0},
      {"ok.asm", "", "Other", "Other", 0},
      {joined({a300, ".asm"}), "", "", std::string(255, 'a'), 555},
      // Cut and cleaned, but told only once.
      {joined({"9", a300, ".asm"}), "", "", joined({"_", std::string(254, 'a')}), 555},
      {joined({kanji, ".asm"}), "", "", std::string(254, 'b'), 555},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleName, ::testing::ValuesIn(module_cases()));

// A pass driven by hand so that a structure body can be current: the
// statements the body may not hold are refused before any handler runs.
TEST_F(FePass, AStructureBodyRefusesInstructionsBeforeTheirHandling) {
  start_front_end("L1: NOP\n");
  SectionRecord* s = nullptr;
  ASSERT_EQ(open_section(run, name("ST"), kSecDummy, &s), 0);
  // Marks the open section as a structure body, which is what makes the dispatcher refuse the NOP.
  s->structure = 1;
  ASSERT_EQ(read_statement_head(run), kHeadOperation);
  operation_statement(run);
  EXPECT_NE(printed().find("t.asm(1) E4522A: Statement not allowed in a structure : NOP"), std::string::npos)
      << printed();
  // The label was already read with the statement head, but it is defined only if the statement is
  // accepted.
  EXPECT_EQ(look_up(run, "L1"), nullptr);
  EXPECT_EQ(run.fe.statements.current->kind, kStmtListing);
  EXPECT_EQ(run.fe.statements.current->marks, kListDropped);
  EXPECT_EQ(s->instruction_count, 0);
  // Pairs with the scanner_open in start_front_end, ahead of TearDown removing the folder that
  // holds the text.
  scanner_close(run);
}

}  // namespace
}  // namespace qasm::fe
