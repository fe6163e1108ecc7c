// The break-point sheet's kernel pages on the simulator with the stand-in
// kernel program: offered by its break flag, opened by their commands,
// the settings stored in the engine and read back, Jump keeping the
// sheet open.
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/windows/dialogs/tests/fixture.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"

namespace {

using T = CRunBrkTaskPage;
using S = CRunBrkSysCallPage;

class KernelPages : public fixture::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    const std::string program = std::string(M513_SERVICE_PROGRAMS) + "/kernel.abs";
    ASSERT_EQ(core_->var_table().LoadProgram(program.c_str(), 2), 0) << err_number_at(0);
    err_clear();
    host_.boxes.clear();
  }
  void TearDown() override {
    // The kernel's settings and symbols go with the program, so that the
    // next session does not look for them.
    xbrk_cancel();
    sbrk_cancel();
    core_->var_table().Unload();
    rtos_symbols_reset(1);
    err_clear();
    DialogsFixture::TearDown();
  }
  std::unique_ptr<CRunBrkSheet> open(int command) {
    auto s = std::make_unique<CRunBrkSheet>();
    EXPECT_TRUE(s->NextPage(command));
    EXPECT_TRUE(s->Open());
    return s;
  }
  static bool enabled(CRunBrkPage& p, int id) { return !p.Controls().disabled.count(id); }
};

TEST_F(KernelPages, WithNoBreakSetTheTaskPageOffersAnyTaskBothWaysAndDisabled) {
  auto s = open(kCommandTaskBreaks);
  ASSERT_EQ(s->GetActivePage(), &s->task);
  EXPECT_GE(s->GetPageIndex(&s->sys_call), 0);
  T& p = s->task;
  EXPECT_EQ(p.Controls().text[T::kAllSources], "1");
  EXPECT_EQ(p.Controls().text[T::kAllDestinations], "1");
  EXPECT_EQ(p.Controls().text[T::kDisabled], "1");
  EXPECT_FALSE(enabled(p, T::kSource));
  EXPECT_FALSE(enabled(p, T::kDestination));
  ASSERT_EQ(p.source.box.GetCount(), 100);
  EXPECT_EQ(p.source.box.GetText(0), "D'1");
  EXPECT_EQ(p.source.box.GetText(99), "D'100");
  EXPECT_EQ(p.source.box.GetCurSel(), 0);
  EXPECT_FALSE(s->button(kJumpButton)->enabled);
  // Jump on this page leaves the sheet open.
  EXPECT_EQ(s->PressOther(kJumpButton), ui::PropertySheet::Result::kStay);
}

TEST_F(KernelPages, AnySourceToTask5IsStoredAndReadBack) {
  {
    auto s = open(kCommandTaskBreaks);
    T& p = s->task;
    p.Controls().text[T::kAllDestinations] = "0";
    p.OnCommand(T::kAllDestinations);
    EXPECT_TRUE(enabled(p, T::kDestination));
    p.destination.box.Choose(4);
    p.OnSelChange(T::kDestination);
    p.Controls().text[T::kEnabled] = "1";
    p.Controls().text[T::kDisabled] = "0";
    p.OnCommand(T::kSet);
    EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  }
  uint16_t from = 9, to = 9;
  ASSERT_EQ(xbrk_get(&from, &to), 0);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 5);
  int32_t on = 0;
  ASSERT_EQ(xbrk_is_enabled(&on), 0);
  EXPECT_EQ(on, 1);
  auto s = open(kCommandTaskBreaks);
  EXPECT_FALSE(enabled(s->task, T::kSource));
  EXPECT_TRUE(enabled(s->task, T::kDestination));
  EXPECT_EQ(s->task.destination.Chosen(), 5);
  EXPECT_EQ(s->task.Controls().text[T::kEnabled], "1");
}

TEST_F(KernelPages, DisabledKeepsTheIdsWithTheBreakOff) {
  auto s = open(kCommandTaskBreaks);
  T& p = s->task;
  for (int id : {T::kAllSources, T::kAllDestinations}) {
    p.Controls().text[id] = "0";
    p.OnCommand(id);
  }
  p.source.box.Choose(1);
  p.OnSelChange(T::kSource);
  p.destination.box.Choose(2);
  p.OnSelChange(T::kDestination);
  p.OnCommand(T::kSet);
  uint16_t from = 0, to = 0;
  ASSERT_EQ(xbrk_get(&from, &to), 0) << box_texts();
  EXPECT_EQ(from, 2);
  EXPECT_EQ(to, 3);
  int32_t on = 1;
  ASSERT_EQ(xbrk_is_enabled(&on), 0);
  EXPECT_EQ(on, 0);
}

