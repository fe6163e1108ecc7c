// What the second core's cases cannot tell: the wait cycles of the
// accesses on top of the counts that follow the operand values, and where
// a refused read leaves the context JCTX was loading. On the case machine
// with the second core's table and the bytes of second_core_cases.h.
#include "targets/wv513f3/core_profile.h"
#include "targets/wv513f3/executor_frame.h"
#include "targets/wv513f3/tests/case_machine.h"
#include "targets/wv513f3/tests/executor_cases.h"

namespace {

using namespace wv513f3;
using namespace executor_cases;

class SecondCore : public CaseMachine {
 protected:
  void SetUp() override {
    CaseMachine::SetUp();
    use_profile(m(), kSecondCoreProfile);
  }
  // The case's bytes, run from the address for one step; answers the
  // executor's cycles, or ~0 when the run stopped.
  uint32_t run(const char* name, uint32_t at = 0x123000) {
    load(at, assembled(name));
    start_at(at);
    try {
      return step_instruction(m());
    } catch (const RunExit&) {
      return ~0u;
    }
  }
  void put_word(uint32_t address, uint16_t v) {
    poke(address, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)});
  }
};

// A register list costs by its registers plus every access's waits.
TEST_F(SecondCore, RegisterListsAddTheirAccessesWaits) {
  write_ps(m(), kS);
  m().cpu.ssp = 0x1000;
  cell(0x0FFE).wait_word = 2;
  refresh_plain(cell(0x0FFE));
  cell(0x0FFC).wait_word = 3;
  refresh_plain(cell(0x0FFC));
  EXPECT_EQ(run("second_pushw_rw0_rw7"), 31u + 2 + 3);

  m().cpu.ssp = 0x0FF8;
  cell(0x0FF8).wait_word = 1;
  refresh_plain(cell(0x0FF8));
  cell(0x0FFE).wait_word = 4;
  refresh_plain(cell(0x0FFE));
  EXPECT_EQ(run("second_popw_rw4_to_rw7"), 33u + 1 + 3 + 4);
  EXPECT_EQ(m().cpu.ssp, 0x1000);
}

// A division with a memory operand: the read's and the remainder write's
// waits, the write's only when something is stored.
TEST_F(SecondCore, DivisionsAddTheReadAndTheRemainderWrite) {
  constexpr uint32_t kByte = (kDataBank << 16) + 0x1000;
  cell(kByte).wait_byte = 3;
  refresh_plain(cell(kByte));
  const RegisterFile r = registers(&m());
  r.set_rw(0, 0x1000);
  poke(kByte, {3});
  m().cpu.a = 0x0190;
  // The read-modify-write operand waits on the read and on the write.
  EXPECT_EQ(run("second_div_at_rw0_400_by_3_stores"), 2u + 24 + 3 + 3);
  EXPECT_EQ(byte(kByte), 1);

  poke(kByte, {1});
  m().cpu.a = 0x7FFF;
  EXPECT_EQ(run("second_div_at_rw0_early_overflow"), 2u + 12 + 3);
  EXPECT_EQ(byte(kByte), 1);
}

// A refused read of AL's word leaves DPR as it was: the second core loads
// it with the rest of the context, after all six reads.
TEST_F(SecondCore, JctxLoadsDprOnlyAfterAllReads) {
  const uint16_t block[] = {kS, 0x4000, 0x1312, 0x9914};
  for (int i = 0; i < 4; ++i) put_word(0x137FF8 + 2 * i, block[i]);
  m().cpu.a = 0xA1A27FF8;
  m().cpu.dpr = 0x55;
  EXPECT_EQ(run("second_jctx"), ~0u);
  EXPECT_EQ(m().run.stop_flags, kStopReadRefused);
  EXPECT_EQ(m().run.stop_address, 0x138000u);
  EXPECT_EQ(m().cpu.a, 0xA1A28000u);
  EXPECT_EQ(m().cpu.dpr, 0x55);
}

}  // namespace
