/*
 * Checks the diagnostic reports by their exact printed text and by the counters they leave. The
 * fixture loads a three-entry message file into the run and points the diagnostics at a temporary
 * stream, which printed() reads back whole. Options and the phase, set in the run before a report,
 * decide what is printed and counted. The last two tests need no stream: they read the exit code
 * and the internal error text straight from a bare run.
 */
#include "toolchain/asm/diag.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "toolchain/asm/am.h"
#include "toolchain/asm/init.h"
#include "tests/scratch.h"

namespace qasm {
namespace {

// A run with a small message table and its diagnostics captured.
class Diag : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_tables(run);
    // Set after the reset, because the reset can take this value from the environment (2 when
    // LUMLANG is EUC), and the language would then vary with the machine.
    run.options[kOpt_e].value = 0;
    std::vector<msg::Entry> entries = {{1, 11, 11, "Syntax error : $1"},
                                       {1, 711, 711, "Informative warning"},
                                       {1, 712, 712, "Ordinary warning"}};
    path = (dir.path() / "qasm_diag.msg").string();
    std::ofstream(path, std::ios::binary) << msg::build_message_file(entries);
    ASSERT_EQ(run.diag.messages().load(path), 0);
    out = std::tmpfile();
    run.diag.set_stream(out);
  }
  void TearDown() override {
    std::fclose(out);
    std::remove(path.c_str());
  }
  // Returns everything written since SetUp, not just the newest line. The flush must come before
  // the rewind and read, so that buffered output is seen.
  std::string printed() {
    std::fflush(out);
    std::rewind(out);
    std::string s;
    for (int c; (c = std::fgetc(out)) != EOF;) s += static_cast<char>(c);
    return s;
  }

  AsmRun run;
  m513_test::ScratchDir dir{"qasm_diag_"};
  std::string path;
  std::FILE* out = nullptr;
};

TEST_F(Diag, ErrorLineCountsAndKeepsTheSmallestLine) {
  report_error(run, Msg{11}, 30, std::string("src/a.asm"), std::string("X"));
  report_error(run, Msg{11}, 12, std::string("src/a.asm"));
  EXPECT_EQ(printed(),
            "*** src/a.asm(30) E4011A: Syntax error : X\n"
            "*** src/a.asm(12) E4011A: Syntax error \n");
  EXPECT_EQ(run.diag.counters().errors, 2);
  EXPECT_EQ(run.diag.counters().first_error_line, 12);
}

// With the level at 1, the level 3 warning is dropped before it is printed or counted; the level 1
// warning passes, so the count ends at 1.
TEST_F(Diag, WarningLevelFiltersBeforeCounting) {
  run.options[kOpt_w].value = 1;
  report_warning(run, Msg::kBelowLocation, 3, 5, std::string("a.asm"));
  report_warning(run, Msg::kValueWithoutField, 1, 6, std::string("a.asm"));
  EXPECT_EQ(printed(), "*** a.asm(6) W1712A: Ordinary warning\n");
  EXPECT_EQ(run.diag.counters().warnings, 1);
}

TEST_F(Diag, TestModeAndQuotedFileNames) {
  run.test_mode = true;
  run.options[kOpt_dqerr].set = true;
  report(run, Msg{11}, msg::kError, 0, std::string("/home/u/src/a.asm"), std::string(""));
  EXPECT_EQ(printed(), "*** \"//TestMode//a.asm\"(65536) E4011A: Syntax error \n");
}

TEST_F(Diag, PreprocessorPhasePrintsWithoutCounting) {
  run.phase = Phase::PP;
  report_error(run, Msg{11}, 1, std::string("a.asm"));
  EXPECT_EQ(run.diag.counters().errors, 0);
  EXPECT_FALSE(printed().empty());
}

// The counter and the output follow all 17 calls, while the pending table is expected to hold
// exactly kCapacity entries.
TEST_F(Diag, PreprocessorEntriesHoldEveryDiagnosticOfALine) {
  for (int i = 0; i < 17; ++i) pp_error(run, Msg{11}, std::string("a.asm"), 1, std::string("d"));
  EXPECT_EQ(run.pp_counts.errors, 17) << "the seventeenth is still counted";
  EXPECT_EQ(run.pending.entries().size(), pp::PendingTable::kCapacity);
  EXPECT_EQ(printed().size(), 17 * std::string("*** a.asm(1) E4011A: Syntax error : d\n").size());
  pp_reset(run);
  EXPECT_TRUE(run.pending.entries().empty());
}

TEST_F(Diag, MissingKeyPrintsTheFixedLine) {
  EXPECT_FALSE(report_error(run, Msg::kMayFailOnCore, 1, std::string("a.asm")).has_value());
  EXPECT_EQ(printed(), "*** F9999A: Internal Error ( Error Message Table )\n\n");
}

// Warnings alone give 0 unless kOpt_cwno is set, then 1; an error gives 2 even with the warning
// still counted.
TEST(ExitCode, FromTheCounters) {
  AsmRun run;
  EXPECT_EQ(exit_code(run), 0);
  run.diag.counters().warnings = 1;
  EXPECT_EQ(exit_code(run), 0);
  run.options[kOpt_cwno].set = true;
  EXPECT_EQ(exit_code(run), 1);
  run.diag.counters().errors = 1;
  EXPECT_EQ(exit_code(run), 2);
}

TEST(InternalError, FollowsTheLanguage) {
  AsmRun run;
  EXPECT_EQ(internal_error_text(run), "*** Assembler down !! ***\n*** F9902A: Internal error (ID:999)\n");
  run.options[kOpt_e].value = 1;
  // Shift-JIS for the first kanji of the Japanese text.
  EXPECT_NE(internal_error_text(run).find("\x93\xe0"), std::string::npos);
  // 0xC6 0xE2 is the EUC-JP code of the kanji that is 0x93 0xE0 in Shift-JIS.
  run.options[kOpt_e].value = 2;
  EXPECT_NE(internal_error_text(run).find("\xc6\xe2"), std::string::npos);
}

}  // namespace
}  // namespace qasm
