// The jump dialog over test window kinds: where it starts, what it keeps
// across format changes, and where the position goes.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"

namespace {

using fixture::TestKind;

// The command window's lines.
class Lines : public DebCmdOutputIf {
 public:
  void output(int32_t, const std::string& text) override { all += text; }
  void command_ended() override {}
  std::string all;
};

class JumpDialog : public fixture::HostFixture {
 protected:
  CDebWindowList& list() { return DebGetCore()->window_list(); }
  TestKind& open(int32_t id, const std::string& name = {}) {
    TestKind& k = kinds_.open(id, name);
    list().Activate(id, name);
    return k;
  }
  // A dialog with every optional entry present.
  static CJumpDlg dialog(int format = CJumpDlg::kChoose, int kind = -1) {
    CJumpDlg d(format, kind);
    d.command_enabled = [](int) { return true; };
    return d;
  }
  void type(CJumpDlg& d, const std::string& text) { d.controls.text[CJumpDlg::kEntry] = text; }
  std::string entry(CJumpDlg& d) { return d.controls.text[CJumpDlg::kEntry]; }

  fixture::TestKinds kinds_;
};

TEST_F(JumpDialog, FromAMemoryWindowItStartsOnItsAddressAndTheMemoryEntry) {
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  TestKind& memory = open(kKindMemory);
  memory.document[4] = 0x12345678;  // bits above 23 are not an address's
  CJumpDlg d = dialog();
  d.OnInitDialog();
  EXPECT_EQ(d.format(), CJumpDlg::kAddress);
  EXPECT_EQ(entry(d), "345678");
  EXPECT_EQ(d.windows[static_cast<size_t>(d.window_index)].text, "ﾒﾓﾘ");
  EXPECT_TRUE(d.window_combo_enabled());
  EXPECT_FALSE(d.controls.disabled.count(CJumpDlg::kWindowCombo));

  type(d, "1FF8000");
  ASSERT_EQ(d.OnOK(), 1);
  ASSERT_EQ(memory.requests.size(), 1u);
  EXPECT_EQ(memory.requests[0].kind, 3);
  EXPECT_EQ(memory.requests[0].value, 0xFF8000);
}

TEST_F(JumpDialog, TypedLinesAndBlocksComeBackAcrossFormatChanges) {
  TestKind& source = open(kKindSource, "main.c");
  source.document[3] = 10;
  CJumpDlg d = dialog();
  d.OnInitDialog();
  ASSERT_EQ(d.format(), CJumpDlg::kLine);
  EXPECT_EQ(entry(d), "10");
  EXPECT_TRUE(d.controls.disabled.count(CJumpDlg::kWindowCombo));
  type(d, "25");
  d.OnFormatChange(1);
  EXPECT_EQ(d.format(), CJumpDlg::kAddress);
  d.OnFormatChange(0);
  EXPECT_EQ(entry(d), "25");

  d.OnFormatChange(3);
  ASSERT_EQ(d.format(), CJumpDlg::kBlock);
  EXPECT_FALSE(d.window_combo_enabled());
  type(d, "-7");
  d.OnFormatChange(0);
  d.OnFormatChange(3);
  EXPECT_EQ(entry(d), "-7");
  d.OnFormatChange(2);
  EXPECT_TRUE(d.controls.disabled.count(CJumpDlg::kWindowCombo)) << "frames have no window";
}

TEST_F(JumpDialog, WithoutTheFrameEntryTheBlockEntryStaysTheBlockFormat) {
  open(kKindSource, "main.c");
  CJumpDlg d(CJumpDlg::kChoose, -1);
  d.command_enabled = [](int id) { return id == 35462; };
  d.OnInitDialog();
  ASSERT_EQ(d.formats.size(), 3u);
  d.OnFormatChange(2);
  EXPECT_EQ(d.format(), CJumpDlg::kBlock);
  EXPECT_EQ(d.windows.size(), 3u);
}

TEST_F(JumpDialog, APositionNoWindowTakesKeepsTheDialogOpenWithItsMessage) {
  struct Case {
    int format;
    uint32_t message;
  } cases[] = {{CJumpDlg::kLine, 19}, {CJumpDlg::kAddress, 13}, {CJumpDlg::kFrame, 25}};
  TestKind& source = open(kKindSource, "main.c");
  source.refuses_requests = 1;
  kinds_.open(kKindTrace).refuses_requests = 1;
  Lines window;
  DebSetCommandOutput(&window);
  DebGetCore()->messages().SetOutput(1);
  for (const Case& c : cases) {
    host_.boxes.clear();
    window.all.clear();
    CJumpDlg d = dialog(c.format);
    d.OnInitDialog();
    type(d, "12");
    EXPECT_EQ(d.OnOK(), 0) << c.format;
    const std::string shown = box_texts() + window.all;
    EXPECT_NE(shown.find(DebMessageText(c.message, "")), std::string::npos) << c.format << ": " << shown;
    EXPECT_EQ(d.focus, CJumpDlg::kEntry);
  }
  // A line that does not evaluate: the exchange's own message.
  CJumpDlg d = dialog(CJumpDlg::kLine);
  d.OnInitDialog();
  type(d, "1+");
  EXPECT_EQ(d.OnOK(), 0);
  DebSetCommandOutput(nullptr);
  DebGetCore()->messages().SetOutput(0);
}

TEST_F(JumpDialog, TheBackTraceFieldFollowsTheTraceWindowAndReadsSigned) {
  TestKind& trace = kinds_.open(kKindTrace);
  trace.document[5] = TestKind::DocumentAnswer(-3, 0);
  CBackTraceDlg d;
  EXPECT_EQ(d.GetFrame(), 0) << "closed";
  d.OnInitDialog();
  EXPECT_EQ(d.controls.text[CBackTraceDlg::kFrameEdit], "-3");
  EXPECT_EQ(d.GetFrame(), -3);
  d.controls.text[CBackTraceDlg::kFrameEdit] = "-7";
  EXPECT_EQ(d.GetFrame(), -7);
  d.SetFrame(12);
  EXPECT_EQ(d.GetFrame(), 12);
  d.controls.text[CBackTraceDlg::kFrameEdit] = "1+";
  EXPECT_EQ(d.GetFrame(), 0);
  EXPECT_EQ(d.focus, CBackTraceDlg::kFrameEdit);
  d.CloseDialog();
  EXPECT_EQ(d.open, 0);
  ASSERT_FALSE(trace.requests.empty());
  EXPECT_EQ(d.GetFrame(), 0);
}

}  // namespace
