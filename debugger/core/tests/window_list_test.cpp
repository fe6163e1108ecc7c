// The window list over test kinds: which open window gets which update
// after a change, the abort of a slow refresh, and closing windows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/core/windows/change_flags.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/load/load_state.h"
#include "debugger/engine/target/target_env.h"

namespace {

using fixture::HostFixture;
using fixture::TestKind;
using fixture::TestKinds;

// TestKinds records the events that each test window receives. The tests compare whole lists, so
// an extra or repeated event fails a test just as a missing one does.
class WindowListTest : public HostFixture {
 protected:
  // The engine's flags outlive the sessions of other tests.
  void SetUp() override {
    HostFixture::SetUp();
    DebClearChangeFlags();
  }
  void TearDown() override {
    // Tests here set the loaded flag by hand, and the abort test ends with it still set on
    // purpose. Without this line it would stay set after the test and could turn up as a reload in
    // a later one.
    load_loaded_flag_clear();
    HostFixture::TearDown();
  }
  CDebWindowList& list() { return DebGetCore()->window_list(); }
  // Every kind's window open, the source window as "main.c".
  void open_all() {
    // kKindMultiTrace is left out because the list has no window kind for it: Kind() answers null,
    // as AHostWithoutAKindHasNoSuchWindow checks.
    for (int32_t id : kKindSlots)
      if (id != kKindMultiTrace) kinds_.open(id, id == kKindSource ? "main.c" : "");
  }
  // Destroyed after TearDown has run but before the members of HostFixture, so the windows still
  // exist while the base class tears down.
  TestKinds kinds_;
};

TEST_F(WindowListTest, NothingChangedNothingIsSent) {
  open_all();
  // A mask of 0 adds no change of its own; any event would have to come from the engine's flags,
  // which SetUp cleared.
  EXPECT_EQ(list().RefreshAll(0), 1);
  for (int32_t id : kKindSlots)
    if (id != kKindMultiTrace) {
      EXPECT_TRUE(kinds_[id].events.empty()) << std::hex << id;
    }
}

// One change mask with the events it must cause. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct RefreshCase {
  const char* name;
  uint32_t mask;
  std::vector<std::pair<int32_t, std::vector<int32_t>>> expected;  // kinds without a row get nothing
};
// googletest finds this by argument-dependent lookup and prints the name for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

// The base is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefreshEvents : public WindowListTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(RefreshEvents, EachOpenWindowGetsTheEventOfItsMostImportantChange) {
  open_all();
  const RefreshCase& c = GetParam();
  EXPECT_EQ(list().RefreshAll(static_cast<int32_t>(c.mask)), 1);
  for (int32_t id : kKindSlots) {
    if (id == kKindMultiTrace) continue;
    // Stays empty for a kind without a row, so the comparison below also proves that such a window
    // was left alone. Should a kind have two rows, the last one counts.
    std::vector<int32_t> want;
    for (const auto& [kind, events] : c.expected)
      if (kind == id) want = events;
    EXPECT_EQ(kinds_[id].events, want) << std::hex << id;
  }
}

