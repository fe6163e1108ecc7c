// The run loop and execution control on fresh machines: the budget, the
// run status of every kind of stop, the status and timer records, the
// trace-full limit, low-power passes, the plug-in's instruction events,
// fetch hooks through the hook stamp, and the remembered breaks.
#include <vector>

#include "targets/wv513f3/access_sequence.h"
#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/exec_control.h"
#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/tests/decode_fixture.h"

namespace {

using namespace wv513f3;

// With displacement 0xFE, which is -2, counted from the end of the two-byte instruction, BRA at
// 0x100000 goes to 0x100002 - 2 = 0x100000. The PC stays put however large the budget, so a test
// can count passes by instructions, at 2 cycles apiece.
inline constexpr uint8_t kBra = 0x60;
inline constexpr uint8_t kSelf = 0xFE;  // BRA's displacement to itself
inline constexpr uint8_t kFixture = 0x00;

// Bank 0 for the registers, code at 0x100000; a fixture record at byte 0.
class Run : public DecodeTest {
 protected:
  // Bank 0 gets access 3 and the code ranges 7, and tests rely on the difference: a run started at
  // 0x001000 must find no code, and a code break at 0x2000 must be refused. Event processing has
  // to be on, or timers and requests would stand still.
  void SetUp() override {
    DecodeTest::SetUp();
    map(0, 0xFFFF, 3);
    map(0x100000, 0x10FFFF, 7);
    map(0xFF0000, 0xFFFFFF, 7);
    m().events.processing = true;
  }
  // PC at the address for the next run.
  void pc_at(uint32_t address) {
    m().cpu.pcb = static_cast<uint8_t>(address >> 16);
    m().cpu.pc = static_cast<uint16_t>(address);
  }
  // RunLoop counts budget_ down in place, so a test can read after the run how much was left.
  uint32_t run(uint32_t budget) {
    budget_ = budget;
    return RunLoop(m(), budget_);
  }
  uint32_t pc() const { return uint32_t{m_->cpu.pcb} << 16 | m_->cpu.pc; }
  // All four prefix variants get the same executor, and -1 means no separate count for a branch
  // not taken. An instruction already decoded keeps its copied executor and cycles, so tests put
  // the byte again after changing the record.
  void fixture(SimExecutor x, int32_t cycles = 1) {
    record(0, kFixture) = {fixture_decode, {x, x, x, x}, cycles, -1};
  }
  static void fixture_decode(Machine* m, DecodedInsn* e, const OpcodeRecord* r, uint32_t) {
    ++decodes_;
    e->executor = r->executor[m->decode.variant];
    e->cycles = r->cycles;
  }
  // Static, because the decoder is a plain function without access to the fixture. It carries over
  // from test to test, so a test that checks it must zero it first.
  static inline int decodes_ = 0;
  uint32_t budget_ = 0;
};

// An instruction that stays where it is, taking its entry's cycles.
uint32_t stay(Machine*, DecodedInsn* e) { return static_cast<uint32_t>(e->cycles); }

TEST_F(Run, TheBudgetIsTestedBeforeItIsDecremented) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  EXPECT_EQ(run(0), kRunBudgetUsed);
  EXPECT_EQ(m().run.instructions, 0u);
  EXPECT_EQ(budget_, 0u);
  EXPECT_EQ(run(3), kRunBudgetUsed);
  EXPECT_EQ(m().run.instructions, 3u);
  EXPECT_EQ(m().run.cycles, 6u);
  EXPECT_EQ(budget_, 0u);
  // A stop leaves what is left plus one: the pass that stopped.
  ASSERT_TRUE(set_code_break(m(), 0x100000, 2, nullptr));
  // Counters run on across runs: three more instructions take the total from 3 to 6, while budget_
  // ends at 8, not 7.
  EXPECT_EQ(run(10), kRunCodeBreak);
  EXPECT_EQ(m().run.instructions, 6u);
  EXPECT_EQ(budget_, 10u - 3 + 1);
  EXPECT_EQ(m().run.stop_address, 0x100000u);
}

