// Interrupt requests, the interval source, the interrupt entry and the
// internal registers' hooks, driven on the engine as the run loop will.
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

// Bank 0 read/write/execute with the stack at 0x1000, bank 0xFF holding a
// vector table whose vector n points at 0xFF0000 + n * 16.
class Events : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m().config.dir_address = 0xA0;
    m().config.dir_number = 5;  // number 16
    m().config.level_data_address = 0xB0;
    map(0, 0xFFFF, 7);
    map(0xFF0000, 0xFFFFFF, 7);
    for (uint32_t n = 0; n < 256; ++n) {
      const uint32_t target = 0xFF0000 + n * 16;
      const uint32_t at = 0xFFFC00 + (255 - n) * 4;
      poke(at, {static_cast<uint8_t>(target), static_cast<uint8_t>(target >> 8), static_cast<uint8_t>(target >> 16), 0});
    }
    Cpu& c = m().cpu;
    c.tbr = 0xFFFC;
    c.ssb = 0;
    c.ssp = 0x1000;
    c.i = 1;
    c.ilm = 7;
    for (uint8_t& l : m().events.level) l = 3;
  }
  // The interrupt the last entry took, from the program counter.
  int taken() const {
    const Cpu& c = m_->cpu;
    return c.pcb == 0xFF ? c.pc / 16 : -1;
  }
  size_t pending_count() const {
    size_t n = 0;
    for (const SimEventNode* p = m_->events.pending; p; p = p->next) ++n;
    return n;
  }
};

TEST_F(Events, OfEqualLevelsTheLowerNumberGoesFirst) {
  set_request(m(), 20, 3, 0, kRequestSet);
  set_request(m(), 12, 3, 0, kRequestSet);
  EXPECT_TRUE(SimAdvanceEvents(m(), 1));
  EXPECT_EQ(taken(), 12);
  // The one-shot request that was not taken is gone.
  EXPECT_EQ(pending_count(), 0u);
  EXPECT_FALSE(SimAdvanceEvents(m(), 1));
}

TEST_F(Events, WithInterruptsOffOneShotsDropAndPeriodicOnesKeepCounting) {
  m().cpu.i = 0;
  set_request(m(), 20, 3, 0, kRequestSet);
  set_request(m(), 21, 3, 10, kRequestSet | kRequestPeriodic);
  EXPECT_TRUE(SimAdvanceEvents(m(), 25));
  EXPECT_EQ(taken(), -1);
  ASSERT_EQ(pending_count(), 1u);
  EXPECT_EQ(m().events.pending->number, 21u);
  EXPECT_EQ(m().events.pending->remaining, 5u);
  SimAdvanceEvents(m(), 3);
  EXPECT_EQ(m().events.pending->remaining, 2u);
  SimAdvanceEvents(m(), 7);
  EXPECT_EQ(m().events.pending->remaining, 5u);
  // Once taken, a periodic request goes back to the timer list.
  m().cpu.i = 1;
  SimAdvanceEvents(m(), 1);
  EXPECT_EQ(taken(), 21);
  EXPECT_EQ(pending_count(), 0u);
  ASSERT_NE(m().events.timer, nullptr);
  EXPECT_EQ(m().events.timer->remaining, 4u);
}

TEST_F(Events, TimedRequestsKeepTheirOrder) {
  m().cpu.i = 0;
  set_request(m(), 30, 3, 50, kRequestSet);
  set_request(m(), 31, 3, 20, kRequestSet);
  set_request(m(), 32, 3, 35, kRequestSet);
  const SimEventNode* n = m().events.timer;
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->number, 31u);
  EXPECT_EQ(n->remaining, 20u);
  EXPECT_EQ(n->next->number, 32u);
  EXPECT_EQ(n->next->remaining, 15u);
  EXPECT_EQ(n->next->next->number, 30u);
  EXPECT_EQ(n->next->next->remaining, 15u);
  // Removing one hands its delta on.
  set_request(m(), 32, 0, 0, 0);
  EXPECT_EQ(m().events.timer->next->remaining, 30u);
  SimAdvanceEvents(m(), 19);
  EXPECT_EQ(pending_count(), 0u);
  EXPECT_EQ(m().events.timer->remaining, 1u);
}