const std::vector<int32_t> k6{kEventReload};
// With several bits set, a window gets the event of one of them, and which one depends on its
// kind. For registers and memory together, kKindSource expects kEventRegisters alone, while
// kKindMemory, which has no row for registers, expects kEventMemory. For sequencer and program
// counter, the two sequence kinds expect event 0 and the others listed expect kEventPc. A change
// to the order of importance for a kind has to be matched in its rows here.
INSTANTIATE_TEST_SUITE_P(
    Masks, RefreshEvents,
    ::testing::Values(
        RefreshCase{"load",
                    kChangeLoad,
                    {{kKindSymbol, k6}, {kKindSource, k6}, {kKindAssembly, k6}, {kKindMemory, k6},
                     {kKindRegister, k6}, {kKindTrace, k6}, {kKindWatch1, k6}, {kKindWatch2, k6},
                     {kKindWatch3, k6}, {kKindWatch4, k6}, {kKindLocal, k6}, {kKindRamCheck, k6}}},
        RefreshCase{"registers_before_memory",
                    kChangeRegisters | kChangeMemory,
                    {{kKindSource, {kEventRegisters}}, {kKindAssembly, {kEventRegisters}},
                     {kKindMemory, {kEventMemory}}, {kKindRegister, {kEventRegisters}},
                     {kKindTrace, {kEventRegisters}}, {kKindWatch1, {kEventRegisters}},
                     {kKindWatch2, {kEventRegisters}}, {kKindWatch3, {kEventRegisters}},
                     {kKindWatch4, {kEventRegisters}}, {kKindLocal, {kEventRegisters}},
                     {kKindObject, {kEventRegisters}}, {kKindRealtimeMemory, {kEventMemory}},
                     {kKindRamCheck, {kEventMemory}}}},
        // The register window shows memory only of a stopped target; no
        // target answers no state.
        RefreshCase{"memory_of_a_target_not_stopped",
                    kChangeMemory,
                    {{kKindSource, {kEventMemory}}, {kKindAssembly, {kEventMemory}},
                     {kKindMemory, {kEventMemory}}, {kKindWatch1, {kEventMemory}},
                     {kKindWatch2, {kEventMemory}}, {kKindWatch3, {kEventMemory}},
                     {kKindWatch4, {kEventMemory}}, {kKindLocal, {kEventMemory}},
                     {kKindObject, {kEventMemory}}, {kKindRealtimeMemory, {kEventMemory}},
                     {kKindRamCheck, {kEventMemory}}}},
        RefreshCase{"realtime_memory_twice",
                    kChangeRealtimeMemory,
                    {{kKindRealtimeMemory, {kEventRealtimeMemory, kEventRealtimeMemory}}}},
        RefreshCase{"sequencer_and_pc",
                    kChangeSequencer | kChangePc,
                    {{kKindSource, {kEventPc}}, {kKindAssembly, {kEventPc}}, {kKindMemory, {kEventPc}},
                     {kKindRegister, {kEventPc}}, {kKindTrace, {kEventPc}}, {kKindWatch1, {kEventPc}},
                     {kKindWatch2, {kEventPc}}, {kKindWatch3, {kEventPc}}, {kKindWatch4, {kEventPc}},
                     {kKindLocal, {kEventPc}}, {kKindObject, {kEventPc}}, {kKindCoverage, {kEventPc}},
                     {kKindPerformance, {kEventPc}}, {kKindSequence, {0}}, {kKindSequenceGraph, {0}}}}),
    [](const ::testing::TestParamInfo<RefreshCase>& i) { return std::string(i.param.name); });

// -1 sets every bit of the mask, yet it does not reload by itself. The first refresh reloads
// because the engine's flag is set; the second has only the mask to go by.
TEST_F(WindowListTest, AllMinusOneLeavesTheReloadOutAndTheEngineFlagsCount) {
  kinds_.open(kKindSymbol);
  kinds_.open(kKindMemory);
  load_state().loaded = 1;
  EXPECT_EQ(list().RefreshAll(-1), 1);
  // The loaders' flag is the engine's: it counts, and is cleared after.
  EXPECT_EQ(kinds_[kKindSymbol].events, std::vector<int32_t>{kEventReload});
  // The first refresh has used up the flag, so the second call below shows what -1 does alone.
  EXPECT_EQ(load_loaded_flag_get(), 0);
  kinds_[kKindSymbol].events.clear();
  kinds_[kKindMemory].events.clear();
  list().RefreshAll(-1);
  EXPECT_TRUE(kinds_[kKindSymbol].events.empty());
  // With the reload left out, the program counter wins over the other set bits for this window,
  // memory included.
  EXPECT_EQ(kinds_[kKindMemory].events, (std::vector<int32_t>{kEventPc}));
}

// A setting of the RAM checker (here its log file) reaches its window
// once, and the refresh clears the flag.
TEST_F(WindowListTest, ARamCheckerSettingReachesItsWindowOnce) {
  kinds_.open(kKindRamCheck);
  ramchk_set_log_name("ram.log");
  EXPECT_EQ(list().RefreshAll(0), 1);
  // The mask was 0, so this event can come only from the flag that setting the log name raised.
  EXPECT_EQ(kinds_[kKindRamCheck].events, std::vector<int32_t>{kEventRamCheck});
  kinds_[kKindRamCheck].events.clear();
  EXPECT_EQ(list().RefreshAll(0), 1);
  EXPECT_TRUE(kinds_[kKindRamCheck].events.empty());
}

// SET SOURCE changes what the trace lines hold: the trace window draws
// them again at the next refresh.
TEST_F(WindowListTest, AChangedSourceModeRedrawsTheTraceWindow) {
  kinds_.open(kKindTrace);
  src_mode_set(0);
  EXPECT_EQ(list().RefreshAll(0), 1);
  src_mode_reset();
  EXPECT_EQ(kinds_[kKindTrace].events, std::vector<int32_t>{kEventTraceCleared});
}

// One window's refusal turns the answer to 0 but does not end the round: the register window still
// gets its event.
TEST_F(WindowListTest, ARefusedUpdateAnswersZero) {
  kinds_.open(kKindMemory).refuses = 1;
  kinds_.open(kKindRegister);
  EXPECT_EQ(list().RefreshAll(static_cast<int32_t>(kChangePc)), 0);
  EXPECT_EQ(kinds_[kKindRegister].events, std::vector<int32_t>{kEventPc});
}