TEST_F(Run, NothingRunsWithoutCodeAtPcOrWithoutRegisters) {
  pc_at(0x500000);
  EXPECT_EQ(run(5), kRunNoCode);
  EXPECT_EQ(m().run.stop_address, 0x500000u);
  pc_at(0x001000);
  EXPECT_EQ(run(5), kRunNoCode);
  EXPECT_EQ(m().run.stop_address, 0x001000u);
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  // Bank 2 lies at 0x180 + 2 * 0x10 = 0x1A0, the stop address expected below. The missing register
  // bank must be noticed before the first instruction, so the count stays 0.
  m().cpu.rp = 2;
  m().cpu.register_bank = nullptr;
  EXPECT_EQ(run(5), kRunBadRead);
  EXPECT_EQ(m().run.stop_address, 0x1A0u);
  EXPECT_EQ(m().run.instructions, 0u);
}

// Executors that record a stop and then abandon the instruction.
uint32_t read_hit_then_refused_write(Machine* m, DecodedInsn*) {
  // The flag has to be set first: refuse_access does not come back, which is also why no value is
  // returned after it.
  m->run.stop_flags |= kStopReadBreak;
  refuse_access(*m, kStopWriteRefused, 0x1234);
}
uint32_t write_hit_then_refused_read(Machine* m, DecodedInsn*) {
  m->run.stop_flags |= kStopWriteBreak;
  refuse_access(*m, kStopReadRefused, 0x1234);
}
uint32_t reset_then_refused_read(Machine* m, DecodedInsn*) {
  m->run.stop_flags |= kStopReset;
  refuse_access(*m, kStopReadRefused, 0x1234);
}
uint32_t no_event_node(Machine* m, DecodedInsn* e) {
  m->run.stop_flags |= kStopNoEvent;
  return static_cast<uint32_t>(e->cycles);
}

TEST_F(Run, TheRunStatusNamesTheStopThatEndedTheRun) {
  struct Case {
    SimExecutor executor;
    uint32_t status;
    uint32_t flags;
  };
  // A refused access outranks a break hit recorded earlier in the same instruction, and the hit's
  // flag is gone from stop_flags afterwards. A reset request outranks the refusal, and there both
  // flags stay.
  const Case cases[] = {
      {read_hit_then_refused_write, kRunBadWrite, kStopWriteRefused},
      {write_hit_then_refused_read, kRunBadRead, kStopReadRefused},
      // A reset request still pending at the end.
      {reset_then_refused_read, kRunResetPending, kStopReset | kStopReadRefused},
      {no_event_node, kRunGeneral, kStopNoEvent},
  };
  for (const Case& c : cases) {
    fixture(c.executor);
    put(0x100000, {kFixture});
    pc_at(0x100000);
    EXPECT_EQ(run(5), c.status);
    EXPECT_EQ(m().run.stop_flags, c.flags);
  }
}

TEST_F(Run, TheStatusRecordSaysWhyARunEnded) {
  struct Case {
    uint32_t run_status;
    bool abort;
    int32_t state, cause, detail, word6;
  };
  // Prefilled into the whole record, so a word that still reads 0x55 afterwards is one fill_status
  // left alone.
  constexpr int32_t kKept = 0x55;
  constexpr int32_t kProgram = 0x123456;
  constexpr int32_t kStop = 0x00ABCD;
  // The low byte of the run status does not alter the cause: 0x0103 gives 11 just as 0x0100 does,
  // until an abort turns it into 1. Statuses 0x0800 and 0x0C00 report the program address in the
  // stop address word, their neighbours the stop address. 0x1000 sets the cause but leaves the
  // state word as it was.
  const Case cases[] = {
      {0x0000, false, 2, 1, kKept, kKept},
      {0x0100, false, 2, 11, kKept, kKept},
      {0x0103, false, 2, 11, kKept, kKept},  // in low-power mode 3
      {0x0100, true, 2, 1, kKept, kKept},
      {0x0800, false, 2, 5, 4, kProgram},
      {0x0900, false, 2, 7, 1, kStop},
      {0x0A00, false, 2, 7, 2, kStop},
      {0x0C00, false, 2, 2, 4, kProgram},
      {0x0D00, false, 2, 2, 1, kStop},
      {0x0E00, false, 2, 2, 2, kStop},
      {0x1000, false, kKept, 8, kKept, kKept},
      {0x0200, false, 2, 17, kKept, kKept},
      {0x8000, false, 2, 17, kKept, kKept},
  };
  for (const Case& c : cases) {
    ExecControl x;
    x.run_status = c.run_status;
    x.abort = c.abort;
    x.program_address = kProgram;
    m().run.stop_address = kStop;
    WvdiExecStatus s;
    for (int32_t& w : s.word) w = kKept;
    fill_status(s, x, m().run);
    EXPECT_EQ(s.word[kExecStateWord], c.state) << std::hex << c.run_status;
    EXPECT_EQ(s.word[kExecCauseWord], c.cause) << std::hex << c.run_status;
    EXPECT_EQ(s.word[kExecCauseDetailWord], c.detail) << std::hex << c.run_status;
    EXPECT_EQ(s.word[kExecStopAddressWord], c.word6) << std::hex << c.run_status;
    EXPECT_EQ(s.word[kExecProgramAddressWord], kProgram);
    const bool break_cause = c.cause == 5 || c.cause == 7;
    EXPECT_EQ(s.word[13], break_cause ? 0 : kKept) << std::hex << c.run_status;
    EXPECT_EQ(s.word[14], break_cause ? 0 : kKept) << std::hex << c.run_status;
  }
}