TEST_F(Events, LevelSevenIsNeverTakenAndWakesNothing) {
  m().cpu.low_power = 1;
  set_request(m(), 20, 7, 0, kRequestSet);
  SimAdvanceEvents(m(), 1);
  EXPECT_EQ(taken(), -1);
  EXPECT_EQ(m().cpu.low_power, 1);
}

TEST_F(Events, ARequestBelowIlmStillWakesTheCpu) {
  m().config.stbyc_address = 0x00C0;
  poke(0xC0, {0x03});
  m().cpu.low_power = 3;
  m().cpu.ilm = 2;
  set_request(m(), 20, 3, 0, kRequestSet);
  SimAdvanceEvents(m(), 1);
  EXPECT_EQ(taken(), -1);
  EXPECT_EQ(m().cpu.low_power, 0);
  EXPECT_EQ(byte(0xC0), 0);
}

TEST_F(Events, TheEntryReadsTheVectorAndPushesSixWords) {
  Cpu& c = m().cpu;
  c.a = 0x11223344;
  c.dpr = 0x55;
  c.adb = 0x66;
  c.dtb = 0x77;
  c.pcb = 0x88;
  c.pc = 0x9ABC;
  write_ps(m(), 0xC246);  // I, RP 2, ILM 6, user stack
  c.ssp = 0x1000;
  const uint16_t ps = compose_ps(c);
  poke(0xFFFFD8, {0x34, 0x12, 0xFF, 0x00});
  interrupt_entry(m(), 9, 4);
  EXPECT_EQ(c.pcb, 0xFF);
  EXPECT_EQ(c.pc, 0x1234);
  EXPECT_EQ(m().run.current_cell, cells(0xFF) + 0x1234);
  EXPECT_EQ(c.ilm, 4u);
  EXPECT_EQ(c.i, 1u);
  EXPECT_EQ(c.s, 1u);
  EXPECT_EQ(c.ssp, 0x1000 - 12);
  const uint16_t frame[6] = {ps, 0x9ABC, 0x7788, 0x5566, 0x3344, 0x1122};
  for (int i = 0; i < 6; ++i) {
    const uint32_t at = 0x1000 - 12 + i * 2;
    EXPECT_EQ(byte(at) | byte(at + 1) << 8, frame[i]) << i;
  }
  // The vector's cell was read as data.
  EXPECT_EQ(cell(0xFFFFD8).marks & kMarkRead, kMarkRead);
}

TEST_F(Events, TheEntryIsTracedAsAccessesAndABranch) {
  m().run.trace_control = kTraceBranches | kTraceData;
  poke(0xFFFFD8, {0x34, 0x12, 0xFF, 0x00});
  interrupt_entry(m(), 9, 4);
  ASSERT_EQ(m().trace_index, 8u);
  EXPECT_EQ(m().trace[0].kind, 0x32);
  EXPECT_EQ(m().trace[0].operand_address, 0xFFFFD8u);
  EXPECT_EQ(m().trace[0].value, 0xFF1234u);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(m().trace[i].kind, 0x23) << i;
  EXPECT_EQ(m().trace[7].kind, 0x01);
  EXPECT_EQ(m().trace[7].operand_address, 0xFF1234u);
}

TEST_F(Events, AMissingVectorBankStopsTheRun) {
  m().cpu.tbr = 0x12FC;
  EXPECT_THROW(interrupt_entry(m(), 9, 4), RunExit);
  EXPECT_EQ(m().run.stop_flags, kStopReadRefused);
  EXPECT_EQ(m().run.stop_address, 0x12FFD8u);
}