// The symbol window's update takes 1100 ms and asks for an abort while the refresh is running. The
// windows after it are then skipped, which relies on the symbol kind being updated before the
// source and RAM check kinds. An abort is not a refusal, so the answer is still 1.
TEST_F(WindowListTest, ASlowRefreshShowsProgressAndAnAbortLeavesTheRestAndTheFlags) {
  open_all();
  kinds_[kKindSymbol].on_update = [](TestKind&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    DebGetCore()->RequestAbort();
    return 0;
  };
  load_state().loaded = 1;
  EXPECT_EQ(list().RefreshAll(0), 1);
  EXPECT_EQ(kinds_[kKindSymbol].events, std::vector<int32_t>{kEventReload});
  EXPECT_TRUE(kinds_[kKindSource].events.empty());
  EXPECT_TRUE(kinds_[kKindRamCheck].events.empty());
  // The flag survives the abort, so the load is still pending for the windows that were skipped.
  EXPECT_EQ(load_loaded_flag_get(), 1);
  EXPECT_EQ(DebGetCore()->progress_box(), nullptr);
}

// The same load without the delay or the abort: the RAM check window, skipped in the test above,
// gets its reload.
TEST_F(WindowListTest, AQuickRefreshShowsNoProgress) {
  open_all();
  load_state().loaded = 1;
  EXPECT_EQ(list().RefreshAll(0), 1);
  EXPECT_EQ(DebGetCore()->progress_box(), nullptr);
  EXPECT_EQ(kinds_[kKindRamCheck].events, std::vector<int32_t>{kEventReload});
}

TEST_F(WindowListTest, CloseAllWithTheKeepFlagLeavesOnlyTheCommandWindow) {
  open_all();
  // A second source window, so that closing has to deal with more than one window of the same
  // kind.
  kinds_.open(kKindSource, "second.c");
  list().CloseAll(1);
  for (int32_t id : kKindSlots)
    if (is_single_window_kind(id)) {
      // The bool on the right is compared as 0 or 1, so HasWindowKind must answer exactly 1 for an
      // open window, not just any nonzero value.
      EXPECT_EQ(list().HasWindowKind(id), id == kKindCommand) << std::hex << id;
    }
  EXPECT_EQ(list().GetLastSourceName(kKindSource), "");
  list().CloseAll(0);
  EXPECT_EQ(list().HasWindowKind(kKindCommand), 0);
}

// The window opened last is the active one, so the first successful close takes b.c. The memory
// window has to be activated before it can be closed this way, and a.c is still open at the end.
TEST_F(WindowListTest, ClosingTheActiveWindow) {
  EXPECT_EQ(list().CloseActive(), 0);
  kinds_.open(kKindMemory);
  kinds_.open(kKindSource, "a.c");
  kinds_.open(kKindSource, "b.c");
  EXPECT_EQ(list().GetLastSourceName(kKindSource), "b.c");
  EXPECT_EQ(list().GetActiveKind(), kKindSource);
  EXPECT_EQ(list().CloseActive(), 1);
  list().Activate(kKindMemory);
  EXPECT_EQ(list().CloseActive(), 1);
  EXPECT_EQ(list().HasWindowKind(kKindMemory), 0);
  // Another MDI child is active: a source window stays.
  list().Deactivate();
  EXPECT_EQ(list().CloseActive(), 0);
}

TEST_F(WindowListTest, ClosingASourceWindowLeavesTheOthersActivatable) {
  kinds_.open(kKindSource, "a.c");
  kinds_.open(kKindSource, "b.c");
  // b.c was opened last and so was active; a.c must still be found by its name once b.c is gone.
  list().UnregisterSource(kKindSource, "b.c");
  list().Activate(kKindSource, "a.c");
  EXPECT_EQ(list().GetActiveKind(), kKindSource);
  EXPECT_EQ(list().ActiveSource(), 1);
  EXPECT_EQ(list().GetLastSourceName(kKindSource), "a.c");
}

TEST_F(WindowListTest, ASourceWindowAnswersToTheNameItsDocumentFound) {
  kinds_.open(kKindSource, "main.c");
  list().NameSource("main.c", "/work/src/main.c");
  // Clears the active window first, so that the checks below prove the lookup by the new path and
  // not a state left over from opening.
  list().Deactivate();
  list().Activate(kKindSource, "/work/src/main.c");
  EXPECT_EQ(list().GetActiveKind(), kKindSource);
  EXPECT_EQ(list().ActiveSource(), 1);
  list().UnregisterSource(kKindSource, "/work/src/main.c");
  EXPECT_EQ(list().ActiveSource(), 0);
  // -1 means that no window is active.
  EXPECT_EQ(list().GetActiveKind(), -1);
}

