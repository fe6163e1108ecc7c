// The abort dialog: its controls as the setters leave them, the bar, the
// buttons, and what its pump runs while an operation goes on.
#include <gtest/gtest.h>

#include <vector>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/dialogs/abort_dialog.h"
#include "ide/shared/host_link.h"

namespace {

// Each test gets its own recorder standing in as the main window, registered before the body and
// unregistered afterwards so no later test reaches a destroyed sink.
class AbortDialog : public ::testing::Test {
 protected:
  void SetUp() override { ide::register_main_window(&window_); }
  void TearDown() override { ide::register_main_window(nullptr); }

  // Holds the wparam of each status notice in order of arrival; it is declared before the sink
  // whose callback appends to it, so it outlives that sink.
  std::vector<uintptr_t> codes_;
  ide::MainWindowSink window_{[this](const ide::HostNotice& n) {
    if (n.message == ide::kNoticeStatus) codes_.push_back(n.wparam);
    return intptr_t{0};
  }};
};

TEST_F(AbortDialog, TheBarStepsThroughItsRange) {
  CAbortDlg dlg;
  dlg.Create();
  EXPECT_FALSE(dlg.control(CAbortDlg::kBar).shown);
  dlg.SetRange(0, 50);
  EXPECT_TRUE(dlg.control(CAbortDlg::kBar).shown);
  EXPECT_FALSE(dlg.control(CAbortDlg::kBodyText).shown);
  // StepIt returns the position before the step: 0, 10, 20, which leaves the bar at 30.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dlg.StepIt(), i * 10);
  EXPECT_EQ(dlg.position(), 30);
  // OffsetPos and SetPos also return the old position: adding 5 to 30 gives 35, which the next
  // call hands back before 80 is cut to 50.
  EXPECT_EQ(dlg.OffsetPos(5), 30);
  EXPECT_EQ(dlg.SetPos(80), 35);
  EXPECT_EQ(dlg.position(), 50) << "the bar stays inside its range";
}

TEST_F(AbortDialog, TheTextGoesAboveTheBarOrBelowWithoutIt) {
  // The default message text depends on the language, so it is pinned before the dialog is
  // created.
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  CAbortDlg dlg;
  dlg.Create();
  EXPECT_EQ(dlg.control(CAbortDlg::kMessageText).text, "処理中です");
  dlg.SetText("loading", 1);
  EXPECT_EQ(dlg.control(CAbortDlg::kMessageText).text, "loading");
  EXPECT_TRUE(dlg.control(CAbortDlg::kBar).shown);
  EXPECT_FALSE(dlg.control(CAbortDlg::kBodyText).shown);
  dlg.SetText("searching", 0);
  EXPECT_EQ(dlg.control(CAbortDlg::kBodyText).text, "searching");
  EXPECT_TRUE(dlg.control(CAbortDlg::kBodyText).shown);
  EXPECT_FALSE(dlg.control(CAbortDlg::kBar).shown);
  EXPECT_EQ(dlg.control(CAbortDlg::kMessageText).text, "loading");
}

TEST_F(AbortDialog, OneOrTwoButtonsAndWhichWasPressed) {
  struct Case {
    int two_buttons, press, pressed;
  } cases[] = {{0, CAbortDlg::kAbort, CAbortDlg::kPressedAbort},
               {1, CAbortDlg::kAbortLeft, CAbortDlg::kPressedAbort},
               {1, CAbortDlg::kCancel, CAbortDlg::kPressedCancel}};
  for (const Case& c : cases) {
    // Cleared for each case, so the check for a single 12 counts this dialog's notices only.
    codes_.clear();
    CAbortDlg dlg(c.two_buttons);
    dlg.Create();
    EXPECT_EQ(dlg.control(CAbortDlg::kAbort).shown, !c.two_buttons);
    EXPECT_EQ(dlg.control(CAbortDlg::kAbortLeft).shown, c.two_buttons != 0);
    EXPECT_EQ(dlg.control(CAbortDlg::kCancel).shown, c.two_buttons != 0);
    // ShowProgress returns 0 until a button is pressed, then 1, even though the window is hidden
    // by then.
    EXPECT_EQ(dlg.ShowProgress(1), 0);
    dlg.OnButton(c.press);
    EXPECT_FALSE(dlg.visible()) << "hidden, not destroyed";
    EXPECT_TRUE(dlg.exists());
    EXPECT_EQ(dlg.ShowProgress(1), 1);
    EXPECT_EQ(dlg.pressed, c.pressed);
    EXPECT_EQ(codes_, std::vector<uintptr_t>{12});
  }
  CAbortDlg two(1);
  two.Create();
  two.SetButtons(1, 0);
  EXPECT_FALSE(two.control(CAbortDlg::kAbortLeft).enabled);
}

TEST_F(AbortDialog, ThePumpRunsWhatTheHostQueuedOnlyWhileTheWindowExists) {
  int ran = 0;
  CAbortDlg dlg;
  // The call stays queued through ShowProgress, as no window exists yet; the first StepIt after
  // Create runs it, once.
  window_.post_call([&ran] { ++ran; });
  dlg.ShowProgress(1);
  EXPECT_EQ(ran, 0);
  dlg.Create();
  dlg.StepIt();
  EXPECT_EQ(ran, 1);
}

}  // namespace