TEST_F(Events, TheIntervalSourceRequestsAfterEveryInstruction) {
  m().events.level[16] = 2;
  const uint8_t one = 1;
  SimWriteByteAt(m(), 0, 0xA0, &one);
  SimTickIntervalInterrupt(m());  // the instruction that wrote
  EXPECT_EQ(taken(), -1);
  SimTickIntervalInterrupt(m());
  EXPECT_EQ(taken(), 16);
  // The entry raised ILM to the request's level, which now masks it.
  m().cpu.pcb = 0;
  SimTickIntervalInterrupt(m());
  EXPECT_EQ(taken(), -1);
  m().cpu.ilm = 7;
  SimTickIntervalInterrupt(m());
  EXPECT_EQ(taken(), 16);
  const uint8_t zero = 0;
  SimWriteByteAt(m(), 0, 0xA0, &zero);
  m().cpu.pcb = 0;
  m().cpu.ilm = 7;
  SimTickIntervalInterrupt(m());
  EXPECT_EQ(taken(), -1);
}

// A register hook acts on the machine whose cell it hangs on, whichever
// machine the module's exports work on.
TEST_F(Events, RegisterHooksActOnTheirOwnMachine) {
  Machine other;
  ASSERT_EQ(init_memory(other), 0);
  ASSERT_EQ(map_set(other, 0x000000, 0x00FFFF, 7), 0);
  const uint16_t tbr = 0x56FF;
  SimWriteWordAt(other, 0, 0x39A, &tbr);
  EXPECT_EQ(other.cpu.tbr, 0x56FC);
  EXPECT_EQ(m().cpu.tbr, 0xFFFC);
}

TEST_F(Events, TheLevelRegistersReadAndSetTheTable) {
  m().events.level[20] = 6;
  const uint8_t index = 20;
  SimWriteByteAt(m(), 0, 0xBF, &index);
  EXPECT_EQ(byte(0xB0), 6);
  const uint8_t five = 0x0D;
  SimWriteByteAt(m(), 0, 0xB0, &five);
  EXPECT_EQ(m().events.level[20], 5);
  EXPECT_EQ(byte(0xB0), 5);
  // A word write names the number in its high byte; a timed request of
  // that number takes the new level and starts its period again.
  set_request(m(), 0x15, 3, 40, kRequestSet);
  SimAdvanceEvents(m(), 0);
  const uint16_t word = 0x1502;
  SimWriteWordAt(m(), 0, 0xB0, &word);
  EXPECT_EQ(m().events.level[0x15], 2);
  ASSERT_NE(m().events.timer, nullptr);
  EXPECT_EQ(m().events.timer->level, 2u);
}

// A stack that reaches the level registers: the entry's first frame word
// (A's high half, 0x1502) sets level 2 for number 0x15, the request being
// taken, while its entry runs. The request must survive as one periodic
// request, not be freed under the entry (the sanitizer build sees that).
TEST_F(Events, AnEntryWhoseFrameSetsItsOwnLevelKeepsItsRequest) {
  set_request(m(), 0x15, 3, 10, kRequestSet | kRequestPeriodic);
  m().cpu.a = 0x15020000;
  m().cpu.ssp = 0xB2;
  EXPECT_TRUE(SimAdvanceEvents(m(), 10));
  EXPECT_EQ(taken(), 0x15);
  EXPECT_EQ(m().events.level[0x15], 2);
  EXPECT_EQ(pending_count(), 0u);
  ASSERT_NE(m().events.timer, nullptr);
  EXPECT_EQ(m().events.timer->number, 0x15u);
  EXPECT_EQ(m().events.timer->next, nullptr);
}

TEST_F(Events, ASoftwareResetIsRequestedAndReadsBackClear) {
  const uint16_t one = 1;
  SimWriteWordAt(m(), 0, 0x40C, &one);
  EXPECT_NE(m().run.stop_flags & kStopReset, 0u);
  EXPECT_EQ(byte(0x40C), 0);
}

