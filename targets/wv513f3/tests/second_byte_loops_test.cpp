// The element loops of the block moves, scans and fills on the run loop:
// waits per element, breaks that end an execution early and the run that
// goes on from the progress left in RW0, AL and AH, the moves that run to
// their end, the data trace of a fill and its break and write rules, and
// the byte write the loops share.
#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;
using executor_cases::rw_at;

inline constexpr uint32_t kAt = 0x124000;
inline constexpr uint32_t kNext = kAt + 2;

class ElementLoop : public CaseMachine {
 protected:
  void place(const char* snippet, uint32_t a, uint32_t count) {
    load(kAt, assembled(snippet));
    m().cpu.a = a;
    set_rw0(count);
    m().cpu.pcb = kAt >> 16;
    m().cpu.pc = kAt & 0xFFFF;
  }
  uint32_t rw0() { return registers(&m()).rw(0); }
  void set_rw0(uint32_t n) { registers(&m()).set_rw(0, n); }
  uint32_t run(uint32_t budget) {
    budget_ = budget;
    return RunLoop(m(), budget_);
  }
  void read_break(uint32_t address, uint32_t size = 0) {
    ASSERT_TRUE(set_data_break(m(), {address, 1, size, 0, 0, 0}));
  }
  void write_break(uint32_t address, uint32_t size) {
    ASSERT_TRUE(set_data_break(m(), {address, 2, size, 0, 0, 0}));
  }
  void fill_source(uint32_t address, int n) {
    for (int i = 0; i < n; ++i) poke(address + i, {static_cast<uint8_t>(0x10 + i)});
  }

  uint32_t budget_ = 0;
};

TEST_F(ElementLoop, WordWaitsCountPerElementAndTheExecutorAnswersNothing) {
  place("loop_movswi_dtb", 0x20001000, 3);
  for (uint32_t i = 0; i < 6; ++i) {
    cell(0x131000 + i).wait_word = 1;
    refresh_plain(cell(0x131000 + i));
    cell(0x132000 + i).wait_word = 1;
    refresh_plain(cell(0x132000 + i));
  }
  start_at(kAt);
  ASSERT_TRUE(step());
  EXPECT_EQ(m().run.cycles, 3u * (1 + 1 + 2));
  EXPECT_EQ(m().run.current_cell, &cell(kNext));
  // Run again by hand: the executor's answer is 0, the cycles went in
  // element by element.
  m().cpu.a = 0x20001000;
  set_rw0(3);
  m().run.current_cell = &cell(kAt);
  DecodedInsn* e = cell(kAt).decoded;
  EXPECT_EQ(e->executor(&m(), e), 0u);
  EXPECT_EQ(m().run.cycles, 24u);
}

TEST_F(ElementLoop, MovsiKeepsKFromTheBanksAndTheCount) {
  // Destination DTB 5 above source PCB 0 by the count or more: k = 2.
  ASSERT_EQ(map_set(m(), 0x000000, 0x00FFFF, 7), 0);
  ASSERT_EQ(map_set(m(), 0x050000, 0x05FFFF, 3), 0);
  auto cycles_of = [&](uint32_t count) {
    load(0x004000, assembled("loop_movsi_dtb_pcb"));
    m().cpu.dtb = 5;
    m().cpu.a = 0x20008000;
    set_rw0(count);
    m().run.cycles = 0;
    start_at(0x004000);
    EXPECT_TRUE(step());
    return m().run.cycles;
  };
  EXPECT_EQ(cycles_of(3), 3u * 2);
  EXPECT_EQ(cycles_of(6), 6u * 1);
}

