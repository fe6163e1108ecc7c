/*
 * Drives runs of the program from start to stop against the fake target. A test queues the
 * statuses the target will report, starts a run with exec_start and polls with run_out until the
 * engine says the run is over, then compares the logged calls and the recorded stop cause. Sleeps
 * and questions to the user go to the shared g_host. The fixture's on() resets the engine, the
 * fake and g_host together, so registers, memory and statuses must be prepared after it.
 */
#include "debugger/engine/exec/exec_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// What the engine asked of its host, in order; answer is returned to every question and is 0 until
// a test changes it.
struct HostLog {
  std::vector<int32_t> sleeps;
  std::vector<uint32_t> questions;
  int32_t answer = 0;
};
HostLog g_host;
void sleep_for(int32_t ms) { g_host.sleeps.push_back(ms); }
int32_t ask(uint32_t m) {
  g_host.questions.push_back(m);
  return g_host.answer;
}
// Static storage keeps the table valid after on() has passed its address to the engine. Members
// other than sleep and ask keep the values of an empty HostServices.
constexpr HostServices kHost = [] {
  HostServices h{};
  h.sleep = sleep_for;
  h.ask = ask;
  return h;
}();

class Exec : public ::testing::Test {
 protected:
  void SetUp() override { on(1); }
  void TearDown() override { fake::reset_engine(); }

  // The order matters: reset_engine replaces the whole Target and removes the host services, so
  // the debug type and kHost have to be put in place after it. Tests call this again to change the
  // target kind halfway.
  static void on(int32_t debug_type) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::bind();
    g_host = HostLog{};
    install_host_services(&kHost);
  }
  // The program counter at an address.
  static void pc_at(uint32_t a) {
    // The address is split over two registers: 0x12345 puts 0x2345 in register 6 and 1 in register
    // 8.
    fake::target().regs[6] = a & 0xFFFF;
    fake::target().regs[8] = a >> 16;
  }
  // One status is used up by each status read; once the queue is empty the fake repeats the last
  // one, so a queue normally ends with a stop.
  static void queue(std::initializer_list<WvdiExecStatus> s) { fake::target().statuses.assign(s); }
  // Polls the run to its end; the polls made.
  static int run_out(int limit = 100) {
    // The limit keeps a run that never stops from hanging the test.
    int polls = 0;
    while (exec_is_running() && polls < limit) {
      exec_poll();
      ++polls;
    }
    return polls;
  }
  static int32_t cause() { return brk_cause_record()->word[kStopCause]; }
  static void code_break(uint32_t a) {
    const deb_addr d{a, 0, 0};
    ASSERT_EQ(brk_set_at(&d), 0);
  }
  // Keeps only the run calls and the soft break calls of the log, so that register and memory
  // traffic does not disturb the comparison.
  static std::string runs() {
    std::string s;
    for (const std::string& e : fake::target().log)
      if (e == "Go" || e == "Step" || e == "StepOver" || e == "Abort" || e.rfind("SetSoft", 0) == 0 ||
          e.rfind("CancelSoft", 0) == 0)
        s += (s.empty() ? "" : "; ") + e;
    return s;
  }
};

// A count of 3 makes three steps and a count of 0 makes one. The target reports kCauseStep each
// time, but the finished command is recorded as kCauseStepCommand.
TEST_F(Exec, StepsEndWithTheStepCommandAfterTheirCount) {
  for (uint32_t limit : {3u, 0u}) {
    // Starts afresh for each count, since the run with count 0 leaves two statuses in the queue.
    on(1);
    queue({fake::stopped(0x1001, kCauseStep), fake::stopped(0x1002, kCauseStep), fake::stopped(0x1003, kCauseStep)});
    ASSERT_EQ(exec_start(kRunStep, 2, limit, 0), 0);
    run_out();
    EXPECT_EQ(runs(), limit == 3 ? "Step; Step; Step" : "Step") << limit;
    EXPECT_EQ(cause(), kCauseStepCommand);
    deb_addr last{};
    exec_last_stop_addr(&last);
    EXPECT_EQ(last.address, limit == 3 ? 0x1003u : 0x1001u);
  }
}

