// The second and third cores' reset during a run, through the reset
// vector read as an interrupt's vector is, and the levels their requests
// take from the ICR bytes: the plug-in's raised interrupt, the chip kind
// whose ICR window is two bytes.
#include <vector>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;

inline constexpr uint8_t kFixture = 0x00;
inline constexpr uint32_t kStart = 0x100000;
inline constexpr uint32_t kVectorTarget = 0x100200;

uint32_t asks_for_reset(Machine* m, DecodedInsn* e) {
  request_reset(*m);
  m->run.current_cell = e->next_cell;
  return 1;
}

struct Heard {
  uint32_t address;
  int32_t kind;
};
std::vector<Heard> g_heard;
int32_t listening(Machine*, uint32_t address, void*, int32_t kind, uint32_t, uint32_t, uint32_t* extra, int32_t) {
  g_heard.push_back({address, kind});
  *extra = 5;
  return 1;
}

// The second core's profile over a fixture table whose NOP asks for a
// reset; the reset vector points at 0x100200, where a BRA to itself waits.
class ResetInRun : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    m().profile = &kSecondCoreProfile;
    map(0, 0xFFFF, 3);
    map(0x100000, 0x10FFFF, 7);
    map(0xFF0000, 0xFFFFFF, 3);
    record(0, kFixture) = {fixture_decode, {asks_for_reset, asks_for_reset, asks_for_reset, asks_for_reset}, 1, -1};
    put(0xFFFFDC, {0x00, 0x02, 0x10, 0x77});
    put(kStart, {kFixture});
    put(kVectorTarget, {0x60, 0xFE});
    m().cpu.pcb = kStart >> 16;
    m().cpu.pc = kStart & 0xFFFF;
    m().cpu.ilm = 5;
    m().cpu.a = 0x12345678;
    g_heard.clear();
  }
  static void fixture_decode(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t) {
    e->executor = r->executor[m->decode.variant];
    e->cycles = r->cycles;
  }
  uint32_t run(uint32_t budget) { return RunLoop(m(), budget); }
  uint32_t pc() const { return uint32_t{m_->cpu.pcb} << 16 | m_->cpu.pc; }
};

TEST_F(ResetInRun, GoesOnAtTheVectorsAddressWithTheRegistersReset) {
  cell(0xFFFFDC).hook = listening;
  refresh_plain(cell(0xFFFFDC));
  m().run.trace_control = kTraceBranches | kTraceData;
  EXPECT_EQ(run(1), kRunBudgetUsed);
  EXPECT_EQ(pc(), kVectorTarget);
  EXPECT_EQ(m().cpu.a, 0u);
  EXPECT_EQ(m().cpu.ilm, 0u);
  // The hook hears a long read of the vector, and its cycles count after
  // the instruction's 1.
  ASSERT_EQ(g_heard.size(), 1u);
  EXPECT_EQ(g_heard[0].address, 0xFFFFDCu);
  EXPECT_EQ(g_heard[0].kind, 0x14);
  EXPECT_EQ(m().run.cycles, 1 + 5);
  EXPECT_NE(cell(0xFFFFDC).marks & kMarkRead, 0u);
  // The data record of the vector read, then the branch from the
  // instruction that asked for the reset.
  ASSERT_EQ(m().trace_index, 2u);
  EXPECT_EQ(m().trace[0].kind, 0x32);
  EXPECT_EQ(m().trace[0].operand_address, 0xFFFFDCu);
  EXPECT_EQ(m().trace[1].kind, 0x01);
  EXPECT_EQ(m().trace[1].insn_address, kStart);
  EXPECT_EQ(m().trace[1].operand_address, kVectorTarget);
  // And the run goes on there.
  EXPECT_EQ(run(2), kRunBudgetUsed);
  EXPECT_EQ(pc(), kVectorTarget);
  EXPECT_EQ(m().run.instructions, 3u);
}

TEST_F(ResetInRun, AReadBreakOnTheVectorStopsAfterItIsTaken) {
  ASSERT_TRUE(set_data_break(m(), {0xFFFFDC, 1, 3, 0, 0, 0}));
  EXPECT_EQ(run(5), kRunReadBreak);
  EXPECT_EQ(m().run.stop_address, 0xFFFFDCu);
  EXPECT_EQ(pc(), kVectorTarget);
  EXPECT_EQ(m().cpu.a, 0u);
  EXPECT_EQ(m().run.instructions, 1u);
}

TEST_F(ResetInRun, AVectorThatCannotBeReadOrLeadsNowhereStopsTheRun) {
  cell(0xFFFFDC).flags &= ~kCellReadable;
  refresh_plain(cell(0xFFFFDC));
  EXPECT_EQ(run(5), kRunBadRead);
  EXPECT_EQ(m().run.stop_address, 0xFFFFDCu);
  SetUp();
  put(0xFFFFDC, {0x00, 0x02, 0x40, 0x00});  // bank 0x40 has no memory
  EXPECT_EQ(run(5), kRunNoCode);
  EXPECT_EQ(m().run.stop_address, 0x400200u);
  EXPECT_EQ(pc(), 0x400200u);
}

