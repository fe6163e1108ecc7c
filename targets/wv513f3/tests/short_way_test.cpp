// The run loop's short way, where it calls an entry's executor without a
// test, against its long way, which a silent plug-in makes it take on
// every pass: on the loops of short_way.asm, with hooks, breaks, traces
// and self-modifying code that change what may run straight while the
// run goes on, and with budgets that end inside a run of short passes,
// every register, byte, mark, count, trace record and hook call is the
// same both ways. And the list of entries on the short way stays bounded
// however often code rewrites itself.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "targets/wv513f3/break_points.h"
#include "targets/wv513f3/chained_passes.h"
#include "targets/wv513f3/exec_control.h"
#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/sim.h"
#include "targets/wv513f3/tests/assembled_image.h"

namespace {

using namespace wv513f3;

inline constexpr uint32_t kWatched = 0x1000;

// What the hooks heard, and what the watch on kWatched does on its
// fifth write, per machine.
// A hook call, with the instruction count as the timer record reads it
// then.
struct Heard {
  uint32_t address;
  int32_t kind;
  uint32_t cycles_low;
  uint64_t instructions;
  bool operator==(const Heard&) const = default;
};
struct Listener {
  std::vector<Heard> heard;
  int writes = 0;
  std::function<void(Machine&)> on_fifth_write;
  // Again and again, so that it also happens deep in a long run.
  std::function<void(Machine&)> on_every_hundredth_write;
};
std::map<const Machine*, Listener> g_listeners;

int32_t fetch_hook(Machine* m, uint32_t address, void*, int32_t kind, uint32_t cycles_low, uint32_t, uint32_t*,
                   int32_t) {
  g_listeners[m].heard.push_back({address, kind, cycles_low, instructions_so_far(m->run)});
  return 1;
}

// The watch answers two extra cycles for every access, as a wait state.
int32_t watch_hook(Machine* m, uint32_t address, void*, int32_t kind, uint32_t cycles_low, uint32_t, uint32_t* extra,
                   int32_t) {
  Listener& l = g_listeners[m];
  l.heard.push_back({address, kind, cycles_low, instructions_so_far(m->run)});
  *extra = 2;
  if (address == kWatched && ++l.writes == 5 && l.on_fifth_write) l.on_fifth_write(*m);
  if (address == kWatched && l.writes % 100 == 0 && l.on_every_hundredth_write) l.on_every_hundredth_write(*m);
  return 1;
}

void silent_start(const uint32_t*) {}
int32_t silent_end(uint32_t) { return 0; }
// With the plug-in's instruction events active every pass goes the long
// way; these add nothing to what a run does.
inline constexpr InsEvents kSilentPlugin{silent_start, silent_end};

const AssembledImage& program() {
  static const AssembledImage image = [] {
    AssembledImage i;
    std::string why;
    EXPECT_TRUE(read_assembled_image(WV513F3_SHORT_WAY, i, why)) << why;
    return i;
  }();
  return image;
}
uint32_t label(const char* name) { return program().labels.at(name); }

// Everything a run leaves that the two ways must agree on.
struct Outcome {
  uint32_t status, budget, stop_flags, stop_address;
  uint64_t cycles, instructions;
  uint32_t a, pc, pcb, dtb, c, v, sp;
  bool n, z;
  std::vector<uint8_t> bytes, marks;
  std::vector<Heard> heard;
  std::vector<uint8_t> trace;
  uint32_t trace_index;
  int32_t break_hits;
  bool operator==(const Outcome&) const = default;
};

struct Case {
  const char* name;
  const char* start;
  // Before the first run, and between runs (after run i, i from 0).
  std::function<void(Machine&)> setup;
  std::function<void(Machine&, int)> between;
  std::vector<uint32_t> budgets;
};

class ShortWay {
 public:
  explicit ShortWay(bool long_way) : long_way_(long_way), m_(std::make_unique<Machine>()) {
    Machine& m = *m_;
    EXPECT_EQ(init_memory(m), 0);
    m.fill_word = 0;
    EXPECT_EQ(map_set(m, 0x0000, 0x1FFF, 3), 0);
    EXPECT_EQ(map_set(m, 0x2000, 0x2FFF, 7), 0);
    EXPECT_EQ(map_set(m, 0x3000, 0xFFFF, 3), 0);
    EXPECT_EQ(map_set(m, 0x100000, 0x10FFFF, 7), 0);
    for (const auto& [address, b] : program().bytes) EXPECT_TRUE(store_bytes(m, address, &b, 1));
    g_listeners[&m] = {};
  }
  ~ShortWay() { g_listeners.erase(m_.get()); }
  Machine& m() { return *m_; }

