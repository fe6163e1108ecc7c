/*
 * Checks how a stop is refined and put into words. Most text tests build a status record by hand
 * and format it through line(); the refinement tests place a status on the fake target and read it
 * back with stop_read_status(), which may change the cause depending on the breaks set and on how
 * the run was started. Two fixed labels replace a program's symbols, so both named and bare
 * addresses can be checked. The fixture starts on a simulator, and on() switches to an emulator
 * model where the wording differs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/lookup/program_symbols.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// Two labels stand in for the program's symbols.
const std::map<uint32_t, std::string> kLabels = {{0xFF8003, "loop"}, {0x001234, "counter"}};
// Only an exact address matches. Without a label it returns 0 and leaves the buffer alone, and the
// report falls back to the digits.
int text_of(const deb_addr* a, char* dst, int size) {
  const auto it = kLabels.find(a->address);
  if (it == kLabels.end()) return 0;
  std::snprintf(dst, static_cast<size_t>(size), "%s", it->second.c_str());
  return 1;
}
const ProgramSymbols kSymbols{nullptr, text_of};

class StopReport : public ::testing::Test {
 protected:
  void SetUp() override { on(kDebugSimulator, 0); }
  void TearDown() override {
    install_program_symbols(nullptr);
    fake::reset_engine();
  }
  // The symbols are installed again after the reset, so a test may switch targets halfway and
  // still get names.
  static void on(int32_t debug_type, int32_t model) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().monitor_id = model;
    fake::bind();
    install_program_symbols(&kSymbols);
  }
  // The access address is that of counter, and level -1 means there is no level to print.
  static stop_status record(uint32_t at, int32_t cause) {
    stop_status s = fake::stopped(at, cause, 0x001234);
    s.word[kStopLevel] = -1;
    return s;
  }
  static std::string line(const stop_status& s, int room = 2048) {
    // The filler is not zero, so a missing terminator shows up as 0x7F characters in the result.
    std::string buf(static_cast<size_t>(room), '\x7F');
    stop_cause_format(&s, buf.data(), room);
    return buf.c_str();
  }
  // The cause the refinement makes of a status the target reports.
  static int32_t refined(const stop_status& reported, int32_t started = kStartedByStep) {
    fake::target().status = reported;
    // Has to be set before the read, because a step cause on an enabled break is judged by whether
    // a step or a go started the run.
    exec_state().last_start = started;
    stop_status s{};
    EXPECT_EQ(stop_read_status(&s), 0);
    return s.word[kStopCause];
  }
};

TEST_F(StopReport, EachCauseHasItsLine) {
  // Causes 4 and 9 have no wording of their own and share the unknown text, while cause 0 gives an
  // empty line. Causes 7 and 2 add the position that was accessed.
  const struct {
    int32_t cause;
    const char* line;
  } cases[] = {
      {5, "Break at loop(H'FF8003) by breakpoint"},
      {11, "Break at loop(H'FF8003) by step execution"},
      {254, "Break at loop(H'FF8003) by step command"},
      {4, "Break at loop(H'FF8003) by unknown break factor"},
      {9, "Break at loop(H'FF8003) by unknown break factor"},
      {0, ""},
      {7, "Break at loop(H'FF8003) by databreak at counter(H'001234)"},
      {2, "Break at loop(H'FF8003) by guarded access at counter(H'001234)"},
  };
  for (const auto& c : cases) EXPECT_EQ(line(record(0xFF8003, c.cause)), c.line) << c.cause;
  // Without a symbol the six digits alone.
  EXPECT_EQ(line(record(0xFF8005, 5)), "Break at FF8005 by breakpoint");
}

TEST_F(StopReport, TailsOfTheCauses) {
  stop_status s = record(0xFF8005, 2);
  s.word[kStopAccessKind] = 2;
  EXPECT_EQ(line(s), "Break at FF8005 by guarded access/write at counter(H'001234)");
  s = record(0xFF8005, 3);
  EXPECT_EQ(line(s), "Break at FF8005 by sequential break");
  s.word[kStopLevel] = 3;
  EXPECT_EQ(line(s), "Break at FF8005 by sequential break (level = 3)");
  // The same record loses its level tail once the target reports an FPGA.
  fake::target().fpga = 1;
  EXPECT_EQ(line(s), "Break at FF8005 by sequential break");

  s = record(0xFF8005, 20);
  // For a dispatch the upper half of the word holds the task that was left. Task ID 0 is printed
  // as dashes.
  s.word[kStopSyscallFrom] = 0x0001 << 16;
  s.word[kStopToTask] = 0;
  EXPECT_EQ(line(s), "Break at FF8005 by dispatch task from task ID=<0001> to task ID=<---->");
  s = record(0xFF8005, 21);
  // For a system call the low half is the call's code as a signed 16-bit number: 0xFFE9 is -23,
  // STA_TSK. A code without a name is printed in hex with FFFF in front.
  s.word[kStopSyscallFrom] = 0xFFE9;
  s.word[kStopToTask] = 2;
  EXPECT_EQ(line(s), "Break at FF8005 by system call <STA_TSK> on task ID=<0002>");
  s.word[kStopSyscallFrom] = 0x1234;
  EXPECT_EQ(line(s), "Break at FF8005 by system call <FFFF1234> on task ID=<0002>");
}

TEST_F(StopReport, ALongLineIsCutAndTerminated) {
  const std::string whole = line(record(0xFF8003, 5));
  // A room of 20 holds 19 characters and the terminator, and a room of 1 the terminator alone.
  EXPECT_EQ(line(record(0xFF8003, 5), 20), whole.substr(0, 19));
  EXPECT_EQ(line(record(0xFF8003, 5), 1), "");
}

TEST_F(StopReport, EmulatorModelsAddTheirOwnTails) {
  on(kDebugEmulator, 328);
  stop_status s = record(0xFF8003, 5);
  // Flag 0x400 adds the data watch tail on model 328; model 320 is given the same record and
  // ignores it.
  s.word[kStopBreakFlags] = 0x400;
  EXPECT_EQ(line(s), "Break at loop(H'FF8003) by breakpoint(data watch)");
  on(kDebugEmulator, 320);
  EXPECT_EQ(line(s), "Break at loop(H'FF8003) by breakpoint");

  on(kDebugEmulator, 336);
  s = record(0xFF8003, 2);
  // On model 336 a guarded access is told apart as code or data, and no access position follows.
  s.word[kStopAccessKind] = 4;
  EXPECT_EQ(line(s), "Break at loop(H'FF8003) by guarded access/code");
  s.word[kStopAccessKind] = 0;
  EXPECT_EQ(line(s), "Break at loop(H'FF8003) by guarded access/data");
  // A data break's access address is the one of the data event that hit.
  fake::target().data_events.insert(2);
  fake::target().event_address = 0x001234;
  s = record(0xFF8003, 7);
  // A decoy: the address must come from data event 2, so 005555 must not appear in the line.
  s.word[kStopAccessAddress] = 0x005555;
  s.word[kStopEventNumber] = 2;
  EXPECT_EQ(line(s), "Break at loop(H'FF8003) by databreak at counter(H'001234)");
}

TEST_F(StopReport, TheRefinementOfTheCause) {
  const deb_addr loop{0xFF8003, 0, 0};
  ASSERT_EQ(brk_set_at(&loop), 0);
  // A step onto an enabled break is a breakpoint; a go's slice end is not.
  EXPECT_EQ(refined(fake::stopped(0xFF8003, 11)), kCauseBreakpoint);
  EXPECT_EQ(refined(fake::stopped(0xFF8003, 11), kStartedByGo), kCauseStep);
  EXPECT_EQ(refined(fake::stopped(0xFF8005, 11)), kCauseStep);
  // The return break of a step over is a step.
  const deb_addr back{0xFF8010, 0, 0};
  ASSERT_EQ(brk_set_step_return(&back), 0);
  // Both cause 5 and cause 6 count as a step when the stop is at the return address.
  EXPECT_EQ(refined(fake::stopped(0xFF8010, 5)), kCauseStep);
  EXPECT_EQ(refined(fake::stopped(0xFF8010, 6)), kCauseStep);
  stop_status s{};
  fake::target().status = fake::stopped(0xFF8003, 5);
  ASSERT_EQ(stop_read_status(&s), 0);
  // The kind of code break is filled in for a breakpoint stop; a data break at the same address
  // leaves it 0.
  EXPECT_EQ(s.word[kStopCodeBreakKind], kBreakCode);
  fake::target().status = fake::stopped(0xFF8003, 7);
  ASSERT_EQ(stop_read_status(&s), 0);
  EXPECT_EQ(s.word[kStopCodeBreakKind], 0);
  // A disabled break makes no breakpoint of a step.
  BreakRecord r{};
  // The break at loop is still number 1, although a step return break was set after it.
  ASSERT_EQ(brk_by_number(1, &r), 0);
  ASSERT_EQ(brk_disable(&r), 0);
  EXPECT_EQ(refined(fake::stopped(0xFF8003, 11)), kCauseStep);
}

TEST_F(StopReport, StateNamesAndTraceTexts) {
  // Joins the state's name and its class, so one comparison covers both: state 2 gives Break/0.
  const auto state = [](int32_t code) {
    stop_status s{};
    s.word[kStopState] = code;
    char buf[32];
    stop_state_text(&s, buf, sizeof buf);
    return std::string(buf) + "/" + std::to_string(stop_state_class(&s));
  };
  EXPECT_EQ(state(2), "Break/0");
  EXPECT_EQ(state(10), "Execute/1");
  EXPECT_EQ(state(7), "Stop/-1");
  EXPECT_EQ(state(9), "Unknown/-1");
  on(kDebugEmulator, 336);
  // The name of a state depends on the target: 7 is Stop on the simulator and Timer on this model,
  // with the same class.
  EXPECT_EQ(state(7), "Timer/-1");
  EXPECT_EQ(state(11), "DMA Transfer/-1");

  stop_status s{};
  char buf[32];
  // Without an FPGA the text is empty whatever the flags say.
  stop_trace_data_text(&s, buf, sizeof buf);
  EXPECT_STREQ(buf, "");
  fake::target().fpga = 1;
  stop_trace_data_text(&s, buf, sizeof buf);
  EXPECT_STREQ(buf, "no data");
  s.word[kStopTraceData] = 1;
  stop_trace_data_text(&s, buf, sizeof buf);
  EXPECT_STREQ(buf, "data exist");
  // The data flag is still set from above, so this shows that a full buffer takes precedence over
  // existing data.
  s.word[kStopTraceFull] = 1;
  stop_trace_data_text(&s, buf, sizeof buf);
  EXPECT_STREQ(buf, "buffer full");
  s.word[kStopTracePaused] = 1;
  stop_trace_state_text(&s, buf, sizeof buf);
  EXPECT_STREQ(buf, "End");  // not running
  // The paused flag counts only while the program runs; the same record read End a moment ago.
  exec_state().running = 1;
  stop_trace_state_text(&s, buf, sizeof buf);
  EXPECT_STREQ(buf, "Pause");
  exec_state().running = 0;
}

TEST_F(StopReport, TheRecordKeepsTheWordsTheEngineDoesNotRead) {
  stop_status reported = fake::stopped(0xFF8003, 11);
  // Each word gets a value of its own, 0x1000 plus its index, so a word that is lost or moved is
  // noticed.
  for (int w : {1, 12, 16, 17, 18, 19, 20, 29, 30, 31, 32}) reported.word[w] = 0x1000 + w;
  fake::target().status = reported;
  exec_state().last_start = kStartedByStep;
  stop_status s{};
  ASSERT_EQ(stop_read_status(&s), 0);
  for (int w : {1, 12, 16, 17, 18, 19, 20, 29, 30, 31, 32}) EXPECT_EQ(s.word[w], 0x1000 + w) << w;
  stop_status_init(&s);
  EXPECT_EQ(s.word[kStopState], kStateBreak);
  EXPECT_EQ(s.word[kStopCause], kCauseReset);
  EXPECT_EQ(s.word[kStopLevel], 1);
}

}  // namespace
