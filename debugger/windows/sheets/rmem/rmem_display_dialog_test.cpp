// The real-time memory display dialog against a recording view of the
// window, and with no window open.
#include "debugger/windows/sheets/rmem/rmem_display_dialog.h"

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/tests/test_kinds.h"

namespace {

// SetDisplay stores into the same fields the getters read and counts its calls, so a test can
// check both the values and that they were set once.
class RecordingView : public DebRMemDisplay {
 public:
  int DisplayKind() const override { return kind; }
  int Ascii() const override { return ascii; }
  void SetDisplay(int k, int a) override {
    kind = k, ascii = a;
    ++sets;
  }
  int kind = 1, ascii = 1, sets = 0;
};

class RMemDisplay : public envtest::EnvFixture {
 protected:
  // The registered view is a local of the test body, so the pointer is cleared before the next
  // test's dialog could read it.
  void TearDown() override {
    DebSetRMemDisplay(nullptr);
    EnvFixture::TearDown();
  }
  fixture::TestKinds kinds_;
};

TEST_F(RMemDisplay, OpensOnTheViewsDisplayAndSetsTheChosenOne) {
  RecordingView view;
  // The dialog's own default is 1, so the "0" read below can only have come from the view.
  view.ascii = 0;
  DebSetRMemDisplay(&view);
  CRMemDispDlg d;
  d.OnInitDialog();
  ASSERT_EQ(d.kinds.GetCount(), 4);
  EXPECT_EQ(d.kinds.GetCurSel(), 1) << "byte";
  EXPECT_EQ(d.Controls().text[CRMemDispDlg::kAscii], "0");
  d.kinds.Choose(0);
  d.Controls().text[CRMemDispDlg::kAscii] = "1";
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(view.sets, 1);
  EXPECT_EQ(view.kind, 0) << "bits";
  EXPECT_EQ(view.ascii, 1);
}

TEST_F(RMemDisplay, AKindWithoutAnEntrySelectsNothingAndOkTakesByte) {
  RecordingView view;
  // Kind 7 lies outside the entries 0 to 3, so the box shows no selection and OK falls back to 1.
  view.kind = 7;
  DebSetRMemDisplay(&view);
  CRMemDispDlg d;
  d.OnInitDialog();
  EXPECT_EQ(d.kinds.GetCurSel(), -1);
  ASSERT_TRUE(d.OnOK());
  EXPECT_EQ(view.kind, 1);
}

// No view is registered here, so OK takes the path that opens the window. The test looks for the
// update event among those the window kind recorded, wherever it stands in them.
TEST_F(RMemDisplay, WithoutAWindowOkOpensOne) {
  CRMemDispDlg d;
  d.OnInitDialog();
  d.kinds.Choose(2);
  ASSERT_TRUE(d.OnOK());
  const std::vector<int32_t>& events = kinds_[kKindRealtimeMemory].events;
  EXPECT_NE(std::find(events.begin(), events.end(), kEventRealtimeMemory), events.end())
      << "the window was opened and shown again";
}

}  // namespace
