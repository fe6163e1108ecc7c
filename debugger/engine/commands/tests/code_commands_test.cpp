// DISASSEMBLE where no program shows it: a decoder that never finds an
// instruction, the user's abort, and the reset of the positions the
// commands go on from.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/state_reset.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::vector<std::string> g_lines;
int g_abort_at = 0;  // the abort check answers 1 from this call on (0: never)
int g_checks = 0;

void keep_line(const char* line) { g_lines.emplace_back(line); }
int32_t check_abort() { return g_abort_at && ++g_checks >= g_abort_at ? 1 : 0; }

HostServices host() {
  HostServices h{};
  h.print_line = keep_line;
  h.progress_check_abort = check_abort;
  return h;
}
const HostServices kHost = host();

int run_line(const char* text) {
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[256];
  std::snprintf(line, sizeof line, "%s", text);
  g_lines.clear();
  const int code = cmd_lookup(line);
  cmd_args args;
  if (code <= 0 || cmd_parse_args(line, &args) < 0) return -100;
  const CmdHandler h = cmd_handler_for(code);
  const int r = h ? h(&args) : -100;
  cmd_args_free(&args);
  return r;
}

class CodeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::target().decoder = true;
    fake::bind();
    install_host_services(&kHost);
    cmd_state_reset();
    g_abort_at = g_checks = 0;
  }
  void TearDown() override {
    install_host_services(nullptr);
    cmd_state_reset();
    fake::reset_engine();
  }
};

TEST_F(CodeCommands, AnInstructionLongerThanSevenBytesEndsTheListing) {
  fake::Target& t = fake::target();
  t.memory[0x1002] = 0xEE;
  t.lengths[0xEE] = 8;
  EXPECT_EQ(run_line("DISASSEMBLE 1000..100F"), 0);
  EXPECT_EQ(g_lines, (std::vector<std::string>{"001000 00                 I00", "001001 00                 I00"}));
  // The next listing starts where the last one could not go on.
  EXPECT_EQ(run_line("DISASSEMBLE"), 0);
  EXPECT_TRUE(g_lines.empty());
}

TEST_F(CodeCommands, AnAbortStopsAfterTheLineAndTheNextListingGoesOn) {
  fake::target().lengths[0x00] = 2;
  g_abort_at = 1;
  EXPECT_EQ(run_line("DISASSEMBLE 2000..20FF"), -2);
  EXPECT_EQ(g_lines, std::vector<std::string>{"002000 0000               I00"});
  g_abort_at = 0;
  EXPECT_EQ(run_line("DISASSEMBLE"), 0);
  ASSERT_EQ(g_lines.size(), 16u);
  EXPECT_EQ(g_lines.front().substr(0, 6), "002002");
}

TEST_F(CodeCommands, TheResetReturnsEveryCommandToItsStart) {
  ASSERT_EQ(run_line("DISASSEMBLE 3000..3001"), 0);
  ASSERT_EQ(run_line("SHOW MEMORY 500"), 0);
  ASSERT_EQ(run_line("ASSEMBLE 4000=NOP"), 0);
  cmd_state_reset();
  EXPECT_EQ(run_line("DISASSEMBLE"), 0);
  EXPECT_EQ(g_lines.front().substr(0, 6), "000000");
  EXPECT_EQ(run_line("SHOW MEMORY"), 0);
  EXPECT_EQ(g_lines.front().substr(0, 6), "000000");
  // "." is still the last patch; without an address the next goes to 0.
  fake::target().memory[0] = fake::target().memory[0x4000] = 0xFF;
  EXPECT_EQ(run_line("ASSEMBLE .=NOP"), 0);
  EXPECT_EQ(fake::target().memory[0x4000], 0x00);
  cmd_state_reset();
  EXPECT_EQ(run_line("ASSEMBLE =NOP"), 0);
  EXPECT_EQ(fake::target().memory[0], 0x00);
}

}  // namespace
