/*
 * Sends GO, STEP, SET, SHOW and CANCEL command lines through the parser and their handlers, and
 * checks what the handlers ask of the host. The host side is a table of plain functions that
 * append each request to a global vector, so nothing is really run. The fixture binds a fake
 * target of a chosen kind and model, installs the print function and the operations, and empties
 * those vectors. A test that binds again midway therefore loses what was recorded before. Settings
 * are read back through the engine's getters to see what a command left behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::vector<std::string> g_lines;
std::vector<RunRequest> g_runs;
std::vector<WatchRequest> g_adds;
std::vector<std::string> g_add_texts;
struct Cancel {
  int32_t window;
  std::optional<std::string> expression;
};
// An absent expression is kept apart from an empty one, since CANCEL WATCH /ALL is recognised by
// having no expression.
std::vector<Cancel> g_cancels;
// What the run saw of the settings while it ran.
int32_t g_mask_during = -1, g_trace_during = -1, g_skip_during = -1;

void keep_line(const char* line) { g_lines.emplace_back(line); }

int run_op(const RunRequest& r) {
  g_runs.push_back(r);
  g_mask_during = r.kind == kRunRequestGo || r.kind == kRunRequestReturn ? DebGetGoMask() : DebGetStepMask();
  g_trace_during = DebGetGoTraceControl();
  g_skip_during = DebGetStepIntSkip();
  return 0;
}
int not_running() { return 0; }
int running() { return 1; }
int add_op(const WatchRequest& w) {
  g_adds.push_back(w);
  // The text is copied at once: the recorded request keeps only the pointer, and run frees the
  // parsed arguments before the test looks at anything.
  g_add_texts.emplace_back(w.expression ? w.expression : "");
  return 0;
}
int cancel_op(int32_t window, const char* expression) {
  g_cancels.push_back({window, expression ? std::optional<std::string>(expression) : std::nullopt});
  return 0;
}

HostServices host() {
  HostServices h{};
  h.print_line = keep_line;
  return h;
}
// A namespace-scope object, because the engine is given its address and goes on using it after
// bind_as has returned.
const HostServices kHost = host();
constexpr RunOperations kOperations{run_op, not_running, add_op, cancel_op};
// Differs from kOperations only in answering 1 when asked whether the target runs, which is what
// makes the SET commands fail with 1028.
constexpr RunOperations kWhileRunning{run_op, running, add_op, cancel_op};

class RunCommands : public ::testing::Test {
 protected:
  void SetUp() override { bind_as(1, 0); }
  void TearDown() override {
    // The operations and services are taken away again so that no later test finds those of this
    // one installed.
    install_run_operations(nullptr);
    install_host_services(nullptr);
    fake::reset_engine();
  }

  // A target of the kind and model, the settings as a session begins.
  static void bind_as(int32_t kind, int32_t model) {
    // The reset comes first, as the kind and model are then written into the fresh fake target
    // before it is bound.
    fake::reset_engine();
    fake::target().debug_type = kind;
    fake::target().monitor_id = model;
    fake::bind();
    install_host_services(&kHost);
    install_run_operations(&kOperations);
    // The command tables are installed once and shared by the later tests; a second bind finds
    // them in place.
    if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
    run_commands_reset();
    // The settings are written one by one so that a test starts from known values even if the one
    // before it changed them.
    DebSetGoMask(kMaskOff);
    DebSetGoTraceControl(kTraceOn);
    DebSetStepMask(kMaskOff);
    DebSetStepIntSkip(kIntSkipOn);
    DebSetStepMode(kStepAutomatic);
    g_lines.clear();
    g_runs.clear();
    g_adds.clear();
    g_add_texts.clear();
    g_cancels.clear();
    // Last, so that an error left by the preparation is not taken for one of the first command.
    err_clear();
  }

  // The line through the parser, the unit translation and the handler;
  // the first error number left, 0 for none.
  static uint32_t run(const char* text) {
    // The parser gets a local array rather than the literal; text beyond 511 characters would be
    // cut off.
    char line[512];
    std::snprintf(line, sizeof line, "%s", text);
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    // 100000 stands for a line the parser gave no command code for and 100001 for a code without a
    // handler, which keeps both apart from the error numbers the tests expect.
    if (code <= 0) return 100000;
    // The handlers expect the unit constants, not the parser's own qualifier numbers, so the three
    // unit qualifiers are replaced in whichever of the 16 slots they stand. Without this step
    // /WORD in the watch test would not reach its handler as a unit.
    for (int g = 0; g < 16; ++g) {
      if (args.quals[g] == 14) args.quals[g] = kQualByteUnit;
      if (args.quals[g] == 101) args.quals[g] = kQualWordUnit;
      if (args.quals[g] == 56) args.quals[g] = kQualLongUnit;
    }
    CmdHandler h = cmd_handler_for(code);
    if (h) h(&args);
    // Freed before the missing handler is reported, so that both ways out release the arguments.
    cmd_args_free(&args);
    if (!h) return 100001;
    // Read before the clearing, which in turn keeps this command's errors out of the next result.
    const uint32_t e = err_count() ? err_number_at(0) : 0;
    err_clear();
    return e;
  }
};

TEST_F(RunCommands, GoQualifiersHoldForTheRunAloneAndNeverLeak) {
  bind_as(0, 500);
  EXPECT_EQ(run("GO /MASK /DISABLETRACE"), 0u);
  ASSERT_EQ(g_runs.size(), 1u);
  EXPECT_EQ(g_runs[0].kind, kRunRequestGo);
  EXPECT_EQ(g_runs[0].mask, kMaskOn);
  EXPECT_EQ(g_runs[0].trace_control, kTraceOff);
  // The request carried the changed values, yet the settings are back at what bind_as gave them
  // once the command ends.
  EXPECT_EQ(DebGetGoMask(), kMaskOff);
  EXPECT_EQ(DebGetGoTraceControl(), kTraceOn);

  // The return run gets them too, and the arguments are not read.
  EXPECT_EQ(run("GO /RETURN /MASK"), 0u);
  ASSERT_EQ(g_runs.size(), 2u);
  EXPECT_EQ(g_runs[1].kind, kRunRequestReturn);
  EXPECT_EQ(g_runs[1].mask, kMaskOn);
  EXPECT_EQ(DebGetGoMask(), kMaskOff);

  // A qualifier that names the setting as it stands changes nothing.
  DebSetGoMask(kMaskOn);
  // The mask must still be on afterwards: a command that ended by writing kMaskOff, instead of
  // putting back the earlier value, would fail here.
  EXPECT_EQ(run("GO /MASK"), 0u);
  EXPECT_EQ(DebGetGoMask(), kMaskOn);
}

TEST_F(RunCommands, GoRefusesWhatTheTargetCannotSetBeforeAnyRun) {
  struct Case {
    int32_t kind, model;
    const char* line;
  };
  // In the last case /MASK alone would be accepted on kind 1, but /ENABLETRACE is not, so the
  // whole line is refused and the mask must not have been touched.
  const Case cases[] = {
      {1, 0, "GO /ENABLETRACE"},    // the trace is the emulator's
      {0, 320, "GO /DISABLETRACE"}, // not on 320
      {0, 336, "GO /MASK"},         // no mask on 336
      {2, 0, "GO /NOMASK"},         // nor on the monitor
      {1, 0, "GO /MASK /ENABLETRACE"},
  };
  for (const Case& c : cases) {
    // Binding for each case also empties g_runs, so the check below speaks of this line alone.
    bind_as(c.kind, c.model);
    EXPECT_EQ(run(c.line), 2u) << c.line;
    EXPECT_TRUE(g_runs.empty()) << c.line;
    EXPECT_EQ(DebGetGoMask(), kMaskOff) << c.line;
    EXPECT_EQ(DebGetGoTraceControl(), kTraceOn) << c.line;
  }
}

TEST_F(RunCommands, StepTakesItsModeDirectionAndCountForTheCommandAlone) {
  EXPECT_EQ(run("STEP /OVER /LINE /MASK /NOINTPSKIP 3"), 0u);
  ASSERT_EQ(g_runs.size(), 1u);
  EXPECT_EQ(g_runs[0].kind, kRunRequestStepOver);
  EXPECT_EQ(g_runs[0].step_mode, kStepLine);
  EXPECT_EQ(g_runs[0].count, 3u);
  // The request holds the mask and interrupt skip of the command, while the getters below must
  // already give the standing values again.
  EXPECT_EQ(g_runs[0].mask, kMaskOn);
  EXPECT_EQ(g_runs[0].int_skip, kIntSkipOff);
  EXPECT_EQ(DebGetStepMask(), kMaskOff);
  EXPECT_EQ(DebGetStepIntSkip(), kIntSkipOn);
  EXPECT_EQ(DebGetStepMode(), kStepAutomatic);

  // The default direction is the standing one: STEP /OVER left it alone.
  EXPECT_EQ(run("STEP"), 0u);
  ASSERT_EQ(g_runs.size(), 2u);
  EXPECT_EQ(g_runs[1].kind, kRunRequestStepInto);
  EXPECT_EQ(g_runs[1].count, 1u);
  EXPECT_EQ(g_runs[1].step_mode, kStepAutomatic);

  // SET STEP changes the standing direction, which a plain STEP then follows; /INTO on a single
  // STEP overrides it.
  EXPECT_EQ(run("SET STEP /OVER"), 0u);
  EXPECT_EQ(run("STEP"), 0u);
  EXPECT_EQ(g_runs.back().kind, kRunRequestStepOver);
  EXPECT_EQ(run("STEP /INTO"), 0u);
  EXPECT_EQ(g_runs.back().kind, kRunRequestStepInto);

  // The reset of the command state brings back stepping into.
  run_commands_reset();
  EXPECT_EQ(run("STEP"), 0u);
  EXPECT_EQ(g_runs.back().kind, kRunRequestStepInto);
}

TEST_F(RunCommands, StepRefusals) {
  EXPECT_EQ(run("STEP 0"), 6u);
  // This is 2 to the power of 32, one more than a 32-bit count can hold; it must be refused and
  // not wrap round to 0.
  EXPECT_EQ(run("STEP 4294967296"), 6u);  // more than 32 bits
  EXPECT_EQ(run("STEP -1"), 6u);
  EXPECT_TRUE(g_runs.empty());
  bind_as(2, 0);
  EXPECT_EQ(run("STEP /MASK"), 2u);
  EXPECT_TRUE(g_runs.empty());
  // A refused SET STEP sets none of its other slots either.
  EXPECT_EQ(run("SET STEP /INSTRUCTION /OVER /NOMASK"), 2u);
  EXPECT_EQ(DebGetStepMode(), kStepAutomatic);
  EXPECT_EQ(step_default_direction(), kStepInto);
  install_run_operations(&kWhileRunning);
  // Settings cannot be changed while the target runs, and the refused command leaves the step mode
  // as it was.
  EXPECT_EQ(run("SET STEP /LINE"), 1028u);
  EXPECT_EQ(DebGetStepMode(), kStepAutomatic);
}

TEST_F(RunCommands, ShowStepAndShowGoByTarget) {
  std::vector<std::string> seen;
  // Moves the printed lines into seen. It has to be called before each bind_as, which empties
  // g_lines.
  const auto take = [&] {
    seen.insert(seen.end(), g_lines.begin(), g_lines.end());
    g_lines.clear();
  };
  EXPECT_EQ(run("SET STEP /INSTRUCTION /OVER /NOMASK /NOINTPSKIP"), 0u);
  EXPECT_EQ(run("SHOW STEP"), 0u);
  EXPECT_EQ(run("SET STEP /LINE /INTO /MASK /INTPSKIP"), 0u);
  EXPECT_EQ(run("SHOW STEP"), 0u);
  take();
  bind_as(2, 0);
  EXPECT_EQ(run("SHOW STEP"), 0u);
  // On kind 2 the command itself is refused with error 1, so it adds no line to the expected list.
  EXPECT_EQ(run("SHOW GO"), 1u);
  take();
  bind_as(0, 500);
  EXPECT_EQ(run("SET GO /MASK /DISABLETRACE"), 0u);
  EXPECT_EQ(run("SHOW GO"), 0u);
  take();
  bind_as(0, 320);
  EXPECT_EQ(run("SHOW GO"), 0u);
  take();
  // In order: two lines from kind 1, one from kind 2 whose mask place is empty, two from model
  // 500, and one from model 320, which shows no trace line.
  const std::vector<std::string> expected = {
      "step mode : instruction, over, nomask, nointpskip",
      "step mode : line, into, mask, intpskip",
      "step mode : automatic, into, , intpskip",
      "Interrupt mask : mask",
      "Trace control  : disable",
      "Interrupt mask : nomask",
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(RunCommands, SetGoWritesBothOrNeither) {
  bind_as(1, 0);
  // Kind 1 accepts /MASK but not /ENABLETRACE. The mask must stay off, so the check of both comes
  // before either is written.
  EXPECT_EQ(run("SET GO /MASK /ENABLETRACE"), 2u);
  EXPECT_EQ(DebGetGoMask(), kMaskOff);
  EXPECT_EQ(run("SET GO /MASK"), 0u);
  EXPECT_EQ(DebGetGoMask(), kMaskOn);
  bind_as(0, 336);
  // Model 336 refuses SET GO even without qualifiers, with error 2, whereas SHOW GO gives error 1.
  EXPECT_EQ(run("SET GO"), 2u);
  EXPECT_EQ(run("SHOW GO"), 1u);
  bind_as(0, 500);
  install_run_operations(&kWhileRunning);
  EXPECT_EQ(run("SET GO /MASK"), 1028u);
  EXPECT_EQ(DebGetGoMask(), kMaskOff);
}

TEST_F(RunCommands, WatchArgumentsReachTheWindowAsTheCommandGaveThem) {
  // The arguments are the expression, the window and then two numbers. Whatever the line leaves
  // out arrives as -1, except monitoring, which is 1 unless /NOMONITORING is given.
  EXPECT_EQ(run("SET WATCH /DECIMAL /C /WORD /NOMONITORING a.b, 2"), 0u);
  EXPECT_EQ(run("SET WATCH x, 1, 7, 3"), 0u);
  EXPECT_EQ(run("SET WATCH /SINGLE y, 4, 2, 9"), 0u);
  ASSERT_EQ(g_adds.size(), 3u);
  EXPECT_EQ(g_add_texts[0], "a.b");
  EXPECT_EQ(g_adds[0].window, 2);
  EXPECT_EQ(g_adds[0].radix, 10);
  EXPECT_EQ(g_adds[0].language, 1);
  EXPECT_EQ(g_adds[0].type, 6);
  EXPECT_EQ(g_adds[0].monitoring, 0);
  EXPECT_EQ(g_adds[0].first, -1);
  EXPECT_EQ(g_adds[0].last, -1);
  EXPECT_EQ(g_adds[1].window, 1);
  EXPECT_EQ(g_adds[1].radix, -1);
  EXPECT_EQ(g_adds[1].language, -1);
  EXPECT_EQ(g_adds[1].type, -1);
  EXPECT_EQ(g_adds[1].monitoring, 1);
  // Without a type qualifier first and last both come from the fourth argument: the line gave 7
  // and 3, and both fields are 3. With /SINGLE, in the next request, the 2 and the 9 arrive as
  // first and last.
  EXPECT_EQ(g_adds[1].first, 3);
  EXPECT_EQ(g_adds[1].last, 3);
  EXPECT_EQ(g_adds[2].type, 13);
  EXPECT_EQ(g_adds[2].first, 2);
  EXPECT_EQ(g_adds[2].last, 9);

  // Windows are numbered 1 to 4, so 0 and 5 are refused for setting and cancelling alike.
  for (const char* bad : {"SET WATCH x, 5", "SET WATCH x, 0", "CANCEL WATCH x, 5", "CANCEL WATCH /ALL 0"})
    EXPECT_EQ(run(bad), 6u) << bad;
  // A third argument without the fourth is an error, and the watch is not added: the count stays
  // at 3.
  EXPECT_EQ(run("SET WATCH x, 1, 7"), 4u);
  EXPECT_EQ(g_adds.size(), 3u);

  EXPECT_EQ(run("CANCEL WATCH x"), 0u);
  EXPECT_EQ(run("CANCEL WATCH x, 4"), 0u);
  EXPECT_EQ(run("CANCEL WATCH /ALL"), 0u);
  EXPECT_EQ(run("CANCEL WATCH /ALL 3"), 0u);
  ASSERT_EQ(g_cancels.size(), 4u);
  // CANCEL WATCH without a window number means window 1, with an expression as well as with /ALL.
  EXPECT_EQ(g_cancels[0].window, 1);
  EXPECT_EQ(g_cancels[0].expression, "x");
  EXPECT_EQ(g_cancels[1].window, 4);
  EXPECT_EQ(g_cancels[2].window, 1);
  EXPECT_FALSE(g_cancels[2].expression);
  EXPECT_EQ(g_cancels[3].window, 3);
  EXPECT_FALSE(g_cancels[3].expression);
}

TEST_F(RunCommands, WithoutAHostARunIsRefusedAndTheWatchesDoNothing) {
  // Only the operations are removed; the print function stays installed, so the last check would
  // notice a printed line.
  install_run_operations(nullptr);
  EXPECT_EQ(run("GO"), 287u);
  EXPECT_EQ(run("STEP"), 287u);
  // Unlike a run, a watch without operations succeeds quietly. CALL is refused for its missing
  // argument.
  EXPECT_EQ(run("SET WATCH x"), 0u);
  EXPECT_EQ(run("CALL"), 5u);
  for (const char* line : {"SET SYNCHRONOUS 5", "SHOW SYNCHRONOUS", "CANCEL SYNCHRONOUS"}) EXPECT_EQ(run(line), 0u);
  EXPECT_TRUE(g_lines.empty());
}

}  // namespace
