// The step's short way (taken while no duty is set) against its long way
// (which finds the views, the plain accesses and the DIR's place anew at
// every step): a change made between the steps of a go must reach the
// short way as it reaches the long one; and the counters kept as 64-bit
// totals give the timer record's words.
#include <functional>
#include <string>
#include <vector>

#include "targets/wd513s1/tests/core_fixture.h"

namespace wd513s1 {
namespace {

inline constexpr uint32_t kHandler = 0xFF2000;

struct Outcome {
  std::vector<int32_t> stops;
  uint32_t pc = 0, al = 0, ps = 0, ssp = 0;
  std::vector<uint32_t> counters;
  uint16_t traced = 0;
  bool aborted = false;
  uint8_t low_power = 0;
  std::string port_calls;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << "stops";
  for (int32_t s : o.stops) os << ' ' << s;
  os << " pc " << std::hex << o.pc << " al " << o.al << " ps " << o.ps << " ssp " << o.ssp << std::dec;
  os << " counters";
  for (uint32_t c : o.counters) os << ' ' << c;
  return os << " traced " << o.traced << " aborted " << o.aborted << " low power " << int{o.low_power} << " port "
            << o.port_calls;
}

class StepWays : public CoreTest {
 protected:
  // A go of four steps with the change made after the first; with
  // long_way every step is sent the long way.
  Outcome go(const std::function<void()>& set_up, const std::function<void()>& change, bool long_way) {
    SetUp();
    t.r[kPS] |= kFlagI | 7u << 13;
    vector(11, kHandler);
    vector(10, kHandler);
    poke(kHandler, {0x00, 0x00, 0x00, 0x00});
    poke16(0x2000, 0x1234);
    set_up();
    simrun::stand_ins().log_port = true;
    simrun::clear_stand_in_results();
    Outcome o;
    EXPECT_EQ(start_run(t), 0);
    for (int i = 0; i < 4; ++i) {
      if (long_way) t.step_duties |= kDutyPrepare;
      o.stops.push_back(exec_one(t));
      if (i == 0) {
        if (!long_way) {
          EXPECT_EQ(t.step_duties, 0) << "the steps after the first take the short way";
        }
        change();
      }
    }
    o.pc = full_pc(t);
    o.al = t.r[kAL];
    o.ps = t.r[kPS];
    o.ssp = t.r[kSSP];
    for (int w = 0; w < kCounterCount; ++w) o.counters.push_back(t.counter[w]);
    o.traced = t.trace.count;
    o.aborted = t.run.abort;
    o.low_power = t.run.low_power;
    o.port_calls = simrun::log_text();
    return o;
  }
  void vector(uint32_t n, uint32_t handler) {
    poke(0xFFFFFC - 4 * n,
         {static_cast<uint8_t>(handler), static_cast<uint8_t>(handler >> 8), static_cast<uint8_t>(handler >> 16)});
  }
  // The delayed request's ICR at level 3, below ILM 7.
  void delayed_request_level() {
    t.chip.irq_icr[32] = 1;
    poke(t.chip.icr_start + 1, {3});
  }
};

TEST_F(StepWays, AChangeBetweenTheStepsOfAGoReachesTheShortWayAsTheLongOne) {
  const std::initializer_list<uint8_t> kReads = {0x00, 0x5A, 0x00, 0x20, 0x00, 0x00};  // NOP; MOVW A,0x2000; NOPs
  struct Case {
    const char* what;
    std::function<void()> set_up, change;
    std::function<void(const Outcome&)> check;
  } cases[] = {
      {"the DIR moved out of the internal RAM onto a byte with its request set",
       [&] {
         delayed_request_level();
         poke(0xFF3000, {0x01});
         code({0x00, 0x00, 0x00, 0x00});
       },
       [&] { t.chip.dir_address[0] = 0xFF3000; },
       [&](const Outcome& o) { EXPECT_EQ(o.pc, kHandler + 2); }},
      {"the internal RAM's end moved below the DIR, whose page byte holds the request",
       [&] {
         delayed_request_level();
         t.chip.dir_address[0] = 0x0020;
         t.chip.in_ram[0] = 0x0010;
         views_may_change(t);
         poke(0x0020, {0x01});  // into the page
         t.chip.in_ram[0] = 0xFFFF;
         views_may_change(t);
         poke(0x0020, {0x00});  // into the internal RAM
         code({0x00, 0x00, 0x00, 0x00});
       },
       [&] {
         t.chip.in_ram[0] = 0x0010;
         views_may_change(t);
       },
       [&](const Outcome& o) { EXPECT_EQ(o.pc, kHandler + 2); }},
      {"a data break listed",
       [&] { code(kReads); },
       [&] {
         auto* n = new BreakNode{kDataBreak, {}, nullptr};
         n->word[0] = 1;     // in use
         n->word[4] = 0x2000;
         n->word[8] = 1;     // reads
         n->word[18] = 1;    // the first pass fires
         t.breaks = n;
         plain_access_may_change(t);
       },
       [&](const Outcome& o) { EXPECT_EQ(o.stops[1], kStopDataRead); }},
      {"the data page unmapped",
       [&] { code(kReads); },
       [&] { map(0x002000, 0x0020FF, 0); },
       [&](const Outcome& o) { EXPECT_EQ(o.stops[1], kStopRead); }},
      {"an input port listed",
       [&] { code(kReads); },
       [&] {
         PortEntry e;
         e.address = 0x2000;
         e.value = 1;  // word reads
         ASSERT_EQ(add_port(t.input_ports, e), 0);
         ports_changed(t);
       },
       [&](const Outcome& o) { EXPECT_NE(o.port_calls.find("port.access("), std::string::npos); }},
      {"core kind 64 while the code runs from the internal RAM",
       [&] {
         at(0x001000);
         code({0x00, 0x00, 0x00, 0x00});
       },
       [&] { chip(64); },
       [&](const Outcome& o) { EXPECT_EQ(o.pc, kHandler + 2) << "the in-RAM trap"; }},
      {"the trace recording",
       [&] { code({0x00, 0x00, 0x00, 0x00}); },
       [&] {
         t.trace.ring = std::make_unique<TraceRecord[]>(kTraceSlots);
         t.trace.state = kTraceRecording;
       },
       [&](const Outcome& o) { EXPECT_EQ(o.traced, 3u); }},
      // The operand bytes come from the page the fetch found while they
      // lie in it: a change of the page's bytes between the fetch and the
      // instruction must reach them.
      {"an operand byte written by the debugger after the fetch",
       [&] { code({0x00, 0x4A, 0x34, 0x12, 0x00, 0x00, 0x00}); },  // NOP; MOVW A,#1234; NOPs
       [&] {
         const uint8_t high = 0x56;
         ASSERT_EQ(block_write(t, kCode + 3, 0, 1, &high), 0);
       },
       [&](const Outcome& o) { EXPECT_EQ(o.al, 0x5634u); }},
      {"the code page's bytes moved from the internal RAM to the bank's page after the fetch",
       [&] {
         t.chip.in_ram[0] = 0x0010;
         views_may_change(t);
         poke(0x001003, {0x56, 0x00, 0x00, 0x00});  // into the page
         t.chip.in_ram[0] = 0xFFFF;
         views_may_change(t);
         at(0x001000);
         code({0x00, 0x4A, 0x34, 0x12, 0x00, 0x00, 0x00});  // into the internal RAM
       },
       [&] {
         t.chip.in_ram[0] = 0x0010;
         views_may_change(t);
       },
       [&](const Outcome& o) { EXPECT_EQ(o.al, 0x5634u) << "the high byte from the page"; }},
      {"a sleep",
       [&] { code({0x00, 0x00, 0x00, 0x00}); },
       [&] { t.run.low_power = kPowerSleep; },
       [&](const Outcome& o) { EXPECT_EQ(o.pc, kCode + 3) << "one step idled"; }},
      {"an abort",
       [&] { code({0x00, 0x00, 0x00, 0x00}); },
       [&] { abort_run(t); },
       [&](const Outcome& o) { EXPECT_TRUE(o.aborted); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome short_way = go(c.set_up, c.change, false);
    const Outcome long_way = go(c.set_up, c.change, true);
    EXPECT_EQ(short_way, long_way);
    c.check(short_way);
  }
}

// The marks an instruction leaves for the rest of its step (a prefix,
// an I/O write, an interrupt check of its own) send the short way's step
// on as the long way's.
TEST_F(StepWays, AnInstructionsMarksReachTheShortWayAsTheLongOne) {
  const struct {
    const char* what;
    std::vector<uint8_t> code;
    std::function<void()> set_up;
  } cases[] = {
      {"a string fill", {0x00, 0x6E, 0xC1, 0x00, 0x00},
       [&] {
         set_reg_word(0, 2);
         t.r[kAH] = 0x3000;
       }},
      {"a string fill with a request due", {0x00, 0x6E, 0xC1, 0x00, 0x00},
       [&] {
         set_reg_word(0, 2);
         t.r[kAH] = 0x3000;
         t.chip.irq_icr[0] = 0;
         poke(t.chip.icr_start, {1});
         request(0, 4, false);
       }},
      {"a bank prefix and NCC", {0x00, 0x04, 0x11, 0x5A, 0x00, 0x20, 0x00}, [] {}},
      {"a read of an unmapped page, which ends the step at once", {0x00, 0x5A, 0x00, 0x50, 0x00},
       [&] { map(0x005000, 0x0050FF, 0); }},
      {"a write to a read-only page", {0x00, 0x5B, 0x00, 0x50, 0x00}, [&] { map(0x005000, 0x0050FF, 5); }},
      {"a prefix refused", {0x00, 0x11, 0x6E, 0x81, 0x00}, [&] { set_reg_word(0, 0); }},
      {"an I/O write with a delayed request", {0x00, 0x54, 0x40, 0x00, 0x00, 0x00},
       [&] {
         t.chip.io_max[0] = 0xBF;
         delayed_request_level();
         t.chip.dir_address[0] = 0x0050;
         poke(0x0050, {0x01});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto set_up = [&] {
      for (size_t i = 0; i < c.code.size(); ++i) poke(kCode + static_cast<uint32_t>(i), {c.code[i]});
      c.set_up();
    };
    const Outcome short_way = go(set_up, [] {}, false);
    const Outcome long_way = go(set_up, [] {}, true);
    EXPECT_EQ(short_way, long_way);
  }
}

// The fetch of a start after a change of the map goes by the new map,
// though no step has prepared since.
TEST_F(StepWays, AStartAfterAMapChangeFetchesByTheNewMap) {
  code({0x00, 0x00});
  ASSERT_EQ(step(), 0);
  map(0xFF1000, 0xFF1FFF, 3);
  EXPECT_EQ(start_step(t, false), kStopFetch);
  EXPECT_EQ(t.run.fault_address, kCode + 1);
}

// An empty port slot answers -1 to the step's calls as the layer's
// forwarders do: the cycles reported answer a break, which aborts.
TEST_F(StepWays, AStepWithNoPortSimulationAnswersAsTheEmptySlots) {
  DebuggerCallbackTables tables = simrun::callback_record();
  tables.port = nullptr;
  ASSERT_TRUE(wvdi::take_callback_tables(&tables));
  code({0x00});
  EXPECT_EQ(step(), 0);
  EXPECT_TRUE(t.run.abort);
  EXPECT_EQ(full_pc(t), kCode + 1) << "no request taken";
  ASSERT_TRUE(wvdi::take_callback_tables(&simrun::callback_record()));
}

TEST_F(StepWays, TheCounterWordsWrapAndTellTheirOverflowAndTheRunCountsFromItsStart) {
  code({0x00, 0x00, 0x00});
  t.counter.insns = 0xFFFFFFFFu;
  t.counter.cycles = 0xFFFFFFFEu;
  start_run(t);
  ASSERT_EQ(exec_one(t), 0);
  ASSERT_EQ(exec_one(t), 0);
  struct Word {
    Counter word;
    uint32_t value;
  } words[] = {
      {kTotalInsnsOverflow, 1}, {kTotalInsns, 1},   {kRunInsnsOverflow, 0}, {kRunInsns, 2},
      {kTotalCyclesOverflow, 1}, {kTotalCycles, 0}, {kRunCyclesOverflow, 0}, {kRunCycles, 2},
      {kZero1, 0},               {kZero4, 0},
  };
  for (const Word& w : words) EXPECT_EQ(t.counter[w.word], w.value) << "word " << int{w.word};
  start_run(t);
  EXPECT_EQ(t.counter[kRunInsns], 0u);
  EXPECT_EQ(t.counter[kTotalInsnsOverflow], 1u) << "a start keeps the totals";
  clear_counters(t);
  for (int w = 0; w < kCounterCount; ++w) EXPECT_EQ(t.counter[w], 0u) << "word " << w;
}

}  // namespace
}  // namespace wd513s1
