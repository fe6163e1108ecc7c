// Requests of the port simulation, the I/O service, RETI's chaining,
// low power, reset and the in-RAM trap.
#include <algorithm>
#include <string>

#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

class Interrupts : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    t.r[kPS] |= kFlagI | 7u << 13;
  }
  void source(int32_t n, uint8_t level, uint32_t handler) {
    t.chip.irq_icr[n] = n;
    poke(t.chip.icr_start + static_cast<uint32_t>(n), {level});
    const uint32_t v = 0xFFFFFC - 4 * static_cast<uint32_t>(n + 11);
    poke(v, {static_cast<uint8_t>(handler), static_cast<uint8_t>(handler >> 8), static_cast<uint8_t>(handler >> 16)});
  }
};

TEST_F(Interrupts, ALevelEqualToIlmIsNotAccepted) {
  t.r[kPS] = (t.r[kPS] & 0x1FFF) | 3u << 13;
  source(0, 3, 0xFF2000);
  request(0, 0);
  code({0x00});
  step();
  EXPECT_EQ(full_pc(t), 0xFF1001u);
}

TEST_F(Interrupts, WithIZeroNoneIsAccepted) {
  t.r[kPS] &= ~kFlagI;
  source(0, 1, 0xFF2000);
  request(0, 0);
  code({0x00});
  step();
  EXPECT_EQ(full_pc(t), 0xFF1001u);
}

TEST_F(Interrupts, TwoRequestsNest) {
  source(0, 3, 0xFF2000);
  source(1, 1, 0xFF3000);
  request(0, 0, false);
  request(1, 0, false);
  code({0x00});
  step();
  EXPECT_EQ(full_pc(t), 0xFF3000u) << "the second entered inside the first";
  EXPECT_EQ(ilm(t), 1u);
  EXPECT_EQ(t.r[kSSP], kStack - 24);
  EXPECT_EQ(peek16(kStack - 12 - 10), 0x2000u) << "the inner frame holds the outer handler's PC";
}

TEST_F(Interrupts, AnIoWriteHoldsInterruptsOffForOneStep) {
  t.chip.io_max[0] = 0xBF;
  source(0, 1, 0xFF2000);
  request(0, 0);
  code({0x54, 0x40, 0x00, 0x00});  // MOV io 0x40,#0; NOP
  step();
  EXPECT_EQ(full_pc(t), 0xFF1003u);
  step();
  EXPECT_EQ(full_pc(t), 0xFF2000u);
}

TEST_F(Interrupts, AnIoServiceOfCountOneMovesOneDatumAndEnters) {
  source(2, 0x08 | 1, 0xFF2000);  // descriptor 0, I/O service on, level 1
  // Descriptor 0 (six bytes): buffer 0x000300, control 0x02 (buffer to
  // I/O), I/O address 0x50, count 1.
  poke(0x000100, {0x00, 0x03, 0x00, 0x02, 0x50, 0x01});
  poke(0x000300, {0x5C});
  request(2, 0, false);
  code({0x00});
  step();
  EXPECT_EQ(peek(0x000050), 0x5C);
  EXPECT_EQ(peek(0x000105), 0x00) << "count written back";
  EXPECT_EQ(peek16(0x000100), 0x0301u) << "buffer stepped";
  EXPECT_EQ(peek(t.chip.icr_start + 2) & 0x38, 0x10) << "end status, service switched off";
  EXPECT_EQ(full_pc(t), 0xFF2000u) << "vector n + 11";
}

TEST_F(Interrupts, RetiOnKind70ChainsIntoAPendingRequest) {
  source(0, 1, 0xFF2000);
  // A frame on the stack: PS with ILM 7 and I, PC 0x1234.
  t.r[kSSP] = kStack - 12;
  poke16(kStack - 12, 0xE000 | 0x80 | kFlagS | kFlagI);
  poke16(kStack - 10, 0x1234);
  poke16(kStack - 8, 0x00FF);
  request(0, 0, false);
  code({0x6B});
  const uint32_t cycles = cycles_of_step();
  EXPECT_EQ(full_pc(t), 0xFF2000u);
  EXPECT_EQ(t.r[kSSP], kStack - 12) << "the frame stays for the new handler";
  EXPECT_EQ(cycles, 15u + 2u);
}

