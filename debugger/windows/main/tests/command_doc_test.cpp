// The command window's document: executing typed lines and their history,
// the output and its trim, echo, logging through the core's bodies, help
// contexts and the host's copy of every shown text.
#include <gtest/gtest.h>

#include <fstream>

#include "debugger/core/interp/command_output.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

// Drives the document through the kind's holder, as the debugger does. The executor is static and
// so shared by all documents; the recording one captures this fixture, which is why it is removed
// before the fixture goes.
class CommandDocTest : public WindowsFixture {
 protected:
  void TearDown() override {
    CCmdDoc::SetExecutor(nullptr);
    WindowsFixture::TearDown();
  }
  // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
  // that returns a reference.
  CCmdDoc& open() {
    EXPECT_EQ(DebKindHolder(kKindCommand)->OpenWindow({}, nullptr), 1);
    return *static_cast<CCmdDoc*>(DebKindHolder(kKindCommand)->FindDocument(nullptr));
  }
  // Takes the interpreter's place: typed lines are only collected in ran_, so a test can use text
  // that is no command.
  void record_lines() {
    CCmdDoc::SetExecutor([this](const std::string& line) { ran_.push_back(line); });
  }
  void close() { DebKindHolder(kKindCommand)->CloseWindow({}); }
  std::vector<std::string> ran_;
};

TEST_F(CommandDocTest, BlankLinesRunNothingAndStayOutOfTheHistory) {
  record_lines();
  CCmdDoc& doc = open();
  for (const char* blank : {"", "   ", " \t "}) doc.Execute(blank);
  EXPECT_TRUE(ran_.empty());
  EXPECT_TRUE(doc.history().empty());
}

TEST_F(CommandDocTest, TheHistoryKeepsItsSizeNewestFirstWithoutMergingEqualLines) {
  record_lines();
  CCmdDoc& doc = open();
  DebWindowRequest size;
  size.kind = 9;
  size.value = 3;
  DebKindHolder(kKindCommand)->Request(size);
  // With a size of three the fourth line pushes out the oldest, A, and leaves D, C, B.
  for (const char* line : {"A", "B", "C", "D"}) doc.Execute(line);
  EXPECT_EQ(doc.history(), (std::vector<std::string>{"D", "C", "B"}));
  // The new B goes to the front and the list stays three long. The run count of five shows that a
  // repeated line is executed like any other.
  doc.Execute("B");
  EXPECT_EQ(doc.history(), (std::vector<std::string>{"B", "D", "C"}));
  EXPECT_EQ(ran_.size(), 5u);
}

TEST_F(CommandDocTest, ALongLineRunsAndIsFiledAsItsFirst2048Characters) {
  record_lines();
  CCmdDoc& doc = open();
  // The cut comes before both uses: of 3000 characters the first 2048 are run, and the same 2048
  // are filed.
  doc.Execute(std::string(3000, 'X'));
  ASSERT_EQ(ran_.size(), 1u);
  EXPECT_EQ(ran_[0], std::string(2048, 'X'));
  EXPECT_EQ(doc.history().front(), std::string(2048, 'X'));
}

TEST_F(CommandDocTest, TheHistoryOutlivesTheWindowAndANewSessionEmptiesIt) {
  record_lines();
  // Both lines are typed before the window closes. The reopened window still lists them, so the
  // history does not belong to one document; the new-session record then empties it under the open
  // window.
  open().Execute("first");
  open().Execute("second");
  close();
  CCmdDoc& again = open();
  EXPECT_EQ(again.history(), (std::vector<std::string>{"second", "first"}));
  DebCommandOutput(kOutNewSession, "");
  EXPECT_TRUE(again.history().empty());
}

TEST_F(CommandDocTest, OutputRecordsShowWithTheirLineEndsAndReachTheHost) {
  CCmdDoc& doc = open();
  // A part adds no line end and a line adds one, so the two records join to "a=1\n". The host gets
  // one text for each of them, and the listing record reaches neither the window nor the host.
  DebCommandOutput(kOutPart, "a=");
  DebCommandOutput(kOutLine, "1");
  DebCommandOutput(kOutRecord, "listing only");
  EXPECT_EQ(doc.output_text(), "a=1\n");
  EXPECT_EQ(shown_texts(), (std::vector<std::string>{"a=", "1\n"}));
}