  Outcome run(uint32_t budget) {
    Machine& m = *m_;
    m.run.plugin = long_way_ ? &kSilentPlugin : nullptr;
    Outcome o{};
    o.status = RunLoop(m, budget);
    m.run.plugin = nullptr;
    o.budget = budget;
    o.stop_flags = m.run.stop_flags;
    o.stop_address = m.run.stop_address;
    o.cycles = m.run.cycles;
    o.instructions = m.run.instructions;
    const Cpu& c = m.cpu;
    o.a = c.a, o.pc = c.pc, o.pcb = c.pcb, o.dtb = c.dtb, o.c = c.c, o.v = c.v, o.n = c.n() != 0, o.z = c.z() != 0;
    o.sp = *c.stack_pointer;
    for (uint32_t a : {0x0000u, 0x100000u}) {
      const uint8_t* data = m.banks.data[a >> 16];
      const SimMemoryCell* cells = m.banks.cells[a >> 16];
      o.bytes.insert(o.bytes.end(), data, data + 0x4000);
      for (uint32_t i = 0; i < 0x4000; ++i) o.marks.push_back(static_cast<uint8_t>(cells[i].marks));
    }
    o.heard = g_listeners[&m].heard;
    const auto* t = reinterpret_cast<const uint8_t*>(m.trace);
    o.trace.assign(t, t + sizeof m.trace);
    o.trace_index = m.trace_index;
    const DecodedInsn* e = m.banks.cells[0][label("counted")].decoded;
    o.break_hits = e ? e->hit_count : -1;
    return o;
  }

