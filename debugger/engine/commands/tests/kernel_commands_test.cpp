// The kernel's commands when the target fails them: a break setting stays
// what it was until the kernel's variables took the change, and a system
// call that never returns is stopped by the user's abort.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/tests/program_image.h"

namespace {

std::vector<std::string> g_lines;
void keep_line(const char* line) { g_lines.emplace_back(line); }
// The host answers "abort" from this check on (0: never).
int g_abort_from = 0, g_abort_checks = 0;
int32_t check_abort() { return g_abort_from && ++g_abort_checks >= g_abort_from ? 1 : 0; }
constexpr HostServices kHost = [] {
  HostServices h{};
  h.progress_check_abort = check_abort;
  h.print_line = keep_line;
  return h;
}();

inline constexpr uint32_t kBreakFlag = 0x0800;

// The host's go: started, then polled until the stop, with the user's
// abort asked between polls as a console host does.
int host_run(const RunRequest&) {
  if (exec_start(kRunGo, 0, 0, 0) != 0) return -1;
  bool aborted = false;
  while (exec_is_running()) {
    if (!aborted && DebProgressCheckAbort() != 0) {
      exec_abort();
      aborted = true;
    }
    exec_poll();
  }
  return 0;
}
constexpr RunOperations kRunHost{host_run, exec_is_running, nullptr, nullptr};

class KernelCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    install_host_services(&kHost);
    install_run_operations(&kRunHost);
    g_abort_from = g_abort_checks = 0;
    if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
    image_.symbols = {{"K53_TSK_NUM", 8},         {"k53_tskdbg1", 0x0814},  {"k53_d_brkflg", kBreakFlag},
                      {"k53_d_sbrfnc", 0x0802},   {"k53_d_sbrtsk", 0x0804}, {"k53_d_xbrsrc", 0x0806},
                      {"k53_d_xbrdes", 0x0808},   {"_k53_tcb", 0x1000},     {"sta_tsk", 0xFF8100}};
    fixture::install_symbols(&image_);
    rtos_symbols_reset(1);
    g_lines.clear();
  }
  void TearDown() override {
    install_host_services(nullptr);
    install_run_operations(nullptr);
    fixture::remove_symbols();
    fake::reset_engine();
  }

  // The command's result, its output in g_lines and its errors left on the stack.
  static int run(const char* text) {
    char line[256];
    std::snprintf(line, sizeof line, "%s", text);
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    EXPECT_GT(code, 0) << text;
    if (code <= 0) return -100;
    const CmdHandler h = cmd_handler_for(code);
    EXPECT_NE(h, nullptr) << text;
    const int r = h ? h(&args) : -100;
    cmd_args_free(&args);
    return r;
  }
  static uint32_t flag() { return fake::target().memory[kBreakFlag] | (fake::target().memory[kBreakFlag + 1] << 8); }

  fixture::ProgramImage image_;
};

TEST_F(KernelCommands, ACancelTheKernelDidNotTakeKeepsTheSetting) {
  const struct {
    const char* set;
    const char* show;
    const char* cancel;
    uint32_t armed;
    const char* shown;
  } cases[] = {
      {"SET SBREAK sta_tsk, t=2", "SHOW SBREAK", "CANCEL SBREAK", 1, "system call : STA_TSK , task ID: 0002"},
      {"SET XBREAK st=3, dt=8", "SHOW XBREAK", "CANCEL XBREAK", 2, "source task ID : 03 , destination task ID : 08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_EQ(run(c.set), 0);
    EXPECT_EQ(flag() & c.armed, c.armed);
    fake::target().write_fail_at = kBreakFlag;
    EXPECT_EQ(run(c.cancel), -1);
    EXPECT_GT(err_count(), 0);
    err_clear();
    g_lines.clear();
    EXPECT_EQ(run(c.show), 0);
    EXPECT_EQ(g_lines, std::vector<std::string>{c.shown});
    fake::target().write_fail_at = 0xFFFFFFFF;
    EXPECT_EQ(run(c.cancel), 0);
    EXPECT_EQ(flag() & c.armed, 0u);
    g_lines.clear();
    EXPECT_EQ(run(c.show), 0);
    EXPECT_EQ(g_lines, std::vector<std::string>{"Not found"});
  }
}

TEST_F(KernelCommands, ASetTheKernelDidNotTakeLeavesTheLastSetting) {
  ASSERT_EQ(run("SET SBREAK sta_tsk"), 0);
  fake::target().write_fail_at = 0x0804;
  EXPECT_EQ(run("SET SBREAK sta_tsk, t=5"), -1);
  err_clear();
  g_lines.clear();
  EXPECT_EQ(run("SHOW SBREAK"), 0);
  EXPECT_EQ(g_lines, std::vector<std::string>{"system call : STA_TSK , task ID: ALL"});
}

TEST_F(KernelCommands, TheUserStopsASystemCallThatDoesNotReturn) {
  g_abort_from = 1;
  fake::target().regs[5] = 0x40;  // PS: interrupts on
  // Running until the target takes the abort.
  fake::target().statuses.assign({WvdiExecStatus{}, WvdiExecStatus{}, WvdiExecStatus{}, fake::stopped(0x8000, 0)});
  EXPECT_EQ(run("SYSTEMCALL sta_tsk(7)"), 0);
  EXPECT_EQ(exec_is_running(), 0);
  int aborts = 0;
  for (const std::string& e : fake::target().log) aborts += e == "Abort";
  EXPECT_EQ(aborts, 1);
  // It never returned: no result.
  EXPECT_TRUE(g_lines.empty());
}

}  // namespace
