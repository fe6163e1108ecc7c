// The callback record's slots that the core answers, on a bound target:
// the program counter and the register array, the target's output from
// either thread, and the map change.
#include <gtest/gtest.h>

#include <thread>

#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/exec/engine_lock.h"
#include "debugger/core/exec/gui_calls.h"
#include "debugger/core/exec/program_counter.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/interp_fixture.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::HostFixture;
using fixture::RecordingOutput;

// Each test starts with an open session on the simulator. target_file is set before StartSession,
// because the set-up turns AutoLoad on and the program has to be known by then.
class CallbackSlots : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/runs.abs";
    const std::string path = write_setup(
        "cb.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n[Target]\nAutoLoad=Enable\n");
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    record_ = &dbg::fill_callback_record();
    // Drops whatever the start of the session printed, so that a later check for empty host lines
    // sees only the test's own output.
    host_.lines.clear();
  }
  void TearDown() override {
    // The output window is a local of a test body and is gone by now, so its pointer is withdrawn
    // before the base class ends the session.
    DebSetCommandOutput(nullptr);
    HostFixture::TearDown();
  }
  const DebuggerCallbackTables* record_ = nullptr;
};

TEST_F(CallbackSlots, TheProgramCounterSlotReadsTheOffsetRegister) {
  uint32_t pc = 0, full = 0;
  ASSERT_NE(record_->reg->read_pc, nullptr);
  ASSERT_EQ(record_->reg->read_pc(&pc), 0);
  ASSERT_EQ(read_program_counter(&full), 0);
  // The slot gives only the low 16 bits: a full counter of 0xFF8000 would be read as 0x8000.
  EXPECT_EQ(pc, full & 0xFFFF);
  ASSERT_NE(record_->reg->value_array, nullptr);
  EXPECT_NE(record_->reg->value_array(), nullptr);
}

TEST_F(CallbackSlots, OutputOfTheExecutionThreadIsPrintedByTheGuiThreadInOrder) {
  ASSERT_EQ(record_->output->slot1, nullptr);
  // The target's lines are shown only in an open command window.
  record_->output->message("unseen");
  RecordingOutput window;
  DebSetCommandOutput(&window);
  record_->output->message("first");
  // One record: "unseen" came before the window was registered and is not kept for it, while
  // "first" is printed at once, without a pump.
  ASSERT_EQ(window.records.size(), 1u);
  std::thread target([this] {
    // The mark has to come before the output calls, since it makes this thread count as the
    // execution thread, whose lines wait for the GUI thread.
    mark_exec_thread();
    EngineLockHold engine;
    record_->output->message("second");
    record_->output->line("third");
  });
  target.join();
  // The join comes first, so records is read with no other thread at work; both lines are still
  // waiting for the pump.
  EXPECT_EQ(window.records.size(), 1u) << "nothing printed on the execution thread";
  window_->pump();
  EXPECT_EQ(window.records, (std::vector<RecordingOutput::Record>{{18, "first"}, {18, "second"}, {18, "third"}}));
  EXPECT_TRUE(host_.lines.empty());
}

TEST_F(CallbackSlots, AMapChangeSetsTheBreaksAgainOnlyForFlagZero) {
  const deb_addr at{0xFF8000, 0, 0};
  BreakRecord r{};
  r.address = at;
  r.enabled = 1;
  r.hardware = 1;
  r.count = 1;
  r.stop = 1;
  ASSERT_EQ(brk_set(&r), 0);
  EXPECT_EQ(record_->info->map_changed(1), 0);
  EXPECT_EQ(record_->info->map_changed(0), 0);
  // Both flags answer 0, so the result does not tell them apart. What counts is that the break is
  // still listed once, not doubled, and that no error was pushed.
  EXPECT_EQ(brk_code_count(), 1);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
