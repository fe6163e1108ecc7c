// The runs the code windows start: refused while the target runs, and
// the step unit chosen from the source windows' last mode or, without a
// source kind to ask, from the program counter's source position.
#include <gtest/gtest.h>

#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/main/disasm/disasm_steps.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

// Takes the place of the source window kind and answers a last-mode query with the value in
// mode(). The value is static, so a test can change it without a pointer to the object that the
// window list creates from the registered factory.
class SourceModeKind : public CDebWindowKind {
 public:
  explicit SourceModeKind(int32_t id) : CDebWindowKind(id) {}
  int Update(const DebWindowUpdate&) override { return 1; }
  void Close(const std::string&) override {}
  int Query(DebWindowQuery& q) override {
    if (q.code != kQueryLastMode) return 0;
    q.value = mode();
    return 1;
  }
  static int& mode() {
    static int m = 0;
    return m;
  }
};

class DisasmStepsTest : public WindowsFixture {
 protected:
  // The source kind's factory and the step choice are swapped through free functions, so they do
  // not go away with the fixture's objects. Registering both again keeps SourceModeKind and
  // counted_choice out of later tests.
  void TearDown() override {
    DebRegisterWindowKind(kKindSource, nullptr);
    DebRegisterSourceHolder();
    DebRegisterSourceStep();
    WindowsFixture::TearDown();
  }
  static int& choices() {
    static int n = 0;
    return n;
  }
  static int counted_choice() { return ++choices(), 0; }
};

// A plain TEST without the fixture, so no core is set up. There is no result to compare: the test
// passes when both calls return.
TEST(DisasmStepsNoSession, WithoutACoreNothingRuns) {
  DebRunToAddress(0x100);
  DebStepAtPC();
  SUCCEED();
}

TEST_F(DisasmStepsTest, TheSourceWindowsLastModeChoosesTheStepUnit) {
  DebRegisterWindowKind(kKindSource, [](int32_t id) { return std::make_unique<SourceModeKind>(id); });
  // Registering changes just the factory. The list has to drop its kinds and create them again
  // before the queries reach a SourceModeKind.
  core_->window_list().DestroyKinds();
  core_->window_list().CreateKinds();
  for (auto [mode, source] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{0, 0}}) {
    SourceModeKind::mode() = mode;
    EXPECT_EQ(DebIsSourceStep(), source) << mode;
  }
}

TEST_F(DisasmStepsTest, WithNoSourceViewOpenTheStepIsASourceStep) {
  // The source kind's last mode is source only while no source view is
  // open, whatever the program counter's place.
  ASSERT_NE(core_->window_list().Kind(kKindSource), nullptr);
  EXPECT_EQ(DebIsSourceStep(), 1);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(DisasmStepsTest, AStepThatFollowsTheWindowsStepsLinesOnlyInASourceOnlyDisplay) {
  // The cast holds while the fixture's own source kind is in the list. The list owns the object,
  // so the pointer must not be used after DestroyKinds below.
  auto* source = static_cast<CSrcWindowKind*>(core_->window_list().Kind(kKindSource));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(DebResolveStepUnit(kUnitByWindow), kUnitLine) << "no source view: source only";
  source->SetDisasmFocus(true);
  EXPECT_EQ(DebResolveStepUnit(kUnitByWindow), kUnitInstruction) << "the disassembly focused last";
  EXPECT_EQ(DebResolveStepUnit(kUnitLine), kUnitLine) << "a fixed unit asks no window";
  source->SetDisasmFocus(false);
  EXPECT_EQ(DebResolveStepUnit(kUnitInstruction), kUnitInstruction);

  DebRegisterWindowKind(kKindSource, [](int32_t id) { return std::make_unique<SourceModeKind>(id); });
  core_->window_list().DestroyKinds();
  core_->window_list().CreateKinds();
  for (auto [mode, unit] : {std::pair{1, kUnitInstruction}, std::pair{2, kUnitLine}, std::pair{0, kUnitInstruction}}) {
    SourceModeKind::mode() = mode;
    EXPECT_EQ(DebResolveStepUnit(kUnitByWindow), unit) << mode;
  }
}

TEST_F(DisasmStepsTest, WithoutWindowsThatCanShowTheProgramCountersPlaceDecides) {
  // The session has no program: the program counter has no source line,
  // while the source kind without a view would step by lines.
  without_frames();
  EXPECT_EQ(DebResolveStepUnit(kUnitByWindow), kUnitInstruction);
  // With no choice installed at all the unit still resolves, and to an instruction.
  DebSetSourceStepChoice(nullptr);
  EXPECT_EQ(DebResolveStepUnit(kUnitByWindow), kUnitInstruction);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(DisasmStepsTest, TheExecutionThreadAsksTheChoiceWhenAStepStartsNotForAGo) {
  DebSetSourceStepChoice(counted_choice);
  choices() = 0;
  // Runs to the end before returning, so the counts of two runs cannot mix. A go has no step to
  // complete, so a reset is requested before the wait. A failed ASSERT leaves just the lambda, not
  // the test.
  auto run = [&](int32_t kind, int32_t unit) {
    ASSERT_EQ(core_->StartExecution(kind, unit, 1), 0) << box_texts();
    if (kind == kExecGo) core_->exec_control().RequestReset();
    while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
    window_->pump();
  };
  // The one run of the three whose unit is left to the window, so the count stays at 1 after the
  // other two.
  run(kExecStepIn, kUnitByWindow);
  EXPECT_EQ(choices(), 1);
  run(kExecStepIn, kUnitInstruction);
  run(kExecGo, 0);
  EXPECT_EQ(choices(), 1);
}

TEST_F(DisasmStepsTest, ARunAskedWhileTheTargetRunsIsRefused) {
  spin();
  ASSERT_EQ(core_->StartExecution(kExecGo, 0, 0), 0);
  ASSERT_TRUE(core_->IsTargetRunning());
  host_.lines.clear();
  DebRunToAddress(0x100);
  DebStepAtPC();
  // The refusal may come out as a box, a host line or shown text, so the three are joined. They
  // are collected before the reset, which keeps messages from the end of the run out of the
  // search.
  std::string shown = box_texts();
  for (const std::string& line : host_.lines) shown += line + "\n";
  for (const std::string& line : shown_texts()) shown += line + "\n";
  EXPECT_EQ(err_count(), 0);
  core_->exec_control().RequestReset();
  while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
  window_->pump();
  EXPECT_NE(shown.find("execution error occurred in the machine-dependent file"), std::string::npos) << shown;
}

}  // namespace
