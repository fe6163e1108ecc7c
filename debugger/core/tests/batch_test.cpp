// Procedure files, control blocks and command lists run line by line
// through the interpreter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "debugger/core/object/messages.h"
#include "debugger/core/tests/interp_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::InterpFixture;
using fixture::probes;

class Batch : public InterpFixture {
 protected:
  // "中断しますか？" in the session's language, as the message of the
  // abort question (its argument empty) gives it after its blank.
  static std::string question() { return DebMessageText(9034, "").substr(1); }
};

TEST_F(Batch, AFileThatRunsItselfStopsAtTheNinthLevelWhileTheEightGoOn) {
  probes().batch = write_file("self.prc", "DUMP 1\nBATCH\nDUMP 2\n");
  EXPECT_EQ(run_file(probes().batch), 0);
  std::vector<uint32_t> expected(8, 1);
  expected.insert(expected.end(), 8, 2);
  EXPECT_EQ(probes().dumped, expected);
  EXPECT_EQ(lines_with(text_of(257)), 1);
  EXPECT_EQ(core_->batch_runner().IsRunning(), 0);
}

TEST_F(Batch, ALineOverTheLimitIsPassedOverWithThreeAndTheNextRuns) {
  const std::string path = write_file("long.prc", "DUMP 1\r\nDUMP " + std::string(2995, '1') + "\r\nDUMP 3\r\n" +
                                                      "DUMP 4" + std::string(2041, ' ') + "\r\nDUMP 5");
  EXPECT_EQ(run_file(path), 0);
  // The 2047 characters of the fourth line fit, its CR dropped.
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{1, 3, 4, 5}));
  EXPECT_EQ(lines_with(text_of(3)), 1);
}

TEST_F(Batch, QuitInsideABlockEndsTheFileWithZero) {
  const std::string inner = write_file("inner.prc", "DUMP 1\nIF 1\n  QUIT\nENDIF\nDUMP 2\n");
  probes().batch = inner;
  EXPECT_EQ(run_file(inner), 0);
  EXPECT_EQ(probes().dumped, std::vector<uint32_t>{1});
  // The caller of a file that quit goes on.
  probes().dumped.clear();
  EXPECT_EQ(run_file(write_file("outer.prc", "BATCH\nDUMP 3\n")), 0);
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{1, 3}));
}

TEST_F(Batch, BlocksSelectTheirLinesAndABlockWithoutItsEndIsAWrongCommandName) {
  const std::string path = write_file("blocks.prc",
                                      "IF 0\nDUMP 1\nELSE\nDUMP 2\nENDIF\n"
                                      "WHILE 0\nDUMP 3\nENDW\nDUMP 4\n"
                                      "IF 1\nDUMP 5\n");
  EXPECT_EQ(run_file(path), 0);
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(lines_with(text_of(1)), 1);
}

TEST_F(Batch, ParametersAreTheFilesOwnAgainAfterANestedFile) {
  probes().batch = write_file("plain.prc", "DUMP 9\n");
  const std::string path = write_file("params.prc", "DUMP %P0\nBATCH\nDUMP %P1\n");
  EXPECT_EQ(run_file(path, std::string("70\0" "80\0\xFF", 7)), 0);
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{0x70, 9, 0x80}));
}

TEST_F(Batch, AFileThatCannotBeOpenedOrReadIsToldWithItsPath) {
  const struct {
    std::string path;
    uint32_t error;
  } cases[] = {{dir_ + "missing.prc", 515}, {dir_, 513}, {"/dev/zero", 515}, {dir_ + "commands.fifo", 515}};
  // A device never ends and a FIFO waits for its writer: neither is run.
  ASSERT_EQ(::mkfifo((dir_ + "commands.fifo").c_str(), 0600), 0);
  for (const auto& c : cases) {
    EXPECT_EQ(run_file(c.path), -1) << c.path;
    ASSERT_EQ(err_count(), 1) << c.path;
    EXPECT_EQ(err_number_at(0), c.error);
    EXPECT_STREQ(err_entry_at(0)->text, c.path.c_str());
    err_clear();
  }
}