TEST_F(Events, TheStandbyRegisterEntersALowPowerState) {
  m().config.stbyc_address = 0xC0;
  map(0, 0xFFFF, 7);
  const uint8_t three = 0x83;
  SimWriteByteAt(m(), 0, 0xC0, &three);
  EXPECT_EQ(m().cpu.low_power, 3);
  EXPECT_EQ(byte(0xC0), 0x80);
}

TEST_F(Events, ResetSetsEveryLevelWithinTheTable) {
  m().config.interrupt_count = 100000;
  set_request(m(), 40, 2, 30, kRequestSet | kRequestPeriodic);
  ASSERT_TRUE(reset_cpu(m()));
  for (uint8_t l : m().events.level) EXPECT_EQ(l, 7);
  EXPECT_EQ(m().events.timer->level, 7u);
  EXPECT_EQ(byte(0xB0), 7);
  EXPECT_EQ(byte(0xBF), 12);
}

// A stand-in for the plug-in's cell hook: it notes what it is handed,
// asks for wait cycles and refuses to take the access.
struct Handed {
  uint32_t address;
  int32_t kind;
};
std::vector<Handed> g_handed;
int32_t plugin_stand_in(Machine*, uint32_t address, void*, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  g_handed.push_back({address, kind});
  *extra = 5;
  return 0;
}

TEST_F(Events, RegisterHooksHandTheAccessToAPlugInFirst) {
  g_handed.clear();
  m().value_hook = plugin_stand_in;
  const uint8_t one = 1;
  EXPECT_EQ(SimWriteByteAt(m(), 0, 0x40C, &one), 5u);
  EXPECT_NE(m().run.stop_flags & kStopReset, 0u);
  EXPECT_EQ(byte(0x40C), 0);
  uint16_t tbr = 0;
  EXPECT_EQ(SimReadWordAt(m(), 0, data(0), cells(0), 0x39A, &tbr), 5u);
  EXPECT_EQ(tbr, 0xFFFC);
  ASSERT_EQ(g_handed.size(), 2u);
  EXPECT_EQ(g_handed[0].address, 0x40Cu);
  EXPECT_EQ(g_handed[0].kind, 0x21);
  EXPECT_EQ(g_handed[1].address, 0x39Au);
  EXPECT_EQ(g_handed[1].kind, 0x12);
}

TEST_F(Events, AResetWhoseLevelRegistersAreUnmappedWritesOnlyTheTableBase) {
  m().config.level_data_address = 0x020000;
  m().config.stbyc_address = 0xC0;
  poke(0xC0, {0x44});
  poke(0x40C, {0x55});
  poke(0x39A, {0, 0});
  ASSERT_TRUE(reset_cpu(m()));
  EXPECT_EQ(byte(0x39A), 0xFC);
  EXPECT_EQ(m().events.level[20], 3);
  EXPECT_EQ(byte(0xC0), 0x44);
  EXPECT_EQ(byte(0x40C), 0x55);
}

}  // namespace

namespace {

// The second core's vectors are fixed in bank 0xFF whatever TBR holds,
// and its reset starts at the reset vector.
TEST_F(Events, TheSecondCoreTakesFixedVectorsAndResetsFromTheVector) {
  use_profile(m(), kSecondCoreProfile);
  m().cpu.tbr = 0x1200;  // would put the first core's table in bank 0x12
  struct Case {
    uint32_t number;
    uint32_t at;
  };
  for (Case k : {Case{0, 0xFFFFFC}, Case{255, 0xFFFC00}, Case{9, 0xFFFFD8}}) {
    EXPECT_EQ(vector_address(*m().profile, m().cpu.tbr, k.number), k.at) << k.number;
    m().cpu.ssp = 0x1000;
    interrupt_entry(m(), k.number, 4);
    EXPECT_EQ(taken(), static_cast<int>(k.number));
  }
  poke(0xFFFFDC, {0x56, 0x34, 0x12, 0x99});
  map(0x120000, 0x12FFFF, 7);
  ASSERT_TRUE(reset_cpu_in_place(m()));
  EXPECT_EQ(m().cpu.pcb, 0x12);
  EXPECT_EQ(m().cpu.pc, 0x3456);
  // The first core keeps its fixed start.
  use_profile(m(), kFirstCoreProfile);
  ASSERT_TRUE(reset_cpu_in_place(m()));
  EXPECT_EQ(uint32_t{m().cpu.pcb} << 16 | m().cpu.pc, 0x0FFC00u);
}

}  // namespace