TEST_F(ElementLoop, AReadBreakEndsAMoveEarlyAndTheRunGoesOn) {
  place("loop_movsi_dtb", 0x20001000, 10);
  fill_source(0x131000, 10);
  read_break(0x131002);
  EXPECT_EQ(run(100) & kRunCodeMask, kRunReadBreak);
  EXPECT_EQ(m().cpu.pc, kAt & 0xFFFF);
  EXPECT_EQ(rw0(), 7u);
  EXPECT_EQ(m().cpu.a, 0x20031003u);
  EXPECT_EQ(byte(0x132002), 0x12);
  EXPECT_EQ(byte(0x132003), 0x00);
  EXPECT_EQ(m().run.instructions, 1u);
  // Running on moves the other seven; the break is not met again.
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(m().cpu.pc, kNext & 0xFFFF);
  EXPECT_EQ(rw0(), 0u);
  for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(byte(0x132000 + i), 0x10 + i) << i;
  EXPECT_EQ(m().run.cycles, 10u * 1);
}

// A move through the register bank reads RW0 as each element left it:
// the count is stepped in the bank after every element, also while the
// elements run on without duties.
TEST_F(ElementLoop, AMoveReadsRw0AsTheElementBeforeLeftIt) {
  place("loop_movsi_dtb", 0x0200017F, 3);
  m().cpu.dtb = 0;
  refresh_bank_cache(m());
  poke(0x00017F, {0xAB});
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(byte(0x000200), 0xAB);
  EXPECT_EQ(byte(0x000201), 0x02);  // RW0's low byte after the first element
  EXPECT_EQ(byte(0x000202), 0x00);
  EXPECT_EQ(rw0(), 0u);
  EXPECT_EQ(m().cpu.a, 0x02030182u);
}

// A move onto the byte after its source reads each element as the one
// before wrote it, so the first byte runs through the whole destination.
TEST_F(ElementLoop, AMoveOntoItsOwnNextByteRepeatsTheFirst) {
  place("loop_movsi_dtb", 0x10011000, 6);
  fill_source(0x131000, 8);
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  for (uint32_t i = 0; i <= 6; ++i) EXPECT_EQ(byte(0x131000 + i), 0x10) << i;
  EXPECT_EQ(byte(0x131007), 0x17);
  EXPECT_EQ(rw0(), 0u);
  EXPECT_EQ(m().cpu.a, 0x10071006u);
}

// A long plain move: every element's waits and marks, the cells after
// the last untouched.
TEST_F(ElementLoop, ALongMoveCountsEveryWaitAndMarksEveryCell) {
  constexpr uint32_t kCount = 300;
  place("loop_movsi_dtb", 0x20001000, kCount);
  fill_source(0x131000, kCount);
  uint32_t waits = 0;
  for (uint32_t i = 0; i < kCount; i += 7) {
    cell(0x131000 + i).wait_byte = 1;
    refresh_plain(cell(0x131000 + i));
    cell(0x132000 + i + 3).wait_byte = 2;
    refresh_plain(cell(0x132000 + i + 3));
    waits += 1 + (i + 3 < kCount ? 2 : 0);
  }
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(m().run.cycles, kCount * 1 + waits);
  for (uint32_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(byte(0x132000 + i), static_cast<uint8_t>(0x10 + i)) << i;
    EXPECT_TRUE(cell(0x131000 + i).marks & kMarkRead) << i;
    EXPECT_TRUE(cell(0x132000 + i).marks & kMarkWritten) << i;
  }
  EXPECT_FALSE(cell(0x131000 + kCount).marks & kMarkRead);
  EXPECT_FALSE(cell(0x132000 + kCount).marks & kMarkWritten);
  EXPECT_EQ(rw0(), 0u);
  EXPECT_EQ(m().cpu.a, (0x2000u + kCount) << 16 | (0x1000u + kCount));
}

