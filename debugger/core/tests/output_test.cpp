// What the engine and the target print, the command window's log, and the
// session requests of the command handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "debugger/core/interp/output_services.h"
#include "debugger/core/tests/interp_fixture.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/load_open.h"
#include "platform/run_inputs.h"
#include "tests/scratch.h"

namespace {

using fixture::InterpFixture;
using fixture::probes;
using fixture::RecordingOutput;

// Sends engine calls and interpreter commands through the fixture's core and compares what arrived
// in a recording window, the host's lines, the output window or a file on disk. A command window
// exists only while DebSetCommandOutput has one installed, so its position among the calls decides
// where text goes. Tests that need code to run in the middle of a procedure replace handler 84,
// which a PRINTF line reaches, and act from inside it.
class Output : public InterpFixture {};

// CMD TIME switches the stamp the target's messages carry.
TEST_F(Output, TheTimeStampPrefixesTargetMessagesWhileItIsOn) {
  RecordingOutput window;
  ASSERT_EQ(core_->interpreter().Execute("CMD TIME=TRANS_ON"), 0);
  DebSetCommandOutput(&window);
  DebOutputMessage("abc");
  // With no window installed while the second command runs, nothing that command prints can be
  // counted among the two records.
  DebSetCommandOutput(nullptr);
  ASSERT_EQ(core_->interpreter().Execute("CMD TIME=TRANS_OFF"), 0);
  DebSetCommandOutput(&window);
  DebOutputMessage("abc");
  ASSERT_EQ(window.records.size(), 2u);
  // regex_match must cover the whole text, so a second stamp or a trailing line end would fail as
  // well.
  EXPECT_TRUE(std::regex_match(window.records[0].text, std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d : abc)")))
      << window.records[0].text;
  EXPECT_EQ(window.records[1], (RecordingOutput::Record{18, "abc"}));
}

TEST_F(Output, BeforeTheWindowOpensTargetLinesGoOnlyToTheOutputWindowUnderOm) {
  DebOutputMessage("one");
  DebOutputLine("two");
  EXPECT_TRUE(host_.lines.empty());
  EXPECT_TRUE(ide_->displayed.empty());
  core_->SetOmOption(1);
  // The line is longer than the output window takes: of 3000 characters the first 2047 stay and a
  // line end follows, 2048 in all.
  DebOutputLine(std::string(3000, 'x').c_str());
  core_->SetOmOption(0);
  ASSERT_EQ(ide_->displayed.size(), 1u);
  EXPECT_EQ(ide_->displayed[0], std::string(2047, 'x') + "\n");
}

TEST_F(Output, TheEnginesLinesReachTheWindowWhole) {
  RecordingOutput window;
  DebSetCommandOutput(&window);
  // Parts gather until DebPrintLineEnd, so two parts give one record and not two.
  DebPrintPart("a ");
  DebPrintPart("line");
  DebPrintLineEnd();
  EXPECT_EQ(window.records, (std::vector<RecordingOutput::Record>{{18, "a line"}}));
}

class Log : public InterpFixture {
 protected:
  // The procedures the earlier suites ran were removed with their
  // directories, and a new file may take the number of one.
  void SetUp() override {
    InterpFixture::SetUp();
    plat::forget_inputs();
  }
};

// Both kinds are logged at first, giving "DUMP 1" and "result". The commands-only mask then keeps
// "DUMP 2" and drops the text after it, the disabled log misses "DUMP 3", and "last" is written
// once both kinds are selected again.
TEST_F(Log, TheLogHoldsWhatItsDataMaskSelectsWhileItIsOn) {
  const std::string path = dir_ + "session.log";
  ASSERT_EQ(DebLogOpen(path.c_str(), 0), 0);
  EXPECT_EQ(DebLogQuery().state, kLogEnabled);
  core_->interpreter().Execute("DUMP 1");
  DebPrintText("result");
  DebLogSetData(kLogCommands);
  core_->interpreter().Execute("DUMP 2");
  DebPrintText("not logged");
  DebLogDisable();
  EXPECT_EQ(DebLogQuery().state, kLogDisabled);
  core_->interpreter().Execute("DUMP 3");
  DebLogEnable();
  DebLogSetData(kLogCommands | kLogOutput);
  DebPrintText("last");
  // The log appears whole when it is closed.
  EXPECT_EQ(read_file(path), "");
  DebLogClose();
  EXPECT_EQ(DebLogQuery().state, kLogNone);
  EXPECT_EQ(read_file(path), "DUMP 1\nresult\nDUMP 2\nlast\n");
  // With 1 as the second argument the text already in the file stays and new lines follow it.
  ASSERT_EQ(DebLogOpen(path.c_str(), 1), 0);
  DebPrintText("appended");
  DebLogClose();
  EXPECT_EQ(read_file(path), "DUMP 1\nresult\nDUMP 2\nlast\nappended\n");
}

TEST_F(Log, NoLogOrListingIsWrittenOverTheProcedureThatRuns) {
  // The handler lambda captures nothing, so it hands its results back through static variables.
  static int opened = 0, listed = 0;
  probes().batch = write_file("run.prc", "PRINTF \"x\"\n");
  core_->interpreter().SetHandler(84, [](const cmd_args*) {
    // At this point the interpreter is still reading the same file, which is the reason both opens
    // must answer -1 and leave its text unchanged.
    opened = DebLogOpen(probes().batch.c_str(), 0);
    listed = DebListOpenFile(probes().batch.c_str(), 0);
    return 0;
  });
  EXPECT_EQ(run_file(probes().batch), 0);
  EXPECT_EQ(opened, -1);
  EXPECT_EQ(listed, -1);
  EXPECT_EQ(lines_with(probes().batch), 2);
  EXPECT_EQ(read_file(probes().batch), "PRINTF \"x\"\n");
}

class Requests : public InterpFixture {};

// The outer file's BATCH runs inner.prc, whose PRINTF line makes the request. Neither DUMP 2 in
// the inner file nor DUMP 3 in the outer one may run afterwards, so the dumped list stays empty.
TEST_F(Requests, ExitEndsEveryRunningFileAndAsksTheHostToEndDebugging) {
  probes().batch = write_file("inner.prc", "PRINTF \"x\"\nDUMP 2\n");
  core_->interpreter().SetHandler(84, [](const cmd_args*) {
    DebExitRequest(0);
    return -2;
  });
  EXPECT_EQ(run_file(write_file("outer.prc", "BATCH\nDUMP 3\n")), -3);
  EXPECT_TRUE(probes().dumped.empty());
  const std::vector<int> codes = notice_codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), 13), codes.end());
}

