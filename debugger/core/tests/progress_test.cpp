// The progress box, the host notices and the questions the engine asks
// through the debugger object.
#include <gtest/gtest.h>

#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/host_services.h"

namespace {

using fixture::HostFixture;

// Steps the progress box, raises aborts and asks the engine's questions, then checks the results
// against the notices, boxes and lines the host fixture recorded. The box belongs to the core and
// lasts until EndProgress, so tests end it before they need a fresh one.
class Progress : public HostFixture {};

TEST_F(Progress, TheBarHasAtMostTenStepsOfTheTotal) {
  CDebCore* core = DebGetCore();
  struct Case {
    int total, steps, range, position;
  } cases[] = {{25, 20, 10, 10}, {7, 3, 7, 3}, {0, 1, 1, 1}};
  for (const Case& c : cases) {
    core->SetProgressRange(c.total);
    for (int i = 0; i < c.steps; ++i) ASSERT_EQ(core->StepProgress(1), 0);
    ASSERT_NE(core->progress_box(), nullptr);
    EXPECT_EQ(core->progress_box()->range(), c.range) << c.total;
    EXPECT_EQ(core->progress_box()->position(), c.position) << c.total;
    core->EndProgress();
    EXPECT_EQ(core->progress_box(), nullptr);
  }
  // Each box opened and closed told the host to refresh its commands.
  EXPECT_EQ(notice_codes(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

TEST_F(Progress, AnAbortAskedWithoutABoxIsToldOnceAndTheScriptAborts) {
  CDebCore* core = DebGetCore();
  core->RequestAbort();
  // The first check consumes the request, so the following ones answer 0.
  EXPECT_EQ(DebProgressCheckAbort(), 1);
  EXPECT_EQ(DebProgressCheckAbort(), 0);
  EXPECT_EQ(DebProgressCheckAbort(), 0);
  core->EndProgress();
  int polls = 0;
  // The third poll asks for the abort. The check that opens the box uses up none of them, so the
  // steps see polls 1, 2 and 3.
  set_progress_box_maker([&polls](int) {
    return std::make_unique<ConsoleProgressBox>([&polls] { return ++polls >= 3; });
  });
  EXPECT_EQ(DebProgressCheckAbort(), 0);  // opens the box
  EXPECT_EQ(DebProgressStep(1), 0);
  EXPECT_EQ(DebProgressStep(1), 0);
  EXPECT_EQ(DebProgressStep(1), 1);
  // The maker and the box it made refer to the local counter, so both must be gone before the test
  // returns.
  set_progress_box_maker({});
  core->EndProgress();
}

TEST_F(Progress, NoticesNeedTheMainWindow) {
  ide::register_main_window(nullptr);
  EXPECT_EQ(DebGetCore()->NotifyHostStatus(1, nullptr, 1), 0);
}

TEST_F(Progress, TheEnginesQuestionsAreTheUsersBoxes) {
  // The answers are used up in order, one for each question.
  host_.answers = {ide::kAnswerOk, ide::kAnswerCancel, ide::kAnswerYes};
  EXPECT_EQ(ask_open_retry(), kAnswerGoOn);
  EXPECT_NE(ask_open_retry(), kAnswerGoOn);
  EXPECT_EQ(ask_full_load(), 1);
  ASSERT_EQ(host_.boxes.size(), 3u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxOkCancel);
  EXPECT_EQ(host_.boxes[2].style, ide::kBoxYesNo);
  DebPrintText("a line");
  EXPECT_EQ(host_.lines, std::vector<std::string>{"a line"});
}

}  // namespace
