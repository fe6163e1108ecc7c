// The disassembly window's pop-up commands reach the core's bodies: each
// asks its dialog of the host and the answer lands in the window or the
// dialog it opens.
#include <gtest/gtest.h>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/tests/disasm_fake_target.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::FakeDisasmTarget;
using fixture::WindowsFixture;

inline constexpr int kCmdLineAssemble = 35307, kCmdJump = 35318, kCmdWatch = 35437, kCmdCallStack = 35610,
                     kCmdActiveOnStop = 35409, kCmdFont = 35731;

// Dialogs reach the tests by two ways: those that wait for an answer go through host_, where
// on_dialog plays the user, and those that stay open are reported by name to modeless_.
class DisasmCommandsTest : public WindowsFixture {
 protected:
  // The target installs itself when constructed, so it is there before the request opens the
  // window at 0x1000 and the window reads from it. The view is then sized to 352 by 160, and the
  // window must be the active one.
  void SetUp() override {
    CDAsmDoc::SetScreenCells([] { return std::pair{59, 10}; });
    WindowsFixture::SetUp();
    target_ = std::make_unique<FakeDisasmTarget>();
    target_->pc = 0x1000;
    DebDialogSet().set_host([this](const char* name, CDebDialogSet::Showing, bool) { modeless_.push_back(name); });
    DebWindowRequest r;
    r.kind = kDisasmFollowAddress;
    r.value = 0x1000;
    ASSERT_EQ(DebKindHolder(kDisasmKind)->Request(r), 1);
    doc().view().Resize(44 * 8, 10 * 16);
    ASSERT_EQ(list().GetActiveKind(), kDisasmKind);
  }
  // The dialog host goes first because it captures this fixture. The target goes last, so whatever
  // the windows still ask during the base tear-down finds one.
  void TearDown() override {
    DebDialogSet().set_host(nullptr);
    CDAsmDoc::SetScreenCells(nullptr);
    WindowsFixture::TearDown();
    target_.reset();
  }
  CDAsmDoc& doc() { return *static_cast<CDAsmDoc*>(DebKindHolder(kDisasmKind)->FindDocument(nullptr)); }
  std::unique_ptr<FakeDisasmTarget> target_;
  std::vector<std::string> modeless_;
};

TEST_F(DisasmCommandsTest, AnAnsweredJumpMovesTheWindowToTheAddress) {
  // The answer is typed into the request itself. It is read as hexadecimal, so 2400 moves the
  // window to 0x2400.
  host_.on_dialog = [](ide::DialogRequest& d) {
    if (!d.texts.empty()) d.texts[0] = "2400";
    return ide::kAnswerOk;
  };
  EXPECT_EQ(doc().OnCommand(kCmdJump), 1);
  EXPECT_EQ(host_.dialogs, std::vector<std::string>{"CJumpDlg"});
  ASSERT_FALSE(host_.dialog_requests.empty());
  // The host's record holds the request as it was before on_dialog changed it: the anchor 0x1000
  // in six digits.
  EXPECT_EQ(host_.dialog_requests[0].texts.at(0), "001000") << "it starts at the window's anchor";
  EXPECT_EQ(doc().view().top_address(), 0x2400u);
  EXPECT_EQ(doc().view().anchor_address(), 0x2400u);
}

TEST_F(DisasmCommandsTest, LineAssembleOpensAtTheAnchorAndTheCallStackShows) {
  // Moves the anchor off the start address, so that H'001003 in the dialog can only come from the
  // anchor.
  doc().view().GoTo(0x1003);
  EXPECT_EQ(doc().OnCommand(kCmdLineAssemble), 1);
  ASSERT_EQ(modeless_, std::vector<std::string>{"CLineAsmDlg"});
  ASSERT_NE(DebDialogSet().line_assemble(), nullptr);
  EXPECT_EQ(DebDialogSet().line_assemble()->controls.text[CLineAsmDlg::kAddressEdit], "H'001003");
  EXPECT_EQ(doc().OnCommand(kCmdCallStack), 1);
  EXPECT_EQ(modeless_.back(), "CCallStackDlg");
  EXPECT_EQ(DebDialogSet().call_stack()->open, 1);
}

TEST_F(DisasmCommandsTest, AnAnsweredWatchAddsTheExpressionToAWatchWindow) {
  host_.on_dialog = [](ide::DialogRequest& d) {
    d.texts = {"RW0"};
    return ide::kAnswerOk;
  };
  EXPECT_EQ(doc().OnCommand(kCmdWatch), 1);
  EXPECT_EQ(host_.dialogs, std::vector<std::string>{"CViewWatchDlg"});
  // Adding the expression brings another window to the front, which is what is checked here; the
  // watch itself is not read back.
  EXPECT_NE(list().GetActiveKind(), kDisasmKind) << "a watch window opened for the expression";
}

TEST_F(DisasmCommandsTest, AnAnsweredFontIsTheWindowsAndActivateOnStopToggles) {
  host_.on_dialog = [](ide::DialogRequest& d) {
    d.texts = {"Mono"};
    // The size travels in tenths, so 120 is a size of 12.
    d.values = {120};
    return ide::kAnswerOk;
  };
  EXPECT_EQ(doc().OnCommand(kCmdFont), 1);
  EXPECT_EQ(host_.dialogs, std::vector<std::string>{"CFontDialog"});
  EXPECT_EQ(doc().font_tenths(), 120);
  EXPECT_EQ(doc().font_face(), "Mono");

  // The state is read first, so the check holds whichever way the setting starts.
  const bool on = doc().IsCommandChecked(kCmdActiveOnStop);
  EXPECT_EQ(doc().OnCommand(kCmdActiveOnStop), 1);
  EXPECT_NE(doc().IsCommandChecked(kCmdActiveOnStop), on);
}

}  // namespace