TEST_F(Run, TheTimerRecordSplitsCountersPast32Bits) {
  ExecControl x;
  x.start_cycles = 0x0000000100000000ull;
  x.start_instructions = 4;
  m().run.cycles = 0x0001000200000003ull;
  m().run.instructions = 0x0000000100000005ull;
  WvdiTimerRecord t{};
  fill_timer(t, x, m().run);
  // Cycle counts are split into 16, 16 and 32 bits: 0x0001000200000003 gives 1, 2, 3 in words 9 to
  // 11, and less start_cycles, 0x0001000100000003, it gives 1, 1, 3 in words 12 to 14. Instruction
  // counts are split into two 32-bit halves: 1, 5 for the total, and 1, 1 once the 4 of
  // start_instructions is taken off.
  const uint32_t want[19] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0x0002, 3, 1, 0x0001, 3, 1, 5, 1, 1};
  for (int i = 0; i < 19; ++i) EXPECT_EQ(t.word[i], want[i]) << i;
  EXPECT_EQ(x.last_cycles, m().run.cycles);
  EXPECT_EQ(x.last_instructions, m().run.instructions);
  clear_counters(m().run, x);
  EXPECT_EQ(m().run.cycles + m().run.instructions + x.last_cycles + x.start_instructions, 0u);
}

TEST_F(Run, TheTraceFullLimitStopsAtTwoThousandInstructions) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  m().run.trace_control = kTraceBranches;
  ExecControl x;
  x.trace_full_mode = true;
  // The budget of 100000 is cut to the 2000 instructions the limit allows, and the run then ends
  // as an ordinary used-up budget. The trace-full status appears on the next attempt.
  run_once(m(), x, RunKind::kGo, 100000, nullptr);
  EXPECT_EQ(x.run_status, kRunBudgetUsed);
  EXPECT_EQ(m().run.instructions, 2000u);
  // The 2001st instruction is refused, and so is a step, each with cause
  // 8; the refusal starts the count again.
  run_once(m(), x, RunKind::kGo, 100000, nullptr);
  EXPECT_EQ(x.run_status, kRunTraceFull);
  EXPECT_EQ(m().run.instructions, 2000u);
  WvdiExecStatus s{};
  fill_status(s, x, m().run);
  EXPECT_EQ(s.word[kExecCauseWord], 8);
  // The refused run has restarted the count, so this step is carried out: 2000 becomes 2001 and
  // trace_total reads 1.
  run_once(m(), x, RunKind::kStep, 100000, nullptr);
  EXPECT_EQ(m().run.instructions, 2001u);
  EXPECT_EQ(x.trace_total, 1u);
  // Without branch tracing the limit does not apply.
  m().run.trace_control = 0;
  run_once(m(), x, RunKind::kGo, 5000, nullptr);
  EXPECT_EQ(m().run.instructions, 7001u);
}

TEST_F(Run, AStepTakesTheSteppingInterruptSetting) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  m().events.interrupt_setting[0] = 0;
  m().events.interrupt_setting[1] = 1;
  m().cpu.i = 1;
  m().cpu.ilm = 7;
  m().cpu.tbr = 0xFFFC;
  set_request(m(), 20, 3, 0, kRequestSet);
  ExecControl x;
  run_once(m(), x, RunKind::kStep, 100000, nullptr);
  // Suppressed while stepping: the one-shot request is dropped untaken,
  // and the normal setting is back afterwards.
  EXPECT_EQ(pc(), 0x100000u);
  EXPECT_EQ(m().events.pending, nullptr);
  EXPECT_FALSE(m().events.suppression);
  EXPECT_EQ(m().run.instructions, 1u);
}

