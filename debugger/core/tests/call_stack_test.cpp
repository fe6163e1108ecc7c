// The call-stack dialog over a compiled call chain stopped on the
// simulator: the engine's frames, their unknown arguments at a function's
// entry, and a jump that makes a caller the current scope.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/call_stack.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

// Runs a compiled program on the simulator to the entry of a chosen function and compares the
// call-stack dialog's rows with the real chain of calls. The fixture opens the session, which
// loads the program, and maps the memory it needs; run_to then sets a breakpoint and polls until
// the target stops. One test drives a dialog object directly, the other goes through the menu
// command and the session's own dialog.
const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

class CallStackDialog : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_PROGRAMS) + "/calls_small.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("stack.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    CDebStateGuard guard;
    // Mapped before the program runs, because it needs usable memory in the range 0 to 0xFFFF.
    const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&ram), 0);
  }
  // Runs to the entry of a function.
  void run_to(const char* function) {
    CDebStateGuard guard;
    uint32_t at = 0;
    // The expression evaluator turns the function's name into its address, where the breakpoint is
    // then set.
    ASSERT_EQ(expr_to_uint(function, &at, 0), 0) << function;
    const deb_addr a{at, 0, 0};
    ASSERT_EQ(brk_set_at(&a), 0);
    ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
    // The engine makes progress only when polled; the limit keeps a program that never reaches the
    // breakpoint from hanging the test.
    for (int i = 0; exec_is_running() && i < 100000; ++i) exec_poll();
    err_clear();
  }
};

TEST_F(CallStackDialog, TheChainFromTheEntryOfTheInnermostCallAndAJumpOutward) {
  run_to("g");
  CDebStateGuard guard;
  CCallStackDlg dlg;
  dlg.OnInitDialog();
  // At its entry g has not set up its frame, so its arguments are unknown, while those of its
  // caller f can be read.
  ASSERT_EQ(dlg.list.texts(), (std::vector<std::string>{"g(\?\?\?)", "f(0003)", "main()"})) << box_texts();
  EXPECT_EQ(dlg.list.current(), 0);
  EXPECT_EQ(dlg.list.more_frames(), 0);

  // Row 1 is f. The jump changes the current scope, and the refresh reads the chain again and
  // moves the marker there.
  dlg.list.selection = 1;
  dlg.OnJump();
  dlg.Refresh();
  EXPECT_EQ(dlg.list.current(), 1) << "the caller is the current scope now";
  dlg.OnShowArgumentsClicked(0);
  EXPECT_EQ(dlg.list.texts(), (std::vector<std::string>{"g()", "f()", "main()"}));
  // Formatting the rows again must not move the marker back to the innermost frame.
  EXPECT_EQ(dlg.list.current(), 1);
}

TEST_F(CallStackDialog, TheMenuCommandShowsTheSessionsDialog) {
  run_to("f");
  ASSERT_EQ(DebCmdCallStack(nullptr), 0);
  CCallStackDlg* dlg = DebDialogSet().call_stack();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->open, 1);
  // The stop is at the entry of f, before it calls g, so f is innermost and now has the unknown
  // arguments.
  EXPECT_EQ(dlg->list.texts(), (std::vector<std::string>{"f(\?\?\?)", "main()"}));
}

}  // namespace
