// The refusal of models 328 and 336 while the program runs and the break
// list is empty: a state no end-to-end host reaches, since its runs end
// before the next line.
#include <gtest/gtest.h>

#include <cstdio>

#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// The first error a command line leaves, 0 when none.
uint32_t run_line(const char* text) {
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[256];
  std::snprintf(line, sizeof line, "%s", text);
  err_clear();
  const int code = cmd_lookup(line);
  cmd_args args;
  if (code <= 0 || cmd_parse_args(line, &args) < 0) return err_count() ? err_number_at(0) : 0xFFFF;
  if (CmdHandler h = cmd_handler_for(code)) h(&args);
  cmd_args_free(&args);
  return err_count() ? err_number_at(0) : 0;
}

class BreaksWhileRunning : public ::testing::Test {
 protected:
  void TearDown() override {
    exec_abort();
    fake::reset_engine();
  }
  static void emulator(int32_t model) {
    fake::reset_engine();
    fake::target().debug_type = 0;
    fake::target().monitor_id = model;
    fake::bind();
  }
};

TEST_F(BreaksWhileRunning, AnEmptyListRefusesChangesOnModels328And336) {
  struct Case {
    int32_t model;
    bool one_listed;  // a code break set before the run
    const char* line;
    uint32_t error;
  };
  const Case cases[] = {
      {328, false, "SET BREAK FF8003", 1028},      {336, false, "SET BREAK FF8003", 1028},
      {336, false, "CANCEL BREAK 1", 1028},        {328, false, "ENABLE BREAK /ALL", 1028},
      {328, false, "SET DATABREAK 200", 1028},     {336, false, "DISABLE DATABREAK /ALL", 1028},
      {336, true, "SET BREAK FF8006", 0},          {328, true, "SET DATABREAK 200", 0},
      {320, false, "SET BREAK FF8003", 0},         {320, false, "SET DATABREAK 200", 0},
      // The default kind needs no list: it is set before the check.
      {336, false, "SET BREAK /DEFAULT /SOFT", 0},
  };
  for (const Case& c : cases) {
    emulator(c.model);
    if (c.one_listed) {
      ASSERT_EQ(run_line("SET BREAK FF8003"), 0u);
    }
    const int32_t before = brk_count_total();
    ASSERT_EQ(exec_start(kRunGo, 0, 0, 0), 0);
    ASSERT_TRUE(exec_is_running());
    EXPECT_EQ(run_line(c.line), c.error) << c.model << ": " << c.line;
    if (c.error) {
      EXPECT_EQ(brk_count_total(), before) << c.line;
    }
    exec_abort();
  }
}

}  // namespace