TEST_F(Requests, ABlockFromTheEngineReadsItsBodyFromTheRunningFile) {
  // The engine passes only the opening line. DUMP 1 and ENDIF are taken from block.prc after the
  // PRINTF line, and DUMP 2 then runs as an ordinary line behind the block.
  core_->interpreter().SetHandler(84, [](const cmd_args*) { return DebRunControlBlock("IF 1"); });
  EXPECT_EQ(run_file(write_file("block.prc", "PRINTF \"x\"\nDUMP 1\nENDIF\nDUMP 2\n")), 0);
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{1, 2}));
}

TEST_F(Requests, TheLoadOfAHandlerIsTheSessionsLoadAndItsNameIsKept) {
  const std::string program = std::string(M513_PROGRAMS) + "/report.abs";
  EXPECT_EQ(DebLoadModule(program.c_str(), kLoadFlagAutomatic), 0) << err_number_at(0);
  EXPECT_STREQ(DebGetLoadModuleName(), program.c_str());
  // A failed load does not keep the earlier program's name: the name becomes an empty string, not
  // null.
  EXPECT_EQ(DebLoadModule((dir_ + "missing.abs").c_str(), 0), -1);
  EXPECT_STREQ(DebGetLoadModuleName(), "");
  err_clear();
}

TEST(DefaultExtension, IsLookedForAsGivenThenInLowerCase) {
  const m513_test::ScratchDir scratch("ext_rule");
  const std::string dir = scratch.file("");
  std::ofstream(dir + "lower.prc") << "";
  std::ofstream(dir + "upper.PRC") << "";
  const struct {
    const char* name;
    const char* path;
  } cases[] = {{"lower", "lower.prc"}, {"upper", "upper.PRC"}, {"none", "none.PRC"}, {"kept.Prc", "kept.Prc"}};
  // For "lower" no lower.PRC exists, so lower.prc is found. "none" matches neither spelling and
  // gets the extension as given, while "kept.Prc" already has one and stays unchanged though no
  // such file exists. The first two cases need a file system that tells upper from lower case.
  for (const auto& c : cases) EXPECT_EQ(load_path_with_ext((dir + c.name).c_str(), ".PRC"), dir + c.path) << c.name;
}

}  // namespace