TEST_F(Batch, StepModeAsksBeforeEachLineAndOkAborts) {
  core_->SetEnglishResources(0);
  core_->batch_runner().SetStepMode(1);
  host_.answers = {ide::kAnswerCancel, ide::kAnswerOk};
  EXPECT_EQ(run_file(write_file("step.prc", "DUMP 1\nDUMP 2\nDUMP 3\n")), -1);
  EXPECT_EQ(probes().dumped, std::vector<uint32_t>{1});
  ASSERT_EQ(host_.boxes.size(), 2u);
  // The line, a blank and the question whether to abort.
  EXPECT_EQ(host_.boxes[0].text, "DUMP 1 " + question());
  EXPECT_EQ(host_.boxes[1].text, "DUMP 2 " + question());
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxOkCancel);
  // A block asks before each line of its body it reads, without the line.
  host_.boxes.clear();
  host_.answers = {ide::kAnswerCancel, ide::kAnswerCancel, ide::kAnswerCancel, ide::kAnswerCancel};
  EXPECT_EQ(run_file(write_file("block.prc", "IF 1\nDUMP 4\nENDIF\n")), 0);
  std::vector<std::string> texts;
  for (const ide::BoxRequest& b : host_.boxes) texts.push_back(b.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"IF 1 " + question(), question(), question(), "DUMP 4 " + question()}));
  core_->batch_runner().SetStepMode(0);
}

// A message box in a batch asks whether to abort: Yes ends the file, and
// with no run to stop the host's monitoring is left on.
TEST_F(Batch, YesToAMessagesAbortQuestionEndsTheFileAndKeepsMonitoring) {
  core_->setup().environment().batch_error_output = kOutputBox;
  host_.answers = {ide::kAnswerYes};
  ide_->monitoring.clear();
  EXPECT_NE(run_file(write_file("wrong.prc", "NOSUCH\nDUMP 1\n")), 0);
  EXPECT_TRUE(probes().dumped.empty());
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxYesNo);
  ASSERT_FALSE(ide_->monitoring.empty());
  EXPECT_EQ(ide_->monitoring.back(), 1);
  core_->setup().environment().batch_error_output = kOutputLine;
}

TEST_F(Batch, TheProgressBoxAbortEndsTheFile) {
  int polls = 0;
  set_progress_box_maker([&polls](int) {
    return std::make_unique<ConsoleProgressBox>([&polls] { return ++polls > 4; });
  });
  EXPECT_EQ(run_file(write_file("abort.prc", "DUMP 1\nDUMP 2\nDUMP 3\nDUMP 4\n")), -1);
  set_progress_box_maker({});
  EXPECT_LT(probes().dumped.size(), 4u);
  core_->EndProgress();
}

TEST_F(Batch, ACommandListSplitsAtTheSemicolonsOutsideStringsAndBraces) {
  CBatchRunner& b = core_->batch_runner();
  fixture::RecordingOutput window;
  DebSetCommandOutput(&window);
  EXPECT_EQ(b.RunCommandList("DUMP 1;DUMP 2 ; PRINTF \"a;b\" ;PRINTF {x;y}; DUMP 3", core_->interpreter()), 0);
  EXPECT_EQ(probes().dumped, (std::vector<uint32_t>{1, 2, 3}));
  std::vector<std::string> echoed;
  for (const auto& r : window.records)
    if (r.kind == 16) echoed.push_back(r.text);
  EXPECT_EQ(echoed, (std::vector<std::string>{"DUMP 1", "DUMP 2 ", " PRINTF \"a;b\" ", "PRINTF {x;y}", " DUMP 3"}));
  probes().dumped.clear();
  EXPECT_EQ(b.RunCommandList("", core_->interpreter()), 0);
  EXPECT_TRUE(probes().dumped.empty());
  // QUIT leaves the list, and its caller hears it.
  EXPECT_EQ(b.RunCommandList("DUMP 4;QUIT;DUMP 5", core_->interpreter()), -2);
  EXPECT_EQ(probes().dumped, std::vector<uint32_t>{4});
  EXPECT_EQ(b.GetCommandListDepth(), 0);
}

}  // namespace