 private:
  bool long_way_;
  std::unique_ptr<Machine> m_;
};

void start_at(Machine& m, uint32_t address) {
  m.cpu.pcb = static_cast<uint8_t>(address >> 16);
  m.cpu.pc = static_cast<uint16_t>(address);
}

// A run started by a call-back inside a run.
void run_inside(Machine& m) {
  uint32_t budget = 3;
  EXPECT_EQ(RunLoop(m, budget), kRunBudgetUsed);
}

// The same where the inner run may stop, as the calling loop's does when
// it starts from PC in the middle of a call.
void run_inside_for(Machine& m, uint32_t budget) { RunLoop(m, budget); }

void watch(Machine& m) { ASSERT_EQ(set_hook_range(m, kWatched, kWatched + 1, watch_hook), 0); }

// The words the calling loop's CALL, LINK, UNLINK and RET push and pop,
// and the bytes its MOVSI writes (short_way.asm).
inline constexpr uint32_t kStackLow = 0x17F0, kStackHigh = 0x17FF;
inline constexpr uint32_t kCopy = kWatched + 10;
// CALL's return offset and the RW3 that LINK saves.
inline constexpr uint32_t kReturnWord = 0x17FE, kFrameWord = 0x17FC;
void watch_stack(Machine& m) {
  watch(m);
  ASSERT_EQ(set_hook_range(m, kStackLow, kStackHigh, watch_hook), 0);
}
void watch_copy(Machine& m) {
  watch(m);
  ASSERT_EQ(set_hook_range(m, kCopy + 6, kCopy + 7, watch_hook), 0);
}

std::string describe(const Outcome& s, const Outcome& l) {
  std::string d;
  auto line = [&](const char* what, uint64_t a, uint64_t b) {
    if (a != b) d += std::string(what) + " " + std::to_string(a) + " short, " + std::to_string(b) + " long; ";
  };
  line("status", s.status, l.status);
  line("budget", s.budget, l.budget);
  line("stop flags", s.stop_flags, l.stop_flags);
  line("stop address", s.stop_address, l.stop_address);
  line("cycles", s.cycles, l.cycles);
  line("instructions", s.instructions, l.instructions);
  line("A", s.a, l.a);
  line("PC", s.pc, l.pc);
  line("SP", s.sp, l.sp);
  line("hook calls", s.heard.size(), l.heard.size());
  line("break hits", static_cast<uint64_t>(s.break_hits), static_cast<uint64_t>(l.break_hits));
  if (s.bytes != l.bytes) d += "bytes differ; ";
  if (s.marks != l.marks) d += "marks differ; ";
  if (s.heard != l.heard) d += "hook calls differ; ";
  if (s.trace != l.trace || s.trace_index != l.trace_index) d += "trace differs; ";
  return d.empty() ? "flags differ" : d;
}

TEST(ShortWay, RunsAsTheLongWayDoesWhateverChangesWhileItRuns) {
  const uint32_t counted = label("counted");
  // After the first few, budgets that end a run at, before and after the
  // edge of a chain's chunk of passes (chained_passes.h).
  const std::vector<uint32_t> budgets = {1,
                                         2,
                                         3,
                                         17,
                                         250,
                                         1000,
                                         4000,
                                         kChainChunk - 1,
                                         kChainChunk,
                                         kChainChunk + 1,
                                         2 * kChainChunk - 1,
                                         2 * kChainChunk,
                                         2 * kChainChunk + 1,
                                         kChainChunk * 3 + 2};
  const Case cases[] = {
      {"a plain loop", "counting", nullptr, nullptr, budgets},
      {"a watched write answering wait cycles", "counting", watch, nullptr, budgets},
      {"the watch hooks a byte of the loop while the run goes on", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_fifth_write = [](Machine& mm) {
           ASSERT_EQ(set_hook_range(mm, label("counted") + 1, label("counted") + 1, fetch_hook), 0);
         };
       },
       nullptr, budgets},
      {"the watch takes its own hook away while the run goes on", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_fifth_write = [](Machine& mm) {
           ASSERT_EQ(set_hook_range(mm, kWatched, kWatched + 1, nullptr), 0);
         };
       },
       nullptr, budgets},
      {"the watch arms a stopping break on the loop while the run goes on", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_fifth_write = [](Machine& mm) {
           ASSERT_TRUE(set_code_break(mm, label("counted"), 1, nullptr));
         };
       },
       nullptr, budgets},
      {"a break counted without stopping, then one that stops on its third pass", "counting",
       [counted](Machine& m) {
         ASSERT_TRUE(set_code_break(m, counted, 1, nullptr));
         set_break_flags(*m.banks.cells[0][counted].decoded, kBreakArmed);
       },
       [counted](Machine& m, int run) {
         if (run == 3) {
           ASSERT_TRUE(set_code_break(m, counted, 3, nullptr));
         }
         if (run == 4) {
           ASSERT_TRUE(cancel_code_break(m, counted));
         }
       },
       budgets},
      {"hooks set and taken away between runs", "counting", nullptr,
       [counted](Machine& m, int run) {
         if (run == 1) {
           ASSERT_EQ(set_hook_range(m, counted, counted + 2, fetch_hook), 0);
         }
         if (run == 3) {
           ASSERT_EQ(set_hook_range(m, counted, counted + 2, nullptr), 0);
         }
         if (run == 4) watch(m);
       },
       budgets},
      {"the watch clears the counters while the run goes on", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_fifth_write = [](Machine& mm) {
           ExecControl x{};
           clear_counters(mm.run, x);
         };
       },
       nullptr, budgets},
      {"the watch runs the machine itself for three passes", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_fifth_write = [](Machine& mm) { run_inside(mm); };
       },
       nullptr, budgets},
      {"the watch runs the machine itself on every hundredth write", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) { run_inside(mm); };
       },
       nullptr, budgets},
      {"a run from the watch on every hundredth write stops on a data break", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) {
           ASSERT_TRUE(set_data_break(mm, {kWatched, 2, 3, 0, 0, 0}));
           uint32_t budget = 20;
           EXPECT_EQ(RunLoop(mm, budget) & kRunCodeMask, kRunWriteBreak);
           cancel_data_break(mm, kWatched);
         };
       },
       nullptr, budgets},
      {"the watch clears the counters on every hundredth write", "counting",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) {
           ExecControl x{};
           clear_counters(mm.run, x);
         };
       },
       nullptr, budgets},
      {"branch and data traces", "counting",
       [](Machine& m) { m.run.trace_control = kTraceBranches | kTraceData; }, nullptr, budgets},
      // Each run ends on DWBNZ, taken and then not, so that its flags are
      // seen before the next ADDW writes them again.
      {"branch traces, each run ending on DWBNZ", "counting",
       [](Machine& m) { m.run.trace_control = kTraceBranches; }, nullptr, {5, 3, 3, 3, 3 * 296, 1, 5}},
      {"branch traces, DWBNZ from the negative side through 0x8000", "negative",
       [](Machine& m) { m.run.trace_control = kTraceBranches; }, nullptr, {3, 2, 2, 2, 2}},
      {"DWBNZ from the negative side through 0x8000", "negative", nullptr, nullptr, {3, 2, 2, 2, 2}},
      {"a data break that stops on the fourth write of the watched word", "counting",
       [](Machine& m) { ASSERT_TRUE(set_data_break(m, {kWatched, 2, 3, 0, 0, 3})); }, nullptr, budgets},
      {"the watch asks for an interrupt on every hundredth write", "counting",
       [](Machine& m) {
         watch(m);
         // Taken at once: its vector's bank has no memory, so that the
         // run stops where it is taken.
         m.events.processing = true;
         m.cpu.i = 1;
         m.cpu.ilm = 7;
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) {
           ASSERT_TRUE(set_request(mm, 20, 3, 0, kRequestSet));
         };
       },
       nullptr, budgets},
      {"the watch starts the interval source on every hundredth write", "counting",
       [](Machine& m) {
         watch(m);
         m.events.processing = true;
         m.cpu.i = 1;
         m.cpu.ilm = 7;
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) {
           set_interval_source(mm, 20, 7, kIntervalOneShot);
         };
       },
       nullptr, budgets},
      {"instructions on register bank 0 under CMR", "common", watch, nullptr, budgets},
      {"a loop that rewrites one of its instructions", "patching", watch, nullptr, budgets},
      {"far jumps into a bank whose entries are not made yet", "hopping", watch, nullptr, budgets},
      {"a run off the end of the code area", "falling", nullptr, nullptr, {2, 5, 5}},
      // Calls, frames and a short block move, whose longer ways end their
      // passes themselves inside a chain.
      {"calls, frames and a block move", "calling", nullptr, nullptr, budgets},
      {"calls, frames and a block move, the stack watched", "calling", watch_stack, nullptr, budgets},
      {"calls, frames and a block move, the last bytes copied watched", "calling", watch_copy, nullptr, budgets},
      {"calls, frames and a block move under branch traces", "calling",
       [](Machine& m) { m.run.trace_control = kTraceBranches; }, nullptr, budgets},
      {"calls, frames and a block move under data traces", "calling",
       [](Machine& m) { m.run.trace_control = kTraceData; }, nullptr, budgets},
      {"calls, frames and a block move, the stack watched from the fifth write on", "calling",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_fifth_write = [](Machine& mm) { watch_stack(mm); };
       },
       nullptr, budgets},
      {"calls, frames and a block move, the watch running the machine on every hundredth write", "calling",
       [](Machine& m) {
         watch_stack(m);
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) { run_inside_for(mm, 3); };
       },
       nullptr, budgets},
      {"calls, frames and a block move, a data break stopping on the fiftieth read of the return address",
       "calling", [](Machine& m) { ASSERT_TRUE(set_data_break(m, {kReturnWord, 1, 3, 0, 0, 49})); }, nullptr,
       budgets},
      {"calls, frames and a block move, a run from the watch stopping on a data break on the frame word",
       "calling",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) {
           ASSERT_TRUE(set_data_break(mm, {kFrameWord, 3, 3, 0, 0, 0}));
           run_inside_for(mm, 20);
           cancel_data_break(mm, kFrameWord);
         };
       },
       nullptr, budgets},
      {"calls, frames and a block move, the counters cleared on every hundredth write", "calling",
       [](Machine& m) {
         watch(m);
         g_listeners[&m].on_every_hundredth_write = [](Machine& mm) {
           ExecControl x{};
           clear_counters(mm.run, x);
         };
       },
       nullptr, budgets},
      {"code written over by the debugger between runs", "counting", nullptr,
       [counted](Machine& m, int run) {
         // ADDW A,#1 becomes ADDW A,#3, and back.
         const uint8_t step = run == 2 ? 3 : 1;
         if (run == 2 || run == 4) {
           ASSERT_TRUE(store_bytes(m, counted + 1, &step, 1));
         }
       },
       budgets},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShortWay straight(false), long_way(true);
    for (ShortWay* w : {&straight, &long_way}) {
      if (c.setup) c.setup(w->m());
      start_at(w->m(), label(c.start));
    }
    for (size_t i = 0; i < c.budgets.size(); ++i) {
      const Outcome s = straight.run(c.budgets[i]);
      const Outcome l = long_way.run(c.budgets[i]);
      if (!(s == l)) {
        ADD_FAILURE() << "run " << i << " with budget " << c.budgets[i] << ": " << describe(s, l);
        break;
      }
      for (ShortWay* w : {&straight, &long_way})
        if (c.between) c.between(w->m(), static_cast<int>(i));
    }
  }
}