TEST_F(Run, ALowPowerPassAdvancesTheEventsOnly) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  m().cpu.low_power = 3;
  m().cpu.i = 0;
  set_request(m(), 20, 7, 100, kRequestSet);
  // Every low-power pass uses one unit of budget and takes one off the timer, so 100 - 30 leaves
  // 70. The mode comes back in the low bits of the status.
  EXPECT_EQ(run(30), kRunBudgetUsed | 3);
  EXPECT_EQ(m().run.instructions, 0u);
  EXPECT_EQ(m().run.cycles, 0u);
  ASSERT_NE(m().events.timer, nullptr);
  // 80 passes outlast the 70 remaining, so the request falls due during this run and the CPU still
  // sleeps on.
  EXPECT_EQ(m().events.timer->remaining, 70u);
  // Level 7 never wakes the CPU.
  EXPECT_EQ(run(80), kRunBudgetUsed | 3);
  // Without event processing nothing advances.
  m().events.processing = false;
  set_request(m(), 21, 7, 100, kRequestSet);
  run(30);
  EXPECT_EQ(m().events.timer->remaining, 100u);
  EXPECT_EQ(m().run.instructions, 0u);
}

TEST_F(Run, AnInstructionWithoutCyclesNeitherAdvancesNorTicks) {
  fixture(stay, 0);
  put(0x100000, {kFixture});
  pc_at(0x100000);
  m().cpu.i = 0;
  set_interval_source(m(), 16, 5, kIntervalPeriodic);
  set_request(m(), 20, 3, 10, kRequestSet);
  run(4);
  EXPECT_EQ(m().events.interval_counter, 6u);
  EXPECT_EQ(m().events.timer->remaining, 10u);
  // Four instructions of two cycles take 8 off the timer, 10 to 2, but 4 off the interval counter,
  // 6 to 2: the timer goes by cycles, the interval source by instructions.
  fixture(stay, 2);
  put(0x100000, {kFixture});
  run(4);
  EXPECT_EQ(m().events.interval_counter, 2u);
  EXPECT_EQ(m().events.timer->remaining, 2u);
}

// POPW with an empty list is such an instruction.
TEST_F(Run, PopwOfAnEmptyListNeitherAdvancesNorTicks) {
  // Unlike the stay executor, POPW moves on to the next instruction, so four copies are needed for
  // four passes.
  put(0x100000, {0x5F, 0x00, 0x5F, 0x00, 0x5F, 0x00, 0x5F, 0x00});
  pc_at(0x100000);
  m().cpu.i = 0;
  set_interval_source(m(), 16, 5, kIntervalPeriodic);
  set_request(m(), 20, 3, 10, kRequestSet);
  run(4);
  EXPECT_EQ(m().run.instructions, 4u);
  EXPECT_EQ(m().run.cycles, 0u);
  EXPECT_EQ(m().events.interval_counter, 6u);
  EXPECT_EQ(m().events.timer->remaining, 10u);
}

struct Heard {
  std::vector<uint32_t> starts;
  std::vector<uint32_t> start_cycles;
  int ends = 0;
};
// Global because the plug-in's callbacks are plain functions with no context argument; the test
// clears it before use.
Heard g_plugin;
void plugin_start(const uint32_t* record) {
  g_plugin.starts.push_back(record[0]);
  g_plugin.start_cycles.push_back(record[1]);
}
// The returned 3 is added to the instruction's own cycles: BRA's 2 become 5, hence starts at 0, 5,
// 10 and 15 and a total of 20.
int32_t plugin_end(uint32_t) {
  ++g_plugin.ends;
  return 3;
}
inline constexpr InsEvents kPlugin{plugin_start, plugin_end};

TEST_F(Run, ThePluginHearsOfEveryInstruction) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  g_plugin = {};
  ExecControl x;
  run_once(m(), x, RunKind::kGo, 4, &kPlugin);
  EXPECT_EQ(g_plugin.starts, std::vector<uint32_t>(4, 0x100000));
  EXPECT_EQ(g_plugin.start_cycles, (std::vector<uint32_t>{0, 5, 10, 15}));
  EXPECT_EQ(g_plugin.ends, 4);
  EXPECT_EQ(m().run.cycles, 20u);
  // Only while a run has them active.
  EXPECT_EQ(m().run.plugin, nullptr);
  run_once(m(), x, RunKind::kGo, 4, nullptr);
  EXPECT_EQ(g_plugin.ends, 4);
}

