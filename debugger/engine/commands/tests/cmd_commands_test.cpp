#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/cmd_table.h"
#include "debugger/engine/commands/handler_map.h"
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

class CmdCommands : public ::testing::Test {
 protected:
  void SetUp() override { bind_as(0, 336); }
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
    cmd_settings() = CmdSettings{};
    g_lines.clear();
    err_clear();
  }

  // The line through the parser and the handler; the first error left.
  static uint32_t run(const char* text) {
    char line[4096];
    std::snprintf(line, sizeof line, "%s", text);
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    if (code <= 0) return 100000;
    CmdHandler h = cmd_handler_for(code);
    if (h) h(&args);
    cmd_args_free(&args);
    if (!h) return 100001;
    const uint32_t e = err_count() ? err_number_at(0) : 0;
    err_clear();
    return e;
  }
};

TEST_F(CmdCommands, AFrameStopsAtTheFirstByteThatDoesNotEvaluate) {
  run("CMD FRAME=1,2,ZZ,3");
  EXPECT_EQ(fake::calls("CommFrame"), "CommFrame(01 02)");
  // Nothing to send: nothing is sent.
  run("CMD FRAME=ZZ");
  EXPECT_EQ(fake::calls("CommFrame"), "CommFrame(01 02)");
}

TEST_F(CmdCommands, AReplyIsPrinted128BytesALineAndTheRestOnALastOne) {
  fake::target().frame_reply.assign(300, 0xA5);
  run("CMD FRAME=1");
  ASSERT_EQ(g_lines.size(), 3u);
  EXPECT_EQ(g_lines[0].size(), 128u * 3);
  EXPECT_EQ(g_lines[1].size(), 128u * 3);
  EXPECT_EQ(g_lines[2].size(), 44u * 3);
  EXPECT_EQ(g_lines[2].substr(0, 3), "A5 ");

  // A reply of whole lines still ends with an empty one.
  g_lines.clear();
  fake::target().frame_reply.assign(128, 0);
  run("CMD FRAME=1");
  ASSERT_EQ(g_lines.size(), 2u);
  EXPECT_EQ(g_lines[1], "");
}

TEST_F(CmdCommands, BreakSlotsSendTheirFramesAndOnlyUsableSlotsTakeThem) {
  EXPECT_EQ(run("CMD SETBRK=6,1000"), 6u);
  EXPECT_EQ(run("CMD SETBRK=4,1000000"), 6u);
  EXPECT_EQ(fake::calls("CommFrame"), "");
  EXPECT_EQ(run("CMD SETBRK=4,12345"), 0u);
  EXPECT_EQ(fake::calls("CommFrame"),
            "CommFrame(50 00 00 01 23 45 00 04 00 FF FF FF 00 00 80 00); CommFrame(52 00 00 00 00 01 00 04)");
  EXPECT_EQ(cmd_settings().break_slots[4], "12345");

  // A slot that holds none has no address to cancel.
  fake::target().log.clear();
  run("CMD CANBRK=5");
  EXPECT_EQ(fake::calls("CommFrame"), "");
  EXPECT_EQ(run("CMD CANBRK=4"), 0u);
  EXPECT_EQ(fake::calls("CommFrame"), "CommFrame(51 00 00 01 23 45 00 04)");
  EXPECT_EQ(cmd_settings().break_slots[4], "none");
}

// An assertion hands the target its text with the value 256; a message
// its text and a cleared buffer, whose answer is printed as one line.
TEST_F(CmdCommands, AnAssertionAndAMessageHandTheTargetTheirTexts) {
  run("CMD ASSERT=stopped");
  EXPECT_EQ(fake::calls("SendCommand"), "SendCommand(3,256,\"stopped\")");
  fake::target().log.clear();
  fake::target().message_answer = "ready";
  run("CMD ISSTRNS=hello");
  EXPECT_EQ(fake::calls("SendCommand"), "SendCommand(2,\"hello\",&)");
  EXPECT_EQ(g_lines, std::vector<std::string>{"ready"});
  // No answer: nothing is printed.
  g_lines.clear();
  fake::target().message_answer.clear();
  run("CMD ISSTRNS=again");
  EXPECT_TRUE(g_lines.empty());
}

TEST_F(CmdCommands, TheHardwareSubcommandsOfModel336DoNothingElsewhere) {
  bind_as(0, 500);
  run("CMD SETBRK=4,1000");
  run("CMD SETBRK");
  run("CMD HELP=setbrk");
  EXPECT_EQ(fake::calls("CommFrame"), "");
  EXPECT_TRUE(g_lines.empty());
}

TEST_F(CmdCommands, PrintfCutsATextAt128BytesWithoutSplittingADoubleByteCharacter) {
  bind_as(1, 0);
  std::vector<uint8_t>& m = fake::target().memory;
  for (int i = 0; i < 127; ++i) m[0x100 + i] = 'a';
  // A lead byte in the 128th place: its second byte lies past the read.
  m[0x100 + 127] = 0x82;
  m[0x100 + 128] = 0xA0;
  EXPECT_EQ(run("PRINTF \"%s|\\n\", 100"), 0u);
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(g_lines[0], std::string(127, 'a') + "|");
}

}  // namespace
