// The jump dialog over test window kinds: where it starts, what it keeps
// across format changes, and where the position goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_derived.h"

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

// Where the dialog starts, by the window it serves: the active one's
// position in its own format, the window entry of its kind.
TEST_F(JumpDialog, ItStartsInTheFormatAndOnTheWindowEntryOfTheWindowItServes) {
  struct Case {
    const char* what;
    int32_t active;  // -1: none
    int format, kind;
    int32_t code;  // the active document's answer to this query
    TestKind::DocumentAnswer answer;
    int want_format;
    const char* want_entry;  // null: the program counter's address
    const char* want_window;
  } cases[] = {
      {"memory", kKindMemory, CJumpDlg::kChoose, -1, 4, 0xE1A0, CJumpDlg::kAddress, "00E1A0", "Memory"},
      {"disassembly", kKindAssembly, CJumpDlg::kChoose, -1, 4, 0x4008, CJumpDlg::kAddress, "004008", "Disassembly"},
      {"source", kKindSource, CJumpDlg::kChoose, -1, 3, 42, CJumpDlg::kLine, "42", "Source"},
      {"trace", kKindTrace, CJumpDlg::kChoose, -1, 5, TestKind::DocumentAnswer(-3, 0), CJumpDlg::kFrame, "-3",
       "Source"},
      {"coverage", kKindCoverage, CJumpDlg::kChoose, -1, 4, 0x200, CJumpDlg::kAddress, "000200", "Coverage"},
      // The jump of a memory window's own menu with a source window
      // active serves the source window.
      {"source, address asked", kKindSource, CJumpDlg::kAddress, -1, 4, 0x10, CJumpDlg::kAddress, "000010", "Source"},
      // View > Memory with no memory window: its kind, no document.
      {"memory asked, none open", kKindSource, CJumpDlg::kAddress, kKindMemory, 4, 0x10, CJumpDlg::kAddress, nullptr,
       "Memory"},
      {"nothing active", -1, CJumpDlg::kAddress, -1, 4, 0x10, CJumpDlg::kAddress, nullptr, "Source"},
  };
  // Without a target the program counter is no address: the entry starts
  // cleared.
  deb_addr pc{};
  char at_pc[16] = "000000";
  if (reg_get_addr(16390, &pc) == 0) std::snprintf(at_pc, sizeof at_pc, "%06X", pc.address);
  err_clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list().CloseAll(0);
    if (c.active != -1) {
      TestKind& k = open(c.active, is_source_kind(c.active) ? "main.c" : "");
      k.document.clear();
      k.document[c.code] = c.answer;
    } else {
      list().Deactivate();
    }
    CJumpDlg d = dialog(c.format, c.kind);
    d.OnInitDialog();
    EXPECT_EQ(d.format(), c.want_format);
    EXPECT_EQ(entry(d), c.want_entry ? c.want_entry : at_pc);
    EXPECT_EQ(d.windows[static_cast<size_t>(d.window_index)].text, c.want_window);
    EXPECT_EQ(d.window_combo_enabled(), c.want_format == CJumpDlg::kAddress);
  }
}