std::vector<uint32_t> g_fetched;
int32_t listening(Machine*, uint32_t address, void*, int32_t kind, uint32_t, uint32_t, uint32_t*, int32_t) {
  if (kind == 0x11) g_fetched.push_back(address);
  return 1;
}

TEST_F(Run, AHookSetOnACachedInstructionIsHeardWithoutADecode) {
  fixture(stay, 1);
  put(0x100000, {kFixture});
  pc_at(0x100000);
  decodes_ = 0;
  g_fetched.clear();
  run(3);
  EXPECT_EQ(decodes_, 1);
  // The entry decoded above stays in use when the hook is set and when it is removed. The two
  // passes between are heard, one fetch apiece for the one-byte instruction, and decodes_ stays at
  // 1.
  ASSERT_EQ(set_hook_range(m(), 0x100000, 0x100000, listening), 0);
  run(2);
  EXPECT_EQ(g_fetched, (std::vector<uint32_t>{0x100000, 0x100000}));
  ASSERT_EQ(set_hook_range(m(), 0x100000, 0x100000, nullptr), 0);
  run(2);
  EXPECT_EQ(g_fetched.size(), 2u);
  EXPECT_EQ(decodes_, 1);
  EXPECT_NE(cell(0x100000).decoded->executor, nullptr);
}

TEST_F(Run, AGenerationThatComesRoundLeavesNoStampCurrent) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  // The last generation that fits in 16 bits. One more raise would wrap, so numbering restarts at
  // kFirstHookGeneration and the stamps are zeroed; otherwise an old stamp could match a
  // generation reached again later.
  m().hook_generation = static_cast<uint16_t>(0x10000 - kHookGenerationStep);
  run(2);
  EXPECT_EQ(cell(0x100000).decoded->hook_stamp, 0x10000 - kHookGenerationStep);
  raise_hook_generation(m());
  EXPECT_EQ(m().hook_generation, kFirstHookGeneration);
  EXPECT_EQ(cell(0x100000).decoded->hook_stamp, 0);
}

int g_callbacks = 0;
uint32_t g_callback_address = 0;
int32_t on_hit(int32_t, uint32_t address) {
  ++g_callbacks;
  g_callback_address = address;
  return 0;
}

TEST_F(Run, ABreakWithoutItsStopBitOnlyCallsBack) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  ASSERT_TRUE(set_code_break(m(), 0x100000, 1, on_hit));
  // Overwrites the flags so that the break stays armed but no longer stops. All ten passes are
  // counted, yet the callback comes once, not on each hit past the count.
  cell(0x100000).decoded->break_flags = kBreakArmed;
  g_callbacks = 0;
  EXPECT_EQ(run(10), kRunBudgetUsed);
  EXPECT_EQ(g_callbacks, 1);
  EXPECT_EQ(g_callback_address, 0x100000u);
  EXPECT_EQ(armed_code_break(m(), 0x100000)->hit_count, 10);
  // Passed last, it is set back to 0 when the next run starts; disarmed,
  // it is not counted.
  cancel_code_break(m(), 0x100000);
  run(10);
  EXPECT_EQ(cell(0x100000).decoded->hit_count, 0);
  EXPECT_EQ(armed_code_break(m(), 0x100000), nullptr);
}

TEST_F(Run, RememberedBreaksGoWithTheirMemory) {
  put(0x100000, {kBra, kSelf});
  pc_at(0x100000);
  ASSERT_TRUE(set_code_break(m(), 0x100000, 100, nullptr));
  run(3);
  EXPECT_EQ(m().run.code_hit, cell(0x100000).decoded);
  // A cleared range forgets the breaks remembered in it.
  ASSERT_EQ(map_clear(m(), false, 0x100000, 0x1000FF), 0);
  EXPECT_EQ(m().run.code_hit, nullptr);
  // Mapped again, the code keeps its break.
  map(0x100000, 0x1000FF, 7);
  put(0x100000, {kBra, kSelf});
  run(3);
  // The count outlives clearing and remapping: 3 hits before and 3 after make 6.
  EXPECT_EQ(armed_code_break(m(), 0x100000)->hit_count, 6);
  // A freed bank takes its remembered breaks along.
  m().run.read_hit = {0x100010, &cell(0x100010), 1};
  ASSERT_EQ(map_clear(m(), true, 0, 0), 0);
  EXPECT_EQ(m().run.code_hit, nullptr);
  EXPECT_EQ(m().run.read_hit.cell, nullptr);
}

