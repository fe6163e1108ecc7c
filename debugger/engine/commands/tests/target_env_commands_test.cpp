/*
 * Checks the commands for vectors, frequency, event mode, timer scale and port simulation against
 * fake targets of several kinds and models. A line is parsed, handed to its handler and judged by
 * the handler's result, the first error left and the lines printed. Each test binds its target
 * first, which also resets the command state, such as the place where a vector listing goes on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/state_reset.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::vector<std::string> g_lines;
void keep_line(const char* line) { g_lines.emplace_back(line); }

HostServices host() {
  HostServices h{};
  h.print_line = keep_line;
  return h;
}
const HostServices kHost = host();

class TargetEnvCommands : public ::testing::Test {
 protected:
  void TearDown() override {
    install_host_services(nullptr);
    fake::reset_engine();
  }

  static void bind_as(int32_t kind, int32_t model) {
    fake::reset_engine();
    fake::target().debug_type = kind;
    fake::target().monitor_id = model;
    fake::bind();
    install_host_services(&kHost);
    if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
    // Brings the vector listing back to its start as well, so a test does not go on where another
    // one stopped.
    cmd_state_reset();
    g_lines.clear();
    err_clear();
  }

  struct Outcome {
    int result;
    uint32_t error;  // the first error left, 0 without
  };
  static Outcome run(const char* text) {
    char line[512];
    std::snprintf(line, sizeof line, "%s", text);
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    if (code <= 0) return {code, err_count() ? err_number_at(0) : 0};
    CmdHandler h = cmd_handler_for(code);
    const int result = h ? h(&args) : 100001;
    // The arguments are released before the errors are read; the outcome is taken before the error
    // list is emptied for the next command.
    cmd_args_free(&args);
    const Outcome o{result, err_count() ? err_number_at(0) : 0};
    err_clear();
    return o;
  }

  // The vector number a SHOW VECTOR line lists.
  static int vector_of(const std::string& line) { return std::stoi(line.substr(0, 9)); }
};

TEST_F(TargetEnvCommands, ShowVectorGoesOnAfterTheLastVectorListed) {
  bind_as(1, 0);
  ASSERT_EQ(run("SHOW VECTOR 250").error, 0u);
  ASSERT_EQ(g_lines.size(), 7u) << "the heading and vectors 250 to 255";
  EXPECT_EQ(g_lines[0], " VectorNo.    address  Symbol                           Factor");
  EXPECT_EQ(vector_of(g_lines[1]), 250);
  EXPECT_EQ(vector_of(g_lines.back()), 255);

  g_lines.clear();
  run("SHOW VECTOR");
  // The heading and the 256 vectors from 0 to 255.
  ASSERT_EQ(g_lines.size(), 257u);
  EXPECT_EQ(vector_of(g_lines[1]), 0) << "after the last vector the listing starts again at 0";

  g_lines.clear();
  run("SHOW VECTOR 30..40");
  g_lines.clear();
  run("SHOW VECTOR");
  ASSERT_GT(g_lines.size(), 1u);
  // The range ended at 40, so the listing without a number goes on at 41.
  EXPECT_EQ(vector_of(g_lines[1]), 41);

  // A single number lists eight vectors.
  g_lines.clear();
  run("SHOW VECTOR 3");
  // Vectors 3 to 10 and the heading.
  EXPECT_EQ(g_lines.size(), 9u);
}

TEST_F(TargetEnvCommands, AVectorOutsideTheTableIsRefusedAndTheListingPositionKept) {
  bind_as(1, 0);
  run("SHOW VECTOR 30..40");
  // 256 is one past the last vector and 9..8 runs backwards. None of the three may move the
  // position, which the range before them left at 41.
  for (const char* bad : {"SHOW VECTOR 256", "SHOW VECTOR 9..8", "SET VECTOR 256,1000"})
    EXPECT_EQ(run(bad).error, 6u) << bad;
  g_lines.clear();
  run("SHOW VECTOR");
  ASSERT_GT(g_lines.size(), 1u);
  EXPECT_EQ(vector_of(g_lines[1]), 41);
}

TEST_F(TargetEnvCommands, AFrequencyThatCannotBeReadShowsZeroAndReturnsTheReadsError) {
  bind_as(0, 336);
  const Outcome o = run("SHOW FREQUENCY /MAX");
  // The line is still printed, with 0 in it, so the failure shows in the result and the error and
  // not in missing output.
  EXPECT_NE(o.result, 0);
  EXPECT_EQ(o.error, 287u) << "without a core the frequency cannot be read";
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(g_lines[0], "max frequency : 0 MHz");
  // Another model has no frequency to show.
  bind_as(0, 328);
  EXPECT_EQ(run("SHOW FREQUENCY /MAX").error, 1u);
}

TEST_F(TargetEnvCommands, ModelEightTwentyEightNeedsItsFpgaBitForTheMultiTraceMode) {
  bind_as(0, 328);
  EXPECT_EQ(run("SET MODE /MULTITRACE").error, 2u);
  EXPECT_EQ(fake::target().event_mode, 0) << "a refused mode leaves the event mode";
  // Performance mode works without the bit, so the refusal above concerns multi trace alone.
  EXPECT_EQ(run("SET MODE /PERFORMANCE").error, 0u);
  EXPECT_EQ(fake::target().event_mode, 2);
  // The bit is set on the target already bound, and the same command is then accepted.
  fake::target().fpga = 1;
  EXPECT_EQ(run("SET MODE /MULTITRACE").error, 0u);
  EXPECT_EQ(fake::target().event_mode, 1);
  // The mode takes no argument, so the extra 1 is an error.
  EXPECT_EQ(run("SET MODE /NORMAL 1").error, 4u);
}

TEST_F(TargetEnvCommands, TheTimerScaleBelongsToTheBaseFamily) {
  bind_as(0, 500);
  ASSERT_EQ(run("SET TIMERSCALE /100NS").error, 0u);
  ASSERT_EQ(run("SHOW TIMERSCALE").error, 0u);
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(g_lines[0], "timer scale : 100ns");
  // On the other emulator models both commands are unknown, hence error 1 and not a refused
  // qualifier.
  for (int32_t model : {320, 328, 336}) {
    bind_as(0, model);
    EXPECT_EQ(run("SET TIMERSCALE /1US").error, 1u) << model;
    EXPECT_EQ(run("SHOW TIMERSCALE").error, 1u) << model;
  }
}

TEST_F(TargetEnvCommands, WithoutACoreThePortSimulationsAreRefused) {
  bind_as(1, 0);
  // Both lines are complete, so 287 comes from the missing core, as with the frequency above. The
  // listing needs no core and reports that there is nothing to show.
  EXPECT_EQ(run("SET OUTPORT 60,FF,$TERMINAL").error, 287u);
  EXPECT_EQ(run("SET INTERRUPT 20,100").error, 287u);
  g_lines.clear();
  run("SHOW INPORT");
  EXPECT_EQ(g_lines, std::vector<std::string>{"Not found"});
}

}  // namespace