TEST_F(ElementLoop, MovswdWithinPcbRunsToItsEndBeforeTheBreakStops) {
  // Ten words down from 0x8012 to 0x9012 in the program bank.
  place("loop_movswd_pcb", 0x90128012, 10);
  fill_source(0x127FFC, 0x18);
  read_break(0x128012 - 4, 1);
  EXPECT_EQ(run(100) & kRunCodeMask, kRunReadBreak);
  EXPECT_EQ(m().cpu.pc, kNext & 0xFFFF);
  EXPECT_EQ(rw0(), 0u);
  EXPECT_EQ(m().cpu.a, 0x8FFE7FFEu);
  EXPECT_EQ(byte(0x129012), 0x10 + 0x16);
  EXPECT_EQ(byte(0x129000), 0x10 + 0x04);
  EXPECT_EQ(m().run.cycles, 10u * 2);
}

TEST_F(ElementLoop, AReadBreakEndsAScanEarlyWithTheFlagsKept) {
  place("loop_sceqi_dtb", 0x100000AA, 10);
  fill_source(0x131000, 10);
  read_break(0x131002);
  write_ps(m(), executor_cases::kC | executor_cases::kN);
  EXPECT_EQ(run(100) & kRunCodeMask, kRunReadBreak);
  EXPECT_EQ(m().cpu.pc, kAt & 0xFFFF);
  EXPECT_EQ(rw0(), 7u);
  EXPECT_EQ(m().cpu.a >> 16, 0x1003u);
  EXPECT_EQ(compose_ps(m().cpu) & 0x1F, executor_cases::kC | executor_cases::kN);
  EXPECT_EQ(m().run.cycles, 3u * 2);
}