// The start makes the first step and the first poll the second. The request then ends the run at
// the stop at 0x1002, although five steps were asked for.
TEST_F(Exec, AStopRequestEndsAStepRunAtTheNextStep) {
  queue({fake::stopped(0x1001, kCauseStep), fake::stopped(0x1002, kCauseStep)});
  ASSERT_EQ(exec_start(kRunStep, 2, 5, 0), 0);
  exec_poll();
  exec_abort();
  run_out();
  EXPECT_EQ(runs(), "Step; Step; Abort");
  EXPECT_EQ(cause(), kCauseAbort);
}

// A stop with kCauseStep during a go is answered with another Go, so three statuses give three Go
// calls and only the breakpoint ends the run.
TEST_F(Exec, TheTargetsBudgetStopsNeverEndAGo) {
  queue({fake::stopped(0x1010, kCauseStep), fake::stopped(0x1020, kCauseStep), fake::stopped(0x1030, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  EXPECT_EQ(runs(), "Go; Go; Go");
  EXPECT_EQ(cause(), kCauseBreakpoint);
}

// The program counter stands on a code break and the target asks for a step first, so one Step
// leaves 0x1000 before the Go. The executing status in between causes no call.
TEST_F(Exec, AGoFromACodeBreakStepsFirstWhereTheTargetAsks) {
  pc_at(0x1000);
  code_break(0x1000);
  fake::target().step_go = 1;
  queue({fake::stopped(0x1002, kCauseStep), fake::executing(0x1100), fake::stopped(0x2000, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  EXPECT_EQ(runs(), "SetSoft(0,001000); Step; Go");
  EXPECT_EQ(cause(), kCauseBreakpoint);
}

// The fake gives opcode 0x64 a length of 3, so the return break goes to 0x1000 + 3 = 0x1003. It is
// cancelled at the stop, and the breakpoint cause is turned into that of a step command.
TEST_F(Exec, AStepOverACallGoesToItsReturnBreak) {
  pc_at(0x1000);
  fake::target().memory[0x1000] = 0x64;
  fake::target().lengths[0x64] = 3;
  queue({fake::stopped(0x1003, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunStepOver, 2, 1, 0), 0);
  run_out();
  EXPECT_EQ(runs(), "SetSoft(3,001003); Go; CancelSoft(3,001003,1)");
  EXPECT_EQ(cause(), kCauseStepCommand);
}

// No length is set for 0xE3, so the fake answers 1 and the return break lies at 0x1001. The step
// stop at 0x1500 is passed over with a second Go; the user's break at 0x2000 ends the run and the
// return break must still be removed.
TEST_F(Exec, AStepOverThatAUserBreakEndsLeavesNoReturnBreak) {
  pc_at(0x1000);
  fake::target().memory[0x1000] = 0xE3;  // CALLV #3: every CALLV calls
  code_break(0x2000);
  queue({fake::stopped(0x1500, kCauseStep), fake::stopped(0x2000, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunStepOver, 2, 1, 0), 0);
  run_out();
  EXPECT_EQ(runs(), "SetSoft(0,002000); SetSoft(3,001001); Go; Go; CancelSoft(3,001001,1)");
  EXPECT_EQ(cause(), kCauseBreakpoint);
  const deb_addr ret{0x1001, 0, 0};
  EXPECT_EQ(brk_kind_at(&ret), -1);
}

// The temporary break survives a stop at another address and goes away only when the run reaches
// 0x3000 itself.
TEST_F(Exec, AGoUntilAnAddressKeepsItsBreakWhenAUserBreakStopsIt) {
  code_break(0x2000);
  const deb_addr until{0x3000, 0, 0};
  ASSERT_EQ(brk_set_temp(&until), 0);
  queue({fake::stopped(0x2000, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  EXPECT_EQ(brk_kind_at(&until), kBreakGoUntil);
  queue({fake::stopped(0x3000, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  EXPECT_EQ(brk_kind_at(&until), -1);
}

// The report's client: lets the program go on at its first break, with
// the register cache forgotten before it is asked.
std::vector<int32_t> g_reported;
// Starts as true so that the test fails if the callback never runs.
bool g_cache_valid_in_callback = true;
// Returns nonzero for the first report only, which lets the program go on once and stay stopped at
// the second.
int32_t go_on_once(int32_t address) {
  g_reported.push_back(address);
  g_cache_valid_in_callback = register_state().valid;
  return g_reported.size() == 1;
}

// The registers are read first so that the cache is valid before the run; finding it invalid in
// the callback then proves it was dropped. For the data break the report carries the accessed
// address 0x4000, not the stop address 0x3000.
TEST_F(Exec, TheBreakReportMayLetTheProgramGoOn) {
  g_reported.clear();
  brk_report_set_callback(go_on_once);
  brk_report_enable();
  brk_report_refresh_on();
  reg_read_all();
  queue({fake::stopped(0x2000, kCauseBreakpoint), fake::stopped(0x3000, kCauseDataBreak, 0x4000)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  EXPECT_EQ(runs(), "Go; Go");
  EXPECT_EQ(g_reported, (std::vector<int32_t>{0x2000, 0x4000}));
  EXPECT_FALSE(g_cache_valid_in_callback);
  EXPECT_EQ(cause(), kCauseDataBreak);
}

// The entry ORs 0x80 into 0x01, so memory holds 0x81 once exec_start returns. After the first step
// the old byte is written back, between Permit and Forbid, and only then does the Go follow.
TEST_F(Exec, SpecialExecutionSetsItsEntriesAroundTheFirstStep) {
  fake::target().memory[0x100] = 0x01;
  special_exec_entry e{};
  e.is_memory = 1;
  e.target = 0x100;
  e.width = 0;
  e.before = 1;
  e.op = 1;  // OR
  e.value = 0x80;
  e.after_mode = 2;  // the old contents back
  ASSERT_EQ(special_exec_set(1, 1, &e), 0);
  special_exec_enable();
  queue({fake::stopped(0x1001, kCauseStep), fake::stopped(0x2000, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  EXPECT_EQ(fake::target().memory[0x100], 0x81);
  run_out();
  EXPECT_EQ(fake::target().memory[0x100], 0x01);
  std::string order;
  for (const std::string& c : fake::target().log)
    if (c == "Go" || c == "Step" || c == "Permit" || c == "Forbid" || c.rfind("MemWrite", 0) == 0)
      order += (order.empty() ? "" : "; ") + c;
  EXPECT_EQ(order, "MemWrite(000100,1); Step; Permit; MemWrite(000100,1); Forbid; Go");
}

// With 0 as the first argument of special_exec_set no step is made before the Go.
TEST_F(Exec, SpecialExecutionWithoutAStepFirstGoesAtOnce) {
  special_exec_entry e{};
  e.is_memory = 1;
  e.target = 0x100;
  e.before = 1;
  ASSERT_EQ(special_exec_set(0, 1, &e), 0);
  special_exec_enable();
  queue({fake::stopped(0x2000, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  EXPECT_EQ(runs(), "Go");
  run_out();
  EXPECT_EQ(cause(), kCauseBreakpoint);
}

// Each poll that finds the program executing sleeps once on debug type 0: 50 during a go, 0 during
// a step. On type 1 the host is not asked to sleep.
TEST_F(Exec, OnAnEmulatorThePollSleepsDuringAGoAndYieldsDuringSteps) {
  on(0);
  queue({fake::executing(0x1000), fake::stopped(0x1001, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  queue({fake::executing(0x1000), fake::stopped(0x1001, kCauseStep)});
  ASSERT_EQ(exec_start(kRunStep, 2, 1, 0), 0);
  run_out();
  EXPECT_EQ(g_host.sleeps, (std::vector<int32_t>{50, 0}));
  on(1);
  queue({fake::executing(0x1000), fake::stopped(0x1001, kCauseBreakpoint)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  run_out();
  EXPECT_TRUE(g_host.sleeps.empty());
}

// The text starts as "x" so that the empty result shows the buffer is cleared on refusal.
TEST_F(Exec, TheCauseTextIsRefusedWhileTheProgramRuns) {
  queue({fake::executing(0x1000)});
  ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
  exec_poll();
  char text[64] = "x";
  EXPECT_EQ(exec_cause_text(text, sizeof text, 0), -1);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(err_number_at(0), 1028u);
  exec_reset_state();
  EXPECT_EQ(exec_is_running(), 0);
  EXPECT_EQ(cause(), kCauseReset);
  EXPECT_EQ(exec_state_kind(), 0);
  exec_state().saved.word[kStopState] = 0;
  EXPECT_EQ(exec_state_kind(), -1);
}

TEST_F(Exec, OpeningTheTargetAsksWhatTheTargetAsks) {
  // The results the target gives to successive opens, the user's answer, and what the engine must
  // make of them. On type 1 a -5 is returned as it is, while on type 0 it raises question 9411; an
  // answer other than kAnswerGoOn gives -1 without a second open.
  struct Case {
    int32_t debug_type;
    std::deque<int32_t> opens;
    int32_t answer;
    int result;
    std::vector<uint32_t> questions;
    int opened;
  } cases[] = {
      {1, {-6, 0}, kAnswerGoOn, 0, {8350}, 2},
      {1, {-6}, 9, -1, {8350}, 1},
      {1, {7, 0}, kAnswerGoOn, 0, {9396}, 2},
      {1, {-5}, kAnswerGoOn, -5, {}, 1},
      {0, {-5, 0}, kAnswerGoOn, 0, {9411}, 2},
      {0, {-5}, 9, -1, {9411}, 1},
  };
  for (const Case& c : cases) {
    on(c.debug_type);
    fake::target().open_results = c.opens;
    g_host.answer = c.answer;
    const ChipSetup chip{4};
    EXPECT_EQ(dbg_open_target(c.debug_type, &chip), c.result);
    EXPECT_EQ(g_host.questions, c.questions);
    // Counts the opens by text length: "InitOpen" has 8 characters, and two joined by "; " have 8
    // + 2 + 8 = 18.
    EXPECT_EQ(fake::calls("InitOpen").size(), c.opened == 1 ? 8u : 18u);
  }
  EXPECT_EQ(fake::target().log.front(), "Initialize");
  EXPECT_EQ(fake::target().log[1], "SetChip(4)");
}

TEST_F(Exec, TheSetUpIsAppliedOnceTheTargetIsOpen) {
  on(1);
  fake::target().open_results = {-6, 0};
  g_host.answer = kAnswerGoOn;
  ChipSetup setup{};
  setup.chip = 4;
  setup.command9_flag = 1;
  EXPECT_EQ(dbg_open_target(1, &setup), 0);
  // The set-up ends with command 9, after the open that succeeded.
  std::string order;
  for (const std::string& e : fake::target().log)
    if (e == "InitOpen" || e.rfind("SendCommand(9", 0) == 0) order += e + " ";
  EXPECT_EQ(order, "InitOpen InitOpen SendCommand(9,1,0) ");
  // A record with the chip code alone leaves the target's settings.
  on(1);
  setup.chip_only = true;
  EXPECT_EQ(dbg_open_target(1, &setup), 0);
  EXPECT_EQ(fake::calls("SendCommand"), "");
  EXPECT_EQ(fake::calls("SetChip"), "SetChip(4)");
}

// The pushed entry 9219 is replaced by a single entry 9225 that keeps the text "pod". A null
// set-up is accepted here.
TEST_F(Exec, AnEmulatorHardwareErrorOnOpenSaysToSwitchThePowerOff) {
  on(0);
  fake::target().open_results = {3};
  err_push_text(9219, "pod");
  EXPECT_EQ(dbg_open_target(0, nullptr), -1);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 9225u);
  EXPECT_STREQ(err_entry_at(0)->text, "pod");
}

// The real-time-OS reset leaves the coverage to be read afresh.
TEST_F(Exec, TheKernelsResetRefreshesTheCoverageState) {
  on(1);
  // Cleared first, so that the 1 read afterwards can only come from the reset.
  cov_clear_changed();
  EXPECT_EQ(dbg_rtos_reset(), 0);
  EXPECT_EQ(cov_get_changed(), 1);
}

}  // namespace