// A line another program sent runs with its output tapped: the command
// window's copy to the host carries what the window shows, so the tap
// adds nothing then, and each line reaches that program once.
TEST_F(CommandDocTest, AnOpenWindowsCopyIsTheOnlyOneATappedLineGives) {
  std::vector<std::string> tapped;
  DebSetCommandTap([&tapped](const std::string& text) { tapped.push_back(text); });
  open();
  DebCommandOutput(kOutLine, "000200    41 42");
  EXPECT_EQ(shown_texts(), (std::vector<std::string>{"000200    41 42\n"}));
  EXPECT_TRUE(tapped.empty());
  close();
  DebCommandOutput(kOutLine, "000210    00 00");
  EXPECT_EQ(tapped, (std::vector<std::string>{"000210    00 00\n"}));
  // The tap captures a local vector by reference, so it has to be removed before the test returns.
  DebSetCommandTap({});
}

TEST_F(CommandDocTest, EchoOffShowsNoEchoButTheLogStillGetsIt) {
  CCmdDoc& doc = open();
  const std::string log = dir_ + "echo.log";
  DebWindowRequest start;
  start.kind = kRequestLogOpen;
  start.text = log;
  DebKindHolder(kKindCommand)->Request(start);
  // The setting is read at each echo: DUMP 0 goes to the log alone, and DUMP 1, after the switch
  // back, to both.
  core_->setup().environment().command_echo = 0;
  DebCommandOutput(kOutEcho, "DUMP 0");
  core_->setup().environment().command_echo = 1;
  DebCommandOutput(kOutEcho, "DUMP 1");
  EXPECT_EQ(doc.output_text(), "DUMP 1\n");
  DebCmdLogEnd(nullptr);
  EXPECT_EQ(read_file(log), "DUMP 0\nDUMP 1\n");
}

TEST_F(CommandDocTest, StartingALogOnAnExistingFileAsksWhetherToAppend) {
  const std::string log = dir_ + "session.log";
  struct Case {
    int answer;
    std::string after;
  };
  // Yes keeps the old text and adds to it, No starts the file afresh, and Cancel opens no log, so
  // the new line never reaches the file and the old text stays.
  for (const Case& c : {Case{ide::kAnswerYes, "old\nnew\n"}, Case{ide::kAnswerNo, "new\n"},
                        Case{ide::kAnswerCancel, "old\n"}}) {
    // Written anew for each answer, or the No and Cancel rounds would start from what the round
    // before left. The stream is a temporary and closes at the end of the statement, before the
    // log command opens the file.
    std::ofstream(log, std::ios::binary) << "old\n";
    open();
    host_.chosen = {log};
    host_.answers = {c.answer};
    // Emptied so that the count below is this round's question alone.
    host_.boxes.clear();
    DebCmdLogOpen(nullptr);
    ASSERT_EQ(host_.boxes.size(), 1u);
    EXPECT_NE(host_.boxes[0].text.find(log), std::string::npos) << host_.boxes[0].text;
    DebCommandOutput(kOutLine, "new");
    DebCmdLogEnd(nullptr);
    EXPECT_EQ(read_file(log), c.after) << c.answer;
  }
}

TEST_F(CommandDocTest, ALogGoesOnAcrossAClosedAndReopenedWindow) {
  const std::string log = dir_ + "kept.log";
  open();
  DebWindowRequest start;
  start.kind = kRequestLogOpen;
  start.text = log;
  DebKindHolder(kKindCommand)->Request(start);
  DebCommandOutput(kOutLine, "one");
  // The log is open while no window is, and the second window goes on with it without a new
  // request.
  close();
  open();
  DebCommandOutput(kOutLine, "two");
  DebCmdLogEnd(nullptr);
  EXPECT_EQ(read_file(log), "one\ntwo\n");
}