// A request the CPU does not take (I = 0) makes every execution end after
// one element; the scan still finishes on its byte.
TEST_F(ElementLoop, APendingRequestDoesNotLetAScanRunPastItsByte) {
  place("loop_sceqi_dtb", 0x10000014, 10);
  fill_source(0x131000, 10);
  // Due after the first element, then pending for good.
  m().events.processing = true;
  ASSERT_TRUE(set_request(m(), 20, 3, 2, kRequestSet));
  EXPECT_EQ(run(4) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(m().cpu.pc, kAt & 0xFFFF);
  EXPECT_EQ(rw0(), 6u);
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(m().cpu.pc, kNext & 0xFFFF);
  EXPECT_EQ(m().cpu.a >> 16, 0x1005u);
  EXPECT_EQ(rw0(), 5u);
  EXPECT_EQ(m().cpu.z(), 1u);
}

TEST_F(ElementLoop, AFillTracesWordStepsThenItsOddByte) {
  place("loop_filsi_dtb", 0x00100000, 5);
  m().run.trace_control = kTraceData;
  start_at(kAt);
  ASSERT_TRUE(step());
  ASSERT_EQ(m().trace_index, 3u);
  EXPECT_EQ(m().trace[0].kind, 35);
  EXPECT_EQ(m().trace[0].operand_address, 0x130010u);
  EXPECT_EQ(m().trace[1].kind, 35);
  EXPECT_EQ(m().trace[1].operand_address, 0x130012u);
  EXPECT_EQ(m().trace[1].cycles_low, 1u);
  EXPECT_EQ(m().trace[2].kind, 19);
  EXPECT_EQ(m().trace[2].operand_address, 0x130014u);
  EXPECT_EQ(m().cpu.a, 0x00150000u);
  EXPECT_EQ(m().run.cycles, 3u);
}

TEST_F(ElementLoop, AWordWriteBreakOfAFillFiresWhereAStepStarts) {
  // Breaks on the second byte of a step, or for bytes, never fire.
  place("loop_filsi_dtb", 0x00100000, 6);
  write_break(0x130013, 1);
  write_break(0x130012, 0);
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(m().cpu.pc, kNext & 0xFFFF);
  EXPECT_EQ(rw0(), 0u);
  cancel_data_break(m(), 0x130013);
  cancel_data_break(m(), 0x130012);
  // A word break where the second step starts: that step completes and
  // the fill ends early after it.
  place("loop_filsi_dtb", 0x00100000, 6);
  write_break(0x130012, 1);
  EXPECT_EQ(run(3) & kRunCodeMask, kRunWriteBreak);
  EXPECT_EQ(m().cpu.pc, kAt & 0xFFFF);
  EXPECT_EQ(rw0(), 2u);
  EXPECT_EQ(m().cpu.a, 0x00140000u);
}

TEST_F(ElementLoop, ARefusedSecondByteStopsAtTheStepsFirst) {
  place("loop_filswi_dtb", 0x00100000 | 0x5A5A, 4);
  ASSERT_EQ(map_set(m(), 0x130013, 0x130013, 1), 0);
  EXPECT_EQ(run(3) & kRunCodeMask, kRunBadWrite);
  EXPECT_EQ(m().run.stop_address, 0x130012u);
  EXPECT_EQ(m().cpu.a, 0x00125A5Au);
  EXPECT_EQ(rw0(), 3u);
  EXPECT_EQ(m().cpu.pc, kAt & 0xFFFF);
  EXPECT_EQ(byte(0x130012), 0x00);
}

TEST_F(ElementLoop, CmrFillsCountWithRpsBank) {
  place("loop_cmr_filsi_dtb", 0x00100011, 0);
  write_ps(m(), executor_cases::rp(3));
  registers(&m()).set_rw(0, 9);  // RW0 of RP's bank
  m().banks.data[0][0x180] = 1;  // and of bank 0
  EXPECT_EQ(run(1) & kRunCodeMask, kRunBudgetUsed);
  EXPECT_EQ(m().banks.data[0][rw_at(3, 0)], 0u);
  EXPECT_EQ(m().banks.data[0][0x180], 1u);
  EXPECT_EQ(m().cpu.a >> 16, 0x0019u);
  EXPECT_EQ(m().cpu.register_bank, data(0) + 0x1B0);
}

// The byte write of the loops: the tail copy behind the bank for offsets
// 0-2 only; a write into an instruction's second byte drops it.
TEST_F(ElementLoop, TheByteWriteKeepsTheTailAndDropsCoveredInstructions) {
  uint8_t* d = data(0x14);
  const uint8_t v = 0x77;
  SimWriteByteAt(m(), 0x14, d, cells(0x14), 0x0000, &v);
  EXPECT_EQ(d[0x10000], 0x77);
  SimWriteByteAt(m(), 0x14, d, cells(0x14), 0x0003, &v);
  EXPECT_EQ(d[0x10003], 0x00);
  uint16_t w = 0;
  SimReadWordAt(m(), 0x14, d, cells(0x14), 0xFFFF, &w);
  EXPECT_EQ(w >> 8, 0x77);

  load(0x125000, assembled("loop_movswd_pcb"));
  start_at(0x125000);
  m().cpu.a = 0;
  set_rw0(0);
  ASSERT_TRUE(step());
  ASSERT_NE(cell(0x125000).decoded->executor, nullptr);
  SimWriteByteAt(m(), 0x12, data(0x12), cells(0x12), 0x5001, &v);
  EXPECT_EQ(cell(0x125000).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x125001).flags & kCellInsideInsn, 0);
}

}  // namespace

namespace {

int g_plugin_steps = 0;
void plugin_start(const uint32_t*) {}
int32_t plugin_end(uint32_t) {
  ++g_plugin_steps;
  return 5;
}

// The plug-in steps after every element, and what it answers goes into
// the count as after an instruction.
TEST_F(ElementLoop, ThePluginStepsAfterEveryElement) {
  static const InsEvents kEvents{plugin_start, plugin_end};
  place("loop_movsi_dtb", 0x20001000, 3);
  m().run.plugin = &kEvents;
  refresh_attention(m());
  g_plugin_steps = 0;
  start_at(kAt);
  ASSERT_TRUE(step());
  EXPECT_EQ(g_plugin_steps, 3);
  EXPECT_EQ(m().run.cycles, 3u * 1 + 3u * 5);
  m().run.plugin = nullptr;
}

}  // namespace