// The odd cases of the table above do happen: a hook set while the run
// goes on is heard on every pass after it, an armed break stops the loop,
// the rewritten instruction runs as written, the far side runs, and the
// run off the code area stops where code ends.
TEST(ShortWay, TheOddCasesHappen) {
  {
    ShortWay w(false);
    watch(w.m());
    g_listeners[&w.m()].on_fifth_write = [](Machine& mm) {
      ASSERT_EQ(set_hook_range(mm, label("counted") + 1, label("counted") + 1, fetch_hook), 0);
    };
    start_at(w.m(), label("counting"));
    w.run(2 + 3 * 20);
    int fetches = 0;
    for (const Heard& h : g_listeners[&w.m()].heard) fetches += h.address == label("counted") + 1;
    // Heard from the sixth pass of ADDW on.
    EXPECT_EQ(fetches, 20 - 5);
  }
  {
    ShortWay w(false);
    watch(w.m());
    g_listeners[&w.m()].on_fifth_write = [](Machine& mm) {
      ASSERT_TRUE(set_code_break(mm, label("counted"), 1, nullptr));
    };
    start_at(w.m(), label("counting"));
    const Outcome o = w.run(1000);
    // Armed in the fifth pass, passed on the sixth, hit on the seventh.
    EXPECT_EQ(o.status & kRunCodeMask, kRunCodeBreak);
    EXPECT_EQ(o.instructions, 2u + 3 * 6);
  }
  {
    // The outer run takes its own budget, the inner's passes counted too.
    ShortWay w(false);
    watch(w.m());
    g_listeners[&w.m()].on_fifth_write = [](Machine& mm) { run_inside(mm); };
    start_at(w.m(), label("counting"));
    const Outcome o = w.run(50);
    EXPECT_EQ(o.status, kRunBudgetUsed);
    EXPECT_EQ(o.instructions, 50u + 3);
  }
  {
    ShortWay w(false);
    start_at(w.m(), label("patching"));
    w.run(1000);
    uint16_t rw4;
    std::memcpy(&rw4, w.m().cpu.register_bank + 8, 2);
    EXPECT_NE(rw4, 0u);
  }
  {
    ShortWay w(false);
    start_at(w.m(), label("hopping"));
    // Ten passes of JMPP, ADDW, MOVW, JMPP, DWBNZ.
    const Outcome o = w.run(1 + 5 * 10);
    EXPECT_EQ(o.a & 0xFFFF, 2u * 10);
    EXPECT_EQ(o.pc, label("hop"));
  }
  {
    ShortWay w(false);
    start_at(w.m(), label("falling"));
    const Outcome o = w.run(10);
    EXPECT_EQ(o.status & kRunCodeMask, kRunNoCode);
    EXPECT_EQ(o.stop_address, 0x3000u);
    EXPECT_EQ(o.instructions, 4u);
  }
}