namespace {

// The second core's standby byte: bit 7 stop, bit 6 sleep, bit 4 written
// as 0 a reset request, and it reads back without bits 6 and 7.
TEST_F(Events, TheSecondCoreStandbyByteStopsSleepsOrAsksForAReset) {
  use_profile(m(), kSecondCoreProfile);
  m().config.stbyc_address = 0xA1;
  map(0, 0xFFFF, 7);
  EXPECT_EQ(byte(0xA1), 0x18);
  struct Case {
    uint8_t written;
    uint8_t state;
    bool reset;
    uint8_t reads;
  };
  for (Case k : {Case{0x98, 3, false, 0x18}, Case{0x58, 1, false, 0x18}, Case{0xD8, 3, false, 0x18},
                 Case{0x00, 2, true, 0x00}, Case{0xC0, 2, true, 0x00}}) {
    m().cpu.low_power = 2;  // a state no write of these sets
    m().run.stop_flags = 0;
    SimWriteByteAt(m(), 0, 0xA1, &k.written);
    EXPECT_EQ(m().cpu.low_power, k.state) << int{k.written};
    EXPECT_EQ((m().run.stop_flags & kStopReset) != 0, k.reset) << int{k.written};
    EXPECT_EQ(byte(0xA1), k.reads) << int{k.written};
  }
  // A request below level 7 wakes the CPU, clearing bits 6 and 7.
  poke(0xA1, {0xDB});
  m().cpu.low_power = 1;
  m().cpu.i = 0;
  ASSERT_TRUE(set_request(m(), 20, 3, 0, kRequestSet));
  SimAdvanceEvents(m(), 1);
  EXPECT_EQ(m().cpu.low_power, 0);
  EXPECT_EQ(byte(0xA1), 0x1B);
  // The debugger cannot write it, but writes the bytes around it; there
  // is no software-reset byte at 0x40C to keep.
  const uint8_t bytes[3] = {1, 2, 3};
  ASSERT_TRUE(debugger_write(m(), 0xA0, bytes, 3));
  EXPECT_EQ(byte(0xA0), 1);
  EXPECT_EQ(byte(0xA1), 0x1B);
  EXPECT_EQ(byte(0xA2), 3);
  ASSERT_TRUE(debugger_write(m(), 0x40C, bytes, 1));
  EXPECT_EQ(byte(0x40C), 1);
  // Every reset leaves it 0x18.
  ASSERT_TRUE(reset_cpu_in_place(m()));
  EXPECT_EQ(byte(0xA1), 0x18);
}

}  // namespace