TEST_F(CommandDocTest, AnUnopenableLogIsReportedAndLeavesLoggingOff) {
  CCmdDoc& doc = open();
  DebWindowRequest start;
  start.kind = kRequestLogOpen;
  // The directory does not exist, so the file cannot be created.
  start.text = dir_ + "missing/dir/x.log";
  DebKindHolder(kKindCommand)->Request(start);
  EXPECT_EQ(err_count(), 0);
  // The message may come out in the window or in a box, and either is accepted as long as it names
  // the file. The error count of 0 above shows that nothing is left pending.
  EXPECT_NE((doc.output_text() + box_texts()).find("missing/dir/x.log"), std::string::npos) << doc.output_text();
  DebWindowQuery state;
  state.code = 16;
  DebKindHolder(kKindCommand)->Query(state);
  EXPECT_EQ(state.value, kLogNone);
}

// The frame's own commands: the log's open, settings and close each act
// only while the log is in the state that enables them, and the
// definitions sheet opens with its caption whatever the log does.
TEST_F(CommandDocTest, TheFramesLogCommandsFollowTheLogsState) {
  CCmdDoc& doc = open();
  const std::string log = dir_ + "frame.log";
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdEditDefinitions));
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdOpenLog));
  EXPECT_FALSE(doc.IsCommandEnabled(kCmdLoggingStatus));
  EXPECT_FALSE(doc.IsCommandEnabled(kCmdCloseLog));
  // Closing or asking about a log that is not open does nothing.
  host_.dialogs.clear();
  // The command counts as handled, with a result of 1, even when there is no log to act on.
  EXPECT_EQ(doc.OnCommand(kCmdCloseLog), 1);
  EXPECT_EQ(doc.OnCommand(kCmdLoggingStatus), 1);
  EXPECT_TRUE(host_.dialogs.empty());

  host_.chosen = {log};
  EXPECT_EQ(doc.OnCommand(kCmdOpenLog), 1);
  DebCommandOutput(kOutLine, "logged");
  EXPECT_FALSE(doc.IsCommandEnabled(kCmdOpenLog));
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdCloseLog));
  // A second open while one is open asks for no file.
  host_.choosers.clear();
  doc.OnCommand(kCmdOpenLog);
  EXPECT_TRUE(host_.choosers.empty());

  EXPECT_EQ(doc.OnCommand(kCmdLoggingStatus), 1);
  ASSERT_EQ(host_.dialogs.size(), 1u);
  EXPECT_EQ(host_.dialogs[0], "CCmdLogSettingDlg");
  EXPECT_EQ(doc.OnCommand(kCmdCloseLog), 1);
  // Sent after the close, so its absence from the file shows that the log has ended.
  DebCommandOutput(kOutLine, "not logged");
  EXPECT_EQ(read_file(log), "logged\n");
  EXPECT_TRUE(doc.IsCommandEnabled(kCmdOpenLog));

  host_.dialog_requests.clear();
  EXPECT_EQ(doc.OnCommand(kCmdEditDefinitions), 1);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests[0].name, "CViewCmdSheet");
  ASSERT_FALSE(host_.dialog_requests[0].texts.empty());
  EXPECT_FALSE(host_.dialog_requests[0].texts[0].empty());
}

TEST_F(CommandDocTest, HelpContextsOfTheTypedCommandWord) {
  CCmdDoc& doc = open();
  // Three kinds of result: 0 for an empty line, a context above 0x100000 for a known word, and -1
  // for an unknown one. Only the first word counts as the command; the rest are its operands.
  EXPECT_EQ(doc.HelpContext(""), 0);
  EXPECT_GT(doc.HelpContext("DUMP 0"), 0x100000);
  // The output only grows here, so its size beforehand tells whether the unknown word printed
  // anything.
  const size_t before = doc.output_text().size();
  EXPECT_EQ(doc.HelpContext("NOSUCHWORD 1"), -1);
  // The unknown word's message is printed, and nothing is left pending.
  EXPECT_TRUE(doc.output_text().size() > before || !host_.boxes.empty()) << doc.output_text();
  EXPECT_EQ(err_count(), 0);
}

TEST_F(CommandDocTest, ATypedLineRunsThroughTheInterpreterAndShowsItsOutput) {
  CCmdDoc& doc = open();
  core_->setup().environment().command_echo = 1;
  // No recording executor is set in this test, so the line goes to the interpreter itself.
  doc.Execute("NOSUCHWORD");
  EXPECT_NE(doc.output_text().find("NOSUCHWORD"), std::string::npos) << doc.output_text();
  EXPECT_EQ(doc.history().front(), "NOSUCHWORD");
}

}  // namespace
