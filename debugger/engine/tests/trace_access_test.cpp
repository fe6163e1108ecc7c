/*
 * Checks access to the trace memory: frame ranges, status refresh, single and multi-trace reads,
 * and what each target offers. The fixture's status() loads the raw status words into the fake,
 * and the engine derives its own state from them when a range is first asked for or trc_refresh()
 * is called. That state is kept, so later changes to the words go unseen until trc_clear(). A test
 * calls on() first, because its reset wipes status words, event mode and log.
 */
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

class TraceAccess : public ::testing::Test {
 protected:
  void SetUp() override { on(kDebugSimulator, 0); }
  void TearDown() override { fake::reset_engine(); }
  static void on(int32_t debug_type, int32_t model, int32_t fpga = 0) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().monitor_id = model;
    fake::target().fpga = fpga;
    fake::bind();
  }
  // The words come in pairs of origin and last frame: w7 and w8 for the data view, w9 and w10 for
  // the instruction view. The simulator's instruction range is taken from the first pair.
  static void status(uint32_t valid, uint32_t w7, uint32_t w8, uint32_t w9 = 0, uint32_t w10 = 0) {
    uint32_t* st = fake::target().trace_status;
    st[kTrcValid] = valid, st[kTrcDataOrigin] = w7, st[kTrcDataLast] = w8;
    st[kTrcInstrOrigin] = w9, st[kTrcInstrLast] = w10;
  }
};

// The simulator's first frame is the negated origin, 9 giving -9, where the emulator model 328 has
// 1 - origin. The target counts from 0 at that first frame, so frame 20 is sent as 20 + 9 = 29.
TEST_F(TraceAccess, SimulatorFramesRunFromOneLessTheOrigin) {
  status(1, 9, 20);
  int32_t first = 0, last = 0;
  ASSERT_EQ(trc_instr_range(&first, &last), 0);
  EXPECT_EQ(first, -9);
  EXPECT_EQ(last, 20);
  TraceFrame f{};
  // The status call made for the range also matches "TrcRead", so the log is emptied before the
  // reads.
  fake::target().log.clear();
  ASSERT_EQ(trc_read_instr(-9, 1, &f), 0);
  ASSERT_EQ(trc_read_instr(20, 1, &f), 0);
  EXPECT_EQ(fake::calls("TrcRead"), "TrcReadInstruction(0,1); TrcReadInstruction(29,1)");
  // Two frames at once are refused.
  EXPECT_EQ(trc_read_instr(1, 2, &f), -1);
  EXPECT_EQ(err_number_at(0), 6u);
}

TEST_F(TraceAccess, EmptyTraceAndClearForgetsTheState) {
  status(0, 5, 5);
  int32_t first = 0, last = 0;
  ASSERT_EQ(trc_instr_range(&first, &last), 0);
  // An empty trace is given as a last frame below the first, so a loop from first to last does
  // nothing.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 0);
  status(1, 2, 3);
  // The state stands until the trace is cleared.
  ASSERT_EQ(trc_instr_range(&first, &last), 0);
  EXPECT_EQ(last, 0);
  trc_view_pos_set(7);
  // Clearing also resets the view position and raises the cleared flag. The next range is then
  // read from the words set above: origin 2 gives -2.
  ASSERT_EQ(trc_clear(), 0);
  EXPECT_EQ(trc_view_cleared_get(), 1);
  EXPECT_EQ(trc_view_pos_get(), 0);
  ASSERT_EQ(trc_instr_range(&first, &last), 0);
  EXPECT_EQ(first, -2);
  EXPECT_EQ(last, 3);
}

TEST_F(TraceAccess, RefreshByTargetKind) {
  struct Case {
    int32_t type, model, event_mode;
    int result;
    uint32_t error;
    const char* status_call;
  };
  const Case cases[] = {
      {kDebugSimulator, 0, 0, 0, 0, "TrcReadStatus"}, {kDebugEmulator, 336, 0, 0, 0, "TrcReadStatus"},
      {kDebugEmulator, 320, 0, 0, 0, "TrcSortStatus"}, {kDebugEmulator, 320, 1, 0, 0, "TrcReadStatus"},
      {kDebugEmulator, 328, 2, -1, 1050, ""},          {kDebugMonitor, 0, 0, -1, 1034, ""},
  };
  for (const Case& c : cases) {
    on(c.type, c.model);
    fake::target().event_mode = c.event_mode;
    status(1, 4, 8, 2, 6);
    EXPECT_EQ(trc_refresh(), c.result) << c.type << "/" << c.model;
    EXPECT_EQ(err_number_at(0), c.error);
    // The two refused cases expect an empty log: the engine decides from target kind and event
    // mode before it asks the target.
    EXPECT_EQ(fake::calls("Trc"), c.status_call) << c.type << "/" << c.model;
  }
  // The known models other than 336 take the instruction view from words
  // 9 and 10.
  on(kDebugEmulator, 328);
  status(1, 4, 8, 2, 6);
  int32_t first = 0, last = 0;
  ASSERT_EQ(trc_instr_range(&first, &last), 0);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, 6);
  ASSERT_EQ(trc_data_range(&first, &last), 0);
  EXPECT_EQ(first, -3);
  EXPECT_EQ(last, 8);
}

