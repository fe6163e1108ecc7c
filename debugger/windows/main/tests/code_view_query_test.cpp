// The step unit the active code window gives: its answers to the core's
// two questions, and menu steps of a compiled program that follow the
// windows (a source-only window steps a line, the disassembly one
// instruction).
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/windows/main/disasm/code_view_query.h"
#include "debugger/windows/main/disasm/disasm_steps.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"
#include "debugger/windows/main/tests/source_fake.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

// Runs the query over a fake source service that knows one file, locals.c. A test picks the active
// window by assigning active_; no window needs the focus.
class CodeViewQueryTest : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    DebSetSourceServices(&fake_);
    fake_.known_file = "locals.c";
    fake_.modules["locals.c"] = 1;
    fake_.found["locals.c"] = "/src/locals.c";
    fake_.files["/src/locals.c"] = "int work(int n)\n{\n}\n";
    ide::register_active_view(&query_);
  }
  // The query is a member of this fixture, so it is unregistered before it goes away. The source
  // documents close while the fake services are still installed, and the base fixture is torn down
  // last.
  void TearDown() override {
    ide::register_active_view(nullptr);
    if (CSrcWindowKind* h = DebSourceHolder())
      while (!h->documents().empty()) h->CloseDocument(*h->documents().back());
    DebSetSourceServices(nullptr);
    DebSetStepMode(kStepAutomatic);
    WindowsFixture::TearDown();
  }
  // Gives null when the window does not open, so callers assert on the result before using it. The
  // mode is set on the document's first view, the one the tests look at.
  CSrcDoc* open_source(int mode) {
    if (DebSourceHolder()->OpenWindow("locals.c", nullptr) != 1) return nullptr;
    CSrcDoc* doc = DebSourceHolder()->FindSource("locals.c");
    if (doc) doc->first_view().SetMode(mode);
    return doc;
  }
  CCmnDoc* open_kind(int32_t kind) {
    if (DebKindHolder(kind)->OpenWindow({}, nullptr) != 1) return nullptr;
    return DebKindHolder(kind)->FindDocument(nullptr);
  }

  fixture::FakeSourceServices fake_;
  CCmnDoc* active_ = nullptr;
  // The lambda reads active_ at each question, so a new assignment takes effect without
  // registering the query again.
  CCodeViewQuery query_{[this] { return active_; }};
};

TEST_F(CodeViewQueryTest, EachWindowAnswersBothQuestionsByWhatItSteps) {
  CSrcDoc* source = open_source(kModeSource);
  ASSERT_NE(source, nullptr);
  CCmnDoc* disasm = open_kind(kKindAssembly);
  CCmnDoc* memory = open_kind(kKindMemory);
  ASSERT_NE(disasm, nullptr);
  ASSERT_NE(memory, nullptr);
  // One active window with the answers expected of it. A thread_unit of 0 means the query cannot
  // tell, and the expected unit then comes from DebIsSourceStep.
  struct Case {
    const char* name;
    CCmnDoc* active;
    int mode;  // the source view's display
    int answered, unit, second;
    int32_t thread_unit;  // 0: the windows' choice decides
  };
  const Case cases[] = {
      {"source only", source, kModeSource, 1, kStepLine, ide::kViewSourceView, kUnitLine},
      {"mixed", source, kModeMixed, 1, kStepInstruction, 1, kUnitInstruction},
      {"disassembly", disasm, kModeSource, 1, kStepInstruction, 1, kUnitInstruction},
      {"memory", memory, kModeMixed, 0, -7, ide::kViewCannotTell, 0},
      {"none", nullptr, kModeSource, 0, -7, ide::kViewCannotTell, 0},
  };
  for (const Case& c : cases) {
    active_ = c.active;
    // The source view's mode is set even when another window is active. The memory case has a
    // mixed source window open and still gets no answer, which shows that only the active window
    // counts.
    source->first_view().SetMode(c.mode);
    // -7 is put in beforehand as a value no answer uses. For the memory window query returns 0 and
    // the value is still -7, so an unanswered request is left untouched.
    ide::ViewRequest unit{ide::kViewAskStepUnit, -7};
    EXPECT_EQ(query_.query(unit), c.answered) << c.name;
    EXPECT_EQ(unit.value, c.unit) << c.name;
    ide::ViewRequest second{ide::kViewAskSourceView, 0};
    EXPECT_EQ(query_.query(second), c.second) << c.name;
    // A step of the command language asks the second question.
    const int32_t chosen = DebIsSourceStep() ? kUnitLine : kUnitInstruction;
    EXPECT_EQ(DebResolveStepUnit(kUnitByWindow), c.thread_unit ? c.thread_unit : chosen) << c.name;
  }
}

class CodeViewSteps : public CodeViewQueryTest {
 protected:
  void SetUp() override {
    CodeViewQueryTest::SetUp();
    ASSERT_EQ(core_->var_table().LoadProgram((std::string(M513_MODULE_PROGRAMS) + "/locals.abs").c_str(), 2), 0)
        << box_texts();
    // Held to the end of the set-up. The pc() call below takes a guard of its own inside this one,
    // so the guard has to nest.
    CDebStateGuard guard;
    ASSERT_EQ(expr_to_uint("locals.c$20", &line20_, 0), 0);
    ASSERT_EQ(expr_to_uint("locals.c$21", &line21_, 0), 0);
    const deb_addr a{line20_, 0, 0};
    ASSERT_EQ(brk_set_at(&a), 0);
    ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
    // The count bounds the wait: a program that never reaches the break ends in the failed
    // comparison of pc() below and not in an endless loop.
    for (int i = 0; exec_is_running() && i < 100000; ++i) exec_poll();
    err_clear();
    ASSERT_EQ(pc(), line20_);
    DebSetStepMode(kStepAutomatic);
  }
  // Gives 0 when the register cannot be read, which then fails the comparisons with the line
  // addresses.
  uint32_t pc() {
    CDebStateGuard guard;
    deb_addr at{};
    return reg_get_addr(kRegisterPc, &at) == 0 ? at.address : 0;
  }
  // The command can return while the target is still running, so the step is waited out before
  // pc() is read; the pump then lets the windows handle what the run's end left for them.
  void step_in() {
    ASSERT_EQ(DebCmdRunStepIn(nullptr), 0) << box_texts();
    while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
    window_->pump();
  }
  static constexpr uint32_t kRegisterPc = 0x4006;
  uint32_t line20_ = 0, line21_ = 0;
};

TEST_F(CodeViewSteps, AMenuStepFollowingTheWindowsStepsALineInASourceOnlyWindowAndAnInstructionInTheDisassembly) {
  // p.x = n takes more than one instruction, so the two units part.
  ASSERT_GT(line21_, line20_ + 2);
  active_ = open_kind(kKindAssembly);
  ASSERT_NE(active_, nullptr);
  step_in();
  const uint32_t after_one = pc();
  EXPECT_GT(after_one, line20_);
  EXPECT_LT(after_one, line21_) << "one instruction";

  active_ = open_source(kModeSource);
  ASSERT_NE(active_, nullptr);
  step_in();
  EXPECT_EQ(pc(), line21_) << "the rest of the line";
}

}  // namespace