namespace {

// The second core's ICRs are bytes in memory with bits 6 and 7 forced;
// writing one re-posts the requests of both its interrupts.
class SecondCoreIcr : public Events {
 protected:
  void SetUp() override {
    Events::SetUp();
    use_profile(m(), kSecondCoreProfile);
    m().config.level_data_address = 0xB0;
    m().config.interrupt_count = 20;
    map(0, 0xFFFF, 7);
    for (uint32_t n : {13u, 14u, 15u}) ASSERT_TRUE(set_request(m(), n, 5, 100, kRequestSet));
  }
  uint32_t level_of(uint32_t number) const {
    for (const SimEventNode* list : {m_->events.pending, m_->events.timer})
      for (const SimEventNode* n = list; n; n = n->next)
        if (n->number == number) return n->level;
    return 99;
  }
};

TEST_F(SecondCoreIcr, AProgramWriteSetsTheLevelsOfBothInterrupts) {
  const uint8_t three = 0x03;
  SimWriteByteAt(m(), 0, 0xB1, &three);  // ICR 1: indices 2 and 3
  EXPECT_EQ(byte(0xB1), 0xC3);
  EXPECT_EQ(level_of(13), 3u);
  EXPECT_EQ(level_of(14), 3u);
  EXPECT_EQ(level_of(15), 5u);
}

TEST_F(SecondCoreIcr, ARequestDueAtOnceIsPostedAgainAtTheNewLevel) {
  ASSERT_TRUE(set_request(m(), 16, 5, 0, kRequestSet));  // ICR 2, with 15
  const uint8_t one = 1;
  SimWriteByteAt(m(), 0, 0xB2, &one);
  EXPECT_EQ(level_of(16), 1u);
  EXPECT_EQ(level_of(15), 1u);
  EXPECT_EQ(level_of(13), 5u);
}

TEST_F(SecondCoreIcr, ADebuggerWriteForcesBitsOnlyInsideTheRange) {
  const uint8_t bytes[4] = {1, 2, 3, 4};
  ASSERT_TRUE(debugger_write(m(), 0xBE, bytes, 4));
  EXPECT_EQ(byte(0xBE), 0xC1);
  EXPECT_EQ(byte(0xBF), 0xC2);
  EXPECT_EQ(byte(0xC0), 0x03);
  EXPECT_EQ(byte(0xC1), 0x04);
  const uint8_t two = 2;
  ASSERT_TRUE(debugger_write(m(), 0xB2, &two, 1));  // ICR 2: indices 4 and 5
  EXPECT_EQ(level_of(15), 2u);
  EXPECT_EQ(level_of(13), 5u);
}

int g_plugin_resets = 0;

// An ICR byte that cannot be written ends the peripheral reset there: the
// levels, the standby byte and the plug-in's reset are left out; the
// registers are reset all the same.
TEST_F(Events, TheSecondCoresPeripheralResetEndsAtAnIcrItCannotWrite) {
  struct Case {
    uint32_t mapped_end;
    bool whole;
  };
  for (Case k : {Case{0xFFFF, true}, Case{0xB3, false}}) {
    SetUp();
    use_profile(m(), kSecondCoreProfile);
    m().config.level_data_address = 0xB0;
    m().config.stbyc_address = 0xA1;
    m().config.interrupt_count = 20;
    m().reset_event = [] { ++g_plugin_resets; };
    if (!k.whole) {
      ASSERT_EQ(map_clear(m(), true, 0, 0), 0);  // the register block too
    }
    map(0, k.mapped_end, 7);
    map(0xFF0000, 0xFFFFFF, 3);
    poke(0xFFFFDC, {0x00, 0x10, 0xFF, 0x00});
    ASSERT_TRUE(set_request(m(), 13, 5, 100, kRequestSet));  // ICR 1
    poke(0xA1, {0x55});
    poke(0xB1, {0xC5});
    g_plugin_resets = 0;
    ASSERT_TRUE(reset_cpu_in_place(m()));
    EXPECT_EQ(uint32_t{m().cpu.pcb} << 16 | m().cpu.pc, 0xFF1000u);
    EXPECT_EQ(byte(0xB1), 0xC7);
    EXPECT_EQ(byte(0xA1), k.whole ? 0x18 : 0x55);
    const SimEventNode* request = m().events.timer;
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->level, k.whole ? 7u : 5u);
    EXPECT_EQ(g_plugin_resets, k.whole ? 1 : 0);
  }
}

TEST_F(SecondCoreIcr, AResetSetsEveryIcrAndRequestToLevelSeven) {
  ASSERT_TRUE(reset_cpu_in_place(m()));
  for (uint32_t a = 0xB0; a <= 0xBF; ++a) EXPECT_EQ(byte(a), 0xC7) << std::hex << a;
  for (uint32_t n : {13u, 14u, 15u}) EXPECT_EQ(level_of(n), 7u) << n;
}

}  // namespace