TEST_F(WindowListTest, RegisteringIgnoresIdsOutsideTheRanges) {
  // A local object that is gone before TearDown runs, so the list must not keep a pointer to it.
  TestKind stray(0x3000);
  list().Register(&stray);
  EXPECT_EQ(list().HasWindowKind(0x3000), 0);
  EXPECT_EQ(list().GetActiveKind(), -1);
  // Answers 1 although no memory window has been opened in this test.
  EXPECT_EQ(list().OpenProperties(kKindMemory), 1);
}

TEST_F(WindowListTest, AHostWithoutAKindHasNoSuchWindow) {
  DebRegisterWindowKind(kKindTrace, nullptr);
  EXPECT_EQ(list().Kind(kKindTrace), nullptr);
  EXPECT_NE(list().Kind(kKindMemory), nullptr);
  EXPECT_EQ(list().Kind(kKindMultiTrace), nullptr);
}

// The index counts from 0, so kKindWatch3 gives 2 and kKindWatch2 gives 1; 0 is also the answer
// when no watch window is open. Opening the memory window last does not change the result, since
// other kinds do not count.
TEST_F(WindowListTest, TheTopmostWatchWindowIsTheOneLastActive) {
  EXPECT_EQ(list().TopmostWatchIndex(), 0);
  kinds_.open(kKindWatch2);
  kinds_.open(kKindWatch3);
  kinds_.open(kKindMemory);
  EXPECT_EQ(list().TopmostWatchIndex(), 2);
  list().Activate(kKindWatch2);
  EXPECT_EQ(list().TopmostWatchIndex(), 1);
}

TEST_F(WindowListTest, MonitoringUpdatesOnlyTheMonitoredKinds) {
  open_all();
  // Only the watch windows are switched on here, so the tick must pass over the memory window.
  DebGetCore()->setup().environment().monitor_watch = 1;
  EXPECT_EQ(list().MonitorTick(), 1);
  EXPECT_EQ(kinds_[kKindWatch3].events, std::vector<int32_t>{kEventMonitor});
  EXPECT_TRUE(kinds_[kKindMemory].events.empty());
  EXPECT_TRUE(kinds_[kKindSource].events.empty());
}

// While the target monitors memory itself, the memory and object windows
// miss the tick whatever the set-up says; the watch windows do not.
TEST_F(WindowListTest, TheTargetsOwnMonitoringKeepsTheTickFromTheMemoryAndObjectWindows) {
  open_all();
  CDebCore* core = DebGetCore();
  SetupEnvironment& env = core->setup().environment();
  env.monitor_memory = env.monitor_object = env.monitor_watch = 1;
  EXPECT_EQ(list().MonitorTick(), 1);
  for (int32_t id : {kKindMemory, kKindObject, kKindWatch1})
    EXPECT_EQ(kinds_[id].events, std::vector<int32_t>{kEventMonitor}) << std::hex << id;
  // Emptied so that the second tick is judged alone; otherwise the events of the first would still
  // be in the lists.
  for (int32_t id : {kKindMemory, kKindObject, kKindWatch1}) kinds_[id].events.clear();
  core->target_info().monitoring_blocked = 1;
  EXPECT_EQ(list().MonitorTick(), 1);
  core->target_info().monitoring_blocked = 0;
  EXPECT_TRUE(kinds_[kKindMemory].events.empty());
  EXPECT_TRUE(kinds_[kKindObject].events.empty());
  EXPECT_EQ(kinds_[kKindWatch1].events, std::vector<int32_t>{kEventMonitor});
}

// After the windows, the core's own displays follow the change: the
// pointer pane shows the program counter, the time windows get the mask.
TEST_F(WindowListTest, TheCoresDisplaysFollowTheRefreshedChange) {
  CDebCore* core = DebGetCore();
  // Taking the notices also empties them. This drops what set-up may have left, so the mask read
  // after each refresh comes from that refresh alone.
  core->time_measurement().TakeNotices();
  // A marker text: it shows whether the refresh wrote to the pane at all, as it must here and must
  // not after the memory change below.
  host_.panes[5] = "stale";
  EXPECT_EQ(list().RefreshAll(static_cast<int32_t>(kChangePc)), 1);
  EXPECT_EQ(host_.panes[5], "") << "no session: no program counter to show";
  EXPECT_EQ(core->time_measurement().TakeNotices(), kChangePc);
  host_.panes[5] = "kept";
  EXPECT_EQ(list().RefreshAll(static_cast<int32_t>(kChangeMemory)), 1);
  EXPECT_EQ(host_.panes[5], "kept") << "memory alone leaves the program counter";
  EXPECT_EQ(core->time_measurement().TakeNotices(), kChangeMemory);
}

}  // namespace