TEST_F(Run, AllBreaksCanBeCancelledAtOnce) {
  put(0x100000, {kBra, kSelf});
  ASSERT_TRUE(set_code_break(m(), 0x100000, 0, nullptr));
  const DataBreakRequest r{0x2000, 3, 1, 0, 0, 0};
  ASSERT_TRUE(set_data_break(m(), r));
  ASSERT_TRUE(set_data_break(m(), {0x2001, 1, 0, 0, 0, 0}));
  ASSERT_TRUE(set_data_break(m(), r));  // the same byte: one node
  // Two steps round the ring lead back to its start, so there are two nodes for three requests.
  EXPECT_EQ(m().break_ring->next->next, m().break_ring);
  disarm_code_breaks(m());
  free_access_breaks(m());
  EXPECT_EQ(armed_code_break(m(), 0x100000), nullptr);
  EXPECT_EQ(m().break_ring, nullptr);
  EXPECT_EQ(cell(0x2000).data_break, nullptr);
  EXPECT_EQ(cell(0x2001).data_break, nullptr);
  // Breaks go only where they can act.
  EXPECT_FALSE(set_code_break(m(), 0x2000, 0, nullptr));
  EXPECT_FALSE(set_data_break(m(), {0x500000, 3, 1, 0, 0, 0}));
}

TEST_F(Run, ADataBreakStoresItsKindsValueAndMaskBySize) {
  struct Case {
    DataBreakRequest request;
    DataBreakFill fill;
  };
  // Value and mask are cut to the size: for a byte, 0x1234 and 0xFF0F become 0x34 and 0x0F. The
  // 0xC0 bits mark a data condition and are absent when either value or mask is 0. Kind 4 is out
  // of range and gives an all-zero fill, with no access to break on.
  const Case cases[] = {
      {{0, 1, 0, 0x1234, 0xFF0F, 0}, {0x01 | 0xC0, 0x34, 0x0F}},
      {{0, 2, 1, 0x12345678, 0xFFFFFFFF, 0}, {0x08 | 0xC0, 0x5678, 0xFFFF}},
      {{0, 3, 2, 0x12345678, 0x0000FFFF, 0}, {0x30 | 0xC0, 0x12345678, 0xFFFF}},
      {{0, 3, 3, 0x12345678, 0xFFFF0000, 0}, {0x3F | 0xC0, 0x12345678, 0x0000FFFF}},
      // No data condition: a mask stored as 0 compares nothing.
      {{0, 2, 1, 0x77, 0, 0}, {0x08, 0x77, 0}},
      {{0, 3, 3, 0, 0xFFFFFFFF, 0}, {0x3F, 0, 0}},
      {{0, 3, 3, 0x12, 0, 0}, {0x3F, 0x12, 0}},
      {{0, 3, 4, 1, 1, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const DataBreakFill f = data_break_fill(c.request);
    EXPECT_EQ(f.flags, c.fill.flags) << c.request.size;
    EXPECT_EQ(f.compare, c.fill.compare) << c.request.size;
    EXPECT_EQ(f.mask, c.fill.mask) << c.request.size;
  }
}

uint32_t request_reset(Machine* m, DecodedInsn* e) {
  m->run.stop_flags |= kStopReset;
  m->run.current_cell = e->next_cell;
  return 1;
}

TEST_F(Run, AResetWithoutCodeAtTheResetAddressStopsThere) {
  fixture(request_reset);
  put(0x100000, {kFixture});
  pc_at(0x100000);
  // The requesting instruction finishes and is counted, then the reset moves the PC to 0x0FFC00,
  // just below the mapped code range. The run ends there with four units of its budget's passes
  // never executed as instructions.
  EXPECT_EQ(run(5), kRunNoCode);
  EXPECT_EQ(m().run.stop_address, 0x0FFC00u);
  EXPECT_EQ(pc(), 0x0FFC00u);
  EXPECT_EQ(m().run.instructions, 1u);
}

}  // namespace