// An instruction written over after every few passes is listed for the
// short way again each time it is put back; the list is cut back before
// it outgrows twice the entries there are, and the entries on it still
// run straight.
TEST(ShortWay, TheListStaysBoundedWhileCodeRewritesItself) {
  ShortWay w(false);
  Machine& m = w.m();
  start_at(m, label("counting"));
  const uint32_t counted = label("counted");
  const uint8_t step = 1;
  size_t most = 0;
  for (int i = 0; i < 2 * 65536 + 1000; ++i) {
    uint32_t budget = 9;
    RunLoop(m, budget);
    ASSERT_TRUE(store_bytes(m, counted + 1, &step, 1));
    most = std::max(most, m.short_way.size());
  }
  // Only bank 0 has entries.
  EXPECT_LE(most, 2u * 65536);
  EXPECT_GT(m.short_way.size(), 0u);
  const DecodedInsn* e = m.banks.cells[0][counted].decoded;
  uint32_t budget = 40;
  RunLoop(m, budget);
  EXPECT_EQ(e->dispatch, chained_form_of(e->executor));
  // ADDW A,#imm has a chained form of its own.
  EXPECT_NE(e->dispatch, &chain_through_executor);
}

// A run of millions of passes on the short way ends as the long way's
// does; the chains return to the loop after each chunk of the budget, so
// that an unoptimized build, which makes no tail calls, does not run out
// of stack.
TEST(ShortWay, ALongRunEndsAsTheLongWaysDoes) {
  constexpr uint32_t kPasses = 3'000'000;
  ShortWay straight(false), long_way(true);
  for (ShortWay* w : {&straight, &long_way}) start_at(w->m(), label("counting"));
  const Outcome s = straight.run(kPasses);
  const Outcome l = long_way.run(kPasses);
  EXPECT_TRUE(s == l) << describe(s, l);
  EXPECT_EQ(s.status, kRunBudgetUsed);
  EXPECT_EQ(s.instructions, kPasses);
}

}  // namespace
