// The coverage codes of the marks the run loop and the access sequence
// leave, and what writing and clearing coverage do to them.
#include "targets/wv513f3/coverage_marks.h"

#include <gtest/gtest.h>

#include "targets/wv513f3/sim.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

using namespace wv513f3;

namespace {

constexpr uint32_t kAt = executor_cases::kProgramBank << 16 | 0x2000;

}  // namespace

// MOVW A,#0x1234 at an even address; MOV A,0x2002 reads its third byte
// (DTB is the program bank); BRA $; then a byte that is never run.
class CoverageMachine : public CaseMachine {
 protected:
  void SetUp() override {
    CaseMachine::SetUp();
    m().cpu.dtb = executor_cases::kProgramBank;
    load(kAt, {0x4A, 0x34, 0x12, 0x52, 0x02, 0x20, 0x60, 0xFE, 0x55});
    start_at(kAt);
  }
  uint32_t code(uint32_t offset) { return coverage_code(m(), kAt + offset); }
};

TEST_F(CoverageMachine, AnInstructionRunOnceCoversItsBytesAndADataReadAddsItsPart) {
  ASSERT_TRUE(step());
  EXPECT_EQ(code(0), 4u);
  EXPECT_EQ(code(1), 4u);
  EXPECT_EQ(code(2), 4u);
  EXPECT_EQ(code(3), 0u);  // the next instruction has not run
  uint8_t packed[2] = {};
  ASSERT_EQ(read_coverage(m(), kAt, kAt + 2, packed), 0);
  EXPECT_EQ(packed[0], 0x11);
  EXPECT_EQ(packed[1], 0x10);

  ASSERT_TRUE(step());  // MOV A,0x2002
  EXPECT_EQ(code(2), 5u);
  ASSERT_EQ(read_coverage(m(), kAt, kAt + 2, packed), 0);
  EXPECT_EQ(packed[0], 0x11);
  EXPECT_EQ(packed[1], 0x10);
}

TEST_F(CoverageMachine, ADataByteAfterAnExecutedInstructionHasNoExecutionPart) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(step());
  EXPECT_EQ(code(6), 4u);
  EXPECT_EQ(code(7), 4u);
  EXPECT_EQ(code(8), 0u);
}

TEST_F(CoverageMachine, WrittenMarksCarryTheExecutedBitAlone) {
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(step());
  ASSERT_EQ(code(2), 5u);
  const uint8_t packed[2] = {0x11, 0x10};
  ASSERT_EQ(write_coverage(m(), kAt, kAt + 2, packed), 0);
  EXPECT_EQ(cell(kAt + 2).marks, kMarkExecuted);
  EXPECT_EQ(code(2), 4u);
  // An executed flag on a byte that was never decoded gets length 1.
  const uint8_t odd[1] = {0x10};
  ASSERT_EQ(write_coverage(m(), kAt + 8, kAt + 8, odd), 0);
  EXPECT_EQ(entry(kAt + 8).length, 1);
  EXPECT_EQ(code(8), 4u);
}

TEST_F(CoverageMachine, AnExecutedFlagOutsideCodeIsRefused) {
  const uint32_t data = executor_cases::kDataBank << 16 | 0x10;
  const uint8_t packed[1] = {0x01};
  EXPECT_EQ(write_coverage(m(), data, data + 1, packed), kSimOutsideCode);
  EXPECT_EQ(write_coverage(m(), 0x300000, 0x300001, packed), kSimUnmapped);
}

TEST_F(CoverageMachine, ClearingDropsTheMarksAndTheDecodedInstructions) {
  ASSERT_TRUE(step());
  ASSERT_EQ(clear_coverage(m(), kAt, kAt + 8), 0);
  EXPECT_EQ(code(0), 0u);
  EXPECT_EQ(cell(kAt).marks, 0u);
  EXPECT_EQ(entry(kAt).length, 0);
  // Run again, the instruction is decoded anew and marked.
  start_at(kAt);
  ASSERT_TRUE(step());
  EXPECT_EQ(code(0), 4u);
}

TEST_F(CoverageMachine, ClearingAcrossBanksStopsAtAMissingOne) {
  map(0x010000, 0x02FFFF, 3);
  poke(0x01FFFF, {1});
  poke(0x020000, {2});
  cell(0x01FFFF).marks = kMarkRead;
  cell(0x020000).marks = kMarkRead;
  EXPECT_EQ(clear_coverage(m(), 0x01FFF0, 0x02000F), 0);
  EXPECT_EQ(cell(0x01FFFF).marks, 0u);
  EXPECT_EQ(cell(0x020000).marks, 0u);
  cell(0x02FFFF).marks = kMarkRead;
  EXPECT_EQ(clear_coverage(m(), 0x02FFF0, 0x03000F), kSimUnmapped);
  EXPECT_EQ(cell(0x02FFFF).marks, 0u);
}

TEST_F(CoverageMachine, TheCountTakesWholeGroupsOfEight) {
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(step());
  int32_t n = 0;
  ASSERT_EQ(count_coverage(m(), kAt + 3, kAt + 3, &n), 0);
  EXPECT_EQ(n, 8);  // 0x2000-0x2007
  ASSERT_EQ(count_coverage(m(), kAt + 8, kAt + 8, &n), 0);
  EXPECT_EQ(n, 0);  // 0x2008-0x200F: nothing runs there
}