TEST_F(Interrupts, SleepIsOneIdleStepAndExecutionGoesOn) {
  t.chip.standby_address = 0x0A;
  views_may_change(t);
  code({0x54, 0x0A, 0x50, 0x00});  // MOV io 0x0A,#0x50; NOP
  const uint32_t before = t.counter[kTotalCycles];
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(t.run.low_power, 0);
  EXPECT_EQ(t.counter[kTotalCycles] - before, 5u + 1u) << "the instruction and the idle cycle";
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(full_pc(t), 0xFF1004u);
}

TEST_F(Interrupts, BitFourClearResetsAtTheEndOfTheStep) {
  t.chip.standby_address = 0x0A;
  views_may_change(t);
  poke(0xFFFFDC, {0x00, 0x60, 0xFF});  // reset vector 0xFF6000
  code({0x54, 0x0A, 0x40});
  EXPECT_EQ(step(), 0);
  EXPECT_EQ(full_pc(t), 0xFF6000u);
  EXPECT_EQ(t.r[kPS], 0x00A0u);
  EXPECT_EQ(t.icr[0], 7);
}

// A string instruction runs the step's interrupt check itself, so that
// the step makes no check of its own after it; unless the instruction
// asked for a reset, which clears that mark, and the step after the
// reset makes its check.
TEST_F(Interrupts, AStringFillThatAsksForAResetLeavesTheStepItsCheck) {
  struct Case {
    const char* what;
    uint8_t value;
    const char* log_end;
  } cases[] = {
      {"a plain fill of the standby byte", 0x10, "port.timers(12)]"},
      {"a fill that asks for a reset", 0x00, "port.timers(12), port.advance(0), port.take_interrupt()]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    t.chip.standby_address = 0x0A;
    views_may_change(t);
    poke(0xFFFFDC, {0x00, 0x60, 0xFF});  // reset vector 0xFF6000
    set_reg_word(0, 1);
    t.r[kAH] = 0x000A;
    t.r[kAL] = c.value;
    code({0x6E, 0xC1});  // FILSI
    simrun::stand_ins().log_port = true;
    simrun::clear_stand_in_results();
    EXPECT_EQ(step(), 0);
    const std::string log = simrun::log_text();
    EXPECT_EQ(log.substr(log.size() - std::min(log.size(), std::string(c.log_end).size())), c.log_end) << log;
  }
  EXPECT_EQ(full_pc(t), 0xFF6000u) << "the reset";
}

TEST_F(Interrupts, TheStandbyRegisterReadsWithBitsSevenAndFour) {
  t.chip.standby_address = 0x0A;
  views_may_change(t);
  code({0x54, 0x0A, 0x7F});
  step();
  EXPECT_EQ(read_mem(t, 0x0A, 1), 0xFFu);
  EXPECT_EQ(read_mem_masked(t, 0x0A, 1), 0x7Fu);
}

TEST_F(Interrupts, TheInRamTrapOfKinds64And66WithTheSettingOff) {
  for (int kind : {64, 66}) {
    SetUp();
    chip(kind);
    t.chip.in_ram[0] = 0x07FF;
    views_may_change(t);
    t.chip.in_ram_trap = false;
    poke(0xFFFFD4, {0x00, 0x50, 0xFF});  // vector 10
    at(0x000080);
    code({0x00});
    step();
    EXPECT_EQ(full_pc(t), 0xFF5000u) << "core kind " << kind;
    EXPECT_EQ(peek16(t.r[kSSP] + 2), 0x0080u);
  }
}

TEST_F(Interrupts, AHalfTakenPeriodWaitsForItsCycles) {
  source(0, 1, 0xFF2000);
  request(0, 10);
  code({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  int steps = 0;
  while (full_pc(t) != 0xFF2000u && steps < 20) {
    step();
    ++steps;
  }
  EXPECT_EQ(steps, 10) << "one cycle a NOP on kind 70";
}

}  // namespace
}  // namespace wd513s1