// View > Disassembly and View > Memory: an open window of the kind comes
// to the front; with none the dialog asks where, and its OK opens one
// there, not another kind of window.
TEST_F(JumpDialog, TheViewCommandsOpenTheirWindowAtTheAddressTyped) {
  struct Case {
    int (*body)(const DebCmdRequest*);
    int32_t kind;
    int window_index;
  } cases[] = {{DebCmdViewMemory, kKindMemory, 2}, {DebCmdViewDisassembly, kKindAssembly, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window_index);
    list().CloseAll(0);
    TestKind& source = open(kKindSource, "main.c");
    source.requests.clear();
    TestKind& shown = kinds_[c.kind];
    shown.requests.clear();
    shown.opened_with.clear();
    host_.dialog_requests.clear();
    // Cancelled: nothing opens.
    host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
    EXPECT_EQ(c.body(nullptr), 0);
    ASSERT_EQ(host_.dialog_requests.size(), 1u);
    EXPECT_EQ(host_.dialog_requests[0].name, CJumpDlg::kName);
    ASSERT_EQ(host_.dialog_requests[0].values.size(), 2u);
    EXPECT_EQ(host_.dialog_requests[0].values[1], c.window_index) << "the window entry of the kind";
    EXPECT_FALSE(list().HasWindowKind(c.kind));

    host_.on_dialog = [](ide::DialogRequest& d) {
      d.texts = {"1234"};
      return ide::kAnswerOk;
    };
    EXPECT_EQ(c.body(nullptr), 0);
    EXPECT_EQ(host_.dialog_requests.size(), 2u);
    ASSERT_TRUE(list().HasWindowKind(c.kind));
    EXPECT_EQ(list().GetActiveKind(), c.kind);
    ASSERT_EQ(shown.opened_with.size(), 1u);
    EXPECT_EQ(shown.opened_with[0].kind, kSelectionAddress);
    EXPECT_EQ(shown.opened_with[0].value, 0x1234);
    ASSERT_FALSE(shown.requests.empty());
    EXPECT_EQ(shown.requests.back().kind, 3);
    EXPECT_EQ(shown.requests.back().value, 0x1234);
    EXPECT_TRUE(source.requests.empty()) << "the source window does not take the address";

    // Open now: the command only brings it to the front.
    list().Activate(kKindSource, "main.c");
    EXPECT_EQ(c.body(nullptr), 0);
    EXPECT_EQ(host_.dialog_requests.size(), 2u);
    EXPECT_EQ(list().GetActiveKind(), c.kind);
  }
}

// The host's menus, keys and tool bars send the debugger's commands to
// the module, which offers each to the window last activated first, as
// the host's routing offers a command to its active child window: a
// window's own command (Jump... of the memory window) reaches it, and one
// the core has a body for too (Edit Value edits the watch window's item).
TEST_F(JumpDialog, TheHostsCommandsReachTheActiveWindowFirst) {
  constexpr unsigned kJump = 35318, kEditValue = 35438;
  TestKind& memory = open(kKindMemory);
  TestKind& source = open(kKindSource, "main.c");
  // The source window's document took the name of the file it found.
  list().NameSource("main.c", "/work/src/main.c");
  source.takes_commands = memory.takes_commands = 1;
  CDebCore& core = *DebGetCore();
  EXPECT_EQ(core.OnCmdMsg(kJump, ide::kCommandRun, nullptr, nullptr), 1);
  ASSERT_EQ(source.commands.size(), 1u);
  EXPECT_EQ(source.commands[0], (std::pair<int, std::string>{35318, "/work/src/main.c"}));
  list().Activate(kKindMemory);
  EXPECT_EQ(core.OnCmdMsg(kEditValue, ide::kCommandRun, nullptr, nullptr), 1);
  EXPECT_TRUE(host_.dialog_requests.empty()) << "the core's own body did not run";
  ASSERT_EQ(memory.commands.size(), 1u);
  EXPECT_EQ(memory.commands[0].first, 35438);
  // A window without the command leaves it to the core's body, if any;
  // Edit Value's asks the active window for its item, and a memory
  // window has none to edit: no dialog with an empty name.
  memory.takes_commands = 0;
  EXPECT_EQ(core.OnCmdMsg(kJump, ide::kCommandRun, nullptr, nullptr), 0);
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  EXPECT_EQ(core.OnCmdMsg(kEditValue, ide::kCommandRun, nullptr, nullptr), 1);
  EXPECT_TRUE(host_.dialog_requests.empty());
  // No debug window active: nothing is offered.
  list().Deactivate();
  EXPECT_EQ(core.OnCmdMsg(kJump, ide::kCommandRun, nullptr, nullptr), 0);
  EXPECT_EQ(memory.commands.size(), 3u);
  EXPECT_EQ(source.commands.size(), 1u);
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