// A task box takes any value expression typed into it, not only one of
// its entries; one that does not evaluate sets nothing, and a click on
// its any-task box puts the stored id back.
TEST_F(KernelPages, ATaskBoxTakesATypedExpressionAndOneThatDoesNotEvaluateSetsNothing) {
  {
    auto s = open(kCommandTaskBreaks);
    T& p = s->task;
    p.Controls().text[T::kAllDestinations] = "0";
    p.OnCommand(T::kAllDestinations);
    p.Controls().text[T::kDestination] = "2+2";
    p.OnCommand(T::kSet);
    EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  }
  uint16_t from = 9, to = 9;
  ASSERT_EQ(xbrk_get(&from, &to), 0);
  EXPECT_EQ(to, 4);
  auto s = open(kCommandTaskBreaks);
  T& p = s->task;
  EXPECT_EQ(p.Controls().text[T::kDestination], "D'4");
  p.Controls().text[T::kDestination] = "no_such_task";
  p.OnCommand(T::kSet);
  EXPECT_FALSE(host_.boxes.empty()) << "the failed exchange says why";
  host_.boxes.clear();
  err_clear();
  ASSERT_EQ(xbrk_get(&from, &to), 0);
  EXPECT_EQ(to, 4) << "the earlier setting stays";
  p.Controls().text[T::kAllDestinations] = "1";
  p.OnCommand(T::kAllDestinations);
  host_.boxes.clear();
  err_clear();
  EXPECT_EQ(p.Controls().text[T::kDestination], "D'4");
  // The system-call page's task box alike.
  S& c = s->sys_call;
  ASSERT_GE(s->GetPageIndex(&c), 0);
  ASSERT_TRUE(s->SetActivePage(s->GetPageIndex(&c)));
  c.Controls().text[S::kAllTasks] = "0";
  c.OnCommand(S::kAllTasks);
  c.Controls().text[S::kTask] = "1+2";
  c.OnCommand(S::kSet);
  uint16_t code = 0, task = 9;
  ASSERT_EQ(sbrk_get(&code, &task), 0) << box_texts();
  EXPECT_EQ(task, 3);
}

TEST_F(KernelPages, TheSystemCallPageNamesOneCallStaTskFirst) {
  auto s = open(kCommandSysCallBreaks);
  ASSERT_EQ(s->GetActivePage(), &s->sys_call);
  S& p = s->sys_call;
  EXPECT_FALSE(p.Controls().is_shown(S::kAllCalls));
  ASSERT_EQ(p.calls.GetCount(), 20);
  EXPECT_EQ(p.calls.GetText(0), "STA_TSK");
  EXPECT_EQ(p.calls.GetCurSel(), 0);
  EXPECT_EQ(p.Controls().text[S::kAllTasks], "1");
  // TER_TSK (the stand-in kernel has its routine) by any task, enabled.
  p.calls.SetCurSel(1);
  p.Controls().text[S::kEnabled] = "1";
  p.Controls().text[S::kDisabled] = "0";
  p.OnCommand(S::kSet);
  uint16_t code = 0, task = 9;
  ASSERT_EQ(sbrk_get(&code, &task), 0) << box_texts();
  EXPECT_EQ(code, 0xFFE7);
  EXPECT_EQ(task, 0);
  auto again = open(kCommandSysCallBreaks);
  EXPECT_EQ(again->sys_call.calls.GetText(again->sys_call.calls.GetCurSel()), "TER_TSK");
}

TEST_F(KernelPages, TheCommandsOpenTheSheetOnTheirPage) {
  int page = -1;
  DebRegisterDialog(kBreakSheetName, [&page](ide::DialogRequest& r) {
    page = r.page;
    return ide::kAnswerCancel;
  });
  EXPECT_EQ(DebCmdTaskBreakSheet(nullptr), 0);
  EXPECT_EQ(page, kCommandTaskBreaks);
  EXPECT_EQ(DebCmdSysCallBreakSheet(nullptr), 0);
  EXPECT_EQ(page, kCommandSysCallBreaks);
  ui::unregister_dialog(kBreakSheetName);
}

}  // namespace