// Frames, blocks and positions count from 1 here. With blocks of 16, frame 130 lies in block (130
// - 1) / 16 + 1 = 9 at position 130 - 128 = 2; frame 16 is still the last of block 1.
TEST_F(TraceAccess, MultiTraceBlocksAndPositions) {
  struct Case {
    int32_t model, frame, block, position;
  };
  const Case cases[] = {
      {320, 130, 9, 2}, {320, 16, 1, 16}, {320, 1, 1, 1}, {336, 17, 2, 1},
      // Model 328 keeps 128-frame blocks, its positions run to 128.
      {328, 130, 2, 2}, {328, 128, 1, 128}, {328, 20, 1, 20},
  };
  for (const Case& c : cases) {
    on(kDebugEmulator, c.model);
    fake::target().event_mode = kEventModeMulti;
    TraceFrame f{};
    ASSERT_EQ(trc_read_multi(c.frame, 1, &f), 0);
    EXPECT_EQ(fake::calls("TrcReadMulti"),
              "TrcReadMulti(" + std::to_string(c.block) + "," + std::to_string(c.position) + ")")
        << c.model << " frame " << c.frame;
  }
  on(kDebugEmulator, 320);
  EXPECT_EQ(trc_multi_block_first(3), 33);
  EXPECT_EQ(trc_multi_frame_block(33), 3);
  // Out of the multi-trace mode the multi-trace reads are refused.
  TraceFrame f{};
  EXPECT_EQ(trc_read_multi(1, 1, &f), -1);
  EXPECT_EQ(err_number_at(0), 1034u);
  err_clear();
  // With the mode now right, it is the count of 3 that is refused, with 6 and not 1034.
  fake::target().event_mode = kEventModeMulti;
  EXPECT_EQ(trc_read_multi(1, 3, &f), -1);
  EXPECT_EQ(err_number_at(0), 6u);
}

TEST_F(TraceAccess, MultiTraceWithTheCapabilityBit) {
  on(kDebugEmulator, 336, 1);
  fake::target().event_mode = kEventModeMulti;
  fake::target().multi_exponent = 2;  // blocks of 64 frames
  // The range holds 100 + 50 + 1 = 151 frames, which need three blocks of 64 with the last one
  // partly filled.
  status(1, 100, 50, 0, 0);
  fake::target().trace_status[kTrcCurrentBlock] = 3;
  ASSERT_EQ(trc_refresh(), 0);
  // 151 frames fill three blocks; the last block's first frame is read.
  EXPECT_EQ(trc_state().block_count, 3);
  // The read counts frames from 0, so the third block starts at 2 * 64 = 128, while
  // trc_multi_block_first(3) below counts from 1 and gives 129.
  EXPECT_EQ(fake::calls("TrcRead("), "TrcRead(128,1)");
  EXPECT_EQ(trc_state().last_block, 1);
  int32_t block = 0, position = 0;
  // With the capability bit positions start at 0: frame 65 is the first of block 2 and has
  // position 0, not 1.
  trc_multi_position(65, &block, &position);
  EXPECT_EQ(block, 2);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(trc_multi_block_first(3), 129);
}

TEST_F(TraceAccess, SwitchesAndAvailability) {
  // The control value has the opposite sense of the switch: off is sent as 1, and 5, taken as on,
  // as 0.
  ASSERT_EQ(trc_set_enabled(0), 0);
  ASSERT_EQ(trc_set_enabled(5), 0);
  EXPECT_EQ(fake::calls("TrcSetControl"), "TrcSetControl(1); TrcSetControl(0)");
  // A control value of 2 reads back as on.
  fake::target().trace_control = 2;
  int32_t on_now = 0;
  ASSERT_EQ(trc_get_enabled(&on_now), 0);
  EXPECT_EQ(on_now, 1);
  EXPECT_EQ(trc_available(), 1);
  EXPECT_EQ(trc_kind_available(0), 0);
  EXPECT_EQ(trc_kind_available(2), 1);
  on(kDebugEmulator, 320);
  fake::target().run_mode = 1;
  EXPECT_EQ(trc_available(), 0);
  EXPECT_EQ(trc_kind_available(0), 1);
  EXPECT_EQ(trc_kind_available(1), 0);
  EXPECT_EQ(trc_multi_available(), 4);
  // The two answers change places with the event mode: outside multi-trace trc_available() gives 0
  // and trc_multi_available() 4, inside it the reverse.
  fake::target().event_mode = kEventModeMulti;
  EXPECT_EQ(trc_available(), 4);
  EXPECT_EQ(trc_multi_available(), 0);
  EXPECT_EQ(trc_multi_instr_available(1), 0);
  EXPECT_EQ(trc_multi_instr_available(0), 1);
}

TEST_F(TraceAccess, SimulatorSessionSettingsStartTheTrace) {
  ASSERT_EQ(trc_init_settings(0), 0);
  // The control value 0 means on, as in trc_set_enabled(), and the trace is cleared only after it
  // is switched on.
  EXPECT_EQ(fake::calls("Trc"), "TrcSetControl(0); TrcClear");
}

}  // namespace
