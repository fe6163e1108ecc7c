// The function-call dialog and the result dialog over a compiled program
// on the simulator: the host answers each dialog by script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/testing/text_audit.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/dialogs/call_dialogs.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

class CallDialogs : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_PROGRAMS) + "/calls_small.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("call.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    CDebStateGuard guard;
    // The stack and the data are in the first 64 KB; the start-up's first
    // instructions set the stack and the data bank.
    const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&ram), 0);
    ASSERT_EQ(exec_start(kRunStep, 2, 4, 0), 0);
    for (int i = 0; exec_is_running() && i < 1000; ++i) exec_poll();
  }
  void TearDown() override {
    call_func_set_mode(1);
    ExecFixture::TearDown();
  }
  // The call g(1, 2) typed into the call dialog and made, to its end. A
  // call that fails would keep the dialog open: the second time the user
  // cancels.
  void call_g() {
    int opened = 0;
    host_.on_dialog = [&opened](ide::DialogRequest& d) {
      if (d.name != CFuncCallDlg::kName) return ide::kAnswerOk;
      if (++opened > 1) return ide::kAnswerCancel;
      d.texts = {"g(1, 2)"};
      return ide::kAnswerOk;
    };
    {
      CDebStateGuard guard;
      ASSERT_EQ(CFuncCallDlg().DoModal(), ide::kAnswerOk) << box_texts();
    }
    wait_for_stop();
    host_.on_dialog = nullptr;
  }
  // The call dialog's requests as the host saw them.
  std::vector<ide::DialogRequest> asked(const char* name) const {
    std::vector<ide::DialogRequest> out;
    for (const ide::DialogRequest& d : host_.dialog_requests)
      if (d.name == name) out.push_back(d);
    return out;
  }
};

TEST_F(CallDialogs, ACallThatReturnsIsRememberedAndItsResultShown) {
  // The result dialog's labels as the Japanese interface has them.
  const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  ASSERT_NO_FATAL_FAILURE(call_g());
  const std::vector<ide::DialogRequest> results = asked(CFuncResultDlg::kName);
  ASSERT_EQ(results.size(), 1u) << box_texts();
  ASSERT_EQ(results[0].texts.size(), 2u);
  EXPECT_EQ(results[0].texts[0].rfind("関数: g", 0), 0u) << results[0].texts[0];
  EXPECT_EQ(results[0].texts[1], "結果: H'0003");
  EXPECT_EQ(CFuncCallDlg::LastCallText(), "g(1, 2)");

  // Opened again, the dialog shows the call made before.
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  CDebStateGuard guard;
  CFuncCallDlg().DoModal();
  const std::vector<ide::DialogRequest> calls = asked(CFuncCallDlg::kName);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].texts, std::vector<std::string>{"g(1, 2)"});
}

TEST_F(CallDialogs, ASessionsEndForgetsTheLastCallsResult) {
  ASSERT_NO_FATAL_FAILURE(call_g());
  ASSERT_NE(call_func_name(), nullptr);
  DebGetCore()->EndSession();
  ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("again.sup", kSimulator).c_str()), 0) << box_texts();
  EXPECT_EQ(call_func_name(), nullptr);
  EXPECT_EQ(call_func_result_text(), nullptr);
}

TEST_F(CallDialogs, ACallThatDoesNotParseKeepsTheDialogOpenAndTheLastText) {
  const std::string before = CFuncCallDlg::LastCallText();
  int opened = 0;
  host_.on_dialog = [&](ide::DialogRequest& d) {
    if (++opened > 1) return ide::kAnswerCancel;
    d.texts = {"g(1,"};
    return ide::kAnswerOk;
  };
  CDebStateGuard guard;
  EXPECT_EQ(CFuncCallDlg().DoModal(), ide::kAnswerCancel);
  const std::vector<ide::DialogRequest> calls = asked(CFuncCallDlg::kName);
  ASSERT_EQ(calls.size(), 2u) << "open again for correction";
  EXPECT_EQ(calls[1].texts, std::vector<std::string>{"g(1,"});
  EXPECT_FALSE(host_.boxes.empty()) << "the engine's message shown";
  EXPECT_EQ(CFuncCallDlg::LastCallText(), before);
  EXPECT_EQ(DebGetCore()->IsTargetRunning(), 0);
}

TEST_F(CallDialogs, UncheckingTheReturnValueAndCancellingLeavesTheModeOff) {
  host_.on_dialog = [](ide::DialogRequest& d) {
    d.values = {0};
    return ide::kAnswerCancel;
  };
  CDebStateGuard guard;
  CFuncCallDlg().DoModal();
  EXPECT_EQ(call_func_get_mode(), 0);
  // A text given to the dialog replaces the last call text, cut to its
  // length.
  CFuncCallDlg given(std::string(3000, 'x').c_str());
  EXPECT_EQ(CFuncCallDlg::LastCallText().size(), CFuncCallDlg::kLastCallLength);
}

TEST_F(CallDialogs, WithoutAResultTheResultDialogKeepsItsTemplateTexts) {
  CDebStateGuard guard;
  CFuncResultDlg().DoModal();
  {
    const ui::testing::LanguageScope japanese(ui::Language::kJapanese);
    CFuncResultDlg().DoModal();
  }
  const std::vector<ide::DialogRequest> results = asked(CFuncResultDlg::kName);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].texts, (std::vector<std::string>{"Function:", "Result:"}));
  EXPECT_EQ(results[1].texts, (std::vector<std::string>{"関数:", "結果:"}));
}

}  // namespace