// Outside a run the reset reads the vector straight from bank 0xFF, its
// hook unheard; after either PCB:PC is the vector's value.
TEST_F(ResetInRun, AResetOutsideARunStartsAtTheVectorToo) {
  cell(0xFFFFDC).hook = listening;
  refresh_plain(cell(0xFFFFDC));
  ASSERT_TRUE(reset_cpu(m()));
  EXPECT_EQ(pc(), kVectorTarget);
  EXPECT_TRUE(g_heard.empty());
  m().profile = &kThirdCoreProfile;
  put(0xFFFFDC, {0x34, 0x12, 0x10, 0x00});
  put(kStart, {kFixture});
  m().cpu.pc = kStart & 0xFFFF;
  m().cpu.pcb = kStart >> 16;
  put(0x101234, {0x60, 0xFE});
  EXPECT_EQ(run(2), kRunBudgetUsed);
  EXPECT_EQ(pc(), 0x101234u);
}

// ---- Levels from the ICR bytes ------------------------------------------------------

// ICRs from 0xB0; interrupts 11-43 on ICRs 0-15, two each.
class IcrLevels : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    use_profile(m(), kSecondCoreProfile);
    m().config.level_data_address = 0xB0;
    m().config.interrupt_count = 20;
    map(0, 0xFFFF, 7);
    map(0xFF0000, 0xFFFFFF, 3);
  }
  void icr(uint32_t address, uint8_t value) { SimWriteByteAt(m(), 0, address, &value); }
  // The pending requests as (number, level).
  std::vector<std::pair<uint32_t, uint32_t>> pending() const {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const SimEventNode* n = m_->events.pending; n; n = n->next) out.emplace_back(n->number, n->level);
    return out;
  }
  using Pending = std::vector<std::pair<uint32_t, uint32_t>>;
  uint32_t level_of(uint32_t number) const {
    for (const SimEventNode* list : {m_->events.pending, m_->events.timer})
      for (const SimEventNode* n = list; n; n = n->next)
        if (n->number == number) return n->level;
    return 99;
  }
};

TEST_F(IcrLevels, TheRaisedInterruptIsTheLowestLevelFirstOnATie) {
  ASSERT_TRUE(reset_cpu_in_place(m()));  // every ICR 0xC7
  const int32_t numbers[] = {13, 15, 17, 19};
  raise_highest_request(m(), 4, numbers);
  EXPECT_EQ(pending(), Pending{});
  icr(0xB2, 4);  // 15 and 16
  icr(0xB4, 4);  // 19 and 20
  icr(0xB3, 6);  // 17 and 18
  raise_highest_request(m(), 4, numbers);
  EXPECT_EQ(pending(), (Pending{{15, 4}}));
  raise_highest_request(m(), 0, numbers);
  raise_highest_request(m(), -3, numbers);
  EXPECT_EQ(pending().size(), 1u);
}

// A number without an ICR, or whose ICR byte cannot be read, counts as
// level 7, as the interval interrupt's level does.
TEST_F(IcrLevels, AnIcrThatCannotBeReadCountsAsLevelSeven) {
  ASSERT_TRUE(reset_cpu_in_place(m()));
  icr(0xB0, 1);  // 11 and 12
  m().config.icr_assignment.icr[0] = -1;  // 11 has no ICR
  const int32_t numbers[] = {10, 11, 44, 300, -1};
  raise_highest_request(m(), 5, numbers);
  EXPECT_EQ(pending(), Pending{});
  uint32_t level = 0;
  EXPECT_FALSE(icr_level(m(), 11, level));
  EXPECT_TRUE(icr_level(m(), 12, level));
  EXPECT_EQ(level, 1u);
  // ICRs where there is no memory.
  m().config.level_data_address = 0x2000B0;
  EXPECT_FALSE(icr_level(m(), 12, level));
  EXPECT_EQ(request_level(m(), 12), 7u);
}

// The interval interrupt that a DIR request starts takes its level from
// the ICR byte at every tick: 7, never taken, while that byte cannot be
// read.
TEST_F(IcrLevels, TheIntervalInterruptTakesItsLevelFromTheIcrByte) {
  Cpu& c = m().cpu;
  c.i = 1;
  c.ilm = 7;
  c.ssp = 0x800;
  poke(0xFFFFFC - 4 * 13, {0x00, 0x30, 0x00, 0x00});  // vector 13: 0x003000
  m().config.level_data_address = 0x2000B0;  // no memory there
  set_interval_source(m(), 13, 1, kIntervalPeriodic);  // due at every tick after the first
  EXPECT_FALSE(SimTickIntervalInterrupt(m()));
  EXPECT_FALSE(SimTickIntervalInterrupt(m()));
  m().config.level_data_address = 0xB0;
  icr(0xB1, 2);  // 13 and 14
  EXPECT_TRUE(SimTickIntervalInterrupt(m()));
  EXPECT_EQ(c.ilm, 2u);
  EXPECT_EQ(c.pc, 0x3000u);
}

// The chip kind whose ICR window is two bytes puts every interrupt on the
// first ICR: writing it re-posts them all, writing another none.
TEST_F(IcrLevels, TheTwoByteWindowPutsEveryInterruptOnTheFirstIcr) {
  m().config.chip_code = cpui::kChipCodeFX;
  for (uint32_t n : {12u, 20u, 30u}) ASSERT_TRUE(set_request(m(), n, 5, 100, kRequestSet));
  icr(0xB1, 2);
  for (uint32_t n : {12u, 20u, 30u}) EXPECT_EQ(level_of(n), 5u) << n;
  icr(0xB0, 3);
  for (uint32_t n : {12u, 20u, 30u}) EXPECT_EQ(level_of(n), 3u) << n;
  uint32_t level = 0;
  ASSERT_TRUE(icr_level(m(), 40, level));
  EXPECT_EQ(level, 3u);
}

}  // namespace
